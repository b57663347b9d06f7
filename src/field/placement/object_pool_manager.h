#pragma once
// Makes and takes back the scene objects behind placed objects, by template name. Templates come
// from one catalogue of named builders (the field's own drawn templates), so a name read from an
// item row can only pick a catalogued template, never a path. Returned copies wait, hidden under
// the pool's object, for the next spawn of the same name.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/engine/component.h"
#include "runtime/engine/object.h"

class CDFieldObject;
class QmPlacementObject;
namespace rt {
class GameObject;
class Transform;
}  // namespace rt

// Named template builders of placed objects. A builder makes one fresh scene object carrying a
// QmPlacementObject.
class QmPlacementTemplates {
 public:
  using Builder = std::function<rt::GameObject*()>;
  static void Register(const std::string& name, Builder builder);
  static bool Has(const std::string& name);
  // A new object of the template; null for a name not in the catalogue.
  static rt::GameObject* Make(const std::string& name);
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
