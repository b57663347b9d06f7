// Every window of the home edit, dress room, farming, pet, expedition, friend, profile, chat,
// post box, quest, guide book and progression folders: made from its template (the window's own
// start included) and its picture at 1280 x 720 once shown, over an empty game data image. The windows' fills with data have benchmarks of their own beside this
// one (bench/windows_*_bench.cpp); these give each window's open and picture figure.

#include <benchmark/benchmark.h>

#include <string>

#include "bench_tables.h"
#include "bench_ui_scene.h"
#include "bench_world.h"
#include "context/client_data.h"
#include "runtime/base/global_reset.h"
#include "runtime/engine/game_object.h"
#include "runtime/ui/render/ui_renderer.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "ui_base/framework/qm_ui_window.h"

namespace bench_windows_home_farm_templates {

// The window types these folders register, by their template names.
constexpr const char* kWindows[] = {
    // The home edit.
    "Room_Hud_BottomEdit", "Room_Menu_Focus_Edit", "Room_Timer_Hold", "Room_Edit_Deco_Penalty", "Menu_Focus_Edit_4B",
    "Shop_Edit_Bottom", "ZoneEdit_Bottom_List", "ZoneOpen_ready", "ZoneOpen_result", "Room_Hud_ViewMode",
    "Room_Hud_Top", "Buy_Room_Main", "SubRoom_Edit_Menu", "SubRoom_Edit_Exchange", "SubRoom_Popup_Room_Name_Edit",
    "SubRoom_Popup_Room_Upgrade", "SubRoom_Result",
    // The dress room and the dye windows.
    "Dressroom_main", "DressRoom_invenroty_popup_expand", "Avatar_Preset", "Profile_Tooltip_Buff",
    "Inventory_Info_Preview", "Dye_Main", "Dye_Ready", "Dye_Preview", "Dye_Result", "ToolTip_DyeColor",
    "popup_color_info", "Perfume_Change", "Perfume_Remove",
    // Farming and food.
    "Farming_Bottom_List", "Farming_S_Bottom_List", "Ampoule_Bottom_List", "Ampoule_Info", "Farming_DragGuide",
    "Farming_Info", "Farming_OpenCondition", "Farming_Progress", "Farming_GatherTool", "Mine_MultiSlot",
    "Mine_Progress", "Food_Empty_List", "Food_Eat_FriendList", "Food_Password_Keypad", "Food_Password_Unlock",
    // Pets.
    "Pet_TamBG", "Pet_Ready", "Pet_Action", "Pet_Item_Progress", "Pet_Taming_Success", "Pet_Taming_Fail", "Pet_Care",
    "Pet_House", "Pet_House_Tooltip", "Pet_popup_info", "Pet_Evolution_Ready", "Pet_Evolution_Result", "Pet_Send",
    // The expeditions.
    "AirBalloon_main", "AirBalloon_Reward", "AirBalloon_Ranking", "AirBalloon_SeasonEnd_Result", "Voyage_main",
    "Voyage_Reward", "Voyage_Ranking", "Voyage_SeasonEnd_Result", "Voyage_Tooltip", "Voyage_TooltipBuff",
    "Voyage_Badge",
    // Friends, profiles, chat, post box and quests.
    "Friends_main", "Friends_Add", "Setting_block_list", "Friend_home_main", "Friend_home_top", "Profile_Main",
    "Profile_Friend", "Profile_Edit", "Profile_name_edit", "Profile_Greeting", "Profile_Message", "Postbox_main",
    "Square_chat_List", "Square_Chat_Emoji", "Square_Hud_Group_RT", "Channel_Popup_info", "Channel_Popup_change",
    "Square_Menu_Focus_Char", "Quest_main", "Quest_Result", "Quest_Step_ShortCut", "Quest_Retention",
    "Quest_Retention_Result", "Room_Hud_Quest", "Cut_Scene_main", "Popup_NPC_Comment", "CHR_LevelUP_Result",
    "Tutorial_Result",
    // The guide book and the progression windows.
    "Book_Main", "Book_Info", "Book_NPC_Lock_Info", "LoginBonus_Weekly", "LoginBonus_Monthly",
    "LoginBonus_Retention", "LoginBonus_Result", "Quest_Event", "Room_Hud_RightTop", "Room_Hud_LeftTop",
    "Daily_Mission_Main", "Daily_Mission_Result", "Achievement_main", "Achievement_result", "Achievement_obtain",
    "Request_main", "Request_Info", "Request_Ready", "Request_Select", "Request_HotTime_Tooltip",
};

// A player over empty tables, a running engine and the UI scene; reset when the benchmark ends.
class Stage {
 public:
  Stage() {
    rt::ResetGlobalState();
    bench_support::OpenTables("");
    ClientData::SetCurrent(std::make_shared<ClientData>());
    scene = bench_support::MakeUiScene();
  }
  ~Stage() { rt::ResetGlobalState(); }
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;

  bench_support::World world;
  bench_support::UiScene scene;
};

void MadeFromItsTemplate(benchmark::State& state, const std::string& name) {
  Stage stage;
  if (!bench_support::SourceTemplate(name)) {  // compiled once, as the asset layer keeps it
    state.SkipWithError("no template");
    return;
  }
  for (auto _ : state) {
    rt::GameObject* go = bench_support::InstantiateSourceTemplate(stage.scene, name);
    if (!go) {
      state.SkipWithError("not made");
      return;
    }
    state.PauseTiming();
    rt::GameObject::DestroyImmediate(go);
    state.ResumeTiming();
  }
}

void Picture(benchmark::State& state, const std::string& name) {
  Stage stage;
  rt::GameObject* go = bench_support::InstantiateSourceTemplate(stage.scene, name);
  QmUIWindow* w = go ? go->GetComponent<QmUIWindow>() : nullptr;
  if (!w) {
    state.SkipWithError("not made");
    return;
  }
  // The templates' sprites drawn from one solid sprite (the sample atlas is not loaded here).
  rt::ui::UISpriteData white;
  white.name = "white";
  white.width = white.height = 12;
  const auto atlas = bench_support::MakeSolidAtlas("bench-white", 16, rt::Color32(230, 220, 200, 255), white);
  for (rt::ui::UISprite* sprite : go->GetComponentsInChildren<rt::ui::UISprite>(true)) sprite->SetAtlas(atlas.get());
  QmUIWindow::ForceShowWindow(w);
  for (int i = 0; i < 3; ++i) stage.world.Frame();
  for (auto _ : state) benchmark::DoNotOptimize(rt::ui::UIRenderer::CaptureScreen());
}

const bool kRegistered = [] {
  for (const char* name : kWindows) {
    benchmark::RegisterBenchmark((std::string("BM_HomeFarmWindowMadeFromItsTemplate/") + name).c_str(),
                                 [name](benchmark::State& state) { MadeFromItsTemplate(state, name); })
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark((std::string("BM_HomeFarmWindowPicture/") + name).c_str(),
                                 [name](benchmark::State& state) { Picture(state, name); })
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace bench_windows_home_farm_templates
