/*
 * Drives the in-game debug console through its public calls: the bounded line buffer, its buttons
 * and mask ticks, the redaction of text, and sending the lines by mail. Lines arrive directly
 * through AddLogData, from the engine log, or from the console callback, and Logs returns them
 * newest first. Sending asks the user through the installed presenter, then opens a mail address
 * that holds the redacted lines.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_harness.h"
#include "foundation/debug/qm_debug.h"
#include "foundation/debug/qm_debug_output.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "runtime/engine/application.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/log.h"

namespace debug_output_test {
namespace {

// The harness member is built before the constructor body and destroyed after the destructor body,
// so the console is created and destroyed while the engine is up. The console has to be enabled
// before instance() is asked for. DestroyImmediate is used because no further frame runs to finish
// a deferred destroy.
class DebugOutputTest : public ::testing::Test {
 protected:
  DebugOutputTest() {
    rt::Debug::SetEcho(false);
    QmDebugOutput::SetEnable(true);
    out = QmDebugOutput::instance();
  }
  ~DebugOutputTest() override {
    if (out) rt::Object::DestroyImmediate(out->GetGameObject());
    rt::Debug::SetEcho(true);
    rt::Application::ClearOpenedURLs();
    QmUiServices::Reset();
  }
  testing_support::EngineHarness h;
  QmDebugOutput* out = nullptr;
};

TEST_F(DebugOutputTest, KeepsTheNewest256LinesWithTheirLevelsAndColours) {
  ASSERT_NE(out, nullptr);
  for (int i = 0; i < 257; ++i) out->AddLogData("line " + std::to_string(i), rt::Color::White());
  std::vector<QmDebugOutput::LogData> logs = out->Logs();
  ASSERT_EQ(logs.size(), 256u);
  EXPECT_EQ(logs.front().message, "line 256");
  EXPECT_EQ(logs.back().message, "line 1") << "the oldest was pushed out";

  out->Clear();
  // This goes through the engine log, not the console's own call, and still arrives with its level
  // as a prefix. Being the oldest of the three, it ends up at index 2.
  rt::Debug::LogWarning("careful");
  out->OnAddConsoleLog(eQmDebug::Critical, "bad");
  out->OnAddConsoleLog(eQmDebug::Warning | eQmDebug::UI, "mixed");
  logs = out->Logs();
  ASSERT_EQ(logs.size(), 3u);
  EXPECT_EQ(logs[2].message, "<Warning>  careful");
  EXPECT_EQ(logs[2].textColor.b < 0.1f, true) << "yellow";
  EXPECT_EQ(logs[1].message, "<Critical>  bad");
  EXPECT_EQ(logs[1].textColor.g, 0) << "red";
  EXPECT_EQ(logs[0].textColor.b, 1) << "a combination is white";
}

TEST_F(DebugOutputTest, TheWindowButtonsFoldPageAndResizeWithinTheirLimits) {
  EXPECT_TRUE(out->m_bHide);
  EXPECT_EQ(out->m_rc.width, 200) << "folded";
  // From 11 the first press gives 10 and the second is held there.
  out->m_LogFontSize = 11;
  out->FontDown();
  out->FontDown();
  EXPECT_EQ(out->m_LogFontSize, 10) << "not below 10";
  // Ticking a channel changes QmDebug's static base mask, which this fixture does not reset, so
  // the value is put back by hand.
  const eQmDebug before = QmDebug::BaseDrawMask();
  QmDebugOutput::SetMaskTicked(eQmDebug::Patch, true);
  EXPECT_TRUE(QmDebugOutput::IsMaskTicked(eQmDebug::Patch));
  QmDebugOutput::SetMaskTicked(eQmDebug::Patch, false);
  EXPECT_FALSE(QmDebugOutput::IsMaskTicked(eQmDebug::Patch));
  QmDebug::SetBaseDrawMask(before);
}

// The key, the quotes and the words around a value survive; just the value becomes ***. Values are
// caught by their key (userId, accessToken) or by their shape, such as a UUID, 32 hex digits or a
// nine-digit number. Short numbers like 1500 and 12 have to stay readable.
TEST_F(DebugOutputTest, IdsTokensAndAddressesAreTakenOutOfTheText) {
  struct Case {
    const char* in;
    const char* out;
  };
  const Case cases[] = {
      {"login ok userId=88213377 level 12", "login ok userId=*** level 12"},
      {"{\"accessToken\": \"eyJhbGciOi.eyJzdWIi.c2lnbmF0dXJl\"}", "{\"accessToken\": \"***\"}"},
      {"Authorization: Bearer abc.def.ghi", "Authorization: Bearer ***"},
      {"mail player@example.com now", "mail *** now"},
      {"device 3f2a9c1d-77b0-4c1e-9a5d-0b6f4e2d1c3a", "device ***"},
      {"push 9f86d081884c7d659a2feaa0c55ad015", "push ***"},
      {"friend 123456789 visited", "friend *** visited"},
      {"gold 1500 after 12 tries", "gold 1500 after 12 tries"},
  };
  for (const Case& c : cases) EXPECT_EQ(QmDebugOutput::Redact(c.in), c.out) << c.in;
}

#if QM_DEVELOPMENT_BUILD
TEST_F(DebugOutputTest, SendingAsksFirstAndMailsOnlyTheRedactedLines) {
  auto presenter = std::make_shared<QmHeadlessUiPresenter>();
  UiPresenterSeam().Install(presenter);
  QmDebugOutput::ReportAddress = "";
  EXPECT_FALSE(out->Send()) << "no report address set";
  QmDebugOutput::ReportAddress = "dev@example.org";
  out->AddLogData("token=abcdef0123456789abcdef sent", rt::Color::White());
  out->AddLogData("second line", rt::Color::White());

  // Answers are queued before Send because the question is put during the call. Send returns true
  // even when the user cancels, so its result says that the question was asked, not that a mail
  // was opened.
  presenter->QueueAnswer(QmMsgBoxAnswer::Cancel);
  EXPECT_TRUE(out->Send());
  EXPECT_TRUE(rt::Application::OpenedURLs().empty()) << "cancelled: nothing leaves";

  presenter->QueueAnswer(QmMsgBoxAnswer::OkYes);
  EXPECT_TRUE(out->Send());
  ASSERT_EQ(rt::Application::OpenedURLs().size(), 1u);
  const std::string mail = rt::Application::OpenedURLs()[0];
  // rfind with position 0 can match just at the start, which makes this a prefix check.
  EXPECT_EQ(mail.rfind("mailto:dev@example.org?subject=Debug%20Log%20-%20", 0), 0u) << mail;
  EXPECT_EQ(mail.find("abcdef0123456789"), std::string::npos) << "the token is gone";
  EXPECT_NE(mail.find("second%20line"), std::string::npos);
  EXPECT_LT(mail.find("second%20line"), mail.find("token%3d")) << "newest first";
  // The address is static and the fixture's destructor leaves it alone.
  QmDebugOutput::ReportAddress.clear();
}
#endif

}  // namespace
}  // namespace debug_output_test
