#pragma once
// What the crafting make window and its reform twin do alike: the stepped count slider, the
// crafting object's position check, their mode opening beside the crafting list, the favourite,
// the way back to the list, the close and what their hiding gives back to the field.

#include <cstdint>
#include <memory>

#include "runtime/engine/routine.h"

namespace rt::ui {
class UISlider;
}
enum class eQmUIMode : int32_t;
namespace Quenmar::GameData {
class DBC_CraftingData;
}
class CDCraftingMake;
class CDFieldObject;

namespace QmCraftingMakeShared {

bool ModeOnStack(eQmUIMode mode);
// 1 without a slider or at value 0, the last step at value 1, else the integer part of
// value x steps, plus one.
int32_t SliderCount(const rt::ui::UISlider* slider);
// One step up (+1) or down (-1), within 0 and 1; a one-step slider does not move.
void StepSlider(rt::ui::UISlider* slider, int direction);
// The first placed object of the crafting kind stands where it may (the check shows its own
// message); a wrong position is also reported to the crash log.
bool CraftObjectStandsRight(int32_t craftType);
// The make mode alone over the crafting list (or for recipe crafting), else both together.
void BeginMakeMode(eQmUIMode makeMode, bool alone);
// The favourite mark of a craft id flipped on the server, then shown (on the screen's context)
// as the server kept it.
void ToggleFavorite(int32_t craftId, bool reform);
// Back to the crafting list: with the list on the stack (or no row) the make mode just ends;
// otherwise on the home's first object of the row's group (`object` becomes it; nothing
// happens without one).
void BackToCraftingSelect(eQmUIMode makeMode, const Quenmar::GameData::DBC_CraftingData* row,
                          std::shared_ptr<CDFieldObject>& object);
void Close(eQmUIMode makeMode);
void OnHidden(eQmUIMode makeMode, bool recipeCrafting);

}  // namespace QmCraftingMakeShared
