#pragma once
// Quests (a step paid for, a cut scene or link done, a quest finished, read or reset, the
// returning-player reward), achievements (the map, a completion) and the collection book.
// The finish and reward-extra routines keep the input locked only while a quest window plays
// the completion: the window gets the hold and lets go of it; every other answer lets go at
// once. Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/ui_services/qm_ui_services.h"
#include "network/qm_network.h"
#include "runtime/base/seam.h"
#include "runtime/engine/routine.h"

struct CompleteQuestRewardExtraRes;
struct CompleteQuestStepUsingMoneyRes;
struct FinishAchievementRes;
struct FinishQuestRes;
struct GetAchievementRes;
struct GetUserCollectionBookItemRes;
struct LevelUpInfo;
struct ReadQuestRes;
struct Res_Orvik;

using QmQuestHold = std::shared_ptr<QmPacketWaitHold>;
using QmQuestLevelUps = std::vector<std::shared_ptr<LevelUpInfo>>;

// The quest, achievement and guide-book windows the replies reach. A window that takes a
// completion keeps the hold until its sequence has run; the fallbacks let go at once.
class IQmQuestReplyWindows {
 public:
  virtual ~IQmQuestReplyWindows() = default;
  // The quest window (mode Quest) or the returning-player window (mode Quest_Retention) plays
  // the finish; false when it did not take it.
  virtual bool QuestComplete(const FinishQuestRes&, bool /*retention*/, QmQuestHold /*hold*/) { return false; }
  virtual bool RewardExtraComplete(const CompleteQuestRewardExtraRes&, QmQuestHold /*hold*/) { return false; }
  // The same with the reply's level-ups: a window that takes the completion shows them after its
  // own result, and the common post-reply step then shows none.
  virtual bool QuestCompleteWithLevelUps(const FinishQuestRes& res, bool retention, QmQuestHold hold,
                                         QmQuestLevelUps /*levelUps*/) {
    return QuestComplete(res, retention, std::move(hold));
  }
  virtual bool RewardExtraCompleteWithLevelUps(const CompleteQuestRewardExtraRes& res, QmQuestHold hold,
                                               QmQuestLevelUps /*levelUps*/) {
    return RewardExtraComplete(res, std::move(hold));
  }
  virtual void UpdateAchieveList() {}
  virtual void AchieveCompleted(int32_t /*achieveId*/, const FinishAchievementRes&) {}
  virtual void RefreshRewardView(int32_t /*achieveId*/) {}
  virtual void CollectionBookItems(const GetUserCollectionBookItemRes&) {}
  // The title buttons, the profile pop-up and the character's name plate show the new title.
  virtual void TitleChanged(int32_t /*titleId*/, const std::string& /*title*/) {}
};

rt::Seam<IQmQuestReplyWindows>& QuestReplyWindowsSeam();

class QmRequestQuest {
 public:
  static constexpr int32_t kFailToGiveTolloEmoticon = 800001;
  static constexpr int32_t kTollo_Emoticon_Give_Error = 7268;

  static rt::Routine _CompleteQuestStepUsingMoneyReq(int32_t QuestID, int32_t StepID);
  // type: openLink 0, showCutscene 1.
  static rt::Routine _DoQuest(int32_t stepid, int32_t type);
  static rt::Routine _CompleteFinishQuestReq(int32_t QuestID);
  static rt::Routine _ReadQuestReq(int32_t QuestID);
  static rt::Routine _ResetQuest(int32_t QuestID);
  static rt::Routine _CompleteQuestRewardExtra(int32_t RewExtraGroupId, std::vector<int32_t> QuestIds);

  static eCommonResponse OnRes_CompleteQuestStepUsingMoney_Orvik(Ref_CmdResult code, CompleteQuestStepUsingMoneyRes& res);
  static eCommonResponse OnRes_ReadQuest_Orvik(Ref_CmdResult code, ReadQuestRes& res);

  // ---- Achievements and the collection book ----
  static rt::Routine GetAchievementMap(bool needCheckCollection);
  static rt::Routine GetAchievementMapForCollection();
  static rt::Routine Req_AchieveComplete(int32_t achieveID);
  static rt::Routine GetUserCollectionBookItems(bool isLogin);
  // The whole profile goes with the new title (the server stores the profile as one record).
  static rt::Routine Req_UseAchieveTitle(int32_t achieveID);
  static eCommonResponse OnResUserCollectionBookItems_Login(Ref_CmdResult code, GetUserCollectionBookItemRes& res);
  static eCommonResponse OnResUserCollectionBookItems(Ref_CmdResult code, GetUserCollectionBookItemRes& res);
};
