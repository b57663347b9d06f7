/*
 * Checks the packet-wait holds, which lock input while at least one is alive, and the message
 * boxes, which are handed to the installed presenter. A hold belongs to the object that
 * RaisePacketWait returns and ends by release, by scope or by a general clear. Holds, presenter
 * and queued answers are static state, so each test starts and ends with a reset.
 */
#include "foundation/ui_services/qm_ui_services.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

namespace {

class UiServicesTest : public ::testing::Test {
 protected:
  void SetUp() override { QmUiServices::Reset(); }
  void TearDown() override { QmUiServices::Reset(); }
};

TEST_F(UiServicesTest, HoldsOfOneKeyAreCountedApartAndReleasedOnEveryExit) {
  auto first = QmUiServices::RaisePacketWait(eQmLock::_Etc_All);
  {
    auto second = QmUiServices::RaisePacketWait(eQmLock::_Etc_All);
    // The same key was raised twice and counts as two holds, so one routine ending cannot unlock
    // input for the other.
    EXPECT_EQ(QmUiServices::HoldCount(), 2);
  }  // the second routine ends: its hold goes, the first one still locks
  EXPECT_TRUE(QmUiServices::IsPacketWaitHeld(eQmLock::_Etc_All));
  EXPECT_TRUE(QmUiServices::IsInputLocked());
  EXPECT_TRUE(QmHeadlessUi()->WaitShown());

  first.Release();
  first.Release();  // a second release of the same hold is harmless
  EXPECT_FALSE(QmUiServices::IsInputLocked());
  EXPECT_FALSE(QmHeadlessUi()->WaitShown());
  EXPECT_FALSE(QmHeadlessUi()->InputLocked());
}

TEST_F(UiServicesTest, MovedHoldReleasesOnceAndClearDropsEveryHold) {
  auto hold = QmUiServices::RaisePacketWait(eQmLock::PostDelete);
  QmPacketWaitHold moved = std::move(hold);
  // Reading the moved-from hold is intended: it has to be empty, so that its destructor does not
  // release a second time.
  EXPECT_FALSE(hold.IsHeld());
  EXPECT_TRUE(moved.IsHeld());
  auto other = QmUiServices::RaisePacketWait(eQmLock::PostLoadMessages);

  QmUiServices::ClearPacketWaitWindow();
  EXPECT_FALSE(QmUiServices::IsInputLocked());
  EXPECT_FALSE(moved.IsHeld());
  // A hold raised after the clear is not released by the old holds going.
  auto fresh = QmUiServices::RaisePacketWait(eQmLock::PostDelete);
  // This hold was raised under PostDelete, the same key as `fresh`. Releasing by key instead of by
  // hold would take the new one down too.
  moved.Release();
  other.Release();
  EXPECT_TRUE(QmUiServices::IsPacketWaitHeld(eQmLock::PostDelete));
}

TEST_F(UiServicesTest, HeadlessPresenterAnswersQueuedThenStandingThenLeavesOpen) {
  std::vector<QmMsgBoxAnswer> answers;
  auto record = [&](QmMsgBox&, QmMsgBoxAnswer answer) { answers.push_back(answer); };
  // One answer is queued for two boxes: the first takes Cancel and closes, the second finds the
  // queue empty and no standing answer, so it stays open.
  QmHeadlessUi()->QueueAnswer(QmMsgBoxAnswer::Cancel);
  auto queued = QmUiServices::MsgBox(QmMsgBoxSource::MessageBox, 7169, record, {"1001"});
  auto open = QmUiServices::MsgBox(QmMsgBoxSource::FreeBundleString, 8000, record);
  EXPECT_TRUE(queued->IsClosed());
  EXPECT_FALSE(open->IsClosed());
  EXPECT_EQ(queued->Spec().inserts, std::vector<std::string>{"1001"});

  // Applies to boxes shown from now on; the one already open is not touched and gets No from
  // AnswerOpen.
  QmHeadlessUi()->SetStandingAnswer(QmMsgBoxAnswer::OkYes);
  auto standing = QmUiServices::Notice("notice");
  QmHeadlessUi()->AnswerOpen(QmMsgBoxAnswer::No);
  open->Close(QmMsgBoxAnswer::OkYes);  // already answered: nothing changes

  // Two entries for three boxes, since the notice was given no callback.
  EXPECT_EQ(answers, (std::vector<QmMsgBoxAnswer>{QmMsgBoxAnswer::Cancel, QmMsgBoxAnswer::No}));
  EXPECT_EQ(open->Answer(), QmMsgBoxAnswer::No);
  EXPECT_EQ(standing->Answer(), QmMsgBoxAnswer::OkYes);
  EXPECT_EQ(QmHeadlessUi()->Shown().size(), 3u);
}

// Notes the text ids and wait changes it is told of and never answers a box. Input locking is
// ignored.
struct RecordingPresenter : IQmUiPresenter {
  std::vector<int> shownBoxes;
  std::vector<bool> waits;
  void ShowMsgBox(const std::shared_ptr<QmMsgBox>& box) override {
    shownBoxes.push_back(box->Spec().textId);
  }
  void SetPacketWaitShown(bool shown) override { waits.push_back(shown); }
  void SetInputLocked(bool) override {}
};

TEST_F(UiServicesTest, InstalledPresenterIsToldOnlyOfChanges) {
  auto presenter = std::make_shared<RecordingPresenter>();
  UiPresenterSeam().Install(presenter);
  // With another presenter installed there is no headless one to fetch, so the pointer must not be
  // used here.
  EXPECT_EQ(QmHeadlessUi(), nullptr);
  {
    // The first hold turns the wait on, the second changes nothing. At the end of the block b goes
    // first, again without a change, and then a turns it off: true, false.
    auto a = QmUiServices::RaisePacketWait(eQmLock::_Etc_All);
    auto b = QmUiServices::RaisePacketWait(eQmLock::PostDelete);
  }
  QmUiServices::MsgBox(QmMsgBoxSource::MessageBox, 7054);
  EXPECT_EQ(presenter->waits, (std::vector<bool>{true, false}));
  EXPECT_EQ(presenter->shownBoxes, std::vector<int>{7054});
}

}  // namespace
