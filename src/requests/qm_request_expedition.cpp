/*
 * Runs the two expedition kinds as parallel sets of request and reply functions, the air balloon
 * through CDAirBalloon and the voyage through CDVoyage. A request function fills its message and
 * hands it with its handler to Send, which holds the packet wait until the reply has come. A
 * handler returns NextExecute on any code but SUCCESS; otherwise it stores the wallet, items and
 * records first and only then tells the windows, which read the stored state. The season-record
 * requests go through AskSeason instead, which also remembers whether the main window was showing
 * when the request was made.
 */
#include "requests/qm_request_expedition.h"

#include "context/client_data.h"
#include "context/expedition/cd_air_balloon.h"
#include "context/expedition/cd_voyage.h"
#include "context/inventory/cd_inventory.h"
#include "context/menu/cd_main_menu.h"
#include "context/pet/cd_pet_house.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "network/messages/quest_messages.h"
#include "network/messages/shared_records.h"
#include "requests/qm_request_commerce_frame.h"

namespace {

// Second argument of both UIModeBegin calls that open a main window from a season-record reply.
constexpr int32_t kWindowTask = 2;

using Call = eQmExpeditionWindowCall;
using Result = QmExpeditionResult;

// The first reward item of the expedition that ended, for its result popup.
template <class TExpedition>
Result CompletedResult(const std::shared_ptr<TExpedition>& expedition) {
  // Item and count are read from separate lists, each of which may be missing or empty and then
  // leaves 0. Items 501, 502 with counts 3, 1 give Explore(501, 3); later entries are not shown.
  int32_t itemId = 0, count = 0;
  if (expedition && expedition->rewardItemIdList && !expedition->rewardItemIdList->empty())
    itemId = expedition->rewardItemIdList->front();
  if (expedition && expedition->rewardItemCountList && !expedition->rewardItemCountList->empty())
    count = expedition->rewardItemCountList->front();
  return Result::Explore(itemId, count);
}

// Ranking is the fallback: 0 gives the count notice, 1 the develop notice, and 2 or any other
// value the ranking notice.
Call NoticeCall(int32_t displayStateRewardType) {
  if (displayStateRewardType == QmRequestExpedition::kCount_Reward) return Call::UpdateNoticeCount;
  if (displayStateRewardType == QmRequestExpedition::kDevelop_Reward) return Call::UpdateNoticeDevelop;
  return Call::UpdateNoticeRanking;
}

CDUser* User() { return ClientData::MyUser(); }
using Rankers = std::vector<std::shared_ptr<RankedUserInfo>>;

// Does nothing without money, so a reply that carries none keeps the current wallet.
void SetWallet(const std::shared_ptr<UserMoney>& money) {
  if (CDUser* user = User(); user && user->Profile && money) user->Profile->SetByDB(money.get());
}

// Works for any reply type with these two members, so balloon and voyage replies share it.
template <class TRes>
void ApplyInventory(const TRes& res) {
  CDUser* user = User();
  if (!user || !user->Inventory) return;
  user->Inventory->SetByModifiedInfo(res.stackItemInventory.get());
  user->Inventory->SetByModifiedInfo(res.dressroomItemInventory.get());
}

// Recomputes the marks of both expeditions whichever one changed. Call it after the reply has been
// stored, or the menu shows the marks of the old state.
void MainMenuMarks() {
  if (CDMainMenu* menu = CDMainMenu::Get()) {
    menu->SetIsNewAirBalloon(CDAirBalloon::Get()->isShowNoticeMainMenu());
    menu->SetIsNewVoyage(CDVoyage::Get()->isShowNoticeMainMenu());
  }
}

// TRes ties the handler to the reply type it is sent for. The hold on the given key lasts until
// the awaited send is done, because it is a local of the coroutine.
template <class TRes>
rt::Routine Send(eQmLock key, std::shared_ptr<Req_Orvik> req, eCommonResponse (*handler)(Ref_CmdResult, TRes&)) {
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(key);
  rt::RoutineHandle wait = SendCommerce<TRes>(std::move(req), handler);
  co_await wait;
}

// Whether the expedition's window showed when its season record was asked. Asked from the shown
// window (its opening, the party tab), the answer refreshes it; once the player has left the
// window before the answer, the answer keeps the record and does not open the window again.
// Asked with the window closed (the menu's button), the answer opens it.
struct SeasonAsk {
  bool fromShownWindow = false;
};

// Two overloads under one name, so that AnswerSeasonAsk can store either record without knowing
// which context it was made for.
void KeepSeason(CDAirBalloon& balloon, GetGmHabSeasonRecordRes& res) { balloon.SetGMHabSeasonRecord(res.gmHabSeasonRecord); }
void KeepSeason(CDVoyage& voyage, GetGmVoySeasonRecordRes& res) { voyage.SetGMVoySeasonRecord(res.gmVoySeasonRecord); }

// Sits in front of the real handler, which is a template argument so that the whole can still be
// passed as a plain function pointer. Asked from a shown window that is now closed, a successful
// reply is only stored; in every other case, failures included, Answer decides. Asked with the
// window closed, fromShownWindow is false and Answer runs even though no window shows.
template <class TContext, class TRes, eCommonResponse (*Answer)(Ref_CmdResult, TRes&)>
eCommonResponse AnswerSeasonAsk(Ref_CmdResult code, TRes& res, SeasonAsk& ask) {
  TContext* context = TContext::Get();
  if (ask.fromShownWindow && code == Ref_CmdResult::SUCCESS && !QmUiServices::IsWindowShown(context->MainWindowType())) {
    KeepSeason(*context, res);
    return eCommonResponse::PassThrough;
  }
  return Answer(code, res);
}

// The ask travels with the send and comes back to AnswerSeasonAsk as its third argument.
template <class TContext, class TRes, class TReq, eCommonResponse (*Answer)(Ref_CmdResult, TRes&)>
rt::Routine AskSeason(eQmLock key, std::shared_ptr<SeasonAsk> ask) {
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(key);
  rt::RoutineHandle wait =
      SendCommerce<TRes, SeasonAsk>(std::make_shared<TReq>(), &AnswerSeasonAsk<TContext, TRes, Answer>, std::move(ask));
  co_await wait;
}

// Made when the request is queued, not when it is sent: a player may leave the window between.
template <class TContext>
std::shared_ptr<SeasonAsk> SeasonAskNow() {
  return std::make_shared<SeasonAsk>(SeasonAsk{QmUiServices::IsWindowShown(TContext::Get()->MainWindowType())});
}

}  // namespace

rt::Routine QmRequestExpedition::_GoHabExpedition(std::vector<int64_t> petUIds) {
  auto req = std::make_shared<GoHabExpeditionReq>();
  req->members = std::move(petUIds);
  return Send<GoHabExpeditionRes>(eQmLock::_GoHabExpedition, req, &Res_GoHabExpedition);
}

eCommonResponse QmRequestExpedition::Res_GoHabExpedition(Ref_CmdResult code, GoHabExpeditionRes& res) {
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  SetWallet(res.money);
  CDUser* user = User();
  // A reply without an expedition leaves the stored one alone, and the pet house changes only when
  // the expedition lists its members.
  if (res.expedition) {
    if (user && user->Profile) user->Profile->SetByDB(res.expedition);
    if (user && user->PetHouse && res.expedition->memberList)
      user->PetHouse->UpdatePetTakePareHEState(&*res.expedition->memberList, true);
  }
  // Comes after the profile and the pets are updated, so the refreshed window shows the new state.
  CDAirBalloon::Get()->WindowCall(Call::RefreshAfterReply);
  CDAirBalloon::Get()->UpdateAirBalloonAnim(true, false);
  return eCommonResponse::PassThrough;
}

rt::Routine QmRequestExpedition::_CompleteHabExpedition(bool forced) {
  auto req = std::make_shared<CompleteHabExpeditionReq>();
  req->forced = forced;
  return Send<CompleteHabExpeditionRes>(eQmLock::_CompleteHabExpedtion, req, &Res_CompleteHabExpedition);
}

// The order matters: the result popup is built from the stored expedition, which must then be
// cleared before the window refresh and the menu marks, or both would still see it running.
eCommonResponse QmRequestExpedition::Res_CompleteHabExpedition(Ref_CmdResult code, CompleteHabExpeditionRes& res) {
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  SetWallet(res.money);
  ApplyInventory(res);
  CDUser* user = User();
  if (user && user->Profile) user->Profile->SetByDB(res.userHabSeasonRecord);
  // The reply's members replace the pets' stored info, since the expedition has ended for them.
  if (user && user->PetHouse) user->PetHouse->ChangePetInfoFromList(res.members);
  CDAirBalloon* balloon = CDAirBalloon::Get();
  // Has to run before the lines below clear m_habExpedition, from which the item and count are
  // taken.
  balloon->ResultAsk().Raise(CompletedResult(balloon->m_habExpedition));
  // The expedition is over whether or not its window shows it.
  if (user && user->Profile) user->Profile->SetByDB(std::shared_ptr<UserHabExpedition>());
  else balloon->SetHabExpedition(nullptr);
  balloon->SetSeasonDevelopPoint(res.developPoint);
  balloon->WindowCall(Call::RefreshAfterReply);
  MainMenuMarks();
  balloon->UpdateAirBalloonAnim(false, false);
  return eCommonResponse::PassThrough;
}

rt::Routine QmRequestExpedition::_GetHabEPointRank() {
  return Send<GetHabEPointRankRes>(eQmLock::_GetHabEPointRank, std::make_shared<GetHabEPointRankReq>(),
                                   &Res_GetHabEPointRank);
}

eCommonResponse QmRequestExpedition::Res_GetHabEPointRank(Ref_CmdResult code, GetHabEPointRankRes& res) {
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  CDAirBalloon* balloon = CDAirBalloon::Get();
  // An absent ranker list becomes an empty one. The ranking is stored before the popup opens so
  // that it has data to show.
  balloon->SetRanking({res.rankers.value_or(Rankers()), res.habSeasonRewardId, res.myRank, res.total});
  balloon->ShowRankingPopup();
  return eCommonResponse::PassThrough;
}

// The type goes to the server only; the handler does not get it back from here and tells the cases
// apart by the window showing.
rt::Routine QmRequestExpedition::_ReceiveSeasonReward(int32_t criterialType) {
  auto req = std::make_shared<GiveHabSeasonRewardReq>();
  req->criteriaType = criterialType;
  return Send<GiveHabSeasonRewardRes>(eQmLock::_ReceiveSeasonReward, req, &Res_ReceiveSeasonReward);
}

// Picks one of three ways to show the reward by the window that is up: the count-reward popup
// first, then the ranking popup, else the pioneer result. All three store the record, wallet and
// items, but in a different order, because each display needs the wallet in a different state.
eCommonResponse QmRequestExpedition::Res_ReceiveSeasonReward(Ref_CmdResult code, GiveHabSeasonRewardRes& res) {
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  CDAirBalloon* balloon = CDAirBalloon::Get();
  // Stands when neither popup shows; the two branches for a shown popup overwrite it.
  int32_t kind = kDevelop_Reward;
  if (QmUiServices::IsWindowShown(balloon->CountRewardWindowType())) {
    // The shown count-reward popup flies the reward from its row before the wallet is stored.
    balloon->SetHabSeasonRecord(res.userHabSeasonRecord);
    // Handed the new money while the profile still has the old wallet; SetWallet follows only
    // afterwards.
    balloon->CountRewardTaken(res.habSeasonRewardId, res.money);
    SetWallet(res.money);
    ApplyInventory(res);
    kind = kCount_Reward;
  } else if (QmUiServices::IsWindowShown(balloon->RankingWindowType())) {
    // The result popup only shows the reward: the wallet is the server's as soon as it answers,
    // however the popup closes afterwards.
    CDUser* user = User();
    // Stays null without a profile or without money. It must be worked out before SetWallet, while
    // the profile still holds the wallet the reply is compared with.
    std::shared_ptr<UserMoney> adjust;
    if (user && user->Profile && res.money) adjust = user->Profile->GetAdjustValue(*res.money);
    balloon->SetHabSeasonRecord(res.userHabSeasonRecord);
    balloon->ResultAsk().Raise(Result::Season(res.habSeasonRewardId, adjust, res.money));
    SetWallet(res.money);
    // Runs after the new season record is stored, so the open ranking popup redraws from it.
    balloon->UpdateShownRankingPopup();
    ApplyInventory(res);
    kind = kRanking_Reward;
  } else {
    SetWallet(res.money);
    ApplyInventory(res);
    balloon->SetHabSeasonRecord(res.userHabSeasonRecord);
    // This result takes only the reward id and no money, so the wallet can be stored before it.
    balloon->ResultAsk().Raise(Result::Pioneer(res.habSeasonRewardId));
  }
  // The kind chosen above selects the notice: a reward taken in the count popup gives 0 and so
  // UpdateNoticeCount.
  balloon->WindowCall(NoticeCall(kind));
  MainMenuMarks();
  return eCommonResponse::PassThrough;
}

// A plain function, so SeasonAskNow looks at the window at the moment of this call and not when
// the routine later runs.
rt::Routine QmRequestExpedition::_GetHabSeasonRecord() {
  return AskSeason<CDAirBalloon, GetGmHabSeasonRecordRes, GetGmHabSeasonRecordReq, &Res_GetHabSeasonRecord>(
      eQmLock::_GetHabSeasonRecord, SeasonAskNow<CDAirBalloon>());
}

// Reached through AnswerSeasonAsk, so a window that was closed while waiting does not get here on
// success.
eCommonResponse QmRequestExpedition::Res_GetHabSeasonRecord(Ref_CmdResult code, GetGmHabSeasonRecordRes& res) {
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  CDAirBalloon::Get()->SetGMHabSeasonRecord(res.gmHabSeasonRecord);
  // The window is made on its mode's first begin: a window not made yet is one not shown, so the
  // menu button's first reply opens it.
  CDAirBalloon* balloon = CDAirBalloon::Get();
  if (QmUiServices::IsWindowShown(balloon->MainWindowType())) {
    // The tab is chosen before the refresh, so the refresh applies to the party tab.
    balloon->WindowCall(Call::SelectPartyTab);
    balloon->WindowCall(Call::RefreshAfterReply);
  } else {
    QmUiServices::Presenter().UIModeBegin(eQmUIMode::HotAirBalloon_Main, kWindowTask);
  }
  return eCommonResponse::PassThrough;
}

// The leader is sent as a separate field beside the member list, and nothing here checks that it
// is one of the members.
rt::Routine QmRequestExpedition::_GoVoyExpedition(std::vector<int32_t> avataUIds, int32_t leader) {
  auto req = std::make_shared<GoVoyExpeditionReq>();
  req->members = std::move(avataUIds);
  req->leaderAvata = leader;
  return Send<GoVoyExpeditionRes>(eQmLock::_GoVoyExpedition, req, &OnRes_GoVoyExpedition_Orvik);
}

eCommonResponse QmRequestExpedition::OnRes_GoVoyExpedition_Orvik(Ref_CmdResult code, GoVoyExpeditionRes& res) {
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  SetWallet(res.money);
  // Without an expedition in the reply the stored one stays; the window, animation and avatar
  // updates below run either way.
  if (res.expedition)
    if (CDUser* user = User(); user && user->Profile) user->Profile->SetByDB(res.expedition);
  CDVoyage::Get()->WindowCall(Call::RefreshAfterReply);
  CDVoyage::Get()->UpdateVoyageAnim(true, false);
  CDVoyage::Get()->UpdateVoyageAvatar();
  return eCommonResponse::PassThrough;
}

rt::Routine QmRequestExpedition::_CompleteVoyExpedition(bool forced) {
  auto req = std::make_shared<CompleteVoyExpeditionReq>();
  req->forced = forced;
  return Send<CompleteVoyExpeditionRes>(eQmLock::_CompleteVoyExpedtion, req, &Res_CompleteVoyExpedition_Orvik);
}

// Follows the balloon's order, with the voyage's avatar update in place of the pet house.
eCommonResponse QmRequestExpedition::Res_CompleteVoyExpedition_Orvik(Ref_CmdResult code, CompleteVoyExpeditionRes& res) {
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  SetWallet(res.money);
  ApplyInventory(res);
  CDUser* user = User();
  if (user && user->Profile) user->Profile->SetByDB(res.userVoySeasonRecord);
  CDVoyage* voyage = CDVoyage::Get();
  // Reads m_voyExpedition for the popup, so it must stay ahead of the clearing just below.
  voyage->ResultAsk().Raise(CompletedResult(voyage->m_voyExpedition));
  // The typed null pointer selects the voyage overload of SetByDB and clears the expedition
  // through the profile; without a profile the voyage context is cleared directly.
  if (user && user->Profile) user->Profile->SetByDB(std::shared_ptr<UserVoyExpedition>());
  else voyage->SetVoyExpedition(nullptr);
  voyage->SetSeasonDevelopPoint(res.developPoint);
  voyage->WindowCall(Call::RefreshAfterReply);
  MainMenuMarks();
  voyage->UpdateVoyageAnim(false, false);
  voyage->UpdateVoyageAvatar();
  return eCommonResponse::PassThrough;
}

// useRank decides whether the player sees the ranking: the handler reads it back from the reply,
// not from this call.
rt::Routine QmRequestExpedition::_GetVoyEPointRank(bool useRank) {
  auto req = std::make_shared<GetVoyEPointRankReq>();
  req->useRank = useRank;
  return Send<GetVoyEPointRankRes>(eQmLock::_GetVoyEPointRank, req, &Res_GetVoyEPointRank_Orvik);
}

eCommonResponse QmRequestExpedition::Res_GetVoyEPointRank_Orvik(Ref_CmdResult code, GetVoyEPointRankRes& res) {
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  CDVoyage* voyage = CDVoyage::Get();
  voyage->SetRanking({res.rankers.value_or(Rankers()), res.voySeasonRewardId, res.myRank, res.total});
  // With useRank false the ranking is only stored, and no popup opens.
  if (res.useRank) voyage->ShowRankingPopup();
  return eCommonResponse::PassThrough;
}

rt::Routine QmRequestExpedition::_ReceiveVoySeasonReward(int32_t criterialType) {
  auto req = std::make_shared<GiveVoySeasonRewardReq>();
  req->criteriaType = criterialType;
  return Send<GiveVoySeasonRewardRes>(eQmLock::_ReceiveVoySeasonReward, req, &Res_ReceiveVoySeasonReward_Orvik);
}

// The same three cases as the balloon's season reward, chosen in the same order. No kind is
// tracked here, because one general refresh of the voyage window ends all three.
eCommonResponse QmRequestExpedition::Res_ReceiveVoySeasonReward_Orvik(Ref_CmdResult code, GiveVoySeasonRewardRes& res) {
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  CDVoyage* voyage = CDVoyage::Get();
  if (QmUiServices::IsWindowShown(voyage->CountRewardWindowType())) {
    voyage->SetVoySeasonRecord(res.userVoySeasonRecord);
    // Gets the reply's money before SetWallet stores it, so the popup can start from the old
    // wallet.
    voyage->CountRewardTaken(res.voySeasonRewardId, res.money);
    SetWallet(res.money);
    ApplyInventory(res);
  } else if (QmUiServices::IsWindowShown(voyage->RankingWindowType())) {
    CDUser* user = User();
    std::shared_ptr<UserMoney> adjust;
    // Compared with the wallet before SetWallet replaces it; null when there is no profile or no
    // money.
    if (user && user->Profile && res.money) adjust = user->Profile->GetAdjustValue(*res.money);
    voyage->SetVoySeasonRecord(res.userVoySeasonRecord);
    voyage->ResultAsk().Raise(Result::Season(res.voySeasonRewardId, adjust, res.money));
    SetWallet(res.money);
    voyage->UpdateShownRankingPopup();
    ApplyInventory(res);
  } else {
    SetWallet(res.money);
    ApplyInventory(res);
    voyage->SetVoySeasonRecord(res.userVoySeasonRecord);
    voyage->ResultAsk().Raise(Result::Pioneer(res.voySeasonRewardId));
  }
  // Sent after the record, wallet and items are stored in each branch, so the window redraws from
  // the new state.
  voyage->WindowCall(Call::RefreshAfterReply);
  MainMenuMarks();
  return eCommonResponse::PassThrough;
}

// Notes whether the voyage window shows at this call; AnswerSeasonAsk uses that to avoid reopening
// a window the player has closed.
rt::Routine QmRequestExpedition::_GetVoySeasonRecord() {
  return AskSeason<CDVoyage, GetGmVoySeasonRecordRes, GetGmVoySeasonRecordReq, &Res_GetVoySeasonRecord_Orvik>(
      eQmLock::_GetVoySeasonRecord, SeasonAskNow<CDVoyage>());
}

eCommonResponse QmRequestExpedition::Res_GetVoySeasonRecord_Orvik(Ref_CmdResult code, GetGmVoySeasonRecordRes& res) {
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  CDVoyage* voyage = CDVoyage::Get();
  voyage->SetGMVoySeasonRecord(res.gmVoySeasonRecord);
  // A shown window is refreshed in place; otherwise the reply opens it, and the record stored
  // above is already there for it.
  if (QmUiServices::IsWindowShown(voyage->MainWindowType())) voyage->WindowCall(Call::RefreshAfterReply);
  else QmUiServices::Presenter().UIModeBegin(eQmUIMode::Voyage_Main, kWindowTask);
  return eCommonResponse::PassThrough;
}
