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

class CDShop : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDShop);
  static CDShop* Get();
  void SetShopItemInfoByLevelUp();
  // The item's current discount in percent (0 when none); the shop context fills the table.
  std::map<int32_t, int32_t> DiscountByItemId;
  int32_t GetDisCountByItemId(int32_t itemId) const;
};
class CDMarket : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDMarket);
  static CDMarket* Get();
  int32_t CurrentMarketExpandId = 0;  // the market's stall-expansion row
  void CheckChangeAnimObject(const void* placementObject);
};
class CDRequest : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDRequest);
  static CDRequest* Get();
  void ChangeAnimObject();
  // The request board's event count buff: on while the event runs and the rate is not 1.
  bool IsEventRequestCount = false;
  float RequestCountBuffRate = 1.0f;
  bool IsEventRequestCountBuff() const { return IsEventRequestCount && RequestCountBuffRate != 1.0f; }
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
