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
// With `openingOnly`, only the windows a mode opens whenever it begins (not those it brings back
// after a mode over it ends).
std::map<std::string, std::vector<std::string>> Modes(bool openingOnly = false) {
  std::map<std::string, std::vector<std::string>> modes;
  std::function<void(const json&)> walk = [&](const json& node) {
    for (const json& c : node.value("components", json::array())) {
      if (c.value("type", "") != "QmUIGlobalWindowMgr") continue;
      for (const json& mode : c["fields"].value("ModeDatas", json::array()))
        for (const json& w : mode.value("ShowWindowInfos", json::array()))
          if (!openingOnly || w.value("IsDefaultShow", true))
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
  const auto modes = Modes(true);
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

// The back-key buttons of a window that are on screen as it opens (inside no object that starts
// hidden), by their paths.
void ShownBackButtons(const json& node, const std::string& path, std::vector<std::string>& out) {
  if (!node.value("active", true)) return;
  if (IsButton(node) && Has(node, "QmUIBackButtonHandler")) out.push_back(path);
  for (const json& child : node.value("children", json::array()))
    ShownBackButtons(child, path + "/" + child.value("name", "?"), out);
}

// The home's bars answer the back key only with a panel they fold out over the field (the News
// button's shortcut), which the key folds up; the bare home leaves the key to the quit question.
TEST(BackKeyTemplatesTest, TheHomesOwnBarsLeaveTheBackKeyToTheQuitQuestion) {
  const auto modes = Modes(true);
  ASSERT_TRUE(modes.count("Room"));
  for (const std::string& w : modes.at("Room")) {
    std::vector<std::string> shown;
    ShownBackButtons(Read(kUi / (w + ".template")), w, shown);
    EXPECT_EQ(shown, std::vector<std::string>{}) << w;
  }
  EXPECT_EQ(HandlerCount("Room_Hud_Menu"), 1) << "the News shortcut's";
}

// The back-key buttons on screen while the window's own sub-state is `state` (its objects shown
// and hidden as the state says), by their paths inside the window.
std::vector<std::string> BackButtonsInState(const std::string& window, const std::string& state) {
  const json root = Read(kUi / (window + ".template"));
  std::map<std::string, bool> shown;
  bool found = false;
  for (const json& c : root.value("components", json::array())) {
    if (c.value("type", "") != "QmUISubState") continue;
    for (const json& s : c["fields"].value("StateList", json::array())) {
      if (s.value("StateName", "") != state) continue;
      found = true;
      for (const json& o : s.value("StateObjects", json::array())) {
        const std::string how = o.value("mObjState", "");
        if (how == "Active" || how == "InActive") shown[o.value("mObjectPath", "")] = how == "Active";
      }
    }
  }
  EXPECT_TRUE(found) << window << " has no sub-state " << state;
  std::vector<std::string> out;
  std::function<void(const json&, const std::string&)> walk = [&](const json& node, const std::string& path) {
    const auto set = shown.find(path);
    if (!(set != shown.end() ? set->second : node.value("active", true))) return;
    if (IsButton(node) && Has(node, "QmUIBackButtonHandler")) out.push_back(path);
    for (const json& child : node.value("children", json::array()))
      walk(child, (path.empty() ? "" : path + "/") + child.value("name", "?"));
  };
  walk(root, "");
  return out;
}

// Each state of the home's edit bars leaves one back button on screen: the plain edit leaves the
// edit as its Done button does, a focused object or a skin edit is put back as their cancel
// buttons do, and the zone list leaves by its exit (a focused object there by the circle menu's).
TEST(BackKeyTemplatesTest, EachStateOfTheHomesEditBarsAnswersTheBackKeyByItsOwnWayBack) {
  struct Case {
    const char* window;
    const char* state;
    std::vector<std::string> buttons;
  };
  const Case cases[] = {
      {"Room_Hud_BottomEdit", "Window_Show", {"EditButtons/Btn_EditComplete"}},
      {"Room_Hud_BottomEdit", "FocusEdit", {"FocusButtons/Btn_Cancel"}},
      {"Room_Hud_BottomEdit", "SkinEdit", {"SkinButtons/Btn_SkinCancel"}},
      {"ZoneEdit_Bottom_List", "Window_Show", {"Btn_Exit"}},
      {"ZoneEdit_Bottom_List", "FocusEdit", {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(BackButtonsInState(c.window, c.state), c.buttons) << c.window << " in " << c.state;
  EXPECT_EQ(HandlerCount("Room_Menu_Focus_Edit"), 1) << "the circle menu's cancel";
}

}  // namespace
