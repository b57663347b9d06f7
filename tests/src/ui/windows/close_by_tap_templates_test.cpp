// What the back key does to a window, a tap must be able to do too: a phone without a back key,
// or a player with only a pointer, would otherwise be shut in. The back key presses a button of
// the template; that button, or another one calling the same method, has to be drawn and have a
// collider.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "template_scan.h"

namespace {

using namespace template_scan;

// Closed otherwise: tooltips hide at the next touch (the deco tooltip at a touch on the field or
// on the deco bar again), the farming bottom lists end their mode and the harvest tool goes at a
// tap on the ground, the room swap's wait screen closes itself when the swap is applied, a
// mission's pointing balloons go at a tap on an object, and a shared space's character menus go
// at a touch on the ground.
const std::set<std::string> kClosedOtherwise = {
    "Ampoule_Info",          "Farming_Info",        "Farming_OpenCondition", "popup_color_info",
    "Farming_Bottom_List",   "Farming_S_Bottom_List", "Ampoule_Bottom_List", "SubRoom_Edit_Exchange",
    "Farming_GatherTool",    "Room_Hud_ToolTip_Deco", "UI_FieldBalloon",       "Square_Menu_Focus_Char",
    "Square_Menu_Focus_Char_4B"};

// A collider over the whole screen is a tap anywhere, drawn or not (a dim that closes a tooltip).
bool CoversTheScreen(const json& collider) {
  const json& size = Array(Fields(&collider), "Size");
  return size.size() >= 2 && size[0].is_number() && size[1].is_number() && size[0].get<double>() >= 1280 &&
         size[1].get<double>() >= 720;
}

std::vector<std::string> ClickMethods(const json& node) {
  std::vector<std::string> methods;
  for (const char* button : {"UIButton", "QmUIButton"})
    if (const json* c = Component(node, button))
      for (const json& call : Array(Fields(c), "onClick")) methods.push_back(Text(call, "method"));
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
  ForEachTemplate("windows/UI", false, [&](const std::string& name, const json& root) {
    Buttons buttons;
    Collect(root, buttons);
    if (buttons.backKeyMethods.empty()) return;
    ++withBackKey;
    if (kClosedOtherwise.count(name)) return;
    for (const std::string& method : buttons.backKeyMethods)
      if (!buttons.tappable.count(method)) shutIn.push_back(name + ": " + method);
  });
  EXPECT_GT(withBackKey, 100) << "the templates were not found";
  EXPECT_TRUE(shutIn.empty()) << ::testing::PrintToString(shutIn);
}

}  // namespace
