// What the back key does to a window, a tap must be able to do too: a phone without a back key,
// or a player with only a pointer, would otherwise be shut in. The back key presses a button of
// the template; that button, or another one calling the same method, has to be drawn and have a
// collider.

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "build_paths.h"
#include "runtime/base/file_io.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Closed otherwise: tooltips hide at the next touch, the farming bottom lists end their mode at a
// tap on the ground, and the room swap's wait screen closes itself when the swap is applied.
const std::set<std::string> kClosedOtherwise = {
    "Ampoule_Info",        "Farming_Info",          "Farming_OpenCondition", "popup_color_info",
    "Farming_Bottom_List", "Farming_S_Bottom_List", "Ampoule_Bottom_List",   "SubRoom_Edit_Exchange"};

// The member `key` of an object when it is an array, else an empty one (some entries are null).
const json& Array(const json& object, const char* key) {
  static const json kNone = json::array();
  if (!object.is_object()) return kNone;
  auto it = object.find(key);
  return it != object.end() && it->is_array() ? *it : kNone;
}

std::string Text(const json& object, const char* key) {
  if (!object.is_object()) return {};
  auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

const json* Component(const json& node, const std::string& type) {
  for (const json& c : Array(node, "components"))
    if (Text(c, "type") == type) return &c;
  return nullptr;
}

bool Drawn(const json& node) {
  for (const char* widget : {"UISprite", "UILabel", "UITexture"})
    if (Component(node, widget)) return true;
  for (const json& child : Array(node, "children"))
    if (Drawn(child)) return true;
  return false;
}

// A collider over the whole screen is a tap anywhere, drawn or not (a dim that closes a tooltip).
bool CoversTheScreen(const json& collider) {
  if (!collider.contains("fields")) return false;
  const json& size = Array(collider["fields"], "Size");
  return size.size() >= 2 && size[0].is_number() && size[1].is_number() && size[0].get<double>() >= 1280 &&
         size[1].get<double>() >= 720;
}

std::vector<std::string> ClickMethods(const json& node) {
  std::vector<std::string> methods;
  for (const char* button : {"UIButton", "QmUIButton"})
    if (const json* c = Component(node, button))
      if (c->contains("fields"))
        for (const json& call : Array((*c)["fields"], "onClick")) methods.push_back(Text(call, "method"));
  return methods;
}

struct Buttons {
  std::vector<std::string> backKeyMethods;  // what the back key's buttons call
  std::set<std::string> tappable;           // what drawn buttons with a collider call
};

void Collect(const json& node, Buttons& out) {
  const std::vector<std::string> methods = ClickMethods(node);
  if (Component(node, "QmUIBackButtonHandler"))
    out.backKeyMethods.insert(out.backKeyMethods.end(), methods.begin(), methods.end());
  if (const json* collider = Component(node, "BoxCollider"); collider && (Drawn(node) || CoversTheScreen(*collider)))
    out.tappable.insert(methods.begin(), methods.end());
  for (const json& child : Array(node, "children")) Collect(child, out);
}

TEST(CloseByTapTemplates, EveryWindowTheBackKeyClosesHasAButtonThatDoesTheSame) {
  std::vector<std::string> shutIn;
  int withBackKey = 0;
  for (const auto& entry : fs::directory_iterator(fs::path(QM_SOURCE_DIR) / "data" / "ui" / "windows" / "UI")) {
    if (entry.path().extension() != ".template") continue;
    const std::optional<std::string> text = rt::ReadAllText(entry.path().string());
    ASSERT_TRUE(text) << entry.path();
    const json root = json::parse(*text, nullptr, false);
    ASSERT_FALSE(root.is_discarded()) << entry.path();
    Buttons buttons;
    Collect(root, buttons);
    if (buttons.backKeyMethods.empty()) continue;
    ++withBackKey;
    const std::string name = entry.path().stem().string();
    if (kClosedOtherwise.count(name)) continue;
    for (const std::string& method : buttons.backKeyMethods)
      if (!buttons.tappable.count(method)) shutIn.push_back(name + ": " + method);
  }
  EXPECT_GT(withBackKey, 100) << "the templates were not found";
  EXPECT_TRUE(shutIn.empty()) << ::testing::PrintToString(shutIn);
}

}  // namespace
