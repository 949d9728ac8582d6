/*
 * Dresses the block in the skin of its colour. When a ball of that colour touches it, both are
 * destroyed and a break effect appears in the block's place; other contacts change nothing.
 */
#include "gameplay/obstacles/breakable_obstacle.h"

#include "gameplay/balls/ball.h"
#include "gameplay/balls/dispenser_colors.h"
#include "platform/render/sprite_renderer.h"

void BreakableObstacle::Describe(Fields& fields) {
  fields("colorIndex", colorIndex)("fill", fill)("dispenserColorsSO", dispenserColorsSO);
}

void BreakableObstacle::OnFirstFrame() {
  fill->SetSprite(dispenserColorsSO->Skin(colorIndex).breakableObstacleSkin.fill);
}

void BreakableObstacle::OnContactEnter(const Contact& contact) {
  const Ref<Ball> ball = contact.otherObject->GetComponent<Ball>();
  if (!ball || ball->colorIndex != colorIndex) return;
  // Both linger to the end of the frame, but one ball pays for one block.
  if (ball->IsSpent() || IsMarkedDestroyed()) return;

  GetObject().Destroy();
  ball->DestroyMe(true);
  // The block can still give its position here, since its destruction waits for the end of the
  // frame.
  Instantiate(dispenserColorsSO->Skin(colorIndex).breakableObstacleSkin.breakFxTemplate,
              {.worldPosition = GetTransform().Position()});
}
