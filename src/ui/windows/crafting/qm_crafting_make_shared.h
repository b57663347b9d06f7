#pragma once
// What the crafting make window and its reform twin do alike: the stepped count slider, the
// crafting object's position check, their mode opening beside the crafting list, the favourite,
// the way back to the list, the close and what their hiding gives back to the field; the
// material rows, the possession limit, the cash question, the answer kept for the loading bar
// and the wait for the bar.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "runtime/engine/object.h"
#include "runtime/engine/routine.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "context/crafting/cd_item_material_slot.h"

namespace rt::ui {
class UISlider;
}
enum class eQmUIMode : int32_t;
enum class eCommonResponse : int32_t;
struct LevelUpInfo;
struct Res_OrvikSubInfo;
class CDUser;
class QmUIItemMaterialSlot;
namespace Quenmar::GameData {
class DBC_CraftingData;
enum class Ref_CmdResult : int32_t;
}  // namespace Quenmar::GameData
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
// In the start tutorial the count slider does not take touches.
void LockSliderInTutorial(rt::ui::UISlider* slider);

// Each material row shows the context of its place (none past the list's end).
void BindMaterialSlots(const std::vector<rt::Ref<QmUIItemMaterialSlot>>& rows, const CDItemMaterialSlot::List& slots);
// The player may hold count more of the item; else the possession limit's message shows.
bool WithinPossessionLimit(const CDUser& me, int32_t itemId, int32_t count);
// Asks whether to pay price in cash; nothing shows without the cash price row.
void AskCashPay(int64_t price, QmMsgBoxCallback answer);

// How a make answer other than success is handled: connection failures pass to the common
// handling, other refusals to the next handler; none for success.
std::optional<eCommonResponse> UnsuccessfulAnswer(Quenmar::GameData::Ref_CmdResult code);
// A successful answer arrived: the level-ups move from the reply to levelUps (the result window
// shows them once the result has ended, not the common handling), the loading bar may finish and
// the helpers hear that a craft completed.
void KeepAnswer(const Res_OrvikSubInfo* subInfo, std::vector<std::shared_ptr<LevelUpInfo>>& levelUps);
// The make asked of the offline game; the handle ends with its answer.
rt::RoutineHandle SendLocalMake(int32_t craftingId, int32_t count);
// After the request: without an answer kept the bar ends at once (no wait key or mode stays
// behind), else this waits until the bar has finished.
rt::Routine WaitForLoadingBar(bool answered);

}  // namespace QmCraftingMakeShared
