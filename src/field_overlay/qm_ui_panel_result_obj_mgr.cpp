/*
 * Flies reward markers from where something was earned to its place on the HUD and makes the HUD
 * counters wait for them. The manager looks up the target, takes a marker from its pool, sets the
 * counter to HaveResultObj and starts the marker's routine, which waits, hops and then flies along
 * a curve. On landing the marker gives the counter its new total and calls back to the manager,
 * which pools it again and releases the counter once no marker of that reward is in use. A
 * separate quest marker shows an item being taken away and returns itself after its animation.
 */
#include "field_overlay/qm_ui_panel_result_obj_mgr.h"

#include <algorithm>
#include <cmath>

#include "context/hud/cd_hud_display.h"
#include "field/field_reset_stage.h"
#include "gamedata/items/item_data.h"
#include "gamedata/tables/price_reward_type.h"
#include "integration/qm_game_flow_port.h"
#include "network/qm_net_random.h"
#include "runtime/base/format.h"
#include "runtime/base/global_reset.h"
#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/pool/pool_messages.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/time.h"
#include "runtime/engine/transform.h"
#include "runtime/sprites/sprite.h"
#include "runtime/sprites/sprite_collection.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/framework/util/qm_util_tween_players.h"
#include "ui_base/kit/displays/qm_ui_display_ports.h"
#include "ui_base/kit/displays/qm_ui_item_icon.h"
#include "ui_base/shared/atlas/qm_ui_atlas_manager.h"
#include "ui_base/shared/qm_ui_tween_anim.h"

// QmFarmingResultExp and QmFarmingResultObject name QmFarmingResultMove as their parent record, so
// the motion fields are listed once, there. A new tuning value of the motion belongs in that first
// list.
RT_ROOT_RECORD(QmFarmingResultMove, RT_FIELD(SpawnGapSeconds), RT_FIELD(BounceSeconds), RT_FIELD(BounceCount),
               RT_FIELD(BounceRandomMinRange), RT_FIELD(BounceRandomMaxRange), RT_FIELD(BounceStartHeight),
               RT_FIELD(BounceMaxHeight), RT_FIELD(BounceRangeAttenuationRatio), RT_FIELD(BounceHeightAttenuationRatio),
               RT_FIELD(BounceSecondsAttenuationRatio), RT_FIELD(AbsorbWaitSeconds), RT_FIELD(Control0Pos),
               RT_FIELD(Control0Size), RT_FIELD(Control1Pos), RT_FIELD(Control1Size), RT_FIELD(FlightSeconds))
RT_COMPONENT(QmFarmingResultMove)
RT_RECORD(QmFarmingResultExp, QmFarmingResultMove, RT_FIELD(expText), RT_FIELD(ItemIcon), RT_FIELD(ItemIconLayerA),
          RT_FIELD(ItemIconLayerB))
RT_COMPONENT(QmFarmingResultExp)
RT_RECORD(QmFarmingResultObject, QmFarmingResultMove, RT_FIELD(IconSprite))
RT_COMPONENT(QmFarmingResultObject)
RT_ROOT_RECORD(QmQuestMinusItem, RT_FIELD(itemicon), RT_FIELD(tweenPlayer), RT_FIELD(lacount), RT_FIELD(spriteTemp),
               RT_FIELD(WaitTime))
RT_COMPONENT(QmQuestMinusItem)
RT_ROOT_RECORD(QmUIPanelResultObjMgr, RT_FIELD(Farming_Exp), RT_FIELD(Farming_Item), RT_FIELD(Farming_Price),
               RT_FIELD(Famring_Gold_TintColor), RT_FIELD(Famring_Cash_TintColor), RT_FIELD(Famring_Heart_TintColor),
               RT_FIELD(UI_Exp), RT_FIELD(UI_Item), RT_FIELD(UI_Gold), RT_FIELD(UI_Cash), RT_FIELD(UI_Heart),
               RT_FIELD(Quest_ItemMinus))
RT_COMPONENT(QmUIPanelResultObjMgr)

using R = QmRewardType;
using P = QmPriceType;
using TK = eQmUIResultTargetKind;
using Quenmar::Network::QmNetRandom;

namespace {

// Set by Awake and not owning. It is null before the panel wakes and after it is destroyed, so
// callers of Get() have to check it.
QmUIPanelResultObjMgr* gInstance = nullptr;
RT_GLOBAL_RESET(kQmResetStageField, "QmUIPanelResultObjMgr", [] { gInstance = nullptr; });

// The rewards for which Counter() can return a counter. A case added there must be added here too,
// or OnDestroy and ReleaseIdleCounters would pass over its counter.
constexpr R kCountedRewards[] = {R::EXP, R::GOLD, R::HEART, R::CASH, R::ITEM};

// Finds the named child or creates it, so a panel template may bring its own node or leave it out.
rt::Transform* ChildNode(rt::GameObject* parent, const char* name) {
  if (rt::Transform* found = parent->GetTransform()->Find(name)) return found;
  rt::GameObject* node = rt::GameObject::Create(name);
  node->GetTransform()->SetParent(parent->GetTransform(), false);
  return node->GetTransform();
}

// Neither Lerp clamps t: a value outside 0 to 1 runs past the end points. FlightPoint's control
// positions may therefore lie before the start or beyond the target.
rt::Vector3 Lerp(rt::Vector3 a, rt::Vector3 b, float t) { return a + (b - a) * t; }
float Lerp(float a, float b, float t) { return a + (b - a) * t; }

// The pool tells every marker when it is handed out and taken back.
bool IsPoolMessage(std::string_view name) {
  return name == rt::PoolMessage::OnSpawned || name == rt::PoolMessage::OnDespawned;
}
// Shared by the two marker families, which each have their own OnSpawned and OnDespawned. True
// means the message was consumed and the caller does not pass it on to Component.
template <class Marker>
bool AnswerPoolMessage(Marker& marker, std::string_view name) {
  if (name == rt::PoolMessage::OnSpawned) marker.OnSpawned();
  else if (name == rt::PoolMessage::OnDespawned) marker.OnDespawned();
  else return false;
  return true;
}

// The object whose routines outlive a marker's own activity (the game flow's), else the manager.
rt::Component* RoutineHost() {
  // May still be null when there is neither a game flow host nor a manager; ShowAction then runs
  // the routine on the marker itself.
  if (rt::Component* host = GameFlowSeam().Get().RoutineHost()) return host;
  return QmUIPanelResultObjMgr::Get();
}

}  // namespace

// ---- the motion

bool QmFarmingResultMove::OnMessage(std::string_view name, const std::any& arg) {
  return AnswerPoolMessage(*this, name) || Component::OnMessage(name, arg);
}

// Has to accept the same names as OnMessage, so that what is announced as handled and what is
// answered stay in step.
bool QmFarmingResultMove::HandlesMessage(std::string_view name) const {
  return IsPoolMessage(name) || Component::HandlesMessage(name);
}

// The finish callback is set before ShowAction starts the routine that will call it. This marker
// hands itself back through DespawnObject and touches no counter.
void QmFarmingResultObject::InitObject(std::shared_ptr<rt::sprites::SpriteCollectionData> collection,
                                       const std::string& iconName, int32_t& createIndex, rt::Vector3 currentPos,
                                       rt::Vector3 targetPos) {
  OnActionFinished = [this](QmFarmingResultMove* move) { DespawnObject(move); };
  if (rt::sprites::Sprite* icon = IconSprite.Get()) {
    icon->SetSprite(std::move(collection), iconName, kFallbackIconName);
    icon->MakePixelPerfect();
  }
  ShowAction(createIndex, currentPos, targetPos);
}

// Takes both points in the space of the marker's local position and flattens them to z 0. The
// marker is placed at once, so it already stands at its start height while its delay runs.
void QmFarmingResultMove::ShowAction(int32_t createIndex, rt::Vector3 currentPos, rt::Vector3 targetPos) {
  mStartPos = {currentPos.x, currentPos.y + BounceStartHeight, 0};
  mTargetPos = {targetPos.x, targetPos.y, 0};
  GetTransform()->SetLocalPosition(mStartPos);
  mBounceGoal = {currentPos.x, currentPos.y, 0};
  // Both bounds must be above zero for a sideways hop. Otherwise the goal lies straight below the
  // start, and every later hop stays on that spot, since its step is a share of the first one's
  // width.
  if (BounceRandomMinRange > 0 && BounceRandomMaxRange > 0) {
    const float r = QmNetRandom::CreateRandomSingle(BounceRandomMinRange, BounceRandomMaxRange);
    // An odd number sends the marker right, an even one left: with r = 30, drawing 37 gives x + 30
    // and drawing 40 gives x - 30.
    const bool right = QmNetRandom::CreateRandomNumber(0, 100) % 2 == 1;
    mBounceGoal.x += right ? r : -r;
  }
  // Staggers a batch: with a gap of 0.1 s, index 0 starts at once and index 2 after 0.2 s. The
  // index is only read here; the manager raises it after each marker.
  const float delay = static_cast<float>(createIndex) * SpawnGapSeconds;
  rt::Component* host = RoutineHost();
  if (!host) host = this;
  // The routine gets a Ref and not a bare pointer, because it may run on another object and so can
  // outlast the marker. It tests that Ref after each wait.
  host->StartRoutine(_ShowAction(rt::Ref<QmFarmingResultMove>(this), delay));
}

// A cubic Bezier curve whose two control points are given as shares of the way and its length.
// From (0,0) to (100,0) with positions 0.25 and 0.75 and both sizes 0.2, the control points are
// (25,-20) and (75,-20), and t = 0.5 gives (50,-15). A negative size bows the path to the other
// side. With equal end points the side vector is zero, which avoids dividing by a zero length.
rt::Vector3 QmFarmingResultMove::FlightPoint(rt::Vector3 from, rt::Vector3 to, float t) const {
  const rt::Vector3 dir = to - from;
  const float length = dir.Magnitude();
  // A quarter turn clockwise of the way: the path bows to the right of travel.
  const rt::Vector3 side = length > 0 ? rt::Vector3{dir.y, -dir.x, 0} * (1.0f / length) : rt::Vector3{};
  const rt::Vector3 c0 = Lerp(from, to, Control0Pos) + side * (length * Control0Size);
  const rt::Vector3 c1 = Lerp(from, to, Control1Pos) + side * (length * Control1Size);
  const float u = 1 - t;
  return from * (u * u * u) + c0 * (3 * u * u * t) + c1 * (3 * u * t * t) + to * (t * t * t);
}

// Runs the whole life of one flight: start delay, hops, pause, curve, arrival. Each co_await may
// resume after the marker was destroyed, so self is tested before it is used again; a new wait
// needs the same test.
rt::Routine QmFarmingResultMove::_ShowAction(rt::Ref<QmFarmingResultMove> self, float delay) {
  if (delay > 0) {
    rt::WaitForSeconds gap{delay};
    co_await gap;
  }
  if (!self) co_return;
  self->GetTransform()->SetLocalPosition(self->mStartPos);
  // Without a bounce time both the hops and the pause after them are skipped, and the flight
  // begins at the raised start position.
  if (self->BounceSeconds > 0) {
    rt::Vector3 start = self->mStartPos, goal = self->mBounceGoal;
    // The first hop starts at the raised start height and ends at the ground point; later hops
    // start and end at ground height, because start takes over the old goal and only goal.x moves.
    int32_t remaining = self->BounceCount;
    float seconds = self->BounceSeconds, height = self->BounceMaxHeight;
    while (remaining-- > 0) {
      const float midX = (start.x + goal.x) * 0.5f;
      const float apexY = start.y + height;
      // A hop whose time is zero draws nothing, but start and goal still move on below. It also
      // keeps the division by seconds valid.
      if (seconds > 0) {
        // Hops run in real time, whatever the time scale.
        float elapsed = 0;
        for (;;) {
          const float t = std::clamp(elapsed / seconds, 0.0f, 1.0f);
          rt::Vector3 p;
          // A hop is two straight lines, up to the apex above the midpoint and down to the goal.
          // With seconds = 0.4, an elapsed 0.1 gives t = 0.25 and u = 0.5, halfway up; an elapsed
          // 0.3 gives t = 0.75 and again u = 0.5, halfway down, since u runs back from 1 to 0.
          if (t <= 0.5f) {
            const float u = 2 * t;
            p = {Lerp(start.x, midX, u), Lerp(start.y, apexY, u), 0};
          } else {
            const float u = 2 - 2 * t;
            p = {Lerp(goal.x, midX, u), Lerp(goal.y, apexY, u), 0};
          }
          if (t >= 1) p = goal;
          self->GetTransform()->SetLocalPosition(p);
          // Leaves before waiting, so the landing position is set in the same step that ends the
          // hop and the next hop begins without an idle frame.
          if (t >= 1) break;
          rt::NextFrame frame;
          co_await frame;
          if (!self) co_return;
          elapsed += rt::Time::UnscaledDeltaTime();
        }
      }
      // The step must be worked out before start is overwritten. Going from x = 0 to 40 with a
      // ratio of 0.5, d is 20, so the next hop goes from 40 to 60 and the one after it from 60 to
      // 70.
      const float d = (goal.x - start.x) * self->BounceRangeAttenuationRatio;
      seconds *= self->BounceSecondsAttenuationRatio;
      start = goal;
      goal.x += d;
      height *= self->BounceHeightAttenuationRatio;
    }
    if (self->AbsorbWaitSeconds > 0) {
      rt::WaitForSeconds absorb{self->AbsorbWaitSeconds};
      co_await absorb;
      if (!self) co_return;
    }
  }
  // Reads where the marker really is rather than the last goal, so the curve joins on without a
  // jump even if hops were skipped. Depth is dropped again.
  const rt::Vector3 here = self->GetTransform()->LocalPosition();
  const rt::Vector3 from{here.x, here.y, 0};
  const rt::Vector3 to = self->mTargetPos;
  const float flight = self->FlightSeconds;
  float elapsed = 0;
  // A flight time of zero or less never enters the loop, so nothing is divided by it and the
  // marker goes straight to the target.
  while (elapsed < flight) {
    self->GetTransform()->SetLocalPosition(self->FlightPoint(from, to, elapsed / flight));
    rt::NextFrame frame;
    co_await frame;
    if (!self) co_return;
    // Unlike the hops, the flight follows the scaled game time, so a time scale of zero holds the
    // marker in mid-air.
    elapsed += rt::Time::DeltaTime();
  }
  self->GetTransform()->SetLocalPosition(to);
  // OnComplete comes before the finish callback: the callback may return the marker to the pool,
  // and OnDespawned clears the target handler that OnComplete needs. The callback is moved out of
  // the member first, so the function being run is not the one a reused marker would overwrite.
  self->OnComplete();
  if (auto finished = std::move(self->OnActionFinished)) finished(self.Get());
}

// ---- the reward marker

void QmFarmingResultExp::ShowText(bool show, const std::string& text) {
  if (!expText) return;
  expText->GetGameObject()->SetActive(show);
  if (show) expText->SetText(text);
}

// The text-only form, used for experience and for prices from the UI. The icons are switched off
// explicitly, and the amount is written even when it is 1.
void QmFarmingResultExp::InitText(QmUIResultTargetHandler* target, QmRewardType reward, int64_t value, int64_t total,
                                  int32_t& createIndex, rt::Vector3 start, rt::Vector3 targetPos, int32_t poolKind,
                                  _OnActionFinished finished) {
  TargetHandler = target;
  OnActionFinished = std::move(finished);
  PoolKind = poolKind;
  RewardType = reward;
  RewardValue = value;
  TotalValue = total;
  ShowText(true, rt::Format("+{0}", {value}));
  for (auto* sprite : {ItemIcon.Get(), ItemIconLayerA.Get(), ItemIconLayerB.Get()})
    if (sprite) sprite->GetGameObject()->SetActive(false);
  ShowAction(createIndex, start, targetPos);
}

// The form for prices dropped in the field: an icon, with an amount only above 1. One coin shows
// just its icon, five show "+5" in the tint.
void QmFarmingResultExp::InitPrice(QmUIResultTargetHandler* target, QmPriceType priceType, int64_t value, int64_t total,
                                   rt::Color tint, int32_t& createIndex, rt::Vector3 start, rt::Vector3 targetPos,
                                   int32_t poolKind, _OnActionFinished finished) {
  TargetHandler = target;
  OnActionFinished = std::move(finished);
  PoolKind = poolKind;
  // The reward type decides which counter is updated and released later, so both cash price types
  // must end up as the same reward.
  switch (priceType) {
    case P::GOLD: RewardType = R::GOLD; break;
    case P::CASH:
    case P::REALCASH: RewardType = R::CASH; break;
    case P::HEART: RewardType = R::HEART; break;
    default: return;
  }
  RewardValue = value;
  TotalValue = total;
  ShowText(value > 1, rt::Format("+{0}", {value}));
  if (expText && value > 1) expText->SetColor(tint);
  if (ItemIcon) {
    ItemIcon->GetGameObject()->SetActive(true);
    const auto* row = Quenmar::GameData::DBC_PriceType::GetData(priceType, false);
    const QmUIAtlasManager* atlases = QmUIAtlasManager::Get();
    if (row && atlases) atlases->SetSpriteInfo(ItemIcon.Get(), row->AtlasType(), row->LargeIcon());
  }
  for (auto* sprite : {ItemIconLayerA.Get(), ItemIconLayerB.Get()})
    if (sprite) sprite->GetGameObject()->SetActive(false);
  ShowAction(createIndex, start, targetPos);
}

void QmFarmingResultExp::InitItem(QmUIResultTargetHandler* target, int32_t itemId, int64_t count, int64_t total,
                                  int32_t textShowCount, int32_t& createIndex, rt::Vector3 start, rt::Vector3 targetPos,
                                  int32_t poolKind, _OnActionFinished finished) {
  TargetHandler = target;
  PoolKind = poolKind;
  RewardValue = count;
  RewardType = R::ITEM;
  TotalValue = total;
  OnActionFinished = std::move(finished);
  // The threshold comes from AddItem: 2 in the field, where a single item flies without text, and
  // 1 in the UI, where it shows "+1".
  ShowText(count >= 1 && count >= textShowCount, rt::Format("+{0}", {count}));
  if (ItemIcon) {
    ItemIcon->GetGameObject()->SetActive(true);
    const auto* row = Quenmar::GameData::DBC_ItemData::GetData(itemId, false);
    const QmUIAtlasManager* atlases = QmUIAtlasManager::Get();
    if (row && atlases) atlases->SetSpriteInfo(ItemIcon.Get(), row->AtlasType, row->IconId());
  }
  ShowAction(createIndex, start, targetPos);
}

// Drops the target so that a parked marker keeps no link to a HUD widget from its last flight.
void QmFarmingResultExp::OnDespawned() {
  QmFarmingResultMove::OnDespawned();
  TargetHandler = nullptr;
}

// The handler is null when only the last known position of the target was available; the counter
// is still updated then. TotalValue is the full new total, not this marker's share, so the first
// marker of a split batch already sets the final number.
void QmFarmingResultExp::OnComplete() {
  if (TargetHandler) TargetHandler->OnResultObjectArrive();
  if (CDHudValue* counter = QmUIPanelResultObjMgr::Counter(RewardType)) counter->SetTargetValue(TotalValue);
}

// ---- the quest item marker

bool QmQuestMinusItem::OnMessage(std::string_view name, const std::any& arg) {
  return AnswerPoolMessage(*this, name) || Component::OnMessage(name, arg);
}

bool QmQuestMinusItem::HandlesMessage(std::string_view name) const {
  return IsPoolMessage(name) || Component::HandlesMessage(name);
}

// The icon must get its item first, because its object handler is then asked whether that item has
// a field object. Without an icon or a handler the preview sprite is hidden.
void QmQuestMinusItem::SetItem(int32_t ItemID) {
  bool preview = false;
  if (itemicon) {
    itemicon->SetItem(ItemID, Ref_IconDataType::ITEM, nullptr);
    if (IQmUIObjectHandler* handler = IQmUIObjectHandler::Of(itemicon->ObjectHandler.Get()))
      preview = handler->HasFieldObject();
  }
  if (spriteTemp) spriteTemp->GetGameObject()->SetActive(preview);
}

void QmQuestMinusItem::SetCount(int32_t count) {
  if (lacount) lacount->SetText(rt::Format("-{0}", {count}));
}

// The marker times its own return: it stays for as long as its show tween lasts. The object is
// made active before the tween and the routine are started on it.
void QmQuestMinusItem::OnSpawned() {
  GetGameObject()->SetActive(true);
  float seconds = 0;
  if (tweenPlayer) {
    tweenPlayer->SetActiveWithTween(true, false, false);
    seconds = tweenPlayer->SelfEnableTotalDuration();
  }
  StartRoutine(_ReturnAfterShow(rt::Ref<QmQuestMinusItem>(this), seconds));
}

// Stops a return timer that is still running, so that it cannot end the marker's next showing
// early.
void QmQuestMinusItem::OnDespawned() {
  StopAllRoutines();
  if (itemicon) itemicon->EmptySlot();
}

rt::Routine QmQuestMinusItem::_ReturnAfterShow(rt::Ref<QmQuestMinusItem> self, float seconds) {
  if (seconds > 0) {
    rt::WaitForSeconds shown{seconds};
    co_await shown;
  } else {
    // Even a marker without a show animation stands for a frame.
    rt::NextFrame frame;
    co_await frame;
  }
  if (!self) co_return;
  if (QmUIPanelResultObjMgr* mgr = QmUIPanelResultObjMgr::Get()) mgr->OnQuestMinusItemFinished(self.Get());
}

// ---- the manager

QmUIPanelResultObjMgr* QmUIPanelResultObjMgr::Get() { return gInstance; }

// Must run before any marker is taken, since it gives the pool its two parents. The parent for
// idle markers is moved to the pool's parking position in world space, which takes its children
// along.
void QmUIPanelResultObjMgr::Awake() {
  gInstance = this;
  mObjPool.SetUseAttachNode(ChildNode(GetGameObject(), "UseNode"));
  rt::Transform* spare = ChildNode(GetGameObject(), "UnUseNode");
  mObjPool.SetUnUseAttachNode(spare);
  spare->SetPosition(QmUIPool::UnUsedItemWorldPos);
}

void QmUIPanelResultObjMgr::OnDestroy() {
  // Clears the pointer only if it still refers to this panel, so a newer panel that has already
  // woken stays reachable.
  if (gInstance == this) gInstance = nullptr;
  // Markers die with the panel: no counter may keep waiting for them.
  for (R reward : kCountedRewards)
    if (CDHudValue* counter = Counter(reward); counter && counter->Status() == eQmHudStatus::HaveResultObj)
      counter->SetStatus(eQmHudStatus::ZeroResultObj);
}

// Gives the HUD value that shows this reward, or null without a HUD or for a reward that has no
// counter. The shared pointer is let go on return, so use the result at once and do not store it.
CDHudValue* QmUIPanelResultObjMgr::Counter(QmRewardType reward) {
  const std::shared_ptr<CDHudDisplay> hud = CDHudDisplay::Get();
  if (!hud) return nullptr;
  switch (reward) {
    case R::EXP: return hud->LevelInfo.get();
    case R::GOLD: return hud->Gold.get();
    case R::HEART: return hud->Heart.get();
    case R::CASH: return hud->Cash.get();
    case R::ITEM: return hud->InventoryGageInfo.get();
    default: return nullptr;
  }
}

// Registering a kind again replaces the earlier target. A null handler is ignored, which keeps the
// last good target and position.
void QmUIPanelResultObjMgr::SetTargetObject(eQmUIResultTargetKind kind, QmUIResultTargetHandler* handler,
                                            rt::Vector3 worldPos) {
  if (!handler) return;
  ResultTargetDic[kind] = handler;
  ResultTargetLastPosDic[kind] = worldPos;
}

QmUIResultTargetHandler* QmUIPanelResultObjMgr::GetHandler(eQmUIResultTargetKind kind) const {
  auto it = ResultTargetDic.find(kind);
  return it == ResultTargetDic.end() ? nullptr : it->second.Get();
}

// Prefers the live position of the target, then the one stored at registration. True with a null
// handler is therefore a normal result: markers still fly there, but nobody is told of the
// arrival. False means the kind has no known place, and the Add methods then show nothing.
bool QmUIPanelResultObjMgr::GetHandlerPos(eQmUIResultTargetKind kind, QmUIResultTargetHandler*& handler,
                                          rt::Vector3& worldPos) const {
  handler = GetHandler(kind);
  if (handler) {
    worldPos = handler->GetTransform()->Position();
    return true;
  }
  auto last = ResultTargetLastPosDic.find(kind);
  if (last == ResultTargetLastPosDic.end()) return false;
  worldPos = last->second;
  return true;
}

// Field points are first converted to the UI's world space; UI points already are in it. The
// result is in the panel's local space, as the target points passed to the markers are.
rt::Vector3 QmUIPanelResultObjMgr::LocalStart(bool isFieldWorldPos, rt::Vector3 worldPos) const {
  const rt::Vector3 ui = isFieldWorldPos ? QmUtil::CalcWorldToNgui(worldPos) : worldPos;
  const rt::Vector3 local = GetTransform()->InverseTransformPoint(ui);
  return {local.x, local.y, 0};
}

// Null when the template is unset or the pool gives nothing. The pool kind must match the
// template, because the marker is later returned under that same number.
QmFarmingResultExp* QmUIPanelResultObjMgr::Take(rt::GameObject* tpl, int32_t poolKind, rt::Vector3 localStart) {
  if (!tpl) return nullptr;
  return mObjPool.UseItem<QmFarmingResultExp>(tpl, localStart, poolKind);
}

// Field and UI markers come from different templates and so use different pool kinds, 0 and 3. The
// index is raised only when a marker started, so a skipped reward leaves no gap in the stagger,
// and a caller can pass one index through several Add calls.
void QmUIPanelResultObjMgr::AddExp(int64_t exp, int64_t totalExp, int32_t& createIndex, bool isFieldWorldPos,
                                   rt::Vector3 worldPos) {
  QmUIResultTargetHandler* target = nullptr;
  rt::Vector3 targetWorld;
  if (!GetHandlerPos(TK::Exp, target, targetWorld) || exp < 1) return;
  const int32_t poolKind = isFieldWorldPos ? 0 : 3;
  const rt::Vector3 start = LocalStart(isFieldWorldPos, worldPos);
  QmFarmingResultExp* marker = Take(isFieldWorldPos ? Farming_Exp.Get() : UI_Exp.Get(), poolKind, start);
  if (!marker) return;
  if (CDHudValue* counter = Counter(R::EXP)) counter->SetStatus(eQmHudStatus::HaveResultObj);
  marker->InitText(target, R::EXP, exp, totalExp, createIndex, start, GetTransform()->InverseTransformPoint(targetWorld),
                   poolKind, [this](QmFarmingResultMove* move) { OnFarmingResultFinished(move); });
  ++createIndex;
}

void QmUIPanelResultObjMgr::AddItem(int32_t itemID, int32_t itemCount, int64_t totalCount, int32_t& createIndex,
                                    bool isFieldWorldPos, rt::Vector3 worldPos) {
  QmUIResultTargetHandler* target = nullptr;
  rt::Vector3 targetWorld;
  if (!GetHandlerPos(TK::Item, target, targetWorld) || itemCount < 1) return;
  rt::GameObject* tpl = isFieldWorldPos ? Farming_Item.Get() : UI_Item.Get();
  if (!tpl) return;
  const int32_t poolKind = isFieldWorldPos ? 1 : 7;
  const int32_t textShowCount = isFieldWorldPos ? 2 : 1;
  const int32_t splitLimit = isFieldWorldPos ? 10 : 1;
  const rt::Vector3 start = LocalStart(isFieldWorldPos, worldPos);
  const rt::Vector3 local = GetTransform()->InverseTransformPoint(targetWorld);
  // Small field drops fly one by one: 9 items make nine markers of 1, while 10 make a single
  // marker with "+10". In the UI the limit of 1 is never undercut, so there is one marker with the
  // whole count.
  const int32_t markers = itemCount < splitLimit ? itemCount : 1;
  const int64_t each = itemCount < splitLimit ? 1 : itemCount;
  for (int32_t i = 0; i < markers; ++i) {
    QmFarmingResultExp* marker = Take(tpl, poolKind, start);
    if (!marker) continue;
    if (CDHudValue* counter = Counter(R::ITEM)) counter->SetStatus(eQmHudStatus::HaveResultObj);
    marker->InitItem(target, itemID, each, totalCount, textShowCount, createIndex, start, local, poolKind,
                     [this](QmFarmingResultMove* move) { OnFarmingResultFinished(move); });
    ++createIndex;
  }
}

void QmUIPanelResultObjMgr::AddPrice(QmPriceType priceType, int64_t priceValue, int64_t totalValue,
                                     int32_t& createIndex, bool isFieldWorldPos, rt::Vector3 worldPos) {
  if (priceValue < 1) return;
  TK kind;
  R reward;
  rt::Color tint;
  rt::GameObject* uiTemplate = nullptr;
  int32_t uiKind = 0;
  // Picks everything that depends on the currency in one place; an unknown type leaves before the
  // unset kind and reward could be read.
  switch (priceType) {
    case P::GOLD:
      kind = TK::Gold, reward = R::GOLD, tint = Famring_Gold_TintColor, uiTemplate = UI_Gold.Get(), uiKind = 4;
      break;
    case P::CASH:
    case P::REALCASH:
      kind = TK::Cash, reward = R::CASH, tint = Famring_Cash_TintColor, uiTemplate = UI_Cash.Get(), uiKind = 5;
      break;
    case P::HEART:
      kind = TK::Heart, reward = R::HEART, tint = Famring_Heart_TintColor, uiTemplate = UI_Heart.Get(), uiKind = 6;
      break;
    default: return;
  }
  // The counter waits for markers only once one really starts (not before the target lookup).
  QmUIResultTargetHandler* target = nullptr;
  rt::Vector3 targetWorld;
  if (!GetHandlerPos(kind, target, targetWorld)) return;
  rt::GameObject* tpl = isFieldWorldPos ? Farming_Price.Get() : uiTemplate;
  if (!tpl) return;
  const int32_t poolKind = isFieldWorldPos ? 2 : uiKind;
  // Only hearts in the field are split: 9 hearts make nine markers, 10 make one. Gold and cash fly
  // as a single marker whatever the amount.
  const int64_t splitLimit = isFieldWorldPos && priceType == P::HEART ? 10 : 1;
  const rt::Vector3 start = LocalStart(isFieldWorldPos, worldPos);
  const rt::Vector3 local = GetTransform()->InverseTransformPoint(targetWorld);
  const int64_t markers = priceValue < splitLimit ? priceValue : 1;
  const int64_t each = priceValue < splitLimit ? 1 : priceValue;
  for (int64_t i = 0; i < markers; ++i) {
    QmFarmingResultExp* marker = Take(tpl, poolKind, start);
    if (!marker) continue;
    if (CDHudValue* counter = Counter(reward)) counter->SetStatus(eQmHudStatus::HaveResultObj);
    auto finished = [this](QmFarmingResultMove* move) { OnFarmingResultFinished(move); };
    // Field prices share one template and need the icon and tint set for the currency. In the UI
    // each currency has its own template, so only the text is filled in.
    if (isFieldWorldPos)
      marker->InitPrice(target, priceType, each, totalValue, tint, createIndex, start, local, poolKind, finished);
    else
      marker->InitText(target, reward, each, totalValue, createIndex, start, local, poolKind, finished);
    ++createIndex;
  }
}

// Returns how long the caller should allow for the showing. Zero can mean that no marker was shown
// or that the marker has no tween player; the shown flag tells these apart.
float QmUIPanelResultObjMgr::QuestItemMinus(int32_t ItemID, int32_t count, rt::Vector3 pos, bool* shown) {
  if (shown) *shown = false;
  // The marker keeps the depth of the point it is shown at.
  const rt::Vector3 local = GetTransform()->InverseTransformPoint(pos);
  auto* marker = Quest_ItemMinus ? mObjPool.UseItem<QmQuestMinusItem>(Quest_ItemMinus.Get(), local, QmQuestMinusItem::kPoolKind)
                                 : nullptr;
  if (!marker) return 0;
  if (shown) *shown = true;
  marker->SetItem(ItemID);
  marker->SetCount(count);
  return marker->tweenPlayer ? marker->WaitTime : 0;
}

void QmUIPanelResultObjMgr::OnQuestMinusItemFinished(QmQuestMinusItem* marker) {
  if (marker) mObjPool.UnUseItem<QmQuestMinusItem>(marker, QmQuestMinusItem::kPoolKind);
}

// Looks only at markers in use, so a marker must be back in the pool before the count can fall to
// zero.
int32_t QmUIPanelResultObjMgr::GetResultObjectCount(QmRewardType rewardType) const {
  int32_t count = 0;
  for (QmFarmingResultExp* marker : mObjPool.GetUsedItems<QmFarmingResultExp>())
    if (marker && marker->RewardType == rewardType) ++count;
  return count;
}

void QmUIPanelResultObjMgr::OnFarmingResultFinished(QmFarmingResultMove* move) {
  auto* marker = dynamic_cast<QmFarmingResultExp*>(move);
  if (!marker) return;
  // The reward is read before the marker goes back to the pool, and the count is taken afterwards
  // so that it leaves this marker out. With three gold markers flying, the first two arrivals find
  // 2 and 1 left and return early; the third finds 0 and releases the counter.
  const R reward = marker->RewardType;
  mObjPool.UnUseItem<QmFarmingResultExp>(marker, marker->PoolKind);
  if (GetResultObjectCount(reward) > 0) return;
  // Only a counter that is waiting for markers is changed; any other status is left as it is.
  if (CDHudValue* counter = Counter(reward); counter && counter->Status() == eQmHudStatus::HaveResultObj)
    counter->SetStatus(eQmHudStatus::ZeroResultObj);
}

// Catches counters whose markers disappeared without reaching the finish callback, for example
// when they were destroyed in flight. Without it such a counter would go on waiting.
void QmUIPanelResultObjMgr::ReleaseIdleCounters() {
  for (R reward : kCountedRewards) {
    CDHudValue* counter = Counter(reward);
    if (counter && counter->Status() == eQmHudStatus::HaveResultObj && GetResultObjectCount(reward) == 0)
      counter->SetStatus(eQmHudStatus::ZeroResultObj);
  }
}

// Repeats the check every frame, so a stranded counter is freed without any caller having to ask.
void QmUIPanelResultObjMgr::LateUpdate() { ReleaseIdleCounters(); }

// ---- the HUD targets' selection

void QmResultObjectTargets::ClearTargets() {
  // Without a panel the call does nothing, and so does SetTarget: targets chosen before the panel
  // wakes are not kept and have to be set again.
  if (QmUIPanelResultObjMgr* mgr = QmUIPanelResultObjMgr::Get()) mgr->ClearTargetObject();
}

void QmResultObjectTargets::SetTarget(eQmUIResultTargetKind kind, QmUIResultTargetHandler* place, rt::Vector3 worldPos) {
  if (QmUIPanelResultObjMgr* mgr = QmUIPanelResultObjMgr::Get()) mgr->SetTargetObject(kind, place, worldPos);
}
