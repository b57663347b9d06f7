// Placed objects bound to their records, loaded and saved; the registry's keys, lookups and
// pool; the field type's flags.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <stdexcept>
#include <tuple>

#include "field/depth/qm_field_depth_checker.h"
#include "field/grid/qm_field_zone.h"
#include "foundation/util/crash_log.h"
#include "foundation/util/qm_util_crash.h"
#include "network/qm_network.h"
#include "../../field_placement_fixture.h"
#include "../field_player_home.h"

namespace field_placement_test {
namespace {

float Distance(rt::Vector3 a, rt::Vector3 b) {
  const rt::Vector3 d = a - b;
  return std::sqrt(rt::Vector3::Dot(d, d));
}

TEST_F(FieldPlacementTest, ARecordIsBoundLoadedOnItsTileAndSavedBack) {
  QmPlacementObject* chair = Add(100, 7001, 51, {3, 4}, true);
  ASSERT_NE(chair, nullptr);
  EXPECT_EQ(chair->FieldObject_ClientKey(), 7001);
  EXPECT_EQ(chair->FieldObject_UniqueKey(), 51);
  EXPECT_EQ(chair->LoadedTemplateName, "chair");
  EXPECT_EQ(chair->LoadedBundleNameType, eBundleNameType::furnitures);
  EXPECT_EQ(chair->MyCoord(), TileCoord(3, 4));
  EXPECT_TRUE(chair->IsFlip());
  EXPECT_LT(Distance(chair->GetPosition(), mgr_->GetWorldPosByTileCoord({3, 4}, eQmFieldZValue::Object)), 1e-5f);
  EXPECT_TRUE(chair->IsSameResourceName(*Record(100, 1, 0, {0, 0})));
  EXPECT_TRUE(chair->IsSameResourceNameWithPos(*Record(100, 1, 0, {3, 4})));
  EXPECT_FALSE(chair->IsSameResourceNameWithPos(*Record(100, 1, 0, {3, 5})));
  EXPECT_FALSE(chair->IsSameResourceName(*Record(101, 1, 0, {3, 4})));

  chair->SetMyCoord({6, 2});
  chair->SetIsFlip(false);
  chair->GetSaveData();
  const auto& record = chair->contextData();
  EXPECT_EQ(record->baseTileCoord_X, 6);
  EXPECT_EQ(record->baseTileCoord_Y, 2);
  EXPECT_FALSE(record->isFlip);

  // Unbinding drops the record; the key copies stay for later lookups.
  chair->ClearContextData();
  EXPECT_EQ(chair->contextData(), nullptr);
  EXPECT_EQ(chair->FieldObject_ClientKey(), 7001);
  EXPECT_EQ(chair->PlaceOption(), 0);
  EXPECT_FALSE(chair->isMove());
  chair->SetContextData(nullptr);
  EXPECT_EQ(chair->FieldObject_ClientKey(), 0);
}

TEST_F(FieldPlacementTest, PlaceOptionsAndWalkableKindsFollowTheItem) {
  using P = eQmPlaceOption;
  auto bits = [](std::initializer_list<P> list) {
    int32_t v = 0;
    for (P p : list) v |= static_cast<int32_t>(p);
    return v;
  };
  QmPlacementObject* rug = Add(102, 1, 1, {0, 0});
  QmPlacementObject* bench = Add(103, 2, 2, {4, 0});
  QmPlacementObject* sofa = Add(101, 3, 3, {6, 6});
  QmPlacementObject* statue = Add(104, 4, 4, {8, 0});
  QmPlacementObject* berry = Add(106, 5, 5, {8, 8});
  EXPECT_EQ(rug->PlaceOption(), bits({P::IsCarpet, P::IsFloor, P::IsGround, P::IsCanMove}));
  EXPECT_EQ(statue->PlaceOption(), bits({P::IsFloor}));
  // A collect farm that has not finished growing is left out of move checks.
  EXPECT_EQ(berry->PlaceOption(), bits({P::IsFloor, P::IsCanMove, P::IgnoreCheckMove}));
  berry->contextData()->CurrentFarm()->SetCurrentStatus(CDFarm::eStatus::Complete);
  EXPECT_EQ(berry->PlaceOption(), bits({P::IsFloor, P::IsCanMove}));
  EXPECT_EQ(bench->MyWalkableKind(), eQmWalkableKind::FieldObject);
  EXPECT_EQ(sofa->MyWalkableKind(), eQmWalkableKind::FieldObject2);
  sofa->SetSpawnType(QmFieldDepthChecker::eQmSpawnType::UI);
  EXPECT_EQ(sofa->PlaceOption(), 0);
}

TEST_F(FieldPlacementTest, APutOnChildFindsItsParentByServerKeyAndAnOrphanKeepsItsKeys) {
  QmPlacementObject* table = Add(101, 10, 900, {2, 2});
  auto child = Record(100, 11, 901, {3, 3});
  child->Parent_UniqueKey = 900;
  child->Parent_ClientKey = 10;
  registry_->AddFurniture(child, false, true);
  QmPlacementObject* vase = registry_->GetFurnitureByClientKey(11);
  ASSERT_NE(vase, nullptr);
  EXPECT_EQ(vase->PutonParent(), table);

  // The parent is not on the field (yet): the keys stay and the object stands on its own tile.
  auto orphan = Record(100, 12, 902, {7, 1});
  orphan->Parent_UniqueKey = 555;
  orphan->Parent_ClientKey = 55;
  registry_->AddFurniture(orphan, false, true);
  QmPlacementObject* lost = registry_->GetFurnitureByClientKey(12);
  ASSERT_NE(lost, nullptr);
  EXPECT_EQ(lost->PutonParent(), nullptr);
  EXPECT_EQ(orphan->Parent_UniqueKey, 555);
  EXPECT_EQ(orphan->Parent_ClientKey, 55);
  EXPECT_EQ(lost->MyCoord(), TileCoord(7, 1));
  EXPECT_LT(Distance(lost->GetPosition(), mgr_->GetWorldPosByTileCoord({7, 1}, eQmFieldZValue::Object)), 1e-5f);
}

TEST_F(FieldPlacementTest, TheRegistryKeysByClientKeyAndRefusesUnsavedServerKeys) {
  QmPlacementObject* a = Add(100, 1, 0, {1, 1});   // not saved by the server yet
  QmPlacementObject* b = Add(100, 2, 77, {3, 1});
  ASSERT_TRUE(a && b);
  EXPECT_EQ(registry_->Count(), 2);
  EXPECT_EQ(registry_->GetFurnitureByFieldObjectUniqueKey(0), nullptr);
  EXPECT_FALSE(registry_->IsHaveFurnitureByFieldObjectUniqueKey(0));
  EXPECT_EQ(registry_->GetFurnitureByFieldObjectUniqueKey(77), b);
  EXPECT_FALSE(registry_->AddFurnitureToDic(1, b, false));  // the key is taken
  EXPECT_EQ(registry_->GetItemCount(100), 2);
  EXPECT_EQ(registry_->GetFurnituresByItemId(101).size(), 0u);

  // The server's record replaces the client one: the same object, under the new key only, and
  // still standing in the tile manager's registry.
  auto saved = Record(100, 1001, 88, {1, 1});
  EXPECT_EQ(registry_->ApplyContextDataByClientKey(1, saved, false), a);
  EXPECT_FALSE(registry_->IsHaveFurnitureByClientKey(1));
  EXPECT_EQ(registry_->GetFurnitureByClientKey(1001), a);
  EXPECT_EQ(a->FieldObject_UniqueKey(), 88);
  const auto& objects = mgr_->GetFieldObjects(true);
  EXPECT_EQ(std::count(objects.begin(), objects.end(), a), 1);
  EXPECT_TRUE(a->GetGameObject()->ActiveSelf());

  auto again = Record(100, 2002, 77, {3, 1});
  EXPECT_EQ(registry_->ApplyContextDataByFieldObjectUniqueKey(77, again, false), b);
  EXPECT_EQ(registry_->GetFurnitureByClientKey(2002), b);
  EXPECT_EQ(registry_->ApplyContextDataByFieldObjectUniqueKey(0, again, false), nullptr);
  EXPECT_EQ(registry_->ApplyContextDataByClientKey(999, again, false), nullptr);

  EXPECT_FALSE(registry_->RemoveFurniture(int64_t{999}, true));
  EXPECT_TRUE(registry_->RemoveFurniture(int64_t{1001}, true));
  EXPECT_EQ(registry_->GetFurnitureByClientKey(1001), nullptr);
  EXPECT_EQ(pool_->WaitingCount(), 1u);
}

// The server-key lookup over a registry long enough for its read-ahead, while objects are added,
// removed (their slots taken again), re-keyed, rebound, destroyed behind the registry's back and
// their records changed in place: each answer is the first object in registry order whose record
// now carries the key, as a walk of the registry's own list finds it.
TEST_F(FieldPlacementTest, TheServerKeyLookupFindsTheFirstObjectInRegistryOrderThroughEveryChange) {
  auto firstByWalk = [this](int64_t uniqueKey) -> QmPlacementObject* {
    if (uniqueKey < 1) return nullptr;
    for (QmPlacementObject* object : registry_->furnitures())
      if (object->contextData() && object->contextData()->FieldObject_UniqueKey == uniqueKey) return object;
    return nullptr;
  };
  auto expectAllKeys = [&](const char* step) {
    SCOPED_TRACE(step);
    for (int64_t key = 0; key <= 520; ++key) {
      QmPlacementObject* found = registry_->GetFurnitureByFieldObjectUniqueKey(key);
      ASSERT_EQ(found, firstByWalk(key)) << "unique key " << key;
      ASSERT_EQ(registry_->IsHaveFurnitureByFieldObjectUniqueKey(key), found != nullptr) << "unique key " << key;
    }
  };
  for (int i = 0; i < 40; ++i) ASSERT_NE(Add(100, 1 + i, 500 + i, {i % 10, i / 10}), nullptr);
  expectAllKeys("added");
  EXPECT_EQ(registry_->GetFurnitureByFieldObjectUniqueKey(539), registry_->GetFurnitureByClientKey(40));

  // Freed slots are taken by the next keys, so later additions come earlier in the order.
  for (int64_t clientKey : {3, 17, 18, 30}) ASSERT_TRUE(registry_->RemoveFurniture(clientKey, true));
  expectAllKeys("removed");
  // Two more objects with server keys in use: the one in the later slot, the one in the earlier.
  ASSERT_NE(Add(100, 41, 508, {0, 4}), nullptr);
  ASSERT_NE(Add(100, 42, 520, {1, 4}), nullptr);
  expectAllKeys("slots taken again");
  EXPECT_EQ(registry_->GetFurnitureByFieldObjectUniqueKey(508), registry_->GetFurnitureByClientKey(9));
  EXPECT_EQ(registry_->GetFurnitureByFieldObjectUniqueKey(520), registry_->GetFurnitureByClientKey(42));

  ASSERT_TRUE(registry_->ChangeClientKey(5, 105));
  registry_->ApplyContextDataByClientKey(6, Record(100, 106, 510, {6, 0}), false);  // 510 twice now
  records_[12]->FieldObject_UniqueKey = 0;   // unsaved again, in place
  records_[13]->FieldObject_UniqueKey = 90;  // a key the registry never saw
  expectAllKeys("re-keyed and rebound");

  // Objects gone without the registry knowing read as none and are passed over.
  rt::Object::DestroyImmediate(registry_->GetFurnitureByClientKey(20)->GetGameObject());
  rt::Object::DestroyImmediate(registry_->GetFurnitureByClientKey(39)->GetGameObject());
  expectAllKeys("destroyed");
  EXPECT_EQ(registry_->GetFurnitureByFieldObjectUniqueKey(519), nullptr);
  EXPECT_EQ(registry_->GetFurnitureByFieldObjectUniqueKey(90), registry_->GetFurnitureByClientKey(14));
}

// A template that fails while it is built is caught inside AddFurniture: the field goes on
// with the other objects, and only live play sends the failure to the crash report.
TEST_F(FieldPlacementTest, ATemplateThatFailsWhileBuiltIsCaughtAndReportedOnlyInLivePlay) {
  AddItem({108, "broken"});
  QmPlacementTemplates::Register("broken", []() -> rt::GameObject* { throw std::runtime_error("no sprite sheet"); });
  QmUtil::InitCrashlytics = true;
  QmCrashLog::Clear();
  const eQmNetworkKind kind = QmNetwork::Kind;
  struct Case {
    eQmNetworkKind kind;
    size_t reports;
  };
  int64_t key = 1;
  for (const Case c : {Case{eQmNetworkKind::Client, 0}, Case{eQmNetworkKind::Orvik, 1}}) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    QmNetwork::Kind = c.kind;
    QmUtil::lastSendTime = rt::DateTime();
    const size_t before = QmCrashLog::Reports().size();
    auto broken = Record(108, key, key, {2, 2});
    EXPECT_NO_THROW(registry_->AddFurniture(broken, true, true));
    EXPECT_FALSE(registry_->IsHaveFurnitureByClientKey(key));
    ++key;
    EXPECT_NE(Add(100, key, key, {5, 5}), nullptr) << "the next object is placed";
    ++key;
    const auto reports = QmCrashLog::Reports();
    ASSERT_EQ(reports.size(), before + c.reports);
    if (c.reports) {
      EXPECT_EQ(reports.back().name, "ObjectManager.AddFurniture [ ItemID = 108 ]");
      EXPECT_EQ(reports.back().reason, "no sprite sheet");
    }
  }
  QmNetwork::Kind = kind;
}

// The skins in use are counted over the field's open zones, a zone counting once when its floor
// or its wall carries the item; the colour rule divides each 8-bit component by 255.
TEST_F(FieldPlacementTest, SkinsInUseAreCountedOverTheOpenZonesAndColoursComeFromBytes) {
  auto field = std::make_shared<CDField>();
  auto data = UseAsPlayersHome(field);
  struct Zone {
    int32_t id;
    bool open;
    int32_t floor, wall;
  };
  for (const Zone z : {Zone{1, true, 500, 600}, Zone{2, true, 500, 500}, Zone{3, false, 500, 0}, Zone{4, true, 0, 600}}) {
    auto* node = rt::GameObject::Create("Zone");
    node->GetTransform()->SetParent(field_->GetTransform());
    auto* zone = node->AddComponent<QmFieldZone>();
    zone->ZoneID = z.id;
    zone->CurrentState = z.open ? eQmZoneState::Opened : eQmZoneState::Closed;
    std::shared_ptr<CDZone> record = field->GetZone(z.id, true);
    ASSERT_TRUE(record);
    record->Skin_Floor = std::make_shared<CDSkinItem>(1);
    record->Skin_Floor->SetItem_ID(z.floor);
    record->Skin_Wall = std::make_shared<CDSkinItem>(2);
    record->Skin_Wall->SetItem_ID(z.wall);
  }
  mgr_->CollectChildZones();
  EXPECT_EQ(registry_->GetUsingSkinItemCount(500), 2);  // zones 1 and 2; zone 3 is closed
  EXPECT_EQ(registry_->GetUsingSkinItemCount(600), 2);
  EXPECT_EQ(registry_->GetUsingSkinItemCount(700), 0);
  const rt::Color c = ObjectManager::ConvertColor(255, 0, 51, 128);
  EXPECT_FLOAT_EQ(c.r, 1.0f);
  EXPECT_FLOAT_EQ(c.g, 0.0f);
  EXPECT_FLOAT_EQ(c.b, 0.2f);
  EXPECT_FLOAT_EQ(c.a, 128.0f / 255.0f);
}

TEST_F(FieldPlacementTest, RemovedObjectsReturnToThePoolAndAreReusedByTemplateName) {
  QmPlacementObject* a = Add(100, 1, 1, {1, 1});
  rt::GameObject* first = a->GetGameObject();
  // Removing an object that is not registered still returns it to the pool.
  QmPlacementObject* loose = pool_->Spawn(nullptr, Record(101, 40, 40, {5, 5}), 2);
  ASSERT_NE(loose, nullptr);
  EXPECT_FALSE(registry_->RemoveFurniture(loose, true));
  EXPECT_FALSE(loose->GetGameObject()->ActiveSelf());
  EXPECT_EQ(loose->contextData(), nullptr);

  registry_->ResetField();
  EXPECT_EQ(registry_->Count(), 0);
  EXPECT_EQ(registry_->GetFurnitureByClientKey(1), nullptr);
  EXPECT_TRUE(mgr_->GetFieldObjects(true).empty());
  EXPECT_EQ(pool_->WaitingCount(), 2u);
  QmPlacementObject* again = Add(100, 3, 3, {2, 2});
  EXPECT_EQ(again->GetGameObject(), first);
  EXPECT_TRUE(first->ActiveSelf());
  EXPECT_EQ(again->FieldObject_ClientKey(), 3);

  // A skin record spawns nothing; a template not in the catalogue yields no object.
  registry_->AddFurniture(Record(105, 60, 60, {0, 0}), false, true);
  EXPECT_FALSE(registry_->IsHaveFurnitureByClientKey(60));
  items_[100]->SetResId("../chair");
  registry_->AddFurniture(Record(100, 61, 61, {0, 0}), true, true);
  EXPECT_FALSE(registry_->IsHaveFurnitureByClientKey(61));
  EXPECT_EQ(registry_->attachObject(), nullptr);

  registry_->ResetField();
  registry_->ResetField();  // empty: nothing happens
  pool_->DestroyAllDespawned();
  EXPECT_EQ(pool_->WaitingCount(), 0u);
}

TEST_F(FieldPlacementTest, WithThePoolOffReturnedObjectsAreDestroyed) {
  ObjectPoolManager::UseSpawnPool = false;
  QmPlacementObject* a = Add(100, 1, 1, {1, 1});
  rt::Ref<rt::GameObject> go(a->GetGameObject());
  EXPECT_TRUE(registry_->RemoveFurniture(int64_t{1}, false));
  harness_.Step(1);
  EXPECT_FALSE(go);
  EXPECT_EQ(pool_->WaitingCount(), 0u);
}

TEST_F(FieldPlacementTest, ThePlazaAndGuildSquareForceTheNormalViewOthersKeepIt) {
  struct Case {
    FieldType type;
    bool forced;
  };
  for (Case c : {Case{FieldType::Square, true}, Case{FieldType::Association, true}, Case{FieldType::Room, false},
                 Case{FieldType::FriendHome, false}, Case{FieldType::Dovrel, false}}) {
    registry_->CurrentViewMode = ViewModeType::FLAT;
    registry_->SetCurFieldType(c.type);
    EXPECT_EQ(registry_->CurrentViewMode == ViewModeType::NORMAL, c.forced) << static_cast<int>(c.type);
    EXPECT_EQ(QmFieldDepthChecker::ForceFieldOption, c.forced);
  }
  registry_->SetCurFieldType(FieldType::Room);
  EXPECT_TRUE(registry_->InRoom());
  EXPECT_TRUE(registry_->UseRoomEditMode());
  EXPECT_FALSE(registry_->UseDecoPenalty());
  registry_->SetCurFieldType(FieldType::FriendHome);
  EXPECT_FALSE(registry_->UseRoomEditMode());
  EXPECT_TRUE(registry_->isFriendHome());
}

TEST_F(FieldPlacementTest, HiddenObjectsSkipThoseThatIgnoreThePerformanceOption) {
  QmPlacementObject* a = Add(100, 1, 1, {1, 1});
  QmPlacementObject* b = Add(100, 2, 2, {3, 1});
  b->CustomPlacementOption = static_cast<int32_t>(eQmPlacementOption::IgnorePerformenceOption);
  registry_->SetObjectActiveAll(false);
  EXPECT_FALSE(a->SpriteActive());
  EXPECT_TRUE(b->SpriteActive());
  registry_->SetObjectActiveAll(true);
  EXPECT_TRUE(a->SpriteActive());
}

// Two rooms side by side, each floor under its own zone: the zone of a footprint's first and last
// tile, with and without the first tile's area handed on (the save hands it on).
TEST(FieldPlacementZones, FirstAndLastTileZonesWithAndWithoutTheStartArea) {
  testing_support::EngineHarness harness;
  auto* field = rt::GameObject::Create("Field");
  field->SetActive(false);
  auto* mgr = field->AddComponent<QmFieldTileMgr>();
  mgr->RealStartCoord = {0, 0};
  mgr->RealEndCoord = {10, 10};
  mgr->TileInfos.resize(100);
  std::map<int32_t, QmFieldArea*> areaOfZone;
  for (auto [zoneId, from, to] : {std::tuple{3, TileCoord{0, 0}, TileCoord{4, 9}},
                                  std::tuple{5, TileCoord{5, 0}, TileCoord{9, 9}}}) {
    auto* zoneObject = rt::GameObject::Create("Zone");
    zoneObject->GetTransform()->SetParent(field->GetTransform());
    zoneObject->AddComponent<QmFieldZone>()->ZoneID = zoneId;
    auto* areaObject = rt::GameObject::Create("Floor");
    areaObject->GetTransform()->SetParent(zoneObject->GetTransform());
    auto* area = areaObject->AddComponent<QmFieldArea>();
    area->Info.Init(eQmFieldAreaKind::Floor, from, to);
    areaOfZone[zoneId] = area;
  }
  field->SetActive(true);
  auto* objectGo = rt::GameObject::Create("Object");
  auto* object = objectGo->AddComponent<QmPlacementObject>();
  const auto floorKind = areaOfZone[3]->GetWallKind();

  struct Case {
    TileCoord first, last;
    int32_t startZone, endZone;
    const char* what;
  };
  const Case cases[] = {
      {{1, 1}, {2, 2}, 3, 3, "both tiles in the first room"},
      {{4, 1}, {5, 1}, 3, 5, "the footprint crosses into the second room"},
      {{6, 6}, {7, 7}, 5, 5, "both tiles in the second room"},
      {{12, 1}, {12, 2}, 0, 0, "off the field"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QmFieldArea* startArea = nullptr;
    const int32_t start = object->GetZoneByFirstTileCoord(c.first, floorKind, &startArea);
    EXPECT_EQ(start, c.startZone);
    EXPECT_EQ(startArea, c.startZone ? areaOfZone[c.startZone] : nullptr);
    EXPECT_EQ(object->GetZoneByLastTileCoord(c.last, floorKind, start, startArea), c.endZone);
    EXPECT_EQ(object->GetZoneByLastTileCoord(c.last, floorKind, start), c.endZone);
  }
  for (auto* go : {objectGo, field}) rt::Object::DestroyImmediate(go);
  rt::ResetGlobalState();
}

// The save finds both zones of a footprint in one walk of the areas: on a field of two rooms, a
// region floor over both, walls of both kinds in zones of their own, a door (no zone kind) and
// tiles off the field, it answers what the first and last tile's lookups answer, for floor and
// wall footprints of several sizes at every tile.
TEST(FieldPlacementZones, AFootprintsZonesFromOneWalkMatchTheTwoLookups) {
  testing_support::EngineHarness harness;
  auto* field = rt::GameObject::Create("Field");
  field->SetActive(false);
  auto* mgr = field->AddComponent<QmFieldTileMgr>();
  mgr->RealStartCoord = {0, 0};
  mgr->RealEndCoord = {12, 12};
  mgr->TileInfos.resize(144);
  struct AreaSpec {
    int32_t zoneId;  // 0: no zone above the area
    eQmFieldAreaKind kind;
    TileCoord from, to;
  };
  const AreaSpec areas[] = {
      {3, eQmFieldAreaKind::Floor, {0, 0}, {5, 11}},
      {5, eQmFieldAreaKind::Floor, {6, 0}, {11, 11}},
      {7, eQmFieldAreaKind::RegionFloor, {4, 4}, {7, 7}},
      {0, eQmFieldAreaKind::Floor, {2, 2}, {3, 3}},
      {9, eQmFieldAreaKind::Door, {5, 5}, {6, 6}},
      {11, eQmFieldAreaKind::Wall, {0, 0}, {4, 2}},
      {13, eQmFieldAreaKind::Wall, {0, 0}, {2, 4}},
      {15, eQmFieldAreaKind::RegionWall, {1, 0}, {5, 2}},
  };
  for (const AreaSpec& a : areas) {
    rt::Transform* parent = field->GetTransform();
    if (a.zoneId) {
      auto* zoneObject = rt::GameObject::Create("Zone");
      zoneObject->GetTransform()->SetParent(parent);
      zoneObject->AddComponent<QmFieldZone>()->ZoneID = a.zoneId;
      parent = zoneObject->GetTransform();
    }
    auto* areaObject = rt::GameObject::Create("Area");
    areaObject->GetTransform()->SetParent(parent);
    areaObject->AddComponent<QmFieldArea>()->Info.Init(a.kind, a.from, a.to);
  }
  field->SetActive(true);
  auto* objectGo = rt::GameObject::Create("Object");
  auto* object = objectGo->AddComponent<QmPlacementObject>();
  struct Shape {
    eQmFieldObjectKind kind;
    bool flip;
    int32_t w, h;
  };
  const Shape shapes[] = {{eQmFieldObjectKind::Furniture_Floor, false, 1, 1},
                          {eQmFieldObjectKind::Furniture_Floor, false, 2, 3},
                          {eQmFieldObjectKind::Furniture_Floor, true, 3, 1},
                          {eQmFieldObjectKind::Furniture_Wall, false, 2, 1},
                          {eQmFieldObjectKind::Furniture_Wall, true, 1, 2}};
  std::set<std::pair<int32_t, int32_t>> seen;
  for (const Shape& shape : shapes) {
    object->ObjectKind = shape.kind;
    for (int32_t y = -2; y < 13; ++y) {
      for (int32_t x = -2; x < 13; ++x) {
        SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(shape.kind) << " flip " << shape.flip << " at "
                                        << x << "," << y);
        object->SetMyCoord({x, y});
        QmFieldObject::SettingAreaInfo(object->AreaInfo, shape.kind, shape.flip, {x, y}, shape.w, shape.h);
        const TileCoord::eWallKind wall = object->AreaInfo.WallKind();
        const QmFieldArea* startArea = nullptr;
        const int32_t start = object->GetZoneByFirstTileCoord(object->GetFirstTileCoordinate(), wall, &startArea);
        const int32_t end = object->GetZoneByLastTileCoord(object->GetLastTileCoordinate(), wall, start, startArea);
        int32_t foundStart = -100, foundEnd = -100;
        object->FootprintZones(foundStart, foundEnd);
        EXPECT_EQ(foundStart, start);
        EXPECT_EQ(foundEnd, end);
        seen.insert({start, end});
      }
    }
  }
  // The sweep met floors and walls of several zones, footprints across two zones and off the field.
  for (const std::pair<int32_t, int32_t>& pair : {std::pair{3, 3}, std::pair{5, 5}, std::pair{3, 5}, std::pair{3, 0},
                                                 std::pair{0, 0}, std::pair{11, 11}, std::pair{13, 13}})
    EXPECT_TRUE(seen.count(pair)) << pair.first << " " << pair.second;
  for (auto* go : {objectGo, field}) rt::Object::DestroyImmediate(go);
  rt::ResetGlobalState();
}

}  // namespace
}  // namespace field_placement_test
