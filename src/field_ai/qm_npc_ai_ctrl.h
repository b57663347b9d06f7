#pragma once
// QmNPCAICtrl: the behaviour on every NPC handler. It runs the NPC's step script (stand, walk to
// a tile, walk around a placed object, talk), one step at a time with half a second between
// steps, shows the talk button and the talk window over the NPC, points the field camera at it
// when a step asks, lets a tap jump to a linked step, walks a quest NPC out, times an invited
// NPC's stay and takes the NPC off the field. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "field_ai/qm_npc_ai_data.h"
#include "runtime/base/members_decl.h"
#include "runtime/base/signal.h"
#include "runtime/engine/component.h"
#include "runtime/engine/math/vector3.h"
#include "runtime/engine/object.h"

class QmNPCManager;
class QmObjectHandler;
class QmUIButton;
namespace rt {
class GameObject;
}  // namespace rt

using _OnInviteNPCDespawn = std::function<void()>;

// The placed object a walk-to-target step goes around: any of them, uniformly.
int32_t QmPickTargetIndex(int32_t count);

class QmNPCAICtrl : public rt::Component {
 public:
  RT_DESCRIBED(QmNPCAICtrl);
  static constexpr float kStepGapSeconds = 0.5f;
  static constexpr float kInviteStaySeconds = 5.0f;

  // ---- template settings
  bool isLoop = false;
  // Where the talk button and the talk window stand over the body.
  rt::Ref<rt::GameObject> TalkBtnPos;
  std::string m_Name = "Panel_NPC_Talk_Btn";

  // ---- state
  rt::Ref<QmObjectHandler> objHandler;
  bool isSpwanByQuest = false;
  int32_t mQuestId = 0;
  int32_t StartAIID = 0;
  std::shared_ptr<QmNPCAIDataGroup> cAIDataGroup;
  float talk_restTime = 0;
  // The body wanders (through the characters' wandering); hasWanderer once it was set up to.
  bool isWandering = false;
  bool hasWanderer = false;
  // Never set by anything here: a script started while it is set ends at once, and a set flag
  // keeps a quest NPC's tap from opening its quest.
  bool StartedExit = false;
  bool isSpwanBySummon = false;
  bool isOwnFriend = false;
  int64_t SummonBaseObjectKey = 0;
  QmNPCAIDataPtr cAIData;
  int32_t AIID_ForTalk = 0;
  eQmNPCAItype CurrentAIType = eQmNPCAItype::None;
  bool isStart = false;
  bool goNextAI = true;
  bool isShowPopupNPCTalk = false;
  bool isShowTalkButton = false;
  rt::Ref<rt::GameObject> TalkButtonObj;
  rt::Vector3 TalkBtnPos_UI;
  rt::Ref<QmUIButton> talkButton;
  bool isTalkButtonClick = false;

  QmNPCManager* MyNPCManager();
  // The NPC's name from the NPC table; empty without a row.
  std::string NPCName() const;

  void StartNPCAI(std::shared_ptr<QmNPCAIDataGroup> group, int32_t stepId);
  void StopNPCAI();
  // The tap on the body.
  void OnClickNPC();
  bool ShowTalkButton(float delayTime);
  rt::GameObject* AddTalkButton(rt::Vector3 pos);
  void RemoveTalkButton();
  void OnTalkButtonClick();
  void ResetTalkUI() { isShowTalkButton = false; }
  void PlayRandomAnim(const std::vector<std::string>& names);
  // The UI-space position of a field object; zero for none.
  static rt::Vector3 CalcWorldToNgui(rt::GameObject* obj);

  void PlayQuestNPCOutAI(QmNPCAIDataPtr step);
  // Off the field with the manager's lists kept; doNext starts the next queued quest NPC.
  void DeSpwanSelf(bool doNext);
  void Despawn();
  // Off the field without touching the manager's lists (the tutorial's NPC).
  void DeSpwanSelf_Tutorial();
  void StartInviteNPCDespawn(_OnInviteNPCDespawn callback);
  // Queued quest NPCs and friend-home summons wait near the field's centre, wandering.
  void StartNPCWandering();
  void StopNPCWandering();

  bool HasScriptRoutine() const { return AI_Coroutine.IsRunning(); }

  // ---- summoned NPCs (no script: reactions with a line and an animation)
  using SummonAction = Quenmar::GameData::Type_SummonNpcActionType;
  static constexpr int32_t kIdleMinSeconds = 10, kIdleMaxSeconds = 20;  // [10, 20)
  static constexpr float kFloorWalkWaitSeconds = 0.2f;
  SummonAction currentActionType = SummonAction::Max;
  // One reaction after the delay. A delay of 0 still waits: the reaction starts on the next frame.
  rt::RoutineHandle StartSummonAction(SummonAction action, float delay);
  void StartRandomAction();
  void StopSummonNPCAI();
  void OnAniStateChanged(const std::string& previous, const std::string& next);
  // The end of a reaction: back to wandering with the idle timer, or away after a goodbye.
  void OnAnimationComplete();
  // A floor tap: the NPC walks beside the tile, then wanders and reacts again.
  void FollowToFloor(TileCoord tile);
  void ResumeWandering();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

 private:
  rt::Routine PlayNPCAI(std::shared_ptr<QmNPCAIDataGroup> group, int32_t startId);
  rt::Routine WalkAndArrive(QmNPCAIDataPtr step, TileCoord target, float delay);
  rt::Routine CheckTalkButtonClick(float delay);
  rt::Routine CheckReplyTalk(float delay);
  rt::Routine StartQuestNPCOutAI(QmNPCAIDataPtr step);
  rt::Routine InviteNPCDespawnWaitForSeconds();
  rt::Routine SetSummonNPCAction(SummonAction action, float delay);
  rt::Routine PlayRandomAction();
  rt::Routine WalkThenWander(TileCoord tile);
  void EnterStepCamera(const QmNPCAIData& step);
  // The NPC manager's current NPC (the manager is made when missing) and the talk button it
  // keeps. These, MyNPCManager and DeSpwanSelf are defined beside the manager's lists
  // (qm_npc_manager.cpp), so this file does not include the manager that owns its NPCs.
  rt::GameObject* CurrentNPCOfManager();
  void KeepTalkButtonInManager();
  void CloseTalkWindow();
  void ForgetInvitation();

  rt::RoutineHandle AI_Coroutine;
  rt::RoutineHandle m_inviteNPCDespawn;
  _OnInviteNPCDespawn m_onInviteNPCDespawn;
  rt::ScopedConnection aniComplete_, aniState_;
};
