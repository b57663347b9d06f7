#include "platform/ov_debug.h"

#include <gtest/gtest.h>

#include "../log_capture.h"
#include "platform/ov_secrets.h"

namespace {

TEST(OVDebug, LevelsGateTheLines) {
  struct Case {
    OVDebugLevel level;
    int verbose, debug, error;
  };
  const Case cases[] = {{OVDebugLevel::Verbose, 1, 1, 1},
                        {OVDebugLevel::Debug, 0, 1, 1},
                        {OVDebugLevel::Error, 0, 0, 1},
                        {OVDebugLevel::None, 0, 0, 0}};
  for (const Case& c : cases) {
    LogCapture capture(c.level);
    OVDebug::Verbose("v-line");
    OVDebug::Debug("d-line");
    OVDebug::Error("e-line");
    OVDebug::Warning("w-line");
    OVDebug::Exception("x-line");
    EXPECT_EQ(capture.CountContaining("v-line"), c.verbose);
    EXPECT_EQ(capture.CountContaining("d-line"), c.debug);
    EXPECT_EQ(capture.CountContaining("e-line"), c.error);
    EXPECT_EQ(capture.CountContaining("w-line"), 1);  // at every level
    EXPECT_EQ(capture.CountContaining("x-line"), 1);
    // What callers test before building a costly line says the same as what reaches the console.
    EXPECT_EQ(OVDebug::Writes(OVDebugLevel::Verbose), c.verbose == 1);
    EXPECT_EQ(OVDebug::Writes(OVDebugLevel::Debug), c.debug == 1);
    EXPECT_EQ(OVDebug::Writes(OVDebugLevel::Error), c.error == 1);
    EXPECT_FALSE(OVDebug::Writes(OVDebugLevel::None));
  }
}

TEST(OVDebug, LineFormsAndPrefixes) {
  LogCapture capture(OVDebugLevel::Verbose);
  OVDebug::Enter("Start", "with args");
  OVDebug::Leave("Start");
  OVDebug::Error("bad");
  std::vector<std::string> lines = capture.Texts();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_NE(lines[0].find("][VERBOSE]["), std::string::npos);
  EXPECT_NE(lines[0].find("<color=cyon>[ENTER]</color> Start - with args"), std::string::npos);
  EXPECT_NE(lines[1].find("<color=cyon>[LEAVE]</color> Start"), std::string::npos);
  EXPECT_NE(lines[2].find("][ERROR]["), std::string::npos);
  EXPECT_EQ(lines[2].substr(lines[2].size() - 4), " bad");
}

TEST(OVDebug, EnterIsVerboseOnly) {
  LogCapture capture(OVDebugLevel::Debug);
  OVDebug::Enter("Start");
  OVDebug::Callback("Start", "x");
  EXPECT_TRUE(capture.Texts().empty());
}

TEST(OVDebug, NothingOutsideConsoleMode) {
  LogCapture capture(OVDebugLevel::Verbose);
  OVDebug::SetUseVelkaLog(false);
  OVDebug::Warning("hidden");
  EXPECT_TRUE(capture.Texts().empty());
  EXPECT_FALSE(OVDebug::Writes(OVDebugLevel::Verbose));
  EXPECT_FALSE(OVDebug::Writes(OVDebugLevel::Error));
}

TEST(OVDebug, BufferedLogsOnlyWarn) {
  LogCapture capture(OVDebugLevel::None);
  OVDebug::SaveBufferedLogs("");
  EXPECT_TRUE(capture.Texts().empty());
  OVDebug::SaveBufferedLogs("/tmp/x.log");
  EXPECT_EQ(capture.CountContaining("log buffereing disabled"), 1);
}

TEST(OVDebug, StackTraceIsWrittenNowhere) {
  LogCapture capture(OVDebugLevel::Verbose);
  OVDebug::PrintStackTrace(0);
  OVDebug::PrintStackTrace(3);
  EXPECT_TRUE(capture.Texts().empty());
}

TEST(OVDebug, EveryLineIsMasked) {
  LogCapture capture(OVDebugLevel::Verbose);
  OVDebug::Debug(R"(Send(["a",{"txNo":1},{"appSecret":"S3CR3T","x":{"ovt":"T0K3N"}}]))");
  OVDebug::Exception("ovt=T0K3N failed");
  for (const std::string& line : capture.Texts()) {
    EXPECT_EQ(line.find("S3CR3T"), std::string::npos) << line;
    EXPECT_EQ(line.find("T0K3N"), std::string::npos) << line;
  }
  EXPECT_EQ(capture.Texts().size(), 2u);
}

struct MaskCase {
  const char* in;
  const char* out;
};

TEST(OVMaskSecrets, MasksSecretValuesWherever) {
  const MaskCase cases[] = {
      {R"({"appSecret":"abc","appId":"id"})", R"({"appSecret":"***","appId":"id"})"},
      {R"(["u",{"txNo":3},{"a":{"b":[{"ovt":"t\"x"}]}}])",
       R"(["u",{"txNo":3},{"a":{"b":[{"ovt":"***"}]}}])"},
      {R"({"accessToken" : "abc" , "n":1})", R"({"accessToken" : "***" , "n":1})"},
      {R"({"ACCESSTOKEN":123})", R"({"ACCESSTOKEN":***})"},
      {R"({"orvikAccessToken":{"k":"v"},"z":2})", R"({"orvikAccessToken":"***","z":2})"},
      {R"({"s":"{\"ovt\":\"inner\",\"q\":1}"})", R"({"s":"{\"ovt\":\"***\",\"q\":1}"})"},
      {"appSecret: abc; next", "appSecret: ***; next"},
      {"x?ovt=abc&y=2", "x?ovt=***&y=2"},
      {R"({"ovtExpiryTime":5,"myovt":"keep","ovt":null})",
       R"({"ovtExpiryTime":5,"myovt":"keep","ovt":***})"},
      {R"({"gspAppSecret":"g","salt":"s","signature":"sig"})",
       R"({"gspAppSecret":"***","salt":"***","signature":"***"})"},
      {"no secrets here: ovt", "no secrets here: ovt"},
      {R"({"ovt":"unterminated)", R"({"ovt":"***")"},
      // Every password and every provider token, whatever its spelling.
      {R"({"password":"p","fbToken":"f","idToken":"i","access_token":"a","ID_TOKEN":"b"})",
       R"({"password":"***","fbToken":"***","idToken":"***","access_token":"***","ID_TOKEN":"***"})"},
      {R"({"refreshToken":"r","deviceToken":"d","clientSecret":"c","receipt":"x"})",
       R"({"refreshToken":"***","deviceToken":"***","clientSecret":"***","receipt":"***"})"},
      {R"({"passwordColor":3,"tokens":1,"isHavePassword":true})",
       R"({"passwordColor":3,"tokens":1,"isHavePassword":***})"},
  };
  for (const MaskCase& c : cases) EXPECT_EQ(OVMaskSecrets(c.in), c.out) << c.in;
}

}  // namespace
