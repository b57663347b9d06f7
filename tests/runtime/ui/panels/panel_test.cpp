/*
 * Drives panels through the fixture's frame step and checks the draw calls, render queues, alpha,
 * clip regions and rebuild counts that result. The usual path is to build panels and quads under
 * rootObject, call h.Step() so that the panels gather their widgets into draw calls, change
 * something, step again and compare. Rebuilds and fills are counted separately, and tests of
 * either take a baseline after the first step, since that step itself builds everything. Vertices
 * are compared in the panel's own space, so the expected numbers leave out the panel's position.
 * The clip tests mostly read their results straight after the setter, with no step.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "../ui_fixture.h"

namespace ui_test {
namespace {

using rt::ui::UIDrawCall;
using rt::ui::UIPanel;

class PanelTest : public UITest {};

TEST_F(PanelTest, DrawCallsFollowDepthAndBreakWhereTheSourceChanges) {
  FakeSource a, b;
  UIPanel* panel = Panel(rootObject, "panel", 0);
  // Depth order 1 a, 2 a, 3 b, 4 a: three draw calls; equal depths order by source.
  Quad(panel->GetGameObject(), "w4", 4, &a);
  // The widgets are created out of depth order, so the expected runs can come only from sorting
  // and not from the order of creation.
  Quad(panel->GetGameObject(), "w1", 1, &a);
  Quad(panel->GetGameObject(), "w3", 3, &b);
  QuadWidget* w2 = Quad(panel->GetGameObject(), "w2", 2, &a);
  h.Step();
  const auto& dcs = panel->drawCalls();
  // The lines below index the list, so a wrong size has to stop the test here.
  ASSERT_EQ(dcs.size(), 3u);
  EXPECT_EQ(dcs[0]->source(), &a);
  EXPECT_EQ(dcs[0]->widgetCount(), 2);
  EXPECT_EQ(dcs[0]->depthStart(), 1);
  EXPECT_EQ(dcs[0]->depthEnd(), 2);
  EXPECT_EQ(dcs[1]->source(), &b);
  EXPECT_EQ(dcs[2]->source(), &a);
  EXPECT_EQ(w2->drawCall(), dcs[0].get());
  // A quad has four vertices, and the two widgets of the run share one buffer: w1 takes 0 to 3 and
  // w2 takes 4 to 7.
  EXPECT_EQ(dcs[0]->verts.size(), 8u);

  // Moving w2 above w3 joins it to the last run.
  w2->SetDepth(5);
  h.Step();
  // The order is now w1 a, w3 b, w4 a, w2 a. There are still three runs, but their widget counts
  // go from 2, 1, 1 to 1, 1, 2.
  ASSERT_EQ(panel->drawCalls().size(), 3u);
  EXPECT_EQ(panel->drawCalls()[0]->widgetCount(), 1);
  EXPECT_EQ(panel->drawCalls()[2]->widgetCount(), 2);
  EXPECT_EQ(w2->drawCall(), panel->drawCalls()[2].get());
}

TEST_F(PanelTest, QueuesAndOrdersStepByTwoAndByAHundred) {
  FakeSource a, b;
  UIPanel* back = Panel(rootObject, "back", 1);
  UIPanel* front = Panel(rootObject, "front", 5);
  back->SetSortingOrder(10);
  front->SetSortingOrder(400);
  // The sources alternate a, b, a, so neighbours never share a draw call and three widgets give
  // three.
  for (int i = 0; i < 3; ++i) Quad(back->GetGameObject(), "b", i, i % 2 ? &b : &a);
  Quad(front->GetGameObject(), "f", 0, &a);
  h.Step();
  ASSERT_EQ(back->drawCalls().size(), 3u);
  EXPECT_EQ(back->startingRenderQueue, 3000);
  for (int i = 0; i < 3; ++i) {
    // The queues are 3000, 3002 and 3004, and the sorting orders 10, 110 and 210.
    EXPECT_EQ(back->drawCalls()[i]->renderQueue(), 3000 + 2 * i);
    EXPECT_EQ(back->drawCalls()[i]->finalRenderQueue(), 3000 + 2 * i);
    EXPECT_EQ(back->drawCalls()[i]->sortingOrder(), 10 + 100 * i);
  }
  // The next panel by depth starts after the three of the first.
  EXPECT_EQ(front->startingRenderQueue, 3006);
  // Three draw calls at two queues each give 3000 + 6. The sorting order does not carry over
  // between panels: it starts from the panel's own 400.
  EXPECT_EQ(front->drawCalls()[0]->renderQueue(), 3006);
  EXPECT_EQ(front->drawCalls()[0]->sortingOrder(), 400);

  // Re-sorting by depth swaps the starting queues.
  back->SetDepth(9);
  h.Step();
  // At depth 5 against 9 the front panel now comes first. Its single draw call uses one step of
  // two, so the other panel starts at 3002.
  EXPECT_EQ(front->startingRenderQueue, 3000);
  EXPECT_EQ(back->startingRenderQueue, 3002);
  // The list is kept sorted with the lowest depth first.
  EXPECT_EQ(UIPanel::list().front(), front);
}

TEST_F(PanelTest, AnUnchangedFrameRebuildsNothingAndAChangeRebuildsOnlyItsPanel) {
  FakeSource a;
  UIPanel* p1 = Panel(rootObject, "p1", 0);
  UIPanel* p2 = Panel(rootObject, "p2", 1);
  QuadWidget* w1 = Quad(p1->GetGameObject(), "w1", 0, &a);
  QuadWidget* w2 = Quad(p2->GetGameObject(), "w2", 0, &a);
  h.Step();
  // Taken after the first step, which fills every widget once. From here on any difference is due
  // to the change under test.
  const int r1 = p1->rebuildCount(), r2 = p2->rebuildCount();
  const int f1 = w1->fills, f2 = w2->fills;
  h.Step(3);
  EXPECT_EQ(p1->rebuildCount(), r1);
  EXPECT_EQ(p2->rebuildCount(), r2);
  EXPECT_EQ(w1->fills, f1);

  w1->SetWidth(50);
  h.Step();
  // A new width alters the shape, so both counters of this panel's side go up by one while p2 and
  // w2 stay as they were.
  EXPECT_EQ(p1->rebuildCount(), r1 + 1);
  EXPECT_EQ(p2->rebuildCount(), r2);
  EXPECT_EQ(w1->fills, f1 + 1);
  EXPECT_EQ(w2->fills, f2);

  // Moving a widget re-places its vertices without filling it again.
  w2->GetTransform()->SetLocalPosition({7, 0, 0});
  h.Step();
  EXPECT_EQ(p2->rebuildCount(), r2 + 1);
  EXPECT_EQ(w2->fills, f2);
  // The quad is 100 wide around its centre, so its left edge goes from -50 to -43.
  EXPECT_FLOAT_EQ(p2->drawCalls()[0]->verts[0].x, 7 - 50);
}

TEST_F(PanelTest, AWidgetMovedThroughAParentTransformIsNoticedAndOnlyItsPanelRebuilt) {
  FakeSource a;
  UIPanel* p1 = Panel(rootObject, "p1", 0);
  UIPanel* p2 = Panel(rootObject, "p2", 1);
  rt::GameObject* group = Child(p1->GetGameObject(), "group");
  QuadWidget* w1 = Quad(group, "w1", 0, &a);
  QuadWidget* w2 = Quad(p2->GetGameObject(), "w2", 0, &a);
  h.Step();
  const int r1 = p1->rebuildCount(), r2 = p2->rebuildCount();
  const int f1 = w1->fills, f2 = w2->fills;

  // Another reader clears the has-changed flag; the panel still sees the move.
  group->GetTransform()->SetLocalPosition({0, 9, 0});
  w1->GetTransform()->SetHasChanged(false);
  group->GetTransform()->SetHasChanged(false);
  h.Step();
  EXPECT_EQ(p1->rebuildCount(), r1 + 1);
  EXPECT_EQ(p2->rebuildCount(), r2);
  EXPECT_EQ(w1->fills, f1);
  // Only the group moved, yet the widget's bottom edge goes from -50 to -41, and the fill count
  // above shows that its geometry was reused.
  EXPECT_FLOAT_EQ(p1->drawCalls()[0]->verts[0].y, 9 - 50);

  // Moved twice in one frame: the second place is the one drawn.
  group->GetTransform()->SetLocalPosition({0, 20, 0});
  group->GetTransform()->SetLocalPosition({0, 30, 0});
  h.Step();
  // Two moves in one frame cost one rebuild: the count is 2 for the whole test, one for the move
  // to 9 and one for this pair.
  EXPECT_EQ(p1->rebuildCount(), r1 + 2);
  EXPECT_FLOAT_EQ(p1->drawCalls()[0]->verts[0].y, 30 - 50);

  // Moving a whole panel moves nothing inside its space: no rebuild there.
  p2->GetTransform()->SetLocalPosition({40, 0, 0});
  h.Step();
  EXPECT_EQ(p2->rebuildCount(), r2);
  EXPECT_EQ(w2->fills, f2);
  // Vertices are relative to the panel, so the left edge stays at -50 although the panel now
  // stands at x 40.
  EXPECT_FLOAT_EQ(p2->drawCalls()[0]->verts[0].x, -50);

  // Then an unchanged frame again rebuilds nothing.
  h.Step(2);
  EXPECT_EQ(p1->rebuildCount(), r1 + 2);
  EXPECT_EQ(p2->rebuildCount(), r2);
}

// A panel that grows from scale 0 (a show tween) keeps its widgets' panel-space geometry: it
// must be right from the first frame, since nothing below the panel moves while it grows.
TEST_F(PanelTest, AWidgetInAPanelGrowingFromScaleZeroIsDrawnWhereItStands) {
  struct Case {
    const char* what;
    bool flattenPanelItself;
  };
  // Flattening the parent has to be covered as well: the panel's own scale stays 1 there, but its
  // world matrix collapses all the same.
  for (const Case& c : {Case{"the panel itself at scale 0", true}, Case{"the panel's parent at scale 0", false}}) {
    SCOPED_TRACE(c.what);
    FakeSource a;
    rt::GameObject* holder = Child(rootObject, "holder", {100, 0, 0});
    UIPanel* p = Panel(holder, "p", 0);
    rt::GameObject* group = Child(p->GetGameObject(), "group", {10, 20, 0});
    group->GetTransform()->SetLocalScale({2, 2, 1});
    Quad(group, "w", 0, &a, {5, 0, 0}, 100, 60);
    rt::Transform* flat = c.flattenPanelItself ? p->GetTransform() : holder->GetTransform();
    // With x and y scaled to 0 the panel's world matrix has no inverse, so a widget's place in the
    // panel cannot be worked out by going through world space during this step.
    flat->SetLocalScale({0, 0, 1});
    h.Step();
    flat->SetLocalScale({1, 1, 1});
    h.Step(2);
    ASSERT_EQ(p->drawCalls().size(), 1u);
    const auto& v = p->drawCalls()[0]->verts;
    ASSERT_EQ(v.size(), 4u);
    // Group at (10, 20) scaled 2; the quad at (5, 0) in it, 100 x 60 around its centre.
    EXPECT_FLOAT_EQ(v[0].x, 10 + 2 * (5 - 50));
    // Traced through, the lower left corner is (-80, -40) and the upper right is (120, 80). A
    // placement lost while the scale was 0 would show up here.
    EXPECT_FLOAT_EQ(v[0].y, 20 + 2 * -30);
    EXPECT_FLOAT_EQ(v[2].x, 10 + 2 * (5 + 50));
    EXPECT_FLOAT_EQ(v[2].y, 20 + 2 * 30);
    // Destroyed at once and stepped while the source is still in scope, so the second case begins
    // without the first one's panel.
    rt::Object::DestroyImmediate(holder);
    h.Step();
  }
}

// Panels skip their widgets while nothing below them moved or changed; every kind of change
// must still reach its own panel, and only that one.
TEST_F(PanelTest, EachKindOfChangeRebuildsItsPanelOnlyAndTheNextFrameNothing) {
  FakeSource a, b;
  UIPanel* p0 = Panel(rootObject, "p0", 0);
  UIPanel* p1 = Panel(rootObject, "p1", 1);
  UIPanel* p2 = Panel(rootObject, "p2", 2);
  // p0: group / sub / deep widget, and a plain widget.
  rt::GameObject* group = Child(p0->GetGameObject(), "group", {10, 0, 0});
  rt::GameObject* sub = Child(group, "sub", {0, 10, 0});
  // Its left edge starts at 10 + 0 - 10 = 0 in p0, and moving sub to x 5 should draw it at 5.
  QuadWidget* deep = Quad(sub, "deep", 0, &a, {}, 20, 20);
  QuadWidget* plain0 = Quad(p0->GetGameObject(), "plain0", 1, &a, {100, 0, 0}, 20, 20);
  // p1: a widget holding a nested panel with its own widget.
  QuadWidget* holder = Quad(p1->GetGameObject(), "holder", 0, &a, {}, 40, 40);
  UIPanel* nested = Panel(holder->GetGameObject(), "nested", 3);
  QuadWidget* inner = Quad(nested->GetGameObject(), "inner", 0, &a, {}, 10, 10);
  // p2: two widgets of two sources, and one anchored to a marker outside every panel.
  QuadWidget* first = Quad(p2->GetGameObject(), "first", 0, &a, {}, 20, 20);
  QuadWidget* second = Quad(p2->GetGameObject(), "second", 1, &b, {}, 20, 20);
  rt::GameObject* marker = Child(rootObject, "marker", {300, 0, 0});
  QuadWidget* follower = Quad(p2->GetGameObject(), "follower", 2, &b, {}, 20, 20);
  follower->leftAnchor.Set(marker->GetTransform(), 0, 0);
  // Both sides hang on the marker, at +0 and +30, so the follower spans 300 to 330. With the
  // marker at 200 its centre has to come to 215.
  follower->rightAnchor.Set(marker->GetTransform(), 0, 30);
  h.Step(2);

  // The left edge, in panel space, of the first widget in the given draw call.
  auto drawnX = [](const UIPanel* p, int call) { return p->drawCalls()[static_cast<size_t>(call)]->verts[0].x; };
  // The cases run in order on one scene, and each starts from what the last one left. The size
  // case reads the second widget from draw call 0, which holds only because the depth case has
  // already sent the first widget to the back of the list. Reordering or removing a case can
  // therefore break later ones.
  struct Case {
    const char* what;
    std::function<void()> change;
    // Exactly the panels whose count must rise by one. A panel of the test left out of the list
    // must not rebuild, so an empty list means that nothing does.
    std::vector<const UIPanel*> rebuilt;
    std::function<void()> check;
  } cases[] = {
      {"a deep child's parent moved", [&] { sub->GetTransform()->SetLocalPosition({5, 10, 0}); }, {p0},
       [&] { EXPECT_FLOAT_EQ(drawnX(p0, 0), 10 + 5 - 10); }},
      {"colour", [&] { plain0->SetColor({1, 0, 0, 1}); }, {p0},
       [&] { EXPECT_EQ(p0->drawCalls()[0]->cols[4], (rt::Color{1, 0, 0, 1})); }},
      {"depth", [&] { first->SetDepth(5); }, {p2},
       [&] { EXPECT_EQ(p2->drawCalls().back()->source(), &a); }},
      {"size", [&] { second->SetDimensions(40, 20); }, {p2},
       [&] { EXPECT_FLOAT_EQ(drawnX(p2, 0), -20); }},
      {"deactivated", [&] { deep->GetGameObject()->SetActive(false); }, {p0},
       [&] { EXPECT_EQ(p0->drawCalls()[0]->widgetCount(), 1); }},
      {"activated", [&] { deep->GetGameObject()->SetActive(true); }, {p0},
       [&] { EXPECT_EQ(p0->drawCalls()[0]->widgetCount(), 2); }},
      {"re-parented into another panel", [&] { plain0->GetGameObject()->SetParent(p2->GetGameObject(), false); },
       {p0, p2}, [&] { EXPECT_EQ(plain0->panel(), p2); }},
      {"alpha of a widget above a nested panel", [&] { holder->SetAlpha(0.5f); }, {p1, nested},
       [&] { EXPECT_FLOAT_EQ(nested->drawCalls()[0]->cols[0].a, 0.5f); }},
      {"an anchor target outside the panel moved", [&] { marker->GetTransform()->SetLocalPosition({200, 0, 0}); },
       {p2}, [&] { EXPECT_FLOAT_EQ(follower->GetTransform()->LocalPosition().x, 215); }},
      {"a panel moved as a whole", [&] { p1->GetTransform()->SetLocalPosition({0, 50, 0}); }, {}, [] {}},
      // A widget keeps its panel while only placements change; these change who holds it.
      {"a group re-parented into another panel", [&] { group->SetParent(p2->GetGameObject(), false); }, {p0, p2},
       [&] { EXPECT_EQ(deep->panel(), p2); }},
      {"a panel added between a widget and its panel", [&] { sub->AddComponent<UIPanel>(); }, {p2},
       [&] { EXPECT_EQ(deep->panel(), sub->GetComponent<UIPanel>()); }},
  };
  // Fixed before the cases run, so the panel that the last case adds to sub is not counted, and
  // only p2 is expected there.
  const std::vector<const UIPanel*> all = {p0, p1, p2, nested};
  for (const Case& c : cases) {
    std::vector<int> before;
    for (const UIPanel* p : all) before.push_back(p->rebuildCount());
    c.change();
    h.Step();
    for (size_t i = 0; i < all.size(); ++i) {
      // Checks both directions at once: a panel that missed its change fails, and so does one that
      // rebuilt needlessly or twice.
      const bool expected = std::find(c.rebuilt.begin(), c.rebuilt.end(), all[i]) != c.rebuilt.end();
      EXPECT_EQ(all[i]->rebuildCount(), before[i] + (expected ? 1 : 0))
          << c.what << ", panel " << all[i]->GetGameObject()->Name();
    }
    c.check();
    // The frame after rebuilds nothing anywhere.
    for (size_t i = 0; i < all.size(); ++i) before[i] = all[i]->rebuildCount();
    // Catches a panel that stays marked as changed after rebuilding, which the count of the first
    // frame alone would not show.
    h.Step();
    for (size_t i = 0; i < all.size(); ++i)
      EXPECT_EQ(all[i]->rebuildCount(), before[i])
          << c.what << ", the frame after, panel " << all[i]->GetGameObject()->Name();
  }
  // The alpha set on the holder several cases earlier still reaches through the nested panel, and
  // later changes elsewhere have not disturbed it.
  EXPECT_FLOAT_EQ(inner->finalAlpha(), 0.5f);
}

TEST_F(PanelTest, AlphaIsMultipliedDownTheTree) {
  FakeSource a;
  UIPanel* outer = Panel(rootObject, "outer", 0);
  UIPanel* inner = Panel(outer->GetGameObject(), "inner", 1);
  QuadWidget* parentWidget = Quad(inner->GetGameObject(), "parent", 0, &a);
  QuadWidget* child = Quad(parentWidget->GetGameObject(), "child", 1, &a);
  outer->SetAlpha(0.5f);
  parentWidget->SetAlpha(0.5f);
  child->SetAlpha(0.8f);
  h.Step();
  EXPECT_FLOAT_EQ(child->finalAlpha(), 0.5f * 0.5f * 0.8f);
  // The parent's quad fills colours 0 to 3, so index 4 is the first corner of the child: 0.5 * 0.5
  // * 0.8 = 0.2.
  EXPECT_FLOAT_EQ(inner->drawCalls()[0]->cols[4].a, 0.2f);
  outer->SetAlpha(1);
  h.Step();
  // With the outer panel back at 1, 0.5 * 0.8 remains. The child was not touched, so the change
  // has to come down through the inner panel.
  EXPECT_FLOAT_EQ(child->finalAlpha(), 0.4f);
  // A widget at alpha 0 is not drawn.
  parentWidget->SetAlpha(0);
  h.Step();
  // The child goes as well, since its product is now 0 too, and a panel with nothing to draw keeps
  // no draw call.
  EXPECT_TRUE(inner->drawCalls().empty());
}

TEST_F(PanelTest, DrawCallChangedCallbacksRunWhenAWidgetMovesToAnotherDrawCall) {
  FakeSource a, b;
  UIPanel* panel = Panel(rootObject, "panel", 0);
  QuadWidget* w = Quad(panel->GetGameObject(), "w", 2, &a);
  int calls = 0;
  int seenQueue = -1;
  // The callback may run while the widget has no draw call, hence the null check. The returned id
  // is what removes it again.
  const int id = w->AddDrawCallChanged([&] {
    ++calls;
    seenQueue = w->drawCall() ? w->drawCall()->renderQueue() : -1;
  });
  h.Step();
  // Getting a first draw call already counts as a change.
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(seenQueue, 3000);
  h.Step(2);
  EXPECT_EQ(calls, 1);
  // A different source at a lower depth takes the first draw call and queue 3000, which pushes w
  // into the second at 3002.
  Quad(panel->GetGameObject(), "under", 1, &b);
  h.Step();
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(seenQueue, 3002);  // the callback sees the queue of the new draw call
  w->RemoveDrawCallChanged(id);
  w->GetGameObject()->SetActive(false);
  h.Step();
  // Deactivating the widget takes it out of drawing, but the callback was removed beforehand, so
  // the count stays.
  EXPECT_EQ(calls, 2);
}

TEST_F(PanelTest, RebuildAllDrawCallsFillsEveryWidgetAtOnce) {
  FakeSource a;
  UIPanel* panel = Panel(rootObject, "panel", 0);
  QuadWidget* w = Quad(panel->GetGameObject(), "w", 0, &a);
  h.Step();
  const int fills = w->fills;
  const int rebuilds = panel->rebuildCount();
  panel->RebuildAllDrawCalls();
  // No step lies between the call and this check: the rebuild happens inside the call and refills
  // a widget that has not changed.
  EXPECT_EQ(w->fills, fills + 1);
  EXPECT_EQ(panel->rebuildCount(), rebuilds + 1);
  EXPECT_EQ(panel->drawCalls().size(), 1u);
}

}  // namespace
}  // namespace ui_test

namespace ui_test {
namespace {

class ClipTest : public UITest {};

TEST_F(ClipTest, FinalRegionIsTheBaseMovedByTheOffsetAndClipMoveIsRaised) {
  UIPanel* p = Panel(rootObject, "clip", 0);
  p->SetClipping(UIPanel::Clipping::SoftClip);
  // The four values are centre x, centre y, width and height.
  p->SetBaseClipRegion({10, 20, 200, 100});
  int moves = 0;
  rt::ScopedConnection c = p->onClipMove().Connect([&](UIPanel* who) {
    EXPECT_EQ(who, p);
    ++moves;
  });
  p->SetClipOffset({5, -5});
  p->SetClipOffset({5, -5});
  // The second call sets the same offset again and must not raise the event, so listeners hear
  // only of real moves.
  EXPECT_EQ(moves, 1);
  const rt::Vector4 f = p->finalClipRegion();
  EXPECT_FLOAT_EQ(f.x, 15);
  EXPECT_FLOAT_EQ(f.y, 15);
  EXPECT_FLOAT_EQ(f.z, 200);
  const rt::Vector4 r = p->drawCallClipRange();
  // The clip range holds half sizes where the region holds full ones: 200 by 100 becomes 100 by
  // 50.
  EXPECT_FLOAT_EQ(r.z, 100);
  EXPECT_FLOAT_EQ(r.w, 50);
  p->SetBaseClipRegion({0, 0, 50, 50});
  // A new base region raises the event as well, not only a new offset.
  EXPECT_EQ(moves, 2);
  // Corners of a clipping panel are its region.
  EXPECT_EQ(p->localCorners()[0], (rt::Vector3{-20, -30, 0}));
  // Without clipping the panel covers the screen in virtual pixels.
  UIPanel* plain = Panel(rootObject, "plain", 1);
  EXPECT_FLOAT_EQ(plain->finalClipRegion().z, 1280);
  EXPECT_FLOAT_EQ(plain->finalClipRegion().w, 720);
}

TEST_F(ClipTest, SoftClipKeepsConstrainedTargetsInsideTheSoftness) {
  FakeSource a;
  UIPanel* p = Panel(rootObject, "clip", 0);
  p->SetClipping(UIPanel::Clipping::SoftClip);
  p->SetBaseClipRegion({0, 0, 200, 100});
  p->SetClipSoftness({10, 4});
  QuadWidget* w = Quad(p->GetGameObject(), "w", 0, &a, {90, 0, 0}, 20, 20);
  // The true asks for the move at once, so the position can be read without a step. The return
  // value tells whether the target had to move.
  EXPECT_TRUE(p->ConstrainTargetToBounds(w->GetTransform(), true));
  // The right edge 100 is brought back to 100 - softness 10.
  EXPECT_NEAR(w->GetTransform()->LocalPosition().x, 80, 1e-4f);
  // The target already fits, so a second call has nothing to do and returns false.
  EXPECT_FALSE(p->ConstrainTargetToBounds(w->GetTransform(), true));
  EXPECT_FALSE(p->IsVisible(p->GetTransform()->TransformPoint({150, 0, 0})));
  // Visibility goes by the hard edge at 100: x 99 still counts, although it lies beyond the limit
  // of 90 used for constraining.
  EXPECT_TRUE(p->IsVisible(p->GetTransform()->TransformPoint({99, 0, 0})));
}

TEST_F(ClipTest, ConstrainButDontClipConstrainsWithoutSoftnessAndHidesNothing) {
  FakeSource a;
  UIPanel* p = Panel(rootObject, "constrain", 0);
  p->SetClipping(UIPanel::Clipping::ConstrainButDontClip);
  p->SetBaseClipRegion({0, 0, 200, 100});
  p->SetClipSoftness({10, 4});
  QuadWidget* w = Quad(p->GetGameObject(), "w", 0, &a, {0, 60, 0}, 20, 20);
  EXPECT_FALSE(p->hasClipping());
  EXPECT_TRUE(p->IsVisible(p->GetTransform()->TransformPoint({500, 0, 0})));
  EXPECT_TRUE(p->ConstrainTargetToBounds(w->GetTransform(), true));
  // The top edge at 70 is brought to the region's edge at 50, so the centre lands at 40. Had the
  // softness of 4 been applied, it would be 36.
  EXPECT_NEAR(w->GetTransform()->LocalPosition().y, 40, 1e-4f);
  h.Step();
  EXPECT_EQ(p->drawCalls().size(), 1u);
}

TEST_F(ClipTest, AnchoredClippingPanelSizesItsRegion) {
  FakeSource a;
  UIPanel* outer = Panel(rootObject, "outer", 0);
  QuadWidget* frame = Quad(outer->GetGameObject(), "frame", 0, &a, {}, 300, 200);
  UIPanel* view = Panel(frame->GetGameObject(), "view", 1);
  view->SetClipping(UIPanel::Clipping::SoftClip);
  // The offsets are left, bottom, right and top from the frame's matching sides, so 300 by 200
  // becomes 280 by 180.
  view->SetAnchor(frame->GetTransform(), 10, 10, -10, -10);
  h.Step();
  EXPECT_FLOAT_EQ(view->finalClipRegion().z, 280);
  EXPECT_FLOAT_EQ(view->finalClipRegion().w, 180);
  frame->SetWidth(400);
  h.Step();
  // Only the frame was resized. The view follows through its anchors within one step, giving 400 -
  // 20.
  EXPECT_FLOAT_EQ(view->finalClipRegion().z, 380);
}

}  // namespace
}  // namespace ui_test
