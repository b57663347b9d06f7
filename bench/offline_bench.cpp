// The local user aggregate: a user of 5 000 placed objects, 2 000 stack items, 300 quests and
// 200 achievements deep-copied, read from the store (a copy and a refresh with every flag),
// made new, and written as JSON and read back.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench_tables.h"
#include "gamedata/derived/qm_net_game_data.h"
#include "offline/qm_db_achievement.h"
#include "offline/qm_db_home.h"
#include "offline/qm_db_inventory.h"
#include "offline/qm_db_profile.h"
#include "offline/qm_db_quest.h"
#include "offline/qm_db_trade.h"
#include "offline/qm_db_user.h"
#include "offline/qm_local_user_store.h"
#include "offline/qm_net_function_local.h"
#include "network/qm_network.h"
#include "runtime/engine/engine.h"
#include "runtime/engine/frame_clock.h"
#include "offline/qm_local_requests.h"
#include "offline/qm_net_packet_process.h"
#include "gamedata/derived/res_level_up_info.h"

namespace bench_offline {

void OpenOfflineTables() {
  static bool opened = false;
  if (opened) return;
  opened = true;
  std::string sql =
      "INSERT INTO UserPreset (UserLevel, UserExp, Gold, DecoPoint) VALUES (1, 0, 500, 100);"
      "INSERT INTO LevelTable (UserLevel, UserExp) VALUES (1, 0), (2, 100);"
      "INSERT INTO ItemData (ItemId, ItemType, PlaceType, DecoPoint, DecoPanaltyTileCnt) VALUES ";
  for (int i = 1; i <= 200; ++i) sql += (i > 1 ? "," : "") + std::string("(") + std::to_string(i) + ", 2, 0, 3, 1)";
  sql += ";INSERT INTO FieldList (FieldId, FieldType) VALUES (1, 0);";
  // The NPC shop: 5 goods fixed on Wednesdays, 30 drawn by weight.
  std::string items = "INSERT INTO ItemData (ItemId, ItemType, IsShow, IsTestData) VALUES ";
  std::string goods = "INSERT INTO ShopGoods (ShopID, ShopType, ItemId, ItemValue, StockTime, IsAppointed, DailyRate) VALUES ";
  for (int i = 1; i <= 35; ++i) {
    items += (i > 1 ? "," : "") + std::string("(") + std::to_string(5000 + i) + ", 0, 1, 0)";
    goods += (i > 1 ? "," : "") + std::string("(") + std::to_string(i) + ", 3, " + std::to_string(5000 + i) +
             ", 1, 60, '" + (i <= 5 ? "0|0|0|1|0|0|0" : "0|0|0|0|0|0|0") + "', '0|0|0|" + std::to_string(i % 7 + 1) +
             "|0|0|0')";
  }
  sql += items + ";" + goods + ";";
  bench_support::OpenTables(sql);
  Quenmar::GameData::QmNetGameData::Clear();
}

std::shared_ptr<QmDBUser> BigUser() {
  OpenOfflineTables();
  auto user = std::make_shared<QmDBUser>(true, "bench", 3000);
  auto field = std::make_shared<QmDBField>();
  field->Field_UniqueKey = 1;
  field->Field_ID = 1;
  for (int64_t i = 1; i <= 5000; ++i) {
    auto object = std::make_shared<QmDBFieldObject>();
    object->FieldObject_UniqueKey = i;
    object->Item_ID = static_cast<int32_t>(i % 200 + 1);
    field->FieldObjectDic[i] = object;
  }
  user->Home->FieldDic[1] = field;
  auto info = std::make_shared<QmDBRoomInfo>();
  info->Field_ID = 1;
  user->Home->RoomDic[1] = info;
  for (int32_t i = 1; i <= 2000; ++i) {
    auto item = std::make_shared<QmDBItem>();
    item->Item_ID = 10000 + i;
    item->ItemStackCount = 3;
    user->Inventory->m_InventoryItemDict[item->Item_ID] = item;
  }
  for (int32_t q = 1; q <= 300; ++q) {
    auto quest = std::make_shared<QmDBQuestInfo>();
    quest->m_QuestId = q;
    for (int32_t s = 1; s <= 3; ++s) {
      auto step = std::make_shared<QmDBQuestStepInfo>();
      step->StepId = q * 10 + s;
      quest->StepInfoDict.try_emplace(step->StepId, step);
    }
    user->Quest->QuestInfoProgressDict.try_emplace(q, quest);
  }
  for (int32_t a = 1; a <= 200; ++a) {
    auto achievement = std::make_shared<QmDBAchievementInfo>();
    achievement->m_AchievementId = a;
    user->Achievement->AchieveInfoProgressDict[a] = achievement;
  }
  return user;
}

void BM_OfflineDeepCopy(benchmark::State& state) {
  auto user = BigUser();
  for (auto _ : state) benchmark::DoNotOptimize(user->Clone());
}
BENCHMARK(BM_OfflineDeepCopy)->Unit(benchmark::kMicrosecond);

void BM_OfflineStoreRead(benchmark::State& state) {
  auto user = BigUser();
  QmLocalUserStore store;
  store.Register("bench", *user);
  QmNetFunction::SetLocalUserStore(&store);
  for (auto _ : state) benchmark::DoNotOptimize(QmNetFunction::GetUserInfo("bench", true));
  QmNetFunction::SetLocalUserStore(nullptr);
}
BENCHMARK(BM_OfflineStoreRead)->Unit(benchmark::kMicrosecond);

void BM_OfflineNewUser(benchmark::State& state) {
  OpenOfflineTables();
  for (auto _ : state) benchmark::DoNotOptimize(std::make_shared<QmDBUser>(true, "bench", 3000));
}
BENCHMARK(BM_OfflineNewUser)->Unit(benchmark::kMicrosecond);

void BM_OfflineJsonRoundTrip(benchmark::State& state) {
  auto user = BigUser();
  for (auto _ : state) {
    auto json = QmNetFunction::ToJson(*user);
    benchmark::DoNotOptimize(QmNetFunction::ToObject<QmDBUser>(*json));
  }
}
BENCHMARK(BM_OfflineJsonRoundTrip)->Unit(benchmark::kMillisecond);

// The NPC shop's day draw: 5 fixed goods and 20 of 30 drawn by weight.
void BM_OfflineNpcShopDayDraw(benchmark::State& state) {
  OpenOfflineTables();
  auto user = std::make_shared<QmDBUser>(true, "bench", 3000);
  user->ShopNpc->CheatDayofWeek = 3;
  for (auto _ : state) {
    user->ShopNpc->SetShopNpcGoodsList(*user, true);
    benchmark::DoNotOptimize(user->ShopNpc->GetShopNpcGoodsList());
  }
}
BENCHMARK(BM_OfflineNpcShopDayDraw)->Unit(benchmark::kMicrosecond);

// A room rename through its handler on the big user: the store read (a refreshed deep copy), the
// rule and the store write (a refresh with every flag and a copy) together.
void BM_OfflineRoomRenameHandler(benchmark::State& state) {
  rt::VirtualClock clock;  // the network is an engine object
  rt::Engine engine(&clock);
  auto user = BigUser();
  QmLocalUserStore store;
  store.Register("bench", *user);
  QmNetFunction::SetLocalUserStore(&store);
  QmNetwork::Get()->SetUserID("bench");
  REQ_ROOM_SETNAME rename;
  rename.m_roomFieldUniqueKey = 1;
  rename.m_roomName = "Bench room";
  for (auto _ : state) benchmark::DoNotOptimize(QmNetPacketProcess::RoomSetName(rename));
  QmNetFunction::SetLocalUserStore(nullptr);
  QmNetwork::ResetForTests();
}
BENCHMARK(BM_OfflineRoomRenameHandler)->Unit(benchmark::kMicrosecond);

#if QM_DEVELOPMENT_BUILD
// The developer command applied to a copy of the big user (the copy not counted).
void BM_OfflineCheatItemList(benchmark::State& state) {
  auto user = BigUser();
  QmNetFunction::ZoneOpenDic zones;
  QmNetFunction::ChangeQuestDic quests;
  Quenmar::GameData::ResLevelUpInfo levelUp;
  std::shared_ptr<QmDBUser> copy;
  for (auto _ : state) {
    state.PauseTiming();
    copy = user->Clone();  // the previous copy goes while the clock is stopped
    state.ResumeTiming();
    benchmark::DoNotOptimize(
        QmNetFunction::CheatCommand("bench", *copy, "item.1,2,3,4,5.5,5,5,5,5", true, zones, quests, &levelUp));
  }
}
BENCHMARK(BM_OfflineCheatItemList)->Unit(benchmark::kMicrosecond);
#endif

}  // namespace bench_offline
