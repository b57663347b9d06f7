/*
 * Shows guest-book notices as a paged list with a detail view for one entry, and runs the menu
 * that reports, deletes or edits an entry. Showing the activity queues the page at offset 0; the
 * answer comes back through the signals of CDGuestBookReplies, and SetPlayerNotices turns it into
 * rows. When the paging row at the bottom is spawned, the next page is asked at Nextoffset. The
 * menu needs Init with an entry before its report and delete buttons act, and its answer handlers
 * update the main window or the activity. The last part opens a friend's guest book and leaves the
 * write window to a queued task.
 */
#include "ui/windows/timeline/qm_ui_window_guest_book_activity.h"

#include <algorithm>
#include <utility>

#include "runtime/base/format.h"
#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/text/markup.h"
#include "runtime/ui/widgets/ui_label.h"
#include "runtime/ui/panels/ui_panel.h"
#include "context/character/game_feed_avatar.h"
#include "context/menu/cd_main_menu.h"
#include "context/social/cd_friend.h"
#include "context/social/cd_guest_book.h"
#include "context/social/cd_guest_book_replies.h"
#include "context/timeline/cd_timeline.h"
#include "foundation/task/qm_task.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "foundation/task/qm_task_group.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/tables/ref_message_box.h"
#include "network/json/qm_net_function.h"
#include "network/messages/social_records.h"
#include "network/qm_server_constants.h"
#include "requests/qm_request_guest_book.h"
#include "requests/qm_request_visit.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui_base/kit/qm_ui_child_widget_align.h"
#include "ui_base/kit/qm_ui_layout_rows.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui_base/shared/qm_ui_sub_state.h"
#include "ui/slots/social/qm_ui_layout_guest_book_slot.h"
#include "ui/slots/social/qm_ui_layout_paging_slot.h"
#include "ui/slots/social/qm_ui_layout_timeline_player_notice_slot.h"
#include "ui/windows/timeline/qm_timeline_row_handlers.h"
#include "ui/windows/timeline/qm_ui_window_guest_book_main.h"
#include "ui/windows/timeline/qm_ui_window_guest_book_write.h"

RT_RECORD(QmUIWindowGuestBookActivity, QmUIWindow, RT_FIELD(LayoutScrollView), RT_FIELD(Sprite_Empty),
          RT_FIELD(GuestBookScrollView), RT_FIELD(Sprite_Empty_Detail), RT_FIELD(Label_GuestBook_Title), RT_FIELD(m_Rect),
          RT_FIELD(UISubState))
QM_UI_WINDOW_REGISTER(WindowGuestBookActivity, Guestbook_Activity, QmUIWindowGuestBookActivity)
RT_RECORD(QmUIWindowGuestBookSetting, QmUIWindow, RT_FIELD(Button_Report), RT_FIELD(Button_Delete),
          RT_FIELD(Button_Edit), RT_FIELD(align))
QM_UI_WINDOW_REGISTER(WindowGuestBookSetting, Guestbook_Setting, QmUIWindowGuestBookSetting)

#define QM_UI_GUEST_BOOK_ACTIVITY_METHODS(X) X(OnClickClose) X(OnClickBack)
RT_MESSAGE_NAMES(QmUIGuestBookActivityMessages, QM_UI_GUEST_BOOK_ACTIVITY_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_GUEST_BOOK_ACTIVITY_METHODS)
#define QM_UI_GUEST_BOOK_SETTING_METHODS(X) X(OnClick_Report) X(OnClick_Delete) X(OnClickEdit) X(OnClickClose)
RT_MESSAGE_NAMES(QmUIGuestBookSettingMessages, QM_UI_GUEST_BOOK_SETTING_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_GUEST_BOOK_SETTING_METHODS)

using namespace Quenmar::GameData;

namespace {

using Notice = PlayerNotice;
using EntrySlot = QmUILayoutGuestBookSlot;
constexpr const char* kPageName = "GetGuestBookActivity";

int32_t PageSize() { return QmServerConstants::Get()->GUESTBOOK_LOADING_COUNT(); }
std::string Str(const std::optional<std::string>& s) { return s.value_or(""); }

// A window already made; none otherwise (asking never makes one).
template <class T>
T* Made(eQmWindowType type, T* (*getter)()) {
  // IsInstancing is tested before Get, and the getter runs only once IsHaveWindow has said yes.
  QmUIGlobalWindowMgr* manager = QmUIGlobalWindowMgr::IsInstancing() ? QmUIGlobalWindowMgr::Get() : nullptr;
  return manager && manager->IsHaveWindow(type) ? getter() : nullptr;
}

// A notice must pass all three tests: the guest-book group, a state of NEW or READ, and a type in
// the list. A new notice type stays out of the list until it gets a case here.
bool Kept(const Notice& n) {
  if (n.noticeGroup != Notice::NoticeGroup::GUEST_BOOK) return false;
  if (n.noticeState != Notice::NoticeState::NEW && n.noticeState != Notice::NoticeState::READ) return false;
  switch (n.noticeType) {
    case Notice::NoticeType::COMMENT:
    case Notice::NoticeType::COMMENT_REPLY:
    case Notice::NoticeType::ADD_FOLLOWER:
    case Notice::NoticeType::GUILD_KICKOUT:
    case Notice::NoticeType::GUILD_ALLOW_JOIN:
    case Notice::NoticeType::GUILD_REJECT_JOIN:
    case Notice::NoticeType::GUILD_LEVEL_UP:
    case Notice::NoticeType::GUILD_TRANSFER_MASTER:
    case Notice::NoticeType::GUILD_NEW_REQUEST_JOIN: return true;
    default: return false;
  }
}

// An absent text and an empty one both give no body, so the dereference below runs only on a text
// that is there.
std::optional<GuestBookJson> Body(const std::optional<std::string>& text) {
  if (Str(text).empty()) return std::nullopt;
  return GuestBookJson::FromJsonText(*text);
}

// The nickname goes through EscapeSymbols before it is put in the title, so that symbols in a
// player's name are not read as label markup.
std::string TitleFor(const std::string& nickname) {
  return rt::Format(QmString::Get(Ref_UIString::Title_Guestbook_Other).value_or(""),
                    {rt::ui::UIText::EscapeSymbols(nickname)});
}

void SetActive(const rt::Ref<rt::GameObject>& go, bool active) {
  if (rt::GameObject* o = go.Get()) o->SetActive(active);
}

QmUIWindowGuestBookMain* MainWindow() { return Made(eQmWindowType::Guestbook_main, &QmUIMode::WindowGuestBookMain); }

}  // namespace

// ---- The activity ----

QmUIWindowGuestBookActivity::QmUIWindowGuestBookActivity() {
  RT_MESSAGE_METHODS(QmUIGuestBookActivityMessages, QM_UI_GUEST_BOOK_ACTIVITY_METHODS);
}

void QmUIWindowGuestBookActivity::OnAwakeUI() {
  QmUIWindow::OnAwakeUI();
  // The shared_ptr is built with an empty owner, so it points at the singleton without counting or
  // deleting it.
  SetContext(std::shared_ptr<rt::binding::Context>(std::shared_ptr<void>(), CDGuestBook::Get()));
  if (QmUILayoutScrollView* sv = LayoutScrollView.Get()) {
    sv->InitBasePrefab(true);
    // The callback holds a Ref and looks the window up on each event, so an event that comes after
    // the window is gone does nothing.
    rt::Ref<QmUIWindowGuestBookActivity> self = this;
    sv->SetOnLayoutEvent([self](eQmLayoutEvent e, QmUILayoutItem* item, QmUILayoutDrawItem* draw) {
      if (QmUIWindowGuestBookActivity* w = self.Get()) w->OnLayoutEvent(e, item, draw);
    });
  }
  if (QmUILayoutScrollView* detail = GuestBookScrollView.Get()) detail->InitBasePrefab(true);
  // The child lookup is a fallback for a UISubState field that was not set.
  if (!UISubState) UISubState = GetGameObject()->GetComponentInChildren<QmUISubState>(true);
  CDGuestBookReplies* replies = CDGuestBookReplies::Get();
  // Unlike the layout callback, these lambdas hold a bare this and must not run after the window
  // is gone; the connections are kept in members of the window.
  notices_ = replies->OnPlayerNotices().Connect(
      [this](const CDGuestBookReplies::Notices& notices) { SetPlayerNotices(notices); });
  detail_ = replies->OnDetail().Connect(
      [this](const std::shared_ptr<GuestBook>& entry) { ShowOneGuestBookDetail(entry); });
  replied_ = replies->OnReplyAnswered().Connect([this](const std::shared_ptr<GuestBook>& entry, int32_t errCode, bool) {
    // A reply that failed leaves the detail row as it is.
    if (errCode == 0) ShowAnsweredReply(entry);
  });
}

void QmUIWindowGuestBookActivity::OnShowAfter() {
  QmUIWindow::OnShowAfter();
  SetSubState(kWindowShow);
  // A question still marked as open from an earlier showing would make GuestBook_GetActivity
  // return at once, and the first page would not be asked.
  asked_.reset();
  GuestBook_GetActivity(0);
  if (CDGuestBook* book = CDGuestBook::Get()) {
    // Opening the window counts as reading the notices. Both counts are set to zero before the
    // recount, so the alarm is worked out from the new numbers.
    book->SetNoticeCount(0);
    book->SetUnreadCount(0);
    QmRecountSocialAlarm();
  }
}

// The window goes back to the list state and drops the detail row before it hides, so the next
// showing does not start in the detail.
void QmUIWindowGuestBookActivity::OnHideBefore() {
  QmUIWindow::OnHideBefore();
  SetSubState(kWindowShow);
  ResetDetailView();
}

void QmUIWindowGuestBookActivity::OnHideAfter() {
  QmUIWindow::OnHideAfter();
  init();
}

// Resetting noticeGroup_ is what makes the next page with notices rebuild the list, and Nextoffset
// starts again from 0. The held layout items are released before the scroll views are cleared.
// asked_ is not touched here; OnShowAfter resets it.
void QmUIWindowGuestBookActivity::init() {
  mPlayerNotices.clear();
  LayoutItems.clear();
  noticeGroup_.reset();
  mLayoutItem.reset();
  bPaging = false;
  Nextoffset = 0;
  if (QmUILayoutScrollView* sv = LayoutScrollView.Get()) sv->ClearLayout(true);
  if (QmUILayoutScrollView* detail = GuestBookScrollView.Get()) detail->ClearLayout(true);
}

// Returns false and changes nothing when there is no sub-state component or it does not know the
// name.
bool QmUIWindowGuestBookActivity::SetSubState(const std::string& state) {
  QmUISubState* sub = UISubState.Get();
  if (!sub || !sub->IsSubStateName(state)) return false;
  return sub->SetState(state, false);
}

bool QmUIWindowGuestBookActivity::IsShowingDetail() const {
  const QmUISubState* sub = UISubState.Get();
  return sub && sub->LastSubStateName() == kDetailShow;
}

// The next offset moves when the page arrives: a page refused as a duplicate, or one that
// failed, is asked again at the same offset.
void QmUIWindowGuestBookActivity::GuestBook_GetActivity(int32_t offset) {
  // One question at a time: while asked_ holds an offset, further calls return. SetPlayerNotices
  // frees it when a page arrives, and PageRoutine when the request ends.
  if (asked_) return;
  asked_ = offset;
  // A false result means no routine will run to clear the mark, so it is cleared here; otherwise
  // paging would stay blocked.
  if (!QmRequestGuestBook::Queue(kPageName, PageRoutine(this, offset))) asked_.reset();
}

// Takes the window as a Ref because it can be destroyed while the request is awaited. The reset
// after the wait covers a request that ended without delivering notices.
rt::Routine QmUIWindowGuestBookActivity::PageRoutine(rt::Ref<QmUIWindowGuestBookActivity> self, int32_t offset) {
  rt::Routine request = QmRequestGuestBook::GetGuestBookActivity(offset);
  co_await request;
  if (QmUIWindowGuestBookActivity* w = self.Get()) w->asked_.reset();
}

// Builds the frame of the list: top space, an empty group for notices, bottom space, then the
// paging row. Notices are attached to the group later, so the paging row stays below them however
// many pages arrive.
void QmUIWindowGuestBookActivity::InitLayoutScroll() {
  QmUILayoutScrollView* sv = LayoutScrollView.Get();
  if (!sv) return;
  // The rebuild keeps the place the reader had.
  sv->ShowPositionToStartPosition();
  sv->ClearLayout(true);
  LayoutItems.clear();
  sv->BeginLayoutScroll(eQmLayoutDir::Vertical, true);
  if (sv->MainTopSpace() > 0) sv->AddSpace(0, sv->MainTopSpace());
  // The group is closed while still empty; its handle is kept so that SetPlayerNotices can attach
  // rows to it after the layout has ended.
  noticeGroup_ = sv->BeginVertical("GuestBookActivity_BeginVertical Notice", eQmLayoutAlign::Center);
  sv->EndVertical();
  if (sv->MainBottomSpace() > 0) sv->AddSpace(0, sv->MainBottomSpace());
  QmUILayoutRows::AddOwnLine(*sv, "GuestBookActivity_BeginVertical PageMoreSlot",
                             "GuestBookActivity_BeginHorizontal PageMoreSlot", &typeid(QmUILayoutPagingSlot),
                             std::make_shared<QmUILayoutPagingSlot::SlotData>());
  sv->EndLayoutScroll();
  sv->RefreshScrollView(true, false);
  sv->ApplyStartPosition();
}

void QmUIWindowGuestBookActivity::SetPlayerNotices(const std::vector<std::shared_ptr<PlayerNotice>>& list) {
  // Takes the asked offset and frees the mark in one step. It is none when the notices were not
  // asked for by this window, and then Nextoffset does not move.
  const std::optional<int32_t> offset = std::exchange(asked_, std::nullopt);
  if (!IsShowWindow()) ShowWindow();
  // The step is the page size, not the number of notices received or kept. With a page size of 20,
  // the answer to offset 0 moves Nextoffset to 20 and the next one to 40, even if Kept drops most
  // of them.
  if (offset) Nextoffset = *offset + PageSize();
  // An empty page marks the end of the list, so paging stops. The empty sprite shows only if no
  // earlier page left a notice.
  if (list.empty()) {
    bPaging = false;
    SetActive(Sprite_Empty, mPlayerNotices.empty());
    return;
  }
  // The only place that turns paging on. Once an empty page has ended it, it stays off until
  // init() drops the group.
  if (!noticeGroup_) {
    InitLayoutScroll();
    bPaging = true;
  }
  std::vector<std::shared_ptr<PlayerNotice>> page;
  for (const auto& n : list)
    if (n && Kept(*n)) page.push_back(n);
  mPlayerNotices.insert(mPlayerNotices.end(), page.begin(), page.end());
  SetActive(Sprite_Empty, mPlayerNotices.empty());
  // Newest first, within this page only; earlier rows are not moved. Times 10, 30, 30 come out as
  // 30, 30, 10, with the two equal ones in the order they arrived.
  std::stable_sort(page.begin(), page.end(), [](const auto& a, const auto& b) { return a->modTime > b->modTime; });
  QmUILayoutScrollView* sv = LayoutScrollView.Get();
  if (!sv || !noticeGroup_) return;
  // Paging is held off while rows are added and refreshed, because the refresh can spawn the
  // paging row and OnLayoutEvent would ask for the next page in the middle of this one. The
  // earlier value is put back at the end.
  const bool paging = bPaging;
  bPaging = false;
  adding_ = true;
  const CDFriend* friends = CDFriend::Get();
  auto openFollower = [self = rt::Ref<QmUIWindowGuestBookActivity>(this)](const std::string& followerId) {
    if (self) self->OpenFollower(followerId);
  };
  for (const auto& n : page) {
    // A notice from a player the friend data reports as blocked gets no row, though it stays in
    // mPlayerNotices.
    if (friends && friends->IsBlockOrvikFriend(Str(n->noticePlayerId))) continue;
    LayoutItems.push_back(QmUILayoutRows::AttachSpaced(*sv, noticeGroup_, "GuestBookActivity_BeginHorizontal", -1,
                                                       &typeid(QmUILayoutTimelinePlayerNoticeSlot),
                                                       std::make_shared<QmUILayoutTimelinePlayerNoticeSlot::SlotData>(n, openFollower)));
  }
  sv->RefreshScrollView(true, false);
  adding_ = false;
  bPaging = paging;
}

// Asks for the next page when the paging row comes into view. The row is known by the type of its
// draw data, so the spawn of a notice row asks nothing.
void QmUIWindowGuestBookActivity::OnLayoutEvent(eQmLayoutEvent event, QmUILayoutItem* item, QmUILayoutDrawItem*) {
  if (event != eQmLayoutEvent::SpawnDrawItem || !item || adding_ || !bPaging) return;
  if (!item->GetDrawData<QmUILayoutPagingSlot::SlotData>()) return;
  GuestBook_GetActivity(Nextoffset);
}

// Takes the shown entry out of the detail view, and does nothing when there is none. The member is
// emptied first, then the row and the horizontal line that held it are both detached so that no
// blank line is left behind.
void QmUIWindowGuestBookActivity::ResetDetailView() {
  if (!mLayoutItem) return;
  std::shared_ptr<QmUILayoutItem> row = std::move(mLayoutItem);
  // The parent is read before Detach unlinks the row from it.
  std::shared_ptr<QmUILayoutRect> line = row->mParent();
  row->Detach();
  if (line) line->Detach();
  if (QmUILayoutScrollView* detail = GuestBookScrollView.Get()) detail->RefreshScrollView(true, false);
}

// Rebuilds the detail view for one entry: the content and the comment are each parsed, and a
// single row shows both. A null entry only shows the empty sprite in the detail state and leaves
// the layout alone.
void QmUIWindowGuestBookActivity::ShowOneGuestBookDetail(const std::shared_ptr<GuestBook>& entry) {
  if (!entry) {
    SetSubState(kDetailShow);
    SetActive(Sprite_Empty_Detail, true);
    return;
  }
  SetActive(Sprite_Empty_Detail, false);
  std::optional<GuestBookJson> body = Body(entry->content);
  std::optional<GuestBookJson> reply = Body(entry->comment);
  // The old row is released before ClearLayout, and the member stays empty if no new row is built.
  // The empty sprite below depends on that.
  mLayoutItem.reset();
  if (QmUILayoutScrollView* detail = GuestBookScrollView.Get()) {
    detail->ClearLayout(true);
    detail->ShowPositionToStartPosition();
    detail->BeginLayoutScroll(eQmLayoutDir::Vertical, true);
    if (body) {
      detail->BeginVertical("GuestBookActivity_BeginVertical Detail", eQmLayoutAlign::Center);
      detail->BeginHorizontal("GuestBookActivity_BeginHorizontal Detail", eQmLayoutAlign::TopLeft);
      const bool notice = entry->type == GuestBook::Type::NOTICE;
      auto rows = QmGuestBookRowHandlers(
          QmTimelineFinderWithSelf(this, RowWindows, &QmTimelineWindowFinder::guestBookActivity));
      // The body is moved into the row data, but the reply is copied because the title below still
      // needs its nickname.
      mLayoutItem = detail->AddItem(&typeid(EntrySlot), std::make_shared<EntrySlot::GuestBookSlotData>(
                                                            entry, notice, true, std::move(body), reply, m_Rect.Get(),
                                                            std::move(rows)));
      detail->EndHorizontal();
      detail->EndVertical();
    }
    detail->EndLayoutScroll();
    detail->RefreshScrollView(true, false);
    detail->ApplyStartPosition();
  }
  SetActive(Sprite_Empty_Detail, !mLayoutItem);
  SetSubState(kDetailShow);
  // The title changes only if the window really reached the detail state, which SetSubState can
  // refuse, and only for an entry with a reply; it carries the nickname of whoever wrote that
  // reply.
  if (IsShowingDetail() && reply)
    if (CDGuestBook* book = CDGuestBook::Get()) book->SetActivityTitle(TitleFor(Str(reply->nickName)));
}

// Puts a reply that has just been accepted into the row on screen without rebuilding the view. It
// returns early when no detail row is shown, when the ids differ because another entry is open, or
// when the comment has no body.
void QmUIWindowGuestBookActivity::ShowAnsweredReply(const std::shared_ptr<GuestBook>& entry) {
  auto data = entry && mLayoutItem ? mLayoutItem->GetDrawData<EntrySlot::GuestBookSlotData>() : nullptr;
  if (!data || !data->mGuestBook || Str(data->mGuestBook->guestBookId) != Str(entry->guestBookId)) return;
  std::optional<GuestBookJson> reply = Body(entry->comment);
  if (!reply) return;
  // The entry as the detail had it, with the reply: the row shows it and offers no reply button.
  auto shown = std::make_shared<GuestBook>(*data->mGuestBook);
  shown->comment = entry->comment;
  shown->commentTime = entry->commentTime;
  data->mGuestBook = std::move(shown);
  // The avatar of an earlier reply is dropped first, so a new reply without a usable avatar does
  // not keep the old look.
  data->commentAvatar.reset();
  if (!Str(reply->avatarJson).empty())
    if (auto look = Quenmar::Network::QmNetFunction::ToObject<GameFeed_Avatar>(*reply->avatarJson))
      data->commentAvatar = std::make_shared<GameFeed_Avatar>(*look);
  // The reply is moved only now, since its avatarJson was read just above.
  data->cdComment = std::move(reply);
  // Running the spawn step again makes a row already on screen read the changed data. The row is
  // then marked dirty before the refresh, because the reply can change its height.
  if (QmUILayoutDrawItem* drawn = mLayoutItem->GetDrawItem()) drawn->OnSpawnedDrawItem(mLayoutItem.get());
  mLayoutItem->SetIsDirtyViewRect(true);
  if (QmUILayoutScrollView* detail = GuestBookScrollView.Get()) detail->RefreshScrollView(true, false);
}

// The detail view's back button: the notice list again.
void QmUIWindowGuestBookActivity::OpenFollower(const std::string& followerId) {
  QmUIWindow::CloseWindow(this);
  // An unset finder and a window of another type both give null here, which leads to the visit.
  auto* book = dynamic_cast<QmUIWindowGuestBookMain*>(RowWindows.guestBook ? RowWindows.guestBook(false) : nullptr);
  if (book && book->IsShowWindow() && book->hostId == followerId) {
    if (QmUIWindowGuestBookFriendWrite* write = QmUIMode::WindowGuestBookFriendWrite()) write->InitByFriendId(followerId, "");
    return;
  }
  QmUIMode::End(eQmUIMode::Guestbook, QmUIMode::useWindowTask);
  QmRequestVisit::QueueUserVisit(followerId, false);
}

void QmUIWindowGuestBookActivity::OnClickBack() {
  ResetDetailView();
  SetSubState(kWindowShow);
}

// ---- The entry menu ----

QmUIWindowGuestBookSetting::QmUIWindowGuestBookSetting()
    : findMain(&MainWindow), findActivity([] {
        // The lookup goes through Made, so a delete answer does not create an activity window just
        // to update it.
        return Made(eQmWindowType::Guestbook_Activity, &QmUIMode::WindowGuestBookActivity);
      }) {
  RT_MESSAGE_METHODS(QmUIGuestBookSettingMessages, QM_UI_GUEST_BOOK_SETTING_METHODS);
}

void QmUIWindowGuestBookSetting::Init(const QmGuestBookSettingAsk& ask) {
  Init(ask.entry, ask.type, ask.report, ask.remove, ask.edit, ask.fromActivity, ask.fromFriendHome);
}

// Stores the entry and where the menu was opened from for the later clicks and answers, so it must
// run each time the menu is opened for another entry.
void QmUIWindowGuestBookSetting::Init(const std::shared_ptr<GuestBook>& entry, GuestBookSettingType type,
                                      bool showReport, bool showDelete, bool showEdit, bool isOpenByActivity,
                                      bool openByFriendHome) {
  currentBookData = entry;
  settingType = type;
  isShowActivity = isOpenByActivity;
  isOpenByFriendHome = openByFriendHome;
  SetActive(Button_Report, showReport);
  SetActive(Button_Delete, showDelete);
  SetActive(Button_Edit, showEdit);
  // Aligned after the three buttons are switched, so that the spacing fits the ones that are on.
  if (QmUIChildWidgetAlign* a = align.Get()) a->ReAlign();
  if (!IsShowWindow()) ShowWindow();
}

void QmUIWindowGuestBookSetting::OnAwakeUI() {
  QmUIWindow::OnAwakeUI();
  CDGuestBookReplies* replies = CDGuestBookReplies::Get();
  // Emptied first, so that a second awake does not add the same handlers twice.
  answers_.clear();
  answers_.emplace_back(replies->OnRemoved().Connect([this] { OnResDelete(); }));
  answers_.emplace_back(replies->OnReplyRemoved().Connect([this] { OnResDeleteComment(); }));
  answers_.emplace_back(replies->OnReported().Connect([this] { OnResReport(); }));
  answers_.emplace_back(replies->OnDiscarded().Connect([this] { OnResDiscard(); }));
}

void QmUIWindowGuestBookSetting::OnShowAfter() {
  QmUIWindow::OnShowAfter();
  if (QmUIChildWidgetAlign* a = align.Get()) a->ReAlign();
}

void QmUIWindowGuestBookSetting::OnClick_Report() {
  // Without an entry, or while an earlier question is still open, the click does nothing, so
  // repeated taps do not stack boxes.
  if (!currentBookData || (box_ && !box_->IsClosed())) return;
  // The id is copied into the callback because currentBookData can be reset or replaced before the
  // player answers.
  const std::string id = Str(currentBookData->guestBookId);
  box_ = QmString::MsgBox(Ref_MessageBox::Guestbook_Report_Ask, [id](QmMsgBox&, QmMsgBoxAnswer answer) {
    if (answer == QmMsgBoxAnswer::OkYes)
      QmRequestGuestBook::Queue("ReportGuestBook", QmRequestGuestBook::ReportGuestBook(id));
  });
}

void QmUIWindowGuestBookSetting::OnClick_Delete() {
  // Delete has three questions but two requests. Normal_With_Comment warns that the reply goes too
  // and removes the entry; Comment removes the reply alone; any other type removes the entry with
  // the plain question.
  if (!currentBookData || (box_ && !box_->IsClosed())) return;
  const std::string id = Str(currentBookData->guestBookId);
  const bool reply = settingType == GuestBookSettingType::Comment;
  const Ref_MessageBox ask = settingType == GuestBookSettingType::Normal_With_Comment
                                 ? Ref_MessageBox::Guestbook_Delete_Include_Reply_Ask
                             : reply ? Ref_MessageBox::Guestbook_Delete_Reply_Ask
                                     : Ref_MessageBox::Guestbook_Delete_Ask;
  // Both the id and the choice of request are fixed when the box opens, so a later Init does not
  // change what a yes removes.
  box_ = QmString::MsgBox(ask, [id, reply](QmMsgBox&, QmMsgBoxAnswer answer) {
    if (answer != QmMsgBoxAnswer::OkYes) return;
    if (reply)
      QmRequestGuestBook::Queue("GetGuestBook_Comment_Remove", QmRequestGuestBook::GetGuestBook_Comment_Remove(id));
    else
      QmRequestGuestBook::Queue("GetGuestBook_Remove", QmRequestGuestBook::GetGuestBook_Remove(id));
  });
}

// An entry opened from a friend's home is edited in the friend write window, any other in the
// normal one, which also gets settingType to tell entry from reply. The menu closes in every case.
void QmUIWindowGuestBookSetting::OnClickEdit() {
  if (currentBookData) {
    if (isOpenByFriendHome) {
      if (QmUIWindowGuestBookFriendWrite* write = QmUIMode::WindowGuestBookFriendWrite()) write->InitModify(currentBookData);
    } else if (QmUIWindowGuestBookWrite* write = QmUIMode::WindowGuestBookWrite()) {
      write->InitModify(currentBookData, settingType);
    }
  }
  CloseWindow();
}

// Closes the menu and forgets the entry only if the main window really removed something;
// otherwise both stay as they were.
void QmUIWindowGuestBookSetting::Finish(bool removed) {
  if (!removed) return;
  currentBookData.reset();
  CloseWindow();
}

// A reported entry is handled like a discarded one: it leaves the main window's list as well.
void QmUIWindowGuestBookSetting::OnResReport() { OnResDiscard(); }

void QmUIWindowGuestBookSetting::OnResDiscard() {
  QmString::MsgBox(Ref_MessageBox::Guestbook_Report_Del_Confirm);
  QmUIWindowGuestBookMain* main = findMain ? findMain() : nullptr;
  // A missing window or entry counts as not removed, so the menu stays open.
  Finish(main && currentBookData && main->RemoveLayoutItem(Str(currentBookData->guestBookId), currentBookData->type));
}

void QmUIWindowGuestBookSetting::OnResDelete() {
  QmString::MsgBox(Ref_MessageBox::Guestbook_Delete_Confirm);
  // An entry opened from the activity is shown in its detail view, so that view is emptied and the
  // notice list comes back. The menu closes here even when no activity window was found.
  if (isShowActivity) {
    if (QmUIWindowGuestBookActivity* activity = findActivity ? findActivity() : nullptr) {
      activity->ResetDetailView();
      activity->SetSubState(QmUIWindowGuestBookActivity::kWindowShow);
    }
    currentBookData.reset();
    CloseWindow();
    return;
  }
  QmUIWindowGuestBookMain* main = findMain ? findMain() : nullptr;
  Finish(main && currentBookData && main->RemoveLayoutItem(Str(currentBookData->guestBookId), currentBookData->type));
}

// Only the reply is taken off; the entry keeps its place in the main window. No confirmation box
// is shown for this answer.
void QmUIWindowGuestBookSetting::OnResDeleteComment() {
  QmUIWindowGuestBookMain* main = findMain ? findMain() : nullptr;
  Finish(main && currentBookData && main->RemoveComment(Str(currentBookData->guestBookId)));
}

// ---- The open-after-visit step ----

class QmTask_OpenFriendGuestbookWrite final : public QmTask_Base {
 public:
  QmTask_OpenFriendGuestbookWrite(std::string userId, std::string nickname)
      : userId_(std::move(userId)), nickname_(std::move(nickname)) {}
  std::string DebugString() const override { return "QmTask_OpenFriendGuestbookWrite()"; }
  rt::Routine _DoTask(std::shared_ptr<QmProgressPrint>) override {
    if (QmUIWindowGuestBookFriendWrite* write = QmUIMode::WindowGuestBookFriendWrite())
      write->InitByFriendId(userId_, nickname_);
    // Keeps the task running until the end of the frame in which the write window was opened.
    co_await rt::WaitForEndOfFrame{};
  }

 private:
  std::string userId_, nickname_;
};

// Nothing happens, and no task is queued, when the mode cannot begin. Otherwise the mode begins
// first, then the main window is pointed at the user's book.
void QmOpenGuestBookAfterVisit(const std::string& userId, const std::string& nickname) {
  if (!QmUIMode::IsCanBegin(eQmUIMode::Friend_Guestbook)) return;
  QmUIMode::Begin(eQmUIMode::Friend_Guestbook, QmUIMode::useWindowTask);
  if (QmUIWindowGuestBookMain* main = QmUIMode::WindowGuestBookMain()) main->ChangeGuestBook(userId);
  // The write window is opened from the end of the task queue, so tasks already waiting there run
  // before it. The task keeps its own copies of the id and nickname, since it runs after this call
  // has returned.
  if (QmTask* task = QmTask::Get()) task->AddTaskAtLast(std::make_shared<QmTask_OpenFriendGuestbookWrite>(userId, nickname));
}
