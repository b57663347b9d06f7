// The local user aggregate: the new user's construction, the deep copy, the refresh by update
// flags and the rules the aggregate carries (item counts and limits, rewards, room deco).

#include "offline/qm_db_user.h"

#include <algorithm>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

#include "foundation/util/qm_item_limit.h"
#include "gamedata/derived/qm_net_game_data.h"
#include "gamedata/items/item_data.h"
#include "gamedata/items/preset_tables.h"
#include "gamedata/world/field_list.h"
#include "network/qm_network.h"
#include "network/qm_time_system.h"
#include "offline/qm_db_achievement.h"
#include "offline/qm_db_affinity.h"
#include "offline/qm_db_avatar.h"
#include "offline/qm_db_char.h"
#include "offline/qm_db_friend.h"
#include "offline/qm_db_home.h"
#include "offline/qm_db_inventory.h"
#include "offline/qm_db_level.h"
#include "offline/qm_db_perfume.h"
#include "offline/qm_db_pet.h"
#include "offline/qm_db_postbox.h"
#include "offline/qm_db_profile.h"
#include "offline/qm_db_quest.h"
#include "offline/qm_db_room.h"
#include "offline/qm_db_timeline.h"
#include "offline/qm_db_trade.h"
#include "offline/qm_db_tutorial.h"
#include "offline/qm_local_home_messages.h"
#include "offline/qm_local_player_view.h"

using namespace Quenmar::GameData;

namespace {

// ---- Deep copies: every record is copied with the records it holds, nothing of the source
// kept. Only a running command's change logs name records the user also holds (the placed object
// or the item a log entry lists); while there are logs, a record reached twice becomes one record
// of the copy, so what a command changes on its copy reaches its logs. Without logs every record
// is reached once and is copied without that bookkeeping.

class Copier {
 public:
  explicit Copier(bool rememberCopies) : remember_(rememberCopies) {}
  // Copy and Held call each other: Copy duplicates one record, Held then replaces the pointers
  // inside the duplicate, through Values and Items or with Copy directly, until a record holds no
  // further records.
  template <class T>
  std::shared_ptr<T> Copy(const std::shared_ptr<T>& record);
  // Works in place on a map that already belongs to the copy, so just the pointers are replaced.
  // Keys stay as they are, and a null entry stays a null entry.
  template <class M>
  void Values(M& map) {
    for (auto& entry : map) entry.second = Copy(entry.second);
  }
  template <class T>
  void Items(std::vector<std::shared_ptr<T>>& list) {
    for (auto& item : list) item = Copy(item);
  }

 private:
  // The type is kept beside the copy because an object and its first member or base can have the
  // same address. The address alone would not prove that the stored copy is of the type asked for.
  struct Made {
    std::type_index type;
    std::shared_ptr<void> copy;
  };
  bool remember_;
  // Keyed by the address of the source record. The keys stay valid because the source user keeps
  // its records alive while Clone runs.
  std::unordered_map<const void*, Made> copies_;
};

// Records without records of their own need nothing more than the member-wise copy.
template <class T>
void Held(Copier&, T&) {}
// These overloads are preferred to the generic template when the record's type matches exactly. A
// record type that gains shared pointers needs an overload here, or a line in its existing one;
// otherwise its copy goes on sharing those records with the stored user.
void Held(Copier& c, QmDBFieldObject& o) {
  c.Items(o.EaterList);
  o.FarmInfo = c.Copy(o.FarmInfo);
}
void Held(Copier& c, QmDBZone& z) {
  z.Skin_Wall = c.Copy(z.Skin_Wall);
  z.Skin_Floor = c.Copy(z.Skin_Floor);
}
void Held(Copier& c, QmPacketFieldModifiedInfo& log) {
  c.Values(log.UpdateFieldObjectDic);
  c.Values(log.UpdateCollectFarmDic);
  c.Items(log.UpdateZoneSkinItemList);
  c.Items(log.RemoveZoneSkinItemList);
}
void Held(Copier& c, QmDBField& f) {
  c.Values(f.FieldObjectDic);
  c.Values(f.ZoneDic);
  c.Values(f.CollectFarmDic);
  // With change logs present, an object that is both in FieldObjectDic and in the log was already
  // copied above, so the log receives that same copy and not a second one.
  f.ModifiedInfo = c.Copy(f.ModifiedInfo);
}
void Held(Copier& c, QmDBHome& h) {
  c.Values(h.FieldDic);
  c.Values(h.RoomDic);
}
void Held(Copier& c, QmDBRoom& r) { c.Values(r.RoomDic); }
void Held(Copier& c, QmPacketInventoryModifiedInfo& log) {
  c.Items(log.AddItemList);
  c.Items(log.AddUniqItemList);
}
void Held(Copier& c, QmDBInventory& i) {
  c.Values(i.m_InventoryItemDict);
  c.Values(i.m_InventoryBuffItemDict);
  i.ModifiedInfo = c.Copy(i.ModifiedInfo);
}
void Held(Copier& c, QmDBChar& ch) { c.Values(ch.EquipItemDic); }
void Held(Copier& c, QmDBPost& p) {
  p.m_Stackitem = c.Copy(p.m_Stackitem);
  p.m_UniqItem = c.Copy(p.m_UniqItem);
}
void Held(Copier& c, QmDBPostBox& b) { c.Values(b.PostDict); }
void Held(Copier& c, QmDBMarket& m) { c.Values(m.MyMarketProducts); }
void Held(Copier& c, QmDBShopNpc& s) {
  if (!s.ShopNpcGoodsList) return;
  // The map itself sits behind a shared pointer, so the member-wise copy still points to the
  // source's map. It needs a map of its own before Values runs, or the replaced pointers would be
  // written into the stored user.
  s.ShopNpcGoodsList = std::make_shared<std::map<int32_t, std::shared_ptr<QmDBShopNpcItem>>>(*s.ShopNpcGoodsList);
  c.Values(*s.ShopNpcGoodsList);
}
void Held(Copier& c, QmDBRequest& r) {
  if (!r.RequestItems) return;
  // As with the shop goods, the outer map is shared until it is duplicated here. The inner maps
  // are held by value and come along with it, so what remains is to replace the item pointers in
  // each of them.
  r.RequestItems = std::make_shared<std::map<int32_t, std::map<int64_t, std::shared_ptr<QmDBRequestItem>>>>(
      *r.RequestItems);
  for (auto& [kind, items] : *r.RequestItems) c.Values(items);
}
void Held(Copier& c, QmDBQuestInfo& q) {
  c.Values(q.StepInfoDict);
  q.m_QuestRewardExtra = c.Copy(q.m_QuestRewardExtra);
}
void Held(Copier& c, QmDBQuest& q) {
  c.Values(q.QuestInfoCompleteDict);
  c.Values(q.QuestInfoProgressDict);
}
void Held(Copier& c, QmDBTimeline& t) {
  // Articles are maps inside a map and comments are lists inside a map, all held by value. The
  // loops bind by reference so that the copy's own containers are rewritten.
  for (auto& [author, articles] : t.ArticleDict) c.Values(articles);
  for (auto& [article, comments] : t.CommentDict) c.Items(comments);
}
void Held(Copier& c, QmDBAchievementInfo& a) { a.StepInfo = c.Copy(a.StepInfo); }
void Held(Copier& c, QmDBAchievement& a) {
  c.Values(a.AchieveInfoCompleteDict);
  c.Values(a.AchieveInfoProgressDict);
}
void Held(Copier& c, QmDBCashPromotion& p) { c.Values(p.PromotionList); }
void Held(Copier& c, QmDBPerfume& p) { c.Values(p.Slots); }
void Held(Copier& c, QmDBPetHouse& p) { c.Values(p.PetDic); }
void Held(Copier& c, QmDBAvatarStorage& a) { c.Values(a.AvatarDic); }

template <class T>
std::shared_ptr<T> Copier::Copy(const std::shared_ptr<T>& record) {
  if (!record) return nullptr;
  if (remember_) {
    auto known = copies_.find(record.get());
    // A hit counts only when the type matches too; the cast back from a void pointer is valid just
    // for the type that was stored.
    if (known != copies_.end() && known->second.type == std::type_index(typeid(T)))
      return std::static_pointer_cast<T>(known->second.copy);
  }
  // The duplicate has the pointer's declared type T. At this point its inner pointers still lead
  // to the source's records, and its containers are its own.
  auto copy = std::make_shared<T>(*record);
  // Entered before Held descends, so a record that is met again further down resolves to this
  // copy. Entering it afterwards would produce a second copy in that case.
  if (remember_) copies_.insert_or_assign(record.get(), Made{std::type_index(typeid(T)), copy});
  Held(*this, *copy);
  return copy;
}

// Tests whether a log is attached, not whether it has entries, so an empty log also turns the
// bookkeeping on. A place that gains a change log of its own must be added here, or the copied log
// would name other objects than the copied user holds.
bool HasChangeLogs(const QmDBUser& user) {
  if (user.Inventory && user.Inventory->ModifiedInfo) return true;
  auto logged = [](const auto& fields) {
    return std::any_of(fields.begin(), fields.end(),
                       [](const auto& entry) { return entry.second && entry.second->ModifiedInfo; });
  };
  return (user.Home && logged(user.Home->FieldDic)) || (user.Room && logged(user.Room->RoomDic));
}

// Timed perfume slots whose time ran out become expired.
bool ExpireDuePerfumes(QmDBPerfume& perfume) {
  bool changed = false;
  for (auto& [group, slot] : perfume.Slots) {
    // A negative BuffTime marks a slot that does not run out here. A slot with 1 second left
    // stays, one with 0 expires. Slots already expired are passed over, so a repeated call reports
    // no change for them.
    if (!slot || slot->BuffTime < 0 || slot->IsExpired || slot->RemainSeconds() > 0) continue;
    slot->IsExpired = true;
    changed = true;
  }
  return changed;
}

}  // namespace

// All the records below are made before the first InitByServer, since several of those calls
// receive the whole user and can then reach any of them. Timeline is not made and stays null,
// which Clone passes on as null.
QmDBUser::QmDBUser(bool initByServer, const std::string& userid, int32_t starTreeID) {
  if (!initByServer) return;
  Profile = std::make_shared<QmDBProfile>();
  Char = std::make_shared<QmDBChar>();
  Home = std::make_shared<QmDBHome>();
  Inventory = std::make_shared<QmDBInventory>();
  ShopNpc = std::make_shared<QmDBShopNpc>();
  Request = std::make_shared<QmDBRequest>();
  Market = std::make_shared<QmDBMarket>();
  Friend = std::make_shared<QmDBFriend>();
  LevelInfo = std::make_shared<QmDBLevelInfo>();
  LastGame = std::make_shared<QmDBLastGame>();
  PostBox = std::make_shared<QmDBPostBox>();
  Quest = std::make_shared<QmDBQuest>();
  GFInfo = std::make_shared<QmDBGFInfo>();
  Achievement = std::make_shared<QmDBAchievement>();
  GameOption = std::make_shared<QmDBGameOption>();
  Tutorial = std::make_shared<QmDBTutorial>();
  LoginBonus = std::make_shared<QmDBLoginBonus>();
  LoginBonusMonthly = std::make_shared<QmDBLoginBonusMonthly>();
  CashPromotion = std::make_shared<QmDBCashPromotion>();
  InviteNPCFood = std::make_shared<QmDBInviteNPCFood>();
  Room = std::make_shared<QmDBRoom>();
  Perfume = std::make_shared<QmDBPerfume>();
  PetHouse = std::make_shared<QmDBPetHouse>();
  AvatarStorage = std::make_shared<QmDBAvatarStorage>();
  // Level and experience are set ahead of the InitByServer calls, so a record that is handed this
  // user finds the starting level in place. Without a preset row LevelInfo keeps its own defaults.
  if (const DBC_UserPreset* preset = QmNetGameData::Get()->UserPreset()) {
    LevelInfo->UserLevel = preset->UserLevel();
    LevelInfo->UserExp = preset->UserExp();
  }
  Profile->InitByServer(userid);
  Char->InitByServer(userid);
  Inventory->InitByServer(userid, *this);
  Home->InitByServer(userid, *this, starTreeID);
  Request->InitByServer(userid, *this);
  AvatarStorage->InitByServer(userid, *this);
  Quest->InitByServer();
  GFInfo->InitByServer();
  Achievement->InitByServer(*this);
  GameOption->Init(*this);
  Tutorial->Init();
}

std::shared_ptr<QmDBUser> QmDBUser::Clone() const {
  // The member-wise copy brings the version base along but shares every record; the assignments
  // below then part them one by one. A record member added to the aggregate must also be added
  // here, or the copy and the stored user will change together.
  auto copy = std::make_shared<QmDBUser>(*this);
  // One copier serves the whole user, so its table of copies holds across all members.
  Copier c(HasChangeLogs(*this));
  copy->Profile = c.Copy(Profile);
  copy->Char = c.Copy(Char);
  copy->Home = c.Copy(Home);
  copy->Inventory = c.Copy(Inventory);
  copy->ShopNpc = c.Copy(ShopNpc);
  copy->Request = c.Copy(Request);
  copy->Market = c.Copy(Market);
  copy->Friend = c.Copy(Friend);
  copy->LevelInfo = c.Copy(LevelInfo);
  copy->LastGame = c.Copy(LastGame);
  copy->PostBox = c.Copy(PostBox);
  copy->Quest = c.Copy(Quest);
  copy->Timeline = c.Copy(Timeline);
  copy->GFInfo = c.Copy(GFInfo);
  copy->Achievement = c.Copy(Achievement);
  copy->GameOption = c.Copy(GameOption);
  copy->Tutorial = c.Copy(Tutorial);
  // The later records: a copy when there is one, else a new empty record.
  auto copyOrMake = [&c](const auto& record) {
    using T = typename std::decay_t<decltype(record)>::element_type;
    return record ? c.Copy(record) : std::make_shared<T>();
  };
  copy->LoginBonus = copyOrMake(LoginBonus);
  copy->LoginBonusMonthly = copyOrMake(LoginBonusMonthly);
  copy->CashPromotion = copyOrMake(CashPromotion);
  copy->InviteNPCFood = copyOrMake(InviteNPCFood);
  copy->Room = copyOrMake(Room);
  copy->Perfume = copyOrMake(Perfume);
  copy->PetHouse = copyOrMake(PetHouse);
  copy->AvatarStorage = copyOrMake(AvatarStorage);
  return copy;
}

std::shared_ptr<QmDBUser> QmUserData::Clone() const {
  auto copy = std::make_shared<QmUserData>();
  // The qualified call runs the base version and not this override again. The assignment shares
  // the clone's records for a moment, but the temporary clone ends with the statement and leaves
  // them to the new object alone.
  static_cast<QmDBUser&>(*copy) = *QmDBUser::Clone();
  return copy;
}

void QmDBUser::ClearModifiedInfo() {
  if (Home) Home->ClearModifiedInfo();
  // The log is detached, not emptied, so HasChangeLogs no longer finds one in the inventory.
  if (Inventory) Inventory->ModifiedInfo = nullptr;
}

bool QmDBUser::UpdateUserInfo(eQmDBUpdate updateKind, bool IsMyUserData) {
  bool changed = false;
  // For RequestList | DecoPoint the value is 8 | 4 = 12, and 12 & 4 is not 0, so deco is true. For
  // PetTime alone, 128 & 4 is 0.
  const bool deco = QmHasUpdate(updateKind, eQmDBUpdate::DecoPoint);
  if (deco && Profile) Profile->ClearCalculateDecoPoint();
  // The call stands left of the || here and below, so it runs even when changed is already true.
  // The other way round, an earlier change would skip the later refreshes.
  if (Home) changed = Home->UpdateUserInfo(updateKind, *this) || changed;
  if (Perfume && QmHasUpdate(updateKind, eQmDBUpdate::PerfumeTime)) changed = ExpireDuePerfumes(*Perfume) || changed;
  if (PetHouse) changed = PetHouse->UpdateUserInfo(static_cast<int32_t>(updateKind)) || changed;
  // The deco points are worked out after the home, perfume and pet refreshes, so the result
  // reflects what those steps changed. The earlier clearing uses the same condition.
  if (deco && Profile) {
    int32_t decoPoint = 0, plusDeco = 0, minusDeco = 0;
    float penalty = 0;
    Profile->GetCalculateDecoPoint(this, decoPoint, plusDeco, minusDeco, penalty);
    changed = Profile->ApplyDecoPoint(decoPoint, plusDeco, minusDeco, penalty) || changed;
  }
  if (!IsMyUserData) return changed;
  if (QmHasUpdate(updateKind, eQmDBUpdate::RequestList) && Request) {
    // The session's user when the network runs (it is never made here), else the record's own.
    QmNetwork* network = QmNetwork::IsInstancing() ? QmNetwork::Get() : nullptr;
    const std::string me = network ? network->UserID() : std::string();
    // The profile's UserID stands in when there is no network or its user id is empty. Without a
    // profile the empty id is passed on.
    changed = Request->CheckRequestItems(me.empty() && Profile ? Profile->UserID : me, *this, true) || changed;
  }
  if (QmHasUpdate(updateKind, eQmDBUpdate::UpdateLoginTime) && Profile) {
    Profile->LastPlayTime = QmTimeSystem::UtcNow();
    // Stamping the play time counts as a change, so a refresh of one's own data with this flag
    // returns true whenever there is a profile.
    changed = true;
  }
  return changed;
}

// Stacks add their stack count and each placed object adds one. For a place item with an inventory
// stack of 5, a buff stack of 2 and 3 placed objects the result is 10, or 7 with IsOnlyInventory.
int32_t QmDBUser::GetItemCurrentCount(int32_t ItemId, bool IsOnlyInventory) const {
  int64_t count = 0;
  if (Inventory) {
    for (const auto& [id, item] : Inventory->m_InventoryItemDict)
      if (item && item->Item_ID == ItemId) count += item->ItemStackCount;
    for (const auto& [key, item] : Inventory->m_InventoryBuffItemDict)
      if (item && item->Item_ID == ItemId) count += item->ItemStackCount;
  }
  if (!IsOnlyInventory && Home) {
    // An item without a row is counted from the inventory alone, as its type is unknown.
    const DBC_ItemData* row = DBC_ItemData::GetData(ItemId, false);
    if (row && (row->ItemType == Ref_ItemType::PLACEITEM || row->ItemType == Ref_ItemType::CLOTHITEM)) {
      for (const auto& [key, field] : Home->FieldDic) {
        if (!field) continue;
        for (const auto& [objectKey, object] : field->FieldObjectDic)
          if (object && object->Item_ID == ItemId) ++count;
      }
    }
  }
  // The sum is kept in 64 bits and clamped, so very large stacks end at the 32-bit limit and do
  // not wrap to a negative count.
  return static_cast<int32_t>(std::clamp<int64_t>(count, INT32_MIN, INT32_MAX));
}

int32_t QmDBUser::GetItemLimitCount(const std::vector<int32_t>& LimitCntLevelArray,
                                    const std::vector<int32_t>& LimitCntArray) {
  // The level is read from the local player view and not from a user record, so the limit does not
  // depend on which QmDBUser asks.
  return QmUtil::GetItemLimitCount(QmLocalPlayerView::Get().UserLevel(), LimitCntLevelArray, LimitCntArray);
}

bool QmDBUser::IsEnoughLimitCount(int32_t ItemId, int32_t AddCount) const {
  const DBC_ItemData* row = DBC_ItemData::GetData(ItemId, false);
  if (!row) return false;
  if (!row->IsLimit()) return true;
  // Added in 64 bits, because a count near the 32-bit maximum plus AddCount would overflow. With a
  // limit of 10 and 7 owned, adding 3 wants 10 and passes, adding 4 wants 11 and fails.
  const int64_t wanted = int64_t{AddCount} + GetItemCurrentCount(ItemId, false);
  return GetItemLimitCount(row->LimitCntLevelArray, row->LimitCntArray) >= wanted;
}

void QmDBUser::GetRewardValue(ResLevelUpInfo* levelUpInfo, Ref_RewardType RewardType, int32_t Value,
                              int32_t NpcId) {
  // A reward whose record is missing is dropped without notice. Only EXP uses levelUpInfo and only
  // GOODFEELING uses NpcId, so the other kinds ignore what is passed there.
  switch (RewardType) {
    case Ref_RewardType::EXP:
      if (LevelInfo) LevelInfo->AddUserExp(Value, Home.get(), levelUpInfo);
      break;
    case Ref_RewardType::GOLD:
      if (Profile) Profile->AddGold(Value);
      break;
    case Ref_RewardType::HEART:
      if (Profile) Profile->AddHeart(Value);
      break;
    case Ref_RewardType::CASH:
      if (Profile) Profile->AddCashfree(Value);
      break;
    case Ref_RewardType::GOODFEELING:
      if (GFInfo) GFInfo->AddGFExp(NpcId, Value);
      break;
    default:
      break;  // items, zones, points and badges arrive by other ways
  }
}

std::shared_ptr<QmDBField> QmDBUser::GetFieldByUniqueKey(int32_t uniqueKey) const {
  if (!Home) return nullptr;
  // The home decides the key's type first, so a room key is looked up in Room and not in FieldDic.
  // Without a home no key resolves, room keys included.
  if (Home->GetFieldType(uniqueKey) == static_cast<int32_t>(Type_FieldType::Room))
    return Room ? Room->GetRoom(uniqueKey) : nullptr;
  auto field = Home->FieldDic.find(uniqueKey);
  return field == Home->FieldDic.end() ? nullptr : field->second;
}

void QmDBUser::UpdateRoomDeco(const QmDBField* dbField, QmDBRoomInfo* dbRoominfo) const {
  if (!dbField || !dbRoominfo) return;
  const DBC_FieldList* fieldRow = DBC_FieldList::GetData(dbRoominfo->Field_ID, false);
  if (!fieldRow || fieldRow->FieldType != Type_FieldType::Room) return;
  // Cleared only after the checks above, so a call that returns early leaves the earlier totals
  // standing. The sums below start from zero and do not build on the last recount.
  dbRoominfo->m_LimitedDeco = 0;
  dbRoominfo->m_TotalDeco = 0;
  dbRoominfo->m_UseTileCount = 0;
  for (const auto& [key, object] : dbField->FieldObjectDic) {
    if (!object || !dbRoominfo->OpenZoneGroupIds.contains(object->Zone_UniqueKey)) continue;
    if (const DBC_ItemData* item = DBC_ItemData::GetData(object->Item_ID, false)) {
      dbRoominfo->m_TotalDeco += item->DecoPoint();
      dbRoominfo->m_UseTileCount += item->DecoPanaltyTileCnt();
    }
  }
  const auto& caps = fieldRow->MaxDecoPointEachLevelListArray;
  const int32_t level = dbRoominfo->m_Level;
  // Levels start at 1 and the list at 0. With caps of 100, 250 and 400, level 2 reads index 1, so
  // a total of 300 is limited to 250 and a total of 180 stays 180. Level 0 or 4 lies outside the
  // list and gives a cap of 0.
  const int32_t cap = level >= 1 && static_cast<size_t>(level) <= caps.size() ? caps[level - 1] : 0;
  dbRoominfo->m_LimitedDeco = std::min(dbRoominfo->m_TotalDeco, cap);
}
