#pragma once
// The loaded sprite collections by name, so their shared meshes can all be dropped at once (when
// the game's components are cleared, or the field build asks for it).

#include <map>
#include <string>

#include "runtime/engine/object.h"

namespace rt::sprites {
class SpriteCollectionData;
}

class QmTk2dCollectionMgr {
 public:
  // A live collection already under the name keeps it.
  static void Register(rt::sprites::SpriteCollectionData* collection);
  static void UnRegister(rt::sprites::SpriteCollectionData* collection);
  static void UnRegisterAll();
  // Every live collection destroys the shared meshes of its sprite definitions (field sprites'
  // own caches are not touched).
  static void DestroyAllCommonMesh();
  static const std::map<std::string, rt::Ref<rt::sprites::SpriteCollectionData>>& RegisterDic() { return sRegisterDic; }

 private:
  static inline std::map<std::string, rt::Ref<rt::sprites::SpriteCollectionData>> sRegisterDic;
};
