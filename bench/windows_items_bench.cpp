// The item windows filled from their data templates: the item info window showing an item with
// buffs and recipes, the bag built for 2 000 stacks, one frame of the loading bar's fill,
// where-to-get for one item in a home of 5 000 placed objects, 1 000 recipes of one object listed
// and filtered to what can be made now, and the exchange window filled for a chosen item.

#include <benchmark/benchmark.h>

#include "build_paths.h"

#include <filesystem>
#include <memory>
#include <string>

#include "bench_tables.h"
#include "runtime/base/file_io.h"
#include "runtime/engine/engine.h"
#include "runtime/engine/frame_clock.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/log.h"
#include "runtime/engine/screen.h"
#include "runtime/engine/templates/template_data.h"
#include "context/client_data.h"
#include "context/inventory/cd_inventory.h"
#include "context/user/cd_user.h"
#include "ui/windows/crafting/qm_ui_window_crafting_loading.h"
#include "context/home/cd_field.h"
#include "context/home/cd_home.h"
#include "context/inventory/cd_inventory_item.h"
#include "field/placement/object_manager.h"
#include "gamedata/derived/qm_net_game_data.h"
#include "context/crafting/cd_crafting_detail.h"
#include "context/exchange/cd_exchange_item.h"
#include "gamedata/items/ref_item_kinds.h"
#include "ui/windows/item/qm_get_item_mgr.h"
#include "ui/windows/item/qm_ui_window_exchange_item.h"
#include "ui/windows/item/qm_ui_window_inventory.h"
#include "ui/windows/item/qm_ui_window_item_info.h"

namespace {

namespace fs = std::filesystem;

std::string SourceDir() { return QM_SOURCE_DIR; }

// Nested templates (the bag's cell) by name among data/.
std::shared_ptr<const rt::TemplateData> Load(const std::string& path, std::string* error) {
  // Only the last path component without its extension counts, so a reference such as
  // "slots/Cell.template" is searched for as "Cell" in each folder below.
  const std::string name = fs::path(path).stem().string();
  // The folders are tried in this order and the first readable file ends the search, so a window
  // template wins over a slot template of the same name.
  for (const char* folder : {"/data/ui/windows/UI/", "/data/ui/slots/", "/data/ui/slots/economy/"}) {
    auto text = rt::ReadAllText(SourceDir() + folder + name + ".template");
    // Load hands itself on as the resolver, so templates nested at any depth go through the same
    // folder search. A compile failure is returned as it is, and the remaining folders are not
    // tried.
    if (text) return rt::TemplateData::Compile(name, *text, [](std::string_view p, std::string* e) { return Load(std::string(p), e); }, error);
  }
  if (error) *error = "no template " + name;
  return nullptr;
}

struct Stage {
  // Declared before the engine, which is given its address: members are destroyed in reverse
  // order, so the clock outlives the engine.
  rt::VirtualClock clock;
  rt::Engine engine{&clock};
  rt::GameObject* camera = nullptr;
  Stage() {
    rt::Screen::SetResolution(1280, 720);
    rt::Debug::SetEcho(false);
    std::string error;
    // The scene is a UIRoot with one orthographic UI camera under it. It nests no template, so no
    // resolver is passed.
    auto stage = rt::TemplateData::Compile("Stage", R"({"name": "Stage", "components": [{"type": "UIRoot"}],
      "children": [{"name": "Camera", "layer": "UI", "components": [
        {"type": "Camera", "fields": {"Orthographic": true, "OrthographicSize": 1}}, {"type": "UICamera"}]}]})",
                                           nullptr, &error);
    // Found by the name given in the template above; Make instantiates each window under this
    // object.
    camera = stage->Instantiate()->FindChild("Camera");
  }
  // Loads, instantiates and hides a window, passing null along from whichever step fails first. On
  // null the benchmark is already marked as skipped, so the caller has only to return before using
  // the pointer.
  template <class T>
  T* Make(const std::string& name, benchmark::State& state) {
    std::string error;
    auto t = Load(name, &error);
    rt::GameObject* go = t ? t->Instantiate(camera) : nullptr;
    T* w = go ? go->GetComponent<T>() : nullptr;
    if (!w) state.SkipWithError(("template: " + error).c_str());
    else w->HideForAccess();
    // Without this the stage would hold no reference to the compiled template once t goes out of
    // scope. A second Make replaces the one held.
    keep = t;
    return w;
  }
  std::shared_ptr<const rt::TemplateData> keep;
};

// Items 1..n: materials on the material tab; item 1 carries three buffs and is made by a recipe.
std::string ItemRows(int n) {
  // The n rows form one INSERT, with a comma after each row but the last, which ends in a
  // semicolon; n must therefore be at least 1. Tab type 3 is the value the bag benchmark passes as
  // its second argument.
  std::string sql = "INSERT INTO ItemData (ItemId, ItemType, IsSell, InvenTapType, BuffID, BuffValue, Name_Jpn) VALUES ";
  for (int i = 1; i <= n; ++i) {
    sql += "(" + std::to_string(i) + ", 0, 1, 3, " + (i == 1 ? "'1|2|3', '5|10|15'" : "NULL, NULL") + ", 'item" +
           std::to_string(i) + "')" + (i < n ? "," : ";");
  }
  // Both recipes consume item 1: recipe 300 turns one of it into item 2, and recipe 301 turns two
  // of it into item 3. Callers pass n of at least 3 so that both results have rows.
  sql += "INSERT INTO ItemType (Value, SortIndex) VALUES (0, 0);"
         "INSERT INTO CraftingData (CraftId, ReqItemId, ReqItemValue, GetItemId, GetItemValue, IsShow,"
         " ShowItemInfoShotcut, AnimTime) VALUES (300, '1', '1', '2', '1', 1, 1, 10), (301, '1', '2', '3', '1', 1, 1, 10);";
  return sql;
}

void BM_ItemInfoShowWithBuffsAndRecipes(benchmark::State& state) {
  Stage stage;
  bench_support::OpenTables(ItemRows(3));
  ClientData::SetCurrent(std::make_shared<ClientData>());
  auto* w = stage.Make<QmUIWindowItemInfo>("invenroty_popup_info", state);
  if (!w) return;
  // One untimed show proves that item 1 is accepted. The loop then repeats the same call on the
  // same window, so making the window is not part of the figure.
  w->SetShowItemInfo(1, 0, false, true, 1, 0, 0, 0, false, true, true, false);
  if (w->LastShowRefused()) {
    state.SkipWithError("item 1 has no row");
    return;
  }
  for (auto _ : state) {
    w->SetShowItemInfo(1, 0, false, true, 1, 0, 0, 0, false, true, true, false);
    benchmark::DoNotOptimize(w->LastShowRefused());
  }
  // The shared player data is dropped while the stage's engine still exists; the stage itself goes
  // only at the closing brace.
  ClientData::SetCurrent(nullptr);
}
BENCHMARK(BM_ItemInfoShowWithBuffsAndRecipes)->Unit(benchmark::kMicrosecond);

void BM_InventoryBuildOf2000Stacks(benchmark::State& state) {
  Stage stage;
  bench_support::OpenTables(ItemRows(2000));
  ClientData::SetCurrent(std::make_shared<ClientData>());
  CDInventory& inventory = *ClientData::MyUser()->Inventory;
  // One entry for each of the 2 000 item ids, three pieces in each, added before the window is
  // made.
  for (int i = 1; i <= 2000; ++i) inventory.AddStackItem(i, 3);
  auto* w = stage.Make<QmUIWindowInventory>("Inventory_main", state);
  if (!w) return;
  // The benchmark argument picks the tab: 5 lists all tabs, 3 the tab that ItemRows gives to every
  // item. Both runs must therefore list all 2 000 stacks, and they differ only in the tab chosen.
  w->m_CurrentItemTab = static_cast<QmUIWindowInventory::Type_InvenTapType>(state.range(0));
  w->UpdateSlotInfo(false);
  if (w->LayoutItemList.size() < 2000) {
    state.SkipWithError("the bag did not list its 2 000 stacks");
    return;
  }
  for (auto _ : state) {
    w->UpdateSlotInfo(false);
    benchmark::DoNotOptimize(w->LayoutItemList.size());
  }
  state.SetLabel(state.range(0) == 5 ? "all tabs" : "material tab");
  ClientData::SetCurrent(nullptr);
}
BENCHMARK(BM_InventoryBuildOf2000Stacks)->Arg(5)->Arg(3)->Unit(benchmark::kMillisecond);

void BM_LoadingBarFrame(benchmark::State& state) {
  Stage stage;
  bench_support::OpenTables(ItemRows(3));
  auto* w = stage.Make<QmUIWindowCraftingLoading>("Craft_Loading", state);
  if (!w) return;
  w->AnimTime = 1e9f;  // never full: every frame is a plain fill
  // The step is one frame's share, at 60 frames a second, of a bar that takes AnimTime seconds:
  // 100 / 1e9 / 60, about 1.7e-9 percent a call.
  for (auto _ : state) w->AddPercentValue(100.0f / w->AnimTime / 60.0f);
}
BENCHMARK(BM_LoadingBarFrame)->Unit(benchmark::kNanosecond);

// Item 1 grows on bush 2 (farm 10); the home holds 5 000 chairs (item 3) and, last, one bush.
void BM_WhereToGetInAHomeOf5000Objects(benchmark::State& state) {
  Stage stage;
  // The chain to follow runs from berry 1 to farm row 10, which yields it, and from there to bush
  // 2, which carries FarmId 10. The chair has no farm and only adds bulk.
  bench_support::OpenTables(
      "INSERT INTO ItemData (ItemId, ItemType, PlaceType, FarmType, FarmId, IsTrade, Name_Jpn) VALUES"
      " (1, 0, 0, 0, 0, 1, 'berry'), (2, 2, 2, 1, 10, 0, 'bush'), (3, 2, 0, 0, 0, 0, 'chair');"
      "INSERT INTO FarmData (FarmId, FarmType, ItemId, GetItemId, GetItemValue, IsShow) VALUES (10, 1, 2, '1', '1', 1);");
  // The derived lookups keep rows of the tables they were built from: build them anew.
  Quenmar::GameData::QmNetGameData::Clear();
  ClientData::SetCurrent(std::make_shared<ClientData>());
  auto* objects = rt::GameObject::Create("Objects")->AddComponent<ObjectManager>();
  objects->SetCurFieldType(FieldType::Dovrel);
  auto field = std::make_shared<CDField>();
  // The chairs fill a grid of 100 columns and 50 rows, the last at (99, 49). The bush is added
  // after them, so a scan in insertion order has to pass all 5 000 first.
  for (int i = 0; i < 5000; ++i) field->AddFieldObject(3, 0, false, i % 100, i / 100);
  field->AddFieldObject(2, 0, false, 0, 0);
  ClientData::MyUser()->Home->SetCurrentField(field);
  // The result is a set of flags, so only the Farm bit is tested. This call also takes any work
  // done on first use out of the timed loop.
  if ((QmGetItemMgr::GetItemQuickMove(1, eItemState_IsGetItem) & eQuickMove::Farm) == 0) {
    state.SkipWithError("the bush was not found");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(QmGetItemMgr::GetItemQuickMove(1, eItemState_IsGetItem));
  ClientData::SetCurrent(nullptr);
}
BENCHMARK(BM_WhereToGetInAHomeOf5000Objects)->Unit(benchmark::kMicrosecond);

// Item 1 goes into the machine for three fixed rewards and three shown rare ones; 25 are held.
void BM_ExchangeWindowFilledForAChoice(benchmark::State& state) {
  Stage stage;
  bench_support::OpenTables(
      ItemRows(8) +
      "INSERT INTO ExchangeItemData (ItemId, ExchangeType, ExchangePriceType, ExchangePriceValue, RewItemId,"
      " RewItemValue, RareItemId, RareItemValue, RareItemUIShow, IsTestData, IsShow) VALUES"
      " (1, 0, 0, 10, '2|3|4', '1|2|3', '5|6|7', '1|1|1', '1|1|1', 0, 1);");
  ClientData::SetCurrent(std::make_shared<ClientData>());
  ClientData::MyUser()->Inventory->AddStackItem(1, 25);
  auto* w = stage.Make<QmUIWindowExchangeItem>("ExchangeMachine_Main", state);
  if (!w) return;
  CDExchangeItem* exchange = CDExchangeItem::Get();
  // Only item 1 has an exchange row and it is in the bag, so it is the expected candidate. The
  // list is taken once, and the loop chooses its first entry again each time.
  const auto rows = exchange->CaculateInventoryExchangeItemList(Quenmar::GameData::Ref_ItemType::Max,
                                                                eQmExchangeWindow::ExchangeMachine);
  if (rows.empty()) {
    state.SkipWithError("item 1 is no candidate");
    return;
  }
  for (auto _ : state) {
    // The window's update calls take no item: the choice reaches them through the shared exchange
    // object, so it has to be set first.
    exchange->SetItem(rows.front());
    w->UpdateExchangeItem();
    w->UpdateLayoutScroll(false);
    benchmark::DoNotOptimize(w->m_items.size());
  }
  // Three rows stand for the fixed rewards 2, 3 and 4; the rare ones are not counted here. Checked
  // after many fills, this also catches a list that grows with each one.
  if (w->m_items.size() != 3) state.SkipWithError("the reward list is not three rows");
  // The exchange object is shared and outlives this function, so the choice is cleared rather than
  // left for the next user.
  exchange->SetEmpty();
  ClientData::SetCurrent(nullptr);
}
BENCHMARK(BM_ExchangeWindowFilledForAChoice)->Unit(benchmark::kMicrosecond);

// A workbench (item 900 of group 900) with 1 000 recipes; every other one needs wood (item 1),
// of which the bag holds enough for them all.
void BM_ThousandRecipesFilteredToWhatCanBeMadeNow(benchmark::State& state) {
  Stage stage;
  std::string sql = ItemRows(3) +
                    "INSERT INTO ItemData (ItemId, ItemType, ItemGroupId, Grade, Name_Jpn) VALUES (900, 2, 900, 1, 'bench');"
                    "INSERT INTO CraftingData (CraftId, CraftObjGroupId, CraftType, ReqItemId, ReqItemValue, GetItemId,"
                    " GetItemValue, CraftMax, CraftPriceType, CraftPriceValue, AnimTime, IsShow, ShowItemInfoShotcut) VALUES ";
  // Odd i needs item 1 and even i needs item 3, which the bag lacks: recipe 1001 can be made, 1002
  // cannot. Ids 1001 to 2000 stay clear of recipes 300 and 301 from ItemRows, which name no object
  // group.
  for (int i = 1; i <= 1000; ++i)
    sql += "(" + std::to_string(1000 + i) + ", 900, 1, '" + (i % 2 ? "1" : "3") + "', '1', '2', '1', 5, 0, 0, 1, 1, 1)" +
           (i < 1000 ? "," : ";");
  bench_support::OpenTables(sql);
  // Both calls must follow OpenTables: the first drops lookups built from earlier tables, the
  // second builds them from the rows just opened.
  Quenmar::GameData::QmNetGameData::Clear();
  Quenmar::GameData::QmNetGameData::Get()->InitGameData();
  ClientData::SetCurrent(std::make_shared<ClientData>());
  // Each recipe is judged by itself against the bag, so 50 pieces satisfy all 500 recipes that
  // need one, though they could not all be made together.
  ClientData::MyUser()->Inventory->AddStackItem(1, 50);
  CDCraftingDetail* detail = CDCraftingDetail::Get();
  detail->UpdateCraftingDetailList(static_cast<Quenmar::GameData::Ref_CraftType>(1), 900);
  detail->UpdateCraftingDetailCollection(true);
  // Of 1 000 recipes listed, the 500 with odd i must remain after filtering. Any other count would
  // mean that the loop times different work.
  if (detail->m_OrignCraftList.size() != 1000 || detail->CraftingDetailSlotList.size() != 500) {
    state.SkipWithError(("recipes listed: " + std::to_string(detail->m_OrignCraftList.size()) + ", makeable: " +
                         std::to_string(detail->CraftingDetailSlotList.size()))
                            .c_str());
    return;
  }
  for (auto _ : state) {
    // The list is rebuilt before it is filtered, so each pass starts from all 1 000 recipes and
    // the figure covers both steps.
    detail->UpdateCraftingDetailList();
    detail->UpdateCraftingDetailCollection(true);
    benchmark::DoNotOptimize(detail->CraftingDetailSlotList.size());
  }
  ClientData::SetCurrent(nullptr);
}
BENCHMARK(BM_ThousandRecipesFilteredToWhatCanBeMadeNow)->Unit(benchmark::kMillisecond);

}  // namespace
