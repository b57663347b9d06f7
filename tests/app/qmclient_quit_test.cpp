// The client program quitting while the content server holds its transfer: a stop signal or the
// end of --frames ends the transfer at once, where it used to wait out its 60 s time-out.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <optional>
#include <string>
#include <vector>

#include "../../tools/loopback_platform_server/loopback_server.h"
#include "build_paths.h"
#include "temp_dir.h"
#include "../src/tool_process.h"

namespace {

constexpr const char* kListening = "listening 127.0.0.1:";

enum class Quit { Interrupt, Terminate, LastFrame };

class QmClientQuitTest : public ::testing::TestWithParam<Quit> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(platform_.Start(std::string(QM_TOOLS_DIR) + "/loopback_platform_server", {}));
    std::optional<std::string> first = platform_.ReadLine();
    ASSERT_TRUE(first);
    ASSERT_EQ(first->rfind(kListening, 0), 0u) << *first;
    port_ = first->substr(std::string(kListening).size());
    // The content server answers nothing for a minute: the index transfer stalls.
    ASSERT_TRUE(cdn_.Start());
    loopback::HttpAnswer stalled;
    stalled.body = "Patch_1\n";
    stalled.delayMs = 60000;
    cdn_.SetHttpAnswer("GET /cdn/aos_live/android.1.0.0.index", stalled);
  }
  void TearDown() override { cdn_.Stop(); }

  testing_support::TempDir dir_;
  ToolProcess platform_;
  loopback::Server cdn_;
  std::string port_;
};

TEST_P(QmClientQuitTest, AQuitDuringAStalledTransferEndsTheClientAtOnce) {
  ToolProcess client;
  // At 60 frames a second the sign-in is over in about one second; 300 frames leave the
  // transfer stalled for a few seconds before the last frame.
  std::vector<std::string> args = {"--data-root", dir_.File("client"), "--platform-server",
                                   "http://127.0.0.1:" + port_, "--cdn", cdn_.HttpUrl() + "/cdn/"};
  if (GetParam() == Quit::LastFrame) args.insert(args.end(), {"--frames", "300"});
  ASSERT_TRUE(client.Start(QM_CLIENT_PROGRAM, args));
  auto indexAsked = [&] {
    for (const auto& request : cdn_.HttpRequests())
      if (request.target.find(".index") != std::string::npos) return true;
    return false;
  };
  ASSERT_TRUE(cdn_.WaitUntil(indexAsked, std::chrono::seconds(60)));
  std::vector<std::string> lines;
  if (GetParam() == Quit::LastFrame) {
    // The frames run out about four seconds after the transfer began.
    EXPECT_EQ(client.WaitExit(std::chrono::seconds(15), &lines), std::optional<int>(0))
        << testing::PrintToString(lines);
  } else {
    ASSERT_TRUE(client.Signal(GetParam() == Quit::Interrupt ? SIGINT : SIGTERM));
    EXPECT_EQ(client.WaitExit(std::chrono::seconds(3), &lines), std::optional<int>(0))
        << testing::PrintToString(lines);
  }
  EXPECT_NE(std::find(lines.begin(), lines.end(), "last status VersionCheck"), lines.end())
      << testing::PrintToString(lines);
}

INSTANTIATE_TEST_SUITE_P(Quits, QmClientQuitTest,
                         testing::Values(Quit::Interrupt, Quit::Terminate, Quit::LastFrame));

}  // namespace
