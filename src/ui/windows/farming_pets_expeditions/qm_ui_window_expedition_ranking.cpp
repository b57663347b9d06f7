/*
 * Shows the player's rank, points and season clock above two tabs, one of ranked players and one
 * of ranking rewards. A ranking reply reaches OnShowWindow through a connection made when the
 * window awakes; showing it resets the clocks, fills the player's line and selects the ranking
 * tab. From then on OnUpdateUI polls the two clocks until their end flags are set, while the
 * context's season signal swaps the wait label and the receive button. The base class does all of
 * this, and the voyage popup overrides only the context, table, slot data and request hooks.
 */
#include "ui/windows/farming_pets_expeditions/qm_ui_window_expedition_ranking.h"

#include <algorithm>
#include <optional>
#include <type_traits>
#include <utility>

#include "characters/qm_skel_anim.h"
#include "context/client_data.h"
#include "context/expedition/cd_air_balloon.h"
#include "context/expedition/cd_voyage.h"
#include "context/level/cd_level_info.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "foundation/util/qm_util_strings.h"
#include "foundation/util/qm_util_time.h"
#include "foundation/task/qm_task_group.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/pets_shops/hab_season_reward.h"
#include "gamedata/pets_shops/voy_season_reward.h"
#include "network/messages/quest_messages.h"
#include "requests/qm_request.h"
#include "requests/qm_request_expedition.h"
#include "runtime/base/format.h"
#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/controls/ui_button.h"
#include "runtime/ui/text/markup.h"
#include "runtime/ui/widgets/ui_label.h"
#include "runtime/ui/panels/ui_panel.h"
#include "characters/handler/qm_object_handler.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/slots/activity/qm_ui_layout_explore_ranking_info_slot.h"
#include "ui/slots/activity/qm_ui_layout_explore_reward_info_slot.h"
#include "ui/windows/social/qm_ui_window_popup_profile.h"

using Quenmar::GameData::DBC_HabSeasonReward;
using Quenmar::GameData::DBC_VoySeasonReward;
using Quenmar::GameData::QmString;
using Quenmar::GameData::Ref_UIString;

RT_RECORD(QmUIWindowExploreRankingPopup, QmUIWindow, RT_FIELD(m_charLevel), RT_FIELD(m_charName), RT_FIELD(m_myRanking),
          RT_FIELD(m_explorePoint), RT_FIELD(m_seasonRemainTime), RT_FIELD(m_btnWaitTime), RT_FIELD(m_myCharHandler),
          RT_FIELD(m_btnReceive), RT_FIELD(m_receiveWidget), RT_FIELD(m_timeWidget), RT_FIELD(m_tabRankingOn),
          RT_FIELD(m_tabRankingOff), RT_FIELD(m_tabRewardOn), RT_FIELD(m_tabRewardOff), RT_FIELD(m_rankingScrollView),
          RT_FIELD(m_rewardScrollView), RT_FIELD(m_layoutDrag), RT_FIELD(m_itemListRect))
RT_RECORD(QmUIWindowVoyExploreRankingPopup, QmUIWindowExploreRankingPopup)
QM_UI_WINDOW_REGISTER(WindowExploreRankingPopup, AirBalloon_Ranking, QmUIWindowExploreRankingPopup)
QM_UI_WINDOW_REGISTER(WindowVoyExploreRankingPopup, Voyage_Ranking, QmUIWindowVoyExploreRankingPopup)

#define QM_UI_EXPLORE_RANKING_METHODS(X) \
  X(OnToggle_RankingInfo) X(OnToggle_RewardInfo) X(OnButton_ReceiveReward) X(OnButton_Confirm)
RT_MESSAGE_NAMES(QmUIExploreRankingMessages, QM_UI_EXPLORE_RANKING_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_EXPLORE_RANKING_METHODS)

namespace {

// A string the table lacks becomes empty text.
std::string Text(Ref_UIString id) { return QmString::Get(id).value_or(std::string()); }

// The helpers here accept unset references, so a layout without one of these widgets still works.
void SetText(const rt::Ref<rt::ui::UILabel>& label, const std::string& text) {
  if (label) label->SetText(text);
}

void SetActive(rt::GameObject* go, bool active) {
  if (go) go->SetActive(active);
}

// For a component reference it switches the object that owns the component. A game object
// reference picks the plain overload below, which the compiler prefers to the template.
template <class C>
void SetActive(const rt::Ref<C>& c, bool active) {
  if (c) SetActive(c->GetGameObject(), active);
}
void SetActive(const rt::Ref<rt::GameObject>& go, bool active) { SetActive(go.Get(), active); }

// The drag area drags the list of the current tab.
void PointDragAt(rt::GameObject* area, QmUILayoutScrollView* list) {
  if (!area) return;
  // Each tab change comes through here; reusing the component keeps the area at one drag, whose
  // target is simply replaced.
  QmUILayoutDrag* drag = area->GetOrAddComponent<QmUILayoutDrag>();
  drag->LayoutSystem = rt::Ref<QmUILayout>(list);
}

// Builds list records from either table, choosing the slot data by row type at compile time. Null
// rows are skipped, so there may be fewer records than rows.
template <class Row>
QmUIWindowExploreRankingPopup::Records RewardRecords(const std::vector<const Row*>& rows, rt::ui::UIPanel* rect) {
  QmUIWindowExploreRankingPopup::Records records;
  for (const Row* row : rows) {
    if (!row) continue;
    if constexpr (std::is_same_v<Row, DBC_VoySeasonReward>)
      records.push_back(std::make_shared<QmUILayoutVoyExploreRewardInfoSlot::SlotData>(row, rect));
    else
      records.push_back(std::make_shared<QmUILayoutExploreRewardInfoSlot::SlotData>(row, rect));
  }
  return records;
}

}  // namespace

QmUIWindowExploreRankingPopup::QmUIWindowExploreRankingPopup() {
  RT_MESSAGE_METHODS(QmUIExploreRankingMessages, QM_UI_EXPLORE_RANKING_METHODS);
}
QmUIWindowExploreRankingPopup::~QmUIWindowExploreRankingPopup() = default;

// ---- The family's tables, context and requests

CDExpeditionBase& QmUIWindowExploreRankingPopup::Expedition() const { return *CDAirBalloon::Get(); }
CDExpeditionBase& QmUIWindowVoyExploreRankingPopup::Expedition() const { return *CDVoyage::Get(); }

// Copies what the popup needs, so callers work without knowing the table. An id with no row gives
// found = false, which callers must test before using the other fields.
QmUIWindowExploreRankingPopup::RewardRowView QmUIWindowExploreRankingPopup::RewardRow(int32_t rewardId) const {
  const DBC_HabSeasonReward* row = DBC_HabSeasonReward::GetData(rewardId, false);
  if (!row) return {};
  return {true, row->CriteriaType(), std::string(row->Desc())};
}

QmUIWindowExploreRankingPopup::RewardRowView QmUIWindowVoyExploreRankingPopup::RewardRow(int32_t rewardId) const {
  const DBC_VoySeasonReward* row = DBC_VoySeasonReward::GetData(rewardId, false);
  if (!row) return {};
  return {true, row->CriteriaType(), std::string(row->Desc())};
}

QmUIWindowExploreRankingPopup::Records QmUIWindowExploreRankingPopup::RankingRewardRecords(rt::ui::UIPanel* rect) const {
  return RewardRecords(CDAirBalloon::Get()->GetRankingRewardList(), rect);
}

QmUIWindowExploreRankingPopup::Records QmUIWindowVoyExploreRankingPopup::RankingRewardRecords(
    rt::ui::UIPanel* rect) const {
  return RewardRecords(CDVoyage::Get()->GetRankingRewardList(), rect);
}

std::shared_ptr<QmUILayoutItem::DrawData> QmUIWindowExploreRankingPopup::RankRecord(
    std::shared_ptr<RankedUserInfo> user) const {
  return std::make_shared<QmUILayoutExploreRankingInfoSlot::SlotData>(std::move(user));
}

std::shared_ptr<QmUILayoutItem::DrawData> QmUIWindowVoyExploreRankingPopup::RankRecord(
    std::shared_ptr<RankedUserInfo> user) const {
  return std::make_shared<QmUILayoutVoyExploreRankingInfoSlot::SlotData>(std::move(user));
}

// Sends the criteria type of the reward row; neither the rank nor the reward id goes with it.
void QmUIWindowExploreRankingPopup::QueueReceive(int32_t criteriaType) const {
  QmRequest::Request("QmRequest._ReceiveSeasonReward", QmRequestExpedition::_ReceiveSeasonReward(criteriaType));
}

void QmUIWindowVoyExploreRankingPopup::QueueReceive(int32_t criteriaType) const {
  QmRequest::Request("QmRequest._ReceiveVoySeasonReward", QmRequestExpedition::_ReceiveVoySeasonReward(criteriaType));
}

// ---- Opening and closing

void QmUIWindowExploreRankingPopup::OnAwakeUI() {
  QmUIWindow::OnAwakeUI();
  // Kept in a member and not tied to showing, because this signal is what opens the window while
  // it is hidden.
  m_rankingAsked = Expedition().RankingAsk().OnAsked().Connect(
      [this](const std::shared_ptr<const QmExpeditionRanking>& ranking) { OnShowWindow(ranking); });
}

// The ranking is stored before the window is shown, since the show steps read it for the player's
// line and the list. The UpdateTab call costs nothing if showing has already selected the tab.
void QmUIWindowExploreRankingPopup::OnShowWindow(std::shared_ptr<const QmExpeditionRanking> ranking) {
  m_ranking = std::move(ranking);
  ShowWindow();
  UpdateTab(Tab::Ranking);
}

void QmUIWindowExploreRankingPopup::OnShowBefore() {
  QmUIWindow::OnShowBefore();
  // The player's own row opens the own profile.
  ListenWhileShown(QmUILayoutExploreRankingInfoSlot::OnOwnProfile().Connect([] {
    if (QmUIWindowPopupProfile* w = QmUIWindowPopupProfile::Get()) QmUIWindow::ShowWindow(w);
  }));
  // This redraw is what swaps the wait label and the receive button while the popup is open; the
  // per-frame polling leaves both widgets alone.
  ListenWhileShown(Expedition().OnSeasonStateChanged().Connect([this] { UpdateSeasonState(); }));
}

void QmUIWindowExploreRankingPopup::OnShowAfter() {
  QmUIWindow::OnShowAfter();
  if (QmObjectHandler* me = m_myCharHandler.Get()) {
    // The start animation is set before the character is spawned.
    me->SettingStartAnimInfo("stand01", "", static_cast<int32_t>(QmSkelAnimRecordPlayer::ePlayType::AutoSetting), true,
                             "");
    me->SpawnObject();
  }
  // The same window object can be shown again, so what the last showing left is cleared. Clearing
  // the two end flags makes OnUpdateUI poll the clocks again.
  m_rankingRewardCount = 0;
  m_isEndSeason = false;
  m_isEndRewardWaiting = false;
  m_shownWaitSeconds = -1;
  SetMyInfo();
  UpdateSeasonRemainTime();
  // Outside the waiting time this sets the end flag at once, so the wait is not polled each frame.
  UpdateRewardWaitingTime();
  UpdateTab(Tab::Ranking);
}

void QmUIWindowExploreRankingPopup::OnHideAfter() {
  QmUIWindow::OnHideAfter();
  // The next opening rebuilds the ranking list.
  m_currTab = Tab::Max;
}

void QmUIWindowExploreRankingPopup::OnButton_Confirm() { CloseWindow(); }

// ---- The player's line and the season clock

void QmUIWindowExploreRankingPopup::SetMyInfo() {
  const CDUser* me = ClientData::MyUser();
  // With no user or level data the label shows 0.
  SetText(m_charLevel, std::to_string(me && me->LevelInfo ? me->LevelInfo->UserLevel() : 0));
  // The player's own nickname prints as typed.
  SetText(m_charName, rt::ui::UIText::EscapeSymbols(me && me->Profile ? me->Profile->NickName().value_or("") : std::string()));
  SetText(m_explorePoint, QmUtil::GetComma(Expedition().seasonExplorePoint()));
  // Without a ranking reply both the rank and the reward id are taken as 0.
  const int64_t myRank = m_ranking ? m_ranking->myRank : 0;
  const RewardRowView row = RewardRow(m_ranking ? m_ranking->rewardId : 0);
  // In the voyage popup a rank of 0 skips the whole block and the label keeps its text. Otherwise
  // the reward row decides: none gives the no-ranking text, a criteria type other than 0 gives the
  // row's description, and type 0 gives the number, so rank 3 prints as 3 followed directly by the
  // rank title.
  if (ShowsUnranked() || myRank != 0) {
    if (!row.found)
      SetText(m_myRanking, Text(Ref_UIString::Dsc_No_Ranking));
    else if (row.criteriaType != 0)
      SetText(m_myRanking, row.desc);
    else
      SetText(m_myRanking, rt::Format("{0}{1}", {myRank, Text(Ref_UIString::Title_Rank)}));
  }
  UpdateSeasonState();
}

// Runs each frame while the season lasts. Once no time remains it writes the season-off text a
// single time and sets the flag that stops the polling.
void QmUIWindowExploreRankingPopup::UpdateSeasonRemainTime() {
  CDExpeditionBase& expedition = Expedition();
  if (expedition.isRemainSeasonTime()) {
    SetText(m_seasonRemainTime, expedition.remainSeasonTimeText().value_or(""));
    return;
  }
  SetText(m_seasonRemainTime, Text(Ref_UIString::Title_AirBalloon_SeasonOff2));
  m_isEndSeason = true;
}

void QmUIWindowExploreRankingPopup::UpdateRewardWaitingTime() {
  const CDExpeditionBase& expedition = Expedition();
  if (!expedition.isWaitingRewardTime()) {
    // Only the polling stops here. The button comes back when UpdateSeasonState next runs.
    m_isEndRewardWaiting = true;
    return;
  }
  // The wait shows whole seconds: it is made again only when their count moves.
  const int32_t seconds = expedition.getWaitingRemainSeconds();
  // Called each frame, so this saves formatting the same text again: at 90 seconds the label is
  // set once and then left until the count reads 89.
  if (seconds == m_shownWaitSeconds) return;
  m_shownWaitSeconds = seconds;
  SetText(m_btnWaitTime, QmUtil::TimeToString(seconds));
}

// Chooses between the countdown and the receive button; run on opening and at each season signal.
void QmUIWindowExploreRankingPopup::UpdateSeasonState() {
  const CDExpeditionBase& expedition = Expedition();
  const bool waiting = expedition.isWaitingRewardTime();
  if (waiting) {
    // While the season was still running the poll had already set this flag, so it must be cleared
    // for the countdown to start. The -1 below makes the label be written even if the count equals
    // the last one shown.
    m_isEndRewardWaiting = false;
    m_shownWaitSeconds = -1;
    UpdateRewardWaitingTime();
  } else if (rt::ui::UIButton* button = m_btnReceive.Get()) {
    // Enabled only when the context says the reward can be taken. During the wait the button is
    // left as it was, since its widget is hidden.
    button->SetIsEnabled(expedition.isAbleTakeRankingReward());
  }
  // The two widgets are opposites, so one call always shows one and hides the other.
  SetActive(m_receiveWidget, !waiting);
  SetActive(m_timeWidget, waiting);
}

void QmUIWindowExploreRankingPopup::OnUpdateUI() {
  QmUIWindow::OnUpdateUI();
  // Each clock drops out by its own flag, so the wait can go on counting after the season clock
  // has stopped.
  if (!m_isEndSeason) UpdateSeasonRemainTime();
  if (!m_isEndRewardWaiting) UpdateRewardWaitingTime();
}

void QmUIWindowExploreRankingPopup::OnButton_ReceiveReward() {
  const RewardRowView row = RewardRow(m_ranking ? m_ranking->rewardId : 0);
  // A reply whose reward id has no table row, or no reply at all, sends nothing.
  if (row.found) QueueReceive(row.criteriaType);
}

// ---- Tabs

void QmUIWindowExploreRankingPopup::UpdateTab(Tab tab) {
  // Pressing the current tab again does not rebuild its list. The value Max matches neither tab,
  // so the first call after a hide always fills.
  if (tab == m_currTab) return;
  m_currTab = tab;
  const bool ranking = tab == Tab::Ranking;
  SetActive(m_rankingScrollView, ranking);
  SetActive(m_rewardScrollView, !ranking);
  if (ranking)
    FillRanking();
  else
    FillRewards();
  // Each tab has an on and an off picture, and exactly one of each pair is active.
  SetActive(m_tabRankingOn, ranking);
  SetActive(m_tabRankingOff, !ranking);
  SetActive(m_tabRewardOn, !ranking);
  SetActive(m_tabRewardOff, ranking);
}

// Rebuilds the ranked list from the stored reply. The drag area is pointed at this list first, so
// it follows the tab even when the list turns out empty.
void QmUIWindowExploreRankingPopup::FillRanking() {
  QmUILayoutScrollView* list = m_rankingScrollView.Get();
  PointDragAt(m_layoutDrag.Get(), list);
  if (!list) return;
  m_shownRanking.clear();
  // Copies the pointers without null entries; sorting then leaves the stored reply's own order
  // unchanged.
  if (m_ranking)
    for (const auto& user : m_ranking->rankers)
      if (user) m_shownRanking.push_back(user);
  if (m_shownRanking.empty()) {
    // An empty ranking has to be cleared explicitly, or the rows of an earlier reply would stay on
    // screen.
    list->ClearLayout(true);
    m_rankingItems.clear();
    return;
  }
  // Players with equal ranks keep the order of the reply: A at 2, B at 1 and C at 2 become B, A,
  // C.
  std::stable_sort(m_shownRanking.begin(), m_shownRanking.end(),
                   [](const auto& a, const auto& b) { return a->rank < b->rank; });
  Records records;
  for (const auto& user : m_shownRanking) records.push_back(RankRecord(user));
  std::optional<QmUILayoutScrollView::Items> items =
      list->AutoSettingLayout(false, static_cast<int>(records.size()), &records);
  // A layout call that returns nothing leaves an empty item list, so no items of an earlier layout
  // are kept.
  m_rankingItems = items ? std::move(*items) : QmUILayoutScrollView::Items{};
  list->RefreshScrollView(false, true);
}

// Same steps for the rewards, though an empty list also goes through the layout call, with a count
// of 0.
void QmUIWindowExploreRankingPopup::FillRewards() {
  QmUILayoutScrollView* list = m_rewardScrollView.Get();
  PointDragAt(m_layoutDrag.Get(), list);
  if (!list) return;
  Records records = RankingRewardRecords(m_itemListRect.Get());
  // Counts the records made, after null rows were dropped, so it matches the number of rows laid
  // out.
  m_rankingRewardCount = records.size();
  std::optional<QmUILayoutScrollView::Items> items =
      list->AutoSettingLayout(false, static_cast<int>(records.size()), &records);
  m_rewardItems = items ? std::move(*items) : QmUILayoutScrollView::Items{};
  list->RefreshScrollView(false, true);
}
