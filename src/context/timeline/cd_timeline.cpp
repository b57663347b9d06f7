/*
 * Turns server counts, comment edits and menu openings into the bindable properties the timeline
 * windows show. CDTimeline and CDTimelineSetting are singletons, reset together at the context
 * stage. The login push handler writes the timeline, menu and guest book counters first, and only
 * then has the social badge summed from them.
 */
#include "context/timeline/cd_timeline.h"

#include <algorithm>

#include "context/context_singleton.h"
#include "context/menu/cd_main_menu.h"
#include "context/social/cd_guest_book.h"
#include "context/timeline/qm_timeline_pushes.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/tables/ref_ui_string.h"
#include "network/messages/push_messages.h"
#include "network/qm_game_server_message.h"
#include "network/qm_server_constants.h"
#include "runtime/base/members.h"
#include "runtime/base/utf16.h"
#include "assets/qm_reset_stage.h"

using namespace Quenmar::GameData;

RT_RECORD(CDTimeline, rt::binding::Context, QM_BIND_FIELD(IsArticleEmpty), QM_BIND_FIELD(IsNoticeEmpyt),
          QM_BIND_FIELD(Refresh), QM_BIND_FIELD(NoticeCount), QM_BIND_FIELD(NewArticleCount), QM_BIND_FIELD(SelectTag),
          QM_BIND_FIELD(LoveUserCount), QM_BIND_FIELD(RemainText), QM_BIND_FIELD(IsWrite),
          QM_BIND_FIELD(IsWriteComment), QM_BIND_FIELD(IsShowWriteComment), QM_BIND_FIELD(Sympathy_title),
          QM_BIND_FIELD(Sympathy_ea), QM_BIND_FIELD(IsSympathyIcon))
RT_RECORD(CDTimelineSetting, rt::binding::Context, QM_BIND_FIELD(IsShare), QM_BIND_FIELD(IsDelete),
          QM_BIND_FIELD(IsHide), QM_BIND_FIELD(IsReport))

CDTimeline* CDTimeline::Get() { return QmContextSingleton<CDTimeline>::Get(); }
CDTimelineSetting* CDTimelineSetting::Get() { return QmContextSingleton<CDTimelineSetting>::Get(); }

namespace {
void ResetTimelineSingletons() {
  QmContextSingleton<CDTimeline>::Reset();
  QmContextSingleton<CDTimelineSetting>::Reset();
}
}  // namespace
RT_GLOBAL_RESET(kQmResetStageContext, "ResetTimelineSingletons", &ResetTimelineSingletons)

void CDTimeline::OnTimelineInfo(int32_t playerNoticeCount, int32_t unreadTimelineCount) {
  SetNoticeCount(playerNoticeCount);
  SetNewArticleCount(unreadTimelineCount);
}

// New articles count as seen once the window opens, while the notice count stays until the notice
// list is read.
void CDTimeline::OnMainWindowShow() {
  SetRefresh(true);
  SetNewArticleCount(0);
}

void CDTimeline::ResetCommentInput() {
  SetRemainText(QmServerConstants::Get()->TIMELINE_REPLY_TEXT_MAX());
  SetIsWriteComment(false);
}

void CDTimeline::SetCommentText(const std::string& text) {
  std::string flat = text;
  // Each break becomes exactly one space, so the length stays the same and "\r\n" still uses up
  // two.
  std::replace(flat.begin(), flat.end(), '\n', ' ');
  std::replace(flat.begin(), flat.end(), '\r', ' ');
  // With a limit of 100, a length of 30 leaves 70 and a length of 120 leaves 0, not -20.
  SetRemainText(std::max(0, QmServerConstants::Get()->TIMELINE_REPLY_TEXT_MAX() - rt::Utf16Length(flat)));
  // Empty text and "\n \r" (three spaces by now) give false; a tab is not a space, so it counts as
  // text.
  SetIsWriteComment(flat.find_first_not_of(' ') != std::string::npos);
}

// LoveUserCount carries the total for shares as well as likes; the flag changes only the icon, the
// title and the unit text.
void CDTimeline::SetSympathyList(bool isShareList, int32_t totalCount) {
  SetLoveUserCount(totalCount);
  SetIsSympathyIcon(!isShareList);
  SetSympathy_title(QmString::Get(isShareList ? Ref_UIString::Btn_post_share : Ref_UIString::Btn_sympathy));
  SetSympathy_ea(QmString::Get(isShareList ? Ref_UIString::Title_Count : Ref_UIString::Title_Quantity_unit_01));
}

namespace {
bool IsAdmin(Article::Type type) { return type == Article::Type::ADMIN_TEXT || type == Article::Type::ADMIN_IMAGE; }
}  // namespace

// Every flag is written, because the singleton still holds what the last opened menu left. An own
// ADMIN_TEXT article ends with all four false; someone else's can be hidden but not reported.
void CDTimelineSetting::SetByTimelineArticle(bool isOwn, Article::Type type) {
  SetIsShare(false);
  SetIsDelete(isOwn && !IsAdmin(type));
  SetIsHide(!isOwn);
  SetIsReport(!isOwn && !IsAdmin(type));
}

void CDTimelineSetting::SetByComment(bool isOwn) {
  SetIsShare(false);
  SetIsDelete(isOwn);
  SetIsHide(!isOwn);
  SetIsReport(!isOwn);
}

void CDTimelineSetting::SetByGuildBoardArticle(bool isOwn) {
  SetIsShare(false);
  SetIsDelete(isOwn);
  SetIsHide(false);
  SetIsReport(false);
}

// Sums counts that are already stored, so call it after they are updated. Without a guest book its
// share is 0; without a menu nothing is written.
void QmRecountSocialAlarm() {
  CDMainMenu* menu = CDMainMenu::Get();
  const CDGuestBook* book = CDGuestBook::Get();
  if (menu) menu->SetSocialAlarmCount((book ? book->UnreadCount() : 0) + menu->TimelineAlarmCount());
}

void QmTimelinePushes::Install() {
  QmGameServerMessage::Get()->SetHandler<TimelineInfoGsm>(&Recv_TimelineInfoGsm);
}

void QmTimelinePushes::Recv_TimelineInfoGsm(const TimelineInfoGsm& message) {
  // A push without login info leaves all the counters as they were.
  if (!message.loginInfo) return;
  const LoginInfo& info = *message.loginInfo;
  CDTimeline::Get()->OnTimelineInfo(info.playerNoticeCount, info.timelineUnreadCount);
  CDMainMenu* menu = CDMainMenu::Get();
  // 2 notices and 3 unread articles make a timeline alarm of 5.
  menu->SetTimelineAlarmCount(info.playerNoticeCount + info.timelineUnreadCount);
  CDGuestBook* book = CDGuestBook::Get();
  book->OnTimelineInfo(info.guestBookUnreadCount, info.guestBookNoticeCount, info.guildBoardUnreadCount);
  // Comes last because it reads back the menu and guest book counts set above.
  QmRecountSocialAlarm();
}
