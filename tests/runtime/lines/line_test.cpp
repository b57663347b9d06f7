/*
 * Builds lines with Line::Make, draws them and reads back the mesh that Draw fills, either
 * directly or projected through the camera into pixels. The camera and the mesh-lines switch are
 * static settings of Lines, so the fixture resets them around every test. A line's mesh changes on
 * Draw, while dynamic visibility acts on the renderer during a frame, so those tests call h.Step()
 * before they look at it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine_harness.h"
#include "engine_log_capture.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/math/quaternion.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/render/material.h"
#include "runtime/engine/render/mesh.h"
#include "runtime/engine/render/renderer.h"
#include "runtime/engine/screen.h"
#include "runtime/lines/line.h"
#include "runtime/lines/line_mesh.h"
#include "runtime/lines/lines.h"

namespace lines_test {
namespace {

using rt::Vector2;
using rt::Vector3;
using rt::lines::Line;
using rt::lines::Lines;
using rt::lines::LineType;

// An orthographic camera at z -10 looking along +z over a 200 x 100 screen: x -10..10,
// y -5..5, ten pixels a world unit.
class LineTest : public ::testing::Test {
 protected:
  LineTest() {
    rt::Screen::SetResolution(200, 100);
    Lines::Reset();
    rt::GameObject* g = rt::GameObject::Create("cam");
    g->GetTransform()->SetPosition({0, 0, -10});
    camera = g->AddComponent<rt::Camera>();
    camera->SetOrthographic(true);
    // Half the view's height: 100 pixels over 2 * 5 units gives ten pixels a unit, and the 2:1
    // screen makes the half width 10. The expected numbers in the tests below rest on this.
    camera->SetOrthographicSize(5);
    Lines::SetCamera(camera);
  }
  // Lines and Screen keep static state that the next test would inherit. This body runs before the
  // member h is destroyed, so the engine is still up for the reset.
  ~LineTest() override {
    Lines::Reset();
    rt::Screen::Reset();
  }
  static void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
  }
  // As a member it is built before the constructor's body creates the camera.
  testing_support::EngineHarness h;
  // Not owned here: some tests destroy its object, after which this pointer must not be used until
  // it is set again.
  rt::Camera* camera;
};

TEST_F(LineTest, DiscreteOutlineWithAColourPerSegmentAndAWidthInPixels) {
  Lines::SetUseMeshLines(true);
  const Vector2 c0{0, 0}, c1{0, 2}, c2{4, 2}, c3{4, 0};
  auto mat = std::make_shared<rt::Material>(std::shared_ptr<rt::Shader>());
  // A discrete line takes its points in pairs, so each inner corner is given twice: eight points
  // make four separate segments.
  Line* line = Line::Make("Outline_7", std::vector<Vector2>{c0, c1, c1, c2, c2, c3, c3, c0}, mat, 2, LineType::Discrete);
  EXPECT_EQ(line->SegmentCount(), 4);
  const rt::Color colours[] = {rt::Color(1, 0, 0, 1), rt::Color(0, 1, 0, 1), rt::Color(0, 0, 1, 1), rt::Color(1, 1, 1, 0.5f)};
  line->SetColors({colours[0], colours[1], colours[2], colours[3]});
  line->SetLayer(9);
  line->SetSortingLayerName("Default");
  line->SetSortingOrder(1000);
  // With mesh lines on, the draw depth does not move the points: the vertices below are still
  // expected at z 0.
  line->SetDrawDepth(1);
  ASSERT_TRUE(line->Draw());

  EXPECT_EQ(line->GetGameObject()->Name(), "Outline_7");
  EXPECT_EQ(line->Layer(), 9);
  EXPECT_EQ(line->Renderer()->SortingOrder(), 1000);
  EXPECT_EQ(line->Renderer()->SharedMaterial(), mat);
  const rt::Mesh& mesh = *line->GetMesh();
  // Each segment has four vertices of its own and two triangles: 4 * 4 = 16 vertices, 4 * 6 = 24
  // indices.
  ASSERT_EQ(mesh.VertexCount(), 16);
  EXPECT_EQ(mesh.Triangles().size(), 24u);
  // Segment s owns vertices s * 4 to s * 4 + 3, and all four carry its colour.
  for (int s = 0; s < 4; ++s)
    for (int v = 0; v < 4; ++v) EXPECT_EQ(mesh.Colors32()[static_cast<size_t>(s * 4 + v)], colours[s].ToColor32()) << s;
  // The first segment runs up x = 0: 2 pixels wide is 0.2 world units across it.
  ExpectNear(mesh.Vertices()[0], {0.1f, 0, 0});
  // The four corners go round the segment: 0 and 1 are the two sides of its start, 2 and 3 those
  // of its end, with 1 and 2 on the same side. Other tests here pick vertices by this order.
  ExpectNear(mesh.Vertices()[1], {-0.1f, 0, 0});
  ExpectNear(mesh.Vertices()[2], {-0.1f, 2, 0});
  ExpectNear(mesh.Vertices()[3], {0.1f, 2, 0});
  // Extents are half the size: the upright sides at x 0 and x 4 reach from -0.1 to 4.1, and 4.2 /
  // 2 = 2.1.
  EXPECT_NEAR(mesh.GetBounds().extents.x, 2.1f, 1e-4f);

  // A wider line drawn again: the mesh follows only when drawn.
  line->SetLineWidth(10);
  ExpectNear(line->GetMesh()->Vertices()[0], {0.1f, 0, 0});
  line->Draw();
  // Ten pixels are one world unit, half of it on each side of x = 0.
  ExpectNear(line->GetMesh()->Vertices()[0], {0.5f, 0, 0});
}

TEST_F(LineTest, ContinuousZeroLengthAndColourCounts) {
  Lines::SetUseMeshLines(true);
  // Neighbouring segments of a continuous line share a point, so four points make three segments.
  // The repeated {1, 0} gives the middle one no length.
  Line* line = Line::Make("c", std::vector<Vector2>{{0, 0}, {1, 0}, {1, 0}, {1, 1}}, nullptr, 1, LineType::Continuous);
  EXPECT_EQ(line->SegmentCount(), 3);
  // Has to exist before SetColors, whose warning it is there to catch.
  testing_support::EngineLogCapture log;
  line->SetColors({rt::Color(1, 0, 0, 1)});  // one colour for three segments
  EXPECT_TRUE(log.Has(rt::LogType::Warning, "1 colours for 3 segments"));
  line->Draw();
  const rt::Mesh& mesh = *line->GetMesh();
  // The zero-length segment keeps its four vertices, so s * 4 still finds the start of segment s;
  // it only loses its six indices.
  EXPECT_EQ(mesh.VertexCount(), 12);
  EXPECT_EQ(mesh.Triangles().size(), 12u) << "the zero-length middle segment has no triangles";
  EXPECT_EQ(mesh.Colors32()[0], rt::Color(1, 0, 0, 1).ToColor32());
  // Vertex 8 opens the third segment, which was given no colour and stays white.
  EXPECT_EQ(mesh.Colors32()[8], (rt::Color32{255, 255, 255, 255}));
  // A single point makes no segment.
  EXPECT_EQ(Line::Make("few", std::vector<Vector2>{{0, 0}}, nullptr, 1)->SegmentCount(), 0);
}

TEST_F(LineTest, PerspectivePointsKeepTheirWidthInPixelsAtEveryDistance) {
  camera->SetOrthographic(false);
  camera->SetFieldOfView(60);
  // The two depths lie 10 and 40 units ahead of the camera at z -10. A width fixed in world units
  // would look four times narrower at the far one. UseMeshLines is not switched on here.
  Line* line = Line::Make("p", std::vector<Vector3>{{-1, 0, 0}, {1, 0, 0}, {-1, 0, 30}, {1, 0, 30}}, nullptr, 4);
  ASSERT_TRUE(line->Draw());
  const rt::Mesh& mesh = *line->GetMesh();
  for (int s = 0; s < 2; ++s) {
    // The two sides of the segment's start, taken back to pixels. Their distance is the drawn
    // width; Magnitude counts depth too, so the corners must also lie at nearly the same depth.
    const Vector3 a = camera->WorldToScreenPoint(mesh.Vertices()[static_cast<size_t>(s * 4)]);
    const Vector3 b = camera->WorldToScreenPoint(mesh.Vertices()[static_cast<size_t>(s * 4 + 1)]);
    EXPECT_NEAR((a - b).Magnitude(), 4, 1e-2f) << "segment " << s;
  }
  // Behind the camera: nothing to draw.
  line->Points3() = {{-1, 0, -20}, {1, 0, -20}};
  // z -20 is ten units behind the camera. The redraw must also remove the triangles left by the
  // first draw.
  line->Draw();
  EXPECT_TRUE(line->GetMesh()->Triangles().empty());
}

TEST_F(LineTest, ScreenPointsWhenMeshLinesAreOffAndDrawDepth) {
  // The state after Lines::Reset. In this mode Vector2 points are screen pixels, not world units.
  ASSERT_FALSE(Lines::UseMeshLines());
  Line* low = Line::Make("low", std::vector<Vector2>{{100, 50}, {150, 50}}, nullptr, 2);
  Line* high = Line::Make("high", std::vector<Vector2>{{100, 50}, {150, 50}}, nullptr, 2);
  // The other line keeps its default depth, so the two differ in nothing but this and their names.
  high->SetDrawDepth(5);
  low->Draw();
  high->Draw();
  const Vector3 s = camera->WorldToScreenPoint(low->GetMesh()->Vertices()[0]);
  EXPECT_NEAR(s.x, 100, 1e-3f);
  EXPECT_NEAR(s.y, 49, 1e-3f);
  const Vector3 e = camera->WorldToScreenPoint(low->GetMesh()->Vertices()[2]);
  EXPECT_NEAR(e.x, 150, 1e-3f);
  EXPECT_NEAR(e.y, 51, 1e-3f);
  // Anything nearer than the near plane would be clipped away.
  EXPECT_GT(s.z, camera->NearClipPlane());
  EXPECT_LT(camera->WorldToScreenPoint(high->GetMesh()->Vertices()[0]).z, s.z) << "deeper lies nearer";
}

TEST_F(LineTest, DrawTransformMatrixAndAParentableObject) {
  Lines::SetUseMeshLines(true);
  rt::GameObject* space = rt::GameObject::Create("space");
  space->GetTransform()->SetPosition({5, 0, 0});
  space->GetTransform()->SetLocalScale({2, 2, 2});
  Line* line = Line::Make("t", std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}}, nullptr, 2);
  line->SetDrawTransform(space->GetTransform());
  line->SetMatrix(rt::Matrix4x4::TRS({0, 1, 0}, rt::Quaternion::Identity(), Vector3::One()));
  // The order shows in y: matrix first gives 1 * 2 = 2, while the draw transform first would leave
  // y at 1.
  line->Draw();
  // (0, 1, 0) through the matrix, then the draw transform: (5, 2, 0) to (7, 2, 0).
  ExpectNear(line->GetMesh()->Vertices()[0], {5, 1.9f, 0});
  // The draw transform doubles lengths but not the width: 2 pixels are still 0.2 units, from y 1.9
  // to 2.1.
  ExpectNear(line->GetMesh()->Vertices()[2], {7, 2.1f, 0});

  // Parented and moved after drawing: the drawn line goes with its object.
  rt::GameObject* holder = rt::GameObject::Create("holder");
  line->GetTransform()->SetParent(holder->GetTransform(), true);
  holder->GetTransform()->SetPosition({0, -3, 0});
  // No redraw after the move: the line's centre at y 2 is carried down 3 by its parent.
  EXPECT_NEAR(line->Renderer()->GetBounds().center.y, -1, 1e-4f);
  line->GetGameObject()->SetActive(false);
  EXPECT_FALSE(line->Renderer()->IsActiveAndEnabled());
}

TEST_F(LineTest, DynamicVisibilityHidesALineOutOfViewWithoutTouchingItsColours) {
  Lines::SetUseMeshLines(true);
  Line* line = Line::Make("v", std::vector<Vector2>{{0, 0}, {2, 0}}, nullptr, 2);
  line->SetColor(rt::Color(0.2f, 0.4f, 0.6f, 0.8f));
  // Registers the line with the pass that switches its renderer on and off in each frame.
  line->SetDynamicVisibility(true);
  line->Draw();
  // A copy taken while the line is visible, to show later that hiding switches the renderer and
  // leaves the vertex colours alone.
  const std::vector<rt::Color32> colours = line->GetMesh()->Colors32();
  h.Step();
  EXPECT_TRUE(line->Renderer()->Enabled());
  camera->GetTransform()->SetPosition({50, 0, -10});  // the line is now far left of the view
  h.Step();
  EXPECT_FALSE(line->Renderer()->Enabled());
  EXPECT_EQ(line->GetMesh()->Colors32(), colours);
  // The view now spans x 1.5 to 21.5 and the line ends at 2, so a partly visible line must be
  // shown.
  camera->GetTransform()->SetPosition({11.5f, 0, -10});  // its right end just inside the left edge
  h.Step();
  EXPECT_TRUE(line->Renderer()->Enabled());
  EXPECT_EQ(line->GetMesh()->Colors32(), colours);

  // Unregistered: shown whatever the view.
  camera->GetTransform()->SetPosition({50, 0, -10});
  h.Step();
  EXPECT_FALSE(line->Renderer()->Enabled());
  // Asked for while the line is hidden: the renderer must be switched on again, or the line would
  // stay invisible with nothing left to bring it back.
  line->SetDynamicVisibility(false);
  h.Step();
  EXPECT_TRUE(line->Renderer()->Enabled());
  // A line that does not follow the view stays on too.
  Line* fixed = Line::Make("fixed", std::vector<Vector2>{{0, 0}, {2, 0}}, nullptr, 2);
  fixed->Draw();
  h.Step();
  EXPECT_TRUE(fixed->Renderer()->Enabled());
}

// The pass keeps each line's answer while its view and the line's bounds hold the same bits.
// Every input of the answer changes in turn (most steps flip it, so a kept answer that missed
// the change would show); after each frame the renderer must be on exactly when a check from
// scratch finds its bounds in the package camera's view.
TEST_F(LineTest, DynamicVisibilityAfterEveryChangeIsTheAnswerFromScratch) {
  Lines::SetUseMeshLines(true);
  rt::GameObject* holder = rt::GameObject::Create("holder");
  // Drawn at world x 30..32, then carried to 7..9 (the view shows -10..10): turned half round
  // its object's origin, it lies far outside.
  Line* line = Line::Make("v", std::vector<Vector2>{{30, 0}, {32, 0}}, nullptr, 2);
  line->GetTransform()->SetParent(holder->GetTransform(), true);
  line->SetDynamicVisibility(true);
  line->Draw();
  // Moves the object without redrawing. This offset of -23 stays in force for most rows below, so
  // x in a mesh's own space is 23 more than in the world.
  line->GetTransform()->SetLocalPosition({-23, 0, 0});
  rt::MeshFilter* filter = line->GetGameObject()->GetComponent<rt::MeshFilter>();
  // Kept so that later rows can put the line's own mesh back on the filter.
  const std::shared_ptr<rt::Mesh> own = line->GetMesh();
  auto elsewhere = std::make_shared<rt::Mesh>("elsewhere");
  elsewhere->SetVertices({{40, 0, 0}, {42, 1, 0}});  // world x 17..19
  elsewhere->RecalculateBounds();
  // Read before any row changes them, so that the rows can restore the exact values.
  const float nearClip = camera->NearClipPlane(), farClip = camera->FarClipPlane();
  rt::Camera* other = nullptr;
  // Asks Lines for its camera each time, so a switched or destroyed camera is followed. No camera
  // counts as out of view.
  auto fromScratch = [&] {
    rt::Camera* c = Lines::GetCamera();
    rt::MeshRenderer* r = line->GetGameObject()->GetComponent<rt::MeshRenderer>();
    return c && rt::lines::BoundsInView(r->GetBounds(), rt::lines::ViewMapping(*c));
  };
  // Has the fixture camera's projection settings, so only the position makes a difference.
  auto placeCamera = [&](Vector3 at) {
    rt::GameObject* g = rt::GameObject::Create("cam");
    g->GetTransform()->SetPosition(at);
    rt::Camera* c = g->AddComponent<rt::Camera>();
    c->SetOrthographic(true);
    c->SetOrthographicSize(5);
    return c;
  };
  // Changes add up: a row starts from whatever the rows before it left, so rows cannot be
  // reordered or removed freely.
  struct Step {
    const char* what;
    // True demands that the answer differ from the one before. False demands nothing: the answer
    // may change or stay.
    bool flips;
    std::function<void()> change;
  };
  // The line lies at world x 7..9, ten units from the camera. Turned half round, its own 30..32
  // becomes -32..-30, so it lands at -55..-53. An orthographic size of 3 gives a half width of 6,
  // and half the viewport or a square screen gives 5, all short of 7. A near plane at 20 or a far
  // plane at 5 leaves out distance 10.
  const Step steps[] = {
      {"nothing changed", false, [] {}},
      {"the line moved out", true, [&] { line->GetTransform()->SetLocalPosition({40, 0, 0}); }},
      {"the line moved back", true, [&] { line->GetTransform()->SetLocalPosition({-23, 0, 0}); }},
      {"the parent moved out", true, [&] { holder->GetTransform()->SetPosition({0, 40, 0}); }},
      {"the parent moved back", true, [&] { holder->GetTransform()->SetPosition({0, 0, 0}); }},
      {"set to the same place", false, [&] { holder->GetTransform()->SetPosition({0, 0, 0}); }},
      {"the line turned half round its origin", true,
       [&] { line->GetTransform()->SetLocalRotation(rt::Quaternion::Euler({0, 0, 180})); }},
      {"the line turned back", true, [&] { line->GetTransform()->SetLocalRotation(rt::Quaternion::Identity()); }},
      {"the camera moved", true, [&] { camera->GetTransform()->SetPosition({40, 0, -10}); }},
      {"the camera moved back", true, [&] { camera->GetTransform()->SetPosition({0, 0, -10}); }},
      {"the camera turned away", true,
       [&] { camera->GetTransform()->SetRotation(rt::Quaternion::Euler({0, 180, 0})); }},
      {"the camera turned back", true, [&] { camera->GetTransform()->SetRotation(rt::Quaternion::Identity()); }},
      {"a smaller orthographic size", true, [&] { camera->SetOrthographicSize(3); }},
      {"the orthographic size again", true, [&] { camera->SetOrthographicSize(5); }},
      {"the near plane beyond the line", true, [&] { camera->SetNearClipPlane(20); }},
      {"the near plane again", true, [&] { camera->SetNearClipPlane(nearClip); }},
      {"the far plane before the line", true, [&] { camera->SetFarClipPlane(5); }},
      {"the far plane again", true, [&] { camera->SetFarClipPlane(farClip); }},
      {"half the viewport", true, [&] { camera->SetRect({0, 0, 0.5f, 1}); }},
      {"the whole viewport", true, [&] { camera->SetRect({0, 0, 1, 1}); }},
      {"a square screen", true, [&] { rt::Screen::SetResolution(100, 100); }},
      {"the wide screen again", true, [&] { rt::Screen::SetResolution(200, 100); }},
      {"perspective, narrow", true,
       [&] {
         // Ten units away, a 10 degree view is only about 1.7 units to each side, so 7..9 is
         // outside. The 90 degrees of the next row give 20.
         camera->SetOrthographic(false);
         camera->SetFieldOfView(10);
       }},
      {"a wide field of view", true, [&] { camera->SetFieldOfView(90); }},
      {"orthographic again", false, [&] { camera->SetOrthographic(true); }},
      {"drawn elsewhere", true,
       [&] {
         line->Points2() = {{60, 0}, {62, 0}};
         line->Draw();
       }},
      {"drawn back", true,
       [&] {
         // The points are world places although the object sits at -23. If Draw did not allow for
         // that, the line would land at -16..-14, out of view, and the row would not flip.
         line->Points2() = {{7, 0}, {9, 0}};
         line->Draw();
       }},
      {"someone else switched the renderer off", false, [&] { line->Renderer()->SetEnabled(false); }},
      {"another mesh, elsewhere", true, [&] { filter->SetSharedMesh(elsewhere); }},
      {"the line's own mesh again", true, [&] { filter->SetSharedMesh(own); }},
      {"the other mesh moved", false,
       [&] {
         // Changed while it is not on the filter, so the line is not affected yet. Once put on,
         // 30..31 lies at world 7..8.
         elsewhere->SetVertices({{30, 0, 0}, {31, 1, 0}});
         elsewhere->RecalculateBounds();
       }},
      {"that mesh, now in view", false, [&] { filter->SetSharedMesh(elsewhere); }},
      {"that mesh moved out", true,
       [&] {
         // Now the mesh is in use and is changed in place: the filter still holds the same mesh,
         // and only its bounds tell that the line has moved to 37..39.
         elsewhere->SetVertices({{60, 0, 0}, {62, 1, 0}});
         elsewhere->RecalculateBounds();
       }},
      {"no mesh", false, [&] { filter->SetSharedMesh(nullptr); }},
      {"the line's own mesh after none", false, [&] { filter->SetSharedMesh(own); }},
      {"another camera, elsewhere", true, [&] { Lines::SetCamera(other = placeCamera({40, 0, -10})); }},
      {"the first camera again", true, [&] { Lines::SetCamera(camera); }},
      {"no camera", true,
       [&] {
         // Both cameras go, so Lines has none to give. Until the next row assigns a new one,
         // camera points at a destroyed component, so no row that uses it may come between.
         rt::Object::DestroyImmediate(other->GetGameObject());
         rt::Object::DestroyImmediate(camera->GetGameObject());
       }},
      {"a camera where the first was", true, [&] { Lines::SetCamera(camera = placeCamera({0, 0, -10})); }},
      {"nothing changed at the end", false, [] {}},
  };
  // One frame before the first comparison, so that the pass has already kept an answer, and an
  // in-view one, for the first row to test.
  h.Step();
  bool before = fromScratch();
  ASSERT_TRUE(before);
  ASSERT_TRUE(line->Renderer()->Enabled());
  for (const Step& step : steps) {
    step.change();
    // The frame comes between the change and the fresh check, so both judge the same state.
    h.Step();
    const bool expected = fromScratch();
    // Also covers the row that switches the renderer off by hand: the answer is unchanged, yet the
    // pass must switch it on again.
    EXPECT_EQ(line->Renderer()->Enabled(), expected) << step.what;
    if (step.flips) {
      EXPECT_NE(expected, before) << step.what << ": the step was meant to change the answer";
    }
    before = expected;
  }
}

TEST_F(LineTest, DestroyEndsTheLineAndItsRegistration) {
  Lines::SetUseMeshLines(true);
  Line* line = Line::Make("d", std::vector<Vector2>{{0, 0}, {2, 0}}, nullptr, 2);
  line->SetDynamicVisibility(true);
  line->Draw();
  // This handle keeps the mesh alive past the line, so that it can be seen to have been emptied.
  std::shared_ptr<rt::Mesh> mesh = line->GetMesh();
  // Reads as null once the object is destroyed, where a plain pointer would dangle.
  rt::Ref<rt::GameObject> object = line->GetGameObject();
  // Takes the pointer by reference and sets it to null.
  Line::Destroy(line);
  EXPECT_EQ(line, nullptr);
  EXPECT_EQ(object.Get(), nullptr);
  EXPECT_EQ(mesh->VertexCount(), 0);
  h.Step(2);  // the visibility pass no longer sees it
  Line::Destroy(line);  // a second destroy is harmless
}

TEST_F(LineTest, DrawWithoutACameraLeavesNoMesh) {
  Lines::SetUseMeshLines(true);
  // Make still works with no camera; it is Draw that needs one.
  rt::Object::DestroyImmediate(camera->GetGameObject());
  Line* line = Line::Make("n", std::vector<Vector2>{{0, 0}, {2, 0}}, nullptr, 2);
  testing_support::EngineLogCapture log;
  EXPECT_FALSE(line->Draw());
  EXPECT_TRUE(log.Has(rt::LogType::Warning, "no camera"));
  // The mesh object exists even so, with nothing in it.
  EXPECT_EQ(line->GetMesh()->VertexCount(), 0);
}

}  // namespace
}  // namespace lines_test
