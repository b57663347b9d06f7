// The look, item, post, friend and perfume contexts filled from the offline mode's local
// records, and the local user fill that reaches them.

#include "context/social/qm_social_neighbours.h"
#include "context/character/cd_avatar.h"
#include "context/character/cd_char.h"
#include "context/field/qm_field_world.h"
#include "context/inventory/cd_inventory.h"
#include "context/inventory/cd_perfume.h"
#include "context/postbox/cd_post_box.h"
#include "context/social/cd_friend.h"
#include "context/social/cd_popup_profile.h"
#include "context/visit/cd_friend_home.h"
#include "context/profile/cd_profile.h"
#include "engine_harness.h"
#include "network/qm_network.h"
#include "offline/qm_db_avatar.h"
#include "offline/qm_db_char.h"
#include "offline/qm_db_friend.h"
#include "offline/qm_db_inventory.h"
#include "offline/qm_db_perfume.h"
#include "offline/qm_db_postbox.h"
#include "offline/qm_db_user.h"
#include "../player_fixture.h"
#include "runtime/base/clock.h"
#include "timer_fixture.h"

namespace player_test {
namespace {

// Items: 1 a material of stack 10 that takes a slot, 2 one without a slot, 30 a dyeable dress
// (default colour A 4), 11 a hair piece; perfumes 5 (group 11, an hour), 6 (group 12,
// unlimited) and 7 (group 13). Inventory steps 0 (10 slots) and 1 (20); dress-room steps 0 (2)
// and 1 (3).
constexpr const char* kRows =
    "INSERT INTO ItemType (Value, SortIndex) VALUES (0, 0), (1, 1), (3, 3);"
    "INSERT INTO ItemData (ItemId, ItemType, UseSlot, IsUnique, MaxStack, SkinType, SkinName, IsSkinColorA,"
    " SkinColorAId, BuffItemGroupId, BuffTime, BuffID, BuffValue, Name_Jpn) VALUES"
    " (1, 0, 1, 0, 10, 0, '', 0, 0, 0, 0, NULL, NULL, 'wood'), (2, 0, 0, 0, 10, 0, '', 0, 0, 0, 0, NULL, NULL, 'air'),"
    " (30, 3, 1, 1, 1, 3, 'dress', 1, 4, 0, 0, NULL, NULL, 'dress'),"
    " (11, 3, 1, 1, 1, 1, 'bob', 0, 0, 0, 0, NULL, NULL, 'bob'),"
    " (5, 1, 0, 0, 10, 0, '', 0, 0, 11, 3600, '9', '5', 'rose'), (6, 1, 0, 0, 10, 0, '', 0, 0, 12, -1, '9', '7', 'musk'),"
    " (7, 1, 0, 0, 10, 0, '', 0, 0, 13, 3600, '9', '2', 'mint');"
    "INSERT INTO InventoryExpandData (InvenId, MaxCnt) VALUES (0, 10), (1, 20);"
    "INSERT INTO DressroomExpandData (DressroomId, MaxCnt) VALUES (0, 2), (1, 3);";

// The count may exceed the item's MaxStack: a local record keeps one total per item, and
// CDInventory does the splitting when it is loaded.
std::shared_ptr<QmDBItem> Stack(int32_t itemId, int32_t count) {
  auto r = std::make_shared<QmDBItem>();
  r->Item_ID = itemId;
  r->ItemStackCount = count;
  return r;
}

// The type parameter lets the same helper make bag pieces (QmDBUniqItem) and worn pieces
// (QmDBEquipItem). An avatarId other than 0 marks the piece as worn by that preset, and that takes
// it out of the dress-room count.
template <class T = QmDBUniqItem>
std::shared_ptr<T> Piece(int64_t key, int32_t itemId, int32_t colourA = 0, int32_t avatarId = 0) {
  auto r = std::make_shared<T>();
  r->Item_ID = itemId;
  r->Item_UniqueKey = key;
  r->SkinColorIdA = colourA;
  r->AvatarId = avatarId;
  return r;
}

// The list order is kept, so a test can check where the partly filled stack stands and not just
// the total.
std::vector<int32_t> Counts(const std::vector<CDInventoryStackItemPtr>& stacks) {
  std::vector<int32_t> out;
  for (const auto& s : stacks) out.push_back(s->Item_Count());
  return out;
}

std::vector<int64_t> Keys(const std::vector<CDInventoryUniqItemPtr>& pieces) {
  std::vector<int64_t> out;
  for (const auto& p : pieces) out.push_back(p->Item_UniqueKey);
  return out;
}

// A home field whose mailbox object records its animations.
struct MailboxWorld : QmNoFieldWorld {
  // Names are kept in the order they were asked for, so back() is the latest animation.
  std::vector<std::string> animations;
  bool HasMailboxObject() const override { return true; }
  void PlayMailboxAnimation(const std::string& a) override { animations.push_back(a); }
};

class LookItemsLocalTest : public TimerPlayerTest {
 protected:
  // The tables are opened before the login, so the rows are there when the new user is made. The
  // hook and the mailbox go in last, before a test fills anything, so that nothing a fill does is
  // missed.
  void SetUp() override {
    PlayerTest::SetUp();
    OpenAllTables(kRows);
    QmUtil::ResetTimeState();
    user_ = &NewLogin();
    // Collects the item ids passed to the collection check, which lets a test show that a fill
    // made no such check.
    user_->Inventory->OnCollectionCheck = [this](int32_t id) { checked_.push_back(id); };
    FieldWorldSeam().Install(mailbox_);
  }
  void TearDown() override {
    // The server time is static and one test sets it. Left in place, it would shift the perfume
    // countdown of a later test.
    QmNetwork::PacketRecvServerTime = {};
    for (const DBC_TableInfo* info : DBC_AllTables()) info->clear();
    QmUtil::ResetTimeState();
    PlayerTest::TearDown();
  }

  // Points at the user NewLogin returned; the fixture does not own it.
  CDUser* user_ = nullptr;
  std::vector<int32_t> checked_;
  std::shared_ptr<MailboxWorld> mailbox_ = std::make_shared<MailboxWorld>();
  // A shortcut into mailbox_. Members are initialised in the order they are declared, so this must
  // stay below mailbox_, or it would bind through a pointer not yet set.
  std::vector<std::string>& animations_ = mailbox_->animations;
};

// ---- Items

TEST_F(LookItemsLocalTest, TheLocalInventorySplitsStacksCopiesPiecesAndCountsFromItsSteps) {
  CDInventory& inv = *user_->Inventory;
  QmDBInventory record;
  record.SetInventorySlotExpandID(1);
  record.DressRoomExpandDataID = 1;
  // 25 of an item that stacks to 10 must become three stacks: 10, 10 and 5.
  record.m_InventoryItemDict[1] = Stack(1, 25);
  record.m_InventoryItemDict[99] = Stack(99, 3);  // no row: nothing stored
  auto dress = Piece(500, 30, 0, 0);
  dress->BuffEndTime = rt::DateTime(2026, 6, 1, 0, 0, 0, rt::DateTimeKind::Utc);
  record.m_InventoryBuffItemDict[500] = dress;
  record.m_InventoryBuffItemDict[501] = Piece(501, 11, 0, 1);  // worn by preset 1
  inv.SetByDB(&record);

  // Item 99 has no row and so adds no fourth stack. Full stacks come first here and the remainder
  // last.
  EXPECT_EQ(Counts(inv.StackItemList), (std::vector<int32_t>{10, 10, 5}));
  for (const auto& s : inv.StackItemList) EXPECT_FALSE(s->isShowNewMark());
  ASSERT_EQ(Keys(inv.UniqueItemList), (std::vector<int64_t>{500, 501}));
  const auto& piece = *inv.UniqueItemList[0];
  EXPECT_EQ(piece.SkinColorIdA(), 0) << "a local piece is copied, without the row's default colour";
  // The record holds a date and the piece holds its ticks, so the comparison goes through Ticks().
  EXPECT_EQ(piece.BuffEndTime, dress->BuffEndTime.Ticks());
  EXPECT_EQ(piece.Item_Count(), 1);
  EXPECT_FALSE(piece.isShowNewItemMark());
  EXPECT_EQ(inv.UniqueItemList[1]->AvatarId, 1);
  EXPECT_TRUE(checked_.empty()) << "loading local pieces checks no collection book";
  EXPECT_EQ(inv.InventorySlotCount(), 20);
  // Three stacks of item 1 take three slots. The two pieces are not counted here; they belong to
  // the dress room, which has its own limit of 3 from step 1.
  EXPECT_EQ(inv.CurrentInventorySlotCount(), 3);
  EXPECT_EQ(inv.MaxUniqueSlotCount(), 3);
  EXPECT_EQ(inv.CurrentUniqueSlotCount(), 1) << "the worn piece takes no place";
  EXPECT_EQ(inv.DressRoomExpandDataID(), 1);

  // Null is accepted and means no change, unlike an empty record, which would replace the
  // contents.
  inv.SetByDB(static_cast<const QmDBInventory*>(nullptr));
  EXPECT_EQ(inv.StackItemList.size(), 3u) << "no record leaves the inventory as it was";
}

TEST_F(LookItemsLocalTest, ALocalChangeSetAddsRemovesAppliesStackDeltasAndFlagsMail) {
  CDInventory& inv = *user_->Inventory;
  CDPostBox& box = *user_->PostBox;
  QmDBInventory record;
  record.m_InventoryItemDict[1] = Stack(1, 4);
  record.m_InventoryBuffItemDict[500] = Piece(500, 30);
  inv.SetByDB(&record);

  QmPacketInventoryModifiedInfo info;
  // 12 of item 2 arrive as a change, not as a load, and come out as 2 and then 10: the partly
  // filled stack stands before the full one.
  info.AddItemList = {Stack(2, 12)};
  info.AddUniqItemList = {Piece(600, 11)};
  info.RemoveUniqItemList = {500};
  // Each pair is the count before and the count after, so {4, 9} raises the stack by 5. The second
  // change set below turns the same pair round to come back to 4.
  info.UpdateStackList[1] = {4, 9};
  info.IsAddPost = true;
  inv.SetByModifiedInfo(&info, &box);
  EXPECT_EQ(inv.GetItemCount(1), 9);
  EXPECT_EQ(Counts(inv.GetStackItems(2)), (std::vector<int32_t>{2, 10}));
  EXPECT_EQ(Keys(inv.UniqueItemList), (std::vector<int64_t>{600}));
  EXPECT_FALSE(inv.UniqueItemList[0]->isShowNewItemMark());
  // Item 1's nine pieces fit in one stack. Item 2 has two stacks, but its row has UseSlot 0, so
  // they take no room.
  EXPECT_EQ(inv.CurrentInventorySlotCount(), 1) << "recounted: only item 1 takes a slot";
  EXPECT_TRUE(box.IsNewPost()) << "items went to the post box";

  // The flag is lowered by hand, so the check after the second change set shows that one without
  // IsAddPost does not raise it again.
  box.SetIsNewPost(false);
  QmPacketInventoryModifiedInfo back;
  back.UpdateStackList[1] = {9, 4};
  // Removal goes by item id and takes both stacks of item 2, whatever their counts.
  back.RemoveItemList = {2};
  inv.SetByModifiedInfo(&back, &box);
  EXPECT_EQ(inv.GetItemCount(1), 4);
  EXPECT_EQ(inv.GetItemCount(2), 0);
  EXPECT_FALSE(box.IsNewPost());
  inv.SetByModifiedInfo(nullptr, &box);  // no change set: nothing happens
  EXPECT_EQ(inv.GetItemCount(1), 4);
}

// ---- Look and presets

TEST_F(LookItemsLocalTest, TheLocalLookWearsEachRecordSlotAndDropsThePreviousItems) {
  CDChar look;
  auto old = std::make_shared<CDEquipItem>();
  old->SetByItemId(11);
  // An item in a slot the record does not fill. If the fill only overwrote the slots it knows,
  // this accessory would still be worn afterwards.
  look.AddEquip(eEquip::Accessory1, old);
  QmDBChar record;
  record.Char_ID = 200;
  record.EyeColorDataID = 1;
  record.HairSkinDataID = 2;
  record.FaceSkinDataID = 6;
  // The piece has colour 8 where its item row has default colour 4, so the check below can tell
  // which of the two was used.
  record.EquipItemDic[eEquip::Clothes] = Piece<QmDBEquipItem>(500, 30, 8, 1);
  record.EquipItemDic[eEquip::Hair] = Piece<QmDBEquipItem>(501, 11, 0, 1);
  look.SetByDB(&record);

  EXPECT_EQ(look.Char_Kind, eQmCharKind::Player);
  EXPECT_EQ(look.Char_ID(), 200);
  EXPECT_EQ(look.HairSkinDataID(), 2);
  EXPECT_EQ(look.FaceSkinDataID(), 6);
  ASSERT_EQ(look.EquipItems.size(), 2u);
  EXPECT_FALSE(look.GetSkinEquipItem(eEquip::Accessory1)) << "the previous accessory is gone";
  const auto dress = look.GetSkinEquipItem(eEquip::Clothes);
  ASSERT_TRUE(dress);
  // The worn item is put together from two sources: the skin name comes from the item row, while
  // colour, key and preset id come from the record.
  EXPECT_EQ(dress->SkinName, "dress");
  EXPECT_EQ(dress->SkinColorIdA(), 8);
  EXPECT_EQ(dress->Item_UniqueKey, 500);
  EXPECT_EQ(dress->AvatarId, 1);
  EXPECT_EQ(look.GetSkinEquipItem(eEquip::Hair)->SkinName, "bob");

  look.SetByDB(static_cast<const QmDBChar*>(nullptr));
  EXPECT_EQ(look.Char_ID(), 200) << "no record changes nothing";
}

TEST_F(LookItemsLocalTest, LocalPresetsCopyTheRecordAndCloneBack) {
  auto first = std::make_shared<QmDBAvatar>();
  first->AvatarId = 1;
  first->AvatarName = "day";
  first->CharacterId = 100;
  first->HairSkinId = 2;
  first->IsUse = true;
  CDAvatar avatar;
  avatar.SetByDB(first.get());
  EXPECT_EQ(avatar.AvatarId, 1);
  EXPECT_EQ(avatar.AvatarName(), "day");
  EXPECT_EQ(avatar.HairSkinId(), 2);
  EXPECT_TRUE(avatar.IsUse());
  // The cast gives the null a type, which chooses the local record's SetByDB; the class also
  // accepts the record that Clone_Orvik makes.
  avatar.SetByDB(static_cast<const QmDBAvatar*>(nullptr));
  EXPECT_EQ(avatar.AvatarName(), "day");
  // The way back: Clone_Client builds a local record from the preset, including the in-use flag,
  // so a save after a load keeps the values.
  const auto back = avatar.Clone_Client();
  EXPECT_EQ(back->AvatarName, "day");
  EXPECT_EQ(back->CharacterId, 100);
  EXPECT_TRUE(back->IsUse);

  // A copy of the object and not of the pointer. Sharing it would make the changes to id and name
  // below alter the first preset as well.
  auto second = std::make_shared<QmDBAvatar>(*first);
  second->AvatarId = 2;
  second->AvatarName = "night";
  CDAvatarPreset presets;
  presets.SetList({first, first, second});
  EXPECT_EQ(presets.AvatarDic().size(), 2u) << "a repeated id is dropped";
  EXPECT_FALSE(presets.AddAvatar(first.get()));
  second->AvatarName = "dusk";
  // Preset 2 is already held, so AddAvatar would refuse it; the new name gets in through
  // SetAvatar.
  presets.SetAvatar(second.get());
  EXPECT_EQ(presets.GetAvatar(2)->AvatarName(), "dusk");
}

// ---- Post box

TEST_F(LookItemsLocalTest, LocalPostsFillTheBoxAndAnEmptyBoxStaysClosed) {
  // The network kind of the offline mode, set before the fill because the closed animation
  // expected for an empty box further down is that of a local box.
  QmNetwork::Kind = eQmNetworkKind::Client;
  CDPostBox& box = *user_->PostBox;
  QmDBPostBox record;
  auto dress = std::make_shared<QmDBPost>();
  dress->MailBoxType = Ref_MailBox::Mailbox_Dressroom_Fail;
  dress->Post_ValueKind = Ref_RewardType::ITEM;
  dress->Post_Value = 30;
  dress->m_UniqItem = Piece(500, 30, 8);
  dress->m_Stackitem = Stack(1, 3);  // a piece wins over a stack
  record.PostDict[7] = dress;
  auto gold = std::make_shared<QmDBPost>();
  gold->Post_UniqueKey = 8;
  gold->Post_ValueKind = Ref_RewardType::GOLD;
  gold->Post_SubValue = 300;
  gold->Post_SenderKind = ePostSenderKind::Npc;
  gold->Post_SenderName = "Bo";
  gold->Post_Message = "thanks";
  record.PostDict[8] = gold;
  // A gold post carries neither a piece nor a stack, so both item pointers must stay null after
  // the fill.
  auto wood = std::make_shared<QmDBPost>();
  wood->m_Stackitem = Stack(1, 3);
  wood->CreateDate = "20260501120000";
  record.PostDict[9] = wood;
  box.SetByDB(&record);

  ASSERT_EQ(box.PostDict.size(), 3u);
  EXPECT_EQ(box.PostCurCount(), 3);
  EXPECT_EQ(box.PostMaxCount(), 100);
  EXPECT_FALSE(box.IsEmpyt());
  // With posts inside, the latest animation is the state02 one; the empty box at the end of the
  // test gets state01.
  EXPECT_EQ(animations_.back(), "so_state02_stand01");
  const CDPost& p7 = *box.PostDict.at(7);
  ASSERT_TRUE(p7.UniqItem);
  EXPECT_FALSE(p7.StackItem);
  EXPECT_EQ(p7.UniqItem->Item_UniqueKey, 500);
  // Colour 8 comes from the record's piece; the item row would have given 4.
  EXPECT_EQ(p7.UniqItem->SkinColorIdA(), 8);
  EXPECT_FALSE(p7.UniqItem->IsEmpty);
  EXPECT_EQ(p7.MailBoxType, Ref_MailBox::Mailbox_Dressroom_Fail);
  const CDPost& p8 = *box.PostDict.at(8);
  EXPECT_EQ(p8.Post_UniqueKey, 8);
  EXPECT_EQ(p8.Post_ValueKind, Ref_RewardType::GOLD);
  EXPECT_EQ(p8.Post_SubValue, 300);
  EXPECT_EQ(p8.Post_SenderKind, ePostSenderKind::Npc);
  EXPECT_EQ(p8.Post_Message, "thanks");
  EXPECT_FALSE(p8.UniqItem || p8.StackItem);
  const CDPost& p9 = *box.PostDict.at(9);
  ASSERT_TRUE(p9.StackItem);
  EXPECT_EQ(p9.StackItem->Item_ID(), 1);
  EXPECT_EQ(p9.CreateDate, "20260501120000");

  box.RemovePost(8);
  EXPECT_EQ(box.PostDict.count(8), 0u);
  // The temporary record lives until the end of this statement, so the raw pointer is valid during
  // the call, and the box must not keep it.
  box.SetByDB(std::make_shared<QmDBPostBox>().get());
  EXPECT_TRUE(box.PostDict.empty()) << "the record's fill replaces the posts";
  EXPECT_TRUE(box.IsEmpyt());
  EXPECT_EQ(box.PostCurCount(), 0);
  EXPECT_EQ(animations_.back(), "so_state01_stand01") << "an empty local box shows closed";
}

// ---- Perfume

TEST_F(LookItemsLocalTest, LocalPerfumesCountDownFromTheClockEvenBeforeAnyServerTime) {
  QmNetwork::PacketRecvServerTime = {};  // no response yet
  // Builds a slot from a remaining time in seconds. A negative buffTime stands for an unlimited
  // perfume, which has no end, so its end time is the minimum date and must not be used for
  // counting.
  auto slot = [&](int32_t itemId, int32_t buffTime, double seconds, bool expired) {
    auto s = std::make_shared<QmDBPerfumeSlot>();
    s->ItemId = itemId;
    s->BuffTime = buffTime;
    s->StartTime = Now();
    s->EndTime = buffTime < 0 ? rt::DateTime::MinValue : Now().AddSeconds(seconds);
    s->IsExpired = expired;
    return s;
  };
  QmDBPerfume record;
  // The keys are the buff groups of the items' rows: perfume 5 is in group 11, 6 in 12 and 7 in
  // 13. They appear as slots 1, 2 and 3 in that order.
  record.Slots[11] = slot(5, 3600, 600, false);
  record.Slots[12] = slot(6, -1, 0, false);
  record.Slots[13] = slot(7, 3600, 0, true);
  CDPerfume perfume;
  perfume.SetByDB(&record);

  EXPECT_EQ(perfume.Slot1()->ItemId, 5);
  EXPECT_NEAR(perfume.Slot1()->RealRemainSeconds(), 600, 1) << "not centuries from the minimum date";
  EXPECT_EQ(perfume.Slot1()->CurrentStatus, CDPerfumeSlot::eStatus::Used);
  EXPECT_EQ(perfume.Slot2()->ItemId, 6);
  EXPECT_TRUE(perfume.Slot2()->IsPause) << "an unlimited perfume does not count down";
  // An expired perfume does not stay in its slot: slot 3 reads item 0, and item 7 goes to the
  // expired list instead.
  EXPECT_EQ(perfume.Slot3()->ItemId, 0);
  EXPECT_EQ(perfume.ExpiredPerfumeItems, (std::vector<CDPerfume::ExpiredItem>{{7, 2}}));
  EXPECT_FALSE(perfume.IsEmptyPerfume());
  // The record works out its own remainder from its end time. Slot 13 ended at the moment it was
  // made, so it stays at 0.
  EXPECT_FLOAT_EQ(record.Slots[11]->RemainSeconds(), 600.0f);
  EXPECT_FLOAT_EQ(record.Slots[13]->RemainSeconds(), 0.0f) << "never below 0";

  // With a server time the larger of the two remainders counts.
  QmNetwork::PacketRecvServerTime = Now().AddSeconds(-100);
  // The server time is 100 seconds behind the clock, so the end time is 700 seconds away from it
  // and 600 from the clock; 700 is used.
  perfume.SetByDB(&record);
  EXPECT_NEAR(perfume.Slot1()->RealRemainSeconds(), 700, 1);
  // Two frames of half a second make one second, so the countdown goes from 700 to 699.
  Frames(2, 0.5);
  EXPECT_NEAR(perfume.Slot1()->RealRemainSeconds(), 699, 1);

  // Here null is not ignored as it is for the inventory: the list of expired items is emptied.
  perfume.SetByDB(static_cast<const QmDBPerfume*>(nullptr));
  EXPECT_TRUE(perfume.ExpiredPerfumeItems.empty());
}

// ---- Friends

TEST_F(LookItemsLocalTest, LocalFriendListsEditsStopAtTheFirstFailureAndRefreshWhenDue) {
  CDFriend& friends = *CDFriend::Get();
  // Counts how often the friend list is asked for again, which is the only effect of the refresh
  // the test can see.
  struct FriendRequests : QmNoSocialRequests {
    int asked = 0;
    void RequestFriendListAgain() override { ++asked; }
  };
  auto requests = std::make_shared<FriendRequests>();
  SocialRequestsSeam().Install(requests);
  int& asked = requests->asked;
  QmDBFriend record;
  record.FriendIDList = {"a", "b"};
  record.BlockFriendIDList = {"c"};
  record.BlockMeFriendIDList = {"d"};
  // Two seconds ahead, so that the frames near the end of the test pass this time.
  record.RecommandUpdateTime = Now().AddSeconds(2);
  friends.SetByDB(&record);
  EXPECT_TRUE(friends.IsFriend("b"));
  EXPECT_TRUE(friends.IsBlockFriend("c"));
  EXPECT_TRUE(friends.IsBlockMeFriend("d"));
  EXPECT_FALSE(friends.IsFriend("c"));
  EXPECT_EQ(friends.UpdateTime(), record.RecommandUpdateTime);

  using E = CDFriend::eEditState;
  // Already followed: the favourite step runs, the follow fails, the block step never runs.
  EXPECT_FALSE(friends.UpdateByEditFriend("b", E::AddFavorite | E::AddFriend | E::AddBlock));
  // Steps that ran before the failure are not undone: "b" stays a favourite although the whole
  // call returned false.
  EXPECT_EQ(friends.FavoriteFriendIDList, (std::vector<std::string>{"b"}));
  EXPECT_FALSE(friends.IsBlockFriend("b"));
  // Follow after unblock.
  EXPECT_TRUE(friends.UpdateByEditFriend("c", E::AddFriend | E::RemoveBlock));
  EXPECT_TRUE(friends.IsFriend("c"));
  EXPECT_FALSE(friends.IsBlockFriend("c"));
  // Removing something that is not in the list counts as a failure, just as adding something twice
  // does.
  EXPECT_FALSE(friends.UpdateByEditFriend("zz", E::RemoveFavorite));
  EXPECT_TRUE(friends.UpdateByEditFriend("zz", 0)) << "no bits: nothing to fail";
  EXPECT_TRUE(friends.AddBlockMeFriend("e"));
  EXPECT_FALSE(friends.AddBlockMeFriend("e"));
  EXPECT_TRUE(friends.RemoveBlockMeFriend("e"));

  // True means there is still room. "c" was unblocked above, so the list is empty here and the
  // loop brings it to exactly 100, where the answer turns to false.
  EXPECT_TRUE(friends.IsEnoughBlockFriendCount());
  for (int i = 0; i < 100; ++i) friends.AddBlockFriend("x" + std::to_string(i));
  EXPECT_FALSE(friends.IsEnoughBlockFriendCount()) << "100 blocked reach the limit";
  EXPECT_TRUE(friends.IsEnoughFriendCount());

  // The recommended users are due again: the friend list is asked for once.
  Frames(5, 0.5);
  EXPECT_EQ(asked, 1);
  friends.SetUpdateTime(record.RecommandUpdateTime);  // the same time arms nothing
  Frames(4, 0.5);
  EXPECT_EQ(asked, 1);
}

TEST_F(LookItemsLocalTest, LocalEntriesSortByHeartsThenFavouritesThenLevel) {
  auto entry = [](std::string id, int32_t level, bool favourite, int32_t hearts) {
    auto e = std::make_shared<QmFriendInfo>();
    e->UserId = std::move(id);
    e->Level = level;
    e->IsFavorite = favourite;
    e->RemainHeartCount = hearts;
    return e;
  };
  // The entries are chosen so the sort keys disagree: the favourite has no hearts, the highest
  // level has fewer hearts than the lowest, and a null entry must be tolerated.
  std::vector<std::shared_ptr<QmFriendInfo>> list{entry("fav", 3, true, 0), entry("high", 9, false, 2),
                                                  entry("low", 1, false, 3), nullptr};
  // Captures the list by reference, so each call shows the order after the latest sort; a null
  // entry appears as "-".
  auto ids = [&] {
    std::vector<std::string> out;
    for (const auto& e : list) out.push_back(e ? e->UserId : "-");
    return out;
  };
  CDFriend::SortFriend(list, true);
  // Hearts count as having some or none, not by number: "low" has 3 and "high" has 2, yet "high"
  // leads by level 9 against 1. "fav" has none and follows, and the null entry goes last.
  EXPECT_EQ(ids(), (std::vector<std::string>{"high", "low", "fav", "-"}));
  // With false the hearts are left out, so the favourite comes first and level orders the others.
  CDFriend::SortFriend(list, false);
  EXPECT_EQ(ids(), (std::vector<std::string>{"fav", "high", "low", "-"}));
}

TEST_F(LookItemsLocalTest, TheOtherPlayersPopUpFromALocalEntry) {
  CDPopupFriendProfile& popup = *CDPopupFriendProfile::Get();
  popup.SetIsProfile5Url(true);  // left from a previous player
  QmFriendInfo entry;
  entry.UserId = "u7";
  entry.NickName = "Kai";
  entry.Title = "gardener";
  entry.Level = 12;
  // Names the second picture as the main one while the entry has no second picture, so the two
  // flags can be checked apart.
  entry.MainProfileURLIdx = 2;
  entry.ProfileURL = "https://img/1";
  entry.Profile3URL = "https://img/3";
  entry.ShowBirthday = false;
  entry.IsFriend = true;
  entry.Followers = 4;
  entry.Following = 5;
  entry.TodayVisited = 6;
  entry.IsLatelyVisit = true;
  // The pop-up is shared between players, so the fill must also clear what the new entry lacks,
  // such as the fifth picture flag set above.
  popup.SetFriendProfile(&entry);
  EXPECT_EQ(popup.CurrentPlayerId, "u7");
  EXPECT_EQ(popup.NickName(), "Kai");
  EXPECT_EQ(popup.Title(), "gardener");
  EXPECT_EQ(popup.UserLevel(), 12);
  EXPECT_TRUE(popup.IsFriend());
  // The entry hides its birthday, so the age is shown as a question mark.
  EXPECT_EQ(popup.Age(), "?");
  EXPECT_TRUE(popup.IsMainProfile2Url()) << "the main slot even without a picture";
  EXPECT_FALSE(popup.IsProfile2Url());
  EXPECT_TRUE(popup.IsProfileUrl());
  EXPECT_FALSE(popup.IsMainProfileUrl());
  EXPECT_TRUE(popup.IsProfile3Url());
  EXPECT_FALSE(popup.IsProfile5Url());
  EXPECT_EQ(popup.TodayVisited(), 6);
  EXPECT_TRUE(popup.IsLatelyVisit());

  entry.NickName = "other";
  entry.Followers = 9;
  entry.TodayVisited = 7;
  // The name is changed along with the counts to show that this call takes the counts from the
  // entry and leaves the name alone.
  popup.UpdateByEditFriend(&entry);
  EXPECT_EQ(popup.Followers(), 9);
  EXPECT_EQ(popup.TodayVisited(), 7);
  EXPECT_EQ(popup.NickName(), "Kai") << "an edit refreshes the counts only";
}

TEST_F(LookItemsLocalTest, ALocalVisitNamesTheHostFromItsEntryAndListsOnlyFollowedFriends) {
  QmNetwork::Kind = eQmNetworkKind::Client;
  auto host = std::make_shared<QmFriendInfo>();
  host->UserId = "h1";
  host->IsFriend = true;
  auto stranger = std::make_shared<QmFriendInfo>();
  stranger->UserId = "s1";
  CDVisitInfo& bar = *CDVisitInfo::Get();
  bar.VisitUser = host;
  EXPECT_EQ(bar.UserID(), "h1");
  // Only entries marked as friends are kept; the stranger and the null entry are both dropped.
  bar.SetFriendInfoList({stranger, host, nullptr});
  ASSERT_EQ(bar.FriendInfoList.size(), 1u);
  EXPECT_EQ(bar.FriendInfoList[0]->UserId, "h1");

  CDFriendHome home;
  home.Profile->SetUserID(std::string("p9"));
  // There is no visit entry yet, so the id comes from the host's profile and the answer from the
  // local follow list.
  CDFriend::Get()->AddFriend("p9");
  EXPECT_TRUE(home.IsFriend()) << "without an entry the local follow list answers";
  EXPECT_EQ(home.Friend_UserId(), "p9");
  stranger->IsFriend = false;
  // From here the entry decides both the id and the friendship, although "p9" is still in the
  // follow list.
  home.VisitFriendInfo = stranger;
  EXPECT_FALSE(home.IsFriend()) << "the entry answers first";
  EXPECT_EQ(home.Friend_UserId(), "s1");
  home.SignUpMaxSlotCount = 4;
  EXPECT_EQ(home.GetEmptyMyMarketSlot(), 0);
}

// ---- The local user fill

TEST_F(LookItemsLocalTest, TheLocalUserRecordReachesLookItemsPostFriendsPerfumeAndPreset) {
  QmDBUser dbUser;
  dbUser.Char = std::make_shared<QmDBChar>();
  dbUser.Char->Char_ID = 200;
  dbUser.Char->EquipItemDic[eEquip::Clothes] = Piece<QmDBEquipItem>(500, 30, 0, 2);
  dbUser.Inventory = std::make_shared<QmDBInventory>();
  dbUser.Inventory->m_InventoryItemDict[1] = Stack(1, 12);
  // The same dress, key 500, is both worn in the look and listed in the inventory. Its preset id 2
  // keeps it out of the dress-room count, which leaves only piece 501.
  dbUser.Inventory->m_InventoryBuffItemDict[500] = Piece(500, 30, 0, 2);
  dbUser.Inventory->m_InventoryBuffItemDict[501] = Piece(501, 11);
  dbUser.PostBox = std::make_shared<QmDBPostBox>();
  dbUser.PostBox->PostDict[3] = std::make_shared<QmDBPost>();
  dbUser.Friend = std::make_shared<QmDBFriend>();
  dbUser.Friend->FriendIDList = {"a"};
  dbUser.Perfume = std::make_shared<QmDBPerfume>();
  auto rose = std::make_shared<QmDBPerfumeSlot>();
  rose->ItemId = 5;
  rose->EndTime = Now().AddSeconds(60);
  dbUser.Perfume->Slots[11] = rose;
  dbUser.AvatarStorage = std::make_shared<QmDBAvatarStorage>();
  for (int32_t id : {1, 2}) {
    auto preset = std::make_shared<QmDBAvatar>();
    preset->AvatarId = id;
    preset->AvatarName = "preset " + std::to_string(id);
    dbUser.AvatarStorage->AvatarDic[id] = preset;
  }
  // Chooses which stored preset becomes the user's current one; with id 2, the first preset in the
  // storage must not be taken.
  dbUser.AvatarStorage->CurAvatarId = 2;
  user_->SetByDB(dbUser);

  EXPECT_TRUE(user_->IsInit);
  EXPECT_EQ(user_->Char->Char_ID(), 200);
  ASSERT_TRUE(user_->Char->GetSkinEquipItem(eEquip::Clothes));
  EXPECT_EQ(Counts(user_->Inventory->StackItemList), (std::vector<int32_t>{10, 2}));
  EXPECT_EQ(user_->Inventory->CurrentUniqueSlotCount(), 1) << "the worn dress takes no place";
  EXPECT_EQ(user_->PostBox->PostDict.size(), 1u);
  EXPECT_TRUE(CDFriend::Get()->IsFriend("a"));
  EXPECT_EQ(user_->Perfume->Slot1()->ItemId, 5);
  EXPECT_EQ(user_->Avatar->AvatarId, 2);
  EXPECT_EQ(user_->Avatar->AvatarName(), "preset 2");

  // The partial fills.
  auto more = std::make_shared<QmDBInventory>();
  more->m_InventoryItemDict[2] = Stack(2, 3);
  // A partial fill replaces its part and does not merge: item 1 is gone and only the three of item
  // 2 remain.
  user_->SetInventoryByDB(more.get());
  EXPECT_EQ(user_->Inventory->GetItemCount(1), 0);
  EXPECT_EQ(user_->Inventory->GetItemCount(2), 3);
  QmDBFriend none;
  // A record with empty lists is still a record, so it clears the friends; the empty perfume
  // record below does the same to slot 1.
  user_->SetFriendByDB(&none);
  EXPECT_FALSE(CDFriend::Get()->IsFriend("a"));
  QmDBPerfume empty;
  user_->SetPerfumeByDB(&empty);
  EXPECT_EQ(user_->Perfume->Slot1()->ItemId, 0);

  // An aggregate without those records fills nothing of them.
  CDUser& fresh = NewLogin();
  // The parts of an aggregate are pointers and may be null. Each missing one is passed over, the
  // user still counts as initialised, and the preset id stays 0.
  fresh.SetByDB(QmDBUser());
  EXPECT_TRUE(fresh.IsInit);
  EXPECT_TRUE(fresh.Inventory->StackItemList.empty());
  EXPECT_EQ(fresh.Avatar->AvatarId, 0);
}

}  // namespace
}  // namespace player_test
