// The picture of buy-and-place: the saved home drawn as block bodies on its floor, three copies of
// a bench bought from the shop standing on the field with the ring of the held copy, and the
// count bar below. QM_HOME_EDIT_BUY_AND_PLACE_PNG names a file to keep it in
// (docs/home-edit-buy-and-place.png).

#include <gtest/gtest.h>

#include "../../../windows_pictures.h"
#include "../windows_stage.h"
#include "context/edit/cd_shop_edit_bottom.h"
#include "field/placement/qm_placed_block_body.h"
#include "field/build/qm_field_world_adapter.h"
#include "foundation/util/qm_game_layers.h"
#include "home_edit_fixture.h"
#include "runtime/engine/layers.h"
#include "runtime/engine/render/material.h"
#include "runtime/engine/render/mesh.h"
#include "runtime/engine/render/renderer.h"
#include "runtime/engine/render/world_renderer.h"
#include "gamedata/pets_shops/shop_goods.h"
#include "requests/qm_request_shop.h"
#include "ui/windows/home_edit/qm_ui_window_shop_edit_bottom.h"
#include "ui/windows/home_edit/qm_ui_window_shop_edit_circle.h"

namespace home_edit_test {
namespace {

// Goods 1: a bench at 30 gold, five may be owned.
constexpr const char* kBenchTables = R"(
INSERT INTO ItemData (ItemId, Name_Jpn, ItemType, PlaceType, PlaceLocate, IsFloor, IsMove, IsSell, IsStore, PlaceWidth,
  PlaceHeight, ResId, DecoPoint, BuyPriceType, BuyPriceValue, SellPriceType, SellPriceValue, MaxStack, IsLimit,
  LimitCntLevel, LimitCnt) VALUES (140, 'Bench', 2, 0, 0, 1, 1, 1, 1, 1, 1, 'bench', 2, 0, 30, 0, 10, 99, 1, '1', '5');
INSERT INTO ShopGoods (ShopID, ShopType, TabID, ItemId, ItemValue, BuyMethodType) VALUES (1, 0, 3, 140, 1, 0);
)";

// Each test runs on two stages: HomeEditStage supplies the field, its camera and the registry, and
// stage_ supplies a second camera for the windows. SetUp fills the field, the test adds the floor
// and the windows, and the helpers reach the drawn objects through the registry or the bar's list
// of copies.
class BuyAndPlacePictureTest : public ::testing::Test, public HomeEditStage {
 protected:
  // The layers are registered first because the test later asks for them by name, and extraSql is
  // filled before Build so that the stage is built with the bench and its goods row.
  void SetUp() override {
    RegisterGameLayers();
    extraSql = kBenchTables;
    Build();
    for (const char* res : {"chair", "sofa", "bench"}) {
      // The lambda owns a std::string copy of the name, so it can run long after this loop has
      // ended.
      QmPlacementTemplates::Register(res, [res = std::string(res)] {
        auto* go = rt::GameObject::Create(res);
        go->SetActive(false);
        go->AddComponent<QmPlacementObject>()->ObjectKind = eQmFieldObjectKind::Furniture_Floor;
        // Paint looks this child up by the name "Draw", so the two must stay the same.
        auto* draw = rt::GameObject::Create("Draw");
        draw->GetTransform()->SetParent(go->GetTransform(), false);
        draw->AddComponent<rt::MeshFilter>();
        draw->AddComponent<rt::MeshRenderer>();
        draw->AddComponent<QmPlacedBlockBody>();
        return go;
      });
    }
    FieldWorldSeam().Install(std::make_shared<QmFieldWorldAdapter>());
    registry_->SetCurFieldType(FieldType::Dovrel);
    registry_->SettingRoom(user_->Home->CurrentField(), false, true, false);
    harness_.Step(15);
  }
  // The order matters: the floor and the window stage go while the engine's state still exists,
  // then the home, and the global reset comes last. floor_ is still null when a test stops before
  // DrawFloor.
  void TearDown() override {
    if (floor_) rt::Object::DestroyImmediate(floor_);
    stage_.reset();
    Destroy();
    rt::ResetGlobalState();
  }
  // Builds one mesh for the whole 10 by 10 field, four vertices and two triangles to a tile, which
  // makes 400 vertices and 600 indices. The tiles must exist already, since their corners are read
  // from the tile map.
  void DrawFloor() {
    std::vector<rt::Vector3> v;
    std::vector<rt::Color32> c;
    std::vector<int> t;
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 10; ++x) {
        const auto& r = tiles_->GetTileInfo({x, y})->RectPosUnUseZ;
        // The index of this tile's first vertex. Tile (3, 0) is the fourth one visited, so b is 12
        // and its triangles are 12, 13, 14 and 12, 14, 15.
        const int b = static_cast<int>(v.size());
        for (int i = 0; i < 4; ++i) v.push_back({r[i].x, r[i].y, 2});
        // Neighbours differ by one in x + y, so the two shades form a chequerboard; (0, 0) gets
        // the darker one.
        c.insert(c.end(), 4, (x + y) % 2 ? rt::Color32(214, 190, 146, 255) : rt::Color32(198, 172, 128, 255));
        t.insert(t.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
      }
    auto mesh = std::make_shared<rt::Mesh>("floor");
    mesh->SetVertices(v);
    mesh->SetColors32(c);
    mesh->SetTriangles(t);
    floor_ = rt::GameObject::Create("floor");
    floor_->AddComponent<rt::MeshFilter>()->SetSharedMesh(std::move(mesh));
    auto material = std::make_shared<rt::Material>(nullptr);
    material->SetRenderQueue(rt::RenderQueue::Geometry);
    material->SetMainColor(rt::Color::White());
    material->SetFloat(rt::WorldRenderer::BlendModeId(), 0);
    floor_->AddComponent<rt::MeshRenderer>()->SetSharedMaterial(material);
  }
  // Colour and Height are plain fields, so Rebuild has to follow them. A failed ASSERT leaves only
  // this helper and the test carries on, which is why a missing object is reported here before it
  // is used.
  static void Paint(QmPlacementObject* o, rt::Color32 colour, float height) {
    ASSERT_NE(o, nullptr);
    auto* body = o->GetGameObject()->GetTransform()->Find("Draw")->GetGameObject()->GetComponent<QmPlacedBlockBody>();
    ASSERT_NE(body, nullptr);
    body->Colour = colour;
    body->Height = height;
    body->Rebuild();
  }
  // A saved object as the registry shows it (there is no edit: buy-and-place works on the home).
  QmPlacementObject* Shown(int64_t uniqueKey) const {
    // Two lookups are needed: the saved record gives the client key, and the registry knows the
    // shown object by that key. An unknown unique key gives null, which Paint reports.
    auto record = Saved(uniqueKey);
    return record ? registry_->GetFurnitureByClientKey(record->FieldObject_ClientKey) : nullptr;
  }
  // The index is not checked, so callers compare the list's size first. An entry that is empty or
  // no GameObject gives null.
  static QmPlacementObject* Copy(size_t i) {
    auto* go = dynamic_cast<rt::GameObject*>(CDShopEditBottom::Get()->m_BuyGoodsList[i].Get());
    return go ? go->GetComponent<QmPlacementObject>() : nullptr;
  }

  testing_support::EngineHarness harness_;
  std::unique_ptr<windows_test::WindowStage> stage_;
  rt::GameObject* floor_ = nullptr;
};

TEST_F(BuyAndPlacePictureTest, ThreeBenchesOnTheFieldWithTheRingAndTheCountBar) {
  stage_ = std::make_unique<windows_test::WindowStage>();
  auto* circle = MakeWindowWithRows<QmUIWindowShopEditCircle>(stage_->cameraObject, "Menu_Focus_Edit_4B");
  auto* bottom = MakeWindowWithRows<QmUIWindowShopEditBottom>(stage_->cameraObject, "Shop_Edit_Bottom");
  ASSERT_TRUE(circle && bottom);
  // Only depth is cleared here, so the field drawn by the other camera stays visible behind the
  // windows.
  stage_->camera->SetClearFlags(rt::CameraClearFlags::Depth);
  stage_->camera->SetCullingMask(1 << rt::LayerMask::NameToLayer("UI"));
  auto* fieldCamera = camera_->GetComponent<rt::Camera>();
  // The bit 1 is layer 0 and the shifted bit is the Field layer; the UI layer is left out so that
  // the windows are drawn by the stage's camera alone.
  fieldCamera->SetCullingMask(1 | (1 << rt::LayerMask::NameToLayer("Field")));
  fieldCamera->SetClearFlags(rt::CameraClearFlags::SolidColor);
  fieldCamera->SetBackgroundColor(rt::Color(0.16f, 0.18f, 0.22f, 1));
  fieldCamera->SetDepth(0);
  fieldCamera->SetOrthographicSize(4.5f);
  rt::Vector3 centre{};
  // A quarter of each of the four corners adds up to their mean: x values of 0, 4, 8 and 4 give 0
  // + 1 + 2 + 1 = 4.
  for (const auto& corner : tiles_->RealWorldCorners()) centre = centre + corner * 0.25f;
  camera_->GetTransform()->SetPosition({centre.x, centre.y + 0.6f, -50});
  DrawFloor();
  harness_.Step(1);
  Paint(Shown(11), rt::Color32(80, 120, 190, 255), 0.9f);
  Paint(Shown(12), rt::Color32(230, 120, 60, 255), 0.6f);
  Paint(Shown(13), rt::Color32(120, 170, 90, 255), 1.2f);
  Paint(Shown(14), rt::Color32(210, 160, 60, 255), 1.2f);

  // Showing the ring already places one copy, so the two presses below make three, within the
  // bench's limit of five.
  circle->ShowCircleUI(Quenmar::GameData::DBC_ShopGoods::GetData(1, false), Goods_BuyPlaceType::NormalShop_Edit, true);
  bottom->OnButton_AddCount();
  bottom->OnButton_AddCount();
  ASSERT_EQ(CDShopEditBottom::Get()->m_BuyGoodsList.size(), 3u);
  for (size_t i = 0; i < 3; ++i) Paint(Copy(i), rt::Color32(240, 240, 240, 255), 0.7f);
  if (!circle->IsShowWindow()) QmUIWindow::ShowWindow(circle);
  if (!bottom->IsShowWindow()) QmUIWindow::ShowWindow(bottom);
  harness_.Step(5);
  // The namespace is spelled out because a bare Paint would mean the fixture's own helper.
  windows_test::Paint(circle->GetGameObject());
  windows_test::Paint(bottom->GetGameObject());
  harness_.Step(2);
  EXPECT_TRUE(QmUIWindowShopEditCircle::IsShopEdit);
  EXPECT_EQ(CDShopEditBottom::Get()->CurrentBuyCount(), 3);
  windows_test::KeepPicture("QM_HOME_EDIT_BUY_AND_PLACE_PNG");
}

}  // namespace
}  // namespace home_edit_test
