// The pet windows' fills: the catch window's pet house of 500 pets sorted (the equipped one
// first) and laid out with its storage rows, the pet house window with the same 500 pets, the pet
// info popup made from its template and filled for one pet, the taming food list made and filled
// from a bag of 30 foods, the catch game made, started and given ten chat lines, and the catch
// game's picture over the taming scene.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>

#include "bench_tables.h"
#include "bench_ui_scene.h"
#include "bench_world.h"
#include "context/client_data.h"
#include "context/pet/cd_pet.h"
#include "context/pet/cd_pet_house.h"
#include "context/user/cd_user.h"
#include "network/messages/home_records.h"
#include "runtime/base/global_reset.h"
#include "runtime/engine/game_object.h"
#include "runtime/ui/render/ui_renderer.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "network/messages/chat_messages.h"
#include "src/ui/windows/farming_pets_expeditions/qm_ui_window_pet_action.h"
#include "src/ui/windows/farming_pets_expeditions/qm_ui_window_pet_catch.h"
#include "src/ui/windows/farming_pets_expeditions/qm_ui_window_pet_house.h"
#include "src/ui/windows/farming_pets_expeditions/qm_ui_window_pet_taming.h"
#include "context/inventory/cd_inventory.h"
#include "context/inventory/cd_inventory_item.h"
#include "src/ui/windows/farming_pets_expeditions/qm_ui_window_pet_popup_info.h"

namespace bench_windows_pets {

void BM_PetHouseOf500PetsFilledAndSorted(benchmark::State& state) {
  constexpr int kPets = 500;
  rt::ResetGlobalState();
  bench_support::OpenTables(
      "INSERT INTO PetHouseExpend (PetHouseId, PetHouseSlotNum, PetHouseBuyPriceType, PetHouseBuyPriceValue) VALUES"
      " (1, 520, 0, 0);"
      "INSERT INTO PetData (PetId, PetName_Jpn, PetGrade) VALUES (5, 'mochi', 1);");
  bench_support::World world;
  ClientData::SetCurrent(std::make_shared<ClientData>());
  CDPetHouse& house = *ClientData::MyUser()->PetHouse;
  house.SetpetHouseId(1);
  for (int i = 0; i < kPets; ++i) {
    UserPetInfo record;
    record.petUid = 1000 + i;
    record.petId = 5;
    record.petName = "pet" + std::to_string(i);
    record.isEquip = i == kPets / 2;
    house.AddPet(record);
  }
  auto caught = std::make_shared<CDPet>();
  caught->PetUid = 1;
  caught->PetId = 5;
  caught->IsTemp = true;
  house.SetTempPet(caught);
  bench_support::UiScene scene = bench_support::MakeUiScene();
  auto* w = bench_support::MakeFromSourceTemplate<QmUIWindowPetCatchSuccess>(scene, "Pet_Taming_Success");
  if (!w) {
    state.SkipWithError("no catch window");
    return;
  }
  std::mt19937 shuffle(7);
  for (auto _ : state) {
    state.PauseTiming();
    std::shuffle(house.PetList.begin(), house.PetList.end(), shuffle);
    state.ResumeTiming();
    w->UpdateScrollView();
  }
  rt::ResetGlobalState();
}
BENCHMARK(BM_PetHouseOf500PetsFilledAndSorted)->Unit(benchmark::kMicrosecond);

void BM_PetInfoPopupMadeFromItsTemplateAndFilled(benchmark::State& state) {
  rt::ResetGlobalState();
  bench_support::OpenTables("INSERT INTO PetData (PetId, PetName_Jpn, PetGrade) VALUES (5, 'mochi', 1);");
  bench_support::World world;
  ClientData::SetCurrent(std::make_shared<ClientData>());
  UserPetInfo record;
  record.petUid = 50;
  record.petId = 5;
  record.petName = "mochi";
  ClientData::MyUser()->PetHouse->AddPet(record);
  std::shared_ptr<CDPet> pet = ClientData::MyUser()->PetHouse->GetPet(50);
  bench_support::UiScene scene = bench_support::MakeUiScene();
  bench_support::SourceTemplate("Pet_popup_info");
  for (auto _ : state) {
    auto* w = bench_support::MakeFromSourceTemplate<QmUIWindowPetPopupInfo>(scene, "Pet_popup_info");
    if (!w) {
      state.SkipWithError("no info popup");
      return;
    }
    w->SetInfo(pet);
    state.PauseTiming();
    rt::GameObject::DestroyImmediate(w->GetGameObject());
    state.ResumeTiming();
  }
  rt::ResetGlobalState();
}
BENCHMARK(BM_PetInfoPopupMadeFromItsTemplateAndFilled)->Unit(benchmark::kMicrosecond);

void BM_PetHouseWindowOf500PetsFilledAndSorted(benchmark::State& state) {
  constexpr int kPets = 500;
  rt::ResetGlobalState();
  bench_support::OpenTables(
      "INSERT INTO PetHouseExpend (PetHouseId, PetHouseSlotNum, PetHouseBuyPriceType, PetHouseBuyPriceValue) VALUES"
      " (1, 520, 0, 0);"
      "INSERT INTO PetData (PetId, PetName_Jpn, PetGrade) VALUES (5, 'mochi', 1);");
  bench_support::World world;
  ClientData::SetCurrent(std::make_shared<ClientData>());
  CDPetHouse& house = *ClientData::MyUser()->PetHouse;
  house.SetpetHouseId(1);
  for (int i = 0; i < kPets; ++i) {
    UserPetInfo record;
    record.petUid = 1000 + i;
    record.petId = 5;
    record.petName = "pet" + std::to_string(i);
    record.isEquip = i == kPets / 2;
    house.AddPet(record);
  }
  bench_support::UiScene scene = bench_support::MakeUiScene();
  auto* w = bench_support::MakeFromSourceTemplate<QmUIWindowPetHouse>(scene, "Pet_House");
  if (!w) {
    state.SkipWithError("no pet house");
    return;
  }
  std::mt19937 shuffle(7);
  for (auto _ : state) {
    state.PauseTiming();
    std::shuffle(house.PetList.begin(), house.PetList.end(), shuffle);
    state.ResumeTiming();
    w->UpdateInfo();
  }
  rt::ResetGlobalState();
}
BENCHMARK(BM_PetHouseWindowOf500PetsFilledAndSorted)->Unit(benchmark::kMicrosecond);

void BM_PetTamingFoodListMadeAndFilled(benchmark::State& state) {
  constexpr int kFoods = 30;
  rt::ResetGlobalState();
  std::string foods = "INSERT INTO PetFoodType (PetFoodPresetId, PetFoodUseType, PetCatchTime) VALUES (3, 0, 150);"
                      "INSERT INTO ItemData (ItemId, ItemType, UseAloneType, UseAloneValue, SortIndex) VALUES ";
  for (int i = 0; i < kFoods; ++i)
    foods += (i ? ", (" : "(") + std::to_string(500 + i) + ", 1, 7, 3, " + std::to_string(kFoods - i) + ")";
  bench_support::OpenTables(foods + ";");
  bench_support::World world;
  ClientData::SetCurrent(std::make_shared<ClientData>());
  for (int i = 0; i < kFoods; ++i)
    ClientData::MyUser()->Inventory->StackItemList.push_back(std::make_shared<CDInventoryStackItem>(500 + i, 3));
  bench_support::UiScene scene = bench_support::MakeUiScene();
  bench_support::SourceTemplate("Pet_Ready");
  for (auto _ : state) {
    auto* w = bench_support::MakeFromSourceTemplate<QmUIWindowPetReady>(scene, "Pet_Ready");
    if (!w) {
      state.SkipWithError("no food list");
      return;
    }
    w->UpdateSlotInfo();
    state.PauseTiming();
    rt::GameObject::DestroyImmediate(w->GetGameObject());
    state.ResumeTiming();
  }
  rt::ResetGlobalState();
}
BENCHMARK(BM_PetTamingFoodListMadeAndFilled)->Unit(benchmark::kMicrosecond);

void BM_PetCatchGameMadeStartedWithTenChatLines(benchmark::State& state) {
  rt::ResetGlobalState();
  bench_support::OpenTables("INSERT INTO PetData (PetId, PetName_Jpn, PetGrade) VALUES (6, 'kuro', 2);");
  bench_support::World world;
  ClientData::SetCurrent(std::make_shared<ClientData>());
  bench_support::UiScene scene = bench_support::MakeUiScene();
  bench_support::SourceTemplate("Pet_Action");
  ChannelPlayerInfo sender;
  sender._PlayerInfo.playerId = std::string("ann");
  sender._PlayerInfo.nickname = std::string("Ann");
  for (auto _ : state) {
    auto* w = bench_support::MakeFromSourceTemplate<QmUIWindowPetAction>(scene, "Pet_Action");
    if (!w) {
      state.SkipWithError("no catch game");
      return;
    }
    w->ShowPetAction(50, true, 6, 77);
    for (int64_t id = 1; id <= 10; ++id) {
      Message2Csm line;
      line.messageId = id;
      line.senderId = std::string("ann");
      line.message = std::string("[FF0000]line ") + std::to_string(id);
      w->AddChatMessage_New(line, sender, false);
    }
    state.PauseTiming();
    rt::GameObject::DestroyImmediate(w->GetGameObject());
    state.ResumeTiming();
  }
  rt::ResetGlobalState();
}
BENCHMARK(BM_PetCatchGameMadeStartedWithTenChatLines)->Unit(benchmark::kMicrosecond);

void BM_PetCatchGamePicture1280x720(benchmark::State& state) {
  rt::ResetGlobalState();
  bench_support::OpenTables("INSERT INTO PetData (PetId, PetName_Jpn, PetGrade) VALUES (6, 'kuro', 2);");
  bench_support::World world;
  ClientData::SetCurrent(std::make_shared<ClientData>());
  bench_support::UiScene scene = bench_support::MakeUiScene();
  auto* sceneWindow = bench_support::MakeFromSourceTemplate<QmUIWindowPetTamBg>(scene, "Pet_TamBG");
  auto* w = bench_support::MakeFromSourceTemplate<QmUIWindowPetAction>(scene, "Pet_Action");
  if (!w || !sceneWindow) {
    state.SkipWithError("no catch game");
    return;
  }
  // The templates' sprites drawn from one solid sprite (the sample atlas is not loaded here).
  rt::ui::UISpriteData white;
  white.name = "white";
  white.width = white.height = 12;
  auto atlas = bench_support::MakeSolidAtlas("bench", 16, rt::Color32(230, 200, 170, 255), white);
  for (rt::GameObject* root : {sceneWindow->GetGameObject(), w->GetGameObject()})
    for (rt::ui::UISprite* sprite : root->GetComponentsInChildren<rt::ui::UISprite>(true)) sprite->SetAtlas(atlas.get());
  w->ShowPetAction(50, true, 6, 77);
  ChannelPlayerInfo sender;
  sender._PlayerInfo.playerId = std::string("ann");
  sender._PlayerInfo.nickname = std::string("Ann");
  for (int64_t id = 1; id <= 10; ++id) {
    Message2Csm line;
    line.messageId = id;
    line.senderId = std::string("ann");
    line.message = std::string("line ") + std::to_string(id);
    w->AddChatMessage_New(line, sender, false);
  }
  for (auto _ : state) benchmark::DoNotOptimize(rt::ui::UIRenderer::CaptureScreen());
  rt::ResetGlobalState();
}
BENCHMARK(BM_PetCatchGamePicture1280x720)->Unit(benchmark::kMillisecond);

}  // namespace bench_windows_pets
