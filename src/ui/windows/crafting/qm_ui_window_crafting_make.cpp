/*
 * Takes a recipe from its set-up on screen to a finished craft. SetCraftingMakeWindow binds the
 * recipe and sizes the count slider, and OnButton_MakeItem checks the chosen count before queuing
 * _MakeItem. That routine shows the loading bar, sends the request and waits for both. The answer
 * handlers don't touch the window: they leave the result in the shared Pending record, which
 * Res_MakeItemProcess takes and applies once the bar is done. Set-up and refresh share one path,
 * told apart by flags.
 */
#include "ui/windows/crafting/qm_ui_window_crafting_make.h"

#include <algorithm>
#include <map>
#include <string>

#include "assets/qm_reset_stage.h"
#include "runtime/base/global_reset.h"
#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/routine.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/controls/ui_slider.h"
#include "runtime/ui/controls/ui_toggle.h"
#include "characters/handler/qm_object_handler.h"
#include "context/client_data.h"
#include "context/crafting/cd_crafting_make.h"
#include "context/field/qm_field_world.h"
#include "context/home/cd_field.h"
#include "context/home/cd_field_object.h"
#include "context/home/cd_home.h"
#include "context/hud/cd_hud_display.h"
#include "context/itemslot/cd_crafting_detail_slot.h"
#include "context/pet/cd_pet.h"
#include "context/pet/cd_pet_house.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "context/inventory/qm_item_windows_refresh.h"
#include "context/shop/qm_util_shop_pay.h"
#include "context/extend/qm_util_inventory_room.h"
#include "field/objects/qm_friend_avatar_manager.h"
#include "field/placement/object_manager.h"
#include "field/placement/qm_placement_object.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "foundation/util/qm_util_content.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/items/crafting_tables.h"
#include "gamedata/items/item_data.h"
#include "gamedata/pets_shops/pet_buff_preset_data.h"
#include "gamedata/pets_shops/pet_enums.h"
#include "gamedata/tables/price_reward_type.h"
#include "gamedata/tables/ref_cmd_result.h"
#include "gamedata/tables/ref_message_box.h"
#include "integration/zozaz_play_manager.h"
#include "network/json/qm_net_function.h"
#include "network/messages/field_messages.h"
#include "network/messages/orvik_envelope.h"
#include "network/messages/shared_records.h"
#include "network/qm_command_function.h"
#include "network/qm_network.h"
#include "network/qm_network_etc_data.h"
#include "requests/qm_request.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui_base/kit/displays/qm_ui_item_slot.h"
#include "ui_base/kit/displays/qm_ui_small_item_displays.h"
#include "ui_base/kit/qm_ui_child_widget_align.h"
#include "context/itemslot/cd_common_item_info.h"
#include "ui/windows/crafting/qm_crafting_item_slot_widget.h"
#include "context/crafting/cd_crafting_window_asks.h"
#include "ui/windows/crafting/qm_crafting_make_shared.h"
#include "ui/windows/crafting/qm_ui_window_crafting_loading.h"
#include "ui/windows/crafting/qm_ui_window_crafting_result.h"
#include "ui/windows/item/qm_ui_window_item_info.h"

RT_RECORD(QmUIWindowCraftingMake, QmUIWindow, RT_FIELD(m_TopDataInfo), RT_FIELD(m_CountSlider),
          RT_FIELD(m_ItemMaterialSlots), RT_FIELD(m_CraftingRareSlots), RT_FIELD(m_Align),
          RT_FIELD(m_BuffTooltipToggle), RT_FIELD(m_OrignItemSlotInfo), RT_FIELD(m_CurrentTargetItemSlotInfo))
QM_UI_WINDOW_REGISTER(WindowCraftingMake, Craft_Ready, QmUIWindowCraftingMake)

using namespace Quenmar::GameData;


namespace {

// The name under which QueueMake hands the craft routine to QmTask.
constexpr const char* kMakeStep = "CraftingMake._MakeItem";
constexpr int32_t kUnnamedCraftType = 8;  // crafts at a shared spot; analytics take the group

CDUser* Me() { return ClientData::MyUser(); }

// Gives null when the window manager or the window doesn't exist. _MakeItem calls this again after
// its waits instead of keeping a pointer across them.
QmUIWindowCraftingMake* Made() {
  QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::IsInstancing() ? QmUIGlobalWindowMgr::Get() : nullptr;
  return mgr && mgr->IsHaveWindow(eQmWindowType::Craft_Ready) ? QmUIMode::WindowCraftingMake() : nullptr;
}

QmUIWindowCraftingLoading* Loading() { return QmUIMode::WindowCraftingLoading(); }

// Without an object manager the answer is None, which _MakeItem treats like any field other than
// Dovrel.
FieldType ShownFieldType() {
  const ObjectManager* objects = ObjectManager::instance();
  return objects ? objects->CurFieldType() : FieldType::None;
}

bool InPeriod(const DBC_CraftingData& row) { return QmUtil::IsAvailableByDateTime(row.StartDate(), row.EndDate()); }

// What the answer brings, read once the loading bar has finished.
struct PendingCraft {
  // Null means that no successful answer was kept. _MakeItem and Res_MakeItemProcess both go by
  // this.
  std::shared_ptr<CraftItemRes> res;
  std::vector<std::shared_ptr<LevelUpInfo>> levelUps;
  std::shared_ptr<UserMoney> visitedAdjust;
};

}  // namespace

QmUIWindowCraftingMake::QmUIWindowCraftingMake() : QmCraftMakeWindow(eQmUIMode::Craft_Ready) {
  // A recipe row opens the make window the window manager holds.
  makeAsked_ = CDCraftingWindowAsks::Get().MakeRecipe.OnAsked().Connect(
      [this](const std::shared_ptr<CDCraftingDetailSlot>& recipe, const std::shared_ptr<CDFieldObject>& object) {
        // The asks reach every window of this class that is connected, so each one checks that it
        // is the one the manager holds.
        if (QmUIMode::WindowCraftingMake() == this) SetCraftingMakeWindow(recipe, object, false, false, false, false, false);
      });
  toolAsked_ = CDCraftingWindowAsks::Get().SetCraftingTool.OnAsked().Connect(
      [this](const std::shared_ptr<CDFieldObject>& tool) {
        // Just swaps the object; the window isn't set up again, and the next craft or refresh uses
        // the new one.
        if (QmUIMode::WindowCraftingMake() == this) CraftingObject = tool;
      });
  itemsChanged_ = QmUtil::OnItemWindowRefresh().Connect([this](eQmUIMode mode) {
    // Item changes run the set-up again as an update, so the possible count and the slider follow
    // what the user now owns.
    if (mode == eQmUIMode::Craft_Ready) UpdateCraftingMakeWindow();
  });
}
QmUIWindowCraftingMake::~QmUIWindowCraftingMake() = default;

const DBC_CraftingData* QmUIWindowCraftingMake::Recipe() const { return m_detailInfo ? m_detailInfo->dbcCraftingData : nullptr; }

// ---- set-up

void QmUIWindowCraftingMake::SetCraftingMakeWindow(std::shared_ptr<CDCraftingDetailSlot> detailInfo,
                                                   std::shared_ptr<CDFieldObject> object, bool SetFirstTarget,
                                                   bool IsUpdateOnly, bool UseMoveBtn, bool IsSetTarget,
                                                   bool IsRecipeCrafting) {
  if (!detailInfo || !detailInfo->dbcCraftingData) return;
  m_detailInfo = detailInfo;
  CraftingObject = std::move(object);
  const DBC_CraftingData& row = *detailInfo->dbcCraftingData;
  // An update, or a window already on screen, doesn't count as opening. The period message
  // therefore doesn't interrupt a refresh, and OnButton_MakeItem checks the period again before
  // crafting.
  const bool opening = !IsUpdateOnly && !IsShowWindow();
  if (opening && !InPeriod(row)) {
    QmString::MsgBox(Ref_MessageBox::Craft_Timeover);
    return;
  }
  if (QmObjectHandler* mine = QmObjectHandler::UniqueRoomCharHandler(); mine && mine->IsObjectActive())
    mine->SetIsObjectActive(false);
  // The step is set up when a target is being chosen, but not when the call comes with UseMoveBtn.
  if (IsSetTarget && !UseMoveBtn) CDCraftingWindowAsks::Get().SettingStep(detailInfo, CraftingObject, SetFirstTarget, IsRecipeCrafting);

  CDCraftingMake* make = CDCraftingMake::Get();
  // The context gets the slot counts of the template and the recipe row first, because the calls
  // below read from it, starting with GetItemValuePerOnce.
  make->SetCraftingMakeWindow(static_cast<int32_t>(m_ItemMaterialSlots.size()),
                              static_cast<int32_t>(m_CraftingRareSlots.size()), &row);
  QmCraftingItemSlotWidget& top = TopWidget();
  TopInfo->SetCraftingDataInfo(&top, &row, make->GetItemValuePerOnce);
  BindMake(*make);
  // The slot is refreshed before SetMakeValueInfo, which takes the possible count from it; the
  // other way round the slider would be sized from old numbers.
  detailInfo->UpdateCraftingDetailSlotInfo();
  SetMakeValueInfo(*detailInfo);
  // The third argument is false for a plain refresh and true for a new recipe or a move between
  // recipes.
  FinishSetUp(*make, opening, !IsUpdateOnly || UseMoveBtn, IsRecipeCrafting);
}

void QmUIWindowCraftingMake::SetRecipeCraftingMakeWindow(std::shared_ptr<CDCraftingDetailSlot> detailInfo) {
  if (!detailInfo || !detailInfo->dbcCraftingData) return;
  // A recipe craft has no crafting object, so _MakeItem later uses 0 as the field object id.
  SetCraftingMakeWindow(std::move(detailInfo), nullptr, false, false, false, true, true);
}

void QmUIWindowCraftingMake::UpdateCraftingMakeWindow() {
  // Reuses the slot and object kept by the last set-up, and does nothing before there is one.
  if (Recipe()) SetCraftingMakeWindow(m_detailInfo, CraftingObject, false, true, false, false, false);
}

// ---- count

int32_t QmUIWindowCraftingMake::GetAddCraftCount() {
  const CDUser* me = Me();
  if (!me) return 0;
  // Extra crafts add up from the user's buff and the equipped pet: a buff of 2 and a preset of 3
  // give 5. An angry pet, or one with another kind of buff, adds nothing.
  int32_t added = me->GetBuffValue(Ref_BuffDesc::BN_CRAFTCOUNTMAX);
  const std::shared_ptr<CDPet> pet = me->PetHouse ? me->PetHouse->GetEquipPet() : nullptr;
  if (pet && !pet->IsAngry()) {
    const Type_PetBuffType kind = pet->GetPetBuffType();
    if (kind == Type_PetBuffType::CRAFTCOUNTMAX || kind == Type_PetBuffType::GETITEMANDCRAFT)
      if (const DBC_PetBuffPresetData* preset = DBC_PetBuffPresetData::GetData(pet->GetPetBuffPresetId(0), false))
        added += preset->AddCraftCount();
  }
  return added;
}

int32_t QmUIWindowCraftingMake::GetMakePossibleCount(const CDCraftingDetailSlot& detailInfo, int32_t addCraftCount) {
  const DBC_CraftingData* row = detailInfo.dbcCraftingData;
  if (!row) return 0;
  // The recipe's maximum grows by the extra crafts only if the slot allows it. With a maximum of
  // 10 and 5 extra the limit is 15: materials for 12 give 12, materials for 20 give 15.
  const int32_t max = row->CraftMax() + (detailInfo.EnableAddCountBuff() ? addCraftCount : 0);
  return std::min(detailInfo.CraftingMakePossibleCount(), max);
}

int32_t QmUIWindowCraftingMake::Steps() const {
  const rt::ui::UISlider* slider = m_CountSlider.Get();
  // Without a slider the window behaves as if one craft were the only choice.
  return slider ? slider->numberOfSteps : 1;
}

void QmUIWindowCraftingMake::SetMakeValueInfo(const CDCraftingDetailSlot& detailInfo) {
  rt::ui::UISlider* slider = m_CountSlider.Get();
  if (!slider) return;
  const int32_t added = GetAddCraftCount();
  const int32_t steps = GetMakePossibleCount(detailInfo, added);
  // This can be 0 when materials are short. OnChanged_SetMakeCountValue handles that case by
  // keeping the slider at its start.
  slider->numberOfSteps = steps;
  // The context is updated before the slider moves, since the change handler asks the context
  // whether the materials suffice.
  CDCraftingMake::Get()->UpdateContextData(detailInfo, steps, detailInfo.IsCraftingMakePossible() ? 1 : 0, added);
  // A single step shows a full slider, as there is nothing to choose. With more steps it starts at
  // the low end.
  slider->SetValue(steps == 1 ? 1.0f : 0.0f);
  slider->ForceUpdate();
}



void QmUIWindowCraftingMake::OnChanged_SetMakeCountValue() {
  rt::ui::UISlider* slider = m_CountSlider.Get();
  CDCraftingMake* make = CDCraftingMake::Get();
  if (!slider) return;
  // Three cases: short of materials the slider is held at 0, with one step it is held at 1, and
  // otherwise the chosen count goes to the context. Both holds set the value only if it differs,
  // so a slider already in place isn't set again.
  if (!make->IsMakePossibleUseMaterial()) {
    if (slider->value() != 0) slider->SetValue(0);
  } else if (slider->numberOfSteps <= 1) {
    if (slider->value() != 1.0f) slider->SetValue(1.0f);
  } else {
    make->ChangedCurrentSetMakeCount(GetCurrentMakeCount());
  }
  EventExecuteUpdateInfo();
}

// ---- checks

bool QmUIWindowCraftingMake::CheckLimitCount() {
  const DBC_CraftingData* row = Recipe();
  const CDUser* me = Me();
  if (!row || !me) return false;
  const int32_t count = GetCurrentMakeCount();
  for (size_t i = 0; i < row->GetItemIdArray.size(); ++i) {
    const int32_t id = row->GetItemIdArray[i];
    // An item without a matching value counts as 0. Otherwise the whole batch is tested: 3 items
    // per craft and a count of 4 ask for room for 12.
    const int32_t each = i < row->GetItemValueArray.size() ? row->GetItemValueArray[i] : 0;
    if (!QmCraftingMakeShared::WithinPossessionLimit(*me, id, each * count)) return false;
  }
  return true;
}

void QmUIWindowCraftingMake::OnButton_MakeItem() {
  const DBC_CraftingData* row = Recipe();
  if (!row) return;
  if (!QmCraftingMakeShared::CraftObjectStandsRight(static_cast<int32_t>(row->CraftType))) return;
  // The period may have ended while the window stood open, so the check made on opening isn't
  // enough.
  if (!InPeriod(*row)) {
    QmString::MsgBox(Ref_MessageBox::Craft_Timeover);
    return;
  }
  if (!m_detailInfo || m_detailInfo->CraftingMakePossibleCount() < 1) {
    QmString::MsgBox(Ref_MessageBox::Craft_Failed);
    return;
  }
  if (!CheckLimitCount()) return;
  CDCraftingMake* make = CDCraftingMake::Get();
  const int32_t steps = GetMakePossibleCount(*m_detailInfo, GetAddCraftCount());
  // A count buff can run out after the count was chosen. The set count is in items, so the limit
  // is multiplied too: 15 crafts of 2 items are 30, and if the limit has dropped to 10 crafts, 30
  // is more than 20 and the craft is refused after a refresh.
  if (make->CraftingSetMakeCount() > steps * make->GetItemValuePerOnce) {
    QmUtil::UpdateUIByChange();
    QmString::MsgBox(Ref_MessageBox::CraftFailed_MaxCntBuffEnd);
    return;
  }
  const int32_t count = GetCurrentMakeCount();
  // Each item the recipe gives is checked by itself for the full count, and the first one without
  // room stops the craft.
  for (size_t i = 0; i < row->GetItemIdArray.size(); ++i) {
    const int32_t each = i < row->GetItemValueArray.size() ? row->GetItemValueArray[i] : 0;
    if (!QmUtil::IsEnoghInventorySlot(row->GetItemIdArray[i], each * count, &row->ReqItemIdArray,
                                      &row->ReqItemValueArray))
      return;
  }
  CDUser* me = Me();
  // The price covers the whole chosen count, not a single craft.
  const int64_t price = make->TotalPriceValue();
  if (!me || !me->Profile->PaymentPrice(row->CraftPriceType, price, true)) {
    QmUtil::ShowNotEnoughValueMsgBox(row->CraftPriceType);
    return;
  }
  // Other price types are queued at once; cash first needs a yes from the user.
  if (row->CraftPriceType != Ref_PriceType::CASH) {
    QueueMake();
    return;
  }
  // The dialog may outlive the window, so it holds a reference that is checked when the answer
  // comes. If the window has gone, nothing is queued.
  QmCraftingMakeShared::AskCashPay(price, [self = rt::Ref<QmUIWindowCraftingMake>(this)](QmMsgBox&, QmMsgBoxAnswer answer) {
    if (answer == QmMsgBoxAnswer::OkYes)
      if (QmUIWindowCraftingMake* w = self.Get()) w->QueueMake();
  });
}

void QmUIWindowCraftingMake::QueueMake() {
  // The routine looks up the window itself when it runs. Without a QmTask no craft is started.
  if (QmTask* task = QmTask::Get()) task->Request(QmNamedRoutine{kMakeStep, _MakeItem()}, false, {}, 100, 0);
}

void QmUIWindowCraftingMake::OnButton_ShowItemInfo() {
  const int32_t id = CDCraftingMake::Get()->GetCurrentItemId();
  if (id == 0) return;
  if (QmUIWindowItemInfo* info = QmUIMode::WindowItemInfo())
    info->SetShowItemInfo(id, 0, false, false, 1, 0, 0, 0, false, true, true, false);
}

// ---- the craft

namespace {
// One record serves all crafts, which is why _MakeItem empties it before each request. It lives
// outside the window, so an answer can be kept while no window exists.
PendingCraft& Pending() {
  static PendingCraft pending;
  return pending;
}
}  // namespace
// Empties the record at the UI reset stage, so an answer from before the reset can't be applied
// after it.
RT_GLOBAL_RESET(kQmResetStageUi, "QmUIWindowCraftingMake.Pending", [] { Pending() = PendingCraft{}; })

void QmUIWindowCraftingMake::KeepResponse(std::shared_ptr<CraftItemRes> res, const Res_OrvikSubInfo* subInfo) {
  // visitedAdjust isn't touched here; the visited handler has already set it by the time it calls
  // this.
  PendingCraft& pending = Pending();
  pending.res = std::move(res);
  QmCraftingMakeShared::KeepAnswer(subInfo, pending.levelUps);
}

eCommonResponse QmUIWindowCraftingMake::Res_MakeItem_Orvik(Ref_CmdResult code, CraftItemRes& res,
                                                           const Res_OrvikSubInfo* subInfo) {
  // A refusal returns before anything is kept. The record's null res then tells _MakeItem to end
  // the bar without applying anything.
  if (std::optional<eCommonResponse> refused = QmCraftingMakeShared::UnsuccessfulAnswer(code)) return *refused;
  KeepResponse(std::make_shared<CraftItemRes>(res), subInfo);
  return eCommonResponse::PassThrough;
}

eCommonResponse QmUIWindowCraftingMake::Res_MakeItem_Visited_Orvik(Ref_CmdResult code, CraftItemVisitedRes& res,
                                                                   const Res_OrvikSubInfo* subInfo) {
  if (std::optional<eCommonResponse> refused = QmCraftingMakeShared::UnsuccessfulAnswer(code)) return *refused;
  const CDUser* me = Me();
  // Worked out as soon as the answer arrives, while the user still has the money from before the
  // craft.
  Pending().visitedAdjust = me && res.money ? me->Profile->GetAdjustValue(*res.money) : nullptr;
  // The visited answer is copied into the ordinary answer type, so Res_MakeItemProcess has one
  // path for both. Fields not copied here keep their defaults.
  auto kept = std::make_shared<CraftItemRes>();
  kept->craftingId = res.craftingId;
  kept->userLevel = res.userLevel;
  kept->userExp = res.userExp;
  kept->money = res.money;
  kept->modifiedStackItems = res.modifiedStackItems;
  kept->modifiedDressroomItems = res.modifiedDressroomItems;
  kept->gachaRareItems = res.gachaRareItems;
  KeepResponse(std::move(kept), subInfo);
  return eCommonResponse::PassThrough;
}

rt::Routine QmUIWindowCraftingMake::_MakeItem() {
  QmUIWindowCraftingMake* w = Made();
  const DBC_CraftingData* row = w ? w->Recipe() : nullptr;
  if (!row) co_return;
  CDCraftingMake* make = CDCraftingMake::Get();
  const int32_t craftingId = row->CraftId();
  // Counted again because things may have changed since the button was pressed, for instance while
  // the cash dialog was open. A slider at 10 with materials left for 7 crafts 7.
  const int32_t count = std::min(w->GetCurrentMakeCount(), w->m_detailInfo->CraftingMakePossibleCount());
  const int64_t fieldObjectId = w->CraftingObject ? w->CraftingObject->FieldObject_UniqueKey : 0;
  if (count < 1) {
    QmString::MsgBox(Ref_MessageBox::Craft_Failed);
    co_return;
  }
  w->LastMakeCount = count;
  int32_t craftObjId = w->CraftingObject ? w->CraftingObject->Item_ID : 0;
  if (static_cast<int32_t>(row->CraftType) == kUnnamedCraftType) craftObjId = row->CraftObjGroupId();
  ZozazPlayManager::TPCraftInfo craftInfo;
  craftInfo.itemId = make->GetCurrentItemId();
  craftInfo.itemCount = make->CraftingSetMakeCount();
  craftInfo.craftObjItemId = craftObjId;
  for (const auto& slot : make->ItemMaterialSlotList)
    if (slot && !slot->IsEmptyMaterialSlot()) {
      // Slots with the same item add up under one key: 2 and 3 pieces per craft with a count of 4
      // give 8 plus 12, so 20.
      if (!craftInfo.materialItemID_CountDic) craftInfo.materialItemID_CountDic.emplace();
      (*craftInfo.materialItemID_CountDic)[slot->ItemID()] += slot->ItemRequireCount * count;
    }
  // Stored before the request is sent. Res_MakeItemProcess takes it back out to report the craft
  // with the change in money.
  if (ZozazPlayManager* analytics = ZozazPlayManager::Find()) analytics->AddZozazDictionary(craftInfo);

  // Without this, an answer left from an earlier craft would pass for this one's if the new
  // request failed.
  Pending() = PendingCraft{};
  QmUIWindowCraftingLoading* loading = Loading();
  // The bar is started before the request goes out, because starting it clears the flag that marks
  // an answer as in.
  if (loading) loading->ShowCraftingLoadingWindow(row);
  rt::RoutineHandle sent;
  if (QmNetwork::Kind == eQmNetworkKind::Orvik) {
    QmNetwork* network = QmNetwork::Get();
    // On the Orvik network the shown field picks the message: Dovrel sends the crafting object's
    // id with the craft, and the other fields send the visited form without it. Other network
    // kinds make the item locally.
    if (network && ShownFieldType() == FieldType::Dovrel) {
      auto req = std::make_shared<CraftItemReq>();
      req->fieldObjectId = fieldObjectId;
      req->craftingId = craftingId;
      req->count = count;
      // The handler captures nothing and writes to the shared record, so it doesn't depend on the
      // window still being there.
      QmOrvikEvent<CraftItemRes, EventArgs> event = [](Ref_CmdResult code, CraftItemRes& res, const EventArgs&,
                                                       const Res_OrvikSubInfo* subInfo) {
        return Res_MakeItem_Orvik(code, res, subInfo);
      };
      sent = network->RequestOrvik<CraftItemRes, EventArgs>(req, std::move(event), EventArgs{},
                                                           QmRequest::StandardOptions());
    } else if (network) {
      auto req = std::make_shared<CraftItemVisitedReq>();
      req->craftingId = craftingId;
      req->count = count;
      QmOrvikEvent<CraftItemVisitedRes, EventArgs> event = [](Ref_CmdResult code, CraftItemVisitedRes& res,
                                                              const EventArgs&, const Res_OrvikSubInfo* subInfo) {
        return Res_MakeItem_Visited_Orvik(code, res, subInfo);
      };
      sent = network->RequestOrvik<CraftItemVisitedRes, EventArgs>(req, std::move(event), EventArgs{},
                                                                  QmRequest::StandardOptions());
    }
  } else {
    sent = QmCraftingMakeShared::SendLocalMake(craftingId, count);
  }
  // The record is read only after this wait, when the answer handler has had its chance to fill
  // it.
  co_await sent;
  // Without an answer kept the bar ends at once and nothing is applied.
  rt::Routine bar = QmCraftingMakeShared::WaitForLoadingBar(Pending().res != nullptr);
  co_await bar;
  // The window is looked up afresh since it may have gone during the waits. In that case the
  // result isn't processed here.
  if (QmUIWindowCraftingMake* again = Made()) again->Res_MakeItemProcess();
}

void QmUIWindowCraftingMake::Res_MakeItemProcess() {
  // The record is emptied as it is taken, so a second call finds no answer and can't apply the
  // same craft twice.
  PendingCraft pending = std::move(Pending());
  Pending() = PendingCraft{};
  if (!pending.res) return;
  CDUser* me = Me();
  if (!me) return;
  const CraftItemRes& res = *pending.res;
  // Has to come before UpdateByCraftingMakeItem_Orvik: the change is measured against the user's
  // present money, which that call brings up to date.
  const std::shared_ptr<UserMoney> adjust = res.money ? me->Profile->GetAdjustValue(*res.money) : nullptr;
  CDHudDisplay::SettingBegin(true, adjust ? *adjust : UserMoney{}, true);
  // The result window is given pointers into the local record, which ends with this method.
  if (QmUIWindowCraftingResult* result = QmUIMode::WindowCraftingResult())
    result->SetCraftingResultWindow(pending.res.get(), &pending.levelUps);
  me->UpdateByCraftingMakeItem_Orvik(res);
  if (ZozazPlayManager* analytics = ZozazPlayManager::Find()) {
    std::optional<ZozazPlayManager::TPCraftInfo> craft = analytics->GetZozazDictionary<ZozazPlayManager::TPCraftInfo>(true);
    // In the Square field the report uses the change kept by the visited handler, elsewhere the
    // one worked out above. Without a stored craft record nothing is reported.
    if (ShownFieldType() == FieldType::Square) {
      if (craft && pending.visitedAdjust) analytics->TPStashSquare_ItemMake(&*craft, pending.visitedAdjust.get());
    } else if (craft && adjust) {
      analytics->TPStashWork_Crafting(&*craft, adjust.get());
    }
  }
  // The slot is loaded again from the recipe that was crafted, so the screens refreshed below
  // start from its new state. An unknown recipe id leaves the slot as it was.
  if (m_detailInfo)
    if (const DBC_CraftingData* row = DBC_CraftingData::GetData(res.craftingId, false))
      m_detailInfo->SetCraftingDetailSlot(row);
  QmUtil::UpdateUIByChange();
  CDCraftingWindowAsks::Get().UpdateCraftingDetailList();
  if (m_detailInfo) CDCraftingWindowAsks::Get().UpdateByCrafting(*m_detailInfo);
}

// ---- favourite

void QmUIWindowCraftingMake::OnButton_SetFavorite() {
  if (const DBC_CraftingData* row = Recipe()) QmCraftingMakeShared::ToggleFavorite(row->CraftId(), false);
}

// ---- leaving

void QmUIWindowCraftingMake::OnButton_BackToCraftingSelect() {
  // The recipe may be null here, and the object is null after a recipe craft.
  QmCraftingMakeShared::BackToCraftingSelect(eQmUIMode::Craft_Ready, Recipe(), CraftingObject);
}


void QmUIWindowCraftingMake::SetStepPreviews(const DBC_ItemData* previous, const DBC_ItemData* next) {
  auto fill = [](QmUIBaseItemSlotInfo* slot, const DBC_ItemData* row) {
    if (!slot) return;
    // A slot without a neighbouring step is hidden. One with a step is switched on before it is
    // filled, so it comes back after having been hidden.
    slot->GetGameObject()->SetActive(row != nullptr);
    if (row) QmUIDisplayUtil::SetItemInfo(nullptr, slot, row);
  };
  fill(m_OrignItemSlotInfo.Get(), previous);
  fill(m_CurrentTargetItemSlotInfo.Get(), next);
}

// The context is shared rather than owned by the window, so changes made through this reference
// are seen by everything else that reads CDCraftingMake.
CDCraftingMake& QmUIWindowCraftingMake::MakeContext() const { return *CDCraftingMake::Get(); }
