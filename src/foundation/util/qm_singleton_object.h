#pragma once
// The making of a global manager: a copy of its template, or else an empty object named after
// the class with the component added; kept across scene loads.

#include <string>

#include "foundation/util/qm_util_resources.h"
#include "runtime/engine/game_object.h"

template <class T>
T* QmMakeSingletonObject(const std::string& prefabPath, eBundleNameType kind,
                         const std::string& objectName) {
  rt::GameObject* go = QmUtil::PrefabToGameObject(prefabPath, kind);
  if (!go) {
    go = rt::GameObject::Create(objectName);
    if (!go) return nullptr;
    go->AddComponent<T>();
  }
  rt::Object::DontDestroyOnLoad(go);
  return go->GetComponent<T>();
}
