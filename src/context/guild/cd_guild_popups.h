#pragma once
// The guild's small pop-ups: the attendance reward just received, the attendance reward table,
// the day's contribution ranking and the benefits of every guild level; a reward countdown with
// its completion callback, and the check-in reward pop-up's scene component.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "context/context_macros.h"
#include "context/property_types.h"
#include "context/timer/cd_timer.h"
#include "runtime/base/date_time.h"
#include "runtime/base/signal.h"
#include "runtime/binding/context.h"
#include "runtime/engine/component.h"

struct GuildMember;
struct GetGuildMembersRes;

class CDGuildAttendResult : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDGuildAttendResult);
  static CDGuildAttendResult* Get();
  QM_BINDABLE(PropertyInt, int32_t, RewardID)
  QM_BINDABLE(PropertyInt, int32_t, RewardCount)
  // Item id and count of every reward received, in the order received.
  std::vector<std::pair<int32_t, int32_t>> ReceivedRewards;
  // An id without a reward row leaves the previous reward shown.
  void SetAttendReward(int32_t rewardId);
  // The rewards the attendance response names: each received id is shown, the first in the
  // two bound values; tells the shown result.
  void SetAttendRewards(const std::vector<int32_t>& receivedIds);
  // How many reward ids the response named: one shows a certificate, more a box.
  int32_t ReceivedIdCount = 0;
  rt::Sink<void()> OnAttendRewards() { return m_AttendRewards.GetSink(); }

 private:
  rt::Signal<void()> m_AttendRewards;
};

struct CDGuildAttentionRewardInfo {
  CDGuildAttentionRewardInfo(int32_t type, int32_t condition, int32_t itemId, int32_t count)
      : RewardType(type), Condition(condition), Itemid(itemId), ItemCount(count) {}
  int32_t RewardType = 0, Condition = 0, Itemid = 0, ItemCount = 0;
};

class CDGuildAttentionReward : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDGuildAttentionReward);
  static CDGuildAttentionReward* Get();
  std::vector<CDGuildAttentionRewardInfo> AttentionReward;
  void SetAttentionReward();
};

class CDGuildDonationPopupInfo {
 public:
  explicit CDGuildDonationPopupInfo(const GuildMember& member);
  std::string PlayerID;
  int32_t MasterType = 0;
  int32_t UserContribution = 0, TodayGuildContribution = 0, TotalGuildContribution = 0;
  int32_t GuildUserLevel = 0;
  std::optional<std::string> UserNickName, UserProfileURL;
  std::string LabelSentence;
  void MakeOneSentence(const std::optional<std::string>& name, int32_t points);

 private:
  int32_t missedContribution_ = 0;
  int64_t lastVisitTime_ = 0;
  int64_t regTime_ = 0;
};

class CDGuildDonationPopup : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDGuildDonationPopup);
  static CDGuildDonationPopup* Get();
  std::vector<CDGuildDonationPopupInfo> OrvikGuildInfo;
  // The members' donation reply, stored whole; tells the shown record.
  void SetGuildDonationData(const GetGuildMembersRes* res);
  rt::Sink<void()> OnDonationData() { return m_DonationData.GetSink(); }
  void ReSortingByType(std::vector<CDGuildDonationPopupInfo> list);

 private:
  rt::Signal<void()> m_DonationData;
};

struct CDGuildLevelPopupInfo {
  CDGuildLevelPopupInfo(std::string benefits, int32_t level) : LevelBenefits(std::move(benefits)), GuildLevel(level) {}
  std::string LevelBenefits;
  int32_t GuildLevel = 0;
};

class CDGuildLevelPopup : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDGuildLevelPopup);
  static CDGuildLevelPopup* Get();
  std::vector<CDGuildLevelPopupInfo> BenfitsGuildInfo;
  std::vector<int32_t> GuildLevel;
  void SetLevelTableData();
  void SetGuildLevelBenefits();
};

// Counts down from the server time of the last response to completeTime; on completion the base
// completion runs, then the callback.
class CDGuildRewardTimer : public CDCompleteCallbackTimer {
 public:
  RT_DESCRIBED_VIRTUAL(CDGuildRewardTimer);
  using CDCompleteCallbackTimer::InitTimer;
  void InitTimer(rt::DateTime completeTime, _OnCompleteCallback callback);
};

// The check-in reward pop-up's scene component: its template carries it; it adds no behaviour.
class CDPopupGuildCheckInReward : public rt::Component {
 public:
  RT_DESCRIBED(CDPopupGuildCheckInReward);
};

// Every guild window context and the guild hooks back to new ones.
void ResetGuildSingletons();
