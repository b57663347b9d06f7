/*
 * Sends the quest, achievement, title and collection requests and applies their replies to the
 * player's data. Plain requests go through one helper that holds the packet wait until the send
 * ends; finishing a quest and claiming an extra reward use a shared hold instead, which a window
 * may keep while it plays the completion. An achievement map is stored first and then either
 * checked against the collection or followed by a request for the collection items. Paying for a
 * quest step and claiming an achievement are also reported to the play manager, before the
 * inventory is changed.
 */
#include "requests/qm_request_quest.h"

#include <exception>

#include "context/achievement/cd_achievement.h"
#include "context/client_data.h"
#include "context/context_neighbours.h"
#include "context/inventory/cd_inventory.h"
#include "context/level/cd_level_info.h"
#include "context/profile/cd_profile.h"
#include "context/quest/cd_quest.h"
#include "context/quest/cd_tutorial.h"
#include "context/social/cd_popup_profile.h"
#include "context/user/cd_user.h"
#include "foundation/task/qm_task_group.h"
#include "foundation/ui_services/qm_util_modes.h"
#include "foundation/util/qm_util_time.h"
#include "gamedata/world/achieve_info_table.h"
#include "network/messages/social_records.h"
#include "integration/zozaz_play_manager.h"
#include "network/messages/account_messages.h"
#include "network/messages/orvik_envelope.h"
#include "network/messages/quest_messages.h"
#include "network/messages/shared_records.h"
#include "requests/qm_request.h"
#include "requests/qm_request_commerce_frame.h"
#include "runtime/engine/log.h"

namespace {

CDUser* User() { return ClientData::MyUser(); }
// The player's achievements, as the achievement book reads them.
CDAchievement* Achievements() {
  CDUser* user = User();
  return user && user->Achievement ? user->Achievement.get() : CDAchievement::Get();
}

template <class TRes>
rt::Routine Send(std::shared_ptr<Req_Orvik> req, eCommonResponse (*handler)(Ref_CmdResult, TRes&)) {
  // Lives in the coroutine frame, so the packet wait lasts until the awaited send ends or the
  // routine is dropped.
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::CheckOnce);
  rt::RoutineHandle wait = SendCommerce<TRes>(std::move(req), handler);
  co_await wait;
}

eCommonResponse Plain(Ref_CmdResult code, Res_Orvik&) {
  return code == Ref_CmdResult::SUCCESS ? eCommonResponse::PassThrough : eCommonResponse::NextExecute;
}
// These two wrappers are needed because a pointer to a function taking Res_Orvik& does not convert
// to a pointer to one taking the derived reply, though a direct call accepts it.
eCommonResponse PlainDoQuest(Ref_CmdResult code, DoQuestRes& res) { return Plain(code, res); }
eCommonResponse PlainReset(Ref_CmdResult code, ResetQuestRes& res) { return Plain(code, res); }

// The hold a finishing quest can hand to its window. The routine's frame owns it (the request
// engine keeps handler arguments after the reply, so they only point at it): a window that takes
// the completion shares it while it plays; otherwise it goes when the routine ends or stops.
struct QuestFinish {
  // Weak, so a kept handler argument cannot hold the wait up; locking it after the last owner has
  // gone gives null.
  std::weak_ptr<QmPacketWaitHold> hold;
};

// The reply's level-ups, for a window that shows them itself.
QmQuestLevelUps LevelUpsOf(const Res_OrvikSubInfo* subInfo) {
  // The entries are copied into a separate list, so they survive when the reply's list is dropped
  // afterwards; without sub-info the result is empty.
  QmQuestLevelUps levelUps;
  if (subInfo && subInfo->levelUpInfos)
    for (const auto& info : *subInfo->levelUpInfos) levelUps.push_back(info);
  return levelUps;
}
// A window took the completion: the common post-reply step shows no level-up of it.
void TakeLevelUps(bool taken, const Res_OrvikSubInfo* subInfo) {
  // The reply's own record is changed through the cast, because clearing a copy would leave the
  // list in place for the later step. When no window took the completion the list stays, and the
  // level-ups are left to that step.
  if (taken && subInfo) const_cast<Res_OrvikSubInfo*>(subInfo)->levelUpInfos.reset();
}

eCommonResponse OnFinish(Ref_CmdResult code, FinishQuestRes& res, QuestFinish& finish,
                         const Res_OrvikSubInfo* subInfo) {
  // Compared as a number and ahead of the general test, which would otherwise turn this code into
  // NextExecute. The player gets a message, and quest mode is ended if it is on.
  if (static_cast<int32_t>(code) == QmRequestQuest::kFailToGiveTolloEmoticon) {
    CommerceBox(QmRequestQuest::kTollo_Emoticon_Give_Error);
    if (QmUtil::IsExistModeNow({eQmUIMode::Quest})) QmUiServices::Presenter().UIModeEnd(eQmUIMode::Quest, 2);
    return eCommonResponse::PassThrough;
  }
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  // Quest mode is asked first and wins if both are on. With neither on nothing is offered, so the
  // level-ups remain in the reply for the common step.
  if (QmUtil::IsExistModeNow({eQmUIMode::Quest})) {
    // The level-up copies are made while the argument is built, before TakeLevelUps can clear the
    // list; the result of the offer decides whether it does.
    TakeLevelUps(CDQuestFinish::Offer({&res, nullptr, false, finish.hold.lock(), LevelUpsOf(subInfo)}), subInfo);
  } else if (QmUtil::IsExistModeNow({eQmUIMode::Quest_Retention})) {
    TakeLevelUps(CDQuestFinish::Offer({&res, nullptr, true, finish.hold.lock(), LevelUpsOf(subInfo)}), subInfo);
  }
  return eCommonResponse::PassThrough;
}

eCommonResponse OnRewardExtra(Ref_CmdResult code, CompleteQuestRewardExtraRes& res, QuestFinish& finish,
                              const Res_OrvikSubInfo* subInfo) {
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  TakeLevelUps(CDQuestFinish::Offer({nullptr, &res, true, finish.hold.lock(), LevelUpsOf(subInfo)}), subInfo);
  return eCommonResponse::PassThrough;
}

// The send of a finish or reward-extra: the handler sees the reply's sub-info.
template <class TRes>
rt::RoutineHandle SendQuestFinish(std::shared_ptr<Req_Orvik> req,
                                  eCommonResponse (*handler)(Ref_CmdResult, TRes&, QuestFinish&,
                                                             const Res_OrvikSubInfo*),
                                  std::shared_ptr<QuestFinish> finish) {
  // The lambda adapts the handler: the engine keeps the shared_ptr, while the handler gets a plain
  // reference to what it points at.
  QmOrvikEvent<TRes, std::shared_ptr<QuestFinish>> event =
      [handler](Ref_CmdResult code, TRes& res, const std::shared_ptr<QuestFinish>& own,
                const Res_OrvikSubInfo* subInfo) { return handler(code, res, *own, subInfo); };
  return SendSocial<TRes, std::shared_ptr<QuestFinish>>(std::move(req), std::move(event), std::move(finish));
}

rt::Routine SendFinish(std::shared_ptr<Req_Orvik> req,
                       eCommonResponse (*handler)(Ref_CmdResult, FinishQuestRes&, QuestFinish&,
                                                  const Res_OrvikSubInfo*)) {
  // The one strong owner at first. If a window keeps the locked copy there are two, and when this
  // routine ends one is left, so the wait stays up until the window lets go. If no window keeps
  // it, the count falls to zero here and the wait ends.
  QmQuestHold hold = std::make_shared<QmPacketWaitHold>(QmUiServices::RaisePacketWait(eQmLock::CheckOnce));
  auto finish = std::make_shared<QuestFinish>();
  finish->hold = hold;
  rt::RoutineHandle wait = SendQuestFinish<FinishQuestRes>(std::move(req), handler, finish);
  co_await wait;
}

rt::Routine SendRewardExtra(std::shared_ptr<Req_Orvik> req) {
  QmQuestHold hold = std::make_shared<QmPacketWaitHold>(QmUiServices::RaisePacketWait(eQmLock::CheckOnce));
  auto finish = std::make_shared<QuestFinish>();
  finish->hold = hold;
  rt::RoutineHandle wait = SendQuestFinish<CompleteQuestRewardExtraRes>(std::move(req), &OnRewardExtra, finish);
  co_await wait;
}

void StoreAchievements(const GetAchievementRes& res) {
  if (CDUser* user = User(); user && user->Achievement) user->Achievement->SetByOrvik(res);
  // Cleared with each stored map, with or without a user, and before the calling handler goes on
  // to its collection step.
  QmCollectionFlags::Success_Update_Collection_Achieve = false;
}

eCommonResponse OnAchievementMap(Ref_CmdResult code, GetAchievementRes& res) {
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  StoreAchievements(res);
  // Needs the new map in place, so it follows the store; the list is refreshed last, after both.
  if (CDUser* user = User()) user->CheckCollectionAchievement(false, false);
  Achievements()->RefreshAchieveList();
  return eCommonResponse::PassThrough;
}

eCommonResponse OnAchievementMapForCollection(Ref_CmdResult code, GetAchievementRes& res) {
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  StoreAchievements(res);
  if (CDUser* user = User()) user->CheckCollectionAchievement(true, false);
  return eCommonResponse::PassThrough;
}

eCommonResponse OnAchievementMapCheckCollection(Ref_CmdResult code, GetAchievementRes& res) {
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  StoreAchievements(res);
  // Instead of checking at once, this queues a request for the collection items, whose login
  // handler stores them and sets up the totals.
  QmRequest::Request("QmRequest.GetUserCollectionBookItems", QmRequestQuest::GetUserCollectionBookItems(true));
  return eCommonResponse::PassThrough;
}

eCommonResponse OnAchieveComplete(Ref_CmdResult code, FinishAchievementRes& res, int32_t& achieveId) {
  if (code != Ref_CmdResult::SUCCESS) {
    rt::Debug::LogError(rt::Format("Achievement Info : id = {0} / OnResAchieveComplete Fail {1}",
                                   {achieveId, static_cast<int32_t>(code)}));
    return eCommonResponse::NextExecute;
  }
  try {
    // Reported before the reward is applied, against the inventory as it was.
    if (ZozazPlayManager* zozaz = ZozazPlayManager::Instance()) zozaz->TPStashAchive_Complete(achieveId, res);
    CDUser* user = User();
    if (user && res.givenReward) user->SetByReward_Orvik(*res.givenReward);
    // Experience and level are set from the reply after the reward is applied, so the server's
    // figures are the ones that stand.
    if (user && user->LevelInfo) {
      user->LevelInfo->SetUserExp(res.userExp);
      user->LevelInfo->SetUserLevel(res.userLevel);
    }
    Achievements()->AchieveCompleted(achieveId);
  } catch (const std::exception& error) {
    // Part of the reward may be applied: the map is fetched again so the window shows the truth.
    rt::Debug::LogError(std::string("OnResAchieveComplete Exception ") + error.what());
    // False keeps this to storing, checking and refreshing the list, with no follow-up request for
    // collection items. The server has accepted the claim, so the reply still passes.
    QmRequest::Request("QmRequest.GetAchievementMap", QmRequestQuest::GetAchievementMap(false));
  }
  return eCommonResponse::PassThrough;
}

eCommonResponse OnUseTitle(Ref_CmdResult code, SetProfileRes& res) {
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  CDUser* user = User();
  if (!user || !user->Profile || !res.profile) return eCommonResponse::PassThrough;
  const int32_t titleId = res.profile->titleId;
  // Id 0 means no title and skips the table. An id without a row is stored all the same, with an
  // empty title text.
  const auto* row = titleId != 0 ? Quenmar::GameData::DBC_AchieveInfoTable::GetData(titleId, false) : nullptr;
  const std::string title = row ? row->TitleName() : std::string();
  user->Profile->SetTitleID(titleId);
  user->Profile->SetTitle(title);
  if (CDPopupProfile* popup = CDPopupProfile::Get()) popup->SetProfilePopup();
  Achievements()->TitleChanged();
  ContextCharactersSeam()->RoomCharShowTitle();
  return eCommonResponse::PassThrough;
}

}  // namespace

rt::Routine QmRequestQuest::Req_UseAchieveTitle(int32_t achieveID) {
  auto req = std::make_shared<SetProfileReq>();
  // The request carries the whole profile, so the present values go along with the new title;
  // otherwise they would be sent as defaults.
  if (CDUser* user = User(); user && user->Profile) {
    CDProfile& profile = *user->Profile;
    req->nickname = profile.NickName();
    req->gender = profile.Gender();
    req->birthday = QmUtil::DateTimeToUnixTimeStamp(profile.Birthday);
    req->todayWords = profile.TodayMessage();
    req->showBirthDay = profile.ShowBirthday();
  }
  req->titleId = achieveID;
  return Send<SetProfileRes>(req, &OnUseTitle);
}

rt::Routine QmRequestQuest::_CompleteQuestStepUsingMoneyReq(int32_t QuestID, int32_t StepID) {
  auto req = std::make_shared<CompleteQuestStepUsingMoneyReq>();
  req->questId = QuestID;
  req->questStepId = StepID;
  // The reply handler is not given the request, so a copy is left with the play manager, where the
  // handler looks it up by type.
  if (ZozazPlayManager* zozaz = ZozazPlayManager::Instance()) zozaz->AddZozazDictionary(*req);
  return Send<CompleteQuestStepUsingMoneyRes>(req, &OnRes_CompleteQuestStepUsingMoney_Orvik);
}

eCommonResponse QmRequestQuest::OnRes_CompleteQuestStepUsingMoney_Orvik(Ref_CmdResult code,
                                                                        CompleteQuestStepUsingMoneyRes& res) {
  ZozazPlayManager* zozaz = ZozazPlayManager::Instance();
  if (code != Ref_CmdResult::SUCCESS) {
    // A failed payment drops the stored request, so a later report does not pick it up.
    if (zozaz) zozaz->RemoveZozazDictionary<CompleteQuestStepUsingMoneyReq>();
    return eCommonResponse::NextExecute;
  }
  CDUser* user = User();
  // The fee is 64-bit as the server sends it.
  if (res.feeAmount > 0 && user && user->Profile)
    user->Profile->PaymentPrice(static_cast<Quenmar::GameData::Ref_PriceType>(res.priceType), res.feeAmount, false);
  // Reported after the fee is booked but before the used items are taken out, while the inventory
  // still holds them.
  if (zozaz)
    if (auto req = zozaz->GetZozazDictionary<CompleteQuestStepUsingMoneyReq>(true))
      zozaz->TPStashQuest_CompleteQuestStepsUsingMoney(*req, res);
  if (user && user->Inventory) {
    if (res.deletedDressroomItems)
      for (int64_t key : *res.deletedDressroomItems) user->Inventory->RemoveUniqItemByUniqueKey(key);
    if (res.subratedUserStackItems) {
      CDInventory::ItemCountMap stacks;
      for (const auto& [itemId, count] : *res.subratedUserStackItems) stacks[itemId] = count;
      user->Inventory->UpateRemoveStackItems(&stacks);
    }
  }
  if (user && user->Quest) {
    if (res.userQuest) user->Quest->SetQuestInfo(res.userQuest.get());
    user->Quest->RefreshQuestInfo();
  }
  return eCommonResponse::PassThrough;
}

rt::Routine QmRequestQuest::_DoQuest(int32_t stepid, int32_t type) {
  auto req = std::make_shared<DoQuestReq>();
  req->stepId = stepid;
  // The argument has to be a value of DoQuestReq::Type; the cast itself does not check it.
  req->type = static_cast<DoQuestReq::Type>(type);
  return Send<DoQuestRes>(req, &PlainDoQuest);
}

rt::Routine QmRequestQuest::_CompleteFinishQuestReq(int32_t QuestID) {
  auto req = std::make_shared<FinishQuestReq>();
  req->questId = QuestID;
  return SendFinish(req, &OnFinish);
}

rt::Routine QmRequestQuest::_ReadQuestReq(int32_t QuestID) {
  auto req = std::make_shared<ReadQuestReq>();
  req->questId = QuestID;
  return Send<ReadQuestRes>(req, &OnRes_ReadQuest_Orvik);
}

eCommonResponse QmRequestQuest::OnRes_ReadQuest_Orvik(Ref_CmdResult code, ReadQuestRes& res) {
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  if (CDUser* user = User(); user && user->Quest) user->Quest->ReadQuest(res.questId);
  return eCommonResponse::PassThrough;
}

rt::Routine QmRequestQuest::_ResetQuest(int32_t QuestID) {
  auto req = std::make_shared<ResetQuestReq>();
  req->questId = QuestID;
  return Send<ResetQuestRes>(req, &PlainReset);
}

rt::Routine QmRequestQuest::_CompleteQuestRewardExtra(int32_t RewExtraGroupId, std::vector<int32_t> QuestIds) {
  auto req = std::make_shared<CompleteQuestRewardextraReq>();
  req->rewExtraGroupId = RewExtraGroupId;
  req->questId = std::move(QuestIds);
  return SendRewardExtra(req);
}

rt::Routine QmRequestQuest::GetAchievementMap(bool needCheckCollection) {
  // With true the stored map is followed by a request for the collection items; with false the
  // collection is checked and the list refreshed at once.
  return Send<GetAchievementRes>(std::make_shared<GetAchievementReq>(),
                                 needCheckCollection ? &OnAchievementMapCheckCollection : &OnAchievementMap);
}

rt::Routine QmRequestQuest::GetAchievementMapForCollection() {
  return Send<GetAchievementRes>(std::make_shared<GetAchievementReq>(), &OnAchievementMapForCollection);
}

rt::Routine QmRequestQuest::Req_AchieveComplete(int32_t achieveID) {
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::CheckOnce);
  auto req = std::make_shared<FinishAchievementReq>();
  req->achieveId = achieveID;
  // The id travels in a shared_ptr beside the request, so the handler has it for its log, its
  // report and the completed mark.
  rt::RoutineHandle wait =
      SendCommerce<FinishAchievementRes>(req, &OnAchieveComplete, std::make_shared<int32_t>(achieveID));
  co_await wait;
  CDGuidebookMain::AchieveClaimed(achieveID);
}

rt::Routine QmRequestQuest::GetUserCollectionBookItems(bool isLogin) {
  // Without the Orvik network nothing is requested: the Client kind waits one frame and ends,
  // other kinds end at once.
  if (QmNetwork::Kind != eQmNetworkKind::Orvik) {
    if (QmNetwork::Kind == eQmNetworkKind::Client) {
      rt::NextFrame next;
      co_await next;
    }
    co_return;
  }
  // The inner routine raises the packet wait itself, so the early exits above do not raise it.
  rt::Routine send = Send<GetUserCollectionBookItemRes>(std::make_shared<GetUserCollectionBookItemReq>(),
                                                         isLogin ? &OnResUserCollectionBookItems_Login
                                                                 : &OnResUserCollectionBookItems);
  co_await send;
}

eCommonResponse QmRequestQuest::OnResUserCollectionBookItems_Login(Ref_CmdResult code, GetUserCollectionBookItemRes& res) {
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  if (CDUser* user = User()) {
    user->SetUserCollectionItemData(res.userCollectionBookItems);
    user->InitTotalCollectionItem();
  }
  return eCommonResponse::PassThrough;
}

eCommonResponse QmRequestQuest::OnResUserCollectionBookItems(Ref_CmdResult code, GetUserCollectionBookItemRes& res) {
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  if (CDUser* user = User()) user->SetUserCollectionItemData(res.userCollectionBookItems);
  // Called after the items are stored, and also when no user is present to store them.
  CDGuidebookMain::CollectionItemsStored();
  return eCommonResponse::PassThrough;
}
