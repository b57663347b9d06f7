// The dress room's per-change work: a try-on's buff comparison over 50 buffs (the lists of the
// worn look and of the try-on, compared and sorted by change), and one frame of the dye colour
// cycle applying the next colour to the try-on item.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/bench_tables.h"
#include "context/character/cd_char.h"
#include "context/client_data.h"
#include "context/edit/cd_edit_mode.h"
#include "context/character/cd_dress_room.h"
#include "context/character/cd_dye.h"
#include "runtime/engine/engine.h"
#include "runtime/engine/frame_clock.h"
#include "runtime/engine/game_object.h"
#include "context/user/cd_user.h"
#include "context/pet/qm_util_buff.h"
#include "ui/windows/dress_room/qm_ui_window_dye_main.h"

namespace {

// Buffs 1..50 (50 is item-valued), one item per buff, and a plain potion of 8 colours.
std::string Rows() {
  std::string sql = "INSERT INTO BuffDesc (Value, BuffType, ValueFormat, IsAddRemoveType) VALUES ";
  for (int i = 1; i <= 50; ++i) sql += "(" + std::to_string(i) + ", 1, " + (i == 50 ? "4, 1" : "2, 0") + ")" + (i < 50 ? "," : ";");
  sql += "INSERT INTO ItemData (ItemId, ItemType, IsSkinColorA, SkinType, UseAloneType, DyeColorIdList, BuffDesc, BuffDescValue) VALUES ";
  for (int i = 1; i <= 50; ++i)
    sql += "(" + std::to_string(100 + i) + ", 3, 1, 3, 0, NULL, '" + std::to_string(i) + "', '" + std::to_string(i) + "'),";
  sql += "(90, 1, 0, 0, 1, '1|2|3|4|5|6|7|8', NULL, NULL);";
  sql += "INSERT INTO ColorListData (ColorId, ColorR, ColorG, ColorB, ColorA, CustomColorsCnt) VALUES ";
  for (int i = 1; i <= 8; ++i) sql += "(" + std::to_string(i) + ", 10, 20, 30, 255, 0)" + (i < 8 ? "," : ";");
  return sql;
}

void Wear(CDChar& look, int first, int count) {
  look.ClearEquip();
  for (int i = 0; i < count; ++i) {
    auto item = std::make_shared<CDEquipItem>();
    item->Item_UniqueKey = first + i;
    item->SetItem_ID(100 + first + i);
    look.EquipItems[static_cast<QmDBChar::eEquip>(100 + i)] = item;  // one slot per piece
  }
}

void BM_DressRoomTryOnBuffComparison50(benchmark::State& state) {
  bench_support::OpenTables(Rows());
  CDChar worn, tryOn;
  Wear(worn, 1, 40);    // buffs 1..40
  Wear(tryOn, 11, 40);  // buffs 11..50: ten gone, ten new, thirty changed
  for (auto _ : state) {
    std::vector<BuffValueInfo> before = QmUtil::GetBuffValueInfos(&worn, {}, nullptr);
    std::vector<BuffValueInfo> after = QmUtil::GetBuffValueInfos(&tryOn, {}, nullptr);
    std::vector<BuffValueInfo> compare =
        QmUtil::CompareBuffValueInfos(before, after, QmUtil::eBuffCompareMarks::EveryChange);
    QmUtil::SortBuffValueInfosByChange(compare);
    benchmark::DoNotOptimize(compare.data());
  }
}
BENCHMARK(BM_DressRoomTryOnBuffComparison50);

void BM_DyeColourCycleFrame(benchmark::State& state) {
  bench_support::OpenTables(Rows());
  rt::VirtualClock clock;
  rt::Engine engine(&clock);
  ClientData::SetCurrent(std::make_shared<ClientData>());
  CDEditModeCharacterEquip& tryOn = *CDEditMode::Get()->EditCharactrEquip;
  auto target = std::make_shared<CDInventoryUniqItem>();
  target->Item_UniqueKey = 1;
  target->SetItem_ID(101);
  tryOn.ItemEquip(target.get(), QmDBChar::eEquip::Clothes);
  // The window's state without its widgets: the cycle needs only the choice and the colours.
  rt::GameObject* go = rt::GameObject::Create("DyeMain");
  QmUIWindowDyeMain& window = *go->AddComponent<QmUIWindowDyeMain>();
  CDDye::Get()->TargetItem = tryOn.GetSkinEquipItem(QmDBChar::eEquip::Clothes);
  CDDye::Get()->DyeStackItem = std::make_shared<CDInventoryStackItem>(90, 1);
  window.DyeColorList.assign(8, rt::Color(0.1f, 0.2f, 0.3f, 1));
  window.ChangeTime = 0;
  CDDye::Get()->SetIsTargetItemNull(false);
  float now = 1;
  for (auto _ : state) {
    window.UpdateColorCycle(now);
    now += 1.0f / 60;
  }
  benchmark::DoNotOptimize(tryOn.GetSkinEquipItem(QmDBChar::eEquip::Clothes)->SkinColorIdA());
  rt::GameObject::DestroyImmediate(go);
  ClientData::SetCurrent(nullptr);
}
BENCHMARK(BM_DyeColourCycleFrame);

}  // namespace
