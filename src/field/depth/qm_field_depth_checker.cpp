/*
 * Keeps what the depth sort needs to know of one drawable: its tile, layer kind, spawn type,
 * balloon and the drawables it overlaps. The setters ignore most repeated values; a real change
 * raises one of the shared counters, asks for a sort through SettingDepth, or both. Enabling puts
 * the drawable in the registry and disabling or destroying takes it out. Trigger messages from the
 * physics arrive in OnMessage and end up in a partner list kept in id order.
 */
#include "field/depth/qm_field_depth_checker.h"

#include <algorithm>

#include "field/depth/qm_depth_sort_run.h"
#include "runtime/base/prefetch.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/physics/collider.h"
#include "runtime/engine/physics/collider_2d.h"
#include "runtime/engine/render/renderer.h"
#include "runtime/engine/transform.h"
#include "ui_base/kit/qm_renderer_clipping.h"

using namespace QmDepthSort;

QmFieldDepthChecker::QmFieldDepthChecker() = default;

QmFieldDepthChecker::~QmFieldDepthChecker() {
  // The kept floor keys hold plain pointers to drawables, so the counter must move whenever one
  // goes, or a later pass could trust a dead pointer.
  ++sDestroyEpoch;
  Unregister();
}

void QmFieldDepthChecker::SetMyCoord(TileCoord coord) {
  if (coord == mMyCoord) return;
  mMyCoord = coord;
  // The kept keys belong to static drawables, so a wanderer changing tile does not invalidate
  // them.
  if (!IsDynamicObject()) ++sKeyEpoch;
  CalculateAreaInfo();
}

rt::Transform* QmFieldDepthChecker::MyTransform() const {
  // A null result is not remembered as final: the next call asks again.
  if (!mTrans) mTrans = GetTransform();
  return mTrans;
}


const std::vector<rt::Collider*>& QmFieldDepthChecker::MyColliders() {
  // Without a game object the flag stays false, so the empty list is not final and a later call
  // collects again. Once collected, the same list is returned without another search.
  if (!collidersCollected_ && GetGameObject()) {
    mMyColliders = GetComponentsInChildren<rt::Collider>(true);
    collidersCollected_ = true;
  }
  return mMyColliders;
}

void QmFieldDepthChecker::PrefetchSpawnType() const { rt::Prefetch(&mSpawnType); }

void QmFieldDepthChecker::SetSpawnType(eQmSpawnType spawnType) {
  if (spawnType != mSpawnType) {
    // Just entering or leaving the field changes what the sort has to file; going from Pool to UI,
    // for example, asks for nothing.
    if (spawnType == eQmSpawnType::Field || mSpawnType == eQmSpawnType::Field)
      SettingDepth(eSettingDepthOption::CalculateLayerKind);
    mSpawnType = spawnType;
    // Parked in a pool the renderers keep their clipping as it was.
    if (spawnType != eQmSpawnType::Pool) {
      const bool ui = spawnType == eQmSpawnType::UI;
      // Collected on the first entry into the UI, so a drawable never shown there gets no clipping
      // components from this call and both loops below find empty lists.
      if (ui) InitClippingByNGUIs();
      for (QmRendererClippingByNGUI* clip : mClippingNGUIs)
        if (rt::IsAlive(clip)) clip->SetEnabled(ui);
      // A node whose active state equals ui is in the wrong state: in the UI an active one is
      // switched off, outside it an inactive one is switched on.
      for (rt::GameObject* hidden : mHideRendererByUI)
        if (rt::IsAlive(hidden) && hidden->ActiveSelf() == ui) hidden->SetActive(!ui);
    }
  }
  // Runs even when the type did not change, so overrides must cope with repeated calls.
  OnChangeSpawnType(mSpawnType);
}

void QmFieldDepthChecker::InitClippingByNGUIs() {
  if (clippingCollected_ || !GetGameObject()) return;
  clippingCollected_ = true;
  for (rt::Renderer* r : GetComponentsInChildren<rt::Renderer>(true)) {
    rt::GameObject* node = r->GetGameObject();
    // A node goes into one of the two lists: hidden ones get no clipping component, since
    // SetSpawnType switches the whole node off in the UI.
    if (IsHideRendererByUI(node)) {
      mHideRendererByUI.push_back(node);
      continue;
    }
    auto* clip = node->GetComponent<QmRendererClippingByNGUI>();
    if (!clip) clip = node->AddComponent<QmRendererClippingByNGUI>();
    mClippingNGUIs.push_back(clip);
  }
}

// With init false this returns whatever has been collected so far, which may be nothing.
const std::vector<QmRendererClippingByNGUI*>& QmFieldDepthChecker::GetClippingByNGUIs(bool init) {
  if (init) InitClippingByNGUIs();
  return mClippingNGUIs;
}

const std::vector<rt::GameObject*>& QmFieldDepthChecker::GetHideChildByUI(bool init) {
  if (init) InitClippingByNGUIs();
  return mHideRendererByUI;
}

QmFieldDepthChecker::TileStatusMarks& QmFieldDepthChecker::StatusMarks() {
  static TileStatusMarks marks;
  return marks;
}

void QmFieldDepthChecker::MarkForTileStatus() const {
  // A field loaded or played long without a status update needs no list of every object.
  constexpr size_t kMaxMarks = 1024;
  TileStatusMarks& marks = StatusMarks();
  if (marks.overflow) return;
  // The list fills to 1024 ids; the next mark empties it and sets overflow, and marks after that
  // are dropped while the flag stays set. An empty list therefore means no change only when
  // overflow is false. The same id can appear more than once.
  if (marks.ids.size() >= kMaxMarks) {
    marks.ids.clear();
    marks.overflow = true;
    return;
  }
  marks.ids.push_back(GetInstanceID());
}

void QmFieldDepthChecker::SetCurrentRoomLayerKind(eLayerKind kind) {
  if (kind == m_CurrentRoomLayerKind) return;
  m_CurrentRoomLayerKind = kind;
  MarkForTileStatus();
  SettingDepth(eSettingDepthOption::CalculateLayerKind);
}

// With a positive gap, a floor drawable at (3, 5) gets -8 gaps and one at (1, 1) gets -2, so the
// first sorts earlier when no priority array decides. On a left wall (3, 5) gives +2 gaps, on a
// right wall -2.
int32_t QmFieldDepthChecker::DepthPriority() const { return PriorityOf(mMyCoord, GetWallKind()); }

bool QmFieldDepthChecker::IsTileCountOne() const {
  const TileCoord first = GetFirstTileCoordinate();
  return first == GetLeftTileCoordinate() && first == GetRightTileCoordinate();
}

void QmFieldDepthChecker::SetUIBalloonInfo(const std::shared_ptr<IQmFieldBalloonDepth>& balloon) {
  // An expired link never counts as equal, so passing null after the balloon has died still raises
  // the counter and calls the hook. The link is weak and does not keep the balloon alive.
  if (!mWeakBalloon.expired() && mWeakBalloon.lock() == balloon) return;
  mWeakBalloon = balloon;
  ++sBalloonEpoch;
  OnChanged_UIBalloonInfo();
}

void QmFieldDepthChecker::SetObjectActive(bool active) {
  if (GetGameObject() && GetGameObject()->ActiveSelf() != active) GetGameObject()->SetActive(active);
}

void QmFieldDepthChecker::SetLayerRecursively(int layer) {
  if (GetGameObject()) GetGameObject()->SetLayerRecursively(layer);
}

void QmFieldDepthChecker::OnOverlapStart(QmFieldDepthChecker* target) {
  if (!target || target == this) return;
  const int id = target->GetInstanceID();
  auto at = FindStayTrigger(id);
  if (at != StayTriggerDic.end() && at->id == id) return;
  // Inserting at the position found keeps the list sorted by id, which the binary search depends
  // on. A partner already listed is not added twice.
  StayTriggerDic.insert(at, StayTrigger{id, rt::Ref<QmFieldDepthChecker>(target)});
  ++sPartnerEpoch;
  if (IsDynamicObject()) SettingDepth(eSettingDepthOption::DynamicObject);
}

void QmFieldDepthChecker::OnOverlapEnd(QmFieldDepthChecker* target) {
  if (!target || target == this) return;
  const int id = target->GetInstanceID();
  auto at = FindStayTrigger(id);
  if (at == StayTriggerDic.end() || at->id != id) return;
  StayTriggerDic.erase(at);
  ++sPartnerEpoch;
  // A static drawable records the change in its list and the partner counter but asks for no
  // dynamic pass itself.
  if (IsDynamicObject()) SettingDepth(eSettingDepthOption::DynamicObject);
}

// Returns the first entry whose id is not below the one asked for, not necessarily a match: among
// 4, 9 and 12, asking for 10 gives 12. Callers must check for the end and compare the id.
auto QmFieldDepthChecker::FindStayTrigger(int id) -> std::vector<StayTrigger>::iterator {
  return std::lower_bound(StayTriggerDic.begin(), StayTriggerDic.end(), id,
                          [](const StayTrigger& entry, int key) { return entry.id < key; });
}

auto QmFieldDepthChecker::FindStayTrigger(int id) const -> std::vector<StayTrigger>::const_iterator {
  return std::lower_bound(StayTriggerDic.begin(), StayTriggerDic.end(), id,
                          [](const StayTrigger& entry, int key) { return entry.id < key; });
}

bool QmFieldDepthChecker::IsStayTrigger(QmFieldDepthChecker* target) const {
  if (!target) return false;
  const int id = target->GetInstanceID();
  auto it = FindStayTrigger(id);
  // An entry whose reference no longer holds a drawable counts as no overlap, even though it is
  // still listed.
  return it != StayTriggerDic.end() && it->id == id && it->ref;
}

// Entries are copied in id order without filtering, so callers must test each pointer, as
// ClearStayTriggerByDespawn does with IsLive.
std::vector<QmFieldDepthChecker*> QmFieldDepthChecker::StayTriggerList() const {
  std::vector<QmFieldDepthChecker*> list;
  list.reserve(StayTriggerDic.size());
  for (const StayTrigger& e : StayTriggerDic) list.push_back(e.ref.Get());
  return list;
}

void QmFieldDepthChecker::ClearStayTriggerByDespawn() {
  // Works on a copy, so the loop does not depend on this drawable's own list staying unchanged
  // while the partners react. Each live partner drops this one from its list and, if dynamic, asks
  // for a sort.
  const auto partners = StayTriggerList();
  for (QmFieldDepthChecker* partner : partners)
    if (IsLive(partner)) partner->OnOverlapEnd(this);
  StayTriggerDic.clear();
  ++sPartnerEpoch;
}

// The first collider in list order that is hit wins, which need not be the nearest one; hitInfo
// then describes that collider.
bool QmFieldDepthChecker::RayCast(eQmRayCastKind /*kind*/, const rt::Ray& ray, rt::RaycastHit& hitInfo) {
  // A switched-off collider (or one on a hidden child) is not pressable.
  for (rt::Collider* collider : MyColliders())
    if (rt::IsAlive(collider) && collider->IsActiveAndEnabled() && collider->Raycast(ray, hitInfo, kRayLength))
      return true;
  return false;
}

void QmFieldDepthChecker::Awake() { MyColliders(); }

void QmFieldDepthChecker::OnEnable() {
  // The flag keeps the registry to one entry per drawable, and registering comes before the layer
  // kind is set, so a request raised there concerns a drawable already listed.
  if (!IsRegistered) {
    LastApplyRoomLayerKind = eLayerKind::NoSetting;
    IsRegistered = true;
    sRegistryDic.Add(GetInstanceID(), this);
  }
  SetCurrentRoomLayerKind(GetRoomLayerKind());
}

void QmFieldDepthChecker::OnDisable() { Unregister(); }

void QmFieldDepthChecker::OnDestroy() {
  ++sDestroyEpoch;
  Unregister();
}

void QmFieldDepthChecker::Unregister() {
  // Disabling, destroying and the destructor all come through here, and the flag makes the later
  // calls do nothing. Removal may compact the registry, so no drawable may be disabled while its
  // entries are being walked.
  if (!IsRegistered) return;
  LastApplyRoomLayerKind = eLayerKind::NoSetting;
  IsRegistered = false;
  sRegistryDic.Remove(GetInstanceID());
}

// The four trigger names must match those in OnMessage; other names are left to the base class.
bool QmFieldDepthChecker::HandlesMessage(std::string_view name) const {
  return name == "OnTriggerEnter" || name == "OnTriggerExit" || name == "OnTriggerEnter2D" ||
         name == "OnTriggerExit2D" || rt::Component::HandlesMessage(name);
}

bool QmFieldDepthChecker::OnMessage(std::string_view name, const std::any& arg) {
  const bool enter = name == "OnTriggerEnter" || name == "OnTriggerEnter2D";
  const bool exit = name == "OnTriggerExit" || name == "OnTriggerExit2D";
  if (!enter && !exit) return rt::Component::OnMessage(name, arg);
  rt::Component* other = nullptr;
  // The cast matches the exact pointer type held, so a pointer to a derived collider type is not
  // recognised. The target then stays null, which both overlap methods ignore, and the message
  // still counts as handled.
  if (const auto* c = std::any_cast<rt::Collider*>(&arg)) other = *c;
  else if (const auto* c2 = std::any_cast<rt::Collider2D*>(&arg)) other = *c2;
  // The drawable that owns the other collider is the nearest one on it or its parents.
  QmFieldDepthChecker* target = other ? other->GetComponentInParent<QmFieldDepthChecker>(true) : nullptr;
  if (enter) OnOverlapStart(target);
  else OnOverlapEnd(target);
  return true;
}
