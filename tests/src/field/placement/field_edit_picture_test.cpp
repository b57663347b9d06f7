// The picture of the edit mode: a 10 x 10 room with its floor and two walls, placed objects
// standing on their footprints in the depth sort's order, one object attached and moved onto
// another (its footprint red: it may not stay there), and a wrongly placed object marked.
// QM_HOME_EDIT_PNG names a file to keep the picture in (docs/home-edit-mode.png).

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>

#include "assets/qm_asset_bundles_mgr.h"
#include "assets/qm_load_asset.h"
#include "build_paths.h"
#include "field/placement/qm_flat_tile_ctrl.h"
#include "field/placement/qm_placed_block_body.h"
#include "field/placement/qm_room_edit_windows.h"
#include "../../field_placement_fixture.h"
#include "foundation/util/qm_game_layers.h"
#include "runtime/base/file_io.h"
#include "runtime/engine/render/material.h"
#include "runtime/engine/render/mesh.h"
#include "runtime/engine/render/renderer.h"
#include "runtime/engine/render/screen_capture.h"
#include "runtime/engine/render/world_renderer.h"

namespace field_placement_test {
namespace {

// The colours come from the mesh's vertices; Draw passes white as the tint so that they show
// unchanged. The queue decides what is drawn over what.
std::shared_ptr<rt::Material> Flat(rt::Color tint, int queue) {
  auto m = std::make_shared<rt::Material>(nullptr);
  m->SetRenderQueue(queue);
  m->SetMainColor(tint);
  m->SetFloat(rt::WorldRenderer::BlendModeId(), 0);
  return m;
}

// Quads (four corners each) with a colour each, in order.
std::shared_ptr<rt::Mesh> Quads(const std::vector<std::array<rt::Vector3, 4>>& quads, const std::vector<rt::Color32>& colors) {
  // Each quad adds four vertices of its own and shares none, so neighbours can differ in colour
  // without blending. There must be at least as many colours as quads.
  std::vector<rt::Vector3> v;
  std::vector<rt::Color32> c;
  std::vector<int> t;
  for (size_t i = 0; i < quads.size(); ++i) {
    // Taken before the corners are appended, so it is the index of this quad's first corner: 0 for
    // the first quad, 4 for the second.
    const int b = static_cast<int>(v.size());
    v.insert(v.end(), quads[i].begin(), quads[i].end());
    c.insert(c.end(), 4, colors[i]);
    // Two triangles along the diagonal from corner 0 to corner 2. The corners must go round the
    // edge in order; the second quad gives 4, 5, 6 and 4, 6, 7.
    t.insert(t.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
  }
  auto mesh = std::make_shared<rt::Mesh>("quads");
  mesh->SetVertices(v);
  mesh->SetColors32(c);
  mesh->SetTriangles(t);
  return mesh;
}

class FieldEditPictureTest : public FieldPlacementTest {
 protected:
  rt::GameObject* Draw(const char* name, std::shared_ptr<rt::Mesh> mesh, int queue, rt::Transform* parent = nullptr) {
    auto* go = rt::GameObject::Create(name);
    if (parent) go->GetTransform()->SetParent(parent, false);
    go->AddComponent<rt::MeshFilter>()->SetSharedMesh(std::move(mesh));
    go->AddComponent<rt::MeshRenderer>()->SetSharedMaterial(Flat(rt::Color::White(), queue));
    // A quad with a parent is destroyed with that parent, so only the free ones are kept for the
    // clean-up at the end of the test.
    if (!parent) drawn_.push_back(go);
    return go;
  }
  void Body(QmPlacementObject* object, rt::Color32 colour, float height) {
    // Works only for objects whose template has a child named "Draw" that carries the block body.
    // A failed check leaves this helper, not the whole test.
    auto* body = object->GetGameObject()->GetTransform()->Find("Draw")->GetGameObject()->GetComponent<QmPlacedBlockBody>();
    ASSERT_NE(body, nullptr);
    body->Colour = colour;
    body->Height = height;
    // The new colour and height appear in the picture only once the mesh is built again.
    body->Rebuild();
  }
  // The footprint on the floor; `over` draws it over the bodies as well (a wrong place).
  void Footprint(QmPlacementObject* object, rt::Color32 colour, bool over) {
    const auto& p = object->GetPositionForFlatTile();
    std::array<rt::Vector3, 4> q;
    // The corners keep their x and y but get depth 1, in front of the floor at 2 and the walls at
    // 3, as the camera looks from z = -50.
    for (int i = 0; i < 4; ++i) q[i] = {p[i].x, p[i].y, 1};
    // Overlay is drawn after the bodies and so stays visible through them; Geometry + 10 comes
    // just after the floor.
    Draw("footprint", Quads({q}, {colour}), over ? rt::RenderQueue::Overlay : rt::RenderQueue::Geometry + 10);
  }
  std::vector<rt::GameObject*> drawn_;
};

TEST_F(FieldEditPictureTest, AnObjectMovedOntoAnotherShowsItsWrongPlace) {
  rt::Screen::SetResolution(800, 600);
  RegisterGameLayers();
  // Every placed object gets a body to draw (written by the depth sort's orders).
  for (auto& [id, row] : items_) {
    (void)row;
    const std::string res = items_[id]->ResId();
    const eQmFieldObjectKind kind = id == 102 ? eQmFieldObjectKind::Carpet : eQmFieldObjectKind::Furniture_Floor;
    // The name and the kind are captured by value, because the template runs later, inside Add,
    // when the loop variables are gone.
    QmPlacementTemplates::Register(res, [res, kind] {
      auto* go = rt::GameObject::Create(res);
      go->SetActive(false);
      auto* placed = go->AddComponent<QmPlacementObject>();
      placed->ObjectKind = kind;
      auto* draw = rt::GameObject::Create("Draw");
      draw->GetTransform()->SetParent(go->GetTransform(), false);
      draw->AddComponent<rt::MeshFilter>();
      draw->AddComponent<rt::MeshRenderer>();
      draw->AddComponent<QmPlacedBlockBody>();
      // Ties the drawn child to the placed object, so that the depth sort has a renderer to give
      // its orders to.
      placed->MyDrawObject = draw;
      return go;
    });
  }
  // The floor, a checker of tiles, and two walls along the back edges.
  std::vector<std::array<rt::Vector3, 4>> tiles;
  std::vector<rt::Color32> tileColours;
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) {
      // The corners come from the field itself, so the floor matches the tiles that objects are
      // placed on; only their depth is replaced.
      const auto& c = mgr_->GetTileInfo({x, y})->RectPosUnUseZ;
      tiles.push_back({rt::Vector3{c[0].x, c[0].y, 2}, {c[1].x, c[1].y, 2}, {c[2].x, c[2].y, 2}, {c[3].x, c[3].y, 2}});
      tileColours.push_back((x + y) % 2 ? rt::Color32(222, 196, 150, 255) : rt::Color32(206, 178, 132, 255));
    }
  Draw("floor", Quads(tiles, tileColours), rt::RenderQueue::Geometry);
  // The corners go round the field in order, so corner i and corner i + 1, wrapping from 3 to 0,
  // make one edge.
  const auto& corners = mgr_->RealWorldCorners();
  const rt::Vector3 wallUp{0, 3.2f, 0};
  // The wall rises straight up the screen from the edge between a and b. Depth 3 and the
  // Background queue keep it behind the floor and everything on it.
  auto wall = [&](rt::Vector3 a, rt::Vector3 b, rt::Color32 c) {
    Draw("wall", Quads({{rt::Vector3{a.x, a.y, 3}, {b.x, b.y, 3}, rt::Vector3{b.x, b.y, 3} + wallUp, rt::Vector3{a.x, a.y, 3} + wallUp}}, {c}),
         rt::RenderQueue::Background);
  };
  // The two edges of the diamond that lie highest on the screen are the back walls.
  std::array<int, 4> order{0, 1, 2, 3};
  // Only the first entry is used: the highest corner on the screen, where the two back walls meet.
  std::sort(order.begin(), order.end(), [&](int a, int b) { return corners[a].y > corners[b].y; });
  const rt::Vector3 top = corners[order[0]];
  for (int i = 0; i < 4; ++i) {
    const rt::Vector3 a = corners[i], b = corners[(i + 1) % 4];
    // Exactly two edges touch the top corner, and those become walls. An edge whose middle lies
    // left of that corner gets the lighter colour, the other the darker one.
    if ((a.x == top.x && a.y == top.y) || (b.x == top.x && b.y == top.y))
      wall(a, b, a.x + b.x < 2 * top.x ? rt::Color32(150, 170, 205, 255) : rt::Color32(125, 145, 185, 255));
  }

  struct Piece {
    int32_t item;
    TileCoord at;
    rt::Color32 colour;
    float height;
  };
  // The order matters, since later lines pick pieces by index: 2 is the chair that gets moved, 3
  // and 6 are compared in depth, and 7 stands on the same tile as 6 so that it is wrongly placed.
  const std::vector<Piece> pieces = {
      {102, {1, 6}, rt::Color32(170, 60, 70, 255), 0.05f},  {101, {5, 5}, rt::Color32(80, 120, 190, 255), 0.9f},
      {100, {2, 2}, rt::Color32(120, 170, 90, 255), 1.2f},  {100, {7, 2}, rt::Color32(210, 160, 60, 255), 1.2f},
      {101, {8, 4}, rt::Color32(140, 100, 70, 255), 0.8f},  {100, {3, 8}, rt::Color32(120, 170, 90, 255), 1.2f},
      {101, {6, 8}, rt::Color32(90, 90, 140, 255), 0.9f},   {100, {6, 8}, rt::Color32(230, 120, 60, 255), 1.4f},
  };
  int64_t key = 1;
  std::vector<QmPlacementObject*> objects;
  // The key is raised after each Add, so every object gets its own even where the item is the
  // same.
  for (const Piece& p : pieces) objects.push_back(Add(p.item, key, key, p.at)), ++key;
  for (size_t i = 0; i < pieces.size(); ++i) Body(objects[i], pieces[i].colour, pieces[i].height);
  // Has to run before the marks are drawn below, which read each object's wrong-position flag.
  registry_->CheckWorngPosition(false);

  // The chair at (2, 2) is attached and dragged onto the sofa at (5, 5).
  QmPlacementObject* moved = objects[2];
  moved->EditModeOn();
  registry_->OnMouseDown();
  const rt::Vector3 to = TileCentreOnScreen({5, 5});
  // Both differences are measured from the press point that OnMouseDown has just stored.
  registry_->OnDrag(to.x - registry_->mouseDownScreenPoint.x, to.y - registry_->mouseDownScreenPoint.y);
  ASSERT_EQ(moved->MyCoord(), TileCoord(5, 5));
  // A refused save leaves the object attached where it is, which is the state the picture is meant
  // to show.
  EXPECT_FALSE(registry_->SaveEditPosition(false));  // it may not stay there
  // Built again because the footprint has moved with the object.
  Body(moved, pieces[2].colour, pieces[2].height);
  for (QmPlacementObject* o : objects) {
    // The moved object always gets a footprint, red or green by the present state; the others get
    // one only if they are marked as wrongly placed.
    if (o == moved) Footprint(o, registry_->isItemOnImpossible ? rt::Color32(230, 30, 30, 150) : rt::Color32(60, 200, 80, 150), true);
    else if (o->contextData()->IsWrongPosition()) Footprint(o, rt::Color32(240, 60, 40, 110), true);
  }
  EXPECT_TRUE(objects[7]->contextData()->IsWrongPosition());  // the chair inside the second sofa

  // SettingDepth asks for the sort and UpdateSettingDepth carries it out, so the orders are ready
  // for the checks and the picture without a frame step.
  QmFieldDepthChecker::SettingDepth(QmFieldDepthChecker::eSettingDepthOption::Field |
                                    QmFieldDepthChecker::eSettingDepthOption::CalculateLayerKind);
  QmFieldDepthChecker::UpdateSettingDepth();
  // Behind-before-front: the object further back sorts first.
  auto order0 = [](QmPlacementObject* o) {
    return o->GetGameObject()->GetTransform()->Find("Draw")->GetGameObject()->GetComponent<rt::MeshRenderer>()->SortingOrder();
  };
  EXPECT_LT(order0(objects[6]), order0(objects[3]));  // (6, 8) lies behind (7, 2)

  // The camera frames the room.
  rt::Vector3 centre{0, 0, 0};
  // Each of the four corners adds a quarter, which gives the middle of the floor.
  for (const auto& c : corners) centre = centre + c * 0.25f;
  // Raised by 1.2 from the middle of the floor, because the walls and bodies reach up from it.
  camera_->GetTransform()->SetPosition({centre.x, centre.y + 1.2f, -50});
  auto* cam = Cam();
  cam->SetOrthographicSize(6.2f);
  cam->SetBackgroundColor(rt::Color(0.16f, 0.18f, 0.22f, 1));
  auto shot = rt::ScreenCapture::CaptureCamera(*cam, rt::TextureFormat::RGB24);
  ASSERT_NE(shot, nullptr);
  // The picture is always taken and checked; it is written to a file only when the variable is
  // set.
  if (const char* keep = std::getenv("QM_HOME_EDIT_PNG")) {
    const auto png = shot->EncodeToPNG();
    // The write returns an error value, so false means that it worked.
    EXPECT_FALSE(rt::WriteAllBytes(keep, png.data(), png.size())) << keep;
  }
  // The floor, walls and footprints belong to no field object, so nothing else removes them.
  for (auto* go : drawn_) rt::Object::DestroyImmediate(go);
}


// The picture of the home: the sample catalogue's block bodies standing on a 10 x 10 floor with
// its two back walls, in the depth sort's order, in the normal view. QM_HOME_FIELD_PNG names a
// file to keep it in (docs/home-field.png).
TEST_F(FieldEditPictureTest, TheSampleHomeStandsInDepthOrder) {
  rt::Screen::SetResolution(1280, 720);
  RegisterGameLayers();
  struct Sample {
    int32_t item;
    const char* res;
    Type_ItemPlaceType place;
    Type_ItemFloorType floor;
    int32_t w, h;
    eQmFieldObjectKind kind;
  };
  const Sample samples[] = {
      {21, "obj_021", Type_ItemPlaceType::FUNITURETYPE, Type_ItemFloorType::FUNITURE, 2, 1, eQmFieldObjectKind::Furniture_Floor},
      {22, "obj_022", Type_ItemPlaceType::FUNITURETYPE, Type_ItemFloorType::FUNITURE, 2, 2, eQmFieldObjectKind::Furniture_Floor},
      {23, "obj_023", Type_ItemPlaceType::FUNITURETYPE, Type_ItemFloorType::FUNITURE, 1, 1, eQmFieldObjectKind::Furniture_Floor},
      {26, "obj_026", Type_ItemPlaceType::FUNITURETYPE, Type_ItemFloorType::CARPET, 3, 2, eQmFieldObjectKind::Carpet},
      {28, "obj_028", Type_ItemPlaceType::FUNITURETYPE, Type_ItemFloorType::FUNITURE, 1, 2, eQmFieldObjectKind::Furniture_Floor},
      {29, "obj_029", Type_ItemPlaceType::FUNITURETYPE, Type_ItemFloorType::FUNITURE, 1, 1, eQmFieldObjectKind::Furniture_Floor},
      {31, "obj_031", Type_ItemPlaceType::PRODUCETYPE, Type_ItemFloorType::FUNITURE, 1, 1, eQmFieldObjectKind::Produce_Static},
      {32, "obj_032", Type_ItemPlaceType::PRODUCETYPE, Type_ItemFloorType::FUNITURE, 1, 1, eQmFieldObjectKind::Produce_Static},
      {35, "obj_035", Type_ItemPlaceType::PRODUCETYPE, Type_ItemFloorType::FUNITURE, 1, 1, eQmFieldObjectKind::Produce_Static},
  };
  for (const Sample& s : samples)
    AddItem({s.item, s.res, s.place, Type_ItemPlaceLocateType::FLOORTYPE, s.floor, s.w, s.h, true, s.kind});
  // The sample templates' block bodies, from the build's bundles, replace the fixture's stand-ins.
  for (const Sample& s : samples) QmPlacementTemplates::Unregister(s.res);
  BuildInfo info;
  // Both this switch and the base address below must be set before the first Add, which is when
  // the templates are loaded.
  info.IsBundleLoad = true;
  QmLoadAsset::SetBuildInfo(info);
  QmAssetBundlesMgr::BaseDownloadingURL = QM_GAMEDATA_DIR;

  std::vector<std::array<rt::Vector3, 4>> tiles;
  std::vector<rt::Color32> tileColours;
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) {
      const auto& c = mgr_->GetTileInfo({x, y})->RectPosUnUseZ;
      tiles.push_back({rt::Vector3{c[0].x, c[0].y, 2}, {c[1].x, c[1].y, 2}, {c[2].x, c[2].y, 2}, {c[3].x, c[3].y, 2}});
      // These two floor colours are repeated in the pixel checks at the end, so both places have
      // to change together.
      tileColours.push_back((x + y) % 2 ? rt::Color32(214, 190, 146, 255) : rt::Color32(198, 172, 128, 255));
    }
  Draw("floor", Quads(tiles, tileColours), rt::RenderQueue::Geometry);
  const auto& corners = mgr_->RealWorldCorners();
  std::array<int, 4> order{0, 1, 2, 3};
  std::sort(order.begin(), order.end(), [&](int a, int b) { return corners[a].y > corners[b].y; });
  const rt::Vector3 top = corners[order[0]];
  const rt::Vector3 wallUp{0, 3.2f, 0};
  for (int i = 0; i < 4; ++i) {
    const rt::Vector3 a = corners[i], b = corners[(i + 1) % 4];
    // An edge that doesn't touch the highest corner is at the front and gets no wall, which would
    // hide the room.
    if (!((a.x == top.x && a.y == top.y) || (b.x == top.x && b.y == top.y))) continue;
    const rt::Color32 c = a.x + b.x < 2 * top.x ? rt::Color32(176, 196, 168, 255) : rt::Color32(150, 172, 144, 255);
    Draw("wall", Quads({{rt::Vector3{a.x, a.y, 3}, {b.x, b.y, 3}, rt::Vector3{b.x, b.y, 3} + wallUp, rt::Vector3{a.x, a.y, 3} + wallUp}}, {c}),
         rt::RenderQueue::Background);
  }

  struct Piece {
    int32_t item;
    TileCoord at;
  };
  // Later checks use the index: 2 at (1, 8) and 5 at (6, 3) are compared in depth, and 3 at (7, 7)
  // is the tall plant looked up in the picture.
  const std::vector<Piece> pieces = {
      {26, {3, 3}}, {22, {4, 6}}, {21, {1, 8}}, {23, {7, 7}}, {28, {8, 2}}, {29, {6, 3}}, {23, {1, 4}},
      {31, {0, 0}}, {32, {1, 0}}, {35, {2, 0}}, {31, {0, 1}}, {32, {1, 1}}, {29, {5, 8}}, {21, {7, 5}},
  };
  int64_t key = 1;
  std::vector<QmPlacementObject*> objects;
  for (const Piece& p : pieces) {
    objects.push_back(Add(p.item, key, key, p.at));
    // Stops at the first item whose template can't be built, and names it, before the null object
    // is used.
    ASSERT_NE(objects.back(), nullptr) << p.item;
    ++key;
  }
  harness_.Step(1);  // the bodies build from their footprints
  QmFieldDepthChecker::SettingDepth(QmFieldDepthChecker::eSettingDepthOption::Field |
                                    QmFieldDepthChecker::eSettingDepthOption::CalculateLayerKind);
  QmFieldDepthChecker::UpdateSettingDepth();
  auto firstOrder = [](QmPlacementObject* o) {
    return o->GetGameObject()->GetTransform()->Find("Draw")->GetGameObject()->GetComponent<rt::MeshRenderer>()->SortingOrder();
  };
  EXPECT_LT(firstOrder(objects[2]), firstOrder(objects[5]));  // (1, 8) lies behind (6, 3)
  // The footprint tiles belong to the edit mode; if one were active, it would be drawn into the
  // picture of the home.
  for (QmPlacementObject* o : objects) EXPECT_FALSE(o->flatTile()->GetGameObject()->ActiveSelf());  // normal view

  rt::Vector3 centre{0, 0, 0};
  for (const auto& c : corners) centre = centre + c * 0.25f;
  camera_->GetTransform()->SetPosition({centre.x, centre.y + 1.2f, -50});
  auto* cam = Cam();
  cam->SetOrthographicSize(5.4f);
  // Kept in a variable because the pixel checks compare with the same colour after its conversion
  // to bytes.
  const rt::Color background(0.55f, 0.72f, 0.86f, 1);
  cam->SetBackgroundColor(background);
  auto shot = rt::ScreenCapture::CaptureCamera(*cam, rt::TextureFormat::RGB24);
  ASSERT_NE(shot, nullptr);
  // The sky shows in a top corner; the tall plant's top stands out from the floor under it.
  const rt::Color32 sky = shot->GetPixel32(4, shot->Height() - 4);
  EXPECT_EQ(sky, background.ToColor32());
  // Starts at the plant's position, moves to the centre of its tile and goes up one unit, which
  // gives a screen point that only a body of that height covers.
  const rt::Vector3 tall =
      cam->WorldToScreenPoint(objects[3]->GetPosition() + mgr_->TileCenterDir() + rt::Vector3{0, 1.0f, 0});
  const rt::Color32 body = shot->GetPixel32(static_cast<int>(tall.x), static_cast<int>(tall.y));
  // If the body were missing or too low, this pixel would show one of the two floor colours or the
  // sky, so all three are ruled out.
  EXPECT_NE(body, rt::Color32(214, 190, 146, 255));
  EXPECT_NE(body, rt::Color32(198, 172, 128, 255));
  EXPECT_NE(body, background.ToColor32());
  if (const char* keep = std::getenv("QM_HOME_FIELD_PNG")) {
    const auto png = shot->EncodeToPNG();
    EXPECT_FALSE(rt::WriteAllBytes(keep, png.data(), png.size())) << keep;
  }
  for (auto* go : drawn_) rt::Object::DestroyImmediate(go);
}

// A block body draws its top and only the sides facing the view: the picture must be the one of
// the same body with all four sides drawn behind it, for footprints of every shape and both flips.
TEST_F(FieldEditPictureTest, ABlockBodyShowsWhatTheBodyWithAllItsSidesShows) {
  // Kept small because every one of the 76,800 pixels is compared for every case.
  rt::Screen::SetResolution(320, 240);
  RegisterGameLayers();
  for (const char* res : {"chair", "sofa", "bench"}) {
    QmPlacementTemplates::Register(res, [res] {
      auto* go = rt::GameObject::Create(res);
      go->SetActive(false);
      go->AddComponent<QmPlacementObject>();
      auto* draw = rt::GameObject::Create("Draw");
      draw->GetTransform()->SetParent(go->GetTransform(), false);
      draw->AddComponent<rt::MeshFilter>();
      draw->AddComponent<rt::MeshRenderer>();
      auto* body = draw->AddComponent<QmPlacedBlockBody>();
      body->Colour = rt::Color32(180, 90, 60, 255);
      // Tall enough for the sides to take up a good part of the picture, so that a side left out
      // by mistake is noticed.
      body->Height = 1.4f;
      return go;
    });
  }
  struct Case {
    int32_t item;
    TileCoord at;
    bool flip;
  };
  const Case cases[] = {{100, {4, 4}, false}, {101, {4, 4}, false}, {101, {4, 4}, true},
                        {103, {4, 3}, false}, {103, {4, 3}, true}};
  int64_t key = 1;
  for (const Case& c : cases) {
    // Puts the flip in the last digit: item 101 shows as 1010 when unflipped and 1011 when
    // flipped.
    SCOPED_TRACE(c.item * 10 + c.flip);
    QmPlacementObject* object = Add(c.item, key, key, c.at, c.flip);
    ++key;
    ASSERT_NE(object, nullptr);
    harness_.Step(1);
    object->GetTransform()->Find("Draw")->GetGameObject()->GetComponent<QmPlacedBlockBody>()->Rebuild();
    // Follows the object in each case and aims a little above its base, so the whole block is in
    // view.
    camera_->GetTransform()->SetPosition({object->GetPosition().x, object->GetPosition().y + 0.8f, -50});
    Cam()->SetOrthographicSize(2.5f);
    // Taken first, with the mesh the body built for itself; further down that mesh is replaced on
    // the same renderer.
    auto culled = rt::ScreenCapture::CaptureCamera(*Cam(), rt::TextureFormat::RGB24);
    ASSERT_NE(culled, nullptr);
    // Every side, the ones further up the screen first, then the top: the body before culling.
    rt::GameObject* draw = object->GetTransform()->Find("Draw")->GetGameObject();
    auto* body = draw->GetComponent<QmPlacedBlockBody>();
    const auto& p = object->GetPositionForFlatTile();
    // The footprint in the body's own space (a flipped owner mirrors it).
    const rt::Transform* own = draw->GetTransform();
    const rt::Vector3 up{0, body->Height, 0};
    std::array<rt::Vector3, 4> base;
    for (int i = 0; i < 4; ++i) {
      // Using the node's own depth makes the result a matter of x and y alone. For a flipped owner
      // the inverse also undoes the mirroring, so the quads land on the same screen places once
      // they are drawn.
      base[i] = own->InverseTransformPoint({p[i].x, p[i].y, own->Position().z});
      // All corners lie at one depth, so what covers what is decided only by the order of the
      // quads in the mesh.
      base[i].z = 0;
    }
    // Each side is paired with the mean height of its base edge on the screen; a higher edge is
    // further back.
    std::vector<std::pair<float, std::array<rt::Vector3, 4>>> sides;
    for (int i = 0; i < 4; ++i)
      sides.push_back({(base[i].y + base[(i + 1) % 4].y) / 2, {base[i], base[(i + 1) % 4], base[(i + 1) % 4] + up, base[i] + up}});
    // Highest first, so that the nearer sides are drawn later and cover the ones behind.
    std::sort(sides.begin(), sides.end(), [](const auto& x, const auto& y) { return x.first > y.first; });
    auto shade = [&](float f) {
      const rt::Color32 k = body->Colour;
      // The product is cut off, not rounded: at 0.75 the colour (180, 90, 60) becomes (135, 67,
      // 45). The shades must equal the body's own, as not one pixel may differ.
      return rt::Color32(static_cast<uint8_t>(k.r * f), static_cast<uint8_t>(k.g * f), static_cast<uint8_t>(k.b * f), k.a);
    };
    std::vector<std::array<rt::Vector3, 4>> quads;
    std::vector<rt::Color32> colours;
    for (size_t i = 0; i < sides.size(); ++i) {
      quads.push_back(sides[i].second);
      // The two sides at the back get a darker shade than the front ones, so any part of them left
      // uncovered shows up as a difference.
      colours.push_back(shade(i < 2 ? 0.55f : 0.75f));
    }
    // The top goes in last because it has to cover the back sides where they overlap.
    quads.push_back({base[0] + up, base[1] + up, base[2] + up, base[3] + up});
    colours.push_back(body->Colour);
    auto* filter = draw->GetComponent<rt::MeshFilter>();
    // Read before the mesh is replaced below, or it would count the full block's vertices.
    const size_t culledVertices = filter->SharedMesh()->Vertices().size();
    // Four sides and a top with four corners each make 20, so fewer means that the body really
    // left something out.
    EXPECT_LT(culledVertices, 20u);
    // Only the mesh changes; the renderer, its material and its transform stay, so any difference
    // between the pictures comes from the shape.
    filter->SetSharedMesh(Quads(quads, colours));
    auto whole = rt::ScreenCapture::CaptureCamera(*Cam(), rt::TextureFormat::RGB24);
    ASSERT_NE(whole, nullptr);
    int differ = 0, bodyPixels = 0;
    for (int y = 0; y < whole->Height(); ++y)
      for (int x = 0; x < whole->Width(); ++x) {
        // Each comparison adds 0 or 1, which makes this the number of pixels that differ.
        differ += whole->GetPixel32(x, y) != culled->GetPixel32(x, y);
        const rt::Color32 px = whole->GetPixel32(x, y);
        // A tolerance of 2 per channel accepts the top's full colour but not the sides, whose red
        // is at least 45 lower.
        bodyPixels += std::abs(px.r - body->Colour.r) <= 2 && std::abs(px.g - body->Colour.g) <= 2 &&
                      std::abs(px.b - body->Colour.b) <= 2;
      }
    EXPECT_EQ(differ, 0);
    // Two pictures without the body would also be equal; this makes sure that there was something
    // to compare.
    EXPECT_GT(bodyPixels, 50);  // the top is in the picture
    // Clears the field for the next case, which uses the same tiles and must be alone in the
    // picture.
    ASSERT_TRUE(registry_->RemoveFurniture(object, true));
  }
}

}  // namespace
}  // namespace field_placement_test
