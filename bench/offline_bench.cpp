// The local user aggregate: a user of 5 000 placed objects, 2 000 stack items, 300 quests and
// 200 achievements deep-copied, read from the store (a copy and a refresh with every flag),
// made new (home layout, inventory presets, request board and achievements included), written
// as JSON and read back; a harvest, a market sale, a quest step and a request accept on it.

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
#include "gamedata/world/world_enums.h"
#include "offline/qm_local_item_messages.h"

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
  // The home of a new user: one default field with two default zones and 40 preset objects.
  sql += ";INSERT INTO FieldList (FieldId, FieldType, BuyPriceType) VALUES (1, 0, 99);"
         "INSERT INTO ZoneList (ZoneId, FieldId, ZoneGroupId, BuyPriceType) VALUES (101, 1, 1, '99'), (102, 1, 2, '99');"
         "INSERT INTO FieldPreset (FieldId, ZoneId, CreateIndex, ParentIndex, ItemId, TileCoordX, TileCoordY) VALUES ";
  for (int i = 1; i <= 40; ++i)
    sql += (i > 1 ? "," : "") + std::string("(1, 101, ") + std::to_string(i) + ", 0, " + std::to_string(i) + ", " +
           std::to_string(i % 8) + ", " + std::to_string(i / 8) + ")";
  sql += ";INSERT INTO InvenPreset (ItemId, ItemValue, CharId, IsEquip) VALUES ";
  for (int i = 1; i <= 20; ++i) sql += (i > 1 ? "," : "") + std::string("(") + std::to_string(5000 + i) + ", 5, 0, 0)";
  // 200 achievements and 300 quests of 3 steps, counting sales; 20 NPC requests for item 5002.
  sql += ";INSERT INTO AchieveInfoTable (AchieveId, StepType, Value1, Value2) VALUES ";
  for (int a = 1; a <= 200; ++a)
    sql += (a > 1 ? "," : "") + std::string("(") + std::to_string(a) + ", " + (a % 4 ? "6" : "5") + ", 0, 1000000000)";
  sql += ";INSERT INTO QuestInfoTable (QuestId) VALUES ";
  for (int q = 1; q <= 300; ++q) sql += (q > 1 ? "," : "") + std::string("(") + std::to_string(q) + ")";
  sql += ";INSERT INTO QuestStepTable (StepId, QuestId, StepType, Value1, Value2) VALUES ";
  for (int q = 1; q <= 300; ++q)
    for (int st = 1; st <= 3; ++st)
      sql += (q > 1 || st > 1 ? "," : "") + std::string("(") + std::to_string(q * 100 + st) + ", " +
             std::to_string(q) + ", 6, 0, 1000000000)";
  sql += ";INSERT INTO RequestData (RequestId, RequestType, RequestItemId, RequestItemValue, RewType1, RewStatusValue1)"
         " VALUES ";
  for (int r = 1; r <= 20; ++r) sql += (r > 1 ? "," : "") + std::string("(") + std::to_string(r) + ", 3, 5002, 1, 2, 10)";
  // A crop that is ripe the moment it is planted, giving one item 5001 and 1 experience.
  sql += ";INSERT INTO ItemData (ItemId, ItemType, PlaceType, FarmType, FarmId) VALUES (300, 2, 2, 1, 1);"
         "INSERT INTO FarmData (FarmId, FarmType, ItemId, GrowthTime, UserExp, GetItemId, GetItemValue, IsShow) VALUES"
         " (1, 1, 300, 0, 1, '5001', '1', 1);";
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
  for (int32_t q = 1; q <= 300; ++q) user->Quest->QuestAdd(q, *user);  // 3 steps each
  // The 200 achievements were offered when the user was made. What the rules take and give.
  for (int32_t id : {5001, 5002, 5003}) {
    auto item = std::make_shared<QmDBItem>();
    item->Item_ID = id;
    item->ItemStackCount = 1000000000;
    user->Inventory->m_InventoryItemDict[id] = item;
  }
  auto crop = std::make_shared<QmDBFieldObject>();
  crop->FieldObject_UniqueKey = 5001;
  crop->Item_ID = 300;
  crop->InitFarming(*user);
  field->FieldObjectDic[crop->FieldObject_UniqueKey] = crop;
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

// A ripe crop harvested: its products and experience credited, the crop planted again.
void BM_OfflineHarvest(benchmark::State& state) {
  auto user = BigUser();
  auto field = user->Home->FieldDic.at(1);
  Quenmar::GameData::ResLevelUpInfo levelUp;
  int64_t harvested = 0;
  for (auto _ : state) harvested += field->DoHarvest("bench", 5001, 0, false, 0, 0, *user, &levelUp) == 0;
  if (harvested != state.iterations()) state.SkipWithError("a harvest failed");
}
BENCHMARK(BM_OfflineHarvest)->Unit(benchmark::kMicrosecond);

// A market sale put up: the item taken from the inventory and offered under a new key (taken
// off again so the stall keeps its size).
void BM_OfflineMarketSale(benchmark::State& state) {
  auto user = BigUser();
  int64_t sold = 0;
  for (auto _ : state) {
    auto sale = user->Inventory->SubtractItem(5003, 1) ? user->Market->AddMarketItem("bench", 5003, 1, 10, 0, 0)
                                                       : nullptr;
    sold += sale != nullptr;
    if (sale) user->Market->RemoveMarketItem(sale->UniqueKey);
  }
  if (sold != state.iterations()) state.SkipWithError("a sale failed");
}
BENCHMARK(BM_OfflineMarketSale)->Unit(benchmark::kMicrosecond);

// A sale counted by every quest step (900 indexed) and every achievement that counts sales.
void BM_OfflineQuestStep(benchmark::State& state) {
  auto user = BigUser();
  QmDBQuest::ChangeMap quests;
  QmDBAchievement::InfoMap achievements;
  const std::vector<int32_t> sold{static_cast<int32_t>(Quenmar::GameData::Ref_StepType::SELL_ITEM)};
  for (auto _ : state) {
    user->Quest->CheckQuest(5003, 1, quests, *user, sold);
    user->Achievement->CheckAchievement(5003, 1, achievements, *user, sold);
  }
  if (quests.size() != 300 || achievements.size() != 150) state.SkipWithError("not every step counted");
}
BENCHMARK(BM_OfflineQuestStep)->Unit(benchmark::kMicrosecond);

// An NPC request accepted: the goods taken, the reward paid, the entry off the board (a new one
// filed for the next round).
void BM_OfflineRequestAccept(benchmark::State& state) {
  auto user = BigUser();
  QmDBRequest& board = *user->Request;
  auto entry = board.AddNpcRequest("bench", 1);
  int64_t accepted = 0;
  for (auto _ : state) {
    RES_REQUEST_ACCEPT response;
    accepted += board.RequestAccept(*user, 3, entry->UniqueKey, response);
    entry = board.AddNpcRequest("bench", 1);
  }
  if (accepted != state.iterations()) state.SkipWithError("an accept failed");
}
BENCHMARK(BM_OfflineRequestAccept)->Unit(benchmark::kMicrosecond);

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
