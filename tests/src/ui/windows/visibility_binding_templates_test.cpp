// The widget visibility binding turns off its own object's widgets and colliders only, so in the
// templates it stands on leaves: a button or group whose labels and pictures must hide with it is
// switched by an active binding instead.

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "build_paths.h"
#include "runtime/base/file_io.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

bool Has(const json& node, const std::string& type) {
  for (const json& c : node.value("components", json::array()))
    if (c.value("type", "") == type) return true;
  return false;
}

bool DrawsBelow(const json& node) {
  for (const json& child : node.value("children", json::array())) {
    for (const char* widget : {"UILabel", "UISprite", "UITexture", "UIWidget"})
      if (Has(child, widget)) return true;
    if (DrawsBelow(child)) return true;
  }
  return false;
}

void Collect(const json& node, const std::string& path, std::vector<std::string>& out) {
  if (Has(node, "UIWidgetVisibilityBinding") && DrawsBelow(node)) out.push_back(path);
  for (const json& child : node.value("children", json::array()))
    Collect(child, path + "/" + child.value("name", "?"), out);
}

TEST(VisibilityBindingTemplates, NoWidgetVisibilityBindingLeavesDrawnChildrenShowing) {
  std::vector<std::string> found;
  int read = 0;
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(QM_SOURCE_DIR) / "data" / "ui")) {
    if (entry.path().extension() != ".template") continue;
    const std::optional<std::string> text = rt::ReadAllText(entry.path().string());
    ASSERT_TRUE(text) << entry.path();
    const json root = json::parse(*text, nullptr, false);
    ASSERT_FALSE(root.is_discarded()) << entry.path();
    ++read;
    Collect(root, entry.path().filename().string(), found);
  }
  EXPECT_GT(read, 100) << "the templates were not found";
  EXPECT_TRUE(found.empty()) << ::testing::PrintToString(found);
}

}  // namespace
