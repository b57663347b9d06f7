#pragma once
// What the contexts ask of the field world (object registry, tile map, skin slots, placed
// objects and their animations, visitors and NPCs) before that world is built on top of them.
// The field world installs itself into FieldWorldSeam; until then the fallback answers as a
// client with no field loaded: no registry, no tile map, no placed objects, nothing played.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gamedata/world/world_neighbour_enums.h"
#include "runtime/base/seam.h"
#include "runtime/engine/object.h"

enum class eQmUIMode : int32_t;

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

// The kind of the shown field (the room objects' registry).
enum class FieldType : int32_t { None = 0, Dovrel = 1, FriendHome = 2, Square = 3, Room = 4, Association = 5 };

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
  virtual FieldType CurFieldType() const = 0;
  virtual bool IsEditMode() const = 0;
  // The areas of the tile map's zone of that id; empty when the map lacks it.
  virtual std::vector<IQmFieldArea*> GetFieldZoneAreas(int32_t zoneId) = 0;
  virtual bool HasFieldZone(int32_t zoneId) const = 0;
  // The template's action spots: one that crafts with an item of the group and at least the
  // grade (0: any); one that begins the UI mode.
  virtual bool IsExistCraftingObject(int32_t itemGroupId, int32_t grade) const = 0;
  virtual bool IsExistUIModeObject(eQmUIMode mode) const = 0;
  // The placed objects that move about on their own.
  virtual std::vector<QmFieldFurniture> Furnitures() const = 0;
  // A moving object's tile and flip now; its backup (world position included) kept and put back.
  virtual QmFieldTileState CurrentTile(rt::Object* object) const = 0;
  virtual void BackupDynamic(rt::Object* object) = 0;
  virtual QmFieldTileState RestoreDynamic(rt::Object* object) = 0;
  // The skin manager holds skins moved to the inventory or sold in this edit.
  virtual bool HasPendingSkinMoves() const = 0;
  // A skin sold from the working inventory goes to the skin manager's sale list.
  virtual void AddInvenToSellList(int64_t itemClientKey, int32_t itemId, int32_t count, int32_t unitPrice) = 0;

  // ---- Placed objects of the editor (held by handle; a destroyed one is none)
  virtual bool InRoom() const = 0;
  // The placed object's context; none without one.
  virtual std::shared_ptr<CDFieldObject> PlacedFieldObject(rt::Object* placed) const = 0;
  // The placed object writes its tile, flip and zone into its context.
  virtual void GetSaveData(rt::Object* placed) = 0;
  virtual void RemoveFurniture(rt::Object* placed, const std::shared_ptr<CDFieldObject>& object, bool flag) = 0;
  // Makes the placed object the one being edited.
  virtual void SetAttachObject(rt::Object* placed) = 0;
  // The object being placed stands where it may not.
  virtual bool IsItemOnImpossible() const = 0;
  virtual rt::Ref<rt::Object> GetFurnitureByClientKey(int64_t clientKey) const = 0;
  virtual void EditModeOn(rt::Object* placed) = 0;

  // ---- Placed objects of the shown field and their animations
  // Every placed furniture in registry order.
  virtual std::vector<rt::Ref<rt::Object>> PlacedFurnitures() const = 0;
  // The UI mode text of the object's first field action when that action begins a UI mode
  // ("Request", "Market", "Shop_NPC"); none otherwise.
  virtual std::optional<std::string> BeginUIMode(rt::Object* placed) const = 0;
  virtual bool IsFlip(rt::Object* placed) const = 0;
  // The placed object has a skeletal animation control.
  virtual bool HasSkelAnimControl(rt::Object* placed) const = 0;
  // Plays the animation on the object's skeletal animation, play type AutoSetting, not forced.
  virtual void SetAniState(rt::Object* placed, const std::string& animation) = 0;
  // The skeletal animations under the object in hierarchy order, the first being the root.
  virtual std::vector<rt::Ref<rt::Object>> SkeletonAnimations(rt::Object* placed) const = 0;
  // Re-registers the slot's sprite collections, sets its animation at time scale 1, resets it.
  virtual void PlaySlotAnimation(rt::Object* slot, const std::string& animation) = 0;
  // The home has a current field with a mailbox object on screen; a state animation of it.
  virtual bool HasMailboxObject() const = 0;
  virtual void PlayMailboxAnimation(const std::string& animation) = 0;
  // The current home field holds a placed object of the UI link.
  virtual bool IsPlaceByUILinkTypeObject(Quenmar::GameData::Ref_UiLinkType link) const = 0;

  // ---- Visitors and NPCs on the field
  virtual void DespawnAllVisitingAvatars() = 0;
  virtual bool HasNpcManager() const = 0;
  virtual void SetSummonNPCActive(bool active, bool refreshBalloon) = 0;
  virtual void DespawnEveryQuestNPC() = 0;
  virtual void SetRandomSummonNPCAction(int32_t actionType, float delaySeconds) = 0;
};

// No field loaded: every question answers none or false, every call does nothing.
class QmNoFieldWorld : public IQmFieldWorld, public rt::SeamFallback {
 public:
  bool HasObjectManager() const override { return false; }
  bool IgnoreTimer() const override { return false; }
  bool IsFriendHome() const override { return false; }
  bool IsSquare() const override { return false; }
  FieldType CurFieldType() const override { return FieldType::None; }
  bool IsEditMode() const override { return false; }
  std::vector<IQmFieldArea*> GetFieldZoneAreas(int32_t) override { return {}; }
  bool HasFieldZone(int32_t) const override { return false; }
  bool IsExistCraftingObject(int32_t, int32_t) const override { return false; }
  bool IsExistUIModeObject(eQmUIMode) const override { return false; }
  std::vector<QmFieldFurniture> Furnitures() const override { return {}; }
  QmFieldTileState CurrentTile(rt::Object*) const override { return {}; }
  void BackupDynamic(rt::Object*) override {}
  QmFieldTileState RestoreDynamic(rt::Object*) override { return {}; }
  bool HasPendingSkinMoves() const override { return false; }
  void AddInvenToSellList(int64_t, int32_t, int32_t, int32_t) override {}
  bool InRoom() const override { return false; }
  std::shared_ptr<CDFieldObject> PlacedFieldObject(rt::Object*) const override { return nullptr; }
  void GetSaveData(rt::Object*) override {}
  void RemoveFurniture(rt::Object*, const std::shared_ptr<CDFieldObject>&, bool) override {}
  void SetAttachObject(rt::Object*) override {}
  bool IsItemOnImpossible() const override { return false; }
  rt::Ref<rt::Object> GetFurnitureByClientKey(int64_t) const override { return {}; }
  void EditModeOn(rt::Object*) override {}
  std::vector<rt::Ref<rt::Object>> PlacedFurnitures() const override { return {}; }
  std::optional<std::string> BeginUIMode(rt::Object*) const override { return std::nullopt; }
  bool IsFlip(rt::Object*) const override { return false; }
  bool HasSkelAnimControl(rt::Object*) const override { return false; }
  void SetAniState(rt::Object*, const std::string&) override {}
  std::vector<rt::Ref<rt::Object>> SkeletonAnimations(rt::Object*) const override { return {}; }
  void PlaySlotAnimation(rt::Object*, const std::string&) override {}
  bool HasMailboxObject() const override { return false; }
  void PlayMailboxAnimation(const std::string&) override {}
  bool IsPlaceByUILinkTypeObject(Quenmar::GameData::Ref_UiLinkType) const override { return false; }
  void DespawnAllVisitingAvatars() override {}
  bool HasNpcManager() const override { return false; }
  void SetSummonNPCActive(bool, bool) override {}
  void DespawnEveryQuestNPC() override {}
  void SetRandomSummonNPCAction(int32_t, float) override {}
};

rt::Seam<IQmFieldWorld>& FieldWorldSeam();

// The field world while a registry exists (a field is loaded); nullptr otherwise.
IQmFieldWorld* FieldRegistry();

// The registry exists and does not hold timers back.
bool FieldTimersRun();
bool IsFriendHomeOrSquare();
// The NPC manager and the registry exist and the shown field is the player's own home.
bool IsOwnHomeShown();
// The first placed furniture of the registry whose field action begins the UI mode; none
// without one.
rt::Ref<rt::Object> FindBeginModeObject(const std::string& uiMode);
bool IsBeginModeObject(rt::Object* placed, const std::string& uiMode);
