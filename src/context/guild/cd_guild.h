#pragma once
// The player's guild members as the guild main window lists them (CDGuild), each member record
// widened with its position name, friend marks and days since it last visited the player's home
// (OrvikGuildInfo). Filled by the guild-members response and the member push; what it says of
// positions and rights is presentation only (the server decides every guild call).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "context/context_macros.h"
#include "context/property_types.h"
#include "network/messages/protocol_types.h"
#include "network/messages/social_records.h"
#include "runtime/base/date_time.h"
#include "runtime/base/signal.h"
#include "runtime/binding/context.h"

class OrvikGuildInfo : public GuildMember {
 public:
  OrvikGuildInfo() = default;
  explicit OrvikGuildInfo(const GuildMember& member);

  std::optional<int32_t> VisitDovrelDate;
  std::string m_GuildPositionName;
  bool m_isTolloFriends = false;
  bool m_isBothFollower = false;
  int64_t m_lastVisitTime = 0;
  bool m_isAllowMsg = false;
  bool m_isCheckWakeUpTime = false;
  std::string uuid;

  void SetGuildInfo(const GuildMember* member);

  int64_t LastVisitTime() const { return m_lastVisitTime; }
  bool IsShowLastVisitDovrelTime() const { return lastVisitTime != 0; }
  const std::string& GuildPositionName() const { return m_GuildPositionName; }
  bool IsTolloFriends() const { return m_isTolloFriends; }
  bool BothFollower() const { return m_isBothFollower; }
  const std::string& Uuid() const { return uuid; }
  // Game days since the last visit, worked out on the first read and then kept.
  int32_t LastVisitDovrelDate();
  std::string LastVisitDovrelString();
  bool IsLatelyVisit() const;
  bool IsAllowMsg() const { return m_isAllowMsg; }
  void SetIsAllowMsg(bool value) { m_isAllowMsg = value; }
  bool IsCheckWakeUpTime() const { return m_isCheckWakeUpTime; }
  void SetIsCheckWakeUpTime(bool value) { m_isCheckWakeUpTime = value; }
};

using OrvikGuildInfoPtr = std::shared_ptr<OrvikGuildInfo>;

class CDGuild : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDGuild);
  static CDGuild* Get();
  QM_BINDABLE(PropertyInt64, int64_t, CurGuildCount)
  QM_BINDABLE(PropertyInt64, int64_t, MaxGuildCount)
  QM_BINDABLE(PropertyInt64, int64_t, GuildAttendCount)
  QM_BINDABLE(PropertyString, std::optional<std::string>, MissionRemainTime)
  QM_BINDABLE(PropertyInt64, int64_t, MaxCountGuild)

  rt::DateTime expireTime;
  std::vector<OrvikGuildInfoPtr> OrvikGuild;
  std::vector<OrvikGuildInfoPtr> OrvikRecommendGuild;
  std::vector<std::string> BlockOrvikGuildIds;

  // The member list reply, stored whole; tells the shown member list.
  void SetGuildInfo(const proto::List<proto::Obj<GuildMember>>& members);
  rt::Sink<void()> OnMembers() { return m_Members.GetSink(); }
  // The player attended today: its own entry is marked, the attendance counted again; tells the
  // shown member list.
  void MarkAttended(const std::string& ownPlayerId);
  rt::Sink<void()> OnAttended() { return m_Attended.GetSink(); }
  void SetOrvikGuild(const proto::List<proto::Obj<GuildMember>>& members);
  void SetGUildMemberMaxCount(const GuildMember* member);
  void SetGuildInfo(int32_t /*todayAttend*/, int64_t /*time*/) {}
  void SetCurrentGuildCount(int64_t count) { SetCurGuildCount(count); }

  OrvikGuildInfoPtr GetOrvikGuildInfo(const std::string& playerId) const;
  bool RemoveOrvikGuild(const std::string& playerId);
  bool IsOrvikGuild(const std::string& playerId) const;
  bool IsBlockOrvikGuild(const std::string& playerId) const;
  bool IsBlockerOrvikGuild(const std::string& playerId) const { return IsBlockOrvikGuild(playerId); }

  void SetSortingByVisitGuildMember();
  void SetSortingByGuildPositionMember();
  void SetSortingLevelGuildMember(std::vector<OrvikGuildInfoPtr> list) { OrvikGuild = std::move(list); }

  void SetGuildMemberRewardTime(int64_t endTime);
  void SetMaxGuildLevel();

 private:
  rt::Signal<void()> m_Members;
  rt::Signal<void()> m_Attended;
};
