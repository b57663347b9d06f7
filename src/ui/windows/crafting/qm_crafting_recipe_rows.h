#pragma once
// What a recipe row does wherever it is listed (the crafting list's, the item information's and
// the upgrade result's): the list, when made, selects the recipe; the make window opens at the
// list's crafting object; the go-to-crafting closes the item info and opens the list and the
// make window at a placed crafting object. They reach those windows through CDCraftingWindowAsks.

#include "ui/slots/economy/qm_ui_layout_crafting_detail_slot.h"

void QmGiveCraftingRecipeHandlers(QmUILayoutCraftingDetailSlot::ItemSlotData& record);
