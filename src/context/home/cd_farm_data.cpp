/*
 * Fills the contexts behind the farm pop-up, the booster pop-up and the mine slot from table rows,
 * the user's buffs and the owned item counts. The farm pop-up owns one single product entry and
 * three multi entries, and the farm's type and make type decide which kind is filled. The mine
 * slot takes its icon from a table row or from a live CDFarm and its status. Nothing here listens
 * for changes, so callers fill a context again when its sources change.
 */
#include "context/home/cd_farm_data.h"

#include <algorithm>

#include "context/client_data.h"
#include "context/context_singleton.h"
#include "context/home/cd_farm.h"
#include "context/pet/cd_pet.h"
#include "context/pet/cd_pet_house.h"
#include "context/user/cd_user.h"
#include "context/util/qm_util_item.h"
#include "foundation/util/qm_util_time.h"
#include "gamedata/items/buff_tables.h"
#include "gamedata/items/item_data.h"
#include "gamedata/items/ref_item_kinds.h"
#include "gamedata/pets_shops/pet_enums.h"
#include "gamedata/tables/value_format_type.h"
#include "gamedata/world/farm_data.h"
#include "runtime/base/format.h"
#include "runtime/base/members.h"

using namespace Quenmar::GameData;

RT_RECORD(CDFarmGetItemInfo, rt::binding::Context, QM_BIND_FIELD(IsShow), QM_BIND_FIELD(GetItemHaveCount),
          QM_BIND_FIELD(IconAtlasType), QM_BIND_FIELD(IconSpriteName))
RT_RECORD(CDFarmData, CDUIOpenConditionRoot, QM_BIND_FIELD(FarmName), QM_BIND_FIELD(FarmDesc), QM_BIND_FIELD(UserExp),
          QM_BIND_FIELD(UserBuffExp), QM_BIND_FIELD(IsShowUserBuffExp), QM_BIND_FIELD(GrowthTimeText),
          QM_BIND_FIELD(IsShowBuffGrowthTime), QM_BIND_FIELD(IsShowGetItemHaveCount), RT_FIELD(OneType),
          RT_FIELD(MultiType1), RT_FIELD(MultiType2), RT_FIELD(MultiType3))
RT_RECORD(CDAmpouleData, CDUIOpenConditionRoot, QM_BIND_FIELD(AmpouleName), QM_BIND_FIELD(BuffName),
          QM_BIND_FIELD(BuffNameValue), QM_BIND_FIELD(ItemCurrentCount))
RT_RECORD(CDMineSlot, rt::binding::Context, QM_BIND_FIELD(IsOpenedSlot), QM_BIND_FIELD(IsEnableButton),
          QM_BIND_FIELD(IsUsingAmpoule), QM_BIND_FIELD(SlotIconName), QM_BIND_FIELD(SlotIconAtalsType))

namespace {
constexpr const char* kDummyIcon = "dummy_item_icon";

// Without a user nothing is owned, so the count is 0.
int32_t OwnedCount(int32_t itemId) {
  const CDUser* user = ClientData::MyUser();
  return user ? user->GetItemCurrentCount(itemId, false, false, false) : 0;
}

// Keeps the label short: 999 shows as 999, and 1000 as 999+.
std::string CountText(int32_t count) { return count > 999 ? std::string("999+") : std::to_string(count); }

int32_t Buff(const CDUser* user, Ref_BuffDesc buff) { return user ? user->GetBuffValue(buff) : 0; }

// The equipped pet lends its farm-time buff unless it is angry.
int32_t CalmPetFarmTimeBuff(const CDUser* user) {
  // Null when the user, the pet house or an equipped pet is missing. A pet that is found proves
  // that user is set, so the last line uses it unchecked.
  const std::shared_ptr<CDPet> pet = user && user->PetHouse ? user->PetHouse->GetEquipPet() : nullptr;
  if (!pet || pet->IsAngry()) return 0;
  return user->GetBuffValueByPet(static_cast<int32_t>(Type_PetBuffType::PET_FARMTIME_PERCENTAGE));
}

int32_t FirstOf(const std::vector<int32_t>& list) { return list.empty() ? 0 : list.front(); }
}  // namespace

// ---- Product entry

void CDFarmGetItemInfo::SetGetItemInfo(int32_t itemId) {
  // IsContainItemId compares this id, which is how a product listed twice is recognised.
  ItemId = itemId;
  SetIsShow(true);
  SetGetItemHaveCount(CountText(OwnedCount(itemId)));
  if (const DBC_ItemData* row = DBC_ItemData::GetData(itemId, false)) {
    SetIconAtlasType(row->AtlasType);
    SetIconSpriteName(row->IconId());
  } else {
    // An item without a row still gets a visible entry, with the placeholder icon from the general
    // atlas.
    SetIconAtlasType(Type_AtlasType::ICONATLAS);
    SetIconSpriteName(std::string(kDummyIcon));
  }
}

void CDFarmGetItemInfo::HideInfo() {
  // The id goes back to 0 so that a hidden entry no longer counts as holding its former item. Its
  // count and icon stay but are not shown.
  ItemId = 0;
  SetIsShow(false);
}

// ---- Farm popup

CDFarmData* CDFarmData::Get() { return QmContextSingleton<CDFarmData>::Get(); }

// The four entries are created with the context and refilled in place, so the filling methods use
// them without a null check.
CDFarmData::CDFarmData()
    : OneType(std::make_shared<CDFarmGetItemInfo>()),
      MultiType1(std::make_shared<CDFarmGetItemInfo>()),
      MultiType2(std::make_shared<CDFarmGetItemInfo>()),
      MultiType3(std::make_shared<CDFarmGetItemInfo>()) {}

void CDFarmData::InitFarmData(const DBC_FarmData* row) {
  if (!row) return;
  ContextUtills::IsCheckOpenCondition(row->OpenDataIdArray, row->OpenValueArray, this, false);
  SetFarmName(row->Name());
  SetFarmDesc(row->Desc());
  const CDUser* user = ClientData::MyUser();
  // The bonus is a whole-number percentage that drops fractions: 25 experience with a buff of 10
  // gives 250 / 100, shown as 2. A negative buff counts as 0.
  SetUserBuffExp(row->UserExp() * std::max(0, Buff(user, Ref_BuffDesc::BN_FARMEXP)) / 100);
  SetIsShowUserBuffExp(UserBuffExp() > 0);
  SetUserExp(row->UserExp());

  const int32_t growth = row->GrowthTime();
  // The flat reduction comes off first, then the percentages of user and pet together. A growth of
  // 600 with 60 off leaves 540, and 10 + 5 percent makes that 85 * 540 / 100 = 459. Both steps
  // stop at 0.
  const int32_t e = std::max(0, growth - Buff(user, Ref_BuffDesc::BN_FARMTIME));
  const int32_t p = Buff(user, Ref_BuffDesc::BN_FARMTIME_PERCENTAGE) + CalmPetFarmTimeBuff(user);
  int32_t s = std::max(0, (100 - p) * e / 100);
  // Only a shorter time counts as buffed. If the buffs would lengthen it, the plain growth time is
  // shown.
  SetIsShowBuffGrowthTime(s < growth);
  if (!IsShowBuffGrowthTime()) s = growth;
  SetGrowthTimeText(QmUtil::GetLabelTime(s, false));

  const Type_FarmType farmType = row->FarmType;
  const Type_MakeType makeType = row->MakeType;
  // One-to-multi farms use the multi entries for fishing and mining only. Crops go to the single
  // entry below.
  const bool multi = farmType == Type_FarmType::USEITEMTYPE || farmType == Type_FarmType::RESERVETYPE ||
                     farmType == Type_FarmType::RESERVEUSEITEMTYPE ||
                     (farmType == Type_FarmType::ONETOMULTITYPE &&
                      (makeType == Type_MakeType::FISHING || makeType == Type_MakeType::MINING));
  if (multi) {
    OneType->SetIsShow(false);
    // The section shows only if at least one entry was filled. Mining leaves out its rare items.
    SetIsShowGetItemHaveCount(SetFarmItemInfos(row, makeType != Type_MakeType::MINING));
  } else if (farmType == Type_FarmType::ONETOMULTITYPE && makeType == Type_MakeType::CROP) {
    // The single entry stands for the first product alone, and is shown only when the user owns
    // some of it.
    const int32_t n = row->GetItemIdArray.empty() ? 0 : OwnedCount(row->GetItemIdArray.front());
    SetIsShowGetItemHaveCount(n > 0);
    OneType->SetIsShow(n > 0);
    for (const auto& entry : MultiTypes()) entry->SetIsShow(false);
    SetGetItemHaveCount(n);
  } else {
    // Only the section's flag is cleared here; the entries keep their earlier contents.
    SetIsShowGetItemHaveCount(false);
  }
}

// Fills the same pop-up from ready values instead of a row. No buff is applied, so the seconds are
// shown as given, and a count of 0 hides the product.
void CDFarmData::InitData(std::string name, std::string description, int32_t exp, int32_t seconds, int32_t count) {
  SetFarmName(std::move(name));
  SetFarmDesc(std::move(description));
  SetUserExp(exp);
  SetGrowthTimeText(QmUtil::GetLabelTime(seconds, false));
  SetUserBuffExp(0);
  SetIsShowUserBuffExp(false);
  SetIsShowBuffGrowthTime(false);
  SetIsShowGetItemHaveCount(count > 0);
  OneType->SetIsShow(count > 0);
  for (const auto& entry : MultiTypes()) entry->SetIsShow(false);
  SetGetItemHaveCount(count);
}

void CDFarmData::SetGetItemHaveCount(int32_t count) { OneType->SetGetItemHaveCount(CountText(count)); }

// Base products come first, then rare ones, each id once, until the entries are used up. Base 11,
// 12, 11 with rare 12, 13 shows 11, 12, 13. Returns whether any entry was filled.
bool CDFarmData::SetFarmItemInfos(const DBC_FarmData* row, bool includeRare) {
  const auto entries = MultiTypes();
  // Has to run before the fill, or ids from the last farm would pass for duplicates and be
  // skipped.
  for (const auto& entry : entries) entry->HideInfo();
  if (!row) return false;
  size_t used = 0;
  auto fill = [&](const std::vector<int32_t>& ids) {
    for (int32_t id : ids) {
      if (used >= entries.size()) return;
      // Unused entries hold id 0, so a 0 in the table is skipped as well.
      if (IsContainItemId(id)) continue;
      entries[used++]->SetGetItemInfo(id);
    }
  };
  fill(row->GetItemIdArray);
  if (includeRare && row->MakeType != Type_MakeType::MINING) fill(row->RareItemIdArray);
  return used > 0;
}

bool CDFarmData::IsContainItemId(int32_t itemId) const {
  const auto entries = MultiTypes();
  return std::any_of(entries.begin(), entries.end(), [&](const auto& e) { return e->ItemId == itemId; });
}

// ---- Booster popup

CDAmpouleData* CDAmpouleData::Get() { return QmContextSingleton<CDAmpouleData>::Get(); }

void CDAmpouleData::InitAmpouleData(const DBC_ItemData* item, int32_t count) {
  if (!item) return;
  SetAmpouleName(item->Name());
  // Only the first buff is shown, and it needs an entry in both the kind and the value array.
  if (item->BuffDescArray && !item->BuffDescArray->empty() && !item->BuffDescValueArray.empty()) {
    const Ref_BuffDesc kind = item->BuffDescArray->front();
    const int32_t value = item->BuffDescValueArray.front();
    const DBC_BuffDesc* buff = DBC_BuffDesc::GetData(kind, false);
    const DBC_ValueFormatType* format = buff ? DBC_ValueFormatType::GetData(buff->ValueFormat, false) : nullptr;
    if (buff && format) {
      const std::string formatted = QmUtil::GetBuffValueFormat(format, value);
      // When the description has the value built in, the separate value label is emptied so that
      // the number does not appear twice.
      if (buff->ValueInDesc()) {
        SetBuffName(rt::Format(buff->ToolTipDesc(), {formatted}));
        SetBuffNameValue(std::string());
      } else {
        SetBuffName(buff->ToolTipDesc());
        SetBuffNameValue(formatted);
      }
    }
  }
  SetItemCurrentCount(count);
}

// ---- Mine slot

void CDMineSlot::SetIcon(Type_AtlasType atlas, std::string name) {
  SetSlotIconAtalsType(atlas);
  SetSlotIconName(std::move(name));
}

// Icon from the table row alone, without a running farm. Rows of the reserve-with-item type show
// the item they use; if it has no row, the icon stays as it was and the result is still true.
bool CDMineSlot::SetMineSlotData(const DBC_FarmData* row) {
  if (!row) return false;
  if (row->FarmType == Type_FarmType::RESERVEUSEITEMTYPE) {
    if (const DBC_ItemData* used = DBC_ItemData::GetData(row->UseItemId(), false)) SetIcon(used->AtlasType, used->IconId());
  } else {
    SetIcon(row->AtlasType, row->IconId());
  }
  return true;
}

// Icon of the farm in the slot: the product once complete, the used item or the farm's own icon
// before that. Without a farm or row it returns false, and the icon stays untouched.
bool CDMineSlot::SetMinSlotFarmData(CDFarm* farm) {
  const DBC_FarmData* row = farm ? farm->FarmData() : nullptr;
  if (!row) {
    SetIsUsingAmpoule(false);
    return false;
  }
  const bool complete = farm->CurrentStatus() == CDFarm::eStatus::Complete;
  if (complete) {
    // The first base product stands for the harvest, or the first rare one if there is none. An id
    // without an item row ends in the placeholder icon.
    const int32_t product = !row->GetItemIdArray.empty() ? row->GetItemIdArray.front() : FirstOf(row->RareItemIdArray);
    if (const DBC_ItemData* item = DBC_ItemData::GetData(product, false))
      SetIcon(item->AtlasType, item->IconId());
    else
      SetIcon(Type_AtlasType::ICONATLAS, kDummyIcon);
  } else if (row->FarmType == Type_FarmType::RESERVEUSEITEMTYPE) {
    if (const DBC_ItemData* used = DBC_ItemData::GetData(row->UseItemId(), false)) SetIcon(used->AtlasType, used->IconId());
  } else {
    SetIcon(row->AtlasType, row->IconId());
  }
  // The booster mark goes out at completion, even though the farm still holds the booster's id.
  SetIsUsingAmpoule(farm->IsAmpouleItem() && !complete);
  return true;
}
