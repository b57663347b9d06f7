// The request board with 1 000 records (own, friend and NPC requests, NPC rows with rewards)
// from the row templates of data/ui/slots: the list built and its visible rows filled, a frame
// scrolled with rows entering and leaving the clip, and one pooled row refilled for another record.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench_tables.h"
#include "bench_ui_scene.h"
#include "bench_world.h"
#include "build_paths.h"
#include "context/client_data.h"
#include "context/inventory/cd_inventory.h"
#include "context/trade/cd_request.h"
#include "context/user/cd_user.h"
#include "gamedata/world/request_data.h"
#include "runtime/base/file_io.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/templates/template_data.h"
#include "runtime/ui/panels/ui_panel.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/slots/activity/qm_ui_layout_request_friend_slot.h"
#include "ui/slots/activity/qm_ui_layout_request_npc_slot.h"
#include "ui/slots/activity/qm_ui_layout_request_user_slot.h"

namespace {

using Quenmar::GameData::DBC_RequestData;

// Builds the tables, client data, scene, row templates and records once, so that the benchmarks
// time list work alone. Build() has to run before ScrollFrame() or Refill(), which work on the
// list it lays out.
class RequestBoard1000 {
 public:
  static constexpr int kRecords = 1000;

  RequestBoard1000() {
    // The tables must be open before the request row is fetched below. Items 1 to 3 are the ones
    // the records ask for.
    bench_support::OpenTables(R"(
INSERT INTO ItemData (ItemId, ItemType, IconId, AtlasType) VALUES (1, 0, 'apple', 1), (2, 0, 'gem', 1), (3, 0, 'chair', 1);
INSERT INTO RequestData (RequestId, NpcId, RequestItemId, RequestItemValue, AnimName, RewType1, RewStatusValue1,
  RewType2, RewItemId2, RewItemCnt2, RewType3, RewGfValue3) VALUES (1, 5, 1, 3, 'stand01', 2, 500, 5, 2, 2, 6, 4);
)");
    ClientData::SetCurrent(std::make_shared<ClientData>());
    // A stock of 2 lets requests for item 1 fall on both sides: record 0 asks for 1, record 3 for
    // 4.
    ClientData::MyUser()->Inventory->AddStackItem(1, 2);
    scene_ = bench_support::MakeUiScene();
    rt::GameObject* listObject = rt::GameObject::Create("Board");
    listObject->SetParent(scene_.root, false);
    auto* panel = listObject->AddComponent<rt::ui::UIPanel>();
    panel->SetClipping(rt::ui::UIPanel::Clipping::SoftClip);
    panel->SetBaseClipRegion({0, 0, 400, 600});
    sv_ = listObject->AddComponent<QmUILayoutScrollView>();
    // Load() instantiates under scene_.root, so the scene has to exist by now, and
    // InitBasePrefab() follows once the list of row patterns is filled.
    sv_->m_LayoutBasePrefab = {{Load<QmUILayoutRequestUserSlot>("RequestUserSlot"), 0, 4, 0},
                               {Load<QmUILayoutRequestFriendSlot>("RequestFriendSlot"), 0, 4, 0},
                               {Load<QmUILayoutRequestNpcSlot>("RequestNpcSlot"), 0, 4, 0}};
    sv_->InitBasePrefab(true);
    // This one table row is shared by the 333 NPC records.
    const DBC_RequestData* row = DBC_RequestData::GetData(1, false);
    for (int i = 0; i < kRecords; ++i) {
      auto request = std::make_shared<CDRequestItem>();
      request->UniqueKey = i;
      // Item and row kind both follow i % 3, so own requests ask for item 1, friends' for item 2
      // and NPCs' for item 3. Record 5 is an NPC request for 2 of item 3 with a reward value of
      // 500.
      request->m_ItemId = 1 + i % 3;
      request->m_ItemCount = 1 + i % 4;
      request->m_RewardValue = 100 * i;
      request->RequestState = eOtherRequestState::Normal;
      switch (i % 3) {
        case 0:
          request->RequestType = eRequestType::Me;
          // The type pairs the record with the row class that shows it. A type_info object lives
          // until the program ends, so its address can be stored.
          records_.push_back({&typeid(QmUILayoutRequestUserSlot),
                              std::make_shared<QmUILayoutRequestUserSlot::RequestUserSlotData>(request)});
          break;
        case 1:
          request->RequestType = eRequestType::Friend;
          records_.push_back({&typeid(QmUILayoutRequestFriendSlot),
                              std::make_shared<QmUILayoutRequestFriendSlot::RequestFriendSlotData>(request)});
          break;
        default:
          request->RequestType = eRequestType::Npc;
          records_.push_back({&typeid(QmUILayoutRequestNpcSlot),
                              std::make_shared<QmUILayoutRequestNpcSlot::RequestNpcSlotData>(request, row)});
      }
    }
    world_.Frame();  // the panel takes its clip before the first build
  }
  // Runs before the members are destroyed, so the current client data is cleared while the scene
  // and the rows still exist.
  ~RequestBoard1000() { ClientData::SetCurrent(nullptr); }

  // The whole list laid out again and the rows in view filled.
  void Build() {
    // The begin and end calls must nest, with the items added inside the vertical group; the
    // refresh comes last, when the layout is closed. The records are reused, so their creation is
    // not part of the cost.
    sv_->BeginLayoutScroll(eQmLayoutDir::Vertical, true);
    sv_->BeginVertical("board");
    for (const auto& [type, data] : records_) sv_->AddItem(type, data);
    sv_->EndVertical();
    sv_->EndLayoutScroll();
    sv_->RefreshScrollView(true, false);
  }
  void ScrollFrame() {
    y_ += 37;
    // 600 is the clip height set in the constructor, so the offset returns to the top once it
    // passes the last full page. That frame is a jump instead of a 37-unit step.
    if (y_ > sv_->TotalHeight() - 600) y_ = 0;
    sv_->SetShowPosition({0, y_}, {}, true, false);
    world_.Frame();
  }
  // One row in view given back to the pool and taken again for another record.
  void Refill() {
    // front() needs an NPC row in view, so the list must have been built; the first NPC record is
    // index 2, near the top.
    QmUILayoutRequestNpcSlot* row = sv_->FindDrawItems<QmUILayoutRequestNpcSlot>(true, false).front();
    // Read before the row is given back, because the same item is handed in again for the refill.
    QmUILayoutItem* item = row->OwnerItem();
    row->OnDespawnedDrawItem();
    row->OnSpawnedDrawItem(item);
  }
  // Adds up the three row classes the board uses; a fourth kind would have to be added here to be
  // counted.
  size_t Shown() {
    return sv_->FindDrawItems<QmUILayoutRequestUserSlot>(true, false).size() +
           sv_->FindDrawItems<QmUILayoutRequestFriendSlot>(true, false).size() +
           sv_->FindDrawItems<QmUILayoutRequestNpcSlot>(true, false).size();
  }

 private:
  // Compiles a row template and returns the Row component of one inactive instance, which serves
  // as a pattern and not as a visible row. A template that does not compile gives nullptr. The
  // compiled data is kept in templates_ for the board's lifetime.
  template <class Row>
  Row* Load(const std::string& name) {
    const auto text = rt::ReadAllText(std::string(QM_SOURCE_DIR) + "/data/ui/slots/" + name + ".template");
    std::string error;
    templates_.push_back(rt::TemplateData::Compile(name + ".template", text ? *text : "", nullptr, &error));
    if (!templates_.back()) return nullptr;
    rt::GameObject* go = templates_.back()->Instantiate(scene_.root);
    go->SetActive(false);
    return go->GetComponent<Row>();
  }

  // Declared first, so it is constructed before the scene and the list and destroyed after the
  // other members.
  bench_support::World world_;
  bench_support::UiScene scene_;
  QmUILayoutScrollView* sv_ = nullptr;
  std::vector<std::shared_ptr<const rt::TemplateData>> templates_;
  std::vector<std::pair<QmLayoutRowType, std::shared_ptr<QmUILayoutItem::DrawData>>> records_;
  float y_ = 0;
};

void BM_RequestBoard1000BuiltAndVisibleRowsFilled(benchmark::State& state) {
  RequestBoard1000 board;
  for (auto _ : state) board.Build();
  // Checked after the timed loop: a build that fills no row would be fast and meaningless, so it
  // is reported as an error.
  if (board.Shown() == 0) state.SkipWithError("no row was filled");
  state.counters["rows_in_view"] = static_cast<double>(board.Shown());
}
BENCHMARK(BM_RequestBoard1000BuiltAndVisibleRowsFilled)->Unit(benchmark::kMillisecond);

void BM_RequestBoard1000ScrollFrame(benchmark::State& state) {
  RequestBoard1000 board;
  // Built once, untimed; the iterations then scroll on from where the last one stopped.
  board.Build();
  for (auto _ : state) board.ScrollFrame();
}
BENCHMARK(BM_RequestBoard1000ScrollFrame)->Unit(benchmark::kMicrosecond);

void BM_RequestBoardPooledNpcRowRefilled(benchmark::State& state) {
  RequestBoard1000 board;
  board.Build();
  // No world frame runs here, so the figure covers the lookup of the row, its despawn and its
  // respawn.
  for (auto _ : state) board.Refill();
}
BENCHMARK(BM_RequestBoardPooledNpcRowRefilled)->Unit(benchmark::kMicrosecond);

}  // namespace
