// qmclient as it is built, with no options: the loopback server starts in its process and the
// whole chain runs against it, one line per status.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "../src/tool_process.h"
#include "build_paths.h"
#include "runtime/base/file_io.h"
#include "temp_dir.h"

namespace {

// A login with every tutorial done, for the runs that need to reach play.
const std::string kTutorialsDone = std::string(QM_SOURCE_DIR) + "/data/loopback/tutorials_done.json";

std::vector<std::string> Statuses(const std::vector<std::string>& lines) {
  std::vector<std::string> statuses;
  for (const std::string& line : lines)
    if (line.rfind("status ", 0) == 0) statuses.push_back(line.substr(7, line.find(" (") - 7));
  return statuses;
}

// The sample player has the home's tutorial to do: it holds the start of play until its steps
// are played, which no one does on this headless run.
TEST(ClientProgramTest, WithNoOptionsTheEmbeddedDefaultPlaysIntoTheHomesTutorialAndSaysSo) {
  testing_support::TempDir dir;
  ToolProcess client;
  ASSERT_TRUE(client.Start(QM_CLIENT_PROGRAM, {"--frames", "450", "--data-root", dir.File("data")}));
  std::vector<std::string> lines;
  ASSERT_EQ(client.WaitExit(std::chrono::seconds(60), &lines), std::optional<int>(0));
  EXPECT_EQ(Statuses(lines), (std::vector<std::string>{"Splash", "LoadingLogin", "Login", "VersionCheck",
                                                       "InitGame", "GameServerConnect", "LoadingHome",
                                                       "PlayingStart", "PlayingTutorial"}))
      << testing::PrintToString(lines);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "last status PlayingTutorial"), lines.end());
  EXPECT_EQ(lines.at(1).rfind("embedded server http://127.0.0.1:", 0), 0u) << lines.at(1);
}

// With the option's script of a player who has done every tutorial, the chain runs on to
// Playing; a script that does not read stops the start with its reason.
TEST(ClientProgramTest, APlayerWithEveryTutorialDonePlaysToPlaying) {
  testing_support::TempDir dir;
  {
    ToolProcess client;
    ASSERT_TRUE(client.Start(QM_CLIENT_PROGRAM, {"--frames", "450", "--data-root", dir.File("data"),
                                                 "--loopback-replies", kTutorialsDone}));
    std::vector<std::string> lines;
    ASSERT_EQ(client.WaitExit(std::chrono::seconds(60), &lines), std::optional<int>(0));
    EXPECT_EQ(Statuses(lines), (std::vector<std::string>{"Splash", "LoadingLogin", "Login", "VersionCheck",
                                                         "InitGame", "GameServerConnect", "LoadingHome",
                                                         "PlayingStart", "PlayingTutorial", "Playing"}))
        << testing::PrintToString(lines);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "last status Playing"), lines.end());
  }
  ASSERT_FALSE(rt::WriteAllText(dir.File("bad.json"), "{\"tutorial\": []}"));
  ToolProcess client;
  ASSERT_TRUE(client.Start(QM_CLIENT_PROGRAM, {"--frames", "5", "--data-root", dir.File("data2"),
                                               "--loopback-replies", dir.File("bad.json")}, true));
  std::vector<std::string> lines;
  ASSERT_EQ(client.WaitExit(std::chrono::seconds(30), &lines), std::optional<int>(2));
  bool said = false;
  for (const std::string& line : lines) said |= line.rfind("qmclient: --loopback-replies " + dir.File("bad.json"), 0) == 0;
  EXPECT_TRUE(said) << testing::PrintToString(lines);
}

// A data root in use by a client is refused to a second one with a clear message; once free,
// a client starts and removes what an interrupted save left behind.
TEST(ClientProgramTest, ASecondClientOnTheSameDataRootIsRefused) {
  testing_support::TempDir dir;
  const std::string persistent = dir.File("data/PersistentData");
  std::optional<rt::FileLock> first = rt::FileLock::TryAcquire(persistent + "/qmclient.lock");
  ASSERT_TRUE(first);
  ASSERT_FALSE(rt::WriteAllText(persistent + "/preferences.json.tmp5551234", "{\"half"));
  {
    ToolProcess client;
    ASSERT_TRUE(client.Start(QM_CLIENT_PROGRAM, {"--frames", "1", "--data-root", dir.File("data")}, true));
    std::vector<std::string> lines;
    ASSERT_EQ(client.WaitExit(std::chrono::seconds(30), &lines), std::optional<int>(2));
    bool said = false;
    for (const std::string& line : lines)
      said |= line.rfind("qmclient: another client is using the data root " + persistent, 0) == 0;
    EXPECT_TRUE(said) << testing::PrintToString(lines);
    EXPECT_TRUE(rt::FileExists(persistent + "/preferences.json.tmp5551234")) << "the holder's files are left alone";
  }
  first.reset();
  ToolProcess client;
  ASSERT_TRUE(client.Start(QM_CLIENT_PROGRAM, {"--frames", "1", "--data-root", dir.File("data")}, true));
  std::vector<std::string> lines;
  ASSERT_EQ(client.WaitExit(std::chrono::seconds(30), &lines), std::optional<int>(0)) << testing::PrintToString(lines);
  EXPECT_FALSE(rt::FileExists(persistent + "/preferences.json.tmp5551234"));
}

#if QM_DEVELOPMENT_BUILD
// A developer opens a window by name once the home is up: a UI mode of that name, or a window
// type; an unknown name is said on stderr and the client plays on.
TEST(ClientProgramTest, OpenWindowShowsAWindowByNameOncePlaying) {
  struct Case {
    const char* name;
    const char* line;
  };
  const Case cases[] = {{"Setting_main", "window Setting_main shown"},
                        {"credit_main", "window credit_main shown"},
                        {"NoSuchWindow", "qmclient: --open-window: no window type named NoSuchWindow"}};
  // The three clients play side by side: each waits on its frames' pace, not on the processor.
  constexpr size_t kCases = std::size(cases);
  testing_support::TempDir dirs[kCases];
  ToolProcess clients[kCases];
  for (size_t i = 0; i < kCases; ++i)
    ASSERT_TRUE(clients[i].Start(QM_CLIENT_PROGRAM,
                                 {"--frames", "450", "--data-root", dirs[i].File("data"), "--open-window",
                                  cases[i].name, "--loopback-replies", kTutorialsDone},
                                 true));
  for (size_t i = 0; i < kCases; ++i) {
    SCOPED_TRACE(cases[i].name);
    std::vector<std::string> lines;
    ASSERT_EQ(clients[i].WaitExit(std::chrono::seconds(60), &lines), std::optional<int>(0));
    EXPECT_NE(std::find(lines.begin(), lines.end(), cases[i].line), lines.end()) << testing::PrintToString(lines);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "last status Playing"), lines.end());
  }
}
#endif

}  // namespace
