/*
 * Builds a callback that hands today's heart count to the top bar, or drops it when there is none.
 */
#include "ui/windows/social/qm_friend_room_top_hearts.h"

#include "ui/windows/social/qm_ui_window_friend_room_top.h"

QmFriendRoomTopHearts MakeQmFriendRoomTopHearts() {
  return [](const UserHarvestFriendHeart& info, int32_t count) {
    if (QmUIWindowFriendRoomTop* bar = QmUIWindowFriendRoomTop::Get()) bar->UpdateTodayHeartCount(info, count);
  };
}
