// The request board: a board of 60 requests (own, NPC and friend, some short, some waiting)
// assembled and ordered, and the board window made from its template (rows nested from their
// own templates) and filled with them.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench_tables.h"
#include "bench_ui_scene.h"
#include "bench_world.h"
#include "context/client_data.h"
#include "context/inventory/cd_inventory.h"
#include "context/trade/cd_request.h"
#include "context/user/cd_user.h"
#include "network/messages/shared_records.h"
#include "network/qm_network.h"
#include "network/qm_server_constants.h"
#include "runtime/base/global_reset.h"
#include "runtime/engine/game_object.h"
#include "runtime/ui/widgets/ui_widget.h"
#include "ui/windows/request/qm_request_board_list.h"
#include "ui/windows/request/qm_ui_window_request.h"

namespace {

// Three own requests, 30 NPC requests over 5 table rows and 27 friend requests; every third one
// waits and the player holds only apples.
void FillBoard() {
  // Rows 1, 3 and 5 ask for 3, 9 and 1 apples, rows 2 and 4 for gems. Against the five apples
  // given to the player below, rows 1 and 5 can be met, row 3 is short by four and both gem rows
  // are short.
  bench_support::OpenTables(
      "INSERT INTO ItemData (ItemId, ItemType, Name_Jpn) VALUES (1, 0, 'Apple'), (2, 0, 'Gem');"
      "INSERT INTO RequestData (RequestId, NpcId, RequestItemId, RequestItemValue, RewType1, RewStatusValue1) VALUES"
      " (1, 5, 1, 3, 2, 100), (2, 5, 2, 2, 2, 100), (3, 6, 1, 9, 2, 100), (4, 6, 2, 1, 2, 100), (5, 7, 1, 1, 2, 100);");
  // Has to come before the inventory line below, which reaches the player through the current
  // ClientData.
  ClientData::SetCurrent(std::make_shared<ClientData>());
  QmNetwork::Kind = eQmNetworkKind::Orvik;
  // Above the three own requests added below, so the board is not at its limit.
  QmServerConstants::Get()->SetREQUEST_MY_LIMIT_COUNT(5);
  ClientData::MyUser()->Inventory->StackItemList.push_back(std::make_shared<CDInventoryStackItem>(1, 5));
  CDRequest* board = CDRequest::Get();
  // One moment is read and shared by the NPC and friend requests, so modTime cannot set any of
  // them apart when they are ordered.
  const int64_t now = rt::DateTime::UtcNow().ToUnixTimeMilliseconds();
  for (int i = 0; i < 3; ++i) {
    auto own = std::make_shared<UserPlayerRequest>();
    own->id = "m" + std::to_string(i);
    own->itemId = 2;
    own->itemCount = 1;
    board->AddOrvikMyRequest(own);
  }
  // The friend map has no value until this call, and the loop below adds to it directly.
  board->OrvikFriendRequests.emplace();
  // Runs to 57 because the three own requests make up the 60: i from 0 to 29 gives NPC requests
  // and 30 to 56 gives friend requests.
  for (int i = 0; i < 57; ++i) {
    // Gives state 2 to 19 requests, ten from NPCs and nine from friends.
    const int32_t state = i % 3 == 0 ? 2 : 0;
    if (i < 30) {
      auto npc = std::make_shared<UserNpcRequest>();
      npc->id = i;
      // Cycles through table rows 1 to 5, so each row backs six NPC requests.
      npc->requestDataId = 1 + i % 5;
      npc->state = state;
      npc->modTime = now;
      board->AddOrvikNpcRequest(npc);
    } else {
      auto other = std::make_shared<UserPlayerRequest>();
      other->id = "f" + std::to_string(i);
      // An even i asks for apples and an odd one for gems, two of either.
      other->itemId = 1 + i % 2;
      other->itemCount = 2;
      other->state = state;
      other->modTime = now;
      // Keyed by the request's own id, f30 to f56, so no entry replaces another. An i divisible by
      // 4 puts the request in the square, which makes seven there and 20 in rooms.
      board->OrvikFriendRequests->Add(*other->id, std::make_shared<CDRequestItem>(other, eRequestType::Friend,
                                                                                  i % 4 ? eRequestPlaceType::Room
                                                                                        : eRequestPlaceType::Square,
                                                                                  nullptr));
    }
  }
}

// Measures the assembly alone, with no window or UI scene. The board is not changed between
// iterations, so each one produces the same entries from the same input.
void BM_RequestBoardOf60AssembledAndOrdered(benchmark::State& state) {
  rt::ResetGlobalState();
  bench_support::World world;
  FillBoard();
  // Left at its defaults and passed to every iteration.
  QmRequestBoardView view;
  size_t rows = 0;
  for (auto _ : state) {
    QmRequestBoardEntries entries = QmAssembleOrvikRequestBoard(*CDRequest::Get(), nullptr, view);
    rows = entries.size();
    benchmark::DoNotOptimize(entries);
  }
  // Reports the entry count of the last iteration, so a result built from fewer rows can be
  // noticed.
  state.counters["rows"] = static_cast<double>(rows);
  QmNetwork::Kind = eQmNetworkKind::None;
  rt::ResetGlobalState();
}
BENCHMARK(BM_RequestBoardOf60AssembledAndOrdered)->Unit(benchmark::kMicrosecond);

// Uses the same board as the benchmark above but goes through the window, so this time includes
// instantiating the template and filling its rows.
void BM_RequestBoardMadeFromItsTemplateAndFilled(benchmark::State& state) {
  rt::ResetGlobalState();
  bench_support::World world;
  FillBoard();
  bench_support::UiScene scene = bench_support::MakeUiScene();
  bench_support::SourceTemplate("Request_main");  // compiled once, as the asset layer keeps it
  for (auto _ : state) {
    auto* board = bench_support::MakeFromSourceTemplate<QmUIWindowRequest>(scene, "Request_main");
    if (!board) {
      state.SkipWithError("no board window");
      return;
    }
    board->SetByUpdateList(false);
    // Removal is untimed, and the board is gone before the next one is made under the same scene.
    state.PauseTiming();
    rt::GameObject::DestroyImmediate(board->GetGameObject());
    state.ResumeTiming();
  }
  QmNetwork::Kind = eQmNetworkKind::None;
  rt::ResetGlobalState();
}
BENCHMARK(BM_RequestBoardMadeFromItsTemplateAndFilled)->Unit(benchmark::kMicrosecond);

}  // namespace
