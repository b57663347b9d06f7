// Windows opened over another stay shown with it: each such window's panels all sit above every
// panel of the window it opens over, lists and their rows included, or the opener's rows are
// drawn over it (the timeline's rows once covered its composer, the friend list's rows the
// friend's profile, a placed food's information the profile of who ate there).

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "template_scan.h"

namespace {

using template_scan::json;

struct Depths {
  int lowest = 0;
  int highest = 0;
  bool any = false;
};

void Collect(const json& node, Depths& out) {
  if (const json* panel = template_scan::Component(node, "UIPanel")) {
    const json& fields = template_scan::Fields(panel);
    const int depth = fields.contains("depth") && fields["depth"].is_number_integer() ? fields["depth"].get<int>() : 0;
    out.lowest = out.any ? std::min(out.lowest, depth) : depth;
    out.highest = out.any ? std::max(out.highest, depth) : depth;
    out.any = true;
  }
  for (const json& child : template_scan::Array(node, "children")) Collect(child, out);
}

TEST(WindowStackingTemplates, AWindowOpenedOverAnotherIsDrawnAboveAllOfIt) {
  std::map<std::string, Depths> windows;
  template_scan::ForEachTemplate("windows/UI", false, [&](const std::string& name, const json& root) {
    Depths d;
    Collect(root, d);
    if (d.any) windows[name] = d;
  });
  // Opener, then the window it opens and keeps under it.
  const std::pair<const char*, const char*> stacked[] = {
      {"TimeLine_main", "TimeLine_Write"},        {"CHR_LevelUP_Result", "TimeLine_Write"},
      {"Request_Info", "TimeLine_Write"},          {"LuckyBox_Result", "TimeLine_Write"},
      {"Screenshot_main", "TimeLine_Write"},       {"Achievement_main", "TimeLine_Write"},
      {"Guild_Timeline_Main", "Guild_Timeline_Write"}, {"Friends_main", "Profile_Friend"},
      // The readers of an article or comment from the feed, the results and the article window
      // (it opened under the article's rows), and a reader's profile from the list.
      {"TimeLine_main", "TimeLine_SympathyList"}, {"TimeLine_HashTagResult", "TimeLine_SympathyList"},
      {"TimeLine_post", "TimeLine_SympathyList"}, {"TimeLine_SympathyList", "Profile_Friend"},
      {"TimeLine_SympathyList", "Profile_Main"},  {"TimeLine_post", "Profile_Friend"},
      // A photo opened from the profiles (their visitor lists drew over it) and the guild office.
      {"Profile_Friend", "Profile_Photo_Preview"}, {"Profile_Main", "Profile_Photo_Preview"},
      // The text tooltip over every window that explains a figure with it.
      {"AirBalloon_SeasonEnd_Result", "ToolTip_String"}, {"Voyage_SeasonEnd_Result", "ToolTip_String"},
      {"LoginBonus_Monthly", "ToolTip_String"},    {"Pet_Evolution_Result", "ToolTip_String"},
      {"Guild_Office_Main", "Profile_Photo_Preview"}, {"Profile_ImageCrop", "Profile_Photo_Preview"},
      {"Inventory_main", "invenroty_popup_info"},  {"invenroty_popup_info", "invenroty_popup_sell"},
      // The capacity popup over each window that offers more room, and the result over those
      // whose purchase it shows.
      {"Inventory_main", "invenroty_popup_expand"}, {"Dressroom_main", "invenroty_popup_expand"},
      {"Market_Main", "invenroty_popup_expand"},    {"Pet_House", "invenroty_popup_expand"},
      {"Pet_Taming_Success", "invenroty_popup_expand"}, {"Mine_MultiSlot", "invenroty_popup_expand"},
      {"invenroty_popup_expand", "Inventory_Expand_Result"}, {"Buy_Room_Main", "Inventory_Expand_Result"},
      {"Avatar_Preset", "Inventory_Expand_Result"}, {"Pet_Taming_Success", "Inventory_Expand_Result"},
      {"Market_Info", "invenroty_popup_expand"},    {"Market_Sale_Info", "invenroty_popup_expand"},
      {"Postbox_main", "invenroty_popup_expand"},
      // An item's information from the windows that list items, and what it opens in turn.
      {"Market_Sale_Info", "invenroty_popup_info"}, {"Market_Ready", "invenroty_popup_info"},
      {"Market_Select", "invenroty_popup_info"},    {"Request_Info", "invenroty_popup_info"},
      {"Request_Ready", "invenroty_popup_info"},    {"Postbox_main", "invenroty_popup_info"},
      {"AirBalloon_Ranking", "invenroty_popup_info"}, {"Voyage_Ranking", "invenroty_popup_info"},
      {"Request_Select", "invenroty_popup_info"},
      {"invenroty_popup_info", "invenroty_popup_recipe"},
      {"invenroty_popup_info", "popup_color_info"}, {"invenroty_popup_info", "Inventory_Info_Preview"},
      {"invenroty_popup_recipe", "Tooltip_open_Condition"}, {"invenroty_popup_info", "Perfume_Change"},
      {"invenroty_popup_info", "Dye_Preview"},      {"invenroty_popup_info", "Food_Password_Keypad"},
      {"invenroty_popup_info", "Food_Password_Unlock"}, {"invenroty_popup_info", "TimeLine_Write"},
      // A box from the bag and the expeditions' previews, its choice and its confirmation.
      {"Inventory_main", "Treasurebox"},           {"AirBalloon_main", "Treasurebox"},
      {"Voyage_main", "Treasurebox"},              {"Treasurebox", "Treasurebox_Select"},
      {"Treasurebox_Select", "Popup_Treasurebox_Select"}, {"Treasurebox", "invenroty_popup_sell"},
      // The expeditions' rankings over their windows, and a ranker's profile from its row.
      {"AirBalloon_main", "AirBalloon_Ranking"},    {"Voyage_main", "Voyage_Ranking"},
      {"AirBalloon_Ranking", "Profile_Main"},       {"Voyage_Ranking", "Profile_Main"},
      {"AirBalloon_Ranking", "Profile_Friend"},     {"Voyage_Ranking", "Profile_Friend"},
      {"AirBalloon_Ranking", "AirBalloon_SeasonEnd_Result"}, {"Voyage_Ranking", "Voyage_SeasonEnd_Result"},
      // The own profile from a quest step's link.
      {"Quest_Retention", "Profile_Main"},        {"Quest_main", "Profile_Main"},
      // A player's profile from the rows that name players: who ate from a placed food (in its
      // information and in an eaten-up plate's list), a sale's seller, a gift's receiver, a
      // request's owner, the friend search, the guest book's activity and the chats.
      {"invenroty_popup_info", "Profile_Friend"},  {"Food_Empty_List", "Food_Eat_FriendList"},
      {"Food_Eat_FriendList", "Profile_Friend"},   {"Market_Sale_Info", "popup_Market_Sale_Info"},
      {"Market_Sale_Info", "Profile_Friend"},      {"popup_Market_Sale_Info", "Profile_Friend"},
      {"Setting_gift_list", "Profile_Friend"},     {"Request_Info", "Profile_Friend"},
      {"Friends_Add", "Profile_Friend"},           {"Guestbook_Activity", "Profile_Friend"},
      {"Guestbook_Activity", "Profile_Main"},      {"Guestbook_main", "Profile_Friend"},
      {"TimeLine_Activity", "Profile_Friend"},     {"Guild_Member_Main", "Profile_Friend"},
      {"Guild_Timeline_Post", "Profile_Friend"},   {"Channel_Popup_info", "Profile_Friend"},
      {"Guild_Chat_Channel_Info", "Profile_Friend"}, {"Square_chat_List", "Profile_Friend"},
      {"Guild_Chat", "Profile_Friend"},            {"Friend_home_main", "Profile_Friend"},
      // A sale bought from its popup without room asks for more room there.
      {"popup_Market_Sale_Info", "invenroty_popup_expand"},
      // A colour's tooltip from the dye window and its preview.
      {"Dye_Main", "ToolTip_DyeColor"},            {"Dye_Preview", "ToolTip_DyeColor"},
      // The title's share from the own profile (its visitor list drew over it) and the capture.
      {"Profile_Main", "Popup_Tollo_Share"},       {"Screenshot_main", "Popup_Tollo_Share"},
      // A new photo's source and its crop over the own profile (its visitor list drew over them).
      {"Profile_Main", "Profile_Select"},          {"Profile_Main", "Profile_ImageCrop"},
      {"Profile_Select", "Profile_ImageCrop"},
  };
  for (const auto& [opener, opened] : stacked) {
    ASSERT_TRUE(windows.count(opener)) << opener;
    ASSERT_TRUE(windows.count(opened)) << opened;
    EXPECT_GT(windows[opened].lowest, windows[opener].highest)
        << opened << " (from " << windows[opened].lowest << ") under " << opener << " (up to "
        << windows[opener].highest << ")";
  }
}

// What a window draws as its ground: its frame, board or dim, the largest picture near its root.
struct Ground {
  long area = 0;
  std::string node;
  bool takesPointer = false;
};

Ground GroundOf(const json& root) {
  Ground ground;
  std::function<void(const json&, int)> walk = [&](const json& node, int depth) {
    const json* picture = template_scan::Component(node, "UISprite");
    if (!picture) picture = template_scan::Component(node, "UITexture");
    if (picture && depth <= 2) {
      const json& f = template_scan::Fields(picture);
      const long area = f.value("width", 0L) * f.value("height", 0L);
      if (area > ground.area)
        ground = {area, template_scan::Text(node, "name"), template_scan::Component(node, "BoxCollider") != nullptr};
    }
    for (const json& child : template_scan::Array(node, "children")) walk(child, depth + 1);
  };
  walk(root, 0);
  return ground;
}

// A small picture is a button or a badge; a glow is an effect drawn over the window.
bool IsWindowGround(const Ground& ground) { return ground.area >= 300L * 300L && ground.node != "Glow"; }

// The ground takes the pointer: an event that hits no widget falls through to the field, so a
// drag over a bare frame panned the home behind the friend list and a tap walked the avatar.
TEST(WindowStackingTemplates, AWindowsFrameKeepsThePointerFromTheFieldBehindIt) {
  int windows = 0;
  template_scan::ForEachTemplate("windows/UI", false, [&](const std::string& name, const json& root) {
    const Ground ground = GroundOf(root);
    long largestCollider = 0;
    std::function<void(const json&)> walk = [&](const json& node) {
      if (const json* collider = template_scan::Component(node, "BoxCollider")) {
        const json& size = template_scan::Fields(collider).value("Size", json::array());
        if (size.size() >= 2) largestCollider = std::max(largestCollider, size[0].get<long>() * size[1].get<long>());
      }
      for (const json& child : template_scan::Array(node, "children")) walk(child);
    };
    walk(root);
    if (!IsWindowGround(ground)) return;
    ++windows;
    EXPECT_TRUE(ground.takesPointer || largestCollider * 10 >= ground.area * 6)
        << name << ": " << ground.node << " lets the pointer through";
  });
  EXPECT_GT(windows, 100);
}

// A touch goes to the deepest widget hit, and a collider with no widget of its own ranks below
// every widget: over a ground that takes the pointer, such a button in the ground's panel is never
// reached (the air balloon's tabs and reward gauges, the mine's slots, the evolution materials),
// nor is an input, a toggle or a bare collider there (the timeline composer's card cover).
TEST(WindowStackingTemplates, AButtonOnAWindowsGroundHasAWidgetATapReaches) {
  int buttons = 0;
  int colliders = 0;
  template_scan::ForEachTemplate("windows/UI", false, [&](const std::string& name, const json& root) {
    const Ground ground = GroundOf(root);
    if (!IsWindowGround(ground) || !ground.takesPointer) return;
    std::function<void(const json&, const std::string&)> walk = [&](const json& node, const std::string& path) {
      // A panel of its own draws above the ground's: its buttons rank there.
      if (&node != &root && template_scan::Component(node, "UIPanel")) return;
      if (template_scan::Component(node, "BoxCollider")) {
        ++colliders;
        if (template_scan::Component(node, "UIButton")) ++buttons;
        const bool widget = template_scan::Component(node, "UISprite") || template_scan::Component(node, "UILabel") ||
                            template_scan::Component(node, "UITexture") || template_scan::Component(node, "UIWidget");
        EXPECT_TRUE(widget) << name << ": " << path << " lies under " << ground.node;
      }
      for (const json& child : template_scan::Array(node, "children"))
        walk(child, path + "/" + template_scan::Text(child, "name"));
    };
    walk(root, template_scan::Text(root, "name"));
  });
  EXPECT_GT(buttons, 100);
  EXPECT_GT(colliders, buttons);
}

// A tab of a group shows which one is on: without a picture for the on state the bag's five tabs
// looked the same whichever was chosen. Toggles with no picture of their own are the windows'
// hidden switches.
TEST(WindowStackingTemplates, EveryTabOfAGroupShowsWhenItIsOn) {
  int tabs = 0;
  template_scan::ForEachTemplate("windows/UI", false, [&](const std::string& name, const json& root) {
    std::function<void(const json&, const std::string&)> walk = [&](const json& node, const std::string& path) {
      if (const json* toggle = template_scan::Component(node, "UIToggle")) {
        const json& fields = template_scan::Fields(toggle);
        const bool drawn = template_scan::Component(node, "UISprite") || template_scan::Component(node, "UIWidget");
        if (drawn && fields.value("group", 0) != 0) {
          ++tabs;
          EXPECT_TRUE(fields.contains("activeSprite")) << name << ": " << path << " looks the same on and off";
        }
      }
      for (const json& child : template_scan::Array(node, "children"))
        walk(child, path + "/" + template_scan::Text(child, "name"));
    };
    walk(root, template_scan::Text(root, "name"));
  });
  EXPECT_GT(tabs, 20);
}

}  // namespace
