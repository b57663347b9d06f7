// The home edit windows' costs: the edit list of 2 000 items filtered, sorted and searched by
// keyword on the edit bar made from its template, the zone edit window made from its template
// and filled over a working field of 600 objects in four zones, and the commit's field-edit
// request built from the working copies of a home of 5 000 objects with 300 changes.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench_tables.h"
#include "bench_ui_scene.h"
#include "bench_world.h"
#include "context/client_data.h"
#include "context/edit/cd_edit_mode.h"
#include "context/home/cd_field.h"
#include "context/home/cd_field_object.h"
#include "context/home/cd_home.h"
#include "context/inventory/cd_inventory.h"
#include "context/user/cd_user.h"
#include "network/messages/field_messages.h"
#include "network/messages/home_records.h"
#include "runtime/base/global_reset.h"
#include "runtime/engine/game_object.h"
#include "gamedata/items/item_data.h"
#include "ui/windows/home_edit/qm_edit_category_status.h"
#include "ui/windows/home_edit/qm_ui_window_room_bottom_edit.h"
#include "ui/windows/home_edit/qm_ui_window_zone_edit.h"

namespace bench_windows_home_edit {

// Items 1000..2999: furniture, half of them "chair" by name, of varied deco points and sizes.
std::string Items(int count) {
  std::string sql =
      "INSERT INTO ItemType (Value, SortIndex) VALUES (0, 0), (1, 1), (2, 2), (3, 3);"
      "INSERT INTO ItemData (ItemId, Name_Jpn, ItemType, PlaceType, PlaceLocate, IsFloor, IsStore, IsSell, PlaceWidth,"
      " PlaceHeight, DecoPoint, MaxStack, UseSlot) VALUES ";
  for (int i = 0; i < count; ++i) {
    const int id = 1000 + i;
    sql += "(" + std::to_string(id) + ", '" + (i % 2 ? "chair " : "lamp ") + std::to_string(i) + "', 2, 0, " +
           std::to_string(i % 2) + ", 1, 1, 1, " + std::to_string(1 + i % 3) + ", " + std::to_string(1 + i % 2) + ", " +
           std::to_string(i % 17) + ", 99, 1)" + (i + 1 < count ? "," : ";");
  }
  return sql;
}

// The saved home of one field with `zoneCount` zones (sequence 16 on, groups 15 on; the first is
// the home's default zone, of which the home makes none of its own).
UserFieldData OneFieldHome(int zoneCount) {
  UserFieldData saved;
  auto field = std::make_shared<UserField>();
  field->fieldSeq = 1;
  field->fieldId = 1;
  saved.fields.emplace() = {field};
  saved.zones.emplace();
  for (int z = 0; z < zoneCount; ++z) {
    auto zone = std::make_shared<UserZone>();
    zone->zoneSeq = 16 + z;
    zone->fieldSeq = 1;
    zone->zoneGroupId = 15 + z;
    if (z == 0) zone->zoneId = 35;
    saved.zones->push_back(zone);
  }
  return saved;
}

// The edit bar made from its template, then hidden: its lists are built, no row is drawn.
QmUIWindowRoomBottomEdit* EditBar(bench_support::UiScene& scene, benchmark::State& state) {
  auto* bar = bench_support::MakeFromSourceTemplate<QmUIWindowRoomBottomEdit>(scene, "Room_Hud_BottomEdit");
  if (!bar) {
    state.SkipWithError("no edit bar");
    return nullptr;
  }
  bar->HideForAccess();
  return bar;
}

void BM_EditListOf2000FilteredSortedAndSearched(benchmark::State& state) {
  constexpr int kItems = 2000;
  rt::ResetGlobalState();
  bench_support::OpenTables(Items(kItems));
  bench_support::World world;
  ClientData::SetCurrent(std::make_shared<ClientData>());
  CDUser& user = *ClientData::MyUser();
  user.Inventory->SetInventorySlotCount(kItems + 10);
  for (int i = 0; i < kItems; ++i) user.Inventory->AddStackItem(1000 + i, 1 + i % 5);
  CDEditMode::Get()->Init(user, eEditKind::FieldEdit, {2});
  bench_support::UiScene scene = bench_support::MakeUiScene();
  QmUIWindowRoomBottomEdit* bar = EditBar(scene, state);
  if (!bar) return;
  bool reverse = false;
  for (auto _ : state) {
    // The furniture tab sorted by deco points, then by size the other way, then the keyword.
    bar->SetInventorySort(EditSearchType::FURNITURE, bar->EditStatus_Furniture.SelectType(), EditSortType::DECO, false,
                          reverse);
    bar->SetInventorySort(EditSearchType::TOTAL, bar->EditStatus_Total.SelectType(), EditSortType::SIZE, true,
                          !reverse);
    bar->SetInventorySearch("chair 1");
    reverse = !reverse;
    benchmark::DoNotOptimize(bar->InventorySlotDatas.size());
  }
  state.counters["rows"] = static_cast<double>(bar->InventorySlotDatas.size());
  ClientData::SetCurrent(nullptr);
  rt::ResetGlobalState();
}
BENCHMARK(BM_EditListOf2000FilteredSortedAndSearched)->Unit(benchmark::kMicrosecond);

void BM_ZoneEditWindowMadeFromItsTemplateAndFilled(benchmark::State& state) {
  constexpr int kObjects = 600;
  rt::ResetGlobalState();
  bench_support::OpenTables(Items(40) +
                            "INSERT INTO ZoneList (ZoneId, FieldId, ZoneGroupId, Name_Jpn) VALUES (1, 1, 15, 'a'),"
                            " (2, 1, 16, 'b'), (3, 1, 17, 'c'), (4, 1, 18, 'd');"
                            "INSERT INTO FieldList (FieldId, FieldType, BuyPriceType) VALUES (1, 0, 99);");
  bench_support::World world;
  ClientData::SetCurrent(std::make_shared<ClientData>());
  CDUser& user = *ClientData::MyUser();
  UserFieldData saved = OneFieldHome(4);
  std::vector<std::shared_ptr<UserFieldObject>> objects;
  for (int i = 0; i < kObjects; ++i) {
    auto o = std::make_shared<UserFieldObject>();
    o->id = 1 + i;
    o->itemId = 1000 + i % 40;
    o->zoneSeq = 16 + i % 4;
    o->posX = i % 30;
    o->posY = i / 30;
    objects.push_back(o);
  }
  saved.dovrelFieldObjects = std::move(objects);
  user.Home->SetByDB(&saved, nullptr, false);
  CDEditMode::Get()->Init(user, eEditKind::FieldEdit, {2});
  // Every tenth object stands across the border of its zone and the next.
  for (const auto& object : CDEditMode::Get()->EditField->FieldObjectList()) {
    const int32_t group = 15 + (object->Zone_UniqueKey - 16);
    object->startZone_GroupID = group;
    object->endZone_GroupID = object->FieldObject_UniqueKey % 10 == 0 ? 15 + (group - 14) % 4 : group;
  }
  bench_support::UiScene scene = bench_support::MakeUiScene();
  bench_support::SourceTemplate("ZoneEdit_Bottom_List");  // compiled once, as the asset layer keeps it
  size_t rows = 0;
  for (auto _ : state) {
    auto* w = bench_support::MakeFromSourceTemplate<QmUIWindowZoneEdit>(scene, "ZoneEdit_Bottom_List");
    if (!w) {
      state.SkipWithError("no zone edit window");
      return;
    }
    w->InitZoneObjectList();
    rows = w->InventorySlotDatas.size();
    state.PauseTiming();
    rt::GameObject::DestroyImmediate(w->GetGameObject());
    state.ResumeTiming();
  }
  state.counters["rows"] = static_cast<double>(rows);
  ClientData::SetCurrent(nullptr);
  rt::ResetGlobalState();
}
BENCHMARK(BM_ZoneEditWindowMadeFromItsTemplateAndFilled)->Unit(benchmark::kMicrosecond);

// A home of 5 000 objects in one zone (every fifth standing on the one before it); the edit moves
// 200 of them, puts 50 away and places 50 new ones. Only the commit's build of its one request
// (the difference, the entries and their parent keys) is timed; the working copies are taken
// again, untimed, for every build.
void BM_CommitRequestOf5000ObjectsWith300Changes(benchmark::State& state) {
  constexpr int kObjects = 5000;
  rt::ResetGlobalState();
  bench_support::OpenTables(Items(200) +
                            "INSERT INTO ZoneList (ZoneId, FieldId, ZoneGroupId, Name_Jpn) VALUES (1, 1, 15, 'a');"
                            "INSERT INTO FieldList (FieldId, FieldType, BuyPriceType) VALUES (1, 0, 99);");
  bench_support::World world;
  ClientData::SetCurrent(std::make_shared<ClientData>());
  CDUser& user = *ClientData::MyUser();
  UserFieldData saved = OneFieldHome(1);
  saved.dovrelFieldObjects.emplace();
  for (int i = 1; i <= kObjects; ++i) {
    auto o = std::make_shared<UserFieldObject>();
    o->id = i;
    o->itemId = 1000 + i % 200;
    o->zoneSeq = 16;
    o->parentId = i % 5 == 0 ? i - 1 : 0;
    o->posX = i % 97;
    o->posY = i % 89;
    saved.dovrelFieldObjects->push_back(o);
  }
  user.Home->SetByDB(&saved, nullptr, false);
  bench_support::UiScene scene = bench_support::MakeUiScene();
  QmUIWindowRoomBottomEdit* bar = EditBar(scene, state);
  if (!bar) return;
  size_t entries = 0;
  for (auto _ : state) {
    state.PauseTiming();
    CDEditMode& edit = *CDEditMode::Get();
    edit.Init(user, eEditKind::FieldEdit, {2});
    std::vector<std::shared_ptr<CDFieldObject>> objects = edit.EditField->FieldObjectList();
    for (int i = 0; i < 200; ++i) objects[static_cast<size_t>(i * 20)]->baseTileCoord_X += 1;
    for (int i = 0; i < 50; ++i) edit.EditField->RemoveFieldObject(objects[static_cast<size_t>(i * 20 + 7)]);
    for (int i = 0; i < 50; ++i) edit.EditField->AddFieldObject(1000 + i, 0, false, 1, 1);
    QmUIWindowRoomBottomEdit::IsDoing_OnEditComplete = false;
    state.ResumeTiming();
    bar->OnEdit_Complete_Orvik();
    state.PauseTiming();
    auto count = [](const auto& list) -> size_t { return list ? list->size() : 0; };
    if (const auto& req = bar->RequestFieldEdit_Orvik)
      entries = count(req->deployNewFieldObjects) + count(req->moveFieldObjects) + count(req->storeFieldObjectIds);
    for (int f = 0; f < 3; ++f) world.Frame();  // the queued step ends without a network
    state.ResumeTiming();
  }
  state.counters["entries"] = static_cast<double>(entries);
  ClientData::SetCurrent(nullptr);
  rt::ResetGlobalState();
}
BENCHMARK(BM_CommitRequestOf5000ObjectsWith300Changes)->Unit(benchmark::kMillisecond);

}  // namespace bench_windows_home_edit
