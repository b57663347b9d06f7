// The local user aggregate: the new user, the deep copy, the store, the refresh, item counts
// and limits, rewards, the level rule and the small records.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "gamedata/derived/qm_net_game_data.h"
#include "gamedata/world/world_neighbour_enums.h"
#include "network/qm_time_system.h"
#include "offline/qm_db_avatar.h"
#include "offline/qm_db_char.h"
#include "offline/qm_db_friend.h"
#include "offline/qm_db_home.h"
#include "offline/qm_db_inventory.h"
#include "offline/qm_db_level.h"
#include "offline/qm_db_perfume.h"
#include "offline/qm_db_profile.h"
#include "offline/qm_db_room.h"
#include "offline/qm_db_timeline.h"
#include "offline/qm_db_trade.h"
#include "offline/qm_db_tutorial.h"
#include "offline/qm_db_user.h"
#include "offline/qm_local_home_messages.h"
#include "runtime/base/members.h"
#include "src/offline/local_fixture.h"

namespace offline_test {
namespace {

using namespace Quenmar::GameData;

// Preset: level 1 with 40 experience, 500 gold, 20 free and 3 paid cash, 7 hearts. Levels 1 to 3
// at 0, 100 and 300 experience (cash 5 and 9 for reaching 2 and 3). Item 10 a limited place
// item, 11 a limited material, 12 unlimited.
constexpr const char* kRows =
    "INSERT INTO UserPreset (UserLevel, UserExp, Gold, CashFree, CashPay, Heart, DecoPoint) VALUES"
    " (1, 40, 500, 20, 3, 7, 0);"
    "INSERT INTO LevelTable (UserLevel, UserExp, RewCashValue) VALUES (1, 0, 0), (2, 100, 5), (3, 300, 9);"
    "INSERT INTO ItemData (ItemId, ItemType, IsLimit, LimitCntLevel, LimitCnt) VALUES"
    " (10, 2, 1, '1|10|20', '5|8|12'), (11, 0, 1, '1', '3'), (12, 0, 0, NULL, NULL);";

// Checks the rules that the stored local user lives by: a command works on a copy from
// GetUserInfo, and SaveUserInfo brings its changes into the store. The fixture loads the small
// tables above before a user is made, because the constructor fills the user from them. RecordWalk
// follows the type descriptions through a user to show that Clone shares no object with its
// source. The later tests cover timed refresh, item limits, rewards, levels and buffs, and move
// the fixture's clock by hand where time matters.
class LocalUserTest : public LocalTest {
 protected:
  void SetUp() override {
    LocalTest::SetUp();
    Tables(kRows);
    // The lambda reads level_ at each call, so a test that assigns level_ changes the limits at
    // once. This level is separate from the LevelInfo of any user made here.
    QmLocalPlayerView::Get().userLevel = [this] { return level_; };
  }
  // A new local user with a field holding placed objects of the given item ids.
  std::shared_ptr<QmDBUser> NewUser(const std::string& id, std::vector<int32_t> placed = {}) {
    // The first argument true creates the records; with false they stay null, and the use of Home
    // below would fail.
    auto user = std::make_shared<QmDBUser>(true, id, 3000);
    auto field = std::make_shared<QmDBField>();
    field->Field_UniqueKey = 1;
    int64_t key = 1;
    for (int32_t item : placed) {
      auto object = std::make_shared<QmDBFieldObject>();
      object->FieldObject_UniqueKey = key;
      object->Item_ID = item;
      // The object's own key was set before this increment, so it equals its map key. For {10,
      // 12}, object 1 is item 10 and object 2 is item 12, and two copies of one item still get
      // separate keys.
      field->FieldObjectDic[key++] = object;
    }
    user->Home->FieldDic[1] = field;
    return user;
  }
  static void AddStack(QmDBUser& user, int32_t itemId, int32_t count) {
    auto item = std::make_shared<QmDBItem>();
    item->Item_ID = itemId;
    item->ItemStackCount = count;
    // Stacks are keyed by item id, so a second call for the same item replaces the stack and does
    // not add to it.
    user.Inventory->m_InventoryItemDict[itemId] = item;
  }
  int32_t level_ = 1;
};

TEST_F(LocalUserTest, ANewUserHasEveryRecordButTheTimelineAndThePresetsValues) {
  QmDBUser user(true, "u1", 3000);
  EXPECT_TRUE(user.Profile && user.Char && user.Home && user.Room && user.Inventory && user.ShopNpc &&
              user.Request && user.Market && user.Friend && user.LevelInfo && user.LastGame && user.PostBox &&
              user.Quest && user.GFInfo && user.Achievement && user.GameOption && user.Tutorial &&
              user.LoginBonus && user.LoginBonusMonthly && user.CashPromotion && user.InviteNPCFood &&
              user.Perfume && user.PetHouse && user.AvatarStorage);
  EXPECT_EQ(user.Timeline, nullptr);
  EXPECT_EQ(user.LevelInfo->UserLevel, 1);
  EXPECT_EQ(user.LevelInfo->UserExp, 40);
  EXPECT_EQ(user.Profile->UserID, "u1");
  EXPECT_EQ(user.Profile->Gold, 500);
  EXPECT_EQ(user.Profile->Cash_Free, 20);
  EXPECT_EQ(user.Profile->Cash_Pay, 3);
  EXPECT_EQ(user.Profile->Heart, 7);
  EXPECT_EQ(user.Profile->MainProfileUrlIdx, 1);
  EXPECT_NE(user.Profile->ProfileUrl.find("Profiles/user"), std::string::npos);
  EXPECT_EQ(user.Profile->StarTreeID, 0);
  // The time stays at MinValue until a refresh of the user's own data sets it.
  EXPECT_EQ(user.Profile->LastPlayTime, QmTimeSystem::MinValue);
  EXPECT_EQ(user.LoginBonus->LastReceiveDayNum, -1);
  EXPECT_TRUE(user.GameOption->Sound_BGM_ON && user.GameOption->Title_Show);
  QmDBUser empty(false, "u2", 3000);
  EXPECT_EQ(empty.Profile, nullptr);
}

TEST_F(LocalUserTest, ANewUserWearsTheDefaultLookInItsFirstPreset) {
  Tables(std::string(kRows) +
         "INSERT INTO CharData (CharId, DefaultHairSkinPartId, DefaultHairColorPartId, DefaultBodyColorPartId,"
         " DefaultFaceSkinPartId, DefaultEyeColorPartId, DefaultClothSkinPartId) VALUES (100, 11, 12, 13, 14, 15, 16);");
  // The user has to be made after the CharData row is loaded, since its look is read in the
  // constructor.
  QmDBUser user(true, "u1", 3000);
  EXPECT_EQ(user.Char->Char_ID, 100);
  EXPECT_EQ(user.Char->HairSkinDataID, 11);
  EXPECT_EQ(user.Char->EyeColorDataID, 15);
  EXPECT_EQ(user.Char->ClothSkinDataID, 16);
  // The default look is stored twice, in Char and in this one preset, and the preset is already
  // marked as in use.
  ASSERT_EQ(user.AvatarStorage->AvatarDic.size(), 1u);
  auto preset = user.AvatarStorage->CurAvatar();
  ASSERT_NE(preset, nullptr);
  EXPECT_TRUE(preset->IsUse);
  EXPECT_EQ(preset->AvatarName, "DefaultName");
  EXPECT_EQ(preset->CharacterId, 100);
  EXPECT_EQ(preset->FaceSkinId, 14);
}

TEST_F(LocalUserTest, ACopySharesNothingWithItsSource) {
  auto user = NewUser("u1", {10});
  user->Timeline = std::make_shared<QmDBTimeline>();
  user->Tutorial->RewardedDic = {1};
  AddStack(*user, 12, 5);
  // The source gets a change log so that the subtraction on the copy has one to write to; the copy
  // must log into its own.
  user->Inventory->ModifiedInfo = std::make_shared<QmPacketInventoryModifiedInfo>();
  auto copy = user->Clone();
  ASSERT_NE(copy->Timeline, nullptr);
  EXPECT_NE(copy->Timeline, user->Timeline);
  copy->Home->FieldDic[1]->FieldObjectDic[1]->Item_ID = 12;
  copy->Tutorial->AddRewardComplete(2);
  copy->Profile->Gold = 1;
  copy->Inventory->m_InventoryItemDict[5] = std::make_shared<QmDBItem>();
  ASSERT_TRUE(copy->Timeline->AddArticle(QmDBGameFeedArticle::Write("u1", "me", 1, 0, "hello")));
  // 5 - 2 leaves a stack of 3 in the copy and in its log, while the source keeps 5 and an empty
  // log.
  ASSERT_TRUE(copy->Inventory->SubtractItem(12, 2));
  EXPECT_EQ(user->Home->FieldDic[1]->FieldObjectDic[1]->Item_ID, 10);
  EXPECT_EQ(user->Tutorial->RewardedDic, std::vector<int32_t>{1});
  EXPECT_EQ(user->Profile->Gold, 500);
  EXPECT_EQ(user->Inventory->m_InventoryItemDict.size(), 1u);
  EXPECT_EQ(user->Inventory->m_InventoryItemDict.at(12)->ItemStackCount, 5);
  EXPECT_TRUE(user->Timeline->ArticleDict.empty()) << "an article added to the copy";
  EXPECT_TRUE(user->Inventory->ModifiedInfo->UpdateStackList.empty()) << "a subtraction on the copy";
  EXPECT_EQ(copy->Inventory->ModifiedInfo->UpdateStackList.at(12).NewStack, 3);
}

// Every object a record reaches through its described fields (pointers, lists, maps, optional
// values) is visited once; a walk may fill what is empty or change every value it meets.
class RecordWalk {
 public:
  // Visit only collects addresses. Fill also gives each null pointer, empty optional, empty list
  // and empty map it meets one default entry. Change also alters the plain values it reaches.
  enum class eMode { Visit, Fill, Change };
  explicit RecordWalk(eMode mode) : mode_(mode) {}
  template <class T>
  void Root(T& record) {
    // The root's own address is not collected, only the objects reached from it through pointers.
    Walk(rt::RefOf(record), 0);
  }
  // Addresses of pointer targets, which also serve as the visited marks. They last across calls of
  // Root, so an object reachable from two roots is entered once. Change depends on this: a bool
  // flipped twice would be back at its old value.
  std::set<const void*> objects;

 private:
  void Walk(rt::TypedRef ref, int depth) {
    // The visited set ends cycles among existing objects, but in Fill mode each new object has a
    // new address. The depth limit is what stops a type that contains itself from being filled
    // without end.
    if (!ref || depth > 24) return;
    const rt::TypeInfo& t = *ref.type;
    switch (t.Kind()) {
      case rt::TypeKind::Record:
        // A member can belong to a base type, so the record's address is first cast up to the
        // member's owner and the field's address is taken from there.
        for (const rt::MemberInfo* m : t.Members())
          if (m->IsField() && m->CanWrite())
            Walk({m->FieldAddress(t.UpcastTo(ref.ptr, m->Owner())), &m->Type()}, depth + 1);
        return;
      case rt::TypeKind::Pointer: {
        const rt::PointerOps& ops = *t.Pointer();
        if (!ops.get(ref.ptr) && mode_ == eMode::Fill) ops.emplace(ref.ptr);
        void* target = ops.get(ref.ptr);
        // A pointer left null, or a target already seen, ends this branch.
        if (!target || !objects.insert(target).second) return;
        // The object may be of a type derived from the declared one. Following its actual type
        // reaches the derived fields too, and the declared element type is the fallback.
        rt::TypedRef dynamic = ops.dynamicTarget(ref.ptr);
        Walk(dynamic ? dynamic : rt::TypedRef{target, t.Element()}, depth + 1);
        return;
      }
      case rt::TypeKind::Nullable: {
        if (!t.Nullable()->get(ref.ptr) && mode_ == eMode::Fill) t.Nullable()->emplace(ref.ptr);
        // The value lies inside the optional itself, so it is walked but not collected as an
        // object.
        if (const void* value = t.Nullable()->get(ref.ptr)) Walk({const_cast<void*>(value), t.Element()}, depth + 1);
        return;
      }
      case rt::TypeKind::List: {
        const rt::ListOps& ops = *t.List();
        if (ops.size(ref.ptr) == 0 && mode_ == eMode::Fill) ops.resize(ref.ptr, 1);
        // Items for which at gives null are passed over.
        for (size_t i = 0; i < ops.size(ref.ptr); ++i)
          if (void* item = ops.at(ref.ptr, i)) Walk({item, t.Element()}, depth + 1);
        return;
      }
      case rt::TypeKind::Map: {
        const rt::MapOps& ops = *t.Map();
        // The new entry goes under a default key, which is why the test below finds CollectFarmDic
        // at 0. A map that already has entries gets none, so the keys set by NewUser stay as they
        // are.
        if (ops.size(ref.ptr) == 0 && mode_ == eMode::Fill) ops.findOrAdd(ref.ptr, t.Key()->New().get());
        // The values are gathered first and walked afterwards, so filling or changing nested
        // records does not happen inside the map's own iteration.
        std::vector<void*> values;
        ops.forEach(ref.ptr, [&](const void*, const void* value) {
          values.push_back(const_cast<void*>(value));
          return true;
        });
        for (void* value : values) Walk({value, t.Element()}, depth + 1);
        return;
      }
      default:
        if (mode_ == eMode::Change) Change(t.Kind(), ref.ptr);
        return;
    }
  }
  // Each listed kind gets a value that differs from the old one, so a shared object would show in
  // the source's JSON. Other kinds are left as they are.
  static void Change(rt::TypeKind kind, void* value) {
    switch (kind) {
      case rt::TypeKind::Bool: *static_cast<bool*>(value) = !*static_cast<bool*>(value); break;
      case rt::TypeKind::Int32: ++*static_cast<int32_t*>(value); break;
      case rt::TypeKind::Int64: ++*static_cast<int64_t*>(value); break;
      case rt::TypeKind::Float: *static_cast<float*>(value) += 1; break;
      case rt::TypeKind::Double: *static_cast<double*>(value) += 1; break;
      case rt::TypeKind::String: *static_cast<std::string*>(value) += "~"; break;
      default: break;
    }
  }
  eMode mode_;
};

TEST_F(LocalUserTest, ACopyOfAUserWithEveryRecordFilledHoldsNoObjectOfItsSourceAndChangingAllOfItChangesNothingThere) {
  auto user = NewUser("u1", {10});
  // NewUser already supplies field 1 and object 1, which the logs below refer to by key; the walk
  // fills in the rest.
  RecordWalk(RecordWalk::eMode::Fill).Root(*user);
  // These checks make sure the fill reached nested records. Without them two nearly empty users
  // could pass the comparisons below.
  ASSERT_TRUE(user->Timeline && !user->Timeline->ArticleDict.empty() && !user->Timeline->CommentDict.empty());
  ASSERT_TRUE(user->Request->RequestItems && user->ShopNpc->ShopNpcGoodsList);
  {  // a stored user: no change logs
    auto copy = user->Clone();
    RecordWalk source(RecordWalk::eMode::Visit), copied(RecordWalk::eMode::Visit);
    source.Root(*user);
    copied.Root(*copy);
    // Equal counts show that nothing was dropped or doubled, and the loop shows that no address
    // occurs in both users.
    EXPECT_EQ(copied.objects.size(), source.objects.size());
    for (const void* object : copied.objects) EXPECT_EQ(source.objects.count(object), 0u);
  }
  // The running command's logs name the records they list.
  QmDBField& field = *user->Home->FieldDic.at(1);
  field.SetModifiedInfo(std::make_shared<QmPacketFieldModifiedInfo>());
  // The log holds the same pointer as the field's map, so source and copy each have one record
  // here under two owners.
  field.ModifiedInfo->UpdateFieldObjectDic[1] = field.FieldObjectDic.at(1);
  field.ModifiedInfo->UpdateCollectFarmDic[0] = field.CollectFarmDic.at(0);
  field.ModifiedInfo->UpdateZoneSkinItemList.push_back(field.ZoneDic.begin()->second->Skin_Wall);
  user->Inventory->ModifiedInfo = std::make_shared<QmPacketInventoryModifiedInfo>();
  user->Inventory->ModifiedInfo->AddItemList.push_back(user->Inventory->m_InventoryItemDict.begin()->second);
  user->Inventory->ModifiedInfo->AddUniqItemList.push_back(user->Inventory->m_InventoryBuffItemDict.begin()->second);
  // The logs are separate roots because the walk of the user does not reach them. One walker takes
  // all three roots, so a record that is listed in a log and held by the user counts once.
  auto walkAll = [](RecordWalk& walk, QmDBUser& u) {
    walk.Root(u);
    walk.Root(*u.Inventory->ModifiedInfo);
    walk.Root(*u.Home->FieldDic.at(1)->ModifiedInfo);
  };
  // The logs are not part of the user's JSON and are added by hand. A failed conversion would turn
  // into an empty string, which the search for ArticleDict below rules out for the user.
  auto snapshot = [](const QmDBUser& u) {
    return QmNetFunction::ToJson(u).value_or("") + QmNetFunction::ToJson(*u.Inventory->ModifiedInfo).value_or("") +
           QmNetFunction::ToJson(*u.Home->FieldDic.at(1)->ModifiedInfo).value_or("");
  };
  const std::string before = snapshot(*user);
  ASSERT_NE(before.find("ArticleDict"), std::string::npos);

  auto copy = user->Clone();
  RecordWalk source(RecordWalk::eMode::Visit), copied(RecordWalk::eMode::Visit);
  walkAll(source, *user);
  walkAll(copied, *copy);
  // A floor for the number of objects, so that a walk that stops early cannot pass.
  EXPECT_GT(source.objects.size(), 40u);
  // If Clone copied a logged record once for the map and again for the log, the copy would hold
  // more objects than the source.
  EXPECT_EQ(copied.objects.size(), source.objects.size()) << "the copy has the source's shape";
  for (const void* object : copied.objects) EXPECT_EQ(source.objects.count(object), 0u);
  // A log's entry is the copy's own record, as in the source.
  EXPECT_EQ(copy->Inventory->ModifiedInfo->AddItemList[0], copy->Inventory->m_InventoryItemDict.begin()->second);
  EXPECT_EQ(copy->Home->FieldDic.at(1)->ModifiedInfo->UpdateFieldObjectDic.at(1),
            copy->Home->FieldDic.at(1)->FieldObjectDic.at(1));

  RecordWalk change(RecordWalk::eMode::Change);
  walkAll(change, *copy);
  // This proves that the change walk did alter the copy; only then does the unchanged source below
  // mean anything.
  EXPECT_NE(snapshot(*copy), before);
  EXPECT_EQ(snapshot(*user), before);
}

TEST_F(LocalUserTest, ACopyOfAnOlderUserGainsTheLaterRecords) {
  auto user = NewUser("u1");
  // Null records stand for a user stored before these records existed. Clone makes them in the
  // copy and leaves the source as it was.
  user->LoginBonus = nullptr;
  user->Room = nullptr;
  user->AvatarStorage = nullptr;
  auto copy = user->Clone();
  EXPECT_NE(copy->LoginBonus, nullptr);
  EXPECT_NE(copy->Room, nullptr);
  EXPECT_NE(copy->AvatarStorage, nullptr);
  EXPECT_EQ(user->LoginBonus, nullptr);
}

TEST_F(LocalUserTest, TheStoreKeepsItsOwnCopiesAndRegistersAnIdOnce) {
  auto user = NewUser("u1");
  ASSERT_TRUE(QmNetFunction::RegisterUserInfo("u1", *user));
  auto other = NewUser("u1");
  other->Profile->Gold = 9;
  EXPECT_FALSE(QmNetFunction::RegisterUserInfo("u1", *other));
  user->Profile->Gold = 3;  // the caller's object is not the stored one
  auto read = QmNetFunction::GetUserInfo("u1", true);
  ASSERT_NE(read, nullptr);
  // 500 is the preset's gold at the time of registering: neither the refused second user's 9 nor
  // the caller's later 3 got in.
  EXPECT_EQ(read->Profile->Gold, 500);
  EXPECT_EQ(QmNetFunction::GetUserInfo("nobody", true), nullptr);
  // SetUserInfo only replaces a user the store already has, unlike RegisterUserInfo, which adds
  // one.
  QmNetFunction::SetUserInfo("u2", *other, true);  // not stored: nothing stored
  EXPECT_EQ(store_.Find("u2"), nullptr);
}

TEST_F(LocalUserTest, AFailedCommandLeavesTheStoredUserUntouched) {
  ASSERT_TRUE(QmNetFunction::RegisterUserInfo("u1", *NewUser("u1", {10})));
  {
    auto copy = QmNetFunction::GetUserInfo("u1", true);
    // The changes go into nested records on purpose: a shallow copy would let them through to the
    // stored user.
    copy->Home->FieldDic[1]->FieldObjectDic.clear();
    copy->Profile->Gold -= 100;
    copy->Tutorial->AddTutorialBaseComplete(4);
    // The command fails here and drops its copy.
  }
  auto again = QmNetFunction::GetUserInfo("u1", true);
  EXPECT_EQ(again->Home->FieldDic[1]->FieldObjectDic.size(), 1u);
  EXPECT_EQ(again->Profile->Gold, 500);
  EXPECT_TRUE(again->Tutorial->Complete_TutorialBaseList.empty());
  again->Profile->Gold = 77;
  // The same kind of copy, now saved: this is the step that makes a command's change last.
  QmNetFunction::SaveUserInfo(*again, true);
  EXPECT_EQ(QmNetFunction::GetUserInfo("u1", true)->Profile->Gold, 77);
}

TEST_F(LocalUserTest, StoringDropsTheCommandsChangeLogs) {
  ASSERT_TRUE(QmNetFunction::RegisterUserInfo("u1", *NewUser("u1")));
  auto copy = QmNetFunction::GetUserInfo("u1", true);
  auto& field = *copy->Home->FieldDic[1];
  field.Field_ID = 3;
  // The log takes over the field's key and id in this call, so Field_ID has to be set before it.
  field.SetModifiedInfo(std::make_shared<QmPacketFieldModifiedInfo>());
  EXPECT_EQ(field.ModifiedInfo->Field_UniqueKey, 1);
  EXPECT_EQ(field.ModifiedInfo->Field_ID, 3);
  copy->Inventory->ModifiedInfo = std::make_shared<QmPacketInventoryModifiedInfo>();
  const auto json = QmNetFunction::ToJson(*copy);
  ASSERT_TRUE(json.has_value());
  EXPECT_EQ(json->find("ModifiedInfo"), std::string::npos);  // logs are not saved
  QmNetFunction::SaveUserInfo(*copy, true);
  // Saving clears the logs on the object passed in, not just on what is stored, so a command that
  // still needs its logs must take them before it saves.
  EXPECT_EQ(field.ModifiedInfo, nullptr);
  EXPECT_EQ(copy->Inventory->ModifiedInfo, nullptr);
}

TEST_F(LocalUserTest, BlockingChangesTheOtherUsersStoredListsAndCounts) {
  auto other = NewUser("b");
  // b both follows a and has a as a favourite, so blocking has two list entries to remove.
  other->Friend->AddFriend("a");
  other->Friend->AddFavoriteFriend("a");
  other->Profile->Followers = 4;
  other->Profile->Following = 2;
  ASSERT_TRUE(QmNetFunction::RegisterUserInfo("b", *other));
  bool removedFollowing = false;
  ASSERT_TRUE(QmNetFunction::SetBlockFriend("a", "b", true, removedFollowing));
  // The flag reports that b had been following a, which is why b's Following drops from 2 to 1.
  // Followers drops from 4 to 3 because the third argument is true.
  EXPECT_TRUE(removedFollowing);
  const QmDBUser& stored = *store_.Find("b");
  EXPECT_TRUE(stored.Friend->IsBlockMeFriend("a"));
  EXPECT_FALSE(stored.Friend->IsFavoriteFriend("a"));
  EXPECT_FALSE(stored.Friend->IsFollowFriend("a"));
  EXPECT_EQ(stored.Profile->Followers, 3);
  EXPECT_EQ(stored.Profile->Following, 1);
  EXPECT_EQ(stored.Profile->LastPlayTime, QmTimeSystem::MinValue);  // another player's data
  ASSERT_TRUE(QmNetFunction::SetBlockFriend("a", "b", false, removedFollowing));
  // The flag was true from the first call, so the function must also write false: b no longer
  // follows a, and Following stays at 1.
  EXPECT_FALSE(removedFollowing);
  EXPECT_EQ(store_.Find("b")->Profile->Following, 1);
  EXPECT_TRUE(QmNetFunction::ReleaseBlockFriend("a", "b"));
  // A second release finds no block left to remove and reports false.
  EXPECT_FALSE(QmNetFunction::ReleaseBlockFriend("a", "b"));
  EXPECT_FALSE(store_.Find("b")->Friend->IsBlockMeFriend("a"));
  EXPECT_TRUE(QmNetFunction::AddFriendFollowers("b"));
  EXPECT_TRUE(QmNetFunction::SubFriendFollowers("b"));
  EXPECT_TRUE(QmNetFunction::SubFriendFollowers("b"));
  // Followers goes 3, 4, 3, 2: the block with false took nothing, one add followed, then two
  // subtractions. The user is looked up anew for each check, so it does not matter whether the
  // store replaces its object.
  EXPECT_EQ(store_.Find("b")->Profile->Followers, 2);
  EXPECT_FALSE(QmNetFunction::AddFriendFollowers("nobody"));
  EXPECT_FALSE(QmNetFunction::SetBlockFriend("a", "nobody", true, removedFollowing));
}

TEST_F(LocalUserTest, MarketSearchesOrderOtherUsersOffersByPriceCountAndTime) {
  auto sale = [](QmDBUser& user, int64_t key, int32_t item, int32_t price, int32_t count, int seconds,
                 int32_t state = 1) {
    auto s = std::make_shared<QmDBMarketItem>();
    s->UniqueKey = key;
    s->ItemId = item;
    s->RewardUnitValue = price;
    s->ItemCount = count;
    // The sign-up time is an offset in seconds from the fixture's present; -5 makes an older
    // offer.
    s->SignUpTime = QmTimeSystem::UtcNow() + rt::TimeSpan::FromSeconds(seconds);
    s->MarketItemState = static_cast<eMarketItemState>(state);
    user.Market->MyMarketProducts[key] = s;
  };
  auto a = NewUser("a"), b = NewUser("b"), c = NewUser("c");
  sale(*b, 1, 5, 10, 2, 0);
  sale(*b, 2, 5, 10, 2, -5);
  sale(*b, 3, 6, 1, 1, 0);
  sale(*b, 4, 5, 1, 1, 0, 2);  // sold
  sale(*c, 7, 5, 10, 1, 9);
  sale(*c, 8, 5, 8, 9, 0);
  sale(*a, 9, 5, 1, 1, 0);  // the acting user's own
  // Registering comes after the sales are added, because the store keeps copies and would not see
  // later ones.
  for (auto* u : {a.get(), b.get(), c.get()}) ASSERT_TRUE(QmNetFunction::RegisterUserInfo(u->Profile->UserID, *u));
  // Sales 1, 2, 7 and 8 count. Sale 3 is another item, 4 is sold, and 9 belongs to the asking
  // user.
  EXPECT_EQ(QmNetFunction::GetSignMarketItemCount("a", 5), 4);
  std::shared_ptr<QmNetFunction::MarketItemMap> items;
  std::shared_ptr<QmNetFunction::MarketProfileMap> sellers;
  ASSERT_TRUE(QmNetFunction::SearchSignMarketItem("a", 5, items, sellers));
  std::vector<int64_t> order;
  for (const auto& [key, offer] : *items) order.push_back(key);
  // Sale 8 is cheapest at 8. The others cost 10: 7 comes next with one piece, and 2 precedes 1
  // because it was signed up five seconds earlier.
  EXPECT_EQ(order, (std::vector<int64_t>{8, 7, 2, 1}));
  EXPECT_EQ(sellers->find(8)->second->UserID, "c");
  EXPECT_EQ(sellers->find(2)->second->UserID, "b");
  items->find(8)->second->ItemCount = 0;  // a copy: the stored sale keeps its count
  EXPECT_EQ(store_.Find("c")->Market->MyMarketProducts.at(8)->ItemCount, 9);
  sale(*c, 1, 5, 3, 1, 0);  // the same offer key as one of b's
  // The sale was added to the test's own object, so the user must be stored again before a search
  // can see it.
  ASSERT_TRUE(store_.Store("c", *c));
  items = nullptr;
  sellers = nullptr;
  // Offers of all sellers share one map by key, so key 1 held by both b and c makes the search
  // fail.
  EXPECT_FALSE(QmNetFunction::SearchSignMarketItem("a", 5, items, sellers));
}

TEST_F(LocalUserTest, ANewUserWrittenAsJsonReadsBackEqual) {
  auto user = NewUser("u1", {10, 12});
  AddStack(*user, 11, 2);
  user->Tutorial->AddRewardComplete(3);
  const auto json = QmNetFunction::ToJson(*user);
  ASSERT_TRUE(json.has_value());
  auto read = QmNetFunction::ToObject<QmDBUser>(*json);
  ASSERT_TRUE(read.has_value());
  // Writing the user that was read must give the same text, which shows a field lost on the way
  // without naming it.
  EXPECT_EQ(QmNetFunction::ToJson(*read), json);
  EXPECT_EQ(read->Inventory->m_InventoryItemDict.at(11)->ItemStackCount, 2);
  EXPECT_EQ(read->Home->FieldDic.at(1)->FieldObjectDic.size(), 2u);
  EXPECT_EQ(read->Profile->UserID, "u1");
  EXPECT_EQ(read->Timeline, nullptr);
}

TEST_F(LocalUserTest, RefreshSetsTheLastPlayTimeOnlyForOwnData) {
  auto friendUser = NewUser("f1");
  EXPECT_FALSE(friendUser->UpdateUserInfo(eQmDBUpdate::All, false));
  EXPECT_EQ(friendUser->Profile->LastPlayTime, QmTimeSystem::MinValue);
  EXPECT_TRUE(friendUser->UpdateUserInfo(eQmDBUpdate::All, true));
  EXPECT_EQ(friendUser->Profile->LastPlayTime, QmTimeSystem::UtcNow());
  // The flags matter as well: a refresh for DailyInit alone reports no change here, even for the
  // user's own data.
  EXPECT_FALSE(friendUser->UpdateUserInfo(eQmDBUpdate::DailyInit, true));
}

TEST_F(LocalUserTest, RefreshCompletesDueFarmsAndExpiresDuePerfumes) {
  auto user = NewUser("u1", {10});
  auto farm = std::make_shared<QmDBFarm>();
  farm->FarmState = 1;
  farm->CompleteTime = QmTimeSystem::UtcNow() + rt::TimeSpan::FromSeconds(60);
  user->Home->FieldDic[1]->FieldObjectDic[1]->FarmInfo = farm;
  auto slot = std::make_shared<QmDBPerfumeSlot>();
  slot->BuffTime = 30;
  slot->EndTime = QmTimeSystem::UtcNow() + rt::TimeSpan::FromSeconds(30);
  auto unlimited = std::make_shared<QmDBPerfumeSlot>();
  // A buff time of -1 means no end, so this slot must outlive each refresh although no EndTime is
  // set.
  unlimited->BuffTime = -1;
  user->Perfume->Slots = {{1, slot}, {2, unlimited}};
  EXPECT_FALSE(user->UpdateUserInfo(eQmDBUpdate::FarmingTime | eQmDBUpdate::PerfumeTime, false));
  // The clock now stands exactly on the first slot's end time, and that already counts as expired.
  clock_->Advance(rt::TimeSpan::FromSeconds(30));
  EXPECT_TRUE(user->UpdateUserInfo(eQmDBUpdate::PerfumeTime, false));
  EXPECT_TRUE(slot->IsExpired);
  EXPECT_FALSE(unlimited->IsExpired);
  // The farm is only 30 of its 60 seconds along, and this refresh asked for perfumes alone.
  EXPECT_EQ(farm->FarmState, 1);
  // Now 60 seconds have passed in all, and the farm completes on the exact second.
  clock_->Advance(rt::TimeSpan::FromSeconds(30));
  EXPECT_TRUE(user->UpdateUserInfo(eQmDBUpdate::FarmingTime, false));
  EXPECT_EQ(farm->FarmState, 2);
}

TEST_F(LocalUserTest, LimitsFollowTheLiveRule) {
  struct Case {
    std::vector<int32_t> levels, counts;
    int32_t level, limit;
  };
  // The last step at or below the level gives the limit: level 15 takes the step at 10, so 8, and
  // level 25 takes 12. Level 0 lies below the first step and still gets its 5. A count of 0 is
  // passed over, so level 12 falls back to 5. Empty lists give 0.
  for (const Case& c : {Case{{1, 10, 20}, {5, 8, 12}, 15, 8}, Case{{1, 10, 20}, {5, 8, 12}, 25, 12},
                        Case{{1, 10, 20}, {5, 8, 12}, 0, 5}, Case{{1, 10, 20}, {5, 0, 12}, 12, 5},
                        Case{{}, {}, 5, 0}}) {
    level_ = c.level;
    EXPECT_EQ(QmDBUser::GetItemLimitCount(c.levels, c.counts), c.limit) << c.level;
  }
}

TEST_F(LocalUserTest, PlacedCopiesOfPlaceItemsCountTowardTheLimit) {
  auto user = NewUser("u1", {10, 10, 11});
  AddStack(*user, 10, 2);
  AddStack(*user, 11, 2);
  EXPECT_EQ(user->GetItemCurrentCount(10, true), 2);
  // Two in the inventory and two placed make 4; with true as the second argument the placed ones
  // are left out.
  EXPECT_EQ(user->GetItemCurrentCount(10, false), 4);
  EXPECT_EQ(user->GetItemCurrentCount(11, false), 2);  // a material: only the inventory counts
  level_ = 1;                                          // limit 5 of item 10
  // 4 + 1 reaches the limit of 5 and is allowed, while 4 + 2 goes over it. Item 11 has a limit of
  // 3 and two held, so again one more fits and two do not.
  EXPECT_TRUE(user->IsEnoughLimitCount(10, 1));
  EXPECT_FALSE(user->IsEnoughLimitCount(10, 2));
  EXPECT_TRUE(user->IsEnoughLimitCount(11, 1));
  EXPECT_FALSE(user->IsEnoughLimitCount(11, 2));
  EXPECT_TRUE(user->IsEnoughLimitCount(12, 1000));
  EXPECT_FALSE(user->IsEnoughLimitCount(999, 1));  // no row: not ownable
}

TEST_F(LocalUserTest, ValueRewardsReachTheirRecordsAndOthersChangeNothing) {
  auto user = NewUser("u1");
  const auto before = *QmNetFunction::ToJson(*user);
  // ITEM and ZONE are not handled by this function, and the unchanged JSON shows that it ignores
  // them. The level-up pointer may be null for rewards that carry no experience.
  user->GetRewardValue(nullptr, Ref_RewardType::ITEM, 5, 0);
  user->GetRewardValue(nullptr, Ref_RewardType::ZONE, 5, 0);
  EXPECT_EQ(*QmNetFunction::ToJson(*user), before);
  user->GetRewardValue(nullptr, Ref_RewardType::GOLD, 5, 0);
  user->GetRewardValue(nullptr, Ref_RewardType::CASH, 6, 0);
  user->GetRewardValue(nullptr, Ref_RewardType::HEART, 7, 0);
  ResLevelUpInfo levelUp;
  user->GetRewardValue(&levelUp, Ref_RewardType::EXP, 300, 0);
  EXPECT_EQ(user->Profile->Gold, 505);
  // Cash rewards go to the free part, 20 + 6; the paid part is a separate field.
  EXPECT_EQ(user->Profile->Cash_Free, 26);
  EXPECT_EQ(user->Profile->Heart, 14);
  // 40 + 300 = 340 passes the marks at 100 and 300, so one reward raises two levels.
  EXPECT_EQ(user->LevelInfo->UserLevel, 3);
  EXPECT_EQ(user->LevelInfo->UserExp, 300);  // held at the top experience
  EXPECT_TRUE(levelUp.IsLevelUp);
  // The rewards of both levels passed add up: 5 for reaching 2 and 9 for reaching 3.
  EXPECT_EQ(levelUp.LevelUpRewardValue, 14);
}

TEST_F(LocalUserTest, TheTopLevelPinsLevelAndExperience) {
  QmDBLevelInfo level;
  EXPECT_EQ(level.UserLevel, 1);
  EXPECT_EQ(level.UserExp, 0);
  level.UserLevel = 3;
  level.UserExp = 250;
  // At the top level the call returns false and yet sets the experience to the level's 300, up
  // from 250.
  EXPECT_FALSE(level.AddUserExp(10, nullptr, nullptr));
  EXPECT_EQ(level.UserLevel, 3);
  EXPECT_EQ(level.UserExp, 300);
  // A level beyond the table is held at its last row, 3.
  level.SetUserLevelWithExp(9);
  EXPECT_EQ(level.UserLevel, 3);
  EXPECT_EQ(level.UserExp, 300);
  level.SetUserLevelWithExp(2);
  EXPECT_EQ(level.UserExp, 100);
  // 100 - 500 would be negative, so the experience stops at 0. Both pointers may be null here.
  EXPECT_TRUE(level.AddUserExp(-500, nullptr, nullptr));
  EXPECT_EQ(level.UserExp, 0);
}

TEST_F(LocalUserTest, BuffsAddWornItemsAndRunningPerfumesOnly) {
  Tables(std::string(kRows) +
         "INSERT INTO ItemData (ItemId, ItemType, BuffID, BuffValue) VALUES (30, 3, '9|9|3', '10|5|4'), (31, 1, '9', '7');");
  auto user = NewUser("u1");
  auto worn = std::make_shared<QmDBEquipItem>();
  worn->Item_ID = 30;
  user->Char->EquipItemDic[QmDBChar::eEquip::Clothes] = worn;
  auto running = std::make_shared<QmDBPerfumeSlot>();
  running->ItemId = 31;
  running->BuffTime = 60;
  running->EndTime = QmTimeSystem::UtcNow() + rt::TimeSpan::FromSeconds(60);
  // This copies the running slot, end time included, so the flag alone is what keeps it out of the
  // sum.
  auto spent = std::make_shared<QmDBPerfumeSlot>(*running);
  spent->IsExpired = true;
  user->Perfume->Slots = {{1, running}, {2, spent}};
  // BuffID and BuffValue are parallel lists, and one buff can occur twice: the worn item gives 10
  // + 5 for buff 9 and the running perfume 7, which makes 22. Buff 3 gets only the worn item's 4.
  EXPECT_EQ(user->GetBuffValue(9), 22);
  EXPECT_EQ(user->GetBuffValue(3), 4);
  clock_->Advance(rt::TimeSpan::FromSeconds(61));  // ran out, not yet marked expired: no buff
  // The perfume's 7 is gone by end time alone, with no refresh run, and the worn item's 15 remain.
  EXPECT_EQ(user->GetBuffValue(9), 15);
}

TEST(LocalTutorial, RewardsAreKeptOnceAndACopyHasListsOfItsOwn) {
  QmDBTutorial tutorial;
  EXPECT_TRUE(tutorial.AddRewardComplete(4));
  // Adding a reward a second time also returns true, so the result does not tell whether it was
  // new; the list still holds it once.
  EXPECT_TRUE(tutorial.AddRewardComplete(4));
  EXPECT_EQ(tutorial.RewardedDic, std::vector<int32_t>{4});
  EXPECT_TRUE(tutorial.CheckRewardComplete(4));
  tutorial.Complete_SavePointList = {7};
  tutorial.Saved_SavePointId = 7;
  auto copy = tutorial.Clone();
  copy->AddTutorialBaseComplete(1);
  // The entry went into the copy's list only.
  EXPECT_FALSE(tutorial.CheckTutorialBaseComplete(1));
  tutorial.Init();
  EXPECT_TRUE(tutorial.RewardedDic.empty());
  EXPECT_EQ(tutorial.Saved_SavePointId, 0);
  // Init clears the rewards and the saved point but keeps the list of completed save points.
  EXPECT_EQ(tutorial.Complete_SavePointList, std::vector<int32_t>{7});
}

}  // namespace
}  // namespace offline_test
