/*
 * Forwards the displays' window and tooltip requests to the window manager and the UI mode. Both
 * ways of showing a string tooltip meet in Show and differ only in the until-touch flag. The
 * tooltip window is fetched anew on each call, and when there is none, showing and closing do
 * nothing.
 */
#include "field/qm_ui_display_framework.h"

#include <string>

#include "runtime/engine/transform.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/qm_ui_window.h"
#include "ui_base/framework/tooltips/qm_ui_tooltips.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui_base/kit/displays/qm_ui_display_ports.h"

namespace {

class FrameworkForDisplays final : public IQmUIDisplayFramework {
 public:
  bool IsShowWindow(eQmWindowType type) override {
    // IsInstancing is asked first, so Get is not reached without a manager and the window counts
    // as not shown.
    return QmUIGlobalWindowMgr::IsInstancing() && QmUIGlobalWindowMgr::Get()->IsShowWindow(type);
  }
  eQmUIMode CurrentMode() override { return QmUIMode::Current(); }
  void ShowStringTooltip(const std::string& text, rt::Transform* target) override { Show(text, target, false); }
  void ShowStringTooltipUntilTouch(const std::string& text, rt::Transform* target) override {
    Show(text, target, true);
  }
  void CloseStringTooltip() override {
    if (QmUIWindowTooltipString* tip = QmUIMode::WindowTooltipString()) QmUIWindow::CloseWindow(tip);
  }

 private:
  static void Show(const std::string& text, rt::Transform* target, bool untilTouch) {
    if (!target) return;  // a row without its icon
    if (QmUIWindowTooltipString* tip = QmUIMode::WindowTooltipString())
      tip->ShowTooltip(text, target->Position(), target, rt::ui::UIWidget::Pivot::Top, untilTouch, false);
  }
};

}  // namespace

std::shared_ptr<IQmUIDisplayFramework> MakeQmUIDisplayFramework() { return std::make_shared<FrameworkForDisplays>(); }
