// Critical reports are kept once the game status manager, at its creation, has recorded that
// the application is playing; while the application is not playing they stay dropped.

#include <gtest/gtest.h>

#include "../foundation_fixture.h"
#include "engine_harness.h"
#include "flow/managers/qm_aes_util.h"
#include "flow/qm_global_game_status_mgr.h"
#include "runtime/base/global_reset.h"
#include "runtime/engine/application.h"
#include "temp_dir.h"

namespace {

// Checks when critical reports are kept, running one sequence with the application playing and
// again with it not playing. Members are built before the constructor body, so the temporary
// directory exists when it becomes the root, and the global reset in the destructor runs while the
// harness is still alive.
class CriticalReportsTest : public FoundationTest {
 protected:
  CriticalReportsTest() {
    rt::Application::SetRoot(dir_.File("root"));
    QmAESUtil::SetPassPhrase("critical-reports-test-phrase");
    QmUtil::InitCrashlytics = true;
    Advance(10);
  }
  ~CriticalReportsTest() override { rt::ResetGlobalState(); }
  testing_support::TempDir dir_;
  testing_support::EngineHarness harness_;
};

TEST_F(CriticalReportsTest, TheStatusManagerRecordsWhetherTheApplicationPlays) {
  struct Case {
    bool playing;
    size_t reports;
  };
  for (const Case& c : {Case{true, 1}, Case{false, 0}}) {
    SCOPED_TRACE(c.playing ? "playing" : "not playing");
    // Clears the manager, the recorded flag and the log, so the playing case cannot leak into the
    // next one.
    QmGlobalGameStatusMgr::ResetForTests();
    QmNeighbourServices::Reset();
    QmCrashLog::Clear();
    rt::Application::SetPlaying(c.playing);
    QmDebug::Fabric_Critical_Exception("before the flow {0}", 1);
    EXPECT_TRUE(QmCrashLog::Reports().empty()) << "nothing is kept before the flow recorded the flag";
    // This first Get() creates the manager, which records the flag set above.
    ASSERT_NE(QmGlobalGameStatusMgr::Get(), nullptr);
    EXPECT_EQ(QmNeighbourServices::IsApplicationPlayingRecorded(), c.playing);
    QmDebug::Fabric_Critical_Exception("state {0} lost", "X");
    // While playing the count is 1, not 2: the report made before the manager existed is not
    // recovered.
    EXPECT_EQ(QmCrashLog::Reports().size(), c.reports);
  }
}

}  // namespace
