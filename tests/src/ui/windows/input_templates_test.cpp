// A field for a name, a search, a number or a chat line takes one line: the Return key submits it
// instead of writing a line break into it (a name typed with Return was refused as holding
// letters that cannot be used).

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "template_scan.h"

namespace {

using template_scan::json;

TEST(InputTemplates, EveryOneLineFieldSubmitsOnReturn) {
  // Window, then the object of its one-line input.
  const std::map<std::string, std::string> oneLine = {
      {"Account_Create", "NickInput"},   {"Book_Main", "Input"},
      {"Channel_Popup_change", "Input"}, {"Friends_Add", "Input"},
      {"Guild_Chat", "Input"},           {"Guild_Join", "Search"},
      {"Guild_Name_Edit", "Name"},       {"LoginMain", "UserInput"},
      {"Market_Main", "Input"},          {"Profile_name_edit", "Input"},
      {"Request_Select", "Input"},       {"Room_Hud_BottomEdit", "Search"},
      {"Square_chat_List", "Input"},     {"SubRoom_Popup_Room_Name_Edit", "Input"},
      {"popup_Market_Sale_Info", "Input"},
  };
  std::map<std::string, std::string> found;  // window -> the input's return key
  template_scan::ForEachTemplate("windows/UI", false, [&](const std::string& name, const json& root) {
    auto wanted = oneLine.find(name);
    if (wanted == oneLine.end()) return;
    std::function<void(const json&)> walk = [&](const json& node) {
      if (template_scan::Text(node, "name") == wanted->second)
        if (const json* input = template_scan::Component(node, "UIInput"))
          found[name] = template_scan::Text(template_scan::Fields(input), "onReturnKey");
      for (const json& child : template_scan::Array(node, "children")) walk(child);
    };
    walk(root);
  });
  for (const auto& [window, input] : oneLine) {
    ASSERT_TRUE(found.count(window)) << window << " has no input " << input;
    EXPECT_EQ(found[window], "Submit") << window << "/" << input;
  }
}

}  // namespace
