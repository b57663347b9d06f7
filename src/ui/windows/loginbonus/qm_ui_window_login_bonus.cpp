/*
 * Shows login rewards by day and then the reward received, drawn from models that hang on the
 * user. Each list window fills its slots while it is being shown and starts a coroutine when the
 * show action finishes: it waits, switches today's slot to the received state, waits again and
 * opens the result window. The close button takes no touch until that sequence has run, or until
 * the retention window finds it has nothing to play. Weekly slots and the result window share the
 * fill helpers, which rely on Hide() having run first. Hiding a list window clears the show flag
 * in its model.
 */
#include "ui/windows/loginbonus/qm_ui_window_login_bonus.h"

#include "characters/handler/qm_object_handler.h"
#include "characters/qm_skel_anim.h"
#include "context/client_data.h"
#include "context/loginbonus/cd_login_bonus.h"
#include "context/user/cd_user.h"
#include "context/util/qm_util_look.h"
#include "context/util/qm_util_widget_kit.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "foundation/util/qm_util_time.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/items/item_data.h"
#include "gamedata/tables/price_reward_type.h"
#include "gamedata/tables/ref_game_string.h"
#include "gamedata/world/npc_data.h"
#include "runtime/base/format.h"
#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/physics/collider.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/framework/tooltips/qm_ui_tooltips.h"
#include "ui_base/kit/displays/qm_ui_display_ports.h"
#include "ui_base/shared/qm_ui_sub_state.h"
#include "ui/slots/activity/qm_ui_layout_login_bonus_slot.h"

using namespace Quenmar::GameData;

RT_ROOT_RECORD(QmLoginBonusRewardWidgets, RT_FIELD(m_ObjectHandler), RT_FIELD(m_RewardIcon), RT_FIELD(m_RewardIconColorA),
               RT_FIELD(m_RewardIconColorB), RT_FIELD(m_RewardNpcIcon), RT_FIELD(m_RewardPriceIcon),
               RT_FIELD(m_RewardPriceLabel), RT_FIELD(m_RewardAmountLabel), RT_FIELD(m_IconGroup),
               RT_FIELD(m_NpcIconGroup))
RT_RECORD(QmUIWindowLoginBonusWeekly::DailyReward, QmLoginBonusRewardWidgets, RT_FIELD(m_SubState))
RT_RECORD(QmUIWindowLoginBonusWeekly, QmUIWindow, RT_FIELD(m_ObjectHandlerPlayer), RT_FIELD(m_ObjectHandlerNpc),
          RT_FIELD(m_CloseButton), RT_FIELD(m_DailyRewardList), RT_FIELD(m_SubstateSettingTime),
          RT_FIELD(m_EffectWaitTime))
QM_UI_WINDOW_REGISTER(WindowLoginBonusWeekly, LoginBonus_Weekly, QmUIWindowLoginBonusWeekly)
QM_UI_MODE_DEFINE_GETTER(WindowLoginBonusTenDays, LoginBonus_TenDays, QmUIWindowLoginBonusWeekly)
RT_RECORD(QmUIWindowLoginBonusMonthly, QmUIWindow, RT_FIELD(m_CloseButton), RT_FIELD(m_MonthNumLabel),
          RT_FIELD(LoginBonusLayout), RT_FIELD(m_SubstateSettingTime), RT_FIELD(m_EffectWaitTime))
QM_UI_WINDOW_REGISTER(WindowLoginBonusMonthly, LoginBonus_Monthly, QmUIWindowLoginBonusMonthly)
RT_RECORD(QmUIWindowLoginBonusRetention, QmUIWindow, RT_FIELD(objectHandler), RT_FIELD(NpcId), RT_FIELD(scrollView),
          RT_FIELD(scrollRect), RT_FIELD(m_CloseButton), RT_FIELD(m_RemainTime), RT_FIELD(m_SubstateSettingTime),
          RT_FIELD(m_EffectWaitTime))
QM_UI_WINDOW_REGISTER(WindowLoginBonusRetention, LoginBonus_Retention, QmUIWindowLoginBonusRetention)
RT_RECORD(QmUIWindowLoginBonusResult, QmUIWindow, RT_FIELD(Reward), RT_FIELD(m_ToolTipStringTrans),
          RT_FIELD(m_RewardDayLabel), RT_FIELD(m_RewardMessageLabel), RT_FIELD(m_CloseButton))
QM_UI_WINDOW_REGISTER(WindowLoginBonusResult, LoginBonus_Result, QmUIWindowLoginBonusResult)

namespace {

constexpr auto kUIAtlas = static_cast<Type_AtlasType>(0);
constexpr auto kIconAtlas = static_cast<Type_AtlasType>(1);

// May be null; the callers here test it before use.
CDUser* User() { return ClientData::MyUser(); }
void Show(rt::Component* c, bool on) {
  if (c) c->GetGameObject()->SetActive(on);
}
void Show(const rt::Ref<rt::GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}
// A sprite of that name (an empty name hides it).
void SetSprite(rt::ui::UISprite* sprite, Type_AtlasType atlas, const std::string& name) {
  if (!sprite) return;
  if (!name.empty()) QmUtil::SetSpriteInfo(sprite, atlas, name);
  sprite->GetGameObject()->SetActive(!name.empty());
}
// Off: its collider takes no touch.
void EnableButton(const rt::Ref<rt::GameObject>& button, bool on) {
  // A missing button or one without a BoxCollider is skipped.
  if (auto* collider = button ? button->GetComponent<rt::BoxCollider>() : nullptr) collider->SetEnabled(on);
}
void Despawn(const rt::Ref<rt::Component>& handler) {
  if (IQmUIObjectHandler* h = IQmUIObjectHandler::Of(handler.Get())) h->DespawnObject();
}
// Puts reused widgets back to a blank state, since the fill helpers switch on what they need and
// leave most other parts alone. The icon and tint sprites keep their own active state here; only
// the group around them is switched off.
void Hide(QmLoginBonusRewardWidgets& w) {
  Despawn(w.m_ObjectHandler);
  Show(w.m_ObjectHandler.Get(), false);
  Show(w.m_RewardAmountLabel.Get(), false);
  Show(w.m_RewardPriceLabel.Get(), false);
  Show(w.m_RewardPriceIcon.Get(), false);  // shown again only for a price
  Show(w.m_IconGroup, false);
  Show(w.m_NpcIconGroup, false);
}
// An item: a placeable furniture or produce item is drawn, any other shows its icon and tints.
void FillItem(QmLoginBonusRewardWidgets& w, const DBC_ItemData& item) {
  const bool model = item.ItemType == Ref_ItemType::PLACEITEM &&
                     (item.PlaceType == Type_ItemPlaceType::FUNITURETYPE || item.PlaceType == Type_ItemPlaceType::PRODUCETYPE);
  if (model) {
    Show(w.m_ObjectHandler.Get(), true);
    if (IQmUIObjectHandler* h = IQmUIObjectHandler::Of(w.m_ObjectHandler.Get())) {
      // Set before the spawn so that the handler already has the display type when the object is
      // created.
      h->SetDisplayType(IQmUIObjectHandler::eDisplayType::FieldObject);
      h->SpawnFieldObjectInUI(item.ItemId());
    }
    // The icon group stays off, as Hide() left it, so model and icon do not appear together.
    return;
  }
  Show(w.m_IconGroup, true);
  SetSprite(w.m_RewardIcon.Get(), item.AtlasType, item.IconId());
  SetSprite(w.m_RewardIconColorA.Get(), item.AtlasType, item.IconId_ColorA());
  SetSprite(w.m_RewardIconColorB.Get(), item.AtlasType, item.IconId_ColorB());
  // The tint colours are set even where an empty name has just hidden the sprite; nothing of that
  // shows.
  if (w.m_RewardIconColorA) w.m_RewardIconColorA->SetColor(QmUtil::GetColorById(item.SkinColorAId(), 0));
  if (w.m_RewardIconColorB) w.m_RewardIconColorB->SetColor(QmUtil::GetColorById(item.SkinColorBId(), 0));
}
// The number: in the price form with the reward type's small icon, else the amount label; an
// amount of 0 or 1 shows none.
void FillNumber(QmLoginBonusRewardWidgets& w, Ref_RewardType type, int32_t amount, bool priceForm) {
  rt::ui::UILabel* label = priceForm ? w.m_RewardPriceLabel.Get() : w.m_RewardAmountLabel.Get();
  if (priceForm) {
    const DBC_RewardType* row = DBC_RewardType::GetData(type, false);
    // Done before the amount is tested, so a price of 1 still shows its icon, only without a
    // number. A missing row gives an empty name, which hides the icon.
    SetSprite(w.m_RewardPriceIcon.Get(), kUIAtlas, row ? row->SmallIcon() : "");
  }
  // A label that is not filled stays hidden from Hide(): 1500 is shown as "1,500", while 1 leaves
  // no text.
  if (label && amount >= 2) {
    label->SetText(rt::Format("{0:N0}", {amount}));
    Show(label, true);
  }
}
// The types whose amount takes the price form in a day slot. The result window adds GOODFEELING to
// them.
bool IsPrice(Ref_RewardType t) {
  return t == Ref_RewardType::HEART || t == Ref_RewardType::GOLD || t == Ref_RewardType::CASH;
}

// One day slot of the weekly window.
void FillDaySlot(QmLoginBonusRewardWidgets& w, const CDLoginBonusRewardInfo* reward) {
  // Runs before the null check, so a slot without a reward ends up blank instead of keeping the
  // last one drawn.
  Hide(w);
  if (!reward) return;
  // A random reward shows just its own icon; returning here keeps type and amount out of the slot.
  if (reward->isRandom()) {
    Show(w.m_IconGroup, true);
    SetSprite(w.m_RewardIcon.Get(), kIconAtlas, reward->iconID());
    return;
  }
  const Ref_RewardType type = reward->rewardType();
  if (type == Ref_RewardType::ITEM) {
    const DBC_ItemData* item = DBC_ItemData::GetData(reward->itemID(), false);
    // An item without a table row leaves the slot blank, amount included.
    if (!item) return;
    FillItem(w, *item);
  } else if (type == Ref_RewardType::GOODFEELING) {
    Show(w.m_NpcIconGroup, true);
    const DBC_NpcData* npc = DBC_NpcData::GetData(reward->targetNpcID(), false);
    SetSprite(w.m_RewardNpcIcon.Get(), kIconAtlas, npc ? npc->NpcIcon() : "");
  } else {
    // An item drawn here earlier may have left its tints on, and Hide() switches only the group,
    // so they are turned off one by one.
    Show(w.m_RewardIconColorA.Get(), false);
    Show(w.m_RewardIconColorB.Get(), false);
    Show(w.m_IconGroup, true);
    const DBC_RewardType* row = DBC_RewardType::GetData(type, false);
    SetSprite(w.m_RewardIcon.Get(), kUIAtlas, row ? row->LargeIcon() : "");
  }
  FillNumber(w, type, reward->itemAmount(), IsPrice(type));
}

// The start animation is set before the spawn. For an NPC handler, SetNpc() has to come before
// this call too.
void Draw(const rt::Ref<QmObjectHandler>& handler) {
  if (!handler) return;
  handler->SettingStartAnimInfo("stand01", "", 0, true, "");
  handler->SpawnObject();
}

// The result window of the list windows, with the reward received.
void ShowResult(const std::shared_ptr<CDLoginBonusRewardResult>& result, std::function<void()> callback) {
  // Without a result, or without the window, nothing opens and the callback is dropped uncalled.
  if (!result) return;
  QmUIWindowLoginBonusResult* window = QmUIMode::WindowLoginBonusResult();
  if (!window) return;
  // Must precede ShowWindow(), because OnShowBefore() draws from the result stored here.
  window->SetReward(result, std::move(callback));
  QmUIWindow::ShowWindow(window);
}

}  // namespace

#define QM_UI_LOGIN_BONUS_CLOSE(X) X(Close)
// One table serves the three list windows, whose only message method is Close.
RT_MESSAGE_NAMES(QmUILoginBonusMessages, QM_UI_LOGIN_BONUS_CLOSE)
#define QM_UI_LOGIN_BONUS_RESULT_METHODS(X) X(Close) X(OnButton_ShowItemNamePopup)
RT_MESSAGE_NAMES(QmUILoginBonusResultMessages, QM_UI_LOGIN_BONUS_RESULT_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_LOGIN_BONUS_RESULT_METHODS)

// ---- Weekly and ten-day

QmUIWindowLoginBonusWeekly::QmUIWindowLoginBonusWeekly() { RT_MESSAGE_METHODS(QmUILoginBonusMessages, QM_UI_LOGIN_BONUS_CLOSE); }
void QmUIWindowLoginBonusWeekly::Close() { CloseWindow(this); }

// Opened by the daily check's answer (CDLoginBonus), whose model it draws.
void QmUIWindowLoginBonusWeekly::OnShowBefore() {
  CDUser* user = User();
  CDLoginBonus* bonus = user ? user->LoginBonus.get() : nullptr;
  // Kept in a member because Effect() needs it after its waits.
  m_curReward = bonus ? bonus->curResult() : nullptr;
  m_curInfo.reset();
  if (bonus) {
    const auto& rewards = bonus->rewardList();
    // Bounds the loop by both lists: 10 rewards on a template with 7 slots fill 7, and 5 rewards
    // leave the last 2 slots untouched.
    const size_t days = std::min(rewards.size(), m_DailyRewardList.size());
    for (size_t i = 0; i < days; ++i) {
      DailyReward& slot = m_DailyRewardList[i];
      const int32_t day = static_cast<int32_t>(i);
      // dayNum counts from 0. With dayNum 2, slots 0 and 1 are complete and slot 2 is still
      // normal, until Effect() switches it to received.
      if (slot.m_SubState)
        slot.m_SubState->SetState(day < bonus->dayNum ? eQmUISubState::LoginBonus_Complete : eQmUISubState::LoginBonus_Normal,
                                  true);
      if (day == bonus->dayNum) m_curInfo = rewards[i];
      FillDaySlot(slot, rewards[i].get());
    }
  }
  Draw(m_ObjectHandlerPlayer);
  // Today's reward names the sending NPC. If dayNum lies outside the filled slots there is no such
  // reward, and the NPC is not drawn.
  if (m_curInfo && m_ObjectHandlerNpc) {
    m_ObjectHandlerNpc->SetNpc(m_curInfo->senderNpcID());
    Draw(m_ObjectHandlerNpc);
  }
  // Off until Effect() has played, so the window cannot be closed by this button in the middle of
  // it.
  EnableButton(m_CloseButton, false);
}

// Started here and not in OnShowBefore(), so that the waits begin once the show action is over.
void QmUIWindowLoginBonusWeekly::OnShowActionFinish() { StartRoutine(Effect()); }

rt::Routine QmUIWindowLoginBonusWeekly::Effect() {
  rt::WaitForEndOfFrame end;
  co_await end;
  rt::WaitForSeconds settle{m_SubstateSettingTime};
  co_await settle;
  CDUser* user = User();
  // The user is looked up again after the wait. Without a user or model the day is -1, which fails
  // the range check below and leaves the slots alone.
  const int32_t dayNum = user && user->LoginBonus ? user->LoginBonus->dayNum : -1;
  if (dayNum >= 0 && dayNum < static_cast<int32_t>(m_DailyRewardList.size()) && m_DailyRewardList[dayNum].m_SubState)
    m_DailyRewardList[dayNum].m_SubState->SetState(eQmUISubState::LoginBonus_Receive, false);
  rt::WaitForSeconds effect{m_EffectWaitTime};
  co_await effect;
  // Comes before the test for a result, so the window can be closed even when there is none to
  // show.
  EnableButton(m_CloseButton, true);
  if (m_curReward) {
    // The callback runs when the result window hides, which may be long after this routine. It
    // therefore holds a reference that it tests, not a bare this.
    rt::Ref<QmUIWindowLoginBonusWeekly> self(this);
    ShowResult(m_curReward, [self] {
      if (self) self->PlayHappyAnimation();
    });
  }
}

void QmUIWindowLoginBonusWeekly::PlayHappyAnimation() {
  const int32_t autoSetting = static_cast<int32_t>(QmSkelAnimRecordPlayer::ePlayType::AutoSetting);
  for (QmObjectHandler* h : {m_ObjectHandlerPlayer.Get(), m_ObjectHandlerNpc.Get()})
    if (h) h->SettingStartAnimInfo("happy01", "", autoSetting, false, "");
}

void QmUIWindowLoginBonusWeekly::OnHideAfter() {
  // Goes over every slot; those that drew an icon have no spawned model of their own, but the loop
  // need not know which.
  for (DailyReward& slot : m_DailyRewardList) Despawn(slot.m_ObjectHandler);
  for (QmObjectHandler* h : {m_ObjectHandlerPlayer.Get(), m_ObjectHandlerNpc.Get()})
    if (h) h->DespawnObject(false);
  if (CDUser* user = User(); user && user->LoginBonus) user->LoginBonus->isShowLoginBonusWindow = false;
}

// ---- Monthly

QmUIWindowLoginBonusMonthly::QmUIWindowLoginBonusMonthly() { RT_MESSAGE_METHODS(QmUILoginBonusMessages, QM_UI_LOGIN_BONUS_CLOSE); }
void QmUIWindowLoginBonusMonthly::Close() { CloseWindow(this); }

void QmUIWindowLoginBonusMonthly::OnAwakeUI() {
  // A template that is already set is kept, so a second call does not add another.
  if (!LoginBonusLayout || !LoginBonusLayout->m_LayoutBasePrefab.empty()) return;
  rt::GameObject* row = LoginBonusLayout->GetGameObject()->FindChild("Row");
  // The template is found by the child name "Row" and its slot component. If either is missing,
  // the list gets no template.
  if (auto* slot = row ? row->GetComponent<QmUILayoutLoginBonusMonthlySlot>() : nullptr) {
    LoginBonusLayout->m_LayoutBasePrefab.push_back({rt::Ref<QmUILayoutDrawItem>(slot), 0, 0, 0});
    LoginBonusLayout->InitBasePrefab(true);
  }
}

// Opened on the monthly record's result (by its claim's answer or the start-up step); draws the
// player's monthly record.
void QmUIWindowLoginBonusMonthly::OnShowBefore() {
  CDUser* user = User();
  // The window keeps its own pointer to the record, so Effect() and OnHideAfter() work on the one
  // drawn here even if the user's pointer changes.
  m_loginBonusMonthly = user ? user->LoginBonusMonthly : nullptr;
  if (m_loginBonusMonthly && m_MonthNumLabel)
    m_MonthNumLabel->SetText(rt::Format("{0}", {m_loginBonusMonthly->MonthNum}));
  // Done before the early return. Effect() turns the button on again whether or not there is a
  // record.
  EnableButton(m_CloseButton, false);
  // Cleared ahead of the early return as well, so Effect() cannot mark a slot of the previous
  // showing.
  TodaySlot.reset();
  if (!LoginBonusLayout || !m_loginBonusMonthly) return;
  m_records.clear();
  for (const auto& reward : m_loginBonusMonthly->rewardInfoList)
    m_records.push_back(std::make_shared<QmUILayoutLoginBonusMonthlySlot::RewardSlotData>(reward, m_loginBonusMonthly->dayNum));
  LoginBonusLayout->ClearLayout(false);
  auto items = LoginBonusLayout->AutoSettingLayout(false, static_cast<int>(m_records.size()), &m_records);
  if (!items) return;
  for (const auto& item : *items) {
    auto data = item ? item->GetDrawData<QmUILayoutLoginBonusMonthlySlot::RewardSlotData>() : nullptr;
    // rewardDay() and dayNum are compared directly, with no offset between them. The first match
    // wins; if none matches, the list is not scrolled and no row gets the received state.
    if (data && data->reward() && data->reward()->rewardDay() == m_loginBonusMonthly->dayNum) {
      TodaySlot = item;
      break;
    }
  }
  if (TodaySlot) LoginBonusLayout->FocusLayoutRect(TodaySlot, eQmLayoutAlign::Center, 0);
}

void QmUIWindowLoginBonusMonthly::OnShowActionFinish() { StartRoutine(Effect()); }

rt::Routine QmUIWindowLoginBonusMonthly::Effect() {
  {
    // The hold is scoped to this block. It lasts through both waits and ends before the result
    // window opens, so it does not extend over that window.
    QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::_LoginBonus);
    rt::WaitForEndOfFrame end;
    co_await end;
    rt::WaitForSeconds settle{m_SubstateSettingTime};
    co_await settle;
    // Looked up after the wait, because OnHideAfter() may have cleared TodaySlot meanwhile.
    auto* row = TodaySlot ? TodaySlot->GetDrawItem<QmUILayoutLoginBonusMonthlySlot>() : nullptr;
    if (row && row->m_SubState) {
      row->m_SubState->SetState(eQmUISubState::Montly_Loginbonus_receive, false);
      // The flag goes on the reward as well as the state on the row, so the record itself tells
      // that today's effect has played.
      if (auto data = TodaySlot->GetDrawData<QmUILayoutLoginBonusMonthlySlot::RewardSlotData>(); data && data->reward())
        data->reward()->SetisTodayEffect(true);
    }
    rt::WaitForSeconds effect{m_EffectWaitTime};
    co_await effect;
  }
  // A null rewardResult opens nothing, and the button below is enabled all the same.
  if (m_loginBonusMonthly) ShowResult(m_loginBonusMonthly->rewardResult, nullptr);
  EnableButton(m_CloseButton, true);
}

void QmUIWindowLoginBonusMonthly::OnHideAfter() {
  // Uses the record stored at showing, so the flag is cleared on the one that was drawn.
  if (m_loginBonusMonthly) m_loginBonusMonthly->isShowMonthLoginBonusWindow = false;
  TodaySlot.reset();
  if (LoginBonusLayout) LoginBonusLayout->ClearLayout(false);
}

// ---- Returning player

QmUIWindowLoginBonusRetention::QmUIWindowLoginBonusRetention() {
  RT_MESSAGE_METHODS(QmUILoginBonusMessages, QM_UI_LOGIN_BONUS_CLOSE);
}
void QmUIWindowLoginBonusRetention::Close() { CloseWindow(this); }

namespace {
// Looked up afresh at each use instead of being stored, so callers test for null every time,
// including after a wait.
CDLoginBonusRetention* RetentionBonus() {
  CDUser* user = User();
  return user ? user->LoginBonusRetention.get() : nullptr;
}
}  // namespace

void QmUIWindowLoginBonusRetention::OnAwakeUI() {
  if (!scrollView || !scrollView->m_LayoutBasePrefab.empty()) return;
  rt::GameObject* row = scrollView->GetGameObject()->FindChild("Row");
  if (auto* slot = row ? row->GetComponent<QmUILayoutLoginBonusRetentionSlot>() : nullptr) {
    scrollView->m_LayoutBasePrefab.push_back({rt::Ref<QmUILayoutDrawItem>(slot), 0, 0, 0});
    scrollView->InitBasePrefab(true);
  }
}

void QmUIWindowLoginBonusRetention::OnShowBefore() {
  // Precedes the early return. Without a bonus TodaySlot stays empty, and OnShowActionFinish()
  // then enables the button at once.
  EnableButton(m_CloseButton, false);
  // The countdown starts over with each showing, together with the ExpireTime read below.
  remainWatch_.Reset();
  CDLoginBonusRetention* bonus = RetentionBonus();
  if (!bonus) return;
  bonus->isShowRetentionLoginBonusWindow = true;
  ExpireTime = bonus->expireTime;
  if (objectHandler) {
    objectHandler->SetNpc(NpcId);
    // The name reaches the model only if the NPC has a table row; the handler gets the id either
    // way.
    if (const DBC_NpcData* npc = DBC_NpcData::GetData(NpcId, false)) bonus->SetNpcName(npc->NpcName());
    Draw(objectHandler);
  }
}

void QmUIWindowLoginBonusRetention::OnShowAfter() {
  // Stands before the early return because OnShowActionFinish() reads it to decide whether there
  // is an effect to play.
  TodaySlot.reset();
  CDLoginBonusRetention* bonus = RetentionBonus();
  if (!bonus || !scrollView) return;
  ItemDatas.clear();
  for (const auto& reward : bonus->rewardInfoList)
    ItemDatas.push_back(std::make_shared<QmUILayoutLoginBonusRetentionSlot::RewardSlotData>(reward, bonus->lastRewardDay));
  scrollView->ClearLayout(false);
  auto items = scrollView->AutoSettingLayout(false, static_cast<int>(ItemDatas.size()), &ItemDatas);
  // The items are moved into the member; a null answer from the layout gives an empty list, so the
  // loop below simply does not run.
  layoutItems = items ? std::move(*items) : QmUILayoutScrollView::Items{};
  for (const auto& item : layoutItems) {
    auto data = item ? item->GetDrawData<QmUILayoutLoginBonusRetentionSlot::RewardSlotData>() : nullptr;
    if (!data || !data->reward() || data->reward()->rewardDay() != bonus->lastRewardDay) continue;
    // A row counts as today's only when a reward was received with this showing. Otherwise
    // TodaySlot stays empty: no scrolling, no effect, and the close button works at once.
    if (bonus->rewardResult) {
      TodaySlot = item;
      // Set back to normal first, so that the change to received in Effect() has a state to start
      // from.
      if (auto* row = item->GetDrawItem<QmUILayoutLoginBonusRetentionSlot>(); row && row->m_SubState)
        row->m_SubState->SetState(eQmUISubState::Retention_Loginbonus_normal, true);
    }
    // Ends at the first row of the last reward day, whether or not it became today's slot.
    break;
  }
  if (TodaySlot) scrollView->FocusLayoutRect(TodaySlot, eQmLayoutAlign::Center, 0);
}

void QmUIWindowLoginBonusRetention::OnShowActionFinish() {
  if (!TodaySlot) {
    EnableButton(m_CloseButton, true);
    return;
  }
  StartRoutine(Effect());
}

rt::Routine QmUIWindowLoginBonusRetention::Effect() {
  {
    // As in the monthly window, the block ends the hold before the result window opens.
    QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::_LoginBonus);
    rt::WaitForEndOfFrame end;
    co_await end;
    rt::WaitForSeconds settle{m_SubstateSettingTime};
    co_await settle;
    auto* row = TodaySlot ? TodaySlot->GetDrawItem<QmUILayoutLoginBonusRetentionSlot>() : nullptr;
    if (row && row->m_SubState) {
      row->m_SubState->SetState(eQmUISubState::Retention_Loginbonus_receive, false);
      // The flag is put on the row's record here, while the monthly window puts it on the reward.
      if (auto data = TodaySlot->GetDrawData<QmUILayoutLoginBonusRetentionSlot::RewardSlotData>())
        data->SetisShowTodayEffect(true);
    }
    rt::WaitForSeconds effect{m_EffectWaitTime};
    co_await effect;
  }
  // Fetched again because the model may have gone during the waits; the button is enabled in
  // either case.
  if (CDLoginBonusRetention* bonus = RetentionBonus()) ShowResult(bonus->rewardResult, nullptr);
  EnableButton(m_CloseButton, true);
}

void QmUIWindowLoginBonusRetention::OnUpdateUI() {
  // The text is built again only when the watch reports a change, not at each update.
  if (m_RemainTime && remainWatch_.Moved(ExpireTime))
    m_RemainTime->SetText(QmUtil::GetLabelTime(remainWatch_.Seconds(), false));
}

void QmUIWindowLoginBonusRetention::OnHideAfter() {
  if (CDLoginBonusRetention* bonus = RetentionBonus()) {
    bonus->isShowRetentionLoginBonusWindow = false;
    bonus->ReceiveRewardComplete();
    // The today mark is taken off the rewards of the last reward day, so it does not last beyond
    // this showing.
    for (const auto& reward : bonus->rewardInfoList)
      if (reward && reward->rewardDay() == bonus->lastRewardDay) reward->SetisTodayEffect(false);
  }
  // The window's references to slots and records are let go before the list itself is cleared.
  TodaySlot.reset();
  if (objectHandler) objectHandler->DespawnObject(false);
  ItemDatas.clear();
  layoutItems.clear();
  if (scrollView) scrollView->ClearLayout(false);
}

// ---- Result

QmUIWindowLoginBonusResult::QmUIWindowLoginBonusResult() {
  RT_MESSAGE_METHODS(QmUILoginBonusResultMessages, QM_UI_LOGIN_BONUS_RESULT_METHODS);
}
void QmUIWindowLoginBonusResult::Close() { CloseWindow(this); }

// To be called before the window is shown. A callback left from an earlier call is replaced
// without being run.
void QmUIWindowLoginBonusResult::SetReward(std::shared_ptr<CDLoginBonusRewardResult> info, std::function<void()> callback) {
  m_info = std::move(info);
  m_onHideBeforeCallback = std::move(callback);
}

void QmUIWindowLoginBonusResult::OnShowBefore() {
  // With no reward set, the widgets stay as they are.
  if (!m_info) return;
  Hide(Reward);
  // Hide() switches only the group around these three. Without this, the tints of an item shown
  // earlier would reappear when the next reward is of a type that has none.
  Show(Reward.m_RewardIcon.Get(), false);
  Show(Reward.m_RewardIconColorA.Get(), false);
  Show(Reward.m_RewardIconColorB.Get(), false);
  if (m_RewardDayLabel) {
    // rewardDay() counts from 0 and is shown from 1, so day 0 reads as 1. A negative day hides the
    // label, and the text set next is then not seen.
    Show(m_RewardDayLabel.Get(), m_info->rewardDay() >= 0);
    m_RewardDayLabel->SetText(QmString::Get(Ref_GameString::Title_DailyReward_Result, {m_info->rewardDay() + 1}).value_or(""));
  }
  if (m_RewardMessageLabel) m_RewardMessageLabel->SetText(m_info->message());
  const Ref_RewardType type = m_info->rewardType();
  if (type == Ref_RewardType::ITEM) {
    // An item without a table row draws no picture, but its amount is still filled below; a day
    // slot would stay blank.
    if (const DBC_ItemData* item = DBC_ItemData::GetData(m_info->itemID(), false)) FillItem(Reward, *item);
  } else if (type == Ref_RewardType::GOODFEELING) {
    Show(Reward.m_NpcIconGroup, true);
    const DBC_NpcData* npc = DBC_NpcData::GetData(m_info->npcID(), false);
    if (npc) SetSprite(Reward.m_RewardNpcIcon.Get(), npc->AtlasType, npc->NpcIcon());
  } else if (const DBC_RewardType* row = DBC_RewardType::GetData(type, false)) {
    Show(Reward.m_IconGroup, true);
    SetSprite(Reward.m_RewardIcon.Get(), row->AtlasType(), row->LargeIcon());
  }
  // GOODFEELING takes the price form here, with the small icon of its type, whereas the weekly
  // slots use the plain amount label.
  FillNumber(Reward, type, m_info->itemAmount(), IsPrice(type) || type == Ref_RewardType::GOODFEELING);
}

void QmUIWindowLoginBonusResult::OnButton_ShowItemNamePopup() {
  if (!m_ToolTipStringTrans || !m_info) return;
  if (QmUIWindowTooltipString* tip = QmUIMode::WindowTooltipString())
    tip->ShowTooltip(m_info->desc(), m_ToolTipStringTrans->Position(), m_ToolTipStringTrans.Get(),
                     rt::ui::UIWidget::Pivot::Center, true, false);
}

void QmUIWindowLoginBonusResult::OnHideBefore() {
  if (m_onHideBeforeCallback) {
    // Moved out and cleared before the call, so it runs once per SetReward(). A callback that
    // hides this window again finds the member empty, and one that sets a new callback does not
    // have it wiped afterwards.
    auto callback = std::move(m_onHideBeforeCallback);
    m_onHideBeforeCallback = nullptr;
    callback();
  }
}

// The model is removed only after the hide, so it stays in view while the window goes away.
void QmUIWindowLoginBonusResult::OnHideAfter() { Despawn(Reward.m_ObjectHandler); }
