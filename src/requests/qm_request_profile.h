#pragma once
// Profiles: the own profile read, another player's profile (or the offer to visit an NPC's home),
// and the own profile's info and today message written. Every SetProfileReq carries the whole
// editable profile: what the edit changes from its arguments, the rest as the player has it.
// Main thread only.

#include <cstdint>
#include <string>

#include "network/qm_network.h"
#include "runtime/base/date_time.h"
#include "runtime/engine/routine.h"

struct GetFriendInfoRes;
struct SetProfileRes;

class QmRequestProfile {
 public:
  static constexpr int32_t kNpc_Field_Visit_Ask = 7159;
  static constexpr int32_t kBlock_User_Profile_Failed = 7140;
  static constexpr int32_t kUser_Profile_Cannot_Open = 7141;
  static constexpr int32_t kSummary_clickRecommandFriend = 5;
  static constexpr int32_t kSummary_clickFriendThumbnail = 7;

  static rt::Routine _Profile_Update();
  static rt::Routine _GetUserProfile(std::string playerId, std::string NickName);
  static rt::Routine _Edit_Info(int32_t gender, rt::DateTime birthday, bool showbirthday);
  static rt::Routine _Edit_TodayMessage(std::string EditTodayMessage);
  static bool Queue(const std::string& name, rt::Routine routine);

  static eCommonResponse OnRes_GetProfile_Orvik(Ref_CmdResult code, GetFriendInfoRes& data);
  static eCommonResponse OnRes_GetFriendProfile_Orvik(Ref_CmdResult code, GetFriendInfoRes& data);
};
