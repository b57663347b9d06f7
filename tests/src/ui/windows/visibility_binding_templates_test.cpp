// The widget visibility binding turns off its own object's widgets and colliders only, so in the
// templates it stands on leaves: a button or group whose labels and pictures must hide with it is
// switched by an active binding instead.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "template_scan.h"

namespace {

using namespace template_scan;

bool DrawsBelow(const json& node) {
  for (const json& child : Array(node, "children")) {
    for (const char* widget : {"UILabel", "UISprite", "UITexture", "UIWidget"})
      if (Component(child, widget)) return true;
    if (DrawsBelow(child)) return true;
  }
  return false;
}

void Collect(const json& node, const std::string& path, std::vector<std::string>& out) {
  if (Component(node, "UIWidgetVisibilityBinding") && DrawsBelow(node)) out.push_back(path);
  for (const json& child : Array(node, "children")) Collect(child, path + "/" + Text(child, "name"), out);
}

TEST(VisibilityBindingTemplates, NoWidgetVisibilityBindingLeavesDrawnChildrenShowing) {
  std::vector<std::string> found;
  const int read = ForEachTemplate("", true, [&](const std::string& name, const json& root) { Collect(root, name, found); });
  EXPECT_GT(read, 100) << "the templates were not found";
  EXPECT_TRUE(found.empty()) << ::testing::PrintToString(found);
}

}  // namespace
