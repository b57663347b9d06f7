#pragma once
// The small bases the platform client's components and services use: a lazily made single
// instance, a component base, a marker that keeps its object across scene changes, and a
// component of which only the first instance lives.

#include <mutex>

#include "runtime/engine/component.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/object.h"

// One instance of T, made by its parameterless constructor on first read (thread-safe).
template <class T>
class OVSingleton {
 public:
  static T& instance() {
    static T value;
    return value;
  }
};

class OVComponent : public rt::Component {
 public:
  // The component of type T on this object, added when there is none.
  template <class T>
  T* AddMissingComponent() {
    if (T* existing = GetComponent<T>()) return existing;
    rt::GameObject* host = GetGameObject();
    return host ? host->AddComponent<T>() : nullptr;
  }
};

// Marks its object to survive scene changes as soon as it is made.
class OVKeepAcrossScenes : public OVComponent {
 protected:
  void Awake() override { rt::Object::DontDestroyOnLoad(GetGameObject()); }
};

// The first T made is registered and kept across scenes; any later one destroys its own object.
template <class T>
class OVSingletonComponent : public OVComponent {
 public:
  // The registered component or null; never makes one.
  static T* registeredInstance() {
    std::lock_guard<std::mutex> guard(Lock());
    return Registered().Get();
  }

 protected:
  void Awake() override {
    std::lock_guard<std::mutex> guard(Lock());
    if (!Registered()) {
      AddMissingComponent<OVKeepAcrossScenes>();
      Registered() = AddMissingComponent<T>();
    } else if (Registered().Get() != this) {
      rt::Object::Destroy(GetGameObject());
    }
  }

 private:
  static rt::Ref<T>& Registered() {
    static rt::Ref<T> registered;
    return registered;
  }
  static std::mutex& Lock() {
    static std::mutex lock;
    return lock;
  }
};
