/*
 * Lets the player type a guest-book entry or reply, sends it, and finishes when the server
 * answers. An Init call sets EditType, plus Target_GuestBookId for a reply or an edit, and fills
 * the input; OnSubmit later picks the request from EditType. BuildBody turns the text into the
 * entry body and Queue hands the request on. The answer comes back through the CDGuestBookReplies
 * signals connected in OnAwakeUI, not through the sending call. A window takes only the write and
 * edit answers that carry its own Writer() value, then passes the result to the window found by
 * Main().
 */
#include "ui/windows/timeline/qm_ui_window_guest_book_write.h"

#include "runtime/base/format.h"
#include "runtime/base/text.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/controls/ui_button.h"
#include "runtime/ui/controls/ui_input.h"
#include "runtime/ui/controls/ui_toggle.h"
#include "runtime/ui/text/markup.h"
#include "runtime/ui/widgets/ui_label.h"
#include "context/character/cd_char.h"
#include "context/character/game_feed_avatar.h"
#include "context/client_data.h"
#include "context/level/cd_level_info.h"
#include "context/profile/cd_profile.h"
#include "context/social/cd_friend.h"
#include "context/social/cd_guest_book.h"
#include "context/social/cd_guest_book_window_asks.h"
#include "context/social/cd_guest_book_replies.h"
#include "context/user/cd_user.h"
#include "context/visit/cd_friend_home.h"
#include "field/placement/object_manager.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/tables/ref_game_string.h"
#include "gamedata/tables/ref_message_box.h"
#include "gamedata/tables/ref_ui_string.h"
#include "integration/qm_platform_mgr.h"
#include "network/json/qm_net_function.h"
#include "network/messages/guestbook_messages.h"
#include "network/messages/social_records.h"
#include "network/qm_network.h"
#include "network/qm_server_constants.h"
#include "requests/qm_request_guest_book.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui/slots/social/qm_timeline_row_owner.h"
#include "ui/windows/social/qm_ui_window_friend_room_top.h"
#include "ui/windows/timeline/qm_ui_window_guest_book_main.h"
#include "ui/windows/timeline/qm_ui_window_timeline_write.h"
#include "ui_base/framework/qm_borrowed_context.h"

RT_RECORD(QmGuestBookWriteWindow, QmUIWindow, RT_FIELD(Label_Title), RT_FIELD(Label_TextCount),
          RT_FIELD(Input_Message), RT_FIELD(Button_Send))
RT_COMPONENT(QmGuestBookWriteWindow)
RT_RECORD(QmUIWindowGuestBookWrite, QmGuestBookWriteWindow, RT_FIELD(Toggle_Notice))
QM_UI_WINDOW_REGISTER(WindowGuestBookWrite, Guestbook_user_write, QmUIWindowGuestBookWrite)
RT_RECORD(QmUIWindowGuestBookFriendWrite, QmGuestBookWriteWindow, RT_FIELD(Toggle_Secret))
QM_UI_WINDOW_REGISTER(WindowGuestBookFriendWrite, Guestbook_friend_write, QmUIWindowGuestBookFriendWrite)

#define QM_UI_GUEST_BOOK_WRITE_METHODS(X) X(OnSubmit) X(OnClose) X(OnClickToggle) X(OnChangeInput)
RT_MESSAGE_NAMES(QmUIGuestBookWriteMessages, QM_UI_GUEST_BOOK_WRITE_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_GUEST_BOOK_WRITE_METHODS)

using namespace Quenmar::GameData;

namespace {

// Summary-log kinds.
constexpr int32_t kSummary_writeContentToMyGuestBook = 20;
// In the own book, entries, notices and their edits are logged as 20, and replies and their edits
// as 21. The friend's book logs 22 for new and edited entries alike.
constexpr int32_t kSummary_writeCommentToMyGuestBook = 21;
constexpr int32_t kSummary_writeContentToFriendGuestBook = 22;
constexpr const char* kHudTopDisable = "Hud_Top_Disable";
constexpr const char* kWindowShow = "Window_Show";

// Called just before a request is queued, so it counts attempts, not successes. Without a platform
// manager the log is skipped and the send goes on.
void SummaryLog(int32_t kind) {
  if (QmPlatformMgr* platform = QmPlatformMgr::Get()) platform->Write_SummaryLog(kind, "");
}
int32_t TextMax() { return QmServerConstants::Get()->GUESTBOOK_BODY_TEXT_MAX(); }
bool IsLive() { return QmNetwork::Kind == eQmNetworkKind::Orvik; }
std::string Str(const std::optional<std::string>& s) { return s.value_or(""); }
std::string Placeholder() { return QmString::Get(Ref_UIString::Dsc_today_message).value_or(""); }

// Gives None when there is no object manager, so a test for FriendHome simply fails.
FieldType ShownFieldType() {
  const ObjectManager* objects = ObjectManager::instance();
  return objects ? objects->CurFieldType() : FieldType::None;
}
// Client data, friend home and profile can each be missing, and null covers all three. The pointer
// is borrowed from that chain: use it at once and don't keep it.
const CDProfile* VisitedProfile() {
  const CDFriendHome* home = ClientData::Current() ? ClientData::Current()->FriendData.get() : nullptr;
  return home ? home->Profile.get() : nullptr;
}

// An entry's text is stored as JSON, and this returns its content field. Missing, empty and
// unparsable JSON all give an empty string, so a caller that must tell a broken body from an empty
// one asks Parses first.
std::string BodyText(const std::optional<std::string>& json) {
  if (Str(json).empty()) return {};
  auto body = GuestBookJson::FromJsonText(*json);
  return body ? Str(body->content) : std::string();
}
bool Parses(const std::optional<std::string>& json) {
  return !Str(json).empty() && GuestBookJson::FromJsonText(*json).has_value();
}

void Queue(const char* name, rt::Routine routine) { QmRequestGuestBook::Queue(name, std::move(routine)); }

}  // namespace

void QmGuestBookShowModifyAnswer(QmUIWindowGuestBookMain* main, const ModifyGuestBookRes& res) {
  if (res.errCode != 0) {
    QmString::MsgBox(Ref_MessageBox::Guestbook_Modify_Fail);
    if (main) main->OnRefresh();
    return;
  }
  QmString::MsgBox(Ref_MessageBox::Guestbook_Write_Success);
  // The success box is shown even when the answer carries no entry or there is no main window;
  // only the row update is skipped.
  if (!res.guestBook || !main) return;
  // QmGuestBookFillOwnWriter changes the entry it is given, so it gets a copy and the const answer
  // stays as it came.
  auto entry = std::make_shared<GuestBook>(*res.guestBook);
  QmGuestBookFillOwnWriter(*entry);
  main->ModifyGuestbook(entry);
}

// ---- Shared ----

QmGuestBookWriteWindow::QmGuestBookWriteWindow() {
  RT_MESSAGE_METHODS(QmUIGuestBookWriteMessages, QM_UI_GUEST_BOOK_WRITE_METHODS);
}

// Looked up anew on each call, and findMain, when set, replaces the window manager's lookup. The
// result can be null, so callers test it before use.
QmUIWindowGuestBookMain* QmGuestBookWriteWindow::Main() const {
  return findMain ? findMain() : QmUIMode::WindowGuestBookMain();
}

void QmGuestBookWriteWindow::OnAwakeUI() {
  if (Input_Message) Input_Message->characterLimit = TextMax();
  CDGuestBookWrite* context = CDGuestBookWrite::Get();
  context->SetRemainText(TextMax());
  // Both windows take their context from CDGuestBookWrite::Get(), the same object OnChangeInput
  // and the friend window's title write to.
  SetContext(QmBorrowedContext(context));
  // The answers to this window's book's writes and edits (a write is told on success only).
  constexpr int32_t kSuccess = 200;
  CDGuestBookReplies* replies = CDGuestBookReplies::Get();
  // Clearing first drops earlier connections, so a repeated awake can't handle one answer twice.
  // The connections are members and end with the window, which is why the lambdas can capture
  // this.
  answers_.clear();
  answers_.emplace_back(
      replies->OnWritten().Connect([this](QmGuestBookWriter writer, const std::shared_ptr<GuestBook>& entry) {
        // Writer() is compared when the signal fires. An empty optional equals no
        // QmGuestBookWriter, so the base window's default reacts to neither signal.
        if (writer == Writer()) OnRegistGuestbookComplete(kSuccess, entry);
      }));
  answers_.emplace_back(replies->OnModified().Connect([this](QmGuestBookWriter writer, const ModifyGuestBookRes& res) {
    if (writer == Writer()) OnModifyGuestbookComplete(res);
  }));
}

void QmGuestBookWriteWindow::OnShowAfter() {
  CDGuestBookWrite::Get()->OnShow();
  // Sending is switched off whatever the input holds. Text for an edit must therefore be filled in
  // after this has run; PrepareInput then switches the button on again through OnChangeInput.
  if (Button_Send) Button_Send->SetIsEnabled(false);
  if (Input_Message) Input_Message->SetSelected(true);
}

std::string QmGuestBookWriteWindow::InputText() const { return Input_Message ? Input_Message->value() : std::string(); }
bool QmGuestBookWriteWindow::IsSendEnabled() const { return Button_Send && Button_Send->isEnabled(); }
bool QmGuestBookWriteWindow::ToggleOn() const { return Toggle() && Toggle()->value(); }

void QmGuestBookWriteWindow::OnChangeInput() {
  const std::string text = InputText();
  CDGuestBookWrite::Get()->OnEdit(text);
  // Only this test trims. Three spaces keep the button off, while " a " turns it on and is later
  // sent with its spaces, because BuildBody uses the text as typed.
  if (Button_Send) Button_Send->SetIsEnabled(!rt::Trim(text).empty());
  EventExecuteUpdateInfo();
}

void QmGuestBookWriteWindow::PrepareInput(const std::string& text) {
  if (!Input_Message) return;
  Input_Message->characterLimit = TextMax();
  Input_Message->defaultText = Placeholder();
  Input_Message->SetValue(text);
  // A text set by code counts as typed: the counter and the send button follow it.
  OnChangeInput();
  // The friend window's CloseText reads this label, not the value. Writing the placeholder here is
  // what lets OnClose recognise an untouched input.
  if (text.empty() && Input_Message->label) Input_Message->label->SetText(Input_Message->defaultText);
}

// Visibility and state are set together. A reply passes false for both, so a hidden toggle can't
// keep an "on" from an earlier use.
void QmGuestBookWriteWindow::SetToggle(bool shown, bool on) {
  rt::ui::UIToggle* toggle = Toggle();
  if (!toggle) return;
  toggle->GetGameObject()->SetActive(shown);
  toggle->Set(on, false);
}

void QmGuestBookWriteWindow::SetTitle(const std::string& title) {
  if (Label_Title) Label_Title->SetText(title);
}

// Chooses the question OnClose asks. Edits of entries and of replies both count here; the friend
// window narrows this to MODIFY, the one edit it offers.
bool QmGuestBookWriteWindow::AsksAsEdit() const {
  return EditType == GuestBookEditType::MODIFY || EditType == GuestBookEditType::MODIFY_COMMENT;
}

// A missing network, profile, level or character only leaves its fields unset, and the body is
// still built. An empty result means that nothing may be sent, so callers return and the window
// stays open.
std::optional<GuestBookJson> QmGuestBookWriteWindow::BuildBody(bool withProfileUrl) const {
  const std::string text = InputText();
  if (text.empty()) return std::nullopt;
  GuestBookJson body;
  if (QmNetwork::IsInstancing()) body.userId = QmNetwork::Get()->UserID();
  if (const CDUser* me = ClientData::MyUser()) {
    if (me->Profile) {
      body.nickName = me->Profile->NickName().value_or("");
      // Only SendReply asks for this URL; new entries and edits of entries pass false.
      if (withProfileUrl) body.profileUrl = me->Profile->MainProfileUrl();
    }
    if (me->LevelInfo) body.level = me->LevelInfo->UserLevel();
    if (me->Char)
      if (auto look = me->Char->GetGameFeedAvatar()) body.avatarJson = Quenmar::Network::QmNetFunction::ToJson(*look);
  }
  body.content = text;
  // A true result means the text is refused. The box is shown here, so callers must not add a
  // message of their own.
  if (UIForbiddenWordSeam().Get()(text)) {
    QmString::MsgBox(Ref_MessageBox::Cannot_Write_Ngword);
    return std::nullopt;
  }
  return body;
}

void QmGuestBookWriteWindow::OnClose() {
  const std::string text = CloseText();
  // Closes without asking when there is nothing to lose. The placeholder counts as empty because
  // the friend window's CloseText returns the label, which shows it while nothing is typed.
  if (text.empty() || text == Placeholder()) {
    CloseWindow();
    return;
  }
  // box_ also holds the notice question and the blocked-friend question, so closing is ignored
  // while one of those is open, not only during a second close.
  if (box_ && !box_->IsClosed()) return;
  // The answer can come after the window is gone, so the callback holds a Ref and checks it
  // instead of using this.
  rt::Ref<QmGuestBookWriteWindow> self = this;
  box_ = QmString::MsgBox(AsksAsEdit() ? Ref_MessageBox::Guestbook_Modify_Ask : Ref_MessageBox::Guestbook_Close_Ask,
                          [self](QmMsgBox&, QmMsgBoxAnswer answer) {
                            QmGuestBookWriteWindow* w = self.Get();
                            if (!w) return;
                            w->box_.reset();
                            if (answer == QmMsgBoxAnswer::OkYes) w->CloseWindow();
                          });
}

// While editing, the entry's kind stays as it is: the toggle only says so.
void QmGuestBookWriteWindow::OnClickToggle() {
  if (EditType == GuestBookEditType::MODIFY) {
    QmString::MsgBox(Ref_MessageBox::Guestbook_Modify_Type);
    return;
  }
  if (rt::ui::UIToggle* toggle = Toggle()) toggle->Set(!toggle->value(), true);
}

// ---- The own book ----

QmUIWindowGuestBookWrite::QmUIWindowGuestBookWrite() {
  // A guest-book row's reply button prepares the write window the window manager holds.
  replyAsked_ = CDGuestBookWindowAsks::Get().ReplyTo.OnAsked().Connect([this](const std::string& guestBookId) {
    // Every instance of this class hears the ask, so only the one the window manager currently
    // returns may act on it.
    if (QmUIMode::WindowGuestBookWrite() != this) return;
    // Filled before it is shown, the other way round from InitMine and InitModify. A reply starts
    // empty, so OnShowAfter switching the send button off undoes nothing.
    InitComment(guestBookId);
    QmUIWindow::ShowWindow(this);
  });
}

rt::ui::UIToggle* QmUIWindowGuestBookWrite::Toggle() const { return Toggle_Notice.Get(); }

void QmUIWindowGuestBookWrite::OnAwakeUI() {
  // The base call has to come first: it clears answers_ and would drop the connection added below.
  // That connection ignores the result it is given, so the window closes on every reply answer.
  QmGuestBookWriteWindow::OnAwakeUI();
  // The main window shows a reply's answer (it hears it first: it is made before this one).
  answers_.emplace_back(CDGuestBookReplies::Get()->OnReplyAnswered().Connect(
      [this](const std::shared_ptr<GuestBook>&, int32_t, bool) { CloseWindow(); }));
}

void QmUIWindowGuestBookWrite::OnShowAfter() {
  QmGuestBookWriteWindow::OnShowAfter();
  // Paired with the Window_Show state set in OnHideAfter; a change to one needs the other.
  QmTimelineRoomTopSubState(kHudTopDisable);
}

void QmUIWindowGuestBookWrite::OnHideAfter() {
  // Forgetting mode and target makes a late submit harmless: NONE sends nothing in OnSubmit, and
  // SendReply stops on an empty id. The next use needs a new Init call.
  EditType = GuestBookEditType::NONE;
  Target_GuestBookId.clear();
  if (Input_Message) Input_Message->SetValue("");
  QmTimelineRoomTopSubState(kWindowShow);
}

void QmUIWindowGuestBookWrite::InitMine() {
  if (!IsShowWindow()) ShowWindow();
  SetToggle(true, false);
  SetTitle(QmString::Get(Ref_GameString::Title_Guestbook_Me).value_or(""));
  EditType = GuestBookEditType::WRITE;
  PrepareInput("");
}

void QmUIWindowGuestBookWrite::InitComment(const std::string& guestBookId) {
  EditType = GuestBookEditType::COMMENT;
  Target_GuestBookId = guestBookId;
  SetToggle(false, false);
  SetTitle(QmString::Get(Ref_GameString::Title_Guestbook_Reply).value_or(""));
  PrepareInput("");
}

void QmUIWindowGuestBookWrite::InitModify(const std::shared_ptr<GuestBook>& entry, GuestBookSettingType settingType) {
  if (!entry) return;
  // Showing comes first because OnShowAfter disables the send button, and PrepareInput below sets
  // it again from the loaded text.
  if (!IsShowWindow()) ShowWindow();
  SetTitle(QmString::Get(Ref_GameString::Title_Guestbook_Modify).value_or(""));
  // The owner's reply lives in the entry's comment field beside content, so both kinds of edit are
  // addressed by the entry's id.
  Target_GuestBookId = Str(entry->guestBookId);
  const bool reply = settingType == GuestBookSettingType::Comment;
  EditType = reply ? GuestBookEditType::MODIFY_COMMENT : GuestBookEditType::MODIFY;
  // A NOTICE opened for an entry edit gives (true, true), a GENERAL one (true, false). With the
  // Comment setting both arguments are false, whatever the entry's type.
  SetToggle(!reply, !reply && entry->type == GuestBook::Type::NOTICE);
  const std::optional<std::string>& json = reply ? entry->comment : entry->content;
  // When the body doesn't parse, PrepareInput is skipped and the input keeps its text. A body that
  // parses with empty content still goes through.
  if (Parses(json)) PrepareInput(BodyText(json));
}

void QmUIWindowGuestBookWrite::OnSubmit() {
  switch (EditType) {
    case GuestBookEditType::WRITE:
      // The toggle is read at submit time. A notice is confirmed by the player first, a general
      // entry goes out at once.
      if (ToggleOn())
        AskNotice();
      else
        SendEntry("GENERAL");
      return;
    case GuestBookEditType::COMMENT:
    case GuestBookEditType::MODIFY_COMMENT:
      SendReply();
      return;
    case GuestBookEditType::MODIFY: {
      // An edit sends only the id and the body, so the entry's type is not part of it. The main
      // window is required because it shows the answer.
      QmUIWindowGuestBookMain* main = Main();
      std::optional<GuestBookJson> body = BuildBody(false);
      if (!main || !body) return;
      SummaryLog(kSummary_writeContentToMyGuestBook);
      Queue("QmRequest.GuestBook_Modify", QmRequestGuestBook::GuestBook_Modify(Target_GuestBookId, std::move(*body), false));
      return;
    }
    case GuestBookEditType::NONE:
      return;
  }
}

// A new notice replaces the old one once the server has taken it: the old row stays until then.
void QmUIWindowGuestBookWrite::AskNotice() {
  QmUIWindowGuestBookMain* main = Main();
  if (!main || (box_ && !box_->IsClosed())) return;
  // Fixed when the question is asked, so the answer is judged by the question the player saw, even
  // if the loaded book changes meanwhile.
  const bool replaces = CDGuestBookReplies::Get()->Loaded().hasNotice;
  rt::Ref<QmUIWindowGuestBookWrite> self = this;
  box_ = QmString::MsgBox(replaces ? Ref_MessageBox::Guestbook_Notice_Change_Ask : Ref_MessageBox::Guestbook_Notice_Ask,
                          [self, replaces](QmMsgBox&, QmMsgBoxAnswer answer) {
                            QmUIWindowGuestBookWrite* w = self.Get();
                            if (!w) return;
                            w->box_.reset();
                            if (answer != QmMsgBoxAnswer::OkYes) return;
                            QmUIWindowGuestBookMain* main = w->Main();
                            // If the player agreed to replace a notice but its row has gone in the
                            // meantime, nothing is sent. For a first notice, replaces is false and
                            // the row isn't looked for.
                            if (!main || (replaces && !main->HasNoticeRow())) return;
                            w->SendEntry("NOTICE");
                          });
}

// The main window supplies hostId and myId, so nothing can be sent without it. This window stays
// open until the answer arrives.
void QmUIWindowGuestBookWrite::SendEntry(const char* type) {
  QmUIWindowGuestBookMain* main = Main();
  std::optional<GuestBookJson> body = BuildBody(false);
  if (!main || !body) return;
  SummaryLog(kSummary_writeContentToMyGuestBook);
  Queue("QmRequest.GetGuestBook_Write",
        QmRequestGuestBook::GetGuestBook_Write(main->hostId, main->myId, std::move(*body), type, false));
}

void QmUIWindowGuestBookWrite::SendReply() {
  // The target is empty until InitComment or InitModify sets it, and again after hiding.
  if (Target_GuestBookId.empty() || InputText().empty()) return;
  std::optional<GuestBookJson> body = BuildBody(true);
  // IsLive is tested after the body is built, so a forbidden word still gets its box on other
  // network kinds, though no reply is logged or queued there.
  if (!body || !IsLive()) return;
  SummaryLog(kSummary_writeCommentToMyGuestBook);
  // Both requests take the entry's id; EditType alone decides whether the reply is new or changed.
  if (EditType == GuestBookEditType::MODIFY_COMMENT)
    Queue("QmRequest.GetGuestBook_Comment_Modify",
          QmRequestGuestBook::GetGuestBook_Comment_Modify(Target_GuestBookId, std::move(*body)));
  else
    Queue("QmRequest.GetGuestBook_Comment_Write",
          QmRequestGuestBook::GetGuestBook_Comment_Write(Target_GuestBookId, std::move(*body)));
}

void QmUIWindowGuestBookWrite::OnRegistGuestbookComplete(int32_t result, const std::shared_ptr<GuestBook>& entry) {
  // The connection in OnAwakeUI passes 200. Any other result leaves the window open with its text,
  // so the player can try again.
  if (result != 200) {
    QmString::MsgBox(Ref_MessageBox::Guestbook_Write_Failed);
    return;
  }
  QmString::MsgBox(Ref_MessageBox::Guestbook_Write_Success);
  if (QmUIWindowGuestBookMain* main = Main(); main && entry) {
    // The signal hands out a shared entry, so the writer's data is filled into a copy.
    auto added = std::make_shared<GuestBook>(*entry);
    QmGuestBookFillOwnWriter(*added);
    // The removal goes first, so the row taken out is the old notice and not the one about to be
    // added.
    if (added->type == GuestBook::Type::NOTICE) main->RemoveNotice();
    main->AddOneGuestBookData(added);
  }
  CloseWindow();
}

void QmUIWindowGuestBookWrite::OnModifyGuestbookComplete(const ModifyGuestBookRes& res) {
  QmGuestBookShowModifyAnswer(Main(), res);
  // Closes after a refused edit too, unlike a failed write, which keeps the window open.
  CloseWindow();
}

// ---- Another player's book ----

QmUIWindowGuestBookFriendWrite::QmUIWindowGuestBookFriendWrite() = default;

rt::ui::UIToggle* QmUIWindowGuestBookFriendWrite::Toggle() const { return Toggle_Secret.Get(); }

std::string QmUIWindowGuestBookFriendWrite::CloseText() const {
  return Input_Message && Input_Message->label ? Input_Message->label->text() : std::string();
}

void QmUIWindowGuestBookFriendWrite::InitByFriendId(const std::string& friendId, const std::string& friendName) {
  const bool inFriendHome = ShownFieldType() == FieldType::FriendHome;
  // An id is required unless the player stands in a friend's home, where the visited profile can
  // supply it.
  if (friendId.empty() && !inFriendHome) return;
  if (!IsShowWindow()) ShowWindow();
  const CDProfile* visited = VisitedProfile();
  QmUIWindowGuestBookMain* main = Main();
  // OnSubmit and SendEntry read the addressed book from hostId, so it is set here before anything
  // can be sent. The passed id wins: with friendId "7" while visiting "9", hostId becomes "7".
  // With neither id nor visited profile it stays unchanged.
  if (main) {
    if (!friendId.empty())
      main->hostId = friendId;
    else if (visited)
      main->hostId = visited->UserID().value_or("");
  }
  EditType = GuestBookEditType::WRITE;
  SetToggle(true, false);
  PrepareInput("");
  // The title names another player, so it is left alone when the book turns out to be the player's
  // own.
  if (!main || main->myId == main->hostId) return;
  // The passed name wins over the visited nickname. If the title string is missing, the pattern
  // falls back to "{0}" and the title is the bare name.
  const std::string name = !friendName.empty() ? friendName : (visited ? visited->NickName().value_or("") : "");
  // The nickname is the friend's own text: shown as typed, never read as markup.
  CDGuestBookWrite::Get()->SetTitleText(rt::Format(QmString::Get(Ref_UIString::Title_Guestbook_Other).value_or("{0}"),
                                                   {rt::ui::UIText::EscapeSymbols(name)}));
}

void QmUIWindowGuestBookFriendWrite::InitModify(const std::shared_ptr<GuestBook>& entry) {
  // Outside a friend's home the call does nothing and doesn't even show the window.
  if (!entry || ShownFieldType() != FieldType::FriendHome) return;
  if (!IsShowWindow()) ShowWindow();
  const std::string title = QmString::Get(Ref_GameString::Title_Guestbook_Modify).value_or("");
  SetTitle(title);
  // InitByFriendId puts the friend's name into the context's title, so an edit has to overwrite
  // that one as well as the label.
  CDGuestBookWrite::Get()->SetTitleText(title);
  Target_GuestBookId = Str(entry->guestBookId);
  EditType = GuestBookEditType::MODIFY;
  // Here the toggle stands for PRIVATE. It is visible, but OnClickToggle refuses to flip it in
  // MODIFY.
  SetToggle(true, entry->type == GuestBook::Type::PRIVATE);
  PrepareInput(BodyText(entry->content));
}

void QmUIWindowGuestBookFriendWrite::OnSubmit() {
  QmUIWindowGuestBookMain* main = Main();
  if (!main) return;
  if (EditType == GuestBookEditType::MODIFY) {
    std::optional<GuestBookJson> body = BuildBody(false);
    if (!body) return;
    SummaryLog(kSummary_writeContentToFriendGuestBook);
    Queue("QmRequest.GuestBook_Modify", QmRequestGuestBook::GuestBook_Modify(Target_GuestBookId, std::move(*body), true));
    return;
  }
  if (EditType != GuestBookEditType::WRITE) return;
  // Only new entries are checked for a block, before the body is built; an edit has already
  // returned above.
  if (CDFriend::Get()->IsBlockerOrvikFriend(main->hostId)) {
    if (box_ && !box_->IsClosed()) return;
    rt::Ref<QmUIWindowGuestBookFriendWrite> self = this;
    box_ = QmString::MsgBox(Ref_MessageBox::Blocked_User_Visit_Failed, [self](QmMsgBox&, QmMsgBoxAnswer answer) {
      // The box is released on either answer. Going to the own room doesn't use the window, so it
      // works even after the window is gone.
      if (QmUIWindowGuestBookFriendWrite* w = self.Get()) w->box_.reset();
      if (answer != QmMsgBoxAnswer::OkYes) return;
      if (QmUIWindowFriendRoomTop* top = QmUIMode::WindowFriendRoomTop()) top->OnMyRoom();
    });
    return;
  }
  SendEntry();
}

void QmUIWindowGuestBookFriendWrite::SendEntry() {
  QmUIWindowGuestBookMain* main = Main();
  std::optional<GuestBookJson> body = BuildBody(false);
  if (!main || !body) return;
  SummaryLog(kSummary_writeContentToFriendGuestBook);
  // The toggle is read at this moment: on sends PRIVATE, off sends GENERAL.
  Queue("QmRequest.GetGuestBook_Write", QmRequestGuestBook::GetGuestBook_Write(main->hostId, main->myId, std::move(*body),
                                                                               ToggleOn() ? "PRIVATE" : "GENERAL", true));
}

void QmUIWindowGuestBookFriendWrite::OnRegistGuestbookComplete(int32_t result, const std::shared_ptr<GuestBook>&) {
  if (result != 200) {
    QmString::MsgBox(Ref_MessageBox::Guestbook_Write_Failed);
    return;
  }
  QmString::MsgBox(Ref_MessageBox::Guestbook_Write_Success);
  // The returned entry isn't used. The book is loaded again, where the own-book window inserts the
  // new row itself.
  if (QmUIWindowGuestBookMain* main = Main()) main->OnRefresh();
  CloseWindow();
}

void QmUIWindowGuestBookFriendWrite::OnModifyGuestbookComplete(const ModifyGuestBookRes& res) {
  QmGuestBookShowModifyAnswer(Main(), res);
  CloseWindow();
}
