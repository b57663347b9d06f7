#pragma once
// The local user's level and experience, the last minigame started, and the small progress
// records: login bonuses, game options, cash promotions.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "offline/qm_db_version.h"
#include "runtime/base/date_time.h"

namespace Quenmar::GameData {
struct ResLevelUpInfo;
}
struct QmDBHome;

struct QmDBLevelInfo : QmDBVersion {
  RT_DESCRIBED_VIRTUAL(QmDBLevelInfo);
  int32_t UserLevel = 1;
  int64_t UserExp = 0;  // counted from 0 over all levels

  // Below the top level: the level table gives level and experience for the added experience
  // (held in [0, top experience]) and levelUpInfo gains each new level's cash; true. At the top
  // level: both pinned to the top, false. The home is not read.
  bool AddUserExp(int32_t addExp, const QmDBHome* home, Quenmar::GameData::ResLevelUpInfo* levelUpInfo);
  // The level held in [0, top level] with that level's threshold experience.
  void SetUserLevelWithExp(int32_t level);
  std::shared_ptr<QmDBLevelInfo> Clone() const { return std::make_shared<QmDBLevelInfo>(*this); }
};

struct QmDBLastGame : QmDBVersion {
  RT_DESCRIBED_VIRTUAL(QmDBLastGame);
  int32_t World_ID = 0;
  int64_t MinigameStartUniqueKey = 0;
  int32_t Minigame_ID = 0;
  rt::DateTime MinigameStartTime;
  std::shared_ptr<QmDBLastGame> Clone() const { return std::make_shared<QmDBLastGame>(*this); }
};

// Daily login bonus progress: the day number -1 until something was received.
struct QmDBLoginBonus : QmDBVersion {
  RT_DESCRIBED_VIRTUAL(QmDBLoginBonus);
  QmDBLoginBonus();
  rt::DateTime LastReceiveDate;
  int32_t LastReceiveDayNum = -1;
  std::shared_ptr<QmDBLoginBonus> Clone() const { return std::make_shared<QmDBLoginBonus>(*this); }
};

struct QmDBLoginBonusMonthly : QmDBVersion {
  RT_DESCRIBED_VIRTUAL(QmDBLoginBonusMonthly);
  QmDBLoginBonusMonthly();
  rt::DateTime LastReceiveDate;
  int32_t LastReceiveDayNum = -1;
  std::shared_ptr<QmDBLoginBonusMonthly> Clone() const { return std::make_shared<QmDBLoginBonusMonthly>(*this); }
};

struct QmDBUser;

struct QmDBGameOption : QmDBVersion {
  RT_DESCRIBED_VIRTUAL(QmDBGameOption);
  bool Sound_BGM_ON = true;
  bool Sound_FX_ON = true;
  bool Push_Alarm_ON = true;
  bool Push_Night_ON = true;
  bool Title_Show = true;

  bool SetSoundBGM(bool flag) { return Sound_BGM_ON = flag; }
  bool SetSoundFX(bool flag) { return Sound_FX_ON = flag; }
  bool SetPushAlarm(bool flag) { return Push_Alarm_ON = flag; }
  bool SetNightPushAlarm(bool flag) { return Push_Night_ON = flag; }
  bool SetShowTitle(bool flag) { return Title_Show = flag; }
  // The five switches of the user's own option record (none: unchanged).
  void Init(const QmDBUser& dbUser);
  std::shared_ptr<QmDBGameOption> Clone() const { return std::make_shared<QmDBGameOption>(*this); }
};

struct QmDBCashPromotionInfo {
  RT_DESCRIBED(QmDBCashPromotionInfo);
  int32_t PromotionId = 0;
  int32_t ShowType = 0;
  int32_t PurchaseType = 0;
  int32_t ItemId = 0;
  int32_t BuyCount = 0;
  int32_t BuyCountMax = 0;
  int32_t ShowRate = 0;
  int32_t SortNum = 0;
  std::string ImageUrl;
  std::string BannerUrl;
  int64_t EndDate = 0;
  std::shared_ptr<QmDBCashPromotionInfo> Clone() const { return std::make_shared<QmDBCashPromotionInfo>(*this); }
};

struct QmDBCashPromotion : QmDBVersion {
  RT_DESCRIBED_VIRTUAL(QmDBCashPromotion);
  std::map<int32_t, std::shared_ptr<QmDBCashPromotionInfo>> PromotionList;
  std::shared_ptr<QmDBCashPromotion> Clone() const;
};
