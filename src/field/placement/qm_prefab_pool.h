#pragma once
// Display copies of furniture, produce and farm plots for windows: copies of the objects'
// catalogued templates with every collider switched off and spawned for the UI, pooled by the
// item or farm they show and handed back for reuse.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "foundation/util/qm_singleton_instance.h"
#include "runtime/base/members_decl.h"
#include "runtime/engine/component.h"

class QmFieldObject;
namespace rt {
class Transform;
}

class QmPrefabPool : public rt::Component, public QmSingletonInstance<QmPrefabPool> {
 public:
  RT_DESCRIBED(QmPrefabPool);
  static inline bool UseCachingLoad = true;
  static inline bool IsDestroyAllDespawned = false;

  // Made on first use (from the singleton template when there is one, else a bare object).
  static QmPrefabPool* Get();
  static void ForgetInstance() { m_Instance = nullptr; }
  static bool UseSpawnPool() { return mUseSpawnPool; }
  static void SetUseSpawnPool(bool on);

  // Copies in use, and copies handed back waiting for their item or farm.
  int32_t UsedCount() const { return static_cast<int32_t>(inUse_.size()); }
  int32_t WaitingCount() const;

  void Init() {}
  // A display copy of the item's (or the farm plot's) object; none without a row, a resource
  // name, a placeable kind or a catalogued template.
  QmFieldObject* Spawn_FieldObjectForUI(rt::Transform* parent, int32_t itemId);
  QmFieldObject* Spawn_FarmObjectForUI(rt::Transform* parent, int32_t farmId);
  // Whether Spawn_FieldObjectForUI would give a copy, without making one.
  bool CanSpawn_FieldObjectForUI(int32_t itemId) const;
  void Despawn_FieldObjectForUI(QmFieldObject* copy);
  void Despawn_FarmObjectForUI(QmFieldObject* copy) { Despawn_FieldObjectForUI(copy); }
  void DespawnAll_FieldObjectForUI();
  void DespawnAll_FarmObjectForUI();
  void DestroyAllDespawned();
  // Strips a new copy of what would make it act on the field.
  static void MakeItemFunc_UI(rt::Component* copy);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  QmFieldObject* Spawn(rt::Transform* parent, int32_t key, int32_t kind, const std::string& resId);
  void DespawnAll(bool farms);
  static inline bool mUseSpawnPool = true;
  // Templates are builders (a catalogued name makes a fresh object), so copies are made, not
  // cloned. Item ids and farm ids are numbered apart: farm copies wait under kinds of their own,
  // and each copy in use remembers its kind.
  struct InUse {
    int32_t kind;
    rt::Ref<rt::GameObject> go;
  };
  std::map<int32_t, InUse> inUse_;
  std::map<int32_t, std::vector<rt::Ref<rt::GameObject>>> waiting_;
  rt::Ref<rt::Transform> useNode_, unUseNode_;
};
