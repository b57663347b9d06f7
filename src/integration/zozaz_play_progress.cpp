// The analytics reporters of lucky-box draws, daily missions and visits. Called after a
// successful response and before it is applied; a missing first row records nothing and skips
// the upload.

#include "context/client_data.h"
#include "context/inventory/cd_inventory.h"
#include "context/inventory/cd_inventory_item.h"
#include "context/user/cd_user.h"
#include "gamedata/items/item_data.h"
#include "gamedata/pets_shops/lucky_box_info.h"
#include "gamedata/world/achieve_info_table.h"
#include "gamedata/world/daily_mission_info_table.h"
#include "gamedata/world/quest_info_table.h"
#include "gamedata/world/quest_step_table.h"
#include "integration/zozaz_play_manager.h"
#include "network/messages/quest_messages.h"
#include "network/messages/shared_records.h"
#include "network/messages/shop_messages.h"
#include "runtime/base/enum_names.h"

using namespace Quenmar::GameData;

// Each map entry goes to the two-argument overload and becomes its own event, so an id with no
// item row is dropped there without stopping the rest. An empty map records nothing.
void ZozazPlayManager::TPStash_DismissItem(const std::map<int32_t, int32_t>& stackitems) {
  for (const auto& [itemId, count] : stackitems) TPStash_DismissItem(itemId, count);
}

// A unique item arrives only as its key, so the item id has to be read from the player's
// inventory. This works only while the inventory still holds the item; once it has been removed,
// the lookup finds nothing and no event is recorded. The quantity is 1 because a key names one
// item.
void ZozazPlayManager::TPStash_DismissUniqItem(int64_t itemKey) {
  CDUser* user = ClientData::MyUser();
  if (!user || !user->Inventory) return;
  auto item = user->Inventory->GetUniqItemByUniqueKey(itemKey);
  if (!item) return;
  TPStash_DismissItem(item->Item_ID(), 1);
}

// The three events form a chain: the bonus, the box that came from the bonus, and the reward that
// came from the box. Each from_entity names the step before it, so the order and the shared box
// name tie them together.
void ZozazPlayManager::TPStashMachine_BuyLuckyBox_Free(const BuyFreeLuckyBoxReq& req, const BuyFreeLuckyBoxRes& res,
                                                       const UserMoney*) {
  const DBC_LuckyBoxInfo* box = DBC_LuckyBoxInfo::GetData(req.luckyBoxId, false);
  if (!box) return;
  const std::string name = box->LBName();
  TPStash_GetBonus(name, bonus_category_slug_luckybox);
  TPStash_GetRandomBox(name, 1, "GetBonus", bonus_category_slug_luckybox, from_slug_luckybox_free);
  TPStash_GetRandomBoxReward(res.rewardId, "OpenRandomBox", bonus_category_slug_luckybox, name);
  UploadData();
}

// Records the tickets spent, then the boxes gained, then one reward event per drawn id, and
// uploads them together at the end.
void ZozazPlayManager::TPStashMachine_BuyLuckyBox_Ticket(const BuyLuckyBoxTicketReq& req,
                                                         const BuyLuckyBoxTicketRes& res, const UserMoney*) {
  const DBC_LuckyBoxInfo* box = DBC_LuckyBoxInfo::GetData(req.luckyBoxId, false);
  // The ticket row is looked up only when the box row exists, so a null ticket covers both misses
  // and the single check below is enough to use box as well.
  const DBC_ItemData* ticket = box ? DBC_ItemData::GetData(box->LBTicketItemId(), false) : nullptr;
  if (!ticket) return;
  const std::string name = box->LBName();
  // The table gives tickets per draw, so the total is that number times the draws: 3 tickets at a
  // count of 10 records 30. The widening comes before the multiplication so that the product is
  // computed in 64 bits.
  TPStash_UseItem(req.ticketItemId, static_cast<int64_t>(box->LBTicketItemCnt()) * req.count, "GetRandomBox",
                  bonus_category_slug_luckybox, name);
  TPStash_GetRandomBox(name, req.count, "UseToken", name, GetTPGameDataName(ticket));
  // An absent reward list is treated as an empty one: the loop does nothing, and the ticket and
  // box events are still uploaded.
  for (int32_t rewardId : res.rewardIds.value_or(std::vector<int32_t>{}))
    TPStash_GetRandomBoxReward(rewardId, "OpenRandomBox", bonus_category_slug_luckybox, name);
  UploadData();
}

void ZozazPlayManager::TPStashMachine_BuyLuckyBox_Goods(const BuyLuckyBoxMoneyReq& req, const BuyLuckyBoxMoneyRes& res,
                                                        const UserMoney*) {
  const DBC_LuckyBoxInfo* box = DBC_LuckyBoxInfo::GetData(req.luckyBoxId, false);
  const DBC_ItemData* ticket = box ? DBC_ItemData::GetData(box->LBTicketItemId(), false) : nullptr;
  if (!ticket) return;
  const std::string name = box->LBName();
  // Ten draws have their own price column, which is already the whole amount and must not be
  // multiplied by the count.
  const int32_t price = req.count == 10 ? box->LBBuyPriceValue_10() : box->LBBuyPriceValue_1();
  TPStash_UseCurrencyByPriceType(GetPriceType(box->LBBuyPriceType), price, "GetRandomBox",
                                 bonus_category_slug_luckybox, name);
  // The box's from_slug is the price type's enum name here, whereas the ticket draw puts the
  // ticket's name in that place.
  TPStash_GetRandomBox(name, req.count, "UseCurrency", bonus_category_slug_luckybox, rt::EnumToString(box->LBBuyPriceType));
  for (int32_t rewardId : res.rewardIds.value_or(std::vector<int32_t>{}))
    TPStash_GetRandomBoxReward(rewardId, "OpenRandomBox", bonus_category_slug_luckybox, name);
  UploadData();
}

// Stackable items come as id and count, dressroom items as unique keys, so they take different
// dismiss paths. Either argument may be absent, and its half is then skipped. The keys are
// resolved against the inventory, so this must run before the removals are applied. It does not
// upload; the calling reporter does.
void ZozazPlayManager::TPStashTakenItems(const proto::Map<int32_t, int32_t>& stackItems,
                                         const proto::List<int64_t>& dressroomItems) {
  if (stackItems) {
    // The entries are copied into a std::map because that is the type the map overload of
    // TPStash_DismissItem takes.
    std::map<int32_t, int32_t> taken;
    for (const auto& [itemId, count] : *stackItems) taken[itemId] = count;
    TPStash_DismissItem(taken);
  }
  for (int64_t key : dressroomItems.value_or(std::vector<int64_t>{})) TPStash_DismissUniqItem(key);
}

void ZozazPlayManager::TPStashDaily_GetDailyMissionEachReward(const ReceiveEachMissionRewardRes& data) {
  const DBC_DailyMissionInfoTable* mission = DBC_DailyMissionInfoTable::GetData(data.missionId, false);
  if (!mission) return;
  const std::string label = mission->StepDesc();
  TPStash_PlayQuest(label, "Clear", quest_category_slug_dailymission);
  // The &* turns the optional list into the pointer that the list overload expects. The
  // dereference is valid only because of the check in front of it.
  if (data.givenRewards) TPStash_GetItem(&*data.givenRewards, "PlayQuest", quest_category_slug_dailymission, label);
  TPStashTakenItems(data.subratedUserStackItems, data.deletedDressroomItems);
  UploadData();
}

// No table row is needed here, so nothing returns early: the bonus is recorded and uploaded even
// when the response carries no rewards.
void ZozazPlayManager::TPStashDaily_GetDailyMissionTotalReward(const ReceiveCompleteMissionRewardRes& data) {
  TPStash_GetBonus(bonus_slug_dailymission, quest_category_slug_dailymission);
  if (data.givenRewards)
    TPStash_GetItem(&*data.givenRewards, "PlayQuest", quest_category_slug_dailymission, from_slug_dailymission);
  UploadData();
}

void ZozazPlayManager::TPStashFriend_DoVisitingHeart(const std::string& friendId, const std::vector<int32_t>& itemIdList,
                                                     const std::vector<int32_t>& itemCountList, int32_t heartCnt) {
  // The friend's id is replaced by its keyed pseudonym before it enters an event, and that
  // pseudonym then serves as the from_slug of every item and heart gained by the visit.
  const std::string visited = PseudonymousPlayerId(friendId);
  // Recorded directly with the same fields as TPStash_GetBonus, but with is_automated placed ahead
  // of the category.
  Record("GetBonus", {{"player_uuid", player_uuid()},
                      {"character_uuid", character_uuid()},
                      {"bonus_slug", bonus_slug_heart},
                      {"is_automated", "false"},
                      {"bonus_category_slug", bonus_category_slug_visit}});
  // The ids and counts are parallel lists matched by index. Stopping at the shorter one keeps both
  // reads in range: 3 ids with 2 counts reports two items.
  for (size_t i = 0; i < std::min(itemIdList.size(), itemCountList.size()); ++i)
    TPStash_GetItem(itemIdList[i], itemCountList[i], "GetBonus", bonus_category_slug_visit, visited);
  if (heartCnt > 0)
    TPStash_GetCurrencyByPriceType(Ref_PriceType::HEART, heartCnt, "GetBonus", bonus_category_slug_visit, visited);
  UploadData();
}

void ZozazPlayManager::TPStashQuest_CompleteQuestStepsUsingMoney(const CompleteQuestStepUsingMoneyReq& req,
                                                                 const CompleteQuestStepUsingMoneyRes& data) {
  const DBC_QuestInfoTable* quest = DBC_QuestInfoTable::GetData(req.questId, false);
  const DBC_QuestStepTable* step = DBC_QuestStepTable::GetData(req.questStepId, false);
  if (!quest || !step) return;
  // The step row holds two description texts, and IsGenderGirl decides which of them becomes the
  // label.
  const std::string label = IsGenderGirl(step) ? step->StepDesc() : step->StepDescMale();
  // The price type and the fee come from the response, not from the quest tables. The type arrives
  // as a plain number, and one with no price row is dropped inside the stash call while the taken
  // items are still reported.
  TPStash_UseCurrencyByPriceType(static_cast<Ref_PriceType>(data.priceType), data.feeAmount, "PlayQuest",
                                 quest->QuestTitle(), label);
  TPStashTakenItems(data.subratedUserStackItems, data.deletedDressroomItems);
  UploadData();
}

void ZozazPlayManager::TPStashQuest_CompleteQuest(const FinishQuestRes& data) {
  const DBC_QuestInfoTable* quest = DBC_QuestInfoTable::GetData(data.finishedQuestId, false);
  if (!quest) return;
  const std::string label = quest->QuestTitle();
  const std::string category = EnumName(quest->QuestType);
  TPStash_PlayQuest(label, "Clear", category);
  // A missing reward list is passed on as null, which the list overload accepts and ignores, so no
  // separate branch is needed.
  TPStash_GetItem(data.givenRewards ? &*data.givenRewards : nullptr, "PlayQuest", category, label);
  TPStashTakenItems(data.subratedUserStackItems, data.deletedDressroomItems);
  UploadData();
}

void ZozazPlayManager::TPStashAchive_Complete(int32_t completeId, const FinishAchievementRes& res) {
  const DBC_AchieveInfoTable* achievement = DBC_AchieveInfoTable::GetData(completeId, false);
  if (!achievement) return;
  const std::string title = achievement->TitleName();
  TPStash_PlayQuest(title, "Clear", from_category_slug_achieve);
  // An achievement carries a single reward behind a smart pointer, so this picks the single-reward
  // overload, which also accepts null.
  TPStash_GetItem(res.givenReward.get(), "PlayQuest", from_category_slug_achieve, title);
  UploadData();
}

void ZozazPlayManager::TPStashSquare_ReadyUserRequest(int32_t itemId, const UserMoney* adjustMoney) {
  const DBC_ItemData* item = DBC_ItemData::GetData(itemId, false);
  if (!item) return;
  // adjustMoney is a signed change, and only its negative parts are reported as spending. A null
  // change records nothing, yet the upload still follows.
  TPStash_UseCurrency(adjustMoney, "PlayQuest", where_to_category_slug_request_ready, GetTPGameDataName(item));
  UploadData();
}

void ZozazPlayManager::TPStashPet_MyRequestCancel(int32_t itemId, const UserMoney* adjustMoney) {
  const DBC_ItemData* item = DBC_ItemData::GetData(itemId, false);
  // Unlike the ready request, a null change returns before the upload. When there is one, only its
  // positive parts are reported, as currency coming back.
  if (!item || !adjustMoney) return;
  TPStash_GetCurrency(adjustMoney, "PlayQuest", from_category_slug_request_cancel, GetTPGameDataName(item));
  UploadData();
}
