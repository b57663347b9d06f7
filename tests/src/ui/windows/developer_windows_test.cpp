// The developers' console and log windows from their templates: the console's rows show their
// lines and empty past the last one, the blocked-word check line, the build numbers; the log
// shows what was logged before it was shown and adds lines only while it is shown.

#include <gtest/gtest.h>

#include "engine_harness.h"
#include "runtime/ui/widgets/ui_label.h"
#include "src/foundation/debug/qm_debug.h"
#include "src/ui/kit/qm_ui_list_view.h"
#include "src/ui/kit/qm_ui_small_widgets.h"
#include "src/ui/windows/qm_ui_window_developer.h"
#include "windows_stage.h"

#if QM_DEVELOPMENT_BUILD
namespace {

class DeveloperWindowsTest : public ::testing::Test {
 protected:
  void SetUp() override { QmDebug::Reset(); }
  void TearDown() override {
    QmDebug::Reset();
    QmUIWindowCheatConsole::NGWordCount = nullptr;
  }
  testing_support::EngineHarness h;
  windows_test::WindowStage stage;
};

TEST_F(DeveloperWindowsTest, TheConsoleShowsItsLinesInItsRowsAndEmptiesTheRowsPastTheLast) {
  auto* console = stage.Make<QmUIWindowCheatConsole>("UI/popup_CheatConsole");
  ASSERT_NE(console, nullptr);
  ASSERT_NE(console->ListView(), nullptr);
  ASSERT_EQ(console->Slots().size(), 12u);
  EXPECT_EQ(console->m_BuildLabel->text(), "Build Version : 1.0.2");
  EXPECT_EQ(console->m_RevisionLabel->text(), "Last Revision : 1267");
  QmUIWindow::ShowWindow(console);
  h.Step(30);
  for (int i = 0; i < 3; ++i) console->AddConsole("line " + std::to_string(i));
  QmUIWindowCheatConsole::NGWordCount = [] { return size_t{42}; };
  console->CheckNGWord();
  console->UpdateScrollView();
  h.Step(2);
  EXPECT_EQ(console->m_ConsoleList.back(), "NGWord file is null. Count : 42");
  std::vector<std::string> shown;
  for (QmUIConsoleSlot* slot : console->Slots()) shown.push_back(slot->m_ConsoleLabel->text());
  const std::vector<std::string> want = {"line 0", "line 1", "line 2", "NGWord file is null. Count : 42",
                                         "", "", "", "", "", "", "", ""};
  EXPECT_EQ(shown, want);
}

TEST_F(DeveloperWindowsTest, TheLogShowsTheHistoryAndAddsLinesOnlyWhileShown) {
  QmDebug::SetBaseDrawMask(eQmDebug::Task | eQmDebug::Normal);
  QmDebug::Log(eQmDebug::Task, "before {0}", 1);
  auto* log = stage.Make<QmUIWindowConsoleLog>("UI/Console_Log");
  ASSERT_NE(log, nullptr);
  ASSERT_NE(log->Layout(), nullptr);
  QmUIWindow::ShowWindow(log);
  h.Step(30);
  EXPECT_EQ(log->RowCount(), 1u) << "the history so far";
  QmDebug::Log(eQmDebug::Task, "while shown");
  EXPECT_EQ(log->RowCount(), 2u);
  QmUIWindow::CloseWindow(log);
  h.Step(30);
  EXPECT_EQ(log->RowCount(), 0u);
  QmDebug::Log(eQmDebug::Task, "while hidden");
  EXPECT_EQ(log->RowCount(), 0u) << "nothing is added while hidden";
  QmUIWindow::ShowWindow(log);
  h.Step(30);
  EXPECT_EQ(log->RowCount(), 3u) << "the hidden line comes from the log's own record";
}

}  // namespace
#endif
