/*
 * Lets home code run without a scene: a test fills the public fields, the overridden queries
 * answer from them, and the commands leave marks the test can read back. Area calls overwrite the
 * last sprite or icon, tile calls move state between `now` and `backup`, and editor, avatar and
 * NPC calls append a line to `calls` in call order. The maps are keyed by raw object pointers and
 * own none of those objects, so the test must keep them alive as long as the fake is used.
 */
#pragma once
// A field world for the home tests: the object registry's flags, zones of areas that record what
// they were told, and moving placed objects with their tiles.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "context/field/qm_field_world.h"
#include "context/home/cd_field_object.h"
#include "network/messages/home_records.h"

namespace home_test {

// A home of one field (seq 1, id 1) with one zone (seq 16, group 15) holding `objects`.
inline UserFieldData OneZoneHome(std::vector<std::shared_ptr<UserFieldObject>> objects) {
  // The records are tied together by sequence numbers, so an object meant for this zone must carry
  // zoneSeq 16 itself; nothing here fills it in.
  UserFieldData d;
  auto f = std::make_shared<UserField>();
  f->fieldSeq = 1;
  f->fieldId = 1;
  d.fields.emplace() = {f};
  auto z = std::make_shared<UserZone>();
  z->zoneSeq = 16;
  z->fieldSeq = 1;
  z->zoneGroupId = 15;
  d.zones.emplace() = {z};
  d.dovrelFieldObjects = std::move(objects);
  return d;
}

// The "unset" and -1 starting values tell an area that was never addressed from one that was given
// an empty name.
struct FakeArea : IQmFieldArea {
  eQmFieldAreaKind kind = eQmFieldAreaKind::Floor;
  std::string sprite = "unset";
  std::string icon = "unset";
  int32_t atlas = -1;
  bool loaded = true;
  eQmFieldAreaKind AreaKind() const override { return kind; }
  void SetAreaSprite(const std::string& name) override { sprite = name; }
  bool IsAreaSpriteLoadingCompleate() const override { return loaded; }
  // The slot's kind is dropped and the last call wins, so a test can check what was shown but not
  // for which slot.
  void SetSlotIcon(eQmFieldAreaKind, int32_t atlasType, const std::string& name) override {
    atlas = atlasType;
    icon = name;
  }
};

struct FakeWorld : QmNoFieldWorld {
  bool registry = true;
  bool ignoreTimer = false;
  bool friendHome = false;
  std::map<int32_t, std::vector<std::shared_ptr<FakeArea>>> zones;
  std::vector<QmFieldFurniture> furnitures;
  std::map<rt::Object*, QmFieldTileState> now, backup;

  bool HasObjectManager() const override { return registry; }
  bool IgnoreTimer() const override { return ignoreTimer; }
  bool IsFriendHome() const override { return friendHome; }
  bool IsSquare() const override { return false; }
  // The pointers are borrowed from `zones`. Asking for an unknown id inserts an empty list, after
  // which HasFieldZone answers true for that id.
  std::vector<IQmFieldArea*> GetFieldZoneAreas(int32_t zoneId) override {
    std::vector<IQmFieldArea*> out;
    for (auto& area : zones[zoneId]) out.push_back(area.get());
    return out;
  }
  bool HasFieldZone(int32_t zoneId) const override { return zones.count(zoneId) != 0; }
  bool IsExistCraftingObject(int32_t, int32_t) const override { return false; }
  bool IsExistUIModeObject(eQmUIMode) const override { return false; }
  std::vector<QmFieldFurniture> Furnitures() const override { return furnitures; }
  // `at` throws for an object without an entry, so a test must seed `now` before the code asks for
  // its tile.
  QmFieldTileState CurrentTile(rt::Object* object) const override { return now.at(object); }
  // An object missing from `now` is backed up as a default tile.
  void BackupDynamic(rt::Object* object) override { backup[object] = now[object]; }
  QmFieldTileState RestoreDynamic(rt::Object* object) override { return now[object] = backup[object]; }

  // Placed objects of the editor and what the contexts asked of them.
  bool inRoom = false;
  bool itemOnImpossible = false;
  bool npcManager = false;
  std::map<rt::Object*, std::shared_ptr<CDFieldObject>> placed;
  std::map<rt::Object*, QmFieldTileState> placedTiles;  // written into the context by GetSaveData
  std::vector<std::string> calls;
  bool InRoom() const override { return inRoom; }
  std::shared_ptr<CDFieldObject> PlacedFieldObject(rt::Object* object) const override {
    auto it = placed.find(object);
    return it == placed.end() ? nullptr : it->second;
  }
  void GetSaveData(rt::Object* object) override;
  void RemoveFurniture(rt::Object* object, const std::shared_ptr<CDFieldObject>&, bool) override {
    calls.push_back("remove " + Name(object));
  }
  void SetAttachObject(rt::Object* object) override { calls.push_back("attach " + Name(object)); }
  bool IsItemOnImpossible() const override { return itemOnImpossible; }
  rt::Ref<rt::Object> GetFurnitureByClientKey(int64_t key) const override;
  void EditModeOn(rt::Object* object) override { calls.push_back("edit " + Name(object)); }
  void DespawnAllVisitingAvatars() override { calls.push_back("avatars gone"); }
  bool HasNpcManager() const override { return npcManager; }
  void SetSummonNPCActive(bool active, bool balloon) override {
    calls.push_back(std::string("summon ") + (active ? "on" : "off") + (balloon ? " +balloon" : ""));
  }
  void DespawnEveryQuestNPC() override { calls.push_back("quest npcs gone"); }
  void SetRandomSummonNPCAction(int32_t type, float delay) override {
    // to_string writes six decimals and the cut keeps three characters, so a delay of 1.5 turns
    // from "1.500000" into "1.5".
    calls.push_back("random action " + std::to_string(type) + " after " + std::to_string(delay).substr(0, 3));
  }
  static std::string Name(rt::Object* object) { return object ? object->Name() : std::string("none"); }
};

// Without both a context and a tile for the object, the context keeps its old values.
inline void FakeWorld::GetSaveData(rt::Object* object) {
  auto it = placed.find(object);
  if (it == placed.end() || !placedTiles.count(object)) return;
  const QmFieldTileState tile = placedTiles.at(object);
  it->second->baseTileCoord_X = tile.x;
  it->second->baseTileCoord_Y = tile.y;
  it->second->isFlip = tile.isFlip;
}

inline rt::Ref<rt::Object> FakeWorld::GetFurnitureByClientKey(int64_t key) const {
  // The scan compares the key held by the context, and no match gives an empty reference.
  for (const auto& [object, context] : placed)
    if (context->FieldObject_ClientKey == key) return rt::Ref<rt::Object>(object);
  return {};
}

}  // namespace home_test
