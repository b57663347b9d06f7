/*
 * Fills four callbacks of a recipe row's record with lambdas that capture nothing, so none of them
 * depends on the record or on the place that filled it. Selecting and making go through the asks
 * object, which is looked up when the callback runs.
 */
#include "ui/windows/crafting/qm_crafting_recipe_rows.h"

#include <functional>
#include <memory>
#include <utility>

#include "context/crafting/cd_crafting_window_asks.h"
#include "context/home/cd_field_object.h"
#include "context/itemslot/cd_crafting_detail_slot.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "gamedata/items/crafting_tables.h"
#include "runtime/engine/game_object.h"
#include "runtime/ui/widgets/ui_widget.h"
#include "ui/windows/home_edit/qm_ui_room_edit_handler.h"
#include "ui/windows/qm_window_ask_open.h"

using Quenmar::GameData::DBC_CraftingData;

void QmGiveCraftingRecipeHandlers(QmUILayoutCraftingDetailSlot::ItemSlotData& record) {
  record.OnSelect = [](int32_t craftId) { CDCraftingWindowAsks::Get().SetSelectSlot(craftId); };
  record.OnMake = [](const std::shared_ptr<CDCraftingDetailSlot>& entry) {
    CDCraftingWindowAsks& asks = CDCraftingWindowAsks::Get();
    // The crafting object is read at the press, not when the row was filled, so the make window
    // gets the list's current one.
    QmOpenByAsk(asks.MakeRecipe, entry, asks.CurrentCraftingObject());
  };
  record.OnLeaveEditMode = [](std::function<void()> afterCancel) {
    // A handler made in code, as the edit buttons' own.
    rt::GameObject* go = rt::GameObject::Create("RoomEditCancel");
    go->AddComponent<QmUIRoomEditHandler>()->EditModeCancel(std::move(afterCancel));
    // The object only carries the handler for this one call and is gone before the callback
    // returns.
    rt::Object::DestroyImmediate(go);
  };
  record.OnCraftAt = [](const std::shared_ptr<CDCraftingDetailSlot>& entry, const std::shared_ptr<CDFieldObject>& object) {
    // The recipe gives the craft type and id, the object its item id; with one missing, nothing
    // closes or opens.
    if (!entry || !entry->dbcCraftingData || !object) return;
    QmUiServices::CloseWindow(eQmWindowType::invenroty_popup_info);
    const DBC_CraftingData& row = *entry->dbcCraftingData;
    CDCraftingWindowAsks& asks = CDCraftingWindowAsks::Get();
    QmOpenByAsk(asks.SetCraftingDetail, static_cast<int32_t>(row.CraftType), object->Item_ID, object, false, false);
    asks.SetFocusCraftId(row.CraftId());
    QmOpenByAsk(asks.MakeRecipe, entry, object);
  };
}
