#pragma once
// QmGlobalUserMgr: owns the player state model of the current login (ClientData), drives its
// per-frame HUD counters and makes and removes character bodies from their looks (pooled on its
// own object, or made and destroyed). The room characters' handlers come with the character
// subsystem (its port, characters/qm_characters.h): until it lands the player's avatar is not
// placed in the room. Made on first use on the object "QmGlobalUserMgr", destroyed with the
// game components.

#include <memory>
#include <string>

#include "field/grid/tile_coord.h"
#include "foundation/util/qm_mono_singleton.h"
#include "foundation/util/qm_singleton_instance.h"
#include "runtime/engine/routine.h"

class ClientData;
class ICharLook;
class QmObjectChar;
namespace rt {
class SpawnPool;
}

class QmGlobalUserMgr : public QmMonoSingleton, public QmSingletonInstance<QmGlobalUserMgr> {
 public:
  static QmGlobalUserMgr* Get();
  static void DestroyInstance();
  static void ResetForTests();

  // A new model (player, HUD, visited home) for this login, which becomes the current root;
  // false, changing nothing, while the manager holds one (a new login gets a new manager).
  bool Init() override;
  const std::shared_ptr<ClientData>& Data();
  // The model becomes the root context of the window roots (the window framework's and the
  // common UI's objects, when they exist).
  void SettingContext();
  // The player's room character: spawned by the character subsystem's handler (none: logged).
  void SpawnMyCharacter();
  // Warms the asset cache with every avatar body of the body table, one row a frame (an empty
  // row takes its frame too), with the character bundle held open meanwhile.
  rt::Routine ResourcesCashingProcess();
  // A body from the look's template (the player's body, NPC or pet row; a pet by its evolution
  // level): from the pool, or made and told OnSpawned. None for other kinds, a missing row or
  // template, or a template without a body component (which is put back or destroyed).
  QmObjectChar* SpawnCharacter(const ICharLook& look, bool usePool);
  // A pooled body goes back to the pool; any other is sent "OnDespawned" and destroyed.
  void DespawnCharacter(QmObjectChar* body);
  // A field build's room characters (options are eQmSettingFieldOption bits): hidden as the
  // options say before the build, placed after it (a door tile when set afresh, the previous
  // tile or the nearest walkable one within 10 when asked, else left where it stands).
  static void SettingRoomCharHide(int32_t options);
  static void SettingRoomCharPosition(int32_t options, TileCoord prevCoord);
  // The template name of the look's body (empty: none).
  static std::string CharacterTemplateName(const ICharLook& look);
  rt::SpawnPool* ObjectPool() const { return mObjectPool; }
  int HudUpdates() const { return hudUpdates_; }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

 private:
  std::shared_ptr<ClientData> data_;
  rt::SpawnPool* mObjectPool = nullptr;
  int hudUpdates_ = 0;
};
