#pragma once
// Inviting an NPC to an own placed food, and buying off the invitation's cool time. The server
// lets the NPC eat a portion and grants the rewards and the affinity; the NPC then eats at the
// food and leaves after 5 s, when the rewards fly out from where it stood. A food eaten up
// meanwhile shows 7262 and empty. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "network/qm_network.h"
#include "runtime/base/seam.h"
#include "runtime/engine/object.h"
#include "runtime/engine/routine.h"

class CDFieldObject;
struct BuyInviteNpcFoodCoolTimeRes;
struct InviteNpcFoodRes;
struct QmDisplayResultInfo;

// The invited NPC on the field (the field AI answers it). The fallback spawns nobody.
class IQmInvitedNpc {
 public:
  virtual ~IQmInvitedNpc() = default;
  // The NPC at the placed food of the client key, eating with the animation and saying the line
  // without a time limit; it replaces an NPC of the same id and leaves by itself after 5 s,
  // calling `left` with its character object before that goes. False when the food is not in
  // the scene.
  virtual bool Spawn(int32_t npcId, const std::string& animName, const std::string& line, int64_t foodClientKey,
                     std::function<void(rt::Object* at)> left) = 0;
  virtual void PlayResultAt(rt::Object* at, const QmDisplayResultInfo& info) = 0;
};
rt::Seam<IQmInvitedNpc>& InvitedNpcSeam();

class QmRequestNpcInvite {
 public:
  static constexpr int32_t kInviteNpcFood_Invite_Failed = 7262;
  static constexpr float kNpcStaySeconds = 5.0f;

  static rt::Routine _InviteNpcFood(int32_t npcId, std::shared_ptr<CDFieldObject> fieldObject);
  static rt::Routine _BuyInviteNpcFoodCoolTime();
  static eCommonResponse OnResInviteNPCFood_Orvik(Ref_CmdResult code, InviteNpcFoodRes& res);
  static eCommonResponse OnResBuyInviteNpcFoodCoolTime_Orvik(Ref_CmdResult code, BuyInviteNpcFoodCoolTimeRes& res);
};
