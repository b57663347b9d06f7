// The player's holdings: counts of items and groups, limits, slot checks, make-possible counts,
// buffs and deco points. None of these change the player's state.

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include "context/character/cd_char.h"
#include "context/condition/context_utills.h"
#include "context/context_neighbours.h"
#include "context/home/cd_home.h"
#include "context/inventory/cd_inventory.h"
#include "context/home/qm_item_count_rule.h"
#include "context/inventory/cd_perfume.h"
#include "context/level/cd_level_info.h"
#include "context/pet/cd_pet_house.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"

#include <functional>
#include "context/user/derived_access.h"
#include "foundation/util/qm_checked_number.h"
#include "foundation/util/qm_item_limit.h"
#include "foundation/util/qm_util_crash.h"
#include "gamedata/framework/qm_language.h"
#include "gamedata/items/item_data.h"
#include "gamedata/items/item_rules.h"
#include "gamedata/items/item_type_tables.h"
#include "gamedata/pets_shops/pet_buff_preset_data.h"
#include "gamedata/tables/open_tables.h"
#include "gamedata/world/field_list.h"
#include "network/messages/home_records.h"
#include "network/qm_server_constants.h"
#include "runtime/base/format.h"

using namespace Quenmar::GameData;

namespace {
// May return null for an unknown id, which each use below tests for.
const DBC_ItemData* Row(int32_t itemId) { return DBC_ItemData::GetData(itemId, false); }
// With the check on, an item passes if both its colours are 0 or both equal the row's. Against a
// row of 3 and 5, the pairs 0, 0 and 3, 5 pass, while 3, 0 fails.
bool Passes(bool isCheckColor, const DBC_ItemData& row, const CDInventoryUniqItem& item) {
  if (!isCheckColor) return true;
  return (item.SkinColorIdA() == 0 && item.SkinColorIdB() == 0) ||
         (item.SkinColorIdA() == row.SkinColorAId() && item.SkinColorIdB() == row.SkinColorBId());
}
}  // namespace

// ---- Counts

int32_t CDUser::GetUniqItemCount(const DBC_ItemData* row, bool IsCheckColor, bool IsAddEquipItem) const {
  if (!row) return 0;
  int32_t count = 0;
  for (const auto& item : Inventory->UniqueItemList) {
    if (item->Item_ID() != row->ItemId()) continue;
    if (!Passes(IsCheckColor, *row, *item)) continue;
    // Items being worn count only on request, since most callers ask what is free to use.
    if (item->IsEquipItem() && !IsAddEquipItem) continue;
    count += item->Item_Count();
  }
  return count;
}

int32_t CDUser::GetUniqItemCount(int32_t Item_ID, bool IsCheckColor, bool IsAddEquipItem) const {
  return GetUniqItemCount(Row(Item_ID), IsCheckColor, IsAddEquipItem);
}

// Adds stacks, unique items and, unless OnlyInventory is set, what stands on the home's fields.
// With 5 in stacks, 1 unique and 2 placed the answer is 8, or 6 for the inventory alone. An
// unknown item counts as 0.
int32_t CDUser::GetItemCurrentCount(int32_t ItemId, bool OnlyInventory, bool IsCheckColor,
                                    bool IsAddEquipItem) const {
  const DBC_ItemData* item = Row(ItemId);
  if (!item) return 0;
  const QmItemCountRule rule(*item);
  int32_t count = rule.InStacks(Inventory->StackItemList);
  count += GetUniqItemCount(item, IsCheckColor, IsAddEquipItem);
  if (OnlyInventory) return count;
  // Other types are not looked for on the fields, so their count is complete here.
  if (item->ItemType != Ref_ItemType::PLACEITEM && item->ItemType != Ref_ItemType::CLOTHITEM)
    return count;
  for (const auto& field : Home->GetFieldList()) {
    count += rule.OnField(*field);
    // The floor and wall skins of a zone are treated as worn items. A zone using the same id for
    // both adds one, not two.
    if (IsAddEquipItem)
      for (const auto& zone : field->ZoneList())
        if (zone->Skin_Floor->Item_ID() == ItemId || zone->Skin_Wall->Item_ID() == ItemId) ++count;
  }
  return count;
}

// Lets each stack pay off part of the need and leaves the rest to the unique items. For 10 with
// stacks of 4 and 3, the unique ones must supply 3. Worn items and placed objects do not help.
bool CDUser::IsEnoughItem(int32_t ItemID, int32_t Count, bool IsCheckColor) const {
  int32_t need = Count;
  for (const auto& stack : Inventory->GetStackItems(ItemID)) {
    if (stack->Item_Count() >= need) return true;
    need -= stack->Item_Count();
  }
  return GetUniqItemCount(ItemID, IsCheckColor, false) >= need;
}

// ---- Limits

int32_t CDUser::GetItemLimitCount(const std::vector<int32_t>& levels, const std::vector<int32_t>& counts) const {
  // Depends on the current user level, so the same tables can give another limit after a level-up.
  return QmUtil::GetItemLimitCount(LevelInfo->UserLevel(), levels, counts);
}

// An unknown item is refused and an unlimited one accepted. With an AddCount of 0 the question is
// whether there is any room left at all; otherwise the added amount is weighted first. With limit
// 10, 8 held and weight 2, adding 1 gives exactly 10 and passes, while adding 2 gives 12 and
// fails.
bool CDUser::IsEnoughLimitCount(int32_t ItemId, int32_t AddCount) const {
  const DBC_ItemData* item = Row(ItemId);
  if (!item) return false;
  if (!item->IsLimit()) return true;
  const int32_t weight = QmDerivedAccess::GetLimitShareGroupCount(item->LimitShareGroupId(), ItemId);
  const int32_t limit = GetItemLimitCount(item->LimitCntLevelArray, item->LimitCntArray);
  const int32_t held = GetItemCurrentCount(ItemId, false, false, false);
  if (AddCount != 0) return held + AddCount * weight <= limit;
  return held < limit;
}

// A diagnostic that compares holdings with their limits and reports the excess without correcting
// it. Holdings are first sorted into upgrade groups, share groups and single items, since each
// kind is measured differently.
void CDUser::CheckItemLimitCount() const {
  try {
    const int32_t level = LevelInfo->UserLevel();
    std::map<int32_t, std::map<int32_t, int32_t>> groups, shares;
    std::map<int32_t, int32_t> singles;
    auto step = [&](int32_t itemId, int32_t count) {
      const DBC_ItemData* item = Row(itemId);
      if (!item) return;
      // Tested first, so an upgradeable item in a group is audited with that group even if it has
      // a share group as well.
      if (item->ItemGroupId() > 0 && item->Upgradeable())
        groups[item->ItemGroupId()][itemId] += count;
      else if (item->LimitShareGroupId() < 1) {
        // Single items without a limit have nothing to be measured against and are dropped.
        if (item->IsLimit()) singles[itemId] += count;
      } else {
        shares[item->LimitShareGroupId()][itemId] += count;
      }
    };
    for (const auto& stack : Inventory->StackItemList) step(stack->Item_ID(), stack->Item_Count());
    for (const auto& unique : Inventory->UniqueItemList) step(unique->Item_ID(), unique->Item_Count());
    for (const auto& field : Home->GetFieldList()) {
      const auto* row = DBC_FieldList::GetData(field->Field_ID, false);
      // Placed objects count, one each, only on fields whose type value is 0. Fields without a
      // table row are skipped.
      if (!row || static_cast<int32_t>(row->FieldType) != 0) continue;
      for (const auto& [key, object] : field->FieldObjectDic) step(object->Item_ID, 1);
    }
    auto limitOf = [this](const DBC_ItemData& item) {
      return GetItemLimitCount(item.LimitCntLevelArray, item.LimitCntArray);
    };
    std::string text;
    auto nullLine = [&](int32_t id) { text += rt::Format("[ DBC_ItemData is null. ItemId = {0} ]", {id}); };
    // A group (or share group) is over its limit when its weighted total passes the highest
    // limit of its items, or when its items disagree on the limit.
    auto audit = [&](const std::map<int32_t, std::map<int32_t, int32_t>>& byGroup,
                     const std::function<int32_t(int32_t group, int32_t id)>& weightOf,
                     const char* lineFormat) {
      for (const auto& [group, items] : byGroup) {
        int32_t total = 0, limit = 0;
        std::optional<int32_t> first;
        bool uneven = false;
        for (const auto& [id, count] : items) {
          // The weight turns a number of items into units of the group's limit; for upgrade groups
          // it is 1, so the plain counts are added up.
          total += count * weightOf(group, id);
          const DBC_ItemData* item = Row(id);
          if (!item) {
            nullLine(id);
            continue;
          }
          const int32_t l = limitOf(*item);
          limit = std::max(limit, l);
          // Each limit is compared with that of the item before it, because the stored value moves
          // along with the loop. Limits of 5, 5 and 7 are found uneven at the third item.
          if (first && *first != l) uneven = true;
          first = l;
        }
        // Holding 6 and 5 of a group whose limit is 10 gives 11, and then every member with a data
        // row gets its own line, so the report shows how the total came about.
        if (total <= limit && !uneven) continue;
        for (const auto& [id, count] : items)
          if (const DBC_ItemData* item = Row(id))
            text += rt::Format(lineFormat, {level, group, item->Name(), count * weightOf(group, id),
                                            limitOf(*item), total});
      }
    };
    audit(groups, [](int32_t, int32_t) { return 1; },
          "[ Level = {0}, ItemGroupID = {1}, Item = {2}, HaveCount = {3}, LimitCount = {4}, TotalHaveCount = {5} ]");
    audit(shares, [](int32_t group, int32_t id) {
            return QmDerivedAccess::GetLimitShareGroupCount(group, id);
          },
          "[ Level = {0}, LimitShareGroupID = {1}, Item = {2}, HaveShareCount = {3}, LimitCount = {4}, TotalHaveShareCount = {5} ]");
    for (const auto& [id, count] : singles) {
      const DBC_ItemData* item = Row(id);
      if (!item) {
        nullLine(id);
        continue;
      }
      // Holding exactly the limit is allowed; only a larger count is reported.
      if (limitOf(*item) < count)
        text += rt::Format("[ Level = {0}, Item = {1}, LimitCount = {2}, CurrntCount = {3} ]",
                           {level, item->Name(), limitOf(*item), count});
    }
    // No text means that nothing was found, so nothing is sent.
    if (text.empty()) return;
    QmUtil::Fabric_Log(text);
    QmUtil::Fabric_Exception("CDUser.CheckItemLimitCount");
  } catch (const std::exception& e) {
    // An exception during the audit is reported and goes no further, so the user load that calls
    // this can carry on with its buffs and late updates.
    QmUtil::Fabric_Exception("CDUser.CheckItemLimitCount[ Exception ]", e.what(), 2);
  }
}

// ---- Capacity

bool CDUser::IsItemTypeGET(Ref_ItemType type) {
  // Both ends of the range belong to it. The slot check below accepts these types at any amount,
  // without looking at the bag.
  const int32_t v = static_cast<int32_t>(type);
  return v >= 100 && v <= 104;
}

// The room left in the last partial stack of this exact item (grouped and shared items count
// their own stacks only: other members never share a stack with it).
int32_t CDUser::StackRoomOfItem(const DBC_ItemData& item) const {
  // With a stack limit of 99 and 120 held, 21 lie in the last stack and 78 more fit. The sum is
  // used, so the items are treated as if packed tightly. Nothing held, or only full stacks, gives
  // 0. The stack limit is a divisor and must not be 0.
  const int32_t stack = QmItemRules::StackLimit(item);
  int32_t held = 0;
  for (const auto& s : Inventory->GetStackItems(item.ItemId())) held += s->Item_Count();
  return held % stack == 0 ? 0 : stack - held % stack;
}

bool CDUser::IsEnoughInventorySlotCount(int32_t ItemId, int32_t AddCount,
                                        const std::vector<int32_t>* ReqItemId,
                                        const std::vector<int32_t>* ReqItemValue) const {
  const DBC_ItemData* item = Row(ItemId);
  if (!item) return false;
  // Items that use no slot fit whatever the bag looks like.
  if (!item->UseSlot() || IsItemTypeGET(item->ItemType)) return true;
  const int32_t stack = QmItemRules::StackLimit(*item);
  const int32_t room = StackRoomOfItem(*item);
  if (room >= AddCount) return true;
  // Rounds up to whole stacks. Adding 250 with room for 78 and stacks of 99 leaves 172, and (172 +
  // 98) / 99 gives 2 new slots.
  const int32_t need = (AddCount - room + stack - 1) / stack;
  if (Inventory->RemainInventorySlotCount >= need) return true;
  // Without a list of materials to be spent, no slot can come free. With one, the overload below
  // counts the slots that spending them would empty.
  if (!ReqItemId || !ReqItemValue) return false;
  return IsEnoughInventorySlotCount(item->ItemType, need, ReqItemId, ReqItemValue);
}

// Tests whether the new slots fit once the materials are gone. Clothes have slots of their own, so
// only clothes free room for clothes and only other items free room for the rest.
bool CDUser::IsEnoughInventorySlotCount(Ref_ItemType ItemType, int32_t NeedSlotCount,
                                        const std::vector<int32_t>* ReqItemId,
                                        const std::vector<int32_t>* ReqItemValue) const {
  if (!ReqItemId || !ReqItemValue) return false;
  const bool cloth = ItemType == Ref_ItemType::CLOTHITEM;
  int32_t freed = 0;
  for (size_t i = 0; i < ReqItemId->size(); ++i) {
    const DBC_ItemData* req = Row((*ReqItemId)[i]);
    if (!req) continue;
    // A material without a matching amount counts as 0 and frees nothing.
    const int32_t c = i < ReqItemValue->size() ? (*ReqItemValue)[i] : 0;
    const bool reqCloth = req->ItemType == Ref_ItemType::CLOTHITEM;
    if (cloth) {
      if (reqCloth) freed += c;
      continue;
    }
    if (reqCloth) continue;
    const int32_t s = QmItemRules::StackLimit(*req);
    int32_t h = 0;
    for (const auto& st : Inventory->GetStackItems(req->ItemId())) h += st->Item_Count();
    // The size of the last stack: the remainder, or a full stack when the held amount divides
    // evenly.
    const int32_t last = h == 0 ? 0 : (h % s == 0 ? s : h % s);
    // Spending is taken from the last stack first. With stacks of 10 and 25 held the last one has
    // 5, so spending 4 frees no slot, 5 frees one and 15 frees two.
    if (last > 0 && c >= last) freed += (c - last < 1) ? 1 : 1 + (c - last) / s;
  }
  // Both tests must hold: at least one slot is open after the spending, and the open ones cover
  // the need. With 30 of 30 used and 2 freed, a need of 2 passes and 3 fails.
  if (cloth)
    return Inventory->CurrentUniqueSlotCount() - freed < Inventory->MaxUniqueSlotCount() &&
           Inventory->MaxUniqueSlotCount() + freed - Inventory->CurrentUniqueSlotCount() >= NeedSlotCount;
  return Inventory->CurrentInventorySlotCount() - freed < Inventory->InventorySlotCount() &&
         Inventory->InventorySlotCount() + freed - Inventory->CurrentInventorySlotCount() >= NeedSlotCount;
}

// Checks a whole batch and returns the problems as combined bits, with 0 meaning that everything
// fits. The slots needed are written to needStack and needUnique for the caller to show.
int32_t CDUser::IsEnoughItemSlotCount(const std::vector<int32_t>& itemIDs,
                                      const std::vector<int32_t>& itemStacks,
                                      int32_t& needStack, int32_t& needUnique) const {
  // Returned on its own, before the two output counts are written, so the caller must not read
  // them in this case.
  if (itemIDs.size() != itemStacks.size()) return ArrayMissmatch;
  int32_t result = 0;
  needStack = needUnique = 0;
  bool sawStack = false, sawUnique = false;
  for (size_t i = 0; i < itemIDs.size(); ++i) {
    const DBC_ItemData* item = Row(itemIDs[i]);
    if (!item) {
      // An unknown item marks the result but does not stop the loop, so the other items are still
      // counted.
      result |= ItemDataIsNull;
      continue;
    }
    if (!item->UseSlot()) continue;
    if (item->IsUnique()) {
      sawUnique = true;
      // Unique items do not stack, so each piece needs a slot.
      needUnique += itemStacks[i];
      continue;
    }
    sawStack = true;
    const int32_t stack = QmItemRules::StackLimit(*item);
    const int32_t room = StackRoomOfItem(*item);
    // Only what exceeds the open stack needs slots: 30 pieces with room for 10 and stacks of 20
    // need (20 + 19) / 20, which is 1.
    if (itemStacks[i] > room) needStack += (itemStacks[i] - room + stack - 1) / stack;
  }
  // The batch must contain a stacking item for this to apply, so a bag that is already overfull is
  // not blamed on unique items alone.
  if (sawStack && Inventory->RemainInventorySlotCount < needStack) {
    result |= StackItemOver;
    // Set only next to the overflow bit, telling the caller that a further expansion could be
    // offered.
    if (QmDerivedAccess::IsNextInventoryExpandData(Inventory->InventorySlotExpandID()))
      result |= IsCanInventoryExpand;
  }
  if (sawUnique && Inventory->RemainUniqueSlotCount < needUnique) {
    result |= UniqueItemOver;
    if (QmDerivedAccess::IsNextDressRoomExpandData(Inventory->DressRoomExpandDataID()))
      result |= IsCanDressroomExpand;
  }
  return result;
}

// ---- Making and listing

int32_t CDUser::GetMakePossibleCount(const std::vector<int32_t>* getIds, const std::vector<int32_t>* getValues,
                                     const std::vector<int32_t>* reqIds, const std::vector<int32_t>* reqValues) const {
  if (!getIds || !getValues || !reqIds || !reqValues) return 0;
  // Each id needs its amount, so a shorter amount list yields 0 instead of being read past its
  // end.
  if (reqValues->size() < reqIds->size() || getValues->size() < getIds->size()) return 0;
  // Only the first product is weighed against a limit. An empty product list passes id 0, for
  // which the overload skips the limit.
  return GetMakePossibleCount(getIds->empty() ? 0 : getIds->front(), getValues, reqIds, reqValues);
}

int32_t CDUser::GetMakePossibleCount(int32_t getId, const std::vector<int32_t>* getValues,
                                     const std::vector<int32_t>* reqIds, const std::vector<int32_t>* reqValues) const {
  if (getId < 0 || !getValues || !reqIds || !reqValues || reqValues->size() < reqIds->size()) return 0;
  // Without requirements the starting maximum below would come back as the answer, so this returns
  // 0.
  if (reqIds->empty()) return 0;
  int32_t possible = std::numeric_limits<int32_t>::max();
  for (size_t i = 0; i < reqIds->size(); ++i) {
    const int32_t need = (*reqValues)[i];
    // Counts only what can be spent: inventory items of a matching colour that are not being worn.
    const int32_t held = GetItemCurrentCount((*reqIds)[i], true, true, false);
    // The scarcest material decides. Needs of 3 and 2 with 10 and 5 held allow 3 and 2 rounds, so
    // 2 is kept. A need of 0 gives 0 and also avoids the division.
    possible = std::min(possible, need == 0 ? 0 : held / need);
  }
  const DBC_ItemData* product = getId == 0 ? nullptr : Row(getId);
  if (!product || !product->IsLimit()) return possible;
  // A produced count must be given to weigh the limit; without one nothing can be made.
  if (getValues->empty()) return 0;
  const int32_t per = getValues->front();
  const int32_t limit = GetItemLimitCount(product->LimitCntLevelArray, product->LimitCntArray);
  // Unlike the materials, the product is also counted on the fields, since placed pieces use up
  // its limit too.
  const int32_t held = GetItemCurrentCount(getId, false, true, false);
  auto div = [](int32_t a, int32_t b) { return b == 0 ? 0 : a / b; };
  // With limit 10, 7 held, 2 made per round and materials for 5 rounds, the smallest of 5, 5 and 1
  // is 1. Holding more than the limit makes the last term zero or negative, and the outer max
  // keeps the answer at 0 or above.
  return std::max(0, std::min({possible, div(limit, per), div(limit - held, per)}));
}

// Lists what belongs under one item tab, with the stacks of an item merged into one entry. The
// merged entries are fresh objects, so raising their counts leaves the inventory's own stacks
// alone.
std::vector<std::shared_ptr<CDInventoryItem>> CDUser::GetInventoryItemByItemType(int32_t ItemType) const {
  std::vector<std::shared_ptr<CDInventoryItem>> list;
  for (const auto& stack : Inventory->StackItemList) {
    if (stack->Item_ID() > QmItemRules::kReformStep) continue;
    if (!QmDerivedAccess::IsAddItemByTap(ItemType, stack->ItemData())) continue;
    auto same = std::find_if(list.begin(), list.end(),
                             [&](const auto& e) { return e->Item_ID() == stack->Item_ID(); });
    if (same != list.end())
      (*same)->SetItem_Count((*same)->Item_Count() + stack->Item_Count());
    else
      list.push_back(std::make_shared<CDInventoryItem>(stack->Item_ID(), stack->Item_Count()));
  }
  // Unique items are listed one by one as the inventory's own objects, so changing an entry
  // changes the inventory. They come after the merging above, which therefore cannot add a stack's
  // count to one of them.
  for (const auto& unique : Inventory->UniqueItemList)
    if (QmDerivedAccess::IsAddItemByTap(ItemType, unique->ItemData())) list.push_back(unique);
  // The sort is stable, so items with the same index keep their inventory order, with stacks ahead
  // of unique items. An item without data sorts as index 0.
  std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
    const DBC_ItemData* ra = a->ItemData();
    const DBC_ItemData* rb = b->ItemData();
    return (ra ? ra->SortIndex() : 0) < (rb ? rb->SortIndex() : 0);
  });
  return list;
}

// ---- Texts

std::string CDUser::GetItemCountText(const DBC_ItemData* item, int32_t addCount) const {
  if (!item) return {};
  // The added amount is included in the number shown: 3 held plus 2 with a limit of 10 reads 5/10,
  // and an item without a limit reads just 5. Worn pieces are left out.
  const int32_t shown = addCount + GetItemCurrentCount(item->ItemId(), false, false, false);
  const std::string limit =
      item->IsLimit() ? rt::Format("/{0}", {GetItemLimitCount(item->LimitCntLevelArray, item->LimitCntArray)})
                      : std::string();
  return rt::Format("{0}{1}", {shown, limit});
}

std::string CDUser::GetItemCountTextApplyColor(int32_t ItemId, int32_t MaxCountValue,
                                               std::string_view EnoughColor, std::string_view EnoughColorEvent,
                                               std::string_view NotEnoughColorCurrent,
                                               std::string_view NotEnoughColorRequire, bool OnlyInventory,
                                               bool IsCheckColor, bool IsEvent) const {
  // The number shown and the choice of colour come from separate counts. With OnlyInventory off
  // the number includes placed pieces, while IsEnoughItem looks at the inventory alone.
  const int32_t held = GetItemCurrentCount(ItemId, OnlyInventory, IsCheckColor, false);
  if (IsEnoughItem(ItemId, MaxCountValue, IsCheckColor))
    return rt::Format("{0}{1}/{2}[-]", {IsEvent ? EnoughColorEvent : EnoughColor, held, MaxCountValue});
  // When there is too little, the held and required numbers get a colour each, so each part closes
  // with its own end mark.
  return rt::Format("{0}{1}[-]{2}", {NotEnoughColorCurrent, held,
                                     rt::Format("{0}/{1}[-]", {NotEnoughColorRequire, MaxCountValue})});
}

// ---- Buffs and conditions

int32_t CDUser::GetBuffValue(Ref_BuffDesc buffDesc) const {
  // Pet buffs are not part of this sum; they are asked for through GetBuffValueByPet.
  return Char->GetBuffValue(buffDesc) + Perfume->GetBuffValue(buffDesc);
}

int32_t CDUser::GetBuffValueByPet(int32_t petBuffType) const {
  const std::shared_ptr<CDPet> pet = PetHouse ? PetHouse->GetEquipPet() : nullptr;
  // Only the equipped pet counts, and a pet of another buff type gives 0, not its own value.
  if (!pet || static_cast<int32_t>(pet->GetPetBuffType()) != petBuffType) return 0;
  const auto* row = DBC_PetBuffPresetData::GetData(pet->GetPetBuffPresetId(0), false);
  return row ? row->PBPBuffTypeValue() : 0;
}

bool CDUser::IsOpenCondition(int32_t OpenId, int32_t OpenValue) const {
  const DBC_OpenData* row = DBC_OpenData::GetData(OpenId, false);
  // An unknown condition id counts as not open.
  if (!row) return false;
  return ContextUtills::IsOpenConditionMet(*this, row, OpenValue, false);
}

// ---- Deco points

int32_t CDUser::GetCalculateDecoPoint(int32_t addTestItemID, DecoInfo* decoInfo,
                                      const std::vector<int32_t>* ignoreFieldIDs,
                                      const std::vector<int64_t>* ignoreKeys) const {
  int32_t plus = 0, minus = 0, wrongPos = 0;
  Home->CalculateDecoPoint(plus, minus, wrongPos, ignoreFieldIDs, ignoreKeys);
  // Lets the caller preview an item before placing it. Its points join the gains if positive and
  // the losses otherwise, so the sum below takes them in either way.
  if (addTestItemID > 0)
    if (const DBC_ItemData* test = Row(addTestItemID)) (test->DecoPoint() > 0 ? plus : minus) += test->DecoPoint();
  const int32_t preset = QmDerivedAccess::UserPresetDecoPoint();
  const int32_t current = preset + plus + minus;
  // Fills only the point fields; the tile fields are left to GetCalculateDecoPenalty. With a
  // preset of 100, gains of 50 and losses of -20, the maximum is 150 and the current value 130.
  if (decoInfo) {
    decoInfo->usedDecoPoint = minus;
    decoInfo->decoBonusRate = QmDerivedAccess::GetDecoBonusRate(current);
    decoInfo->maxDecoPoint = plus + preset;
    decoInfo->currentDecoPoint = current;
  }
  return current;
}

float CDUser::GetCalculateDecoPenalty(int32_t addTestItemID, DecoInfo* decoInfo,
                                      const std::vector<int32_t>* ignoreFieldIDs,
                                      const std::vector<int64_t>* ignoreKeys) const {
  int32_t filled = 0, total = 0;
  Home->CalculateDecoPenalty(filled, total, ignoreFieldIDs, ignoreKeys);
  if (addTestItemID > 0)
    if (const DBC_ItemData* test = Row(addTestItemID)) filled += test->DecoPanaltyTileCnt();
  // The buff lowers the penalty by a percentage. With 30 of 200 tiles filled the base is 15, and a
  // buff of 20 leaves 80 percent of it, which is 12. A buff above 100 is held at a penalty of 0
  // and cannot turn it negative.
  const int32_t buff = GetBuffValue(Ref_BuffDesc::BN_DECOPENALTY);
  // A home without tiles has no crowding: 0, never an infinite or undefined penalty.
  const float penalty = total == 0 ? 0.0f
                                   : static_cast<float>(filled * 100) / static_cast<float>(total) *
                                         static_cast<float>(std::max(0, 100 - buff)) / 100.0f;
  if (decoInfo) {
    decoInfo->totalTileCount = total;
    decoInfo->filledTileCount = filled;
    decoInfo->fieldComplexity = penalty;
  }
  return penalty;
}

bool CDUser::IsCheckDecoPenalty(int32_t addTestItemID, DecoInfo* decoInfo,
                                const std::vector<int32_t>* ignoreFieldIDs,
                                const std::vector<int64_t>* ignoreKeys) const {
  // A penalty exactly at the limit is still accepted; only a higher one answers true.
  return GetCalculateDecoPenalty(addTestItemID, decoInfo, ignoreFieldIDs, ignoreKeys) >
         QmServerConstants::Get()->DECO_PENALTY_LIMIT();
}

void CDUser::UpdateWrongPositionPenaltyPoint() {
  int32_t plus = 0, minus = 0, wrongPos = 0;
  // Only the wrong-position value is wanted, and nothing is ignored, so the whole home counts.
  Home->CalculateDecoPoint(plus, minus, wrongPos, nullptr, nullptr);
  Profile->SetWrongPositionPenaltyPoint(wrongPos);
}

void CDUser::UpdateRoomDeconInfo() {
  // Without a room for the current field the profile keeps the points it had.
  if (const std::shared_ptr<CDRoomInfo> room = Home->GetRoomInfoByUniqueKey(Home->CurrentFieldUniqueKey()))
    Profile->SetRoomDecoPoint(room->FieldType(), room->m_TotalDeco, room->MaxDeco());
}

// Compares the decoration values stored in the profile with those computed here and reports any
// difference. Neither side is corrected.
void CDUser::DecoCheckProcess() const {
  DecoInfo client;
  // This call and the next fill different fields of the same struct, so both must run before the
  // report text is built.
  const int32_t point = GetCalculateDecoPoint(0, &client, nullptr, nullptr);
  const float penalty = GetCalculateDecoPenalty(0, &client, nullptr, nullptr);
  // Built as a function so that the table of values is put together only when a mismatch is found.
  // Without server details it is just a line break.
  auto block = [&] {
    std::string text = "\n";
    if (const DecoInfo* server = Profile->ServerDecoInfo.get()) {
      const char* kPair = " [ Server = {0}, Client = {1} ]";
      auto line = [&](const char* name, int32_t s, int32_t c) {
        text += std::string(name) + rt::Format(kPair, {s, c});
      };
      line("Info.totalTileCount", server->totalTileCount, client.totalTileCount);
      line("Info.filledTileCount", server->filledTileCount, client.filledTileCount);
      line("Info.usedDecoPoint", server->usedDecoPoint, client.usedDecoPoint);
      line("Info.maxDecoPoint", server->maxDecoPoint, client.maxDecoPoint);
      line("Info.currentDecoPoint", server->currentDecoPoint, client.currentDecoPoint);
      line("Info.decoBonusRate", server->decoBonusRate, client.decoBonusRate);
    }
    return text;
  };
  if (point != Profile->DecoPoint()) {
    QmUtil::Fabric_Log(rt::Format("DecoPoint [ Server = {0}, Client = {1} ]", {Profile->DecoPoint(), point}) + block());
    QmUtil::Fabric_Exception("CDUser DecoPoint Miss Matching!!!");
  }
  // Floats are compared in whole hundredths so that tiny rounding differences are not reported.
  // 12.341 and 12.349 both become 1234 and match, while 12.351 becomes 1235. A value that cannot
  // be converted counts as 0.
  auto hundredths = [](float v) { return QmUtil::TryToInt64(std::floor(v * 100.0f)).value_or(0); };
  if (hundredths(Profile->DecoPenalty()) != hundredths(penalty)) {
    QmUtil::Fabric_Log(rt::Format("DecoPenalty [ Server = {0}, Client = {1}, Limit = {2} ]",
                                  {Profile->DecoPenalty(), penalty, QmServerConstants::Get()->DECO_PENALTY_LIMIT()}) +
                       block());
    QmUtil::Fabric_Exception("CDUser DecoPenalty Miss Matching!!!");
  }
}
