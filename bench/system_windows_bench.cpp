// Opening the system windows from their data templates: made under a UI camera, shown at once
// and one frame run (the widgets' first layout and draw lists), then destroyed. One benchmark
// per window template.

#include <benchmark/benchmark.h>

#include "build_paths.h"

#include <memory>
#include <typeinfo>
#include <string>
#include <vector>

#include "runtime/base/file_io.h"
#include "runtime/engine/engine.h"
#include "runtime/engine/frame_clock.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/log.h"
#include "runtime/engine/screen.h"
#include "runtime/engine/templates/template_data.h"
#include "ui_base/framework/qm_ui_window.h"
#include "ui/windows/qm_ui_window_account_create.h"
#include "ui/windows/qm_ui_window_game_option.h"
#include "ui/windows/qm_ui_window_loading_main.h"
#include "ui/windows/qm_ui_window_login_main.h"
#include "ui/windows/qm_ui_window_main_menu.h"
#include "ui/windows/qm_ui_window_developer.h"
#include "ui/windows/qm_ui_window_notice_bar.h"
#include "ui/windows/qm_ui_window_open_condition.h"
#include "ui/windows/qm_ui_window_prologue.h"
#include "ui/windows/qm_ui_window_review.h"

namespace {

std::string SourceDir() { return QM_SOURCE_DIR; }

// The position in this list is the benchmark's argument, so reordering the names moves results
// between arguments: 0 is LoginMain, 4 is Room_Hud_Menu and 12, the last, is Console_Log. The list
// is static because callers keep references into it.
const std::vector<std::string>& Names() {
  static const std::vector<std::string> names = {"LoginMain", "LoadingMain", "Account_Create", "Prologue",
                                                 "Room_Hud_Menu", "Setting_main", "NoticeBar",
                                                 "Tooltip_open_Condition", "Review_main", "Credit_main",
                                                 "PermissionPopup", "popup_CheatConsole", "Console_Log"};
  return names;
}

// The bench links the client as an archive: one function of each window's object file keeps
// that file (and its registration by name) in the program.
void KeepWindowClasses() {
  // DoNotOptimize counts as a use of each address, so the compiler can't drop the references that
  // make the linker take these object files from the archive.
  benchmark::DoNotOptimize(&QmUIWindowLoginMain::SetSubState);
  benchmark::DoNotOptimize(&typeid(QmUIWindowLoadingMain));
  benchmark::DoNotOptimize(&QmUIWindowAccountCreate::TreeChange);
  benchmark::DoNotOptimize(&QmUIWindowPrologue::BeginLoading);
  benchmark::DoNotOptimize(&QmUIWindowMainMenu::OnButton_Guild);
  benchmark::DoNotOptimize(&QmUIWindowGameOption::SetSoundFX);
  benchmark::DoNotOptimize(&QmUIWindowNoticeBar::OnCloseButtonClick);
  benchmark::DoNotOptimize(&QmUIWindowOpenCondition::ChooseByPlace);
  benchmark::DoNotOptimize(&QmUIWindowReview::OnClickReviewSend);
  benchmark::DoNotOptimize(&QmUIWindowCheatConsole::UpdateScrollView);
  benchmark::DoNotOptimize(&QmUIWindowConsoleLog::UpdateLayoutScrollLog);
}

void BM_OpenSystemWindow(benchmark::State& state) {
  KeepWindowClasses();
  rt::VirtualClock clock;
  // The engine is handed a pointer to the clock, so the clock is declared first and outlives it.
  rt::Engine engine(&clock);
  rt::Screen::SetResolution(1280, 720);
  rt::Debug::SetEcho(false);
  const std::string& name = Names()[static_cast<size_t>(state.range(0))];
  state.SetLabel(name);
  auto text = rt::ReadAllText(SourceDir() + "/data/ui/windows/UI/" + name + ".template");
  std::string error;
  // The stage is a UIRoot with one orthographic camera on the UI layer. It is compiled and
  // instantiated once, outside the timed loop.
  auto stage = rt::TemplateData::Compile("Stage", R"({"name": "Stage", "components": [{"type": "UIRoot"}],
    "children": [{"name": "Camera", "layer": "UI", "components": [
      {"type": "Camera", "fields": {"Orthographic": true, "OrthographicSize": 1}}, {"type": "UICamera"}]}]})",
                                         nullptr, &error);
  // A template file that can't be read gives a null window and takes the same skip path as one
  // that fails to compile.
  auto window = text ? rt::TemplateData::Compile(name, *text, nullptr, &error) : nullptr;
  if (!stage || !window) {
    // SkipWithError doesn't leave the function, so the return is needed to keep the null templates
    // from being used below.
    state.SkipWithError(("template: " + error).c_str());
    return;
  }
  rt::GameObject* root = stage->Instantiate();
  rt::GameObject* camera = root->FindChild("Camera");
  for (auto _ : state) {
    // Reading and compiling the template are already done here, so an iteration times
    // instantiating, showing, one frame and destroying.
    rt::GameObject* go = window->Instantiate(camera);
    // Fetching the component by its base class lets one body serve all the windows. Each listed
    // template must carry a component derived from QmUIWindow, as w is dereferenced below.
    auto* w = go->GetComponent<QmUIWindow>();
    QmUIWindow::ForceShowWindow(w);
    // The frame sees a fixed step of 1/60 s however long the machine takes.
    clock.Advance(1.0 / 60);
    engine.RunFrame();
    benchmark::DoNotOptimize(w->CurUIState());
    // Destroying the window at once, inside the timed part, keeps windows from piling up under the
    // camera, so each iteration starts from the same stage.
    rt::GameObject::DestroyImmediate(go);
  }
  rt::GameObject::DestroyImmediate(root);
  rt::Debug::SetEcho(true);
}

}  // namespace

// The range is inclusive and must match the indexes of Names(): 0 to 12 for 13 names. A name added
// there runs only once the upper bound is raised, and a bound past the end would index outside the
// vector.
BENCHMARK(BM_OpenSystemWindow)->DenseRange(0, 12)->Unit(benchmark::kMicrosecond);
