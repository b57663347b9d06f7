#pragma once
// The field's crafting action: the character at a crafting tool or a shared crafting spot
// opens the crafting list for it.

#include <cstdint>
class IQmSpotCharacter;
class QmFieldActionCtrl;

namespace QmCraftingSpotAction {

void StartCrafting(QmFieldActionCtrl& spot, IQmSpotCharacter* character, int32_t craftType);

}  // namespace QmCraftingSpotAction
