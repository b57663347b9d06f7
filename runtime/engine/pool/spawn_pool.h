#pragma once
// Object pools: a named pool on a scene object keeps copies of templates by name and hands them
// out again instead of making new ones.
//
// Spawn takes a despawned copy of the template (or makes one), places it under the given parent
// (else under the pool's object, so hiding the pool hides its copies), at the given world
// position and rotation, activates it and sends "OnSpawned" (with the pool as argument) to the
// copy and its children. Despawn sends "OnDespawned", deactivates the copy and keeps it under the
// pool. No receiver is needed for either message. A copy that is not out of this pool (already
// despawned, or another pool's) is refused with a logged error.
//
// With pooling switched off (SetUsePooling(false)), Spawn instantiates every time and Despawn
// destroys (at the end of the frame), with the same messages.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/base/members_decl.h"
#include "runtime/engine/component.h"
#include "runtime/engine/math/quaternion.h"
#include "runtime/engine/math/vector3.h"

namespace rt {

class TemplateAsset;

class SpawnPool : public Cloneable<SpawnPool> {
 public:
  RT_DESCRIBED(SpawnPool);
  SpawnPool() = default;
  // A copy knows the same templates and settings but holds no copies; it takes the pool name
  // over when it wakes.
  SpawnPool(const SpawnPool& other);
  ~SpawnPool() override;

  const std::string& PoolName() const { return poolName_; }
  // Pools are found by name (Find) while they live; a later pool of the same name replaces it.
  void SetPoolName(std::string name);
  static SpawnPool* Find(std::string_view poolName);

  bool UsePooling() const { return usePooling_; }
  void SetUsePooling(bool use) { usePooling_ = use; }

  // Templates this pool knows, by name: a template asset (its root's name unless given) or a
  // scene object to copy (its name).
  void AddTemplate(std::shared_ptr<TemplateAsset> asset, std::string name = {});
  void AddTemplate(GameObject* prefab);
  bool HasTemplate(std::string_view name) const;
  std::vector<std::string> TemplateNames() const;

  // Makes despawned copies until `count` copies of the template exist; the number made.
  int Prewarm(std::string_view name, int count);

  // The spawned copy's transform; null (logged) for an unknown name or a template that makes
  // nothing. Spawning by asset or object learns the template under its name.
  Transform* Spawn(std::string_view name);
  Transform* Spawn(std::string_view name, Vector3 position, Quaternion rotation,
                   Transform* parent = nullptr);
  Transform* Spawn(std::shared_ptr<TemplateAsset> asset, Vector3 position = {},
                   Quaternion rotation = Quaternion::Identity(), Transform* parent = nullptr);
  Transform* Spawn(GameObject* prefab, Vector3 position = {},
                   Quaternion rotation = Quaternion::Identity(), Transform* parent = nullptr);

  // False (logged) when the copy is not out of this pool.
  bool Despawn(Transform* copy);
  void DespawnAll();
  // Destroys the despawned copies (of one template, or all); the number destroyed.
  int DestroyDespawned(std::string_view name = {});

  bool IsSpawned(const Transform* copy) const;
  // The copy was made by this pool (spawned or put back).
  bool Owns(const Transform* copy) const;
  int SpawnedCount() const;
  int DespawnedCount() const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  struct Source {
    std::string name;
    std::shared_ptr<TemplateAsset> asset;
    Ref<GameObject> prefab;
    std::vector<Ref<GameObject>> despawned;
  };
  struct Copy {
    Ref<GameObject> object;
    Source* source;
    bool spawned;
  };

  Source* FindSource(std::string_view name);
  Source& Learn(std::string name);
  GameObject* Make(Source& source);
  Transform* SpawnFrom(Source& source, Vector3 position, Quaternion rotation, Transform* parent);
  void Unregister();

  std::string poolName_;
  bool usePooling_ = true;
  std::map<std::string, std::unique_ptr<Source>, std::less<>> sources_;
  std::map<int, Copy> copies_;  // by the copy's instance id
  std::vector<std::string> order_;  // template names as learnt
};

}  // namespace rt
