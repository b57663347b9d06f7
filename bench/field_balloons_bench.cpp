// Every balloon kind of a home refreshed by mark and sweep: the field set-up's settings over a
// home of 5 000 placed objects, of which the argument's number carry a link balloon (mail boxes
// and request boards: 2 as a home has them, 1 000 as a stress), with the balloons already
// standing from the previous refresh.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "../tests/src/field_overlay/balloon_panel_support.h"
#include "bench_world.h"
#include "context/client_data.h"
#include "context/field/qm_field_world.h"
#include "context/home/cd_field.h"
#include "context/home/cd_field_object.h"
#include "context/home/cd_home.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "field_overlay/qm_home_balloon_sources.h"
#include "field_overlay/qm_home_balloons.h"
#include "field_overlay/qm_ui_panel_field_balloon.h"
#include "gamedata/items/item_data.h"
#include "integration/qm_game_flow_port.h"
#include "runtime/base/global_reset.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/screen.h"

namespace {

using Quenmar::GameData::DBC_ItemData;
using Quenmar::GameData::Ref_UiLinkType;

// The home's placed objects by client key and by object.
class HomeWorld : public QmNoFieldWorld {
 public:
  // Filled in ascending key order together with the two maps below; all three must describe the
  // same objects.
  std::vector<rt::Ref<rt::Object>> order;
  std::unordered_map<int64_t, rt::Ref<rt::Object>> byKey;
  // Keyed by the object's address, which serves only for lookup; the record is the same one the
  // field's dictionary holds.
  std::unordered_map<const rt::Object*, std::shared_ptr<CDFieldObject>> data;

  bool HasObjectManager() const override { return true; }
  FieldType CurFieldType() const override { return FieldType::Dovrel; }
  // An unknown key gives an empty reference instead of adding an entry.
  rt::Ref<rt::Object> GetFurnitureByClientKey(int64_t key) const override {
    auto it = byKey.find(key);
    return it == byKey.end() ? rt::Ref<rt::Object>() : it->second;
  }
  std::shared_ptr<CDFieldObject> PlacedFieldObject(rt::Object* object) const override {
    auto it = data.find(object);
    return it == data.end() ? nullptr : it->second;
  }
  // Returns a copy of the list, so a refresh that asks for it also pays for copying 5 000
  // references.
  std::vector<rt::Ref<rt::Object>> PlacedFurnitures() const override { return order; }
};

// Gives the same answer for every object: unlocked, not a summoned NPC and correctly placed.
// Objects therefore differ only by their records, and the balloon handed to LinkBalloon is
// dropped.
class HomeObjects : public IQmBalloonPlacedObjects {
 public:
  rt::Vector3 BalloonPosition(rt::Object*) override { return {1, 2, 0}; }
  rt::Vector3 RendererCenter(rt::Object*) override { return {}; }
  bool IsLocked(rt::Object*) const override { return false; }
  bool IsSpawnedSummonNPC(rt::Object*) const override { return false; }
  bool IsPositionCorrect(rt::Object*) override { return true; }
  void LinkBalloon(rt::Object*, const std::shared_ptr<QmUIFieldBalloonInfo>&) override {}
};

// Reports a home without any NPC, so no spawned or summoned character adds to the work.
class NoNPCs : public IQmBalloonNPCs {
 public:
  bool AnySpawned() const override { return false; }
  bool IsSummoned(int32_t) const override { return false; }
  bool CheckNPCSpawned(int32_t) const override { return false; }
  int32_t SummonedCount() const override { return 0; }
};

void BM_FieldBalloonsEveryKindOverAHomeOf5000(benchmark::State& state) {
  bench_support::World world;
  rt::Screen::SetResolution(1280, 720);
  std::string error;
  QmUIPanelFieldBalloon* panel = balloon_support::MakeFieldBalloonPanel(&error);
  if (!panel) {
    state.SkipWithError(("no balloon panel: " + error).c_str());
    rt::ResetGlobalState();
    return;
  }
  QmHomeBalloons balloons(*panel);
  auto home = std::make_shared<HomeWorld>();
  FieldWorldSeam().Install(home);
  BalloonPlacedObjectsSeam().Install(std::make_shared<HomeObjects>());
  BalloonNPCsSeam().Install(std::make_shared<NoNPCs>());
  auto flow = std::make_shared<QmRecordingGameFlow>();
  // The refresh runs against a game flow that reports a game in progress.
  flow->status = eQmGameStatus::Playing;
  GameFlowSeam().Install(flow);
  // Only the link types get rows; the craft and icon tables exist but stay empty.
  balloon_support::LoadBalloonTables(
      "CREATE TABLE UiLinkType (Value INTEGER, Name TEXT, BalloonIconName TEXT, FieldCheck INTEGER, "
      "QuestIconName TEXT);"
      "INSERT INTO UiLinkType VALUES (1, 'mail', 'icon_mail', 0, ''), (2, 'board', 'icon_board', 0, '');"
      "CREATE TABLE CraftType (Value INTEGER, Name TEXT, BalloonIconName TEXT);"
      "CREATE TABLE BalloonIconType (Value INTEGER, MediumIcon TEXT);",
      &error);

  auto field = std::make_shared<CDField>();
  balloon_support::UseHomeField(field);

  // Three rows: a plain piece of furniture, a mail box and a request board.
  std::vector<std::shared_ptr<DBC_ItemData>> rows;
  // Ids 1 to 3 land at indexes 0 to 2. The vector keeps the rows alive for the whole run, as the
  // objects are primed with plain pointers to them.
  for (int32_t id = 1; id <= 3; ++id) {
    auto row = std::make_shared<DBC_ItemData>();
    row->SetItemId(id);
    if (id == 2) row->UiLinkType = Ref_UiLinkType::MAILBOX;
    if (id == 3) row->UiLinkType = Ref_UiLinkType::REQUESTBOARD;
    rows.push_back(row);
  }
  std::vector<rt::GameObject*> made;
  for (int64_t key = 1; key <= 5000; ++key) {
    // Spacing of the link objects: 2 gives 2500, so keys 2500 and 5000; 1 000 gives 5, so keys 5,
    // 10 and so on. The argument must lie between 1 and 5 000, or a division by zero follows here
    // or in the next line.
    const int64_t every = 5000 / state.range(0);
    const bool link = key % every == 0;
    // Link objects alternate by their ordinal: odd ones are request boards, even ones mail boxes.
    // With the argument 2, key 2500 is ordinal 1 and a board, key 5000 is ordinal 2 and a mail
    // box.
    const DBC_ItemData& row = *rows[!link ? 0 : (key / every) % 2 == 0 ? 1 : 2];
    auto object = std::make_shared<CDFieldObject>(key, 0);
    // Differs from the object's client key, so the two cannot stand in for each other on the same
    // object.
    object->FieldObject_UniqueKey = key * 100;
    object->Item_ID = row.ItemId();
    object->PrimeItemData(&row);
    field->FieldObjectDic.Set(key, object);
    rt::GameObject* placed = rt::GameObject::Create("placed");
    made.push_back(placed);
    home->order.emplace_back(placed);
    // The same client key as in FieldObjectDic, so a record found in the field leads to its object
    // here.
    home->byKey[key] = placed;
    home->data[placed] = object;
  }
  // Untimed: this first call meets a panel without this home's balloons, while the timed calls
  // meet an unchanged home whose balloons already stand.
  balloons.SettingFieldBalloons(field.get(), false, false, false, false, false);
  for (auto _ : state) balloons.SettingFieldBalloons(field.get(), false, false, false, false, false);
  int64_t standing = 0;
  // Find gives null when the panel has no map for the kind, which then counts as zero.
  for (QmBalloonKind kind : {QmBalloonKind::UI_LINK})
    if (const auto* map = panel->KindDic.Find(kind)) standing += map->Count();
  state.counters["link balloons"] = static_cast<double>(standing);
  ClientData::SetCurrent(nullptr);
  for (rt::GameObject* go : made) rt::Object::DestroyImmediate(go);
  // Destroys from the root down, so whatever the panel hangs under goes with it.
  rt::Object::DestroyImmediate(panel->GetGameObject()->Root());
  DBC_ItemData::Clear();
  rt::ResetGlobalState();
}
// Both runs hold the same 5 000 objects, so the difference between them comes from the number of
// link balloons.
BENCHMARK(BM_FieldBalloonsEveryKindOverAHomeOf5000)->Arg(2)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
