#pragma once
// What the social contexts (friends, profiles, guest book, guild) ask of the layers above them
// before those are built: the social requests, their windows and the plaza. Each is a seam; until the subsystem lands nothing is asked and no window shows.

#include <cstdint>
#include <functional>
#include <string>

#include "runtime/base/seam.h"

class IQmSocialRequests {
 public:
  virtual ~IQmSocialRequests() = default;
  // The friend window asks for the friend list again (the recommended users are due).
  virtual void RequestFriendListAgain() = 0;
  virtual void QueueRecommendGuild() = 0;
  virtual void QueueSearchGuild(const std::string& text) = 0;
};

class QmNoSocialRequests : public IQmSocialRequests {
 public:
  void RequestFriendListAgain() override {}
  void QueueRecommendGuild() override {}
  void QueueSearchGuild(const std::string&) override {}
};

rt::Seam<IQmSocialRequests>& SocialRequestsSeam();

class IQmSocialWindows {
 public:
  virtual ~IQmSocialWindows() = default;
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
  void ShowPhotoPreview(const std::string&) override {}
  void ClearRewardDisplay() override {}
  bool IsShowingOwnGuestBook() const override { return false; }
};

rt::Seam<IQmSocialWindows>& SocialWindowsSeam();

// A block removed the player: the plaza and the guild square remove its avatar.
using QmBlockedPlayerRemoved = std::function<void(const std::string& playerId)>;
rt::Seam<QmBlockedPlayerRemoved>& BlockedPlayerRemovedSeam();
