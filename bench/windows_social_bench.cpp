// The tutorial manager's costs: 50 scripts of 40 steps loaded, its own work a frame while a
// tutorial runs (the farm check over its tiles), and the start check a window's show makes;
// the reward window opened from its template and filled with six gains, and the block list
// filled with a full list (100 players, the built-in block limit); the friend list filled with
// 1 000 followed players sorted by hearts left; 500 plaza chat lines in one frame.

#include <benchmark/benchmark.h>

#include "build_paths.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench_tables.h"
#include "network/messages/account_messages.h"
#include "network/messages/shared_records.h"
#include "runtime/base/file_io.h"
#include "runtime/base/global_reset.h"
#include "runtime/engine/engine.h"
#include "runtime/engine/frame_clock.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/log.h"
#include "runtime/engine/screen.h"
#include "runtime/engine/templates/template_data.h"
#include "context/client_data.h"
#include "context/postbox/cd_post_box.h"
#include "context/social/cd_friend.h"
#include "context/quest/cd_tutorial.h"
#include "context/user/cd_user.h"
#include "network/messages/social_records.h"
#include "ui/windows/quest/qm_ui_window_tutorial_reward.h"
#include "ui/windows/social/qm_ui_window_block_friend.h"
#include "ui/windows/social/qm_ui_window_friend.h"
#include "ui/windows/social/qm_ui_window_square_chat.h"
#include "ui/windows/social/qm_ui_window_post_box.h"
#include "platform/ov_json.h"
#include "network/messages/chat_messages.h"
#include "social/qm_channel_space_mgr.h"
#include "network/qm_network.h"
#include "tutorial/qm_task_tutorial_step.h"
#include "tutorial/qm_tutorial_manager.h"

namespace {

std::string SourceDir() { return QM_SOURCE_DIR; }

// Tutorial id's script: 40 save-point steps, every tenth saving.
std::string Script(int id) {
  nlohmann::json script = nlohmann::json::array();
  for (int i = 1; i <= 40; ++i) {
    nlohmann::json f = {{"TutorialStepId", id + i}, {"TutorialId", id}, {"NeedSave", i % 10 == 0},
                        {"SavePointId", i % 10 == 0 ? id / 100 * 10 + i / 10 : 0}, {"Next_StepId", id + i + 1}};
    script.push_back({{"classtype", "QmTask_TutorialStep_SavePoint"}, {"JsonString", f.dump()}});
  }
  return script.dump();
}

// The manager on a scene object with `count` tutorials, woken (loading them) as it is added.
QmTutorialManager* MakeManager(int count) {
  rt::GameObject* root = rt::GameObject::Create(QmTutorialManager::kTemplateName);
  root->SetActive(false);
  for (int t = 0; t < count; ++t) {
    rt::GameObject* child = rt::GameObject::Create("Tutorial");
    child->SetParent(root, false);
    auto* data = child->AddComponent<QmTutorialData>();
    data->tutorialID = 1000 + t * 100;
    data->tutorialJsonString = Script(data->tutorialID);
  }
  auto* m = root->AddComponent<QmTutorialManager>();
  m->TutorialConditions_Data =
      R"({"2": {"BaseTutorialID": 2, "openCondition": "OPEN_UI", "UIWindowType": "Friends_main", "isFriendTutorial": true,
             "StartTutorialId": 1000, "EndTutorialId": 1000}})";
  return m;
}

void BM_TutorialLoad50ScriptsOf40Steps(benchmark::State& state) {
  rt::VirtualClock clock;
  rt::Engine engine(&clock);
  rt::Debug::SetEcho(false);
  bench_support::OpenTables("");
  for (auto _ : state) {
    QmTutorialManager* m = MakeManager(50);
    m->GetGameObject()->SetActive(true);  // Awake: Init loads every script
    benchmark::DoNotOptimize(m->TutorialDict.size());
    state.PauseTiming();
    rt::GameObject::DestroyImmediate(m->GetGameObject());
    state.ResumeTiming();
  }
  rt::ResetGlobalState();
  rt::Debug::SetEcho(true);
}

void BM_TutorialFrameWhileRunning(benchmark::State& state) {
  rt::VirtualClock clock;
  rt::Engine engine(&clock);
  rt::Debug::SetEcho(false);
  bench_support::OpenTables("");
  QmTutorialManager* m = MakeManager(1);
  m->GetGameObject()->SetActive(true);
  m->StartTutorial();
  m->CheckFarms = true;
  for (int i = 0; i < 6; ++i) {
    m->farmsCoords.emplace_back(i, 2);
    m->Field_FarmCoords.emplace_back(i, 2);
  }
  for (auto _ : state) {
    // The manager's own work of a frame: the farm check.
    m->SetFarmsComplete = m->CheckFarms && m->CheckPostion(m->farmsCoords);
    benchmark::DoNotOptimize(m->SetFarmsComplete);
  }
  m->FinishTutorial();
  rt::ResetGlobalState();
  rt::Debug::SetEcho(true);
}

void BM_TutorialWindowShowCheck(benchmark::State& state) {
  rt::VirtualClock clock;
  rt::Engine engine(&clock);
  rt::Debug::SetEcho(false);
  bench_support::OpenTables("");
  ClientData::SetCurrent(std::make_shared<ClientData>());
  // Past the home tutorial, so every show is looked up (a friend-home tutorial never starts here).
  ClientData::MyUser()->Tutorial->isTutorialComplete_MainRoom = true;
  QmTutorialManager* m = MakeManager(1);
  m->GetGameObject()->SetActive(true);
  bool flip = false;
  for (auto _ : state) {
    // Alternating windows, so each show is tested (the same window twice is not).
    flip = !flip;
    m->OnWindowStateChanged(nullptr, flip ? eQmWindowType::Postbox_main : eQmWindowType::Friends_main,
                            QmUIWindow::UIState::None, QmUIWindow::UIState::Show);
    benchmark::DoNotOptimize(m->lastWindowType);
  }
  rt::ResetGlobalState();
  rt::Debug::SetEcho(true);
}

// A window template whose rows are one sibling row template, compiled over a UI stage with its
// camera; none with `error` when a template is missing or does not compile.
struct CompiledWindow {
  std::shared_ptr<const rt::TemplateData> stage, window;
};
std::optional<CompiledWindow> CompileWindowWithRow(const std::string& rowPath, const std::string& rowName,
                                                   const std::string& windowPath, const std::string& windowName,
                                                   std::string* error) {
  auto row = rt::ReadAllText(SourceDir() + rowPath);
  auto text = rt::ReadAllText(SourceDir() + windowPath);
  auto stage = rt::TemplateData::Compile("Stage", R"({"name": "Stage", "components": [{"type": "UIRoot"}],
    "children": [{"name": "Camera", "layer": "UI", "components": [
      {"type": "Camera", "fields": {"Orthographic": true, "OrthographicSize": 1}}, {"type": "UICamera"}]}]})",
                                         nullptr, error);
  auto slot = row ? rt::TemplateData::Compile(rowName, *row, nullptr, error) : nullptr;
  rt::TemplateResolver siblings = [slot, rowName](std::string_view name,
                                                  std::string*) -> std::shared_ptr<const rt::TemplateData> {
    return name == rowName ? slot : nullptr;
  };
  auto window = text && slot ? rt::TemplateData::Compile(windowName, *text, siblings, error) : nullptr;
  if (!stage || !window) return std::nullopt;
  return CompiledWindow{stage, window};
}

// Times a window made from its template over the stage, filled, drawn one frame and destroyed;
// `fill` fills the window and answers the count the benchmark keeps.
struct WindowTemplates {
  const char* rowPath;
  const char* rowName;
  const char* windowPath;
  const char* windowName;
};
template <class W, class Fill>
void TimeWindowFill(benchmark::State& state, const WindowTemplates& templates, Fill fill) {
  rt::VirtualClock clock;
  rt::Engine engine(&clock);
  rt::Screen::SetResolution(1280, 720);
  rt::Debug::SetEcho(false);
  bench_support::OpenTables("");
  ClientData::SetCurrent(std::make_shared<ClientData>());
  std::string error;
  const auto compiled =
      CompileWindowWithRow(templates.rowPath, templates.rowName, templates.windowPath, templates.windowName, &error);
  if (!compiled) {
    state.SkipWithError(("template: " + error).c_str());
    return;
  }
  rt::GameObject* root = compiled->stage->Instantiate();
  rt::GameObject* camera = root->FindChild("Camera");
  for (auto _ : state) {
    rt::GameObject* go = compiled->window->Instantiate(camera);
    auto* w = go->GetComponent<W>();
    const size_t kept = fill(*w);
    clock.Advance(1.0 / 60);
    engine.RunFrame();
    benchmark::DoNotOptimize(kept);
    rt::GameObject::DestroyImmediate(go);
  }
  rt::GameObject::DestroyImmediate(root);
  rt::ResetGlobalState();
  rt::Debug::SetEcho(true);
}

void BM_RewardWindowOpenAndFill(benchmark::State& state) {
  SaveTutorialRes res;
  res.money = std::make_shared<UserMoney>();
  res.money->gold = 500;
  res.money->heart = 3;
  res.money->cashFree = 10;
  res.money->cashPay = 5;
  res.stackItemInventory = std::make_shared<ModifiedInfo<int32_t, UserStackItem>>();
  res.stackItemInventory->added.emplace();
  for (int id : {40, 41}) {
    auto item = std::make_shared<UserStackItem>();
    item->itemId = id;
    item->count = 2;
    (*res.stackItemInventory->added)[id] = item;
  }
  TimeWindowFill<QmUIWindowTutorialReward>(
      state, {"/data/ui/slots/RewardSlot.template", "RewardSlot", "/data/ui/windows/UI/Tutorial_Result.template",
              "Tutorial_Result"},
      [&res](QmUIWindowTutorialReward& w) {
        w.ShowTutorialRewardWindow(res);
        return w.LayoutItems.size();
      });
}

void BM_BlockListWindowOpenAndFill(benchmark::State& state) {
  std::vector<std::shared_ptr<UserBriefProfile>> blocked;
  for (int i = 0; i < 100; ++i) {
    auto p = std::make_shared<UserBriefProfile>();
    p->playerId = "player" + std::to_string(i);
    p->nickname = "nick" + std::to_string(i);
    p->level = i % 17;
    blocked.push_back(p);
  }
  TimeWindowFill<QmUIWindowBlockFriend>(
      state, {"/data/ui/slots/social/BlockFriendSlot.template", "BlockFriendSlot",
              "/data/ui/windows/UI/Setting_block_list.template", "Setting_block_list"},
      [&blocked](QmUIWindowBlockFriend& w) {
        CDFriend::Get()->SetBlockedProfiles(blocked);
        w.SetBlockFriendList();
        return w.BlockFriendItemDatas.size();
      });
}

std::vector<std::shared_ptr<FriendInfo>> ThousandFriends() {
  std::vector<std::shared_ptr<FriendInfo>> follows;
  for (int i = 0; i < 1000; ++i) {
    auto f = std::make_shared<FriendInfo>();
    f->briefProfile = std::make_shared<UserBriefProfile>();
    f->briefProfile->playerId = "player" + std::to_string(i);
    f->briefProfile->nickname = "nick" + std::to_string(i);
    f->briefProfile->level = i % 23;
    f->socialInfo = std::make_shared<OrvikSocialEntity>();
    f->socialInfo->relationType = OrvikSocialEntity::RelationType::FOLLOW;
    f->socialInfo->contents = std::make_shared<OrvikSocialContents>();
    f->socialInfo->contents->todayHeartCount = i % 4;
    f->socialInfo->contents->favorite = i % 9 == 0;
    follows.push_back(f);
  }
  return follows;
}

// The shared list's sort by hearts left, as the friend list and the visited home's bar run it.
void BM_FriendSort1000ByHearts(benchmark::State& state) {
  std::vector<OrvikFriendInfoPtr> base;
  for (const auto& f : ThousandFriends()) base.push_back(std::make_shared<OrvikFriendInfo>(*f, false));
  for (auto _ : state) {
    std::vector<OrvikFriendInfoPtr> list = base;
    CDFriend::SortFriend(list, true);
    benchmark::DoNotOptimize(list.front().get());
  }
  rt::ResetGlobalState();
}

void BM_FriendListWindowOpenAndFill(benchmark::State& state) {
  const std::vector<std::shared_ptr<FriendInfo>> follows = ThousandFriends();
  QmNetwork::Kind = eQmNetworkKind::Orvik;
  TimeWindowFill<QmUIWindowFriend>(state, {"/data/ui/slots/social/FriendSlot.template", "FriendSlot",
                                           "/data/ui/windows/UI/Friends_main.template", "Friends_main"},
                                   [&follows](QmUIWindowFriend& w) {
                                     w.SetIsHeartSort(true);
                                     // The reply stored as its request stores it, then the rows.
                                     if (CDFriend* friends = CDFriend::Get()) friends->SetOrvikFriend(follows);
                                     w.ShowFriendWindow();
                                     return w.FriendItemDatas.size();
                                   });
  QmNetwork::Kind = eQmNetworkKind::None;
}

// The post box over 200 read system mails, each with one attachment: the load's check and the
// list.
void BM_PostBoxWindowOpenAndFill200(benchmark::State& state) {
  std::vector<OVMessage> mails;
  for (int i = 0; i < 200; ++i) {
    const std::string json = R"({"messageId":"m)" + std::to_string(i) +
                             R"(","messageBoxId":"systemMailBox","state":2,"expiredTime":4102444800000,)"
                             R"("items":[{"itemCode":"1","quantity":2}],"resourceMap":{}})";
    mails.emplace_back(OVJson::JsonToDictionary(json));
  }
  TimeWindowFill<QmUIWindowPostBox>(state, {"/data/ui/slots/social/PostSlot.template", "PostSlot",
                                            "/data/ui/windows/UI/Postbox_main.template", "Postbox_main"},
                                    [&mails](QmUIWindowPostBox& w) {
                                      // The player's box keeps its mails between windows: each
                                      // load starts from an empty one, as the window's own does.
                                      if (CDUser* user = ClientData::MyUser(); user && user->PostBox)
                                        user->PostBox->ClearMails();
                                      w.AddMessage(mails);
                                      w.LoadMessageComplate("systemMailBox", true);
                                      return w.m_ItemDatas.size();
                                    });
}

// 500 plaza chat lines in one frame: each a live message with the next id, the list kept at
// its 100 rows.
void BM_PlazaChat500LinesInOneFrame(benchmark::State& state) {
  rt::VirtualClock clock;
  rt::Engine engine(&clock);
  rt::Screen::SetResolution(1280, 720);
  rt::Debug::SetEcho(false);
  bench_support::OpenTables("");
  ClientData::SetCurrent(std::make_shared<ClientData>());
  std::string error;
  const auto compiled = CompileWindowWithRow("/data/ui/slots/social/ChatSlot.template", "ChatSlot",
                                             "/data/ui/windows/UI/Square_chat_List.template", "Square_chat_List", &error);
  if (!compiled) {
    state.SkipWithError(("template: " + error).c_str());
    return;
  }
  rt::GameObject* root = compiled->stage->Instantiate();
  rt::GameObject* go = compiled->window->Instantiate(root->FindChild("Camera"));
  auto* w = go->GetComponent<QmUIWindowSquareChat>();
  ChannelPlayerInfo sender;
  sender._PlayerInfo.playerId = std::string("ann");
  sender._PlayerInfo.nickname = std::string("Ann");
  Message2Csm message;
  message.senderId = std::string("ann");
  message.message = std::string("a line of plaza chat");
  int64_t id = 0;
  for (auto _ : state) {
    for (int i = 0; i < 500; ++i) {
      message.messageId = ++id;
      w->AddChatMessage_New(message, sender, false);
    }
    clock.Advance(1.0 / 60);
    engine.RunFrame();
    benchmark::DoNotOptimize(w->m_ItemDatas.size());
  }
  rt::GameObject::DestroyImmediate(go);
  rt::GameObject::DestroyImmediate(root);
  rt::ResetGlobalState();
  rt::Debug::SetEcho(true);
}

}  // namespace

BENCHMARK(BM_TutorialLoad50ScriptsOf40Steps)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TutorialFrameWhileRunning)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_TutorialWindowShowCheck)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_RewardWindowOpenAndFill)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BlockListWindowOpenAndFill)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FriendListWindowOpenAndFill)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FriendSort1000ByHearts)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlazaChat500LinesInOneFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PostBoxWindowOpenAndFill200)->Unit(benchmark::kMicrosecond);
