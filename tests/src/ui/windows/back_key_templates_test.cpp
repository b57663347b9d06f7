// The back key's buttons in the window templates: every window the player can open answers the
// back key by a button of its own (its close or back button, or the one its UI mode implies),
// and the home's own windows answer none, so the back key on the home reaches the quit question.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "build_paths.h"
#include "runtime/base/file_io.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kUi = fs::path(QM_SOURCE_DIR) / "data" / "ui" / "windows" / "UI";

json Read(const fs::path& file) {
  const std::optional<std::string> text = rt::ReadAllText(file.string());
  EXPECT_TRUE(text) << file;
  return text ? json::parse(*text) : json::object();
}

bool Has(const json& node, const char* type) {
  for (const json& c : node.value("components", json::array()))
    if (c.value("type", "") == type) return true;
  return false;
}

bool IsButton(const json& node) { return Has(node, "UIButton") || Has(node, "QmUIButton"); }

struct Button {
  std::string path;
  bool handler;
};

void Buttons(const json& node, const std::string& path, std::vector<Button>& out) {
  if (IsButton(node)) out.push_back({path, Has(node, "QmUIBackButtonHandler")});
  for (const json& child : node.value("children", json::array()))
    Buttons(child, path + "/" + child.value("name", "?"), out);
}

std::vector<Button> ButtonsOf(const std::string& window) {
  std::vector<Button> out;
  const json root = Read(kUi / (window + ".template"));
  Buttons(root, root.value("name", window), out);
  return out;
}

int HandlerCount(const std::string& window) {
  int n = 0;
  for (const Button& b : ButtonsOf(window)) n += b.handler;
  return n;
}

std::string Leaf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// The UI modes and the windows each shows, from the root template's table.
std::map<std::string, std::vector<std::string>> Modes() {
  std::map<std::string, std::vector<std::string>> modes;
  std::function<void(const json&)> walk = [&](const json& node) {
    for (const json& c : node.value("components", json::array())) {
      if (c.value("type", "") != "QmUIGlobalWindowMgr") continue;
      for (const json& mode : c["fields"].value("ModeDatas", json::array()))
        for (const json& w : mode.value("ShowWindowInfos", json::array()))
          modes[mode.value("ModeType", "")].push_back(w.value("WindowType", ""));
    }
    for (const json& child : node.value("children", json::array())) walk(child);
  };
  walk(Read(kUi / "UI_Main.template"));
  return modes;
}

// Every close or back button of a window answers the back key, unless the window's back button
// does (the back key steps back, its close button leaves altogether). The home's own bars are
// the exception below: a panel of theirs that folds up is no window on top.
TEST(BackKeyTemplatesTest, EveryCloseOrBackButtonAnswersTheBackKeyUnlessTheWindowsBackButtonDoes) {
  const auto modes = Modes();
  ASSERT_TRUE(modes.count("Room"));
  const std::vector<std::string>& home = modes.at("Room");
  int windows = 0;
  for (const auto& entry : fs::directory_iterator(kUi)) {
    if (entry.path().extension() != ".template") continue;
    const std::string window = entry.path().stem().string();
    if (std::find(home.begin(), home.end(), window) != home.end()) continue;
    const std::vector<Button> buttons = ButtonsOf(window);
    bool backAnswers = false;
    for (const Button& b : buttons) backAnswers = backAnswers || (b.handler && Leaf(b.path).find("Back") != std::string::npos);
    for (const Button& b : buttons) {
      const std::string leaf = Leaf(b.path);
      if (leaf != "Btn_Close" && leaf != "Btn_Exit" && leaf != "Btn_Back" && leaf != "Button_Close") continue;
      ++windows;
      EXPECT_TRUE(b.handler || backAnswers) << b.path << " closes its window but the back key does not press it";
    }
  }
  EXPECT_GT(windows, 100);
}

// Modes whose screens leave the back key nothing to do there: the home itself (the quit
// question), the crafting wait and the exchange's reward, which play by themselves to their end,
// and account creation, which has no way back.
const std::set<std::string> kModesWithoutBackKey = {"Room", "Craft_Loading", "ExchangeMachine_Result", "AccountCreate"};

TEST(BackKeyTemplatesTest, EveryModeBeyondTheHomeShowsAWindowThatAnswersTheBackKey) {
  const auto modes = Modes();
  ASSERT_GT(modes.size(), 50u);
  for (const auto& [mode, windows] : modes) {
    if (kModesWithoutBackKey.count(mode)) continue;
    int handlers = 0;
    for (const std::string& w : windows) handlers += HandlerCount(w);
    EXPECT_GT(handlers, 0) << "mode " << mode << ": no window of it answers the back key";
  }
}

TEST(BackKeyTemplatesTest, TheHomesOwnBarsLeaveTheBackKeyToTheQuitQuestion) {
  const auto modes = Modes();
  ASSERT_TRUE(modes.count("Room"));
  for (const std::string& w : modes.at("Room")) {
    for (const Button& b : ButtonsOf(w)) EXPECT_FALSE(b.handler) << b.path;
  }
}

}  // namespace
