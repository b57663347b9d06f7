#pragma once
// Guild membership: founding, the recommended and searched guilds, the join request, its
// cancellation and the acknowledged rejection; entering, reloading and leaving the guild
// lounge; the member list with the attendance, the office information and the donation ranking.
// The wallet changes only by what a reply carries. Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gamedata/world/world_neighbour_enums.h"
#include "network/qm_network.h"
#include "runtime/base/seam.h"
#include "runtime/engine/routine.h"

struct AttendGuildRes;
struct CancelJoinGuildRes;
struct ConfirmRejectJoinGuildRes;
struct CreateGuildRes;
struct EnterGuildLoungeRes;
struct GetFriendInfoRes;
struct GetGuildInfoRes;
struct GetGuildMembersRes;
struct GuildMember;
struct GuildProfile;
struct LeaveGuildLoungeRes;
struct RecommendGuildRes;
struct SearchGuildRes;
struct TryJoinGuildRes;

// The lounge manager, as the guild replies reach it. The fallback keeps nothing.
class IQmGuildLounge {
 public:
  virtual ~IQmGuildLounge() = default;
  virtual void SetGuildInfo(const GuildProfile& profile) = 0;
  // Resets the location-sync clock and enters the lounge through the guild's chat channel.
  virtual void ChannelJoin(int64_t ccId) = 0;
  virtual void SetGuildMember(const GuildMember& member) = 0;
  // Applies the current field's zone states to the tiles.
  virtual void UpdateZoneVisible() = 0;
  // Loads the player's own home behind the loading screen.
  virtual void GoDovrel() = 0;
  virtual bool IsChatServerConnecting() const = 0;
  // Leaves the lounge's channel towards home; without a chat connection goes home at once.
  virtual void ChannelLeaveTowardsHome() = 0;
};
rt::Seam<IQmGuildLounge>& GuildLoungeSeam();

class QmRequestGuild {
 public:
  // Message rows.
  static constexpr int32_t kCreate_Guild_Success = 7394;
  static constexpr int32_t kMake_Account_Failed_Nick_Letter = 7096;
  static constexpr int32_t kInput_GuildName_Failed_Included_BanWord = 7392;
  static constexpr int32_t kInput_GuildName_Failed_Equal_BanWord = 7391;
  static constexpr int32_t kInput_GuildName_Failed_Occupied = 7390;
  static constexpr int32_t kAccepted_Another_Guild = 7395;
  static constexpr int32_t kGrace_Period_Guild_Admission = 7398;
  static constexpr int32_t kGuild_Search_Failed_Desc = 7396;
  static constexpr int32_t kMaximum_Guild_Members = 7399;
  static constexpr int32_t kNoMore_Guild_Admission = 7397;
  static constexpr int32_t kAlready_Reject_Guild_Admission = 7431;
  static constexpr int32_t kAccepted_This_Guild = 7401;
  static constexpr int32_t kKickOut_Guild_Members = 7414;
  static constexpr int32_t kAttend_Completed = 7416;
  static constexpr int32_t kSummary_clickFriendList = 3;
  static constexpr int32_t kUser_Profile_Cannot_Open = 7141;

  static rt::Routine _CreateGuild(std::string guildName);
  // Founding priced in that currency: a reply that the wallet fell short names it.
  static rt::Routine _CreateGuild(std::string guildName, Quenmar::GameData::Ref_PriceType priceType);
  static rt::Routine _GetSearchGuilds(std::string searchString);
  static rt::Routine _RequestGuildJoin(std::string guildId);
  static rt::Routine _CancelGuildJoin(std::string guildId);
  static rt::Routine _RecommendGuild();
  static rt::Routine _ConfirmRejectJoinGuild();
  static rt::Routine _RequestEnterGuildLounge(bool reload);
  static rt::Routine _GuildLoungeLeaveReq(bool bNextDovrel);
  static rt::Routine _Get_Guild_List(std::string guildID);
  static rt::Routine _Attend_GuildMember();
  static rt::Routine _RequestGuildProfile(std::string guildId);
  static rt::Routine _GetGuildDonationData(std::string guildID);
  // A member's profile read (no window starts it; the reply changes nothing).
  static rt::Routine _GetGuildProfile(std::string playerId, std::string NickName);
  // Queues one of the above under its own name (allowSameName false); the leave towards home
  // gives the home's loading steps childAmount 10000.
  static bool Queue(const std::string& name, rt::Routine routine, int childAmount = 0);

  static eCommonResponse Res_CreateGuildOrvik(Ref_CmdResult code, CreateGuildRes& res);
  static eCommonResponse Res_CreateGuildOrvik(Ref_CmdResult code, CreateGuildRes& res,
                                              Quenmar::GameData::Ref_PriceType priceType);
  static eCommonResponse Res_GetSearchGuildsOrvik(Ref_CmdResult code, SearchGuildRes& res);
  static eCommonResponse Res_RecommendGuildOrvik(Ref_CmdResult code, RecommendGuildRes& res);
  static eCommonResponse Res_RequestGuildJoinOrvik(Ref_CmdResult code, TryJoinGuildRes& res, const std::string& guildId);
  static eCommonResponse Res_CancelGuildJoinOrvik(Ref_CmdResult code, CancelJoinGuildRes& res);
  static eCommonResponse Res_ConfirmRejectJoinGuild(Ref_CmdResult code, ConfirmRejectJoinGuildRes& res);
  static eCommonResponse Res_RequestEnterGuildLounge(Ref_CmdResult code, EnterGuildLoungeRes& res);
  static eCommonResponse Res_RequestEnterGuildLoungeReload(Ref_CmdResult code, EnterGuildLoungeRes& res);
  static eCommonResponse OnRes_GetGuildMember_Orvik(Ref_CmdResult code, GetGuildMembersRes& res);
  // The lounge left for the own home (which then loads), or for another place.
  static eCommonResponse OnRes_GuildLoungeLeaveRes(Ref_CmdResult code, LeaveGuildLoungeRes& res);
  static eCommonResponse OnRes_GuildLoungeLeaveResUSerVisit(Ref_CmdResult code, LeaveGuildLoungeRes& res);
  static eCommonResponse OnRes_GuildAttend_Orvik(Ref_CmdResult code, AttendGuildRes& res);
  static eCommonResponse Res_RequestGuildProfileOrvik(Ref_CmdResult code, GetGuildInfoRes& res);
  static eCommonResponse OnRes_GetGuildDonationList_Orvik(Ref_CmdResult code, GetGuildMembersRes& res);
  // Read as the reply of its own endpoint.
  static eCommonResponse OnRes_GetGuildProfile_Orvik(Ref_CmdResult code, GetFriendInfoRes& res);
};
