/*
 * Turns each tap on a hole into setting down, lifting or moving a screw, depending on
 * selectedScrewHole and on whether the tapped hole is filled.
 */
#include "gameplay/screws/screw_manager.h"

#include "gameplay/movers/drag.h"
#include "gameplay/screws/screw_hole.h"

void ScrewManager::ScrewClicked(Ref<ScrewHole> clickedScrewHole) {
  if (!MayMoveObstacles() || !clickedScrewHole->IsScrewHoleClickable()) return;

  if (clickedScrewHole == selectedScrewHole) {
    selectedScrewHole->Unselect();
    selectedScrewHole = {};
  } else if (clickedScrewHole->HasScrew()) {
    if (selectedScrewHole) selectedScrewHole->Unselect();
    clickedScrewHole->Select();
    selectedScrewHole = clickedScrewHole;
  } else if (selectedScrewHole) {
    // The old hole empties first, so its hinges let go before the new hole's take hold.
    selectedScrewHole->HideScrew();
    clickedScrewHole->ShowScrew();
    selectedScrewHole = {};
  }
}
