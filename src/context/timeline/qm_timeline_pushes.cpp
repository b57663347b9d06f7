/*
 * Registers the handler for the login counters push, which spreads the counts over the timeline,
 * the menu and the guest book, or does nothing without login info.
 */
#include "context/timeline/qm_timeline_pushes.h"

#include "context/menu/cd_main_menu.h"
#include "context/social/cd_guest_book.h"
#include "context/timeline/cd_timeline.h"
#include "network/messages/push_messages.h"
#include "network/qm_game_server_message.h"

void QmTimelinePushes::Install() {
  QmGameServerMessage::Get()->SetHandler<TimelineInfoGsm>(&Recv_TimelineInfoGsm);
}

void QmTimelinePushes::Recv_TimelineInfoGsm(const TimelineInfoGsm& message) {
  if (!message.loginInfo) return;
  const LoginInfo& info = *message.loginInfo;
  CDTimeline::Get()->OnTimelineInfo(info.playerNoticeCount, info.timelineUnreadCount);
  CDMainMenu* menu = CDMainMenu::Get();
  menu->SetTimelineAlarmCount(info.playerNoticeCount + info.timelineUnreadCount);
  CDGuestBook* book = CDGuestBook::Get();
  book->OnTimelineInfo(info.guestBookUnreadCount, info.guestBookNoticeCount, info.guildBoardUnreadCount);
  // Both terms are read back after the updates above: if the guest book reports 4 and the timeline
  // alarm is 5, the badge gets 9.
  menu->SetSocialAlarmCount(book->UnreadCount() + menu->TimelineAlarmCount());
}
