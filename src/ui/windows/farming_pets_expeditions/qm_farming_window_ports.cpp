/*
 * Answers the food balloons by client key: one function tells whether a food is locked, the other
 * opens the keypad for it. Both find the placed object anew on each call, so no pointer is kept
 * between the balloon's question and its tap.
 */
#include "ui/windows/farming_pets_expeditions/qm_farming_window_ports.h"

#include "context/home/cd_field_object.h"
#include "context/home/cd_food_password.h"
#include "requests/qm_request_farming_select.h"
#include "requests/qm_request_food.h"
#include "requests/qm_request_heart.h"
#include "requests/qm_request_plates.h"
#include "requests/qm_request_reserved_farming.h"
#include "field_overlay/qm_field_balloon_features.h"
#include "field/placement/object_manager.h"
#include "field/placement/qm_placement_object.h"
#include "field/placement/qm_placed_object_taps.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui/slots/activity/qm_farming_row_tips.h"
#include "ui/windows/item/qm_ui_window_popup_extend.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_ampoule_bottom_list.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_farming_bottom_list.h"
#include "ui/windows/farming_pets_expeditions/qm_farming_row_tips_of_windows.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_farming_progress.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_food_password.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_item_farming_bottom_list.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_menu_gather_tool.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_mine_multi_slot.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_reserve_farming_progress.h"

namespace {
// Null while there is no object registry, for instance outside a field; both callers check the
// result before they use it.
QmPlacementObject* Food(int64_t clientKey) {
  ObjectManager* registry = ObjectManager::instance();
  return registry ? registry->GetFurnitureByClientKey(clientKey) : nullptr;
}
}  // namespace

// A food that is not found, or has no context data yet, counts as unlocked. False therefore does
// not prove that the food exists.
bool QmFoodHasPassword(int64_t clientKey) {
  QmPlacementObject* food = Food(clientKey);
  return food && food->contextData() && food->contextData()->IsHavePassword;
}
void QmOpenFoodKeypad(int64_t clientKey, QmBalloonKind kind) {
  QmPlacementObject* food = Food(clientKey);
  // The food may have been removed since its balloon was made; then no keypad opens.
  if (!food) return;
  // The lock is not checked again here, so the caller asks QmFoodHasPassword first.
  if (QmUIWindowFoodPasswordKeypad* w = QmUIMode::WindowFoodPasswordKeypad())
    w->ShowPasswordkeypadFriendHome(food, static_cast<int32_t>(kind));
}

