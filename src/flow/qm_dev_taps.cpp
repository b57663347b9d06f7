/*
 * Triggers a tap on placed furniture or the plaza button straight from code; both return false on
 * failure and write the reason only if `error` is non-null, leaving it untouched on success.
 */
#include "flow/qm_dev_taps.h"

#include <vector>

#include "field/placement/object_manager.h"
#include "field/placement/qm_placement_object.h"
#include "ui/windows/qm_ui_window_main_menu.h"

bool QmDevTapPlacedObject(int32_t itemId, std::string* error) {
  ObjectManager* registry = ObjectManager::instance();
  // A null registry yields an empty list, so it fails below just like an item that is not placed.
  const std::vector<QmPlacementObject*> placed = registry ? registry->GetFurnituresByItemId(itemId) : std::vector<QmPlacementObject*>{};
  if (placed.empty()) {
    if (error) *error = "no placed object of item " + std::to_string(itemId);
    return false;
  }
  // With several copies placed, only the first in the list gets the tap.
  if (!placed.front()->OnReleaseObject(false)) {
    if (error) *error = "the object of item " + std::to_string(itemId) + " did not take the tap";
    return false;
  }
  return true;
}

bool QmDevJoinPlaza(std::string* error) {
  if (QmUIWindowMainMenu::JoinSquare()) return true;
  if (error) *error = "no plaza manager answers the plaza button";
  return false;
}
