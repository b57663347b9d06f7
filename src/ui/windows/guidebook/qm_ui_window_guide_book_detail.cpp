/*
 * Fills one window with either an NPC page or a collection page. Requests from CDGuideBookAsks and
 * the paging buttons end in SetData or SetData_Collection, which switch the sub state, draw the
 * page, bind the shared buttons and rebuild the reward list. The neighbours to page to come from
 * the id lists of the main guide book window, with currentIndex as the place in them. HoldPaging
 * locks input after a fill and SetAbleClick frees it, either by timer or when the window hides.
 * Replies that arrive while the window is shown rebuild just the collection page or the reward
 * list.
 */
#include "ui/windows/guidebook/qm_ui_window_guide_book_detail.h"

#include <algorithm>

#include "context/affinity/cd_guide_book_asks.h"
#include "characters/handler/qm_object_handler.h"
#include "context/achievement/cd_achievement.h"
#include "context/affinity/cd_gf_info.h"
#include "context/quest/cd_tutorial.h"
#include "context/client_data.h"
#include "context/social/cd_friend.h"
#include "context/user/cd_user.h"
#include "foundation/util/qm_util_time.h"
#include "foundation/util/qm_util_widgets.h"
#include "gamedata/derived/qm_net_game_data.h"
#include "gamedata/items/book_tables.h"
#include "gamedata/tables/ref_message_box.h"
#include "gamedata/world/gf_table.h"
#include "gamedata/world/npc_data.h"
#include "network/qm_network.h"
#include "requests/qm_request_visit.h"
#include "runtime/base/format.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/controls/ui_button.h"
#include "runtime/ui/controls/ui_progress_bar.h"
#include "runtime/ui/controls/ui_scroll_view.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/kit/displays/qm_ui_item_icon.h"
#include "ui_base/kit/qm_ui_child_widget_align.h"
#include "ui_base/shared/qm_ui_sub_state.h"
#include "ui/slots/activity/cd_guide_book_data.h"
#include "ui/slots/activity/qm_ui_layout_book_npc_reward_slot.h"
#include "ui/slots/activity/qm_ui_layout_guide_book_collection_item_slot.h"
#include "ui/slots/activity/qm_ui_layout_guide_book_npc_slot.h"
#include "ui/windows/achievement/qm_ui_window_achievement.h"
#include "ui/windows/guidebook/qm_ui_window_guide_book_main.h"

RT_RECORD(QmUIWindowGuideBookDetail, QmUIWindow, RT_FIELD(SubState), RT_FIELD(Widget_Info_Main),
          RT_FIELD(Group_icon_Like), RT_FIELD(Label_Like_Value), RT_FIELD(NPC_Handler), RT_FIELD(UIrect),
          RT_FIELD(Btn_NPC_Visit), RT_FIELD(Label_NPC_Title), RT_FIELD(Label_NPC_Name), RT_FIELD(Group_GFProgressbar),
          RT_FIELD(GF_Progressbar), RT_FIELD(Label_GF_Value), RT_FIELD(Scroll_NPC_Desc), RT_FIELD(Label_NPC_Desc),
          RT_FIELD(Label_Page), RT_FIELD(Widget_Time_Close_NPC), RT_FIELD(Widget_Time_Count_NPC),
          RT_FIELD(Label_Time_Count_NPC), RT_FIELD(Sprite_Icon_Complete), RT_FIELD(Group_Item_Icon),
          RT_FIELD(Widget_Time_Close), RT_FIELD(Widget_Time_Count), RT_FIELD(Label_Time_Count),
          RT_FIELD(Label_Collection_Name), RT_FIELD(Collection_Gauge), RT_FIELD(Label_Collection_Gauge_value),
          RT_FIELD(Label_dialogue), RT_FIELD(UIrect_Collection), RT_FIELD(CollectionScrollView),
          RT_FIELD(Label_Page_Collection), RT_FIELD(Btn_Btn_Next), RT_FIELD(Btn_Btn_Prev), RT_FIELD(UIrect_Reward),
          RT_FIELD(Group_Reward), RT_FIELD(RewardScrollView))
QM_UI_WINDOW_REGISTER(WindowGuideBookDetail, Book_Info, QmUIWindowGuideBookDetail)

#define QM_UI_GUIDE_BOOK_DETAIL_METHODS(X)                                                 \
  X(OnClick_Prev) X(OnClick_Next) X(OnClick_Collection_Prev) X(OnClick_Collection_Next) \
  X(OnClick_VisitNPC) X(OnClickClose)
RT_MESSAGE_NAMES(QmUIGuideBookDetailMessages, QM_UI_GUIDE_BOOK_DETAIL_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_GUIDE_BOOK_DETAIL_METHODS)

using namespace Quenmar::GameData;

namespace {

// A reward of the page; a tap on it opens its achievement.
std::shared_ptr<QmUILayoutBookNPCRewardSlot::ItemSlotData> RewardRow(CDAchievementInfo& info, int32_t bookType,
                                                                     rt::ui::UIPanel* rect) {
  auto row = std::make_shared<QmUILayoutBookNPCRewardSlot::ItemSlotData>(info, bookType, rect);
  row->openAchievement = [](int32_t achieveId, bool isRewarded) {
    if (QmUIWindowAchievement* window = QmUIMode::WindowAchievementMain()) window->SetAchieveShortCut(achieveId, isRewarded);
  };
  return row;
}

constexpr float kPagingDelay = 0.5f;
// The book ignores row taps until this long after a window it opened shows.
constexpr float kResetClickDelay = 1.0f;
constexpr int32_t kMsgVisitAsk = static_cast<int32_t>(Ref_MessageBox::Npc_Field_Visit_Ask);

QmUIWindowGuideBookMain* Book() { return QmUIMode::WindowGuideBookMain(); }
CDGFInfo* GFInfo() {
  CDUser* user = ClientData::MyUser();
  return user ? user->GFInfo.get() : nullptr;
}
// Returns -1 for an id that is not in the list; the page fills clamp that to 0, so such a page
// counts as the first entry.
int32_t IndexOf(const std::vector<int32_t>& list, int32_t id) {
  auto at = std::find(list.begin(), list.end(), id);
  return at == list.end() ? -1 : static_cast<int32_t>(at - list.begin());
}
// One step through a list of n entries, wrapping at both ends.
int32_t Wrap(int32_t index, int32_t step, int32_t n) { return ((index + step) % n + n) % n; }
// The index counts from zero and the text from one: index 0 of 12 entries reads "1/12".
std::string PageText(int32_t index, size_t count) {
  return rt::Format("{0}/{1}", {index + 1, static_cast<int32_t>(count)});
}

}  // namespace

QmUIWindowGuideBookDetail::QmUIWindowGuideBookDetail() {
  RT_MESSAGE_METHODS(QmUIGuideBookDetailMessages, QM_UI_GUIDE_BOOK_DETAIL_METHODS);
  // Connected when made: the book's rows open the detail through the asks.
  CDGuideBookAsks& asks = CDGuideBookAsks::Get();
  // These connections last as long as the object and not just while it is shown, because the
  // request is what opens the window. The Get() test makes an instance that is not the current
  // detail window ignore it.
  m_Asked.push_back(asks.OpenNpcDetail.OnAsked().Connect([this](int32_t npcId) {
    if (Get() == this) SetData(npcId);
  }));
  m_Asked.push_back(asks.OpenCollectionDetail.OnAsked().Connect([this](const CDGuideBookData& page) {
    if (Get() == this) SetData_Collection(page);
  }));
}
QmUIWindowGuideBookDetail::~QmUIWindowGuideBookDetail() = default;

void QmUIWindowGuideBookDetail::OnShowBefore() {
  QmUIWindow::OnShowBefore();
  // The collection and claim replies, while the page shows.
  ListenWhileShown(CDGuidebookMain::OnCollectionItems().Connect([this] {
    if (ViewType == BookDetailType::COLLECTION) RefreshCollection();
  }));
  // The reply carries the id of the claimed achievement, and RefreshRewardView drops ids that this
  // page does not list.
  ListenWhileShown(CDGuidebookMain::OnAchieveClaimed().Connect([this](int32_t id) { RefreshRewardView(id); }));
}

QmUIWindowGuideBookDetail* QmUIWindowGuideBookDetail::Get() { return QmUIMode::WindowGuideBookDetail(); }

void QmUIWindowGuideBookDetail::OnShowAfter() {
  QmUIWindow::OnShowAfter();
  Invoke("ResetIsClickSlot", kResetClickDelay, [this] { ResetIsClickSlot(); });
  if (Scroll_NPC_Desc) Scroll_NPC_Desc->ResetPosition();
  // The collected marks are worked out when the rows are built, so a newly gained item needs the
  // collection page built again to show up.
  if (QmCollectionFlags::GetNewItem && ViewType == BookDetailType::COLLECTION) RefreshCollection();
}

void QmUIWindowGuideBookDetail::OnHideBefore() {
  QmUIWindow::OnHideBefore();
  // A window closed within the half second must not leave the input locked.
  CancelInvoke("SetAbleClick");
  SetAbleClick();
}

// Both lists are cleared whichever page type is shown, since the reward list is shared by the two
// and the collection list may still hold rows from an earlier page.
void QmUIWindowGuideBookDetail::ClearLayoutScrollView(bool withDrawItem) {
  if (CollectionScrollView) CollectionScrollView->ClearLayout(withDrawItem);
  if (RewardScrollView) RewardScrollView->ClearLayout(withDrawItem);
}

void QmUIWindowGuideBookDetail::ResetIsClickSlot() {
  if (QmUIWindowGuideBookMain* book = Book()) book->IsClickSlot = false;
}

void QmUIWindowGuideBookDetail::OnClickClose() { CloseWindow(); }

void QmUIWindowGuideBookDetail::HoldPaging() {
  ableClick = false;
  pagingHold_ = QmUiServices::RaiseInputLock(eQmLock::CheckOnce);
  // Drops the timer of an earlier fill so that it cannot end this hold early. With fills at 0.0 s
  // and 0.3 s, paging comes back at 0.8 s and not at 0.5 s.
  CancelInvoke("SetAbleClick");
  Invoke("SetAbleClick", kPagingDelay, [this] { SetAbleClick(); });
}

// Ends the hold from the timer or from OnHideBefore. The flag and the input lock are always
// released together here, so neither is left behind by the other.
void QmUIWindowGuideBookDetail::SetAbleClick() {
  ableClick = true;
  pagingHold_.Release();
}

// Both page types share the same two buttons, so each fill replaces the whole handler list. Adding
// to it would leave the other type's step bound as well. The names passed in are those listed in
// QM_UI_GUIDE_BOOK_DETAIL_METHODS.
void QmUIWindowGuideBookDetail::BindPaging(const char* prev, const char* next) {
  if (Btn_Btn_Prev) Btn_Btn_Prev->onClick = {rt::ui::EventDelegate(this, prev)};
  if (Btn_Btn_Next) Btn_Btn_Next->onClick = {rt::ui::EventDelegate(this, next)};
}

// Gives one of three outcomes: without a period both widgets are hidden, before the end the
// countdown shows, and from the end on the closed mark shows. The comparison is strict, so a
// server time equal to the end already counts as closed. Server time is used, so the device clock
// does not matter.
void QmUIWindowGuideBookDetail::ShowPeriod(rt::GameObject* count, rt::GameObject* closed, rt::ui::UILabel* label,
                                           bool hasPeriod, rt::DateTime end) {
  const bool open = hasPeriod && QmNetwork::CalculateServerUtcNow() < end;
  QmUtil::SetActive(count, open);
  QmUtil::SetActive(closed, hasPeriod && !open);
  if (open) QmUtil::SetLabelText(label, QmUtil::GetRemainTime(end));
}

// Fills the window as an NPC page, showing it first if needed. A step to another NPC while it is
// open comes through here too and refills it in place. If the NPC has no table row, only the sub
// state, the indexes and the layout are updated.
void QmUIWindowGuideBookDetail::SetData(int32_t npcId) {
  if (!IsShowWindow()) ShowWindow(this);
  if (SubState) SubState->SetState(eQmUISubState::Book_Info_NPC, true);
  ViewType = BookDetailType::NPC;
  QmUIWindowGuideBookMain* book = Book();
  mNpcId = npcId;
  currentIndex = book ? std::max(0, IndexOf(book->NPCIdList, npcId)) : 0;
  // OnShowAfter also resets this, but it does not run when paging refills an open window, and the
  // new description would otherwise start where the last one was scrolled to.
  if (Scroll_NPC_Desc) Scroll_NPC_Desc->ResetPosition();

  if (const DBC_NpcData* npc = DBC_NpcData::GetData(npcId, false)) {
    npcName = npc->NpcName();
    npcPlayerId = npc->NpcPlayerId();
    // The previous page's NPC goes before this one is drawn.
    if (NPC_Handler) NPC_Handler->DespawnObject(false);
    QmUILayoutGuideBookNPCSlot::SpawnNPCHandler(NPC_Handler.Get(), npcId, UIrect.Get());
    // Without a user or friendship record, level, experience and next threshold all fall back to
    // 0.
    CDGFInfo* gf = GFInfo();
    const int32_t level = gf ? gf->GetGFLevelByNPCId(npcId) : 0;
    const int32_t exp = gf ? gf->GetGFExp(npcId) : 0;
    const int32_t next = gf ? gf->GetNextEXP(exp) : 0;
    QmUtil::SetLabelText(Label_Like_Value.Get(), rt::Format("{0}", {level}));
    QmUtil::SetLabelText(Label_NPC_Name.Get(), npc->NpcName());
    QmUtil::SetLabelText(Label_NPC_Desc.Get(), npc->NpcDesc());
    const DBC_GFTable* levelRow = DBC_GFTable::GetData(level, false);
    // Needs both an NPC that takes part in friendship and a row for its level. The block below
    // reads levelRow without another check, relying on this.
    const bool friendship = npc->IsGFTable() && levelRow;
    QmUtil::SetActive(Label_NPC_Title.Get(), friendship);
    QmUtil::SetActive(Group_icon_Like.Get(), friendship);
    QmUtil::SetActive(Group_GFProgressbar.Get(), friendship);
    if (friendship) {
      QmUtil::SetLabelText(Label_NPC_Title.Get(), levelRow->GFName());
      const int32_t maxExp = QmNetGameData::Get() ? QmNetGameData::Get()->GF_MAX_EXP : 0;
      // From the maximum on there is no next threshold to show, so the label reads "MAX" and the
      // bar is set full instead of using GFProgress.
      if (exp >= maxExp) {
        QmUtil::SetLabelText(Label_GF_Value.Get(), "MAX");
        if (GF_Progressbar) GF_Progressbar->SetValue(1.0f);
      } else {
        QmUtil::SetLabelText(Label_GF_Value.Get(), rt::Format("{0}/{1}", {exp, next}));
        if (GF_Progressbar) GF_Progressbar->SetValue(QmUILayoutGuideBookNPCSlot::GFProgress(level, exp, next));
      }
    }
    CDFriend* friends = CDFriend::Get();
    // The button needs the NPC to have a room and the friend data to list its player id as
    // visitable. Otherwise it is hidden and its handler removed, so no handler from the previous
    // NPC stays bound.
    const bool visitable = npc->VisitRoom() && friends && friends->IsVisitableNPC(npcPlayerId);
    if (Btn_NPC_Visit) {
      if (visitable) Btn_NPC_Visit->onClick = {rt::ui::EventDelegate(this, "OnClick_VisitNPC")};
      else Btn_NPC_Visit->onClick.clear();
    }
    QmUtil::SetActive(Btn_NPC_Visit.Get(), visitable);

    QmUtil::SetLabelText(Label_Page.Get(), PageText(currentIndex, book ? book->NPCIdList.size() : 0));
    BindPaging("OnClick_Prev", "OnClick_Next");
    HoldPaging();

    // Without a book an empty iterator stands in. The next line tests book first, so that iterator
    // is never compared or read.
    auto row = book ? book->BookDataDic.find(npcId) : decltype(book->BookDataDic)::iterator{};
    if (book && row != book->BookDataDic.end() && row->second) {
      CDGuideBookData page;
      page.SetByDB(*row->second);
      ShowPeriod(Widget_Time_Count_NPC.Get(), Widget_Time_Close_NPC.Get(), Label_Time_Count_NPC.Get(),
                 !row->second->StartDate().empty(), page.endDate);
      const std::vector<int32_t>& achieves = row->second->AchieveIdsArray;
      QmUtil::SetActive(Group_Reward.Get(), !achieves.empty());
      if (!achieves.empty()) UpdateRewardLayoutScroll(achieves, row->second->BookType());
    }
  }
  // Runs last, because the groups switched on or off above change what has to be laid out.
  if (Widget_Info_Main) Widget_Info_Main->ReAlign();
}

void QmUIWindowGuideBookDetail::SetData_Collection(const CDGuideBookData& record) {
  if (!IsShowWindow()) ShowWindow(this);
  if (SubState) SubState->SetState(eQmUISubState::Book_Info_Collection, true);
  ViewType = BookDetailType::COLLECTION;
  QmUIWindowGuideBookMain* book = Book();
  // Must be read before CurrentBookId is overwritten. It tells a refresh of the same book from a
  // move to another one, which decides whether the item list is sent back to its start.
  const int32_t previousBook = CurrentBookId;
  CurrentBookId = record.BookId;
  currentIndex = book ? std::max(0, IndexOf(book->BookIdList, CurrentBookId)) : 0;

  QmUtil::SetActive(Sprite_Icon_Complete.Get(), record.isComplete());
  if (Group_Item_Icon) Group_Item_Icon->SetItem(record.Collection_ItemId, UIrect_Collection.Get());
  ShowPeriod(Widget_Time_Count.Get(), Widget_Time_Close.Get(), Label_Time_Count.Get(),
             record.endDate != rt::DateTime::MinValue, record.endDate);
  QmUtil::SetLabelText(Label_Collection_Name.Get(), record.Collection_Name);
  // The test for a positive target avoids dividing by zero, and the casts avoid integer division:
  // 3 of 12 gives 0.25, where whole numbers would give 0.
  if (Collection_Gauge)
    Collection_Gauge->SetValue(record.TargetValue > 0 ? static_cast<float>(record.ProgressValue) /
                                                            static_cast<float>(record.TargetValue)
                                                      : 0.0f);
  QmUtil::SetLabelText(Label_Collection_Gauge_value.Get(), rt::Format("{0}/{1}", {record.ProgressValue, record.TargetValue}));
  QmUtil::SetLabelText(Label_dialogue.Get(), record.Collection_Desc);
  QmUtil::SetLabelText(Label_Page_Collection.Get(), PageText(currentIndex, book ? book->BookIdList.size() : 0));
  BindPaging("OnClick_Collection_Prev", "OnClick_Collection_Next");
  HoldPaging();

  UpdateLayoutItemScroll(record, previousBook == CurrentBookId);
  const DBC_BookData* row = DBC_BookData::GetData(CurrentBookId, false);
  const bool rewards = row && !row->AchieveIdsArray.empty();
  QmUtil::SetActive(Group_Reward.Get(), rewards);
  if (rewards) UpdateRewardLayoutScroll(row->AchieveIdsArray, row->BookType());
  if (Widget_Info_Main) Widget_Info_Main->ReAlign();
}

// Rebuilds the required item rows, reading from the user whether each is collected; without a user
// none are. Only a different book moves the list to position {0, 0}, so a reply for the open book
// does not throw the reader back to the top.
void QmUIWindowGuideBookDetail::UpdateLayoutItemScroll(const CDGuideBookData& record, bool sameBook) {
  CDUser* user = ClientData::MyUser();
  ItemDatas_CollectionItem.clear();
  for (int32_t itemId : record.CollectionIds)
    ItemDatas_CollectionItem.push_back(std::make_shared<QmUILayoutGuideBookCollectionItemSlot::ItemSlotData>(
        user && user->IsCollectedItem(itemId), itemId, UIrect_Collection.Get()));
  QmUILayoutScrollView* list = CollectionScrollView.Get();
  if (!list) return;
  list->ClearLayout(false);
  list->AutoSettingLayout(sameBook, static_cast<int>(ItemDatas_CollectionItem.size()), &ItemDatas_CollectionItem);
  if (!sameBook) list->SetShowPosition({0, 0}, {}, true, true);
}

// Looks the open book up again by id in the main window's data and refills the page from it.
// Nothing changes if the main window or the record is missing. The refill goes through
// SetData_Collection, so it also starts the paging hold again.
void QmUIWindowGuideBookDetail::RefreshCollection() {
  QmUIWindowGuideBookMain* book = Book();
  if (!book) return;
  auto page = book->CollectionBookDataDic.find(CurrentBookId);
  if (page != book->CollectionBookDataDic.end() && page->second) SetData_Collection(*page->second);
}

// Keeps the ids and book type so that RefreshRewardView can build the same list again after a
// claim. Ids with no achievement info are left out, so there can be fewer rows than ids.
void QmUIWindowGuideBookDetail::UpdateRewardLayoutScroll(const std::vector<int32_t>& achieveIds, int32_t bookType) {
  m_AchieveIds = achieveIds;
  m_bookType = bookType;
  ItemDatas.clear();
  CDUser* user = ClientData::MyUser();
  CDAchievement* achievements = user ? user->Achievement.get() : nullptr;
  const int64_t now = QmUtil::DateTimeToUnixTimeStamp(QmNetwork::CalculateServerUtcNow());
  for (int32_t id : m_AchieveIds) {
    std::shared_ptr<CDAchievementInfo> info = achievements ? achievements->GetAchievementInfo(id) : nullptr;
    if (!info) continue;
    const bool inPeriod = now >= info->mStartLimitTime && now <= info->mEndLimitTime;
    // A finished or already rewarded achievement stays listed outside its period, and a start
    // below 1 means no time limit. With a period of 1000 to 2000, an unfinished one is listed at
    // 2000, as both ends count, but not at 2001.
    if (info->IsEnableComplete || info->RewardComplete || info->mStartLimitTime < 1 || inPeriod)
      ItemDatas.push_back(RewardRow(*info, m_bookType, UIrect_Reward.Get()));
  }
  if (QmUILayoutScrollView* list = RewardScrollView.Get()) {
    list->ClearLayout(false);
    list->AutoSettingLayout(true, static_cast<int>(ItemDatas.size()), &ItemDatas);
  }
}

void QmUIWindowGuideBookDetail::RefreshRewardView(int32_t achieveId) {
  if (m_AchieveIds.empty() || std::find(m_AchieveIds.begin(), m_AchieveIds.end(), achieveId) == m_AchieveIds.end())
    return;
  // A copy, because UpdateRewardLayoutScroll assigns to m_AchieveIds and its parameter would
  // otherwise refer to that same vector.
  const std::vector<int32_t> ids = m_AchieveIds;
  UpdateRewardLayoutScroll(ids, m_bookType);
}

// Walks in the given direction to the next met NPC, skipping the others. In a list of 5, going
// forward from index 4 with 0 and 1 not met lands on 2. ableClick drops at once, so a second tap
// is ignored until the timer from HoldPaging sets it again.
void QmUIWindowGuideBookDetail::StepNpc(int32_t step) {
  if (!ableClick) return;
  ableClick = false;
  QmUIWindowGuideBookMain* book = Book();
  if (!book || book->NPCIdList.empty()) return;
  const std::vector<int32_t>& ids = book->NPCIdList;
  const int32_t n = static_cast<int32_t>(ids.size());
  CDGFInfo* gf = GFInfo();
  // The page shown is a met NPC, so the walk ends at the latest when it comes back to it.
  int32_t index = currentIndex;
  for (int32_t tries = 0; tries < n; ++tries) {
    // Stepping back from 0 in a list of 5 gives -1 % 5 = -1, then (-1 + 5) % 5 = 4, the last
    // entry.
    index = Wrap(index, step, n);
    // Without a friendship record no NPC counts as met, so the loop runs out and the page stays.
    if (gf && gf->CheckHaveNPC(ids[static_cast<size_t>(index)])) {
      SetData(ids[static_cast<size_t>(index)]);
      return;
    }
  }
  // No met NPC at all (the book changed meanwhile): the page stays and paging comes back.
  ableClick = true;
}

// Unlike the NPC walk this takes the direct neighbour with no filter: from index 0 of 8, one step
// back opens index 7. The book's data is then looked up by id, as the list holds only ids.
void QmUIWindowGuideBookDetail::StepCollection(int32_t step) {
  if (!ableClick) return;
  ableClick = false;
  QmUIWindowGuideBookMain* book = Book();
  if (!book || book->BookIdList.empty()) return;
  const int32_t n = static_cast<int32_t>(book->BookIdList.size());
  const int32_t id = book->BookIdList[static_cast<size_t>(Wrap(currentIndex, step, n))];
  auto page = book->CollectionBookDataDic.find(id);
  if (page != book->CollectionBookDataDic.end() && page->second) SetData_Collection(*page->second);
}

void QmUIWindowGuideBookDetail::OnClick_Prev() { StepNpc(-1); }
void QmUIWindowGuideBookDetail::OnClick_Next() { StepNpc(1); }
void QmUIWindowGuideBookDetail::OnClick_Collection_Prev() { StepCollection(-1); }
void QmUIWindowGuideBookDetail::OnClick_Collection_Next() { StepCollection(1); }

void QmUIWindowGuideBookDetail::OnClick_VisitNPC() {
  // The answer visits the NPC it asked about, whatever page is shown by then.
  const std::string playerId = npcPlayerId;
  // The NPC's name is passed as the argument for the message text. Only OkYes queues the visit;
  // any other answer leaves things as they are.
  QmUiServices::MsgBox(QmMsgBoxSource::MessageBox, kMsgVisitAsk,
                       [playerId](QmMsgBox&, QmMsgBoxAnswer answer) {
                         if (answer == QmMsgBoxAnswer::OkYes) QmRequestVisit::QueueUserVisit(playerId, false);
                       },
                       {npcName});
}
