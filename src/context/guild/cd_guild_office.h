#pragma once
// The guild office (level and experience bar, guild texts, the player's position with its buffs,
// join requests and members), the join window of a player without a guild (recommended or
// searched guilds) and the position board. Presentation only: the server decides every guild
// call, whatever these show.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "context/context_macros.h"
#include "context/property_types.h"
#include "network/messages/protocol_types.h"
#include "runtime/base/signal.h"
#include "runtime/binding/context.h"

struct GuildMember;
struct GuildProfile;
struct GuildGameData;

class CDGuildOffince : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDGuildOffince);
  static CDGuildOffince* Get();
  QM_BINDABLE(PropertyInt, int32_t, GuildLevel)
  QM_BINDABLE(PropertyInt64, int64_t, GuildMaxExp)
  QM_BINDABLE(PropertyInt64, int64_t, GuildRemainExp)
  QM_BINDABLE(PropertyInt64, int64_t, GuildExp_DisplayCur)
  QM_BINDABLE(PropertyInt64, int64_t, GuildExp)
  QM_BINDABLE(PropertyInt64, int64_t, GuildExp_DisplayMax)
  QM_BINDABLE(PropertyString, std::optional<std::string>, GuildID)
  QM_BINDABLE(PropertyString, std::optional<std::string>, GuildName)
  QM_BINDABLE(PropertyString, std::optional<std::string>, MasterName)
  QM_BINDABLE(PropertyString, std::optional<std::string>, GuildDesc)
  QM_BINDABLE(PropertyString, std::optional<std::string>, GuildMarkURL)
  QM_BINDABLE(PropertyString, std::optional<std::string>, UserPositionMark)
  QM_BINDABLE(PropertyInt, int32_t, CurrentGuildCount)
  QM_BINDABLE(PropertyInt64, int64_t, MaxGuildCount)
  QM_BINDABLE(PropertyString, std::optional<std::string>, ProfileTitle)
  QM_BINDABLE(PropertyString, std::optional<std::string>, GuildPositionName)
  QM_BINDABLE(PropertyInt64, int64_t, BuffValue1)
  QM_BINDABLE(PropertyInt64, int64_t, BuffValue2)
  QM_BINDABLE(PropertyString, std::optional<std::string>, BuffDesc1)
  QM_BINDABLE(PropertyString, std::optional<std::string>, BuffDesc2)
  QM_BINDABLE(PropertyBool, bool, IsGuildLevelUp)

  std::vector<std::shared_ptr<GuildMember>> RequestJoinGuildMeberList;
  std::vector<std::shared_ptr<GuildMember>> GuildMeberList;

  void SetGuildOfficeInfo(const GuildProfile& guild);
  void SetMaxGuildCount(int32_t level);
  void SetGuildGameData(const GuildGameData& data);
  void UpdateGuildExpInfo();
  void SetMemberGuildBuffData(int32_t position);
  void SetProfile();
  void SetGuildMarkUrl(const std::optional<std::string>& url) { SetGuildMarkURL(url); }
  void SetUserGuildPosition() {}
  // The guild's profile, game data or the player's part in them changed: the office, once
  // made, shows them again.
  void OfficeChanged() { m_OfficeChanged.Raise(); }
  rt::Sink<void()> OnOfficeChanged() { return m_OfficeChanged.GetSink(); }
  void SetGuildRequestJoinList(const proto::List<proto::Obj<GuildMember>>& list);
  void UpdateRequestJoinList(const std::string& playerId);
  void SetGuildMemberList(const proto::List<proto::Obj<GuildMember>>& list);
  void UpdateKickoutGuildList(const std::string& playerId);
  void ResortingByContribution();

  // Told to the master's panel while it is up: the join requests changed (switchTab: the
  // request tab becomes the current one); the transfer or the kick-out list lost a member.
  void JoinRequestsChanged(bool switchTab) { m_JoinRequests.Raise(switchTab); }
  rt::Sink<void(bool)> OnJoinRequestsChanged() { return m_JoinRequests.GetSink(); }
  void TransferListChanged() { m_TransferList.Raise(); }
  rt::Sink<void()> OnTransferListChanged() { return m_TransferList.GetSink(); }
  void KickOutListChanged() { m_KickOutList.Raise(); }
  rt::Sink<void()> OnKickOutListChanged() { return m_KickOutList.GetSink(); }
  // The introduction was saved: its editor closes.
  void IntroductionSaved() { m_IntroductionSaved.Raise(); }
  rt::Sink<void()> OnIntroductionSaved() { return m_IntroductionSaved.GetSink(); }
  // The contribution came back: the shown join window draws the player's standing again.
  void ContributionRecovered() { m_ContributionRecovered.Raise(); }
  rt::Sink<void()> OnContributionRecovered() { return m_ContributionRecovered.GetSink(); }
  // The contribution question after leaving: the office asks it while it exists and sets
  // `taken`; otherwise the caller asks it itself.
  void RecoverContributionAsked(bool& taken) { m_RecoverAsked.Raise(taken); }
  rt::Sink<void(bool&)> OnRecoverContributionAsked() { return m_RecoverAsked.GetSink(); }

 private:
  rt::Signal<void()> m_OfficeChanged;
  rt::Signal<void(bool)> m_JoinRequests;
  rt::Signal<void()> m_TransferList, m_KickOutList, m_IntroductionSaved, m_ContributionRecovered;
  rt::Signal<void(bool&)> m_RecoverAsked;
};

class CDGuildJoin : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDGuildJoin);
  static CDGuildJoin* Get();
  std::string m_searchString;
  std::vector<std::shared_ptr<GuildProfile>> m_guildList;
  const std::string& searchString() const { return m_searchString; }
  const std::vector<std::shared_ptr<GuildProfile>>& GetGuildList() const { return m_guildList; }

  void RecommendGuild();
  void SetRecommendGuildList(const proto::List<proto::Obj<GuildProfile>>& list);
  void SetGuildList(const proto::List<proto::Obj<GuildProfile>>& list);
  void _GetSearchGuild(const std::string& text);
  // An empty result keeps the list shown and names the search text in a message box.
  void SetBySearchGuildList(const proto::List<proto::Obj<GuildProfile>>& list);

  // Told to the shown search: the guild list was replied, a join or its cancel moved a guild's
  // buttons (an empty id: every guild's), a guild turned out full.
  void GuildListReplied() { m_GuildList.Raise(); }
  rt::Sink<void()> OnGuildListReplied() { return m_GuildList.GetSink(); }
  void JoinStateChanged(const std::string& guildId) { m_JoinState.Raise(guildId); }
  rt::Sink<void(const std::string&)> OnJoinStateChanged() { return m_JoinState.GetSink(); }
  void GuildFull(const std::string& guildId) { m_GuildFull.Raise(guildId); }
  rt::Sink<void(const std::string&)> OnGuildFull() { return m_GuildFull.GetSink(); }

 private:
  rt::Signal<void()> m_GuildList;
  rt::Signal<void(const std::string&)> m_JoinState, m_GuildFull;
};

class CDGuildPositionBoardInfo {
 public:
  CDGuildPositionBoardInfo(std::string name, std::string desc1, std::string desc2, int32_t points, int32_t id,
                           std::string icon)
      : name_(std::move(name)), desc1_(std::move(desc1)), desc2_(std::move(desc2)), icon_(std::move(icon)),
        id_(id), points_(points) {}
  const std::string& PostionName() const { return name_; }
  const std::string& Desc1() const { return desc1_; }
  const std::string& Desc2() const { return desc2_; }
  const std::string& Icon() const { return icon_; }
  int32_t PositionID() const { return id_; }
  int32_t UserDPoint() const { return points_; }

 private:
  std::string name_, desc1_, desc2_, icon_;
  int32_t id_ = 0, points_ = 0;
};

class CDGuildPositionBoard : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDGuildPositionBoard);
  static CDGuildPositionBoard* Get();
  std::vector<CDGuildPositionBoardInfo> GuildPositionBoard;
  std::vector<CDGuildPositionBoardInfo> MasterPositionBoard;
  void SetGuildPostionInfo();
  void SetGuildMemberPositionBoard();
  void SetGuildMasterPositionBoard();
};
