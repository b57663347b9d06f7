#pragma once
// The root of the player state model for one login: the player, the HUD counters and the home
// being visited. Every widget binding without a window context resolves its path from here.

#include <cstdint>
#include <memory>

#include "runtime/binding/context.h"

class CDUser;
class CDHudDisplay;
class CDFriendHome;

class ClientData : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(ClientData);
  ClientData();
  ~ClientData() override;

  std::shared_ptr<CDUser> MyData;
  std::shared_ptr<CDHudDisplay> MyHudDisplay;
  std::shared_ptr<CDFriendHome> FriendData;

  // New player, HUD display and visited home; the old ones are dropped without notice.
  void Init();
  void Clear();
  void UpdateForce();

  // The root of the current login, kept by the user manager; the code below the game flow
  // reaches the player through it. None before a login and after it ends.
  static std::shared_ptr<ClientData> Current() { return current_; }
  static void SetCurrent(std::shared_ptr<ClientData> data) { current_ = std::move(data); }
  static CDUser* MyUser();
  // The player's level and whether they are in a guild: 0 and false without a player.
  static int32_t MyLevel();
  static bool IsMyGuildJoined();

 private:
  static inline std::shared_ptr<ClientData> current_;
};
