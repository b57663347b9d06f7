/*
 * Runs a time-limited window that lists one group of quests together with an extra reward for the
 * group. Each showing resets the shared CDQuestRetentionMain record, picks the NPC by the
 * profile's retention type and builds the rows from the user's quest log. Row buttons come back
 * through the callbacks of RowOwner and end in requests; the replies arrive through the offer
 * connected in the constructor. A finished quest waits in pending_ while its row plays, then
 * QuestCompleteOrvik applies it exactly once, on the delay or when the window hides. Later changes
 * to the quest log rebuild the list and keep its scroll position.
 */
#include "ui/windows/quest/qm_ui_window_quest_retention_main.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "characters/handler/qm_object_handler.h"
#include "context/character/cd_char.h"
#include "context/client_data.h"
#include "context/hud/cd_hud_display.h"
#include "context/inventory/cd_inventory.h"
#include "context/level/cd_level_info.h"
#include "context/profile/cd_profile.h"
#include "context/quest/cd_quest.h"
#include "context/quest/cd_quest_windows.h"
#include "context/user/cd_user.h"
#include "context/util/qm_util_item.h"
#include "context/quest/qm_ui_link.h"
#include "context/shop/qm_util_shop_pay.h"
#include "field_overlay/qm_ui_panel_result_obj_mgr.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_window_steps.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/items/item_data.h"
#include "gamedata/pets_shops/game_feed.h"
#include "gamedata/tables/price_reward_type.h"
#include "gamedata/tables/ref_ui_string.h"
#include "gamedata/world/npc_data.h"
#include "gamedata/world/quest_info_table.h"
#include "gamedata/world/quest_reward_extra_table.h"
#include "gamedata/world/quest_rules.h"
#include "gamedata/world/quest_step_table.h"
#include "gamedata/world/step_type.h"
#include "network/messages/quest_messages.h"
#include "network/messages/shared_records.h"
#include "requests/qm_request.h"
#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/panels/ui_panel.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/framework/modes/qm_ui_window_stubs.h"
#include "ui_base/kit/displays/qm_ui_item_slot.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/slots/activity/qm_ui_layout_quest_retention_slot.h"
#include "ui/slots/common/qm_slot_record.h"
#include "ui/windows/home_edit/qm_ui_window_zone_open.h"
#include "ui/windows/item/qm_get_item_mgr.h"
#include "ui/windows/quest/qm_quest_window_steps.h"
#include "ui/windows/quest/qm_reward_fly_out.h"
#include "ui/windows/quest/qm_ui_window_level_up_result.h"
#include "ui/windows/quest/qm_ui_window_quest_main.h"
#include "ui/windows/quest/qm_ui_window_quest_retention_result.h"
#include "ui/windows/quest/qm_ui_window_quest_step_shortcut.h"

using namespace Quenmar::GameData;

RT_ROOT_RECORD(QmUIWindowQuestRetentionMain::NPCSetting, RT_FIELD(DisplayNpcID), RT_FIELD(dialogText))
RT_RECORD(QmUIWindowQuestRetentionMain, QmUIWindow, RT_FIELD(objectHandler), RT_FIELD(scrollView), RT_FIELD(scrollRect),
          RT_FIELD(npcNormalUser), RT_FIELD(npcNewUser), RT_FIELD(npcComebackUser), RT_FIELD(RewardItemIcon),
          RT_FIELD(goRewardItems))
QM_UI_WINDOW_REGISTER(WindowQuestRetentionMain, Quest_Retention, QmUIWindowQuestRetentionMain)

#define QM_UI_QUEST_RETENTION_METHODS(X) X(OnClickRewardComplete) X(Close)
RT_MESSAGE_NAMES(QmUIQuestRetentionMessages, QM_UI_QUEST_RETENTION_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_QUEST_RETENTION_METHODS)

// A finish reply from its arrival to the completion step; the hold goes with the record.
struct QmUIWindowQuestRetentionMain::PendingFinish {
  FinishQuestRes res;
  QmQuestHold hold;
  QmQuestLevelUps levelUps;
  // Empty when the window was hidden or the row had moved on to another quest as the reply came;
  // the completion step then leaves out the row's part.
  rt::Ref<QmUILayoutQuestRetentionSlot> row;
};

namespace {

// These names tie a delayed call to the later check on it: CancelInvoke and IsInvoking find the
// call only under the name it was started with.
constexpr const char* kCompleteInvoke = "QuestCompleteOrvik";
constexpr const char* kCloseInvoke = "Close";

CDUser* User() { return ClientData::MyUser(); }
// Null without a user or without a quest log, so callers test the result before using it.
CDQuest* Quests() {
  CDUser* user = User();
  return user ? user->Quest.get() : nullptr;
}

}  // namespace

QmUIWindowQuestRetentionMain::QmUIWindowQuestRetentionMain() {
  RT_MESSAGE_METHODS(QmUIQuestRetentionMessages, QM_UI_QUEST_RETENTION_METHODS);
  // Connected from construction on, not only while shown, so a reply can also reach a hidden
  // window. An offer that carries an extra reward is handled as that alone, even if it holds a
  // finish too.
  finishOffered_ = CDQuestFinish::RetentionWindow().OnAsked().Connect([this](const QmQuestFinishOffer& offer) {
    if (offer.rewardExtra) Res_CompleteQuestRewardExtra_Orvik(*offer.rewardExtra, offer.hold, offer.levelUps);
    else if (offer.finish) Res_QuestComplete_Orvik(*offer.finish, offer.hold, offer.levelUps);
  });
}

QmUIWindowQuestRetentionMain* QmUIWindowQuestRetentionMain::Get() { return QmUIMode::WindowQuestRetentionMain(); }

void QmUIWindowQuestRetentionMain::OnAwakeUI() {
  // The keys are the values RetentionType is looked up with in SetNPC; a value outside 0 to 2
  // finds no setting.
  NPCSettingDict = {{0, npcNormalUser}, {1, npcNewUser}, {2, npcComebackUser}};
  QmShowRewardGroup(goRewardItems.Get());
  // An empty owner makes this a plain pointer to the shared record, which the window's context
  // therefore never deletes.
  SetContext(std::shared_ptr<rt::binding::Context>(std::shared_ptr<void>(), CDQuestRetentionMain::Get()));
}

void QmUIWindowQuestRetentionMain::OnShowBefore() {
  QmUIWindow::OnShowBefore();
  // The quest log tells its changes while the window shows.
  if (CDUser* user = ClientData::MyUser(); user && user->Quest)
    ListenWhileShown(user->Quest->OnUpdateQuestInfo().Connect([this] { UpdateQuestList(); }));
}

void QmUIWindowQuestRetentionMain::OnShowAfter() {
  // Record and icons are emptied before the refill because ShowExtraReward looks for free item
  // places in the record; left filled, a second showing would find them taken.
  CDQuestRetentionMain::Get()->DataInit();
  QmEmptyRewardIcons(RewardItemIcon);
  // Has to come before SetNPC, since it despawns the NPC that SetNPC spawns.
  Init();
  const CDUser* user = User();
  // Without a user or profile, -1 matches no setting, and the window stays without an NPC and
  // dialog text.
  SetNPC(user && user->Profile ? user->Profile->RetentionType() : -1);
  const CDQuest* quests = Quests();
  UpdateQuestRetention(quests ? quests->RetentionQuestRewGroupId() : 0);
}

void QmUIWindowQuestRetentionMain::OnHideAfter() {
  // Hidden before its completion step ran: the step runs now, so the rewards are applied and
  // the input is let go.
  if (pending_) {
    // The delayed call is dropped first, so the step runs here and not a second time when its
    // delay ends.
    CancelInvoke(kCompleteInvoke);
    QuestCompleteOrvik();
  }
  Init();
}

// Empties the list and the view but leaves m_LastRewExtraGroupID alone. That is how a reopened
// window knows it shows the same group as before and can return to the old scroll position.
void QmUIWindowQuestRetentionMain::Init() {
  m_RewExtraGroupID = 0;
  m_QuestList.clear();
  ItemDatas.clear();
  if (QmUILayoutScrollView* list = scrollView.Get()) list->ClearLayout(false);
  if (QmObjectHandler* view = objectHandler.Get()) view->DespawnObject(false);
}

void QmUIWindowQuestRetentionMain::SetNPC(int32_t retentionType) {
  const auto it = NPCSettingDict.find(retentionType);
  if (it == NPCSettingDict.end()) return;
  const NPCSetting& setting = it->second;
  CDQuestRetentionMain* main = CDQuestRetentionMain::Get();
  if (QmObjectHandler* view = objectHandler.Get()) {
    view->SetNpc(setting.DisplayNpcID);
    view->SpawnObject();
  }
  if (const DBC_NpcData* npc = DBC_NpcData::GetData(setting.DisplayNpcID, false)) main->SetNpcName(npc->NpcName());
  main->SetDialogText(QmString::Get(static_cast<Ref_UIString>(setting.dialogText)));
}

void QmUIWindowQuestRetentionMain::UpdateQuestRetention(int32_t groupId) {
  // Compared before the next line overwrites the remembered group. If group 7 was shown last and 7
  // comes again, the scroll position is kept; with 8 the list starts from its beginning.
  const bool same = groupId == m_LastRewExtraGroupID;
  m_RewExtraGroupID = m_LastRewExtraGroupID = groupId;
  ShowExtraReward();
  SetQuestList(same);
  EventExecuteUpdateInfo();
}

// Adds to the record and does not clear it, so it runs once after each DataInit. List updates go
// through SetQuestList alone, which keeps the extra reward from being added twice.
void QmUIWindowQuestRetentionMain::ShowExtraReward() {
  const DBC_QuestRewardExtraTable* row = DBC_QuestRewardExtraTable::GetData(m_RewExtraGroupID, false);
  if (!row) return;
  CDQuestRetentionMain* main = CDQuestRetentionMain::Get();
  // The row's numbered columns are gathered into arrays so that one loop handles all three
  // rewards; index i refers to the same reward in each array.
  const Ref_RewardType types[3] = {row->RewType1, row->RewType2, row->RewType3};
  const int32_t values[3] = {row->RewStatusValue1(), row->RewStatusValue2(), row->RewStatusValue3()};
  const int32_t items[3] = {row->RewItemId1(), row->RewItemId2(), row->RewItemId3()};
  const int32_t counts[3] = {row->RewItemCnt1(), row->RewItemCnt2(), row->RewItemCnt3()};
  for (int i = 0; i < 3; ++i) {
    QmTableReward reward;
    reward.type = types[i];
    switch (types[i]) {
      case Ref_RewardType::EXP:
      case Ref_RewardType::GOLD:
      case Ref_RewardType::HEART:
      case Ref_RewardType::CASH:
        reward.amount = values[i];
        main->AddReward(reward);
        break;
      case Ref_RewardType::ITEM: {
        reward.itemId = items[i];
        // A pet comes once, whatever the table's count.
        reward.itemCount = QmUtil::IsPetItem(DBC_ItemData::GetData(items[i], false)) ? 1 : counts[i];
        // The place is taken before AddReward fills it, because the icon has to go to that same
        // place. When all three are in use, or the record refuses the reward, no icon is drawn.
        const int free = QmFreeRewardSlot(main->RewItemId1(), main->RewItemId2(), main->RewItemId3());
        if (free < 3 && main->AddReward(reward)) QmShowRewardItemIcon(RewardItemIcon, free, reward.itemId, reward.itemCount);
        break;
      }
      default: break;  // friendship, zones and the rest are not shown
    }
  }
}

namespace {
// What the listed rows' buttons and fly-outs reach: this window, the navigator and the overlay's
// minus marker.
std::shared_ptr<const QmUILayoutQuestRetentionSlot::Owner> RowOwner(QmUIWindowQuestRetentionMain* window) {
  using Row = QmUILayoutQuestRetentionSlot;
  // One owner is built per list and shared by its rows. The callbacks that lead back here hold a
  // reference to the window and test it first, so a click or fly-out that comes too late does
  // nothing.
  auto owner = std::make_shared<Row::Owner>();
  rt::Ref<QmUIWindowQuestRetentionMain> self(window);
  owner->shortCut = [self](Row& row, int index) {
    if (self) self->OnClickShortCut(row, index);
  };
  owner->pass = [self](Row& row, int index) {
    if (self) self->SetPopupPass(row, index);
  };
  owner->complete = [self](Row& row) {
    if (self) self->OnClickQuestComplete(row);
  };
  owner->playRewards = [self](const std::vector<RewardActionInfo>& rewards) {
    if (self) self->PlayRewardAction(rewards);
  };
  owner->quickMove = [](const CDQuestStepInfo& info) { return QmGetItemMgr::IsQuestQuickkMove(info); };
  owner->minusItem = [](int32_t itemId, int32_t count, rt::Vector3 pos) -> std::optional<float> {
    // The seam may hold no function; the row then gets an empty result in place of a time.
    const QmQuestItemMinus& minus = QuestItemMinusSeam().Get();
    return minus ? minus(itemId, count, pos) : std::nullopt;
  };
  return owner;
}
}  // namespace

// Rebuilds the rows from the quest log every time instead of patching them. If the log has no set
// under the current group, the list ends up empty and is still laid out, which takes the old rows
// off the screen.
void QmUIWindowQuestRetentionMain::SetQuestList(bool keepScroll) {
  m_QuestList.clear();
  const CDQuest* quests = Quests();
  if (std::shared_ptr<CDQuestRewardExtra> set = quests ? quests->GetQuestRewardExtra(m_RewExtraGroupID) : nullptr)
    for (const std::shared_ptr<CDQuestInfo>& info : set->QuestInfoList)
      m_QuestList.push_back(std::make_shared<CDQuestRetention>(info));
  // Rows are shown by ascending quest id, whatever order the log holds them in: 30, 10, 20 becomes
  // 10, 20, 30.
  std::stable_sort(m_QuestList.begin(), m_QuestList.end(), [](const auto& a, const auto& b) {
    if (!a->QuestInfo || !b->QuestInfo) return false;
    return a->QuestInfo->m_QuestId < b->QuestInfo->m_QuestId;
  });
  ItemDatas.clear();
  const std::shared_ptr<const QmUILayoutQuestRetentionSlot::Owner> owner = RowOwner(this);
  for (const std::shared_ptr<CDQuestRetention>& quest : m_QuestList)
    ItemDatas.push_back(std::make_shared<QmUILayoutQuestRetentionSlot::ItemSlotData>(quest, scrollRect.Get(), owner));
  // The layout reads ItemDatas, so it comes after the loop that fills it.
  UpdateLayoutScroll(keepScroll);
  UpdateQuestListStatus();
}

void QmUIWindowQuestRetentionMain::UpdateLayoutScroll(bool keepScroll) {
  QmUILayoutScrollView* sv = scrollView.Get();
  if (!sv) return;
  // The current position has to be noted before the layout is rebuilt; ApplyStartPosition at the
  // end puts it back once the new rows are in place.
  if (keepScroll) sv->ShowPositionToStartPosition();
  else sv->ClearStartPosition();
  sv->BeginLayoutScroll(eQmLayoutDir::Vertical, true);
  if (sv->MainTopSpace() > 0) sv->AddSpace(0, sv->MainTopSpace());
  sv->BeginVertical("Timeline_BeginVertical", eQmLayoutAlign::Center);
  for (size_t i = 0; i < ItemDatas.size(); ++i) {
    // Each quest gets a horizontal group of its own, and the index in the name keeps the groups
    // apart.
    sv->BeginHorizontal("Request_BeginHorizontal. Row : " + std::to_string(i), eQmLayoutAlign::TopLeft);
    if (sv->MainLeftSpace() > 0) sv->AddSpace(sv->MainLeftSpace(), 0);
    const QmUILayoutBasePrefab* row = sv->GetBasePrefab(sv->AutolayoutItemPrefabNum);
    if (!row) return;  // no row template: nothing more to lay out
    sv->AddItem(row->PrefabType, ItemDatas[i]);
    if (sv->MainRightSpace() > 0) sv->AddSpace(sv->MainRightSpace(), 0);
    sv->EndHorizontal();
  }
  sv->EndVertical();
  if (sv->MainBottomSpace() > 0) sv->AddSpace(0, sv->MainBottomSpace());
  sv->EndLayoutScroll();
  sv->RefreshScrollView(true, false);
  sv->ApplyStartPosition();
}

void QmUIWindowQuestRetentionMain::UpdateQuestListStatus() {
  // The end-of-time callback may fire long after this call, so it holds a reference it can test
  // instead of a bare pointer.
  rt::Ref<QmUIWindowQuestRetentionMain> self(this);
  CDQuestRetentionMain* main = CDQuestRetentionMain::Get();
  main->UpdateListStatus(m_QuestList, [self] {
    if (self) self->OnLimitTimeEnd();
  });
  main->UpdateTimeText();
}

void QmUIWindowQuestRetentionMain::UpdateQuestList() {
  // The group is the same as before, so the player's place in the list is kept while the rows are
  // replaced.
  SetQuestList(true);
  EventExecuteUpdateInfo();
}

void QmUIWindowQuestRetentionMain::OnUpdateUI() {
  CDQuestRetentionMain* main = CDQuestRetentionMain::Get();
  // Once the time is up the text is no longer rewritten and stays as it was last set.
  if (main->RealRemainSeconds() > 0) main->UpdateTimeText();
}

bool QmUIWindowQuestRetentionMain::HasTimeLeft() const { return CDQuestRetentionMain::Get()->RealRemainSeconds() > 0; }

void QmUIWindowQuestRetentionMain::OnLimitTimeEnd() {
  // The callback is handed over anew with each list rebuild, so the end can be reported more than
  // once; the IsInvoking test keeps it to one scheduled close.
  if (!IsShowWindow() || IsInvoking(kCloseInvoke)) return;
  Invoke(kCloseInvoke, kCloseDelay, [this] { Close(); });
}

void QmUIWindowQuestRetentionMain::Close() { QmUIMode::End(eQmUIMode::Quest_Retention, QmUIMode::useWindowTask); }

// ---- rows

std::shared_ptr<CDQuestInfo> QmUIWindowQuestRetentionMain::QuestOf(const QmUILayoutQuestRetentionSlot* row) const {
  if (!row) return nullptr;
  const auto data = QmSlotRecord::Exact<QmUILayoutQuestRetentionSlot::ItemSlotData>(*row);
  return data && data->Context ? data->Context->QuestInfo : nullptr;
}

// Returns 0 when there is no row, no data or no quest. The cash confirmation sends nothing on 0,
// and a finish reply compares this id to learn whether the row still shows its quest.
int32_t QmUIWindowQuestRetentionMain::GetSlotQuestID(const QmUILayoutQuestRetentionSlot* row) {
  if (!row) return 0;
  const auto data = QmSlotRecord::Exact<QmUILayoutQuestRetentionSlot::ItemSlotData>(*row);
  return data && data->Context && data->Context->QuestInfo ? data->Context->QuestInfo->m_QuestId : 0;
}

void QmUIWindowQuestRetentionMain::OnClickShortCut(QmUILayoutQuestRetentionSlot& row, int index) {
  const std::shared_ptr<CDQuestInfo> quest = QuestOf(&row);
  // The sign is tested before the cast, because a negative index turned into size_t would become a
  // huge number.
  if (!quest || !row.mQuestRetention || index < 0 || static_cast<size_t>(index) >= quest->QuestStepInfoList.size()) return;
  std::shared_ptr<CDQuestStepInfo> info = quest->QuestStepInfoList[static_cast<size_t>(index)];
  if (!info) return;
  // Remembered before anything opens, since CurrentQuestRequireCount answers for this step.
  mShortCutStepinfo = info;
  if (CDQuest* quests = Quests()) quests->SetShortCut(quest->m_QuestId, index);
  const DBC_QuestStepTable* stepRow = info->StepData();
  const DBC_StepType* kind = stepRow ? DBC_StepType::GetData(stepRow->StepType, false) : nullptr;
  if (!stepRow || !kind) return;
  CDQuestStep* step = row.mQuestRetention->GetQuestStep(index);
  // Captures by reference, which holds because it is called only inside this method. Without a
  // step record in the row, or without the shortcut window, it opens nothing.
  auto openShortcut = [&] {
    if (QmUIWindowQuestStepShortcut* w = QmUIWindowQuestStepShortcut::Get(); w && step)
      w->OpenStepShortCut_Retention(info, *step);
  };
  // The step type's row chooses the kind of shortcut; some kinds then look at the step itself. A
  // ZONEOPENUI shortcut, for example, opens the zone window only for an EXPAND_ZONE step and takes
  // the zone from Value1.
  switch (kind->ShortcutType) {
    case Type_ShortcutType::ITEMSHORTCUT:
    case Type_ShortcutType::FARMINNSHORTCUT: openShortcut(); break;
    case Type_ShortcutType::OPENUI: QmUtil::ShortCutUILink(kind->UILink); break;
    case Type_ShortcutType::UPGRADESHORTCUT:
      if (stepRow->StepType == Ref_StepType::UPGRADE_ITEM) openShortcut();
      break;
    case Type_ShortcutType::ZONEOPENUI:
      if (stepRow->StepType == Ref_StepType::EXPAND_ZONE)
        if (QmUIWindowZoneOpenReady* zone = QmUIMode::WindowZoneOpenReady()) zone->ShowZoneOpenReady(stepRow->Value1());
      break;
    case Type_ShortcutType::GAMEFEEDUI:
      // For this kind Value1 selects the screen: FIELD leads to the screenshot link, AVATAR to the
      // wardrobe, and other values open nothing.
      if (stepRow->Value1() == static_cast<int32_t>(Ref_GameFeed::FIELD)) QmUtil::ShortCutUILink(Ref_UiLinkType::SCREENSHOT);
      else if (stepRow->Value1() == static_cast<int32_t>(Ref_GameFeed::AVATAR)) QmUtil::ShortCutUILink(Ref_UiLinkType::WARDROBE);
      break;
    case Type_ShortcutType::MOVEFIELD:
      if (!QmQuestRunLink(stepRow->Value7())) return;
      break;
    default: break;  // an external link does nothing here
  }
  if (stepRow->StepType == Ref_StepType::OPEN_LINK) {
    // The step is reported only after its link has run; a link that fails ends the method without
    // a request.
    if (!QmQuestRunLink(stepRow->Value7())) return;
    QmRequest::Request("QmRequest._DoQuest", QmRequestQuest::_DoQuest(info->StepId, 0));
  }
}

void QmUIWindowQuestRetentionMain::SetPopupPass(QmUILayoutQuestRetentionSlot& row, int index) {
  if (!HasTimeLeft()) return;
  // Kept because the cash question is answered later, when the row reference passed in here is
  // gone.
  mRequestQuestStepCompleteSlot = &row;
  const std::shared_ptr<CDQuestInfo> quest = QuestOf(&row);
  if (!quest || index < 0 || static_cast<size_t>(index) >= quest->QuestStepInfoList.size()) return;
  const std::shared_ptr<CDQuestStepInfo>& info = quest->QuestStepInfoList[static_cast<size_t>(index)];
  const DBC_QuestStepTable* stepRow = info ? info->StepData() : nullptr;
  if (!stepRow) return;
  PassStepId = info->StepId;
  // The callback takes this copy, not the member, which another click could change while the
  // question is open.
  const int32_t stepId = PassStepId;
  // Any price other than cash is requested at once; only cash asks the player first.
  if (stepRow->PassPriceType != Ref_PriceType::CASH) {
    QmRequest::Request("QmRequest._CompleteQuestStepUsingMoneyReq",
                       QmRequestQuest::_CompleteQuestStepUsingMoneyReq(GetSlotQuestID(&row), stepId));
    return;
  }
  rt::Ref<QmUIWindowQuestRetentionMain> self(this);
  QmQuestAskCashPass(info->GetPassPriceValue(), [self, stepId] {
    if (!self) return;
    // The row may have been refilled meanwhile: its quest is read again.
    const int32_t questId = GetSlotQuestID(self->mRequestQuestStepCompleteSlot.Get());
    if (questId == 0) return;
    QmRequest::Request("QmRequest._CompleteQuestStepUsingMoneyReq",
                       QmRequestQuest::_CompleteQuestStepUsingMoneyReq(questId, stepId));
  });
}

int32_t QmUIWindowQuestRetentionMain::CurrentQuestRequireCount(int32_t itemId) const {
  return QmQuestRequireCount(mShortCutStepinfo.get(), itemId);
}

// The HUD counters are begun per reward type and ended once after the whole list: experience and
// gold give two begins and one end. An empty list returns earlier, so it does not touch the
// counters.
void QmUIWindowQuestRetentionMain::PlayRewardAction(const std::vector<RewardActionInfo>& rewards) {
  if (rewards.empty()) return;
  QmUIPanelResultObjMgr* flyer = QmUIPanelResultObjMgr::Get();
  for (const RewardActionInfo& reward : rewards) {
    CDHudDisplay::SettingBegin(reward.rewardType);
    int32_t index = 0;
    if (flyer) QmFlyRewardAction(*flyer, reward, GetGameObject(), index);
  }
  CDHudDisplay::SettingEnd();
}

// ---- completing a quest

void QmUIWindowQuestRetentionMain::OnClickQuestComplete(QmUILayoutQuestRetentionSlot& row) {
  if (!HasTimeLeft()) return;
  // The finish reply names only the quest, so the row to play from is remembered here.
  mRequestQuestCompleteSlot = &row;
  const std::shared_ptr<CDQuestInfo> quest = QuestOf(&row);
  const DBC_QuestInfoTable* questRow = quest ? quest->QuestData() : nullptr;
  if (!questRow) return;
  const int32_t questId = quest->m_QuestId;
  const DBC_QuestInfoTable::List* table = DBC_QuestInfoTable::GetAll();
  // The text names the other quests of the group. No text means there is nothing to choose
  // between, and the request goes out directly; otherwise the player confirms first.
  const std::optional<std::string> others = table ? QmQuestGroupOthersText(*questRow, *table) : std::optional<std::string>();
  if (!others) {
    QueueComplete(questId);
    return;
  }
  rt::Ref<QmUIWindowQuestRetentionMain> self(this);
  QmString::MsgBox(
      Ref_MessageBox::QuestSelect_Confirm,
      [self, questId](QmMsgBox&, QmMsgBoxAnswer answer) {
        if (answer == QmMsgBoxAnswer::OkYes && self) self->QueueComplete(questId);
      },
      {*others});
}

void QmUIWindowQuestRetentionMain::QueueComplete(int32_t questId) {
  // This hold lasts only to the end of the method and so covers just the queueing; the completion
  // step lets go of the one that came with the reply.
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::CheckOnce);
  QmRequest::Request("QmRequest._CompleteFinishQuestReq", QmRequestQuest::_CompleteFinishQuestReq(questId));
}

void QmUIWindowQuestRetentionMain::Res_QuestComplete_Orvik(const FinishQuestRes& res, QmQuestHold hold,
                                                           QmQuestLevelUps levelUps) {
  // The reply is copied into the record because the step may run after this call has returned,
  // when the reference passed in can no longer be relied on.
  pending_ = std::make_shared<PendingFinish>(
      PendingFinish{res, std::move(hold), std::move(levelUps), mRequestQuestCompleteSlot});
  // A hidden window has no rows to fly from, and a pooled row may show another quest by now:
  // then the step runs at once without the row.
  if (!IsShowWindow() || GetSlotQuestID(pending_->row.Get()) != res.finishedQuestId)
    pending_->row = rt::Ref<QmUILayoutQuestRetentionSlot>();
  float wait = 0;
  QmUILayoutQuestRetentionSlot* row = pending_->row.Get();
  // ActionMinusItem fills wait and says whether there is something to wait for. If so, the
  // completion runs after that delay; with no row or nothing to play, it runs straight away.
  if (row && row->ActionMinusItem(wait)) Invoke(kCompleteInvoke, wait, [this] { QuestCompleteOrvik(); });
  else QuestCompleteOrvik();
}

void QmUIWindowQuestRetentionMain::QuestCompleteOrvik() {
  // Moving the record out leaves pending_ empty, so a second call returns at once. Ending the mode
  // below may hide this window, and OnHideAfter would otherwise complete the same quest again.
  std::shared_ptr<PendingFinish> done = std::move(pending_);
  if (!done) return;
  done->hold.reset();
  const FinishQuestRes& res = done->res;
  const std::vector<std::shared_ptr<GivenReward>>* rewards = res.givenRewards ? &*res.givenRewards : nullptr;
  // The row plays its rewards before SetQuestList replaces the rows, while it still shows the
  // finished quest.
  if (QmUILayoutQuestRetentionSlot* row = done->row.Get()) row->OnRes_QuestComplete(rewards);

  // The quest and its handed-in items go even if the reply has no reward list; only the reward
  // part below depends on one.
  QmQuestRemoveFinished(res);
  QmQuestTakeFinishedItems(res);
  if (!rewards) return;

  int32_t zoneId = 0;
  // zoneId stays 0 unless a reward opens a zone, and that decides below whether the zone steps are
  // needed.
  QmQuestApplyRewards(*rewards, &zoneId);
  QmQuestSetLevel(res.userLevel, res.userExp);
  // An opened zone or a level-up ends this mode and queues its own steps, zone first and level-up
  // after it. Of several level-ups only the last is shown: with three in the list, the first two
  // get no step.
  if (zoneId != 0 || !done->levelUps.empty()) {
    QmUIMode::End(eQmUIMode::Quest_Retention, QmUIMode::useWindowTask);
    std::vector<std::shared_ptr<QmTask_Base>> steps;
    if (zoneId != 0) QmQuestAddZoneOpenSteps(steps);
    if (!done->levelUps.empty() && done->levelUps.back()) steps.push_back(QmQuestLevelUpStep(*done->levelUps.back()));
    if (QmTask* task = QmTask::Get()) task->AddTaskAtNextList(steps);
  }
  // A hidden window lays its list out when it shows again.
  if (!IsShowWindow()) return;
  SetQuestList(true);
  EventExecuteUpdateInfo();
}

// ---- claiming the extra reward

void QmUIWindowQuestRetentionMain::OnClickRewardComplete() {
  if (!HasTimeLeft()) {
    QmString::MsgBox(Ref_MessageBox::MissionBoard_GetRewFail_TimeOut);  // the set has ended
    return;
  }
  std::vector<int32_t> ids;
  // The claim names every listed quest that has its info, so the request matches the set on
  // screen.
  for (const std::shared_ptr<CDQuestRetention>& quest : m_QuestList)
    if (quest && quest->QuestInfo) ids.push_back(quest->QuestInfo->m_QuestId);
  QmRequest::Request("QmRequest._CompleteQuestRewardExtra",
                     QmRequestQuest::_CompleteQuestRewardExtra(m_RewExtraGroupID, std::move(ids)));
}

void QmUIWindowQuestRetentionMain::Res_CompleteQuestRewardExtra_Orvik(const CompleteQuestRewardExtraRes& res,
                                                                      QmQuestHold hold, QmQuestLevelUps levelUps) {
  // Copied because Init sets the member to 0 once this window hides.
  const int32_t groupId = m_RewExtraGroupID;
  // The set leaves the log before the list is rebuilt, since SetQuestList looks the group up there
  // and would show the claimed quests again.
  if (CDQuest* quests = Quests()) quests->RemoveQuestRewardExtra(groupId);
  SetQuestList(true);
  EventExecuteUpdateInfo();
  hold.reset();
  const std::vector<std::shared_ptr<GivenReward>>* rewards = res.givenRewards ? &*res.givenRewards : nullptr;
  QmUIWindowQuestRetentionResult* result = QmUIWindowQuestRetentionResult::Get();
  if (result) result->SetQuestRewardExtra(groupId, rewards);
  CloseWindow();  // the window only: ending the mode would take the result window with it
  if (!rewards) return;
  // No zone is asked for here, so unlike QuestCompleteOrvik this path queues no zone steps.
  QmQuestApplyRewards(*rewards, nullptr);
  QmQuestSetLevel(res.userLevel, res.userExp);
  if (levelUps.empty()) return;
  std::vector<std::shared_ptr<QmTask_Base>> steps;
  // The wait stands in front of the level-up step so that the level-up appears after the result
  // window has closed, not on top of it.
  steps.push_back(std::make_shared<QmTask_WaitCloseWindow>(result));
  if (levelUps.back()) steps.push_back(QmQuestLevelUpStep(*levelUps.back()));
  if (QmTask* task = QmTask::Get()) task->AddTaskAtNextList(steps);
}
