// The status manager's answers to the window manager's events.

#include <gtest/gtest.h>

#include <memory>

#include "characters/qm_characters.h"
#include "engine_harness.h"
#include "flow/qm_flow_ports.h"
#include "flow/qm_flow_ui_events.h"
#include "foundation/util/qm_util_state.h"
#include "runtime/engine/game_object.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "foundation/debug/qm_settings.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"

namespace {

// Raises the window manager's static events by hand and checks what the handlers connected through
// QmFlowUiEvents do in answer: show a message box in the headless UI, or call the field scene and
// the room characters. The recorders installed for those two append to one shared vector, so a
// comparison covers the order of calls across both interfaces. Subscriptions to the window events
// last as long as the returned connections, while the UI mode's is ended by its id. The UI
// services are reset around each test, so boxes do not carry over.
class FlowUiEventsTest : public ::testing::Test {
 protected:
  void SetUp() override { QmUiServices::Reset(); }
  void TearDown() override { QmUiServices::Reset(); }

  // Adds one for each shown box whose text id matches. The result is a running total for the test,
  // so a later check of 1 means no further box came.
  static int BoxesOf(int32_t id) {
    int count = 0;
    for (const auto& box : QmHeadlessUi()->Shown()) count += box->Spec().textId == id;
    return count;
  }
};

TEST_F(FlowUiEventsTest, AGuestRefusedAWindowSeesItsBoxOnlyPastTheVersionCheck) {
  constexpr int32_t kGuestCannotOpen = 7123;
  bool past = false;
  // The gate is a callback that reads past by reference, so flipping the variable later changes
  // the answer without subscribing again.
  auto connections = QmFlowUiEvents::Subscribe([&] { return past; }, nullptr);
  auto& refused = QmUIGlobalWindowMgr::OnEvent_CheckedLimitOption;
  refused.Raise(eQmUILimitOption::LoginDevice);
  EXPECT_EQ(BoxesOf(kGuestCannotOpen), 0);  // the game data's boxes are not there yet
  past = true;
  refused.Raise(eQmUILimitOption::Dev);  // another limit: not the guest's
  EXPECT_EQ(BoxesOf(kGuestCannotOpen), 0);
  // The limits are bit flags: the guest's box must also come when its bit arrives together with
  // another.
  refused.Raise(static_cast<eQmUILimitOption>(static_cast<int32_t>(eQmUILimitOption::LoginDevice) |
                                              static_cast<int32_t>(eQmUILimitOption::Dev)));
  EXPECT_EQ(BoxesOf(kGuestCannotOpen), 1);
  // Dropping the connections ends the subscription.
  connections.clear();
  // past is still true here, so only the dropped connections can keep the count at 1.
  refused.Raise(eQmUILimitOption::LoginDevice);
  EXPECT_EQ(BoxesOf(kGuestCannotOpen), 1);
}

// An empty component to pass as Subscribe's host; the guest test raises no performance option and
// passes null instead.
class Host : public rt::Component {};

struct RecordingCharacters : IQmRoomCharacters {
  std::vector<std::string>* calls;
  explicit RecordingCharacters(std::vector<std::string>* c) : calls(c) {}
  bool SpawnMyRoomChar() override { return false; }
  void SetOcclusionByUI(bool hidden) override { calls->push_back(hidden ? "chars hidden" : "chars shown"); }
};

class RecordingFieldScene : public IQmFlowFieldScene {
 public:
  explicit RecordingFieldScene(std::vector<std::string>* c) : calls(c) {}
  void SetAllowUnRegisterMaterials(bool allow) override { calls->push_back(allow ? "unreg on" : "unreg off"); }
  bool SetFieldTileActive(bool active) override {
    calls->push_back(active ? "tiles on" : "tiles off");
    return true;
  }
  void SettingBackgroundDepth() override { calls->push_back("background depth"); }
  bool SetObjectActiveAll(bool active) override {
    calls->push_back(active ? "objects on" : "objects off");
    return true;
  }
  void SetFieldBalloonActive(bool active) override { calls->push_back(active ? "balloons on" : "balloons off"); }
  void SettingFieldDepth() override { calls->push_back("field depth"); }
  // Writes the lock as its number, so the log tells which lock was switched, as in "lock 16 on".
  void SetWanderingLock(int32_t lock, bool on) override {
    calls->push_back("lock " + std::to_string(lock) + (on ? " on" : " off"));
  }
  void PanoramaOff() override { calls->push_back("panorama off"); }
  std::vector<std::string>* calls;
};

// Covering windows hide the field's background, objects, characters and balloons; the flags
// that did not change are left alone; the field depth is recomputed only after the objects came
// back, a frame later.
TEST_F(FlowUiEventsTest, PerformanceOptionsSwitchOnlyWhatChangedAndTheDepthFollowsTheObjectsBack) {
  testing_support::EngineHarness harness;
  std::vector<std::string> calls;
  FlowFieldSceneSeam().Install(std::make_shared<RecordingFieldScene>(&calls));
  RoomCharactersSeam().Install(std::shared_ptr<IQmRoomCharacters>(std::make_shared<RecordingCharacters>(&calls)));
  rt::GameObject* go = rt::GameObject::Create("host");
  auto* host = go->AddComponent<Host>();
  auto connections = QmFlowUiEvents::Subscribe([] { return true; }, host);
  // This subscription is not among the connections above and has to be ended with its own id.
  const int modeInit = QmFlowUiEvents::SubscribeUIModeInit();

  auto raise = [](int32_t prev, int32_t now) {
    QmUIGlobalWindowMgr::OnEvent_PerformanceOption.Raise(static_cast<eQmPerformanceOption>(prev),
                                                        static_cast<eQmPerformanceOption>(now));
  };
  constexpr int32_t kBackground = 1, kObjects = 2, kSkeleton = 4, kMoveStop = 8;
  raise(0, kBackground);
  EXPECT_EQ(calls, (std::vector<std::string>{"unreg off", "tiles off", "unreg on"}));
  calls.clear();
  raise(kBackground, 0);
  EXPECT_EQ(calls, (std::vector<std::string>{"unreg off", "tiles on", "unreg on", "background depth"}));
  calls.clear();
  // From 0 to 14: the objects bit switches objects, characters and balloons together, the
  // move-stop bit takes the lock, and the skeleton bit adds no call.
  raise(0, kObjects | kMoveStop | kSkeleton);
  EXPECT_EQ(calls, (std::vector<std::string>{"unreg off", "objects off", "chars hidden", "balloons off", "unreg on",
                                             "lock 16 on"}));
  calls.clear();
  // From 14 to 8: move-stop is set on both sides, so no lock call appears.
  raise(kObjects | kMoveStop | kSkeleton, kMoveStop);
  EXPECT_EQ(calls, (std::vector<std::string>{"unreg off", "objects on", "chars shown", "balloons on", "unreg on"}));
  calls.clear();
  harness.Step(1);  // the depth at the end of the objects' next frame
  EXPECT_EQ(calls, (std::vector<std::string>{"field depth"}));
  calls.clear();
  // From 4 to 20 only bit 16 changes; the three frames after it would also reveal a delayed call.
  raise(kSkeleton, kSkeleton | 16);  // the skeleton and material flags are not handled here
  harness.Step(3);
  EXPECT_TRUE(calls.empty());

  QmUIMode::Init(eQmUIMode::Room);
  EXPECT_EQ(calls, (std::vector<std::string>{"panorama off"}));
  QmFlowUiEvents::UnsubscribeUIModeInit(modeInit);
  calls.clear();
  QmUIMode::Init(eQmUIMode::Room);
  EXPECT_TRUE(calls.empty());
  // Both recorders hold a bare pointer to the local calls, so they must be released before the
  // test returns.
  RoomCharactersSeam().Reset();
  QmFlowPorts::Reset();
  rt::Object::DestroyImmediate(go);
}

}  // namespace
