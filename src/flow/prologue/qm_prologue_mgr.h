#pragma once
// The opening story of a new account: a list of steps, each an animation object drawn by the
// story's sprite camera, with the prologue window laid over it (touch prompt, skip button and,
// on the loading step, the loading screen that loads the home). At the create-account step the
// story hands over to account creation; after the account exists it resumes with the next step.
// Holding a touch fast-forwards (not on the loading step); skip-all asks first and freezes the
// story meanwhile. Made from the template "Singleton/PrologueManager" on first use, kept across
// scenes, destroyed by QmTask_EndPrologue once the home has loaded.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "characters/control/qm_skel_anim_control.h"
#include "skeletal/skeleton/skeleton_renderer.h"
#include "foundation/task/qm_task_base.h"
#include "runtime/base/members_decl.h"
#include "runtime/base/seam.h"
#include "runtime/base/signal.h"
#include "runtime/engine/component.h"
#include "runtime/engine/math/vector3.h"

class IQmUIPrologueFlow;
class QmUIWindowPrologue;
class QmObjectChar;
namespace rt {
class Camera;
}

// The component on each step's animation object: one animation control per skeleton of the
// step, this component their owner.
class QmPrologueAnim : public rt::Component, public ISkelAnimOwner {
 public:
  RT_DESCRIBED(QmPrologueAnim);
  QmPrologueAnim();
  ~QmPrologueAnim() override;
  // The step's skeletons (below its object).
  std::vector<rt::Ref<QmSpine::SkeletonAnimation>> SkelAnimList;

  void InitAnimControl();
  void SetAniState(const std::string& name);
  void SetEventAniComplete(std::function<void()> handler);
  void RemoveEventAniComplete();
  // Where the slot stands in the step's space (its bone's world position); zero without one.
  rt::Vector3 GetSlotPosition(const std::string& slotName, const std::string& aniName);
  // Back depth, one depth per renderer, front depth; `depth` ends one past the front.
  void SetSpriteDepth(const std::string& layer, int& depth);
  void SetSpriteVisibleColor(float r, float g, float b, float a);
  const std::vector<std::unique_ptr<QmSkelAnimControl>>& Controls() const { return m_SkelAnimControlList; }
  int BackDepth() const { return m_backDepth; }
  int FrontDepth() const { return m_frontDepth; }

  // ---- the controls' owner
  QmSkelAnimControl* GetSkelAnimControl() override;
  rt::GameObject* MyObject() override { return GetGameObject(); }
  rt::Component* RoutineHost() override { return this; }
  rt::Vector3 GetLossyScale() override;
  rt::Vector3 GetLocalScale() override;
  void SetLocalScale(rt::Vector3 scale, bool isDirLeft) override;
  bool IsAllowWaitState() override { return true; }
  void OnSkelAnimEvent(eSkelAnimEvent, const std::string&, const std::string&) override {}

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

 private:
  std::vector<std::unique_ptr<QmSkelAnimControl>> m_SkelAnimControlList;
  bool m_isInit = false;
  rt::Connection m_completeConnection;
  int m_backDepth = 0;
  int m_frontDepth = 0;
};

// One step of the story (template data).
struct QmPrologueStep {
  RT_DESCRIBED(QmPrologueStep);
  enum eNextEvent : int32_t { AnimationEnd = 1, Touch = 2 };
  enum eTouchBlock : int32_t { None = 0, AnimEnd = 1, CustomTime = 2 };

  rt::Ref<QmPrologueAnim> m_PrologueAnim;
  std::string m_AnimName;
  int32_t m_NextType = AnimationEnd;
  int32_t m_TouchBlockType = None;
  float m_CustomTouchBlockTime = 0;
  bool m_isLoading = false;
  int32_t m_NpcID = 3;

  bool HasNextEventFlag(int32_t flag) const { return (m_NextType & flag) == flag; }
};

class QmPrologueMgr : public rt::Component {
 public:
  RT_DESCRIBED(QmPrologueMgr);
  static constexpr const char* kTemplate = "Singleton/PrologueManager";

  static QmPrologueMgr* Get();
  static bool IsInstancing() { return m_instance != nullptr; }
  // An instance exists and the status is Prologue or Prologue_AfterCreateAccount.
  static bool isPrologue();
  static QmUIWindowPrologue* WindowPrologue();
  static void SafeDestroy();
  static void ResetForTests();

  // ---- What the status machine does with the story ----
  // Prologue: the window shown and the story played from its first step.
  static void OnStatusPrologue();
  // Prologue_AfterCreateAccount: account creation ends, the story resumes with the new
  // account's name (straight to the loading step after a skip-all).
  static void OnStatusAfterCreateAccount();
  // What the prologue window asks of the flow: its loading steps by name, its skip-all question
  // and the NPC's name (the client's wiring installs it).
  static std::shared_ptr<IQmUIPrologueFlow> MakeWindowAnswers();
  // A loading step of the flow by the window's name for it (none for an unknown name).
  static std::shared_ptr<QmTask_Base> MakeFlowStep(const std::string& name, const std::string& arg);

  // ---- Template values ----
  rt::Ref<rt::Camera> m_tk2dCamera;
  rt::Ref<rt::Camera> m_uiCamera;
  std::string m_PrologueWindowPrefab = "UI/Prologue";
  int32_t m_CreateAccountStepNumber = 0;
  std::vector<QmPrologueStep> m_StepList;
  std::string m_CharPosSlotName;
  std::string m_NpcPosSlotName;
  bool m_UseSkip = true;
  float m_SkipTimeScale = 2;
  std::string m_FadeSUIEventHandler = "sui_Sprite_Fade";

  std::string NickName;
  bool IsSkipAll = false;

  void LoadPrologue();
  void Release();
  void PlayPrologue();
  void PlayPrologueStep(int stepNum);
  void PlayNextPrologueStep();
  void PlayLoadingHome();
  void HidePrologue();
  void SkipPrologue();
  void SetSkip(bool state);
  void UpdateSkip();
  void UpdateTouchBlockUI();
  void OnAniComplete();

  int CurrentStep() const { return m_nStep; }
  bool HasCurrentStep() const { return m_curStep != nullptr; }
  bool IsTouchBlocked() const { return m_isTouchBlocked; }
  bool IsSkip() const { return m_isSkip; }
  bool IsPaused() const { return m_pause; }
  bool IsLoaded() const { return m_isLoaded; }
  bool IsHomeLoadStarted() const { return m_homeLoadStarted; }
  const std::vector<rt::Ref<QmPrologueAnim>>& AnimCopies() const { return m_PrologueAnimList; }
  rt::Vector3 CharPosition() const { return m_posChar; }
  rt::Vector3 NpcPosition() const { return m_posNpc; }

 protected:
  void Awake() override;
  void LateUpdate() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

 private:
  rt::Routine _FadeAndPlay(int stepNum);
  void HandOverToAccountCreate();
  // The pointer is over a widget of a UI camera.
  static bool PressOnWidget();
  // The home load when the story has no loading step, or ran past its last step without one.
  void LoadHomeWithoutStep();

  static inline bool m_IsAllowMake = true;
  static inline QmPrologueMgr* m_instance = nullptr;

  bool m_pause = false;
  int m_nStep = -1;
  const QmPrologueStep* m_curStep = nullptr;
  rt::Ref<QmPrologueAnim> m_curAnim;
  bool m_isAnimPlaying = false;
  // Under the sprite camera (else the manager), so they live across the scene change.
  std::vector<rt::Ref<QmPrologueAnim>> m_PrologueAnimList;
  float m_fPlayTime = 0;
  rt::Vector3 m_posChar;
  rt::Vector3 m_posNpc;
  bool m_isLoaded = false;
  bool m_isTouchBlocked = false;
  bool m_isSkip = false;
  rt::Ref<QmUIWindowPrologue> m_PrologueWindow;
  bool m_pressed = false;
  float m_pressTime = 0;
  bool m_homeLoadStarted = false;
};

// The loading screen's last step before the prologue scene: the story's copies and window,
// the account-creation windows (one per frame) and a warmed body in the pool.
class QmTask_LoadingPrologue : public QmTask_Base {
 public:
  rt::Routine _DoTask(std::shared_ptr<QmProgressPrint> print) override;
  std::string DebugString() const override { return "QmTask_LoadingPrologue"; }
};

// The prologue's end after the home has loaded: the manager goes once the tutorial manager is
// ready, with the opening bundle and what nothing uses any more.
class QmTask_EndPrologue : public QmTask_Base {
 public:
  rt::Routine _DoTask(std::shared_ptr<QmProgressPrint> print) override;
  std::string DebugString() const override { return "QmTask_EndPrologue"; }
};

// The tutorial manager reports itself ready (empty: it is not built, so ready).
using QmTutorialReady = std::function<bool()>;
rt::Seam<QmTutorialReady>& TutorialReadySeam();
