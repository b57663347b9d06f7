/*
 * Drags an item by injected touches and checks where it or its copy ends up, which stages ran and
 * in what order. The first fixture has an item and a container in one panel; the second puts the
 * item in a half-size, clipped list and adds a drag-drop root, under which the dragged object
 * waits until the finger lifts. A logging item subclass writes each stage to a vector owned by the
 * running fixture. Each fixture must therefore set the log pointer before it creates an item, and
 * clear it at the end.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "runtime/engine/physics/collider.h"
#include "runtime/engine/render/texture.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/ui/controls/control_fixture.h"
#include "runtime/ui/controls/ui_drag_drop_container.h"
#include "runtime/ui/controls/ui_drag_drop_item.h"
#include "runtime/ui/controls/ui_drag_drop_root.h"
#include "runtime/ui/controls/ui_drag_drop_surface.h"
#include "runtime/ui/render/ui_renderer.h"
#include "runtime/ui/sprites/ui_atlas.h"
#include "runtime/ui/sprites/ui_sprite.h"

namespace ui_test {
namespace {

using rt::ui::UIDragDropItem;
using testing::ElementsAre;

// Writes each stage it goes through, with the object it ran on.
class LoggingItem : public rt::Cloneable<LoggingItem, UIDragDropItem> {
 public:
  // Static, so that a copy made during a drag writes to the same log as its original without being
  // told about it.
  static std::vector<std::string>* log;
  // Runs on the new copy, with `original` being the object it was made from. As in the other
  // stages, the base class works first and the entry is written after it.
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
    // Moves in a row are folded into one entry, so the expected lists do not depend on how many
    // steps a drag takes. The empty check comes first because back() needs at least one entry.
    if (log->empty() || log->back() != GetGameObject()->Name() + ":move") log->push_back(GetGameObject()->Name() + ":move");
  }
  void OnDragDropRelease(rt::GameObject* surface) override {
    UIDragDropItem::OnDragDropRelease(surface);
    log->push_back(GetGameObject()->Name() + ":release:" + (surface ? surface->Name() : "none"));
  }
  void OnDragDropEnd() override {
    UIDragDropItem::OnDragDropEnd();
    // The name is read after the base class has ended the drag, so the object still has to exist
    // then, even for a copy that was dropped on nothing.
    log->push_back(GetGameObject()->Name() + ":end");
  }
};
std::vector<std::string>* LoggingItem::log = nullptr;

// A drawn widget that may be copied, as the dragged copy needs.
class CopyableQuad : public rt::Cloneable<CopyableQuad, QuadWidget> {};

class DragDropTest : public ControlTest {
 protected:
  // Puts the item at x = -200 and the container at x = 200, both 100 wide, so a drag that ends at
  // x = 0 is over neither of them.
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
    // Keeps every object the surface reports, so a test can tell a drop on the box from a release
    // over nothing.
    surface->onDrop = [this](rt::GameObject* go) { drops.push_back(go); };
    h.Step();
  }
  // The static pointer outlives the fixture, so it is cleared before the vector it points at goes.
  ~DragDropTest() override { LoggingItem::log = nullptr; }
  // Drags from the item to (x, 0) in steps and lifts the finger.
  void DragTo(float x) {
    Down(-200, 0);
    // Moves in steps of 50 and ends exactly on x. For x = 200 the finger passes -150, -100 and so
    // on up to 150, then 200; for x = 0 it passes -150, -100 and -50, then 0.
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
  // All entries belong to the copy. With cloneOnDrag the original goes through no stage at all.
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
  // The copy must be gone from the panel as well as absent from the container, so both places are
  // checked.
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
  // The order of the rows matters: the first drag ends over nothing and brings the item back to
  // -200, where the second one presses. After the second row the item stays in the container.
  for (const Row& r : std::vector<Row>{{0, false}, {200, true}}) {
    log.clear();
    DragTo(r.to);
    h.Step();
    rt::GameObject* go = item->GetGameObject();
    EXPECT_EQ(go->Parent() == container->GetGameObject(), r.inContainer) << r.to;
    if (r.inContainer) {
      EXPECT_NEAR(go->GetTransform()->Position().x, container->GetGameObject()->GetTransform()->Position().x, 1e-4);
      EXPECT_EQ(log.back(), "item:end");
      // Only the last two stages are compared in this row; the row that ends over nothing checks
      // the full list.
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
    // One move of 100 pixels along a single axis decides whether the drag starts. Horizontal with
    // (100, 0) starts, while Horizontal with (0, 100) does not.
    Move(-200 + r.dx, r.dy);
    EXPECT_EQ(item->isDragging(), r.drags) << r.dx << "," << r.dy;
    Up();
    h.Step();
    // A refused drag leaves the log empty: not even a release or an end is reported when no start
    // came before.
    EXPECT_EQ(log.empty(), !r.drags);
    // Holds for every row, since no row ends over the container. The next row relies on it, as it
    // presses at (-200, 0) again.
    EXPECT_EQ(item->GetGameObject()->GetTransform()->LocalPosition(), rt::Vector3(-200, 0, 0));
  }
}

TEST_F(DragDropTest, TemplatesMakeTheDragDropComponentsByName) {
  for (const char* name : {"UIDragDropItem", "UIDragDropContainer", "UIDragDropSurface", "UIDragDropRoot"}) {
    const rt::ComponentType* type = rt::FindComponentType(name);
    ASSERT_NE(type, nullptr) << name;
    // The type's own create function is called too, so a type that is registered but cannot be
    // built would fail here.
    EXPECT_NE(type->create(), nullptr) << name;
  }
}

// A list drawn at half size that clips to 200 x 200 virtual pixels round its item at (-200, 0),
// a container at (200, 0) in a panel of its own, and a drag-drop root with an unclipped panel.
class DragDropRootTest : public ControlTest {
 protected:
  DragDropRootTest() {
    LoggingItem::log = &log;
    list = Panel(rootObject, "list", 2);
    // With a scale of 0.5, local -400 in the list is -200 on the virtual screen, and the clip
    // region of 400 x 400 round it covers x from -300 to -100. The item's 100 pixels show as 50.
    list->GetTransform()->SetLocalScale({0.5f, 0.5f, 1});
    list->SetClipping(rt::ui::UIPanel::Clipping::SoftClip);
    list->SetBaseClipRegion({-400, 0, 400, 400});
    list->SetClipSoftness({0, 0});
    rt::GameObject* go = Child(list->GetGameObject(), "item", {-400, 0, 0});
    quad = go->AddComponent<CopyableQuad>();
    quad->source = &src;
    quad->SetDimensions(100, 100);
    rt::ui::UIWidget::AddWidgetCollider(quad);
    item = go->AddComponent<LoggingItem>();
    QuadWidget* box = Hit("box", 200, 0);
    container = box->GetGameObject()->AddComponent<rt::ui::UIDragDropContainer>();
    rootPanel = Panel(rootObject, "drag root", 10);
    dragRoot = rootPanel->GetGameObject()->AddComponent<rt::ui::UIDragDropRoot>();
    h.Step();
  }
  ~DragDropRootTest() override { LoggingItem::log = nullptr; }
  // Gives the position in the UI root's units, whatever the parent and its scale, so it can be
  // compared directly with the coordinates of the finger.
  rt::Vector2 Where(rt::GameObject* go) const {
    const rt::Vector3 p = rootObject->GetTransform()->InverseTransformPoint(go->GetTransform()->Position());
    return {p.x, p.y};
  }
  // Presses the item and drags it to (x, 0) in steps, the finger kept down.
  void DragTowards(float x) {
    // Does not lift the finger; the caller must call Up() to end the drag before starting another.
    Down(-200, 0);
    for (float at = -200 + 50; at < x; at += 50) Move(at, 0);
    Move(x, 0);
  }
  // What is being dragged: the item, or its copy.
  rt::GameObject* Dragged() const {
    // Gathers the children of the list and of the current root, if there is one, and takes the
    // first that is not the original. When the item itself is dragged no other object is found,
    // and the item is returned. This works only while the list holds nothing but the item and its
    // copy and the root holds nothing but what is dragged.
    std::vector<rt::GameObject*> places = list->GetGameObject()->Children();
    if (rt::ui::UIDragDropRoot* r = rt::ui::UIDragDropRoot::current())
      for (rt::GameObject* go : r->GetGameObject()->Children()) places.push_back(go);
    for (rt::GameObject* go : places)
      if (go != item->GetGameObject()) return go;
    return item->GetGameObject();
  }
  static rt::ui::UIPanel* PanelOf(rt::GameObject* go) { return go->GetComponent<QuadWidget>()->panel(); }

  std::vector<std::string> log;
  rt::ui::UIPanel* list = nullptr;
  rt::ui::UIPanel* rootPanel = nullptr;
  rt::ui::UIDragDropRoot* dragRoot = nullptr;
  CopyableQuad* quad = nullptr;
  LoggingItem* item = nullptr;
  rt::ui::UIDragDropContainer* container = nullptr;
};

TEST_F(DragDropRootTest, WhileDraggedTheItemOrItsCopyWaitsUnderTheRootOutOfTheListsClipping) {
  struct Row {
    bool clone;
    float to;  // 0: nothing there; 200: the container
  };
  for (const Row& r : std::vector<Row>{{true, 0}, {true, 200}, {false, 0}, {false, 200}}) {
    SCOPED_TRACE(std::string(r.clone ? "copy" : "item") + " to " + std::to_string(static_cast<int>(r.to)));
    log.clear();
    item->cloneOnDrag = r.clone;
    // Each row begins with the item back in the list at its starting place, whatever the row
    // before did. Only an item dropped on the container without cloning would otherwise stay away.
    item->GetGameObject()->SetParent(list->GetGameObject(), false);
    item->GetTransform()->SetLocalPosition({-400, 0, 0});
    h.Step();
    DragTowards(r.to);
    rt::GameObject* dragged = Dragged();
    EXPECT_EQ(dragged == item->GetGameObject(), !r.clone);
    EXPECT_EQ(dragged->Parent(), dragRoot->GetGameObject());
    EXPECT_EQ(PanelOf(dragged), rootPanel) << "drawn by the root's panel, which does not clip";
    EXPECT_FALSE(list->IsVisible(dragged->GetTransform()->Position())) << "the list would have cut it off here";
    // The list must have dropped the widget from its own collection too; a changed panel pointer
    // alone would not show that.
    EXPECT_TRUE(std::find(list->widgets().begin(), list->widgets().end(), dragged->GetComponent<QuadWidget>()) ==
                list->widgets().end());
    // It kept its place and size on screen when it moved, and follows the finger.
    EXPECT_NEAR(Where(dragged).x, r.to, 1e-3);
    // The root does not pass on the list's half scale, so the move has to carry it over in the
    // object itself. The item has local scale 1 in the list, hence its world scale must still
    // equal the list's.
    EXPECT_NEAR(dragged->GetTransform()->LossyScale().x, list->GetTransform()->LossyScale().x, 1e-6);
    if (r.clone) {
      EXPECT_EQ(PanelOf(item->GetGameObject()), list) << "the original stays in its list";
    }
    // This reference turns empty once the object is destroyed, which lets the checks after the
    // release ask whether the copy still exists.
    rt::Ref<rt::GameObject> kept = dragged;
    Up();
    h.Step();

    // Only the address is compared here, because a copy dropped on nothing has been destroyed by
    // now.
    const std::string name = dragged == item->GetGameObject() ? "item" : "item(Clone)";
    std::vector<std::string> expected;
    // For a copy taken to 200 the list becomes clone-of, start, move, release:box and end; the
    // item itself has the same stages without the first.
    if (r.clone) expected.push_back("item(Clone):clone-of:item");
    for (const char* stage : {":start", ":move"}) expected.push_back(name + stage);
    expected.push_back(name + (r.to > 0 ? ":release:box" : ":release:none"));
    expected.push_back(name + ":end");
    EXPECT_EQ(log, expected) << "the stages run as without a root";
    EXPECT_EQ(dragRoot->GetGameObject()->ChildCount(), 0) << "nothing is left under the root";
    if (r.to > 0) {
      ASSERT_TRUE(kept);
      EXPECT_EQ(kept->Parent(), container->GetGameObject());
      EXPECT_EQ(PanelOf(kept.Get()), panel) << "the container's panel draws it now";
      EXPECT_NEAR(Where(kept.Get()).x, 200, 1e-3);
    } else if (r.clone) {
      EXPECT_FALSE(kept) << "a copy dropped on nothing is destroyed";
    } else {
      // Back in the list where it was, at its own scale there.
      EXPECT_EQ(item->GetGameObject()->Parent(), list->GetGameObject());
      EXPECT_EQ(item->GetTransform()->LocalPosition(), rt::Vector3(-400, 0, 0));
      EXPECT_NEAR(item->GetTransform()->LocalScale().x, 1, 1e-6);
      EXPECT_EQ(PanelOf(item->GetGameObject()), list);
    }
    // The original leaves its list in one case only: dragged itself, not as a copy, and dropped on
    // the container.
    EXPECT_EQ(item->GetGameObject()->Parent() == list->GetGameObject(), !(r.to > 0 && !r.clone));
  }
}

TEST_F(DragDropRootTest, TheRootEnabledLastIsUsedAndWithNoneEnabledTheCopyStaysInTheList) {
  item->cloneOnDrag = true;
  // This root is added after the fixture's, so it is the one enabled last and takes precedence.
  auto* second = Panel(rootObject, "second root", 11)->GetGameObject()->AddComponent<rt::ui::UIDragDropRoot>();
  h.Step();
  EXPECT_EQ(rt::ui::UIDragDropRoot::current(), second);
  DragTowards(0);
  ASSERT_NE(Dragged(), item->GetGameObject());
  EXPECT_EQ(Dragged()->Parent(), second->GetGameObject());
  EXPECT_EQ(PanelOf(Dragged()), second->panel());
  // The older root must get nothing while the newer one is in use.
  EXPECT_EQ(dragRoot->GetGameObject()->ChildCount(), 0);
  Up();
  h.Step();

  second->SetEnabled(false);
  // Disabling the newest root brings the earlier one back into use, so the enabled roots are
  // remembered and not just the last.
  EXPECT_EQ(rt::ui::UIDragDropRoot::current(), dragRoot);
  EXPECT_EQ(rt::ui::UIDragDropRoot::currentPanel(), rootPanel);
  // Deactivating the whole object takes its root out of use just as disabling the component does.
  dragRoot->GetGameObject()->SetActive(false);
  EXPECT_EQ(rt::ui::UIDragDropRoot::current(), nullptr);
  EXPECT_EQ(rt::ui::UIDragDropRoot::currentPanel(), nullptr);
  log.clear();
  DragTowards(0);
  rt::GameObject* copy = Dragged();
  ASSERT_NE(copy, item->GetGameObject());
  EXPECT_EQ(copy->Parent(), list->GetGameObject()) << "no root: dragged where it was made";
  EXPECT_EQ(PanelOf(copy), list);
  Up();
  h.Step();
  // The one child left is the original.
  EXPECT_EQ(list->GetGameObject()->ChildCount(), 1) << "the copy went at the release";
  EXPECT_EQ(log.back(), "item(Clone):end");
}

TEST_F(DragDropRootTest, AStoppedDragPutsTheItemBackAndAnItemWhoseListWentIsDestroyed) {
  // Held by reference because the second half of the test expects the item to be destroyed and
  // checks for that.
  rt::Ref<rt::GameObject> go = item->GetGameObject();
  DragTowards(100);
  ASSERT_EQ(go->Parent(), dragRoot->GetGameObject());
  // Called with the finger still down: the item is back in its list at once, before any further
  // frame.
  item->StopDragging();
  EXPECT_FALSE(item->isDragging());
  EXPECT_EQ(go->Parent(), list->GetGameObject());
  EXPECT_EQ(go->GetTransform()->LocalPosition(), rt::Vector3(-400, 0, 0));
  Move(150, 0);  // the rest of the touch moves nothing
  Up();
  h.Step();
  EXPECT_EQ(go->GetTransform()->LocalPosition(), rt::Vector3(-400, 0, 0));
  EXPECT_EQ(log.back(), "item:end");

  // The list is destroyed while its item is dragged under the root: at the release the item
  // goes too, as it would have gone with the list.
  DragTowards(100);
  ASSERT_EQ(go->Parent(), dragRoot->GetGameObject());
  // The item is a child of the root at this moment, so destroying the list does not take it along.
  rt::Object::Destroy(list->GetGameObject());
  h.Step();
  ASSERT_TRUE(go) << "under the root while the finger is down";
  Up();
  h.Step();
  EXPECT_FALSE(go);
  EXPECT_EQ(dragRoot->GetGameObject()->ChildCount(), 0);
}

TEST_F(DragDropRootTest, OnScreenTheCopyOutsideTheListIsDrawnOnlyUnderTheRoot) {
  auto tex = std::make_shared<rt::Texture2D>(8, 8, rt::TextureFormat::RGBA32, false);
  tex->SetPixels32(std::vector<rt::Color32>(64, rt::Color32(255, 255, 255, 255)));
  tex->Apply(false);
  auto atlas = rt::ui::UIAtlas::Create("drag");
  atlas->SetTexture(tex);
  rt::ui::UISpriteData white;
  white.name = "white";
  white.width = white.height = 8;
  atlas->SetSpriteList({white});
  // The captures look at real pixels, so the item gets a sprite with a texture. It is a child of
  // the item, and the copy brings its own along.
  auto* picture = Child(item->GetGameObject(), "picture")->AddComponent<rt::ui::UISprite>();
  picture->SetAtlas(atlas.get());
  picture->SetSpriteName("white");
  picture->SetDimensions(100, 100);
  picture->SetColor(rt::Color(1, 0, 0, 1));
  item->cloneOnDrag = true;
  h.Step();
  // Allows a difference of 5 per channel, so small rounding in the drawing does not decide the
  // result.
  auto red = [](rt::Color32 c) { return c.r >= 250 && c.g <= 5 && c.b <= 5; };
  for (bool withRoot : {false, true}) {
    SCOPED_TRACE(withRoot ? "with the root" : "without a root");
    // Without a root the copy stays in the list, whose clipping ends at x = -100, so nothing of it
    // shows at 0. With the root it is drawn there.
    dragRoot->SetEnabled(withRoot);
    DragTowards(0);
    h.Step();
    auto shot = rt::ui::UIRenderer::CaptureScreen();
    ASSERT_TRUE(shot);
    // Uses the same centre as the fixture's Screen(), so pixels are read at virtual points.
    auto at = [&](int x, int y) { return shot->GetPixel32(640 + x, 360 + y); };
    EXPECT_TRUE(red(at(-200, 0))) << "the original, inside the list";
    EXPECT_EQ(red(at(0, 0)), withRoot) << "the copy, outside the list's clip region";
    // The copy is 50 pixels wide on screen, from -25 to 25, and the box starts at 150. Both points
    // lie clear of them and must have the same colour.
    EXPECT_EQ(at(0, 300), at(100, 0)) << "background beside the copy";
    // Ends the drag over nothing, which removes the copy, so the next pass starts with the
    // original alone.
    Up();
    h.Step();
  }
}

TEST_F(DragDropRootTest, ACopyReleasedByCodeWithoutItsEndGoesWhenTheFingerLifts) {
  item->cloneOnDrag = true;
  DragTowards(0);
  rt::Ref<rt::GameObject> copy = Dragged();
  ASSERT_NE(copy.Get(), item->GetGameObject());
  // Calls the release stage directly, with no surface and the finger still down, so the drag is
  // released but its end has not run.
  copy->GetComponent<LoggingItem>()->OnDragDropRelease(nullptr);
  Move(50, 0);
  h.Step();
  ASSERT_TRUE(copy) << "still there until the touch ends";
  // The finger is at 50 by now, while the copy stays at 0 where it was released.
  EXPECT_NEAR(Where(copy.Get()).x, 0, 1e-3) << "released: the finger no longer moves it";
  EXPECT_EQ(log.back(), "item(Clone):release:none");
  Up();
  h.Step();
  EXPECT_FALSE(copy);
  EXPECT_EQ(log.back(), "item(Clone):end");
  // The lift must bring the end stage exactly once, although the release had already been made by
  // the call above.
  EXPECT_EQ(std::count(log.begin(), log.end(), "item(Clone):end"), 1);
  EXPECT_EQ(dragRoot->GetGameObject()->ChildCount(), 0);
}

}  // namespace
}  // namespace ui_test
