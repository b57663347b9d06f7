#pragma once
// Guild management by its master (join requests accepted or refused, the mastership handed
// over and confirmed, members expelled, the guild disbanded, its message and mark), leaving a
// guild, and buying back or giving up the contribution a former member keeps. The wallet
// changes only by what a reply carries. Main thread only.

#include <cstdint>
#include <string>

#include "network/qm_network.h"
#include "runtime/engine/routine.h"

class QmRequestGuildManagement {
 public:
  static constexpr int32_t kGuildMarkSlot = 6;
  static constexpr int32_t kRestore_Dpoint = 7408;
  static constexpr int32_t kNoMore_Accept_Members = 7409;
  static constexpr int32_t kAlready_Cancle_Guild_Admission = 7410;
  static constexpr int32_t kAlready_DropOut_Guild = 7413;
  static constexpr int32_t kNomore_Dpoint = 7432;

  static rt::Routine _Request_GuildMember();
  static rt::Routine _RequestGuildMemberAccept(std::string guildID);
  static rt::Routine _RequestUpdateGuildMember(std::string guildId);
  static rt::Routine _RequestGuildMemberReject(std::string playerId);
  static rt::Routine _RequestTransGuildMaster(std::string playerId);
  static rt::Routine _RequestKickoutGuildMember(std::string playerId);
  // The disband rule is the server's: a success naming the player's own user id as the guild
  // changes nothing.
  static rt::Routine _RequestDisbandGuildMember();
  static rt::Routine _RequestLeaveoutGuild(std::string playerId);
  static rt::Routine _RequestRecoverContribution(bool isRecover);
  static rt::Routine _Edit_GuildMessage(std::string EditTodayMessage);
  static rt::Routine _SetGuildProfileUrl(int32_t Idx, bool IsMain, std::string FileName, std::string ThumbnailFileName,
                                         std::string SavePath, std::string SaveThumbnailPath);
  static rt::Routine _RequestConfirmChangeMaster();

  // The contribution question (box 7408, once at a time): OK queues the recovery when the cash
  // covers the server's price (the wallet follows the reply), else the not-enough-cash box;
  // cancel gives it up (leaving the lounge towards home when asked from the office).
  static void AskRecoverContribution(bool fromOffice);
  static bool Queue(const std::string& name, rt::Routine routine);
};
