#pragma once
// A running engine with a UI root, its camera, and the sample window template made hidden as
// the window manager makes windows.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "build_paths.h"
#include "engine_harness.h"
#include "runtime/base/file_io.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/screen.h"
#include "runtime/engine/templates/template_data.h"
#include "runtime/ui/core/ui_root.h"
#include "flow/wiring/qm_client_wiring.h"
#include "ui_base/framework/qm_ui_framework_neighbours.h"
#include "ui_base/framework/qm_ui_window.h"

namespace window_test {

// Records its hooks in call order, with the state each ran in.
class RecordingWindow : public QmUIWindow {
 public:
  RT_DESCRIBED(RecordingWindow);
  std::vector<std::string>* log = nullptr;
  void Note(const char* hook) {
    if (log) log->push_back(hook);
  }
  void OnAwakeUI() override { Note("OnAwakeUI"); }
  void OnShowBefore() override { Note("OnShowBefore"); }
  void OnShowAfter() override { Note("OnShowAfter"); }
  void OnShowActionFinish() override { Note("OnShowActionFinish"); }
  void OnHideActionStart() override { Note("OnHideActionStart"); }
  void OnHideBefore() override { Note("OnHideBefore"); }
  void OnHideAfter() override { Note("OnHideAfter"); }
  using QmUIWindow::CloseWindow;
  using QmUIWindow::ShowWindow;
};

class WindowTest : public ::testing::Test {
 protected:
  WindowTest() {
    QmWireUi();  // the framework's answers as the client wires them
    rt::Screen::SetResolution(1280, 720);
    rootObject = rt::GameObject::Create("UI Root");
    rootObject->AddComponent<rt::ui::UIRoot>();
    cameraObject = rt::GameObject::Create("UI Camera");
    cameraObject->SetParent(rootObject, false);
    camera = cameraObject->AddComponent<rt::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(1);
    stateListener = QmUIWindow::AddWindowStateChanged(
        [this](QmUIWindow*, eQmWindowType, QmUIWindow::UIState, QmUIWindow::UIState to) {
          log.push_back(std::string("state:") + rt::EnumName(to));
        });
  }
  ~WindowTest() override {
    QmUIWindow::RemoveWindowStateChanged(stateListener);
    QmUIWindow::ClearShowHideBatchProcessing();
  }

  // The sample template with its window component as `windowType` (a derived window class).
  static std::shared_ptr<const rt::TemplateData> SampleTemplate(const std::string& windowType = "RecordingWindow") {
    const std::string file = std::string(QM_SOURCE_DIR) + "/data/ui/windows/SampleWindow.template";
    auto text = rt::ReadAllText(file);
    EXPECT_TRUE(text) << file;
    std::string data = text ? *text : "";
    const std::string base = R"("type": "QmUIWindow")";
    if (auto at = data.find(base); at != std::string::npos)
      data.replace(at, base.size(), R"("type": ")" + windowType + R"(")");
    std::string error;
    auto t = rt::TemplateData::Compile("SampleWindow.template", data, nullptr, &error);
    EXPECT_TRUE(t) << error;
    return t;
  }

  // The sample window, made and hidden as the window manager makes windows.
  RecordingWindow* MakeSampleWindow(eQmWindowType type = static_cast<eQmWindowType>(7)) {
    rt::GameObject* go = SampleTemplate()->Instantiate(cameraObject);
    auto* w = go->GetComponent<RecordingWindow>();
    w->log = &log;
    w->MyWindowType = type;
    w->HideForAccess();
    log.clear();
    return w;
  }

  rt::GameObject* Child(QmUIWindow* w, const char* path) { return w->GetGameObject()->FindChild(path); }

  testing_support::EngineHarness h;
  rt::GameObject* rootObject = nullptr;
  rt::GameObject* cameraObject = nullptr;
  rt::Camera* camera = nullptr;
  std::vector<std::string> log;
  int stateListener = 0;
};

}  // namespace window_test
