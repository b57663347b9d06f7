#pragma once
// The local user's profile and wallet, as the offline mode keeps it; the player's profile
// context copies it member by member.

#include <cstdint>
#include <memory>
#include <string>

#include "gamedata/world/world_neighbour_enums.h"
#include "offline/qm_db_version.h"
#include "runtime/base/date_time.h"

struct QmDBUser;

// The name a profile carries until the new user's id replaces it.
inline constexpr const char* kQmLocalPlaceholderNick = "LocalUser";

struct QmDBProfile : QmDBVersion {
  RT_DESCRIBED_VIRTUAL(QmDBProfile);
  QmDBProfile();
  std::string UserID = kQmLocalPlaceholderNick;
  std::string NickName = kQmLocalPlaceholderNick;
  std::string TodayMessage = "素敵な一日を！";
  int32_t MainProfileUrlIdx = 0;
  std::string ProfileUrl;
  std::string Profile2Url;
  std::string Profile3Url;
  std::string Title;
  rt::DateTime Birthday;
  rt::DateTime LastPlayTime;
  bool ShowBirthday = false;
  int64_t Gold = 0;
  int64_t MPoint = 0;
  int32_t Heart = 0;
  int32_t Cash_Free = 0;
  int32_t Cash_Pay = 0;
  int32_t DecoPoint = 0;
  int32_t DecoBonusRate = 0;
  int32_t PlusDecoPoint = 0;
  int32_t MinusDecoPoint = 0;
  int32_t Gender = 0;
  int32_t StarTreeID = 0;
  int32_t Followers = 0;
  int32_t Following = 0;
  int32_t TodayVisited = 0;
  int32_t EquippedPetId = 0;
  int32_t EquippedPetEvolutionStep = 0;
  float DecoPenalty = 0;
  int32_t Rank = 0;  // no counterpart on the profile context

  // The four deco counters of one refresh (not kept in the file).
  int32_t mCalculateDecoPointPlus = 0;
  int32_t mCalculateDecoPointMinus = 0;
  int32_t mCalculateTotalTileCount = 0;
  int32_t mCalculateUseTileCount = 0;

  // A new user's wallet from the user preset row, picture 1 of three random addresses.
  void InitByServer(const std::string& userid);
  std::shared_ptr<QmDBProfile> Clone() const { return std::make_shared<QmDBProfile>(*this); }

  // Additions have no bound (a negative amount lowers the balance); a subtraction takes the
  // amount only when the balance covers it.
  void AddGold(int64_t gold) { Gold += gold; }
  void AddCash(int32_t value) { Cash_Pay += value; }
  void AddCashfree(int32_t value) { Cash_Free += value; }
  void AddHeart(int32_t value) { Heart += value; }
  bool SubGold(int64_t gold);
  bool SubCash(int32_t value);
  bool SubCashfree(int32_t value);
  bool SubHeart(int32_t value);
  void AddFollowers() { ++Followers; }
  void SubFollowers() { --Followers; }
  void AddFollowing() { ++Following; }
  void SubFollowing() { --Following; }
  void AddTodayVisited() { ++TodayVisited; }
  void SetEquipPetInfo(int32_t id, int32_t step) {
    EquippedPetId = id;
    EquippedPetEvolutionStep = step;
  }

  // Whether the wallet covers the price (cash: free and paid together; DEFAULT: always).
  bool IsCanPayment(Quenmar::GameData::Ref_PriceType priceType, int64_t priceValue) const;
  // The local payment rule: a price below 1 costs nothing and succeeds; cash spends paid cash
  // first, then free cash; an uncovered price changes nothing and fails.
  bool PaymentPrice(Quenmar::GameData::Ref_PriceType priceType, int64_t priceValue);
  // GOLD gold, CASH free cash, HEART hearts, REALCASH paid cash; no bound, no sign check.
  void AddPrice(Quenmar::GameData::Ref_PriceType priceType, int64_t priceValue);

  void ClearCalculateDecoPoint();
  // A point of 1 or more counts as plus, 0 or less as minus.
  void AddCalculateDecoPoint(int32_t point);
  void AddCalculateUseTileCount(int32_t tileCount) { mCalculateUseTileCount += tileCount; }
  void AddCalculateTotalTileCount(int32_t tileCount) { mCalculateTotalTileCount += tileCount; }
  // The totals of the counters with the preset's base deco point, and the penalty of the used
  // tiles reduced by the player's deco-penalty buff (no tiles: no penalty).
  void GetCalculateDecoPoint(const QmDBUser* dbUser, int32_t& decoPoint, int32_t& plusDeco,
                             int32_t& minusDeco, float& decoPanelty) const;
  // False when nothing differs; else the bonus rate of the new total is looked up and all stored.
  bool ApplyDecoPoint(int32_t newDecoPoint, int32_t newPlusDeco, int32_t newMinusDeco, float newDecoPenalty);
};
