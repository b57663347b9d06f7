/*
 * Drives one NPC in two ways. A scripted NPC runs PlayNPCAI, which takes one step after another
 * from a group, with walking and talking as nested routines, until no next step is found. A
 * summoned NPC wanders, and SetSummonNPCAction breaks in with reactions whose end,
 * OnAnimationComplete, restarts the wandering and the idle timer. The nested routines talk to the
 * outer one through flags such as isTalkButtonClick and the talk window's reply state. Characters,
 * windows and the handler pool are reached through seams, and leaving NPCs go back to the pool.
 */
#include "field_ai/qm_npc_ai_ctrl.h"

#include <array>
#include <utility>

#include "characters/handler/qm_object_handler.h"
#include "characters/qm_camera.h"
#include "characters/qm_characters.h"
#include "field_ai/qm_npc_neighbours.h"
#include "field_ai/qm_ui_window_npc_talk.h"
#include "field/camera/camera_ctrl.h"
#include "field/grid/qm_field_path_finder.h"
#include "field/grid/qm_field_tile_mgr.h"
#include "field/placement/object_manager.h"
#include "field/placement/qm_placement_object.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/world/npc_rules.h"
#include "gamedata/world/summon_npc_script.h"
#include "characters/control/qm_skel_anim_control.h"
#include "gamedata/world/npc_data.h"
#include "network/qm_net_random.h"
#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/layers.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/time.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/events/event_delegate.h"
#include "ui_base/framework/handlers/qm_ui_widget_handlers.h"
#include "ui_base/kit/qm_ui_button.h"

RT_ROOT_RECORD(QmNPCAICtrl, RT_FIELD(isLoop), RT_FIELD(TalkBtnPos), RT_FIELD(m_Name))
RT_COMPONENT(QmNPCAICtrl)

using Quenmar::Network::QmNetRandom;

namespace {

constexpr float kFollowZoomLimit = 0.77f;
constexpr float kTalkPollSeconds = 1.0f;
constexpr int32_t kQuestExitSearchSide = 20;
constexpr TileCoord kQuestExitFallback{3, 5};
constexpr int32_t kWaitSearchSide = 100;
constexpr int32_t kWaitSearchMatches = 20;

IQmNPCCharacters& Characters() { return NPCCharactersSeam().Get(); }
IQmNPCWindows& Windows() { return NPCWindowsSeam().Get(); }

QmNPCAIDataPtr StepOf(const std::shared_ptr<QmNPCAIDataGroup>& group, int32_t id) {
  if (!group) return nullptr;
  // Find gives a pointer into the dictionary; the shared pointer is copied out so that the step
  // outlives a change of the group.
  const QmNPCAIDataPtr* found = group->NpcAIDataDic.Find(id);
  return found ? *found : nullptr;
}

// In the edit modes the camera belongs to the player, so a step may not take it.
bool CameraHeld() {
  const ObjectManager* objects = ObjectManager::instance();
  return objects && (objects->isEditMode || objects->isSkinEditMode);
}

}  // namespace

// The result is used as an index, so the upper bound counts as exclusive: a count of 3 gives 0, 1
// or 2. A count of 0 also gives 0, so callers must rule out an empty list first.
int32_t QmPickTargetIndex(int32_t count) { return count <= 1 ? 0 : QmNetRandom::CreateRandomNumber(0, count); }

// ---- life

std::string QmNPCAICtrl::NPCName() const {
  if (!objHandler) return {};
  const auto* row = Quenmar::GameData::DBC_NpcData::GetData(objHandler->DisplayNpcID, false);
  return row ? row->NpcName() : std::string();
}

// Handlers are pooled, so this runs again on reuse; the exit mark of the last stay must not block
// the next script.
void QmNPCAICtrl::OnEnable() {
  objHandler = GetComponent<QmObjectHandler>();
  StartedExit = false;
}

// Drops the callback without calling it. Despawn is the place that calls it, so an NPC that is
// merely disabled leaves without telling its inviter.
void QmNPCAICtrl::ForgetInvitation() {
  m_inviteNPCDespawn.Stop();
  m_inviteNPCDespawn = {};
  m_onInviteNPCDespawn = nullptr;
}

void QmNPCAICtrl::OnDisable() {
  AI_Coroutine = {};
  ForgetInvitation();
}

void QmNPCAICtrl::OnDestroy() {
  AI_Coroutine = {};
  ForgetInvitation();
  StopAllCoroutines();
}

void QmNPCAICtrl::Update() {
  // The window is looked up only while the talk or its button is showing. Both are moved each
  // frame, because the NPC and the camera move under them.
  QmUIWindowNPCTalk* talk = isShowPopupNPCTalk || isShowTalkButton ? Windows().TalkWindow() : nullptr;
  if (isShowPopupNPCTalk && talk && talk->IsShowWindow()) talk->SetPosition(CalcWorldToNgui(TalkBtnPos.Get()));
  if (isShowTalkButton && TalkButtonObj) TalkButtonObj->GetTransform()->SetPosition(CalcWorldToNgui(TalkBtnPos.Get()));
  if (talk && talk->GetReplyState()) talk_restTime = 0;
}

// ---- the script

void QmNPCAICtrl::StartNPCAI(std::shared_ptr<QmNPCAIDataGroup> group, int32_t stepId) {
  // The group is kept as well as handed on, since taps and the talk button look up further steps
  // in it after the script has started.
  cAIDataGroup = group;
  if (objHandler) AI_Coroutine = StartCoroutine(PlayNPCAI(std::move(group), stepId));
}

void QmNPCAICtrl::StopNPCAI() {
  if (!objHandler) return;
  isStart = false;
  goNextAI = false;
  // The step's own walks, waits and talk checks run as routines of their own: they stop with the
  // script, so none of them shows a line or closes the window for the next one.
  AI_Coroutine.Stop();
  StopAllCoroutines();
  Characters().StopMoveNPC(*objHandler);
  CloseTalkWindow();
  isShowPopupNPCTalk = false;
  RemoveTalkButton();
}

void QmNPCAICtrl::CloseTalkWindow() {
  if (QmUIWindowNPCTalk* talk = Windows().TalkWindow(); talk && talk->IsShowWindow()) talk->Close();
}

// Has three outcomes: a step without the camera, or an edit mode, lets go of it and puts the zoom
// limit back to 0.77; a cut scene leaves it as it is; otherwise it follows the manager's current
// NPC. A ZoomFactor of 0 means no limit of its own, so the earlier one stays.
void QmNPCAICtrl::EnterStepCamera(const QmNPCAIData& step) {
  CameraCtrl* camera = CameraCtrl::instance();
  if (!camera) return;
  if (!step.isAttatchCamera || CameraHeld()) {
    camera->followTarget = nullptr;
    camera->startFollowTarget = false;
    camera->mOffset = {};
    camera->followTargetZoomfactorMax = kFollowZoomLimit;
    return;
  }
  if (Windows().IsShowWindow(eQmWindowType::Cut_Scene_main)) return;
  rt::GameObject* npc = CurrentNPCOfManager();
  camera->followTarget = npc ? npc->GetTransform() : nullptr;
  camera->startFollowTarget = true;
  camera->mOffset = {step.CameraOffset_X, step.CameraOffset_Y, 0};
  if (step.ZoomFactor != 0) camera->followTargetZoomfactorMax = step.ZoomFactor;
}

// Each round plays one step, waits the gap, then chooses the next id. The flags may be changed
// from outside during an await, by a tap, a reply or a stop, so they are read again after it. The
// script ends by despawning the NPC once the next id is 0 or unknown, while a first id that names
// no step just returns and leaves the NPC standing.
rt::Routine QmNPCAICtrl::PlayNPCAI(std::shared_ptr<QmNPCAIDataGroup> group, int32_t startId) {
  if (StartedExit) {
    rt::NextFrame frame;
    co_await frame;
    co_return;
  }
  isStart = true;
  cAIData = StepOf(group, startId);
  if (!cAIData) co_return;
  bool foundObject = false;
  while (true) {
    if (!isStart) {
      isStart = isLoop;
      co_return;
    }
    goNextAI = true;
    // Held by value, so the round finishes with the step it began with even if cAIData is changed
    // during a wait.
    const QmNPCAIDataPtr step = cAIData;
    EnterStepCamera(*step);
    CurrentAIType = step->AIType;
    const float delay = step->Move_ArriveRestTime;
    switch (CurrentAIType) {
      case eQmNPCAItype::NPCSpwan: {
        isShowTalkButton = false;
        rt::WaitForSeconds wait{delay};
        co_await wait;
        break;
      }
      case eQmNPCAItype::MoveToPoints: {
        isShowTalkButton = false;
        rt::Routine walk = WalkAndArrive(step, step->Move_Point_TileCoord, delay);
        co_await walk;
        break;
      }
      case eQmNPCAItype::MoveToTarget: {
        // Leaving here, or below when no such furniture stands on the field, keeps foundObject
        // false, which later selects NoTarget_NextAIID.
        if (step->ToTarget_Obj_ItemID == 0) break;
        isShowTalkButton = false;
        const ObjectManager* objects = ObjectManager::instance();
        const std::vector<QmPlacementObject*> targets =
            objects ? objects->GetFurnituresByItemId(step->ToTarget_Obj_ItemID) : std::vector<QmPlacementObject*>{};
        if (targets.empty()) break;
        // Set as soon as the furniture exists, so Move_NextAIID follows even when none of the
        // tiles can be walked on.
        foundObject = true;
        const TileCoord at = targets[static_cast<size_t>(QmPickTargetIndex(static_cast<int32_t>(targets.size())))]->MyCoord();
        // Furniture at (5, 5) gives the tiles (6, 5), (5, 6) and (4, 4). The loop goes through all
        // of them, and each walkable one gets a full walk, line and rest: with a delay of 2
        // seconds and three free tiles, the rests alone take 6 seconds.
        const std::array<TileCoord, 3> beside = {TileCoord(at.x + 1, at.y), TileCoord(at.x, at.y + 1),
                                                 TileCoord(at.x - 1, at.y - 1)};
        for (const TileCoord tile : beside) {
          QmFieldTileMgr* field = QmFieldTileMgr::Get();
          QmObjectChar* body = objHandler ? objHandler->CharObj() : nullptr;
          if (!field || !body || !field->PathFinder().IsWalkable(body->MyWalkableKind(), tile)) continue;
          rt::Routine walk = WalkAndArrive(step, tile, delay);
          co_await walk;
        }
        break;
      }
      case eQmNPCAItype::Talking: {
        // For a talk step the delay is the time the button stays up for a tap. Once it is tapped,
        // Talk_RestTime limits the wait for the player's reply instead.
        ShowTalkButton(delay);
        isShowTalkButton = true;
        AIID_ForTalk = step->AIID;
        PlayRandomAnim(step->Move_Anim_Names);
        rt::Routine button = CheckTalkButtonClick(delay);
        co_await button;
        if (isTalkButtonClick) {
          isShowPopupNPCTalk = true;
          talk_restTime = step->Talk_RestTime;
          rt::Routine reply = CheckReplyTalk(talk_restTime);
          co_await reply;
        } else {
          isShowTalkButton = false;
          RemoveTalkButton();
        }
        isTalkButtonClick = false;
        break;
      }
      default: break;
    }
    rt::WaitForSeconds gap{kStepGapSeconds};
    co_await gap;

    int32_t next = 0;
    // A reply picks its own next step, and its state is cleared so that the next talk does not
    // take it for a new one. Without a reply the window is closed here and Talk_NoReplyAIID
    // follows. On the reply path the window is left open for the next step.
    if (CurrentAIType == eQmNPCAItype::Talking) {
      QmUIWindowNPCTalk* talk = Windows().TalkWindow();
      if (talk && talk->GetReplyState()) {
        next = talk->GetReplyAIID();
        talk->SetReplyState(false);
      } else {
        CloseTalkWindow();
        next = step->Talk_NoReplyAIID;
        isShowPopupNPCTalk = false;
      }
    } else {
      next = CurrentAIType == eQmNPCAItype::MoveToTarget && !foundObject ? step->NoTarget_NextAIID : step->Move_NextAIID;
    }
    foundObject = false;
    // A next id that names no step of the group ends the script as its last step does.
    cAIData = next != 0 ? StepOf(group, next) : nullptr;
    if (cAIData) continue;
    goNextAI = false;
    isStart = false;
    isShowPopupNPCTalk = false;
    DeSpwanSelf(true);
  }
}

// The line appears after the walk and stays for the delay, during which the animation plays. A
// step without text still plays and rests. The step is taken by value, which keeps it alive across
// the waits.
rt::Routine QmNPCAICtrl::WalkAndArrive(QmNPCAIDataPtr step, TileCoord target, float delay) {
  rt::Routine walk = Characters().MoveNPC(objHandler, target);
  co_await walk;
  if (!step->Move_ArriveText().empty())
    if (QmUIWindowNPCTalk* talk = Windows().TalkWindow()) {
      talk->TalkArrive(NPCName(), step, CalcWorldToNgui(TalkBtnPos.Get()));
      isShowPopupNPCTalk = true;
    }
  PlayRandomAnim(step->Move_Anim_Names);
  rt::WaitForSeconds wait{delay};
  co_await wait;
  CloseTalkWindow();
  isShowPopupNPCTalk = false;
}

void QmNPCAICtrl::PlayRandomAnim(const std::vector<std::string>& names) {
  if (names.empty() || !objHandler) return;
  const std::string& name = names[static_cast<size_t>(QmNetRandom::CreateRandomNumber(0, static_cast<int32_t>(names.size())))];
  // An empty entry in the list is allowed and means that the NPC does nothing special this time.
  if (!name.empty()) objHandler->SettingStartAnimInfo(name, {}, 3, false, {});
}

// ---- taps and talk

void QmNPCAICtrl::OnClickNPC() {
  // The kind of NPC decides what a tap does, and the first match ends it: a quest NPC does not
  // fall through to the script even when it has no quest to open.
  if (isSpwanByQuest) {
    if (!StartedExit && mQuestId != 0) Windows().OpenQuest(mQuestId);
    return;
  }
  if (isSpwanBySummon) {
    // Everything pending goes first, including the idle timer, so that no older reaction cuts into
    // the touch reaction.
    StopNPCWandering();
    StopAllCoroutines();
    StartSummonAction(SummonAction::TOUCH, 0);
    return;
  }
  if (!cAIData) return;
  // Steps other than MoveToPoints, talking among them, use the target link. A link of 0 means that
  // the tap is ignored and the script runs on undisturbed.
  const int32_t link =
      CurrentAIType == eQmNPCAItype::MoveToPoints ? cAIData->Move_TouchLinkAIID : cAIData->Totarget_TouchLinkAIID;
  if (link == 0) return;
  StopNPCAI();
  StartNPCAI(cAIDataGroup, link);
}

bool QmNPCAICtrl::ShowTalkButton(float delayTime) {
  TalkBtnPos_UI = CalcWorldToNgui(TalkBtnPos.Get());
  TalkButtonObj = AddTalkButton(TalkBtnPos_UI);
  KeepTalkButtonInManager();
  if (TalkButtonObj)
    if (auto* timer = TalkButtonObj->GetComponentInChildren<QmUIProgressTimer>()) {
      // The ring runs for the same time that CheckTalkButtonClick waits, so the player sees how
      // long the tap still counts.
      timer->MaxTime = delayTime;
      timer->StartTimer();
    }
  return true;
}

rt::GameObject* QmNPCAICtrl::AddTalkButton(rt::Vector3 pos) {
  // Must be taken before the button is made, as it later decides whether the click is bound; a
  // second binding would answer one tap twice.
  const bool made = !TalkButtonObj;
  if (made)
    TalkButtonObj = Windows().MakeTalkButton(m_Name);
  else
    TalkButtonObj->SetActive(true);
  if (!TalkButtonObj) return nullptr;
  talkButton = TalkButtonObj->GetComponentInChildren<QmUIButton>();
  TalkButtonObj->GetTransform()->SetPosition(pos);
  // Bound once per button: a reactivated one keeps its handler.
  if (talkButton && made) {
    // The button lives outside the NPC and may outlast it, so the click checks the reference
    // before using it.
    rt::Ref<QmNPCAICtrl> self = this;
    rt::ui::EventDelegate::Add(talkButton->onClick, rt::ui::EventDelegate([self] {
                                 if (self) self->OnTalkButtonClick();
                               }));
  }
  return TalkButtonObj.Get();
}

void QmNPCAICtrl::RemoveTalkButton() {
  if (rt::GameObject* button = TalkButtonObj.Get()) rt::Object::Destroy(button);
  // Clearing the reference makes the next AddTalkButton build a new button and bind its click
  // again.
  TalkButtonObj = nullptr;
  talkButton = nullptr;
}

void QmNPCAICtrl::OnTalkButtonClick() {
  if (AIID_ForTalk != 0) {
    if (QmUIWindowNPCTalk* talk = Windows().TalkWindow())
      talk->TalkAsk(NPCName(), StepOf(cAIDataGroup, AIID_ForTalk), TalkBtnPos_UI);
    RemoveTalkButton();
  }
  // The window opens at once, but the script notices this flag at its next poll, up to a second
  // later.
  isTalkButtonClick = true;
}

// Checks once a second, so the time limit is rounded up to a poll: a delay of 2.5 seconds without
// a tap ends at about 3 seconds. The caller reads isTalkButtonClick to learn which of the two
// ended the wait.
rt::Routine QmNPCAICtrl::CheckTalkButtonClick(float delay) {
  const float start = rt::Time::Time();
  if (isTalkButtonClick) co_return;
  while (true) {
    rt::WaitForSeconds poll{kTalkPollSeconds};
    co_await poll;
    if (isTalkButtonClick || rt::Time::Time() - start > delay) break;
  }
  rt::NextFrame frame;
  co_await frame;
}

rt::Routine QmNPCAICtrl::CheckReplyTalk(float delay) {
  auto replied = [] {
    QmUIWindowNPCTalk* talk = NPCWindowsSeam().Get().TalkWindow();
    return talk && talk->GetReplyState();
  };
  const float start = rt::Time::Time();
  // A reply given before the wait begins ends it without a poll; otherwise the same one-second
  // rhythm as for the button applies.
  if (replied()) co_return;
  while (true) {
    rt::WaitForSeconds poll{kTalkPollSeconds};
    co_await poll;
    if (replied() || rt::Time::Time() - start > delay) break;
  }
  rt::NextFrame frame;
  co_await frame;
}

rt::Vector3 QmNPCAICtrl::CalcWorldToNgui(rt::GameObject* obj) {
  if (!obj) return {};
  rt::Vector3 pos = QmCamera::NewCameraWorldPos(obj, rt::LayerMask::NameToLayer("UI"), true);
  // The result places flat interface elements, so the depth is dropped. A missing object gives the
  // zero position.
  pos.z = 0;
  return pos;
}

// ---- leaving

void QmNPCAICtrl::PlayQuestNPCOutAI(QmNPCAIDataPtr step) {
  StopNPCWandering();
  // The stop must come before the new routine starts, because StopNPCAI ends every routine of this
  // component and would take the exit walk with it.
  if (isStart) StopNPCAI();
  StartCoroutine(StartQuestNPCOutAI(std::move(step)));
}

// Leaves in two walks: first to a walkable tile near the NPC, then, once the quest window has
// closed, to the step's point. Without a field or a body, the first walk goes to (3, 5).
rt::Routine QmNPCAICtrl::StartQuestNPCOutAI(QmNPCAIDataPtr step) {
  TileCoord near = kQuestExitFallback;
  QmObjectChar* body = objHandler ? objHandler->CharObj() : nullptr;
  if (QmFieldTileMgr* field = QmFieldTileMgr::Get(); field && body) {
    const TileCoord own = body->MyCoord();
    if (!field->GetNearWalkableTileCoord(eQmWalkableKind::CharObject, own, own, 0, kQuestExitSearchSide, near, 0))
      near = kQuestExitFallback;
  }
  rt::Routine first = Characters().MoveNPC(objHandler, near);
  co_await first;
  rt::WaitForSeconds gap{kStepGapSeconds};
  co_await gap;
  while (Windows().IsShowWindow(eQmWindowType::Quest_main)) {
    rt::NextFrame frame;
    co_await frame;
  }
  // The quest window may stay open for long, and the handler can go in the meantime.
  if (!objHandler) co_return;
  rt::Routine out = Characters().MoveNPC(objHandler, step->Move_Point_TileCoord);
  co_await out;
  cAIData = nullptr;
  goNextAI = false;
  isStart = false;
  DeSpwanSelf(true);
}

// The order matters: the timer stops first so that it cannot fire again, and the callback runs
// while the handler still has its body, which an inviter may want to read. The summon marks and
// animation connections are cleared at the end, so a reused handler does not react as the NPC it
// was before.
void QmNPCAICtrl::Despawn() {
  m_inviteNPCDespawn.Stop();
  m_inviteNPCDespawn = {};
  // Taken out before the call, so it runs once even if the callback leads back into Despawn.
  if (_OnInviteNPCDespawn callback = std::exchange(m_onInviteNPCDespawn, nullptr)) callback();
  StopAllCoroutines();
  if (QmObjectHandler* handler = objHandler.Get()) {
    if (isWandering) StopNPCWandering();
    handler->DespawnObject(false);
    NPCHandlerPoolSeam().Get().DespawnNPC(handler);
  }
  SummonBaseObjectKey = 0;
  isSpwanBySummon = false;
  isOwnFriend = false;
  aniComplete_ = rt::ScopedConnection();
  aniState_ = rt::ScopedConnection();
}

void QmNPCAICtrl::DeSpwanSelf_Tutorial() {
  StopAllCoroutines();
  if (QmObjectHandler* handler = objHandler.Get()) {
    handler->DespawnObject(false);
    NPCHandlerPoolSeam().Get().DespawnNPC(handler);
  }
}

void QmNPCAICtrl::StartInviteNPCDespawn(_OnInviteNPCDespawn callback) {
  // The callback is kept in the member and not in the routine, so an earlier Despawn can still
  // deliver it when the timer has not run out.
  m_onInviteNPCDespawn = std::move(callback);
  m_inviteNPCDespawn = StartCoroutine(InviteNPCDespawnWaitForSeconds());
}

rt::Routine QmNPCAICtrl::InviteNPCDespawnWaitForSeconds() {
  rt::WaitForSeconds wait{kInviteStaySeconds};
  co_await wait;
  DeSpwanSelf(false);
}

void QmNPCAICtrl::StartNPCWandering() {
  QmObjectHandler* handler = objHandler.Get();
  QmObjectChar* body = handler ? handler->CharObj() : nullptr;
  if (!body) return;
  if (QmFieldTileMgr* field = QmFieldTileMgr::Get()) {
    const TileCoord centre = field->RealCenterCoord();
    TileCoord at = centre;
    // A random number is given to the search so that NPCs starting around the same centre need not
    // end up on one tile.
    const int32_t matches = QmNetRandom::CreateRandomNumber(0, kWaitSearchMatches);
    if (!field->GetNearWalkableTileCoord(body->MyWalkableKind(), centre, centre, 0, kWaitSearchSide, at, matches))
      at = centre;
    // Sets the NPC on the tile directly, without a walk, so this is for a first appearance;
    // ResumeWandering avoids it for an NPC that has wandered before.
    body->SetPositionByTileCoord(at, false);
  }
  Characters().StartWandering(*handler);
  isWandering = true;
  // Stays set when wandering stops, unlike isWandering. It tells ResumeWandering to go on from
  // where the NPC stands and not move it back to the centre.
  hasWanderer = true;
  // The lookup gives a negative number for an unknown layer name, and the layer is then left as it
  // is.
  if (const int layer = rt::LayerMask::NameToLayer("Character"); layer >= 0) handler->GetGameObject()->SetLayerRecursively(layer);
}

void QmNPCAICtrl::StopNPCWandering() {
  // Stopping twice is harmless: the wanderer is told just once.
  if (!isWandering) return;
  isWandering = false;
  if (QmObjectHandler* handler = objHandler.Get()) Characters().StopWandering(*handler);
}

// ---- summoned NPCs

namespace {

using SummonAction = QmNPCAICtrl::SummonAction;
constexpr int32_t kNearPlayerFrom = 3, kNearPlayerTo = 30;
const std::string kSitDownStart = "sitchairstart01";

// Reactions that first take the NPC to the player.
bool WalksToPlayer(SummonAction action) {
  switch (action) {
    case SummonAction::BYE:
    case SummonAction::GATHERING:
    case SummonAction::FARMING:
    case SummonAction::FURNITURE:
    case SummonAction::CRAFT:
    case SummonAction::SIT1:
    case SummonAction::LIE1: return true;
    default: return false;
  }
}

// One row is picked at random among those that fit, so two calls for the same action may give
// different lines. Null means that there is no table or no fitting row.
const Quenmar::GameData::DBC_SummonNpcScript* SummonLine(int32_t npcId, SummonAction action) {
  const auto* rows = Quenmar::GameData::DBC_SummonNpcScript::GetAll();
  if (!rows) return nullptr;
  return Quenmar::GameData::QmPickSummonScript(
      *rows, npcId, action, [](int32_t count) { return QmNetRandom::CreateRandomNumber(0, count); });
}

}  // namespace

rt::RoutineHandle QmNPCAICtrl::StartSummonAction(SummonAction action, float delay) {
  return StartCoroutine(SetSummonNPCAction(action, delay));
}

void QmNPCAICtrl::StartRandomAction() { StartCoroutine(PlayRandomAction()); }

void QmNPCAICtrl::StopSummonNPCAI() {
  if (objHandler) Characters().StopMoveNPC(*objHandler);
  StopAllCoroutines();
}

// A wanderer goes on from its present place; an NPC that has not wandered yet gets the full start,
// placing included, provided it has a body.
void QmNPCAICtrl::ResumeWandering() {
  if (hasWanderer) {
    if (objHandler) Characters().StartWandering(*objHandler);
    isWandering = true;
  } else if (objHandler && objHandler->CharObj()) {
    StartNPCWandering();
  }
}

// Goes through delay, walk to the player where the action asks for it, then line and animation.
// The routine does not wait for the animation: OnAnimationComplete, called by the connection made
// here, finishes the reaction.
rt::Routine QmNPCAICtrl::SetSummonNPCAction(SummonAction action, float delay) {
  rt::WaitForSeconds wait{delay};
  co_await wait;
  // Set after the delay, so until then a reaction still playing finishes under its own type.
  currentActionType = action;
  if (WalksToPlayer(action)) {
    StopNPCWandering();
    QmObjectHandler* player = QmObjectHandler::GetUniqueRoomChar(QmObjectHandler::eDisplay::MyChar);
    const QmObjectChar* playerBody = player ? player->CharObj() : nullptr;
    const QmObjectChar* body = objHandler ? objHandler->CharObj() : nullptr;
    const TileCoord playerTile = playerBody ? playerBody->MyCoord() : TileCoord{};
    const TileCoord own = body ? body->MyCoord() : TileCoord{};
    TileCoord near;
    QmFieldTileMgr* field = QmFieldTileMgr::Get();
    // Looks around the player's tile with a range from 3 to 30, so the NPC stops near the player
    // and not on top of them. When nothing is found it reacts where it stands.
    if (objHandler && field &&
        field->GetNearWalkableTileCoord(eQmWalkableKind::CharObject, playerTile, own, kNearPlayerFrom, kNearPlayerTo,
                                        near, 0)) {
      rt::Routine walk = Characters().MoveNPC(objHandler, near);
      co_await walk;
    }
  }
  rt::NextFrame frame;
  co_await frame;
  if (QmObjectHandler* handler = objHandler.Get()) {
    QmObjectChar* body = handler->CharObj();
    QmSkelAnimControl* control = body ? body->GetSkelAnimControl() : nullptr;
    rt::Ref<QmNPCAICtrl> self = this;
    const auto* row = SummonLine(handler->DisplayNpcID, action);
    // With no line to play, no animation would report its end, so the reaction is finished by hand
    // and the wandering goes on.
    if (!row) {
      OnAnimationComplete();
    } else if (action == SummonAction::SIT2) {
      // The chair's action plays the sit-down; the line comes when it starts.
      aniComplete_ = rt::ScopedConnection();
      if (control)
        aniState_ = control->OnAniStateChanged.Connect([self](const std::string& previous, const std::string& next) {
          if (self) self->OnAniStateChanged(previous, next);
        });
    } else {
      // A tap during the farewell would start the touch reaction and stop the NPC from leaving, so
      // taps are switched off.
      if (action == SummonAction::BYE && body) body->OnClickNPC = nullptr;
      Characters().StopMoveNPC(*handler);
      Characters().ShowDialog(*handler, Quenmar::GameData::QmString::GetWithFormat(row->Desc()), static_cast<float>(row->RemoveTime()));
      if (control) {
        control->SetAniState(row->AnimName(), QmSkelAnimControl::ePlayType::AutoSetting, true, true, {}, true);
        aniComplete_ = control->OnAniComplete.Connect([self] {
          if (self) self->OnAnimationComplete();
        });
      } else {
        // A body without skeletons never completes an animation: the reaction ends with its line.
        handler->SettingStartAnimInfo(row->AnimName(), {}, 3, true, {});
        OnAnimationComplete();
      }
    }
  }
  rt::NextFrame after;
  co_await after;
}

// One link of a repeating chain: it waits a random time, plays an idle action, and the end of that
// action starts this routine again. A friend's NPC has idle lines of its own.
rt::Routine QmNPCAICtrl::PlayRandomAction() {
  rt::WaitForSeconds wait{static_cast<float>(QmNetRandom::CreateRandomNumber(kIdleMinSeconds, kIdleMaxSeconds))};
  co_await wait;
  StopNPCWandering();
  StartSummonAction(isOwnFriend ? SummonAction::FRIENDIDLE : SummonAction::IDLE, 0);
  rt::NextFrame frame;
  co_await frame;
}

void QmNPCAICtrl::OnAniStateChanged(const std::string&, const std::string& next) {
  // Other changes of animation pass through here too; the line belongs to the moment the sit-down
  // begins.
  if (next != kSitDownStart || !objHandler) return;
  if (const auto* row = SummonLine(objHandler->DisplayNpcID, SummonAction::SIT2))
    Characters().ShowDialog(*objHandler, Quenmar::GameData::QmString::GetWithFormat(row->Desc()), static_cast<float>(row->RemoveTime()));
}

// The common end of a reaction. Visiting gives the camera back, SIT2 drops its state hook, and a
// farewell despawns the NPC and returns at once, since restarting the wandering and the idle timer
// would work on a handler already given back. Max marks that no reaction is running.
void QmNPCAICtrl::OnAnimationComplete() {
  if (!objHandler) return;
  const SummonAction action = currentActionType;
  if (action == SummonAction::VISIT) {
    if (CameraCtrl* camera = CameraCtrl::instance()) {
      camera->followTarget = nullptr;
      camera->startFollowTarget = false;
    }
  } else if (action == SummonAction::SIT2) {
    aniState_ = rt::ScopedConnection();
  } else if (action == SummonAction::BYE) {
    aniComplete_ = rt::ScopedConnection();
    StopAllCoroutines();
    Despawn();
    currentActionType = SummonAction::Max;
    return;
  }
  ResumeWandering();
  StartRandomAction();
  aniComplete_ = rt::ScopedConnection();
  currentActionType = SummonAction::Max;
}

void QmNPCAICtrl::FollowToFloor(TileCoord tile) { StartCoroutine(WalkThenWander(tile)); }

// Ends as a finished reaction does, with wandering and the idle timer restarted, but without a
// line or an animation.
rt::Routine QmNPCAICtrl::WalkThenWander(TileCoord tile) {
  rt::WaitForSeconds wait{kFloorWalkWaitSeconds};
  co_await wait;
  rt::Routine walk = Characters().MoveNPC(objHandler, tile);
  co_await walk;
  ResumeWandering();
  StartRandomAction();
}
