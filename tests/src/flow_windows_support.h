#pragma once
// What the flow tests ask of the running client's windows: a screen whose boxes a player answers
// with OK, whether a window is shown, its active children, and the sample home played from the
// start, where a player presses them.

#include <memory>
#include <string>

#include "flow_fixture.h"
#include "flow/field_flow_support.h"
#include "runtime/engine/game_object.h"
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
// A shown window's child at `path`, while it is active.
inline rt::GameObject* Child(eQmWindowType type, const std::string& path) {
  QmUIWindow* window = Window(type);
  rt::GameObject* child = window && window->IsShowWindow() ? window->GetGameObject()->FindChild(path) : nullptr;
  return child && child->ActiveInHierarchy() ? child : nullptr;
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
  // A player's touch on the window's child once it is shown, the loading is over and no request
  // holds the input or waits to (a reply that comes late keeps the input lock over the screen).
  bool Press(eQmWindowType type, const std::string& path) {
    auto touchable = [&] { return LoadingDone() && RequestsSettled() && Child(type, path); };
    if (!RunUntil(touchable, 100000)) return false;
    RunFrames(45);  // a popup's opening scale moves its buttons
    if (!RunUntil(touchable, 100000)) return false;
    TouchUIObject(Child(type, path));
    return true;
  }
};

}  // namespace flow_windows
