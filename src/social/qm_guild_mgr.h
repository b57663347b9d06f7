#pragma once
// The guild square (field type Association, the guild lounge): the plaza's twin over the own
// guild's chat channel, on the persistent object "QmGuildMgr". On top of the plaza it keeps the
// guild profile and the own member record of the lounge-enter reply, tells a new guild master
// once after loading, sends a kicked-out member home and moves on to the plaza.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "foundation/util/qm_singleton_instance.h"
#include "network/messages/guild_messages.h"
#include "network/messages/social_records.h"
#include "social/qm_channel_space_mgr.h"

class QmGuildMgr final : public QmChannelSpaceMgr<Guild_PlayerData>,
                         public QmSingletonInstance<QmGuildMgr> {
 public:
  static constexpr rt::Color GuildFriendNameColor{1.0f, 0.93333334f, 0.30588236f, 1.0f};
  static constexpr rt::Color GuilddNameColor{0.33333334f, 0.4745098f, 0.79607844f, 1.0f};
  static constexpr int32_t kUIModeGuildJoined = 69;
  static constexpr int32_t kFieldOptionsGuild = 19587;
  static constexpr int32_t kDisplayGuildChar = 11;
  static constexpr int32_t kGuildStateKickout = 4;
  static constexpr int32_t kMsgTransMaster = 7412;
  static constexpr int32_t kMsgGuildLevelUp = 7417;
  static constexpr int32_t kPushExceptGuildNotice = 26;
  static constexpr int32_t kPushGuildLevelUpNotice = 27;

  static inline int32_t Guild_ID = -1;

  std::shared_ptr<GuildProfile> GuildInfo;
  std::shared_ptr<GuildMember> GuildMemInfo;
  bool bNextSqaure = false;
  std::function<void()> TransDelegate;

  static QmGuildMgr* Get();
  static int32_t mGuild_ID();

  // Only the level test of the plaza's entry check.
  bool IsGuildEnterCheck(int32_t fieldId);
  void Guild_Change_New(const ChannelJoin2Res* reply) { Change_New(reply); }
  void _ChannelLeave(int64_t channel, const std::string& visitUserId);
  void ChannelLeaveGoSquare(int64_t channel);
  // The channel-leave reply: on to the plaza when asked, else the lounge left towards home.
  void _GuildlLeave();
  void GuildLeave() { SpaceLeave(); }
  void GetGuildInfo(bool reload);
  void SetGuildInfo(const GuildProfile* profile);
  void SetGuildMember(const GuildMember* member);
  void TransGuildMaster();
  void UpdateZoneVisible();
  // The loading window has gone (progress at 99 % or more): the pending notice runs once.
  void OnLoadingHidden();
  // The guild pushes: a kick-out (26) and a level-up (27).
  void OnExceptGuildNotice();
  void OnGuildLevelUpNotice();

  static void ResetForTests();

 protected:
  FieldType Space() const override { return FieldType::Association; }
  const char* ManagerName() const override { return "QmGuildMgr"; }
  const char* SpaceLoadingFlagName() const override { return "bGuildFieldLoading"; }
  int32_t SpaceFieldId() override { return mGuild_ID(); }
  bool IsEnterCheck(int32_t fieldId) override { return IsGuildEnterCheck(fieldId); }
  int32_t EnterSummaryKind() const override { return kSummary_guild_enter; }
  int32_t ChatSummaryKind() const override { return kSummary_guild_chat; }
  int32_t SpaceUIMode() const override { return kUIModeGuildJoined; }
  int32_t SpaceFieldOptions() const override { return kFieldOptionsGuild; }
  int32_t AvatarDisplayType() const override { return kDisplayGuildChar; }
  rt::Color NameColor(bool isFriend) const override { return isFriend ? GuildFriendNameColor : GuilddNameColor; }
  bool CountsAsGuild(const Member&) const override { return true; }
  bool ReportsBrokenWalk() const override { return false; }
  bool DropsBlockedSenders() const override { return true; }
  void SetChatCounts(int32_t userCount) override;
  void SetChatChannel(const std::string& channelText, int32_t maxCount) override;
  void SetHudFlag(bool inSpace) override;
  bool ClearsChatListOnEnter() const override { return false; }
  void AddAfterCameraSteps(std::vector<QmSpaceStep>& steps) override;
  void OnOnlineLoaded() override;
  void FillOwnExtras(Guild_PlayerData& data) const override;

 private:
  void KickOutCheck();
  bool IsNewMaster() const;
  rt::Routine LeaveToVisit(std::string visitUserId);
  rt::Routine LoungeToPlaza();
};
