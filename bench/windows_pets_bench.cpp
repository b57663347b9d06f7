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
#include <vector>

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
#include "ui/windows/farming_pets_expeditions/qm_ui_window_pet_action.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_pet_catch.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_pet_house.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_pet_taming.h"
#include "context/inventory/cd_inventory.h"
#include "context/inventory/cd_inventory_item.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_pet_popup_info.h"

namespace bench_windows_pets {

constexpr const char* kPet5 = "INSERT INTO PetData (PetId, PetName_Jpn, PetGrade) VALUES (5, 'mochi', 1);";
constexpr const char* kPet6 = "INSERT INTO PetData (PetId, PetName_Jpn, PetGrade) VALUES (6, 'kuro', 2);";

// What every pet window benchmark stands on: fresh global state, its tables, a running engine, a
// player and the UI scene; the state is reset again when the benchmark ends.
class Stage {
 public:
  explicit Stage(const std::string& sql) {
    rt::ResetGlobalState();
    bench_support::OpenTables(sql);
    world_ = std::make_unique<bench_support::World>();
    ClientData::SetCurrent(std::make_shared<ClientData>());
    scene = bench_support::MakeUiScene();
  }
  ~Stage() {
    rt::ResetGlobalState();  // while the engine still runs, as the scene was made under it
    world_.reset();
  }
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;

  static CDUser& User() { return *ClientData::MyUser(); }
  // A pet house of that many pets of kind 5, the middle one equipped.
  static CDPetHouse& FillHouse(int pets) {
    CDPetHouse& house = *User().PetHouse;
    house.SetpetHouseId(1);
    for (int i = 0; i < pets; ++i) {
      UserPetInfo record;
      record.petUid = 1000 + i;
      record.petId = 5;
      record.petName = "pet" + std::to_string(i);
      record.isEquip = i == pets / 2;
      house.AddPet(record);
    }
    return house;
  }

  // The window made from its template and filled each iteration; its removal is not timed.
  template <class W, class Fill>
  void MadeAndFilled(benchmark::State& state, const std::string& name, Fill fill) {
    bench_support::SourceTemplate(name);  // compiled once, as the asset layer keeps it
    for (auto _ : state) {
      auto* w = bench_support::MakeFromSourceTemplate<W>(scene, name);
      if (!w) {
        state.SkipWithError(("no " + name).c_str());
        return;
      }
      fill(*w);
      state.PauseTiming();
      rt::GameObject::DestroyImmediate(w->GetGameObject());
      state.ResumeTiming();
    }
  }
  // The pet list shuffled untimed before each timed refill of the window.
  template <class W>
  void Refilled(benchmark::State& state, const std::string& name, void (W::*refill)()) {
    auto* w = bench_support::MakeFromSourceTemplate<W>(scene, name);
    if (!w) {
      state.SkipWithError(("no " + name).c_str());
      return;
    }
    std::vector<std::shared_ptr<CDPet>>& pets = User().PetHouse->PetList;
    std::mt19937 shuffle(7);
    for (auto _ : state) {
      state.PauseTiming();
      std::shuffle(pets.begin(), pets.end(), shuffle);
      state.ResumeTiming();
      (w->*refill)();
    }
  }

  bench_support::UiScene scene;

 private:
  std::unique_ptr<bench_support::World> world_;
};

constexpr const char* kHouse =
    "INSERT INTO PetHouseExpend (PetHouseId, PetHouseSlotNum, PetHouseBuyPriceType, PetHouseBuyPriceValue) VALUES"
    " (1, 520, 0, 0);";

// Ten chat lines of one sender, with or without markup in the text.
void AddTenChatLines(QmUIWindowPetAction& w, bool markup) {
  ChannelPlayerInfo sender;
  sender._PlayerInfo.playerId = std::string("ann");
  sender._PlayerInfo.nickname = std::string("Ann");
  for (int64_t id = 1; id <= 10; ++id) {
    Message2Csm line;
    line.messageId = id;
    line.senderId = std::string("ann");
    line.message = std::string(markup ? "[FF0000]line " : "line ") + std::to_string(id);
    w.AddChatMessage_New(line, sender, false);
  }
}

void BM_PetHouseOf500PetsFilledAndSorted(benchmark::State& state) {
  Stage stage(std::string(kHouse) + kPet5);
  CDPetHouse& house = Stage::FillHouse(500);
  auto caught = std::make_shared<CDPet>();
  caught->PetUid = 1;
  caught->PetId = 5;
  caught->IsTemp = true;
  house.SetTempPet(caught);
  stage.Refilled<QmUIWindowPetCatchSuccess>(state, "Pet_Taming_Success", &QmUIWindowPetCatchSuccess::UpdateScrollView);
}
BENCHMARK(BM_PetHouseOf500PetsFilledAndSorted)->Unit(benchmark::kMicrosecond);

void BM_PetInfoPopupMadeFromItsTemplateAndFilled(benchmark::State& state) {
  Stage stage(kPet5);
  UserPetInfo record;
  record.petUid = 50;
  record.petId = 5;
  record.petName = "mochi";
  Stage::User().PetHouse->AddPet(record);
  std::shared_ptr<CDPet> pet = Stage::User().PetHouse->GetPet(50);
  stage.MadeAndFilled<QmUIWindowPetPopupInfo>(state, "Pet_popup_info",
                                              [&](QmUIWindowPetPopupInfo& w) { w.SetInfo(pet); });
}
BENCHMARK(BM_PetInfoPopupMadeFromItsTemplateAndFilled)->Unit(benchmark::kMicrosecond);

void BM_PetHouseWindowOf500PetsFilledAndSorted(benchmark::State& state) {
  Stage stage(std::string(kHouse) + kPet5);
  Stage::FillHouse(500);
  stage.Refilled<QmUIWindowPetHouse>(state, "Pet_House", &QmUIWindowPetHouse::UpdateInfo);
}
BENCHMARK(BM_PetHouseWindowOf500PetsFilledAndSorted)->Unit(benchmark::kMicrosecond);

void BM_PetTamingFoodListMadeAndFilled(benchmark::State& state) {
  constexpr int kFoods = 30;
  std::string foods = "INSERT INTO PetFoodType (PetFoodPresetId, PetFoodUseType, PetCatchTime) VALUES (3, 0, 150);"
                      "INSERT INTO ItemData (ItemId, ItemType, UseAloneType, UseAloneValue, SortIndex) VALUES ";
  for (int i = 0; i < kFoods; ++i)
    foods += (i ? ", (" : "(") + std::to_string(500 + i) + ", 1, 7, 3, " + std::to_string(kFoods - i) + ")";
  Stage stage(foods + ";");
  for (int i = 0; i < kFoods; ++i)
    Stage::User().Inventory->StackItemList.push_back(std::make_shared<CDInventoryStackItem>(500 + i, 3));
  stage.MadeAndFilled<QmUIWindowPetReady>(state, "Pet_Ready", [](QmUIWindowPetReady& w) { w.UpdateSlotInfo(); });
}
BENCHMARK(BM_PetTamingFoodListMadeAndFilled)->Unit(benchmark::kMicrosecond);

void BM_PetCatchGameMadeStartedWithTenChatLines(benchmark::State& state) {
  Stage stage(kPet6);
  stage.MadeAndFilled<QmUIWindowPetAction>(state, "Pet_Action", [](QmUIWindowPetAction& w) {
    w.ShowPetAction(50, true, 6, 77);
    AddTenChatLines(w, true);
  });
}
BENCHMARK(BM_PetCatchGameMadeStartedWithTenChatLines)->Unit(benchmark::kMicrosecond);

void BM_PetCatchGamePicture1280x720(benchmark::State& state) {
  Stage stage(kPet6);
  auto* sceneWindow = bench_support::MakeFromSourceTemplate<QmUIWindowPetTamBg>(stage.scene, "Pet_TamBG");
  auto* w = bench_support::MakeFromSourceTemplate<QmUIWindowPetAction>(stage.scene, "Pet_Action");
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
  AddTenChatLines(*w, false);
  for (auto _ : state) benchmark::DoNotOptimize(rt::ui::UIRenderer::CaptureScreen());
}
BENCHMARK(BM_PetCatchGamePicture1280x720)->Unit(benchmark::kMillisecond);

}  // namespace bench_windows_pets
