/*
 * Judges open and buy conditions for the current player, and catalogues the bindable members of
 * context classes. Both checks take an optional panel: they clear its lines, add new ones while
 * judging and store the overall result in it, and they return the same answer with or without it.
 * The catalogue of a type is built on first request and kept in a registry until the reset.
 */
#include "context/condition/context_utills.h"

#include <cstdlib>

#include "context/client_data.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "context/user/derived_access.h"
#include "foundation/neighbour_services.h"
#include "gamedata/items/item_data.h"
#include "gamedata/items/item_type_tables.h"
#include "gamedata/pets_shops/shop_enums.h"
#include "gamedata/tables/open_tables.h"
#include "runtime/base/format.h"
#include "runtime/base/members.h"
#include "runtime/binding/property.h"
#include "assets/qm_reset_stage.h"

using namespace Quenmar::GameData;

RT_RECORD(CDUIOpenConditionItem, rt::binding::Context, QM_BIND_FIELD(IsConditionOk),
          QM_BIND_FIELD(Description), QM_BIND_FIELD(IconAtlas), QM_BIND_FIELD(IconName),
          QM_BIND_FIELD(IsShowIconSprite), QM_BIND_FIELD(Item_ID))
RT_RECORD(CDUIOpenConditionRoot, rt::binding::Context, QM_BIND_FIELD(IsOpenConditionOk),
          QM_BIND_FIELD(IconName), QM_BIND_FIELD(AtlasType), QM_BIND_FIELD(OpenDesc),
          RT_FIELD_AS("OpenConditionItemCollection", _privateOpenConditionItemCollection))

CDUIOpenConditionItem::CDUIOpenConditionItem(bool isOk, std::optional<std::string> desc,
                                             const DBC_OpenData* row, int32_t openValue) {
  SetIsConditionOk(isOk);
  SetDescription(std::move(desc));
  SetIsShowIconSprite(true);
  // The buy check passes no row for its lines, which then carry only the text and the state.
  if (!row) return;
  const DBC_OpenType* type = DBC_OpenType::GetData(row->OpenType(), false);
  // An open type missing from its table gets an empty icon name, Max as atlas and item 0.
  if (!type) {
    SetIconName(std::string());
    SetIconAtlas(Type_AtlasType::Max);
    SetItem_ID(0);
    return;
  }
  SetIconName(type->MediumIcon());
  SetIconAtlas(type->AtlasType());
  if (row->OpenType() == Ref_OpenType::HAVEITEMGRADE) {
    const int32_t next = QmDerivedAccess::GetNextGradeItemID(row->ItemGroupId(), openValue);
    // Item_ID is set only for a positive id that has item data; otherwise it keeps its initial
    // value.
    if (next > 0 && DBC_ItemData::GetData(next, false)) SetItem_ID(next);
  } else {
    SetItem_ID(row->OpenType() == Ref_OpenType::HAVEITEM ? row->ItemId() : 0);
  }
}

bool ContextUtills::IsCheckOpenCondition(const std::vector<int32_t>& ids, const std::vector<int32_t>& values,
                                         CDUIOpenConditionRoot* panel, bool isopenLevel) {
  if (panel) panel->OpenConditionItemCollection().Clear();
  const CDUser* user = ClientData::MyUser();
  bool all = true;
  // Ids and values pair up by index and the shorter list ends the loop: ids {1, 2} with values {5}
  // check only id 1. Without a pair the result is true.
  for (size_t i = 0; i < ids.size() && i < values.size(); ++i) {
    const int32_t v = values[i];
    const DBC_OpenData* row = DBC_OpenData::GetData(ids[i], false);
    // A missing row counts as met even without a player, while an existing row fails when there is
    // none.
    const bool ok = !row || (user && IsOpenConditionMet(*user, row, v, isopenLevel));
    if (panel) {
      std::optional<std::string> desc;
      if (row) desc = rt::Format(row->Desc(), {v});
      panel->OpenConditionItemCollection().Add(std::make_shared<CDUIOpenConditionItem>(ok, desc, row, v));
    }
    // No early exit after a failure, because the panel has to list the remaining conditions too.
    all = all && ok;
  }
  if (panel) panel->SetIsOpenConditionOk(all);
  return all;
}

bool ContextUtills::IsCheckBuyCondition(const DBC_ItemData* item, int32_t current, int32_t add, int32_t limit,
                                        int32_t decoPoint, Type_BuyMethodType method,
                                        CDUIOpenConditionRoot* panel) {
  // Reaching the limit exactly is allowed: with limit 10 and current 8, adding 2 passes and adding
  // 3 fails.
  const bool limitOk = limit >= current + add;
  if (panel) {
    panel->OpenConditionItemCollection().Clear();
    panel->OpenConditionItemCollection().Add(std::make_shared<CDUIOpenConditionItem>(
        limitOk, rt::Format(QmNeighbourServices::GameString(1018), {current, limit}), nullptr, 0));
    // The share group line only informs, so it is marked as met whatever the limit test gave.
    if (item && item->LimitShareGroupId() != 0)
      if (const DBC_LimitShareGroup* share =
              QmDerivedAccess::GetLimitShareGroupData(item->LimitShareGroupId(), item->ItemId()))
        panel->OpenConditionItemCollection().Add(
            std::make_shared<CDUIOpenConditionItem>(true, share->TooltipDesc(), nullptr, 0));
  }
  // Points are tested for BUYEDITMODE alone; other methods pass. An edit-mode purchase without a
  // player fails.
  bool decoOk = true;
  if (method == Type_BuyMethodType::BUYEDITMODE) {
    const CDUser* user = ClientData::MyUser();
    decoOk = user && user->Profile->IsRangeDecoPoint(decoPoint);
  }
  // Shown for any points other than 0, whatever the method, so the line can stand there as met
  // without a test. The text carries the amount without its sign: -30 appears as 30.
  if (panel && decoPoint != 0)
    panel->OpenConditionItemCollection().Add(std::make_shared<CDUIOpenConditionItem>(
        decoOk, rt::Format(QmNeighbourServices::GameString(1019), {std::abs(decoPoint)}), nullptr, 0));
  const bool result = limitOk && decoOk;
  if (panel) panel->SetIsOpenConditionOk(result);
  return result;
}

// ---- Member catalogue

namespace {
// Each info is a heap object of its own, so pointers given out by GetContextInfo stay valid while
// further types are added.
std::map<const rt::TypeInfo*, std::unique_ptr<ContextClassInfo>>& Registry() {
  static std::map<const rt::TypeInfo*, std::unique_ptr<ContextClassInfo>> registry;
  return registry;
}

bool IsContextType(const rt::TypeInfo& type) {
  return type.IsRecord() && type.DerivesFrom(rt::TypeOf<rt::binding::Context>());
}
bool IsPropertyType(const rt::TypeInfo& type) {
  return type.IsRecord() && type.DerivesFrom(rt::TypeOf<rt::binding::PropertyBase>());
}
}  // namespace

std::unique_ptr<ContextClassInfo> ContextUtills::MakeContextInfo(const rt::TypeInfo& type) {
  auto info = std::make_unique<ContextClassInfo>(type);
  auto add = [&](const rt::MemberInfo& member) {
    const rt::TypeInfo* memberType = &member.Type();
    // A member held by plain pointer is catalogued under the type it points to; a pointer without
    // a known element type is left out.
    if (memberType->Kind() == rt::TypeKind::Pointer) memberType = memberType->Element();
    if (!memberType) return;
    const std::string name = member.Name();
    if (IsContextType(*memberType)) {
      info->AddMember(name, *memberType);
    } else if (IsPropertyType(*memberType) && name.ends_with("Property")) {
      std::string shown = name;
      // Each occurrence goes, not just the ending: "PropertyCountProperty" becomes "Count". The 8
      // is the length of "Property".
      for (size_t at; (at = shown.find("Property")) != std::string::npos;) shown.erase(at, 8);
      info->AddMember(shown, *memberType);
    }
  };
  // Properties first, then fields.
  for (const rt::MemberInfo* member : type.Members())
    if (member->IsProperty()) add(*member);
  for (const rt::MemberInfo* member : type.Members())
    if (member->IsField()) add(*member);
  return info;
}

const ContextClassInfo* ContextUtills::GetContextInfo(const rt::TypeInfo& type) {
  // Refused before the registry is touched, so other types leave no empty slot behind.
  if (!IsContextType(type)) return nullptr;
  // operator[] creates a null slot for a new type, which the next line takes as not built yet.
  auto& slot = Registry()[&type];
  if (!slot) slot = MakeContextInfo(type);
  return slot.get();
}

// Frees the infos, so pointers obtained from GetContextInfo must not be used after this.
void ContextUtills::ResetForTests() { Registry().clear(); }
RT_GLOBAL_RESET(kQmResetStageContext, "ContextUtills::ResetForTests", &ContextUtills::ResetForTests)
