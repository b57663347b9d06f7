#pragma once
// Per-kind registries: every live object of a kind (cameras, renderers, colliders, and the
// toolkit's widgets and panels) is listed once, so a pass walks only its kind instead of casting
// every object. A class joins by deriving from Listed<Kind> (Kind is usually the class itself or
// the base of its family): construction adds it, destruction removes it, and copies are listed
// as new members.
//
//   class Camera : public Component, public Listed<Camera> { ... };
//   for (Camera* c : KindRegistry<Camera>::Items()) ...
//
// Membership follows the object's memory, not its enabled or destroyed state: a destroyed
// object stays listed until the frame's safe point frees it, so passes check IsAlive /
// IsActiveAndEnabled as they go. Removal leaves a hole that is closed on the next read, so the
// list keeps insertion order and every change is O(1). Main thread only.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace rt {

template <class Kind>
class Listed;

template <class Kind>
class KindRegistry {
 public:
  // In insertion order. Do not add or remove members while walking this list; walk Snapshot()
  // when the pass may create or free members.
  static const std::vector<Kind*>& Items() {
    State& s = S();
    if (s.itemsVersion != s.version) Refresh(s);
    return s.items;
  }
  static std::vector<Kind*> Snapshot() { return Items(); }
  static size_t Count() { return S().count; }
  // Bumped by every add and remove: caches built over the list compare it to know when to
  // rebuild.
  static uint64_t Version() { return S().version; }

 private:
  friend class Listed<Kind>;
  struct State {
    std::vector<Listed<Kind>*> members;  // null = removed
    std::vector<Kind*> items;            // members as Kind, made on read
    size_t count = 0;
    bool holes = false;
    uint64_t version = 0;
    uint64_t itemsVersion = 0;
  };
  static State& S() {
    static State state;
    return state;
  }
  static void Add(Listed<Kind>* member) {
    State& s = S();
    member->slot_ = static_cast<int>(s.members.size());
    s.members.push_back(member);
    ++s.count;
    ++s.version;
  }
  static void Remove(Listed<Kind>* member) {
    State& s = S();
    if (member->slot_ < 0) return;
    s.members[member->slot_] = nullptr;
    member->slot_ = -1;
    s.holes = true;
    --s.count;
    ++s.version;
  }
  // Members are cast to Kind only here, when none of them is still being constructed.
  static void Refresh(State& s) {
    if (s.holes) {
      size_t out = 0;
      for (Listed<Kind>* m : s.members) {
        if (!m) continue;
        m->slot_ = static_cast<int>(out);
        s.members[out++] = m;
      }
      s.members.resize(out);
      s.holes = false;
    }
    s.items.clear();
    for (Listed<Kind>* m : s.members) s.items.push_back(static_cast<Kind*>(m));
    s.itemsVersion = s.version;
  }
};

// The membership of one object in KindRegistry<Kind>. Kind must derive from Listed<Kind>.
template <class Kind>
class Listed {
 protected:
  Listed() { KindRegistry<Kind>::Add(this); }
  Listed(const Listed&) : Listed() {}
  Listed& operator=(const Listed&) { return *this; }
  ~Listed() { KindRegistry<Kind>::Remove(this); }

 private:
  friend class KindRegistry<Kind>;
  int slot_ = -1;
};

}  // namespace rt
