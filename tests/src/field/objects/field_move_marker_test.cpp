// The move markers of the data template: one marker at a time, the plate only on the ground, the
// pointer over an object whose spot the character walks to, the auto-hide counted in unscaled
// time and restarted by every show, and the plate and pointer sorted after the marker's order.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "build_paths.h"
#include "engine_harness.h"
#include "../../field_sample_sprites.h"
#include "field/grid/qm_field_tile_mgr.h"
#include "field/objects/qm_field_object.h"
#include "field/objects/qm_indicator_char_move.h"
#include "field/placement/qm_placement_object.h"
#include "field/sample/qm_sample_home_field.h"
#include "field/spots/qm_field_action_ctrl.h"
#include "foundation/util/qm_template_assets.h"
#include "runtime/base/global_reset.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/templates/asset_refs.h"
#include "runtime/engine/templates/template_data.h"
#include "runtime/engine/time.h"
#include "runtime/engine/transform.h"
#include "runtime/sprites/base_sprite.h"
#include "runtime/sprites/sprite.h"
#include "field/grid/constants.h"
#include "runtime/sprites/collection_asset.h"
#include "runtime/ui/tweens/ui_tweener.h"

namespace {

class FieldMoveMarkerTest : public ::testing::Test {
 protected:
  // The resolver has to be in place before the template is compiled and instantiated, because the
  // markers' sprites take their collection through it. A failed ASSERT returns from here early;
  // gtest then skips the test body but still runs TearDown, which is why the object pointers start
  // as null.
  void SetUp() override {
    collection_ = field_sample_test::SampleHomeSprites();
    ASSERT_NE(collection_, nullptr);
    // The lambda captures this fixture, so it must not stay in use once the test is over. A
    // request of any other kind is answered with null.
    rt::SetTemplateAssetResolver([this](const rt::AssetRequest& r) -> std::shared_ptr<rt::Object> {
      return r.kind == "SpriteCollection" ? collection_ : nullptr;
    });
    field_ = rt::GameObject::Create("Field");
    // The field stays inactive until its end coordinate and tiles are set. The 100 tiles belong to
    // the 10 x 10 size, so the two have to change together.
    field_->SetActive(false);
    mgr_ = field_->AddComponent<QmFieldTileMgr>();
    mgr_->RealEndCoord = {10, 10};
    mgr_->TileInfos.resize(100);
    field_->SetActive(true);

    std::ifstream in(std::string(QM_SOURCE_DIR) + "/data/field/etc/Indicator_Chr_move.template");
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    auto data = rt::TemplateData::Compile("Indicator_Chr_move.template", text.str(), nullptr, &error);
    ASSERT_NE(data, nullptr) << error;
    markers_ = data->Instantiate();
    mgr = QmIndicatorCharMoveMgr::Get();
    ASSERT_NE(mgr, nullptr);
    mgr->Hide();
  }
  void TearDown() override {
    // Null entries are normal: chair_ is set only by the tests that need one, and SetUp may have
    // stopped before it made the others.
    for (rt::GameObject* go : {markers_, chair_, field_})
      if (go) rt::Object::DestroyImmediate(go);
    QmTemplateAssets::Install();
    rt::ResetGlobalState();
  }
  // Activity is read through the hierarchy, so a sprite under a hidden marker counts as not shown
  // even if its own object is switched on. A null sprite counts as not shown too.
  static bool Shown(const rt::Ref<rt::sprites::BaseSprite>& sprite) {
    return sprite && sprite->GetGameObject()->ActiveInHierarchy();
  }

  testing_support::EngineHarness harness_;
  std::shared_ptr<rt::sprites::SpriteCollectionData> collection_;
  rt::GameObject* field_ = nullptr;
  rt::GameObject* markers_ = nullptr;
  rt::GameObject* chair_ = nullptr;
  QmFieldTileMgr* mgr_ = nullptr;
  // Mind the underscore: mgr_ is the tile manager of the field, mgr the marker manager under test.
  QmIndicatorCharMoveMgr* mgr = nullptr;
};

TEST_F(FieldMoveMarkerTest, OneMarkerAtATimeAndTheAutoHideInUnscaledTime) {
  QmIndicatorCharMove* success = mgr->m_MoveSuccess.Get();
  QmIndicatorCharMove* fail = mgr->m_MoveFail.Get();
  ASSERT_TRUE(success && fail);
  ASSERT_TRUE(success->spritePointer && success->spritePlate);
  EXPECT_EQ(success->spritePointer->Collection(), collection_);
  // The flag picks the marker: false shows m_MoveFail, true m_MoveSuccess. The miss marker goes
  // first so that the next show has something to take away.
  mgr->Show(TileCoord{4, 5}, false);
  EXPECT_TRUE(fail->IsShown());
  mgr->Show(TileCoord{3, 3}, true);
  EXPECT_FALSE(fail->IsShown());
  ASSERT_TRUE(success->IsShown());
  EXPECT_TRUE(Shown(success->spritePlate));
  EXPECT_TRUE(Shown(success->spritePointer));
  EXPECT_EQ(success->GetTransform()->Position(), mgr_->GetTileInfo({3, 3})->position());
  // Hidden 3 s after it was shown, whatever the time scale; another show restarts the count.
  rt::Time::SetTimeScale(0.25f);
  // At a scale of 0.25 these 2 s are only 0.5 s of scaled time. A count in scaled time would stand
  // at 0.775 s after the last step below, and the marker would still be up.
  harness_.Step(20, 0.1);  // 2 s
  EXPECT_TRUE(success->IsShown());
  mgr->Show(TileCoord{2, 2}, true);
  // By now 4.5 s have passed since the first show, so the marker is still up only because the
  // second show restarted the count. The 6 steps after this reach 3.1 s, just past the limit.
  harness_.Step(25, 0.1);  // 2.5 s after the second show
  EXPECT_TRUE(success->IsShown());
  harness_.Step(6, 0.1);
  EXPECT_FALSE(success->IsShown());
  EXPECT_FALSE(Shown(success->spritePointer));
  EXPECT_FALSE(mgr->IsAutoHideArmed());
  // A tile outside the field shows nothing.
  mgr->Show(TileCoord{40, 40}, true);
  // The timer had already hidden the marker, so this proves that the show outside the 10 x 10
  // field did not bring it back.
  EXPECT_FALSE(success->IsShown());
  rt::Time::SetTimeScale(1);
}

TEST_F(FieldMoveMarkerTest, AtASpotThePointerStandsOverItsObjectWithoutPlate) {
  chair_ = rt::GameObject::Create("Chair");
  chair_->SetActive(false);
  auto* chair = chair_->AddComponent<QmPlacementObject>();
  auto* node = rt::GameObject::Create("Seat");
  // The seat is hung under the chair before the chair is activated; the marker later has to get
  // from the spot to this object.
  node->GetTransform()->SetParent(chair_->GetTransform(), false);
  auto* spot = node->AddComponent<QmFieldActionCtrl>();
  chair_->GetTransform()->SetPosition({1, 2, 0});
  chair_->SetActive(true);
  mgr->Show(spot, true);
  QmIndicatorCharMove* success = mgr->m_MoveSuccess.Get();
  ASSERT_TRUE(success->IsShown());
  EXPECT_TRUE(success->HasTarget());
  EXPECT_EQ(success->Target(), chair);
  // The link is kept on both sides: the marker knows its object and the object knows its marker.
  // Whatever ends the link has to clear both, as the ground show below does.
  EXPECT_EQ(chair->IndicatorCharMove(), success);
  EXPECT_TRUE(Shown(success->spritePointer));
  EXPECT_FALSE(Shown(success->spritePlate));
  EXPECT_EQ(success->GetTransform()->Position(), chair->BalloonPosition());
  // The walks' marker answers through the same manager, on the ground again.
  QmIndicatorCharMoveMgr::AsMoveMarker()->ShowSuccess({0.5f, 0.5f, 0});
  EXPECT_FALSE(success->HasTarget());
  EXPECT_EQ(chair->IndicatorCharMove(), nullptr);
  EXPECT_TRUE(Shown(success->spritePlate));
  QmIndicatorCharMoveMgr::AsMoveMarker()->Hide();
  EXPECT_FALSE(success->IsShown());
}

TEST_F(FieldMoveMarkerTest, ALinkedMarkerSortsBehindItsPlacedObjectUntilUnlinked) {
  // A placed chair with a picture and a seat, sorted once; a cushion of the template's scenery.
  auto makeObject = [&](const char* name, bool placed) {
    auto* go = rt::GameObject::Create(name);
    go->SetActive(false);
    QmFieldObject* object = placed ? static_cast<QmFieldObject*>(go->AddComponent<QmPlacementObject>())
                                   : go->AddComponent<QmFieldStaticObject>();
    auto* picture = rt::GameObject::Create("Draw");
    picture->GetTransform()->SetParent(go->GetTransform(), false);
    picture->AddComponent<rt::sprites::Sprite>();
    object->MyDrawObject = picture;
    auto* seat = rt::GameObject::Create("Seat");
    seat->GetTransform()->SetParent(go->GetTransform(), false);
    seat->AddComponent<QmFieldActionCtrl>();
    go->GetTransform()->SetPosition({3, 1, 0});
    go->SetActive(true);
    return object;
  };
  QmFieldObject* chair = makeObject("Chair", true);
  // Handing the chair to the fixture lets TearDown destroy it even if an ASSERT stops the test.
  chair_ = chair->GetGameObject();
  QmFieldObject* cushion = makeObject("Cushion", false);
  // SetSpriteDepth takes the depth by reference and moves it past the orders it used. Each later
  // sort starts from 200 again, so its end can be compared with chairEnd, the end without a
  // marker.
  int32_t depth = 200;
  chair->SetSpriteDepth("Field", depth);
  const int32_t chairEnd = depth;
  QmFieldActionCtrl* seat = chair->ActionCtrls()[0].Get();

  QmIndicatorCharMove* success = mgr->m_MoveSuccess.Get();
  mgr->Show(seat, true);
  ASSERT_EQ(chair->IndicatorCharMove(), success);
  // Linking sorted the chair again at once: the marker right after its picture.
  const int32_t picture = chair->MyDrawObject->GetComponent<rt::sprites::BaseSprite>()->SortingOrder();
  EXPECT_EQ(success->MyStartSortingOrder, picture + 1);
  EXPECT_EQ(success->spritePlate->SortingOrder(), picture + 2);
  EXPECT_EQ(success->spritePointer->SortingOrder(), picture + 3);
  depth = 200;
  chair->SetSpriteDepth("Field", depth);
  EXPECT_EQ(depth, chairEnd + 2 + Constants::FIELD_OBJECT_SPRITE_DEPTH_GAP) << "the marker's orders and gap come in between";

  // The miss marker at another object's spot takes over: the chair lets the first marker go.
  mgr->Show(cushion->ActionCtrls()[0].Get(), false);
  EXPECT_EQ(chair->IndicatorCharMove(), nullptr);
  QmIndicatorCharMove* fail = mgr->m_MoveFail.Get();
  // HasTarget and Target answer different questions: at a spot of scenery the first is true while
  // the second is null. A null Target therefore does not mean that the marker stands on the
  // ground.
  EXPECT_EQ(fail->Target(), nullptr) << "scenery of the template is not a placed object";
  EXPECT_TRUE(fail->HasTarget());
  // Without a placed object there is no balloon position to use, so the marker stands at the spot
  // itself.
  EXPECT_EQ(fail->GetTransform()->Position(), cushion->ActionCtrls()[0]->GetTransform()->Position());
  EXPECT_EQ(cushion->IndicatorCharMove(), nullptr);
  depth = 200;
  chair->SetSpriteDepth("Field", depth);
  EXPECT_EQ(depth, chairEnd);

  mgr->Show(seat, false);
  // The link belongs to whichever marker is shown, so the miss marker gets it here just as the
  // success marker did before.
  EXPECT_EQ(chair->IndicatorCharMove(), fail);
  mgr->Hide();
  EXPECT_EQ(chair->IndicatorCharMove(), nullptr);
  // TearDown does not know the cushion, so the test destroys it itself.
  rt::Object::DestroyImmediate(cushion->GetGameObject());
}

TEST_F(FieldMoveMarkerTest, EveryShowRestartsThePointersBobFromItsBeginning) {
  for (QmIndicatorCharMove* marker : {mgr->m_MoveSuccess.Get(), mgr->m_MoveFail.Get()}) {
    ASSERT_NE(marker, nullptr);
    ASSERT_EQ(marker->Tweeners().size(), 1u) << "the pointer's bob, gathered at start-up";
    rt::ui::UITweener* bob = marker->Tweeners()[0].Get();
    rt::Transform* pointer = marker->spritePointer->GetTransform();
    mgr->Show(marker, rt::Vector3{1, 1, 0});
    EXPECT_TRUE(bob->Enabled());
    EXPECT_FLOAT_EQ(bob->tweenFactor(), 0.0f);
    EXPECT_NEAR(pointer->LocalPosition().y, 0.3f, 1e-5f);
    harness_.Step(30, 1.0 / 60);  // half a second: on its way back
    EXPECT_GT(pointer->LocalPosition().y, 0.3f + 1e-3f);
    // This show comes while the bob is on its way back. Resetting the height alone would not do:
    // the direction must turn forward too, or the pointer would not rise above 0.3 within the next
    // 6 frames.
    mgr->Show(marker, rt::Vector3{2, 1, 0});
    EXPECT_FLOAT_EQ(bob->tweenFactor(), 0.0f);
    EXPECT_NEAR(pointer->LocalPosition().y, 0.3f, 1e-5f);
    harness_.Step(6, 1.0 / 60);
    EXPECT_GT(pointer->LocalPosition().y, 0.3f) << "and it plays forward again";
  }
}

TEST_F(FieldMoveMarkerTest, ThePlateAndPointerSortAfterTheMarkersOrder) {
  QmIndicatorCharMove* success = mgr->m_MoveSuccess.Get();
  int32_t depth = 500;
  // Starting from 500 the marker keeps 500 for itself, the plate gets 501 and the pointer 502. The
  // depth then comes back as 532, which leaves a gap of 30 before the next object.
  success->SetSpriteDepth("Field", depth);
  EXPECT_EQ(success->MyStartSortingOrder, 500);
  EXPECT_EQ(success->spritePlate->SortingOrder(), 501);
  EXPECT_EQ(success->spritePointer->SortingOrder(), 502);
  EXPECT_EQ(depth, 502 + 30);
  EXPECT_EQ(success->GetRoomLayerKind(), QmFieldDepthChecker::eLayerKind::Furniture_Floor);
}

}  // namespace
