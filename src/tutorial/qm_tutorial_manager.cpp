/*
 * Runs the tutorial: it loads the scripted steps and their start conditions, decides when one may
 * start, and plays its steps as a task group. Awake calls Init, which loads the scripts before it
 * builds the conditions. A start then comes from a saved point, the active scene or an opening
 * window, and the paths that play a tutorial meet in PlayTutorialTask. That raises a gate of
 * global locks through StartTutorial, and FinishTutorial lowers it and wipes what was recorded.
 * While the gate is up, game code reports purchases, harvests and clicks through the recording
 * hooks.
 */
#include "tutorial/qm_tutorial_manager.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>

#include "context/client_data.h"
#include "context/field/qm_field_world.h"
#include "context/quest/cd_tutorial.h"
#include "context/user/cd_user.h"
#include "field/camera/qm_input_manager.h"
#include "field/camera/qm_panorama_manager.h"
#include "field/grid/constants.h"
#include "runtime/ui/widgets/ui_widget.h"
#include "field_overlay/qm_ui_panel_indicator_mgr.h"
#include "field/grid/qm_field_tile_mgr.h"
#include "field/placement/object_manager.h"
#include "field/placement/qm_flat_tile_ctrl.h"
#include "foundation/debug/qm_debug.h"
#include "foundation/task/qm_task_group.h"
#include "foundation/task/qm_task_steps.h"
#include "foundation/util/qm_bundle_name_type.h"
#include "foundation/util/qm_util_resources.h"
#include "gamedata/world/tutorial_data.h"
#include "gamedata/world/tutorial_reward.h"
#include "gamedata/world/tutorial_save_point.h"
#include "gamedata/world/tutorial_string.h"
#include "network/json/json_mapper.h"
#include "integration/qm_platform_mgr.h"
#include "network/local/qm_local_command_function.h"
#include "network/qm_network.h"
#include "offline/qm_local_requests.h"
#include "offline/qm_local_tutorial_messages.h"
#include "runtime/base/global_reset.h"
#include "runtime/base/members.h"
#include "runtime/engine/application.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/log.h"
#include "runtime/engine/scene_manager.h"
#include "runtime/engine/scene_queries.h"
#include "ui_base/kit/qm_ui_button.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "assets/qm_reset_stage.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/render/renderer.h"
#include "ui_base/framework/util/qm_util_tween_players.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui_base/kit/displays/qm_ui_achieve_alarm.h"
#include "ui_base/shared/qm_ui_game_status.h"
#include "tutorial/qm_task_tutorial_step.h"
#include "tutorial/qm_tutorial_guides.h"
#include "tutorial/qm_tutorial_seams.h"

using Quenmar::GameData::DBC_TutorialData;
using Quenmar::GameData::DBC_TutorialReward;
using Quenmar::GameData::DBC_TutorialSavePoint;
using Quenmar::GameData::DBC_TutorialString;

RT_ROOT_RECORD(QmTutorialManager, RT_FIELD(TutorialConditions_Data), RT_FIELD(IsAutoStart),
               RT_FIELD(SetComplete_MainRoom), RT_FIELD(OnSavePointTest), RT_FIELD(IsTutorialReady),
               RT_FIELD(Tab_Target), RT_FIELD(ShowResultPopup), RT_FIELD(ArrowIndicatorTemplate),
               RT_FIELD(Indicator_Drag), RT_FIELD(Indicator_Touch), RT_FIELD(Indicator_Hold),
               RT_FIELD(ClickMaskTemplate))
RT_COMPONENT(QmTutorialManager)
RT_ENUM_NAMES(TCompleteType, QM_ENUM_TCompleteType);

namespace {

// Handing out a reference to a function-local static means the maker exists on first use, whatever
// the initialization order of other globals, and can be assigned through the call.
QmTutorialManager::Maker& TheMaker() {
  static QmTutorialManager::Maker maker;
  return maker;
}

// Null when there is no user or the user has no tutorial progress, so callers have to test it.
CDTutorial* PlayerTutorial() {
  CDUser* me = ClientData::MyUser();
  return me ? me->Tutorial.get() : nullptr;
}

// Missing progress counts as not complete, which keeps window tutorials from starting and makes
// PlayTutorialTask show the click mask.
bool MainRoomComplete() {
  const CDTutorial* t = PlayerTutorial();
  return t && t->isTutorialComplete_MainRoom;
}

bool AllComplete() {
  const CDTutorial* t = PlayerTutorial();
  return t && t->isCompletedAllTutorial;
}

bool IsFriendHome() {
  const ObjectManager* objects = ObjectManager::instance();
  return objects && objects->isFriendHome();
}

void Reset() { QmTutorialManager::Reset(); }

}  // namespace

RT_GLOBAL_RESET(kQmResetStageUi + 8, "QmTutorialManager::Reset", &Reset)

std::string QmTutorialLoadedSceneName() { return rt::SceneManager::GetActiveScene().Name(); }

// ---- access and life

void QmTutorialManager::SetMaker(Maker maker) { TheMaker() = std::move(maker); }

// Returns the static state to its starting point, including the permission to create that
// OnApplicationQuit takes away. The window listener goes first, because it holds a raw pointer to
// the object about to be destroyed.
void QmTutorialManager::Reset() {
  if (QmTutorialManager* m = m_instance.Get()) {
    m->Unsubscribe();
    rt::Object::DestroyImmediate(m->GetGameObject());
  }
  m_instance = nullptr;
  m_IsAllowMake = true;
  TheMaker() = nullptr;
}

// Tries the cheapest source first: the known instance, then an object of the template's name in
// the scene, then the injected maker, and last the prefab. The result can be null, for instance
// while the application quits or before the asset bundle stage, so callers must test it.
QmTutorialManager* QmTutorialManager::GET() {
  if (QmTutorialManager* m = m_instance.Get()) return m;
  if (rt::GameObject* scene = rt::GameObject::Find(kTemplateName))
    if (auto* m = scene->GetComponent<QmTutorialManager>()) return m_instance = m, m;
  // This stands before both ways of creating a manager, so a late call during shutdown cannot
  // bring a new one to life.
  if (!m_IsAllowMake || rt::Application::IsQuitting()) return nullptr;
  if (TheMaker()) return TheMaker()();
  if (!rt::Application::IsPlaying() || !UIGameStatusSeam()->CurrentStatusIsAssetBundleAfter()) return nullptr;
  rt::GameObject* go = QmUtil::PrefabToGameObject(Constants::RESOURCE_ROOT_FOLDER + "/" + kTemplateName,
                                                  eBundleNameType::Singleton_TutorialManager);
  if (!go) return nullptr;
  go->SetName(kTemplateName);
  auto* m = go->GetComponent<QmTutorialManager>();
  // A prefab without the component is of no use here, and destroying it at once keeps a later Find
  // from meeting the leftover object.
  if (!m) {
    rt::Object::DestroyImmediate(go);
    return nullptr;
  }
  rt::Object::DontDestroyOnLoad(go);
  m_instance = m;
  return m;
}

void QmTutorialManager::Awake() {
  m_instance = this;
  // The callback captures this directly, so Unsubscribe has to run before the manager goes away;
  // Reset, OnDestroy and OnApplicationQuit each see to that.
  windowListener_ = QmUIWindow::AddWindowStateChanged(
      [this](QmUIWindow* window, eQmWindowType type, QmUIWindow::UIState prev, QmUIWindow::UIState next) {
        OnWindowStateChanged(window, type, prev, next);
      });
  Init();
}

void QmTutorialManager::OnEnable() { m_instance = this; }

void QmTutorialManager::Unsubscribe() {
  // An id of -1 means no subscription. Resetting it makes repeated calls harmless, which matters
  // because Reset unsubscribes and then triggers the destruction that may do so again.
  if (windowListener_ >= 0) QmUIWindow::RemoveWindowStateChanged(windowListener_);
  windowListener_ = -1;
}

void QmTutorialManager::OnDestroy() {
  Unsubscribe();
  // A second manager being destroyed must not clear the pointer to the one in use.
  if (m_instance.Get() == this) m_instance = nullptr;
}

void QmTutorialManager::OnApplicationQuit() {
  m_IsAllowMake = false;
  m_instance = nullptr;
  Unsubscribe();
}

void QmTutorialManager::Update() {
  // The result is recomputed in each Update while CheckFarms is set and keeps its last value once
  // it is cleared.
  if (CheckFarms) SetFarmsComplete = CheckPostion(farmsCoords);
}

// ---- loading

bool QmTutorialManager::Init() {
  // The order matters: BuildConditions writes base ids into the tutorials and steps that
  // LoadScripts has collected.
  LoadScripts();
  BuildConditions();
  return true;
}

void QmTutorialManager::LoadScripts() {
  TutorialStrings.clear();
  stringKeyList.clear();
  TutorialDict.clear();
  for (QmTutorialData* data : GetComponentsInChildren<QmTutorialData>(true)) {
    // FindTutorial searches the list being filled, so a later component with the same id is
    // neither loaded nor listed.
    if (FindTutorial(data->tutorialID)) continue;  // the first of an id wins
    data->Load();
    TutorialDict.emplace_back(data);
  }
  if (const DBC_TutorialString::List* rows = DBC_TutorialString::GetAll())
    for (const DBC_TutorialString* row : *rows) {
      TutorialStrings[row->TutorialStringId()] = row->Name();
      stringKeyList.push_back(row->TutorialStringId());
    }
  // Rewards and save points are read only while their maps are empty, whereas the strings and
  // tutorials above are rebuilt on every call.
  if (RewardDics.empty())
    if (const DBC_TutorialReward::List* rows = DBC_TutorialReward::GetAll())
      for (const DBC_TutorialReward* row : *rows)
        RewardDics[row->TutorialRewardId()] = "보상아이디 " + std::to_string(row->TutorialRewardId());
  if (SavePointIdDic.empty())
    if (const DBC_TutorialSavePoint::List* rows = DBC_TutorialSavePoint::GetAll())
      for (const DBC_TutorialSavePoint* row : *rows) SavePointIdDic[std::to_string(row->SavePointId())] = row;
}

// Merges two sources of start conditions, the template's JSON text and the data table, then
// derives from them the scene list, the window lookup and the base id of each loaded tutorial.
void QmTutorialManager::BuildConditions() {
  TutorialDBCDatas.clear();
  if (const DBC_TutorialData::List* rows = DBC_TutorialData::GetAll())
    TutorialDBCDatas.assign(rows->begin(), rows->end());
  // Every failure is logged, but only live play also raises the critical report. The callers
  // return with it, so a bad entry ends the whole build: the table rows, the two lookups and the
  // base ids below are then not processed.
  auto fail = [](const std::string& what) {
    rt::Debug::LogError("Tutorial conditions: " + what);
    if (QmNetwork::Kind == eQmNetworkKind::Orvik) QmDebug::Fabric_Critical_Exception("Tutorial conditions: {0}", what);
  };
  if (!TutorialConditions_Data.empty()) {
    TutorialConditions.clear();
    // Kept in their text order: the first condition whose range holds a tutorial names its base.
    const nlohmann::ordered_json conditions = nlohmann::ordered_json::parse(TutorialConditions_Data, nullptr, false);
    // Parsing runs with exceptions turned off, so malformed text arrives here as a discarded value
    // instead of a throw.
    if (conditions.is_discarded() || !conditions.is_object()) return fail("not a JSON object");
    for (const auto& [key, value] : conditions.items()) {
      std::string error;
      std::optional<TutorialOpenCondition> c =
          LitJsonDovrel::JsonMapper::ToObject<TutorialOpenCondition>(value.dump(), &error);
      if (!c) return fail(key + ": " + error);
      // Of several entries with the same base id the first is kept, and the later ones are dropped
      // without a message.
      if (!FindCondition(c->BaseTutorialID)) TutorialConditions.push_back(std::move(*c));
    }
  }
  for (const DBC_TutorialData* row : TutorialDBCDatas) {
    if (FindCondition(row->TutorialId())) continue;  // the template's condition wins
    TutorialOpenCondition c;
    c.BaseTutorialID = row->TutorialId();
    // Type 0 reads the start value as a scene name, and any other type reads it as a window type.
    // A row of type 0 with the value "MainRoom" therefore waits for that scene.
    if (row->TutorialStartType() == 0) {
      c.openCondition = TOpenCondition::OPEN_SCENE;
      c.SceneName = row->TutorialStartValue();
    } else {
      c.openCondition = TOpenCondition::OPEN_UI;
      c.UIWindowType = row->TutorialStartValue();
    }
    TutorialConditions.push_back(std::move(c));
  }
  TutorialCondition_OpenScene.clear();
  TutorialCondition_OpenUI.clear();
  for (const TutorialOpenCondition& c : TutorialConditions) {
    if (c.openCondition == TOpenCondition::OPEN_UI) {
      // emplace refuses a window type that is already present, so the first condition for a window
      // wins, and the friend home's base id is taken from that same winner.
      if (TutorialCondition_OpenUI.emplace(c.UIWindowType, c).second && c.UIWindowType == "Friend_home_main")
        BaseId_Friend_home_main = c.BaseTutorialID;
    } else if (c.openCondition == TOpenCondition::OPEN_SCENE) {
      const bool listed = std::any_of(TutorialCondition_OpenScene.begin(), TutorialCondition_OpenScene.end(),
                                      [&](const TutorialOpenCondition& s) { return s.BaseTutorialID == c.BaseTutorialID; });
      if (!listed) TutorialCondition_OpenScene.push_back(c);
    }
  }
  for (const rt::Ref<QmTutorialData>& ref : TutorialDict) {
    QmTutorialData* data = ref.Get();
    if (!data) continue;
    // Zero stays in place when no condition's range holds the tutorial. Clearing it first also
    // removes an id left by an earlier build.
    data->baseTutorialID = 0;
    for (const TutorialOpenCondition& c : TutorialConditions)
      if (c.Holds(data->tutorialID)) {
        data->baseTutorialID = c.BaseTutorialID;
        break;
      }
    // The steps carry their own copy of the base id, so it has to be written again whenever the
    // tutorial's id changes.
    for (auto& [id, step] : data->TutorialStepDic) step->TutorialBaseId = data->baseTutorialID;
  }
}

QmTutorialData* QmTutorialManager::FindTutorial(int32_t tutorialId) const {
  for (const rt::Ref<QmTutorialData>& ref : TutorialDict)
    if (QmTutorialData* data = ref.Get(); data && data->tutorialID == tutorialId) return data;
  return nullptr;
}

// The pointer leads into the TutorialConditions vector, so it must not be kept across a
// BuildConditions call, which can clear or grow that vector.
const TutorialOpenCondition* QmTutorialManager::FindCondition(int32_t baseId) const {
  for (const TutorialOpenCondition& c : TutorialConditions)
    if (c.BaseTutorialID == baseId) return &c;
  return nullptr;
}

// ---- start and resume

bool QmTutorialManager::CheckAutoStart() const {
  // The component's own switch outranks the progress check, so with it set the start goes ahead
  // even for a player who has completed everything.
  if (IsAutoStart) return true;
  if (AllComplete()) return false;
  const QmTutorialStartFromLogin& fromLogin = TutorialStartFromLoginSeam().Get();
  return fromLogin && fromLogin();
}

void QmTutorialManager::InitTutorial() {
  if (!CheckAutoStart()) return;
  // This happens before the run-once test below, so the main room is marked on each call that
  // passes CheckAutoStart and not just on the first.
  if (SetComplete_MainRoom)
    if (CDTutorial* t = PlayerTutorial()) t->isTutorialComplete_MainRoom = true;
  if (InitTutorial_Completed) return;
  // Set before anything is started, so a second call while a tutorial is already under way does
  // not start another.
  InitTutorial_Completed = true;
  if (!CheckSavedTutorial() && !TutorialCondition_OpenScene.empty()) CheckTutorial_OpenScene(QmTutorialLoadedSceneName());
}

// Picks up the main tutorial from the player's save point. A return of false lets InitTutorial try
// the scene's tutorial instead; this is the case when nothing is saved.
bool QmTutorialManager::CheckSavedTutorial() {
  const CDTutorial* progress = PlayerTutorial();
  const int32_t saved = progress ? progress->Saved_SavePointId : 0;
  const int32_t s = IsCorrectSavePoint(saved);
  if (s == 0) return false;
  const bool found = GetTutorialInfoBySavePointId(s, PlayTutorialID, PlayTutorialStepID);
  // Copied here because CheckPlayNextStepPossible overwrites PlayTutorialID, while the return
  // value needs the id that the lookup gave.
  const int32_t stepTutorialId = PlayTutorialID;
  // An unchanged save point was reached, so play continues with the step after it. A point moved
  // ahead by IsCorrectSavePoint has not been played yet, so the other branch starts at that
  // point's own step.
  if (s == saved) {
    if (found && PlayTutorialID != 0) {
      int32_t next = GetNextStepId(PlayTutorialStepID);
      // A tutorial whose save point is its first step restarts at that step.
      if (next - PlayTutorialID == 2) next -= 1;
      if (CheckPlayNextStepPossible(next)) {
        PlayTutorialStepID = next;
        PlayTutorialTask();
      }
    }
  } else if (found && PlayTutorialID != 0 && CheckPlayNextStepPossible(PlayTutorialStepID)) {
    PlayTutorialTask();
  }
  return !(found && stepTutorialId == 0);
}

void QmTutorialManager::CheckTutorial_OpenScene(const std::string& sceneName) {
  if (sceneName == "MainRoom" && MainRoomComplete()) return;
  // Only the first condition naming the scene is started; if its base is already complete, later
  // conditions for the same scene are not tried.
  for (const TutorialOpenCondition& c : TutorialCondition_OpenScene)
    if (c.SceneName == sceneName) {
      StartRoutine(CheckStartTutorial(c.BaseTutorialID));
      return;
    }
}

void QmTutorialManager::OnWindowStateChanged(QmUIWindow*, eQmWindowType winType, QmUIWindow::UIState,
                                             QmUIWindow::UIState newState) {
  // Both the opening animation and the shown state count, so one opening can pass twice;
  // lastWindowType in CheckTutorial_OpenUI swallows the repeat.
  if (newState != QmUIWindow::UIState::ShowAction && newState != QmUIWindow::UIState::Show) return;
  // Window tutorials wait until the main room is complete, and they never interrupt a tutorial
  // that is running.
  if (Constants::IsStartTutorial || !MainRoomComplete() || AllComplete()) return;
  switch (winType) {
    case eQmWindowType::Request_main:
    case eQmWindowType::Request_Ready: return;  // those windows ask themselves
    case eQmWindowType::Dressroom_main: {
      const ObjectManager* objects = ObjectManager::instance();
      if (!objects || objects->CurFieldType() != FieldType::Dovrel) return;
      break;
    }
    case eQmWindowType::Guestbook_user_write: {
      const QmTutorialGuestBookWriteMode& writing = TutorialGuestBookWriteModeSeam().Get();
      if (!writing || !writing()) return;
      break;
    }
    default: break;
  }
  // The enum's name is the lookup key, so a condition's UIWindowType must be spelled exactly like
  // the enumerator. A value without a name is ignored.
  if (const char* name = rt::EnumName(winType)) CheckTutorial_OpenUI(name);
}

void QmTutorialManager::CheckTutorial_OpenUI(const std::string& type) {
  if (type == lastWindowType) return;
  // Remembered before the lookup, so even a window without a tutorial counts as the last one.
  // Opening the same window again asks nothing until a different type has come through here.
  lastWindowType = type;
  auto it = TutorialCondition_OpenUI.find(type);
  // A friend tutorial starts only in a friend's home, and the others only outside one.
  if (it == TutorialCondition_OpenUI.end() || it->second.isFriendTutorial != IsFriendHome()) return;
  StartRoutine(CheckStartTutorial_UI(it->second.BaseTutorialID));
}

rt::Routine QmTutorialManager::CheckStartTutorial(int32_t TutorialBaseID) { return StartBase(TutorialBaseID, false); }

rt::Routine QmTutorialManager::CheckStartTutorial_UI(int32_t TutorialBaseID) { return StartBase(TutorialBaseID, true); }

// Shared by the scene and window starts. Live play decides from the conditions at hand, while the
// local mode sends a request and leaves the start to OnResCheckTutorial. Without progress data the
// base counts as not done.
rt::Routine QmTutorialManager::StartBase(int32_t baseId, bool isWindow) {
  const CDTutorial* progress = PlayerTutorial();
  const bool done = progress && progress->CheckTutorialBaseComplete(baseId);
  if (QmNetwork::Kind == eQmNetworkKind::Orvik) {  // live play; the local mode asks its server side
    if (const TutorialOpenCondition* c = FindCondition(baseId); c && !done) {
      // The start is logged only for the main tutorial when a scene opens it, not when a window
      // does.
      if (!isWindow && baseId == MainTutorialBaseID)
        if (QmPlatformMgr* platform = QmPlatformMgr::Get()) platform->Write_ActionLog(eActionLog::TutorialStart, "", "", "");
      PlayBase(*c, isWindow);
    }
  } else if (!done) {
    // The local mode asks its own server side; only its answer starts the base.
    auto request = std::make_shared<REQ_TutorialStartCheck>();
    request->TutorialBaseID = baseId;
    rt::RoutineHandle answer;
    if (QmNetwork* network = QmNetwork::Get()) {
      // The answer can arrive after the manager is destroyed, so the callback holds a reference it
      // can test instead of the bare this.
      rt::Ref<QmTutorialManager> self(this);
      answer = network->Request<RES_TutorialStartCheck>(
          request, QmCommandEvent<RES_TutorialStartCheck, EventArgs>(
                       [self](Ref_CmdResult code, RES_TutorialStartCheck& res, const EventArgs&) {
                         if (QmTutorialManager* m = self.Get()) m->OnResCheckTutorial(static_cast<int32_t>(code), res);
                         return eCommonResponse::NextExecute;
                       }));
    }
    while (answer.IsRunning()) co_await rt::NextFrame{};
  }
  co_await rt::NextFrame{};
}

// Starts a condition's tutorial at its first step, whose id is the tutorial id plus one: 1000
// begins at 1001.
void QmTutorialManager::PlayBase(const TutorialOpenCondition& c, bool resumeTest) {
  const CDTutorial* progress = PlayerTutorial();
  const int32_t first = c.StartTutorialId + 1;
  const QmTutorialData* data = FindTutorial(c.StartTutorialId);
  // A start naming no loaded step would raise the gate with nothing to lower it: refused.
  if (!data || !data->Step(first)) {
    rt::Debug::LogWarning("Tutorial base " + std::to_string(c.BaseTutorialID) + " names no loaded tutorial " +
                          std::to_string(c.StartTutorialId));
    return;
  }
  auto* save = dynamic_cast<const QmTask_TutorialStep_SavePoint*>(data->Step(first));
  // For a window start whose opening save point is already complete, the tutorial is not replayed;
  // only the save point step that follows is run, to record the finish.
  if (resumeTest && save && progress && progress->CheckSavePointComplete(save->SavePointId)) {
    SaveFinishSavePoint(save->SavePointId);
    return;
  }
  PlayTutorialID = c.StartTutorialId;
  PlayTutorialStepID = first;
  PlayTutorialTask();
}

// ---- playing and saving

void QmTutorialManager::PlayTutorialTask() {
  StartTutorial();
  if (!MainRoomComplete()) ShowClickMask();
  // This also discards the group of a tutorial that is still playing, even when the empty-script
  // branch below ends the run straight away.
  QmTaskGroup* group = MakeTutorialGroup();
  if (TutorialDict.empty()) {
    // A client without scripts counts as finished.
    FinishTutorial();
    if (CDTutorial* t = PlayerTutorial()) {
      t->isTutorialComplete_MainRoom = true;
      t->isCompletedAllTutorial = true;
    }
    return;
  }
  if (!group) return;
  // lower_bound starts at the requested step and follows the ids upward: with steps 1001 to 1005
  // and a start at 1003, the group gets 1003, 1004 and 1005.
  if (group->Begin(kGroupKey))
    if (const QmTutorialData* data = FindTutorial(PlayTutorialID))
      for (auto it = data->TutorialStepDic.lower_bound(PlayTutorialStepID); it != data->TutorialStepDic.end(); ++it)
        group->AddTaskAtLast(it->second);
  // A group that runs out of steps with the gate still raised (no finishing save point among
  // them) lowers it, so touches are never left locked; a step that started another group
  // hands the gate on to it.
  rt::Ref<QmTutorialManager> self(this);
  rt::Ref<QmTaskGroup> played(group);
  group->AddTaskAtLast(std::make_shared<QmTask_ExecuteFunc>(
      0, "TutorialGroupEnd", std::vector<QmTask_Base::Void_Func>{[self, played] {
        QmTutorialManager* m = self.Get();
        if (m && m->TutorialTaskGroup.Get() == played.Get() && Constants::IsStartTutorial) m->FinishTutorial();
      }}));
  group->Play(kGroupKey);
}

// Also sets PlayTutorialID, even when the answer is false. The division drops the last two digits,
// so 1203 gives 1200, and the steps of tutorial 1200 must keep ids from 1201 to 1299.
bool QmTutorialManager::CheckPlayNextStepPossible(int32_t mStepID) {
  PlayTutorialID = mStepID / 100 * 100;
  const QmTutorialData* data = FindTutorial(PlayTutorialID);
  return data && data->Step(mStepID);
}

int32_t QmTutorialManager::GetNextStepId(int32_t currentStepID) const {
  const QmTutorialData* data = FindTutorial(currentStepID / 100 * 100);
  QmTask_TutorialStep* step = data ? data->Step(currentStepID) : nullptr;
  if (!step) return 0;
  // A save point step names its successor itself and can so lead into another tutorial. Other
  // steps simply add one, without testing that the step exists; CheckPlayNextStepPossible does
  // that.
  if (auto* save = dynamic_cast<QmTask_TutorialStep_SavePoint*>(step)) return save->Next_StepId;
  return currentStepID + 1;
}

bool QmTutorialManager::GetTutorialInfoBySavePointId(int32_t savePointId, int32_t& tutorialId, int32_t& stepId) const {
  // Both outputs are cleared first, so a failed search leaves zeros and not the values of an
  // earlier one.
  tutorialId = 0;
  stepId = 0;
  for (const rt::Ref<QmTutorialData>& ref : TutorialDict) {
    const QmTutorialData* data = ref.Get();
    if (!data) continue;
    // The search stops at the first tutorial of another base, so the main tutorials have to come
    // first in TutorialDict, and BuildConditions must have set their base ids.
    if (data->baseTutorialID != MainTutorialBaseID) break;  // only the main tutorial resumes
    for (const auto& [id, step] : data->TutorialStepDic)
      if (step->SavePointId == savePointId) {
        tutorialId = step->TutorialId;
        stepId = step->TutorialStepId;
        return true;
      }
  }
  return false;
}

std::vector<int32_t> QmTutorialManager::SortedSavePoints() const {
  std::vector<int32_t> ids;
  ids.reserve(SavePointIdDic.size());
  for (const auto& [key, row] : SavePointIdDic) ids.push_back(row->SavePointId());
  // The map's keys are text, where "10" sorts before "9", so the numeric ids are sorted separately
  // to give the order in which save points follow each other.
  std::sort(ids.begin(), ids.end());
  return ids;
}

int32_t QmTutorialManager::GetNextSavePoint(int32_t spid) const {
  const std::vector<int32_t> ids = SortedSavePoints();
  // upper_bound finds the first id strictly above spid, which itself need not exist. With 10, 20
  // and 30, both 10 and 15 give 20, while 30 gives 0 for none.
  auto it = std::upper_bound(ids.begin(), ids.end(), spid);
  return it == ids.end() ? 0 : *it;
}

// Moves a saved point on by one when a step carrying it is marked IgnoreNextSteps. With points 20
// and 30, a marked 20 becomes 30; the highest point has no successor and stays.
int32_t QmTutorialManager::IsCorrectSavePoint(int32_t spid) const {
  // Nothing saved stays nothing, even where a step without a save point skips ahead.
  if (spid == 0) return 0;
  for (const rt::Ref<QmTutorialData>& ref : TutorialDict) {
    const QmTutorialData* data = ref.Get();
    if (!data) continue;
    for (const auto& [id, step] : data->TutorialStepDic)
      if (step->SavePointId == spid && step->IgnoreNextSteps) {
        const int32_t next = GetNextSavePoint(spid);
        return next == 0 ? spid : next;
      }
  }
  return spid;
}

QmTask_TutorialStep_SavePoint* QmTutorialManager::GetNextSavePointStep(int32_t spid) const {
  const int32_t next = GetNextSavePoint(spid);
  if (next == 0) return nullptr;
  for (const rt::Ref<QmTutorialData>& ref : TutorialDict) {
    const QmTutorialData* data = ref.Get();
    // The next save point counts only inside a tutorial that also holds spid, so the search does
    // not run on into an unrelated tutorial.
    if (!data || !data->HasStepWithSavePoint(spid)) continue;
    if (QmTask_TutorialStep_SavePoint* step = data->SavePointStep(next)) return step;
  }
  return nullptr;
}

// PlayTutorialTask's closing step compares its own group with TutorialTaskGroup, so a replaced
// group no longer lowers the gate of its successor.
QmTaskGroup* QmTutorialManager::MakeTutorialGroup() {
  // One tutorial plays at a time: a jump from a step replaces the group the step runs in, which
  // goes at the end of the frame (the step itself is then waiting for its next frame).
  if (QmTaskGroup* old = TutorialTaskGroup.Get()) rt::Object::Destroy(old->GetGameObject());
  QmTaskGroup* group = QmTaskGroup::MakeTaskGroup(kGroupKey, nullptr, true);
  TutorialTaskGroup = group;
  return group;
}

// Runs just the save point step that follows the given one. It does not raise the gate itself, and
// when no such step exists the group plays without one.
void QmTutorialManager::SaveFinishSavePoint(int32_t savePointId) {
  QmTaskGroup* group = MakeTutorialGroup();
  if (!group || !group->Begin(kGroupKey)) return;
  if (QmTask_TutorialStep_SavePoint* step = GetNextSavePointStep(savePointId))
    group->AddTaskAtLast(step->shared_from_this());
  group->Play(kGroupKey);
}

// ---- the gate

void QmTutorialManager::StartTutorial() {
  Constants::IsStartTutorial = true;
  Constants::TUTO_LOCK_CAMERADRAG = true;
  Constants::TUTO_LOCK_UISCROLL = true;
  QmInputManager::SetStopTouch(true);
  // The craft slider is reached through a replaceable function that may be unset, in which case it
  // is left as it is.
  if (const QmTutorialCraftSliderActive& slider = TutorialCraftSliderSeam().Get()) slider(false);
  LockItemDrag = true;
  Lock_UI_Open = true;
  IsStopClick = true;
}

// Lowers the gate, and only then lets the achievement alarm and the panorama go ahead. It can be
// called without a tutorial running, as it just writes the idle values.
void QmTutorialManager::FinishTutorial() {
  Constants::IsStartTutorial = false;
  Constants::TUTO_LOCK_CAMERADRAG = false;
  Constants::TUTO_LOCK_UISCROLL = false;
  QmInputManager::SetStopTouch(false);
  if (const QmTutorialCraftSliderActive& slider = TutorialCraftSliderSeam().Get()) slider(true);
  LockItemDrag = false;
  Lock_UI_Open = false;
  IsStopClick = false;
  if (QmUIAchieveAlarm* alarm = QmUIAchieveAlarm::instance()) alarm->CheckAlarmAfterTutorial();
  if (QmPanoramaManager* panorama = QmPanoramaManager::GET()) panorama->SetStartPanorama();
  // The recorded actions are cleared so that the next tutorial's steps do not take an old
  // purchase, harvest or click for a new one.
  TouchedItemId = LongTouchedItemId = BuyItemId = SellItemId = Farm_ItemId = 0;
  HarvestOne_ItemId = Harvest_Now_ItemId = BuyFarmCount = Crops_Plants_Count = Harvest_Item_Count = 0;
  Drop_TargetId = 0;
  Click_Button_Name.clear();
  Click_Target_Button_Name.clear();
  TargetTileCoord = TileCoord(0, 0);
  TargetItemId = 0;
  OnCameraMoving = false;
  CharSeat_Complete = false;
  RemoveClickMask();
  ResetButtons();
}

void QmTutorialManager::ShowClickMask() {
  // The mask is built once and then only shown again. HideClickMask keeps it for reuse, while
  // RemoveClickMask destroys it, so the next call builds a new one.
  if (!ClickMask) {
    rt::GameObject* mask = QmUtil::PrefabToGameObject(Constants::RESOURCE_ROOT_FOLDER + "/" + ClickMaskTemplate,
                                                       eBundleNameType::Singleton_TutorialManager);
    if (!mask) return;
    if (QmUIGlobalWindowMgr* ui = QmUIGlobalWindowMgr::Get())
      if (rt::Camera* camera = ui->HudCamera.Get()) mask->SetParent(camera->GetGameObject(), false);
    ClickMask = mask;
  }
  ClickMask->SetActive(true);
}

// Takes a field position and converts it to UI space, whereas AddArrow expects a position that is
// already converted. Types other than TAP, HOLD and ARROW give null.
rt::GameObject* QmTutorialManager::ShowArrow(rt::Vector3 pos, const std::string& name, TArrowType type) {
  const std::string* tpl = type == TArrowType::TAP    ? &Indicator_Touch
                           : type == TArrowType::HOLD ? &Indicator_Hold
                           : type == TArrowType::ARROW ? &ArrowIndicatorTemplate
                                                       : nullptr;
  if (!tpl) return nullptr;
  rt::GameObject* parent = nullptr;
  if (QmUIGlobalWindowMgr* ui = QmUIGlobalWindowMgr::Get())
    if (rt::Camera* camera = ui->HudCamera.Get()) parent = camera->GetGameObject();
  rt::GameObject* arrow = AddArrow(QmUtil::CalcWorldToNgui(pos), *tpl, parent);
  if (!arrow) return nullptr;
  // The old arrow of this name goes only after the new one exists, so a prefab that fails to load
  // leaves the old arrow on screen.
  ClearArrow(name);
  ArrowObjectList[name] = arrow;
  return arrow;
}

rt::GameObject* QmTutorialManager::AddArrow(rt::Vector3 position, const std::string& templateName, rt::GameObject* parent) {
  rt::GameObject* arrow = QmUtil::PrefabToGameObject(Constants::RESOURCE_ROOT_FOLDER + "/" + templateName,
                                                     eBundleNameType::Singleton_TutorialManager);
  if (!arrow) return nullptr;
  if (parent) arrow->SetParent(parent, false);
  // Set after the parent, so that the parent's own placement does not shift the arrow.
  arrow->GetTransform()->SetPosition(position);
  return arrow;
}

void QmTutorialManager::ClearArrow(const std::string& name) {
  auto it = ArrowObjectList.find(name);
  if (it == ArrowObjectList.end()) return;
  if (rt::GameObject* arrow = it->second.Get()) rt::Object::Destroy(arrow);
  // The entry is erased even when its arrow has already been destroyed elsewhere, so no dead names
  // pile up.
  ArrowObjectList.erase(it);
}

void QmTutorialManager::ClearArrow(const std::string& name, int32_t arrowTargetType) {
  // Only arrows that point into the field are cleared here; for targets in the UI the call does
  // nothing.
  if (arrowTargetType == static_cast<int32_t>(TArrowTargetType::FIELD_COORD) ||
      arrowTargetType == static_cast<int32_t>(TArrowTargetType::FIELD_OBJECT))
    ClearArrow(name);
}

std::vector<std::string> QmTutorialManager::GetArrowKeys(int32_t tutorialId) const {
  std::vector<std::string> keys;
  if (const QmTutorialData* data = FindTutorial(tutorialId))
    for (const auto& [id, step] : data->TutorialStepDic)
      if (step->TutorialType == "QmTask_TutorialStep_Arrow")
        if (const std::string* key = step->ArrowKey()) keys.push_back(*key);
  return keys;
}

void QmTutorialManager::SetFlatTile(TileCoord startCoord, int32_t sizeX, int32_t sizeY) {
  FlatTileColor = rt::Color(1.0f, 0.84705883f, 0.1882353f, 0.54901963f);
  // The marker is created on first use and kept; HideFlatTile only switches it off, and a later
  // call moves, resizes and shows the same one.
  if (!flatTile) {
    // The marker's tree comes from the field's own footprint builder.
    rt::GameObject* go = MakeFlatTileTemplate();
    FlatTileCtrl* marker = go ? go->GetComponentInChildren<FlatTileCtrl>(true) : nullptr;
    if (!marker) {
      if (go) rt::Object::DestroyImmediate(go);
      return;
    }
    flatTile = marker;
  }
  FlatTileCtrl* marker = flatTile.Get();
  marker->IsForTutorialArrow = true;
  marker->GetTransform()->SetParent(GetTransform(), false);
  // Without a tile manager the marker keeps its last position but is still resized and shown.
  if (QmFieldTileMgr* tiles = QmFieldTileMgr::Get())
    marker->GetTransform()->SetLocalPosition(tiles->GetWorldPosByTileCoord(startCoord, eQmFieldZValue::Zero));
  marker->Setfurniture(nullptr);
  if (rt::MeshRenderer* renderer = marker->GetComponent<rt::MeshRenderer>()) renderer->SetSortingLayerName("Field");
  // The sizes go in with Y first and one added to each: sizeX 2 and sizeY 0 are passed as 1 and 3.
  marker->SetFlatTile(eQmFieldObjectKind::Furniture_Floor, sizeY + 1, sizeX + 1);
  marker->SetColor(FlatTileColor);
  marker->GetGameObject()->SetActive(true);
}

void QmTutorialManager::HideFlatTile() {
  if (FlatTileCtrl* marker = flatTile.Get()) marker->GetGameObject()->SetActive(false);
}

void QmTutorialManager::ClearAllArrows() {
  for (auto& [name, ref] : ArrowObjectList)
    if (rt::GameObject* arrow = ref.Get()) rt::Object::Destroy(arrow);
  ArrowObjectList.clear();
}

void QmTutorialManager::HideClickMask() {
  if (rt::GameObject* mask = ClickMask.Get()) mask->SetActive(false);
}

void QmTutorialManager::RemoveClickMask() {
  if (rt::GameObject* mask = ClickMask.Get()) rt::Object::Destroy(mask);
  ClickMask = nullptr;
}

void QmTutorialManager::AddDisabledButton(QmUIButton* button) {
  if (!button) return;
  button->SetIsEnabled(false);
  // A button is listed once however often it is disabled. Whether it was enabled before is not
  // stored, so ResetButtons enables every listed button that still exists.
  for (const rt::Ref<QmUIButton>& ref : disabledButtons)
    if (ref.Get() == button) return;
  disabledButtons.emplace_back(button);
}

void QmTutorialManager::SetDisableButtons() {
  for (QmUIButton* button : rt::FindObjectsOfType<QmUIButton>()) AddDisabledButton(button);
}

void QmTutorialManager::ResetButtons() {
  // A button destroyed meanwhile is skipped; the others come back.
  for (const rt::Ref<QmUIButton>& ref : disabledButtons)
    if (QmUIButton* button = ref.Get()) button->SetIsEnabled(true);
  disabledButtons.clear();
}

bool QmTutorialManager::CheckPostion(const std::vector<TileCoord>& coords) const {
  // An empty request counts as not met; otherwise the loop below would find nothing missing and
  // report success at once.
  if (coords.empty()) return false;
  for (const TileCoord& c : coords)
    if (std::find(Field_FarmCoords.begin(), Field_FarmCoords.end(), c) == Field_FarmCoords.end()) return false;
  return true;
}

// ---- recording hooks

void QmTutorialManager::CheckTutorialItemSell(int32_t itemId) {
  if (Constants::IsStartTutorial) SellItemId = itemId;
}
void QmTutorialManager::CheckTutorialItemBuy(int32_t itemId) {
  if (Constants::IsStartTutorial) BuyItemId = itemId;
}
void QmTutorialManager::CheckTutorialItemFarming(int32_t farmId) {
  if (!Constants::IsStartTutorial) return;
  Farm_ItemId = farmId;
  // The id shows the latest planting, while the counter adds up all of them until FinishTutorial
  // sets it to zero.
  ++Crops_Plants_Count;
}
void QmTutorialManager::CheckTutorialItemHarvestOne(int32_t itemId) {
  if (!Constants::IsStartTutorial) return;
  HarvestOne_ItemId = itemId;
  ++Harvest_Item_Count;
}
void QmTutorialManager::CheckTutorialItemHarvestNow(int32_t itemId) {
  if (Constants::IsStartTutorial) Harvest_Now_ItemId = itemId;
}
void QmTutorialManager::CheckTutorialFarmBuy(int32_t itemId, int32_t count, TileCoord placedTile) {
  if (!Constants::IsStartTutorial || itemId != Constants::Farm_Id) return;
  // The count is added in full, but one tile is recorded per call: a count of 3 raises
  // BuyFarmCount by 3 and Field_FarmCoords by one entry.
  BuyFarmCount += count;
  Field_FarmCoords.push_back(placedTile);
}
void QmTutorialManager::CheckTutorial_ButtonClick(const std::string& objectName) {
  if (Constants::IsStartTutorial) Click_Button_Name = objectName;
}
void QmTutorialManager::SetResStatus(const rt::TypeInfo* resType, int32_t cmdResult) {
  // A result other than 200 clears the stored type, so an earlier success cannot be mistaken for
  // the latest response. Unlike the hooks above, this also records outside a tutorial.
  CheckResType = cmdResult == 200 ? resType : nullptr;
}

// ---- authoring

int32_t QmTutorialManager::GetTutorialDataId() const {
  // Tries 1000, 1100, 1200 and so on and takes the first free id, so a gap is filled before the
  // end is extended. The spacing of 100 matches the way step ids are traced back to their
  // tutorial.
  int32_t id = 1000;
  while (FindTutorial(id)) id += 100;
  return id;
}

QmTutorialData* QmTutorialManager::AddTutorialData() {
  const int32_t id = GetTutorialDataId();
  rt::GameObject* child = rt::GameObject::Create("Tutorial_" + std::to_string(id));
  // Being a child of the manager is what lets LoadScripts find the new tutorial when it next
  // rebuilds the list.
  child->GetTransform()->SetParent(GetGameObject()->GetTransform(), false);
  auto* data = child->AddComponent<QmTutorialData>();
  data->tutorialID = id;
  TutorialDict.emplace_back(data);
  return data;
}

std::vector<QmTutorialData*> QmTutorialManager::GetTutorialDataList() const {
  std::vector<QmTutorialData*> list;
  // Destroyed tutorials are skipped, so the list can be shorter than TutorialDict.
  for (const rt::Ref<QmTutorialData>& ref : TutorialDict)
    if (QmTutorialData* data = ref.Get()) list.push_back(data);
  return list;
}

int32_t QmTutorialManager::GetTutorialStepID(int32_t tutorialID) const {
  const QmTutorialData* data = FindTutorial(tutorialID);
  // Looks for the first free step id: with 1001 to 1003 taken it gives 1004, and a gap lower down
  // is used first. An unknown tutorial simply gives its id plus one.
  int32_t id = tutorialID + 1;
  while (data && data->Step(id)) ++id;
  return id;
}
