// A save-point step over the loopback server: whatever the server answers it ends — saved,
// already saved (308003), refused and sent again, refused and given up, or never answered.

#include <memory>
#include <optional>
#include <string>

#include "../commerce_requests_fixture.h"
#include "context/quest/cd_tutorial.h"
#include "requests/qm_request_mission.h"
#include "tutorial/qm_task_tutorial_step.h"
#include "tutorial/qm_tutorial_manager.h"

namespace {

// Plays one real save-point step against scripted server replies and checks that its routine ends
// whatever comes back. SetUp puts a manager on a fresh object and StartSave hands it the step's
// routine. Each test scripts the replies and the standing answer to the retry box before starting,
// then runs frames until the handle stops. Sends are read from the recorded request bodies, the
// stored result from the user's tutorial progress.
class TutorialLiveSaveTest : public CommerceRequestsTest {
 protected:
  void SetUp() override {
    CommerceRequestsTest::SetUp();
    rt::GameObject* root = rt::GameObject::Create(QmTutorialManager::kTemplateName);
    m_ = root->AddComponent<QmTutorialManager>();
  }
  void TearDown() override {
    QmTutorialManager::Reset();
    CommerceRequestsTest::TearDown();
  }
  // Starts a live save-point step of save point 1.
  rt::RoutineHandle StartSave() {
    step_ = std::make_shared<QmTask_TutorialStep_SavePoint>();
    step_->NeedSave = true;
    step_->SavePointId = 1;
    step_->TutorialBaseId = 1;
    return m_->StartRoutine(step_->_DoTask(nullptr));
  }
  // Held by the fixture because a member coroutine's frame does not by itself keep its object
  // alive; a pointer local to StartSave would be gone while the routine still runs.
  std::shared_ptr<QmTask_TutorialStep_SavePoint> step_;
  QmTutorialManager* m_ = nullptr;
};

TEST_F(TutorialLiveSaveTest, ASaveStepEndsOnEveryAnswer) {
  constexpr const char* kSave = "dovrel_game://v1/user/tutorial/save";
  struct Case {
    const char* name;
    const char* replies;
    std::optional<QmMsgBoxAnswer> answer;
    size_t sends;
    bool stored;
  };
  for (const Case& c : {
           Case{"saved", R"({"data": {"savePointId": 1}})", std::nullopt, 1, true},
           Case{"already saved", R"({"result": 308003})", std::nullopt, 1, false},
           Case{"refused, retried, saved", R"([{"result": 600003}, {"data": {"savePointId": 1}}])", QmMsgBoxAnswer::OkYes,
                2, true},
           Case{"refused, given up", R"({"result": 600003})", QmMsgBoxAnswer::Cancel, 1, false},
       }) {
    SCOPED_TRACE(c.name);
    // The same progress object serves every case, so a save point 1 stored by one case would still
    // count in the next.
    ClientData::MyUser()->Tutorial->Complete_SavePointList.clear();
    Replies(std::string(R"({"replies": {"dovrel_game://v1/user/tutorial/save": )") + c.replies + "}}");
    Ui().SetStandingAnswer(c.answer);
    // Bodies pile up over the cases, so sends are counted as a difference: the retried case adds
    // 2, the others 1.
    const size_t before = Bodies(kSave).size();
    rt::RoutineHandle h = StartSave();
    EXPECT_TRUE(Pump([&] { return !h.IsRunning(); }));
    EXPECT_EQ(Bodies(kSave).size() - before, c.sends);
    EXPECT_EQ(ClientData::MyUser()->Tutorial->CheckSavePointComplete(1), c.stored);
    EXPECT_FALSE(QmUiServices::IsPacketWaitHeld(eQmLock::CheckOnce));
    ASSERT_TRUE(QueueIdle());
  }
}

TEST_F(TutorialLiveSaveTest, AnUnansweredSaveTimesOutAndTheStepGoesOn) {
  Replies(R"({"replies": {"dovrel_game://v1/user/tutorial/save": {"drop": true}}})");
  Ui().SetStandingAnswer(QmMsgBoxAnswer::Cancel);
  rt::RoutineHandle h = StartSave();
  Frames(60 * 30);  // past the 24-second reply watchdog
  EXPECT_TRUE(Pump([&] { return !h.IsRunning(); })) << "the retry box is declined and the step goes on";
  EXPECT_TRUE(QmRequestMission::LastSaveFailed());
}

}  // namespace
