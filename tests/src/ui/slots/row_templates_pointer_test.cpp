// A list moves under the finger only where its rows take the pointer and hand it on: every row
// template takes it at its root, with a collider that follows the row's size (a row without one
// let a drag fall to the window's ground, and the timeline's feed never moved).

#include <gtest/gtest.h>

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

}  // namespace
