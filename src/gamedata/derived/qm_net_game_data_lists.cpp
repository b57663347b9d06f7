// Scripts, store achievements and animation follow-ups; minigames, expansion limits, selection
// lists, share groups and invite rewards.

#include <algorithm>

#include "foundation/util/qm_util_state.h"
#include "gamedata/derived/derived_support.h"
#include "gamedata/derived/qm_net_game_data.h"
#include "gamedata/items/animation_tables.h"
#include "gamedata/pets_shops/market_expand_data.h"
#include "gamedata/pets_shops/pet_house_expend.h"

namespace Quenmar::GameData {

using namespace derived;

// --- scripts and achievements ---

void QmNetGameData::InitFriendScriptData() {
  // Cleared first so that a second load does not list each script twice.
  FriendScriptDic.Clear();
  for (const DBC_FriendScript* row : AllRows<DBC_FriendScript>())
    FriendScriptDic[row->FsType].push_back(row);
}

// Gives null when the type has no scripts; otherwise each call draws anew from that type's rows.
const DBC_FriendScript* QmNetGameData::GetRandomFriendScript(
    Type_FriendScriptType scriptType) const {
  const Rows<DBC_FriendScript>* rows = FriendScriptDic.Find(scriptType);
  if (rows == nullptr || rows->empty()) return nullptr;
  const int32_t count = static_cast<int32_t>(rows->size());
  // The clamp keeps the index valid even if the draw returns its upper bound: with 3 rows a draw
  // of 3 becomes 2.
  const int32_t index = std::clamp(DerivedDataClientSeam()->RandomNumber(0, count), 0, count - 1);
  return (*rows)[static_cast<size_t>(index)];
}

// Scans the table on each call instead of using a prepared index, and the first row in table order
// that matches both npc and action wins.
const DBC_SummonNpcScript* QmNetGameData::GetSummonNPCScript(
    int32_t npcId, Type_SummonNpcActionType key) const {
  for (const DBC_SummonNpcScript* row : AllRows<DBC_SummonNpcScript>())
    if (row->NpcId() == npcId && row->ActionType == key) return row;
  return nullptr;
}

void QmNetGameData::InitGoogleAchievement() {
  GoogleAchievementDic.Clear();
  for (const DBC_GoogleAchieveTable* row : AllRows<DBC_GoogleAchieveTable>())
    GoogleAchievementDic[row->steptype].push_back(row);
}

// Null means no row has this step type. The pointer leads into GoogleAchievementDic, so it must
// not be kept across InitGoogleAchievement.
const QmNetGameData::Rows<DBC_GoogleAchieveTable>* QmNetGameData::GetGoogleAchieveTable(
    Type_GoogleAchieveSteptype stepType) const {
  return GoogleAchievementDic.Find(stepType);
}

void QmNetGameData::InitAnimChangeList() {
  AnimChangeDic.Clear();
  // QmUtil::Max written as a name stands for no animation, just like an empty string. A row
  // lacking any of its three names is skipped, so GetNextAnimation does not find a blank
  // follow-up.
  auto absent = [](const std::string& name) { return name.empty() || name == QmUtil::Max; };
  for (const DBC_AnimChangeList* row : AllRows<DBC_AnimChangeList>()) {
    if (absent(row->BeforeAnimName()) || absent(row->CurrentAnimName()) ||
        absent(row->NextAnimName()))
      continue;
    // The first row of a pair wins.
    AnimChangeDic[row->BeforeAnimName()].TryAdd(row->CurrentAnimName(), row->NextAnimName());
  }
}

// The follow-up depends on both the previous and the current animation. QmUtil::Max is the answer
// when the pair is not listed, so callers compare with it rather than with an empty string.
std::string QmNetGameData::GetNextAnimation(const std::string& prevAnimName,
                                            const std::string& curAnimName) const {
  const auto* byCurrent = AnimChangeDic.Find(prevAnimName);
  if (byCurrent == nullptr) return QmUtil::Max;
  const std::string* next = byCurrent->Find(curAnimName);
  return next != nullptr ? *next : QmUtil::Max;
}

// --- minigames and expansion limits ---

void QmNetGameData::SetMiniGameData() {
  m_MinigameDataDict.clear();
  // Test-data rows are listed as well; a repeated SortIndex keeps the first row.
  for (const DBC_MinigameData* row : AllRows<DBC_MinigameData>())
    if (row->IsShow()) m_MinigameDataDict.emplace(row->SortIndex(), row);
}

void QmNetGameData::SetInventoryExtendData() {
  // An empty expansion table gives 0 for its count, its slots and its last id.
  const auto& inventory = AllRows<DBC_InventoryExpandData>();
  InventoryExpandData_MaxCount = static_cast<int32_t>(inventory.size());
  // Limits come from the last row without searching for the largest value, so these tables must be
  // ordered with their highest step at the end.
  InventorySlotMaxCount = inventory.empty() ? 0 : inventory.back()->MaxCnt();
  const auto& dressRoom = AllRows<DBC_DressroomExpandData>();
  DressRoomExpandData_MaxCount = static_cast<int32_t>(dressRoom.size());
  DressRoomSlotMaxCount = dressRoom.empty() ? 0 : dressRoom.back()->MaxCnt();
  const auto& petHouse = AllRows<DBC_PetHouseExpend>();
  PetHouseExpandData_LastID = petHouse.empty() ? 0 : petHouse.back()->PetHouseId();
  const auto& avatar = AllRows<DBC_AvatarInventoryExpandData>();
  AvatarExpandData_LastID = avatar.empty() ? 0 : avatar.back()->AvatarId();
}

void QmNetGameData::SetMarketExpandData() {
  const auto& market = AllRows<DBC_MarketExpandData>();
  MarketExpandMaxId = market.empty() ? 0 : market.back()->MarketId();
}

// Measured against the row count, not a stored id: with 5 rows, 3 still has a next step (4 <= 4)
// and 4 has none. Widening to 64 bits keeps the addition from overflowing at the largest int32_t.
bool QmNetGameData::IsNextInventoryExpandData(int32_t CurrentExpandID) const {
  return static_cast<int64_t>(CurrentExpandID) + 1 <= InventoryExpandData_MaxCount - 1;
}

bool QmNetGameData::IsNextDressRoomExpandData(int32_t CurrentExpandID) const {
  return static_cast<int64_t>(CurrentExpandID) + 1 <= DressRoomExpandData_MaxCount - 1;
}

// Pet house and avatar steps are bounded by the last row's id instead of the row count: with a
// last id of 5, 4 has a next step and 5 does not.
bool QmNetGameData::IsNextPetHouseExpandData(int32_t CurrentExpandID) const {
  return static_cast<int64_t>(CurrentExpandID) + 1 <= PetHouseExpandData_LastID;
}

bool QmNetGameData::IsNextAvatarExpandData(int32_t CurrentExpandID) const {
  return static_cast<int64_t>(CurrentExpandID) + 1 <= AvatarExpandData_LastID;
}

// --- selection lists ---

void QmNetGameData::SetProductItemDataList() {
  ProductItemDataList.clear();
  for (const DBC_ItemData* item : AllRows<DBC_ItemData>())
    if (Shown(*item) && item->IsTrade()) ProductItemDataList.push_back(item);
}

// Decides whether an item belongs under a request tab. Materials and placeables must match in both
// inventory tab and item type, use items by inventory tab alone, and clothes by item type alone.
// Every other tab type is refused, as are null, untradable or unshown items.
bool QmNetGameData::IsAddItemByTap(Ref_ItemType Tap_ItemType, const DBC_ItemData* ItemData) {
  if (ItemData == nullptr || !ItemData->IsTrade() || !Shown(*ItemData)) return false;
  switch (Tap_ItemType) {
    case Ref_ItemType::MATERIALITEM:
      return ItemData->InvenTapType == Type_InvenTapType::MATERIALTAP &&
             ItemData->ItemType == Ref_ItemType::MATERIALITEM;
    case Ref_ItemType::USEITEM:
      return ItemData->InvenTapType == Type_InvenTapType::USETAP;
    case Ref_ItemType::PLACEITEM:
      return ItemData->InvenTapType == Type_InvenTapType::PLACETAP &&
             ItemData->ItemType == Ref_ItemType::PLACEITEM;
    case Ref_ItemType::CLOTHITEM:
      return ItemData->ItemType == Ref_ItemType::CLOTHITEM;
    default:
      return false;
  }
}

const rt::OrderedMap<Ref_ItemType, QmNetGameData::Rows<DBC_ItemData>>&
QmNetGameData::SetRequestSelectItemList() {
  // Built apart and moved into the member at the end, replacing the earlier dictionary. References
  // returned by previous calls must not be used after a rebuild.
  auto dict = std::make_unique<rt::OrderedMap<Ref_ItemType, Rows<DBC_ItemData>>>();
  for (const DBC_ItemData* item : AllRows<DBC_ItemData>()) {
    const auto kind = static_cast<int32_t>(item->ItemType);
    // Only item types numbered 0 to 3 are considered for the request lists.
    if (kind < 0 || kind > 3) continue;
    // Each item is tested against the tab of its own type, so it lands in at most one list.
    if (IsAddItemByTap(item->ItemType, item)) {
      (*dict)[item->ItemType].push_back(item);
    } else if (item->IsTrade() && Shown(*item) && item->ItemType == Ref_ItemType::PLACEITEM &&
               item->InvenTapType == Type_InvenTapType::USETAP) {
      // Placeable items that the inventory files under the use tab go with the use items.
      (*dict)[Ref_ItemType::USEITEM].push_back(item);
    }
  }
  // Stable sorting keeps table order among items with the same SortIndex.
  for (auto& [kind, list] : *dict)
    std::stable_sort(list.begin(), list.end(), [](const DBC_ItemData* a, const DBC_ItemData* b) {
      return a->SortIndex() < b->SortIndex();
    });
  RequestSelectItemDict = std::move(dict);
  return *RequestSelectItemDict;
}

// Builds the dictionary on first use only; later item changes show up after
// SetRequestSelectItemList is called again.
const rt::OrderedMap<Ref_ItemType, QmNetGameData::Rows<DBC_ItemData>>&
QmNetGameData::GetRequestSelectItemList() {
  if (!RequestSelectItemDict) return SetRequestSelectItemList();
  return *RequestSelectItemDict;
}

// --- share groups and invite rewards ---

void QmNetGameData::SetLimitShareGroupData() {
  m_LimitShareGroupData.Clear();
  // A group whose rows are all hidden gets no entry, so GetLimitShareDatas returns null for it.
  for (const DBC_LimitShareGroup* row : AllRows<DBC_LimitShareGroup>())
    if (Shown(*row)) m_LimitShareGroupData[row->LsgId()].push_back(row);
}

const QmNetGameData::Rows<DBC_LimitShareGroup>* QmNetGameData::GetLimitShareDatas(
    int32_t LsgId) const {
  return m_LimitShareGroupData.Find(LsgId);
}

// The group is scanned in table order, and the first row for the item counts if it is listed
// twice.
const DBC_LimitShareGroup* QmNetGameData::GetLimitShareGroupData(int32_t LsgId,
                                                                 int32_t ItemId) const {
  const Rows<DBC_LimitShareGroup>* rows = GetLimitShareDatas(LsgId);
  if (rows == nullptr) return nullptr;
  for (const DBC_LimitShareGroup* row : *rows)
    if (row->LsgItemId() == ItemId) return row;
  return nullptr;
}

// An item outside the group counts as 1, so callers get a usable number without testing for a
// missing row.
int32_t QmNetGameData::GetLimitShareGroupCount(int32_t LsgId, int32_t ItemId) const {
  const DBC_LimitShareGroup* row = GetLimitShareGroupData(LsgId, ItemId);
  return row != nullptr ? row->LsgLimitCnt() : 1;
}

void QmNetGameData::SetInviteRewardData() {
  // Table order is kept as it is, and GetNextInviteData depends on it.
  dbcAllInviteReward.clear();
  for (const DBC_InviteReward* row : AllRows<DBC_InviteReward>())
    if (!row->IsTestData() || QmUtil::AllowTestData) dbcAllInviteReward.push_back(row);
}

// Finds the first reward still ahead, which needs rows in rising InviteCnt. With rewards at 5, 10
// and 20, a count of 10 gives the row for 20 because the test is strict; a count of 25 has passed
// them all and gets the last row again.
const DBC_InviteReward* QmNetGameData::GetNextInviteData(int32_t CurrentCount) const {
  if (dbcAllInviteReward.empty()) return nullptr;
  for (const DBC_InviteReward* row : dbcAllInviteReward)
    if (row->InviteCnt() > CurrentCount) return row;
  return dbcAllInviteReward.back();
}

}  // namespace Quenmar::GameData
