/*
 * Fills the CDQuestMain model from a quest record and its table rows, and turns the buttons into
 * server requests. Opening by id stores mQuestID, enters the quest mode and either lets a new
 * quest's cut scene go first or hands the record to the overload that does the filling; a show or
 * a quest log change fills again from the same id. Finishing has two halves: the button queues a
 * request, and the reply comes back through the CDQuestFinish offer and is parked in pending_.
 * QuestCompleteOrvik then takes it out once, after the item fly-out or when the window hides,
 * whichever is first. Follow-up windows are queued as tasks behind the result window.
 */
#include "ui/windows/quest/qm_ui_window_quest_main.h"

#include <algorithm>
#include <cmath>
#include <exception>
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
#include "context/quest/cd_quest_window_asks.h"
#include "context/shop/cd_shop.h"
#include "context/user/cd_user.h"
#include "context/quest/qm_ui_link.h"
#include "context/util/qm_util_look.h"
#include "context/shop/qm_util_shop_pay.h"
#include "field_ai/qm_npc_manager.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_window_steps.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "foundation/util/qm_util_time.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/items/expand_tables.h"
#include "gamedata/items/item_data.h"
#include "gamedata/pets_shops/game_feed.h"
#include "gamedata/pets_shops/shop_info.h"
#include "gamedata/tables/icon_tag_ui_link.h"
#include "gamedata/tables/price_reward_type.h"
#include "gamedata/world/farm_data.h"
#include "gamedata/world/npc_data.h"
#include "gamedata/world/quest_cut_scene_table.h"
#include "gamedata/world/quest_info_table.h"
#include "gamedata/world/quest_rules.h"
#include "gamedata/world/quest_step_table.h"
#include "gamedata/world/step_type.h"
#include "integration/zozaz_play_manager.h"
#include "network/messages/quest_messages.h"
#include "network/messages/shared_records.h"
#include "network/qm_network.h"
#include "requests/qm_request.h"
#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/transform.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/framework/modes/qm_ui_window_stubs.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui_base/kit/displays/qm_ui_display_ports.h"
#include "ui_base/kit/displays/qm_ui_item_slot.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "ui_base/shared/atlas/qm_ui_atlas_manager.h"
#include "ui/slots/activity/qm_ui_layout_quest_retention_slot.h"
#include "ui/windows/home_edit/qm_ui_window_zone_open.h"
#include "ui/windows/item/qm_get_item_mgr.h"
#include "ui/windows/quest/qm_quest_window_steps.h"
#include "ui/windows/quest/qm_reward_fly_out.h"
#include "ui/windows/quest/qm_ui_window_level_up_result.h"
#include "ui/windows/quest/qm_ui_window_quest_cut_scene.h"
#include "ui/windows/quest/qm_ui_window_quest_result.h"
#include "ui/windows/quest/qm_ui_window_quest_step_shortcut.h"
#include "ui/windows/quest/qm_ui_window_room_quest.h"
#include "ui/windows/shop/qm_ui_window_popup_purchase.h"

using namespace Quenmar::GameData;

RT_RECORD(QmUIWindowQuestMain, QmUIWindow, RT_FIELD(ObjectHandler), RT_FIELD(ObjectHandlerStepIcon),
          RT_FIELD(RewardItemIcon), RT_FIELD(goRewardItems), RT_FIELD(objMinusItem))
QM_UI_WINDOW_REGISTER(WindowQuestMain, Quest_main, QmUIWindowQuestMain)

#define QM_UI_QUEST_MAIN_METHODS(X)                                                                      \
  X(OnClickExit) X(OnClickPrevQuest) X(OnClickNextQuest) X(OnClickCutScene) X(OnClickShortCut1)          \
  X(OnClickShortCut2) X(OnClickShortCut3) X(OnClickPassStep1) X(OnClickPassStep2) X(OnClickPassStep3) \
  X(OnClickQuestComplete) X(Call_StepComplete)
RT_MESSAGE_NAMES(QmUIQuestMainMessages, QM_UI_QUEST_MAIN_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_QUEST_MAIN_METHODS)

rt::Seam<QmQuestItemMinus>& QuestItemMinusSeam() {
  // A function-local static is built on first use, so the seam exists whatever order the source
  // files' own statics start in.
  static rt::Seam<QmQuestItemMinus> seam("QmQuestItemMinus", "");
  return seam;
}
RT_SEAM_AT_START(QuestItemMinusSeam);

// A finish reply from its arrival to the completion step. The hold keeps the input locked
// for that time and goes with the record, whichever way the sequence ends.
struct QmUIWindowQuestMain::PendingFinish {
  // Held by value, because the completion step may run after the handler's reference to the reply
  // has ended.
  FinishQuestRes res;
  QmQuestHold hold;
  QmQuestLevelUps levelUps;
};

namespace {

// The two delayed calls are known by name, so OnHideAfter can cancel the first and OnUpdateUI can
// tell that the second is already waiting.
constexpr const char* kCompleteInvoke = "QuestCompleteOrvik";
constexpr const char* kLeaveInvoke = "OnClickExit";

CDUser* User() { return ClientData::MyUser(); }
CDQuest* Quests() {
  CDUser* user = User();
  // Null while there is no user, so callers must test the result before using the log.
  return user ? user->Quest.get() : nullptr;
}

// The home quest list when it was made: its list is empty until it was opened.
QmUIWindowRoomQuest* MadeRoomQuest() {
  // Get is reached only when the manager exists and already has the list, so asking for the home
  // order never goes further for a list nobody opened; callers take null as "no list".
  QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::IsInstancing() ? QmUIGlobalWindowMgr::Get() : nullptr;
  return mgr && mgr->IsHaveWindow(eQmWindowType::Room_Hud_Quest) ? QmUIWindowRoomQuest::Get() : nullptr;
}

bool CutSceneShown() {
  QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::IsInstancing() ? QmUIGlobalWindowMgr::Get() : nullptr;
  return mgr && mgr->IsShowWindow(eQmWindowType::Cut_Scene_main);
}

}  // namespace

QmUIWindowQuestMain::QmUIWindowQuestMain() {
  RT_MESSAGE_METHODS(QmUIQuestMainMessages, QM_UI_QUEST_MAIN_METHODS);
  // The lambda holds a bare this, so the connection is kept in a member and must not outlive the
  // window. An offer without a reply in it is passed over.
  finishOffered_ = CDQuestFinish::QuestWindow().OnAsked().Connect([this](const QmQuestFinishOffer& offer) {
    if (offer.finish) Res_QuestComplete_Orvik(*offer.finish, offer.hold, offer.levelUps);
  });
  // The other quest windows' asks reach the quest window the window manager holds.
  CDQuestWindowAsks& asks = CDQuestWindowAsks::Get();
  asked_.push_back(asks.OnOutQuestNpc().Connect([this] {
    if (IsHeldByManager()) OutQuestNpc();
  }));
  asked_.push_back(asks.OnQuestStepCheck().Connect([this] {
    if (IsHeldByManager()) QuestStepCheck();
  }));
  // If more than one instance is listening, only the one Get returns reacts, so one ask does not
  // fill two windows.
  asked_.push_back(asks.ShowQuest.OnAsked().Connect([this](const std::shared_ptr<CDQuestInfo>& quest) {
    if (Get() == this) SetQuestInfo(quest);
  }));
  asked_.push_back(asks.ShowQuestById.OnAsked().Connect([this](int32_t questId) {
    if (Get() == this) SetQuestInfo(questId);
  }));
}

QmUIWindowQuestMain* QmUIWindowQuestMain::Get() { return QmUIMode::WindowQuestMain(); }

bool QmUIWindowQuestMain::IsHeldByManager() {
  QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::Get();
  // The order of the tests counts: Get is called only once the manager is known to have a quest
  // window, and the pointer comparison then turns away any other instance.
  return mgr && mgr->IsHaveWindow(eQmWindowType::Quest_main) && Get() == this;
}

void QmUIWindowQuestMain::OnAwakeUI() {
  QmShowRewardGroup(goRewardItems.Get());
  // The shared_ptr is made with an empty owner: it points at the CDQuestMain object but counts and
  // deletes nothing, so dropping the context cannot destroy the model.
  SetContext(std::shared_ptr<rt::binding::Context>(std::shared_ptr<void>(), CDQuestMain::Get()));
}

void QmUIWindowQuestMain::OnShowBefore() {
  QmUIWindow::OnShowBefore();
  // The quest log tells its changes while the window shows.
  if (CDUser* user = ClientData::MyUser(); user && user->Quest)
    ListenWhileShown(user->Quest->OnUpdateQuestInfo().Connect([this] { UpdateQuestInfo(); }));
}

void QmUIWindowQuestMain::OnShowAfter() {
  if (CDShop* shop = CDShop::Get()) shop->CheckShopItemInfo();
  if (!waitsForCutScene_) UpdateQuestInfo();
}

void QmUIWindowQuestMain::OnHideBefore() {
  // With the id forgotten, the next showing may ask for the read again if the quest is still
  // marked new. With the items cleared, a finish reply that comes after the hide has nothing to
  // fly out and completes at once.
  readRequestedFor_ = 0;
  MinusItemID.fill(0);
  MinusItemCount.fill(0);
}

void QmUIWindowQuestMain::OnHideAfter() {
  // Hidden before its completion step ran: the step runs now, so the rewards are applied and
  // the input is let go.
  if (!pending_) return;
  // Cancelled first, so the same completion does not come round again later; pending_ is emptied
  // by the direct call as well.
  CancelInvoke(kCompleteInvoke);
  QuestCompleteOrvik();
}

std::shared_ptr<CDQuestInfo> QmUIWindowQuestMain::ShownQuest() const {
  CDQuest* quests = Quests();
  // The record is looked up at each call and not kept, so a quest that has left the log gives null
  // here. Id 0 stands for no quest.
  return quests && mQuestID != 0 ? quests->GetQuestInfo(mQuestID) : nullptr;
}

// ---- opening and filling

QmUIWindowQuestMain::eSetQuestInfoResult QmUIWindowQuestMain::SetQuestInfo(int32_t questId) {
  CDQuest* quests = Quests();
  std::shared_ptr<CDQuestInfo> quest = quests ? quests->GetQuestInfo(questId) : nullptr;
  // An unknown id leaves mQuestID and the mode as they were.
  if (!quest) return eSetQuestInfoResult::None;
  mQuestID = quest->m_QuestId;
  if (quest->IsNew) {
    // The cut scene fills this window when it hides; the mode may show it at once, and that
    // showing fills nothing.
    const bool cutScene = DBC_QuestCutSceneTable::GetData(mQuestID * 100 + 1, false) != nullptr;
    // Assigned either way, so a new quest without a scene also clears a wait left over from an
    // earlier quest.
    waitsForCutScene_ = cutScene;
    QmUIMode::Begin(eQmUIMode::Quest, QmUIMode::useWindowTask);
    if (cutScene) {
      if (QmUIWindowQuestCutScene* cut = QmUIWindowQuestCutScene::Get()) cut->OpenCutScene(quest);
      return eSetQuestInfoResult::CutSceneMode;
    }
  } else if (QmUIMode::Current() != eQmUIMode::Quest) {
    // A quest already read begins the mode only when another one is current, so moving between
    // quests inside the mode does not begin it again.
    QmUIMode::Begin(eQmUIMode::Quest, QmUIMode::useWindowTask);
  }
  SetQuestInfo(quest);
  return eSetQuestInfoResult::QuestMode;
}

void QmUIWindowQuestMain::SetQuestInfo(const std::shared_ptr<CDQuestInfo>& quest) {
  // This overload fills the view only. mQuestID is set by the overload that takes an id, and the
  // buttons work from that id.
  if (!quest) return;
  if (waitsForCutScene_ && CutSceneShown()) return;  // filled when the scene hides
  // The first fill after the scene has gone ends the wait; later shows fill through OnShowAfter as
  // usual.
  waitsForCutScene_ = false;
  StopAllCoroutines();
  CDQuestMain* main = CDQuestMain::Get();
  // The model is reset before any setter runs, because ShowReward finds its place by looking at
  // the ids the model already holds.
  main->DataInit();
  QmEmptyRewardIcons(RewardItemIcon);
  const DBC_QuestInfoTable* row = quest->QuestData();
  if (!row) return;
  main->SetIsTypeMain(row->QuestType == Type_QuestType::MAINQUEST);

  // Quest log changes run this fill again and again, so the NPC is spawned only when it differs
  // from the one on display. The start animation has to be set before SpawnObject.
  if (QmObjectHandler* view = ObjectHandler.Get(); view && view->DisplayNpcID != row->ReqNpcId()) {
    view->SetNpc(row->ReqNpcId());
    if (!row->ReqNpcAnim().empty()) view->StartAniState = row->ReqNpcAnim();
    view->SpawnObject();
  }
  main->SetQuestTitle(row->QuestTitle());
  const DBC_NpcData* npc = DBC_NpcData::GetData(row->ReqNpcId(), false);
  main->SetNpcName(npc ? npc->NpcName() : std::string());
  main->SetNpcIconName(npc ? npc->NpcIcon() : std::string());
  main->SetQuestScript(QmString::GetWithFormat(row->QuestNpcScript()));
  // A quest's first scene has the id quest * 100 + 1, so quest 12 looks for row 1201. The same key
  // decides whether a new quest opens with its scene.
  main->SetIsCutScene(DBC_QuestCutSceneTable::GetData(quest->m_QuestId * 100 + 1, false) != nullptr);
  main->SetIsEnableComplate(quest->IsEnableComplete);

  main->SetIsLimitTime(!row->LimitTimeEnd().empty());
  if (quest->endLimitTime != 0) {
    // Whole seconds, rounded down: 90.7 seconds left gives 90. Under one second nothing is written
    // here, and OnUpdateUI puts up the expired text.
    const int64_t left =
        (quest->endDateTime - QmNetwork::CalculateServerUtcNow()).Ticks() / rt::TimeSpan::TicksPerSecond;
    if (left >= 1) {
      main->SetIsLimitTime(true);
      // The cap comes before the cast, since a very distant end would not fit an int.
      main->SetRemainTime(QmUtil::GetLabelTime(static_cast<int>(std::min<int64_t>(left, INT32_MAX)), false));
    }
    RemainEndTime = quest->endDateTime;
  }
  // The watch still belongs to the previous fill, so it starts afresh for the deadline just
  // stored.
  remainWatch_.Reset();

  // Reward columns count from 1, while the icon places and step slots count from 0.
  for (int slot = 1; slot <= 3; ++slot) ShowReward(slot, *quest);

  // All rows are hidden first, so a quest with two steps does not leave the third row of the
  // previous quest standing.
  for (int i = 0; i < kStepSlots; ++i) main->GetQuestStep(i)->SetIsVisible(false);
  for (size_t i = 0; i < quest->QuestStepInfoList.size() && i < static_cast<size_t>(kStepSlots); ++i) {
    const std::shared_ptr<CDQuestStepInfo>& info = quest->QuestStepInfoList[i];
    if (!info) continue;
    // The template may list fewer icon views than there are steps; such a step is filled with a
    // null view.
    rt::Component* iconView = i < ObjectHandlerStepIcon.size() ? ObjectHandlerStepIcon[i].Get() : nullptr;
    FillStep(*main->GetQuestStep(static_cast<int>(i)), *info, iconView, static_cast<int>(i));
  }
  QuestShortCut();
  EventExecuteUpdateInfo();
  // Filled again in the same showing (the cut scene's end, then the show), a new quest is read once.
  if (quest->IsNew && readRequestedFor_ != quest->m_QuestId) {
    // A quest log change can fill the window again while the record is still marked new.
    // Remembering the id keeps that from sending a second read, until OnHideBefore clears it.
    readRequestedFor_ = quest->m_QuestId;
    QmRequest::Request("QmRequest._ReadQuestReq", QmRequestQuest::_ReadQuestReq(readRequestedFor_));
  }
}

void QmUIWindowQuestMain::UpdateQuestInfo() {
  if (mQuestID == 0) return;
  if (std::shared_ptr<CDQuestInfo> quest = ShownQuest()) SetQuestInfo(quest);
}

void QmUIWindowQuestMain::ShowReward(int slot, const CDQuestInfo& quest) {
  const DBC_QuestInfoTable* row = quest.QuestData();
  if (!row) return;
  const QmTableReward reward = QmQuestReward(*row, slot, QmQuestPlayerIsBoy());
  CDQuestMain* main = CDQuestMain::Get();
  switch (reward.type) {
    case Ref_RewardType::ITEM: {
      // The free place is read before AddReward, which takes it; 3 or more means the item places
      // are full. Rewards close up by kind: with items in columns 1 and 3 and a currency in column
      // 2, the items use icons 0 and 1.
      const int free = QmFreeRewardSlot(main->RewItemId1(), main->RewItemId2(), main->RewItemId3());
      if (free < 3 && main->AddReward(reward)) QmShowRewardItemIcon(RewardItemIcon, free, reward.itemId, reward.itemCount);
      break;
    }
    case Ref_RewardType::GOODFEELING: {
      // NPC rewards count their own three places, so an item reward before them does not move them
      // along.
      const int free = QmFreeRewardSlot(main->RewNpcId1(), main->RewNpcId2(), main->RewNpcId3());
      if (free < 3 && main->AddReward(reward)) QmSetQuestRewardLook(*main, reward.type, free, reward.npcId, 0);
      break;
    }
    case Ref_RewardType::ZONE: {
      // Zones too are counted apart from the other kinds.
      const int free = QmFreeRewardSlot(main->Field1(), main->Field2(), main->Field3());
      if (free < 3 && main->AddReward(reward)) QmSetQuestRewardLook(*main, reward.type, free, 0, reward.zoneId);
      break;
    }
    default: main->AddReward(reward); break;  // the currencies; a later slot of one kind wins
  }
}

void QmUIWindowQuestMain::FillStep(CDQuestStep& step, const CDQuestStepInfo& info, rt::Component* iconView, int slot) {
  const QmQuestStepItem taken = QmFillQuestStep(step, info, iconView, nullptr, [](const CDQuestStepInfo& i) {
    return QmGetItemMgr::IsQuestQuickkMove(i);
  });
  // Kept for the finish reply, which flies out each item with a nonzero id. The slot must be below
  // kStepSlots, which the filling loop sees to.
  MinusItemID[static_cast<size_t>(slot)] = taken.itemId;
  MinusItemCount[static_cast<size_t>(slot)] = taken.count;
  // The pass price's icon is the step's own currency.
  const DBC_QuestStepTable* row = info.StepData();
  // The template names its rows from 1, so slot 0 looks under Step1. If the object is not found,
  // the icon is simply left alone.
  rt::GameObject* icon = GetGameObject()->FindChild("Bg/Steps/Step" + std::to_string(slot + 1) + "/Body/Btn_Pass/PriceIcon");
  const QmUIAtlasManager* atlases = QmUIAtlasManager::Get();
  if (row && icon && atlases) atlases->SetBuyPriceSpriteInfo(icon->GetComponent<rt::ui::UISprite>(), static_cast<int32_t>(row->PassPriceType));
}

void QmUIWindowQuestMain::QuestShortCut() {
  CDQuestMain* main = CDQuestMain::Get();
  std::vector<int32_t> order;
  if (QmUIWindowRoomQuest* list = MadeRoomQuest())
    for (const std::shared_ptr<CDQuestInfo>& q : list->QuestInfoList)
      if (q) order.push_back(q->m_QuestId);
  // Without a home list the order is empty. A previous or next id of 0 means there is no
  // neighbour, and the buttons then do nothing.
  main->SetPrevNext(mQuestID, order);
}

// ---- every frame: the time limit

void QmUIWindowQuestMain::OnUpdateUI() {
  CDQuestMain* main = CDQuestMain::Get();
  if (!main->IsLimitTime()) return;
  // The count is made again only when its whole seconds move.
  const bool moved = remainWatch_.Moved(RemainEndTime);
  // Seconds takes no deadline of its own and relies on the Moved call just before it, so the two
  // must stay in this order.
  if (const int64_t left = remainWatch_.Seconds(); left >= 1) {
    if (moved) main->SetRemainTime(QmUtil::GetLabelTime(static_cast<int>(std::min<int64_t>(left, INT32_MAX)), false));
    return;
  }
  main->SetRemainTime(QmString::Get(Ref_GameString::Time_Expired));
  std::shared_ptr<CDQuestInfo> quest = ShownQuest();
  // This runs every frame, so without the IsInvoking test a new exit would be scheduled each time,
  // about twelve at 60 frames a second within the 0.2 second delay. A quest that can be completed
  // stays open after its time, so the player can still finish it.
  if ((!quest || !quest->IsEnableComplete) && !IsInvoking(kLeaveInvoke)) Invoke(kLeaveInvoke, kLeaveDelay, [this] { OnClickExit(); });
}

// ---- buttons

void QmUIWindowQuestMain::OutQuestNpc() {
  try {
    if (QmNPCManager* npcs = QmNPCManager::Instance()) npcs->OutQuestNPC(mQuestID);
  } catch (const std::exception&) {
    // The NPC's leaving is decoration; the window goes on without it.
  }
}

void QmUIWindowQuestMain::OnClickExit() {
  // The NPC's leaving needs mQuestID, so the id is cleared last. Setting DisplayNpcID to 0 makes
  // the next fill spawn the NPC even when it is the same one.
  OutQuestNpc();
  QmUIMode::End(eQmUIMode::Quest, QmUIMode::useWindowTask);
  if (QmObjectHandler* view = ObjectHandler.Get()) {
    view->DespawnObject(false);
    view->DisplayNpcID = 0;
  }
  mQuestID = 0;
}

void QmUIWindowQuestMain::OnClickCutScene() {
  std::shared_ptr<CDQuestInfo> quest = ShownQuest();
  if (QmUIWindowQuestCutScene* cut = QmUIWindowQuestCutScene::Get(); cut && quest) cut->OpenCutScene(quest);
}

void QmUIWindowQuestMain::OnClickPrevQuest() {
  // The id is copied out before the fill resets the model that holds it.
  const int32_t id = CDQuestMain::Get()->PrevQuestID();
  if (id == 0) return;
  CloseWindow();
  // In the cut scene case the scene comes first, so the window is not shown from here. An unknown
  // id gives None and leaves mQuestID alone, so the reopened window fills with the quest it had
  // before.
  if (SetQuestInfo(id) != eSetQuestInfoResult::CutSceneMode) ShowWindow();
}

void QmUIWindowQuestMain::OnClickNextQuest() {
  const int32_t id = CDQuestMain::Get()->NextQuestID();
  if (id == 0) return;
  CloseWindow();
  if (SetQuestInfo(id) != eSetQuestInfoResult::CutSceneMode) ShowWindow();
}

void QmUIWindowQuestMain::OnClickShortCut(int index) {
  std::shared_ptr<CDQuestInfo> quest = ShownQuest();
  if (!quest || index < 0 || static_cast<size_t>(index) >= quest->QuestStepInfoList.size()) return;
  std::shared_ptr<CDQuestStepInfo> info = quest->QuestStepInfoList[static_cast<size_t>(index)];
  if (!info) return;
  // Stored before the step's kind is looked at, because CurrentQuestRequireCount answers from the
  // last step pressed whatever its shortcut does.
  mShortCutStepinfo = info;
  if (CDQuest* quests = Quests()) quests->SetShortCut(quest->m_QuestId, index);
  const DBC_QuestStepTable* row = info->StepData();
  const DBC_StepType* kind = row ? DBC_StepType::GetData(row->StepType, false) : nullptr;
  if (!row || !kind) return;
  CDQuestStep* step = CDQuestMain::Get()->GetQuestStep(index);
  auto openShortcut = [&] {
    if (QmUIWindowQuestStepShortcut* w = QmUIWindowQuestStepShortcut::Get(); w && step) w->OpenStepShortCut(info, *step);
  };
  switch (kind->ShortcutType) {
    case Type_ShortcutType::ITEMSHORTCUT:
    case Type_ShortcutType::FARMINNSHORTCUT: openShortcut(); break;
    case Type_ShortcutType::OPENUI:
      QmUtil::ShortCutUILink(kind->UILink);
      OutQuestNpc();
      break;
    case Type_ShortcutType::UPGRADESHORTCUT:
      // Other step types with this shortcut kind open nothing.
      if (row->StepType == Ref_StepType::UPGRADE_ITEM) openShortcut();
      break;
    case Type_ShortcutType::ZONEOPENUI:
      if (row->StepType == Ref_StepType::EXPAND_ZONE) {
        if (QmUIWindowZoneOpenReady* zone = QmUIMode::WindowZoneOpenReady()) zone->ShowZoneOpenReady(row->Value1());
        OutQuestNpc();
      }
      break;
    case Type_ShortcutType::EXTERNALLINK: OutQuestNpc(); break;
    case Type_ShortcutType::GAMEFEEDUI:
      OutQuestNpc();
      if (row->Value1() == static_cast<int32_t>(Ref_GameFeed::FIELD)) QmUtil::ShortCutUILink(Ref_UiLinkType::SCREENSHOT);
      else if (row->Value1() == static_cast<int32_t>(Ref_GameFeed::AVATAR)) QmUtil::ShortCutUILink(Ref_UiLinkType::WARDROBE);
      break;
    case Type_ShortcutType::MOVEFIELD:
      // A link that did not run ends the whole method, so the step report further down is not
      // sent.
      if (!QmQuestRunLink(row->Value7())) return;
      break;
    default: break;
  }
  if (row->StepType == Ref_StepType::OPEN_LINK) {
    // The step is reported to the server only after its link has run; a failed link leaves the
    // step as it was.
    if (!QmQuestRunLink(row->Value7())) return;
    QmRequest::Request("QmRequest._DoQuest", QmRequestQuest::_DoQuest(info->StepId, 0));
  }
}

void QmUIWindowQuestMain::OnClickPassStep(int index) {
  std::shared_ptr<CDQuestInfo> quest = ShownQuest();
  if (!quest || index < 0 || static_cast<size_t>(index) >= quest->QuestStepInfoList.size()) return;
  const std::shared_ptr<CDQuestStepInfo>& info = quest->QuestStepInfoList[static_cast<size_t>(index)];
  if (!info) return;
  // Call_StepComplete has no arguments and sends this id together with mQuestID, so it depends on
  // a pass button having been pressed first.
  PassStepId = info->StepId;
  const DBC_QuestStepTable* row = info->StepData();
  if (!row) return;
  // Copied into locals so the confirm callback keeps the quest and step that were asked about,
  // even if the window has moved to another quest by the time of the answer.
  const int32_t questId = quest->m_QuestId;
  const int32_t stepId = PassStepId;
  // Only a cash price asks first; other currencies are requested straight away.
  if (row->PassPriceType != Ref_PriceType::CASH) {
    QmRequest::Request("QmRequest._CompleteQuestStepUsingMoneyReq",
                       QmRequestQuest::_CompleteQuestStepUsingMoneyReq(questId, stepId));
    return;
  }
  QmQuestAskCashPass(info->GetPassPriceValue(), [questId, stepId] {
    QmRequest::Request("QmRequest._CompleteQuestStepUsingMoneyReq",
                       QmRequestQuest::_CompleteQuestStepUsingMoneyReq(questId, stepId));
  });
}

void QmUIWindowQuestMain::Call_StepComplete() {
  if (QmUIWindow* popup = QmUIMode::WindowPopupPurchase(); popup && popup->IsShowWindow()) QmUIWindow::CloseWindow(popup);
  QmRequest::Request("QmRequest._CompleteQuestStepUsingMoneyReq",
                     QmRequestQuest::_CompleteQuestStepUsingMoneyReq(mQuestID, PassStepId));
}

void QmUIWindowQuestMain::QuestStepCheck() {
  std::shared_ptr<CDQuestInfo> quest = ShownQuest();
  if (!quest) return;
  for (const std::shared_ptr<CDQuestStepInfo>& info : quest->QuestStepInfoList) {
    const DBC_QuestStepTable* row = info ? info->StepData() : nullptr;
    // Only unfinished cut scene steps are reported, so calling this again does not report a
    // completed one.
    if (!row || info->IsComplete || row->StepType != Ref_StepType::SHOW_CUTSCENE) continue;
    // One request per step: the same routine name would be refused while one is queued.
    QmRequest::Request("QmRequest._DoQuest", QmRequestQuest::_DoQuest(info->StepId, 1), true);
  }
}

int32_t QmUIWindowQuestMain::CurrentQuestRequireCount(int32_t itemId) const {
  return QmQuestRequireCount(mShortCutStepinfo.get(), itemId);
}

// ---- completing

void QmUIWindowQuestMain::OnClickQuestComplete() {
  std::shared_ptr<CDQuestInfo> quest = ShownQuest();
  const DBC_QuestInfoTable* row = quest ? quest->QuestData() : nullptr;
  if (!row) return;
  const DBC_QuestInfoTable::List* table = DBC_QuestInfoTable::GetAll();
  const std::optional<std::string> others =
      table ? QmQuestGroupOthersText(*row, *table) : std::optional<std::string>();
  // With no text about other quests in the group there is nothing to confirm. A missing table is
  // treated the same way.
  if (!others) {
    OutQuestNpc();
    QueueComplete();
    return;
  }
  rt::Ref<QmUIWindowQuestMain> self(this);
  QmString::MsgBox(
      Ref_MessageBox::QuestSelect_Confirm,
      [self](QmMsgBox&, QmMsgBoxAnswer answer) {
        // The answer comes later, when the window may be gone, so the reference is tested before
        // use.
        if (answer != QmMsgBoxAnswer::OkYes || !self) return;
        self->OutQuestNpc();
        self->QueueComplete();
      },
      {*others});
}

void QmUIWindowQuestMain::QueueComplete() {
  // The finish request keeps the input locked from here; the window's own key only covers the
  // queueing.
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::CheckOnce);
  QmRequest::Request("QmRequest._CompleteFinishQuestReq", QmRequestQuest::_CompleteFinishQuestReq(mQuestID));
}

void QmUIWindowQuestMain::Res_QuestComplete_Orvik(const FinishQuestRes& res, QmQuestHold hold,
                                                  QmQuestLevelUps levelUps) {
  // Parked before anything else, since both the delayed call and OnHideAfter take the reply from
  // here. The hold moves in with it, so the input stays locked during the fly-out.
  pending_ = std::make_shared<PendingFinish>(PendingFinish{res, std::move(hold), std::move(levelUps)});
  CDQuestMain::Get()->SetIsEnableComplate(false);
  // Stays empty when no item was shown, and completion then runs within this call. Otherwise the
  // delay is the one returned by the last item shown.
  std::optional<float> wait;
  for (int slot = 0; slot < kStepSlots; ++slot) {
    const size_t i = static_cast<size_t>(slot);
    if (MinusItemID[i] == 0) continue;
    rt::GameObject* at = i < objMinusItem.size() ? objMinusItem[i].Get() : nullptr;
    // Without a template object for the slot, the item starts from the window's own position.
    const rt::Vector3 pos = at ? at->GetTransform()->Position() : GetTransform()->Position();
    if (const QmQuestItemMinus& minus = QuestItemMinusSeam().Get())
      if (std::optional<float> shown = minus(MinusItemID[i], MinusItemCount[i], pos)) wait = shown;
    // Cleared once handled, so the same item is not flown out a second time.
    MinusItemID[i] = 0;
  }
  if (wait) Invoke(kCompleteInvoke, *wait, [this] { QuestCompleteOrvik(); });
  else QuestCompleteOrvik();
}

void QmUIWindowQuestMain::QuestCompleteOrvik() {
  // Taken out before any other work: CloseWindow below leads to OnHideAfter, which would start the
  // completion again if pending_ were still set. A second call finds null and returns.
  std::shared_ptr<PendingFinish> done = std::move(pending_);
  if (!done) return;
  done->hold.reset();
  const FinishQuestRes& res = done->res;
  // Points into the reply owned by done, which lives to the end of this method. It is null when
  // the reply carries no reward list.
  const std::vector<std::shared_ptr<GivenReward>>* rewards = res.givenRewards ? &*res.givenRewards : nullptr;
  QmUIWindowQuestResult* result = QmUIWindowQuestResult::Get();
  if (result) result->SetQuestInfo(res.finishedQuestId, rewards);
  CloseWindow();

  // The quest leaves the log before the home list is refreshed, or the list would be rebuilt with
  // the finished quest still in it.
  QmQuestRemoveFinished(res);
  if (QmUIWindowRoomQuest* list = MadeRoomQuest()) list->UpdateQuestList();
  if (ZozazPlayManager* zozaz = ZozazPlayManager::Instance()) zozaz->TPStashQuest_CompleteQuest(res);
  QmQuestTakeFinishedItems(res);
  // Only a missing list stops here; an empty one goes on to set the level and may still lead to a
  // level-up window.
  if (!rewards) return;

  // The display is prepared for each reward before QmQuestApplyRewards runs. Empty entries are
  // skipped.
  for (const std::shared_ptr<GivenReward>& given : *rewards)
    if (given && given->reward) CDHudDisplay::SettingBegin(given->reward.get());
  int32_t zoneId = 0;
  QmQuestApplyRewards(*rewards, &zoneId);
  QmQuestSetLevel(res.userLevel, res.userExp);
  // Zone id 0 means no zone was opened. With no level-up either, the result window is the last
  // thing to show.
  if (zoneId == 0 && done->levelUps.empty()) return;

  std::vector<std::shared_ptr<QmTask_Base>> steps;
  // The wait goes in first, so the zone steps and then the level-up follow only after the result
  // window has closed.
  steps.push_back(std::make_shared<QmTask_WaitCloseWindow>(result));
  if (zoneId != 0) QmQuestAddZoneOpenSteps(steps);
  // Only the last entry gets a window: if one completion brings two level-ups, the second is shown
  // and the first is not.
  if (!done->levelUps.empty() && done->levelUps.back()) {
    CDHudDisplay::SettingBegin(false, false, true, false, true);
    steps.push_back(QmQuestLevelUpStep(*done->levelUps.back()));
  }
  // The rewards and level are already applied by now, so without a task runner only the follow-up
  // windows are dropped.
  if (QmTask* task = QmTask::Get()) task->AddTaskAtNextList(steps);
}
