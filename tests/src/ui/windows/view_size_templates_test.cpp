// A character, NPC or pet shown inside a window is a body a little over one unit tall: at the
// window's own scale it comes out a pixel high, and without a draw order it lies under the
// window's pictures. Each such view is given a size (a scale of its own, or a rectangle of the
// window it is fitted into) and is drawn in front of a picture of the window. In a list row the
// view is also cut at the list's edge, or the body stays drawn past it as the list scrolls. The
// rectangle a body is fitted into is filled by it head to feet, so a text put inside it (the NPC's
// name under the body) is drawn over the body's legs.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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

// The node at `path` ("Bg/NPCRect") below the template's root, or none.
const json* Find(const json& root, const std::string& path) {
  const json* node = &root;
  size_t from = 0;
  while (node && from <= path.size()) {
    const size_t to = std::min(path.find('/', from), path.size());
    const std::string name = path.substr(from, to - from);
    const json* next = nullptr;
    for (const json& child : Array(*node, "children"))
      if (Text(child, "name") == name) next = &child;
    node = next;
    from = to + 1;
  }
  return node;
}

double At(const json& node, size_t axis) {
  const json& position = Array(node, "position");
  return position.size() > axis && position[axis].is_number() ? position[axis].get<double>() : 0;
}

// The texts beside a fitted body's rectangle (in the same parent) whose line lies on it.
void CollectTextOnBody(const json& root, const json& node, const std::string& path, std::vector<std::string>& covered) {
  if (const json* handler = Component(node, "QmObjectHandler")) {
    const json& fields = Fields(handler);
    const auto rect = fields.find("TransformRect");
    const std::string ref = rect != fields.end() ? Text(*rect, "ref") : std::string();
    const size_t cut = ref.rfind('/');
    const json* box = ShowsABody(fields) && (fields.value("SpawnOption", kDefaultSpawnOption) & kTransformByUIRect) != 0
                          ? Find(root, ref)
                          : nullptr;
    const json* parent = box ? (cut == std::string::npos ? &root : Find(root, ref.substr(0, cut))) : nullptr;
    const json& size = Fields(box ? Component(*box, "UIWidget") : nullptr);
    const double halfW = size.value("width", 0.0) / 2, halfH = size.value("height", 0.0) / 2;
    for (const json& text : parent ? Array(*parent, "children") : Array(json(), "children")) {
      const json* label = Component(text, "UILabel");
      if (!label || &text == box) continue;
      const double half = Fields(label).value("fontSize", 20.0) / 2;
      const bool across = std::abs(At(text, 0) - At(*box, 0)) < halfW;
      const bool onIt = At(text, 1) - half < At(*box, 1) + halfH && At(text, 1) + half > At(*box, 1) - halfH;
      if (across && onIt) covered.push_back(path + " under " + Text(text, "name"));
    }
  }
  for (const json& child : Array(node, "children"))
    CollectTextOnBody(root, child, path + "/" + Text(child, "name"), covered);
}

TEST(ViewSizeTemplates, NoTextLiesOnTheRectangleABodyIsFittedInto) {
  std::vector<std::string> covered;
  const int read = ForEachTemplate(
      "", true, [&](const std::string& name, const json& root) { CollectTextOnBody(root, root, name, covered); });
  EXPECT_GT(read, 100) << "the templates were not found";
  EXPECT_TRUE(covered.empty()) << ::testing::PrintToString(covered);
}

}  // namespace
