#include "characters/qm_characters.h"
#include "context/character/cd_char.h"

#include "runtime/base/members.h"
#include "runtime/engine/pool/pool_messages.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"

RT_ROOT_RECORD(QmObjectChar, RT_FIELD(AllowStartAniState))
RT_COMPONENT(QmObjectChar)

void QmObjectChar::InitByLoadingScene(int32_t) { PlayAnimation("walk01", true); }

void QmObjectChar::SetMeshCashingInfo(bool caching, bool, eQmCharKind, int32_t instanceId) {
  meshCaching_ = caching;
  meshCacheId_ = instanceId;
}

void QmObjectChar::PlayAnimation(const std::string& name, bool loop) {
  animation_ = name;
  loop_ = loop;
}

bool QmObjectChar::OnMessage(std::string_view name, const std::any&) {
  if (name != rt::PoolMessage::OnDespawned) return false;
  ++despawnedCount_;
  return true;
}

bool QmObjectChar::HandlesMessage(std::string_view name) const {
  return name == rt::PoolMessage::OnDespawned;
}
