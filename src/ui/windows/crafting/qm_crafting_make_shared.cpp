/*
 * Holds the steps that the make window and the reform window have in common, as free functions
 * that take the UI mode, slider or rows to work on. They cover opening and closing the modes, the
 * favourite star, the make count, the checks before a request and the handling of its answer.
 * State passes between them through other objects: KeepAnswer marks the loading window and the NPC
 * manager, WaitForLoadingBar then waits for that window to complete, and Close uses up the NPC
 * mark. Whether the crafting list is on the mode stack decides how the windows open, go back and
 * close.
 */
#include "ui/windows/crafting/qm_crafting_make_shared.h"

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/util/qm_util_widgets.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/physics/collider.h"
#include "runtime/ui/controls/ui_slider.h"
#include "context/client_data.h"
#include "context/crafting/cd_crafting_make.h"
#include "context/crafting/cd_reform_make.h"
#include "context/field/qm_field_world.h"
#include "context/home/cd_field.h"
#include "context/home/cd_field_object.h"
#include "context/home/cd_home.h"
#include "context/user/cd_user.h"
#include "field_ai/qm_npc_manager.h"
#include "field/grid/constants.h"
#include "field/placement/object_manager.h"
#include "field/placement/qm_placement_object.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/items/crafting_tables.h"
#include "gamedata/items/item_data.h"
#include "gamedata/tables/price_reward_type.h"
#include "gamedata/tables/ref_cmd_result.h"
#include "gamedata/tables/ref_message_box.h"
#include "gamedata/world/world_enums.h"
#include "network/json/qm_net_function.h"
#include "network/messages/orvik_envelope.h"
#include "network/qm_command_function.h"
#include "network/qm_network_etc_data.h"
#include "offline/qm_local_requests.h"
#include "requests/qm_request_local_commands.h"
#include "characters/handler/qm_object_handler.h"
#include "field/objects/qm_friend_avatar_manager.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui_base/kit/displays/qm_ui_small_item_displays.h"
#include "context/crafting/cd_crafting_window_asks.h"
#include "ui/windows/qm_window_ask_open.h"
#include "ui/windows/crafting/qm_ui_window_crafting_loading.h"
#include "ui_base/framework/qm_borrowed_context.h"

using namespace Quenmar::GameData;

namespace QmCraftingMakeShared {

namespace {

// The parameters are plain values because the routine goes on after ToggleFavorite has returned.
// The direction is fixed at the start and compared with the result at the end.
rt::Routine FavoriteRoutine(bool remove, int32_t craftId, bool reform) {
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::_SetFavorite);
  QmNetworkEtcData* etc = QmNetworkEtcData::Get();
  if (!etc) co_return;
  const std::string key = std::to_string(craftId);
  rt::RoutineHandle request = remove ? etc->RequestRemoveEtcData(eEtcDataType::FavoriteCraft, key, nullptr)
                                     : etc->RequestSetEtcData(eEtcDataType::FavoriteCraft, key, "", nullptr);
  co_await request;
  // Released by hand as soon as the request is over, so that the message and the list refresh do
  // not run under the packet wait.
  hold.Release();
  // What the server kept decides the star; a refused change was reported by the result handling.
  etc = QmNetworkEtcData::Get();
  // The presence of the key is the whole favourite mark. If the manager went away during the wait,
  // the craft counts as not a favourite.
  const bool now = etc && etc->HasLoadedValue(eEtcDataType::FavoriteCraft, key);
  CDCraftingMake* screen = reform ? CDReformMake::Get() : CDCraftingMake::Get();
  screen->SetIsFavoriteCrafting(now);
  // The two differ exactly when the change took hold. Removing gives remove true and now false, so
  // the Off message shows; if the removal was refused, both are true and no message appears.
  if (now != remove) QmString::MsgBox(now ? Ref_MessageBox::Crafting_Favorite_On : Ref_MessageBox::Crafting_Favorite_Off);
  CDCraftingWindowAsks::Get().SetFocusCraftId(craftId);
  CDCraftingWindowAsks::Get().UpdateCraftingDetailList();
}
}  // namespace

// True for a mode anywhere on the stack, not just the current one.
bool ModeOnStack(eQmUIMode mode) {
  const std::vector<eQmUIMode> stack = QmUIMode::Array();
  return std::find(stack.begin(), stack.end(), mode) != stack.end();
}

// Turns the slider's 0 to 1 position into a count from 1 to numberOfSteps. With 5 steps the stops
// 0, 0.25, 0.5, 0.75 and 1 give 1, 2, 3, 4 and 5; for example 0.5 * 5 = 2.5, cut to 2, plus 1.
int32_t SliderCount(const rt::ui::UISlider* slider) {
  if (!slider) return 1;
  const float value = slider->value();
  const int32_t steps = slider->numberOfSteps;
  if (value <= 0) return 1;
  // The full position needs its own case, since the formula below would give one more than the
  // number of steps.
  if (value == 1.0f) return steps;
  return static_cast<int32_t>(value * static_cast<float>(steps)) + 1;
}

void StepSlider(rt::ui::UISlider* slider, int direction) {
  QmUtil::MoveSliderSteps(slider, static_cast<float>(direction));
}

// With no object manager or no object of this type there is nothing to be misplaced, so the answer
// is true. False means that an object was found and its position failed the check, which is also
// reported.
bool CraftObjectStandsRight(int32_t craftType) {
  ObjectManager* objects = ObjectManager::instance();
  QmPlacementObject* at = objects ? objects->GetCraftObject(craftType) : nullptr;
  if (!at || objects->CheckPositionCorrect(at, QmObjectType::CRAFTING)) return true;
  Quenmar::Network::QmNetFunction::CrashReport("ObjectManager.CheckPositionCorrect", "CRAFTING");
  return false;
}

// A make window opened alone, or over a list already on the stack, adds only its own mode.
// Otherwise both are begun with the list first, so that it lies beneath the make window.
void BeginMakeMode(eQmUIMode makeMode, bool alone) {
  if (alone || ModeOnStack(eQmUIMode::Craft_Select)) QmUIMode::Begin(makeMode, QmUIMode::useWindowTask);
  else QmUIMode::BeginList(QmUIMode::useModeTask, {eQmUIMode::Craft_Select, makeMode});
}

void ToggleFavorite(int32_t craftId, bool reform) {
  QmNetworkEtcData* etc = QmNetworkEtcData::Get();
  if (!etc) return;
  const bool remove = etc->HasLoadedValue(eEtcDataType::FavoriteCraft, std::to_string(craftId));
  // Outside the window: its show and hide actions stop its own routines, and the hold must end.
  if (QmTask* task = QmTask::Get()) task->StartCoroutine(FavoriteRoutine(remove, craftId, reform));
}

// With the list on the stack, or without a recipe row, ending the make mode is enough. Otherwise
// the make window was opened without the list, so the list is opened on the first field object of
// the recipe's group.
void BackToCraftingSelect(eQmUIMode makeMode, const DBC_CraftingData* row, std::shared_ptr<CDFieldObject>& object) {
  if (ModeOnStack(eQmUIMode::Craft_Select) || !row) {
    QmUIMode::End(makeMode, QmUIMode::useWindowTask);
    return;
  }
  const CDUser* me = ClientData::MyUser();
  const std::shared_ptr<CDField> field = me && me->Home ? me->Home->CurrentField() : nullptr;
  // A missing user, home or field ends up as an empty list and so at the same return as a field
  // without a fitting object.
  const auto objects = field ? field->GetFieldObjectsByItemGroupId(row->CraftObjGroupId())
                             : std::vector<std::shared_ptr<CDFieldObject>>{};
  const std::shared_ptr<CDFieldObject> first = objects.empty() ? nullptr : objects.front();
  const DBC_ItemData* item = first ? first->ItemData() : nullptr;
  // Leaves before anything is changed: the make window stays up and the caller's object is kept.
  if (!item || item->ItemGroupId() != row->CraftObjGroupId()) return;
  // Writes to the caller's own pointer, which from here on names the object the list is opened
  // for.
  object = first;
  QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::IsInstancing() ? QmUIGlobalWindowMgr::Get() : nullptr;
  const std::string batch = "BackToCraftingSelectProcess";
  // The same batch name must be used to begin and to end. The end of the make mode and the opening
  // of the list fall between the two and are handled as one change.
  if (mgr) mgr->BeginShowHideBatchProcessing(batch);
  QmUIMode::End(makeMode, 0);
  QmOpenByAsk(CDCraftingWindowAsks::Get().SetCraftingDetail, static_cast<int32_t>(row->CraftType), first->Item_ID, first, false, false);
  // The focus comes after the opening, because there must be a list to take it.
  CDCraftingWindowAsks::Get().SetFocusCraftId(row->CraftId());
  if (mgr) mgr->EndShowHideBatchProcessing(batch, QmUIModeArgs(eQmUIMode::Craft_Select, eQmUIMode::None), true);
}

void Close(eQmUIMode makeMode) {
  if (ModeOnStack(eQmUIMode::Craft_Select)) {
    QmUIMode::EndList(QmUIMode::useWindowTask, {makeMode, eQmUIMode::Craft_Select});
    // The crafting zoom is kept when the list is marked to reopen, as it would be needed again.
    if (!CDCraftingWindowAsks::Get().IsMoveAterEnd()) CDCraftingWindowAsks::Get().RollBackCraftingCamera();
  } else {
    QmUIMode::End(makeMode, QmUIMode::useWindowTask);
  }
  IQmFieldWorld& world = FieldWorldSeam().Get();
  if (!world.HasNpcManager()) return;
  world.SetSummonNPCActive(true, true);
  // KeepAnswer sets this mark after a make. Clearing it here plays the craft action once per
  // close, even if several makes went before.
  if (QmNPCManager* npcs = QmNPCManager::Instance(); npcs && npcs->hasCraftComplete) {
    world.SetRandomSummonNPCAction(static_cast<int32_t>(Type_SummonNpcActionType::CRAFT), 0);
    npcs->hasCraftComplete = false;
  }
}

void OnHidden(eQmUIMode makeMode, bool recipeCrafting) {
  // A window that is merely hidden keeps its mode on the stack, and the guide keeps its steps.
  // They are dropped only once the mode has ended.
  if (!ModeOnStack(makeMode)) CDCraftingWindowAsks::Get().ClearStep();
  // While either crafting mode remains, the field characters stay as they are. If the list is now
  // the current mode, it is marked to reopen. A recipe craft skips this and brings the characters
  // back at once.
  if (!recipeCrafting && (ModeOnStack(eQmUIMode::Craft_Select) || ModeOnStack(makeMode))) {
    if (QmUIMode::Current() == eQmUIMode::Craft_Select) CDCraftingWindowAsks::Get().SetMoveAterEnd(true);
    return;
  }
  if (QmObjectHandler* mine = QmObjectHandler::UniqueRoomCharHandler()) mine->SetIsObjectActive(true);
  if (QmFriendAvatarManager::IsInstancing()) QmFriendAvatarManager::GET()->SetActiveAll(true);
}

void LockSliderInTutorial(rt::ui::UISlider* slider) {
  if (!slider) return;
  // Set on every call, not just in the tutorial, so that a slider locked earlier becomes usable
  // again.
  if (auto* collider = slider->GetGameObject()->GetComponent<rt::Collider>())
    collider->SetEnabled(!Constants::IsStartTutorial);
}

// The rows lead: with 5 rows and 3 slots, rows 3 and 4 get null, which clears what an earlier
// recipe left there. Slots beyond the last row are not shown.
void BindMaterialSlots(const std::vector<rt::Ref<QmUIItemMaterialSlot>>& rows, const CDItemMaterialSlot::List& slots) {
  for (size_t i = 0; i < rows.size(); ++i)
    if (QmUIItemMaterialSlot* row = rows[i].Get()) row->SetContext(i < slots.size() ? slots[i] : nullptr);
}

bool WithinPossessionLimit(const CDUser& me, int32_t itemId, int32_t count) {
  if (me.IsEnoughLimitCount(itemId, count)) return true;
  // The message needs the item's row for its limit number. Without a row the result is still
  // false, but nothing is shown.
  if (const DBC_ItemData* item = DBC_ItemData::GetData(itemId, false))
    QmString::MsgBox(Ref_MessageBox::Item_Make_Failed_Possession_Limit, {},
                     {me.GetItemLimitCount(item->LimitCntLevelArray, item->LimitCntArray)});
  return false;
}

void AskCashPay(int64_t price, QmMsgBoxCallback answer) {
  const DBC_PriceType* cash = DBC_PriceType::GetData(Ref_PriceType::CASH, false);
  // Without the price row no question is asked and the callback is never run, so a caller must not
  // count on an answer.
  if (!cash) return;
  QmString::MsgBox(Ref_MessageBox::Cash_Pay_Ask, std::move(answer), {price, std::string(cash->Name())});
}

// An empty result means success, and the caller goes on with the answer. The three connection
// failures are tested first because they also differ from SUCCESS and would otherwise become
// NextExecute.
std::optional<eCommonResponse> UnsuccessfulAnswer(Ref_CmdResult code) {
  if (code == Ref_CmdResult::SERVER_TIMEOUT || code == Ref_CmdResult::CONNECT_ERROR ||
      code == Ref_CmdResult::SERVER_CONNECT_FAILED)
    return eCommonResponse::PassThrough;
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  return std::nullopt;
}

void KeepAnswer(const Res_OrvikSubInfo* subInfo, std::vector<std::shared_ptr<LevelUpInfo>>& levelUps) {
  // Cleared before the test, so an answer without level-ups does not leave those of the previous
  // make.
  levelUps.clear();
  if (subInfo && subInfo->levelUpInfos) {
    for (const auto& info : *subInfo->levelUpInfos) levelUps.push_back(info);
    // The list is taken off the answer once its entries are copied, so a later reader of the same
    // answer finds no level-ups to show again.
    const_cast<Res_OrvikSubInfo*>(subInfo)->levelUpInfos.reset();
  }
  // This says only that the answer has arrived. The bar finishes by itself and sets IsComplete,
  // the flag WaitForLoadingBar looks at.
  if (QmUIWindowCraftingLoading* loading = QmUIMode::WindowCraftingLoading()) loading->IsProcessEnd = true;
  if (QmNPCManager* npcs = QmNPCManager::Instance()) npcs->hasCraftComplete = true;
}

rt::RoutineHandle SendLocalMake(int32_t craftingId, int32_t count) {
  auto command = std::make_shared<REQ_CRAFTING_MAKEITEM>();
  command->MakeCraftingID = craftingId;
  command->MakeItemCount = count;
  return QmSendLocalCommand(command);
}

// Meant to be awaited after the request. Without an answer the bar is told of the failure and the
// routine ends at once instead of waiting for a completion.
rt::Routine WaitForLoadingBar(bool answered) {
  if (!answered) {
    if (QmUIWindowCraftingLoading* loading = QmUIMode::WindowCraftingLoading()) loading->SetProcessFailed();
    co_return;
  }
  while (true) {
    // Fetched again on each frame because the window may go away during the wait; a missing window
    // ends the loop just as a completed bar does.
    QmUIWindowCraftingLoading* loading = QmUIMode::WindowCraftingLoading();
    if (!loading || loading->IsComplete) break;
    rt::NextFrame frame;
    co_await frame;
  }
}

}  // namespace QmCraftingMakeShared
