#include "context/character/cd_char.h"
#include "context/character/cd_dress_room.h"
#include "context/character/cd_dress_room_extend.h"
#include "context/character/game_feed_avatar.h"
#include "context/inventory/qm_item_windows_refresh.h"
#include "context/util/qm_util_look.h"
#include "network/json/qm_net_function.h"
#include "foundation/util/crash_log.h"
#include "foundation/util/qm_util_crash.h"
#include "gamedata/framework/dbc_column.h"
#include "gamedata/tables/dbc_table_list.h"
#include "network/messages/home_records.h"
#include "network/messages/shared_records.h"
#include "network/messages/social_records.h"
#include "../../player_fixture.h"

namespace player_test {
namespace {

// Bodies 100 and 200 with their default parts; part rows 1 (eye, colour 50), 2 (hair skin
// "h-default"), 3 (cloth skin "c-default", colours 51/52). Cloths: 10 a dress (colour A
// default 60, dyeable), 11 a hair piece, 12 and 13 accessories of part type 1, 14 of part type
// 2, 15 skin type ALL, 16 a dress only body 200 may wear (not dyeable); 20 a use item taking a
// bag slot. Colours 50, 60 and 61.
constexpr const char* kRows =
    "INSERT INTO ItemType (Value, SortIndex) VALUES (3, 3);"
    "INSERT INTO CharData (CharId, DefaultEyeColorPartId, DefaultHairSkinPartId, DefaultHairColorPartId,"
    " DefaultClothSkinPartId, DefaultBodyColorPartId, DefaultFaceSkinPartId) VALUES"
    " (100, 1, 2, 4, 3, 5, 6), (200, 21, 22, 24, 23, 25, 26);"
    "INSERT INTO CharPartData (CharPartId, DefaultEyeColorId, DefaultHairSkin, DefaultClothSkin,"
    " DefaultClothSkinColorAId, DefaultClothSkinColorBId) VALUES"
    " (1, 50, '', '', 0, 0), (2, 0, 'h-default', '', 0, 0), (3, 0, '', 'c-default', 51, 52);"
    "INSERT INTO ColorListData (ColorId, CustomColorId, ColorR, ColorG, ColorB, ColorA) VALUES"
    " (50, 0, 255, 0, 0, 255), (60, 0, 0, 255, 0, 255), (61, 7, 0, 0, 255, 255);"
    "INSERT INTO NpcData (NpcId) VALUES (900), (901);"
    "INSERT INTO DressroomExpandData (DressroomId, AddCnt, BuyPriceType, BuyPriceValue) VALUES (1, 5, 0, 300),"
    " (2, 5, 1, 900);"
    "INSERT INTO PriceType (Value, SmallIcon) VALUES (0, 'gold-s');"
    "INSERT INTO ItemData (ItemId, ItemType, IsUnique, SkinType, SkinName, IsSkinColorA, SkinColorAId, AccPartType,"
    " ReqBodyType) VALUES"
    " (10, 3, 1, 3, 'dress', 1, 60, 0, '100|200'), (11, 3, 1, 1, 'bob', 0, 0, 0, '100'),"
    " (12, 3, 1, 10, 'ring', 0, 0, 1, '100'), (13, 3, 1, 10, 'ring2', 0, 0, 1, '100'),"
    " (14, 3, 1, 10, 'hat', 0, 0, 2, '100'), (15, 3, 1, 100, 'suit', 0, 0, 0, '100'),"
    " (16, 3, 1, 3, 'robe', 0, 0, 0, '200');"
    "INSERT INTO ItemType (Value, SortIndex) VALUES (1, 1);"
    "INSERT INTO ItemData (ItemId, ItemType, UseSlot, MaxStack) VALUES (20, 1, 1, 99);";

proto::Obj<UserDressroomItem> Piece(int64_t key, int32_t itemId, int32_t slot = 0, int32_t avatarId = 1) {
  auto r = std::make_shared<UserDressroomItem>();
  r->id = key;
  r->itemId = itemId;
  r->slot = slot;
  r->avatarId = avatarId;
  return r;
}

class LookTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    OpenAllTables(kRows);
    profile_.characterId = 100;
    profile_.eyeColorId = 1;
    profile_.hairSkinId = 2;
    profile_.clothSkinId = 3;
    QmUtil::ResetCrashState();
    QmCrashLog::Clear();
    QmUtil::InitCrashlytics = true;
  }
  void TearDown() override {
    QmUtil::InitCrashlytics = false;
    QmUtil::ResetCrashState();
    for (const DBC_TableInfo* info : DBC_AllTables()) info->clear();
    QmCrashLog::Clear();
    PlayerTest::TearDown();
  }
  UserProfile profile_;
};

TEST_F(LookTest, TheServerFillWearsClothesBySlotAndTheFirstOfASlotStays) {
  QmUtil::lastSendTime = rt::DateTime::MinValue;  // past the reports' throttle
  CDChar look;
  look.SetByDB(&profile_, std::vector<proto::Obj<UserDressroomItem>>{
                              Piece(1, 10), Piece(2, 10), Piece(3, 12, 0), Piece(4, 12, 5), Piece(5, 14, 2),
                              Piece(6, 15)});
  EXPECT_EQ(look.Char_ID(), 100);
  ASSERT_EQ(look.EquipItems.size(), 2u);
  EXPECT_EQ(look.GetSkinEquipItem(eEquip::Clothes)->Item_UniqueKey, 1);  // the first dress
  EXPECT_EQ(look.GetSkinEquipItem(eEquip::Accessory2)->Item_UniqueKey, 5);
  // Accessories in slot 0 or 5 and a skin type ALL wear nothing.
  EXPECT_FALSE(look.GetSkinEquipItem(eEquip::Accessory1));
  ASSERT_EQ(QmCrashLog::Lines().size(), 1u);
  EXPECT_NE(QmCrashLog::Lines()[0].find("oldItemID = 10"), std::string::npos) << QmCrashLog::Lines()[0];
  // The report names the slot, not its number.
  bool named = false;
  for (const QmCrashReport& report : QmCrashLog::Reports())
    named |= report.name == "CDChar.EquipItem ContainsKey = Clothes";
  EXPECT_TRUE(named);
  EXPECT_EQ(CDChar::GetItemEquipType(DBC_ItemData::GetData(15, false)), eEquip::Clothes);
  EXPECT_EQ(CDChar::GetItemEquipType(nullptr), eEquip::Max);
  // Worn by a look without the avatar: nothing.
  proto::Map<int64_t, proto::Obj<UserDressroomItem>> map;
  map.emplace();
  (*map)[1] = Piece(1, 10);
  look.SetByDB(&profile_, map, nullptr);
  EXPECT_TRUE(look.EquipItems.empty());
  UserAvatar avatar;
  avatar.avatarId = 1;
  look.SetByDB(&profile_, map, &avatar);
  EXPECT_EQ(look.EquipItems.size(), 1u);
  avatar.avatarId = 2;
  look.SetByDB(&profile_, map, &avatar);
  EXPECT_TRUE(look.EquipItems.empty());
}

TEST_F(LookTest, WearingCopiesTheItemAndMarksItsDyeParts) {
  CDChar look;
  look.SetByDB(&profile_, std::vector<proto::Obj<UserDressroomItem>>{});
  look.GetDyeingPartsInfos();
  CDInventoryUniqItem ring;
  ring.Item_UniqueKey = 44;
  ring.SetItem_ID(12);
  auto worn = look.ItemEquip(&ring);
  ASSERT_TRUE(worn);
  EXPECT_NE(worn.get(), static_cast<CDEquipItem*>(nullptr));
  EXPECT_EQ(look.GetSkinEquipItem(eEquip::Accessory1), worn);  // no slot given: the first accessory
  EXPECT_EQ(worn->SkinName, "ring");
  EXPECT_TRUE(look.IsDyeingDirty(eDyeingPartKind::Acc1_Zacca));
  EXPECT_FALSE(look.IsDyeingDirty(eDyeingPartKind::Eye));
  EXPECT_TRUE(look.IsEquipItem(ring));
  look.RemoveEquipByUniqueKey(44);
  EXPECT_FALSE(look.IsEquipItem(ring));
  look.RemoveEquipByUniqueKey(999);  // not worn: nothing
  look.SetHairColorDataID(9);
  EXPECT_TRUE(look.IsDyeingDirty(eDyeingPartKind::Hair));
  EXPECT_EQ(look.GetCharPartID(Type_CharPartType::HAIRCOLOR), 9);
  look.SetCharPartID(Type_CharPartType::BODYTYPE, 200);
  EXPECT_EQ(look.Char_ID(), 200);
}

TEST_F(LookTest, DyePartsAndSkinsForTheRenderer) {
  CDChar look;
  look.SetByDB(&profile_, std::vector<proto::Obj<UserDressroomItem>>{});
  const auto& first = look.GetDyeingPartsInfos();
  const auto& second = look.GetDyeingPartsInfos();
  EXPECT_EQ(&first, &second);
  for (const auto& info : second) EXPECT_FALSE(info.isDirty);
  // Nothing worn: the eye takes its part's colour, the dress its part's colours (51, 52 have
  // no colour rows: white), the hair accessory is white.
  EXPECT_EQ(second[0].compareColor, rt::Color(1, 0, 0, 1));
  EXPECT_EQ(second[static_cast<size_t>(eDyeingPartKind::Hair_Acc)].compareColor, rt::Color(1, 1, 1, 1));
  EXPECT_EQ(*look.GetSkinName(eSkinPart::hair), "h-default");
  EXPECT_EQ(*look.GetSkinName(eSkinPart::clothes), "c-default");
  EXPECT_EQ(*look.GetSkinName(eSkinPart::face), "");  // no face part row
  EXPECT_EQ(look.GetSkinName(eSkinPart::None), nullptr);
  // A worn dress whose own colour A is 0 shows the row's colour A.
  look.SetByDB(&profile_, std::vector<proto::Obj<UserDressroomItem>>{Piece(1, 16)});
  auto dress = std::make_shared<CDEquipItem>();
  dress->SetByItemId(10, 0, 0);
  look.AddEquip(eEquip::Clothes, dress);
  rt::Color c;
  QmCharColorApply::eApplyKind kind;
  int32_t custom = -1;
  look.GetDyeingColor(eDyeingPartKind::CA, c, kind, custom);
  EXPECT_EQ(c, rt::Color(0, 1, 0, 1));
  dress->SetSkinColorIdA(61);
  look.GetDyeingColor(eDyeingPartKind::CA, c, kind, custom);
  EXPECT_EQ(kind, QmCharColorApply::eApplyKind::Custom);
  EXPECT_EQ(custom, 7);
  EXPECT_EQ(*look.GetSkinName(eSkinPart::clothes), "dress");
  EXPECT_EQ(look.GetSkinItemID(eSkinPart::clothes), 10);
  // An NPC look: white everywhere and no skins, but worn ids still answer.
  look.SetByNpcPlayerID("npc.12");
  EXPECT_EQ(look.Char_Kind, eQmCharKind::Npc);
  look.GetDyeingColor(eDyeingPartKind::CA, c, kind, custom);
  EXPECT_EQ(c, rt::Color(1, 1, 1, 1));
  EXPECT_EQ(look.GetColorKindType(eDyeingPartKind::Eye), Type_ColorKindType::LEATHER);
  EXPECT_EQ(*look.GetSkinName(eSkinPart::clothes), "");
  EXPECT_EQ(look.GetSkinItemID(eSkinPart::clothes), 10);
}

TEST_F(LookTest, NpcIdsParseOrFallBackToTheFirstNpc) {
  const std::pair<const char*, int32_t> cases[] = {
      {"npc.12", 12}, {"npc", 900}, {"npc.x", 900}, {"pc.7", 900}, {"npc..7", 7}, {"npc.7.1", 7}};
  for (auto [id, npc] : cases) {
    CDChar look;
    look.SetByNpcPlayerID(id);
    EXPECT_EQ(look.Char_ID(), npc) << id;
  }
}

TEST_F(LookTest, TheWorkingCopyLeavesTheWornLookUntouchedUntilSent) {
  CDChar worn;
  worn.SetByDB(&profile_, std::vector<proto::Obj<UserDressroomItem>>{Piece(1, 10), Piece(2, 11)});
  CDEditModeCharacterEquip copy;
  copy.Init(worn);
  EXPECT_FALSE(copy.IsEnabledRollback());
  EXPECT_TRUE(copy.IsEquipDress());
  EXPECT_TRUE(copy.IsEquipHair());
  EXPECT_FALSE(copy.IsEquipEye());
  // Distinct objects: dyeing the copy's dress leaves the worn dress as it is.
  ASSERT_NE(copy.GetSkinEquipItem(eEquip::Clothes), worn.GetSkinEquipItem(eEquip::Clothes));
  copy.GetSkinEquipItem(eEquip::Clothes)->SetSkinColorIdA(61);
  EXPECT_EQ(worn.GetSkinEquipItem(eEquip::Clothes)->SkinColorIdA(), 60);
  copy.UpdateEquipState(worn);
  EXPECT_TRUE(copy.IsEnabledConfirm());
  EXPECT_TRUE(copy.DiffWith(worn).empty());  // the same pieces, only a colour changed
  // Take the hair off and wear another piece: two slot changes, the worn look unchanged.
  copy.RemoveEquip(eEquip::Hair);
  CDInventoryUniqItem ring;
  ring.Item_UniqueKey = 9;
  ring.SetItem_ID(12);
  copy.ItemEquip(&ring);
  const auto changes = copy.DiffWith(worn);
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_EQ(changes[0].slot, eEquip::Hair);
  EXPECT_EQ(changes[0].wornKey, 2);
  EXPECT_EQ(changes[0].copyKey, 0);
  EXPECT_EQ(changes[1].slot, eEquip::Accessory1);
  EXPECT_EQ(changes[1].copyKey, 9);
  EXPECT_TRUE(worn.GetSkinEquipItem(eEquip::Hair));
  EXPECT_FALSE(worn.GetSkinEquipItem(eEquip::Accessory1));
  // Rolling back starts again from the worn look.
  copy.Init(worn);
  EXPECT_TRUE(copy.DiffWith(worn).empty());
  EXPECT_FALSE(copy.IsEnabledRollback());
  // The same body keeps everything; another body takes its defaults and wears nothing.
  copy.SetBodyType(100);
  EXPECT_EQ(copy.EquipItems.size(), 2u);
  copy.SetBodyType(200);
  EXPECT_EQ(copy.EyeColorDataID(), 21);
  EXPECT_EQ(copy.FaceSkinDataID(), 26);
  EXPECT_TRUE(copy.EquipItems.empty());
  EXPECT_EQ(worn.Char_ID(), 100);
}

TEST_F(LookTest, PreviewsWearTheItemOnTheLookOrOnItsFirstBody) {
  CDChar mine;
  mine.SetByDB(&profile_, std::vector<proto::Obj<UserDressroomItem>>{Piece(2, 11)});
  CDPreviewChar preview;
  ASSERT_TRUE(preview.SetPreveiwItem(mine, 10, 61, 61));
  EXPECT_EQ(preview.Char_ID(), 100);
  EXPECT_TRUE(preview.GetSkinEquipItem(eEquip::Hair));
  EXPECT_EQ(preview.GetSkinEquipItem(eEquip::Clothes)->SkinColorIdA(), 61);
  EXPECT_EQ(preview.GetSkinEquipItem(eEquip::Clothes)->SkinColorIdB(), 0);  // not dyeable on B
  // Body 100 may not wear the robe: body 200 with its defaults and nothing else.
  ASSERT_TRUE(preview.SetPreveiwItem(mine, 16, 61, 61));
  EXPECT_EQ(preview.Char_ID(), 200);
  EXPECT_EQ(preview.HairSkinDataID(), 22);
  EXPECT_EQ(preview.EquipItems.size(), 1u);
  EXPECT_EQ(preview.GetSkinEquipItem(eEquip::Clothes)->SkinColorIdA(), 0);
  EXPECT_FALSE(preview.SetPreveiwItem(mine, 999, 0, 0));
  // Accessories: the same part type replaces its slot, else the first empty slot, else slot 1.
  CDPreviewChar acc;
  acc.SetByDB(&profile_, std::vector<proto::Obj<UserDressroomItem>>{});
  auto ring = acc.PreivewItemEquip(12, 0, 0);
  EXPECT_EQ(acc.GetSkinEquipItem(eEquip::Accessory1), ring);
  auto hat = acc.PreivewItemEquip(14, 0, 0);
  EXPECT_EQ(acc.GetSkinEquipItem(eEquip::Accessory2), hat);
  acc.RemoveEquip(eEquip::Accessory1);
  auto hat2 = acc.PreivewItemEquip(14, 0, 0);
  EXPECT_EQ(acc.GetSkinEquipItem(eEquip::Accessory2), hat2);  // its part type's slot, not the empty first
  EXPECT_FALSE(acc.PreivewItemEquip(0, 0, 0));
}

TEST_F(LookTest, TheFeedPayloadCarriesTheLookAndItsWornItemsBothWays) {
  CDChar worn;
  worn.SetChar_ID(100);
  worn.SetEyeColorDataID(1);
  worn.SetHairSkinDataID(2);
  worn.SetFaceSkinDataID(6);
  auto dress = std::make_shared<CDEquipItem>();
  dress->SetByItemId(10, 60, 61);
  worn.AddEquip(eEquip::Clothes, dress);
  auto ring = std::make_shared<CDEquipItem>();
  ring->SetByItemId(12, 0, 0);
  worn.AddEquip(eEquip::Accessory2, ring);

  std::shared_ptr<GameFeed_Avatar> payload = worn.GetGameFeedAvatar();
  ASSERT_TRUE(payload && payload->Equips);
  EXPECT_EQ(payload->CI, 100);
  EXPECT_EQ(payload->HS, 2);
  EXPECT_EQ(payload->FS, 6);
  ASSERT_EQ(payload->Equips->size(), 2u);
  const auto& clothes = payload->Equips->find(static_cast<int32_t>(eEquip::Clothes))->second;
  EXPECT_EQ(clothes->ID, 10);
  EXPECT_EQ(clothes->CA, 60);
  EXPECT_EQ(clothes->CB, 61);

  // Through its JSON text (as articles store it) and back into a new look.
  auto json = Quenmar::Network::QmNetFunction::ToJson(*payload, nullptr);
  ASSERT_TRUE(json);
  EXPECT_NE(json->find("\"CI\":100"), std::string::npos) << *json;
  auto read = Quenmar::Network::QmNetFunction::ToObject<GameFeed_Avatar>(*json);
  ASSERT_TRUE(read);
  std::shared_ptr<CDChar> look = QmUtil::GetSavedAvatar(&*read);
  EXPECT_EQ(look->Char_ID(), 100);
  EXPECT_EQ(look->HairSkinDataID(), 2);
  ASSERT_EQ(look->EquipItems.size(), 2u);
  EXPECT_EQ(look->EquipItems.at(eEquip::Clothes)->Item_ID(), 10);
  EXPECT_EQ(look->EquipItems.at(eEquip::Clothes)->SkinColorIdB(), 61);
  EXPECT_EQ(look->EquipItems.at(eEquip::Clothes)->SkinName, "dress");
  EXPECT_EQ(look->EquipItems.at(eEquip::Accessory2)->Item_ID(), 12);

  // No payload leaves a look as it was; a new one is made empty.
  look->SetByDB(static_cast<const GameFeed_Avatar*>(nullptr));
  EXPECT_EQ(look->EquipItems.size(), 2u);
  std::shared_ptr<CDChar> empty = QmUtil::GetSavedAvatar(nullptr);
  EXPECT_TRUE(empty->EquipItems.empty());
  EXPECT_EQ(empty->Char_ID(), 0);
}

// The modes a changed inventory refreshes, in stack order; any other mode only recounts.
class StackPresenter : public TestPresenter {
 public:
  std::vector<eQmUIMode> stack;
  std::vector<eQmUIMode> UIModeArray() override { return stack; }
};

TEST_F(LookTest, ChangedItemsRefreshTheItemWindowsOnTheModeStackAndRecountTheSlots) {
  auto presenter = std::make_shared<StackPresenter>();
  UiPresenterSeam().Install(presenter);
  std::vector<eQmUIMode> refreshed;
  rt::ScopedConnection told =
      QmUtil::OnItemWindowRefresh().Connect([&](eQmUIMode mode) { refreshed.push_back(mode); });
  ClientData::SetCurrent(std::make_shared<ClientData>());
  CDUser& user = *ClientData::MyUser();
  user.Inventory->AddCDInventoryItem(20, 3, eItemState_None);  // a use item taking a slot
  user.Inventory->SetCurrentInventorySlotCount(0);

  presenter->stack = {eQmUIMode::Room, eQmUIMode::Craft_Ready, eQmUIMode::Market,
                      eQmUIMode::Guild_Craft_Ready};
  QmUtil::UpdateUIByChange();
  EXPECT_EQ(refreshed, (std::vector<eQmUIMode>{eQmUIMode::Craft_Ready, eQmUIMode::Market,
                                               eQmUIMode::Guild_Craft_Ready}));
  EXPECT_EQ(user.Inventory->CurrentInventorySlotCount(), 1) << "the slots were counted again";

  refreshed.clear();
  presenter->stack = {eQmUIMode::Room};
  QmUtil::UpdateUIByChange();
  EXPECT_TRUE(refreshed.empty());
  UiPresenterSeam().Reset();
}

TEST_F(LookTest, TheExpansionPopUpOffersTheNextStep) {
  GameStringSeam().Install<QmGameStringSource>([](int row) { return "text " + std::to_string(row); });
  CDDressRoomInventoryExtend& popup = *CDDressRoomInventoryExtend::Get();
  ASSERT_TRUE(popup.SetDressRoomExtendContext(1, std::nullopt));
  EXPECT_EQ(popup.NoticeMessage(), std::optional<std::string>("text 1046"));
  EXPECT_EQ(popup.ExtendCount(), 5);
  EXPECT_EQ(popup.ExtendPrice(), 300);
  EXPECT_EQ(popup.SmallIconName(), std::optional<std::string>("gold-s"));
  EXPECT_TRUE(popup.IsSetExtend());
  ASSERT_TRUE(popup.SetDressRoomExtendContext(2, std::string("full")));
  EXPECT_EQ(popup.NoticeMessage(), std::optional<std::string>("full"));
  EXPECT_EQ(popup.SmallIconName(), std::optional<std::string>("gold-s"));  // no row for that price type
  EXPECT_FALSE(popup.SetDressRoomExtendContext(9, std::nullopt));
}

}  // namespace
}  // namespace player_test
