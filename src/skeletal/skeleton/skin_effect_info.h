#pragma once
// An effect bound to a skin of a skeleton asset: while a renderer wears the skin, its owner
// shows the effect at a bone or slot. Keys are unique within a run (the owner keys the spawned
// effects by them).

#include <cstdint>
#include <string>

namespace QmSpine {

struct QmSkinEffectInfo {
  QmSkinEffectInfo() : UniqueKey(LastUniqueKey++) {}
  static inline int64_t LastUniqueKey = 7000;
  std::string SkinName;
  std::string EffectPrefabName;
  int AttachType = 0;  // the skeleton events' attach bits (Event::eAttachType)
  std::string AttachTargetName;
  int64_t UniqueKey = -1;
};

}  // namespace QmSpine
