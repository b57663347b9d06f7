#pragma once
// The player's identity, wallet, deco points, profile images and guild membership. Gold, hearts
// and cash are told to whoever follows them (the HUD display) whenever they are set.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "context/context_macros.h"
#include "context/property_types.h"
#include "runtime/base/date_time.h"
#include "runtime/base/signal.h"
#include "runtime/binding/context.h"

struct DecoInfo;
struct GuildMember;
struct GuildProfile;
struct OrvikSocialEntity;
struct UserBriefProfile;
struct UserGameData;
struct UserHabExpedition;
struct UserHabSeasonRecord;
struct UserInfo;
struct UserMoney;
struct UserProfile;
struct UserVoyExpedition;
struct UserVoySeasonRecord;

namespace Quenmar::GameData {
enum class Ref_PriceType : int32_t;
}

struct QmDBProfile;

class CDProfile : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDProfile);
  using Ref_PriceType = Quenmar::GameData::Ref_PriceType;

  CDProfile();
  ~CDProfile() override;

  QM_BINDABLE(PropertyString, std::optional<std::string>, UserID)
  QM_BINDABLE(PropertyString, std::optional<std::string>, NickName)
  QM_BINDABLE(PropertyString, std::optional<std::string>, TodayMessage)
  QM_BINDABLE_CUSTOM(PropertySafeInt64, int64_t, Gold)
  QM_BINDABLE_CUSTOM(PropertySafeInt, int32_t, Heart)
  QM_BINDABLE(PropertyBool, bool, IsHeartMax)
  QM_BINDABLE_CUSTOM(PropertySafeInt, int32_t, Cash_Free)
  QM_BINDABLE_CUSTOM(PropertySafeInt, int32_t, Cash_Pay)
  QM_BINDABLE_CUSTOM(PropertySafeInt64, int64_t, Cash)
  QM_BINDABLE(PropertySafeInt64, int64_t, MPoint)
  QM_BINDABLE(PropertySafeInt, int32_t, DecoBonusRate)
  QM_BINDABLE_CUSTOM(PropertySafeFloat, float, DecoPenalty)
  QM_BINDABLE(PropertySafeFloat, float, DecoPenaltyRate)
  QM_BINDABLE(PropertySafeFloat, float, DecoPenaltyRateMax, 100.0f)
  QM_BINDABLE(PropertySafeInt, int32_t, DisplayDecoPoint)
  QM_BINDABLE(PropertySafeInt, int32_t, DisplayMaxDecoPoint)
  QM_BINDABLE_CUSTOM(PropertyInt, int32_t, WrongPositionPenaltyPoint)
  QM_BINDABLE_CUSTOM(PropertySafeInt, int32_t, DecoPoint)
  QM_BINDABLE_CUSTOM(PropertySafeInt, int32_t, PlusDecoPoint)
  QM_BINDABLE(PropertySafeInt, int32_t, MinusDecoPoint)
  // The last deco record of the home as the server sent it (none before one arrived).
  std::shared_ptr<DecoInfo> ServerDecoInfo;
  QM_BINDABLE_CUSTOM(PropertyInt, int32_t, AbsCurDecoPoint)
  QM_BINDABLE_CUSTOM(PropertyInt, int32_t, AbsMaxDecoPoint)
  QM_BINDABLE(PropertyInt, int32_t, DecoPointPercent)
  QM_BINDABLE(PropertySafeInt, int32_t, MainProfileUrlIdx)
  // Setting the main image url recomputes MainProfileUrlIdx.
  QM_BINDABLE_CUSTOM(PropertyString, std::optional<std::string>, MainProfileUrl)
  QM_BINDABLE(PropertyString, std::optional<std::string>, ProfileUrl)
  QM_BINDABLE(PropertyString, std::optional<std::string>, Profile2Url)
  QM_BINDABLE(PropertyString, std::optional<std::string>, Profile3Url)
  QM_BINDABLE(PropertyString, std::optional<std::string>, Profile4Url)
  QM_BINDABLE(PropertyString, std::optional<std::string>, Profile5Url)
  QM_BINDABLE_CUSTOM(PropertyString, std::optional<std::string>, Title)
  int32_t m_TitleID = 0;
  QM_BINDABLE(PropertySafeInt, int32_t, Gender)
  QM_BINDABLE(PropertyString, std::optional<std::string>, Age)
  int32_t m_StarTreeID = 0;
  QM_BINDABLE(PropertySafeInt, int32_t, Followers)
  QM_BINDABLE(PropertySafeInt, int32_t, Following)
  QM_BINDABLE(PropertySafeInt, int32_t, TodayVisited)
  QM_BINDABLE(PropertyBool, bool, ShowBirthday)
  QM_BINDABLE(PropertySafeInt, int32_t, TodayFoodCount)
  QM_BINDABLE(PropertySafeInt, int32_t, TodayHeartCount)
  QM_BINDABLE(PropertySafeInt, int32_t, PresentAllowType)
  QM_BINDABLE(PropertySafeInt, int32_t, Retention)
  QM_BINDABLE(PropertySafeInt, int32_t, BadgePoint)
  QM_BINDABLE(PropertyString, std::optional<std::string>, GuildID)
  QM_BINDABLE(PropertyString, std::optional<std::string>, GuildNick)
  QM_BINDABLE(PropertySafeInt, int32_t, GuildState)
  QM_BINDABLE(PropertySafeInt, int32_t, UserGuildContribution)
  QM_BINDABLE(PropertySafeInt, int32_t, TodayGuildContribution)
  QM_BINDABLE(PropertySafeInt, int32_t, TotalGuildContribution)
  QM_BINDABLE(PropertySafeInt, int32_t, MissedGuildContribution)
  QM_BINDABLE(PropertySafeInt, int32_t, GuildPosition)
  QM_BINDABLE(PropertySafeInt, int32_t, GuildType)
  QM_BINDABLE(PropertySafeInt, int32_t, GuildLevel)
  QM_BINDABLE(PropertySafeInt, int32_t, GuildMaxMemberCount)
  rt::DateTime GuildLastVisit;
  QM_BINDABLE(PropertyBool, bool, IsTodayAttend)
  QM_BINDABLE(PropertyBool, bool, IsChangeMaster)
  QM_BINDABLE(PropertyBool, bool, IsMemberRequest)
  QM_BINDABLE(PropertyBool, bool, IsGuildOfficMark)
  int64_t dailyResetTime = 0;
  rt::DateTime Birthday;
  rt::DateTime LastPlayTime;
  int32_t EquippedPetId = 0;
  int32_t EquippedPetEvolutionStep = 0;
  std::shared_ptr<UserHabExpedition> m_habExpedition;
  std::shared_ptr<UserHabSeasonRecord> m_habSeasonRecord;
  std::shared_ptr<UserVoyExpedition> m_voyExpedition;
  std::shared_ptr<UserVoySeasonRecord> m_voySeasonRecord;

  int32_t RetentionType() const { return Retention(); }
  void SetRetentionType(int32_t value) { SetRetention(value); }
  // Raised when a profile's title is set; the profile pop-up drops its share badge.
  static rt::Sink<void()> OnAnyTitleSet();
  int32_t TitleID() const { return m_TitleID; }
  void SetTitleID(int32_t value) { m_TitleID = value; }
  int32_t StarTreeID() const { return m_StarTreeID; }
  void SetStarTreeID(int32_t value) { m_StarTreeID = value; }

  // The linked HUD display; none when none was set or it is gone. The display links itself and
  // follows the counters' signals while it is the linked one.
  std::shared_ptr<rt::binding::Context> HudDisplay() const { return mWeakHudDisplay.lock(); }
  void SetHudDisplay(const std::shared_ptr<rt::binding::Context>& display) { mWeakHudDisplay = display; }
  rt::Sink<void(int64_t)> OnGoldSet() { return m_GoldSet.GetSink(); }
  rt::Sink<void(int64_t)> OnHeartSet() { return m_HeartSet.GetSink(); }
  rt::Sink<void(int64_t)> OnCashSet() { return m_CashSet.GetSink(); }

  // Fills from records; a missing record leaves the profile as it was.
  void SetByDB(const UserMoney* money);
  void SetByDB(const UserGameData* gameData);
  void SetByDB(const UserBriefProfile* brief);
  void SetByDB(const UserProfile* profile);
  void SetByDB(const GuildMember* member, bool isTime);
  void SetGuildProfileByDB(const UserBriefProfile* brief);
  void SetByDB(const GuildProfile* guild);
  void SetByDB(const UserInfo* userInfo);
  // The local user record of the offline mode (none: unchanged); then OnSetByLocalRecord (the
  // own profile pop-up, while it shows, fetches itself anew).
  void SetByDB(const QmDBProfile* record);
  rt::Sink<void()> OnSetByLocalRecord() { return m_SetByLocalRecord.GetSink(); }
  void SetByDB(std::shared_ptr<UserHabExpedition> record);
  void SetByDB(std::shared_ptr<UserHabSeasonRecord> record);
  void SetByDB(std::shared_ptr<UserVoyExpedition> record);
  void SetByDB(std::shared_ptr<UserVoySeasonRecord> record);
  void SetSocialInfo(int32_t todayVisitCount, const OrvikSocialEntity* social);
  void SetDecoPoint(std::shared_ptr<DecoInfo> decoInfo);
  // The deco figures of the room the player stands in: a home room (field type 0) shows the
  // server's figures, another room its own total against its maximum.
  void SetRoomDecoPoint(int32_t fieldType, int32_t totalDeco, int32_t maxDeco);

  // Records made from the profile; each call makes a new record.
  std::shared_ptr<UserMoney> GetCurrentMoney() const;
  std::shared_ptr<GuildMember> GetGuildMember() const;
  std::shared_ptr<UserGameData> GetUserGameData() const;

  // Pays a price of a kind, or with CheckOnly only tells whether it could be paid. A kind the
  // wallet does not hold is refused.
  bool PaymentPrice(Ref_PriceType priceType, int64_t priceValue, bool CheckOnly);
  // Whether the wallet holds a balance of that kind (the kinds PaymentPrice can pay).
  static bool HasBalanceOf(Ref_PriceType priceType);
  bool SellPrice(Ref_PriceType sellType, int64_t sellPrice);
  void AddGold(int64_t Value);
  void AddCashFree(int32_t Value);
  void AddCashPay(int32_t Value);
  void AddHeart(int32_t Value);
  void AddPrice(int64_t GoldValue, int32_t CashFreeValue, int32_t CashPayValue, int32_t HeartValue);
  // The differences between a money record and the wallet, as a new record (every call its own,
  // the badge difference included).
  std::shared_ptr<UserMoney> GetAdjustValue(const UserMoney& moneyVO) const;
  // The same for a local profile record: gold, hearts, free and paid cash and M-points; the
  // record carries no badges, so their difference stays 0.
  std::shared_ptr<UserMoney> GetAdjustValue(const QmDBProfile& record) const;
  bool IsRangeDecoPoint(int32_t addDecoPoint) const;
  bool isJoinedGuild() const;

  void SetMainProfileUrlIdx();
  void ChangeMainProfileUrlByIdx(int32_t Idx);
  void SetProfileUrlByIdx(int32_t Idx, std::optional<std::string> Url);
  std::string GetProfileUrlByIdx(int32_t Idx) const;
  std::string GetMainProfileUrl() const;
  bool IsEmptyProfileUrl() const;

 private:
  void RecomputeDecoPercent();
  // Both cash parts, then their sum once (a fill delivers each changed value once).
  void SetCashParts(int32_t cashFree, int32_t cashPay);
  // Current and maximum deco points, then the gauge once.
  void SetDecoFigures(int32_t current, int32_t maximum);
  std::weak_ptr<rt::binding::Context> mWeakHudDisplay;
  rt::Signal<void()> m_SetByLocalRecord;
  rt::Signal<void(int64_t)> m_GoldSet;
  rt::Signal<void(int64_t)> m_HeartSet;
  rt::Signal<void(int64_t)> m_CashSet;
};
