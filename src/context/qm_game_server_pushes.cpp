/*
 * Routes four kinds of server push into the player state. Install binds one static handler to each
 * message type; a handler then looks up the current user and the part it changes, and drops the
 * push when either is null. The guest book is the exception, reached through its own singleton.
 */
#include "context/qm_game_server_pushes.h"

#include "context/client_data.h"
#include "context/home/cd_home.h"
#include "context/quest/cd_quest.h"
#include "context/quest/cd_tutorial.h"
#include "context/social/cd_guest_book.h"
#include "context/user/cd_user.h"
#include "network/messages/push_messages.h"
#include "network/qm_game_server_message.h"

void QmGameServerPushes::Install() {
  QmGameServerMessage* dispatch = QmGameServerMessage::Get();
  dispatch->SetHandler<FoodInfosGsm>(&Recv_FoodInfosGsm);
  dispatch->SetHandler<GuestBookInfoGsm>(&Recv_GuestBookInfoGsm);
  dispatch->SetHandler<AddedUserQuestGsm>(&Recv_AddedUserQuestGsm);
  dispatch->SetHandler<UserTutorialsGsm>(&Recv_UserTutorials);
}

void QmGameServerPushes::Recv_FoodInfosGsm(const FoodInfosGsm& message) {
  CDUser* user = ClientData::MyUser();
  if (!user || !user->Home) return;
  // SetFoodInfo takes a pointer, so the rows go into a local that outlives the call; a push
  // without rows is passed on as null, not as an empty list.
  FoodRows rows = message.foodInfos.value_or(FoodRows{});
  user->Home->SetFoodInfo(message.foodInfos ? &rows : nullptr, true);
}

void QmGameServerPushes::Recv_GuestBookInfoGsm(const GuestBookInfoGsm& message) {
  if (!message.recentGuestBooks) return;
  auto& recent = CDGuestBook::Get()->recentGuestBooks;
  for (const auto& entry : *message.recentGuestBooks) recent.push_back(entry);
}

void QmGameServerPushes::Recv_AddedUserQuestGsm(const AddedUserQuestGsm& message) {
  CDUser* user = ClientData::MyUser();
  if (!user || !user->Quest) return;
  user->Quest->SetQuestInfo(message.addedUserQuests);
}

void QmGameServerPushes::Recv_UserTutorials(const UserTutorialsGsm& message) {
  CDUser* user = ClientData::MyUser();
  if (!user || !user->Tutorial) return;
  user->Tutorial->SetByOrvik(message.userTutorials);
}
