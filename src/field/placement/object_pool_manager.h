#pragma once
// Makes and takes back the scene objects behind placed objects, by template name. Templates are
// data in the bundle of their kind (furniture or farming objects), found through the bundle's
// index, so a name read from an item row can only pick a packed template, never a path; named
// builders registered here come first (tests and tools). Returned copies wait, hidden under the
// pool's object, for the next spawn of the same name.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/util/qm_bundle_name_type.h"
#include "runtime/engine/component.h"
#include "runtime/engine/object.h"

class CDFieldObject;
class QmPlacementObject;
namespace rt {
class GameObject;
class Transform;
}  // namespace rt

// Templates of placed objects by name. A registered builder makes one fresh scene object
// carrying a QmPlacementObject; a name without one loads from the bundles.
class QmPlacementTemplates {
 public:
  using Builder = std::function<rt::GameObject*()>;
  static void Register(const std::string& name, Builder builder);
  static void Unregister(const std::string& name);
  static bool Has(const std::string& name);
  // A new object of the template: a registered builder's, else the data template of that name
  // in the bundle of `bundle` (None: the furniture bundle, then the farming objects'). Null for
  // a name that is neither, or that is no plain name.
  static rt::GameObject* Make(const std::string& name, eBundleNameType bundle = eBundleNameType::None);
  // Whether Make would give an object, without making one.
  static bool CanMake(const std::string& name, eBundleNameType bundle = eBundleNameType::None);
  static void Clear();
};

class ObjectPoolManager : public rt::Component {
 public:
  static ObjectPoolManager* instance() { return sInstance; }
  // The global reset forgets the instance (its object may outlive a test).
  static void ForgetInstance() { sInstance = nullptr; }
  static inline bool UseSpawnPool = true;
  static inline bool IsDestroyAllDespawned = false;
  static inline bool UseCachingLoad = true;

  QmPlacementObject* Spawn(rt::Transform* parent, const std::shared_ptr<CDFieldObject>& record,
                           int32_t spawnType);
  void Despawn(QmPlacementObject* object);
  void DespawnAll();
  void DestroyAllDespawned();
  size_t WaitingCount() const;
  size_t SpawnedCount() const { return spawned_.size(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static inline ObjectPoolManager* sInstance = nullptr;
  std::map<std::string, std::vector<rt::Ref<rt::GameObject>>> waiting_;
  std::map<int, std::pair<rt::Ref<rt::GameObject>, std::string>> spawned_;  // copies out, by instance id
};
