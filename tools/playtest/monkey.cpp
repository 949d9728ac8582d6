/*
 * Plays the game by chance, one gesture at a time, and checks between gestures that it still holds
 * together. Gesture picks an action by weight, the action aims at something Sight reports or at
 * any point in view, and the Player turns it into input and frames. Choices are drawn from one
 * generator seeded at construction, so adding, dropping or reordering a draw changes the whole run
 * that follows for a given seed.
 */
#include "playtest/monkey.h"

#include "data/economy/rules.h"
#include "data/player/user.h"
#include "gameplay/dispensers/dispenser_base.h"
#include "gameplay/level/gameplay_manager.h"
#include "platform/core/clock.h"
#include "platform/core/immortal.h"
#include "platform/engine.h"
#include "platform/input/hit_test.h"
#include "platform/render/camera.h"
#include "platform/render/scene_drawing.h"
#include "platform/render/screen.h"
#include "platform/scene/rect_element.h"
#include "platform/scene/scenes.h"
#include "playtest/game_state.h"
#include "playtest/invariants.h"
#include "playtest/levels.h"
#include "playtest/player.h"
#include "playtest/script.h"
#include "ui/loss/quit_button.h"

namespace {

// False as well when there is no manager, as outside a level.
bool CanArrange() {
  const Ref<GameplayManager> level = GameplayManager::instance;
  return level && level->canMoveObstacles();
}

// Looks only at the object that would receive the press, not at its parents.
bool WouldQuit(Vec2 point) {
  const Ref<SceneObject> receiver = HitTest(point).receiver;
  return receiver && receiver->GetComponent<QuitButton>();
}

/// The object's name after that of its popup, or else of its root.
std::string LabelOf(const SceneObject& object) {
  const SceneObject* top = &object;
  while (top->Parent() && !top->Name().ends_with("Popup")) top = top->Parent();
  return top->Name() + "/" + object.Name();
}

// Relative to the present wall clock, so shifts add up; a negative one goes back.
void MoveWallClock(Duration shift) { Clock::SetWallClock(Clock::Now() + shift); }

}  // namespace

// The length is counted in game time and checked between gestures, so the last one may run over.
// Balances are checked after each gesture, the costlier looking steps by chance: the rest about
// one time in 20, the way on about one in 50. FindWayOn comes before the last CheckRest, so that
// check sees a game that can be played.
void Monkey::Play(double seconds) {
  const double end = Clock::GameTime() + seconds;
  while (Clock::GameTime() < end && !Engine::IsQuitRequested()) {
    Gesture();
    Invariants::CheckBalances();
    if (Chance(0.05f)) Invariants::CheckRest(player);
    if (Chance(0.02f)) FindWayOn();
  }
  FindWayOn();
  Invariants::CheckRest(player);
}

void Monkey::Gesture() {
  // How likely each is in front of a level that can be arranged, and at any other time.
  static constexpr struct {
    void (Monkey::*make)();
    int inLevel, elsewhere;
  } gestures[] = {
      {&Monkey::TapControl, 14, 45}, {&Monkey::TapInHaste, 5, 10},   {&Monkey::TapPiece, 15, 8},
      {&Monkey::TapAnywhere, 5, 6},  {&Monkey::DragPiece, 25, 3},    {&Monkey::Swipe, 4, 8},
      {&Monkey::DropBalls, 12, 10},  {&Monkey::PlaySolution, 10, 0}, {&Monkey::Interrupt, 10, 10},
  };
  // A script may have left the game paused before this call.
  Engine::SetPaused(false);
  const bool inLevel = CanArrange();
  // Each column of weights adds up to 100, so some gesture is always chosen; a new one must take
  // its share from the others. A roll of 20 in a level becomes 6, then 1, then -14, which picks
  // TapPiece; elsewhere it becomes -25 at once and picks TapControl.
  int roll = random.Range(0, 100);
  for (const auto& gesture : gestures) {
    roll -= inLevel ? gesture.inLevel : gesture.elsewhere;
    if (roll >= 0) continue;
    (this->*gesture.make)();
    break;
  }
  Dawdle();
  // Everything but the painting, which would take a hundred times as long.
  DrawScene(Immortal<DrawList>());
}

// Each try goes back one time in four and otherwise taps a control, then waits 0.3 seconds. The
// 400 tries thus give the game at least two minutes of its own time before this throws.
void Monkey::FindWayOn() {
  constexpr int patience = 400;
  for (int tries = 0; !Invariants::IsPlayable(); ++tries) {
    if (tries == patience) throw PlayError("there is no way on from " + GameState().Dump());
    // With no lives left no tap may help, so the wall clock jumps ahead by the time one new life
    // takes.
    if (User::cur().lifeData.Lifes() <= 0) {
      MoveWallClock(std::chrono::minutes(Rules::GameEconomy::MinutesRequiredForNewLife()));
    }
    Chance(0.25f) ? player.Back() : TapControl();
    player.Wait(0.3);
  }
}

Vec2 Monkey::AnyPoint() {
  const Rect view = Camera::MainView();
  const float x = random.Range(view.min.x, view.max.x);
  return {x, random.Range(view.min.y, view.max.y)};
}

Vec2 Monkey::Aim(const std::vector<Sight::Target>& targets) {
  if (targets.empty()) return AnyPoint();
  const Sight::Target& target = targets[random.Range(0, static_cast<int>(targets.size()))];
  // Only interface elements are counted, and they count when aimed at, even if Press then holds
  // back.
  if (target.object->GetComponent<RectElement>()) ++pressed[LabelOf(*target.object)];
  return target.point;
}

// A press that would quit is dropped, with no frame run and the pointer left where it was. The
// release that follows is still fed, at that old place.
void Monkey::Press(Vec2 point) {
  if (!WouldQuit(point)) player.Press(point);
}

void Monkey::Tap(Vec2 point) {
  Press(point);
  player.Release();
}

// Three waits in ten last at most 0.05 seconds, 63 in a hundred up to 0.6, and the remaining seven
// up to 4.
void Monkey::Dawdle() {
  const float roll = random.Value();
  player.Wait(random.Range(0.f, roll < 0.3f ? 0.05f : roll < 0.93f ? 0.6f : 4.f));
}

void Monkey::TapControl() { Tap(Aim(Sight::Controls())); }

/// Goes on tapping what was there a moment ago, as an impatient player does.
void Monkey::TapInHaste() {
  const std::vector<Sight::Target> controls = Sight::Controls();
  // All points are fixed before the first tap, so later ones land where a control used to be.
  std::vector<Vec2> points{Aim(controls)};
  for (int more = random.Range(1, 4); more > 0; --more) {
    points.push_back(Chance(0.5f) ? points.back() : Aim(controls));
  }
  for (const Vec2 point : points) Chance(0.1f) ? player.Back() : Tap(point);
}

void Monkey::TapPiece() { Tap(Aim(Sight::Pieces())); }
void Monkey::TapAnywhere() { Tap(AnyPoint()); }
void Monkey::DragPiece() { Drag(Aim(Sight::Pieces())); }

void Monkey::Swipe() {
  if (Chance(0.3f)) return player.Wheel(random.Range(-8.f, 8.f));
  Drag(Chance(0.5f) ? AnyPoint() : Aim(Sight::Controls()));
}

void Monkey::Drag(Vec2 from) {
  Press(from);
  Vec2 to = from;
  for (int legs = random.Range(1, 4); legs > 0; --legs) {
    // Far out of the view at times: a mouse that is held can leave the window.
    const float roll = random.Value();
    // Half of the legs end within 3 units of the last point, four in ten anywhere in view, and one
    // in ten at a point in view multiplied by 4.
    to =
        roll < 0.5f ? to + random.InsideUnitCircle() * 3.f : AnyPoint() * (roll < 0.9f ? 1.f : 4.f);
    player.Move(to, Chance(0.2f) ? 0 : random.Range(0.f, 0.5f));
    // Happens with the pointer still down, so going back, pausing or resizing is also tried in the
    // middle of a drag.
    if (Chance(0.05f)) Interrupt();
  }
  player.Release();
}

void Monkey::DropBalls() {
  const auto dispensers = Scenes::FindAll<DispenserBase>();
  if (dispensers.empty()) return;
  // Worked out once, so the whole burst goes to the same spot.
  const Vec2 point =
      PressPointOf(*dispensers[random.Range(0, static_cast<int>(dispensers.size()))]);
  for (int taps = random.Range(1, 7); taps > 0; --taps) {
    Tap(point);
    player.Wait(random.Range(0.f, 0.5f));
  }
}

/// Chance alone wins too few levels. The pieces may have been moved, so this need not win either.
void Monkey::PlaySolution() {
  try {
    RunScript(player, SolutionOf(Scenes::ActiveName()));
  } catch (const EscapedError&) {
    throw;
  } catch (const std::runtime_error&) {
    // The script may have stopped between a press and its release.
    player.Release();
  }
}

// Out of 100 interruptions about 45 go back, 25 pause, 20 shift the clock and 10 resize.
void Monkey::Interrupt() {
  const float roll = random.Value();
  if (roll < 0.45f) return player.Back();
  if (roll < 0.7f) return Pause();
  roll < 0.9f ? ShiftClock() : Resize();
}

void Monkey::Pause() {
  Engine::SetPaused(true);
  player.Wait(random.Range(0.f, 8.f));
  if (Chance(0.3f)) ShiftClock();
  Engine::SetPaused(false);
}

void Monkey::ShiftClock() {
  constexpr int spans[] = {60, 3600, 3600, 86400, 400 * 86400};  // seconds
  const int span = spans[random.Range(0, int{std::size(spans)})];
  // Up to a quarter of the span backwards, otherwise forwards: for 3600 that is from 900 seconds
  // back to about an hour ahead. The hour is listed twice to make it twice as likely.
  MoveWallClock(std::chrono::seconds(random.Range(-span / 4, span)));
}

void Monkey::Resize() {
  // Drawn in a statement of its own, because the order in which arguments are evaluated is
  // unspecified and one seed must give one size.
  const int width = random.Range(300, 1400);
  Screen::SetSize(width, random.Range(400, 1400));
  player.Frame();
}
