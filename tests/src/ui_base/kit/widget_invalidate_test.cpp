#include <gtest/gtest.h>

#include <vector>

#include "runtime/ui/ui_fixture.h"
#include "ui_base/kit/qm_ui_widget_invalidate.h"

namespace kit_test {
namespace {

// A pooled row moved from one parent to another: the widgets inside it keep the alpha they
// cached under the old parent until the row is invalidated.
class WidgetInvalidateTest : public ui_test::UITest {
 protected:
  struct Row {
    rt::GameObject* row = nullptr;
    rt::ui::UIWidget* faded = nullptr;  // the new parent, half transparent
    std::vector<rt::ui::UIWidget*> widgets;
    rt::ui::UIWidget* deep = nullptr;
    rt::ui::UIWidget* hidden = nullptr;
    rt::ui::UIWidget* panelled = nullptr;
  };

  Row MakeRow(const std::string& name) {
    Row r;
    rt::ui::UIPanel* panel = Panel(rootObject, name + " panel", 1);
    rt::ui::UIWidget* plainParent = Widget(panel->GetGameObject(), "plain parent");
    r.faded = Widget(panel->GetGameObject(), "faded parent");
    r.faded->SetAlpha(0.5f);
    r.row = Child(plainParent->GetGameObject(), name);
    rt::ui::UIWidget* top = Widget(r.row, "background");
    rt::ui::UIWidget* inner = Widget(top->GetGameObject(), "icon");  // a widget under a widget
    rt::GameObject* group = Child(r.row, "group");                  // an object without one
    r.deep = Widget(group, "label");
    rt::ui::UIWidget* second = Widget(Child(group, "sub"), "badge");
    r.hidden = Widget(Child(r.row, "off"), "mark");
    r.hidden->GetGameObject()->Parent()->SetActive(false);
    // A panel inside the row caches its alpha too, and the widget under it reads that cache.
    rt::ui::UIPanel* inside = Panel(top->GetGameObject(), "scroll", 2);
    r.panelled = Widget(inside->GetGameObject(), "entry");
    r.widgets = {top, inner, r.deep, second, r.hidden, r.panelled};
    return r;
  }
  rt::ui::UIWidget* Widget(rt::GameObject* parent, const std::string& name) {
    auto* w = Child(parent, name)->AddComponent<rt::ui::UIWidget>();
    w->SetDimensions(10, 10);
    return w;
  }
  // Caches every alpha under the first parent, lets the panels take the geometry, then moves
  // the row under the faded parent.
  void Settle(Row& r) {
    for (rt::ui::UIWidget* w : r.widgets) w->CalculateFinalAlpha(0);
    h.Step();
    r.row->SetParent(r.faded->GetGameObject(), false);
  }
};

TEST_F(WidgetInvalidateTest, OnePassLeavesEveryWidgetAsInvalidatingEachOneDoes) {
  Row each = MakeRow("each");
  Row once = MakeRow("once");
  Settle(each);
  Settle(once);
  // The move alone leaves the old alpha cached: the case the invalidation is for.
  ASSERT_FLOAT_EQ(once.deep->CalculateFinalAlpha(0), 1.0f);
  ASSERT_FALSE(once.deep->isChanged());

  for (rt::ui::UIWidget* w : each.widgets) w->Invalidate(true);
  QmInvalidateWidgetsBelow(once.row);

  for (size_t i = 0; i < each.widgets.size(); ++i) {
    SCOPED_TRACE(each.widgets[i]->GetGameObject()->Name());
    EXPECT_EQ(once.widgets[i]->isChanged(), each.widgets[i]->isChanged());
    EXPECT_TRUE(once.widgets[i]->isChanged());
    EXPECT_FLOAT_EQ(once.widgets[i]->CalculateFinalAlpha(0), each.widgets[i]->CalculateFinalAlpha(0));
    EXPECT_FLOAT_EQ(once.widgets[i]->CalculateFinalAlpha(0), 0.5f);
  }
  QmInvalidateWidgetsBelow(nullptr);  // nothing to do, no crash
}

}  // namespace
}  // namespace kit_test
