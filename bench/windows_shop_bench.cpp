// The shop family's hot paths: a result display of 50 gains spawned as HUD fly-outs, a ten-draw
// result set by the lucky-box manager (shuffle, rows, grade), the ten-draw result window made
// from its template and its ten rows filled, a box's detail window made with its goods laid out,
// and the item shop made with a tab of 200 goods laid out.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench_tables.h"
#include "bench_ui_scene.h"
#include "bench_world.h"
#include "build_paths.h"
#include "context/client_data.h"
#include "context/level/cd_level_info.h"
#include "context/shop/cd_shop.h"
#include "context/user/cd_user.h"
#include "context/hud/cd_hud_display.h"
#include "field_overlay/qm_ui_panel_result_obj_mgr.h"
#include "network/messages/shared_records.h"
#include "requests/qm_display_result_info.h"
#include "runtime/base/file_io.h"
#include "runtime/base/global_reset.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/templates/template_data.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/panels/ui_panel.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/slots/economy/qm_ui_layout_lb_result.h"
#include "ui/windows/luckybox/qm_lucky_box_mgr.h"
#include "ui/windows/luckybox/qm_ui_window_lucky_box.h"
#include "ui/windows/luckybox/qm_ui_window_lucky_box_opening.h"
#include "field_overlay/qm_result_display_player.h"
#include "ui/windows/shop/qm_ui_window_shop.h"

namespace {

// Ids run from 1000 upwards and every row has the same name and icon, as only the ids matter to
// the caller. The count must be at least 1 for the statement to be valid.
std::string Items(int count) {
  std::string sql = "INSERT INTO ItemData (ItemId, Name_Kor, Name_Eng, Name_Jpn, IconId) VALUES ";
  for (int i = 0; i < count; ++i)
    sql += (i ? ", " : "") + ("(" + std::to_string(1000 + i) + ", 'i', 'i', 'i', 'icon')");
  return sql + ";";
}

// Reads the template from the source tree and makes one object from it under the parent. A file
// that cannot be read is compiled as empty text, and a failed compile gives null with its error
// text dropped, so the caller has to test the result. No lookup for nested templates is passed to
// the compiler.
rt::GameObject* FromTemplate(const std::string& file, rt::GameObject* parent) {
  const auto text = rt::ReadAllText(std::string(QM_SOURCE_DIR) + "/data/ui/windows/UI/" + file);
  std::string error;
  auto data = rt::TemplateData::Compile(file, text ? *text : "", nullptr, &error);
  return data ? data->Instantiate(parent) : nullptr;
}

// The 50 gains are gold, hearts, free cash and 47 different items. Only Play is timed; the frames
// in which the fly-outs travel are run while the clock is stopped.
void BM_ResultDisplay50GainsPlayed(benchmark::State& state) {
  rt::ResetGlobalState();
  bench_support::World world;
  bench_support::OpenTables(Items(47));
  const bench_support::UiScene scene = bench_support::MakeUiScene();
  auto data = std::make_shared<ClientData>();
  data->Init();
  ClientData::SetCurrent(data);
  auto hud = std::make_shared<CDHudDisplay>();
  CDHudDisplay::SetGet(hud);
  // Both seams are filled by hand, after the reset at the top, so the display runs with its real
  // targets and player rather than with nothing behind it.
  UIResultObjectTargetsSeam().Install(std::make_shared<QmResultObjectTargets>());
  ResultDisplayPlayerSeam().Install(std::make_shared<QmResultDisplayPlayer>());
  rt::GameObject* panel = FromTemplate("UI_ResultObj.template", scene.root);
  rt::GameObject* hudObject = rt::GameObject::Create("HUD");
  hudObject->GetTransform()->SetParent(scene.root->GetTransform(), false);
  hudObject->AddComponent<rt::ui::UIPanel>()->SetDepth(10);
  rt::GameObject* target = rt::GameObject::Create("Counters");
  // The object stays inactive until its handler has a TargetKind, so the handler does not become
  // active with the kind still unset.
  target->SetActive(false);
  target->GetTransform()->SetParent(hudObject->GetTransform(), false);
  target->AddComponent<QmUIResultTargetHandler>()->TargetKind = 31;
  target->SetActive(true);
  // Gives the new panel and target a frame before the manager is fetched and the first play
  // begins.
  world.Frame();
  QmDisplayResultInfo info;
  info.Gold = 10;
  info.Heart = 3;
  info.Cash_Free = 2;
  // The ids 1000 to 1046 are the ones Items(47) put in the table, so each gain has an item row.
  for (int i = 0; i < 47; ++i) info.ItemDic[1000 + i] = 2;
  QmUIPanelResultObjMgr* mgr = QmUIPanelResultObjMgr::Get();
  for (auto _ : state) {
    info.Play(false, {});
    state.PauseTiming();
    // Expects one fly-out for each item id, not for each unit: every item has a count of 2, yet 47
    // are wanted. Gold, hearts and cash are not part of this count.
    if (!mgr || mgr->GetResultObjectCount(QmRewardType::ITEM) != 47) {
      state.SkipWithError("the item fly-outs did not all start");
      break;
    }
    // Without these frames the fly-outs of one iteration would still be in flight during the next,
    // and the exact count of 47 above would no longer hold.
    for (int f = 0; f < 400; ++f) world.Frame();  // every fly-out lands and goes back to the pool
    state.ResumeTiming();
  }
  if (!panel) state.SkipWithError("no fly-out panel");
  rt::ResetGlobalState();
}
BENCHMARK(BM_ResultDisplay50GainsPlayed)->Unit(benchmark::kMicrosecond);

// Box 35 has two goods: reward 101 gives one of item 21 at grade 0, and reward 102 gives 1500 of
// item 22 at grade 2. The draws below use these two reward ids, so every ten-draw mixes both
// grades.
constexpr const char* kBoxRows = R"(
INSERT INTO LuckyBoxInfo (LBId, LBName_Kor, LBName_Eng, LBName_Jpn, LBBuyPriceType, IsShow) VALUES (35, 'b', 'b', 'b', 4, 1);
INSERT INTO ItemData (ItemId, Name_Kor, Name_Eng, Name_Jpn, IconId) VALUES (21, 'a', 'a', 'a', 'icon'), (22, 'b', 'b', 'b', 'icon');
INSERT INTO LBGoods (LBRewardId, LBId, ItemId, ItemValue, LBItemGrade) VALUES (101, 35, 21, 1, 0), (102, 35, 22, 1500, 2);
)";

// Works on the manager alone; the UI is not involved.
void BM_LuckyBoxTenDrawResultSet(benchmark::State& state) {
  rt::ResetGlobalState();
  bench_support::World world;
  bench_support::OpenTables(kBoxRows);
  QmLuckyBoxMgr* mgr = QmLuckyBoxMgr::Get();
  // Seven draws of reward 101 and three of 102, so the highest grade has to be found among mixed
  // results.
  const std::vector<int32_t> ids = {101, 102, 101, 101, 102, 101, 101, 101, 102, 101};
  for (auto _ : state) {
    mgr->SetBuyResult(ids, false);
    // Reads the result back so that the work of setting it cannot be optimized away.
    benchmark::DoNotOptimize(mgr->HighestCapsuleResult());
  }
  rt::ResetGlobalState();
}
BENCHMARK(BM_LuckyBoxTenDrawResultSet)->Unit(benchmark::kMicrosecond);

// The template is compiled once before the loop, so an iteration pays for instantiating it and
// filling the rows but not for reading or parsing the file.
void BM_LuckyBoxTenDrawResultWindowMadeAndFilled(benchmark::State& state) {
  rt::ResetGlobalState();
  bench_support::World world;
  bench_support::OpenTables(kBoxRows);
  const bench_support::UiScene scene = bench_support::MakeUiScene();
  const auto text = rt::ReadAllText(std::string(QM_SOURCE_DIR) + "/data/ui/windows/UI/LuckyBox_Result.template");
  std::string error;
  auto tpl = rt::TemplateData::Compile("LuckyBox_Result.template", text ? *text : "", nullptr, &error);
  // A missing file also ends up here, since it was handed to the compiler as empty text.
  if (!tpl) {
    state.SkipWithError(error.c_str());
    return;
  }
  QmLuckyBoxMgr* mgr = QmLuckyBoxMgr::Get();
  // Set once, outside the loop, so the order of the results stays the same for all iterations.
  mgr->SetBuyResult({101, 102, 101, 101, 102, 101, 101, 101, 102, 101}, false);
  for (auto _ : state) {
    rt::GameObject* go = tpl->Instantiate(scene.root);
    auto* window = go->GetComponent<QmUIWindowLuckyBoxResult>();
    const auto& results = mgr->GetResultList();
    // Bounded by both the window's row slots and the results, so a difference in size cannot run
    // past either. A slot with no row behind it is skipped.
    for (size_t i = 0; i < window->m_LBResultTen.size() && i < results.size(); ++i)
      if (QmUILayoutLBResult* row = window->m_LBResultTen[i].Get()) row->SetLBResult(results[i], nullptr, false);
    state.PauseTiming();
    rt::GameObject::DestroyImmediate(go);
    state.ResumeTiming();
  }
  rt::ResetGlobalState();
}
BENCHMARK(BM_LuckyBoxTenDrawResultWindowMadeAndFilled)->Unit(benchmark::kMicrosecond);

// A frame of the lucky-box opening while it waits on real time (the start wait and the music's
// routine), against the same frame with the window shown and nothing running (Arg 0): the
// difference is the opening's own cost a frame, the UI pass being in both.
void BM_LuckyBoxOpeningFrame(benchmark::State& state) {
  rt::ResetGlobalState();
  bench_support::World world;
  bench_support::OpenTables(kBoxRows);
  const bench_support::UiScene scene = bench_support::MakeUiScene();
  const auto text = rt::ReadAllText(std::string(QM_SOURCE_DIR) + "/data/ui/windows/UI/LuckyBox_Progress_Loading.template");
  std::string error;
  auto tpl = rt::TemplateData::Compile("LuckyBox_Progress_Loading.template", text ? *text : "", nullptr, &error);
  if (!tpl) {
    state.SkipWithError(error.c_str());
    return;
  }
  QmLuckyBoxMgr::Get()->SetBuyResult({101, 102, 101, 101, 102, 101, 101, 101, 102, 101}, false);
  rt::GameObject* go = tpl->Instantiate(scene.root);
  auto* window = go->GetComponent<QmUIWindowLuckyBoxLoading>();
  window->WaitStarting = 1e9f;  // the opening never leaves its wait while measured
  // Holds back every track in the same way, so the music's routine keeps waiting too and no sound
  // starts during the run.
  for (LuckyBoxBGMSound& sound : window->m_LuckyBoxBGMSounds) sound.SoundDelay = 1e9f;
  // Arg 0 leaves the window idle and Arg 1 starts the opening; all else is the same for both,
  // which is what makes their difference meaningful.
  const bool running = state.range(0) != 0;
  if (running) window->OnShowLuckyBoxOpen();
  // The first frame after the start is run untimed, so one-off work does not weigh on the
  // per-frame figure.
  world.Frame();
  for (auto _ : state) world.Frame();
  // Checked once after the loop: had the opening moved on, the time would mix the waiting frames
  // with those of a later phase.
  if (running && window->CurrentPhase() != QmUIWindowLuckyBoxLoading::Phase::Start)
    state.SkipWithError("the opening left its start wait");
  state.SetLabel(running ? "opening running" : "window only");
  rt::GameObject::DestroyImmediate(go);
  rt::ResetGlobalState();
}
BENCHMARK(BM_LuckyBoxOpeningFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Window templates nest their row templates by file name from the slot folders.
std::shared_ptr<const rt::TemplateData> SlotTemplate(std::string_view name, std::string* why) {
  const std::string file = std::string(name) + ".template";
  // A name with no file in this folder gives null and leaves the error text untouched, while a
  // failed compile reports through it.
  const auto text = rt::ReadAllText(std::string(QM_SOURCE_DIR) + "/data/ui/slots/economy/" + file);
  if (!text) return nullptr;
  // No lookup is passed on, so this function does not resolve templates nested inside a slot
  // template. ShopRowTemplate below does so by passing itself.
  return rt::TemplateData::Compile(file, *text, nullptr, why);
}

// Nested rows are resolved through SlotTemplate while the window template is compiled, before the
// loop, so reading their files is not part of the time.
void BM_LuckyBoxDetailWindowMadeWithItsGoods(benchmark::State& state) {
  rt::ResetGlobalState();
  bench_support::World world;
  std::string goods = "INSERT INTO LBGoods (LBRewardId, LBId, ItemId, ItemValue, LBItemGrade, SortIndex) VALUES ";
  // Adds rewards 200 to 219 to box 35, alternating between items 21 and 22 and cycling through
  // grades 0 to 2. SortIndex falls from 20 to 1, the reverse of table order, so sorting has work
  // to do. With the two goods of kBoxRows the box holds 22.
  for (int i = 0; i < 20; ++i)
    goods += (i ? ", " : "") + ("(" + std::to_string(200 + i) + ", 35, " + std::to_string(21 + i % 2) + ", 1, " +
                                std::to_string(i % 3) + ", " + std::to_string(20 - i) + ")");
  bench_support::OpenTables(std::string(kBoxRows) + goods + ";");
  const bench_support::UiScene scene = bench_support::MakeUiScene();
  const auto text = rt::ReadAllText(std::string(QM_SOURCE_DIR) + "/data/ui/windows/UI/LuckyBox_Popup_Info.template");
  std::string error;
  auto tpl = rt::TemplateData::Compile("LuckyBox_Popup_Info.template", text ? *text : "", &SlotTemplate, &error);
  if (!tpl) {
    state.SkipWithError(error.c_str());
    return;
  }
  QmLuckyBoxMgr* mgr = QmLuckyBoxMgr::Get();
  auto sale = std::make_shared<LuckyBox>();
  // Has to match the LBId in kBoxRows, as that ties the sale to its box row and goods.
  sale->id = 35;
  sale->show = true;
  // This end time is in seconds, whereas the event-sale offers in the market benchmark use
  // milliseconds.
  sale->endTime = 4102444800;  // 2100
  std::vector<std::shared_ptr<LuckyBox>> list = {sale};
  mgr->SetByOrvik(&list, {});
  for (auto _ : state) {
    rt::GameObject* go = tpl->Instantiate(scene.root);
    auto* window = go->GetComponent<QmUIWindowLuckyBoxInfo>();
    // Set by hand before the layout call, which takes no argument and so needs the box already in
    // the window. front() relies on the manager having kept the one sale it was given above.
    window->m_lbData = mgr->LuckyBoxList().front();
    window->UpdateLayoutScroll();
    window->ShopItemLayout->RefreshScrollView(true, false);
    // Uses the number of goods laid out, so the result of the layout counts as needed.
    benchmark::DoNotOptimize(window->m_items.size());
    state.PauseTiming();
    rt::GameObject::DestroyImmediate(go);
    state.ResumeTiming();
  }
  rt::ResetGlobalState();
}
BENCHMARK(BM_LuckyBoxDetailWindowMadeWithItsGoods)->Unit(benchmark::kMicrosecond);

// The item shop's rows nest from the economy folder and the empty cell from the slots folder.
std::shared_ptr<const rt::TemplateData> ShopRowTemplate(std::string_view name, std::string* why) {
  // The order matters: a name present in both folders is taken from the economy folder. The first
  // file that can be read decides the result, so if it fails to compile the second folder is not
  // tried.
  for (const char* folder : {"/data/ui/slots/economy/", "/data/ui/slots/"}) {
    const std::string file = std::string(name) + ".template";
    // The compile below gets this same function as its lookup, so rows that nest further templates
    // are resolved to any depth.
    if (const auto text = rt::ReadAllText(std::string(QM_SOURCE_DIR) + folder + file))
      return rt::TemplateData::Compile(file, *text, &ShopRowTemplate, why);
  }
  // Reached only when neither folder has the file; the error text is left as it was.
  return nullptr;
}

// Tables, player and compiled template are prepared once. Each iteration makes the whole shop
// window and lays out a single tab.
void BM_ItemShopMadeWithATabOf200Goods(benchmark::State& state) {
  rt::ResetGlobalState();
  bench_support::World world;
  std::string rows = "INSERT INTO ItemData (ItemId, IsShow, OpenDataId, OpenValue, SortIndex, IconWidth, IconHeight,"
                     " BuyPriceValue, MaxStack, UseSlot, Name_Kor, Name_Eng, Name_Jpn) VALUES ";
  std::string goods = "INSERT INTO ShopGoods (ShopID, ShopType, TabID, ItemId, ItemValue, BuyMethodType, ShopSortIndex) VALUES ";
  // Pairs goods 1 to 200 with items 1000 to 1199 one to one, all in tab 103. Both sort columns
  // rise with i, so the rows are already in order.
  for (int i = 0; i < 200; ++i) {
    const std::string id = std::to_string(1000 + i);
    rows += (i ? ", " : "") + ("(" + id + ", 1, '1', '0', " + std::to_string(i) + ", 1, 1, 10, 99, 1, 'i', 'i', 'i')");
    goods += (i ? ", " : "") + ("(" + std::to_string(1 + i) + ", 1, 103, " + id + ", 1, 1, " + std::to_string(i) + ")");
  }
  // The ShopInfo row declares tab 103 with the same shop type as its goods.
  bench_support::OpenTables(rows + ";" + goods + ";INSERT INTO ShopInfo (TabID, ShopType) VALUES (103, 1);");
  const bench_support::UiScene scene = bench_support::MakeUiScene();
  auto data = std::make_shared<ClientData>();
  data->Init();
  ClientData::SetCurrent(data);
  ClientData::MyUser()->LevelInfo->SetUserLevel(10);
  // Called once, untimed, after the tables are open and the player's level is set, so the goods
  // are checked against both.
  CDShop::Get()->CheckShopItemInfo();
  const auto text = rt::ReadAllText(std::string(QM_SOURCE_DIR) + "/data/ui/windows/UI/Shop_Main.template");
  std::string error;
  auto tpl = rt::TemplateData::Compile("Shop_Main.template", text ? *text : "", &ShopRowTemplate, &error);
  if (!tpl) {
    state.SkipWithError(error.c_str());
    return;
  }
  for (auto _ : state) {
    rt::GameObject* go = tpl->Instantiate(scene.root);
    auto* window = go->GetComponent<QmUIWindowShop>();
    // UpdateLayout is not told which tab to show, so the id is set first. It must be the TabID
    // used in the goods rows, or the count of 200 below would not be reached.
    window->m_CurrentTabId = 103;
    window->UpdateLayout(nullptr, false);
    window->ShopCraftingItemLayout->RefreshScrollView(true, false);
    state.PauseTiming();
    // Done while the clock is stopped; it guards against timing a tab from which some goods were
    // filtered out.
    if (window->LayoutItemList.size() != 200) state.SkipWithError("the tab's goods were not all laid out");
    rt::GameObject::DestroyImmediate(go);
    state.ResumeTiming();
  }
  // Lets go of the current client data before the global reset; the local pointer still holds it
  // until the function returns.
  ClientData::SetCurrent(nullptr);
  rt::ResetGlobalState();
}
BENCHMARK(BM_ItemShopMadeWithATabOf200Goods)->Unit(benchmark::kMicrosecond);

}  // namespace
