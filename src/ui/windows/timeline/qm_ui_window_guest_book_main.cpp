/*
 * Shows one home's guest book as a scrolling list of rows, and keeps those rows in step with the
 * loaded entries held by CDGuestBookReplies. A load runs as a chain: init starts a new load and
 * empties the list, AskNotice sends the first request, the notice signal asks for the first page,
 * and each page signal adds rows. Later pages are asked for when the paging row at the end of the
 * list is spawned. Local writes, edits, replies and removals update the loaded list first and then
 * the matching row, so both must change together.
 */
#include "ui/windows/timeline/qm_ui_window_guest_book_main.h"

#include <algorithm>
#include <utility>

#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/routine.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/controls/ui_button.h"
#include "runtime/ui/panels/ui_panel.h"
#include "context/character/cd_char.h"
#include "context/character/game_feed_avatar.h"
#include "context/client_data.h"
#include "context/field/qm_field_world.h"
#include "context/menu/cd_main_menu.h"
#include "context/social/cd_guest_book.h"
#include "context/social/cd_guest_book_replies.h"
#include "context/level/cd_level_info.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "context/timeline/cd_timeline.h"
#include "field/placement/object_manager.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/tables/ref_message_box.h"
#include "network/json/qm_net_function.h"
#include "network/qm_network.h"
#include "network/qm_server_constants.h"
#include "requests/qm_request_guest_book.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/kit/displays/qm_ui_item_icon.h"
#include "ui_base/kit/qm_ui_child_widget_align.h"
#include "ui_base/kit/qm_ui_layout_rows.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui_base/shared/qm_ui_sub_state.h"
#include "ui/slots/social/qm_ui_layout_guest_book_notice_slot.h"
#include "ui/slots/social/qm_ui_layout_guest_book_slot.h"
#include "ui/slots/social/qm_ui_layout_paging_slot.h"
#include "ui/windows/timeline/qm_timeline_row_handlers.h"
#include "ui/windows/timeline/qm_ui_window_timeline_write.h"

RT_RECORD(QmUIWindowGuestBookMain, QmUIWindow, RT_FIELD(GuestBookScrollView), RT_FIELD(Sprite_Empty),
          RT_FIELD(Widget_Alarm), RT_FIELD(Button_Refresh), RT_FIELD(Button_Remove), RT_FIELD(Button_Write_Main),
          RT_FIELD(Button_Write_Friend), RT_FIELD(Widget_Group_Btn), RT_FIELD(m_Rect), RT_FIELD(UISubState),
          RT_FIELD(SlotColor_Normal), RT_FIELD(SlotColor_Sceret))
QM_UI_WINDOW_REGISTER(WindowGuestBookMain, Guestbook_main, QmUIWindowGuestBookMain)

#define QM_UI_GUEST_BOOK_MAIN_METHODS(X) X(OnRefresh) X(OnClick_RemoveAll)
RT_MESSAGE_NAMES(QmUIGuestBookMainMessages, QM_UI_GUEST_BOOK_MAIN_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_GUEST_BOOK_MAIN_METHODS)

using namespace Quenmar::GameData;

namespace {

using EntrySlot = QmUILayoutGuestBookSlot;
using NoticeSlot = QmUILayoutGuestBookNoticeSlot;
constexpr float kStartDelay = 0.5f;
constexpr const char* kWindowShow = "Window_Show";
constexpr const char* kFriend = "Guestbook_Friend";

int32_t PageSize() { return QmServerConstants::Get()->GUESTBOOK_LOADING_COUNT(); }
// With another network kind no request is sent from this window, so a refresh leaves the list with
// its paging row alone.
bool IsLive() { return QmNetwork::Kind == eQmNetworkKind::Orvik; }
// Gives an empty id when there is no network object.
std::string OwnId() { return QmNetwork::Get() ? QmNetwork::Get()->UserID() : std::string(); }
std::string Str(const std::optional<std::string>& s) { return s.value_or(""); }

FieldType ShownFieldType() {
  const ObjectManager* objects = ObjectManager::instance();
  // Without an object manager the field is None, which matches neither field checked in this
  // window, so the own book does not load by itself on show and Widget_Alarm is left as it was.
  return objects ? objects->CurFieldType() : FieldType::None;
}

std::optional<GuestBookJson> Body(const std::optional<std::string>& text) {
  // Str turns a missing text into an empty one, so this test covers both and the dereference below
  // has a value to read.
  if (Str(text).empty()) return std::nullopt;
  return GuestBookJson::FromJsonText(*text);
}

// A row carries one of two kinds of entry data, depending on whether it shows a notice or an
// ordinary entry. The paging row carries neither and gives null, so callers have to skip null.
std::shared_ptr<GuestBook> EntryOf(const QmUILayoutItem& item) {
  if (auto d = item.GetDrawData<EntrySlot::GuestBookSlotData>()) return d->mGuestBook;
  if (auto d = item.GetDrawData<NoticeSlot::GuestBookNoticeData>()) return d->mGuestBook;
  return nullptr;
}

// Null when there is no body, no avatar text or the text does not convert. The callers that update
// a row take null as a sign to keep the avatar it already has.
std::shared_ptr<GameFeed_Avatar> LookOf(const std::optional<GuestBookJson>& body) {
  if (!body || Str(body->avatarJson).empty()) return nullptr;
  auto look = Quenmar::Network::QmNetFunction::ToObject<GameFeed_Avatar>(*body->avatarJson);
  return look ? std::make_shared<GameFeed_Avatar>(*look) : nullptr;
}

// A changed row draws again if it is in view; its size may have changed either way.
void Redraw(QmUILayoutItem& item) {
  if (QmUILayoutDrawItem* drawn = item.GetDrawItem()) drawn->OnSpawnedDrawItem(&item);
  item.SetIsDirtyViewRect(true);
}

// White is the value the two slot colours start with, so it stands for a colour nobody has set.
// The consequence is that plain opaque white cannot be chosen for a slot: OnAwakeUI would replace
// it.
bool IsWhite(const rt::Color& c) { return c.r == 1 && c.g == 1 && c.b == 1 && c.a == 1; }

void SetShown(const rt::Ref<rt::GameObject>& object, bool shown) {
  if (rt::GameObject* go = object.Get()) go->SetActive(shown);
}

CDGuestBookReplies& Book() { return *CDGuestBookReplies::Get(); }
const CDGuestBookLoaded& Loaded() { return CDGuestBookReplies::Get()->Loaded(); }

// The request's routine, holding `held` for as long as it lives.
rt::Routine Holding(rt::Routine request, std::shared_ptr<void> held) {
  (void)held;
  // The parameters are taken by value and so live in the coroutine's frame: held is released when
  // that frame is destroyed, whether the request ran to its end or was dropped before. Taken by
  // reference, it could dangle once the caller returned.
  co_await request;
}

}  // namespace

QmUIWindowGuestBookMain::QmUIWindowGuestBookMain() {
  RT_MESSAGE_METHODS(QmUIGuestBookMainMessages, QM_UI_GUEST_BOOK_MAIN_METHODS);
}

// ---- Lifecycle ----

void QmUIWindowGuestBookMain::OnAwakeUI() {
  if (IsWhite(SlotColor_Normal)) QmUIDisplayUtil::TryParseHtmlColor("#FFFDF9FF", SlotColor_Normal);
  if (IsWhite(SlotColor_Sceret)) QmUIDisplayUtil::TryParseHtmlColor("#FFECABFF", SlotColor_Sceret);
  CDGuestBook* book = CDGuestBook::Get();
  // The shared pointer is built on an empty owner, so it points at the guest book without owning
  // it, and dropping the context does not delete the book.
  SetContext(std::shared_ptr<rt::binding::Context>(std::shared_ptr<void>(), book));
  if (!UISubState) UISubState = GetGameObject()->GetComponentInChildren<QmUISubState>(true);
  book->SetIsShowRefesh(false);
  Realign();
  book->SetRemainText(QmServerConstants::Get()->GUESTBOOK_BODY_TEXT_MAX());
  if (QmUILayoutScrollView* sv = GuestBookScrollView.Get()) {
    sv->InitBasePrefab(true);
    rt::Ref<QmUIWindowGuestBookMain> self = this;
    sv->SetOnLayoutEvent([self](eQmLayoutEvent e, QmUILayoutItem* item, QmUILayoutDrawItem* draw) {
      if (QmUIWindowGuestBookMain* w = self.Get()) w->OnLayoutEvent(e, item, draw);
    });
  }
  // A reply's answer shows here whichever window sent it, also while hidden.
  replyAnswered_ = CDGuestBookReplies::Get()->OnReplyAnswered().Connect(
      [this](const std::shared_ptr<GuestBook>& entry, int32_t errCode, bool edited) {
        ShowReplyAnswer(entry, errCode, edited);
      });
}

// The two fields are filled independently: an entry with a nickname but level 0 keeps the nickname
// and only gets the level. With no user, or no profile or level data, the entry stays as it came.
void QmGuestBookFillOwnWriter(GuestBook& entry) {
  const CDUser* me = ClientData::MyUser();
  if (!me) return;
  if (entry.nickname.value_or("").empty() && me->Profile) entry.nickname = me->Profile->NickName();
  if (entry.level == 0 && me->LevelInfo) entry.level = me->LevelInfo->UserLevel();
}

void QmUIWindowGuestBookMain::ShowReplyAnswer(const std::shared_ptr<GuestBook>& entry, int32_t errCode, bool edited) {
  if (errCode != 0) {
    QmString::MsgBox(edited ? Ref_MessageBox::Guestbook_Modify_Fail : Ref_MessageBox::Guestbook_Write_Failed);
    OnRefresh();
    return;
  }
  QmString::MsgBox(Ref_MessageBox::Guestbook_Write_Success);
  if (!entry) return;
  // Filling in the writer changes the entry, so it is done on a copy; the object passed through
  // the signal is shared and stays as it was.
  auto shown = std::make_shared<GuestBook>(*entry);
  QmGuestBookFillOwnWriter(*shown);
  OnRegistGuestbookCommentComplete(shown);
}

void QmUIWindowGuestBookMain::OnEnable() {
  QmUIWindow::OnEnable();
  // Both buttons start hidden because nothing is loaded yet. The remove button comes back through
  // SetRemoveButton once rows are placed, the refresh button when a new entry is counted.
  SetShown(Button_Remove, false);
  SetShown(Button_Refresh, false);
  const FieldType field = ShownFieldType();
  // Only these two fields decide the marker here; in any other field it keeps its state until the
  // sub-state is set.
  if (field == FieldType::Dovrel) SetShown(Widget_Alarm, true);
  if (field == FieldType::FriendHome) SetShown(Widget_Alarm, false);
  Realign();
}

void QmUIWindowGuestBookMain::OnShowBefore() {
  QmUIWindow::OnShowBefore();
  CDGuestBookReplies* replies = CDGuestBookReplies::Get();
  ListenWhileShown(replies->OnNotice().Connect([this](const std::shared_ptr<GuestBook>& n) { SetGuestBookNotice(n); }));
  ListenWhileShown(replies->OnPage().Connect(
      [this](const CDGuestBookReplies::Entries& page) { SetGuestBookDatas(page, true); }));
  ListenWhileShown(replies->OnRemovedAll().Connect([this] { OnResRemoveAll(); }));
  // A new entry while the own book shows: offered by the refresh button.
  ListenWhileShown(CDGuestBook::Get()->OnNewEntryCounted().Connect([this] { SetRefreshButton(true); }));
  init();
}

void QmUIWindowGuestBookMain::OnHideAfter() {
  QmUIWindow::OnHideAfter();
  CDGuestBook::Get()->IsShowingOwnBook = false;
  init();
}

void QmUIWindowGuestBookMain::OnShowAfter() {
  QmUIWindow::OnShowAfter();
  // Only this field opens the player's own book on show. Elsewhere the book is chosen through
  // InitWithHostId or ChangeGuestBook.
  if (ShownFieldType() != FieldType::Dovrel) return;
  CDGuestBook* book = CDGuestBook::Get();
  book->SetUnreadArticleCount(0);
  // With the article count at zero, what is left unread is the notices, so the total becomes their
  // count. The alarm is recounted after both values are set, or it would work from the old ones.
  book->SetUnreadCount(book->NoticeCount());
  QmRecountSocialAlarm();
  if (hasInit) return;
  hasInit = true;
  if (!IsShowWindow()) ShowWindow();
  myId = hostId = OwnId();
  book->IsShowingOwnBook = true;
  SetSubState(kWindowShow);
  SetShown(Widget_Alarm, true);
  book->SetIsShowRefesh(false);
  Realign();
  OnRefresh();
}

void QmUIWindowGuestBookMain::init() {
  Book().BeginLoad();  // an earlier load's answers, if still out, are dropped when they come
  hasInit = false;
  ClearRows();
  if (ShownFieldType() == FieldType::Dovrel) CDGuestBook::Get()->SetUnreadArticleCount(0);
  InitLayoutScroll();
}

// ---- Opening ----

void QmUIWindowGuestBookMain::ChangeGuestBook(const std::string& id) {
  // InitWithHostId returns at once while hasInit is set, so without this line a book already being
  // opened would block the change to another.
  hasInit = false;
  Book().Rewind();
  CDGuestBook::Get()->SetIsShowRefesh(false);
  Realign();
  InitWithHostId(id);
}

void QmUIWindowGuestBookMain::InitWithHostId(const std::string& id) {
  if (hasInit) return;
  hasInit = true;
  hostId = id;
  myId = OwnId();
  // The ids are set at once and only the display and the first request wait for the delay, so
  // IsMyGuestBook already answers for the new book in the meantime. Until the call runs, hasInit
  // turns away a second InitWithHostId.
  Invoke("SetGuestBookSubstate", kStartDelay, [this] { SetGuestBookSubstate(); });
}

void QmUIWindowGuestBookMain::SetGuestBookSubstate() {
  if (!IsShowWindow()) ShowWindow();
  const bool own = IsMyGuestBook();
  CDGuestBook::Get()->IsShowingOwnBook = own;
  SetSubState(own ? kWindowShow : kFriend);
  SetShown(Widget_Alarm, own);
  CDGuestBook::Get()->SetIsShowRefesh(false);
  Realign();
  OnRefresh();
}

void QmUIWindowGuestBookMain::OnRefresh() {
  // The reset keeps the book being shown; only what was loaded of it goes.
  const std::string host = hostId, me = myId;
  init();
  hostId = host;
  myId = me;
  SetShown(Button_Refresh, false);
  Realign();
  // This has to follow init, which begins the new load: a request belongs to the load under way,
  // and answers to earlier loads are dropped. The first page is not asked for here but in
  // SetGuestBookNotice, once the notice signal comes.
  AskNotice();
}

void QmUIWindowGuestBookMain::AskNotice() {
  if (!IsLive()) return;
  Ask("QmRequest.GetGuestBookNotice", QmRequestGuestBook::GetGuestBookNotice(hostId));
}

void QmUIWindowGuestBookMain::AskPage(int32_t pageOffset) {
  // Leaving before PageAsked means that no page is marked as out when no request will be sent.
  if (!IsLive()) return;
  // The page is out for as long as its routine lives, queued or running, however it ends.
  std::shared_ptr<void> out = Book().PageAsked();
  // The marker is moved, not copied, so the request's routine is its only holder from this window
  // and the page stops counting as out when that routine goes.
  Ask("QmRequest.GetGuestBook", QmRequestGuestBook::GetGuestBook(hostId, pageOffset, Loaded().limit), std::move(out));
}

// A new load asks for itself even while an earlier load's request of the same name is out (its
// answer is dropped when it comes): refusing it would leave the new load waiting for nothing.
void QmUIWindowGuestBookMain::Ask(const char* name, rt::Routine request, std::shared_ptr<void> held) {
  QmTask::Get()->Request(QmNamedRoutine{name, Holding(std::move(request), std::move(held))}, true, {}, 100, 0);
}

// ---- Replies ----

void QmUIWindowGuestBookMain::SetGuestBookNotice(const std::shared_ptr<GuestBook>&) { AskPage(Loaded().lastoffset); }

// Rows are added a batch at a time and sorted only within the batch, so a later page goes below
// the earlier ones even if the times overlap. For a first page with a notice and no entries, the
// batch is the notice alone: two rows with the paging row, so the empty picture is hidden and the
// remove button stays disabled.
void QmUIWindowGuestBookMain::SetGuestBookDatas(const std::vector<std::shared_ptr<GuestBook>>& page, bool) {
  std::vector<std::shared_ptr<GuestBook>> entries;
  // Only the paging row placed: this is the book's first page.
  if (GuestBookLayoutItemDatas.size() <= 1) {
    InitLayoutScroll();
    const CDGuestBookLoaded& book = Loaded();
    if (book.hasNotice && book.currnetNotice) entries.push_back(book.currnetNotice);
  }
  for (const auto& entry : page)
    if (entry) entries.push_back(entry);
  SortGuestBooks(entries);
  AddLayoutItems(entries);
  ApplyPageButtons();
}

void QmUIWindowGuestBookMain::SortGuestBooks(std::vector<std::shared_ptr<GuestBook>>& entries) {
  CDGuestBookReplies::SortGuestBooks(entries);
}

void QmUIWindowGuestBookMain::OnResRemoveAll() {
  OnRefresh();
  // The box is kept in box_, so OnClick_RemoveAll opens no new question until this message is
  // closed.
  box_ = QmString::MsgBox(Ref_MessageBox::Guestbook_DeleteAllFinish);
}

// ---- The list ----

bool QmUIWindowGuestBookMain::IsNpcBook() const { return hostId.starts_with("npc"); }

void QmUIWindowGuestBookMain::ClearRows() {
  if (GuestBookScrollView) GuestBookScrollView->ClearLayout(false);
  GuestBookLayoutItemDatas.clear();
  entryGroup_.reset();
}

// Builds the empty list: a group for the entries, closed while still empty, and after it the
// paging row. Entries attached to the group later therefore appear above the paging row, although
// that row is the first element of GuestBookLayoutItemDatas. The row counts used for the buttons
// rely on it: a list without entries has one row, not zero.
void QmUIWindowGuestBookMain::InitLayoutScroll() {
  ClearRows();
  QmUILayoutScrollView* sv = GuestBookScrollView.Get();
  if (!sv) return;
  // The earlier value is put back at the end instead of false, so a call made while rows are
  // already being placed does not lift the outer guard. It covers the refresh below too, where the
  // lone paging row may come into view and would ask for a page.
  const bool placing = std::exchange(placing_, true);
  sv->ClearStartPosition();
  sv->BeginLayoutScroll(eQmLayoutDir::Vertical, true);
  entryGroup_ = sv->BeginVertical("GuestBook_BeginVertical", eQmLayoutAlign::Center);
  sv->EndVertical();
  GuestBookLayoutItemDatas.push_back(QmUILayoutRows::AddOwnLine(*sv, "GuestBook_BeginVertical PageMoreSlot",
                                                                "GuestBook_BeginHorizontal PageMoreSlot",
                                                                &typeid(QmUILayoutPagingSlot),
                                                                std::make_shared<QmUILayoutPagingSlot::SlotData>()));
  sv->EndLayoutScroll();
  sv->RefreshScrollView(true, false);
  sv->ApplyStartPosition();
  placing_ = placing;
}

void QmUIWindowGuestBookMain::AddLayoutItems(const std::vector<std::shared_ptr<GuestBook>>& entries) {
  QmUILayoutScrollView* sv = GuestBookScrollView.Get();
  if (!sv || !entryGroup_) return;
  const bool placing = std::exchange(placing_, true);
  // One set of handlers is made for the whole batch, with this window put in as the guest book, so
  // a click on a row reaches the window that holds it.
  const auto rows = QmGuestBookRowHandlers(QmTimelineFinderWithSelf(this, RowWindows, &QmTimelineWindowFinder::guestBook));
  for (const auto& entry : entries) {
    // Entries skipped here or for want of a readable body stay in the loaded list, so there can be
    // fewer rows than loaded entries.
    if (IsNpcBook() && Str(entry->guestId) != myId && entry->type == GuestBook::Type::PRIVATE) continue;
    std::optional<GuestBookJson> body = Body(entry->content);
    if (!body) continue;
    std::shared_ptr<QmUILayoutItem::DrawData> data;
    const std::type_info* kind = nullptr;
    if (entry->type == GuestBook::Type::NOTICE) {
      data = std::make_shared<NoticeSlot::GuestBookNoticeData>(entry, std::move(body), m_Rect.Get(), rows);
      kind = &typeid(NoticeSlot);
    } else {
      data = std::make_shared<EntrySlot::GuestBookSlotData>(entry, false, false, std::move(body), Body(entry->comment),
                                                            m_Rect.Get(), rows);
      kind = &typeid(EntrySlot);
    }
    GuestBookLayoutItemDatas.push_back(QmUILayoutRows::AttachSpaced(*sv, entryGroup_, "GuestBook_BeginHorizontal", -1, kind, data));
  }
  // Lifted before the refresh, unlike in InitLayoutScroll: if the new rows do not fill the view
  // and the paging row is spawned, it may ask for the next page.
  placing_ = placing;
  Refresh();
}

void QmUIWindowGuestBookMain::Refresh() {
  if (GuestBookScrollView) GuestBookScrollView->RefreshScrollView(true, false);
}

void QmUIWindowGuestBookMain::OnLayoutEvent(eQmLayoutEvent event, QmUILayoutItem* item, QmUILayoutDrawItem*) {
  if (event != eQmLayoutEvent::SpawnDrawItem || !item || !item->GetDrawData<QmUILayoutPagingSlot::SlotData>()) return;
  // An NPC's book shows its first page only.
  if (IsNpcBook() || placing_ || !Loaded().bPaging) return;
  // The offset is moved first and then read back for the request; in the other order the page just
  // shown would be asked for again.
  Book().NextPage(PageSize());
  AskPage(Loaded().offset);
}

// ---- Local updates ----

void QmUIWindowGuestBookMain::AddOneGuestBookData(const std::shared_ptr<GuestBook>& entry) {
  if (!entry) return;
  Book().AddLoaded(entry);
  // The whole list is rebuilt from the loaded entries, so the new entry appears at its place in
  // that list and not simply below the existing rows.
  InitLayoutScroll();
  AddLayoutItems(Loaded().mGuestBookList);
  ApplyAddButtons(*entry);
}

void QmUIWindowGuestBookMain::ModifyGuestbook(const std::shared_ptr<GuestBook>& entry) {
  if (!entry) return;
  const std::string id = Str(entry->guestBookId);
  Book().ReplaceLoaded(entry);
  for (const auto& item : GuestBookLayoutItemDatas) {
    // The entry's type decides which kind of row is searched, so a notice never overwrites an
    // ordinary row with the same id.
    if (entry->type == GuestBook::Type::NOTICE) {
      auto data = item->GetDrawData<NoticeSlot::GuestBookNoticeData>();
      if (!data || !data->mGuestBook || Str(data->mGuestBook->guestBookId) != id) continue;
      data->mGuestBook = entry;
      // The parsed text changes only if the new content can be read, and the avatar only if that
      // content brings one; otherwise the row keeps what it showed. The look has to be taken
      // before the body is moved away.
      if (auto body = Body(entry->content)) {
        if (auto look = LookOf(body)) data->mAvatar = look;
        data->cdMainContent = std::move(body);
      }
      Redraw(*item);
    } else {
      auto data = item->GetDrawData<EntrySlot::GuestBookSlotData>();
      if (!data || !data->mGuestBook || Str(data->mGuestBook->guestBookId) != id) continue;
      data->mGuestBook = entry;
      if (auto body = Body(entry->content)) {
        if (auto look = LookOf(body)) data->mAvatar = look;
        data->cdMainContent = std::move(body);
      }
      Redraw(*item);
    }
  }
  Refresh();
}

void QmUIWindowGuestBookMain::OnRegistGuestbookCommentComplete(const std::shared_ptr<GuestBook>& entry) {
  // Cleared even when no entry is given. OnSubmitComment does nothing without a target, so the
  // next reply needs SetCommentTargetId again.
  CommentTarget_GBId.clear();
  if (!entry) return;
  const std::string id = Str(entry->guestBookId);
  std::shared_ptr<GuestBook> stored = Book().SetLoadedComment(*entry);
  for (const auto& item : GuestBookLayoutItemDatas) {
    auto data = item->GetDrawData<EntrySlot::GuestBookSlotData>();
    if (!data || !data->mGuestBook || Str(data->mGuestBook->guestBookId) != id) continue;
    // When the loaded list has no such entry, the row keeps its own one and the reply below is
    // read from that.
    if (stored) data->mGuestBook = stored;
    if (auto reply = Body(data->mGuestBook->comment)) {
      if (auto look = LookOf(reply)) data->commentAvatar = look;
      data->cdComment = std::move(reply);
    }
    Redraw(*item);
  }
  Refresh();
}

void QmUIWindowGuestBookMain::OnSubmitComment(const std::string& text) {
  if (CommentTarget_GBId.empty() || text.empty()) return;
  GuestBookJson json;
  json.userId = OwnId();
  if (CDUser* me = ClientData::MyUser()) {
    if (me->Profile) json.nickName = me->Profile->NickName().value_or("");
    if (me->LevelInfo) json.level = me->LevelInfo->UserLevel();
    if (me->Char)
      if (auto look = me->Char->GetGameFeedAvatar()) json.avatarJson = Quenmar::Network::QmNetFunction::ToJson(*look);
  }
  json.content = text;
  // A reply is read by others like any entry: its words are checked the same way.
  if (UIForbiddenWordSeam().Get()(text)) {
    QmString::MsgBox(Ref_MessageBox::Cannot_Write_Ngword);
    return;
  }
  if (!IsLive()) return;
  QmRequestGuestBook::Queue("QmRequest.GetGuestBook_Comment_Write",
                            QmRequestGuestBook::GetGuestBook_Comment_Write(CommentTarget_GBId, std::move(json)));
}

// Asks the rows and not the loaded state: a notice whose content could not be read is loaded but
// has no row.
bool QmUIWindowGuestBookMain::HasNoticeRow() const {
  return std::any_of(GuestBookLayoutItemDatas.begin(), GuestBookLayoutItemDatas.end(), [](const auto& item) {
    return item->template GetDrawData<NoticeSlot::GuestBookNoticeData>() != nullptr;
  });
}

bool QmUIWindowGuestBookMain::RemoveNotice() {
  const std::shared_ptr<GuestBook>& notice = Loaded().currnetNotice;
  if (!notice) return false;
  // Str makes a copy of the id, which RemoveLayoutItem needs: notice refers into the loaded state,
  // and that changes while the row is being removed.
  return RemoveLayoutItem(Str(notice->guestBookId), GuestBook::Type::NOTICE);
}

// The entry leaves the loaded list whether or not it has a row, and the result tells only whether
// a row was removed. Id and kind must both match, so a notice and an ordinary entry are never
// taken for each other.
bool QmUIWindowGuestBookMain::RemoveLayoutItem(const std::string& id, GuestBook::Type type) {
  Book().EraseLoaded(id);
  const bool notice = type == GuestBook::Type::NOTICE;
  bool removed = false;
  for (auto it = GuestBookLayoutItemDatas.begin(); it != GuestBookLayoutItemDatas.end(); ++it) {
    QmUILayoutItem& item = **it;
    const bool isNoticeRow = item.GetDrawData<NoticeSlot::GuestBookNoticeData>() != nullptr;
    auto entry = EntryOf(item);
    if (!entry || isNoticeRow != notice || Str(entry->guestBookId) != id) continue;
    if (isNoticeRow) {
      Book().ForgetNotice();
    } else if (auto data = item.GetDrawData<EntrySlot::GuestBookSlotData>()) {
      data->cdMainContent.reset();
      data->cdComment.reset();
    }
    // This copy keeps the row alive after it is erased from the vector. Its line is read before
    // the row is detached, since it is reached through the row, and is then detached as well so
    // that no empty line stays behind.
    std::shared_ptr<QmUILayoutItem> row = *it;
    GuestBookLayoutItemDatas.erase(it);
    std::shared_ptr<QmUILayoutRect> line = row->mParent();
    row->Detach();
    if (line) line->Detach();
    Refresh();
    removed = true;
    // The erase has invalidated the iterator, so the loop must not go on.
    break;
  }
  ApplyRemoveButtons();
  return removed;
}

bool QmUIWindowGuestBookMain::RemoveComment(const std::string& id) {
  // The stored reply goes first, so false can also mean that the reply was removed but its entry
  // has no row here.
  std::shared_ptr<GuestBook> stored = Book().RemoveLoadedComment(id);
  if (!stored) return false;
  for (const auto& item : GuestBookLayoutItemDatas) {
    auto data = item->GetDrawData<EntrySlot::GuestBookSlotData>();
    if (!data || !data->mGuestBook || Str(data->mGuestBook->guestBookId) != id) continue;
    data->mGuestBook = stored;
    data->cdComment.reset();
    data->commentAvatar.reset();
    Redraw(*item);
    Refresh();
    return true;
  }
  return false;
}

void QmUIWindowGuestBookMain::OnClick_RemoveAll() {
  if (Loaded().mGuestBookList.empty()) return;
  if (box_ && !box_->IsClosed()) return;
  rt::Ref<QmUIWindowGuestBookMain> self = this;
  box_ = QmString::MsgBox(Ref_MessageBox::Guestbook_DeleteAll_Ask, [self](QmMsgBox&, QmMsgBoxAnswer answer) {
    QmUIWindowGuestBookMain* w = self.Get();
    if (!w) return;
    w->box_.reset();
    // The list is read again when the answer comes, because it may have changed while the box was
    // open. With a notice, A and B loaded, A is named; with the notice alone, nothing is sent.
    const auto& list = Loaded().mGuestBookList;
    if (answer != QmMsgBoxAnswer::OkYes || list.empty()) return;
    // The server removes from the newest entry down: name the first one that is not the notice.
    std::shared_ptr<GuestBook> last = list.front();
    if (last->type == GuestBook::Type::NOTICE) last = list.size() > 1 ? list[1] : nullptr;
    if (!last) return;
    QmRequestGuestBook::Queue("QmRequest.SetGuestBook_RemoveAll",
                              QmRequestGuestBook::SetGuestBook_RemoveAll(Str(last->guestBookId)));
  });
}

// ---- Buttons and markers ----

void QmUIWindowGuestBookMain::Realign() {
  if (QmUIChildWidgetAlign* align = Widget_Group_Btn.Get()) align->ReAlign();
}

void QmUIWindowGuestBookMain::SetEmpty(bool empty) { SetShown(Sprite_Empty, empty); }

void QmUIWindowGuestBookMain::SetRefreshButton(bool active) {
  SetShown(Button_Refresh, IsMyGuestBook() && active);
  Realign();
}

// On the own book the button is always visible and only its enabled state changes; on another's
// book it is hidden. The flag follows the same rule and is kept even when the template has no
// button.
void QmUIWindowGuestBookMain::SetRemoveButton(bool active) {
  removeEnabled_ = IsMyGuestBook() && active;
  if (rt::GameObject* button = Button_Remove.Get()) {
    button->SetActive(IsMyGuestBook());
    if (auto* b = button->GetComponent<rt::ui::UIButton>()) b->SetIsEnabled(active);
  }
  Realign();
}

// Counts rows with the paging row included. Three rows mean at least one ordinary entry, so
// removal is offered; two rows mean a single entry, which counts only if no notice is loaded. One
// row is the paging row alone, so the book shows as empty.
void QmUIWindowGuestBookMain::ApplyPageButtons() {
  const size_t rows = GuestBookLayoutItemDatas.size();
  SetRemoveButton(rows > 2 || (rows == 2 && !Loaded().hasNotice));
  SetEmpty(rows < 2);
}

void QmUIWindowGuestBookMain::ApplyAddButtons(const GuestBook& added) {
  const size_t rows = GuestBookLayoutItemDatas.size();
  if (rows > 1) {
    // Two rows are the paging row and one entry. If the one just added is a notice, there is
    // nothing to remove; if it is an ordinary entry, the button is enabled.
    SetRemoveButton(!(rows == 2 && added.type == GuestBook::Type::NOTICE));
    SetEmpty(false);
  } else {
    SetRemoveButton(false);
    SetEmpty(true);
  }
}

// Works from the loaded list, which has no paging row, so its limits are one lower than in
// ApplyPageButtons. A notice left alone disables removal, yet the book does not show as empty.
void QmUIWindowGuestBookMain::ApplyRemoveButtons() {
  const auto& list = Loaded().mGuestBookList;
  const size_t loaded = list.size();
  SetRemoveButton(loaded > 1 || (loaded == 1 && list.front()->type != GuestBook::Type::NOTICE));
  SetEmpty(loaded == 0);
}

// ---- Others ----

void QmUIWindowGuestBookMain::GetActivityCount() {
  if (!IsLive()) return;
  QmRequestGuestBook::Queue("QmRequest.GetGuestBook_ActivityCount", QmRequestGuestBook::GetGuestBook_ActivityCount());
}

// Finds only entries that are loaded at the moment, not those on pages still to come.
std::shared_ptr<GuestBook> QmUIWindowGuestBookMain::GetGuestBookData(const std::string& id) const {
  return Loaded().Find(id);
}

std::string QmUIWindowGuestBookMain::LastSubState() const {
  const QmUISubState* state = UISubState.Get();
  return state ? state->LastSubStateName() : std::string();
}

namespace {
// The state is taken by value because the step runs after the caller has returned. The window is
// looked up only then, so a window that has gone by that time is passed over.
rt::Routine SubStateStep(rt::Ref<QmUIWindowGuestBookMain> self, std::string state) {
  if (QmUIWindowGuestBookMain* w = self.Get())
    if (QmUISubState* sub = w->UISubState.Get()) sub->SetState(state, false);
  co_await rt::WaitForEndOfFrame{};
}
}  // namespace

// The change is queued, so LastSubState can still give the earlier state right after this call.
// Without a task object nothing is set.
void QmUIWindowGuestBookMain::SetSubState(const std::string& state) {
  if (QmTask* task = QmTask::Get())
    task->AddTaskAtNext(std::make_shared<QmTask_Enumerator>(
        QmNamedRoutine{"QmUIWindowGuestBookMain.SetSubState", SubStateStep(this, state)}, 100));
}
