#pragma once
// QmMonoSingleton: the component base of the global managers that live on objects of their own.
// Init is the one virtual step it adds (the base initialises nothing and answers false). The
// auto-remove flags name the editing situations in which a live instance is to be destroyed;
// the running game never asks, tooling does through ExecuteAutoRemove.

#include <cstdint>

#include "runtime/base/enum_names.h"
#include "runtime/engine/component.h"

#define QM_AUTO_REMOVE_MEMBERS(X) X(None, 0) X(InitEditor, 1) X(ScriptReload, 2) X(EditorToPlay, 4) X(PlayToEditor, 8)

class QmMonoSingleton : public rt::Component {
 public:
  RT_NESTED_ENUM(AutoRemove, int32_t, QM_AUTO_REMOVE_MEMBERS);

  AutoRemove mAutoRemoveType = AutoRemove::None;

  virtual bool Init() { return false; }
  // Every flag of removeType is set in mAutoRemoveType (None: always).
  bool IsAutoRemove(AutoRemove removeType) const;
  // Destroys at once the object of every live instance in the loaded scenes whose
  // IsAutoRemove(removeType) holds; returns how many objects went.
  static int ExecuteAutoRemove(AutoRemove removeType);
};

constexpr QmMonoSingleton::AutoRemove operator|(QmMonoSingleton::AutoRemove a, QmMonoSingleton::AutoRemove b) {
  return static_cast<QmMonoSingleton::AutoRemove>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

// The hook the editing environment runs after its scripts were reloaded.
class QmMonoSingletonAutoRemover {
 public:
  static int OnScriptsReloaded() { return QmMonoSingleton::ExecuteAutoRemove(QmMonoSingleton::AutoRemove::ScriptReload); }
};
