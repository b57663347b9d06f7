// A binding's path names a value as the context is read: the last name gets "Property" put after
// it to find the field, so a path that spells the suffix out finds nothing and its label keeps
// the template's text (the guild office counted "0" members).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "template_scan.h"

namespace {

using namespace template_scan;

void Collect(const json& node, const std::string& path, int& paths, std::vector<std::string>& out) {
  static const std::string kSuffix = "Property";
  for (const json& c : Array(node, "components")) {
    const std::string bound = Text(Fields(&c), "Path");
    if (bound.empty()) continue;
    ++paths;
    const std::string last = bound.substr(bound.rfind('.') == std::string::npos ? 0 : bound.rfind('.') + 1);
    if (last.size() > kSuffix.size() && last.compare(last.size() - kSuffix.size(), kSuffix.size(), kSuffix) == 0)
      out.push_back(path + " " + Text(c, "type") + " " + bound);
  }
  for (const json& child : Array(node, "children")) Collect(child, path + "/" + Text(child, "name"), paths, out);
}

TEST(BindingPathTemplates, NoPathSpellsOutThePropertySuffix) {
  std::vector<std::string> found;
  int paths = 0;
  const int read = ForEachTemplate("", true, [&](const std::string& name, const json& root) { Collect(root, name, paths, found); });
  EXPECT_GT(read, 100) << "the templates were not found";
  EXPECT_GT(paths, 500);
  EXPECT_TRUE(found.empty()) << ::testing::PrintToString(found);
}

}  // namespace
