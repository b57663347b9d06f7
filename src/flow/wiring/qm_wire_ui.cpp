// The UI's installs: the seams of src/ui whose answers exist. The widget kit and the window
// framework stand beside each other, so what one asks of the other is answered above both; the
// characters' cameras stand above both.

#include <memory>
#include <string>

#include "characters/qm_character_ui_cameras.h"
#include "field/qm_ui_display_framework.h"
#include "flow/managers/qm_ng_word_mgr.h"
#include "flow/prologue/qm_prologue_mgr.h"
#include "flow/qm_status_window_answers.h"
#include "flow/wiring/qm_client_wiring.h"
#include "ui_base/framework/common/qm_ui_framework_presenter.h"
#include "ui_base/framework/common/qm_ui_headless_presenter.h"
#include "ui_base/framework/handlers/qm_ui_widget_handlers.h"
#include "ui_base/framework/qm_ui_framework_neighbours.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui_base/kit/displays/qm_ui_display_ports.h"
#include "ui_base/shared/atlas/qm_ui_atlas_material_mgr.h"
#include "ui_base/shared/qm_ui_cameras.h"
#include "ui_base/shared/qm_ui_game_status.h"
#include "ui/windows/qm_cheat_console_command.h"
#include "ui/windows/qm_ui_window_developer.h"
#include "ui/windows/qm_ui_window_prologue.h"
#include "ui/windows/qm_ui_window_review.h"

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
  UICamerasSeam().Install(MakeQmCharacterUICameras());
  UIWindowManagerSeam().Install(QmUIGlobalWindowMgr::MakeWindowManagerAnswers());
  UIDisplayFrameworkSeam().Install(MakeQmUIDisplayFramework());
  UIGameStatusSeam().Install(MakeQmStatusUiGameStatus());
#if QM_DEVELOPMENT_BUILD
  UICheatCommandSeam().Install(MakeQmCheatConsoleCommand());
#endif
  UINGWordCountSeam().Install(std::function<size_t()>([] { return QmNGWordMgr::Get().GetNGWordList().size(); }));
  UICreditsDataVersionSeam().Install(MakeQmCreditsDataVersion());
  UIPrologueFlowSeam().Install(QmPrologueMgr::MakeWindowAnswers());
}
