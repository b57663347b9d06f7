// The UI's section of the client's wiring: every seam of src/ui whose answer exists is filled,
// and the answers reach the code they stand for.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine_harness.h"
#include "flow/qm_global_game_status_mgr.h"
#include "flow/qm_status_housekeeping.h"
#include "flow/wiring/qm_client_wiring.h"
#include "runtime/base/global_reset.h"
#include "runtime/base/seam.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/render/camera.h"
#include "characters/qm_camera.h"
#include "ui_base/framework/handlers/qm_ui_widget_handlers.h"
#include "ui_base/framework/qm_ui_framework_neighbours.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui_base/kit/displays/qm_ui_display_ports.h"
#include "ui_base/shared/qm_ui_cameras.h"
#include "ui_base/shared/qm_ui_game_status.h"
#include "ui_base/framework/qm_ui_touch_hider.h"
#include "ui/windows/qm_ui_window_developer.h"
#include "ui/windows/qm_ui_window_prologue.h"
#include "ui/windows/qm_ui_window_review.h"

namespace {

// One row of the table the first test walks: the name a seam must report, beside a function that
// fetches it. The seams answer with different types, so the row refers to them through their
// shared base, which lets one loop check them all.
struct WiredSeam {
  const char* name;
  rt::SeamBase& (*seam)();
};

// A function pointer returning rt::Seam<T>& does not convert to one returning rt::SeamBase&,
// though the reference itself does. Taking the accessor as a template argument gives each seam a
// plain function of the type WiredSeam stores.
template <class T, rt::Seam<T>& (*Accessor)()>
rt::SeamBase& AsBase() {
  return Accessor();
}

class UiWiringTest : public ::testing::Test {
 protected:
  // The body runs after h is constructed, and the destructor's body runs before h is destroyed, so
  // both resets happen while the harness exists.
  UiWiringTest() { rt::ResetGlobalState(); }
  ~UiWiringTest() override { rt::ResetGlobalState(); }
  testing_support::EngineHarness h;
};

TEST_F(UiWiringTest, EverySeamWhoseAnswerExistsIsFilledAndNamesNoSubsystem) {
  const std::vector<WiredSeam> wired = {
      {"IQmUICameras", &AsBase<IQmUICameras, UICamerasSeam>},
      {"IQmUIWindowManager", &AsBase<IQmUIWindowManager, UIWindowManagerSeam>},
      {"IQmUIDisplayFramework", &AsBase<IQmUIDisplayFramework, UIDisplayFrameworkSeam>},
      {"IQmUIGameStatus", &AsBase<IQmUIGameStatus, UIGameStatusSeam>},
      {"NGWordCount", &AsBase<std::function<size_t()>, UINGWordCountSeam>},
      {"DataVersion", &AsBase<std::function<std::string()>, UICreditsDataVersionSeam>},
      {"IQmUIPrologueFlow", &AsBase<IQmUIPrologueFlow, UIPrologueFlowSeam>},
#if QM_DEVELOPMENT_BUILD
      {"RequestCheatCommand", &AsBase<std::function<void(const std::string&)>, UICheatCommandSeam>},
#endif
  };
  // Shows that a filled seam below was filled by QmWireUi and not left over from earlier. EXPECT
  // does not stop the loop, so each seam already filled is named.
  for (const WiredSeam& w : wired) EXPECT_FALSE(w.seam().Has()) << w.name << " before wiring";
  QmWireUi();
  for (const WiredSeam& w : wired) {
    rt::SeamBase& seam = w.seam();
    EXPECT_STREQ(seam.Name(), w.name);
    EXPECT_TRUE(seam.Has()) << w.name;
    EXPECT_STREQ(seam.WaitsFor(), "") << w.name;
  }
}

TEST_F(UiWiringTest, TheAnswersReachTheStatusManagersRequestsAndTheCharactersCameras) {
  QmWireUi();
  // Both flags are lowered first, so a raised one can only come from the requests below.
  QmStatusHousekeeping::IsGC_TextureDestroy = false;
  QmStatusHousekeeping::IsGC_Tk2dMaterialMgr = false;
  UIGameStatusSeam()->RequestTextureGC();
  EXPECT_TRUE(QmStatusHousekeeping::IsGC_TextureDestroy);
  // Checked between the two requests: a texture request that raised the material flag as well
  // would fail here.
  EXPECT_FALSE(QmStatusHousekeeping::IsGC_Tk2dMaterialMgr);
  UIGameStatusSeam()->RequestMaterialGC();
  EXPECT_TRUE(QmStatusHousekeeping::IsGC_Tk2dMaterialMgr);
  QmStatusHousekeeping::IsGC_TextureDestroy = QmStatusHousekeeping::IsGC_Tk2dMaterialMgr = false;

  EXPECT_FALSE(UIGameStatusSeam()->CurrentStatusIsAssetBundleAfter()) << "no status manager: not past the bundles";
  EXPECT_FALSE(UIWindowManagerSeam()->HasManager()) << "asked without making the manager";
  // Asked after HasManager, so it also shows that the question itself created no manager.
  EXPECT_FALSE(QmUIGlobalWindowMgr::IsInstancing());

  // An object without a window is not closed by the framework: the hider deactivates it.
  rt::GameObject* plain = rt::GameObject::Create("Plain");
  auto* hider = plain->AddComponent<QmUITouchHider>();
  hider->Hide();
  // No engine step runs after Hide, so the object must be inactive by the time the call returns.
  EXPECT_FALSE(plain->ActiveSelf());

  rt::GameObject* cam = rt::GameObject::Create("Hud");
  auto* camera = cam->AddComponent<rt::Camera>();
  UICamerasSeam()->SetHudCamera(camera);
  EXPECT_EQ(QmCamera::mHudCamera.Get(), camera);
}

}  // namespace
