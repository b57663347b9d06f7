// A list moves under the finger only where its rows take the pointer and hand it on: every row
// template takes it at its root, with a collider that follows the row's size (a row without one
// let a drag fall to the window's ground, and the timeline's feed never moved).

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../windows/template_scan.h"

namespace {

using template_scan::json;

bool IsRow(const json& root) {
  for (const json& component : template_scan::Array(root, "components"))
    if (template_scan::Text(component, "type").rfind("QmUILayout", 0) == 0) return true;
  return false;
}

TEST(RowTemplates, EveryRowTakesThePointerAtItsRootWithAColliderOfItsSize) {
  int rows = 0;
  template_scan::ForEachTemplate("slots", true, [&](const std::string& name, const json& root) {
    if (!IsRow(root)) return;
    ++rows;
    const json* collider = template_scan::Component(root, "BoxCollider");
    EXPECT_TRUE(collider) << name << " lets a drag on it fall through to the window";
    const json* widget = template_scan::Component(root, "UIWidget");
    if (!widget) widget = template_scan::Component(root, "UISprite");
    if (!collider || !widget) return;
    const json& fields = template_scan::Fields(widget);
    const json& size = template_scan::Fields(collider).value("Size", json::array());
    const bool follows = fields.value("autoResizeBoxCollider", false);
    const bool matches = size.size() >= 2 && size[0] == fields.value("width", json()) &&
                         size[1] == fields.value("height", json());
    EXPECT_TRUE(follows || matches) << name << ": the collider is not the row's size";
  });
  EXPECT_GT(rows, 100);
}

// The row takes the pointer at its root, and a collider with no widget of its own ranks below
// every widget: a button inside the row without one is never reached (the lucky box's card
// opened nothing).
TEST(RowTemplates, AButtonInsideARowHasAWidgetATapReaches) {
  int buttons = 0;
  template_scan::ForEachTemplate("slots", true, [&](const std::string& name, const json& root) {
    if (!IsRow(root)) return;
    std::function<void(const json&, const std::string&)> walk = [&](const json& node, const std::string& path) {
      if (&node != &root && template_scan::Component(node, "BoxCollider")) {
        ++buttons;
        const bool widget = template_scan::Component(node, "UISprite") || template_scan::Component(node, "UILabel") ||
                            template_scan::Component(node, "UITexture") || template_scan::Component(node, "UIWidget");
        EXPECT_TRUE(widget) << name << ": " << path << " lies under the row";
      }
      for (const json& child : template_scan::Array(node, "children"))
        walk(child, path + "/" + template_scan::Text(child, "name"));
    };
    walk(root, template_scan::Text(root, "name"));
  });
  EXPECT_GT(buttons, 50);
}

}  // namespace
