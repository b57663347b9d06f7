#pragma once
// What the social contexts and requests hand to the friend, profile, visit, guest-book and photo
// windows until those windows are in. Each request's call is made only while its window shows
// (IsShown), unless said otherwise. The fallback shows no window and keeps nothing.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/base/seam.h"

struct FriendInfo;
struct UserBriefProfile;
struct UserProfile;
struct UserDressroomItem;
struct UserVisitHistoryEx;

enum class QmSocialWindow : int32_t {
  Friend = 0,         // the friend list
  FriendAdd = 1,      // the friend search
  BlockFriend = 2,    // the block list
  ProfileFriend = 3,  // another player's profile popup
  FriendRoomTop = 4,  // the top bar of a visited home
  ProfileEdit = 5,    // the own profile's edit popup
  ProfileMessage = 6, // the own today-message popup
  Profile = 7,        // the own profile popup
};

class IQmSocialWindows {
 public:
  virtual ~IQmSocialWindows() = default;
  virtual bool IsShown(QmSocialWindow window) const = 0;
  virtual void Hide(QmSocialWindow window) = 0;

  virtual void UpdateEditOrvikFriend(const std::string& playerId, int32_t editState,
                                     const std::shared_ptr<FriendInfo>& added) = 0;
  // The friend search lists what was found (also when nothing was).
  virtual void SetSearchFriendList(const std::vector<std::shared_ptr<UserProfile>>& found) = 0;
  virtual void UpdateSearchFriendList(const std::string& playerId, int32_t editState) = 0;
  virtual void RemoveSearchFriend(const std::string& playerId) = 0;
  // Called shown or not.
  virtual void SetFriendSlotByplayerId(const std::string& playerId) = 0;
  virtual void SetBlockFriendList(const std::vector<std::shared_ptr<UserBriefProfile>>& blocked) = 0;
  virtual void UpdateBlockFriendList(const std::string& playerId) = 0;
  // The profile popup follows an edit; called shown or not.
  virtual void UpdateProfileByEditFriend(const std::string& playerId, int32_t editState) = 0;
  virtual void UpdateVisitFriendInfo_Orvik(const std::shared_ptr<FriendInfo>& info) = 0;
  // The visited home's bar after the player ate there.
  virtual void UpdateEatFood() = 0;
  // After a block: the request board drops the player's requests (and its details window
  // closes), the guest-book and timeline windows and the food-eating list drop their rows.
  virtual void RefreshAfterBlock(const std::string& playerId) = 0;
  // The own profile popup fills itself (and the own profile) from the record.
  virtual void ShowProfileWindow(const std::shared_ptr<FriendInfo>& info, int32_t todayVisitCount) = 0;
  // Another player's profile popup fills and shows itself.
  virtual void ShowOrvikFriendProfileWindow(const std::shared_ptr<FriendInfo>& info, int32_t todayVisitCount,
                                            const std::vector<std::shared_ptr<UserDressroomItem>>& equipped) = 0;
  // A page of visitors for the own profile popup, another player's profile popup or the visited
  // home's top bar (called whatever their state).
  virtual void SetVisitHistory(QmSocialWindow window, const std::vector<std::shared_ptr<UserVisitHistoryEx>>& page) = 0;
  // The visited home's top bar takes the player home through the loading screen.
  virtual void GoMyRoom() = 0;

  // The photo preview window shows a picture address; its loader passes the address through
  // the image-address gate.
  virtual void ShowPhotoPreview(const std::string& url) = 0;
  // The friend-add window takes its reward display down.
  virtual void ClearRewardDisplay() = 0;
  // The guest book window shows the player's own book.
  virtual bool IsShowingOwnGuestBook() const = 0;
};

class QmNoSocialWindows : public IQmSocialWindows {
 public:
  bool IsShown(QmSocialWindow) const override { return false; }
  void Hide(QmSocialWindow) override {}
  void UpdateEditOrvikFriend(const std::string&, int32_t, const std::shared_ptr<FriendInfo>&) override {}
  void SetSearchFriendList(const std::vector<std::shared_ptr<UserProfile>>&) override {}
  void UpdateSearchFriendList(const std::string&, int32_t) override {}
  void RemoveSearchFriend(const std::string&) override {}
  void SetFriendSlotByplayerId(const std::string&) override {}
  void SetBlockFriendList(const std::vector<std::shared_ptr<UserBriefProfile>>&) override {}
  void UpdateBlockFriendList(const std::string&) override {}
  void UpdateProfileByEditFriend(const std::string&, int32_t) override {}
  void UpdateVisitFriendInfo_Orvik(const std::shared_ptr<FriendInfo>&) override {}
  void UpdateEatFood() override {}
  void RefreshAfterBlock(const std::string&) override {}
  void ShowProfileWindow(const std::shared_ptr<FriendInfo>&, int32_t) override {}
  void ShowOrvikFriendProfileWindow(const std::shared_ptr<FriendInfo>&, int32_t,
                                    const std::vector<std::shared_ptr<UserDressroomItem>>&) override {}
  void SetVisitHistory(QmSocialWindow, const std::vector<std::shared_ptr<UserVisitHistoryEx>>&) override {}
  void GoMyRoom() override {}
  void ShowPhotoPreview(const std::string&) override {}
  void ClearRewardDisplay() override {}
  bool IsShowingOwnGuestBook() const override { return false; }
};

rt::Seam<IQmSocialWindows>& SocialWindowsSeam();
