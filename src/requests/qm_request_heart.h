#pragma once
// Visiting hearts: a tap on a heart balloon (or on its object) in a friend's home collects that
// heart once per visit, one heart at a time, within the per-friend and daily limits. The reward
// is applied from the reply and its fly-outs play above the object 0.8 s later. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>

#include "network/qm_network.h"
#include "runtime/base/seam.h"
#include "runtime/engine/object.h"
#include "runtime/engine/routine.h"

class CDFarm;
struct HarvestHeartRes;
struct QmDisplayResultInfo;
struct UserHarvestFriendHeart;

// The field's heart balloons and fly-outs (the field's overlays answer them). The fallback has no
// balloon panel and plays nothing.
class IQmHeartBalloons {
 public:
  virtual ~IQmHeartBalloons() = default;
  virtual bool HasBalloonPanel() const = 0;
  virtual bool HasFriendHeartBalloon(int64_t clientKey) const = 0;
  virtual void CloseFriendHeartBalloon(int64_t clientKey) = 0;
  virtual void CloseAllFriendHeartBalloons() = 0;
  // The fly-outs of a result at the placed object's grid centre.
  virtual void PlayDisplayResult(rt::Object* placed, const QmDisplayResultInfo& info) = 0;
};
rt::Seam<IQmHeartBalloons>& HeartBalloonsSeam();

// The visited home's top bar shows the heart counts of today.
using QmFriendRoomTopHearts = std::function<void(const UserHarvestFriendHeart& info, int32_t heartCountOnToday)>;
rt::Seam<QmFriendRoomTopHearts>& FriendRoomTopHeartsSeam();

class QmRequestHeart {
 public:
  static constexpr int32_t kBlocked_User_Visit_Failed = 7139;
  static constexpr int32_t kNo_More_Get_Heart = 7181;
  static constexpr float kDisplayDelaySeconds = 0.8f;

  // True when a heart routine was started (it has sent its request when this returns).
  static bool Do_Visiting_Heart(rt::Object* placementObject);
  static rt::Routine _HeartAcquire_One(rt::Ref<rt::Object> placementObject, std::shared_ptr<CDFarm> cdFarm,
                                       int64_t fieldObjectUniqueKey, int64_t collectFarmUniqueKey);
  static eCommonResponse Res_Friend_HeartAcquire_Orvik(Ref_CmdResult cmdResult, HarvestHeartRes& res);
};
