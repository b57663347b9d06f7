/*
 * Keeps one lazily made record of messenger result codes and the answered mark, reached through
 * Get. Clear empties the record in place, while Reset destroys it and is also registered with the
 * global reset.
 */
#include "integration/qm_tollo_friend_info.h"

#include <memory>

#include "assets/qm_reset_stage.h"
#include "integration/qm_platform_mgr.h"
#include "runtime/base/global_reset.h"

namespace {
std::unique_ptr<QmToLloFriendInfo>& Slot() {
  static std::unique_ptr<QmToLloFriendInfo> slot;
  return slot;
}
}  // namespace

// Don't hold the returned reference across Reset; the next Get makes a new, empty object.
QmToLloFriendInfo& QmToLloFriendInfo::Get() {
  std::unique_ptr<QmToLloFriendInfo>& slot = Slot();
  if (!slot) slot = std::make_unique<QmToLloFriendInfo>();
  return *slot;
}

void QmToLloFriendInfo::Reset() { Slot().reset(); }
RT_GLOBAL_RESET(kQmResetStageIntegration, "QmToLloFriendInfo::Reset", &QmToLloFriendInfo::Reset)

void QmToLloFriendInfo::Clear() {
  resCodes_.clear();
  responseDone_ = false;
}

bool QmToLloFriendInfo::IsResponseDone() const { return !QmPlatformMgr::IsIdpTollo2() || responseDone_; }

bool QmToLloFriendInfo::IsToLloFriend(const std::string&) { return false; }
std::string QmToLloFriendInfo::GetTolloFriendId(const std::string&) { return {}; }
bool QmToLloFriendInfo::GetTolloFriendAllowMsg(const std::string&) { return false; }

void QmToLloFriendInfo::AddTolloFriendByErrorCode(const std::string& uuid, int32_t code) { resCodes_.emplace(uuid, code); }

// With code 5 stored first and 7 added later for one id, asking for 5 gives true and 7 false.
bool QmToLloFriendInfo::IsContainFriendByErrorCode(const std::string& uuid, int32_t code) const {
  auto found = resCodes_.find(uuid);
  return found != resCodes_.end() && found->second == code;
}

rt::Routine QmToLloFriendInfo::SetToLloFriendInfosWhenStartProcess() {
  // The messenger is never signed in here, so there is nothing to fetch; the mark is still set
  // so a wait on it ends whatever the sign-in.
  rt::NextFrame frame;
  co_await frame;
  // Get is called after the wait, so the mark lands on the object that exists then.
  Get().SetResponseDone(true);
}
