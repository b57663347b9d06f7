// The UI's installs: the seams of src/ui whose answers exist. The widget kit and the window
// framework stand beside each other, so what one asks of the other is answered here, where
// both are seen; the characters' cameras stand above both.

#include <memory>
#include <string>

#include "flow/managers/qm_ng_word_mgr.h"
#include "flow/prologue/qm_prologue_mgr.h"
#include "flow/qm_global_game_status_mgr.h"
#include "flow/qm_status_housekeeping.h"
#include "flow/wiring/qm_client_wiring.h"
#include "foundation/task/qm_task_group.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/transform.h"
#include "characters/qm_camera.h"
#include "ui_base/framework/common/qm_ui_framework_presenter.h"
#include "ui_base/framework/common/qm_ui_headless_presenter.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/qm_ui_framework_neighbours.h"
#include "ui_base/framework/qm_ui_window.h"
#include "ui_base/framework/handlers/qm_ui_widget_handlers.h"
#include "ui_base/framework/tooltips/qm_ui_tooltips.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui_base/kit/displays/qm_ui_display_ports.h"
#include "ui_base/kit/qm_ui_kit_util_hooks.h"
#include "ui_base/shared/atlas/qm_ui_atlas_material_mgr.h"
#include "ui_base/shared/qm_ui_cameras.h"
#include "ui_base/shared/qm_ui_game_status.h"
#include "ui/windows/qm_ui_window_developer.h"
#include "ui/windows/qm_ui_window_prologue.h"
#include "ui/windows/qm_ui_window_review.h"

namespace {

class CharacterCameras final : public IQmUICameras {
 public:
  void SetHudCamera(rt::Ref<rt::Camera> camera) override { QmCamera::mHudCamera = camera; }
  void ApplySafeArea(rt::Camera* camera) override { QmCamera::ApplySafeArea(camera); }
};

class FrameworkForDisplays final : public IQmUIDisplayFramework {
 public:
  bool IsShowWindow(eQmWindowType type) override {
    return QmUIGlobalWindowMgr::IsInstancing() && QmUIGlobalWindowMgr::Get()->IsShowWindow(type);
  }
  eQmUIMode CurrentMode() override { return QmUIMode::Current(); }
  void ShowStringTooltip(const std::string& text, rt::Transform* target) override {
    if (QmUIWindowTooltipString* tip = QmUIMode::WindowTooltipString())
      tip->ShowTooltip(text, target->Position(), target, rt::ui::UIWidget::Pivot::Top, false, false);
  }
  void CloseStringTooltip() override {
    if (QmUIWindowTooltipString* tip = QmUIMode::WindowTooltipString()) QmUIWindow::CloseWindow(tip);
  }
};

// The status manager's answers; its clean-up requests are flags its housekeeping reads.
class StatusManagerForUi final : public IQmUIGameStatus {
 public:
  bool CurrentStatusIsAssetBundleAfter() override {
    return QmGlobalGameStatusMgr::IsInstancing() && QmGlobalGameStatusMgr::Get()->CurrentStatusIsAssetBundleAfter();
  }
  void RequestTextureGC() override { QmStatusHousekeeping::IsGC_TextureDestroy = true; }
  void RequestMaterialGC() override { QmStatusHousekeeping::IsGC_Tk2dMaterialMgr = true; }
};

}  // namespace

void QmWireUi(QmClientScreen screen) {
  // Boxes, holds, windows and modes asked for below the framework reach the framework from the
  // start; where nobody sees the screen, boxes are answered unseen and the rest goes on alike.
  if (screen == QmClientScreen::Headless) {
    UiPresenterSeam().Install(std::make_shared<QmUIHeadlessPresenter>());
  } else {
    UiPresenterSeam().Install(std::make_shared<QmUIFrameworkPresenter>());
  }
  // The atlas materials count the sprites that use them from the first sprite on.
  QmUIAtlasMaterialMgr::InstallSpriteHooks();
  UICamerasSeam().Install(std::make_shared<CharacterCameras>());
  UIWindowManagerSeam().Install(QmUIGlobalWindowMgr::MakeWindowManagerAnswers());
  UIDisplayFrameworkSeam().Install(std::make_shared<FrameworkForDisplays>());
  UIGameStatusSeam().Install(std::make_shared<StatusManagerForUi>());
#if QM_DEVELOPMENT_BUILD
  UICheatCommandSeam().Install(std::function<void(const std::string&)>([](const std::string& command) {
    if (QmUIWindowCheatConsole* console = QmUIMode::WindowCheatConsole()) console->RequestCheatCommand(command);
  }));
#endif
  UINGWordCountSeam().Install(std::function<size_t()>([] { return QmNGWordMgr::Get().GetNGWordList().size(); }));
  UICreditsDataVersionSeam().Install(std::function<std::string()>([] {
    return QmGlobalGameStatusMgr::IsInstancing() ? QmGlobalGameStatusMgr::Get()->dataVersion() : std::string();
  }));
  UIPrologueFlowSeam().Install(QmPrologueMgr::MakeWindowAnswers());
}
