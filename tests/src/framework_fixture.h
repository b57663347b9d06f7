#pragma once
// A running engine with the window framework made from its data templates (data/ui/windows as
// the built-in resources, its UI/ folder as the UI bundle), the task sequencer and a small text
// image for keyed message boxes. Touches are fed to the common UI's camera.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "gamedata_support.h"
#include "build_paths.h"
#include "engine_harness.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "foundation/task/qm_task_group_manager.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "gamedata/access/qm_game_data_mgr.h"
#include "gamedata/framework/qm_image_bytes.h"
#include "gamedata/framework/qm_language.h"
#include "gamedata/framework/qm_sqlite_db_mgr.h"
#include "gamedata/framework/qm_sqlite_image_builder.h"
#include "gamedata/framework/dbc_column.h"
#include "gamedata/tables/game_string.h"
#include "gamedata/tables/message_box.h"
#include "runtime/base/global_reset.h"
#include "runtime/engine/assets/resources.h"
#include "runtime/engine/input/input.h"
#include "runtime/engine/log.h"
#include "runtime/engine/screen.h"
#include "runtime/engine/templates/template_data.h"
#include "runtime/ui/events/ui_camera.h"
#include "context/context_neighbours.h"
#include "flow/wiring/qm_client_wiring.h"
#include "ui_base/framework/common/qm_ui_global_common.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"

namespace framework_test {

// The built-in build information with the UI bundle kind standing for the resources folder
// "UI" (apart: the asset layer's header cannot share a file with the settings header).
void UseUiBundleFolder();
// Bundle mode over the build's packed bundles (the UI templates in the bundle "ui").
bool UseSampleBundleFiles();
void ForgetBuildInfo();

// Requests of that name in the request queue, the one running included.
inline size_t QueuedRequestCount(std::string_view name) {
  QmTaskGroup* group = QmTask::Get() ? QmTask::Get()->RequestTaskGroup() : nullptr;
  if (!group) return 0;
  auto named = [&](const std::shared_ptr<QmTaskInfo>& info) {
    return info && info->mTask && info->mTask->RequestString() == name;
  };
  size_t count = named(group->CurrentTaskInfo()) ? 1 : 0;
  for (const auto& info : group->AddTaskList()) count += named(info) ? 1 : 0;
  return count;
}

using namespace Quenmar::GameData;

class FrameworkTest : public ::testing::Test {
 protected:
  FrameworkTest() {
    rt::ResetGlobalState();
    QmWireUi();  // the UI as the client wires it
    rt::Screen::SetResolution(1280, 720);
    rt::Resources::SetRoot(std::string(QM_SOURCE_DIR) + "/data/ui/windows");
    UseUiBundleFolder();
    auto flow = std::make_shared<QmFixedFlowState>();
    flow->pastVersionCheck = true;
    FlowStateSeam().Install(flow);
    rt::Debug::SetEcho(false);
  }
  ~FrameworkTest() override {
    rt::ResetGlobalState();
    rt::Debug::SetEcho(true);
  }

  QmUIGlobalWindowMgr* Mgr() {
    QmUIGlobalWindowMgr* m = QmUIGlobalWindowMgr::Get();
    EXPECT_NE(m, nullptr) << rt::TemplateData::LastError();
    return m;
  }
  QmUIGlobalCommon* Common() {
    QmUIGlobalCommon* c = QmUIGlobalCommon::Get();
    EXPECT_NE(c, nullptr) << rt::TemplateData::LastError();
    return c;
  }
  // The UI camera that draws first (the HUD's when there is one): a picture's backdrop is
  // cleared there, so the common camera's own layer still draws over it.
  rt::Camera* BackdropCamera() {
    if (QmUIGlobalWindowMgr::IsInstancing())
      if (rt::Camera* hud = Mgr()->HudCamera.Get()) return hud;
    return Common()->MyCamera();
  }

  // The window table replaced by one row per type, each made from the generic popup template.
  void UseRows(const std::vector<eQmWindowType>& types, const std::string& prefab = "GenericPopup") {
    QmUIGlobalWindowMgr* m = Mgr();
    m->WindowDatas.clear();
    for (eQmWindowType t : types) {
      QmUIWindowData row;
      row.WindowName.clear();
      row.WindowType = t;
      row.PrefabName = "Assets/ResourcesAssetBundle/UI/" + prefab + ".prefab";
      m->WindowDatas.push_back(row);
    }
    m->BuildNameMaps();
  }
  // A mode record listing windows (default shown unless named in `notDefault`).
  static QmUIModeData Mode(eQmUIMode mode, const std::vector<eQmWindowType>& windows,
                           const std::vector<eQmWindowType>& notDefault = {}) {
    QmUIModeData data;
    data.ModeType = mode;
    for (eQmWindowType t : windows) {
      QmUIModeWindowInfo info;
      info.WindowType = t;
      info.IsDefaultShow = std::find(notDefault.begin(), notDefault.end(), t) == notDefault.end();
      data.ShowWindowInfos.push_back(info);
    }
    return data;
  }
  void UseModes(std::vector<QmUIModeData> modes) {
    Mgr()->ModeDatas = std::move(modes);
    Mgr()->BuildNameMaps();
  }

  QmUIWindow* Window(eQmWindowType t) {
    QmUIWindowData* row = Mgr()->GetWindowData(t);
    return row ? row->Inst() : nullptr;
  }
  bool Shown(eQmWindowType t) { return Mgr()->IsShowWindow(t); }
  std::vector<eQmWindowType> ShownList() { return Mgr()->GetShowWindowList(); }

  // Frames until the UI task group has no batch left (at most `limit` frames).
  void RunBatches(int limit = 600) {
    for (int i = 0; i < limit; ++i) {
      h.Step();
      QmTaskGroup* g = Mgr()->UITaskGroup();
      if (!g || !g->CanAddTask()) return;
    }
  }

  // A small text image: message boxes of each kind, a game string.
  void UseTexts() {
    std::vector<std::string> sql = {
        DBC_CreateTableSql(DBC_MessageBox::TableInfo()),
        DBC_CreateTableSql(DBC_GameString::TableInfo()),
        "INSERT INTO MessageBox (String_ID, MessageBoxKind, IgnoreBackButton, IsTestData, Name_Kor, Name_Eng, "
        "Name_Jpn, TextOkYes_Jpn, TextNo_Jpn, TextCancel_Jpn) VALUES "
        "(7000, 1, 0, 0, 'k', 'e', 'Saved.', '', '', ''),"
        "(7001, 3, 0, 0, 'k', 'e', 'Leave {0}?', '', '', ''),"
        "(7002, 4, 0, 0, 'k', 'e', 'Save first?', 'Yes', 'No', 'Back'),"
        "(7003, 0, 0, 0, 'k', 'e', 'Just so you know', '', '', ''),"
        "(7004, 3, 1, 0, 'k', 'e', 'Stuck here', '', '', '');",
        "INSERT INTO GameString (String_ID, Name_Kor, Name_Eng, Name_Jpn, IsTestData) VALUES "
        "(1000, 'k', 'e', 'Got {0}', 0), (1001, 'k', 'e', 'Costs {1:N0} for {0}', 0);",
    };
    gamedata_test::UseTextImage(sql);
  }

  // Touches at virtual-screen points of the common UI camera (0, 0 is the centre).
  void Tap(float x, float y) {
    rt::InputDevice::TouchDown(0, {640 + x, 360 + y});
    h.Step();
    rt::InputDevice::TouchUp(0);
    h.Step();
  }

  testing_support::EngineHarness h;
};

}  // namespace framework_test
