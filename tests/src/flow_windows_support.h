#pragma once
// What the flow tests ask of the running client's windows: a screen whose boxes a player answers
// with OK, whether a window is shown, and the sample home played from the start.

#include <memory>

#include "flow_fixture.h"
#include "ui_base/framework/common/qm_ui_framework_presenter.h"
#include "ui_base/framework/qm_ui_window.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"

namespace flow_windows {

// The window framework's screen, its boxes answered OK.
class OkPresenter final : public QmUIFrameworkPresenter {
 public:
  void ShowMsgBox(const std::shared_ptr<QmMsgBox>& box) override { box->Close(QmMsgBoxAnswer::OkYes); }
};

inline QmUIWindow* Window(eQmWindowType type) {
  return QmUIGlobalWindowMgr::IsInstancing() ? QmUIGlobalWindowMgr::Get()->GetWindow(type) : nullptr;
}
inline bool Shown(eQmWindowType type) {
  QmUIWindow* window = Window(type);
  return window && window->IsShowWindow();
}

// The running client signed in to the sample player's home, its boxes answered OK.
class SampleHomeFlowTest : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    UseShippedCharacterTemplates();
    UiPresenterSeam().Install(std::make_shared<OkPresenter>());
  }
  void BeginPlaying() {
    Begin();
    ASSERT_TRUE(RunUntilStatus(eQmGameStatus::Playing));
    RunFrames(30);
  }
};

}  // namespace flow_windows
