#pragma once
// The friend-add screen: the messenger friends shown for invitation (SocialFriendInfo), the
// invitation promotion with its reward steps and next reward, today's invitation count, the
// paging of the messenger friend lists and their order, and the nickname search's result
// (CDFriendAdd).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "context/context_macros.h"
#include "context/property_types.h"
#include "network/messages/protocol_types.h"
#include "runtime/base/signal.h"
#include "runtime/binding/context.h"

struct PromotionReward;
struct UserBriefProfile;
struct UserProfile;
class CDCommonItemInfo;
class IQmCommonItemInfoWidget;

// One friend of the player's messenger list with its invite, follow and wake-up state.
class SocialFriendInfo {
 public:
  enum class state : int32_t { Follow_Disable = 0, Invite_Disable = 1, Invite = 2, Follow = 3, WakeUp = 4 };
  SocialFriendInfo(int64_t id, std::string uuid, bool isAllowMsg, bool isAppRegistered, std::string profileNickname,
                   int64_t /*inviteTime*/, std::string profileThumbnailImage, std::string playerId,
                   std::shared_ptr<UserBriefProfile> socialBriefProfile, std::string talkOs, bool isFollow);

  int64_t id = 0;
  std::string uuid;
  bool isAllowMsg = false;
  bool isAppRegistered = false;
  std::string playerId;
  std::string profileNickname;
  std::string profileThumbnailImage;
  int64_t serviceUserId = 0;
  std::string talkOs;
  int32_t code = 0;
  bool IsInvite = true;
  std::shared_ptr<UserBriefProfile> socialBriefProfile;
  bool m_Isfollow = false, m_IsCheckInviteTime = false, m_IsCheckWakeUpTime = false;

  bool IsFollow() const { return m_Isfollow; }
  void SetIsFollow(bool value) { m_Isfollow = value; }
  bool IsCheckInviteTime() const { return code != -531 && m_IsCheckInviteTime; }
  void SetIsCheckInviteTime(bool value) { m_IsCheckInviteTime = value; }
  bool IsCheckWakeUpTime() const { return code != -531 && m_IsCheckWakeUpTime; }
  void SetIsCheckWakeUpTime(bool value) { m_IsCheckWakeUpTime = value; }
  bool IsPossibleTodayInviteCount() const { return code != -532; }
  bool IsSupportOS() const { return code != -504; }
  bool IsAllowMsg() const { return code != -530 && isAllowMsg; }
  bool IsAppRegistered() const { return isAppRegistered && socialBriefProfile != nullptr; }
  std::string SocialNickname() const;
  std::string Nickname() const;
  std::string FirstWord() const;
  std::string SocialProfileUrl() const;
  bool IsSleep() const;
  bool IsPossibleWakeUp() const;
  state SocialFriendState() const;
};

class CDFriendAdd : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDFriendAdd);
  static CDFriendAdd* Get();
  CDFriendAdd();
  ~CDFriendAdd() override;

  // Storing also decides whether the promotion still runs for the player.
  QM_BINDABLE_CUSTOM(PropertyInt, int32_t, CurrentInviteCount)
  QM_BINDABLE_CUSTOM(PropertyBool, bool, IsShowPromotionUI)
  QM_BINDABLE(PropertyInt, int32_t, MaxInviteCount)
  QM_BINDABLE(PropertyInt, int32_t, NextInviteCount)
  QM_BINDABLE(PropertyString, std::optional<std::string>, RewardName)
  QM_BINDABLE(PropertyString, std::optional<std::string>, NextRewardImageUrl)
  QM_BINDABLE(PropertyBool, bool, IsShowUrlLoader)

  std::optional<std::vector<std::shared_ptr<PromotionReward>>> InviteFriendRewardMaster;
  int32_t TodayInviteCount = 0;
  int32_t PlayUser_OffSet = 0, InviteUser_OffSet = 0;
  int32_t TotalPlayUser = 0, TotalInviteUser = 0;
  bool m_IsDoneRequestPlayUser = false;
  std::shared_ptr<CDCommonItemInfo> NextItemInfo;

  // The nickname search's reply as the search lists it (the own player, friends and blocked
  // players left out), stored whole, also when nothing was found; tells the shown search.
  std::vector<std::shared_ptr<UserProfile>> SearchFound;
  void SetSearchFound(std::vector<std::shared_ptr<UserProfile>> found);
  rt::Sink<void()> OnSearchFound() { return m_SearchFound.GetSink(); }
  // A player found can no longer be followed (gone or blocking): out of the result.
  void RemoveSearchFound(const std::string& playerId);
  rt::Sink<void(const std::string&)> OnSearchFoundRemoved() { return m_SearchFoundRemoved.GetSink(); }
  // The promotion stopped showing: the screen takes its reward display down.
  rt::Sink<void()> OnPromotionHidden() { return m_PromotionHidden.GetSink(); }

  void SetPromotionRewardInfo(const proto::List<proto::Obj<PromotionReward>>& rewards, int32_t invitingCount);
  std::shared_ptr<PromotionReward> GetNextInviteData(int32_t currentCount) const;
  void SetInviteRewardInfo(IQmCommonItemInfoWidget* widget);
  bool IsPossibleTodayInvite() const;
  void ResetOffSet();
  bool IsDoneRequestPlayUser() const { return m_IsDoneRequestPlayUser; }
  void SetIsDoneRequestPlayUser(bool value) { m_IsDoneRequestPlayUser = value; }
  static std::vector<std::shared_ptr<SocialFriendInfo>>* SortSocialFriendInfo(
      std::vector<std::shared_ptr<SocialFriendInfo>>* list);
  // 3 Hangul syllables only, 2 Latin letters only, 1 digits only, else 0 (also the empty word).
  int32_t GetSortNumber(const std::string& word);

 private:
  CDCommonItemInfo& ItemInfo();
  std::optional<std::regex> engRx, numRx;
  rt::Signal<void()> m_SearchFound;
  rt::Signal<void(const std::string&)> m_SearchFoundRemoved;
  rt::Signal<void()> m_PromotionHidden;
};
