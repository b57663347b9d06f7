// A character, NPC or pet shown inside a window is a body a little over one unit tall: at the
// window's own scale it comes out a pixel high, and without a draw order it lies under the
// window's pictures. Each such view is given a size (a scale of its own, or a rectangle of the
// window it is fitted into) and is drawn in front of a picture of the window. In a list row the
// view is also cut at the list's edge, or the body stays drawn past it as the list scrolls.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "template_scan.h"

namespace {

using namespace template_scan;

constexpr int kTransformByUIRect = 64;  // the handler's option: fit the body into TransformRect
constexpr int kClippingByPanel = 4;     // the handler's option: clip the body by its rectangles
constexpr int kDefaultSpawnOption = 3;

// Field and farm objects are copies of placed things with icons beside them; a handler without
// a display type waits for its code to say what it shows.
bool ShowsABody(const json& fields) {
  const std::string display = Text(fields, "DisplayType");
  return !display.empty() && display != "FieldObject" && display != "FarmObject";
}

double ScaleOf(const json& node) {
  const json& scale = Array(node, "scale");
  return !scale.empty() && scale[0].is_number() ? scale[0].get<double>() : 1;
}

void Collect(const json& node, double scale, const std::string& path, std::vector<std::string>& unsized) {
  scale *= ScaleOf(node);
  if (const json* handler = Component(node, "QmObjectHandler")) {
    const json& fields = Fields(handler);
    if (ShowsABody(fields)) {
      const auto rect = fields.find("TransformRect");
      const bool fitted = (fields.value("SpawnOption", kDefaultSpawnOption) & kTransformByUIRect) != 0 &&
                          rect != fields.end() && !Text(*rect, "ref").empty();
      const bool sized = scale >= 50 || fitted;
      const bool ordered = Component(node, "QmUISortingOrderSetting") != nullptr;
      if (!sized || !ordered)
        unsized.push_back(path + (sized ? "" : " (no size)") + (ordered ? "" : " (no draw order)"));
    }
  }
  for (const json& child : Array(node, "children")) Collect(child, scale, path + "/" + Text(child, "name"), unsized);
}

TEST(ViewSizeTemplates, EveryBodyShownInAWindowHasASizeAndADrawOrder) {
  std::vector<std::string> unsized;
  const int read = ForEachTemplate("", true, [&](const std::string& name, const json& root) { Collect(root, 1, name, unsized); });
  EXPECT_GT(read, 100) << "the templates were not found";
  EXPECT_TRUE(unsized.empty()) << ::testing::PrintToString(unsized);
}

void CollectUnclipped(const json& node, const std::string& path, std::vector<std::string>& unclipped) {
  if (const json* handler = Component(node, "QmObjectHandler")) {
    const json& fields = Fields(handler);
    if (ShowsABody(fields) && (fields.value("SpawnOption", kDefaultSpawnOption) & kClippingByPanel) == 0)
      unclipped.push_back(path);
  }
  for (const json& child : Array(node, "children"))
    CollectUnclipped(child, path + "/" + Text(child, "name"), unclipped);
}

TEST(ViewSizeTemplates, EveryBodyShownInAListRowIsClippedByItsRectangles) {
  std::vector<std::string> unclipped;
  const int read = ForEachTemplate(
      "slots", true, [&](const std::string& name, const json& root) { CollectUnclipped(root, name, unclipped); });
  EXPECT_GT(read, 50) << "the row templates were not found";
  EXPECT_TRUE(unclipped.empty()) << ::testing::PrintToString(unclipped);
}

}  // namespace
