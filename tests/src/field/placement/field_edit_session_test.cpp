// The edit session: attaching, dragging tile by tile, flipping, cancelling, keeping and saving;
// the whole-field check waiting for its answer; wandering locks and the view-mode cycle.

#include <gtest/gtest.h>

#include <cmath>

#include "context/edit/cd_edit_mode.h"
#include "field/depth/qm_field_depth_checker.h"
#include "field/grid/qm_field_area.h"
#include "field/grid/qm_field_zone.h"
#include "field/placement/qm_room_edit_windows.h"
#include "../../field_placement_fixture.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "gamedata/tables/ref_message_box.h"
#include "runtime/engine/physics/collider.h"

namespace field_placement_test {
namespace {

// The edit bar as the field's edit session asks it: its verdicts on a focus and on a move into
// the inventory, and what the edit context tells the windows that show it.
class Windows {
 public:
  bool acceptFocus = true;
  bool acceptInven = true;
  std::vector<int64_t> toInven;
  std::vector<int32_t> releasedZones;
  int controlsShown = 0, controlsHidden = 0;
  std::vector<rt::ScopedConnection> listening;
  void Listen(CDEditMode& edit) {
    listening.emplace_back(EditFocusAsk().OnAsked().Connect(
        [this](const std::shared_ptr<CDInventoryItem>&, const std::shared_ptr<CDFieldObject>&, bool, bool& accepted) {
          accepted = acceptFocus;
        }));
    listening.emplace_back(ToInventoryAsk().OnAsked().Connect([this](int64_t key, bool, bool& moved) {
      toInven.push_back(key);
      moved = acceptInven;
    }));
    listening.emplace_back(edit.OnObjectReleasedForEdit().Connect([this](int32_t key) { releasedZones.push_back(key); }));
    listening.emplace_back(edit.OnEditControls().Connect([this](bool shown) { ++(shown ? controlsShown : controlsHidden); }));
  }
};

struct Boxes : IQmUiPresenter {
  std::vector<int32_t> messages;
  std::vector<std::shared_ptr<QmMsgBox>> shown;
  void ShowMsgBox(const std::shared_ptr<QmMsgBox>& box) override {
    messages.push_back(box->Spec().textId);
    shown.push_back(box);
  }
  void SetPacketWaitShown(bool) override {}
  void SetInputLocked(bool) override {}
};

class FieldEditSessionTest : public FieldPlacementTest {
 protected:
  void SetUp() override {
    FieldPlacementTest::SetUp();
    windows_ = std::make_shared<Windows>();
    windows_->Listen(*CDEditMode::Get());
    boxes_ = std::make_shared<Boxes>();
    UiPresenterSeam().Install(boxes_);
  }
  std::shared_ptr<Windows> windows_;
  std::shared_ptr<Boxes> boxes_;
};

TEST_F(FieldEditSessionTest, ALongTouchAttachesTheObjectAndADragMovesItTileByTile) {
  QmPlacementObject* chair = Add(100, 1, 1, {2, 2});
  chair->EditModeOn();
  EXPECT_TRUE(registry_->isEditMode);
  EXPECT_EQ(registry_->attachObject(), chair);
  EXPECT_NE(registry_->FieldObjectWanderingLock() & static_cast<int32_t>(eQmWanderingLock::EditMode), 0);
  DragTo({5, 6});
  EXPECT_EQ(chair->MyCoord(), TileCoord(5, 6));
  rt::Vector3 expected = mgr_->GetWorldPosByTileCoord({5, 6}, eQmFieldZValue::Object);
  EXPECT_NEAR(chair->GetPosition().x, expected.x, 1e-4f);
  EXPECT_NEAR(chair->GetPosition().y, expected.y, 1e-4f);
  // The record moves only when the edit is saved.
  EXPECT_EQ(chair->contextData()->baseTileCoord_X, 2);
  registry_->FlipAttatchObject();
  EXPECT_TRUE(chair->IsFlip());
  EXPECT_TRUE(registry_->SaveEditPosition(true));
  EXPECT_EQ(chair->contextData()->baseTileCoord_X, 5);
  EXPECT_EQ(chair->contextData()->baseTileCoord_Y, 6);
  EXPECT_TRUE(chair->contextData()->isFlip);
  EXPECT_EQ(registry_->attachObject(), nullptr);
  registry_->AllEditComplete();
  EXPECT_FALSE(registry_->isEditMode);
  EXPECT_EQ(registry_->FieldObjectWanderingLock(), 0);
}

TEST_F(FieldEditSessionTest, AnObjectThatCannotMoveStaysAndARefusedFocusEndsTheEdit) {
  QmPlacementObject* statue = Add(104, 1, 1, {2, 2});
  statue->EditModeOn();
  ASSERT_EQ(registry_->attachObject(), statue);
  DragTo({6, 6});
  EXPECT_EQ(statue->MyCoord(), TileCoord(2, 2));
  registry_->AllEditComplete();

  windows_->acceptFocus = false;
  QmPlacementObject* chair = Add(100, 2, 2, {4, 4});
  chair->EditModeOn();
  EXPECT_EQ(registry_->attachObject(), nullptr);
  EXPECT_FALSE(registry_->isEditMode);

  // A friend's home allows no edit at all.
  windows_->acceptFocus = true;
  registry_->SetCurFieldType(FieldType::FriendHome);
  chair->EditModeOn();
  EXPECT_EQ(registry_->attachObject(), nullptr);
}

TEST_F(FieldEditSessionTest, AReleaseIntoEditingNamesItsZoneOnceAndADragHidesTheEditControls) {
  registry_->EditModeStart();
  QmPlacementObject* chair = Add(100, 1, 1, {2, 2});
  chair->contextData()->Zone_UniqueKey = 16;
  EXPECT_TRUE(chair->OnReleaseObject(false));
  ASSERT_EQ(registry_->attachObject(), chair);
  ASSERT_EQ(windows_->releasedZones.size(), 1u);
  EXPECT_EQ(windows_->releasedZones.front(), chair->contextData()->Zone_UniqueKey);
  EXPECT_EQ(windows_->controlsShown, 1);
  EXPECT_EQ(windows_->controlsHidden, 0);
  // Released again while held: the controls come back, the zone is not turned to again.
  chair->OnReleaseObject(false);
  EXPECT_EQ(windows_->releasedZones.size(), 1u);
  EXPECT_EQ(windows_->controlsShown, 2);
  DragTo({5, 6});
  EXPECT_GT(windows_->controlsHidden, 0);
  // A cancelled release tells the windows nothing.
  chair->OnReleaseObject(true);
  EXPECT_EQ(windows_->controlsShown, 2);
  EXPECT_EQ(windows_->releasedZones.size(), 1u);
}

TEST_F(FieldEditSessionTest, CancelPutsTheObjectBackAndAnInventoryObjectGoesBackThere) {
  QmPlacementObject* chair = Add(100, 1, 1, {2, 2});
  chair->EditModeOn();
  DragTo({7, 3});
  registry_->FlipAttatchObject();
  EXPECT_TRUE(registry_->EditCancel());
  EXPECT_EQ(chair->MyCoord(), TileCoord(2, 2));
  EXPECT_FALSE(chair->IsFlip());
  EXPECT_EQ(registry_->attachObject(), nullptr);
  EXPECT_TRUE(windows_->toInven.empty());

  registry_->tempObjectClientKey = 1;
  chair->EditModeOn();
  EXPECT_TRUE(registry_->EditCancel());
  EXPECT_EQ(windows_->toInven, std::vector<int64_t>{1});
}

TEST_F(FieldEditSessionTest, KeepReportsWhetherTheObjectReallyWentIntoTheInventory) {
  EXPECT_FALSE(registry_->ItemKeep());  // nothing to keep
  QmPlacementObject* chair = Add(100, 1, 1, {2, 2});
  chair->EditModeOn();
  DragTo({6, 2});
  windows_->acceptInven = false;
  EXPECT_FALSE(registry_->ItemKeep());
  EXPECT_EQ(chair->MyCoord(), TileCoord(2, 2));  // back where it stood
  EXPECT_EQ(registry_->attachObject(), nullptr);

  chair->EditModeOn();
  windows_->acceptInven = true;
  EXPECT_TRUE(registry_->ItemKeep());
  EXPECT_EQ(windows_->toInven.back(), 1);

  // The object the edit bar focuses, kept in the edit context, is the one put away.
  Add(100, 2, 2, {6, 6})->EditModeOn();
  CDEditMode::Get()->FocusedFieldObjectClientKey = 1;
  EXPECT_TRUE(registry_->ItemKeep());
  EXPECT_EQ(windows_->toInven.back(), 1);
  CDEditMode::Get()->FocusedFieldObjectClientKey = 0;
}

TEST_F(FieldEditSessionTest, SaveRefusesAPlaceTheObjectMayNotTakeAndMarksWrongPositions) {
  Add(101, 1, 1, {4, 4});  // a sofa on 4..5 x 4..5
  QmPlacementObject* chair = Add(100, 2, 2, {1, 1});
  chair->EditModeOn();
  DragTo({5, 5});
  EXPECT_FALSE(registry_->SaveEditPosition(true));
  EXPECT_TRUE(registry_->isItemOnImpossible);
  EXPECT_EQ(registry_->attachObject(), chair);
  EXPECT_TRUE(chair->contextData()->IsWrongPosition());
  EXPECT_EQ(chair->contextData()->baseTileCoord_X, 1);  // nothing written
  DragTo({7, 7});
  EXPECT_TRUE(registry_->SaveEditPosition(true));
  EXPECT_FALSE(chair->contextData()->IsWrongPosition());
  EXPECT_EQ(chair->contextData()->baseTileCoord_X, 7);
}

TEST_F(FieldEditSessionTest, TheWholeFieldCheckWaitsForThePlayersAnswer) {
  struct Case {
    bool answer;
  };
  for (Case c : {Case{true}, Case{false}}) {
    QmPlacementObject* a = Add(100, 1, 1, {3, 3});
    QmPlacementObject* b = Add(100, 2, 2, {3, 3});  // on top of a
    ASSERT_TRUE(a && b);
    auto result = std::make_shared<bool>(true);
    registry_->StartRoutine(ObjectManager::CheckPostionEveryObject(rt::Ref<ObjectManager>(registry_), result));
    harness_.Step(3);
    ASSERT_FALSE(boxes_->shown.empty());
    const std::shared_ptr<QmMsgBox> box = boxes_->shown.back();
    EXPECT_EQ(box->Spec().textId, static_cast<int32_t>(Quenmar::GameData::Ref_MessageBox::Room_Edit_Pos_Failed_Deco));
    EXPECT_EQ(box->Spec().inserts, std::vector<std::string>{"2"}) << "the count of misplaced objects";
    EXPECT_FALSE(*result);  // not answered yet
    box->Close(c.answer ? QmMsgBoxAnswer::OkYes : QmMsgBoxAnswer::Cancel);
    harness_.Step(1);
    EXPECT_EQ(*result, c.answer);
    registry_->ResetField();
  }
  auto result = std::make_shared<bool>(false);
  Add(100, 3, 3, {1, 1});
  registry_->StartRoutine(ObjectManager::CheckPostionEveryObject(rt::Ref<ObjectManager>(registry_), result));
  harness_.Step(1);
  EXPECT_TRUE(*result);  // nothing wrong, nothing asked
}

TEST_F(FieldEditSessionTest, PositionChecksAndPenaltiesByKind) {
  items_[100]->SetDecoPoint(5);
  Add(100, 1, 1, {3, 3});
  QmPlacementObject* wrong = Add(100, 2, 2, {3, 3});
  struct Case {
    QmObjectType kind;
    int32_t message;
  };
  for (Case c : {Case{QmObjectType::FARMING, 7222}, Case{QmObjectType::CRAFTING, 7223}, Case{QmObjectType::FOOD, 7228},
                 Case{QmObjectType::FURNITURE, 0}}) {
    boxes_->messages.clear();
    EXPECT_FALSE(registry_->CheckPositionCorrect(wrong, c.kind));
    EXPECT_EQ(boxes_->messages, c.message ? std::vector<int32_t>{c.message} : std::vector<int32_t>{});
  }
  EXPECT_EQ(registry_->CalculateWrongPositionPenalty(wrong), 5);
  registry_->SetCurFieldType(FieldType::Square);
  EXPECT_TRUE(registry_->CheckPositionCorrect(wrong, QmObjectType::FARMING));
  registry_->SetCurFieldType(FieldType::Dovrel);
  items_[100]->SetIsMove(false);
  EXPECT_TRUE(registry_->CheckPositionCorrect(wrong, QmObjectType::FARMING));
  EXPECT_EQ(registry_->CalculateWrongPositionPenalty(wrong), 0);
}

TEST_F(FieldEditSessionTest, TheViewModeButtonCyclesAndAttachedObjectsStayNormal) {
  QmPlacementObject* chair = Add(100, 1, 1, {1, 1});
  QmPlacementObject* berry = Add(106, 2, 2, {5, 5});  // a growing collect farm
  QmPlacementObject* sofa = Add(101, 3, 3, {7, 7});
  const int32_t flat = static_cast<int32_t>(eQmWanderingLock::FlatMode);
  registry_->SetViewMode(ViewModeType::NORMAL);
  EXPECT_EQ(registry_->CurrentViewMode, ViewModeType::CARPET);
  EXPECT_EQ(chair->CurrentObjectViewMode, ViewModeType::CARPET);
  EXPECT_EQ(berry->CurrentObjectViewMode, ViewModeType::NORMAL);
  registry_->SetViewMode(ViewModeType::CARPET);
  EXPECT_EQ(registry_->CurrentViewMode, ViewModeType::FLAT);
  EXPECT_EQ(registry_->FieldObjectWanderingLock() & flat, flat);
  sofa->EditModeOn();
  registry_->SetViewMode(ViewModeType::FLAT);
  EXPECT_EQ(registry_->CurrentViewMode, ViewModeType::NORMAL);
  registry_->SetViewMode(ViewModeType::NORMAL);
  EXPECT_EQ(sofa->CurrentObjectViewMode, ViewModeType::NORMAL);
  EXPECT_EQ(chair->CurrentObjectViewMode, ViewModeType::CARPET);
  EXPECT_EQ(registry_->FieldObjectWanderingLock() & flat, 0);
}

// What each object shows in each view: its picture, its fade (the in-game tint's alpha) and
// whether a touch reaches its collider. Every object here has a footprint that can stand in for
// it (no flat-colour rows: opaque black), so the carpet view fades and locks all but the carpet,
// and the flat view hides them behind their footprints.
TEST_F(FieldEditSessionTest, EachViewModeShowsFadesAndLocksObjectsByKind) {
  QmPlacementObject* chair = Add(100, 1, 1, {1, 1});
  QmPlacementObject* rug = Add(102, 2, 2, {3, 3});
  QmPlacementObject* berry = Add(106, 3, 3, {5, 5});
  QmPlacementObject* sofa = Add(101, 4, 4, {7, 7});
  sofa->EditModeOn();
  ASSERT_EQ(registry_->attachObject(), sofa);
  struct Look {
    bool touchable, shown;
    float alpha;
  };
  struct Step {
    ViewModeType mode;
    Look chair, rug, berry, sofa;
  };
  const Step steps[] = {
      // The carpet view has no case of its own for the attached object (the registry gives it the
      // normal view instead).
      {ViewModeType::CARPET, {false, true, 0.3f}, {true, true, 1.0f}, {false, true, 0.3f}, {false, true, 0.3f}},
      // The flat view hides what its footprint stands in for and leaves the fade as it was; the
      // attached object shows at full alpha.
      {ViewModeType::FLAT, {false, false, 0.3f}, {true, true, 0.3f}, {false, false, 0.3f}, {false, true, 1.0f}},
      {ViewModeType::NORMAL, {true, true, 1.0f}, {true, true, 1.0f}, {true, true, 1.0f}, {true, true, 1.0f}},
  };
  auto check = [](QmPlacementObject* o, const Look& look, const char* name) {
    SCOPED_TRACE(name);
    EXPECT_EQ(o->GetGameObject()->GetComponent<rt::Collider>()->Enabled(), look.touchable);
    EXPECT_EQ(o->SpriteActive(), look.shown);
    EXPECT_FLOAT_EQ(o->GetSpriteVisibleColor(QmFieldDepthChecker::eVisibleColor::InGame).a, look.alpha);
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(static_cast<int>(step.mode));
    for (QmPlacementObject* o : {chair, rug, berry, sofa}) o->SetViewMode(step.mode);
    for (QmPlacementObject* o : {chair, rug, berry, sofa}) EXPECT_EQ(o->CurrentObjectViewMode, step.mode);
    check(chair, step.chair, "chair");
    check(rug, step.rug, "rug");
    check(berry, step.berry, "berry");
    check(sofa, step.sofa, "sofa");
  }
  // Loading applies the room's current view; the attached object is normal while it is held.
  registry_->CurrentViewMode = ViewModeType::CARPET;
  QmPlacementObject* late = Add(106, 5, 5, {8, 2});
  EXPECT_EQ(late->CurrentObjectViewMode, ViewModeType::CARPET);
  check(late, {false, true, 0.3f}, "produce loaded in the carpet view");
  sofa->initViewMode();
  EXPECT_EQ(sofa->CurrentObjectViewMode, ViewModeType::NORMAL);
}

TEST_F(FieldEditSessionTest, AWallItemDraggedOntoALeftWallFacesOutOfIt) {
  auto* wallObject = rt::GameObject::Create("Wall");
  wallObject->GetTransform()->SetParent(field_->GetTransform());
  wallObject->AddComponent<QmFieldArea>()->Info.Init(eQmFieldAreaKind::Wall, {0, 0}, {9, 1});
  mgr_->RecollectAreas();
  mgr_->CalculateStatusByArea(false);
  AddItem({300, "poster", Type_ItemPlaceType::FUNITURETYPE, Type_ItemPlaceLocateType::WALLTYPE, Type_ItemFloorType::FUNITURE,
           1, 1, true, eQmFieldObjectKind::Furniture_Wall});
  QmPlacementObject* poster = Add(300, 1, 1, {4, 0}, true);
  ASSERT_TRUE(HasAny(mgr_->GetTileInfo({4, 0})->StatusByArea, eQmTileStatus::RoomWallLeft));
  // A picture wider than its tile: its collider's centre lies to one side of its position.
  auto* box = poster->GetGameObject()->GetComponent<rt::BoxCollider>();
  box->SetCenter(box->Center() + rt::Vector3{0.6f, 0, 0});
  poster->EditModeOn();
  registry_->OnMouseDown();
  const rt::Vector3 before = poster->GetPosition();
  const rt::Vector3 centre = poster->GetColliderCenter();
  ASSERT_GT(std::abs(centre.x - before.x), 0.1f);
  registry_->AutoSetting_Wall_FrontSide();
  EXPECT_FALSE(poster->IsFlip());
  // Mirrored about the collider's centre: the picture stays under the finger.
  EXPECT_NEAR(poster->GetPosition().x, 2 * centre.x - before.x, 1e-4f);
  EXPECT_NEAR(poster->GetPosition().y, before.y, 1e-4f);
  const rt::Vector3 mirrored = poster->GetPosition();
  registry_->AutoSetting_Wall_FrontSide();  // facing out already: nothing changes
  EXPECT_FALSE(poster->IsFlip());
  EXPECT_NEAR(poster->GetPosition().x, mirrored.x, 1e-4f);
}

TEST_F(FieldEditSessionTest, TheNearestFreeTileIsSearchedRingByRing) {
  Add(100, 1, 1, {4, 4});
  Add(100, 2, 2, {3, 3});
  Add(100, 3, 3, {4, 3});
  QmPlacementObject* chair = Add(100, 4, 4, {0, 0});
  TileCoord found;
  EXPECT_TRUE(chair->GetNearPlacementTileCoord({4, 4}, 1, found));
  EXPECT_EQ(found, TileCoord(5, 3));  // row above: (3,3) and (4,3) are taken
  EXPECT_EQ(chair->MyCoord(), TileCoord(0, 0));  // trial tiles leave the object where it is
  EXPECT_FALSE(chair->GetNearPlacementTileCoord({20, 20}, 2, found));
  EXPECT_EQ(found, TileCoord(20, 20));
}

// What a save sends and the draw order it leaves, taken with the areas' kept zones and the
// buckets' kept order, are what a fresh look-up of every zone and a filing of every bucket from
// the registry give.
TEST_F(FieldEditSessionTest, TheSavedChangeSetAndDrawOrderMatchAFreshLookUpAndFiling) {
  QmFieldArea* floor = field_->GetComponentInChildren<QmFieldArea>(true);
  floor->GetGameObject()->AddComponent<QmFieldZone>()->ZoneID = 3;
  const TileCoord tiles[] = {{1, 1}, {3, 1}, {5, 2}, {2, 4}, {6, 5}, {8, 8}, {4, 7}, {0, 8}};
  int64_t key = 1;
  for (const TileCoord& t : tiles) Add(100, key, key, t), ++key;
  Add(101, key, key, {6, 1}), ++key;
  Add(102, key, key, {1, 6}), ++key;
  harness_.Step();
  QmPlacementObject* chair = registry_->GetFurnitureByClientKey(3);
  chair->EditModeOn();
  harness_.Step();
  DragTo({7, 3});
  harness_.Step();
  ASSERT_TRUE(registry_->SaveEditPosition(true));
  for (QmPlacementObject* object : registry_->furnitures()) object->GetSaveData();

  struct Seen {
    int64_t key;
    int32_t x, y, startGroup, endGroup, zoneKey;
    bool flip;
    std::string layer;
    int32_t start, last;
    int kind;
    bool operator==(const Seen&) const = default;
  };
  auto seen = [&] {
    std::vector<Seen> out;
    for (QmPlacementObject* o : registry_->furnitures()) {
      const CDFieldObject& r = *o->contextData();
      out.push_back({r.FieldObject_ClientKey, r.baseTileCoord_X, r.baseTileCoord_Y, r.startZone_GroupID,
                     r.endZone_GroupID, r.Zone_UniqueKey, r.isFlip, o->MyLastSortingLayerName, o->MyStartSortingOrder,
                     o->MyLastSortingOrder, static_cast<int>(o->LastApplyRoomLayerKind)});
    }
    return out;
  };
  auto buckets = [] {
    std::vector<std::vector<QmFieldDepthChecker*>> out;
    for (auto kind : {QmFieldDepthChecker::eLayerKind::Furniture_Floor, QmFieldDepthChecker::eLayerKind::Furniture_Carpets,
                      QmFieldDepthChecker::eLayerKind::EditMode_AttachObject}) {
      out.emplace_back();
      for (const auto& r : QmFieldDepthChecker::Bucket(kind)) out.back().push_back(r.Get());
    }
    return out;
  };
  const std::vector<Seen> kept = seen();
  const auto keptBuckets = buckets();
  EXPECT_EQ(chair->contextData()->baseTileCoord_X, 7);
  EXPECT_EQ(keptBuckets[0].size(), 9u);
  EXPECT_TRUE(keptBuckets[2].empty());

  // Filed again from the registry with only the background asked for, the field's buckets stand
  // in registry order until the field is sorted from there.
  QmFieldDepthChecker::SettingDepth(static_cast<int32_t>(QmFieldDepthChecker::eSettingDepthOption::CalculateLayerKind) |
                                    static_cast<int32_t>(QmFieldDepthChecker::eSettingDepthOption::Background));
  QmFieldDepthChecker::UpdateSettingDepth();
  QmFieldDepthChecker::SettingDepth(QmFieldDepthChecker::eSettingDepthOption::Field, {}, true);
  // A zone made and destroyed makes every area look its zone up again.
  rt::Object::DestroyImmediate(field_->AddComponent<QmFieldZone>());
  for (QmPlacementObject* object : registry_->furnitures()) object->GetSaveData();
  EXPECT_EQ(buckets(), keptBuckets);
  const std::vector<Seen> fresh = seen();
  ASSERT_EQ(fresh.size(), kept.size());
  for (size_t i = 0; i < kept.size(); ++i) EXPECT_TRUE(fresh[i] == kept[i]) << "object " << kept[i].key;
}

}  // namespace
}  // namespace field_placement_test
