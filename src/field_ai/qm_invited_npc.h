#pragma once
// The NPC a food invitation brings, through the NPC manager: it eats at the food, says its line
// and leaves after a while, handing its character to the caller just before it goes.

#include "requests/qm_request_npc_invite.h"

class QmInvitedNpc final : public IQmInvitedNpc {
 public:
  bool Spawn(int32_t npcId, const std::string& animName, const std::string& line, int64_t foodClientKey,
             std::function<void(rt::Object* at)> left) override;
  void PlayResultAt(rt::Object* at, const QmDisplayResultInfo& info) override;
};
