/*
 * Shows one of two sprite markers at a world position, a tile or an action spot, and hides it
 * again by a timer. The manager, made from a template on first use, hides both markers, picks one
 * by success or failure, lets it place itself, then loads its own countdown from that marker's
 * settings. A marker over a placed object is linked both ways with it, and hiding or re-showing
 * the marker undoes that link first. Setting the link also re-sorts an object that was sorted
 * before.
 */
#include "field/objects/qm_indicator_char_move.h"

#include "field/field_reset_stage.h"
#include "field/grid/constants.h"
#include "field/grid/qm_field_tile_mgr.h"
#include "field/objects/qm_field_object.h"
#include "field/spots/qm_field_action_ctrl.h"
#include "foundation/util/qm_util_resources.h"
#include "runtime/base/global_reset.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/time.h"
#include "runtime/engine/transform.h"
#include "runtime/sprites/base_sprite.h"
#include "runtime/ui/tweens/ui_tweener.h"

RT_ROOT_RECORD(QmIndicatorCharMove, RT_FIELD(spritePointer), RT_FIELD(spritePlate), RT_FIELD(UseAutoHide),
               RT_FIELD(AutoHideTime))
RT_COMPONENT(QmIndicatorCharMove)
RT_ROOT_RECORD(QmIndicatorCharMoveMgr, RT_FIELD(m_MoveSuccess), RT_FIELD(m_MoveFail))
RT_COMPONENT(QmIndicatorCharMoveMgr)

namespace {

rt::Ref<QmIndicatorCharMoveMgr> sInstance;
// Cleared on application quit so that a late Get() returns null and makes no new manager; Reset()
// allows making again.
bool sAllowMake = true;

void SetShown(rt::sprites::BaseSprite* sprite, bool shown) {
  if (sprite && sprite->GetGameObject()) sprite->GetGameObject()->SetActive(shown);
}

}  // namespace

// ---- The marker

void QmIndicatorCharMove::Show(rt::Vector3 worldPos) {
  GetTransform()->SetPosition(worldPos);
  if (QmFieldTileMgr* mgr = QmFieldTileMgr::Get()) SetMyCoord(mgr->GetTileCoordByWorldPos(worldPos, true));
  UnlinkTarget();
  // Must be set before Activate(), which reads it to decide whether the plate is shown.
  m_hasTarget = false;
  Activate();
}

void QmIndicatorCharMove::UnlinkTarget() {
  // Only this marker's own link is undone: the object may point at the other marker by now.
  if (QmFieldObject* target = m_target.Get(); target && target->IndicatorCharMove() == this)
    target->SetIndicatorCharMove(nullptr);
  m_target = nullptr;
}

void QmIndicatorCharMove::Show(QmFieldActionCtrl* spot) {
  UnlinkTarget();
  if (spot) {
    QmFieldObject* owner = spot->ParentFieldObject();
    if (owner && owner->IsPlacedObject()) {
      m_target = owner;
      // The marker records its target before the object is told, and the object may re-sort its
      // sprites inside this call.
      owner->SetIndicatorCharMove(this);
      GetTransform()->SetPosition(owner->BalloonPosition());
    } else {
      GetTransform()->SetPosition(spot->GetTransform()->Position());
    }
  }
  // Means "shown for a spot", not "has an object": it is true even when the spot has no placed
  // owner and Target() is null. With a null spot the marker keeps its previous position.
  m_hasTarget = true;
  Activate();
}

void QmIndicatorCharMove::Hide() {
  UnlinkTarget();
  m_hasTarget = false;
  Deactivate();
}

void QmIndicatorCharMove::Awake() {
  QmFieldDepthChecker::Awake();
  // Emptied first so a repeated Awake does not list the same tween twice.
  m_tweeners.clear();
  for (rt::sprites::BaseSprite* sprite : {spritePointer.Get(), spritePlate.Get()}) {
    if (!sprite) continue;
    for (rt::ui::UITweener* tween : sprite->GetComponentsInChildren<rt::ui::UITweener>(true)) m_tweeners.emplace_back(tween);
  }
}

void QmIndicatorCharMove::Activate() {
  shown_ = true;
  SetShown(spritePointer.Get(), true);
  SetShown(spritePlate.Get(), !m_hasTarget);
  for (const auto& ref : m_tweeners) {
    if (rt::ui::UITweener* tween = ref.Get()) {
      // Forward first, so a ping-pong caught on its way back also starts from its beginning.
      tween->PlayForward();
      tween->ResetToBeginning();
    }
  }
  // Sorting comes last, once the marker has its new position and its sprites are switched on.
  QmFieldDepthChecker::SettingDepth(eSettingDepthOption::Field);
}

void QmIndicatorCharMove::Deactivate() {
  shown_ = false;
  SetShown(spritePointer.Get(), false);
  SetShown(spritePlate.Get(), false);
}

// Gives the plate and then the pointer an order of its own, so the pointer draws over the plate.
// If the base call leaves depth at 10, the plate gets 11, the pointer 12, MyLastSortingOrder is
// 12, and the caller continues from 12 plus the gap. A missing sprite uses up no order.
void QmIndicatorCharMove::SetSpriteDepth(const std::string& sortinglayerName, int32_t& depth) {
  MyLastSortingLayerName = sortinglayerName;
  MyStartSortingOrder = depth;
  QmFieldDepthChecker::SetSpriteDepth(sortinglayerName, depth);
  for (rt::sprites::BaseSprite* sprite : {spritePlate.Get(), spritePointer.Get()}) {
    if (!sprite) continue;
    sprite->SetSortingLayerName(sortinglayerName);
    sprite->SetSortingOrder(++depth);
  }
  MyLastSortingOrder = depth;
  depth += Constants::FIELD_OBJECT_SPRITE_DEPTH_GAP;
}

void QmIndicatorCharMove::SetSpriteZPos(const std::string& sortinglayerName, int32_t depth, rt::Vector3&) {
  // A local copy, because the base call takes the order by reference. Here both sprites share one
  // order instead of counting up.
  int32_t order = depth;
  QmFieldDepthChecker::SetSpriteDepth(sortinglayerName, order);
  for (rt::sprites::BaseSprite* sprite : {spritePlate.Get(), spritePointer.Get()}) {
    if (!sprite) continue;
    sprite->SetSortingLayerName(sortinglayerName);
    sprite->SetSortingOrder(order);
  }
}

// ---- The object's side of the link. The object keeps its marker as a plain drawable (it only
// sorts it) and stands below this file; what needs the marker's own type is defined here.

QmIndicatorCharMove* QmFieldObject::IndicatorCharMove() const {
  // The cast holds as long as the field is filled through SetIndicatorCharMove, which accepts no
  // other drawable type.
  return static_cast<QmIndicatorCharMove*>(mIndicatorCharMove.Get());
}

void QmFieldObject::SetIndicatorCharMove(QmIndicatorCharMove* indicator) {
  // Setting the same marker again must not trigger another sort.
  if (mIndicatorCharMove.Get() == indicator) return;
  mIndicatorCharMove = indicator;
  // Sorting restarts from the object's recorded first order, so the object stays in its place
  // among its neighbours; the advanced local value is dropped. An empty layer name means there is
  // no earlier sort to repeat.
  int32_t depth = MyStartSortingOrder;
  if (!MyLastSortingLayerName.empty()) SetSpriteDepth(MyLastSortingLayerName, depth);
}

// ---- The manager

QmFieldObject* QmIndicatorCharMove::Target() const { return m_target.Get(); }

QmIndicatorCharMoveMgr* QmIndicatorCharMoveMgr::Get() {
  if (!sInstance && sAllowMake) {
    rt::GameObject* go = QmUtil::PrefabToGameObject(kTemplatePath, eBundleNameType::Etc);
    QmIndicatorCharMoveMgr* made = go ? go->GetComponent<QmIndicatorCharMoveMgr>() : nullptr;
    // A template without the manager component is destroyed again and nothing is stored, so the
    // next call tries once more.
    if (!made) {
      if (go) rt::Object::Destroy(go);
      return nullptr;
    }
    rt::Object::DontDestroyOnLoad(go);
    sInstance = made;
    // The template's sprites may be active, so both markers start hidden.
    made->Hide();
  }
  return sInstance.Get();
}

bool QmIndicatorCharMoveMgr::IsInstancing() { return static_cast<bool>(sInstance); }

void QmIndicatorCharMoveMgr::Reset() {
  // Only the reference is dropped; the manager's object is not destroyed here.
  sInstance = nullptr;
  sAllowMake = true;
}
RT_GLOBAL_RESET(kQmResetStageField, "QmIndicatorCharMoveMgr", &QmIndicatorCharMoveMgr::Reset)

void QmIndicatorCharMoveMgr::Awake() {
  // The first manager to wake stays the instance; a later one does not replace it.
  if (!sInstance) sInstance = this;
}

void QmIndicatorCharMoveMgr::OnApplicationQuit() {
  sAllowMake = false;
  if (sInstance.Get() == this) sInstance = nullptr;
}

void QmIndicatorCharMoveMgr::OnDestroy() {
  // Hiding unlinks the markers, so no placed object keeps pointing at one of them after the
  // manager is gone.
  Hide();
  if (sInstance.Get() == this) sInstance = nullptr;
}

void QmIndicatorCharMoveMgr::LateUpdate() {
  if (!m_bAutoHide) return;
  // Unscaled time keeps the countdown running while game time is paused. With AutoHideTime 3 the
  // marker goes on the first frame where the summed deltas reach 3 seconds.
  m_timer -= rt::Time::UnscaledDeltaTime();
  if (m_timer <= 0) {
    Hide();
    m_bAutoHide = false;
  }
}

// Each show restarts the countdown from the marker's full time. Hide() does not disarm it, so
// after an early hide it still runs out and hides once more.
void QmIndicatorCharMoveMgr::SetAutoHide(QmIndicatorCharMove* marker) {
  m_bAutoHide = marker && marker->UseAutoHide;
  m_timer = marker ? marker->AutoHideTime : 0;
}

void QmIndicatorCharMoveMgr::Show(rt::Vector3 worldPos, bool success) {
  Hide();
  Show(Marker(success), worldPos);
}

// Does not hide the other marker; the overloads that choose by success call Hide() before coming
// here.
void QmIndicatorCharMoveMgr::Show(QmIndicatorCharMove* marker, rt::Vector3 worldPos) {
  if (!marker) return;
  marker->Show(worldPos);
  SetAutoHide(marker);
}

void QmIndicatorCharMoveMgr::Show(QmFieldActionCtrl* spot, bool success) {
  Hide();
  Show(Marker(success), spot);
}

void QmIndicatorCharMoveMgr::Show(QmIndicatorCharMove* marker, QmFieldActionCtrl* spot) {
  if (!marker) return;
  marker->Show(spot);
  SetAutoHide(marker);
}

void QmIndicatorCharMoveMgr::Show(TileCoord tile, bool success) {
  // Hidden before the lookup, so a tile without info leaves no marker on screen.
  Hide();
  QmFieldTileMgr* mgr = QmFieldTileMgr::Get();
  const QmFieldTileInfo* info = mgr ? mgr->GetTileInfo(tile) : nullptr;
  if (!info) return;
  Show(Marker(success), info->position());
}

void QmIndicatorCharMoveMgr::Hide() {
  for (QmIndicatorCharMove* marker : {m_MoveSuccess.Get(), m_MoveFail.Get()})
    if (marker) marker->Hide();
}

namespace {

class ManagerMoveMarker final : public IQmMoveMarker {
 public:
  void ShowSuccess(rt::Vector3 worldPos) override {
    if (QmIndicatorCharMoveMgr* mgr = QmIndicatorCharMoveMgr::Get()) mgr->Show(worldPos, true);
  }
  void Hide() override {
    // The check keeps a mere hide from creating the manager.
    if (QmIndicatorCharMoveMgr::IsInstancing()) QmIndicatorCharMoveMgr::Get()->Hide();
  }
};

}  // namespace

// The adapter stores no manager pointer but looks it up on each call, so it keeps working when the
// manager is replaced.
std::shared_ptr<IQmMoveMarker> QmIndicatorCharMoveMgr::AsMoveMarker() { return std::make_shared<ManagerMoveMarker>(); }
