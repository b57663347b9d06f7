/*
 * Puts the empty-plate list behind the interface that the plate requests call, and passes on the
 * one call it does not handle itself to the implementation it wraps.
 */
#include "ui/windows/farming_pets_expeditions/qm_food_plate_ports.h"

#include <string>
#include <utility>
#include <vector>

#include "requests/qm_request_plates.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_food_empty_list.h"

namespace {

class FoodPlateWindows final : public IQmPlateWindows {
 public:
  // Shares ownership of the wrapped implementation, which lives at least as long as this object;
  // null is allowed.
  explicit FoodPlateWindows(std::shared_ptr<IQmPlateWindows> previous) : previous_(std::move(previous)) {}
  void ShowFoodEmptyList(int64_t focusKey) override {
    if (QmUIWindowFoodEmptyList* list = QmUIMode::WindowFoodEmptyList()) list->ShowFoodEmptyList(focusKey);
  }
  void ShowFoodInfo(const std::shared_ptr<CDFieldObject>& food) override {
    if (previous_) previous_->ShowFoodInfo(food);
  }
  void EmptyPlatesCleared(const PutAwayEmptyPlateListRes& res, int64_t key) override {
    QmUIWindowFoodEmptyList* list = QmUIMode::WindowFoodEmptyList();
    if (!list) return;
    // The reward action starts first, on the rows as they stand before UpdateScrollView refreshes
    // the list.
    list->PlayRewardAction(res, key);
    list->UpdateScrollView(0, false, true);
  }

 private:
  std::shared_ptr<IQmPlateWindows> previous_;
};

}  // namespace

std::shared_ptr<IQmPlateWindows> MakeFoodPlateWindows(std::shared_ptr<IQmPlateWindows> previous) {
  return std::make_shared<FoodPlateWindows>(std::move(previous));
}
