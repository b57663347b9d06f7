#pragma once
// The contexts behind the quest windows: the quest detail and result windows with their three
// step rows, the retention-quest rows and window (a countdown to the group's end), the step
// shortcut popup and the cut-scene window with its three speakers. The windows fill them from
// the quest log and the tables each time they show; the contexts hold the values and the few
// rules of their own (reward slots, the pay-for-step offer, the retention list's status).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "context/context_macros.h"
#include "context/property_types.h"
#include "context/timer/cd_timer.h"
#include "gamedata/world/world_neighbour_enums.h"
#include "runtime/binding/color_property.h"
#include "runtime/binding/context.h"
#include "runtime/binding/property.h"
#include "runtime/engine/math/color.h"

class CDQuestInfo;
class CDQuestStepInfo;
namespace Quenmar::GameData {
struct QmTableReward;
}


using QmQuestAtlasProperty = rt::binding::Property<Quenmar::GameData::Type_AtlasType>;

#define QM_QUEST_STRING_(Name) QM_BINDABLE(PropertyString, std::optional<std::string>, Name)
#define QM_QUEST_INT_(Name) QM_BINDABLE(PropertyInt, int32_t, Name)
#define QM_QUEST_BOOL_(Name) QM_BINDABLE(PropertyBool, bool, Name)

class CDQuestStep : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDQuestStep);
  QM_QUEST_BOOL_(IsVisible)
  QM_QUEST_STRING_(Desc)
  QM_QUEST_INT_(ProgressValue)
  QM_QUEST_INT_(ComplateValue)
  QM_QUEST_BOOL_(IsClear)
  QM_QUEST_BOOL_(IsPass)
  QM_QUEST_INT_(PassPriceValue)
  QM_QUEST_BOOL_(IsGoFindItem)
  QM_BINDABLE(QmQuestAtlasProperty, Quenmar::GameData::Type_AtlasType, AtlasType)
  QM_QUEST_STRING_(IconName)
  QM_QUEST_STRING_(IconSkinA)
  QM_QUEST_STRING_(IconSkinB)
  QM_BINDABLE(rt::binding::ColorProperty, rt::Color, SkinColorA)
  QM_BINDABLE(rt::binding::ColorProperty, rt::Color, SkinColorB)
  QM_QUEST_STRING_(NpcIconName)
  QM_QUEST_INT_(RewGold)

  void InitItemIcon();
  // The clear mark and the pay-for-step offer of a step: a clear step offers no payment, and a
  // step whose price cannot be computed offers none either.
  void SetClearAndPass(const CDQuestStepInfo& step, bool isClear);
};

class CDQuestMain : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDQuestMain);
  static CDQuestMain* Get();
  CDQuestMain();

  QM_QUEST_INT_(PrevQuestID)
  QM_QUEST_INT_(NextQuestID)
  QM_QUEST_STRING_(QuestTitle)
  QM_QUEST_STRING_(NpcName)
  QM_QUEST_STRING_(NpcIconName)
  QM_QUEST_STRING_(QuestScript)
  QM_QUEST_BOOL_(IsCutScene)
  QM_QUEST_BOOL_(IsEnableComplate)
  QM_QUEST_BOOL_(IsLimitTime)
  QM_QUEST_STRING_(RemainTime)
  QM_QUEST_BOOL_(IsTypeMain)
  QM_QUEST_INT_(RewExp)
  QM_QUEST_INT_(RewGold)
  QM_QUEST_INT_(RewHeart)
  QM_QUEST_INT_(RewCash)
  QM_QUEST_INT_(RewBuffGold)
  QM_QUEST_INT_(RewBuffExp)
  QM_QUEST_BOOL_(IsShowRewBuffGold)
  QM_QUEST_BOOL_(IsShowRewBuffExp)
  QM_QUEST_INT_(RewItemId1)
  QM_QUEST_INT_(RewItemId2)
  QM_QUEST_INT_(RewItemId3)
  QM_QUEST_INT_(RewItemCnt1)
  QM_QUEST_INT_(RewItemCnt2)
  QM_QUEST_INT_(RewItemCnt3)
  QM_QUEST_INT_(RewNpcId1)
  QM_QUEST_INT_(RewNpcId2)
  QM_QUEST_INT_(RewNpcId3)
  QM_QUEST_INT_(RewNpcValue1)
  QM_QUEST_INT_(RewNpcValue2)
  QM_QUEST_INT_(RewNpcValue3)
  QM_QUEST_STRING_(RewNpcIcon1)
  QM_QUEST_STRING_(RewNpcIcon2)
  QM_QUEST_STRING_(RewNpcIcon3)
  QM_QUEST_INT_(Field1)
  QM_QUEST_INT_(Field2)
  QM_QUEST_INT_(Field3)
  QM_QUEST_STRING_(FieldName1)
  QM_QUEST_STRING_(FieldName2)
  QM_QUEST_STRING_(FieldName3)
  QM_QUEST_STRING_(FieldIconName1)
  QM_QUEST_STRING_(FieldIconName2)
  QM_QUEST_STRING_(FieldIconName3)
  QM_QUEST_STRING_(RewDesc)
  QM_QUEST_STRING_(RewItemIcon1)
  QM_QUEST_STRING_(RewItemIcon2)
  QM_QUEST_STRING_(RewItemIcon3)
  QM_QUEST_STRING_(RewItemIcon1A)
  QM_QUEST_STRING_(RewItemIcon2A)
  QM_QUEST_STRING_(RewItemIcon3A)
  QM_QUEST_STRING_(RewItemIcon1B)
  QM_QUEST_STRING_(RewItemIcon2B)
  QM_QUEST_STRING_(RewItemIcon3B)
  QM_BINDABLE(QmQuestAtlasProperty, Quenmar::GameData::Type_AtlasType, RewItemIcon1Atlas)
  QM_BINDABLE(QmQuestAtlasProperty, Quenmar::GameData::Type_AtlasType, RewItemIcon2Atlas)
  QM_BINDABLE(QmQuestAtlasProperty, Quenmar::GameData::Type_AtlasType, RewItemIcon3Atlas)

  CDQuestStep Step1;
  CDQuestStep Step2;
  CDQuestStep Step3;

  void DataInit();
  CDQuestStep* GetQuestStep(int index);
  // Puts a reward in its kind's first free slot (by id); a fourth of a kind is not shown.
  // Amounts of experience, gold, heart and cash are set. Returns whether it was shown.
  bool AddReward(const Quenmar::GameData::QmTableReward& reward);
  // The quests before and after the shown one in the home-screen list's order; 0 at either end.
  void SetPrevNext(int32_t questId, const std::vector<int32_t>& order);
  // The time-limit line of the shown quest against the server's now (once a frame while shown):
  // the time left, or the expired text once less than a second is left.
  void UpdateLimitTime(const CDQuestInfo& quest);
};

class CDQuestRetention : public CDQuestMain {
 public:
  RT_DESCRIBED_VIRTUAL(CDQuestRetention);
  CDQuestRetention() = default;
  explicit CDQuestRetention(std::shared_ptr<CDQuestInfo> quest);
  std::shared_ptr<CDQuestInfo> QuestInfo;
  QM_QUEST_BOOL_(IsRewardComplete)
};

class CDQuestRetentionMain : public CDCompleteCallbackTimer {
 public:
  RT_DESCRIBED_VIRTUAL(CDQuestRetentionMain);
  static CDQuestRetentionMain* Get();

  QM_QUEST_STRING_(NpcName)
  QM_QUEST_STRING_(DialogText)
  QM_QUEST_BOOL_(IsEnableComplete)
  QM_QUEST_BOOL_(IsRewardComplete)
  QM_QUEST_INT_(RewExp)
  QM_QUEST_INT_(RewGold)
  QM_QUEST_INT_(RewHeart)
  QM_QUEST_INT_(RewCash)
  QM_QUEST_INT_(RewItemId1)
  QM_QUEST_INT_(RewItemId2)
  QM_QUEST_INT_(RewItemId3)
  QM_QUEST_INT_(RewItemCnt1)
  QM_QUEST_INT_(RewItemCnt2)
  QM_QUEST_INT_(RewItemCnt3)
  QM_QUEST_INT_(RewBuffGold)

  void DataInit();
  bool AddReward(const Quenmar::GameData::QmTableReward& reward);
  // The list's status and the countdown to the shown group's end: the earliest limit among the
  // listed quests, never later than the retention period's own end (a limit past it, or no limit
  // at all, counts the period's end). The callback runs when it is reached.
  void UpdateListStatus(const std::vector<std::shared_ptr<CDQuestRetention>>& rows, std::function<void()> onEnd);
};

class CDQuestStepShortcut : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDQuestStepShortcut);
  static CDQuestStepShortcut* Get();

  QM_QUEST_STRING_(QuestTitle)
  QM_QUEST_STRING_(StepDesc)
  QM_QUEST_INT_(ProgressValue)
  QM_QUEST_INT_(ComplateValue)
  QM_QUEST_BOOL_(IsShowNpcIcon)
  QM_QUEST_BOOL_(IsToShop)
  QM_QUEST_BOOL_(IsToFarming)
  QM_QUEST_BOOL_(IsToMarket)
  QM_QUEST_BOOL_(IsToRequestBoard)
  QM_QUEST_BOOL_(IsToCrafting)
  QM_QUEST_BOOL_(IsToNpcShop)
  QM_QUEST_BOOL_(IsToInven)
  QM_QUEST_BOOL_(IsToField)
  QM_QUEST_BOOL_(IsToDressroom)
  QM_QUEST_BOOL_(ToInvenParent)
  QM_QUEST_BOOL_(IsFarmStart)

  // The destinations of the where-to-get bit set; a start-farming step shows the farm start
  // instead of the farm.
  void SetQuickMove(int32_t quickMoveBits, bool isStartFarmingStep);
};

class CDQuestCutSceneNpc : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDQuestCutSceneNpc);
  QM_QUEST_STRING_(Name)
  QM_QUEST_STRING_(Dialogue)
  QM_QUEST_BOOL_(IsVisible)
};

class CDQuestCutScene : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDQuestCutScene);
  static CDQuestCutScene* Get();
  CDQuestCutScene();

  QM_QUEST_BOOL_(IsShowMyAvata)
  QM_QUEST_STRING_(Emotion0)
  QM_QUEST_STRING_(Emotion1)
  QM_QUEST_STRING_(Emotion2)
  QM_QUEST_STRING_(Emotion3)
  QM_QUEST_STRING_(Emotion4)
  QM_QUEST_STRING_(Emotion5)

  CDQuestCutSceneNpc Npc0;
  CDQuestCutSceneNpc Npc1;
  CDQuestCutSceneNpc Npc2;

  void Init();
  // The scene's avatar list (100 first: the avatar is not shown) and its emotion icons, the
  // first six in order.
  void SetScene(const std::vector<int32_t>& avatarList, const std::vector<std::string>& emotionIcons);
};

#undef QM_QUEST_STRING_
#undef QM_QUEST_INT_
#undef QM_QUEST_BOOL_
