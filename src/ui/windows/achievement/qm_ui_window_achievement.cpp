/*
 * Shows the achievement book as two filtered lists, unclaimed achievements and the titles of
 * claimed ones, and carries out claims and title choices. A book change, a flipped filter and a
 * successful claim all lead to UpdateAchieveList, which picks and sorts the entries, rebuilds the
 * records of both lists, and then refreshes the title buttons and a pending focus. Claims take one
 * of two routes by network kind, and both meet in MarkClaimed and ShowPopup. Shortcuts set filter,
 * focus id and tab before the window opens; hiding clears the focus and the tab choice.
 */
#include "ui/windows/achievement/qm_ui_window_achievement.h"

#include <algorithm>

#include "context/achievement/cd_achievement.h"
#include "context/client_data.h"
#include "context/inventory/cd_inventory.h"
#include "context/level/cd_level_info.h"
#include "context/postbox/cd_post_box.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "field_overlay/qm_ui_panel_indicator_mgr.h"
#include "foundation/task/qm_task_group.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "foundation/util/qm_util_content.h"
#include "foundation/util/qm_util_time.h"
#include "gamedata/world/achieve_info_table.h"
#include "integration/qm_platform_mgr.h"
#include "network/qm_network.h"
#include "offline/qm_local_progress_messages.h"
#include "offline/qm_local_requests.h"
#include "requests/qm_request.h"
#include "requests/qm_request_quest.h"
#include "runtime/base/format.h"
#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/controls/ui_toggle.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/shared/qm_ui_sub_state.h"
#include "ui/slots/activity/qm_ui_layout_achieve_main_slot.h"
#include "ui/slots/activity/qm_ui_layout_title_name_slot.h"

RT_ROOT_RECORD(QmAchievementFilter, RT_FIELD(Btn_Toggle_Quest), RT_FIELD(Btn_Toggle_NPC),
               RT_FIELD(Btn_Toggle_Collection), RT_FIELD(Btn_Toggle_Mission), RT_FIELD(Check_Toggle_Quest),
               RT_FIELD(Check_Toggle_NPC), RT_FIELD(Check_Toggle_Collection), RT_FIELD(Check_Toggle_Mission))
RT_RECORD(QmUIWindowAchievement, QmUIWindow, RT_FIELD(AchieveScrollView), RT_FIELD(AchieveTitleScrollView),
          RT_FIELD(Sprite_NoAchieve), RT_FIELD(UISubState), RT_FIELD(Label_Cnt_Gold), RT_FIELD(Label_Cnt_Silver),
          RT_FIELD(Label_Cnt_Bronze), RT_FIELD(Toggle_Achievement), RT_FIELD(Toggle_TitleNames), RT_FIELD(Btn_Google),
          RT_FIELD(Filter_Achievement), RT_FIELD(Filter_Title))
QM_UI_WINDOW_REGISTER(WindowAchievementMain, Achievement_main, QmUIWindowAchievement)

using namespace Quenmar::GameData;
using AchieveRow = QmUILayoutAchieveMainSlot::ItemSlotData;
using TitleRow = QmUILayoutTitleNameSlot::ItemSlotData;
using InfoPtr = std::shared_ptr<CDAchievementInfo>;

// The hook through which ShowPopup opens the complete popup, so this window needs no include of
// that popup's header. As a local static it is built on the first call, so code that fills it
// during start-up can't meet it unbuilt.
rt::Seam<QmShowAchieveCompletePopup>& AchieveCompletePopupSeam() {
  static rt::Seam<QmShowAchieveCompletePopup> seam("QmShowAchieveCompletePopup", "windows");
  return seam;
}
RT_SEAM_AT_START(AchieveCompletePopupSeam);

namespace {

// Stands in when an achievement has no table row. SetShortCut treats it like type 3, while
// CheckFilter has no case for it and so matches nothing.
constexpr int32_t kCollectionOrMissing = 5;

CDUser* User() { return ClientData::MyUser(); }
// The signed-in user's own book comes first; the shared one serves when there is no user or the
// user holds none.
CDAchievement* Book() {
  CDUser* user = User();
  return user && user->Achievement ? user->Achievement.get() : CDAchievement::Get();
}
void SetToggle(rt::ui::UIToggle* toggle, bool on) {
  if (toggle) toggle->Set(on, true);
}
// A category handler runs as its toggle flips: the flag follows the toggle (or flips without
// one); true when it changed. A toggle starting up reports its value unchanged.
bool Follow(bool& flag, const rt::Ref<rt::ui::UIToggle>& toggle) {
  const bool next = toggle ? toggle->value() : !flag;
  const bool changed = next != flag;
  flag = next;
  return changed;
}
// Nothing opens while the hook is unfilled; the claim itself is already recorded by then.
void ShowPopup(int32_t achieveId) {
  if (AchieveCompletePopupSeam().Has()) AchieveCompletePopupSeam().Get()(achieveId);
}
// Replaces what a list shows. The old layout goes first, also when rows is empty, and the view
// returns to position {0, 0}, so scrolling to a focused row has to come after this call.
void LayOut(QmUILayoutScrollView* list, const QmUILayoutScrollView::Records& rows) {
  if (!list) return;
  list->ClearLayout(false);
  list->AutoSettingLayout(false, static_cast<int>(rows.size()), &rows);
  list->SetShowPosition({0, 0}, {}, true, true);
}
// The server-corrected time the display windows are compared with.
rt::DateTime ReferenceTime() {
  // Adds the time passed since the last packet to the server's own stamp. With a stamp of
  // 12:00:00, a receive time of 11:58:00 and CalculateServerUtcNow() at 11:58:30, the result is
  // 12:00:30.
  return QmNetwork::PacketRecvServerTime + (QmNetwork::CalculateServerUtcNow() - QmNetwork::PacketRecvClientTime);
}

}  // namespace

// Leaves exactly one category on for types 1 to 5, with 3 and 5 both giving Collection; another
// type, such as 0, turns all four off.
void QmAchievementFilter::SetShortCut(int32_t filterType) {
  Check_Toggle_Quest = filterType == 1;
  Check_Toggle_NPC = filterType == 2;
  Check_Toggle_Collection = filterType == 3 || filterType == kCollectionOrMissing;
  Check_Toggle_Mission = filterType == 4;
  // The toggles move after the flags are written. A handler fired by the move then finds flag and
  // toggle equal in Follow and skips Refresh, which would zero focusAchieveId.
  SetToggle(Btn_Toggle_Quest.Get(), Check_Toggle_Quest);
  SetToggle(Btn_Toggle_NPC.Get(), Check_Toggle_NPC);
  SetToggle(Btn_Toggle_Collection.Get(), Check_Toggle_Collection);
  SetToggle(Btn_Toggle_Mission.Get(), Check_Toggle_Mission);
}

bool QmAchievementFilter::CheckFilter(const CDAchievementInfo& info) const {
  // The cast is there because the accessor is not const. An info without a table row falls to type
  // 0 and passes no filter.
  const DBC_AchieveInfoTable* row = const_cast<CDAchievementInfo&>(info).AchievementData();
  switch (row ? static_cast<int32_t>(row->AchieveFilterType) : 0) {
    case 1: return Check_Toggle_Quest;
    case 2: return Check_Toggle_NPC;
    case 3: return Check_Toggle_Collection;
    case 4: return Check_Toggle_Mission;
    default: return false;
  }
}

// A new click handler needs an entry here as well, since the constructor binds the handlers from
// this list.
#define QM_UI_ACHIEVEMENT_METHODS(X)                                                                 \
  X(OnClick_Achieve_Quest) X(OnClick_Achieve_NPC) X(OnClick_Achieve_Collection) X(OnClick_Achieve_Mission) \
  X(OnClick_Title_Quest) X(OnClick_Title_NPC) X(OnClick_Title_Collection) X(OnClick_Title_Mission)    \
  X(OnClickGoogleAchievementList) X(OnChange_Tab)
RT_MESSAGE_NAMES(QmUIAchievementMessages, QM_UI_ACHIEVEMENT_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_ACHIEVEMENT_METHODS)

QmUIWindowAchievement::QmUIWindowAchievement() : FocusIndicatorOption(eQmIndicatorOption::None) {
  RT_MESSAGE_METHODS(QmUIAchievementMessages, QM_UI_ACHIEVEMENT_METHODS);
}
QmUIWindowAchievement::~QmUIWindowAchievement() = default;

void QmUIWindowAchievement::OnAwakeUI() {
  CDUser* user = User();
  // Starts from the title in the profile, or 0 when there is no user or profile.
  SelectAchieveTitleId = user && user->Profile ? user->Profile->TitleID() : 0;
  for (QmUILayoutScrollView* list : {AchieveScrollView.Get(), AchieveTitleScrollView.Get()}) {
    // A list that already has templates keeps them. Otherwise its child "Row" becomes the single
    // template, provided it carries a draw item, and InitBasePrefab must follow the push to take
    // it in.
    if (!list || !list->m_LayoutBasePrefab.empty()) continue;
    rt::GameObject* row = list->GetGameObject()->FindChild("Row");
    auto* slot = row ? row->GetComponent<QmUILayoutDrawItem>() : nullptr;
    if (!slot) continue;
    list->m_LayoutBasePrefab.push_back({rt::Ref<QmUILayoutDrawItem>(slot), 0, 0, 0});
    list->InitBasePrefab(true);
  }
}

void QmUIWindowAchievement::OnShowBefore() {
  QmUIWindow::OnShowBefore();
  // The rows' claims and worn titles, while the book shows them.
  ListenWhileShown(QmUILayoutAchieveMainSlot::OnGetReward().Connect([this](int32_t id) { SetAchieveComplete(id); }));
  ListenWhileShown(QmUILayoutTitleNameSlot::OnUseTitle().Connect([this](int32_t id) { SetUseAchieveTitle(id); }));
  // The book is looked up at each show, so these listeners belong to the book held at that moment.
  if (CDAchievement* book = Book()) {
    ListenWhileShown(book->OnAchieveListChanged().Connect([this] { UpdateAchieveList(); }));
    // The signal's id is ignored: the handler goes by completeId_temp, which SetAchieveComplete
    // stored with the request.
    ListenWhileShown(book->OnAchieveCompleted().Connect([this](int32_t) { OnRes_AchieveComplete_Orvik(); }));
    ListenWhileShown(book->OnTitleChanged().Connect([this] { EventExecuteTitleButtonChange(); }));
  }
}

void QmUIWindowAchievement::OnShowAfter() {
  SetToggle(Toggle_Achievement.Get(), !showTitleTabFirst);
  SetToggle(Toggle_TitleNames.Get(), showTitleTabFirst);
  CheckGoogleLogin();
  CDAchievement* book = Book();
  // More than 9 entries count as a loaded book: with 10 the list is drawn at once from memory,
  // with 9 the map is requested and the list waits for OnAchieveListChanged.
  if (book && book->AchievementInfoDict().size() > 9) {
    QmCollectionFlags::Success_Update_Collection_Achieve = false;
    if (CDUser* user = User()) user->CheckCollectionAchievement(false, false);
    UpdateAchieveList();
  } else {
    QmRequest::Request("QmRequest.GetAchievementMap", QmRequestQuest::GetAchievementMap(false));
  }
}

// Clears what a shortcut left behind, so that the next plain opening starts on the achievements
// tab with no row marked.
void QmUIWindowAchievement::OnHideBefore() {
  showTitleTabFirst = false;
  focusAchieveId = 0;
  if (Toggle_Achievement) rt::ui::EventDelegate::Execute(Toggle_Achievement->onChange);
}

void QmUIWindowAchievement::ClearLayoutScrollView(bool withDrawItem) {
  if (AchieveScrollView) AchieveScrollView->ClearLayout(withDrawItem);
  if (AchieveTitleScrollView) AchieveTitleScrollView->ClearLayout(withDrawItem);
}

// The focus is dropped first because UpdateAchieveList ends in CheckfocusAchieveId, and a change
// of filter should not scroll to an old target.
void QmUIWindowAchievement::Refresh() {
  focusAchieveId = 0;
  ClearLayoutScrollView(false);
  UpdateAchieveList();
}

bool QmUIWindowAchievement::IsListOpenState() const {
  return UISubState && UISubState->LastSubStateName() == "AchievementOpen";
}

void QmUIWindowAchievement::UpdateAchieveList() {
  CDAchievement* book = Book();
  if (!book) return;
  const rt::DateTime now = ReferenceTime();
  std::vector<InfoPtr> shown;
  for (const auto& [id, info] : book->AchievementInfoDict()) {
    const DBC_AchieveInfoTable* row = info ? info->AchievementData() : nullptr;
    // Entries without a table row are dropped here; the sorting and grouping that follow use
    // AchievementData() without a null test and depend on this.
    if (!row) continue;
    // The time window hides only entries that are neither claimable nor claimed, so a reward
    // earned in time stays reachable afterwards. With start 1000 and end 2000, an unfinished entry
    // shows at both 1000 and 2000 and is gone at 2001. A start below 1 means no window.
    if (!info->IsEnableComplete && !info->RewardComplete && info->mStartLimitTime >= 1) {
      const rt::DateTime start = QmUtil::UnixTimeStampToDateTime(info->mStartLimitTime);
      const rt::DateTime end = QmUtil::UnixTimeStampToDateTime(info->mEndLimitTime);
      if (now < start || now > end) continue;
    }
    if (!QmUtil::IsDBCShow(true, row->IsTestData())) continue;
    shown.push_back(info);
  }
  // Ordered by the table's sort index; two of one index both stay (the id breaks the tie).
  std::stable_sort(shown.begin(), shown.end(), [](const InfoPtr& a, const InfoPtr& b) {
    const int32_t ia = a->AchievementData()->SortIndex(), ib = b->AchievementData()->SortIndex();
    return ia != ib ? ia < ib : a->m_AchievementId < b->m_AchievementId;
  });
  // The records have to be rebuilt before the next calls: the title button refresh walks
  // ItemDatasTitle, and the focus search needs both the new records and their laid-out rows.
  UpdateLayoutScrollAchieve(shown);
  EventExecuteUpdateInfo();
  EventExecuteTitleButtonChange();
  CheckfocusAchieveId(eQmIndicatorOption::None);
}

void QmUIWindowAchievement::UpdateLayoutScrollAchieve(const std::vector<InfoPtr>& DisplayItems) {
  if (!AchieveScrollView) return;
  // The medal counts are recounted from zero on each rebuild; without the reset they would grow
  // with every refresh.
  cnt_gold = cnt_sliver = cnt_bronze = 0;
  eventTitleButtonChange.clear();
  // The order of the tests decides the group: a claimable secret goes to claimable, while a secret
  // with progress stays in secret. Only started is sorted again; the other groups keep the
  // sort-index order in which DisplayItems arrived.
  std::vector<InfoPtr> claimable, started, untouched, secret;
  for (const InfoPtr& info : DisplayItems) {
    if (info->IsEnableComplete) claimable.push_back(info);
    else if (info->AchievementData()->IsSecret()) secret.push_back(info);
    else if (info->ProgressValue > 0) started.push_back(info);
    else untouched.push_back(info);
  }
  std::stable_sort(started.begin(), started.end(), [](const InfoPtr& a, const InfoPtr& b) {
    return a->ProgressValue / a->CompleteValue * 100 > b->ProgressValue / b->CompleteValue * 100;
  });
  ItemDatas.clear();
  ItemDatasTitle.clear();
  std::vector<InfoPtr> titles;
  for (const auto* group : {&claimable, &started, &untouched, &secret})
    for (const InfoPtr& info : *group) {
      // Claimed entries leave for the title list without passing the achievement filter; the rest
      // must pass it. This is where one dictionary splits into two lists.
      if (info->RewardComplete) titles.push_back(info);
      else if (Filter_Achievement.CheckFilter(*info)) ItemDatas.push_back(std::make_shared<AchieveRow>(info));
    }
  // Needed because titles were gathered group by group. The higher grade comes first, then the
  // lower sort index: grade 2 with index 50 stands before grade 0 with index 10.
  std::stable_sort(titles.begin(), titles.end(), [](const InfoPtr& a, const InfoPtr& b) {
    const DBC_AchieveInfoTable* ra = a->AchievementData();
    const DBC_AchieveInfoTable* rb = b->AchievementData();
    return ra->Grade() != rb->Grade() ? ra->Grade() > rb->Grade() : ra->SortIndex() < rb->SortIndex();
  });
  for (const InfoPtr& info : titles) {
    // Counted ahead of the title filter, so the gold, silver and bronze totals stay the same
    // whichever categories are switched on.
    switch (info->AchievementData()->Grade()) {
      case 2: ++cnt_gold; break;
      case 1: ++cnt_sliver; break;
      case 0: ++cnt_bronze; break;
      default: break;
    }
    if (Filter_Title.CheckFilter(*info)) ItemDatasTitle.push_back(std::make_shared<TitleRow>(info));
  }
  // Follows the filtered title list, so the sprite also appears when titles exist but the filter
  // hides them all.
  if (Sprite_NoAchieve) Sprite_NoAchieve->GetGameObject()->SetActive(ItemDatasTitle.empty());
  if (Label_Cnt_Gold) Label_Cnt_Gold->SetText(rt::Format("{0}", {cnt_gold}));
  if (Label_Cnt_Silver) Label_Cnt_Silver->SetText(rt::Format("{0}", {cnt_sliver}));
  if (Label_Cnt_Bronze) Label_Cnt_Bronze->SetText(rt::Format("{0}", {cnt_bronze}));
  LayOut(AchieveScrollView.Get(), ItemDatas);
  LayOut(AchieveTitleScrollView.Get(), ItemDatasTitle);
}

void QmUIWindowAchievement::EventExecuteTitleButtonChange() {
  // Every title record is rechecked first, also those with no row at the moment; the drawn rows
  // then take isUsingTile from their record.
  for (auto& record : ItemDatasTitle)
    if (auto row = std::dynamic_pointer_cast<TitleRow>(record)) row->CheckUsingTitle();
  if (!AchieveTitleScrollView) return;
  for (QmUILayoutTitleNameSlot* row : AchieveTitleScrollView->FindDrawItems<QmUILayoutTitleNameSlot>(true, false))
    if (auto data = row->GetDrawData<TitleRow>()) row->CheckButtonUpdate(data->isUsingTile);
  AchieveTitleScrollView->RefreshScrollView(true, false);
}

// Marks and scrolls to the entry a shortcut asked for, once: the id is cleared at the end even if
// no record matched, so later refreshes don't jump back to it.
void QmUIWindowAchievement::CheckfocusAchieveId(eQmIndicatorOption IndiOption) {
  FocusIndicatorOption = eQmIndicatorOption::DespawnByTouch;
  if (focusAchieveId < 1) return;
  // The tab is chosen by showTitleTabFirst, the same flag OnShowAfter used for the toggles, and
  // not by what the toggles say now.
  QmUILayoutScrollView* list = showTitleTabFirst ? AchieveTitleScrollView.Get() : AchieveScrollView.Get();
  const QmUILayoutScrollView::Records& rows = showTitleTabFirst ? ItemDatasTitle : ItemDatas;
  std::shared_ptr<QmUILayoutItem::DrawData> focused;
  for (const auto& record : rows) {
    if (auto a = std::dynamic_pointer_cast<AchieveRow>(record); a && !showTitleTabFirst) {
      // Each record of the list is written, not just the match. With focusAchieveId 12, the record
      // of 12 gets DespawnByTouch and the others None, which removes a mark left on them before.
      const bool hit = a->AchieveSetInfo() && a->AchieveSetInfo()->m_AchievementId == focusAchieveId;
      a->SetIndicatorOption(hit ? FocusIndicatorOption : eQmIndicatorOption::None);
      if (hit && !focused) focused = record;
    } else if (auto t = std::dynamic_pointer_cast<TitleRow>(record); t && showTitleTabFirst) {
      const bool hit = t->AchieveSetInfo() && t->AchieveSetInfo()->m_AchievementId == focusAchieveId;
      t->SetIndicatorOption(hit ? FocusIndicatorOption : eQmIndicatorOption::None);
      if (hit && !focused) focused = record;
    }
  }
  if (list) {
    (void)IndiOption;
    // The option was set on the records, so the rows already drawn must read it again. Both row
    // types are searched because list may be either of the two views.
    for (QmUILayoutAchieveMainSlot* row : list->FindDrawItems<QmUILayoutAchieveMainSlot>(true, false))
      row->UpdateIndicator();
    for (QmUILayoutTitleNameSlot* row : list->FindDrawItems<QmUILayoutTitleNameSlot>(true, false))
      row->UpdateIndicator();
    // The row is found by comparing record pointers, so it must draw the very record found above.
    // The cast is unchecked and relies on the owner item being a QmUILayoutRect.
    if (focused)
      for (QmUILayoutDrawItem* row : list->FindDrawItems<QmUILayoutDrawItem>(true, true))
        if (row->OwnerDrawData() == focused && row->OwnerItem()) {
          list->FocusLayoutRect(std::static_pointer_cast<QmUILayoutRect>(row->OwnerItem()->shared_from_this()),
                                eQmLayoutAlign::Center, 0);
          break;
        }
  }
  focusAchieveId = 0;
  FocusIndicatorOption = eQmIndicatorOption::None;
}

void QmUIWindowAchievement::CheckGoogleLogin() {
  if (Btn_Google) Btn_Google->SetActive(QmPlatformMgr::IsGoogleGameLogin());
}

void QmUIWindowAchievement::OnClickGoogleAchievementList() {
  if (QmPlatformMgr* platform = QmPlatformMgr::Get()) platform->Google_Achivements_ShowPopup();
}

void QmUIWindowAchievement::OnChange_Tab() {
  // Only the titles toggle is read, so the result is the same whichever of the two toggles fired.
  // Without that toggle the achievements page shows.
  const bool titles = Toggle_TitleNames && Toggle_TitleNames->value();
  if (rt::GameObject* page = GetGameObject()->FindChild("AchievePage")) page->SetActive(!titles);
  if (rt::GameObject* page = GetGameObject()->FindChild("TitlePage")) page->SetActive(titles);
}

// Only sets the flag, so it has to be called before the window is shown, when OnShowAfter reads
// it. A player without titles gets the achievements tab.
void QmUIWindowAchievement::ShowTitleNamesTab() {
  CDAchievement* book = Book();
  showTitleTabFirst = book && book->IsHasTitle();
}

// Prepares everything and opens the window last, since showing reads the tab flag and the list
// build uses filter and focus id. A claimed achievement of type 2 switches the title filter to NPC
// alone and opens the titles tab; an unclaimed one does the same with the achievement filter and
// its tab. An id without a table row falls back to Collection.
void QmUIWindowAchievement::SetAchieveShortCut(int32_t achieveId, bool isRewarded) {
  const DBC_AchieveInfoTable* row = DBC_AchieveInfoTable::GetData(achieveId, false);
  const int32_t type = row ? static_cast<int32_t>(row->AchieveFilterType) : kCollectionOrMissing;
  (isRewarded ? Filter_Title : Filter_Achievement).SetShortCut(type);
  focusAchieveId = achieveId;
  showTitleTabFirst = isRewarded;
  QmUIMode::Begin(eQmUIMode::Achievement, QmUIMode::useWindowTask);
}

// A required id below 1, or no table row, means nothing has to come first. A required achievement
// that is missing from the book counts as not done. The test is on StepInfo.IsComplete, not on
// whether its reward was claimed.
bool QmUIWindowAchievement::CheckPrecedeAchieve(const CDAchievementInfo& info) {
  const DBC_AchieveInfoTable* row = const_cast<CDAchievementInfo&>(info).AchievementData();
  if (!row || row->ReqAchieveId() < 1) return true;
  CDAchievement* book = Book();
  if (!book) return false;
  const auto it = book->AchievementInfoDict().find(row->ReqAchieveId());
  return it != book->AchievementInfoDict().end() && it->second && it->second->StepInfo.IsComplete;
}

// Swapping these two flags is what moves an entry from the achievements to the titles at the next
// UpdateAchieveList. With stepComplete false the step state stays as it is, which matters to
// CheckPrecedeAchieve.
void QmUIWindowAchievement::MarkClaimed(int32_t achieveId, bool stepComplete) {
  CDAchievement* book = Book();
  if (!book) return;
  const auto it = book->AchievementInfoDict().find(achieveId);
  if (it == book->AchievementInfoDict().end() || !it->second) return;
  it->second->IsEnableComplete = false;
  it->second->RewardComplete = true;
  if (stepComplete) it->second->StepInfo.IsComplete = true;
}

void QmUIWindowAchievement::SetAchieveComplete(int32_t achieveId) {
  if (QmNetwork::Kind == eQmNetworkKind::Orvik) {
    // Stored before the request goes out, because the completion handler knows the claimed
    // achievement only by this field. The Client route needs no such note: its response carries
    // the id.
    completeId_temp = achieveId;
    QmRequest::Request("QmRequest.Req_AchieveComplete", QmRequestQuest::Req_AchieveComplete(achieveId));
  } else if (QmNetwork::Kind == eQmNetworkKind::Client) {
    QmRequest::Request("QmUIWindowAchievement.Req_AchieveComplete", Req_AchieveComplete(achieveId));
  }
}

void QmUIWindowAchievement::OnRes_AchieveComplete_Orvik() {
  CDAchievement* book = Book();
  // Stops when the book has no entry for the remembered id. The field returns to 0 after a handled
  // claim, so a further signal doesn't open the popup for the same achievement again.
  if (!book || !book->AchievementInfoDict().count(completeId_temp)) return;
  MarkClaimed(completeId_temp, true);
  ShowPopup(completeId_temp);
  UpdateAchieveList();
  completeId_temp = 0;
}

rt::Routine QmUIWindowAchievement::Req_AchieveComplete(int32_t achieveId) {
  // A local of the coroutine, so it lives until the routine ends and the wait covers the whole
  // time the answer is outstanding.
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::CheckOnce);
  auto request = std::make_shared<REQ_ACHIEVEMENT_COMPLETE>();
  request->Achive_ID = achieveId;
  // The answer may come after the window is gone. The callback therefore captures this reference
  // and tests it, where a plain this could dangle.
  rt::Ref<QmUIWindowAchievement> self(this);
  rt::RoutineHandle answer;
  if (QmNetwork* network = QmNetwork::Get())
    answer = network->Request<RES_ACHIEVEMENT_COMPLETE>(
        request, QmCommandEvent<RES_ACHIEVEMENT_COMPLETE, EventArgs>(
                     [self](Ref_CmdResult code, RES_ACHIEVEMENT_COMPLETE& res, const EventArgs&) {
                       if (self) self->Res_AchieveComplete(code, res);
                       return eCommonResponse::NextExecute;
                     }));
  // Looks once a frame whether the request still runs. Its result is handled in the callback, so
  // nothing is read from answer here.
  while (answer.IsRunning()) {
    rt::NextFrame next;
    co_await next;
  }
}

bool QmUIWindowAchievement::Res_AchieveComplete(Ref_CmdResult cmdResult, RES_ACHIEVEMENT_COMPLETE& res) {
  // A refused claim changes nothing: the entry stays claimable and no popup opens.
  if (cmdResult != Ref_CmdResult::SUCCESS) return false;
  MarkClaimed(res.CompleteID, false);
  // The response brings the player's new state along. Profile, level and inventory are taken over
  // before the popup and the redraw, and each part is skipped if the user or the response lacks
  // it.
  if (CDUser* user = User()) {
    if (user->Profile && res.Profile) user->Profile->SetByDB(res.Profile.get());
    if (user->LevelInfo && res.LevelInfo) user->LevelInfo->SetByDB(res.LevelInfo.get());
    if (user->Inventory) user->Inventory->SetByModifiedInfo(&res.InventoryModifiedInfo, user->PostBox.get());
  }
  ShowPopup(res.CompleteID);
  UpdateAchieveList();
  return true;
}

rt::Routine QmUIWindowAchievement::Req_AchieveCheck(int32_t achieveId) {
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::CheckOnce);
  auto request = std::make_shared<REQ_ACHIEVEMENT_CHECK>();
  request->Achive_ID = achieveId;
  rt::RoutineHandle answer;
  if (QmNetwork* network = QmNetwork::Get())
    answer = network->Request<RES_ACHIEVEMENT_CHECK>(
        request, QmCommandEvent<RES_ACHIEVEMENT_CHECK, EventArgs>(
                     [](Ref_CmdResult code, RES_ACHIEVEMENT_CHECK& res, const EventArgs&) {
                       Res_AchieveCheck(code, res);
                       return eCommonResponse::NextExecute;
                     }));
  while (answer.IsRunning()) {
    rt::NextFrame next;
    co_await next;
  }
}

bool QmUIWindowAchievement::Res_AchieveCheck(Ref_CmdResult cmdResult, RES_ACHIEVEMENT_CHECK&) {
  return cmdResult == Ref_CmdResult::SUCCESS;
}

// The choice is noted at once, before the server answers; the title buttons follow later, when the
// book reports OnTitleChanged.
void QmUIWindowAchievement::SetUseAchieveTitle(int32_t achieveId) {
  SelectAchieveTitleId = achieveId;
  QmRequest::Request("QmRequest.Req_UseAchieveTitle", QmRequestQuest::Req_UseAchieveTitle(achieveId));
}

// The four handlers for this list differ only in flag and toggle. Refresh runs only when Follow
// reports a real change, so a toggle announcing its starting value neither rebuilds the lists nor
// drops a shortcut's focus.
void QmUIWindowAchievement::OnClick_Achieve_Quest() {
  if (Follow(Filter_Achievement.Check_Toggle_Quest, Filter_Achievement.Btn_Toggle_Quest)) Refresh();
}
void QmUIWindowAchievement::OnClick_Achieve_NPC() {
  if (Follow(Filter_Achievement.Check_Toggle_NPC, Filter_Achievement.Btn_Toggle_NPC)) Refresh();
}
void QmUIWindowAchievement::OnClick_Achieve_Collection() {
  if (Follow(Filter_Achievement.Check_Toggle_Collection, Filter_Achievement.Btn_Toggle_Collection)) Refresh();
}
void QmUIWindowAchievement::OnClick_Achieve_Mission() {
  if (Follow(Filter_Achievement.Check_Toggle_Mission, Filter_Achievement.Btn_Toggle_Mission)) Refresh();
}
// The same for the title list, with flags of its own, so the two tabs can be filtered differently.
// Refresh still rebuilds both lists.
void QmUIWindowAchievement::OnClick_Title_Quest() {
  if (Follow(Filter_Title.Check_Toggle_Quest, Filter_Title.Btn_Toggle_Quest)) Refresh();
}
void QmUIWindowAchievement::OnClick_Title_NPC() {
  if (Follow(Filter_Title.Check_Toggle_NPC, Filter_Title.Btn_Toggle_NPC)) Refresh();
}
void QmUIWindowAchievement::OnClick_Title_Collection() {
  if (Follow(Filter_Title.Check_Toggle_Collection, Filter_Title.Btn_Toggle_Collection)) Refresh();
}
void QmUIWindowAchievement::OnClick_Title_Mission() {
  if (Follow(Filter_Title.Check_Toggle_Mission, Filter_Title.Btn_Toggle_Mission)) Refresh();
}
