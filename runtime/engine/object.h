#pragma once
// The base of every engine object (scene objects, their transforms and components) and Ref<T>,
// the handle through which engine objects are kept.
//
// Liveness: every object owns a small shared life record that points back at it. Destroying the
// object clears the record, so every Ref<T> to it reads as none from then on; a Ref never
// dangles. The object's memory itself is released only at the frame's safe point (or when the
// engine goes away), so a raw pointer obtained this frame stays valid until the frame ends, but
// only Ref<T> may be kept across frames.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace rt {

class Object;

namespace object_detail {
struct Life {
  Object* object;
};
}  // namespace object_detail

class Object {
 public:
  virtual ~Object();

  const std::string& Name() const { return name_; }
  virtual void SetName(std::string name) { name_ = std::move(name); }

  // Unique among all objects made by this process; usable as a map key.
  int GetInstanceID() const { return instanceId_; }

  // False once destroyed (immediately, or at the safe point for a deferred destroy).
  bool IsAlive() const { return life_->object != nullptr; }
  // Asks early for the life record IsAlive reads, for loops over many objects. Reads the object's
  // handle to it, nothing else.
  void PrefetchLife() const { __builtin_prefetch(life_.get()); }

  // Destroys at the end of the frame (delay 0) or after `delaySeconds` of scaled time. Until
  // then the object stays alive. Null and destroyed objects are ignored.
  static void Destroy(Object* object, float delaySeconds = 0);
  // Destroys now: callbacks run and every handle reads as none when this returns.
  // Nothing here is an asset, so `allowDestroyingAssets` changes nothing; it is kept for callers.
  static void DestroyImmediate(Object* object, bool allowDestroyingAssets = false);
  // Keeps the object (a scene object or a component's object; the root of its tree) alive across
  // single scene loads.
  static void DontDestroyOnLoad(Object* object);

 protected:
  explicit Object(std::string name = {});
  // A copy is a new object: same name, new instance id, new life.
  Object(const Object& other);
  Object& operator=(const Object&) = delete;

  // Carries out the destruction: callbacks, then MarkDead. Called once.
  virtual void DestroyNow() = 0;
  void MarkDead() { life_->object = nullptr; }

 private:
  template <class T>
  friend class Ref;
  friend class Engine;

  std::string name_;
  int instanceId_;
  bool destroyQueued_ = false;
  std::shared_ptr<object_detail::Life> life_;
};

// True for a live object; false for null and destroyed ones (the engine's "== none").
inline bool IsAlive(const Object* object) { return object && object->IsAlive(); }

// A handle to an engine object that reads as none once the object is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT: implicit, as the engine's null
  Ref(T* object) : life_(object ? static_cast<const Object*>(object)->life_ : nullptr) {}  // NOLINT
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : life_(other.life_) {}  // NOLINT

  T* Get() const {
    Object* o = life_ ? life_->object : nullptr;
    return o ? static_cast<T*>(o) : nullptr;
  }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  void Reset() { life_.reset(); }
  // Asks early for the life record Get will read, for loops that follow many handles: the
  // misses of several elements then overlap. Reads nothing.
  void PrefetchLife() const {
    if (life_) __builtin_prefetch(life_.get());
  }

  template <class U>
  bool operator==(const Ref<U>& o) const { return Get() == o.Get(); }
  bool operator==(const T* o) const { return Get() == o; }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }

 private:
  template <class U>
  friend class Ref;
  template <class U, class V>
  friend Ref<U> RefCast(const Ref<V>& r);

  std::shared_ptr<object_detail::Life> life_;
};

// Ref of a base to Ref of a derived type; none when the object is not a U (or is gone).
template <class U, class V>
Ref<U> RefCast(const Ref<V>& r) {
  return Ref<U>(dynamic_cast<U*>(r.Get()));
}

}  // namespace rt
