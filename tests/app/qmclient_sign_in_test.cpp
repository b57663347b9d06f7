// The client program signing in against the loopback platform server program, both run as they
// are built: a first run signs in as a guest, a second one with the cached provider. The client
// quits as soon as its sign-in is over (--until-signed-in); its frame count is only a bound far
// beyond what the steps take.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "build_paths.h"
#include "platform/ov_json.h"
#include "runtime/base/file_io.h"
#include "temp_dir.h"
#include "../src/tool_process.h"

namespace {

constexpr const char* kListening = "listening 127.0.0.1:";

class QmClientSignInTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server_.Start(std::string(QM_TOOLS_DIR) + "/loopback_platform_server", {}));
    std::optional<std::string> first = server_.ReadLine();
    ASSERT_TRUE(first);
    ASSERT_EQ(first->rfind(kListening, 0), 0u) << *first;
    port_ = first->substr(std::string(kListening).size());
  }

  // One run of the client; its output lines.
  std::vector<std::string> RunClient() {
    ToolProcess client;
    std::vector<std::string> lines;
    EXPECT_TRUE(client.Start(QM_CLIENT_PROGRAM, {"--until-signed-in", "--frames", "3600",
                                                 "--data-root", dir_.File("client"),
                                                 "--platform-server", "http://127.0.0.1:" + port_}));
    std::optional<int> status = client.WaitExit(std::chrono::seconds(120), &lines);
    EXPECT_EQ(status, std::optional<int>(0)) << testing::PrintToString(lines);
    return lines;
  }

  // The server's lines since the last call: the uris of the frames and the HTTP paths, without
  // queries and in arrival order, but for two steps that run beside others and so may arrive in
  // either order: the heartbeats (left out) and the player record of the game-server connect
  // (counted in `playerRecords`).
  std::vector<std::string> ServerSteps(int* playerRecords = nullptr) {
    std::vector<std::string> steps;
    while (std::optional<std::string> line = server_.ReadLine(std::chrono::milliseconds(200))) {
      if (line->rfind("http POST /client/getPlayer", 0) == 0) {
        if (playerRecords) ++*playerRecords;
      } else if (line->rfind("http GET /cdn/", 0) == 0) {
        // The game flow's content check follows the sign-in; this test is about the sign-in.
      } else if (line->rfind("http ", 0) == 0) {
        steps.push_back(line->substr(0, line->find('?')));
      } else if (line->rfind("frame ", 0) == 0) {
        OVListPtr frame = OVJson::JsonToList(line->substr(6));
        std::string uri = frame && !frame->empty() && (*frame)[0].AsString()
                              ? *(*frame)[0].AsString()
                              : "?";
        if (uri != "presence://v2/player/heartbeat" && uri.rfind("dovrel_game://", 0) != 0)
          steps.push_back(uri);
        if (uri == "session://v2/app/login" && frame->size() == 3 && (*frame)[2].AsDictionary()) {
          OVValue id;
          if ((*frame)[2].AsDictionary()->TryGetValue("playerId", id) && id.AsString())
            loginIds_.push_back(*id.AsString());
        }
      }
    }
    return steps;
  }

  static bool Has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }

  testing_support::TempDir dir_;
  ToolProcess server_;
  std::vector<std::string> loginIds_;  // the player of each game-server login, in order
  std::string port_;
};

TEST_F(QmClientSignInTest, GuestSignInThenTheCachedSignInOnTheNextRun) {
  // The game flow signs in through the platform manager: the info desk, then (the login input
  // answered with the guest button) the game-server connect under the back-end user.
  std::vector<std::string> first = RunClient();
  EXPECT_TRUE(Has(first, "login input: guest")) << testing::PrintToString(first);
  EXPECT_TRUE(std::any_of(first.begin(), first.end(), [](const std::string& line) {
    return line.rfind("status VersionCheck", 0) == 0;
  })) << testing::PrintToString(first);
  int playerRecords = 0;
  const std::vector<std::string> signIn = {"http GET /infodesk", "session://v2/app/login",
                                           "infodesk://v2/getAppClient"};
  EXPECT_EQ(ServerSteps(&playerRecords), signIn);

  // The second run signs in silently with the cached provider: no login input, and as the same
  // guest, whom the back-end kept on the device.
  std::vector<std::string> second = RunClient();
  EXPECT_FALSE(Has(second, "login input: guest")) << testing::PrintToString(second);
  EXPECT_TRUE(std::any_of(second.begin(), second.end(), [](const std::string& line) {
    return line.rfind("status VersionCheck", 0) == 0;
  })) << testing::PrintToString(second);
  EXPECT_EQ(ServerSteps(&playerRecords), signIn);
  ASSERT_EQ(loginIds_.size(), 2u);
  EXPECT_EQ(loginIds_[1], loginIds_[0]) << "the same guest";

  // The client's own output never carries the token or the application secret.
  std::optional<std::string> settings =
      rt::ReadAllText(std::string(QM_SOURCE_DIR) + "/data/platform/OrvikConfiguration.json");
  ASSERT_TRUE(settings);
  OVDictionaryPtr asset = OVJson::JsonToDictionary(*settings);
  ASSERT_NE(asset, nullptr);
  OVValue secret;
  ASSERT_TRUE(asset->TryGetValue("_appSecret", secret) && secret.AsString());
  std::vector<std::string> output = first;
  output.insert(output.end(), second.begin(), second.end());
  for (const std::string& line : output) {
    EXPECT_EQ(line.find("loopback-ovt"), std::string::npos) << line;
    EXPECT_EQ(line.find(*secret.AsString()), std::string::npos) << line;
  }
}

TEST_F(QmClientSignInTest, PlainAddressOfAnotherHostIsRefusedWithAReason) {
  ToolProcess client;
  ASSERT_TRUE(client.Start(QM_CLIENT_PROGRAM,
                           {"--frames", "5", "--data-root", dir_.File("client"),
                            "--platform-server", "http://game.example:" + port_},
                           true));
  std::vector<std::string> lines;
  EXPECT_EQ(client.WaitExit(std::chrono::seconds(10), &lines), std::optional<int>(2));
  EXPECT_TRUE(Has(lines, "qmclient: refused http://game.example:" + port_ +
                             ": plain http:// and ws:// reach only loopback addresses or the "
                             "configuration's plainTransportHosts, not game.example"))
      << testing::PrintToString(lines);
}

TEST_F(QmClientSignInTest, FailuresShowOnStderrAndTheWholeLogIsKeptInAFile) {
  server_.WriteLine("http GET /infodesk 500 down");
  ASSERT_EQ(server_.ReadLine(), std::optional<std::string>("route GET /infodesk 500"));
  auto run = [&](bool verbose) {
    ToolProcess client;
    std::vector<std::string> args = {"--frames", "120", "--data-root", dir_.File("client"),
                                     "--platform-server", "http://127.0.0.1:" + port_};
    if (verbose) args.push_back("--verbose");
    std::vector<std::string> lines;
    EXPECT_TRUE(client.Start(QM_CLIENT_PROGRAM, args, true));
    EXPECT_EQ(client.WaitExit(std::chrono::seconds(30), &lines), std::optional<int>(0));
    return lines;
  };
  auto count = [](const std::vector<std::string>& lines, const std::string& part) {
    return std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
      return line.find(part) != std::string::npos;
    });
  };
  std::vector<std::string> quiet = run(false);
  // The reason, on stderr: the failed exchange, as an error of the engine log.
  EXPECT_GE(count(quiet, "[Error] "), 1) << testing::PrintToString(quiet);
  EXPECT_GE(count(quiet, "OVWWW::RequestGetMethod failed : HTTP/1.1 500"), 1)
      << testing::PrintToString(quiet);
  EXPECT_EQ(count(quiet, "[Log] "), 0) << testing::PrintToString(quiet);
  std::vector<std::string> loud = run(true);
  EXPECT_GE(count(loud, "[Log] "), 1) << testing::PrintToString(loud);
  EXPECT_GE(count(loud, "OVWWW::RequestGetMethod url : "), 1);

  std::optional<std::string> file =
      rt::ReadAllText(dir_.File("client") + "/PersistentData/Logs/qmclient.log");
  ASSERT_TRUE(file);
  EXPECT_NE(file->find("OVWWW::RequestGetMethod failed : HTTP/1.1 500"), std::string::npos);
  EXPECT_NE(file->find("[Log] "), std::string::npos);  // the verbose run's lines too
  EXPECT_EQ(file->find("qm-desktop-sample-secret"), std::string::npos);
}

TEST_F(QmClientSignInTest, AddressOfAnotherFormIsRefusedBeforeAnything) {
  ToolProcess client;
  ASSERT_TRUE(client.Start(QM_CLIENT_PROGRAM, {"--frames", "5", "--data-root",
                                               dir_.File("client"), "--platform-server",
                                               "ftp://127.0.0.1:" + port_}));
  EXPECT_EQ(client.WaitExit(std::chrono::seconds(10)), std::optional<int>(2));
  EXPECT_TRUE(ServerSteps().empty());
}

}  // namespace
