/*
 * Turns the edit's item window requests into calls on the two shared popups. Each call fetches its
 * popup from QmUIMode again, so no window pointer is held between calls. A request whose popup is
 * missing is dropped, and its callbacks do not run. The sell type crosses as a plain int32_t and
 * is cast to and from the popup's own enum here.
 */
#include "ui/windows/home_edit/qm_home_edit_item_windows_answers.h"

#include <functional>
#include <utility>

#include "context/home/cd_field_object.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui/windows/home_edit/qm_home_edit_item_windows.h"
#include "ui/windows/item/qm_ui_window_item_info.h"
#include "ui/windows/item/qm_ui_window_popup_item_sell.h"

namespace {

// The edit bar's item info and sales go to the item family's windows; the sale itself stays in
// the edit's working copies (the popup's confirm runs the bar's own sale).
class HomeEditItemWindows final : public IQmHomeEditItemWindows {
 public:
  void ShowItemSellWindow(int32_t itemId, int32_t maxCount, int32_t sellType,
                          std::function<bool(int32_t)> confirm) override {
    QmUIWindowPopupItemSell* popup = QmUIMode::WindowItemSell();
    if (!popup) return;
    using Type = QmUIWindowPopupItemSell::SELL_TYPE;
    popup->ShowItemSellWindow(
        [confirm](Type type) {
          if (confirm) confirm(static_cast<int32_t>(type));
        },
        static_cast<Type>(sellType), itemId, maxCount);
  }
  void ShowFieldObjectInfo(const std::shared_ptr<CDFieldObject>& object, bool showSell,
                           std::function<void()> sell) override {
    QmUIWindowItemInfo* info = QmUIMode::WindowItemInfo();
    if (!info || !object) return;
    info->ShowItemInfo(
        object,
        [sell](int64_t) {
          // The key the window hands over is dropped, because the caller's sell takes no argument.
          if (sell) sell();
        },
        nullptr, showSell, false, false);
  }
  void ShowItemInfoById(int32_t itemId, int32_t count) override {
    if (QmUIWindowItemInfo* info = QmUIMode::WindowItemInfo())
      info->SetShowItemInfo(itemId, 0, false, false, count, 0, 0, 0, false, false, false, false);
  }
  void ShowStackItemInfo(const std::shared_ptr<CDInventoryStackItem>& stack, int32_t useLabelId,
                         std::function<void(int64_t)> sell, std::function<void(int64_t)> use) override {
    QmUIWindowItemInfo* info = QmUIMode::WindowItemInfo();
    if (!info) return;
    // A positive id picks the overload that takes a label for the use button; 0 or less picks the
    // one without.
    if (useLabelId > 0)
      info->ShowItemInfo(stack, useLabelId, std::move(sell), std::move(use));
    else
      info->ShowItemInfo(stack, std::move(sell), std::move(use), false);
  }
  void CloseItemWindows() override {
    // The two windows are tested apart, so one call can close both, and a window that is not shown
    // is left alone.
    if (QmUIWindowItemInfo* info = QmUIMode::WindowItemInfo(); info && info->IsShowWindow()) QmUIWindow::CloseWindow(info);
    if (QmUIWindowPopupItemSell* sell = QmUIMode::WindowItemSell(); sell && sell->IsShowWindow())
      QmUIWindow::CloseWindow(sell);
  }
};

}  // namespace

std::shared_ptr<IQmHomeEditItemWindows> MakeQmHomeEditItemWindows() {
  return std::make_shared<HomeEditItemWindows>();
}
