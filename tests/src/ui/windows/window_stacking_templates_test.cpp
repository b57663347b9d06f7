// Windows opened over another stay shown with it: each such window's panels all sit above every
// panel of the window it opens over, lists and their rows included, or the opener's rows are
// drawn over it (the timeline's rows once covered its composer, the friend list's rows the
// friend's profile).

#include <gtest/gtest.h>

#include <algorithm>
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
      {"Inventory_main", "invenroty_popup_info"},  {"invenroty_popup_info", "invenroty_popup_sell"},
  };
  for (const auto& [opener, opened] : stacked) {
    ASSERT_TRUE(windows.count(opener)) << opener;
    ASSERT_TRUE(windows.count(opened)) << opened;
    EXPECT_GT(windows[opened].lowest, windows[opener].highest)
        << opened << " (from " << windows[opened].lowest << ") under " << opener << " (up to "
        << windows[opener].highest << ")";
  }
}

}  // namespace
