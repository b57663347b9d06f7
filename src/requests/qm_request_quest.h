#pragma once
// Quests (a step paid for, a cut scene or link done, a quest finished, read or reset, the
// returning-player reward), achievements (the map, a completion) and the collection book.
// The finish and reward-extra routines keep the input locked only while a quest window plays
// the completion (offered through CDQuestFinish): the window gets the hold and lets go of it;
// every other answer lets go at once. The achievement and collection replies tell CDAchievement
// and CDGuidebookMain, which the achievement book and the guide book hear. Main thread only.

#include <cstdint>
#include <vector>

#include "context/quest/cd_quest_finish.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "network/qm_network.h"
#include "runtime/engine/routine.h"

struct CompleteQuestStepUsingMoneyRes;
struct GetUserCollectionBookItemRes;
struct ReadQuestRes;
struct Res_Orvik;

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
