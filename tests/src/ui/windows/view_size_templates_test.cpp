// A character, NPC or pet shown inside a window is a body a little over one unit tall: at the
// window's own scale it comes out a pixel high, and without a draw order it lies under the
// window's pictures. Each such view is given a size (a scale of its own, or a rectangle of the
// window it is fitted into) and is drawn in front of a picture of the window.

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

constexpr int kTransformByUIRect = 64;  // the handler's option: fit the body into TransformRect

const json* Component(const json& node, const std::string& type) {
  if (!node.contains("components") || !node["components"].is_array()) return nullptr;
  for (const json& c : node["components"])
    if (c.is_object() && c.value("type", "") == type) return &c;
  return nullptr;
}

json Fields(const json* component) {
  return component && component->contains("fields") && (*component)["fields"].is_object() ? (*component)["fields"]
                                                                                         : json::object();
}

double ScaleOf(const json& node) {
  if (node.contains("scale") && node["scale"].is_array() && !node["scale"].empty() && node["scale"][0].is_number())
    return node["scale"][0].get<double>();
  return 1;
}

void Collect(const json& node, double scale, const std::string& path, std::vector<std::string>& unsized) {
  scale *= ScaleOf(node);
  if (const json* handler = Component(node, "QmObjectHandler")) {
    const json fields = Fields(handler);
    const std::string display = fields.value("DisplayType", "");
    // Field and farm objects are copies of placed things with icons beside them; a handler
    // without a display type waits for its code to say what it shows.
    if (!display.empty() && display != "FieldObject" && display != "FarmObject") {
      const bool fitted = (fields.value("SpawnOption", 3) & kTransformByUIRect) != 0 && fields.contains("TransformRect") &&
                          fields["TransformRect"].is_object() && fields["TransformRect"].value("ref", "") != "";
      const bool sized = scale >= 50 || fitted;
      const bool ordered = Component(node, "QmUISortingOrderSetting") != nullptr;
      if (!sized || !ordered)
        unsized.push_back(path + (sized ? "" : " (no size)") + (ordered ? "" : " (no draw order)"));
    }
  }
  if (node.contains("children") && node["children"].is_array())
    for (const json& child : node["children"])
      if (child.is_object()) Collect(child, scale, path + "/" + child.value("name", "?"), unsized);
}

TEST(ViewSizeTemplates, EveryBodyShownInAWindowHasASizeAndADrawOrder) {
  std::vector<std::string> unsized;
  int read = 0;
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(QM_SOURCE_DIR) / "data" / "ui")) {
    if (entry.path().extension() != ".template") continue;
    const std::optional<std::string> text = rt::ReadAllText(entry.path().string());
    ASSERT_TRUE(text) << entry.path();
    const json root = json::parse(*text, nullptr, false);
    ASSERT_FALSE(root.is_discarded()) << entry.path();
    ++read;
    Collect(root, 1, entry.path().stem().string(), unsized);
  }
  EXPECT_GT(read, 100) << "the templates were not found";
  EXPECT_TRUE(unsized.empty()) << ::testing::PrintToString(unsized);
}

}  // namespace
