/*
 * Builds the list a crafting object offers: its recipes with favourites first or, for the reform
 * type, the owned stacks that can go up one grade. The two-argument fill records the craft type
 * and object, sets the name and upgrade buttons, then calls the plain fill, which can run again
 * later from the recorded pair. The sorted full list is kept apart from the shown one, so the
 * filter can be switched without fetching the recipes again. After a craft or reform the matching
 * entry is recounted in place and the order is left alone.
 */
#include "context/crafting/cd_crafting_detail.h"

#include <algorithm>

#include "context/client_data.h"
#include "context/condition/context_utills.h"
#include "context/context_singleton.h"
#include "context/inventory/cd_inventory.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "gamedata/items/reform_exchange_tables.h"
#include "gamedata/tables/ref_message_box.h"
#include "gamedata/derived/qm_net_game_data.h"
#include "gamedata/items/crafting_tables.h"
#include "gamedata/items/item_data.h"
#include "network/qm_network_etc_data.h"
#include "runtime/base/members.h"

using namespace Quenmar::GameData;

RT_RECORD(CDReformDetailSlot, rt::binding::Context, QM_BIND_FIELD(IsShowCraftingSlot), QM_BIND_FIELD(IsOpenReform),
          QM_BIND_FIELD(CraftingMakePossibleCount), QM_BIND_FIELD(IsCraftingMakePossible), QM_BIND_FIELD(IsShowCount),
          QM_BIND_FIELD(CraftingIconName), QM_BIND_FIELD(IsToggle))
RT_RECORD(CDCraftingDetail, rt::binding::Context, QM_BIND_FIELD(ItemName), QM_BIND_FIELD(ObjectUpgradeLevel),
          QM_BIND_FIELD(IsShowMaxButton), QM_BIND_FIELD(IsShowUpgradeButton),
          QM_BIND_FIELD(IsShowUpgradeConditionButton))

namespace {
// Same value as the initial CraftingType in the header, so a refresh before the first fill changes
// nothing.
constexpr int32_t kCraftTypeMax = 12;
constexpr int32_t kUseWindowTask = 2;
// Weight of the grade inside an item id: 200001234 is grade 2 of base item 1234.
constexpr int64_t kReformGrade = 100000000;

// IsInstancing is tested before Get, so without that store a recipe simply counts as no favourite.
// The key is the craft id written as decimal text.
bool IsFavouriteCraft(const DBC_CraftingData& recipe) {
  return QmNetworkEtcData::IsInstancing() &&
         QmNetworkEtcData::Get()->HasLoadedValue(eEtcDataType::FavoriteCraft, std::to_string(recipe.CraftId()));
}
}  // namespace

CDCraftingDetail* CDCraftingDetail::Get() { return QmContextSingleton<CDCraftingDetail>::Get(); }

// The type is recorded first because SetUpgradeInfo and the plain fill both read it. An item id
// without a row returns after that, with the name, buttons and lists still as they were.
void CDCraftingDetail::UpdateCraftingDetailList(Ref_CraftType craftType, int32_t craftObjItemId) {
  CraftingType = static_cast<int32_t>(craftType);
  CraftingItemId = craftObjItemId;
  const DBC_ItemData* row = DBC_ItemData::GetData(craftObjItemId, false);
  if (!row) return;
  SetItemName(row->Name());
  SetUpgradeInfo(craftObjItemId);
  UpdateCraftingDetailList();
}

void CDCraftingDetail::UpdateCraftingDetailList() {
  if (CraftingType == kCraftTypeMax) return;
  // All three lists are emptied whichever kind is built, so switching between reform and ordinary
  // crafting leaves no slots of the other kind behind.
  m_OrignCraftList.clear();
  CraftingDetailSlotList.clear();
  ReformDetailSlotList.clear();
  if (static_cast<Ref_CraftType>(CraftingType) == Ref_CraftType::REFORM) {
    BuildReformList();
    return;
  }
  const QmNetGameData::CraftMap* recipes =
      QmNetGameData::Get()->GetCraftList(static_cast<Ref_CraftType>(CraftingType), CraftingItemId);
  if (!recipes) return;
  for (const auto& [id, recipe] : *recipes) m_OrignCraftList.push_back(std::make_shared<CDCraftingDetailSlot>(recipe));
  struct Key {
    std::shared_ptr<CDCraftingDetailSlot> slot;
    bool favourite;
  };
  // The favourite mark is looked up once per slot here; inside the comparison the text lookup
  // would be repeated many times over.
  std::vector<Key> keys;
  for (auto& slot : m_OrignCraftList)
    keys.push_back({slot, slot->dbcCraftingData && IsFavouriteCraft(*slot->dbcCraftingData)});
  // Favourites lead, then the lower SortIndex, then the lower CraftId: a favourite with index 9
  // comes before index 1 id 7, which comes before index 1 id 12. Slots without a recipe go last,
  // and two of them compare as equal, which the sort needs for a consistent order.
  std::stable_sort(keys.begin(), keys.end(), [](const Key& x, const Key& y) {
    if (x.favourite != y.favourite) return x.favourite;
    const DBC_CraftingData* a = x.slot->dbcCraftingData;
    const DBC_CraftingData* b = y.slot->dbcCraftingData;
    if (!a || !b) return a != nullptr && b == nullptr;
    if (a->SortIndex() != b->SortIndex()) return a->SortIndex() < b->SortIndex();
    return a->CraftId() < b->CraftId();
  });
  m_OrignCraftList.clear();
  for (auto& key : keys) m_OrignCraftList.push_back(key.slot);
  // Both lists point to the same slot objects, so a count updated through the shown list also
  // holds for the full one.
  CraftingDetailSlotList = m_OrignCraftList;
}

void CDCraftingDetail::SetUpgradeInfo(int32_t itemId) {
  if (static_cast<Ref_CraftType>(CraftingType) == Ref_CraftType::REFORM) {
    SetIsShowMaxButton(false);
    SetIsShowUpgradeButton(false);
    SetIsShowUpgradeConditionButton(false);
    SetObjectUpgradeLevel(0);
    return;
  }
  const DBC_ItemData* row = DBC_ItemData::GetData(itemId, false);
  if (!row) return;
  SetObjectUpgradeLevel(row->Grade());
  // 0 is read as the top grade. -1 returns with the level already set but the three button flags
  // unchanged.
  const int32_t next = QmNetGameData::Get()->GetNextGradeItemID(row->ItemGroupId(), row->Grade() + 1);
  if (next == -1) return;
  const bool top = next == 0;
  // A next grade whose row cannot be found stays closed, so the condition button is shown for it.
  // Past this point exactly one of the three flags becomes true.
  bool open = false;
  if (!top) {
    if (const DBC_ItemData* nextRow = DBC_ItemData::GetData(next, false)) {
      CDUIOpenConditionRoot panel;
      open = ContextUtills::IsCheckOpenCondition(nextRow->OpenDataIdArray, nextRow->OpenValueArray, &panel, false);
    }
  }
  SetIsShowMaxButton(top);
  SetIsShowUpgradeButton(!top && open);
  SetIsShowUpgradeConditionButton(!top && !open);
}

// Filters on the flags the slots hold now, without recounting, and keeps the sorted order.
void CDCraftingDetail::UpdateCraftingDetailCollection(bool openOnly) {
  CraftingDetailSlotList.clear();
  for (const auto& slot : m_OrignCraftList)
    if (!openOnly || (slot->IsOpenCrafting() && slot->IsCraftingMakePossible())) CraftingDetailSlotList.push_back(slot);
}

// Matches by craft id, not by pointer, so a slot taken before a rebuild still finds its entry. An
// entry that drops to zero stays visible until the filter is applied again.
void CDCraftingDetail::UpdateSlotAfterCrafting(const CDCraftingDetailSlot* slot) {
  if (!slot || !slot->dbcCraftingData) return;
  for (const auto& shown : CraftingDetailSlotList) {
    if (shown->dbcCraftingData && shown->dbcCraftingData->CraftId() == slot->dbcCraftingData->CraftId()) {
      const int32_t count = shown->CountMakeable();
      shown->SetCraftingMakePossibleCount(count);
      shown->SetIsCraftingMakePossible(count > 0);
      return;
    }
  }
}

// ---- Reform

std::optional<int32_t> NextReformItemId(int32_t itemId) {
  // Worked in 64 bits because the next grade can pass the int32 range: 1234 gives 100001234, while
  // 2100001234 would give 2200001234 and so returns none.
  const int64_t id = itemId;
  const int64_t next = (id / kReformGrade + 1) * kReformGrade + id % kReformGrade;
  if (next > INT32_MAX) return std::nullopt;
  return static_cast<int32_t>(next);
}

// Shares ownership of the stack but only points at the two table rows. Without a stack the slot is
// hidden and its other bound values stay as they were.
void CDReformDetailSlot::SetCraftingDetailSlot(std::shared_ptr<CDInventoryStackItem> stack,
                                               const DBC_ReformItemData* reform, const DBC_CraftingData* recipe) {
  ReformData = std::move(stack);
  dbcReformData = reform;
  dbcCraftingData = recipe;
  SetIsShowCraftingSlot(ReformData != nullptr);
  if (!ReformData) return;
  if (const DBC_ItemData* row = ReformData->ItemData()) SetCraftingIconName(row->IconId());
  UpdateCraftingDetailSlotInfo();
  SetIsToggle(false);
}

// The costs come from the reform row; the recipe only supplies the amounts given per craft and may
// be absent. Without a player or reform row the count is 0.
int32_t CDReformDetailSlot::CountMakeable() const {
  const CDUser* user = ClientData::MyUser();
  if (!user || !dbcReformData) return 0;
  const std::vector<int32_t>* amounts = dbcCraftingData ? &dbcCraftingData->GetItemValueArray : nullptr;
  return user->GetMakePossibleCount(dbcReformData->ItemId(), amounts, &dbcReformData->ReqItemIdArray,
                                    &dbcReformData->ReqItemValueArray);
}

void CDReformDetailSlot::UpdateCraftingDetailSlotInfo() {
  // Always open here, because BuildReformList has already dropped rows above the player's guild
  // level.
  SetIsOpenReform(true);
  const int32_t count = CountMakeable();
  SetCraftingMakePossibleCount(count);
  SetIsCraftingMakePossible(count > 0);
  SetIsShowCount(count > 0);
}

// Each stack is paired with its next grade's row, then with every reform recipe whose first
// product is the stack's base item, so one stack can give several slots. The prompt appears both
// when there are no candidates and when none of them survives the checks.
void CDCraftingDetail::BuildReformList() {
  const auto& candidates = QmNetGameData::Get()->GetReformList(Ref_CraftType::REFORM, CraftingItemId);
  auto noFurniture = [] {
    QmUiServices::MsgBox(QmMsgBoxSource::MessageBox, static_cast<int32_t>(Ref_MessageBox::No_Furniture_Inventory),
                         [](QmMsgBox&, QmMsgBoxAnswer answer) {
                           // Cancel leaves the crafting select mode (the mode stack is the presenter's).
                           if (answer == QmMsgBoxAnswer::Cancel)
                             QmUiServices::Presenter().UIModeEnd(eQmUIMode::Craft_Select, kUseWindowTask);
                         });
  };
  if (candidates.empty()) {
    noFurniture();
    return;
  }
  const CDUser* user = ClientData::MyUser();
  // Without a player or profile the level is 0, so only rows with an OpenValue of 0 or lower pass.
  const int32_t guildLevel = user && user->Profile ? user->Profile->GuildLevel() : 0;
  const auto* reforms = DBC_ReformItemData::GetAll();
  const auto* recipes = DBC_CraftingData::GetAll();
  for (const auto& candidate : candidates) {
    auto stack = std::dynamic_pointer_cast<CDInventoryStackItem>(candidate);
    if (!stack || !reforms) continue;
    const auto target = NextReformItemId(stack->Item_ID());
    if (!target) continue;  // no further grade fits an item id
    const DBC_ReformItemData* reform = nullptr;
    // The scan runs to the end, so if several rows qualify the last one is used.
    for (const DBC_ReformItemData* row : *reforms)
      if (row->ItemId() == *target && row->OpenValue() <= guildLevel) reform = row;
    if (!reform) continue;
    const DBC_ItemData* base = stack->ItemData();
    if (!base || !recipes) continue;
    for (const DBC_CraftingData* recipe : *recipes) {
      // A row that is no reform, or has no product, is never read for one.
      if (!recipe->IsReform() || recipe->GetItemIdArray.empty()) continue;
      if (recipe->GetItemIdArray.front() == base->ItemId())
        ReformDetailSlotList.push_back(std::make_shared<CDReformDetailSlot>(stack, reform, recipe));
    }
  }
  if (ReformDetailSlotList.empty()) noFurniture();
}

void CDCraftingDetail::UpdateSlotAfterReform(const CDReformDetailSlot* slot) {
  if (!slot || !slot->dbcCraftingData) return;
  for (const auto& entry : ReformDetailSlotList) {
    if (entry->dbcCraftingData && entry->dbcCraftingData->CraftId() == slot->dbcCraftingData->CraftId()) {
      // The count is taken from the player's present state, so the reform's result must be applied
      // before this call.
      const int32_t count = entry->CountMakeable();
      entry->SetCraftingMakePossibleCount(count);
      entry->SetIsCraftingMakePossible(count > 0);
      return;
    }
  }
}
