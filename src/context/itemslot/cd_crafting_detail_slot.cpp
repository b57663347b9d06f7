/*
 * Turns one recipe into the display state of a crafting slot. Setting a recipe fills the icon and
 * toggle, then derives the open flag and the makeable count from the current user. The recipe
 * pointer is kept, so the same refresh can run alone after the user's holdings change.
 */
#include "context/itemslot/cd_crafting_detail_slot.h"

#include "context/client_data.h"
#include "context/user/cd_user.h"
#include "gamedata/items/crafting_tables.h"
#include "runtime/base/members.h"

using namespace Quenmar::GameData;

RT_RECORD(CDCraftingDetailSlot, rt::binding::Context, QM_BIND_FIELD(IsShowCraftingSlot),
          QM_BIND_FIELD(IsOpenCrafting), QM_BIND_FIELD(CraftingMakePossibleCount),
          QM_BIND_FIELD(IsCraftingMakePossible), QM_BIND_FIELD(IsShowCount), QM_BIND_FIELD(CraftingIconName),
          QM_BIND_FIELD(IsToggle))

bool CDCraftingDetailSlot::EnableAddCountBuff() const { return dbcCraftingData && dbcCraftingData->CraftMax() > 1; }

void CDCraftingDetailSlot::SetCraftingDetailSlot(const DBC_CraftingData* recipe) {
  dbcCraftingData = recipe;
  SetIsShowCraftingSlot(recipe != nullptr);
  // A null recipe only hides the slot; icon, counts and toggle keep their earlier values.
  if (!recipe) return;
  SetCraftingIconName(recipe->IconId());
  UpdateCraftingDetailSlotInfo();
  SetIsToggle(false);
}

int32_t CDCraftingDetailSlot::CountMakeable() const {
  const CDUser* user = ClientData::MyUser();
  if (!user || !dbcCraftingData) return 0;
  return user->GetMakePossibleCount(&dbcCraftingData->GetItemIdArray, &dbcCraftingData->GetItemValueArray,
                                    &dbcCraftingData->ReqItemIdArray, &dbcCraftingData->ReqItemValueArray);
}

void CDCraftingDetailSlot::UpdateCraftingDetailSlotInfo() {
  const CDUser* user = ClientData::MyUser();
  bool open = true;
  if (dbcCraftingData && user) {
    const auto& ids = dbcCraftingData->OpenDataIdArray;
    const auto& values = dbcCraftingData->OpenValueArray;
    // Stops at the first condition that fails. An id without a matching value is tested with 0:
    // three ids and two values test the third with 0.
    for (size_t i = 0; i < ids.size() && open; ++i)
      open = user->IsOpenCondition(ids[i], i < values.size() ? values[i] : 0);
  }
  SetIsOpenCrafting(open);
  const int32_t count = CountMakeable();
  SetCraftingMakePossibleCount(count);
  SetIsCraftingMakePossible(count > 0);
  SetIsShowCount(count > 0);
}
