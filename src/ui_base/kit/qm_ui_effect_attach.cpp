/*
 * Runs the attach record's ring of spawned copies, works out the control points of the flight
 * path, and sets up the small template components. Spawn fills one slot at a time and makes that
 * slot the owner of its copy; a slot is emptied when it is told its copy has been despawned.
 * Releasing, showing, hiding and counting walk the same slots and skip the empty ones. For a
 * flight, the looping effect and InitPos must both come before Begin, which hands the points to a
 * tween on that effect's object.
 */
#include "ui_base/kit/qm_ui_effect_attach.h"

#include <cmath>

#include "runtime/base/format.h"
#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/render/particle_system.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/time.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/widgets/ui_widget.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/kit/qm_ui_value_tweens.h"

// --- attach records

RT_ROOT_RECORD(QmUIEffectAttachInfo, RT_FIELD(PrefabObj), RT_FIELD(SettingType), RT_FIELD(Panel), RT_FIELD(Widget),
               RT_FIELD(AttachTrans), RT_FIELD(AttachType), RT_FIELD(Pos), RT_FIELD(Angle), RT_FIELD(DespawnOnlyLoop),
               RT_FIELD(Scale), RT_FIELD(SortingOrderValue), RT_FIELD(SpawnOnlyActive), RT_FIELD(MaxSpawnCount),
               RT_FIELD(NextSpawnIndex))

void QmUIEffectAttachInfo::Spawn() {
  // Without an AttachTrans there is nothing to test and the spawn goes ahead; with one, an
  // inactive parent further up blocks it too.
  if (rt::Transform* a = AttachTrans.Get(); a && SpawnOnlyActive && !a->GetGameObject()->ActiveInHierarchy()) return;
  // Also guards the code below: a negative count would turn into a huge size in the resize, and
  // zero would divide by zero in the index step.
  if (MaxSpawnCount < 1) return;
  // The ring is built on the first spawn and rebuilt when MaxSpawnCount has changed since; going
  // from 3 to 2 drops the slot at index 2.
  if (static_cast<int>(mEffectSpawnInfos.size()) != MaxSpawnCount) {
    // Copies in slots that no longer fit are not returned: a one-shot plays out, a looping one
    // ends with its dropped slot.
    mEffectSpawnInfos.resize(static_cast<size_t>(MaxSpawnCount));
    // Growing the vector adds null pointers, so only those get a new slot; slots that were kept
    // still hold their copies.
    for (auto& s : mEffectSpawnInfos)
      if (!s) s = std::make_shared<QmUIEffectSpawnInfo>();
    // An index from the larger ring could point past the end, such as 2 after shrinking from 3 to
    // 2.
    NextSpawnIndex = 0;
  }
  if (!PrefabObj) return;
  // With MaxSpawnCount 3, successive spawns use slots 0, 1, 2 and then 0 again, so a full ring
  // gives up its oldest copy first.
  auto& slot = mEffectSpawnInfos[static_cast<size_t>(NextSpawnIndex)];
  if (slot->effectCtrl) QmEffect::DeSpawnEffectCtrl(slot->effectCtrl, DespawnOnlyLoop, false);
  QmEffectControl* e = QmEffect::SpawnHud(PrefabObj.Get(), Pos, Angle, {Scale, Scale, Scale}, false, AttachTrans.Get(),
                                          AttachType);
  // Stored before the null check, so a failed spawn leaves the slot empty; the index does not
  // advance either, and the next call tries the same slot.
  slot->effectCtrl = e;
  if (!e) return;
  // The copy draws where the record places it among the widgets.
  auto* sorting = e->GetGameObject()->GetOrAddComponent<QmUISortingOrderSetting>();
  // All four settings are written on every spawn, because the object may already carry the
  // component with other values; the two calls that apply them come after.
  sorting->m_Panel = Panel;
  sorting->m_Widget = Widget;
  sorting->m_SettingType = SettingType;
  sorting->m_OnlyValueSortingOrder = SortingOrderValue;
  sorting->ResettingSortingOrder();
  sorting->CheckChange();
  // From here the slot hears through OnDespawnedEffect when the copy goes away, which keeps later
  // calls from using a stale pointer.
  e->SetMyOwner(slot);
  NextSpawnIndex = (NextSpawnIndex + 1) % MaxSpawnCount;
}

// Leaves the ring's size and NextSpawnIndex alone, so the next Spawn carries on from the slot it
// would have used anyway.
void QmUIEffectAttachInfo::Release(bool onlyLoop) {
  for (auto& s : mEffectSpawnInfos)
    if (s && s->effectCtrl) QmEffect::DeSpawnEffectCtrl(s->effectCtrl, onlyLoop, false);
}

// Affects just the copies held now. The state is not remembered, so a copy spawned after Disable
// is not hidden by it.
void QmUIEffectAttachInfo::SetCopiesActive(bool on) {
  for (auto& s : mEffectSpawnInfos)
    if (s && s->effectCtrl) s->effectCtrl->GetGameObject()->SetActive(on);
}

// Counts filled slots, not the ring's size: three slots with the middle one empty give 2.
int QmUIEffectAttachInfo::CurrentEffectCount() const {
  int n = 0;
  for (auto& s : mEffectSpawnInfos) n += s && s->effectCtrl ? 1 : 0;
  return n;
}

// --- Bézier path

void QmEffectBezierMove::Replace(QmEffectControl*& slot, QmEffectControl* e) {
  // The effect held before is let go first, with the only-loop flag set. Passing null as the new
  // effect simply empties the slot.
  if (slot) QmEffect::DeSpawnEffectCtrl(slot, true, false);
  slot = e;
}

// Control positions are fractions along the straight line, and heights are fractions of its
// length, measured at right angles to it. From (0, 0) to (100, 0) the perpendicular is (0, 100),
// so position 0.25 with height 0.5 gives (25, 50), and 0.75 with -0.5 gives (75, -50).
void QmEffectBezierMove::InitPos(rt::Vector3 from, rt::Vector3 to, float c0Pos, float c0Height, float c1Pos, float c1Height,
                                 bool depthIsZero) {
  startPos = from;
  endPos = to;
  // Flattened before the difference is taken, so the length that scales the heights is the flat
  // distance.
  if (depthIsZero) startPos.z = endPos.z = 0;
  const rt::Vector3 d = endPos - startPos;
  const float len = d.Magnitude();
  rt::Vector3 n = rt::Vector3::Cross({0, 0, 1}, d.Normalized());
  n.z = 0;
  // With depth kept, the cross product is shorter than one and has to be normalized again: a
  // difference of (3, 0, 4) has length 5, gives (0, 0.6, 0), and ends as (0, 5, 0).
  n = n.Normalized() * len;
  middlePos0 = rt::Vector3::Lerp(startPos, endPos, c0Pos) + n * c0Height;
  middlePos1 = rt::Vector3::Lerp(startPos, endPos, c1Pos) + n * c1Height;
}

// Returns null when no looping effect is set, so callers must check before using the tween. Only x
// and y of the four points are passed on, and the start and end effects are not moved.
QmUITweenBezierMove* QmEffectBezierMove::Begin(float duration) {
  if (!m_fmLoop) return nullptr;
  return QmUITweenBezierMove::Begin(m_fmLoop->GetGameObject(), duration, {startPos.x, startPos.y},
                                    {middlePos0.x, middlePos0.y}, {middlePos1.x, middlePos1.y}, {endPos.x, endPos.y},
                                    QmUITweenBezierMove::ePosType::ToUI);
}

// Passes false for the only-loop flag where Replace passes true, so the request is not limited to
// looping effects.
void QmEffectBezierMove::DespawnAllEffect() {
  QmEffect::DeSpawnEffectCtrl(m_fmStart, false, false);
  QmEffect::DeSpawnEffectCtrl(m_fmLoop, false, false);
  QmEffect::DeSpawnEffectCtrl(m_fmEnd, false, false);
}

// --- template components

void FMEffectScaleControl::Awake() {
  // A cloned component can arrive with its source's list, so the list is emptied and refilled from
  // this object's own children.
  Particles.clear();
  for (rt::ParticleSystem* ps : GetGameObject()->GetComponentsInChildren<rt::ParticleSystem>(true)) Particles.push_back(ps);
  InitLossyScale = GetTransform()->LossyScale();
  // Dividing by the square root of 3 turns a uniform scale back into its single factor: (2, 2, 2)
  // has magnitude 3.46 and gives 2. An uneven scale gives its root mean square, so (1, 2, 2) gives
  // about 1.73.
  CurrentParticleScale = InitLossyScale.Magnitude() / std::sqrt(3.0f);
}

// Restarts the measuring window only; frames already counted in fps stay counted.
void FMDisplayFPS::InitTime() { timeA = rt::Time::TimeSinceLevelLoad(); }

void FMDisplayFPS::Start() {
  InitTime();
  laFps = GetGameObject()->GetComponent<rt::ui::UILabel>();
  // The label is optional: without one the counting still runs and lastFPS is still updated.
  if (laFps) laFps->SetText("FPS : 0");
}

void FMDisplayFPS::Update() {
  const float now = rt::Time::TimeSinceLevelLoad();
  // Frames are counted until more than one second has passed since timeA, and the text is rebuilt
  // only when a window closes.
  if (now - timeA <= 1.0f) {
    ++fps;
    return;
  }
  // The frame that closes the window is counted as well: 59 frames inside the second plus this one
  // give 60. The count is not divided by the time elapsed, so a single long stall shows as 1.
  lastFPS = fps + 1;
  fps = 0;
  // The next window starts at this frame, so time beyond the full second is not carried over.
  timeA = now;
  if (laFps) laFps->SetText(rt::Format("FPS : {0}", {lastFPS}));
}
