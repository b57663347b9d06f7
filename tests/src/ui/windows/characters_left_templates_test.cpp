// A count of the characters still allowed in a text input says what it counts: a bare "140" under
// an empty box reads as anything but the room left to write.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "template_scan.h"

namespace {

using namespace template_scan;

// What each label bound to the characters left reads at 140, below `node`.
void FindCounts(const json& node, const std::function<void(const std::string&)>& found) {
  const json* binding = Component(node, "UILabelTextBinding");
  if (binding && Component(node, "UILabel") && Text(Fields(binding), "Path") == "RemainText") {
    std::string format = Text(Fields(binding), "Format");
    if (format.empty()) format = "{0}";
    if (const auto at = format.find("{0}"); at != std::string::npos) format.replace(at, 3, "140");
    found(format);
  }
  for (const json& child : Array(node, "children")) FindCounts(child, found);
}

TEST(CharactersLeftTemplates, EveryCountOfTheCharactersLeftSaysSo) {
  std::set<std::string> windows;
  ForEachTemplate("windows/UI", false, [&](const std::string& name, const json& root) {
    FindCounts(root, [&](const std::string& reads) {
      windows.insert(name);
      EXPECT_EQ(reads, "140 left") << name;
    });
  });
  // The guest book's two writers, the timeline's and the guild board's writers and comment boxes.
  EXPECT_EQ(windows, (std::set<std::string>{"Guestbook_friend_write", "Guestbook_user_write", "Guild_Timeline_Post",
                                            "Guild_Timeline_Write", "TimeLine_Write", "TimeLine_post"}));
}

}  // namespace
