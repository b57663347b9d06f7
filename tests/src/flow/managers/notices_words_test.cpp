// The notice bar's polling and sequence rule, the exception log hook's pace, and the
// blocked-word list: case folded on both sides, the last good cache kept until a new list is in.

#include <gtest/gtest.h>

#include <thread>

#include "context/option/cd_game_option.h"
#include "engine_harness.h"
#include "flow/managers/qm_aes_util.h"
#include "flow/managers/qm_global_local_db_mgr.h"
#include "flow/managers/qm_global_time_mgr.h"
#include "flow/managers/qm_global_user_mgr.h"
#include "flow/managers/qm_ng_word_mgr.h"
#include "flow/qm_flow_loading.h"
#include "flow/qm_flow_ports.h"
#include "flow/qm_global_game_status_mgr.h"
#include "flow/qm_status_notices.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "foundation/task/qm_task_group_manager.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "foundation/util/qm_util_resources.h"
#include "network/messages/login_messages.h"
#include "network/qm_network.h"
#include "runtime/base/clock.h"
#include "runtime/engine/application.h"
#include "runtime/engine/log.h"
#include "temp_dir.h"

namespace {

using S = eQmGameStatus;
using Quenmar::GameData::Ref_CmdResult;

// Puts process-wide managers, a hand-driven clock and a temporary root folder under each test. The
// tests read counters and sequences held by those managers, so expectations such as a forwarded
// count of 1 hold only from a fresh start.
class NoticesWordsTest : public ::testing::Test {
 protected:
  // Members initialise in declaration order, so clock_ must stay declared above scoped_, whose
  // constructor reads it.
  NoticesWordsTest()
      : clock_(std::make_shared<rt::ManualClock>(rt::DateTime::FromUnixTimeMilliseconds(1700000000000))),
        scoped_(clock_) {}
  void SetUp() override {
    // Reset goes first because it also resets rt::Application, on which the root is then set, and
    // the status manager, whose pointer is fetched only afterwards.
    Reset();
    rt::Application::SetRoot(dir_.File("root"));
    mgr_ = QmGlobalGameStatusMgr::Get();
  }
  // Runs before the fixture's members are destroyed, so the managers are reset while the clock,
  // folder and engine harness still exist.
  void TearDown() override { Reset(); }
  static void Reset() {
    QmAESUtil::SetPassPhrase("notices-test-phrase");
    QmGlobalGameStatusMgr::ResetForTests();
    QmGlobalTimeMgr::ResetForTests();
    QmGlobalUserMgr::ResetForTests();
    QmGlobalLocalDBMgr::ResetForTests();
    QmLocalOptionStore::ResetForTests();
    QmNGWordMgr::ResetForTests();
    QmFlowPorts::Reset();
    QmFlowLoading::Reset();
    QmTask::Reset();
    QmTaskGroupManager::Reset();
    QmUiServices::Reset();
    QmNetwork::ResetForTests();
    QmUtil::ResetDocumentsPath();
    rt::Application::Reset();
  }
  static std::shared_ptr<SimpleNotice> Notice(int seq, const char* text) {
    auto notice = std::make_shared<SimpleNotice>();
    notice->seq = seq;
    notice->content = std::string(text);
    return notice;
  }

  std::shared_ptr<rt::ManualClock> clock_;
  rt::ScopedClock scoped_;
  testing_support::TempDir dir_;
  testing_support::EngineHarness harness_;
  QmGlobalGameStatusMgr* mgr_ = nullptr;
};

TEST_F(NoticesWordsTest, ANoticeShowsOnceAndAnImmediateOneHidesTheScheduledOne) {
  GetSimpleNoticeRes res;
  res.immediatelyNotice = Notice(3, "now");
  res.scheduledNotice = Notice(9, "later");
  // The notice bar window shows them (ui/windows/server_notice_test); here, which were shown.
  EXPECT_EQ(mgr_->Res_GetSimpleNotice(Ref_CmdResult::SUCCESS, res), 1);  // taken
  EXPECT_EQ(mgr_->NoticeSequence(eSimpleNoticeType::Immediate), 3);
  EXPECT_EQ(mgr_->NoticeSequence(eSimpleNoticeType::Schedule), 0) << "the immediate notice hides the scheduled one";
  // Immediate 3 has been shown by the first call, so this identical answer falls through to
  // scheduled 9.
  mgr_->Res_GetSimpleNotice(Ref_CmdResult::SUCCESS, res);  // same immediate again: the scheduled one
  EXPECT_EQ(mgr_->NoticeSequence(eSimpleNoticeType::Schedule), 9);
  res.scheduledNotice = Notice(9, "later, changed");
  res.immediatelyNotice = Notice(3, "now, changed");
  // Both notices carry new text under their old numbers, 3 and 9, and are still refused: the
  // sequence decides, not the content.
  EXPECT_FALSE(mgr_->ShowNoticeBar(res.immediatelyNotice.get(), eSimpleNoticeType::Immediate)) << "shown once per sequence";
  EXPECT_FALSE(mgr_->ShowNoticeBar(res.scheduledNotice.get(), eSimpleNoticeType::Schedule));
  EXPECT_TRUE(mgr_->ShowNoticeBar(Notice(4, "next").get(), eSimpleNoticeType::Immediate));
  // A conflicting login goes on to the common hook; other failures are taken silently.
  EXPECT_EQ(mgr_->Res_GetSimpleNotice(Ref_CmdResult::INVALID_SESSION_USER_ID, res), 0);
  EXPECT_EQ(mgr_->Res_GetSimpleNotice(Ref_CmdResult::GAMESERVER_CALLBACK_TIMEOUT, res), 1);
  // The 4 comes from the direct ShowNoticeBar call; the two failed results left both sequences
  // alone, although res still holds notices 3 and 9.
  EXPECT_EQ(mgr_->NoticeSequence(eSimpleNoticeType::Immediate), 4);
  EXPECT_EQ(mgr_->NoticeSequence(eSimpleNoticeType::Schedule), 9);
}

TEST_F(NoticesWordsTest, TheNoticeRoutineWaitsForPlayAndEndsInTheLocalMode) {
  QmNetwork::Kind = eQmNetworkKind::Client;
  mgr_->SettingNoticeBarProcess(true);
  // Five steps without the Playing status leave the flag set; once the status changes, two steps
  // are enough to clear it.
  harness_.Step(5);
  EXPECT_TRUE(mgr_->Notices().m_InitNoticeBar);  // waiting for play
  mgr_->SetCurrentStatus(S::Playing);
  harness_.Step(2);
  EXPECT_FALSE(mgr_->Notices().m_InitNoticeBar);
}

TEST_F(NoticesWordsTest, ExceptionsReachTheLogUploadAtMostOncePerThreeSecondsFromAnyThread) {
  clock_->Advance(rt::TimeSpan::FromSeconds(5));
  std::thread worker([] { rt::Debug::LogException("first"); });
  // Joining first makes sure the worker's log call has returned before the count is read.
  worker.join();
  EXPECT_EQ(mgr_->ForwardedExceptions(), 1);
  rt::Debug::LogException("second");  // the same moment: dropped
  rt::Debug::LogError("an error is no exception");
  EXPECT_EQ(mgr_->ForwardedExceptions(), 1);
  // Counted from the forwarded exception at 5 s, this one comes at 6 s and is dropped; the one
  // after the next advance comes at 9 s, four seconds on, and passes.
  clock_->Advance(rt::TimeSpan::FromSeconds(1));
  rt::Debug::LogException("a second later");
  EXPECT_EQ(mgr_->ForwardedExceptions(), 1);
  clock_->Advance(rt::TimeSpan::FromSeconds(3));
  rt::Debug::LogException("later");
  EXPECT_EQ(mgr_->ForwardedExceptions(), 2);
}

TEST_F(NoticesWordsTest, BlockedWordsMatchWhateverTheLetterCaseOnEitherSide) {
  QmNGWordMgr& words = QmNGWordMgr::Get();
  // Three lines give two words: the blanks around spam are trimmed, badword folds into BadWord,
  // and the final line break adds no empty entry.
  words.SetNGWord("BadWord\n  spam \nbadword\n", false);
  EXPECT_EQ(words.GetNGWordList().size(), 2u);
  // A word also matches inside a longer one, as xxspamxx shows.
  for (const char* text : {"a BADWORD here", "badword", "SpAm!", "xxspamxx"})
    EXPECT_TRUE(words.IsContainNGWord(text)) << text;
  // Spaces within the text are not skipped, so "spa m" does not match spam, and an empty text
  // contains no word.
  for (const char* text : {"", "bad word", "spa m", "fine"}) EXPECT_FALSE(words.IsContainNGWord(text)) << text;
}

TEST_F(NoticesWordsTest, TheLastGoodListServesWhenTheNewOneCannotBeFetched) {
  QmNetwork::Kind = eQmNetworkKind::Orvik;
  // Seeds the cache that a former download would leave: the words here, and next to them the path
  // they came from, which init compares with ListUrl.
  ASSERT_TRUE(QmGlobalLocalDBMgr::Get().SaveNGWords("oldword\n"));
  QmGlobalLocalDBMgr::Get().Option().SavedNGWordURL = "words/v1.txt";
  // A new path whose address the image gate refuses: no download, the old list stays.
  QmNGWordMgr::ListUrl = "../escape.txt";
  QmNGWordMgr::Get().init();
  EXPECT_TRUE(QmNGWordMgr::Get().IsContainNGWord("OLDWORD"));
  // The saved path must stay with the old words; if it moved to the refused path, the next init
  // would take the old list for the new one.
  EXPECT_EQ(QmGlobalLocalDBMgr::Get().Option().SavedNGWordURL, "words/v1.txt");
  EXPECT_EQ(QmGlobalLocalDBMgr::Get().LoadNGWords(), std::optional<std::string>("oldword\n"));
  // The same path as saved: the cache is used and nothing is fetched.
  QmNGWordMgr::ListUrl = "words/v1.txt";
  QmNGWordMgr::Get().init();
  // The count covers both init calls, so the refused path did not count as a download either.
  EXPECT_EQ(QmNGWordMgr::Get().Downloads(), 0);
  EXPECT_TRUE(QmNGWordMgr::Get().IsContainNGWord("oldword"));
}

}  // namespace
