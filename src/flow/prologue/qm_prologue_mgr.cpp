/*
 * Runs a story as a list of steps: each step shows its own copy of an animation, and a touch or
 * the animation's end leads on to the next. Status changes enter through the two OnStatus
 * functions, which load the copies and the window before anything plays. At one chosen step the
 * story gives way to account creation; afterwards the same manager goes on from the step it
 * remembers. A loading step, or a direct load when none has run, brings up the home, and the last
 * task destroys the manager. Fast-forward and the skip question both work through the global time
 * scale, so the paths that leave a step also reset it.
 */
#include "flow/prologue/qm_prologue_mgr.h"

#include <algorithm>

#include "characters/qm_camera.h"
#include "characters/qm_characters.h"
#include "skeletal/skeleton/animation.h"
#include "skeletal/skeleton/skeleton.h"
#include "skeletal/skeleton/skeleton_data.h"
#include "context/character/cd_account_create.h"
#include "context/character/cd_char.h"
#include "flow/managers/qm_global_time_mgr.h"
#include "flow/managers/qm_global_user_mgr.h"
#include "flow/managers/qm_ng_word_mgr.h"
#include "flow/qm_flow_steps.h"
#include "flow/qm_global_game_status_mgr.h"
#include "foundation/task/qm_task_steps.h"
#include "foundation/task/qm_task_window_steps.h"
#include "gamedata/world/npc_data.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "foundation/util/qm_bundle_name_type.h"
#include "foundation/util/qm_util_resources.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/tables/ref_message_box.h"
#include "requests/qm_request.h"
#include "runtime/base/members.h"
#include "runtime/engine/application.h"
#include "runtime/engine/assets/asset.h"
#include "runtime/engine/assets/resources.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/input/input.h"
#include "runtime/engine/log.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/render/renderer.h"
#include "runtime/engine/transform.h"
#include "runtime/engine/scene_queries.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/time.h"
#include "runtime/ui/events/ui_camera.h"
#include "ui_base/framework/handlers/qm_ui_widget_handlers.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/shared/qm_util_tween.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui_base/framework/window_manager/qm_ui_window_data.h"
#include "ui/windows/qm_ui_window_developer.h"
#include "ui/windows/qm_ui_window_prologue.h"
#include "assets/qm_reset_stage.h"

RT_ROOT_RECORD(QmPrologueAnim, RT_FIELD(SkelAnimList))
RT_COMPONENT(QmPrologueAnim)
RT_ROOT_RECORD(QmPrologueStep, RT_FIELD(m_PrologueAnim), RT_FIELD(m_AnimName), RT_FIELD(m_NextType),
               RT_FIELD(m_TouchBlockType), RT_FIELD(m_CustomTouchBlockTime), RT_FIELD(m_isLoading),
               RT_FIELD(m_NpcID))
RT_ROOT_RECORD(QmPrologueMgr, RT_FIELD(m_tk2dCamera), RT_FIELD(m_uiCamera), RT_FIELD(m_PrologueWindowPrefab),
               RT_FIELD(m_CreateAccountStepNumber), RT_FIELD(m_StepList), RT_FIELD(m_CharPosSlotName),
               RT_FIELD(m_NpcPosSlotName), RT_FIELD(m_UseSkip), RT_FIELD(m_SkipTimeScale),
               RT_FIELD(m_FadeSUIEventHandler))
RT_COMPONENT(QmPrologueMgr)

namespace {

// Seconds a press must last before it counts as a hold and starts fast-forward. The test is
// strictly greater: a press at 10.00 s is still a tap at 10.10 s and a hold at 10.20 s.
constexpr float kHoldSeconds = 0.15f;

// Reads the status without creating the status manager. With no manager the answer is None, so
// comparisons with the prologue states simply fail.
eQmGameStatus Status() {
  return QmGlobalGameStatusMgr::IsInstancing() ? QmGlobalGameStatusMgr::Get()->CurrentStatus()
                                               : eQmGameStatus::None;
}

}  // namespace

// ---- QmPrologueAnim ----

QmPrologueAnim::QmPrologueAnim() = default;
QmPrologueAnim::~QmPrologueAnim() = default;

void QmPrologueAnim::Awake() {
  InitAnimControl();
  int depth = 1000;
  SetSpriteDepth("Field", depth);
}

// Reached from Awake and again from PlayPrologueStep, whichever comes first. The flag matters
// because a second pass would append another control for each skeleton, and the animation would
// then be driven twice.
void QmPrologueAnim::InitAnimControl() {
  if (m_isInit) return;
  m_isInit = true;
  for (const rt::Ref<QmSpine::SkeletonAnimation>& skeleton : SkelAnimList) {
    auto control = std::make_unique<QmSkelAnimControl>();
    control->InitAnimControl(this, skeleton.Get(), nullptr);
    m_SkelAnimControlList.push_back(std::move(control));
  }
}

void QmPrologueAnim::OnEnable() {
  for (const auto& control : m_SkelAnimControlList) control->OnOwnerEnable();
}

void QmPrologueAnim::OnDisable() {
  for (const auto& control : m_SkelAnimControlList) control->OnOwnerDisable();
}

// The completion handler is disconnected before the controls hear that their owner is going, so
// nothing they do while ending can call back into the manager.
void QmPrologueAnim::OnDestroy() {
  m_completeConnection.Disconnect();
  for (const auto& control : m_SkelAnimControlList) control->OnOwnerDestroy();
}

void QmPrologueAnim::Update() {
  for (const auto& control : m_SkelAnimControlList) control->UpdateEffectTransform();
}

// The first skeleton speaks for the whole picture: its end counts as the step's end and its slots
// give the positions. Null when the list is empty, which callers check.
QmSkelAnimControl* QmPrologueAnim::GetSkelAnimControl() {
  return m_SkelAnimControlList.empty() ? nullptr : m_SkelAnimControlList.front().get();
}

rt::Vector3 QmPrologueAnim::GetLossyScale() { return GetTransform()->LossyScale(); }
rt::Vector3 QmPrologueAnim::GetLocalScale() { return GetTransform()->LocalScale(); }
void QmPrologueAnim::SetLocalScale(rt::Vector3 scale, bool) { GetTransform()->SetLocalScale(scale); }

void QmPrologueAnim::SetAniState(const std::string& name) {
  // Game time plays them: fast-forward and the skip question's pause reach the skeletons.
  for (const auto& control : m_SkelAnimControlList)
    control->SetAniState(name, QmSkelAnimControl::ePlayType::AutoSetting, true, true, {}, true);
}

// Holds one handler at a time; a new one replaces the old. Without a skeleton nothing is connected
// and the handler is dropped.
void QmPrologueAnim::SetEventAniComplete(std::function<void()> handler) {
  m_completeConnection.Disconnect();
  if (QmSkelAnimControl* first = GetSkelAnimControl())
    m_completeConnection = first->OnAniComplete.Connect(std::move(handler));
}

void QmPrologueAnim::RemoveEventAniComplete() { m_completeConnection.Disconnect(); }

// Finds where a slot stands at the start of the named animation. The zero vector is the answer for
// an empty slot name, for no skeleton and for a slot that is not found, so a caller cannot tell
// these from a slot at the origin. It changes the live pose, so PlayPrologueStep calls it before
// it starts the animation.
rt::Vector3 QmPrologueAnim::GetSlotPosition(const std::string& slotName, const std::string& aniName) {
  QmSkelAnimControl* first = GetSkelAnimControl();
  if (slotName.empty()) return {};  // no slot named: none to find (the finder refuses empty names)
  // Asked before the step's first frame: the skeleton is posed at the animation's start first.
  QmSpine::SkeletonAnimation* shown = first ? first->SkelFront : nullptr;
  if (QmSpine::Skeleton* pose = shown ? shown->skeleton() : nullptr; pose && pose->Data()) {
    // The order counts: back to the setup pose so nothing of an earlier pose remains, then the
    // animation's keys at time 0, then the world transforms, which are computed from the local
    // values just set. An unknown animation name leaves the setup pose.
    pose->SetToSetupPose();
    if (std::shared_ptr<QmSpine::Animation> animation = pose->Data()->FindAnimation(aniName))
      animation->Apply(*pose, 0, 0, false, nullptr);
    pose->UpdateWorldTransform();
  }
  rt::Vector3 position;
  rt::Quaternion rotation;
  if (!first || !first->GetSlotTransform(slotName, {}, position, rotation)) return {};
  return position;
}

// Hands out consecutive sorting orders and leaves `depth` at the next free one. From 1000, with
// two skeletons of three renderers each, the back is 1000, the renderers take 1001 to 1006, the
// front is 1007 and `depth` ends at 1008. Effects receive the back and front values, so they can
// be placed behind or before all the skeletons. Inactive renderers are numbered too.
void QmPrologueAnim::SetSpriteDepth(const std::string& layer, int& depth) {
  m_backDepth = depth++;
  for (const rt::Ref<QmSpine::SkeletonAnimation>& skeleton : SkelAnimList)
    if (skeleton)
      for (rt::Renderer* r : skeleton->GetGameObject()->GetComponentsInChildren<rt::Renderer>(true)) {
        r->SetSortingLayerName(layer);
        r->SetSortingOrder(depth++);
      }
  m_frontDepth = depth++;
  for (const auto& control : m_SkelAnimControlList)
    if (control->Effects) control->Effects->SetSpriteDepth(layer, m_backDepth, m_frontDepth);
}

void QmPrologueAnim::SetSpriteVisibleColor(float r, float g, float b, float a) {
  for (const auto& control : m_SkelAnimControlList) control->SetTintColor(rt::Color{r, g, b, a});
}

// ---- The manager ----

QmPrologueMgr* QmPrologueMgr::Get() {
  // Creates the manager on first use, so callers that must not create it ask m_instance instead.
  // Null once the application is quitting, which callers have to check.
  if (m_instance) return m_instance;
  if (!m_IsAllowMake || rt::Application::IsQuitting()) return nullptr;
  rt::GameObject* go = nullptr;
  auto prefab = std::dynamic_pointer_cast<rt::TemplateAsset>(
      QmUtil::ResourcesLoad(kTemplate, eBundleNameType::Singleton_Prologue));
  if (prefab) go = prefab->Instantiate();
  // A missing template still gives a working object, only with no steps: PlayPrologueStep then
  // returns at its range check, and PlayLoadingHome falls through to loading the home directly.
  if (!go) {
    rt::Debug::LogError("QmPrologueMgr: no template " + std::string(kTemplate) + "; the story has no steps");
    go = rt::GameObject::Create("PrologueManager");
  }
  // The object has to outlive scene changes, because the home scene is loaded while the story is
  // still up. SafeDestroy ends it explicitly.
  rt::Object::DontDestroyOnLoad(go);
  QmPrologueMgr* mgr = go->GetComponent<QmPrologueMgr>();
  if (!mgr) mgr = go->AddComponent<QmPrologueMgr>();
  m_instance = mgr;
  return mgr;
}

bool QmPrologueMgr::isPrologue() {
  const eQmGameStatus status = Status();
  return m_instance && (status == eQmGameStatus::Prologue || status == eQmGameStatus::Prologue_AfterCreateAccount);
}

QmUIWindowPrologue* QmPrologueMgr::WindowPrologue() { return m_instance ? m_instance->m_PrologueWindow.Get() : nullptr; }

// The pointer is cleared here and not left to OnDestroy, so a Get() straight afterwards makes a
// new manager and does not return the one being destroyed.
void QmPrologueMgr::SafeDestroy() {
  if (!m_instance) return;
  QmPrologueMgr* mgr = m_instance;
  mgr->Release();
  rt::Object::Destroy(mgr->GetGameObject());
  m_instance = nullptr;
}

void QmPrologueMgr::ResetForTests() {
  if (m_instance) rt::Object::DestroyImmediate(m_instance->GetGameObject());
  m_instance = nullptr;
  m_IsAllowMake = true;
}
RT_GLOBAL_RESET(kQmResetStageFlow, "QmPrologueMgr::ResetForTests", &QmPrologueMgr::ResetForTests)

void QmPrologueMgr::Awake() {
  if (!m_instance) m_instance = this;
  QmCamera::ApplySafeArea(m_tk2dCamera.Get());
  QmCamera::ApplySafeArea(m_uiCamera.Get());
}

void QmPrologueMgr::OnDestroy() {
  SetSkip(false);
  if (m_PrologueWindow) rt::Object::Destroy(m_PrologueWindow->GetGameObject());
  m_PrologueWindow = {};
  // Cleared only if it is still this object: after SafeDestroy a newer manager may already hold
  // the place.
  if (m_instance == this) m_instance = nullptr;
}

void QmPrologueMgr::OnApplicationQuit() {
  // Closes Get() for the rest of the run, so objects that ask for the manager during shutdown do
  // not create a new one. ResetForTests opens it again.
  m_IsAllowMake = false;
  SetSkip(false);
  if (m_instance == this) m_instance = nullptr;
}

// Several entry points call this, among them the loading task, the status functions and
// PlayLoadingHome. The first call does the work and the others return at once.
void QmPrologueMgr::LoadPrologue() {
  if (m_isLoaded) return;
  m_PrologueAnimList.clear();
  for (const QmPrologueStep& step : m_StepList) {
    QmPrologueAnim* source = step.m_PrologueAnim.Get();
    // Two steps that name the same source still get separate copies, so hiding one step never
    // touches another's picture. A copy stays inactive until its step is played.
    rt::GameObject* copy = source ? rt::GameObject::Instantiate(source->GetGameObject()) : nullptr;
    QmPrologueAnim* anim = copy ? copy->GetComponent<QmPrologueAnim>() : nullptr;
    if (copy) {
      rt::Transform* parent = m_tk2dCamera ? m_tk2dCamera->GetGameObject()->GetTransform() : GetGameObject()->GetTransform();
      copy->GetTransform()->SetParent(parent, false);
      copy->GetTransform()->SetLocalPosition({0, 0, 0});
      copy->GetTransform()->SetLocalScale({1, 1, 1});
      copy->SetActive(false);
    }
    m_PrologueAnimList.push_back(anim);  // by step index, also for a step without a copy
  }
  rt::Camera* uiCamera = m_uiCamera.Get();
  // Falls back to the shared HUD camera when the template names none. With neither camera there is
  // no window, and the rest of the code tests m_PrologueWindow before using it.
  if (!uiCamera && QmUIGlobalWindowMgr::IsInstancing()) uiCamera = QmUIGlobalWindowMgr::Get()->HudCamera.Get();
  if (uiCamera && !m_PrologueWindowPrefab.empty()) {
    if (rt::GameObject* go = QmUtil::PrefabToGameObject(m_PrologueWindowPrefab, eBundleNameType::UI)) {
      m_PrologueWindow = rt::Ref<QmUIWindowPrologue>(go->GetComponent<QmUIWindowPrologue>());
      if (m_PrologueWindow) {
        go->SetLayerRecursively(uiCamera->GetGameObject()->Layer());
        m_PrologueWindow->AttachToCamera(uiCamera);
        m_PrologueWindow->HideForAccess();
      } else {
        rt::Object::Destroy(go);
      }
    }
  }
  m_isLoaded = true;
}

void QmPrologueMgr::Release() {
  // m_curStep points into m_StepList and is what LateUpdate tests first, so clearing it stops the
  // per-frame work before the copies are destroyed.
  m_curStep = nullptr;
  m_curAnim = {};
  for (const rt::Ref<QmPrologueAnim>& anim : m_PrologueAnimList)
    if (anim) rt::Object::Destroy(anim->GetGameObject());
  m_PrologueAnimList.clear();
}

void QmPrologueMgr::PlayPrologue() {
  LoadPrologue();
  PlayPrologueStep(0);
  if (m_PrologueWindow) m_PrologueWindow->ResetEventObject();
}

void QmPrologueMgr::PlayPrologueStep(int stepNum) {
  // HidePrologue switches fast-forward off, so its state is saved here and put back near the end.
  // A player who keeps holding then stays in fast-forward from one step to the next.
  const bool wasSkip = m_isSkip;
  HidePrologue();
  // An index outside the list leaves the screen without a step: the old one is already hidden,
  // m_curStep is null and m_nStep keeps its last value.
  if (stepNum < 0 || stepNum >= static_cast<int>(m_StepList.size())) return;
  if (m_tk2dCamera) m_tk2dCamera->SetEnabled(true);
  m_nStep = stepNum;
  const QmPrologueStep& step = m_StepList[static_cast<size_t>(stepNum)];
  QmPrologueAnim* anim = static_cast<size_t>(stepNum) < m_PrologueAnimList.size()
                             ? m_PrologueAnimList[static_cast<size_t>(stepNum)].Get()
                             : nullptr;
  m_fPlayTime = 0;
  m_curAnim = rt::Ref<QmPrologueAnim>(anim);
  if (anim) {
    anim->GetGameObject()->SetActive(true);
    m_isAnimPlaying = true;
    anim->InitAnimControl();
  }
  if (step.m_isLoading) {
    if (anim) {
      m_posChar = anim->GetSlotPosition(m_CharPosSlotName, step.m_AnimName);
      m_posNpc = anim->GetSlotPosition(m_NpcPosSlotName, step.m_AnimName);
    }
    if (m_PrologueWindow) {
      if (m_PrologueWindow->m_SkipBtnObject) m_PrologueWindow->m_SkipBtnObject->SetActive(false);
      if (!m_PrologueWindow->IsShowWindow()) QmUIWindow::ShowWindow(m_PrologueWindow.Get());
      // The home load follows the story's last step, also when the window's loading is the only
      // thing left of it.
      m_PrologueWindow->BeginLoading(step.m_NpcID, m_posChar, m_posNpc);
    }
    m_homeLoadStarted = true;
  }
  if (anim) {
    anim->SetAniState(step.m_AnimName);
    anim->SetEventAniComplete([this] { OnAniComplete(); });
  }
  // A step that waits for a touch starts blocked, whatever its block type; LateUpdate decides when
  // to lift the block.
  if (step.HasNextEventFlag(QmPrologueStep::Touch)) m_isTouchBlocked = true;
  SetSkip(wasSkip);
  // Set before UpdateTouchBlockUI, which reads the step's flags through this pointer. The pointer
  // stays valid only as long as m_StepList is not changed.
  m_curStep = &step;
  UpdateTouchBlockUI();
}

void QmPrologueMgr::HidePrologue() {
  if (m_curAnim) {
    m_curAnim->GetGameObject()->SetActive(false);
    // The handler goes with the picture, so an end reported by a hidden animation cannot advance
    // the step that follows it.
    m_curAnim->RemoveEventAniComplete();
  }
  m_isTouchBlocked = false;
  m_curStep = nullptr;
  m_curAnim = {};
  SetSkip(false);
  UpdateTouchBlockUI();
}

void QmPrologueMgr::UpdateTouchBlockUI() {
  if (!m_PrologueWindow) return;
  m_PrologueWindow->SetActiveTouchObject(m_curStep && m_curStep->HasNextEventFlag(QmPrologueStep::Touch) &&
                                         !m_isTouchBlocked);
}

// The flag lets one end through per start, so an animation that reports its end again on a loop
// does not advance twice. The end also matters to steps without the AnimationEnd flag: a touch
// block of type AnimEnd waits for this flag to drop.
void QmPrologueMgr::OnAniComplete() {
  if (!m_isAnimPlaying) return;
  m_isAnimPlaying = false;
  if (m_curStep && m_curStep->HasNextEventFlag(QmPrologueStep::AnimationEnd)) PlayNextPrologueStep();
}

// Leaves m_nStep alone, as it is the bookmark from which the story resumes after the account
// exists. The story camera switched off here comes back on with the next step played.
void QmPrologueMgr::HandOverToAccountCreate() {
  if (m_tk2dCamera) m_tk2dCamera->SetEnabled(false);
  HidePrologue();
  if (m_PrologueWindow && m_PrologueWindow->IsShowWindow()) QmUIWindow::CloseWindow(m_PrologueWindow.Get());
  QmUIMode::End(eQmUIMode::AccountCreate, 0);
  QmUIMode::Begin(eQmUIMode::AccountCreate, QmUIMode::useWindowTask);
}

void QmPrologueMgr::PlayNextPrologueStep() {
  // The status keeps the hand-over from repeating. If the number is 3, the end of step 3 hands
  // over while the status is Prologue; once the account is made the status differs, m_nStep is
  // still 3, and the same call plays step 4.
  if (m_nStep == m_CreateAccountStepNumber && Status() == eQmGameStatus::Prologue) {
    HandOverToAccountCreate();
    return;
  }
  // Catches a story that runs out without a loading step. With six steps and m_nStep at 5, 5 + 1
  // >= 6 loads the home directly, unless a load has already begun.
  if (m_nStep + 1 >= static_cast<int>(m_StepList.size()) && !m_homeLoadStarted) {
    LoadHomeWithoutStep();
    return;
  }
  PlayPrologueStep(m_nStep + 1);
}

void QmPrologueMgr::LateUpdate() {
  if (!m_curStep || m_pause) return;
  UpdateSkip();
  const QmPrologueStep& step = *m_curStep;
  if (m_isTouchBlocked) {
    // Counts scaled time, so fast-forward shortens the block as it shortens the animation: a block
    // of 2 s lifts after half a second at a time scale of 4. Block types other than the two tested
    // below lift on the first frame.
    m_fPlayTime += rt::Time::DeltaTime();
    if (!step.HasNextEventFlag(QmPrologueStep::Touch)) return;
    bool lift = true;
    if (step.m_TouchBlockType == QmPrologueStep::CustomTime) {
      lift = step.m_CustomTouchBlockTime <= m_fPlayTime;
    } else if (step.m_TouchBlockType == QmPrologueStep::AnimEnd) {
      lift = !m_isAnimPlaying;
    }
    if (!lift) return;
    m_isTouchBlocked = false;
    UpdateTouchBlockUI();
    // Leaves the frame here, so a press made in the very frame the block lifts does not also
    // advance the step.
    return;
  }
  // Only a new press advances. A finger held for fast-forward gives no further button-down, so it
  // cannot run through the touch steps by itself.
  if (step.HasNextEventFlag(QmPrologueStep::Touch) && rt::Input::GetMouseButtonDown(0) && !PressOnWidget())
    PlayNextPrologueStep();
}

// A press on a button of the window (Skip) is that button's, not the touch the step waits for:
// taken as both, it would hand over and close the window before the button's click arrives.
bool QmPrologueMgr::PressOnWidget() {
  const rt::Vector3 at = rt::Input::MousePosition();
  return rt::ui::UICamera::Raycast({at.x, at.y}) != nullptr;
}

// Turns a long press into fast-forward and its release back into normal speed. A release before
// the hold time only forgets the press. Loading steps are left out, so the load runs at the speed
// already set.
void QmPrologueMgr::UpdateSkip() {
  if (m_curStep && m_curStep->m_isLoading) return;
  const bool held = rt::Input::GetMouseButton(0);
  // Real time, as the hold must last equally long whatever the time scale is.
  const float now = rt::Time::RealtimeSinceStartup();
  if (!m_isSkip) {
    if (!m_pressed) {
      if (held) {
        m_pressTime = now;
        m_pressed = true;
      }
    } else if (!held) {
      m_pressed = false;
    } else if (now - m_pressTime > kHoldSeconds) {
      SetSkip(true);
    }
    return;
  }
  if (!held) {
    m_pressed = false;
    SetSkip(false);
  } else {
    SetSkip(true);
  }
}

void QmPrologueMgr::SetSkip(bool state) {
  // While the skip question is open the time scale is 0, and a change here would set the story
  // running behind it.
  if (m_pause) return;
  if (m_UseSkip) {
    m_isSkip = state;
    rt::Time::SetTimeScale(state ? m_SkipTimeScale : 1.0f);
  } else {
    rt::Time::SetTimeScale(1);
  }
}

// Stops the story and asks. m_pause is set first, as it makes LateUpdate and SetSkip stand still
// until the answer arrives; an answer other than yes lets the same step continue where it stopped.
void QmPrologueMgr::SkipPrologue() {
  m_pause = true;
  rt::Time::SetTimeScale(0);
  if (QmGlobalTimeMgr* time = QmGlobalTimeMgr::Get()) time->SetPauseBySystemMenu(true);
  Quenmar::GameData::QmString::MsgBox(
      Quenmar::GameData::Ref_MessageBox::Opening_Skip_Confirm,
      [self = rt::Ref<QmPrologueMgr>(this)](QmMsgBox&, QmMsgBoxAnswer answer) {
        // The question can outlive the manager, so the callback holds a reference that turns null
        // and not a bare pointer.
        if (!self) return;
        QmPrologueMgr* mgr = self.Get();
        // Time runs again first, so a hand-over or the loading starts at normal speed.
        mgr->m_pause = false;
        rt::Time::SetTimeScale(1);
        if (QmGlobalTimeMgr::IsInstancing()) QmGlobalTimeMgr::Get()->SetPauseBySystemMenu(false);
        if (answer != QmMsgBoxAnswer::OkYes) return;
        // Remembered across account creation: OnStatusAfterCreateAccount reads it and goes
        // straight to the home load in place of the next step.
        mgr->IsSkipAll = true;
        // Skipping does not spare the player the account. Before it exists the skip leads to its
        // creation; afterwards it leads to the home.
        if (Status() == eQmGameStatus::Prologue) {
          mgr->HandOverToAccountCreate();
        } else {
          mgr->PlayLoadingHome();
        }
        if (mgr->m_PrologueWindow && mgr->m_PrologueWindow->m_SkipBtnObject)
          mgr->m_PrologueWindow->m_SkipBtnObject->SetActive(false);
      });
}

void QmPrologueMgr::PlayLoadingHome() {
  LoadPrologue();
  for (size_t i = 0; i < m_StepList.size(); ++i) {
    if (!m_StepList[i].m_isLoading) continue;
    // The first loading step in the list wins. It plays once the fade has covered the screen, so
    // the jump from the current step is not seen.
    StartRoutine(_FadeAndPlay(static_cast<int>(i)));
    return;
  }
  // A story without a loading step would end nowhere: the home is loaded all the same.
  rt::Debug::LogWarning("QmPrologueMgr: the story has no loading step; the home loads without it");
  LoadHomeWithoutStep();
}

void QmPrologueMgr::LoadHomeWithoutStep() {
  // Guards against a second load, whether the first came from here or from a loading step.
  if (m_homeLoadStarted) return;
  m_homeLoadStarted = true;
  HidePrologue();
  // With a window the loading screen runs the load. Without one the same work is queued below as
  // plain tasks.
  if (m_PrologueWindow) {
    if (!m_PrologueWindow->IsShowWindow()) QmUIWindow::ShowWindow(m_PrologueWindow.Get());
    m_PrologueWindow->BeginLoading(QmUIWindowPrologue::kDefaultNpc);
    return;
  }
  std::vector<std::shared_ptr<QmTask_Base>> steps;
  // The order is fixed: game data, then the scene, then the step that destroys this manager, which
  // has to be last.
  for (const char* name : {"QmTask_PreLoadingGameData", "QmTask_LoadingScene", "QmTask_EndPrologue"})
    if (auto step = MakeFlowStep(name, std::string(name) == "QmTask_LoadingScene" ? "MainRoom" : ""))
      steps.push_back(std::move(step));
  QmTask* task = QmTask::Get();
  static const std::string kKey = "QmPrologueMgr.LoadingHome";
  if (task->BeginTaskGroup(kKey)) {
    task->AddTaskAtLastList(steps);
    task->PlayTaskGroup(kKey);
  } else {
    task->AddTaskAtNextList(steps);
  }
}

rt::Routine QmPrologueMgr::_FadeAndPlay(int stepNum) {
  QmUISpineEventHandler* fade = QmUISpineEventHandler::GetHandler(m_FadeSUIEventHandler);
  if (!fade) {
    PlayPrologueStep(stepNum);
    co_return;
  }
  rt::WaitForSeconds shortWait{0.1f};
  co_await shortWait;
  if (fade->targetObject) QmUtil::SetActiveWithTweenPlayer(fade->targetObject.Get(), true);
  co_await rt::NextFrame{};
  for (QmUISpineEventHandler* other : QmUISpineEventHandler::GetHandlerAll()) {
    // Only objects with "sui_" in their name are switched off, and never the fade itself, which
    // has to stay up until the step is ready.
    if (!other || other == fade || other->GetGameObject()->Name().find("sui_") == std::string::npos) continue;
    rt::GameObject* target = other->targetObject ? other->targetObject.Get() : other->GetGameObject();
    QmUtil::SetActiveWithTweenPlayer(target, false);
  }
  rt::WaitForSeconds fadeWait{2.0f};
  co_await fadeWait;
  if (fade->targetObject) QmUtil::SetActiveWithTweenPlayer(fade->targetObject.Get(), false);
  PlayPrologueStep(stepNum);
}

// ---- The status machine's part ----

void QmPrologueMgr::OnStatusPrologue() {
  QmPrologueMgr* mgr = Get();
  if (!mgr) return;
  // Loading comes first because it creates the window shown on the next line.
  mgr->LoadPrologue();
  if (QmUIWindowPrologue* window = mgr->m_PrologueWindow.Get(); window && !window->IsShowWindow())
    QmUIWindow::ShowWindow(window);
  mgr->PlayPrologue();
}

void QmPrologueMgr::OnStatusAfterCreateAccount() {
  QmUIMode::End(eQmUIMode::AccountCreate, 0);
  QmPrologueMgr* mgr = Get();
  if (!mgr) return;
  mgr->LoadPrologue();
  if (QmUIWindowPrologue* window = mgr->m_PrologueWindow.Get(); window && !window->IsShowWindow())
    QmUIWindow::ShowWindow(window);
  // The name just entered is copied for the steps that follow; it is empty when the account data
  // holds none.
  if (CDAccountCreate* created = CDAccountCreate::Get()) mgr->NickName = created->NickName().value_or("");
  if (QmUIWindowPrologue* window = mgr->m_PrologueWindow.Get()) window->SetCharacterObjectHandler();
  if (mgr->IsSkipAll) {
    mgr->PlayLoadingHome();
  } else {
    mgr->PlayNextPrologueStep();
  }
}

// Builds a task from its name. An unknown name or window group gives null, which
// LoadHomeWithoutStep leaves out of its list. The argument is used by two of the steps: a group
// name for QmTask_CreateWindowGroup and a scene such as "MainRoom" for QmTask_LoadingScene.
std::shared_ptr<QmTask_Base> QmPrologueMgr::MakeFlowStep(const std::string& name, const std::string& arg) {
  if (name == "QmTask_PreLoadingGameData") return std::make_shared<QmTask_PreLoadingGameData>(QmTask::LARGE_TASK_AMOUNT);
  if (name == "QmTask_CreateWindowGroup") {
    const auto group = rt::EnumFromName<eQmWindowGroup>(arg, true);
    if (!group) return nullptr;
    return std::make_shared<QmTask_MakeWindowGroup>(QmTask::DEFAULT_TASK_AMOUNT, std::vector<eQmWindowGroup>{*group});
  }
  if (name == "QmTask_LoadingScene") return std::make_shared<QmTask_LoadingScene>(arg, false);
  if (name == "QmTask_EndPrologue") return std::make_shared<QmTask_EndPrologue>();
  return nullptr;
}

namespace {
// Keeps no pointer to the manager and looks it up at each call, so the window may hold this object
// longer than the manager lives.
class PrologueWindowAnswers final : public IQmUIPrologueFlow {
 public:
  std::shared_ptr<QmTask_Base> MakeStep(const std::string& name, const std::string& arg) override {
    return QmPrologueMgr::MakeFlowStep(name, arg);
  }
  std::string NpcName(int32_t npcId) override {
    const Quenmar::GameData::DBC_NpcData* row = Quenmar::GameData::DBC_NpcData::GetData(npcId, false);
    return row ? std::string(row->NpcName()) : std::string();
  }
  void SkipPrologue() override {
    if (QmPrologueMgr* mgr = QmPrologueMgr::Get()) mgr->SkipPrologue();
  }
};
}  // namespace

std::shared_ptr<IQmUIPrologueFlow> QmPrologueMgr::MakeWindowAnswers() { return std::make_shared<PrologueWindowAnswers>(); }

// ---- Steps ----

rt::Routine QmTask_LoadingPrologue::_DoTask(std::shared_ptr<QmProgressPrint> print) {
  if (QmPrologueMgr* mgr = QmPrologueMgr::Get()) mgr->LoadPrologue();
  if (QmUIGlobalWindowMgr::IsInstancing()) {
    QmUIGlobalWindowMgr* windows = QmUIGlobalWindowMgr::Get();
    if (QmUIModeData* mode = windows->GetModeData(eQmUIMode::AccountCreate)) {
      std::vector<eQmWindowType> types;
      for (const auto& info : mode->ShowWindowInfos)
        if (info.WindowType != eQmWindowType::None) types.push_back(info.WindowType);
      for (size_t n = 0; n < types.size(); ++n) {
        windows->MakeWindow(types[n]);
        // Windows take the first 80 percent of the bar: four of them report 0.2, 0.4, 0.6 and 0.8.
        // One is made per frame, so the bar can move between them.
        if (print) print->Output(static_cast<float>(n + 1) / static_cast<float>(types.size()) * 0.8f);
        co_await rt::NextFrame{};
      }
    }
  }
  // A warmed body in the pool for the loading screen's walk.
  if (QmGlobalUserMgr* users = QmGlobalUserMgr::Get()) {
    // Without account data the body is made for character id 0, so there is still one to warm.
    CDAccountCreate* created = CDAccountCreate::Get();
    if (QmObjectChar* body = users->SpawnCharacter(QmCharLookDefault(eQmCharKind::Player, created ? created->Char_ID() : 0), true))
      users->DespawnCharacter(body);
  }
  if (print) print->Output(1);
  rt::WaitForEndOfFrame end;
  co_await end;
}

rt::Seam<QmTutorialReady>& TutorialReadySeam() {
  static rt::Seam<QmTutorialReady> seam("QmTutorialReady", "");
  return seam;
}
RT_SEAM_AT_START(TutorialReadySeam);

rt::Routine QmTask_EndPrologue::_DoTask(std::shared_ptr<QmProgressPrint>) {
  while (true) {
    const QmTutorialReady& ready = TutorialReadySeam().Get();
    // An unset answer counts as ready, so the prologue can end where nobody supplies one. The seam
    // is read again each frame, so an answer set while waiting is noticed.
    if (!ready || ready()) break;
    co_await rt::NextFrame{};
  }
  // The manager goes first, as its copies use the opening's assets; once they are gone, the later
  // calls can free what nothing refers to any more.
  QmPrologueMgr::SafeDestroy();
  QmUtil::UnloadAssetBundle(eBundleNameType::sp_Opening, false);
  rt::Resources::UnloadUnusedAssets();
  rt::GC::Collect();
}
