#pragma once
// What the social contexts (friends, profiles, guest book, guild) ask of the layers above them
// before those are built: the social requests and the plaza. Each is a seam; until the subsystem lands nothing is asked.

#include <cstdint>
#include <functional>
#include <memory>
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

class QmNoSocialRequests : public IQmSocialRequests, public rt::SeamFallback {
 public:
  void RequestFriendListAgain() override {}
  void QueueRecommendGuild() override {}
  void QueueSearchGuild(const std::string&) override {}
};

rt::Seam<IQmSocialRequests>& SocialRequestsSeam();


// A block removed the player: the plaza and the guild square remove its avatar.
using QmBlockedPlayerRemoved = std::function<void(const std::string& playerId)>;
rt::Seam<QmBlockedPlayerRemoved>& BlockedPlayerRemovedSeam();
