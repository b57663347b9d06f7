/*
 * Checks the process-wide Application and Screen state, meaning quitting, pausing, platform,
 * folders, opened addresses and screen size, together with URL escaping. The state is static, so
 * the fixture resets it before and after each test, and whatever a test sets lasts until that
 * reset. Listeners hear of changes and not of repeated calls, which several tests prove by
 * counting. The folder getters also act on the disk: reading a writable folder's path creates it,
 * so those tests work below a temporary directory.
 */
#include "runtime/engine/application.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "runtime/engine/log.h"
#include "runtime/engine/screen.h"
#include "runtime/engine/url_escape.h"
#include "temp_dir.h"

namespace {

using rt::Application;
using rt::RuntimePlatform;

// Resets on both sides of a test, so that a test neither starts from state set earlier in the
// process nor leaves its own behind.
class ApplicationTest : public testing::Test {
 protected:
  void SetUp() override {
    rt::Debug::SetEcho(false);
    Application::Reset();
    rt::Screen::Reset();
  }
  void TearDown() override {
    Application::Reset();
    rt::Screen::Reset();
    rt::Debug::SetEcho(true);
  }
  testing_support::TempDir dir_;
};

TEST_F(ApplicationTest, QuitIsRequestedOnce) {
  int raised = 0;
  rt::ScopedConnection c = Application::QuitRequested().Connect([&] {
    ++raised;
    EXPECT_TRUE(Application::IsQuitRequested());  // already set when listeners hear of it
  });
  EXPECT_FALSE(Application::IsQuitRequested());
  Application::Quit(3);
  // The first request wins: the second call neither raises the event again nor replaces exit code
  // 3.
  Application::Quit(5);
  EXPECT_EQ(raised, 1);
  EXPECT_TRUE(Application::IsQuitRequested());
  EXPECT_EQ(Application::ExitCode(), 3);
  EXPECT_FALSE(Application::IsQuitting());  // the frame loop decides when quitting begins
  Application::SetQuitting(true);
  EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(ApplicationTest, PauseAndResumeRaiseOnlyOnChange) {
  std::vector<bool> heard;
  rt::ScopedConnection c =
      Application::PauseChanged().Connect([&](bool paused) { heard.push_back(paused); });
  // Of the four calls in this test two change the state, so two events are heard, first true and
  // then false.
  Application::SetPaused(false);  // already running
  Application::SetPaused(true);
  Application::SetPaused(true);
  EXPECT_TRUE(Application::IsPaused());
  Application::SetPaused(false);
  EXPECT_FALSE(Application::IsPaused());
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

TEST_F(ApplicationTest, ResetRestoresDefaultsAndDropsListeners) {
  int raised = 0;
  // The returned connection is dropped, yet the listener stays attached: the count is 1 after
  // Quit. Only Reset detaches it here.
  Application::QuitRequested().Connect([&] { ++raised; });
  Application::PauseChanged().Connect([&](bool) { ++raised; });
  Application::Quit();
  Application::SetPlatform(RuntimePlatform::Android);
  Application::SetVersion("2.3.4");
  Application::SetTargetFrameRate(30);
  Application::SetPlaying(false);
  Application::OpenURL("https://example.com/");
  EXPECT_EQ(raised, 1);

  Application::Reset();
  EXPECT_FALSE(Application::IsQuitRequested());
  EXPECT_EQ(Application::Platform(), RuntimePlatform::LinuxPlayer);
  EXPECT_EQ(Application::Version(), "1.0");
  EXPECT_EQ(Application::TargetFrameRate(), -1);
  EXPECT_TRUE(Application::IsPlaying());
  EXPECT_TRUE(Application::OpenedURLs().empty());
  // The quit flag was cleared by the reset, so this call and the pause below are real changes. The
  // count stays at 1 because nobody listens any more.
  Application::Quit();
  Application::SetPaused(true);
  EXPECT_EQ(raised, 1);
}

TEST_F(ApplicationTest, PlatformNames) {
  // The two flags are independent: the Linux player is neither mobile nor an editor.
  struct Case {
    RuntimePlatform platform;
    const char* name;
    bool mobile;
    bool editor;
  };
  const Case cases[] = {
      {RuntimePlatform::IPhonePlayer, "IPhonePlayer", true, false},
      {RuntimePlatform::Android, "Android", true, false},
      {RuntimePlatform::LinuxPlayer, "LinuxPlayer", false, false},
      {RuntimePlatform::WindowsEditor, "WindowsEditor", false, true},
      {RuntimePlatform::OSXEditor, "OSXEditor", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_STREQ(rt::RuntimePlatformName(c.platform), c.name);
    Application::SetPlatform(c.platform);
    EXPECT_EQ(Application::IsMobilePlatform(), c.mobile);
    EXPECT_EQ(Application::IsEditor(), c.editor);
    // Starts as a platform that is not among the cases, so a parser that returned true without
    // writing its result would be caught.
    RuntimePlatform parsed = RuntimePlatform::OSXPlayer;
    EXPECT_TRUE(rt::ParseRuntimePlatform(c.name, &parsed));
    EXPECT_EQ(parsed, c.platform);
  }
  RuntimePlatform parsed = RuntimePlatform::OSXPlayer;
  // Parsing ignores case but needs the whole name; a name cut short is refused.
  EXPECT_TRUE(rt::ParseRuntimePlatform("android", &parsed));
  EXPECT_EQ(parsed, RuntimePlatform::Android);
  EXPECT_FALSE(rt::ParseRuntimePlatform("Androi", &parsed));
  EXPECT_FALSE(rt::ParseRuntimePlatform("", &parsed));
  // The numbers are fixed here, so reordering the enum or inserting a value before these fails the
  // test.
  EXPECT_EQ(static_cast<int>(RuntimePlatform::IPhonePlayer), 8);
  EXPECT_EQ(static_cast<int>(RuntimePlatform::Android), 11);
}

TEST_F(ApplicationTest, FoldersBelowARoot) {
  const std::string root = dir_.Path().string();
  // The slash at the end of the root is dropped; otherwise the paths below would hold two in a
  // row.
  Application::SetRoot(root + "/");
  EXPECT_EQ(Application::DataPath(), root + "/Assets");
  EXPECT_EQ(Application::StreamingAssetsPath(), root + "/Assets/StreamingAssets");
  // Must come before the first read of the persistent path, because that read makes the folder.
  EXPECT_FALSE(std::filesystem::exists(root + "/PersistentData"));
  EXPECT_EQ(Application::PersistentDataPath(), root + "/PersistentData");
  EXPECT_TRUE(std::filesystem::is_directory(root + "/PersistentData"));  // made when read
  EXPECT_EQ(Application::TemporaryCachePath(), root + "/TemporaryCache");
  EXPECT_TRUE(std::filesystem::is_directory(root + "/TemporaryCache"));

  // The Android rule of the documents folder cuts the path at its last "/": no trailing one.
  Application::SetPersistentDataPath(root + "/custom/files//");
  EXPECT_EQ(Application::PersistentDataPath(), root + "/custom/files");
  Application::SetDataPath(root + "/game/Assets");
  Application::SetStreamingAssetsPath("");
  EXPECT_EQ(Application::StreamingAssetsPath(), root + "/game/Assets/StreamingAssets");
}

TEST_F(ApplicationTest, DefaultFoldersFollowTheUserFolders) {
  const std::string root = dir_.Path().string();
  const char* oldData = std::getenv("XDG_DATA_HOME");
  const char* oldCache = std::getenv("XDG_CACHE_HOME");
  // Copied before the variables are set, since setenv may invalidate what getenv returned. The old
  // pointers are used later only to tell whether a variable existed.
  std::string savedData = oldData ? oldData : "", savedCache = oldCache ? oldCache : "";
  ::setenv("XDG_DATA_HOME", (root + "/data").c_str(), 1);
  ::setenv("XDG_CACHE_HOME", (root + "/cache").c_str(), 1);
  Application::SetCompanyName("Maker");
  Application::SetProductName("Game");
  EXPECT_EQ(Application::PersistentDataPath(), root + "/data/Maker/Game");
  EXPECT_EQ(Application::TemporaryCachePath(), root + "/cache/Maker/Game");
  EXPECT_TRUE(std::filesystem::is_directory(root + "/data/Maker/Game"));
  const std::string data = Application::DataPath();
  // No root is set in this test, so only the path's ending is known: "/Assets" is 7 characters
  // long.
  EXPECT_EQ(data.substr(data.size() - 7), "/Assets");
  // The environment belongs to the whole process. A variable that was absent before is removed
  // again rather than left set to an empty value.
  if (oldData)
    ::setenv("XDG_DATA_HOME", savedData.c_str(), 1);
  else
    ::unsetenv("XDG_DATA_HOME");
  if (oldCache)
    ::setenv("XDG_CACHE_HOME", savedCache.c_str(), 1);
  else
    ::unsetenv("XDG_CACHE_HOME");
}

TEST_F(ApplicationTest, OpenedUrlsAreRecordedInOrderAndLogged) {
  std::vector<std::string> logged;
  rt::Debug::LogListener listener(
      [&](const std::string& text, const std::string&, rt::LogType) { logged.push_back(text); });
  // The address is recorded exactly as given: the %20 is not decoded.
  Application::OpenURL("mailto:help@example.com?subject=Hi%20there");
  Application::OpenURL("https://store.example.com/app");
  EXPECT_EQ(Application::OpenedURLs(),
            (std::vector<std::string>{"mailto:help@example.com?subject=Hi%20there",
                                      "https://store.example.com/app"}));
  ASSERT_EQ(logged.size(), 2u);
  // Only asks that the address appears somewhere in the log line, so the words around it may
  // change.
  EXPECT_NE(logged[1].find("https://store.example.com/app"), std::string::npos);
  Application::ClearOpenedURLs();
  EXPECT_TRUE(Application::OpenedURLs().empty());
}

TEST(EscapeURL, EscapesAsTheEngineDoes) {
  // Each pair is checked in both directions. Escapes use lowercase hex digits and a space becomes
  // "+", which is why a real plus must become %2b: left alone it would come back as a space. Text
  // is escaped byte by byte, so a three-byte UTF-8 character gives three escapes.
  struct Case {
    const char* text;
    const char* escaped;
  };
  const Case cases[] = {
      {"", ""},
      {"hello world", "hello+world"},
      {"a+b", "a%2bb"},
      {"Hi there?", "Hi+there%3f"},
      {"x@y.com", "x%40y.com"},
      {"a/b:c;d=e&f", "a%2fb%3ac%3bd%3de%26f"},
      {"50%", "50%25"},
      {"keep-_.~*()", "keep-_.~*()"},
      {"\"'<>#$,{}|^[]`\\!", "%22%27%3c%3e%23%24%2c%7b%7d%7c%5e%5b%5d%60%5c%21"},
      {"line\nbreak\ttab", "line%0abreak%09tab"},
      {"\xED\x95\x9C", "%ed%95%9c"},  // one Hangul syllable, as UTF-8
      {"\x7F", "%7f"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(rt::EscapeURL(c.text), c.escaped) << c.text;
    EXPECT_EQ(rt::UnEscapeURL(c.escaped), c.text) << c.escaped;
  }
  // Decoding takes hex digits of either case, and leaves a malformed escape (%zz) or one cut off
  // at the end (%4) as it stands.
  EXPECT_EQ(rt::UnEscapeURL("%2B%2b+%zz%4"), "++ %zz%4");
}

TEST_F(ApplicationTest, ScreenSizeAndSafeArea) {
  EXPECT_EQ(rt::Screen::Width(), 1280);
  EXPECT_EQ(rt::Screen::Height(), 720);
  rt::Screen::SetResolution(1080, 1920);
  EXPECT_EQ(rt::Screen::SafeArea(), (rt::ScreenRect{0, 0, 1080, 1920}));  // follows the size
  rt::Screen::SetSafeArea(rt::ScreenRect{0, 60, 1080, 1800});
  // Once a safe area has been set it no longer follows the resolution: it stays 1080 x 1800 on a
  // screen that is now 1170 x 2532.
  rt::Screen::SetResolution(1170, 2532);
  EXPECT_EQ(rt::Screen::Width(), 1170);
  EXPECT_EQ(rt::Screen::SafeArea(), (rt::ScreenRect{0, 60, 1080, 1800}));  // set on its own
  // Zero and negative sizes are raised to 1, so the screen never has an empty side.
  rt::Screen::SetResolution(0, -3);
  EXPECT_EQ(rt::Screen::Width(), 1);
  EXPECT_EQ(rt::Screen::Height(), 1);
  EXPECT_EQ(rt::Screen::SleepTimeout(), rt::SleepTimeout::SystemSetting);
  rt::Screen::SetSleepTimeout(rt::SleepTimeout::NeverSleep);
  EXPECT_EQ(rt::Screen::SleepTimeout(), -1);
}

}  // namespace
