/*
 * Drives the voyage window from the voyage context. Showing it subscribes to the avatar list,
 * window calls and ranking, requests fresh season data, and draws through UpdateInfo once avatar
 * presets are known. UpdateInfo refreshes the season figures, state, buttons and notices, then
 * works out crew, captain and points and builds the list rows. Crew and captain stay in members,
 * which the start button checks and puts into its request. Hiding the window empties the crew and
 * the rows, so the next showing works them out again.
 */
#include "ui/windows/farming_pets_expeditions/qm_ui_window_expedition_voyage.h"
#include "ui/windows/farming_pets_expeditions/qm_expedition_window_calls.h"

#include <algorithm>

#include "context/character/cd_avatar.h"
#include "context/client_data.h"
#include "context/expedition/cd_voyage.h"
#include "context/inventory/cd_inventory.h"
#include "context/inventory/cd_inventory_item.h"
#include "context/user/cd_user.h"
#include "foundation/util/qm_util_strings.h"
#include "foundation/task/qm_task_group.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/items/box_data.h"
#include "gamedata/items/item_data.h"
#include "gamedata/pets_shops/voy_grade_desc.h"
#include "gamedata/pets_shops/voy_season_info.h"
#include "gamedata/pets_shops/voy_season_reward.h"
#include "network/messages/shared_records.h"
#include "requests/qm_request.h"
#include "requests/qm_request_avatar.h"
#include "requests/qm_request_expedition.h"
#include "runtime/base/format.h"
#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/controls/ui_progress_bar.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "characters/handler/qm_object_handler.h"
#include "characters/movement/qm_character_movement.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_expedition_common.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_expedition_reward_gauge.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_expedition_voyage_tooltips.h"
#include "ui/windows/item/qm_ui_window_treasure_box.h"

using namespace Quenmar::GameData;

RT_RECORD(QmUIWindowVoyageMain, QmUIWindow, RT_FIELD(m_npcDesc), RT_FIELD(m_exploreAreaName),
          RT_FIELD(m_explorePeriod), RT_FIELD(m_exploreCount), RT_FIELD(m_explorePoint), RT_FIELD(m_explorePercent),
          RT_FIELD(m_developProgressBar), RT_FIELD(m_acquirePoint), RT_FIELD(m_exploreRewardSlots),
          RT_FIELD(m_btnExploreFree), RT_FIELD(m_btnExploreCash), RT_FIELD(m_btnExploring),
          RT_FIELD(m_btnExplorComplete), RT_FIELD(m_freeCount), RT_FIELD(m_cashPrice), RT_FIELD(m_exploringTime),
          RT_FIELD(m_exploring), RT_FIELD(m_exploreComplete), RT_FIELD(m_seasonOff), RT_FIELD(m_exploreScrollView),
          RT_FIELD(m_rankingIcon), RT_FIELD(m_rankingMyName), RT_FIELD(m_rankingText), RT_FIELD(m_btnTrialReward_On),
          RT_FIELD(m_btnTrialReward_Off), RT_FIELD(m_btnPioneerReward_On), RT_FIELD(m_btnPioneerReward_Off),
          RT_FIELD(m_btnRankCheck_On), RT_FIELD(m_btnRankCheck_Off), RT_FIELD(m_countNotice), RT_FIELD(m_pioneerNotice),
          RT_FIELD(m_rankNotice), RT_FIELD(m_btnPointTip_Expand), RT_FIELD(m_btnBuffInfo_Expand),
          RT_FIELD(m_btnBuffInfo_Collapse))
QM_UI_WINDOW_REGISTER(WindowVoyageMain, Voyage_main, QmUIWindowVoyageMain)

#define QM_UI_VOYAGE_METHODS(X)                                                                                   \
  X(OnButton_Start) X(OnButton_Exploring) X(OnButton_Complete) X(OnButton_Lv1) X(OnButton_Lv2) X(OnButton_Lv3)   \
  X(OnButton_Lv4) X(OnButton_Lv5) X(OnButton_CountReward) X(OnButton_DevelopReward) X(OnButton_RankingReward)    \
  X(OnButton_Badge_View) X(OnButton_PointTip_On) X(OnButton_PointTip_Off) X(OnButton_BuffTip_On)                 \
  X(OnButton_BuffTip_Off)
RT_MESSAGE_NAMES(QmUIVoyageMessages, QM_UI_VOYAGE_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_VOYAGE_METHODS)

rt::Seam<IQmVoyagePopups>& VoyagePopupsSeam() {
  // A function-local static is built on the first call, so it is ready even when another file's
  // start-up code asks for it. The factory supplies a plain IQmVoyagePopups.
  static rt::Seam<IQmVoyagePopups> seam("IQmVoyagePopups", "", [] { return std::make_shared<IQmVoyagePopups>(); });
  return seam;
}
RT_SEAM_AT_START(VoyagePopupsSeam);

namespace {

using RewardType = CDExpeditionBase::SeasonRewardType;
using StateType = CDExpeditionBase::DisplayStateRewardType;
using ExploreState = CDExpeditionBase::eExploreState;

constexpr int32_t kTooltipOptions = 14;  // TouchHider + Pivot + RestrictInCamera
constexpr int32_t kReceiveDevelopReward = 2;

void SetText(const rt::Ref<rt::ui::UILabel>& label, const std::string& text) {
  if (label) label->SetText(text);
}
void Show(const rt::Ref<rt::GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}

// Types not listed score 0, so an avatar wearing nothing but those is left out when the crew is
// picked.
int32_t SkinPoints(Type_ItemCharSkinType type) {
  switch (type) {
    case Type_ItemCharSkinType::EYE: return 15;
    case Type_ItemCharSkinType::HAIR: return 60;
    case Type_ItemCharSkinType::CLOTHES: return 75;
    case Type_ItemCharSkinType::ZACC: return 25;
    default: return 0;
  }
}

// One SHOP entry among several is enough; an item without a type array does not count as a shop
// item.
bool IsShopItem(const DBC_ItemData& row) {
  return row.GetTypeArray &&
         std::find(row.GetTypeArray->begin(), row.GetTypeArray->end(), Type_ItemGetType::SHOP) != row.GetTypeArray->end();
}

// Presets not in use (the one the player wears never sails), by avatar id.
std::vector<std::shared_ptr<CDAvatar>> FreePresets() {
  std::vector<std::shared_ptr<CDAvatar>> out;
  // Pointers are moved out of the list, so GetListSortById must hand over a list of its own and
  // not the one the presets are stored in. The order is kept, and the crew pick depends on it.
  for (auto& avatar : CDAvatarPreset::Get()->GetListSortById())
    if (avatar && !avatar->IsUse()) out.push_back(std::move(avatar));
  return out;
}

}  // namespace

QmUIWindowVoyageMain::QmUIWindowVoyageMain() { RT_MESSAGE_METHODS(QmUIVoyageMessages, QM_UI_VOYAGE_METHODS); }
QmUIWindowVoyageMain::~QmUIWindowVoyageMain() = default;

void QmUIWindowVoyageMain::OnAwakeUI() {
  QmUIWindow::OnAwakeUI();
  if (QmUILayoutScrollView* list = m_exploreScrollView.Get()) {
    // The list keeps this callback, so it goes through a Ref and does nothing when the Ref no
    // longer yields a window.
    rt::Ref<QmUIWindowVoyageMain> self(this);
    list->SetOnLayoutEvent([self](eQmLayoutEvent e, QmUILayoutItem* item, QmUILayoutDrawItem* drawItem) {
      if (QmUIWindowVoyageMain* w = self.Get()) w->OnLayoutEvent(e, item, drawItem);
    });
  }
}

// ---- Show, frame, hide

void QmUIWindowVoyageMain::OnShowBefore() {
  QmUIWindow::OnShowBefore();
  // Connected before the requests go out, so no reply can come in unheard. This one also does the
  // first drawing when OnShowAfter finds no presets yet.
  ListenWhileShown(CDAvatarPreset::Get()->OnListReplied().Connect([this] { UpdateInfo(); }));
  CDVoyage* voyage = CDVoyage::Get();
  ListenWhileShown(voyage->OnWindowCall().Connect(
      [this](eQmExpeditionWindowCall call) { QmApplyExpeditionWindowCall(*this, call); }));
  ListenWhileShown(voyage->OnRankingChanged().Connect([this, voyage] {
    const QmExpeditionRanking& ranking = voyage->Ranking();
    SetRankingData(ranking.rewardId, ranking.myRank, ranking.total);
  }));
  // May be null for an unknown season; the header labels and the develop progress are then left as
  // they are.
  m_seasonInfo = DBC_VoySeasonInfo::GetData(voyage->seasonId(), false);
  CloseTipBalloon();
  SetSeasonInfo(m_seasonInfo);
  // The first clear-reward row supplies the items that OnShowPreviewTreasureBox looks up by reward
  // level. With no row, or one without items, the previous list stays.
  const auto rows = voyage->GetSeasonRewardListByType(RewardType::Expedition_Clear_Reward, voyage->seasonId());
  if (!rows.empty() && rows.front() && !rows.front()->GetItemIdsArray.empty())
    m_getRewardItemIds = rows.front()->GetItemIdsArray;
  QmRequest::Request("QmRequest._GetVoySeasonRecord", QmRequestExpedition::_GetVoySeasonRecord());
  // Passes false because this only refreshes the ranking; OnButton_RankingReward passes true to
  // have the popup opened.
  QmRequest::Request("QmRequest._GetVoyEPointRank", QmRequestExpedition::_GetVoyEPointRank(false));
}

void QmUIWindowVoyageMain::OnShowAfter() {
  QmUIWindow::OnShowAfter();
  // With presets at hand the window is drawn at once. Otherwise the list is requested, and the
  // OnListReplied connection from OnShowBefore calls UpdateInfo when it arrives.
  if (!CDAvatarPreset::Get()->AvatarDic().empty())
    UpdateInfo();
  else
    QmRequest::Request("QmRequest._GetAvatarList", QmRequestAvatar::_GetAvatarList());
  // The player's own avatar stands still while the crew is chosen.
  if (QmObjectHandler* own = QmObjectHandler::UniqueRoomCharHandler()) own->Movement().StopMove();
}

void QmUIWindowVoyageMain::OnUpdateUI() {
  QmUIWindow::OnUpdateUI();
  CDVoyage* voyage = CDVoyage::Get();
  // The remaining time is the only thing refreshed per update, and only during a voyage; other
  // changes come through UpdateInfo and the signals.
  if (!voyage->isExploring()) return;
  if (CDTimer* timer = voyage->expeditionTimer()) SetText(m_exploringTime, timer->RemainTimeText().value_or(""));
}

void QmUIWindowVoyageMain::OnHideAfter() {
  QmUIWindow::OnHideAfter();
  m_selectAvatarList.clear();
  if (QmUILayoutScrollView* list = m_exploreScrollView.Get()) list->ClearLayout(true);
  m_petSlotDatas.clear();
  m_items.clear();
  if (QmUILayoutScrollView* list = m_exploreScrollView.Get()) {
    // Laying out zero records leaves the list empty, so the next showing does not start with the
    // old crew rows.
    QmUILayoutScrollView::Records none;
    list->AutoSettingLayout(false, 0, &none);
  }
  m_messageBox = nullptr;
}

// ---- Season header, record and buttons

void QmUIWindowVoyageMain::SetSeasonInfo(const DBC_VoySeasonInfo* row) {
  if (!row) return;
  const CDVoyage* voyage = CDVoyage::Get();
  SetText(m_npcDesc, row->Desc());
  SetText(m_exploreAreaName, rt::Format(": {0}", {row->Name()}));
  SetText(m_explorePeriod, QmExpeditionWindow::PeriodText(voyage->seasonStartTime(), voyage->seasonEndTime()));
}

void QmUIWindowVoyageMain::UpdateExploreInfo() {
  const CDVoyage* voyage = CDVoyage::Get();
  SetText(m_exploreCount, QmUtil::GetComma(voyage->seasonExploreCount()));
  SetText(m_explorePoint, QmUtil::GetComma(voyage->seasonExplorePoint()));
  // Count and points come from the context alone, but the develop progress is left untouched
  // without a season row.
  if (!m_seasonInfo) return;
  QmExpeditionWindow::ShowDevelopProgress(m_explorePercent.Get(), m_developProgressBar.Get(),
                                          voyage->voySeasonDevelopPoint(),
                                          voyage->GetSeasonDevelopPoint(voyage->seasonId(), 0));
}

void QmUIWindowVoyageMain::UpdateExpeditionState() {
  CDVoyage* voyage = CDVoyage::Get();
  // Fills in the remaining time right away, so the label does not wait for the next update while
  // the state is redrawn.
  if (voyage->GetCurrentExploreState() == ExploreState::Exploring) OnUpdateUI();
  // The widgets are matched by position, so their order here must follow the fields of the struct
  // ShowState takes.
  QmExpeditionWindow::ShowState(*voyage, {m_btnExploreFree.Get(), m_btnExploreCash.Get(), m_btnExploring.Get(),
                                          m_btnExplorComplete.Get(), m_freeCount.Get(), m_cashPrice.Get(),
                                          m_exploring.Get(), m_exploreComplete.Get(), m_seasonOff.Get()});
}

void QmUIWindowVoyageMain::UpdateButton() {
  const CDVoyage* voyage = CDVoyage::Get();
  const bool over = voyage->isEndSeasonRewardTime();
  Show(m_btnTrialReward_On, !over);
  Show(m_btnTrialReward_Off, over);
  Show(m_btnRankCheck_On, !over);
  Show(m_btnRankCheck_Off, over);
  // The develop button needs both an open season and a reward to take. Its two looks are exact
  // opposites, so one of them is always the active one.
  const bool develop = !over && voyage->isAbleTakeDevelopReward();
  Show(m_btnPioneerReward_On, develop);
  Show(m_btnPioneerReward_Off, !develop);
}

void QmUIWindowVoyageMain::UpdateNotice(int32_t displayStateRewardType) {
  const CDVoyage* voyage = CDVoyage::Get();
  // The value arrives as a plain int; one that matches none of the three reward states changes
  // nothing.
  switch (static_cast<StateType>(displayStateRewardType)) {
    case StateType::Count_Reward: Show(m_countNotice, voyage->isAbleTakeCountReward()); break;
    case StateType::Develop_Reward: Show(m_pioneerNotice, voyage->isAbleTakeDevelopReward()); break;
    case StateType::Ranking_Reward: Show(m_rankNotice, voyage->isAbleTakeRankingReward()); break;
    default: break;
  }
}

void QmUIWindowVoyageMain::UpdateNotice() {
  for (StateType type : {StateType::Count_Reward, StateType::Develop_Reward, StateType::Ranking_Reward})
    UpdateNotice(static_cast<int32_t>(type));
}

void QmUIWindowVoyageMain::UpdateInfo() {
  const CDVoyage* voyage = CDVoyage::Get();
  UpdateExploreInfo();
  UpdateExpeditionState();
  UpdateButton();
  UpdateNotice();
  // The order from here on matters. CalculateExplorePoint may sum the crew chosen here, and
  // UpdateAvatarSlotDatas marks the captain which that calculation stores.
  UpdateExploreAvatarList();
  CalculateExplorePoint(voyage->expectPoint(), voyage->expectLeader());
  UpdateAvatarSlotDatas();
}

// ---- Points and crew

int32_t QmUIWindowVoyageMain::GetEquipPoint(int32_t avatarId) {
  const CDUser* user = ClientData::MyUser();
  // Without a user or an inventory an avatar scores 0, which also keeps it out of the picked crew.
  if (!user || !user->Inventory) return 0;
  const CDVoyage* voyage = CDVoyage::Get();
  int32_t total = 0;
  for (const auto& item : user->Inventory->GetUniqItemByAvatarID(avatarId)) {
    const DBC_ItemData* row = item ? item->ItemData() : nullptr;
    if (!row) continue;
    int32_t points = SkinPoints(row->SkinType);
    if (IsShopItem(*row)) points *= 2;
    // The two doublings stack: a clothes item is worth 75, 150 if sold in the shop, and 300 if it
    // is also special clothing for this season.
    if (voyage->IsSpecialCloth(voyage->seasonId(), row->ItemId())) points *= 2;
    total += points;
  }
  return total;
}

// Picks the avatar with the most points as captain and counts that one twice. Scores of 75, 160
// and 60 add up to 295, and the captain's 160 on top makes 455. The captain is returned through
// captainId, so callers passing m_captainAvatarId change it as they count.
int32_t QmUIWindowVoyageMain::GetEquipPointAll(const std::vector<int32_t>& crew, int32_t& captainId) {
  captainId = 0;
  int32_t total = 0, best = 0;
  for (int32_t avatarId : crew) {
    const int32_t points = GetEquipPoint(avatarId);
    total += points;
    // The strict comparison lets the earlier avatar win a tie, and leaves captainId at 0 when
    // nobody scores.
    if (points > best) {
      best = points;
      captainId = avatarId;
    }
  }
  return total + best;
}

void QmUIWindowVoyageMain::UpdateExploreAvatarList() {
  const CDVoyage* voyage = CDVoyage::Get();
  // While an expedition exists its own members are the crew, whatever the presets would score now.
  if (voyage->isHaveVoyExpedtion()) {
    m_selectAvatarList = voyage->GetExpeditionMemberList().value_or(std::vector<int32_t>{});
    return;
  }
  m_selectAvatarList.clear();
  for (const auto& avatar : FreePresets()) {
    // Takes the first presets that score at all, in list order, until PetMaxCount is reached; it
    // does not look for the highest scores.
    if (static_cast<int32_t>(m_selectAvatarList.size()) >= PetMaxCount) break;
    if (GetEquipPoint(avatar->AvatarId) > 0) m_selectAvatarList.push_back(avatar->AvatarId);
  }
}

void QmUIWindowVoyageMain::CalculateExplorePoint(int32_t totalPoint, int32_t leaderId) {
  // A total other than 0 comes with its own leader and both are taken as given. At 0 the crew is
  // counted here, which also sets the captain.
  if (totalPoint != 0)
    m_captainAvatarId = leaderId;
  else
    totalPoint = GetEquipPointAll(m_selectAvatarList, m_captainAvatarId);
  SetText(m_acquirePoint, QmUtil::GetComma(totalPoint));
  const DBC_VoySeasonReward* row = CDVoyage::Get()->GetVoySeasonRewardByPoint(totalPoint);
  // With no reward row for these points the chances are passed as null.
  QmExpeditionWindow::ShowRewardChances(m_exploreRewardSlots, row ? &row->GetItemRateArray : nullptr);
}

void QmUIWindowVoyageMain::UpdateAvatarSlotDatas() {
  m_petSlotDatas.clear();
  // A crew row's buff button opens the buff tooltip beside it.
  const QmUILayoutVoyExplorePetSlot::ShowBuffs showBuffs = [](rt::Transform* follow, int32_t options,
                                                             const std::vector<std::string>& names) {
    if (QmUIWindowVoyageTooltipBuff* w = QmUIMode::WindowVoyageTooltipBuff())
      w->ShowTooltipInfo(follow, options, rt::ui::UIWidget::Pivot::Center, names);
  };
  // The rows cover all free presets, not just the chosen crew.
  for (auto& avatar : FreePresets()) {
    // Worked out in a statement of its own because the avatar pointer is moved away in the next
    // one.
    const bool captain = avatar->AvatarId == m_captainAvatarId;
    m_petSlotDatas.push_back(std::make_shared<SlotData>(std::move(avatar), captain, showBuffs));
  }
  QmUILayoutScrollView* list = m_exploreScrollView.Get();
  if (!list) return;
  QmUILayoutScrollView::Records records(m_petSlotDatas.begin(), m_petSlotDatas.end());
  std::optional<QmUILayoutScrollView::Items> items = list->AutoSettingLayout(false, static_cast<int>(records.size()), &records);
  // When the layout returns no items the member is emptied, so it never keeps items of an earlier
  // layout.
  m_items = items ? std::move(*items) : QmUILayoutScrollView::Items{};
  list->RefreshScrollView(false, true);
}

void QmUIWindowVoyageMain::OnLayoutEvent(eQmLayoutEvent event, QmUILayoutItem*, QmUILayoutDrawItem* drawItem) {
  if (event != eQmLayoutEvent::ClickDrawItem || !drawItem) return;
  const auto data = drawItem->GetDrawData<SlotData>();
  if (!data || !data->m_pet) return;
  VoyagePopupsSeam().Get().ShowAvatarTooltip(data->m_pet, drawItem->GetTransform(), kTooltipOptions);
}

// ---- Ranking badge

void QmUIWindowVoyageMain::SetRankingData(int32_t, int64_t myRank, int64_t total) {
  const DBC_VoyGradeDesc* grade = CDVoyage::Get()->GetVoyGradeDesc(myRank, total);
  // Without a matching grade the badge keeps what it showed before.
  if (!grade) return;
  SetText(m_rankingMyName, grade->Name());
  if (rt::ui::UISprite* icon = m_rankingIcon.Get()) icon->SetSpriteName(grade->IconId());
  // Criteria type 0 shows the exact place, so rank 12 gives "12" followed by the rank title; other
  // types show the grade's own description.
  SetText(m_rankingText, grade->CriteriaType() != 0
                             ? grade->Desc()
                             : rt::Format("{0}{1}", {myRank, QmString::Get(Ref_UIString::Title_Rank).value_or("")}));
}

// ---- Start and completion

void QmUIWindowVoyageMain::OnButton_Start() {
  // Counting the points also refreshes m_captainAvatarId from the present equipment. An empty crew
  // or one below MinAvatarPoint gets a notice and nothing is sent.
  if (m_selectAvatarList.empty() || GetEquipPointAll(m_selectAvatarList, m_captainAvatarId) < MinAvatarPoint) {
    QmExpeditionWindow::Notice(Ref_MessageBox::Check_Voyage_Party);
    return;
  }
  // Voyages below the daily limit go straight out; a count equal to TodayLimitCount already leads
  // to the cash question.
  if (CDVoyage::Get()->seasonExploreTodayCount() < TodayLimitCount) {
    SendExpedition();
    return;
  }
  // The answer comes later, when the window may be gone, so the callback reaches it through a Ref.
  rt::Ref<QmUIWindowVoyageMain> self(this);
  m_messageBox = QmExpeditionWindow::AskCash(Ref_MessageBox::Send_More_Balloon, ExpeditionCashPrice, [self] {
    if (QmUIWindowVoyageMain* w = self.Get()) w->SendExpedition();
  });
}

void QmUIWindowVoyageMain::SendExpedition() {
  // Checked again because time may have passed over the cash question and hiding the window clears
  // the crew. The recount also sets the captain that goes into the request.
  if (m_selectAvatarList.empty() || GetEquipPointAll(m_selectAvatarList, m_captainAvatarId) <= 0) return;
  QmRequest::Request("QmRequest._GoVoyExpedition",
                     QmRequestExpedition::_GoVoyExpedition(m_selectAvatarList, m_captainAvatarId));
}

void QmUIWindowVoyageMain::OnButton_Exploring() {
  // Passes true for the paid early return, where OnButton_Complete passes false for a voyage that
  // has run its time. The callback needs nothing from the window, so it captures nothing.
  m_messageBox = QmExpeditionWindow::AskCash(Ref_MessageBox::Instant_Call_Balloon, InstantExploreCashPrice, [] {
    QmRequest::Request("QmRequest._CompleteVoyExpedition", QmRequestExpedition::_CompleteVoyExpedition(true));
  });
}

void QmUIWindowVoyageMain::OnButton_Complete() {
  QmRequest::Request("QmRequest._CompleteVoyExpedition", QmRequestExpedition::_CompleteVoyExpedition(false));
}

void QmUIWindowVoyageMain::CloseInstantCompleteMsgBox() {
  // Both cash questions share m_messageBox, so the message id is compared too; this closes the
  // early-return question and leaves a start question open.
  if (QmExpeditionWindow::IsBoxOpen(m_messageBox, Ref_MessageBox::Instant_Call_Balloon)) m_messageBox->Dismiss();
}

void QmUIWindowVoyageMain::CloseInstantGoBox() {
  if (QmExpeditionWindow::IsBoxOpen(m_messageBox, Ref_MessageBox::Send_More_Balloon)) m_messageBox->Dismiss();
}

// ---- Rewards, badge and tips

void QmUIWindowVoyageMain::OnShowPreviewTreasureBox(int32_t rewardLv) {
  // Levels count from 0: with five items, level 4 passes and level 5 is turned away.
  if (rewardLv < 0 || static_cast<int32_t>(m_getRewardItemIds.size()) < rewardLv + 1) return;
  const DBC_ItemData* item = DBC_ItemData::GetData(m_getRewardItemIds[rewardLv], false);
  const DBC_BoxData* box = item ? DBC_BoxData::GetData(item->BoxId(), false) : nullptr;
  // An item that has no box row has nothing to preview, so no window opens.
  if (!item || !box) return;
  if (QmUIWindowTreasureBox* w = QmUIMode::WindowTreaseurBox()) w->ShowTreasureBox(item, box, false);
}

void QmUIWindowVoyageMain::OnButton_CountReward() { VoyagePopupsSeam().Get().ShowCountRewardPopup(); }

void QmUIWindowVoyageMain::OnButton_DevelopReward() {
  QmRequest::Request("QmRequest._ReceiveVoySeasonReward", QmRequestExpedition::_ReceiveVoySeasonReward(kReceiveDevelopReward));
}

void QmUIWindowVoyageMain::OnButton_RankingReward() {
  // The reply opens the ranking popup.
  QmRequest::Request("QmRequest._GetVoyEPointRank", QmRequestExpedition::_GetVoyEPointRank(true));
}

void QmUIWindowVoyageMain::OnButton_Badge_View() { VoyagePopupsSeam().Get().ShowBadgeListPopup(); }

void QmUIWindowVoyageMain::CloseTipBalloon() {
  // The resting state of the tips: both expanded parts hidden and the collapsed buff part visible.
  Show(m_btnPointTip_Expand, false);
  Show(m_btnBuffInfo_Expand, false);
  Show(m_btnBuffInfo_Collapse, true);
}

void QmUIWindowVoyageMain::OnButton_PointTip_On() {
  // Closing first means that opening one tip puts the other away.
  CloseTipBalloon();
  Show(m_btnPointTip_Expand, true);
}

void QmUIWindowVoyageMain::OnButton_BuffTip_On() {
  // Restores the resting state, then swaps the buff pair, so its expanded and collapsed parts are
  // not shown together.
  CloseTipBalloon();
  Show(m_btnBuffInfo_Expand, true);
  Show(m_btnBuffInfo_Collapse, false);
}
