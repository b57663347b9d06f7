#pragma once
// Stand-ins of the progression, trade and shop contexts the player model makes and calls.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "network/messages/protocol_types.h"
#include "runtime/binding/context.h"

struct UserInfo;
struct UserQuest;
struct UserGFInfo;
struct UserHabExpedition;
struct UserHabSeasonRecord;
struct UserVoyExpedition;
struct UserVoySeasonRecord;

class CDQuest : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDQuest);
  proto::Dictionary<int32_t, proto::Obj<UserQuest>> QuestInfoDict;
  void SetByDB(const proto::Map<int32_t, proto::Obj<UserQuest>>& quests);
  void UpdateStepTypeGiveItem();
  // Whether the quest of the id has been cleared (its state is the cleared one).
  bool IsQuestCleared(int32_t questId) const;
};

class CDGFInfo : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDGFInfo);
  std::map<int32_t, int32_t> GFExp;  // npc id -> affinity experience
  void SetByOrvik(const proto::Map<int32_t, proto::Obj<UserGFInfo>>& npcGoodFeelExps);
  void SetGFExp(int32_t npcId, int32_t exp) { GFExp[npcId] = exp; }
  // The affinity level with the NPC: the number of the NPC's affinity steps reached (the
  // stand-in takes the steps from SetGFLevelSteps); 0 for id 0 or an unknown NPC.
  int32_t GetGFLevelByNPCId(int32_t npcId) const;
  void SetGFLevelSteps(int32_t npcId, std::vector<int32_t> expSteps) { steps_[npcId] = std::move(expSteps); }

 private:
  std::map<int32_t, std::vector<int32_t>> steps_;
};

class CDAchievement : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDAchievement);
  struct CollectionGoal {
    int32_t achievementId = 0;
    int32_t bookId = 0;
    int32_t reqCount = 0;
    int32_t progress = 0;
    bool completable = false;
  };
  std::vector<CollectionGoal> CollectionGoals;
  // Stores the book's progress in its collection achievements and lists those that have just
  // become completable (marking them).
  std::vector<int32_t> UpdateCollectionProgressAchievement(int32_t bookId, int32_t progressValue);
};

class CDTutorial : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDTutorial);
  int32_t CompletedAllTutorial = 0;
  bool isCompletedAllTutorial = false;
  bool isTutorialComplete_MainRoom = false;
  void SetByOrvik(const UserInfo* userInfo);
};

class CDLoginBonus : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDLoginBonus);
  bool dailyReset = false;
};
class CDLoginBonusMonthly : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDLoginBonusMonthly);
};
class CDLoginBonusRetention : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDLoginBonusRetention);
};
class CDWelcomeEventPromotion : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDWelcomeEventPromotion);
};

class CDAirBalloon : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDAirBalloon);
  static CDAirBalloon* Get();
  std::shared_ptr<UserHabExpedition> Expedition;
  std::shared_ptr<UserHabSeasonRecord> SeasonRecord;
  void SetHabExpedition(std::shared_ptr<UserHabExpedition> record) { Expedition = std::move(record); }
  void SetHabSeasonRecord(std::shared_ptr<UserHabSeasonRecord> record) { SeasonRecord = std::move(record); }
};
class CDVoyage : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDVoyage);
  static CDVoyage* Get();
  std::shared_ptr<UserVoyExpedition> Expedition;
  std::shared_ptr<UserVoySeasonRecord> SeasonRecord;
  void SetVoyExpedition(std::shared_ptr<UserVoyExpedition> record) { Expedition = std::move(record); }
  void SetVoySeasonRecord(std::shared_ptr<UserVoySeasonRecord> record) { SeasonRecord = std::move(record); }
};

// Every singleton stand-in of the contexts folders back to a new one (tests, re-login).
void ResetContextSingletons();
