#pragma once
// The prologue scene's overlay: the skip button and the touch prompt during the story, and on
// its last step the loading screen that preloads the game data, makes the home's windows and
// loads the home while the new avatar walks beside an NPC who talks in a speech balloon. The
// steps of the game flow (game-data preload, window groups, scene load, prologue end) come
// from the flow through UIPrologueFlowSeam.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/base/seam.h"
#include "runtime/engine/math/vector3.h"
#include "ui_base/framework/qm_ui_window.h"

class QmTask_Base;
class QmProgressPrint;
namespace rt::ui {
class UILabel;
class TypewriterEffect;
}  // namespace rt::ui

// What the window asks of the game flow's prologue manager (wired at start); unanswered, no
// flow step is made, the NPC has no name and skipping does nothing.
class IQmUIPrologueFlow {
 public:
  virtual ~IQmUIPrologueFlow() = default;
  // A step of the game flow by name: "QmTask_PreLoadingGameData", "QmTask_CreateWindowGroup"
  // (arg: the group), "QmTask_LoadingScene" (arg: the scene), "QmTask_EndPrologue"; none for
  // an unknown name.
  virtual std::shared_ptr<QmTask_Base> MakeStep(const std::string& name, const std::string& arg) = 0;
  virtual std::string NpcName(int32_t npcId) = 0;
  // The skip-all button (the prologue manager's skip question).
  virtual void SkipPrologue() = 0;
};

class QmUINoPrologueFlow : public IQmUIPrologueFlow, public rt::SeamFallback {
 public:
  std::shared_ptr<QmTask_Base> MakeStep(const std::string&, const std::string&) override { return nullptr; }
  std::string NpcName(int32_t) override { return {}; }
  void SkipPrologue() override {}
};

rt::Seam<IQmUIPrologueFlow>& UIPrologueFlowSeam();

class QmUIWindowPrologue : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowPrologue);
  static constexpr const char* kTemplate = "UI/Prologue";
  static constexpr int32_t kDefaultNpc = 3;
  static const std::vector<std::string>& LoadingWindowGroups();

  QmUIWindowPrologue();

  std::vector<rt::Ref<rt::GameObject>> m_EventObjectList;
  // Character handlers: the new avatar looking on, and the avatar and NPC of the loading step.
  rt::Ref<rt::GameObject> m_CharStare;
  rt::Ref<rt::GameObject> m_CharLoading;
  rt::Ref<rt::GameObject> m_NpcLoading;
  rt::Ref<rt::GameObject> m_NpcTalkObject;
  rt::Ref<rt::ui::UILabel> m_NpcNameLabel;
  rt::Ref<rt::ui::UILabel> m_NpcTalkLabel;
  rt::Ref<rt::GameObject> m_TouchObject;
  rt::Ref<rt::GameObject> m_SkipBtnObject;
  // The loading screen's parts (walkers, bar, balloon): shown from the loading step on.
  rt::Ref<rt::GameObject> m_LoadingObject;
  float m_fForceWaitingLoadTime = 10;
  float m_fChangeLoadingStringTime = 7;

  // The loading step of the story (the NPC of that step, the walkers' places in the story's
  // field); the home load always follows.
  void BeginLoading(int32_t npcId, rt::Vector3 posChar = {}, rt::Vector3 posNpc = {});
  // The avatar looking on wears the account-creation look.
  void SetCharacterObjectHandler();
  void SetActiveTouchObject(bool state);
  void ResetEventObject();
  void SetProgressBar(float rate, bool ignoreTip);
  void OnClick_SkipAll();
  void OnClick_LoadingDialogue();

  bool IsLoading() const { return m_isLoading; }
  bool IsChangingLoadingString() const { return m_isChangingLoadingString; }
  int NpcTalkNum() const { return m_nNpcTalkNum; }
  // The names of the steps the last loading queued, in order.
  const std::vector<std::string>& LoadingStepNames() const { return m_stepNames; }

 protected:
  void OnAwakeUI() override;
  void OnUpdateUI() override;
  void OnHideAfter() override;

 private:
  rt::Routine ChangeLoadingString();

  std::shared_ptr<QmProgressPrint> m_ProgressPrint;
  rt::ui::TypewriterEffect* m_TypewriterEffect = nullptr;
  int32_t m_nNpckID = 0;
  int m_nNpcTalkNum = 0;
  bool m_isLoading = false;
  bool m_isChangingLoadingString = false;
  float m_fAutoChangeTimer = 0;
  std::vector<std::string> m_stepNames;
};
