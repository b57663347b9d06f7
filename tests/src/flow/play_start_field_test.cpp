// The home's field at the start of play: the field's scenery step runs before the field build in
// the running sequence, so the build finds the field's template already shown.

#include <mutex>
#include <string>
#include <vector>

#include "context/home/cd_field.h"
#include "context/home/cd_home.h"
#include "context/user/cd_user.h"
#include "field/grid/qm_field_tile_mgr.h"
#include "flow_fixture.h"
#include "runtime/engine/log.h"

namespace {

using S = eQmGameStatus;

TEST_F(FlowTest, ThePlayStartSetsTheFieldsSceneryUpBeforeItsBuild) {
  std::mutex lock;  // any thread may log
  std::vector<std::string> events;
  const std::string kMark = "SettingEvnrionment._DoTask ";
  rt::Debug::LogListener marks([&](const std::string& text, const std::string&, rt::LogType) {
    if (text.rfind(kMark, 0) != 0) return;
    std::lock_guard<std::mutex> hold(lock);
    events.push_back("scenery " + text.substr(kMark.size()));
  });
  // The wired field set-up, watched: it queues the build of the field's objects.
  const QmFlowFieldSetup build = FlowFieldSetupSeam().Get();
  int32_t shownAtBuild = -1;
  FlowFieldSetupSeam().Install(QmFlowFieldSetup([&, build](int32_t fieldId) {
    {
      std::lock_guard<std::mutex> hold(lock);
      events.push_back("build " + std::to_string(fieldId));
    }
    const QmFieldTileMgr* mgr = QmFieldTileMgr::Get();
    shownAtBuild = mgr ? mgr->FieldID : 0;
    build(fieldId);
  }));

  QmHeadlessUi()->QueueAnswer(QmMsgBoxAnswer::OkYes);  // the welcome notice
  QmHeadlessUi()->QueueAnswer(QmMsgBoxAnswer::OkYes);  // the download size
  Begin();
  ASSERT_TRUE(RunUntilStatus(S::Playing)) << testing::PrintToString(Statuses());

  CDUser* me = ClientData::MyUser();
  ASSERT_TRUE(me && me->Home && me->Home->CurrentField());
  const int32_t fieldId = me->Home->CurrentField()->Field_ID;
  ASSERT_NE(fieldId, 0);
  std::lock_guard<std::mutex> hold(lock);
  EXPECT_EQ(events, (std::vector<std::string>{"scenery Start", "scenery End", "build " + std::to_string(fieldId)}));
  EXPECT_EQ(shownAtBuild, fieldId) << "the scenery step loads the field's template before the build";
  const QmFieldTileMgr* mgr = QmFieldTileMgr::Get();
  ASSERT_NE(mgr, nullptr);
  EXPECT_EQ(mgr->FieldID, fieldId);
}

}  // namespace
