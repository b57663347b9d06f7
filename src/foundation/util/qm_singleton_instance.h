#pragma once
// QmSingletonInstance<T>: where a global manager keeps its one instance. A manager derives from
// it beside its component base (it adds statics only) and writes its own Get(), since each makes
// its object its own way; what every manager repeated lives here: the handle (which reads as
// none once the object is gone), whether a new one may still be made, forgetting the instance
// as it goes, and destroying it for the global reset.

#include "runtime/engine/game_object.h"
#include "runtime/engine/object.h"

template <class T>
class QmSingletonInstance {
 public:
  // Cleared once the application quits; the global reset allows making again.
  static inline bool m_IsAllowMake = true;

  static bool IsInstancing() { return m_Instance.Get() != nullptr; }
  // Destroys the instance's object now and forgets it.
  static void DestroyInstance() {
    if (T* instance = m_Instance.Get()) rt::Object::DestroyImmediate(instance->GetGameObject());
    m_Instance = nullptr;
  }

 protected:
  static inline rt::Ref<T> m_Instance;

  // A new object named after the manager, kept across scene loads, with the manager added
  // (its Awake has run when this returns); null when no object could be made.
  static T* MakeOnNewObject(const char* objectName) {
    rt::GameObject* go = rt::GameObject::Create(objectName);
    if (!go) return nullptr;
    rt::Object::DontDestroyOnLoad(go);
    return go->AddComponent<T>();
  }
  // For OnDestroy: a second copy going away leaves the instance alone.
  static void ForgetIfInstance(const T* self) {
    if (m_Instance.Get() == self) m_Instance = nullptr;
  }
  // For OnApplicationQuit: no new instance from here on, and this one forgotten.
  static void ForgetOnQuit(const T* self) {
    m_IsAllowMake = false;
    ForgetIfInstance(self);
  }
  // The reset's common part: no instance, and making allowed again.
  static void ResetInstance() {
    DestroyInstance();
    m_IsAllowMake = true;
  }
};
