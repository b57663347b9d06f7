// A character, NPC or pet shown inside a window is a body a little over one unit tall: at the
// window's own scale it comes out a pixel high, and without a draw order it lies under the
// window's pictures. Each such view is given a size (a scale of its own, or a rectangle of the
// window it is fitted into) and is drawn in front of a picture of the window.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "template_scan.h"

namespace {

using namespace template_scan;

constexpr int kTransformByUIRect = 64;  // the handler's option: fit the body into TransformRect

double ScaleOf(const json& node) {
  const json& scale = Array(node, "scale");
  return !scale.empty() && scale[0].is_number() ? scale[0].get<double>() : 1;
}

void Collect(const json& node, double scale, const std::string& path, std::vector<std::string>& unsized) {
  scale *= ScaleOf(node);
  if (const json* handler = Component(node, "QmObjectHandler")) {
    const json& fields = Fields(handler);
    const std::string display = Text(fields, "DisplayType");
    // Field and farm objects are copies of placed things with icons beside them; a handler
    // without a display type waits for its code to say what it shows.
    if (!display.empty() && display != "FieldObject" && display != "FarmObject") {
      const auto rect = fields.find("TransformRect");
      const bool fitted = (fields.value("SpawnOption", 3) & kTransformByUIRect) != 0 && rect != fields.end() &&
                          !Text(*rect, "ref").empty();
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

}  // namespace
