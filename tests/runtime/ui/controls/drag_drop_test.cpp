#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "runtime/engine/physics/collider.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/ui/controls/control_fixture.h"
#include "runtime/ui/controls/ui_drag_drop_container.h"
#include "runtime/ui/controls/ui_drag_drop_item.h"
#include "runtime/ui/controls/ui_drag_drop_surface.h"

namespace ui_test {
namespace {

using rt::ui::UIDragDropItem;
using testing::ElementsAre;

// Writes each stage it goes through, with the object it ran on.
class LoggingItem : public rt::Cloneable<LoggingItem, UIDragDropItem> {
 public:
  static std::vector<std::string>* log;
  void OnClone(rt::GameObject* original) override {
    UIDragDropItem::OnClone(original);
    log->push_back(GetGameObject()->Name() + ":clone-of:" + original->Name());
  }
  void OnDragDropStart() override {
    UIDragDropItem::OnDragDropStart();
    log->push_back(GetGameObject()->Name() + ":start");
  }
  void OnDragDropMove(rt::Vector2 delta) override {
    UIDragDropItem::OnDragDropMove(delta);
    if (log->empty() || log->back() != GetGameObject()->Name() + ":move") log->push_back(GetGameObject()->Name() + ":move");
  }
  void OnDragDropRelease(rt::GameObject* surface) override {
    UIDragDropItem::OnDragDropRelease(surface);
    log->push_back(GetGameObject()->Name() + ":release:" + (surface ? surface->Name() : "none"));
  }
  void OnDragDropEnd() override {
    UIDragDropItem::OnDragDropEnd();
    log->push_back(GetGameObject()->Name() + ":end");
  }
};
std::vector<std::string>* LoggingItem::log = nullptr;

// A drawn widget that may be copied, as the dragged copy needs.
class CopyableQuad : public rt::Cloneable<CopyableQuad, QuadWidget> {};

class DragDropTest : public ControlTest {
 protected:
  DragDropTest() {
    LoggingItem::log = &log;
    rt::GameObject* go = Child(panel->GetGameObject(), "item");
    go->GetTransform()->SetLocalPosition({-200, 0, 0});
    auto* quad = go->AddComponent<CopyableQuad>();
    quad->source = &src;
    quad->SetDimensions(100, 100);
    rt::ui::UIWidget::AddWidgetCollider(quad);
    item = go->AddComponent<LoggingItem>();
    QuadWidget* box = Hit("box", 200, 0);
    container = box->GetGameObject()->AddComponent<rt::ui::UIDragDropContainer>();
    auto* surface = box->GetGameObject()->AddComponent<rt::ui::UIDragDropSurface>();
    surface->onDrop = [this](rt::GameObject* go) { drops.push_back(go); };
    h.Step();
  }
  ~DragDropTest() override { LoggingItem::log = nullptr; }
  // Drags from the item to (x, 0) in steps and lifts the finger.
  void DragTo(float x) {
    Down(-200, 0);
    for (float at = -200 + 50; at < x; at += 50) Move(at, 0);
    Move(x, 0);
    Up();
  }
  std::vector<std::string> log;
  std::vector<rt::GameObject*> drops;
  LoggingItem* item = nullptr;
  rt::ui::UIDragDropContainer* container = nullptr;
};

TEST_F(DragDropTest, ACloneDroppedOnAContainerStaysThereAndTheOriginalStaysPut) {
  item->cloneOnDrag = true;
  DragTo(200);
  h.Step();
  ASSERT_EQ(container->GetGameObject()->GetTransform()->ChildCount(), 1);
  rt::GameObject* copy = container->GetGameObject()->GetTransform()->GetChild(0)->GetGameObject();
  EXPECT_EQ(copy->Name(), "item(Clone)");
  EXPECT_THAT(log, ElementsAre("item(Clone):clone-of:item", "item(Clone):start", "item(Clone):move",
                               "item(Clone):release:box", "item(Clone):end"));
  // The copy sits where the finger let go, the original where it was.
  EXPECT_NEAR(copy->GetTransform()->Position().x, container->GetGameObject()->GetTransform()->Position().x, 1e-4);
  EXPECT_EQ(item->GetGameObject()->GetTransform()->LocalPosition(), rt::Vector3(-200, 0, 0));
  EXPECT_THAT(drops, ElementsAre(copy));
  EXPECT_EQ(copy->GetComponent<UIDragDropItem>()->original(), item->GetGameObject());
  EXPECT_FALSE(copy->GetComponent<UIDragDropItem>()->isDragging());
  // Dropped, the copy takes touches again.
  EXPECT_TRUE(copy->GetComponent<rt::BoxCollider>()->Enabled());
  EXPECT_TRUE(item->GetGameObject()->GetComponent<rt::BoxCollider>()->Enabled());
}

TEST_F(DragDropTest, ACloneDroppedOnNothingIsDestroyed) {
  item->cloneOnDrag = true;
  DragTo(0);
  h.Step();
  EXPECT_THAT(log, ElementsAre("item(Clone):clone-of:item", "item(Clone):start", "item(Clone):move",
                               "item(Clone):release:none", "item(Clone):end"));
  EXPECT_EQ(panel->GetGameObject()->GetTransform()->Find("item(Clone)"), nullptr);
  EXPECT_EQ(container->GetGameObject()->GetTransform()->ChildCount(), 0);
  EXPECT_TRUE(drops.empty());
  EXPECT_EQ(item->GetGameObject()->GetTransform()->LocalPosition(), rt::Vector3(-200, 0, 0));
}

TEST_F(DragDropTest, TheItemItselfMovesIntoAContainerOrBackWhereItWas) {
  struct Row {
    float to;
    bool inContainer;
  };
  for (const Row& r : std::vector<Row>{{0, false}, {200, true}}) {
    log.clear();
    DragTo(r.to);
    h.Step();
    rt::GameObject* go = item->GetGameObject();
    EXPECT_EQ(go->Parent() == container->GetGameObject(), r.inContainer) << r.to;
    if (r.inContainer) {
      EXPECT_NEAR(go->GetTransform()->Position().x, container->GetGameObject()->GetTransform()->Position().x, 1e-4);
      EXPECT_EQ(log.back(), "item:end");
      EXPECT_EQ(log[log.size() - 2], "item:release:box");
    } else {
      EXPECT_EQ(go->GetTransform()->LocalPosition(), rt::Vector3(-200, 0, 0)) << r.to;
      EXPECT_THAT(log, ElementsAre("item:start", "item:move", "item:release:none", "item:end"));
    }
  }
}

TEST_F(DragDropTest, ARestrictedItemStartsOnlyOnDragsAlongItsAxis) {
  struct Row {
    UIDragDropItem::Restriction restriction;
    float dx, dy;
    bool drags;
  };
  const std::vector<Row> rows = {
      {UIDragDropItem::Restriction::Horizontal, 100, 0, true},
      {UIDragDropItem::Restriction::Horizontal, 0, 100, false},
      {UIDragDropItem::Restriction::Vertical, 0, 100, true},
      {UIDragDropItem::Restriction::Vertical, 100, 0, false},
      {UIDragDropItem::Restriction::None, 0, 100, true},
  };
  for (const Row& r : rows) {
    log.clear();
    item->restriction = r.restriction;
    Down(-200, 0);
    Move(-200 + r.dx, r.dy);
    EXPECT_EQ(item->isDragging(), r.drags) << r.dx << "," << r.dy;
    Up();
    h.Step();
    EXPECT_EQ(log.empty(), !r.drags);
    EXPECT_EQ(item->GetGameObject()->GetTransform()->LocalPosition(), rt::Vector3(-200, 0, 0));
  }
}

TEST_F(DragDropTest, TemplatesMakeTheDragDropComponentsByName) {
  for (const char* name : {"UIDragDropItem", "UIDragDropContainer", "UIDragDropSurface"}) {
    const rt::ComponentType* type = rt::FindComponentType(name);
    ASSERT_NE(type, nullptr) << name;
    EXPECT_NE(type->create(), nullptr) << name;
  }
}

}  // namespace
}  // namespace ui_test
