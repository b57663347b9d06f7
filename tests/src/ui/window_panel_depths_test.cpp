// A window's inner panels (its scrolled lists, its clipped parts) draw over the window's own
// panel: a panel is drawn by its depth alone, so an inner panel numbered below its window lies
// under the window's frame and its rows cannot be seen. A panel that draws nothing (a back
// key's place in the key's order) is left out.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "build_paths.h"
#include "runtime/base/file_io.h"
#include "windows/template_scan.h"

namespace {

namespace fs = std::filesystem;

// The depth of the node's own panel, when it has one.
std::optional<int> PanelDepth(const nlohmann::json& node) {
  if (!node.contains("components")) return std::nullopt;
  for (const auto& component : node["components"])
    if (component.value("type", "") == "UIPanel")
      return component.contains("fields") ? component["fields"].value("depth", 0) : 0;
  return std::nullopt;
}

void InnerPanelsAtOrBelow(const nlohmann::json& node, int windowDepth, const std::string& path,
                          std::vector<std::string>& found) {
  if (!node.contains("children")) return;
  for (const auto& child : node["children"]) {
    const std::string at = path + "/" + child.value("name", child.value("template", "?"));
    if (auto depth = PanelDepth(child); depth && *depth <= windowDepth && template_scan::Drawn(child))
      found.push_back(at + " at depth " + std::to_string(*depth));
    InnerPanelsAtOrBelow(child, windowDepth, at, found);
  }
}

TEST(WindowPanelDepths, EveryInnerPanelOfAWindowDrawsOverTheWindow) {
  std::vector<std::string> found;
  int windows = 0;
  for (const auto& entry : fs::directory_iterator(fs::path(QM_SOURCE_DIR) / "data/ui/windows/UI")) {
    const std::string name = entry.path().stem().string();
    if (entry.path().extension() != ".template") continue;
    // The speech balloons' panels are numbered anew every frame by the balloon manager, which
    // keeps their order: the body under the balloon's name is how the balloon is drawn.
    if (name == "UI_Dialog_01" || name == "UI_Dialog_02") continue;
    auto text = rt::ReadAllText(entry.path().string());
    ASSERT_TRUE(text) << name;
    const nlohmann::json window = nlohmann::json::parse(*text, nullptr, false);
    ASSERT_FALSE(window.is_discarded()) << name;
    const std::optional<int> depth = PanelDepth(window);
    if (!depth) continue;
    ++windows;
    InnerPanelsAtOrBelow(window, *depth, name, found);
  }
  EXPECT_GT(windows, 100);
  EXPECT_TRUE(found.empty()) << testing::PrintToString(found);
}

}  // namespace
