/*
 * Keeps the tutorial state by folding in what arrives from the user info, the list of tutorial
 * records, a save reply or a local record. The overall status number goes through ApplyStatus,
 * which turns it into two flags, while save points, finished tutorials and rewards are gathered as
 * id lists that the Check methods search. Working out which tutorials are finished needs the two
 * game tables, so they are reloaded before the records are counted. The lower half sets the guide
 * book's search line and passes two shared signals from those who raise them to those who listen.
 */
#include "context/quest/cd_tutorial.h"

#include <algorithm>
#include <set>

#include "context/context_singleton.h"
#include "context/qm_context_tutorial.h"
#include "context/quest/qm_quest_neighbours.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/tables/ref_game_string.h"
#include "gamedata/world/tutorial_data.h"
#include "gamedata/world/tutorial_save_point.h"
#include "network/messages/account_messages.h"
#include "network/messages/login_messages.h"
#include "network/messages/push_messages.h"
#include "offline/qm_db_tutorial.h"
#include "runtime/base/members.h"

using namespace Quenmar::GameData;

RT_RECORD(CDTutorial, rt::binding::Context, QM_BIND_FIELD(Comment))
RT_ENUM_NAMES(CDGuidebookMain::eSearchInfoState, QM_ENUM_CDGuidebookMain_eSearchInfoState)
RT_RECORD(CDGuidebookMain, rt::binding::Context, QM_BIND_FIELD(IsShowSearchInfo), QM_BIND_FIELD(IsShowKeywordWidget),
          QM_BIND_FIELD(IsSearchResult), QM_BIND_FIELD(SeachInfoMessage))

namespace {

// Adds the id at the end unless it is already there, so a repeated server record does not grow the
// list and the order of first arrival is kept.
bool AddOnce(std::vector<int32_t>& list, int32_t id) {
  if (std::find(list.begin(), list.end(), id) != list.end()) return false;
  list.push_back(id);
  return true;
}

bool Holds(const std::vector<int32_t>& list, int32_t id) { return std::find(list.begin(), list.end(), id) != list.end(); }

}  // namespace

CDTutorial* CDTutorial::Get() { return QmContextSingleton<CDTutorial>::Get(); }

void CDTutorial::ApplyStatus(int32_t status) {
  switch (status) {
    case 2:
      isCompletedAllTutorial = true;
      isTutorialComplete_MainRoom = true;
      break;
    case 1:
      isCompletedAllTutorial = false;
      isTutorialComplete_MainRoom = true;
      break;
    case 0:
      isCompletedAllTutorial = false;
      isTutorialComplete_MainRoom = false;
      break;
    // An unknown status leaves both flags as they were, although the callers have already stored
    // the number itself in CompleteTutorialStatus.
    default: break;
  }
}

// Takes only the overall status. The save point and reward lists are left alone, and without game
// data the earlier state stays.
void CDTutorial::SetByOrvik(const UserInfo* info) {
  if (!info || !info->gameData) return;
  CompleteTutorialStatus = info->gameData->completedAllTutorial;
  ApplyStatus(CompleteTutorialStatus);
}

void CDTutorial::SetByOrvik(const proto::List<proto::Obj<UserTutorial>>& tutorials) {
  if (!tutorials) return;
  UserTutorialList = tutorials;
  // Must come first: the loop below walks the tutorial rows and counts the save point rows that
  // this call loads.
  InitTutorialDBCDatas();
  for (const DBC_TutorialData* tutorial : TutorialDBCDatas) {
    const int32_t id = tutorial->TutorialId();
    const auto points = std::count_if(SavePointDBCDatas.begin(), SavePointDBCDatas.end(),
                                      [id](const DBC_TutorialSavePoint* p) { return p->TutorialId() == id; });
    // Records may repeat a save point: a tutorial is finished when its distinct save points
    // are all reached.
    std::set<int32_t> reached;
    for (const auto& record : *tutorials)
      if (record && record->tutorialId == id) reached.insert(record->savePointId);
    // With three save point rows and records for points 1, 1 and 2, three is compared with two and
    // the tutorial stays open; a record for point 3 makes both sides three.
    if (static_cast<size_t>(points) == reached.size()) AddTutorialBaseComplete(id);
  }
  for (const auto& record : *tutorials) {
    if (!record) continue;
    AddOnce(Complete_SavePointList, record->savePointId);
    if (record->rewardId > 0) AddOnce(RewardedDic, record->rewardId);
    // Overwritten by each record in turn, so after the loop it holds the save point of the last
    // non-null one and depends on the order of the list.
    Saved_SavePointId = record->savePointId;
  }
}

void CDTutorial::SetByOrvik(const SaveTutorialRes& res) {
  // Read before the new status overwrites it, so the tracking call below runs on the change to 1
  // and not again when a later reply repeats 1.
  const int32_t previous = CompleteTutorialStatus;
  CompleteTutorialStatus = res.completedAllTutorial;
  if (CompleteTutorialStatus == 1 && previous != 1)
    if (const QmTutorialCompleteTracking& track = TutorialCompleteTrackingSeam().Get()) track();
  ApplyStatus(CompleteTutorialStatus);
  Saved_SavePointId = res.savePointId;
  AddOnce(Complete_SavePointList, res.savePointId);
  // Called once the flags and the save point list are up to date, so whoever grants the reward
  // finds the new progress here. The promotion callback after it may be unset and is tested first.
  ContextTutorialSeam().Get().TutorialRewardItem(res);
  if (const QmTutorialPromotion& promote = TutorialPromotionSeam().Get()) promote(res);
}

// Replaces the lists instead of merging into them. CompleteTutorialStatus, isCompletedAllTutorial
// and UserTutorialList are not touched.
void CDTutorial::SetByDB(const QmDBTutorial* record) {
  if (!record) return;
  isTutorialComplete_MainRoom = record->isTutorialComplete_MainRoom;
  Saved_SavePointId = record->Saved_SavePointId;
  Complete_SavePointList = record->Complete_SavePointList;
  Complete_TutorialBaseList = record->Complete_TutorialBaseList;
  RewardedDic = record->RewardedDic;
  InitTutorialDBCDatas();
}

// Refills both row lists from scratch, so it can be called repeatedly without doubling them. A
// table that is not available leaves its list empty. The pointers are borrowed from the tables and
// not freed here.
void CDTutorial::InitTutorialDBCDatas() {
  TutorialDBCDatas.clear();
  SavePointDBCDatas.clear();
  if (const DBC_TutorialData::List* rows = DBC_TutorialData::GetAll())
    TutorialDBCDatas.assign(rows->begin(), rows->end());
  if (const DBC_TutorialSavePoint::List* rows = DBC_TutorialSavePoint::GetAll())
    SavePointDBCDatas.assign(rows->begin(), rows->end());
}

// Answers true even when the id was already listed, so the result does not tell whether anything
// was added.
bool CDTutorial::AddTutorialBaseComplete(int32_t baseId) {
  AddOnce(Complete_TutorialBaseList, baseId);
  return true;
}

bool CDTutorial::AddRewardComplete(int32_t rewardId) {
  AddOnce(RewardedDic, rewardId);
  return true;
}

bool CDTutorial::CheckTutorialBaseComplete(int32_t baseId) const { return Holds(Complete_TutorialBaseList, baseId); }
bool CDTutorial::CheckRewardComplete(int32_t rewardId) const { return Holds(RewardedDic, rewardId); }
bool CDTutorial::CheckSavePointComplete(int32_t savePointId) const {
  return Holds(Complete_SavePointList, savePointId);
}

// ---- CDGuidebookMain

CDGuidebookMain* CDGuidebookMain::Get() { return QmContextSingleton<CDGuidebookMain>::Get(); }

namespace {

// A function-local static, made at first use and independent of the CDGuidebookMain instance,
// which is why listeners stay connected when that instance is reset.
rt::Signal<void()>& CollectionItems() {
  static rt::Signal<void()> signal;
  return signal;
}
rt::Signal<void(int32_t)>& AchieveClaims() {
  static rt::Signal<void(int32_t)> signal;
  return signal;
}

}  // namespace

rt::Sink<void()> CDGuidebookMain::OnCollectionItems() { return CollectionItems().GetSink(); }
void CDGuidebookMain::CollectionItemsStored() { CollectionItems().Raise(); }
rt::Sink<void(int32_t)> CDGuidebookMain::OnAchieveClaimed() { return AchieveClaims().GetSink(); }
void CDGuidebookMain::AchieveClaimed(int32_t achieveId) { AchieveClaims().Raise(achieveId); }

void CDGuidebookMain::SetSearchInfo(eSearchInfoState state) {
  switch (state) {
    case eSearchInfoState::SearchReady:
      // The ready and failed states both show the line and differ in IsSearchResult and the text.
      SetIsShowSearchInfo(true);
      SetIsSearchResult(true);
      SetSeachInfoMessage(QmString::Get(Ref_GameString::Market_BuyList_Keyword));
      break;
    // Hides the line only; the text and IsSearchResult keep their last values until another state
    // sets them.
    case eSearchInfoState::SearchSuccess: SetIsShowSearchInfo(false); break;
    case eSearchInfoState::SearchFail:
      SetIsShowSearchInfo(true);
      SetIsSearchResult(false);
      SetSeachInfoMessage(QmString::Get(Ref_GameString::Market_BuyList_Noname));
      break;
  }
}
