#pragma once
// What the home contexts ask of the field world (object registry, tile map, skin slots) before
// that world is built on top of them. The world installs its own port; without one the registry
// reads as absent: no timer is held back, no tile map, no placed objects.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/engine/object.h"

class CDFieldObject;

// Kinds of placed engine objects the contexts care about.
// None is what the contexts read for an object without a field object.
enum class eQmFieldObjectKind : int32_t {
  None = -1,
  Carpet = 0,
  Furniture_Wall = 1,
  Furniture_Floor = 2,
  Produce_Static = 3,
  Produce_Dynamic = 4,
  CollectFarm = 5,
};

// Area kinds of a tile-map zone.
enum class eQmFieldAreaKind : int32_t {
  Floor = 0,
  Wall = 1,
  Door = 2,
  Stair = 3,
  Fishery = 4,
  PlaceableNot = 5,
  OutSideWall = 8,
  RegionFloor = 9,
  RegionWall = 10,
  BeachFloor = 11,
  UnUsableFloor = 13,
  UnUsableWall = 14,
  MovableNot = 15,
  ForestFloor = 16,
};

// One area of a zone on the loaded tile map.
class IQmFieldArea {
 public:
  virtual ~IQmFieldArea() = default;
  virtual eQmFieldAreaKind AreaKind() const = 0;
  // An empty name shows the area's own default sprite.
  virtual void SetAreaSprite(const std::string& name) = 0;
  virtual bool IsAreaSpriteLoadingCompleate() const = 0;
  // The skin slot of the area in the room-skin window: kind, atlas type and icon (empty hides it).
  virtual void SetSlotIcon(eQmFieldAreaKind kind, int32_t atlasType, const std::string& icon) = 0;
};

// A placed engine object that moves about on its own; held by a handle that reads as none once
// its field is gone.
struct QmFieldFurniture {
  rt::Ref<rt::Object> object;
  eQmFieldObjectKind kind = eQmFieldObjectKind::None;
  int64_t fieldObjectUniqueKey = 0;  // of the placed object's context; 0 without one
};

struct QmFieldTileState {
  int32_t x = 0;
  int32_t y = 0;
  bool isFlip = false;
};

class IQmFieldWorld {
 public:
  virtual ~IQmFieldWorld() = default;
  // The object registry exists (a field is loaded).
  virtual bool HasObjectManager() const = 0;
  virtual bool IgnoreTimer() const = 0;
  virtual bool IsFriendHome() const = 0;
  virtual bool IsSquare() const = 0;
  // The areas of the tile map's zone of that id; empty when the map lacks it.
  virtual std::vector<IQmFieldArea*> GetFieldZoneAreas(int32_t zoneId) = 0;
  virtual bool HasFieldZone(int32_t zoneId) const = 0;
  virtual bool IsExistCraftingObject(int32_t itemGroupId, int32_t grade) const = 0;
  virtual std::vector<QmFieldFurniture> Furnitures() const = 0;
  // A moving object's tile and flip now; its backup (world position included) kept and put back.
  virtual QmFieldTileState CurrentTile(rt::Object* object) const = 0;
  virtual void BackupDynamic(rt::Object* object) = 0;
  virtual QmFieldTileState RestoreDynamic(rt::Object* object) = 0;
  // The skin manager holds skins moved to the inventory or sold in this edit.
  virtual bool HasPendingSkinMoves() const { return false; }
  // A skin sold from the working inventory goes to the skin manager's sale list.
  virtual void AddInvenToSellList(int64_t /*itemClientKey*/, int32_t /*itemId*/, int32_t /*count*/,
                                  int32_t /*unitPrice*/) {}

  // ---- Placed objects of the editor (held by handle; a destroyed one is none)
  virtual bool InRoom() const { return false; }
  // The placed object's context; none without one.
  virtual std::shared_ptr<CDFieldObject> PlacedFieldObject(rt::Object* /*placed*/) const { return nullptr; }
  // The placed object writes its tile, flip and zone into its context.
  virtual void GetSaveData(rt::Object* /*placed*/) {}
  virtual void RemoveFurniture(rt::Object* /*placed*/, const std::shared_ptr<CDFieldObject>& /*object*/,
                               bool /*flag*/) {}
  // Makes the placed object the one being edited.
  virtual void SetAttachObject(rt::Object* /*placed*/) {}
  // The object being placed stands where it may not.
  virtual bool IsItemOnImpossible() const { return false; }
  virtual rt::Ref<rt::Object> GetFurnitureByClientKey(int64_t /*clientKey*/) const { return {}; }
  virtual void EditModeOn(rt::Object* /*placed*/) {}

  // ---- Visitors and NPCs on the field
  virtual void DespawnAllVisitingAvatars() {}
  virtual bool HasNpcManager() const { return false; }
  virtual void SetSummonNPCActive(bool /*active*/, bool /*refreshBalloon*/) {}
  virtual void DespawnEveryQuestNPC() {}
  virtual void SetRandomSummonNPCAction(int32_t /*actionType*/, float /*delaySeconds*/) {}
};

class QmFieldWorldPort {
 public:
  static IQmFieldWorld* Get() { return world_.get(); }
  static void Install(std::shared_ptr<IQmFieldWorld> world) { world_ = std::move(world); }
  static void Reset() { world_.reset(); }

  static bool IgnoreTimer() { return world_ && world_->HasObjectManager() && world_->IgnoreTimer(); }
  // The registry exists and does not hold timers back.
  static bool TimersRun() { return world_ && world_->HasObjectManager() && !world_->IgnoreTimer(); }
  static bool IsFriendHomeOrSquare() { return world_ && (world_->IsFriendHome() || world_->IsSquare()); }

 private:
  static inline std::shared_ptr<IQmFieldWorld> world_;
};
