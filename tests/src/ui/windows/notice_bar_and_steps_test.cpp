// The notice ticker scrolling its lines on real time, and the lucky-box list step's 30-second
// rule.

#include <gtest/gtest.h>

#include "engine_harness.h"
#include "runtime/engine/time.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "foundation/task/qm_task_group_manager.h"
#include "network/qm_time_system.h"
#include "ui/windows/qm_ui_window_notice_bar.h"
#include "ui/windows/start_steps/qm_task_lucky_box_list.h"
#include "windows_stage.h"

namespace windows_test {
namespace {

class NoticeBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bar = stage.Make<QmUIWindowNoticeBar>(QmUIWindowNoticeBar::kTemplate);
    ASSERT_NE(bar, nullptr);
  }
  // Frames of 1/60 s until the condition holds; the seconds it took.
  double Until(const std::function<bool()>& done, double limit = 120) {
    double t = 0;
    while (!done() && t < limit) {
      h.Step();
      t += 1.0 / 60;
    }
    return t;
  }
  testing_support::EngineHarness h;
  WindowStage stage;
  QmUIWindowNoticeBar* bar = nullptr;
};

TEST_F(NoticeBarTest, LinesScrollPastTheEndFollowEachOtherAndRepeat) {
  bar->SetNotice("Maintenance at 3 a.m.\\nNew event!");
  ASSERT_EQ(bar->Lines(), (std::vector<std::string>{"Maintenance at 3 a.m.", "New event!"}));
  h.Step();
  ASSERT_TRUE(bar->IsShowWindow());
  ASSERT_EQ(bar->LinesOnScreen().size(), 1u);
  QmUINoticeBarLine* first = bar->LinesOnScreen()[0];
  const float width = first->Width();
  ASSERT_GT(width, 50);
  EXPECT_NEAR(first->Position(), 500, 2) << "starts at the bar's right edge";
  EXPECT_FALSE(bar->CloseEnabled());

  // The second line starts 3 s after the first has fully entered the bar.
  const double entered = width / QmUINoticeBarLine::kUnitsPerSecond;
  const double second = Until([&] { return bar->StartedLines() == 2; });
  EXPECT_NEAR(second, entered + 3, 0.1);
  EXPECT_EQ(bar->LinesOnScreen().size(), 2u) << "both on screen at once";
  // The first scrolls on past the left end and leaves the screen.
  const double gone = second + Until([&] { return first->curState() == QmUINoticeBarLine::State::Finish ||
                                                  !first->GetGameObject()->ActiveSelf(); });
  EXPECT_NEAR(gone, (1000 + width) / QmUINoticeBarLine::kUnitsPerSecond, 0.1);
  h.Step();
  EXPECT_FALSE(first->GetGameObject()->ActiveSelf());
  const auto& lives = bar->LinesOnScreen();
  EXPECT_EQ(std::find(lives.begin(), lives.end(), first), lives.end()) << "back in the pool";
  // After the last line the notice starts over and the close button works.
  Until([&] { return bar->StartedLines() == 3; });
  EXPECT_EQ(bar->CurrentLine(), 0);
  EXPECT_TRUE(bar->CloseEnabled());
  // The pooled line is used again for the repeat.
  EXPECT_EQ(bar->LinesOnScreen().back(), first);
  EXPECT_EQ(first->GetGameObject()->GetComponent<QmUINoticeBarLine>()->curState(), QmUINoticeBarLine::State::Flow);
}

TEST_F(NoticeBarTest, TextsSplitAtBreaksAndAnEmptyTextStartsNothingNew) {
  bar->SetNotice("a\\n\\nb\\n");
  EXPECT_EQ(bar->Lines(), (std::vector<std::string>{"a", "b"}));
  h.Step();
  bar->SetNotice("");
  EXPECT_TRUE(bar->Lines().empty());
  EXPECT_TRUE(bar->IsShowWindow()) << "neither shown nor closed by an empty text";
  const int started = bar->StartedLines();
  h.Step(60 * 40);
  EXPECT_EQ(bar->StartedLines(), started) << "no further lines start";
}

TEST_F(NoticeBarTest, AScheduledNoticeClosesOnceItsEndHasPassed) {
  const int64_t now = QmTimeSystem::UtcNow().ToUnixTimeSeconds();
  bar->SetNotice("Ends in an hour", now + 3600, true);
  h.Step(60);
  EXPECT_TRUE(bar->IsShowWindow());
  // Already over: closes on its first frame.
  bar->SetNotice("Too late", now - 60, true);
  h.Step(2);
  EXPECT_FALSE(bar->IsShowWindow());
}

// ---- the lucky-box list step ----

// The manager's fetch time, its request and the window's refresh, counted.
class CountingLuckyBoxes : public IQmLuckyBoxList {
 public:
  std::optional<float> last;
  int requests = 0;
  int refreshes = 0;
  std::optional<float> LastRefreshTime() override { return last; }
  std::optional<rt::Routine> RequestList() override { return Fetch(); }
  void RefreshListWindow() override { ++refreshes; }

 private:
  rt::Routine Fetch() {
    ++requests;
    last = rt::Time::RealtimeSinceStartup();
    co_return;
  }
};

class LuckyBoxListStepTest : public ::testing::Test {
 protected:
  void SetUp() override { LuckyBoxListSeam().Install(boxes); }
  void TearDown() override {
    LuckyBoxListSeam().Reset();
    QmTask::Reset();
    QmTaskGroupManager::Reset();
  }
  void Run(bool error) {
    QmTask::Get()->AddTaskAtNext(std::make_shared<QmTask_LuckyBoxList>(error));
    h.Step(3);
  }
  testing_support::EngineHarness h;
  std::shared_ptr<CountingLuckyBoxes> boxes = std::make_shared<CountingLuckyBoxes>();
  std::optional<float>& last = boxes->last;
  int& requests = boxes->requests;
  int& refreshes = boxes->refreshes;
};

TEST_F(LuckyBoxListStepTest, TheListIsFetchedAgainOnlyAfterThirtySecondsOfRealTime) {
  Run(false);
  EXPECT_EQ(requests, 1) << "never fetched: fetch";
  EXPECT_EQ(refreshes, 1);
  const float fetched = *last;
  struct Case {
    float after;
    bool error;
    int requests;
  };
  // Seconds after the last fetch; each case starts from a fresh fetch time.
  const Case cases[] = {{29, false, 0}, {31, false, 1}, {30, false, 1}, {29, true, 1}, {1, true, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.after << " s, error " << c.error);
    last = rt::Time::RealtimeSinceStartup() - c.after;
    const int before = requests;
    const int shown = refreshes;
    Run(c.error);
    EXPECT_EQ(requests - before, c.requests);
    EXPECT_EQ(refreshes - shown, 1) << "the list is refreshed either way";
  }
  EXPECT_GT(*last, fetched);
}

}  // namespace
}  // namespace windows_test
