/*
 * Runs the expedition window: the player picks a crew from the pet list, sees the expected points
 * and reward chances, and sends, recalls or completes an expedition. Showing the window fills the
 * header and selects the party tab, which builds the pet rows; a row tap changes m_selectPetList
 * and recounts the points. After a reply, RefreshAfterReply compares the expedition held now with
 * m_seenExpedition to tell a start from a completion. Pets are matched by PetUid, since the object
 * behind a pet can be replaced. Hiding clears the crew, the rows and the current tab, so the next
 * show starts afresh.
 */
#include "ui/windows/farming_pets_expeditions/qm_ui_window_expedition_air_balloon.h"
#include "ui/windows/farming_pets_expeditions/qm_expedition_window_calls.h"

#include <algorithm>

#include "context/client_data.h"
#include "context/expedition/cd_air_balloon.h"
#include "context/field/qm_field_balloons.h"
#include "context/pet/cd_pet.h"
#include "context/pet/cd_pet_care.h"
#include "context/pet/cd_pet_house.h"
#include "context/user/cd_user.h"
#include "foundation/util/qm_util_strings.h"
#include "foundation/task/qm_task_group.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/items/box_data.h"
#include "gamedata/items/item_data.h"
#include "gamedata/pets_shops/hab_reward_desc.h"
#include "gamedata/pets_shops/hab_season_info.h"
#include "gamedata/pets_shops/hab_season_reward.h"
#include "network/messages/shared_records.h"
#include "requests/qm_request.h"
#include "requests/qm_request_expedition.h"
#include "runtime/base/format.h"
#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/controls/ui_progress_bar.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/slots/activity/qm_ui_layout_explore_state_slot.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_expedition_count_reward.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_expedition_common.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_expedition_reward_gauge.h"
#include "ui/windows/item/qm_ui_window_treasure_box.h"

using namespace Quenmar::GameData;

RT_RECORD(QmUIWindowAirBalloonMain, QmUIWindow, RT_FIELD(m_npcDesc), RT_FIELD(m_exploreAreaName),
          RT_FIELD(m_explorePeriod), RT_FIELD(m_exploreCount), RT_FIELD(m_explorePoint), RT_FIELD(m_explorePercent),
          RT_FIELD(m_developProgressBar), RT_FIELD(m_acquirePoint), RT_FIELD(m_exploreRewardSlots),
          RT_FIELD(m_btnExploreFree), RT_FIELD(m_btnExploreCash), RT_FIELD(m_btnExploring),
          RT_FIELD(m_btnExplorComplete), RT_FIELD(m_freeCount), RT_FIELD(m_cashPrice), RT_FIELD(m_exploringTime),
          RT_FIELD(m_exploring), RT_FIELD(m_exploreComplete), RT_FIELD(m_seasonOff), RT_FIELD(m_expeditionParty_on),
          RT_FIELD(m_expeditionParty_off), RT_FIELD(m_expeditionState_on), RT_FIELD(m_expeditionState_off),
          RT_FIELD(m_noticeIcon), RT_FIELD(m_partyWidget), RT_FIELD(m_rewardSlotWidget), RT_FIELD(m_stateWidget),
          RT_FIELD(m_exploreScrollView), RT_FIELD(m_stateScrollView))
QM_UI_WINDOW_REGISTER(WindowAirBalloonMain, AirBalloon_main, QmUIWindowAirBalloonMain)

#define QM_UI_AIR_BALLOON_METHODS(X)                                                                          \
  X(OnButton_ExpeditionParty) X(OnButton_ExpeditionState) X(OnButton_Start) X(OnButton_Exploring)            \
  X(OnButton_Complete) X(OnButton_Lv1) X(OnButton_Lv2) X(OnButton_Lv3) X(OnButton_Lv4) X(OnButton_Lv5)
RT_MESSAGE_NAMES(QmUIAirBalloonMessages, QM_UI_AIR_BALLOON_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_AIR_BALLOON_METHODS)

rt::Seam<QmAirBalloonPetTooltip>& AirBalloonPetTooltipSeam() {
  // A function-local static is built on the first call, so the seam is ready whichever code asks
  // for it first during startup.
  static rt::Seam<QmAirBalloonPetTooltip> seam("AirBalloonPetTooltip");
  return seam;
}
RT_SEAM_AT_START(AirBalloonPetTooltipSeam);

namespace {

using RewardType = CDExpeditionBase::SeasonRewardType;
using StateType = CDExpeditionBase::DisplayStateRewardType;
using ExploreState = CDExpeditionBase::eExploreState;

// TouchHider + Pivot + RestrictInCamera, and the pet tooltip's feeding button.
constexpr int32_t kPetTooltipOptions = 14;
constexpr int32_t kPetTooltipFeeding = 32;

CDUser* User() { return ClientData::MyUser(); }

void SetText(const rt::Ref<rt::ui::UILabel>& label, const std::string& text) {
  if (label) label->SetText(text);
}
void Show(rt::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}

// The first clear-reward row of the season (rows sorted by id).
const DBC_HabSeasonReward* FirstClearReward(const CDAirBalloon& balloon) {
  const auto rows = balloon.GetSeasonRewardListByType(RewardType::Expedition_Clear_Reward, balloon.seasonId());
  return rows.empty() ? nullptr : rows.front();
}

}  // namespace

QmUIWindowAirBalloonMain::QmUIWindowAirBalloonMain() {
  RT_MESSAGE_METHODS(QmUIAirBalloonMessages, QM_UI_AIR_BALLOON_METHODS);
}
QmUIWindowAirBalloonMain::~QmUIWindowAirBalloonMain() = default;

void QmUIWindowAirBalloonMain::OnAwakeUI() {
  if (QmUILayoutScrollView* list = m_exploreScrollView.Get()) {
    // The list keeps this callback, so it goes through a handle that is checked on each event.
    rt::Ref<QmUIWindowAirBalloonMain> self(this);
    list->SetOnLayoutEvent([self](eQmLayoutEvent e, QmUILayoutItem* item, QmUILayoutDrawItem* drawItem) {
      if (QmUIWindowAirBalloonMain* w = self.Get()) w->OnLayoutEvent(e, item, drawItem);
    });
  }
}

// ---- Show, frame, hide

void QmUIWindowAirBalloonMain::OnShowBefore() {
  // The pet rows ask whether the crew holds their pet; the state row opens the count rewards.
  ListenWhileShown(QmUILayoutExplorePetSlot::OnAskChosen().Connect([this](const CDPet* pet) { return IsContainsPet(pet); }));
  ListenWhileShown(QmUILayoutExploreStateSlot::OnShowCountReward().Connect([] {
    if (QmUIWindowExploreCountRewardPopup* w = QmUIMode::WindowExploreCountReward()) w->OnShowWindow();
  }));
  // A fed pet's row redraws.
  ListenWhileShown(
      CDPetCare::Get()->OnPetChanged().Connect([this](const std::shared_ptr<CDPet>& pet) { UpdatePetInfo(pet); }));
  CDAirBalloon* balloon = CDAirBalloon::Get();
  // Calls that the balloon data raises for its window are applied to this one, but only while it
  // is shown.
  ListenWhileShown(balloon->OnWindowCall().Connect(
      [this](eQmExpeditionWindowCall call) { QmApplyExpeditionWindowCall(*this, call); }));
  // The row may be null. SetSeasonInfo then leaves the header as it is, and UpdateMyInfo skips the
  // develop progress.
  m_seasonInfo = DBC_HabSeasonInfo::GetData(balloon->seasonId(), false);
  // The starting point for RefreshAfterReply: an expedition already under way when the window
  // opens must not look newly started at the next reply.
  m_seenExpedition = balloon->m_habExpedition.get();
  CalculateExplorePoint(balloon->expectPoint());
  UpdateStateTabNotice();
  SetSeasonInfo(m_seasonInfo);
  UpdateMyInfo();
  // OnHideAfter sets the tab to Max, so this is not taken for a repeated choice of the same tab
  // and the pet list is built on every reopening.
  selectTab(Tab_Type::Party);
  if (const DBC_HabSeasonReward* row = FirstClearReward(*balloon); row && !row->GetItemIdsArray.empty())
    m_getRewardItemIds = row->GetItemIdsArray;
}

void QmUIWindowAirBalloonMain::OnUpdateUI() {
  CDAirBalloon* balloon = CDAirBalloon::Get();
  // Also called directly by UpdateExpeditionState, so the check has to hold outside the regular
  // update as well.
  if (!balloon->isExploring()) return;
  if (CDTimer* timer = balloon->expeditionTimer()) SetText(m_exploringTime, timer->RemainTimeText().value_or(""));
}

void QmUIWindowAirBalloonMain::OnHideAfter() {
  // The crew lasts for one showing only. It is emptied together with the rows, so no check mark or
  // point total carries over.
  m_selectPetList.clear();
  if (QmUILayoutScrollView* list = m_exploreScrollView.Get()) list->ClearLayout(true);
  if (QmUILayoutScrollView* list = m_stateScrollView.Get()) list->ClearLayout(true);
  m_petItems.clear();
  m_stateItems.clear();
  m_petSlotDatas.clear();
  // Max stands for no tab and lets the next selectTab(Party) through.
  m_currType = Tab_Type::Max;
  m_messageBox = nullptr;
}

// ---- Season header and record

void QmUIWindowAirBalloonMain::SetSeasonInfo(const DBC_HabSeasonInfo* row) {
  if (!row) return;
  const CDAirBalloon* balloon = CDAirBalloon::Get();
  SetText(m_npcDesc, row->Desc());
  SetText(m_exploreAreaName, rt::Format(": {0}", {row->Region()}));
  SetText(m_explorePeriod, QmExpeditionWindow::PeriodText(balloon->seasonStartTime(), balloon->seasonEndTime()));
}

void QmUIWindowAirBalloonMain::UpdateMyInfo() {
  const CDAirBalloon* balloon = CDAirBalloon::Get();
  SetText(m_exploreCount, QmUtil::GetComma(balloon->seasonExploreCount()));
  SetText(m_explorePoint, QmUtil::GetComma(balloon->seasonExplorePoint()));
  // The develop progress needs a season, while the two counters above are shown without one.
  if (!m_seasonInfo) return;
  QmExpeditionWindow::ShowDevelopProgress(m_explorePercent.Get(), m_developProgressBar.Get(),
                                          balloon->habSeasonDevelopPoint(),
                                          balloon->GetSeasonDevelopPoint(balloon->seasonId()));
}

// ---- Points and reward chances

int32_t QmUIWindowAirBalloonMain::PetExplorePoint(int32_t realLv, int32_t grade, int32_t evolutionStep, int32_t gfPoint,
                                                  bool special) {
  // Level 30, grade 3, step 2 and 1250 GF points give 30 + 300 + 100 + 12 - 50 = 392, and 784 for
  // a special pet. The division drops the remainder, so 1250 and 1299 count the same, and the 50
  // is taken off before the doubling.
  const int32_t points = realLv + grade * 100 + evolutionStep * 50 + gfPoint / 100 - 50;
  return special ? points * 2 : points;
}

int32_t QmUIWindowAirBalloonMain::PetExplorePoint(const CDPet& pet, int32_t seasonId) {
  return PetExplorePoint(pet.PetRealLv(), pet.PetGrade(), pet.PetEvolutionStep(), pet.PetGFPoint(),
                         CDAirBalloon::Get()->IsSpecialPet(seasonId, pet.PetId));
}

void QmUIWindowAirBalloonMain::CalculateExplorePoint(int32_t totalPoint) {
  // A total of 0 means that none is known, and the points are then summed over the chosen crew.
  // Any other value is shown as given, which is how a running expedition's expected points get
  // here.
  const CDAirBalloon* balloon = CDAirBalloon::Get();
  if (totalPoint == 0)
    for (const auto& pet : m_selectPetList)
      if (pet) totalPoint += PetExplorePoint(*pet, balloon->seasonId());
  SetText(m_acquirePoint, QmUtil::GetComma(totalPoint));
  // A total that matches no reward row passes a null rate list on, so the gauges are still
  // updated.
  const DBC_HabSeasonReward* row = balloon->GetSeasonRewardByPoint(totalPoint);
  QmExpeditionWindow::ShowRewardChances(m_exploreRewardSlots, row ? &row->GetItemRateArray : nullptr);
}

// ---- Expedition state

void QmUIWindowAirBalloonMain::UpdateExpeditionState() {
  CDAirBalloon* balloon = CDAirBalloon::Get();
  // Writes the remaining time at once, so the label is not left with old text until the next
  // update.
  if (balloon->GetCurrentExploreState() == ExploreState::Exploring) OnUpdateUI();
  QmExpeditionWindow::ShowState(*balloon, {m_btnExploreFree.Get(), m_btnExploreCash.Get(), m_btnExploring.Get(),
                                           m_btnExplorComplete.Get(), m_freeCount.Get(), m_cashPrice.Get(),
                                           m_exploring.Get(), m_exploreComplete.Get(), m_seasonOff.Get()});
  // The balloons over the field show the same expedition, so they are refreshed together with the
  // buttons.
  FieldBalloonsSeam().Get().SettingExploreBalloons();
}

// ---- Pet list

void QmUIWindowAirBalloonMain::UpdateStarPetScrollView() {
  CDUser* user = User();
  // A list of its own: the pets are moved out of it below, which leaves the house's list
  // untouched.
  std::vector<std::shared_ptr<CDPet>> pets = user && user->PetHouse ? user->PetHouse->GetPetList() : std::vector<std::shared_ptr<CDPet>>{};
  const CDAirBalloon* balloon = CDAirBalloon::Get();
  const int32_t season = balloon->seasonId();
  // The sort keys are read once for each pet, so the comparison does not repeat the special-pet
  // lookup.
  struct Keyed {
    bool special;
    int32_t grade, step, level, gf;
    std::shared_ptr<CDPet> pet;
  };
  std::vector<Keyed> keyed;
  keyed.reserve(pets.size());
  // The braces evaluate their values from left to right, so the pet is moved only after its keys
  // have been read.
  for (auto& pet : pets)
    if (pet)
      keyed.push_back({balloon->IsSpecialPet(season, pet->PetId), pet->PetGrade(), pet->PetEvolutionStep(), pet->PetLv(),
                       pet->PetGFPoint(), std::move(pet)});
  // Special pets come first, then higher grade, step, level and GF points, each used only to break
  // a tie in the one before. A special pet of grade 1 thus stands above an ordinary one of grade
  // 5. Pets equal in every key keep the order of the house's list.
  std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
    if (a.special != b.special) return a.special;
    if (a.grade != b.grade) return a.grade > b.grade;
    if (a.step != b.step) return a.step > b.step;
    if (a.level != b.level) return a.level > b.level;
    return a.gf > b.gf;
  });
  m_petSlotDatas.clear();
  // Equipped and temporary pets and those without a data row are left out, so they cannot be
  // chosen for a crew.
  for (Keyed& k : keyed)
    if (k.pet->PetData() && !k.pet->IsEquip() && !k.pet->IsTemp)
      m_petSlotDatas.push_back(std::make_shared<SlotData>(std::move(k.pet), k.special));
  QmUILayoutScrollView* list = m_exploreScrollView.Get();
  if (!list) return;
  QmUILayoutScrollView::Records records(m_petSlotDatas.begin(), m_petSlotDatas.end());
  // The drawn items are kept, because UpdatePetInfo and UpdateClosePetCheckIcon reach the rows
  // through them. No result counts as no rows.
  std::optional<QmUILayoutScrollView::Items> items = list->AutoSettingLayout(false, static_cast<int>(records.size()), &records);
  m_petItems = items ? std::move(*items) : QmUILayoutScrollView::Items{};
  list->RefreshScrollView(true, true);
}

void QmUIWindowAirBalloonMain::OnLayoutEvent(eQmLayoutEvent event, QmUILayoutItem*, QmUILayoutDrawItem* drawItem) {
  if (event == eQmLayoutEvent::ClickDrawItem) OnPetRowClicked(drawItem);
}

// Handles a tap on a pet row: a pet in a bad mood gets the feeding tooltip and a notice, while
// another pet joins or leaves the crew.
void QmUIWindowAirBalloonMain::OnPetRowClicked(QmUILayoutDrawItem* drawItem) {
  const std::shared_ptr<SlotData> data = drawItem ? drawItem->GetDrawData<SlotData>() : nullptr;
  if (!data || !data->m_pet) return;
  // A copy of the shared pointer, so the pet stays alive even if the row data takes another one
  // during the calls below.
  const std::shared_ptr<CDPet> pet = data->m_pet;
  if (pet->PetStatusType() == Type_PetStatus::Bad) {
    if (const QmAirBalloonPetTooltip& tooltip = AirBalloonPetTooltipSeam().Get(); tooltip)
      tooltip(pet, drawItem->GetTransform(), kPetTooltipOptions, kPetTooltipFeeding);
    QmExpeditionWindow::Notice(Ref_MessageBox::Pet_GF_Bad);
    return;
  }
  // The size tells whether the crew changed. A tap refused by the limit returns false just as a
  // removal does, but leaves the size alone, so nothing is recounted.
  const size_t before = m_selectPetList.size();
  const bool added = AddPetList(pet);
  if (m_selectPetList.size() != before) {
    UpdateExpeditionState();
    // Passing 0 asks for the sum over the changed crew.
    CalculateExplorePoint(0);
  }
  // Turns the mark on after an addition and off after a removal or a refusal.
  if (auto* row = dynamic_cast<QmUILayoutExplorePetSlot*>(drawItem)) row->UpdateCheckIcon(added);
}

// Works as a switch: a pet already in the crew is taken out, another is put in if there is room.
// Returns true only when the pet was added.
bool QmUIWindowAirBalloonMain::AddPetList(const std::shared_ptr<CDPet>& pet) {
  if (!pet) return false;
  const auto it = std::find_if(m_selectPetList.begin(), m_selectPetList.end(),
                               [&](const std::shared_ptr<CDPet>& p) { return p && p->PetUid == pet->PetUid; });
  // Removal comes before the limit check, so a full crew can still give up a member.
  if (it != m_selectPetList.end()) {
    m_selectPetList.erase(it);
    return false;
  }
  if (static_cast<int32_t>(m_selectPetList.size()) >= PetMaxCount) {
    QmString::MsgBox(Ref_MessageBox::Over_Nine_Pet);
    return false;
  }
  m_selectPetList.push_back(pet);
  return true;
}

bool QmUIWindowAirBalloonMain::IsContainsPet(const CDPet* pet) const {
  // Answers the rows' question whether to draw their check mark, so a redrawn row shows the
  // current crew.
  if (!pet) return false;
  return std::any_of(m_selectPetList.begin(), m_selectPetList.end(),
                     [&](const std::shared_ptr<CDPet>& p) { return p && p->PetUid == pet->PetUid; });
}

void QmUIWindowAirBalloonMain::UpdateClosePetCheckIcon() {
  // Only the marks change here; the crew itself must be cleared separately, as RefreshAfterReply
  // does.
  for (const auto& item : m_petItems)
    if (auto* row = item ? item->GetDrawItem<QmUILayoutExplorePetSlot>() : nullptr) row->UpdateCheckIcon(false);
}

void QmUIWindowAirBalloonMain::UpdatePetInfo(const std::shared_ptr<CDPet>& pet) {
  // Takes a new object for a known pet. Drawn rows get it in their data and are redrawn; if none
  // is drawn, the stored row data alone takes it.
  if (!pet) return;
  bool drawn = false;
  for (const auto& item : m_petItems) {
    auto* row = item ? item->GetDrawItem<QmUILayoutExplorePetSlot>() : nullptr;
    const auto data = item ? item->GetDrawData<SlotData>() : nullptr;
    if (!row || !data || !data->m_pet || data->m_pet->PetUid != pet->PetUid) continue;
    // The data is replaced as well as the picture, or the next redraw would bring the old pet
    // back.
    data->SetPet(pet);
    row->SetPetInfo(pet.get());
    row->UpdateGFPoint(pet.get());
    drawn = true;
  }
  if (drawn) return;
  // Not on screen: the row shows it right when it is drawn.
  for (const auto& data : m_petSlotDatas)
    if (data && data->m_pet && data->m_pet->PetUid == pet->PetUid) data->SetPet(pet);
}

// ---- Start and completion

void QmUIWindowAirBalloonMain::OnButton_Start() {
  const CDAirBalloon* balloon = CDAirBalloon::Get();
  // The crew size is checked before the daily count, so the player is not asked for cash with too
  // few pets.
  if (static_cast<int32_t>(m_selectPetList.size()) < PetMinCount) {
    QmExpeditionWindow::Notice(Ref_MessageBox::Check_Pet_Party);
    return;
  }
  // The count must be below the limit: with a limit of 3, counts 0 to 2 send at once, while 3 asks
  // for cash first.
  if (balloon->seasonExploreTodayCount() < TodayLimitCount) {
    SendExpedition();
    return;
  }
  // The answer can come after the window is gone, so the callback checks a handle.
  rt::Ref<QmUIWindowAirBalloonMain> self(this);
  m_messageBox = QmExpeditionWindow::AskCash(Ref_MessageBox::Send_More_Balloon, ExpeditionCashPrice, [self] {
    if (QmUIWindowAirBalloonMain* w = self.Get()) w->SendExpedition();
  });
}

void QmUIWindowAirBalloonMain::SendExpedition() {
  const int32_t count = static_cast<int32_t>(m_selectPetList.size());
  // Checked again because the crew can change while the cash box waits for its answer.
  if (count < PetMinCount || count > PetMaxCount) return;
  std::vector<int64_t> uids;
  uids.reserve(m_selectPetList.size());
  // An empty entry is sent as 0, so the list stays as long as the crew that was counted.
  for (const auto& pet : m_selectPetList) uids.push_back(pet ? pet->PetUid : 0);
  QmRequest::Request("QmRequest._GoHabExpedition", QmRequestExpedition::_GoHabExpedition(std::move(uids)));
}

void QmUIWindowAirBalloonMain::OnButton_Exploring() {
  // Paying ends the expedition early, which the true argument tells the request; OnButton_Complete
  // passes false. The callback uses nothing of the window and needs no handle.
  m_messageBox = QmExpeditionWindow::AskCash(Ref_MessageBox::Instant_Call_Balloon, InstantExploreCashPrice, [] {
    QmRequest::Request("QmRequest._CompleteHabExpedition", QmRequestExpedition::_CompleteHabExpedition(true));
  });
}

void QmUIWindowAirBalloonMain::OnButton_Complete() {
  QmRequest::Request("QmRequest._CompleteHabExpedition", QmRequestExpedition::_CompleteHabExpedition(false));
}

void QmUIWindowAirBalloonMain::CloseInstantCompleteMsgBox() {
  // Both cash questions share m_messageBox, so the box is dismissed only if it is open and asks
  // this very question.
  if (QmExpeditionWindow::IsBoxOpen(m_messageBox, Ref_MessageBox::Instant_Call_Balloon)) m_messageBox->Dismiss();
}

void QmUIWindowAirBalloonMain::CloseInstantGoBox() {
  if (QmExpeditionWindow::IsBoxOpen(m_messageBox, Ref_MessageBox::Send_More_Balloon)) m_messageBox->Dismiss();
}

// ---- Reward box preview

void QmUIWindowAirBalloonMain::OnShowPreviewTreasureBox(int32_t rewardLv) {
  // The level counts from 0. With five ids, 4 passes because 5 is not less than 4 + 1, while 5 is
  // turned away; an empty list turns every level away.
  if (rewardLv < 0 || static_cast<int32_t>(m_getRewardItemIds.size()) < rewardLv + 1) return;
  const DBC_ItemData* item = DBC_ItemData::GetData(m_getRewardItemIds[rewardLv], false);
  const DBC_BoxData* box = item ? DBC_BoxData::GetData(item->BoxId(), false) : nullptr;
  // The preview needs both the item and the box it refers to; if either row is missing, nothing
  // opens.
  if (!item || !box) return;
  if (QmUIWindowTreasureBox* w = QmUIMode::WindowTreaseurBox()) w->ShowTreasureBox(item, box, false);
}

// ---- Tabs, state rows and notices

void QmUIWindowAirBalloonMain::OnButton_ExpeditionParty() {
  // The season record's reply selects the party tab.
  if (m_currType != Tab_Type::Party)
    QmRequest::Request("QmRequest._GetHabSeasonRecord", QmRequestExpedition::_GetHabSeasonRecord());
}

void QmUIWindowAirBalloonMain::OnButton_ExpeditionState() {
  if (m_currType != Tab_Type::State) selectTab(Tab_Type::State);
}

void QmUIWindowAirBalloonMain::selectTab(Tab_Type tabType) {
  // A repeated choice does nothing, so the rows are not rebuilt. Code that needs them rebuilt has
  // to reset m_currType first, as hiding does.
  if (tabType == m_currType) return;
  m_currType = tabType;
  const bool party = tabType == Tab_Type::Party, state = tabType == Tab_Type::State;
  for (const auto& gauge : m_exploreRewardSlots)
    if (gauge) Show(gauge->GetGameObject(), party);
  Show(m_rewardSlotWidget.Get(), party);
  Show(m_partyWidget.Get(), party);
  Show(m_stateWidget.Get(), state);
  Show(m_expeditionParty_on.Get(), party);
  Show(m_expeditionParty_off.Get(), !party);
  Show(m_expeditionState_on.Get(), state);
  Show(m_expeditionState_off.Get(), !state);
  // Only the chosen tab's list is filled, so the state rows do not exist until that tab is opened.
  if (party) {
    UpdateStarPetScrollView();
    UpdateExpeditionState();
  } else if (state) {
    UpdateStateScrollView();
  }
}

void QmUIWindowAirBalloonMain::UpdateStateScrollView() {
  QmUILayoutScrollView* list = m_stateScrollView.Get();
  if (!list) return;
  const DBC_HabRewardDesc::List* rows = DBC_HabRewardDesc::GetAll();
  // Without description rows the old ones are removed, along with the kept items that refer to
  // them.
  if (!rows) {
    list->ClearLayout(true);
    m_stateItems.clear();
    return;
  }
  const CDAirBalloon* balloon = CDAirBalloon::Get();
  // Both stay 0 when no reward is filled in, and an item id of 0 leads to an empty name in the
  // rows below.
  int32_t itemId = 0, itemCount = 0;
  balloon->GetDevelopRewardItem(balloon->seasonId(), itemId, itemCount);
  const DBC_ItemData* item = itemId != 0 ? DBC_ItemData::GetData(itemId, false) : nullptr;
  const std::string itemName = item ? std::string(item->Name()) : std::string();
  QmUILayoutScrollView::Records records;
  records.reserve(rows->size());
  for (const DBC_HabRewardDesc* row : *rows)
    records.push_back(std::make_shared<QmUILayoutExploreStateSlot::SlotData>(row, itemName));
  std::optional<QmUILayoutScrollView::Items> items = list->AutoSettingLayout(false, static_cast<int>(records.size()), &records);
  m_stateItems = items ? std::move(*items) : QmUILayoutScrollView::Items{};
}

void QmUIWindowAirBalloonMain::UpdateStateTabNotice() {
  Show(m_noticeIcon.Get(), CDAirBalloon::Get()->isShowNoticeEStateTab());
}

void QmUIWindowAirBalloonMain::UpdateNotice(int32_t displayStateRewardType) {
  // Checked before the cast below, so a value outside the enum's range never reaches the
  // comparison with a row's type.
  if (displayStateRewardType < 0 || displayStateRewardType >= static_cast<int32_t>(StateType::Max)) return;
  using SlotType = QmUILayoutExploreStateSlot::eCriterialType;
  for (const auto& item : m_stateItems) {
    auto* row = item ? item->GetDrawItem<QmUILayoutExploreStateSlot>() : nullptr;
    const auto data = item ? item->GetDrawData<QmUILayoutExploreStateSlot::SlotData>() : nullptr;
    if (row && data && data->criterialType() == static_cast<SlotType>(displayStateRewardType)) row->UpdateNotice();
  }
  // Runs even when no row matched, for instance before the state tab has been opened, so the mark
  // on the tab stays correct.
  UpdateStateTabNotice();
}

// ---- Replies

void QmUIWindowAirBalloonMain::RefreshAfterReply() {
  CDAirBalloon* balloon = CDAirBalloon::Get();
  // Used only for comparison and never read through, so it does not matter that the remembered
  // expedition may be gone.
  const void* now = balloon->m_habExpedition.get();
  // From none to one, or from one to another, is a start; from one to none is a completion. The
  // same expedition twice, or none twice, is neither.
  const bool started = now && now != m_seenExpedition;
  const bool completed = !now && m_seenExpedition;
  // Stored after both comparisons, so that one change is reported once and the next reply is
  // measured against the new state.
  m_seenExpedition = now;
  UpdateMyInfo();
  UpdateExpeditionState();
  // The crew has left, so its marks and the selection go. This happens before the points are
  // worked out, because an expected total of 0 would otherwise be replaced by the sum over the old
  // crew.
  if (started) {
    UpdateClosePetCheckIcon();
    ClearExploringPetList();
  }
  CalculateExplorePoint(balloon->expectPoint());
  if (completed) {
    // The returned pets are stored in the pet house already: each row takes its pet afresh.
    CDUser* user = User();
    // The loop walks a copy of the row list, which keeps the row data alive throughout. A pet that
    // the house no longer finds keeps its old row.
    if (user && user->PetHouse)
      for (const auto& data : std::vector<std::shared_ptr<SlotData>>(m_petSlotDatas))
        if (data && data->m_pet)
          if (std::shared_ptr<CDPet> pet = user->PetHouse->GetPet(data->m_pet->PetUid)) UpdatePetInfo(pet);
    // A completed expedition may have made a state reward available, so the tab's mark is read
    // again.
    UpdateStateTabNotice();
  }
}
