/*
 * Gives NPC tests a running field in which scripts can be driven frame by frame and their effects
 * read back from recording fakes. SetUp installs the path finder, bodies, walks and windows
 * through seams before it fetches the NPC manager. A test then builds a group with Group and Step,
 * brings its NPC in with Visit and moves time on with Seconds, Until or StepsRun. The shared
 * members bodies, walks and windows are the same objects the seams hold, so what the NPCs did can
 * be checked there.
 */
#pragma once
// A 10 x 10 home with its route finder, the NPC manager made from its template, NPC handlers
// from theirs, bodies made on the spot, the talk window and talk button from their templates,
// and windows and walks that record what the NPCs asked of them.

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "build_paths.h"
#include "characters/handler/qm_character_bodies.h"
#include "characters/handler/qm_object_handler.h"
#include "characters/qm_characters.h"
#include "field_ai/qm_npc_ai_ctrl.h"
#include "field_ai/qm_npc_ai_data.h"
#include "field_ai/qm_npc_manager.h"
#include "field_ai/qm_npc_neighbours.h"
#include "field_ai/qm_ui_window_npc_talk.h"
#include "field/grid/qm_field_path_finder.h"
#include "gamedata/framework/qm_language.h"
#include "gamedata/world/npc_ai_data_group.h"
#include "network/qm_net_random.h"
#include "runtime/base/file_io.h"
#include "runtime/engine/assets/resources.h"
#include "runtime/engine/templates/template_data.h"
#include "runtime/engine/time.h"
#include "src/field_placement_fixture.h"

namespace npc_test {

using Quenmar::GameData::DBC_NPCAIDataGroup;
using Quenmar::GameData::QmLanguage;
using Quenmar::GameData::Type_AITargetType;

// Stands in for a body's skeletons: walks turn and animate it.
struct StubSkeleton : IQmSkelAnimControl {
  void SetDirection(rt::Vector3) override {}
  void PlayAnimation(const std::string&, bool) override {}
  void StopAnimationRoutine() override {}
};

// Makes a bare body without looking at the requested look, so any NPC id works without character
// data.
struct Bodies : IQmCharacterBodies {
  QmObjectChar* SpawnCharacter(const ICharLook&, bool) override {
    auto* body = rt::GameObject::Create("npc body")->AddComponent<QmObjectChar>();
    body->AllowStartAniState = false;
    body->SetSkelAnimControl(std::make_shared<StubSkeleton>());
    return body;
  }
  void DespawnCharacter(QmObjectChar* body) override {
    ++returned;
    // Destroyed at once and not at the end of the frame, so a test can check right after a despawn
    // that the handler has no body.
    rt::Object::DestroyImmediate(body->GetGameObject());
  }
  int returned = 0;
};

// The body really walks (the fallback walk); every target is logged.
struct Walks : IQmNPCCharacters {
  // Logs the target when the walk routine runs and then passes on to the real walk. The target is
  // in the log even if the NPC never arrives.
  rt::Routine MoveNPC(rt::Ref<QmObjectHandler> handler, TileCoord target) override {
    targets.push_back(target);
    return QmWalkNPCBody(std::move(handler), target);
  }
  // A handler may have no body at this moment, for example after it was given back, and then there
  // is nothing to stop.
  void StopMoveNPC(QmObjectHandler& handler) override {
    if (QmObjectChar* body = handler.CharObj()) body->StopByPath();
  }
  void StartWandering(QmObjectHandler&) override { ++wanders; }
  void StopWandering(QmObjectHandler&) override { ++stops; }
  void FoodAction(QmObjectHandler&, QmPlacementObject*, const std::string& anim) override { foods.push_back(anim); }
  void ShowDialog(QmObjectHandler&, const std::string& text, float) override { lines.push_back(text); }
  std::vector<TileCoord> targets;
  std::vector<std::string> foods, lines;
  int wanders = 0, stops = 0;
};

// The talk window is a real one made from its template. The other window kinds count as open only
// while a test has put them into shown.
struct Windows : IQmNPCWindows {
  bool IsShowWindow(eQmWindowType type) override {
    if (type == eQmWindowType::Popup_NPC_Talk) return talk && talk->IsShowWindow();
    return shown.count(type) > 0;
  }
  QmUIWindowNPCTalk* TalkWindow() override { return talk; }
  rt::GameObject* MakeTalkButton(const std::string& name) override {
    // The name is logged before the template is looked at, so a request is seen even when no
    // button can be made.
    made.push_back(name);
    return button ? button->Instantiate(nullptr) : nullptr;
  }
  void OpenQuest(int32_t questId) override { quests.push_back(questId); }
  std::set<eQmWindowType> shown;
  QmUIWindowNPCTalk* talk = nullptr;
  std::shared_ptr<const rt::TemplateData> button;
  std::vector<std::string> made;
  std::vector<int32_t> quests;
};

// Compiles a window template from the source tree. A failure is reported with the template's own
// error text, as a non-fatal expectation.
inline std::shared_ptr<const rt::TemplateData> UiTemplate(const std::string& name) {
  const auto text = rt::ReadAllText(std::string(QM_SOURCE_DIR) + "/data/ui/windows/UI/" + name + ".template");
  std::string error;
  auto data = rt::TemplateData::Compile(name + ".template", text ? *text : "", nullptr, &error);
  EXPECT_TRUE(data) << error;
  return data;
}

// A step of a script; its next step, and how long it rests or waits.
inline QmNPCAIDataPtr Step(int32_t id, eQmNPCAItype type, int32_t next, float rest = 0, bool start = false) {
  // Sets the move columns alone. A step that targets an object or talks needs its own fields
  // filled in by the test afterwards.
  auto step = std::make_shared<QmNPCAIData>(id);
  step->AIType = type;
  step->Move_NextAIID = next;
  step->Move_ArriveRestTime = rest;
  step->IsStartType = start;
  return step;
}

class NpcTest : public field_placement_test::FieldPlacementTest {
 protected:
  // One frame equals one fixed time step, since SetUp sets the fixed delta to the same value.
  static constexpr double kFrame = 0.02;

  void SetUp() override {
    FieldPlacementTest::SetUp();
    QmLanguage::CurrentLanguage = QmLanguage::eDefine::_Eng;
    rt::Time::SetFixedDeltaTime(static_cast<float>(kFrame));
    rt::Resources::SetRoot(std::string(QM_SOURCE_DIR) + "/data/resources");
    FieldPathFinderSeam().Install(std::make_shared<QmPathfinder2D>());
    // The finder has to be installed before its node map is built, and the walkable tiles are set
    // on the finished map.
    mgr_->PathFinder().BuildNodeMap(mgr_->RealStartCoord, mgr_->RealEndCoord, mgr_->TileInfos);
    mgr_->SettingPathFinder_Walkables(false);
    CharacterBodiesSeam().Install(std::shared_ptr<IQmCharacterBodies>(bodies));
    NPCCharactersSeam().Install(std::shared_ptr<IQmNPCCharacters>(walks));
    rt::GameObject* uiRoot = rt::GameObject::Create("UI Root");
    // The window may fail to instantiate; talk then stays null, and IsShowWindow reports the talk
    // window as closed.
    rt::GameObject* talk = UiTemplate("Popup_NPC_Talk")->Instantiate(uiRoot);
    windows->talk = talk ? talk->GetComponent<QmUIWindowNPCTalk>() : nullptr;
    windows->button = UiTemplate("Panel_NPC_Talk_Btn");
    NPCWindowsSeam().Install(std::shared_ptr<IQmNPCWindows>(windows));
    // A fixed seed makes the random choices come out the same in each run.
    Quenmar::Network::QmNetRandom::Seed(11);
    manager = QmNPCManager::Get();
    // Five frames for the manager to start up before the test begins.
    Seconds(0.1);
  }
  void TearDown() override {
    // The language is static, so tests outside this fixture would otherwise inherit English.
    QmLanguage::CurrentLanguage = QmLanguage::eDefine::_Jpn;
    FieldPlacementTest::TearDown();
  }

  // Adding 0.5 rounds to the nearest frame. 0.1 / 0.02 may come out slightly below 5, and plain
  // truncation would then lose a frame.
  void Seconds(double s) { harness_.Step(static_cast<int>(s / kFrame + 0.5), kFrame); }
  // Frames until the condition holds (false when it never did within the limit).
  template <class Pred>
  bool Until(Pred pred, double limit = 30) {
    // The condition is tested before each frame, so one that already holds costs no time. The
    // default limit of 30 s is 1500 frames, and the return after the loop still sees the effect of
    // the last one.
    for (int i = 0; i < static_cast<int>(limit / kFrame); ++i) {
      if (pred()) return true;
      harness_.Step(1, kFrame);
    }
    return pred();
  }

  std::shared_ptr<QmNPCAIDataGroup> Group(int32_t id, int32_t npc, Type_AITargetType type,
                                          std::vector<QmNPCAIDataPtr> steps, int32_t minLv = 0, int32_t maxLv = 0) {
    DBC_NPCAIDataGroup row;
    row.SetAIGroupId(id);
    row.SetAITargetType(static_cast<int32_t>(type));
    row.SetNPCId(npc);
    row.SetNpcGFMinLv(minLv);
    row.SetNpcGFMaxLv(maxLv);
    // The group goes in through the manager as a table row would, and the object the manager holds
    // is then given its steps. Filling a separate copy would not reach the scripts.
    manager->AddAIDataGroup(row);
    std::shared_ptr<QmNPCAIDataGroup> group = manager->GetGroup(id);
    for (auto& step : steps) group->NpcAIDataDic.Add(step->AIID, step);
    return group;
  }
  // A visitor of the group: the NPC of the group, spawned as the visit timer would.
  QmNPCAICtrl* Visit(const std::shared_ptr<QmNPCAIDataGroup>& group) {
    // Set before the spawn so that the visitor gets the NPC of this group. The result is null when
    // no handler came out.
    manager->DisplayNpcID = group->OwnerNPCId;
    manager->SpawnNPC(group);
    return Ctrl(manager->currentNPCHandler.Get());
  }
  static QmNPCAICtrl* Ctrl(QmObjectHandler* handler) { return handler ? handler->GetComponent<QmNPCAICtrl>() : nullptr; }
  static QmObjectChar* Body(QmNPCAICtrl* ctrl) {
    return ctrl && ctrl->objHandler ? ctrl->objHandler->CharObj() : nullptr;
  }
  // The step ids a script goes through while the frames run, each once in order.
  std::vector<int32_t> StepsRun(rt::Ref<QmNPCAICtrl> ctrl, double seconds) {
    std::vector<int32_t> seen;
    for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
      // Sampled once before each frame, so a step that begins and ends between two samples is
      // missed. Only direct repeats are dropped: steps 1, 1, 2, 1 give 1, 2, 1. The Ref turns
      // false when the visitor is destroyed, and the remaining frames then add nothing.
      if (ctrl && ctrl->cAIData && (seen.empty() || seen.back() != ctrl->cAIData->AIID)) seen.push_back(ctrl->cAIData->AIID);
      harness_.Step(1, kFrame);
    }
    return seen;
  }

  std::shared_ptr<Bodies> bodies = std::make_shared<Bodies>();
  std::shared_ptr<Walks> walks = std::make_shared<Walks>();
  std::shared_ptr<Windows> windows = std::make_shared<Windows>();
  QmNPCManager* manager = nullptr;
};

}  // namespace npc_test
