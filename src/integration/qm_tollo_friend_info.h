#pragma once
// The messenger's friends as the platform layer knows them: the result code the messenger gave
// for each messenger user id, and whether its friend list has answered since the character was
// set up. No player is a messenger friend in this client (the messenger sign-in never happens),
// so the friend tests answer no and the answer counts as in unless that sign-in is the player's.

#include <cstdint>
#include <map>
#include <string>

#include "runtime/engine/routine.h"

class QmToLloFriendInfo {
 public:
  static QmToLloFriendInfo& Get();
  static void Reset();

  // Forgets the result codes and the answer (each character set-up after a live login).
  void Clear();
  // In unless the player signed in with the messenger's account; then the fetch's own mark.
  bool IsResponseDone() const;
  void SetResponseDone(bool done) { responseDone_ = done; }

  static bool IsToLloFriend(const std::string& playerId);
  static std::string GetTolloFriendId(const std::string& playerId);
  static bool GetTolloFriendAllowMsg(const std::string& playerId);

  // The first code stored for an id stays.
  void AddTolloFriendByErrorCode(const std::string& uuid, int32_t code);
  bool IsContainFriendByErrorCode(const std::string& uuid, int32_t code) const;

  // The start-up fetch of the messenger friends: it ends a frame later and marks the answer.
  static rt::Routine SetToLloFriendInfosWhenStartProcess();

  const std::map<std::string, int32_t>& ResCodeToLloFriends() const { return resCodes_; }

 private:
  std::map<std::string, int32_t> resCodes_;
  bool responseDone_ = false;
};
