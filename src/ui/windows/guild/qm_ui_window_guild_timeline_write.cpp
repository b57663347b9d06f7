/*
 * SetWriteUserArticle prepares the shared CDTimelineWrite context and shows the window, and each
 * edit then reports the typed text to that context. Sending checks the text, takes the
 * bWriteEnable lock and starts SendRoutine; success is not returned by the routine but heard
 * through OnArticleStored, which sets stored_ and closes the window. SendRoutine reads stored_
 * after the request, so the signal has to come before the request ends. Hiding resets everything
 * for the next post.
 */
#include "ui/windows/guild/qm_ui_window_guild_timeline_write.h"

#include <algorithm>
#include <optional>

#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/controls/ui_input.h"
#include "runtime/ui/widgets/ui_label.h"
#include "context/client_data.h"
#include "context/profile/cd_profile.h"
#include "context/social/cd_timeline_write.h"
#include "context/user/cd_user.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "context/guild/cd_guild_board.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/tables/ref_game_string.h"
#include "gamedata/tables/ref_message_box.h"
#include "gamedata/tables/ref_ui_string.h"
#include "network/messages/guild_board_messages.h"
#include "network/qm_server_constants.h"
#include "requests/qm_request_guild_board.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui/windows/timeline/qm_composer_text.h"
#include "ui/windows/timeline/qm_ui_window_timeline_write.h"

RT_RECORD(QmUIWindowGuildTimeLineWrite, QmUIWindow, RT_FIELD(laContent), RT_FIELD(InputContent), RT_FIELD(ScrollView))
QM_UI_WINDOW_REGISTER(WindowGuildTimeLineWrite, Guild_Timeline_Write, QmUIWindowGuildTimeLineWrite)

using namespace Quenmar::GameData;

#define QM_UI_GUILD_TIMELINE_WRITE_METHODS(X) X(OnClickWriteGameFeedArticle) X(OnClickClose)
// OnChangeInput is in the name list but not in the method list, because it takes a label; the
// constructor registers it by hand.
#define QM_UI_GUILD_TIMELINE_WRITE_MESSAGES(X) QM_UI_GUILD_TIMELINE_WRITE_METHODS(X) X(OnChangeInput)
RT_MESSAGE_NAMES(QmUIGuildTimelineWriteMessages, QM_UI_GUILD_TIMELINE_WRITE_MESSAGES)
RT_REGISTER_MESSAGE_NAMES(QM_UI_GUILD_TIMELINE_WRITE_MESSAGES)

namespace {

CDTimelineWrite& Context() { return *CDTimelineWrite::Get(); }
int32_t BodyMax() { return QmServerConstants::Get()->TIMELINE_BODY_TEXT_MAX(); }

// Empty when there is no user, no profile or no guild id.
std::string OwnGuildId() {
  CDUser* me = ClientData::MyUser();
  return me && me->Profile ? me->Profile->GuildID().value_or("") : std::string();
}

}  // namespace

QmUIWindowGuildTimeLineWrite::QmUIWindowGuildTimeLineWrite() {
  RT_MESSAGE_METHODS(QmUIGuildTimelineWriteMessages, QM_UI_GUILD_TIMELINE_WRITE_METHODS);
  // The message's own payload is ignored and the content label passed in its place.
  RegisterMessage(std::string(QmUIGuildTimelineWriteMessages::OnChangeInput),
                  [this](const std::any&) { OnChangeInput(laContent.Get()); });
}

void QmUIWindowGuildTimeLineWrite::OnAwakeUI() {
  // Connected once and kept while hidden, so a post stored after the window was closed is still
  // noted.
  heard_ = CDGuildBoardLists::Get()->OnArticleStored().Connect([this](const std::shared_ptr<GuildBoard>&) { OnWriteStored(); });
  Init();
  if (InputContent) InputContent->characterLimit = BodyMax();
  SetContext(std::shared_ptr<rt::binding::Context>(std::shared_ptr<void>(), CDTimelineWrite::Get()));
}

// Runs on awake, before each new post and after hiding, so it must work whether or not the window
// is shown.
void QmUIWindowGuildTimeLineWrite::Init() {
  Context().Init();
  GameFeed = kUserArticle;
  if (laContent) laContent->SetText("");
  bWriteEnable = true;
}

void QmUIWindowGuildTimeLineWrite::SetWriteUserArticle() {
  // Init has to come first: it resets the context, and after StartUserArticle it would wipe the
  // preparation that IsWrite asks for on sending.
  Init();
  Context().StartUserArticle();
  ShowWindow();
}

void QmUIWindowGuildTimeLineWrite::OnShowAfter() {
  if (ScrollView) ScrollView->GetTransform()->SetLocalPosition({0, 0, 0});
  // The whole allowance is free again because the field is emptied just below.
  Context().SetRemainText(BodyMax());
  if (InputContent) {
    InputContent->SetValue("");
    InputContent->SetSelected(true);
    if (InputContent->label)
      InputContent->label->SetText(QmString::Get(Ref_GameString::Timeline_Write_Default).value_or(""));
  }
  bWriteEnable = true;
  stored_ = false;
  // Paired with Window_Show in OnHideAfter, which puts the top bar's sub-state back.
  QmTimelineRoomTopSubState("Hud_Top_Disable");
}

void QmUIWindowGuildTimeLineWrite::OnHideAfter() {
  Init();
  QmTimelineRoomTopSubState("Window_Show");
  // A close question still open would otherwise outlive the window it asks about.
  if (closeBox_) {
    closeBox_->Dismiss();
    closeBox_.reset();
  }
}

std::string QmUIWindowGuildTimeLineWrite::TypedText() const {
  // The content label comes first, then the input's own label; null when neither exists.
  const rt::ui::UILabel* label = laContent ? laContent.Get() : (InputContent ? InputContent->label.Get() : nullptr);
  return QmComposerText::Typed({InputContent.Get()}, label);
}

void QmUIWindowGuildTimeLineWrite::OnChangeInput(rt::ui::UILabel*) {
  if (InputContent) {
    std::string value = InputContent->value();
    // A post is a single line. Each break character becomes one space, so a carriage return plus
    // line feed gives two. The value is set only when a break was found, so a change message
    // raised by SetValue itself finds none and goes no further.
    if (value.find_first_of("\r\n") != std::string::npos) {
      std::replace(value.begin(), value.end(), '\n', ' ');
      std::replace(value.begin(), value.end(), '\r', ' ');
      InputContent->SetValue(value);
    }
  }
  // Read after the replacement, so the remaining count fits the text now in the field.
  Context().OnEdit(TypedText());
  EventExecuteUpdateInfo();
}

void QmUIWindowGuildTimeLineWrite::OnClickClose() {
  // Remaining against maximum shows whether anything was typed: 500 left of 500 is an untouched
  // field. The box is kept in closeBox_ so that OnHideAfter can dismiss it.
  QmComposerText::CloseOrAsk(this, closeBox_, Context().RemainText(), BodyMax());
}

void QmUIWindowGuildTimeLineWrite::OnClickWriteGameFeedArticle() {
  if (!bWriteEnable) return;
  // The lock is taken before the checks, so a second click cannot send the post twice. Every exit
  // that sends nothing has to give it back.
  bWriteEnable = false;
  // Only a prepared text post is sent; the button stays usable either way.
  if (!Context().IsWrite()) {
    bWriteEnable = true;
    return;
  }
  std::optional<std::string> sendable = QmComposerText::Sendable(TypedText());
  if (!sendable) {
    bWriteEnable = true;
    return;
  }
  std::string content = std::move(*sendable);
  // True means the text contains a forbidden word; the player is told, and the text stays for
  // editing.
  if (UIForbiddenWordSeam().Get()(content)) {
    QmString::MsgBox(Ref_MessageBox::Cannot_Write_Ngword);
    bWriteEnable = true;
    return;
  }
  sending_ = true;
  // Cleared before the request starts, so that a store heard earlier is not taken for the success
  // of this one.
  stored_ = false;
  if (!QmTask::Get()->Request(QmNamedRoutine{"QmRequest.Guild_Timeline_WriteUserArticle",
                                             SendRoutine(this, OwnGuildId(), std::move(content))})) {
    // A request that was not taken never runs SendRoutine to its end, so its clean-up is done
    // here.
    sending_ = false;
    bWriteEnable = true;
  }
}

// The guild id and text are passed by value and live in the coroutine, so clearing the input does
// not touch the post on its way.
rt::Routine QmUIWindowGuildTimeLineWrite::SendRoutine(rt::Ref<QmUIWindowGuildTimeLineWrite> self, std::string guildId,
                                                      std::string content) {
  auto req = std::make_shared<WriteGuildBoardReq>();
  req->guildId = std::move(guildId);
  req->content = std::move(content);
  rt::Routine send = QmRequestGuildBoard::_Guild_Timeline_WriteUserArticle(req);
  co_await send;
  QmUIWindowGuildTimeLineWrite* w = self.Get();
  // The window may have been destroyed while the request was out.
  if (!w) co_return;
  w->sending_ = false;
  // A refused post keeps its text: the player may send it again.
  if (!w->stored_) w->bWriteEnable = true;
}

void QmUIWindowGuildTimeLineWrite::OnWriteStored() {
  // Set before closing and even when the window is already hidden. After a stored post SendRoutine
  // leaves the lock alone; it is Init, called on hiding, that opens it again.
  stored_ = true;
  if (IsShowWindow()) CloseWindow();
}
