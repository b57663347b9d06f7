// The skin slots of a room edit's skin mode: one slot per open zone with a wall, its icons from
// the working field, the taps and drops that put, swap and refuse skins on the working copies,
// the cancel that undoes them, and the slot following its wall.

#include <gtest/gtest.h>

#include "build_paths.h"
#include "context/inventory/cd_inventory_item.h"
#include "field/grid/qm_field_zone.h"
#include "field/build/qm_field_world_adapter.h"
#include "field/placement/qm_field_skin_slot.h"
#include "../../../windows_pictures.h"
#include "../windows_stage.h"
#include "foundation/util/qm_game_layers.h"
#include "home_edit_fixture.h"
#include "runtime/engine/layers.h"
#include "runtime/engine/render/material.h"
#include "runtime/engine/render/mesh.h"
#include "runtime/engine/render/renderer.h"
#include "runtime/engine/render/world_renderer.h"
#include "runtime/base/global_reset.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/controls/ui_button.h"
#include "characters/qm_camera.h"
#include "ui/slots/economy/qm_ui_layout_inventory_slot.h"
#include "ui/slots/ports/qm_slot_edit_windows_port.h"
#include "ui/windows/home_edit/qm_home_edit_common.h"
#include "ui/windows/home_edit/qm_home_edit_item_windows.h"
#include "ui/windows/home_edit/qm_ui_room_skin_slot.h"

namespace home_edit_test {
namespace {

// Skins: 120 blue wallpaper and 121 red wallpaper (walls), 130 oak floor. Zones of the home
// field: 34 (group 15) and 35 (group 16) and 37 (group 17); zone 36 exists only on the map.
constexpr const char* kSkinTables = R"(
INSERT INTO ItemData (ItemId, Name_Jpn, ItemType, PlaceType, PlaceSkinType, SellPriceType, SellPriceValue, MaxStack,
  IconId, AtlasType, IsSell, IsStore) VALUES
  (120, 'Blue wall', 2, 1, 2, 0, 10, 99, 'icon_wall_blue', 1, 1, 1),
  (121, 'Red wall', 2, 1, 2, 0, 15, 99, 'icon_wall_red', 1, 1, 1),
  (130, 'Oak floor', 2, 1, 1, 0, 20, 99, 'icon_floor_oak', 1, 1, 1);
INSERT INTO ZoneList (ZoneId, FieldId, ZoneGroupId) VALUES (34, 1, 15), (35, 1, 16), (37, 1, 17);
)";

// The zone has to hang below the field object, as CollectChildZones later gathers the zones from
// there.
rt::GameObject* AddZone(rt::GameObject* field, int32_t zoneId) {
  auto* go = rt::GameObject::Create("Zone" + std::to_string(zoneId));
  go->GetTransform()->SetParent(field->GetTransform());
  go->AddComponent<QmFieldZone>()->ZoneID = zoneId;
  return go;
}

// Makes an area as a child of its zone, spanning the tiles from start to end. For a wall the span
// also tells its side: x fixed, as in (0, 0) to (0, 6), is a right wall, and y fixed is a left
// one.
QmFieldArea* AddArea(rt::GameObject* zone, eQmFieldAreaKind kind, TileCoord start, TileCoord end) {
  auto* go = rt::GameObject::Create(kind == eQmFieldAreaKind::Wall ? "Wall" : "Floor");
  go->GetTransform()->SetParent(zone->GetTransform());
  auto* area = go->AddComponent<QmFieldArea>();
  area->Info.Init(kind, start, end);
  return area;
}

// Sets up a home whose four zones each differ in one respect, then opens the room edit and its
// skin mode, so a test starts with the slots shown. The tests tap or drop on slots and compare
// three places: the working field and inventory, the pending moves in skins_, and the saved home,
// which must not change.
class SkinSlotTest : public ::testing::Test, public HomeEditStage {
 protected:
  // The order carries the setup: zones and areas first, then the saved home and inventory, then
  // the slot template, and only then the edit, which works on copies of what was saved.
  void SetUp() override {
    extraSql = kSkinTables;
    Build();
    rt::GameObject* z34 = AddZone(field_, 34);
    AddArea(z34, eQmFieldAreaKind::Wall, {0, 0}, {0, 6});  // a right wall
    AddArea(z34, eQmFieldAreaKind::Floor, {1, 1}, {4, 4});
    AddArea(AddZone(field_, 35), eQmFieldAreaKind::Floor, {5, 5}, {8, 8});  // no wall: no slot
    AddArea(AddZone(field_, 36), eQmFieldAreaKind::Wall, {0, 0}, {0, 3});   // not in the home
    AddArea(AddZone(field_, 37), eQmFieldAreaKind::Wall, {0, 0}, {6, 0});   // a left wall
    // Collecting comes after every zone and area has been added, and before the states are set by
    // zone id.
    tiles_->CollectChildZones();
    // Zone 36 is opened too, so its missing slot can only come from its absence in the home and
    // not from a closed state.
    for (int32_t id : {34, 35, 36, 37}) tiles_->SetZoneState(id, eQmZoneState::Opened);

    // The saved home: zone 34 wears the blue wallpaper, no floor skin anywhere.
    UserFieldData saved = home_test::OneZoneHome(SavedObjects());
    saved.zones->front()->wallSkinItemId = 120;
    // The pairs are zoneSeq and zoneGroupId. Group 16 is zone 35 and group 17 is zone 37, by the
    // ZoneList rows; zone 36 has no row there and gets no record.
    for (auto [seq, group] : {std::pair{17, 16}, std::pair{18, 17}}) {
      auto zone = std::make_shared<UserZone>(*saved.zones->front());
      // A full copy of the first zone's record, so clearing the wallpaper below leaves zone 34
      // dressed in item 120.
      zone->zoneSeq = seq;
      zone->zoneGroupId = group;
      zone->wallSkinItemId = 0;
      saved.zones->push_back(zone);
    }
    user_->Home->SetByDB(&saved, nullptr, false);
    // Two red wallpapers but one oak floor: after placing one, the tests see a stack that shrinks
    // to 1 and another that runs out.
    user_->Inventory->AddStackItem(121, 2);
    user_->Inventory->AddStackItem(130, 1);

    // The contexts reach the tile map's areas (and through them the slots) as in the client.
    FieldWorldSeam().Install(std::make_shared<QmFieldWorldAdapter>());
    slotTemplate_ = MakeTemplate();
    // Must be set before the skin edit opens, because the slots are made from this template.
    skins_->slotTemplate = slotTemplate_;
    BeginEdit(harness_);
    Click(RoomEditButtonType::EDITSKIN);
    harness_.Step(2);  // the slots' first frame
  }
  // The template is created by this fixture and so destroyed here by hand, before the stage and
  // the global state go. It is null when the template could not be made.
  void TearDown() override {
    if (slotTemplate_) rt::Object::DestroyImmediate(slotTemplate_);
    Destroy();
    rt::ResetGlobalState();
  }

  // Builds the slot from the template file in the source tree, so the part names and the layout
  // under test are the real ones. Each step passes null on, and a failure is recorded with EXPECT,
  // because ASSERT cannot be used in a function that returns a value.
  static rt::GameObject* MakeTemplate() {
    auto text = rt::ReadAllText(std::string(QM_SOURCE_DIR) + "/data/ui/windows/UI/Room_Edit_Skin_Slot.template");
    std::string error;
    auto t = text ? rt::TemplateData::Compile("Room_Edit_Skin_Slot", *text, nullptr, &error) : nullptr;
    EXPECT_TRUE(t) << error;
    rt::GameObject* go = t ? t->Instantiate(nullptr) : nullptr;
    if (go) go->SetActive(false);
    return go;
  }

  QmUIRoomSkinSlot* Slot(int32_t zoneId) const {
    // Uses find because operator[] would add an empty entry, and several tests count the entries
    // of this map.
    auto found = skins_->areasDic_Wall.find(zoneId);
    return found == skins_->areasDic_Wall.end() ? nullptr : dynamic_cast<QmUIRoomSkinSlot*>(found->second.Get());
  }
  // The edit bar shown under the stage's camera in its skin edit, the slots made under it; the
  // list of skins too when `withSkinList`.
  QmUIWindowRoomBottomEdit* ShowSkinEditUnder(windows_test::WindowStage& stage, bool withSkinList) {
    QmUIWindowRoomBottomEdit* bar = MakeBar(stage.cameraObject);
    // Null goes back to the caller, whose own ASSERT then ends the test.
    if (!bar) return nullptr;
    barObject_->SetActive(false);
    QmUIWindow::ShowWindow(bar);
    harness_.Step(3);
    bar->SetSubState(eQmUISubState::SkinEdit);
    if (withSkinList) bar->UpdateInventoryUIOnlySkinItem(false, home_edit::kSkinKindMax, true);
    // The slots from SetUp belong to the first bar. They are hidden, init names the new bar as the
    // parent, and only then does the check show slots again, now under the stage's camera.
    skins_->HideAllSlots();
    skins_->init(bar->GetGameObject());
    EXPECT_TRUE(skins_->CheckZoneCountAndShowSlots());
    harness_.Step(2);
    return bar;
  }
  // Turns a zone id into the key by which the working field stores skins; zone 34, for example,
  // has the key 16.
  static int32_t ZoneKey(int32_t zoneId) { return Edit().EditField->GetZoneUniqueKeyByID(zoneId); }
  // Gives -1 when the field has no skin entry for that part, 0 when the part is bare, and the item
  // id otherwise. A test that expects 0 therefore also shows that the entry is there.
  int32_t WorkingSkin(int32_t zoneId, int32_t type) const {
    std::shared_ptr<CDSkinItem> skin;
    return Edit().EditField->GetSkinItem(ZoneKey(zoneId), type, skin) && skin ? skin->Item_ID() : -1;
  }
  // Picks a working-inventory skin as the rows do and lets its slots light up.
  void Pick(int32_t itemId) {
    // A failed ASSERT ends only Pick, so the calling test goes on with nothing picked.
    ASSERT_TRUE(SlotSkinEditSeam()->OnEdit_InvenToSkinSlot(StackKey(itemId)));
    harness_.Step(10);
  }

  testing_support::EngineHarness harness_;
  rt::GameObject* slotTemplate_ = nullptr;
};

TEST_F(SkinSlotTest, OneSlotPerOpenZoneOfTheHomeWithAWallMirroredOnLeftWallsWithItsZonesIcons) {
  ASSERT_TRUE(skins_->isShowSkinEdit);
  EXPECT_EQ(bar_->GetCurrentSubState(), eQmUISubState::SkinEdit);
  // Four zones leave two slots: 34 and 37 are open, in the home and have a wall.
  ASSERT_EQ(skins_->areasDic_Wall.size(), 2u) << "zone 35 has no wall, zone 36 is not in the home";
  QmUIRoomSkinSlot* right = Slot(34);
  QmUIRoomSkinSlot* left = Slot(37);
  ASSERT_TRUE(right && left);
  EXPECT_GT(right->GetTransform()->LocalScale().x, 0);
  // A left wall uses the same template with a negative x scale, so it needs no layout of its own.
  EXPECT_LT(left->GetTransform()->LocalScale().x, 0);
  // The key is the zoneSeq of the saved record, not the zone id 34 or the group 15.
  EXPECT_EQ(right->MyZoneUniqueKey, 16);
  EXPECT_NE(right->GetArea(eQmFieldAreaKind::Floor), nullptr);
  EXPECT_EQ(skins_->areasDic_Floor.count(34), 1u);
  EXPECT_EQ(left->GetArea(eQmFieldAreaKind::Floor), nullptr);

  // The skin objects exist even for a bare part; item id 0 marks "no skin", as the floor shows
  // below.
  EXPECT_EQ(right->skinItem_Wall->Item_ID(), 120);
  ASSERT_TRUE(right->ItemSlot_Wall && right->ItemSlot_Floor);
  EXPECT_TRUE(right->ItemSlot_Wall->GetGameObject()->ActiveSelf()) << "the zone wears a wallpaper";
  EXPECT_EQ(right->SlotIconName(eQmFieldAreaKind::Wall), "icon_wall_blue");
  EXPECT_FALSE(right->ItemSlot_Floor->GetGameObject()->ActiveSelf()) << "no floor skin, no floor icon";
  EXPECT_EQ(right->skinItem_Floor->Item_ID(), 0);
  const std::shared_ptr<CDSkinItem> copy = right->GetSkinItem(eQmFieldAreaKind::Wall);
  EXPECT_EQ(copy->Item_ID(), 120);
  EXPECT_EQ(copy->placeSkinType, QmFieldSkinSlot::kWallSkin);
  EXPECT_EQ(copy->Zone_UniqueKey, 16);

  Click(RoomEditButtonType::Confirm);
  EXPECT_FALSE(skins_->isShowSkinEdit);
  // The pointer can still be used after the confirm because the slots are only switched off, not
  // destroyed.
  EXPECT_FALSE(right->GetGameObject()->ActiveSelf()) << "confirm hides the slots";
}

TEST_F(SkinSlotTest, IndicatorsLightOnlyForThePickedKind) {
  // Item 130 is a floor skin by its PlaceSkinType of 1, so just the floor side may light up.
  Pick(130);
  EXPECT_TRUE(Slot(34)->Show_Indicator_Floor);
  EXPECT_FALSE(Slot(34)->Show_Indicator_Wall);
  ASSERT_TRUE(Slot(34)->Indicator_Floor);
  EXPECT_TRUE(Slot(34)->Indicator_Floor->ActiveSelf());
  // Kinds 0 and 3 lie on either side of the floor and wall kinds. The lights are put out first, or
  // the floor light left by the pick would be mistaken for an answer to them.
  for (int32_t kind : {0, 3}) {
    skins_->CloseAllIndicator();
    skins_->ShowSlotIndicator(kind);
    EXPECT_FALSE(Slot(34)->Show_Indicator_Floor || Slot(34)->Show_Indicator_Wall) << kind;
  }
  skins_->ShowSlotIndicator(QmFieldSkinSlot::kWallSkin);
  EXPECT_TRUE(Slot(37)->Show_Indicator_Wall);
  EXPECT_FALSE(Slot(37)->Show_Indicator_Floor) << "at most one indicator is on";
}

TEST_F(SkinSlotTest, ATapOnAnEmptyPartWithNothingPickedChangesNothing) {
  // The count is taken before the taps so that a skin wrongly taken from the inventory would show,
  // even if no slot changed.
  const int32_t before = WorkingCount(121);
  Slot(37)->OnClickWall_Empty();
  Slot(34)->OnClickFloor_Empty();
  EXPECT_EQ(WorkingSkin(37, QmFieldSkinSlot::kWallSkin), 0);
  EXPECT_EQ(WorkingSkin(34, QmFieldSkinSlot::kFloorSkin), 0);
  EXPECT_EQ(WorkingCount(121), before);
  EXPECT_FALSE(skins_->HasPendingMoves());
}

// Follows one oak floor from the working inventory to zone 34: the working count falls from 1 to
// 0, the saved count stays 1, and one pending move with the zone's key 16 is noted for the later
// save or undo.
TEST_F(SkinSlotTest, APickedSkinTakesAnEmptyPartFromTheWorkingInventory) {
  Pick(130);
  Slot(34)->OnClickFloor_Empty();
  EXPECT_EQ(WorkingSkin(34, QmFieldSkinSlot::kFloorSkin), 130);
  EXPECT_EQ(WorkingCount(130), 0);
  EXPECT_EQ(user_->Inventory->GetStackItemCount(130), 1) << "the saved inventory is untouched";
  ASSERT_EQ(skins_->tempInvenToZoneSkins.size(), 1u);
  EXPECT_EQ(skins_->tempInvenToZoneSkins[0].SkinItem_ZoneUniqueKey, 16);
  EXPECT_EQ(skins_->tempInvenToZoneSkins[0].Item_ID, 130);
  // Compares the whole list, so a second message or another one would fail as well.
  EXPECT_EQ(MessageIds(), std::vector<int32_t>{7024});
  EXPECT_EQ(skins_->GetTempInvenItem(), nullptr) << "the pick ends with the placement";
  EXPECT_FALSE(Slot(34)->Show_Indicator_Floor);
  EXPECT_EQ(Slot(34)->SlotIconName(eQmFieldAreaKind::Floor), "icon_floor_oak") << "the working field redraws the icon";
  EXPECT_TRUE(Slot(34)->ItemSlot_Floor->GetGameObject()->ActiveSelf());
}

TEST_F(SkinSlotTest, DropsGoOnlyWhereTheSlotsIndicatorOfTheSkinsKindIsOn) {
  Pick(130);
  auto floor = Edit().EditInventory->GetItem(StackKey(130));
  // The pick remains but its light is put out, which shows that a drop depends on the indicator
  // and not on the pick.
  skins_->CloseAllIndicator();
  Slot(34)->SetSkinByDrag(floor);
  EXPECT_EQ(WorkingSkin(34, QmFieldSkinSlot::kFloorSkin), 0) << "floor indicator off";
  EXPECT_EQ(WorkingCount(130), 1);

  Slot(34)->SetActive_Indicator_Floor();
  // The drop lands on a part inside the slot, so the handler has to find the slot from one of its
  // child objects.
  auto* target = Slot(34)->ItemSlot_Floor->GetGameObject();
  // What the bar gives its rows' records: the skin slot under the finger takes the skin.
  const QmEditBarHandlers rows = bar_->RowHandlers();
  ASSERT_TRUE(rows.skinByDrag(target, std::dynamic_pointer_cast<CDInventoryStackItem>(floor)));
  EXPECT_EQ(WorkingSkin(34, QmFieldSkinSlot::kFloorSkin), 130);
  EXPECT_FALSE(rows.skinByDrag(bar_->GetGameObject(), nullptr)) << "no slot under the finger";
}

TEST_F(SkinSlotTest, TheSameSkinIsRefusedAndAnotherReplacesTheOldOneWhichGoesBackToTheInventory) {
  Pick(121);
  auto& picked = skins_->GetTempInvenItem();
  ASSERT_NE(picked, nullptr);
  // Made by hand because the one blue wallpaper is on the wall and none lies in the inventory. The
  // refusal therefore goes by the item id, not by the stack it comes from.
  auto same = std::make_shared<CDInventoryStackItem>(120, 1);
  Slot(34)->SetItemSlot_Wall(same);
  EXPECT_EQ(MessageIds(), std::vector<int32_t>{7316});
  EXPECT_EQ(WorkingSkin(34, QmFieldSkinSlot::kWallSkin), 120);
  EXPECT_FALSE(skins_->HasPendingMoves());

  // The swap moves two skins at once: 121 goes from 2 to 1 in the working inventory and 120 comes
  // back as 1, with one pending move noted in each direction.
  Slot(34)->OnClickWall_Enquip();  // indicator on, a skin picked: the swap
  EXPECT_EQ(WorkingSkin(34, QmFieldSkinSlot::kWallSkin), 121);
  EXPECT_EQ(WorkingCount(121), 1);
  EXPECT_EQ(WorkingCount(120), 1) << "the old wallpaper is back in the working inventory";
  ASSERT_EQ(skins_->tempZoneToInvenSkins.size(), 1u);
  EXPECT_EQ(skins_->tempZoneToInvenSkins[0].Item_ID, 120);
  ASSERT_EQ(skins_->tempInvenToZoneSkins.size(), 1u);
  EXPECT_EQ(skins_->tempInvenToZoneSkins[0].Item_ID, 121);
  EXPECT_EQ(MessageIds().back(), 7025);
}

// The empty-part handler is called although zone 34 wears item 120. It has to act as a swap, since
// simply overwriting the skin would leave the old wallpaper on neither the wall nor in the
// inventory.
TEST_F(SkinSlotTest, APickTappedOnTheEmptyPartOfADressedWallReplacesItsSkinInsteadOfLosingIt) {
  Pick(121);
  Slot(34)->OnClickWall_Empty();
  EXPECT_EQ(WorkingSkin(34, QmFieldSkinSlot::kWallSkin), 121);
  EXPECT_EQ(WorkingCount(120), 1) << "the wallpaper it wore is back in the working inventory";
  EXPECT_EQ(skins_->tempZoneToInvenSkins.size(), 1u);
}

// The info of a worn skin names its use button "keep" (UI string 1058); that button puts the
// skin back into the working inventory.
TEST_F(SkinSlotTest, AWornSkinsInfoOffersKeepWhichPutsItBackIntoTheWorkingInventory) {
  // Keeps what the slot asked to show instead of opening a window. The use callback is stored so
  // the test can press the button itself; the first callback is left unnamed and ignored.
  struct InfoWindows : QmNoHomeEditItemWindows {
    std::shared_ptr<CDInventoryStackItem> shown;
    int32_t label = -1;
    std::function<void(int64_t)> use;
    void ShowStackItemInfo(const std::shared_ptr<CDInventoryStackItem>& stack, int32_t useLabel,
                           std::function<void(int64_t)>, std::function<void(int64_t)> u) override {
      shown = stack;
      label = useLabel;
      use = std::move(u);
    }
  };
  auto windows = std::make_shared<InfoWindows>();
  // Installed before the tap, which looks up the item windows when it shows the info.
  HomeEditItemWindowsSeam().Install(windows);
  Slot(34)->OnClickWall_Enquip();  // nothing picked: the worn wallpaper's info
  ASSERT_NE(windows->shown, nullptr);
  EXPECT_EQ(windows->shown->Item_ID(), 120);
  EXPECT_EQ(windows->label, 1058);
  ASSERT_TRUE(windows->use);
  const int32_t before = WorkingCount(120);
  // The callback gets the client key of the stack that was shown, as the button would pass it.
  windows->use(windows->shown->Item_ClientKey);
  EXPECT_EQ(WorkingSkin(34, QmFieldSkinSlot::kWallSkin), 0);
  EXPECT_EQ(WorkingCount(120), before + 1);
  // Keeping the skin changes the working field alone; the saved zone still wears item 120 until
  // the edit is saved.
  EXPECT_EQ(user_->Home->CurrentField()->GetZone(34, false)->Skin_Wall->Item_ID(), 120) << "the saved home is untouched";
}

// Makes one pending move of each of two kinds, a placed floor and a sold wallpaper, and checks
// that a single cancel undoes both.
TEST_F(SkinSlotTest, CancelPutsEverySkinBackAndTakesTheSoldSkinsGoldBack) {
  const int64_t gold = Edit().EditProfile->Gold();
  Pick(130);
  Slot(34)->OnClickFloor_Empty();
  std::shared_ptr<CDSkinItem> wall = Slot(34)->GetSkinItem(eQmFieldAreaKind::Wall);
  ASSERT_TRUE(skins_->OnEdit_SkinSlotToSell(wall, true));
  EXPECT_EQ(WorkingSkin(34, QmFieldSkinSlot::kWallSkin), 0);
  // The blue wallpaper's SellPriceValue is 10, paid into the working wallet at once and taken back
  // by the cancel.
  EXPECT_EQ(Edit().EditProfile->Gold(), gold + 10);
  ASSERT_EQ(skins_->tempZoneToSellSkins.size(), 1u);

  Click(RoomEditButtonType::Cancel);
  EXPECT_FALSE(skins_->HasPendingMoves());
  EXPECT_EQ(WorkingSkin(34, QmFieldSkinSlot::kWallSkin), 120);
  EXPECT_EQ(WorkingSkin(34, QmFieldSkinSlot::kFloorSkin), 0);
  EXPECT_EQ(WorkingCount(130), 1);
  EXPECT_EQ(Edit().EditProfile->Gold(), gold);
  EXPECT_FALSE(skins_->isShowSkinEdit);
}

// The rollback asks first; on OK the skin slots are built anew, so none keeps a skin of the
// dropped edit, and the pending skin moves go with the edit.
TEST_F(SkinSlotTest, TheRollbackRebuildsTheSlotsFromTheSavedSkinsOnlyWhenAnsweredOk) {
  Pick(130);
  Slot(34)->OnClickFloor_Empty();
  // Two changes of different kinds are pending before the rollback: a bare floor that got a skin
  // and a wallpaper that was swapped.
  Pick(121);
  Slot(34)->OnClickWall_Enquip();
  ASSERT_EQ(WorkingSkin(34, QmFieldSkinSlot::kWallSkin), 121);
  ASSERT_TRUE(skins_->HasPendingMoves());

  Click(RoomEditButtonType::RollBack);
  EXPECT_EQ(MessageIds().back(), QmUIWindowRoomBottomEdit::kRoom_EditMode_Revert);
  // The first answer is No, which must leave both changes and the pending moves exactly as they
  // were.
  Answer(QmMsgBoxAnswer::No);
  EXPECT_EQ(WorkingSkin(34, QmFieldSkinSlot::kWallSkin), 121) << "any other answer keeps the edit";
  EXPECT_EQ(WorkingSkin(34, QmFieldSkinSlot::kFloorSkin), 130);
  EXPECT_TRUE(skins_->HasPendingMoves());

  // An rt::Ref tests false once its object is destroyed. A plain pointer would dangle after the
  // rollback and could not be checked.
  const rt::Ref<QmUIRoomSkinSlot> before(Slot(34));
  // The first question has been answered, so the button is pressed again to ask a second time.
  Click(RoomEditButtonType::RollBack);
  Answer(QmMsgBoxAnswer::OkYes);
  harness_.Step(2);
  EXPECT_FALSE(before) << "the slots of the dropped edit are gone";
  EXPECT_FALSE(skins_->HasPendingMoves());
  EXPECT_EQ(WorkingSkin(34, QmFieldSkinSlot::kWallSkin), 120);
  EXPECT_EQ(WorkingSkin(34, QmFieldSkinSlot::kFloorSkin), 0);
  // Both stacks are back at what SetUp gave, one oak floor and two red wallpapers, so nothing was
  // lost or doubled on the way.
  EXPECT_EQ(WorkingCount(130), 1);
  EXPECT_EQ(WorkingCount(121), 2);

  // Rolled back inside the skin edit: it stays open with fresh slots of the saved skins.
  EXPECT_EQ(bar_->GetCurrentSubState(), eQmUISubState::SkinEdit);
  ASSERT_TRUE(skins_->isShowSkinEdit);
  ASSERT_EQ(skins_->areasDic_Wall.size(), 2u);
  QmUIRoomSkinSlot* fresh = Slot(34);
  ASSERT_NE(fresh, nullptr);
  EXPECT_TRUE(fresh->GetGameObject()->ActiveSelf());
  EXPECT_EQ(fresh->skinItem_Wall->Item_ID(), 120);
  EXPECT_EQ(fresh->SlotIconName(eQmFieldAreaKind::Wall), "icon_wall_blue");
  EXPECT_FALSE(fresh->ItemSlot_Floor->GetGameObject()->ActiveSelf());
}

TEST_F(SkinSlotTest, ARollbackOutsideTheSkinEditDropsTheHiddenSlotsAndTheNextSkinEditShowsTheSavedSkins) {
  Pick(130);
  Slot(34)->OnClickFloor_Empty();
  // Confirm leaves the skin edit but keeps the placed floor in the working field, so the rollback
  // still has something to drop.
  Click(RoomEditButtonType::Confirm);
  ASSERT_FALSE(skins_->isShowSkinEdit);
  ASSERT_FALSE(skins_->areasDic_Wall.empty()) << "confirm only hides the slots";

  Click(RoomEditButtonType::RollBack);
  Answer(QmMsgBoxAnswer::OkYes);
  harness_.Step(2);
  // With the skin edit closed the slots are dropped and not built again; empty maps also keep the
  // next skin edit from showing a slot with the old floor skin.
  EXPECT_TRUE(skins_->areasDic_Wall.empty());
  EXPECT_TRUE(skins_->areasDic_Floor.empty());
  EXPECT_FALSE(skins_->isShowSkinEdit);
  EXPECT_EQ(WorkingSkin(34, QmFieldSkinSlot::kFloorSkin), 0);

  Click(RoomEditButtonType::EDITSKIN);
  harness_.Step(2);
  ASSERT_NE(Slot(34), nullptr);
  EXPECT_TRUE(Slot(34)->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(Slot(34)->ItemSlot_Floor->GetGameObject()->ActiveSelf()) << "the saved home has no floor skin";
  EXPECT_EQ(Slot(34)->skinItem_Floor->Item_ID(), 0);
}

// The slots float over the edit bar: a touch camera that sees only the UI layer, as the client's
// do, must find their parts, or a tap or a drop on a slot falls through to the field below.
TEST_F(SkinSlotTest, TheTouchCameraOfTheUiLayerFindsEveryShownPartOfTheSlots) {
  // The layers must be registered before the name lookup below, whose result is used as a shift
  // count.
  RegisterGameLayers();
  windows_test::WindowStage stage;
  const int uiLayer = rt::LayerMask::NameToLayer("UI");
  stage.camera->SetCullingMask(1 << uiLayer);
  ASSERT_NE(ShowSkinEditUnder(stage, false), nullptr);

  struct Case {
    int32_t zone;
    const char* part;
  };
  // Zone 34 wears a wallpaper (its icon is shown) and no floor; zone 37's slot is mirrored.
  for (const Case& c : {Case{34, "Sprite_item_wall"}, Case{34, "btn_add_skin_floor"}, Case{37, "btn_add_skin_wall"}}) {
    SCOPED_TRACE(std::to_string(c.zone) + " " + c.part);
    QmUIRoomSkinSlot* slot = Slot(c.zone);
    ASSERT_NE(slot, nullptr);
    // A zero SlotPos stops the slot from following its wall; otherwise the next frame would move
    // it away from the camera's centre.
    slot->SlotPos = {};  // kept in the middle of the screen
    slot->GetTransform()->SetPosition(stage.cameraObject->GetTransform()->Position());
    // The other slots are switched off so that none of them can lie over the part being tested.
    for (QmFieldSkinSlot* other : skins_->Slots()) other->SetActive(other == slot);
    harness_.Step();  // the touch camera sees moves from the next frame on
    rt::GameObject* part = slot->GetGameObject()->FindChild(c.part);
    ASSERT_TRUE(part && part->ActiveInHierarchy());
    const rt::Vector3 point = stage.VirtualPoint(part);
    // VirtualPoint counts from the middle of the screen, while Raycast takes pixels of a 1280 by
    // 720 screen: a part at (0, 0) is touched at (640, 360).
    EXPECT_EQ(rt::ui::UICamera::Raycast({640 + point.x, 360 + point.y}), part);
  }
}

TEST_F(SkinSlotTest, ASlotFollowsItsWallAndOneWithoutAPointNeverMoves) {
  QmUIRoomSkinSlot* slot = Slot(34);
  ASSERT_NE(slot, nullptr);
  EXPECT_FALSE(slot->SlotPos.x == 0 && slot->SlotPos.y == 0 && slot->SlotPos.z == 0) << "bound to its wall";
  // Uses the conversion that maps a field point to the UI, so the check holds wherever the field
  // camera stands.
  const rt::Vector3 expected = QmCamera::FieldPos_To_UIPos(slot->SlotPos, true);
  EXPECT_FLOAT_EQ(slot->GetTransform()->Position().x, expected.x);
  EXPECT_FLOAT_EQ(slot->GetTransform()->Position().y, expected.y);

  slot->SlotPos = {};
  // Any place away from the origin will do: if the slot still followed something, two steps would
  // move it off (7, 7).
  slot->GetTransform()->SetPosition({7, 7, 0});
  harness_.Step(2);
  EXPECT_FLOAT_EQ(slot->GetTransform()->Position().x, 7);
  EXPECT_FLOAT_EQ(slot->GetTransform()->Position().y, 7);
}

// The picture: the home's floor under the field camera, the edit bar in its skin edit with the
// skin list, and one slot over each zone's wall, the floor indicators lit for a picked floor skin.
// QM_HOME_EDIT_SKIN_SLOTS_PNG names a file to keep it in (docs/home-edit-skin-slots.png).
TEST_F(SkinSlotTest, PictureOfTheSkinSlotsOverTheHomeWithAFloorSkinPicked) {
  RegisterGameLayers();
  windows_test::WindowStage stage;
  // The skin list is asked for here because the picture shows the bar with its rows; the touch
  // test does without it.
  QmUIWindowRoomBottomEdit* bar = ShowSkinEditUnder(stage, true);
  ASSERT_NE(bar, nullptr);
  // Picked only after the slots were made anew under this stage, so it is the slots in the picture
  // that light up.
  Pick(130);
  for (QmFieldSkinSlot* slot : skins_->Slots()) windows_test::Paint(slot->GetGameObject());
  windows_test::Paint(bar->GetGameObject());
  // The UI camera clears depth only and draws the UI layer only, which leaves the field camera's
  // floor visible behind the slots.
  stage.camera->SetClearFlags(rt::CameraClearFlags::Depth);
  stage.camera->SetCullingMask(1 << rt::LayerMask::NameToLayer("UI"));
  auto* fieldCamera = camera_->GetComponent<rt::Camera>();
  fieldCamera->SetCullingMask(1 | (1 << rt::LayerMask::NameToLayer("Field")));
  fieldCamera->SetClearFlags(rt::CameraClearFlags::SolidColor);
  fieldCamera->SetBackgroundColor(rt::Color(0.16f, 0.18f, 0.22f, 1));
  fieldCamera->SetDepth(0);
  fieldCamera->SetOrthographicSize(4.5f);
  // The cameras changed what they draw: the field-to-UI conversion finds them again.
  QmCamera::ResetCache();
  rt::Vector3 centre{};
  // Adds a quarter of each of the four corners, which gives the middle of the field; the camera
  // then sits 0.6 higher, so the field appears a little lower in the picture.
  for (const auto& corner : tiles_->RealWorldCorners()) centre = centre + corner * 0.25f;
  camera_->GetTransform()->SetPosition({centre.x, centre.y + 0.6f, -50});
  std::vector<rt::Vector3> v;
  std::vector<rt::Color32> c;
  std::vector<int> t;
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) {
      const auto& r = tiles_->GetTileInfo({x, y})->RectPosUnUseZ;
      // Four vertices belong to each tile, so tile (0, 1), the eleventh visited, starts at vertex
      // 40.
      const int b = static_cast<int>(v.size());
      for (int i = 0; i < 4; ++i) v.push_back({r[i].x, r[i].y, 2});
      c.insert(c.end(), 4, (x + y) % 2 ? rt::Color32(214, 190, 146, 255) : rt::Color32(198, 172, 128, 255));
      t.insert(t.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
    }
  auto mesh = std::make_shared<rt::Mesh>("floor");
  mesh->SetVertices(v);
  mesh->SetColors32(c);
  mesh->SetTriangles(t);
  auto* floor = rt::GameObject::Create("floor");
  floor->AddComponent<rt::MeshFilter>()->SetSharedMesh(std::move(mesh));
  auto material = std::make_shared<rt::Material>(nullptr);
  material->SetRenderQueue(rt::RenderQueue::Geometry);
  material->SetMainColor(rt::Color::White());
  material->SetFloat(rt::WorldRenderer::BlendModeId(), 0);
  floor->AddComponent<rt::MeshRenderer>()->SetSharedMaterial(material);
  // The field camera was moved above, so the slots need frames to follow their walls to the new
  // places before they are compared and drawn.
  harness_.Step(3);
  EXPECT_TRUE(Slot(34)->Show_Indicator_Floor);
  EXPECT_TRUE(Slot(34)->GetGameObject()->ActiveInHierarchy());
  const rt::Vector3 over = QmCamera::FieldPos_To_UIPos(Slot(34)->SlotPos, true);
  EXPECT_FLOAT_EQ(Slot(34)->GetTransform()->Position().x, over.x) << "over its wall";
  windows_test::KeepPicture("QM_HOME_EDIT_SKIN_SLOTS_PNG");
  // The floor is local to this test and TearDown does not know it. No ASSERT comes after its
  // creation, so this line is reached.
  rt::Object::DestroyImmediate(floor);
}

}  // namespace
}  // namespace home_edit_test
