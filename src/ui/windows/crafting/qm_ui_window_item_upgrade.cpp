/*
 * Upgrades a placed field object to its next grade in two windows, one to start the work and one
 * to collect it. The first shows the next grade with its materials, checks the price and queues
 * the start request; a successful answer updates the user and returns to the room. The second is
 * opened by an ask, queues the completion request and shows the upgraded object with the recipes
 * it opened. The windows keep their target in currentObject and their display data in the shared
 * CDItemUpgrade and CDItemUpgradeResult, which must be filled before a window is bound to them.
 */
#include "ui/windows/crafting/qm_ui_window_item_upgrade.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "context/inventory/qm_item_windows_refresh.h"
#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/widgets/ui_widget.h"
#include "characters/handler/qm_object_handler.h"
#include "context/client_data.h"
#include "context/crafting/cd_crafting_window_asks.h"
#include "context/crafting/cd_item_upgrade.h"
#include "context/home/cd_field.h"
#include "context/home/cd_field_object.h"
#include "context/home/cd_home.h"
#include "context/itemslot/cd_common_item_info.h"
#include "context/itemslot/cd_crafting_detail_slot.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "context/condition/qm_util_open.h"
#include "context/shop/qm_util_shop_pay.h"
#include "field/objects/qm_friend_avatar_manager.h"
#include "field_overlay/qm_home_balloons.h"
#include "field_overlay/qm_ui_panel_field_balloon.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/derived/qm_net_game_data.h"
#include "gamedata/items/crafting_tables.h"
#include "gamedata/items/item_data.h"
#include "gamedata/items/ref_item_kinds.h"
#include "gamedata/tables/price_reward_type.h"
#include "gamedata/tables/ref_cmd_result.h"
#include "gamedata/tables/ref_message_box.h"
#include "gamedata/world/world_enums.h"
#include "integration/zozaz_play_manager.h"
#include "network/messages/field_messages.h"
#include "network/messages/home_records.h"
#include "network/messages/orvik_envelope.h"
#include "network/messages/shared_records.h"
#include "network/qm_command_function.h"
#include "network/qm_network.h"
#include "requests/qm_request.h"
#include "requests/qm_request_local_commands.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/kit/displays/qm_ui_small_item_displays.h"
#include "ui_base/kit/qm_ui_child_widget_align.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/slots/economy/qm_ui_layout_crafting_detail_slot.h"
#include "ui/windows/crafting/qm_crafting_item_slot_widget.h"
#include "ui/windows/crafting/qm_crafting_make_shared.h"
#include "ui/windows/crafting/qm_crafting_recipe_rows.h"
#include "ui/windows/timeline/qm_ui_window_timeline_write.h"
#include "ui_base/framework/qm_borrowed_context.h"

using namespace Quenmar::GameData;

RT_RECORD(QmUIWindowItemUpgrade, QmUIWindow, RT_FIELD(m_TopDataInfo), RT_FIELD(OddPosition), RT_FIELD(EvenPosition))
QM_UI_WINDOW_REGISTER(WindowItemUpgrade, Item_Upgrade_popup, QmUIWindowItemUpgrade)
RT_RECORD(QmUIWindowItemUpgradeResult, QmUIWindow, RT_FIELD(ItemUpgradeResultLayout), RT_FIELD(m_MainUpgradeItemSlot),
          RT_FIELD(m_MainAlign), RT_FIELD(m_UpdateAnchorList), RT_FIELD(m_UpdateActiveList))
QM_UI_WINDOW_REGISTER(WindowItemUpgradeResult, Item_Upgrade_Result_popup, QmUIWindowItemUpgradeResult)

#define QM_UI_ITEM_UPGRADE_METHODS(X) X(OnButton_Start_Upgrade) X(OnButton_Impossible_Upgrade)
RT_MESSAGE_NAMES(QmUIItemUpgradeMessages, QM_UI_ITEM_UPGRADE_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_ITEM_UPGRADE_METHODS)
#define QM_UI_ITEM_UPGRADE_RESULT_METHODS(X) X(OnButton_Close) X(OnButton_Share)
RT_MESSAGE_NAMES(QmUIItemUpgradeResultMessages, QM_UI_ITEM_UPGRADE_RESULT_METHODS)

namespace {

constexpr const char* kStartStep = "ItemUpgrade._Request_ItemUpgrade";
constexpr const char* kCompleteStep = "ItemUpgradeResult._Request_ItemUpgradeResult";

CDUser* Me() { return ClientData::MyUser(); }

// The item id of the object's next grade: -1 when its group has none listed, 0 at the top.
int32_t NextGradeItemId(const CDFieldObject& object) {
  // Looks one grade up within the same item group: an object of grade 2 asks for grade 3 of its
  // group. A missing row or missing game data also gives -1.
  const DBC_ItemData* row = object.ItemData();
  const QmNetGameData* data = QmNetGameData::Get();
  return row && data ? data->GetNextGradeItemID(row->ItemGroupId(), row->Grade() + 1) : -1;
}

bool IsLostConnection(Ref_CmdResult code) {
  // The response handlers test these codes first and pass them through; the general failure check
  // after it would return NextExecute for them instead.
  return code == Ref_CmdResult::SERVER_TIMEOUT || code == Ref_CmdResult::CONNECT_ERROR ||
         code == Ref_CmdResult::SERVER_CONNECT_FAILED;
}

}  // namespace

// ---- the upgrade window

QmUIWindowItemUpgrade::QmUIWindowItemUpgrade() {
  RT_MESSAGE_METHODS(QmUIItemUpgradeMessages, QM_UI_ITEM_UPGRADE_METHODS);
  // The signal carries the mode it is meant for, and refreshes for other modes are ignored. The
  // handler captures a bare this, so the connection must not outlive the window.
  itemsChanged_ = QmUtil::OnItemWindowRefresh().Connect([this](eQmUIMode mode) {
    if (mode == eQmUIMode::Upgrade_Ready) UpdateUIByItemChange();
  });
}
QmUIWindowItemUpgrade::~QmUIWindowItemUpgrade() = default;

void QmUIWindowItemUpgrade::OnAwakeUI() {
  // OpenItemUpgradeUI calls this as well, so the slots are collected once only; a second pass
  // would list every slot twice.
  if (!m_ItemMaterialSlots.empty()) return;
  for (QmUIItemMaterialSlot* slot : GetGameObject()->GetComponentsInChildren<QmUIItemMaterialSlot>(true))
    m_ItemMaterialSlots.emplace_back(slot);
}

void QmUIWindowItemUpgrade::OpenItemUpgradeUI(std::shared_ptr<CDFieldObject> CraftingObject, bool IsOnlyUpdate) {
  if (!CraftingObject) return;
  currentObject = std::move(CraftingObject);
  const DBC_ItemData* row = currentObject->ItemData();
  // An object without a row, or one that cannot be upgraded, stops here, before the shared context
  // or the mode is touched.
  if (!row || !row->Upgradeable()) return;
  OnAwakeUI();
  CDItemUpgrade* upgrade = CDItemUpgrade::Get();
  // Must come before the reads below: NextItemData and ItemMaterialSlotList are taken from this
  // context for the object just set.
  upgrade->SetItemUpgradeUI(currentObject, static_cast<int32_t>(m_ItemMaterialSlots.size()));
  // The top shows the next grade, or the object itself at the top grade.
  if (!TopInfo) TopInfo = std::make_shared<CDCommonItemInfo>();
  // The widget and its info are made on the first opening and filled anew on later ones.
  if (!m_topWidget) m_topWidget = std::make_unique<QmCraftingItemSlotWidget>(m_TopDataInfo.Get());
  const DBC_ItemData* shown = upgrade->NextItemData() ? upgrade->NextItemData() : row;
  TopInfo->SetItemDataInfo(m_topWidget.get(), shown, 1, 0, nullptr);
  m_topWidget->Bind(TopInfo);
  // Slots past the end of the list get a null context, so materials of an earlier object do not
  // stay on show. With five slots and three entries, the last two are emptied.
  for (size_t i = 0; i < m_ItemMaterialSlots.size(); ++i)
    if (QmUIItemMaterialSlot* slot = m_ItemMaterialSlots[i].Get())
      slot->SetContext(i < upgrade->ItemMaterialSlotList.size() ? upgrade->ItemMaterialSlotList[i] : nullptr);
  PlaceMaterialSlots();
  SetContext(QmBorrowedContext(upgrade));
  // An update only refills the window, because its mode is already running; OnShowAfter uses it
  // that way.
  if (!IsOnlyUpdate) QmUIMode::Begin(eQmUIMode::Upgrade_Ready, QmUIMode::useWindowTask);
  // The contents are fresh now, so OnShowAfter has nothing to refill until OnHideAfter sets the
  // flag again.
  IsHideWindow = false;
}

void QmUIWindowItemUpgrade::PlaceMaterialSlots() {
  const CDItemUpgrade* upgrade = CDItemUpgrade::Get();
  size_t count = 0;
  // The list may hold empty entries, so only the filled ones count towards the choice of layout.
  for (const auto& slot : upgrade->ItemMaterialSlotList)
    if (slot && !slot->IsEmptyMaterialSlot()) ++count;
  // Three materials take the odd anchors and four take the even ones; none at all counts as even.
  const auto& anchors = count % 2 == 1 ? OddPosition : EvenPosition;
  // Slot and anchor are paired by index up to the shorter of the two lists. A slot without an
  // anchor keeps its place.
  for (size_t i = 0; i < m_ItemMaterialSlots.size() && i < anchors.size(); ++i)
    if (QmUIItemMaterialSlot* slot = m_ItemMaterialSlots[i].Get(); slot && anchors[i])
      slot->GetTransform()->SetPosition(anchors[i]->Position());
}

void QmUIWindowItemUpgrade::UpdateUIByItemChange() {
  // The shared context is refreshed first, since the slots below are bound to the entries of its
  // list.
  CDItemUpgrade::Get()->UpdateUIByItemChange(static_cast<int32_t>(m_ItemMaterialSlots.size()));
  for (size_t i = 0; i < m_ItemMaterialSlots.size(); ++i)
    if (QmUIItemMaterialSlot* slot = m_ItemMaterialSlots[i].Get()) {
      const auto& list = CDItemUpgrade::Get()->ItemMaterialSlotList;
      slot->SetContext(i < list.size() ? list[i] : nullptr);
    }
}

// The two arrays run in parallel, so the position of the id picks its count: with ids {11, 12} and
// values {3, 5}, asking for 12 finds index 1 and returns 5. The result is 0 when there is no next
// grade, when the id is not listed, or when the value array is too short.
int32_t QmUIWindowItemUpgrade::CurrentUpgradeOpenRequireCount(int32_t CurrentTargetItemId) const {
  const DBC_ItemData* next = CDItemUpgrade::Get()->NextItemData();
  if (!next) return 0;
  const auto& ids = next->ReqItemIdArray;
  const auto found = std::find(ids.begin(), ids.end(), CurrentTargetItemId);
  if (found == ids.end()) return 0;
  const size_t at = static_cast<size_t>(found - ids.begin());
  return at < next->ReqItemValueArray.size() ? next->ReqItemValueArray[at] : 0;
}

void QmUIWindowItemUpgrade::OnButton_Impossible_Upgrade() {
  const CDItemUpgrade* upgrade = CDItemUpgrade::Get();
  // One message at a time, with missing materials ahead of the deco point range. If neither check
  // fails, nothing is shown.
  if (!upgrade->EnoughMaterial) QmString::MsgBox(Ref_MessageBox::ItemUpgrade_Failed);
  else if (!upgrade->IsRangeDecoPoint()) QmString::MsgBox(Ref_MessageBox::Item_Upgrade_Deco_Failed);
}

void QmUIWindowItemUpgrade::OnButton_Start_Upgrade() {
  const DBC_ItemData* next = CDItemUpgrade::Get()->NextItemData();
  // The top grade keeps no next row, so an earlier opening's offer cannot be started.
  if (!currentObject || !next || !CDItemUpgrade::Get()->IsPossibleUpgrade()) return;
  CDUser* me = Me();
  // The price is tested before anything is queued. A missing user ends in the same message as a
  // price that cannot be paid.
  if (!me || !me->Profile->PaymentPrice(next->BuyPriceType, next->BuyPriceValue(), true)) {
    QmUtil::ShowNotEnoughValueMsgBox(next->BuyPriceType);
    return;
  }
  // Only a cash price asks for confirmation; other kinds are queued at once.
  if (next->BuyPriceType != Ref_PriceType::CASH) {
    QueueStart();
    return;
  }
  const DBC_PriceType* cash = DBC_PriceType::GetData(Ref_PriceType::CASH, false);
  if (!cash) return;
  QmString::MsgBox(
      Ref_MessageBox::Cash_Pay_Ask,
      [self = rt::Ref<QmUIWindowItemUpgrade>(this)](QmMsgBox&, QmMsgBoxAnswer a) {
        if (a != QmMsgBoxAnswer::OkYes) return;
        // The answer arrives later, when the window may be gone, so the callback holds a reference
        // and checks it instead of using this.
        if (QmUIWindowItemUpgrade* w = self.Get()) w->QueueStart();
      },
      {int64_t{next->BuyPriceValue()}, std::string(cash->Name())});
}

void QmUIWindowItemUpgrade::QueueStart() {
  if (QmTask* task = QmTask::Get())
    task->Request(QmNamedRoutine{kStartStep, _Request_ItemUpgrade(currentObject)}, false, {}, 100, 0);
}

// The object is taken by value, so the coroutine's own frame keeps it alive while it waits, even
// if the window has turned to another object by then.
rt::Routine QmUIWindowItemUpgrade::_Request_ItemUpgrade(std::shared_ptr<CDFieldObject> object) {
  if (!object || !object->ItemData()) co_return;
  auto req = std::make_shared<BeginUpgradeFieldObjectReq>();
  req->fieldObjectId = object->FieldObject_UniqueKey;
  // Worked out when the routine runs, not when the button was pressed.
  req->targetItemId = NextGradeItemId(*object);
  rt::RoutineHandle sent;
  // Over Orvik the answer comes back through the event to Res_BeginUpgrade; any other network kind
  // sends the same request as a local command.
  if (QmNetwork::Kind == eQmNetworkKind::Orvik) {
    if (QmNetwork* network = QmNetwork::Get()) {
      QmOrvikEvent<BeginUpgradeFieldObjectRes, EventArgs> event =
          [](Ref_CmdResult code, BeginUpgradeFieldObjectRes& res, const EventArgs&, const Res_OrvikSubInfo*) {
            return Res_BeginUpgrade(code, res);
          };
      sent = network->RequestOrvik<BeginUpgradeFieldObjectRes, EventArgs>(req, std::move(event), EventArgs{},
                                                                         QmRequest::StandardOptions());
    }
  } else {
    sent = QmSendLocalCommand(*req);
  }
  // Waits here for the request, so the queued step does not end before it.
  co_await sent;
}

eCommonResponse QmUIWindowItemUpgrade::Res_BeginUpgrade(Ref_CmdResult code, BeginUpgradeFieldObjectRes& res) {
  if (IsLostConnection(code)) return eCommonResponse::PassThrough;
  // Nothing below runs for a refused start, so the user, the balloon and the mode stay as they
  // were.
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  CDUser* me = Me();
  if (!me) return eCommonResponse::PassThrough;
  me->UpdateByItemUpgrade(res);
  const CDItemUpgrade* upgrade = CDItemUpgrade::Get();
  // The object comes from the shared context, as this handler has no window to ask.
  const std::shared_ptr<CDFieldObject>& object = upgrade->CraftingObject;
  if (object)
    if (QmUIPanelFieldBalloon* panel = QmUIPanelFieldBalloon::Get())
      QmHomeBalloons(*panel).SettingUpgradeProgressBalloon(*object, false, true);
  if (const DBC_ItemData* next = upgrade->NextItemData()) {
    if (ZozazPlayManager* analytics = ZozazPlayManager::Find()) {
      ZozazPlayManager::TPCraftInfo info;
      info.itemId = next->ItemId();
      info.itemCount = 1;
      info.craftObjItemId = next->ItemId();
      for (const auto& slot : upgrade->ItemMaterialSlotList)
        if (slot && !slot->IsEmptyMaterialSlot()) {
          // The map is made with the first filled slot, so an upgrade without materials reports
          // none. Counts of the same item add up: two slots needing 2 and 3 are reported as 5.
          if (!info.materialItemID_CountDic) info.materialItemID_CountDic.emplace();
          (*info.materialItemID_CountDic)[slot->ItemID()] += slot->ItemRequireCount;
        }
      analytics->TPStashWork_UpgradeStart(&info, next->BuyPriceValue(), next->BuyPriceType);
    }
  }
  // Reached on every applied start, whether or not there was a balloon panel, a next row or
  // analytics.
  QmUIMode::Begin(eQmUIMode::Room, 0);
  return eCommonResponse::PassThrough;
}

// The flag is set by OnHideAfter, so a first showing passes without a second fill.
void QmUIWindowItemUpgrade::OnShowAfter() {
  // Back from crafting a material: the counts may have changed.
  if (IsHideWindow && currentObject) OpenItemUpgradeUI(currentObject, true);
}

void QmUIWindowItemUpgrade::OnHideAfter() {
  // The player's character and the friends' avatars come back only when neither mode is left on
  // the stack. While one remains, as when a material is being crafted, they are left as they are.
  if (!QmCraftingMakeShared::ModeOnStack(eQmUIMode::Craft_Select) &&
      !QmCraftingMakeShared::ModeOnStack(eQmUIMode::Upgrade_Ready)) {
    if (QmObjectHandler* mine = QmObjectHandler::UniqueRoomCharHandler()) mine->SetIsObjectActive(true);
    if (QmFriendAvatarManager::IsInstancing()) QmFriendAvatarManager::GET()->SetActiveAll(true);
  }
  IsHideWindow = true;
}

// ---- the result window

QmUIWindowItemUpgradeResult::QmUIWindowItemUpgradeResult() : currentCraftingType(Ref_CraftType::Max) {
  RT_MESSAGE_METHODS(QmUIItemUpgradeResultMessages, QM_UI_ITEM_UPGRADE_RESULT_METHODS);
  // The craft type travels through the ask as a plain integer and is cast back here. The window
  // answers only when presented as this popup, and a completion asked for this way is never a
  // pass.
  resultAsked_ = CDCraftingWindowAsks::Get().ShowUpgradeResult.OnAsked().Connect(
      [this](const std::shared_ptr<CDFieldObject>& tool, int32_t craftType) {
        if (IsPresentedAs(eQmWindowType::Item_Upgrade_Result_popup))
          Request_ItemUpgradeResult(tool, static_cast<Ref_CraftType>(craftType), false);
      });
}
QmUIWindowItemUpgradeResult::~QmUIWindowItemUpgradeResult() = default;

void QmUIWindowItemUpgradeResult::OnAwakeUI() {
  QmUILayoutScrollView* list = ItemUpgradeResultLayout.Get();
  // A list that already has its base row is left alone, so a repeated call does not add a second
  // one.
  if (!list || !list->m_LayoutBasePrefab.empty()) return;
  // The template's own first detail row serves as the pattern for the list; without such a row the
  // list stays without one.
  auto rows = list->GetGameObject()->GetComponentsInChildren<QmUILayoutCraftingDetailSlot>(true);
  if (rows.empty()) return;
  list->m_LayoutBasePrefab.push_back({rt::Ref<QmUILayoutDrawItem>(rows.front()), 0, 0, 0});
  list->InitBasePrefab(true);
}

void QmUIWindowItemUpgradeResult::Request_ItemUpgradeResult(std::shared_ptr<CDFieldObject> CurrentObject,
                                                            Ref_CraftType CraftingType, bool IsPass) {
  // Kept in the window until the answer comes, because ShowResult needs both the type and the
  // object and neither is passed to it.
  currentCraftingType = CraftingType;
  currentObject = std::move(CurrentObject);
  if (!currentObject) return;
  // The target grade is fixed now, from the object's present row, and travels with the queued
  // routine.
  const int32_t target = NextGradeItemId(*currentObject);
  if (QmTask* task = QmTask::Get())
    task->Request(QmNamedRoutine{kCompleteStep, _Request_ItemUpgradeResult(currentObject, target, IsPass)}, false, {},
                  100, 0);
}

// The object is used without a null check, so the caller has to make sure of it, as
// Request_ItemUpgradeResult does.
rt::Routine QmUIWindowItemUpgradeResult::_Request_ItemUpgradeResult(std::shared_ptr<CDFieldObject> object,
                                                                    int32_t targetItemId, bool isPass) {
  auto req = std::make_shared<CompleteUpgradeFieldObjectReq>();
  req->fieldObjectId = object->FieldObject_UniqueKey;
  req->isPass = isPass;
  req->targetItemId = targetItemId;
  rt::RoutineHandle sent;
  if (QmNetwork::Kind == eQmNetworkKind::Orvik) {
    if (QmNetwork* network = QmNetwork::Get()) {
      QmOrvikEvent<CompleteUpgradeFieldObjectRes, EventArgs> event =
          [](Ref_CmdResult code, CompleteUpgradeFieldObjectRes& res, const EventArgs&, const Res_OrvikSubInfo*) {
            return Res_CompleteUpgrade(code, res);
          };
      sent = network->RequestOrvik<CompleteUpgradeFieldObjectRes, EventArgs>(req, std::move(event), EventArgs{},
                                                                            QmRequest::StandardOptions());
    }
  } else {
    sent = QmSendLocalCommand(*req);
  }
  co_await sent;
}

eCommonResponse QmUIWindowItemUpgradeResult::Res_CompleteUpgrade(Ref_CmdResult code, CompleteUpgradeFieldObjectRes& res) {
  if (IsLostConnection(code)) return eCommonResponse::PassThrough;
  // This refusal has its own message and must be tested ahead of the general failure check, which
  // would otherwise catch it.
  if (code == Ref_CmdResult::NOT_ENOUGH_PRICE) {
    QmUtil::ShowNotEnoughValueMsgBox(Ref_PriceType::CASH);
    return eCommonResponse::PassThrough;
  }
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  if (QmUIWindowItemUpgradeResult* w = QmUIMode::WindowItemUpgradeResult()) w->ShowResult(res);
  return eCommonResponse::PassThrough;
}

void QmUIWindowItemUpgradeResult::ShowResult(const CompleteUpgradeFieldObjectRes& res) {
  CDUser* me = Me();
  if (!me || !currentObject) return;
  if (QmUIPanelFieldBalloon* panel = QmUIPanelFieldBalloon::Get())
    panel->CloseBalloon(Ref_BalloonIconType::UPGRADEFINISH, currentObject->FieldObject_ClientKey);
  // The wallet difference, the old id and the old row are taken before UpdateByItemUpgradeResult
  // applies the answer, since the reports below describe the state before it.
  const std::shared_ptr<UserMoney> adjust = res.money ? me->Profile->GetAdjustValue(*res.money) : nullptr;
  const int32_t oldItemId = currentObject->Item_ID;
  const DBC_ItemData* oldRow = currentObject->ItemData();
  me->UpdateByItemUpgradeResult(res);
  if (ZozazPlayManager* analytics = ZozazPlayManager::Find()) {
    if (res.isPass) {
      // What the pass cost, by the wallet's change: gold, else cash, else hearts.
      int64_t amount = oldRow ? oldRow->PassPriceValue() : 0;
      // Cash is the kind for the cash branch and also for the fallback, when no balance fell and
      // the row's pass price is reported.
      Ref_PriceType kind = Ref_PriceType::CASH;
      if (adjust && adjust->gold < 0) {
        // A spent balance shows as a negative change, so the sign is turned: a gold change of -300
        // is reported as 300.
        amount = -adjust->gold;
        kind = Ref_PriceType::GOLD;
      } else if (adjust && adjust->cashFree + adjust->cashPay < 0) {
        // Free and paid cash are reported as one sum: changes of -20 and -30 give 50.
        amount = -(int64_t{adjust->cashFree} + adjust->cashPay);
      } else if (adjust && adjust->heart < 0) {
        amount = -int64_t{adjust->heart};
        kind = Ref_PriceType::HEART;
      }
      analytics->TPStashWork_UpgradePass(oldItemId, amount, kind);
    }
    analytics->TPStashWork_UpgradeComplete(oldItemId, res.updatedFieldObject ? res.updatedFieldObject->itemId : 0);
  }
  // Looked up after the update, by the key in the answer, so the window shows the object as the
  // field now holds it. Without a home, a field or an updated object this ends as null, and the
  // main slot gets no item row.
  const std::shared_ptr<CDField> field = me->Home ? me->Home->CurrentField() : nullptr;
  const std::shared_ptr<CDFieldObject> upgraded =
      field && res.updatedFieldObject ? field->GetFieldObjectByFieldObjectUniqueKey(res.updatedFieldObject->id) : nullptr;
  CDItemUpgradeResult* result = CDItemUpgradeResult::Get();
  // Filled before the mode begins, because OnShowAfter builds its list from the recipes in this
  // context.
  result->SetItemUpgradeResultUI(upgraded.get(), currentCraftingType);
  if (!MainInfo) MainInfo = std::make_shared<CDCommonItemInfo>();
  if (!m_mainWidget) m_mainWidget = std::make_unique<QmCraftingItemSlotWidget>(m_MainUpgradeItemSlot.Get());
  MainInfo->SetItemDataInfo(m_mainWidget.get(), upgraded ? upgraded->ItemData() : nullptr, 1, 0, nullptr);
  m_mainWidget->Bind(MainInfo);
  SetContext(QmBorrowedContext(result));
  QmUIMode::Begin(eQmUIMode::Upgrade_Result, QmUIMode::useWindowTask);
  // Anchors first, then visibility, then the alignment, so that ReAlign works on the final set of
  // visible objects.
  for (const auto& widget : m_UpdateAnchorList)
    if (widget) widget->UpdateAnchors();
  for (const auto& object : m_UpdateActiveList)
    if (object) object->SetActive(result->IsOpenCraftingByUpgrade());
  if (QmUIChildWidgetAlign* align = m_MainAlign.Get()) align->ReAlign();
}

void QmUIWindowItemUpgradeResult::OnShowAfter() {
  CDItemUpgradeResult* result = CDItemUpgradeResult::Get();
  result->SetIsBtnShare(true);
  QmUILayoutScrollView* list = ItemUpgradeResultLayout.Get();
  if (!list) return;
  QmUILayoutScrollView::Records records;
  // One record is made for each opened recipe, with its handlers attached before the list receives
  // it.
  for (const auto& recipe : result->OpenCraftingList) {
    auto record = std::make_shared<QmUILayoutCraftingDetailSlot::ItemSlotData>(recipe, nullptr);
    QmGiveCraftingRecipeHandlers(*record);
    records.push_back(std::move(record));
  }
  // The old scroll position and rows go before the new records are laid out, so a second result
  // does not start from the first one's list.
  list->ClearStartPosition();
  list->ClearLayout(false);
  list->AutoSettingLayout(false, static_cast<int>(records.size()), &records);
  list->RefreshScrollView(true, false);
}

void QmUIWindowItemUpgradeResult::OnHideAfter() {
  // The rows are dropped on hiding; OnShowAfter builds them again from the shared result.
  if (QmUILayoutScrollView* list = ItemUpgradeResultLayout.Get()) list->ClearLayout(true);
}

void QmUIWindowItemUpgradeResult::OnButton_Close() { QmUIMode::End(eQmUIMode::Upgrade_Result, QmUIMode::useWindowTask); }

void QmUIWindowItemUpgradeResult::OnButton_Share() {
  std::vector<ContentInfo> contents;
  for (const auto& recipe : CDItemUpgradeResult::Get()->OpenCraftingList) {
    const DBC_CraftingData* row = recipe ? recipe->dbcCraftingData : nullptr;
    // Recipes without a row or without a product are skipped, as front() needs at least one
    // element. Products {501}, {} and {502, 503} share 501 and 502, the first of each.
    if (!row || row->GetItemIdArray.empty()) continue;
    contents.push_back(ContentInfo{row->GetItemIdArray.front(), Ref_OpenContentType::UPGRADE});
  }
  // MainInfo is made in ShowResult, so the id is 0 until a result has been shown.
  const int32_t itemId = MainInfo ? MainInfo->ItemId : 0;
  if (QmUIWindowTimelineWrite* w = QmUIMode::WindowTimelineWrite()) w->SetGameFeedWrite_Upgrade(itemId, contents, false);
}
