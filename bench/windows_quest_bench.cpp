// The guide book's search over 5 000 item names (half of them in kana, every third one matching)
// by part of a name, the matches sorted by their sort index; the quest window made from its
// template and filled with a quest of three steps and three rewards.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench_tables.h"
#include "bench_ui_scene.h"
#include "bench_world.h"
#include "context/client_data.h"
#include "context/quest/cd_quest.h"
#include "context/user/cd_user.h"
#include "gamedata/items/item_data.h"
#include "network/messages/shared_records.h"
#include "network/qm_network.h"
#include "runtime/base/global_reset.h"
#include "runtime/engine/game_object.h"
#include "ui/windows/quest/qm_ui_window_quest_main.h"
#include "ui/windows/guidebook/qm_collection_search_manager.h"

namespace {

void BM_GuideBookSearchOver5000Names(benchmark::State& state) {
  std::string sql = "INSERT INTO ItemData (ItemId, ItemType, IsUnique, MaxStack, Name_Jpn, BookIsShow, IsShow, SortIndex) VALUES ";
  for (int i = 1; i <= 5000; ++i) {
    const std::string name = (i % 2 ? "あおい" : "green ") + std::string(i % 3 == 0 ? "いすの" : "つくえ") + std::to_string(i);
    sql += (i > 1 ? "," : "") + std::string("(") + std::to_string(i) + ", 0, 0, 99, '" + name + "', 1, 1, " +
           std::to_string((i * 7919) % 5000) + ")";
  }
  bench_support::OpenTables(sql + ";");
  Quenmar::GameData::DBC_ItemData::GetAll();  // the table read once, as the running game has it
  size_t found = 0;
  for (auto _ : state) {
    found = QmCollectionSearchManager::FindBookItems("いす").size();
    benchmark::DoNotOptimize(found);
  }
  state.counters["found"] = static_cast<double>(found);
}
BENCHMARK(BM_GuideBookSearchOver5000Names)->Unit(benchmark::kMicrosecond);

void BM_QuestWindowMadeFromItsTemplateAndFilled(benchmark::State& state) {
  rt::ResetGlobalState();
  bench_support::OpenTables(
      "INSERT INTO QuestInfoTable (QuestId, QuestType, ReqNpcId, QuestTitle_Jpn, RewType1, RewStatusValue1, RewType2,"
      " RewItemId2, RewItemCnt2, RewType3, RewStatusValue3) VALUES (10, 0, 7, 'Chairs', 2, 30, 5, 41, 2, 1, 20);"
      "INSERT INTO QuestStepTable (StepId, QuestId, StepType, Value1, Value2, StepDesc_Jpn) VALUES"
      " (1001, 10, 12, 0, 5, 'Level'), (1002, 10, 58, 41, 2, 'Bring'), (1003, 10, 5, 41, 3, 'Keep');");
  bench_support::World world;
  ClientData::SetCurrent(std::make_shared<ClientData>());
  QmNetwork::Kind = eQmNetworkKind::Orvik;
  UserQuest q;
  q.questId = 10;
  q.readState = 1;
  q.userQuestSteps.emplace();
  for (int32_t id : {1001, 1002, 1003}) {
    auto s = std::make_shared<UserQuestStep>();
    s->questId = 10;
    s->stepId = id;
    q.userQuestSteps->push_back(s);
  }
  ClientData::MyUser()->Quest->SetQuestInfo(&q);
  std::shared_ptr<CDQuestInfo> quest = ClientData::MyUser()->Quest->GetQuestInfo(10);
  bench_support::UiScene scene = bench_support::MakeUiScene();
  bench_support::SourceTemplate("Quest_main");  // compiled once, as the asset layer keeps it
  for (auto _ : state) {
    auto* w = bench_support::MakeFromSourceTemplate<QmUIWindowQuestMain>(scene, "Quest_main");
    if (!w || !quest) {
      state.SkipWithError("no quest window");
      return;
    }
    w->SetQuestInfo(quest);
    state.PauseTiming();
    rt::GameObject::DestroyImmediate(w->GetGameObject());
    state.ResumeTiming();
  }
  QmNetwork::Kind = eQmNetworkKind::None;
  rt::ResetGlobalState();
}
BENCHMARK(BM_QuestWindowMadeFromItsTemplateAndFilled)->Unit(benchmark::kMicrosecond);

}  // namespace
