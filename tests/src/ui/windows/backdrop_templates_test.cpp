// A window open over the home or the plaza holds every tap around its frame: a touch that hits no
// widget goes on to the field camera, so a tap beside the bag walked the avatar off behind it.
// Each such window carries a drawn collider over the whole screen (its dim), in its own panel and
// ranked under every other collider there, so it never takes a press meant for the window. The
// windows the field stays in play under are named below, by why.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "template_scan.h"

namespace {

using namespace template_scan;

const std::map<std::string, std::set<std::string>> kFieldStaysInPlay = {
    {"the HUD and the bars of the field's modes",
     {"Room_Hud_Top", "Room_Hud_Menu", "Room_Hud_Quest", "Room_Hud_ViewMode", "Room_Hud_RightTop",
      "Room_Hud_LeftTop", "Room_Hud_BottomEdit", "Room_Menu_Focus_Edit", "Room_Timer_Hold",
      "Room_Edit_Deco_Penalty", "Menu_Focus_Edit_4B", "Shop_Edit_Bottom", "ZoneEdit_Bottom_List",
      "SubRoom_Edit_Menu", "Square_Hud_Group_RT", "Square_chat_List", "Square_Chat_Emoji", "Guild_hud_main",
      "Guild_Hud_Group_RT", "Guild_Chat", "Guild_Chat_Emoji", "Friend_home_main", "Friend_home_top",
      "Farming_Bottom_List", "Farming_S_Bottom_List", "Ampoule_Bottom_List", "Farming_GatherTool",
      "Farming_DragGuide", "Mine_MultiSlot", "Pet_Care", "Screenshot_main", "NoticeBar", "CommonNotify",
      "Achievement_obtain", "UI_Indicator"}},
    {"menus, gauges and balloons at the field's objects and characters, which a touch on the field closes",
     {"Farming_Progress", "Mine_Progress", "Pet_Item_Progress", "Square_Menu_Focus_Char",
      "Square_Menu_Focus_Char_4B", "Craft_Select", "Popup_NPC_Talk", "Panel_NPC_Talk_Btn", "UI_FieldBalloon",
      "UI_Dialog", "UI_Dialog_01", "UI_Dialog_02", "Indicator_Chr_OuterPos", "navigator_Airballoon"}},
    {"tooltips, hidden by the next touch",
     {"ToolTip_String", "ToolTip_DyeColor", "Tooltip_open_Condition", "Voyage_Tooltip", "Voyage_TooltipBuff",
      "Pet_House_Tooltip", "Profile_Tooltip_Buff", "popup_color_info", "Ampoule_Info", "Farming_Info",
      "Farming_OpenCondition", "Room_Hud_ToolTip_Deco"}},
    {"drawn only over a window whose dim holds the taps",
     {"LuckyBox_Progress_Open", "LuckyBox_Show", "Pet_Ready", "Pet_Action"}},
    {"no window over the field: the UI root, parts of other windows, the prologue and the tutorial's "
     "own screens, the wait marks and the window manager's sample",
     {"UI_Main", "Guild_DonationPanel", "Room_Edit_Skin_Slot", "NoticeBarItem", "UI_ResultObj", "Prologue",
      "Popup_NPC_Comment", "PacketWait", "PacketWaitPlatform", "GenericPopup"}},
};

bool IsWidget(const std::string& type) {
  return type == "UISprite" || type == "UILabel" || type == "UITexture" || type == "UIWidget";
}

const json* WidgetOf(const json& node) {
  for (const json& c : Array(node, "components"))
    if (IsWidget(Text(c, "type"))) return &c;
  return nullptr;
}

int DepthOf(const json* widget) {
  const json& f = Fields(widget);
  return f.contains("depth") && f["depth"].is_number_integer() ? f["depth"].get<int>() : 0;
}

double AlphaOf(const json* widget) {
  const json& color = Fields(widget).value("color", json::array());
  return color.is_array() && color.size() >= 4 && color[3].is_number() ? color[3].get<double>() : 1.0;
}

bool AtTheCentre(const json& values) {
  for (size_t i = 0; i < 2 && i < values.size(); ++i)
    if (!values[i].is_number() || values[i].get<double>() != 0) return false;
  return true;
}

// A switched-on collider of at least the screen's size, centred on the window.
bool CoversTheScreen(const json& node) {
  const json* collider = Component(node, "BoxCollider");
  if (!collider || (collider->contains("enabled") && (*collider)["enabled"] == false)) return false;
  const json& fields = Fields(collider);
  const json& size = Array(fields, "Size");
  return size.size() >= 2 && size[0].is_number() && size[1].is_number() && size[0].get<double>() >= 1280 &&
         size[1].get<double>() >= 720 && AtTheCentre(Array(fields, "Center")) && AtTheCentre(Array(node, "position"));
}

// The depths of the colliders' widgets in the root's panel, `skip` left out.
void ColliderDepths(const json& node, const json& skip, bool isRoot, std::vector<std::pair<int, std::string>>& out) {
  if (!isRoot && Component(node, "UIPanel")) return;
  if (&node != &skip && Component(node, "BoxCollider"))
    if (const json* widget = WidgetOf(node)) out.emplace_back(DepthOf(widget), Text(node, "name"));
  for (const json& child : Array(node, "children")) ColliderDepths(child, skip, false, out);
}

// What keeps the window's dim from holding the taps around it; empty when it does.
std::string BackdropFault(const json& root) {
  std::vector<const json*> candidates = {&root};
  for (const json& child : Array(root, "children"))
    if (!child.contains("active") || child["active"] != false) candidates.push_back(&child);
  std::string fault = "no collider over the whole screen";
  for (const json* node : candidates) {
    if (!CoversTheScreen(*node)) continue;
    const std::string name = Text(*node, "name");
    const json* widget = WidgetOf(*node);
    if (!widget || AlphaOf(widget) <= 0.001) {
      fault = name + " has no widget a touch can hit";
      continue;
    }
    if (node != &root && Component(*node, "UIPanel")) {
      fault = name + " is a panel of its own";
      continue;
    }
    std::vector<std::pair<int, std::string>> others;
    ColliderDepths(root, *node, true, others);
    const int depth = DepthOf(widget);
    fault.clear();
    for (const auto& [d, other] : others)
      if (d <= depth) fault += name + " ranks with or above " + other + "; ";
    if (fault.empty()) return fault;
  }
  return fault;
}

TEST(BackdropTemplates, EveryWindowOverTheFieldHoldsTheTapsAroundIt) {
  std::set<std::string> named;
  for (const auto& [why, windows] : kFieldStaysInPlay) named.insert(windows.begin(), windows.end());
  std::set<std::string> found;
  int leaking = 0;
  std::string faults;
  const int read = ForEachTemplate("windows/UI", false, [&](const std::string& name, const json& root) {
    found.insert(name);
    if (named.count(name)) return;
    if (const std::string fault = BackdropFault(root); !fault.empty()) {
      ++leaking;
      faults += "\n  " + name + ": " + fault;
    }
  });
  EXPECT_GT(read, 200) << "the templates were not found";
  EXPECT_EQ(leaking, 0) << "windows let taps through to the field:" << faults;
  for (const std::string& name : named) EXPECT_TRUE(found.count(name)) << name << " is no window template";
}

// The root panel's depth of a window template; none when it has no panel.
std::optional<int> PanelDepthOf(const json& node) {
  const json* panel = Component(node, "UIPanel");
  if (!panel) return std::nullopt;
  const json& f = Fields(panel);
  return f.contains("depth") && f["depth"].is_number_integer() ? f["depth"].get<int>() : 0;
}

// The lowest depth of the panels inside a window, its root's left out.
std::optional<int> LowestInnerPanel(const json& node, bool isRoot) {
  std::optional<int> lowest = isRoot ? std::nullopt : PanelDepthOf(node);
  for (const json& child : Array(node, "children"))
    if (const std::optional<int> d = LowestInnerPanel(child, false); d && (!lowest || *d < *lowest)) lowest = d;
  return lowest;
}

// A popup opened from a chat while its emoji picker is open draws over the picker, whose
// buttons then lie under the popup's dim; its own lists draw over its frame.
TEST(BackdropTemplates, APopupFromAChatCoversTheChatsEmojiPicker) {
  const std::pair<const char*, const char*> kPopupOverPicker[] = {
      {"Channel_Popup_info", "Square_Chat_Emoji"},
      {"Guild_Chat_Channel_Info", "Guild_Chat_Emoji"},
  };
  std::map<std::string, json> roots;
  ForEachTemplate("windows/UI", false, [&](const std::string& name, const json& root) { roots[name] = root; });
  for (const auto& [popup, picker] : kPopupOverPicker) {
    SCOPED_TRACE(popup);
    ASSERT_TRUE(roots.count(popup) && roots.count(picker));
    const std::optional<int> popupDepth = PanelDepthOf(roots[popup]);
    const std::optional<int> pickerDepth = PanelDepthOf(roots[picker]);
    ASSERT_TRUE(popupDepth && pickerDepth);
    EXPECT_GT(*popupDepth, *pickerDepth) << picker << " draws over " << popup;
    if (const std::optional<int> inner = LowestInnerPanel(roots[popup], true)) {
      EXPECT_GT(*inner, *popupDepth) << "a list of " << popup << " draws under its frame";
    }
  }
}

}  // namespace
