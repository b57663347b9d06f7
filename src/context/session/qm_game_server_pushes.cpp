/*
 * Routes each server push to the context that holds the matching part of the player state. Install
 * ties one message type to one static handler, and the handlers keep no state of their own. Those
 * for shop, friends, requests, market and guest book go to singletons, while those for
 * achievements, food, quests and tutorials go through ClientData::MyUser and do nothing to the
 * user's data when there is no user or the part is missing.
 */
#include "context/session/qm_game_server_pushes.h"

#include "context/achievement/cd_achievement.h"
#include "context/client_data.h"
#include "context/home/cd_home.h"
#include "context/quest/cd_quest.h"
#include "context/quest/cd_tutorial.h"
#include "context/shop/cd_shop.h"
#include "context/social/cd_friend.h"
#include "context/social/cd_guest_book.h"
#include "context/trade/cd_market.h"
#include "context/trade/cd_request.h"
#include "context/user/cd_user.h"
#include "network/messages/push_messages.h"
#include "network/qm_game_server_message.h"

void QmGameServerPushes::Install() {
  QmGameServerMessage* dispatch = QmGameServerMessage::Get();
  dispatch->SetHandler<GoodsDiscountRateInfoGsm>(&Recv_GoodsDiscountRateInfos);
  dispatch->SetHandler<FriendInfosGsm>(&Recv_FriendInfos);
  dispatch->SetHandler<BlockingIdsGsm>(&Recv_BlockingIds);
  dispatch->SetHandler<BlockerIdsGsm>(&Recv_BlockerIds);
  dispatch->SetHandler<UserRequestResultGsm>(&Recv_UserRequestResult);
  dispatch->SetHandler<UserMarketSalesGsm>(&Recv_UserMarketSales);
  dispatch->SetHandler<FoodInfosGsm>(&Recv_FoodInfosGsm);
  dispatch->SetHandler<UserAchievementInfoGsm>(&Recv_UserAchievementInfo);
  dispatch->SetHandler<UserTutorialsGsm>(&Recv_UserTutorials);
  dispatch->SetHandler<GuestBookInfoGsm>(&Recv_GuestBookInfoGsm);
  dispatch->SetHandler<AddedUserQuestGsm>(&Recv_AddedUserQuestGsm);
}

void QmGameServerPushes::Recv_GoodsDiscountRateInfos(const GoodsDiscountRateInfoGsm& message) {
  // An absent map is passed on too; CDShop turns it into an empty one, which clears the earlier
  // rates.
  CDShop::Get()->SetDisCountInfosFromServer(message.goodsDiscountRateInfo);
}

void QmGameServerPushes::Recv_FriendInfos(const FriendInfosGsm& message) {
  CDFriend* friends = CDFriend::Get();
  friends->SetNpcFriends(message.npcs);
  friends->SetOrvikFriend(message.friendInfos);
}

void QmGameServerPushes::Recv_BlockingIds(const BlockingIdsGsm& message) {
  CDFriend::Get()->SetBlockOrvikPlayerIds(message.blockingIds);
}

void QmGameServerPushes::Recv_BlockerIds(const BlockerIdsGsm& message) {
  CDFriend::Get()->SetBlockerOrvikPlayerIds(message.blockerIds);
}

void QmGameServerPushes::Recv_UserRequestResult(const UserRequestResultGsm& message) {
  const UserRequestResult* result = message.userRequestResult.get();
  // A push without a result leaves the board's requests and its object as they are.
  if (!result) return;
  CDRequest* board = CDRequest::Get();
  board->SetOrvikMyRequests(result->myRequests, result->friendRequests, result->npcRequests);
  // The board's object is found again on the field, with the new requests' pictures.
  board->SetRequestBoardObject(nullptr);
  board->ChangeAnimObject();
}

void QmGameServerPushes::Recv_UserMarketSales(const UserMarketSalesGsm& message) {
  CDMarket::Get()->SetOrvikMySales(message.sales);
}

void QmGameServerPushes::Recv_UserAchievementInfo(const UserAchievementInfoGsm& message) {
  // Set before the user check, so the arrival of the push is recorded even when there is no user
  // to take its records.
  QmCollectionFlags::hasAchieveGSM = true;
  CDUser* user = ClientData::MyUser();
  if (!user) return;
  if (user->Achievement) user->Achievement->SetByOrvik(message.userAchievementInfo.get());
  // Comes after SetByOrvik so that the pushed records are handed over before the check runs;
  // skipped once the success flag is set.
  if (!QmCollectionFlags::Success_Update_Collection_Achieve) user->CheckCollectionAchievement(false, false);
}

void QmGameServerPushes::Recv_FoodInfosGsm(const FoodInfosGsm& message) {
  CDUser* user = ClientData::MyUser();
  if (!user || !user->Home) return;
  // Keeps "no list" apart from "empty list": the first reaches SetFoodInfo as null, the second as
  // a pointer to zero rows. The rows are a local copy that ends with this call.
  FoodRows rows = message.foodInfos.value_or(FoodRows{});
  user->Home->SetFoodInfo(message.foodInfos ? &rows : nullptr, true);
}

void QmGameServerPushes::Recv_GuestBookInfoGsm(const GuestBookInfoGsm& message) {
  if (!message.recentGuestBooks) return;
  auto& recent = CDGuestBook::Get()->recentGuestBooks;
  // Entries are appended behind those already held, with no check for duplicates, so a repeated
  // push repeats its entries.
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
