/*
 * Builds a one-zone home and an in-memory field world for tests to run home code against. A test
 * fills FakeWorld's zones, furniture and tile map, lets the code under test call the interface,
 * then reads back what was written into the areas and tiles. The flags and maps are public, so a
 * test can change an answer between two calls.
 */
#pragma once
// A field world for the home tests: the object registry's flags, zones of areas that record what
// they were told, and moving placed objects with their tiles.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "context/field/qm_field_world.h"
#include "network/messages/home_records.h"

namespace home_test {

// A home of one field (seq 1, id 1) with one zone (seq 16, group 15) holding `objects`.
inline UserFieldData OneZoneHome(std::vector<std::shared_ptr<UserFieldObject>> objects) {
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

struct FakeArea : IQmFieldArea {
  eQmFieldAreaKind kind = eQmFieldAreaKind::Floor;
  // Starts at a word no test name should equal, so an area that was never told anything differs
  // from one given an empty name.
  std::string sprite = "unset";
  std::string icon = "unset";
  int32_t atlas = -1;
  bool loaded = true;
  eQmFieldAreaKind AreaKind() const override { return kind; }
  void SetAreaSprite(const std::string& name) override { sprite = name; }
  bool IsAreaSpriteLoadingCompleate() const override { return loaded; }
  void SetSlotIcon(eQmFieldAreaKind, int32_t atlasType, const std::string& name) override {
    atlas = atlasType;
    icon = name;
  }
};

struct FakeWorld : IQmFieldWorld {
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
  std::vector<IQmFieldArea*> GetFieldZoneAreas(int32_t zoneId) override {
    std::vector<IQmFieldArea*> out;
    // The returned pointers are borrowed: they stay valid while the shared pointers in zones live.
    // An unknown zone gives an empty list.
    for (auto& area : zones[zoneId]) out.push_back(area.get());
    return out;
  }
  bool HasFieldZone(int32_t zoneId) const override { return zones.count(zoneId) != 0; }
  bool IsExistCraftingObject(int32_t, int32_t) const override { return false; }
  std::vector<QmFieldFurniture> Furnitures() const override { return furnitures; }
  // Throws std::out_of_range for an object without an entry in now, so set its tile first.
  QmFieldTileState CurrentTile(rt::Object* object) const override { return now.at(object); }
  void BackupDynamic(rt::Object* object) override { backup[object] = now[object]; }
  // Writes the saved tile back as the current one and returns it; the backup stays, so a second
  // restore gives the same tile.
  QmFieldTileState RestoreDynamic(rt::Object* object) override { return now[object] = backup[object]; }
};

}  // namespace home_test
