#pragma once
// The scene-singleton lookup of the platform layer's components: the remembered component, else
// the first one of its type in the loaded scenes (then remembered); none, with an error line,
// when there is none. It never makes one.

#include <string>

#include "runtime/engine/log.h"
#include "runtime/engine/object.h"
#include "runtime/engine/scene_queries.h"

template <class T>
class QmSceneInstance {
 public:
  static T* Instance() {
    if (T* remembered = slot_.Get()) return remembered;
    std::vector<T*> found = rt::FindObjectsOfType<T>(true);
    if (found.empty()) {
      rt::Debug::LogError(std::string("Error :: Instance typeof ") + T::kTypeName +
                          " wasn't found");
      return nullptr;
    }
    slot_ = found.front();
    return found.front();
  }
  // Without the error line.
  static T* Find() {
    if (T* remembered = slot_.Get()) return remembered;
    std::vector<T*> found = rt::FindObjectsOfType<T>(true);
    if (found.empty()) return nullptr;
    slot_ = found.front();
    return found.front();
  }

 private:
  static inline rt::Ref<T> slot_;
};
