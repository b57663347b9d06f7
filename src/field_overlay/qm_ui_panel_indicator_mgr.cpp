/*
 * Places pooled indicators over target widgets and keeps each one sized and centred on its target.
 * A spawn, called directly or through the slot signals, fits the overlay to the target's panel,
 * takes an indicator from the pool and records it under the target's instance ID. Every late
 * update the manager follows that panel and returns indicators whose target is gone, while each
 * indicator copies its target's size and position. Current indicators share one TargetPanel, so a
 * spawn on a different panel first returns the ones already out. Get gives null until a manager's
 * Awake has run.
 */
#include "field_overlay/qm_ui_panel_indicator_mgr.h"

#include <algorithm>

#include "field/field_reset_stage.h"
#include "foundation/util/qm_bundle_name_type.h"
#include "foundation/util/qm_util_resources.h"
#include "runtime/base/global_reset.h"
#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/layers.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/core/ui_root.h"
#include "runtime/ui/events/ui_camera.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/widgets/ui_widget.h"
#include "ui_base/kit/displays/qm_ui_indicator_asks.h"

RT_ROOT_RECORD(QmUIIndicator, RT_FIELD(MyWidget))
RT_COMPONENT(QmUIIndicator)
RT_ROOT_RECORD(QmUIPanelIndicatorMgr, RT_FIELD(IndicatorDefault), RT_FIELD(IndicatorDefault_Shop),
               RT_FIELD(Indicator_Touch), RT_FIELD(Indicator_Hold), RT_FIELD(Indicator_Arrow))
RT_COMPONENT(QmUIPanelIndicatorMgr)

using eSelf = QmUITweenAnimPlayer::eTweenSelfState;
using O = eQmIndicatorOption;

namespace {

// Set by Awake and cleared by OnDestroy only if it still points at the manager being destroyed, so
// an older manager going away can't clear a newer one.
QmUIPanelIndicatorMgr* gInstance = nullptr;
RT_GLOBAL_RESET(kQmResetStageField, "QmUIPanelIndicatorMgr", [] { gInstance = nullptr; });

// Reuses a direct lookup of the name under the parent and creates the node only when that finds
// nothing, so a prefab may bring its own.
rt::Transform* ChildNode(rt::GameObject* parent, const char* name) {
  if (rt::Transform* found = parent->GetTransform()->Find(name)) return found;
  rt::GameObject* node = rt::GameObject::Create(name);
  node->GetTransform()->SetParent(parent->GetTransform(), false);
  return node->GetTransform();
}

}  // namespace

// ---- one indicator

void QmUIIndicator::Awake() { TweenAnimPlayers = GetComponentsInChildren<QmUITweenAnimPlayer>(true); }

// A reused indicator may still stand over its former target, so its widget is hidden until
// LateUpdate has moved it.
void QmUIIndicator::Init(rt::ui::UIWidget* target, float /*delay*/) {
  if (MyWidget) MyWidget->GetGameObject()->SetActive(false);
  TargetWidget = target;
}

bool QmUIIndicator::IsTargetActive() const {
  return TargetWidget && TargetWidget->GetGameObject()->ActiveInHierarchy();
}

bool QmUIIndicator::IsTargetNull() const { return !TargetWidget; }

void QmUIIndicator::SetTweenSelfAnimationInstant(eSelf state) {
  for (QmUITweenAnimPlayer* player : TweenAnimPlayers)
    if (player) player->SetSelfTweenAnimation(state, true, false);
}

// The longest duration over all players decides. If Loop has no length in any of them, the Enable
// state is applied at once instead; with durations 0 and 0.5 the longest is 0.5, so every player
// gets Loop.
void QmUIIndicator::SetTweenSelfAnimation(eSelf state) {
  float longest = 0;
  for (QmUITweenAnimPlayer* player : TweenAnimPlayers)
    if (player) longest = std::max(longest, player->GetTweenSelfDuration(state));
  if (!(longest > 0) && state == eSelf::Loop) {
    SetTweenSelfAnimationInstant(eSelf::Enable);
    return;
  }
  for (QmUITweenAnimPlayer* player : TweenAnimPlayers)
    if (player) player->SetSelfTweenAnimation(state, false, false);
}

void QmUIIndicator::SetRotation(rt::Quaternion rotation) {
  if (MyWidget) MyWidget->GetTransform()->SetRotation(rotation);
}

void QmUIIndicator::LateUpdate() {
  if (!TargetWidget || !MyWidget) return;
  MyWidget->SetDimensions(TargetWidget->width(), TargetWidget->height());
  // Corners 0 and 2 are diagonal opposites, so their mean is the centre wherever the target's
  // pivot lies: (0, 0) and (100, 40) give (50, 20).
  const auto corners = TargetWidget->worldCorners();
  const rt::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
  MyWidget->GetTransform()->SetPosition(centre);
  // Shown only once it sits on its target, never at a stale place.
  if (!MyWidget->GetGameObject()->ActiveSelf()) MyWidget->GetGameObject()->SetActive(true);
}

// ---- the manager

QmUIPanelIndicatorMgr* QmUIPanelIndicatorMgr::Get() { return gInstance; }

// Returns null if the prefab can't be made or lacks the manager component; whatever was created by
// then, the root included, is destroyed first. When the UI layer doesn't exist, the objects keep
// their own layers.
QmUIPanelIndicatorMgr* QmUIPanelIndicatorMgr::MakePanel() {
  rt::GameObject* root = rt::GameObject::Create("UI_IndicatorRoot");
  const int ui = rt::LayerMask::NameToLayer("UI");
  if (ui >= 0) root->SetLayer(ui);
  root->AddComponent<rt::ui::UIRoot>()->UpdateScale();
  rt::GameObject* go = QmUtil::PrefabToGameObject("UI/UI_Indicator", eBundleNameType::UI);
  QmUIPanelIndicatorMgr* mgr = go ? go->GetComponent<QmUIPanelIndicatorMgr>() : nullptr;
  if (!mgr) {
    if (go) rt::Object::DestroyImmediate(go);
    rt::Object::DestroyImmediate(root);
    return nullptr;
  }
  go->GetTransform()->SetParent(root->GetTransform(), false);
  if (ui >= 0) go->SetLayerRecursively(ui);
  return mgr;
}

void QmUIPanelIndicatorMgr::Awake() {
  gInstance = this;
  MyPanel = GetComponent<rt::ui::UIPanel>();
  IndicatorPool.SetUseAttachNode(ChildNode(GetGameObject(), "Indicator_Use"));
  rt::Transform* spare = ChildNode(GetGameObject(), "Indicator_UnUse");
  IndicatorPool.SetUnUseAttachNode(spare);
  spare->SetPosition(QmUIPool::UnUsedItemWorldPos);
  // The item and shop slots' asks, as the list rows' own protocol answers them.
  slotSpawn_ = QmUIIndicatorAsks::OnSpawn().Connect([this](rt::ui::UIWidget* target, int32_t option, const void* tuto) {
    // The signal carries the option as a plain integer and the details as an untyped pointer, so a
    // sender must pass a TIndicatorOption or null; the cast can't check it.
    const auto o = static_cast<eQmIndicatorOption>(option);
    // None goes to the short overload even when details are given: that removes this target's
    // indicator alone, while the long one would return them all.
    if (tuto && o != O::None) SpawnIndicator(target, o, static_cast<const TIndicatorOption*>(tuto));
    else SpawnIndicator(target, o);
  });
  slotDespawn_ = QmUIIndicatorAsks::OnDespawn().Connect([this](rt::ui::UIWidget* target) { DeSpawnIndicator(target); });
}

void QmUIPanelIndicatorMgr::OnEnable() {
  // Only the press down counts, not the release. The connection lasts while the component is
  // enabled, unlike the slot connections, which last from Awake to OnDestroy.
  pressListener_ = rt::ui::UICamera::onPress.Connect([this](rt::GameObject*, bool down) {
    if (down) DespawnByOption(O::DespawnByTouch);
  });
}

void QmUIPanelIndicatorMgr::OnDisable() { pressListener_ = rt::ScopedConnection(); }

void QmUIPanelIndicatorMgr::OnDestroy() {
  pressListener_ = rt::ScopedConnection();
  slotSpawn_ = rt::ScopedConnection();
  slotDespawn_ = rt::ScopedConnection();
  if (gInstance == this) gInstance = nullptr;
}

// Indicators on the old panel go back before the overlay is refitted, since one overlay can match
// only one panel. Clipping and depth are set only when the target changes; a target at depth 5
// puts the overlay at 6.
void QmUIPanelIndicatorMgr::SetTargetPanel(rt::ui::UIPanel* target, eQmIndicatorOption option) {
  if (TargetPanel && TargetPanel.Get() != target) DespawnAll();
  if (TargetPanel.Get() == target) return;
  TargetPanel = target;
  if (!target || !MyPanel) return;
  MyPanel->SetClipping(HasAll(option, O::IgnorePanelClipping) ? rt::ui::UIPanel::Clipping::ConstrainButDontClip
                                                                : target->clipping());
  MyPanel->SetDepth(target->depth() + 1);
  if (target->hasClipping()) {
    MyPanel->SetBaseClipRegion(target->baseClipRegion());
    MyPanel->SetClipSoftness(target->clipSoftness());
    MyPanel->SetClipOffset(target->clipOffset());
  }
  FollowTargetPanel();
}

void QmUIPanelIndicatorMgr::FollowTargetPanel() {
  if (!TargetPanel || !MyPanel) return;
  // The overlay stands where the target panel stands, and clips where it clips, so markers of a
  // scrolled list are cut off like its rows.
  rt::Transform* t = GetTransform();
  const rt::Vector3 at = TargetPanel->GetTransform()->Position();
  // Takes x and y from the target panel but keeps the overlay's own z.
  t->SetPosition({at.x, at.y, t->Position().z});
  // The clip region is followed only while both panels use the same clipping mode; an overlay
  // given another mode through IgnorePanelClipping isn't updated here.
  if (TargetPanel->hasClipping() && MyPanel->clipping() == TargetPanel->clipping()) {
    MyPanel->SetClipOffset(TargetPanel->clipOffset());
    MyPanel->SetBaseClipRegion(TargetPanel->baseClipRegion());
  }
}

// Expects a non-null target and template. The entry for the target's ID is overwritten, so callers
// must first return any indicator it holds, or that one would never get back to the pool.
QmUIIndicator* QmUIPanelIndicatorMgr::Take(rt::GameObject* tpl, int32_t kind, rt::ui::UIWidget* target,
                                           eQmIndicatorOption option) {
  auto* indicator = IndicatorPool.UseItem<QmUIIndicator>(tpl, rt::Vector3::Zero(), kind);
  if (!indicator) return nullptr;
  // Kept on the indicator because Return must hand it back under the same kind it was taken with.
  indicator->indicatorKind = kind;
  const int32_t id = target->GetInstanceID();
  CurrentIndicatorDic[id] = QmUIIndicatorInfo{id, indicator, option};
  indicator->Init(target, 0);
  return indicator;
}

QmUIIndicator* QmUIPanelIndicatorMgr::SpawnIndicator(rt::ui::UIWidget* targetWidget, eQmIndicatorOption option) {
  if (!targetWidget || !IndicatorDefault) return nullptr;
  // Comes before the None check, so None works as a plain removal and a repeated spawn replaces
  // the target's indicator rather than adding a second.
  DeSpawnIndicator(targetWidget->GetInstanceID());
  if (option == O::None) return nullptr;
  SetTargetPanel(rt::ui::UIPanel::Find(targetWidget->GetTransform()), option);
  const std::string panelName = TargetPanel ? TargetPanel->GetGameObject()->Name() : std::string();
  // The shop template needs both a matching panel name and a template that is set; otherwise the
  // default serves. Each has its own pool kind, so a reused item always comes from the right
  // template.
  const bool shop = (panelName == "Panel_Shop" || panelName == "Panel_Shop_NPC") && IndicatorDefault_Shop;
  QmUIIndicator* indicator =
      Take(shop ? IndicatorDefault_Shop.Get() : IndicatorDefault.Get(), shop ? kShopPoolKind : 0, targetWidget, option);
  if (indicator) indicator->SetTweenSelfAnimation(eSelf::Loop);
  return indicator;
}

QmUIIndicator* QmUIPanelIndicatorMgr::SpawnIndicator(rt::ui::UIWidget* targetWidget, eQmIndicatorOption option,
                                                     const TIndicatorOption* tutoOption) {
  if (!tutoOption) return nullptr;
  rt::GameObject* tpl = nullptr;
  switch (tutoOption->ArrowType) {
    case TArrowType::TAP: tpl = Indicator_Touch.Get(); break;
    case TArrowType::HOLD: tpl = Indicator_Hold.Get(); break;
    case TArrowType::ARROW: tpl = Indicator_Arrow.Get(); break;
    case TArrowType::UI_DEFAULT: tpl = IndicatorDefault.Get(); break;
    default: return nullptr;
  }
  if (!targetWidget || !tpl) return nullptr;
  // This form leaves a single indicator on screen. The arguments are checked first, so a bad
  // request leaves the current ones alone, while a valid one with None clears them.
  DespawnAll();
  if (option == O::None) return nullptr;
  SetTargetPanel(rt::ui::UIPanel::Find(targetWidget->GetTransform()), option);
  QmUIIndicator* indicator = Take(tpl, static_cast<int32_t>(tutoOption->ArrowType), targetWidget, option);
  if (!indicator) return nullptr;
  rt::Transform* t = indicator->GetTransform();
  const rt::Vector3 scale = t->LocalScale();
  // x is written for both directions because a pooled item keeps its last scale: one left at -1 by
  // RIGHT returns to 1 for any other direction. y and z are preserved.
  t->SetLocalScale({tutoOption->Arrowdirection == TArrowDirection::RIGHT ? -1.0f : 1.0f, scale.y, scale.z});
  indicator->SetRotation(rt::Quaternion::Euler({0, 0, tutoOption->ArrowAngle}));
  indicator->SetTweenSelfAnimation(tutoOption->AniState);
  return indicator;
}

void QmUIPanelIndicatorMgr::Return(QmUIIndicator* indicator) {
  if (!indicator) return;
  indicator->Clear();
  IndicatorPool.UnUseItem<QmUIIndicator>(indicator, indicator->indicatorKind);
}

bool QmUIPanelIndicatorMgr::DeSpawnIndicator(rt::ui::UIWidget* targetWidget) {
  if (!targetWidget || !IndicatorDefault) return false;
  return DeSpawnIndicator(targetWidget->GetInstanceID());
}

// The pointer is read before the erase, which invalidates the iterator. Once the last entry goes,
// the panel is forgotten, so the next spawn fits the overlay afresh. Returns false if the ID has
// no entry.
bool QmUIPanelIndicatorMgr::DeSpawnIndicator(int32_t id) {
  auto it = CurrentIndicatorDic.find(id);
  if (it == CurrentIndicatorDic.end()) return false;
  QmUIIndicator* indicator = it->second.mIndicator.Get();
  CurrentIndicatorDic.erase(it);
  Return(indicator);
  if (CurrentIndicatorDic.empty()) TargetPanel = nullptr;
  return true;
}

// IDs are collected first because DeSpawnIndicator erases from the map being walked. Entries whose
// indicator no longer exists are dropped too, whatever their option.
void QmUIPanelIndicatorMgr::DespawnByOption(eQmIndicatorOption option) {
  removeList.clear();
  for (const auto& [id, info] : CurrentIndicatorDic)
    if (!info.mIndicator || HasAll(info.mOption, option)) removeList.push_back(id);
  for (int32_t id : removeList) DeSpawnIndicator(id);
}

void QmUIPanelIndicatorMgr::DespawnAll() {
  // The entries move to a local map, so the member is already empty while the indicators are being
  // returned.
  auto all = std::move(CurrentIndicatorDic);
  CurrentIndicatorDic.clear();
  for (auto& [id, info] : all) Return(info.mIndicator.Get());
  TargetPanel = nullptr;
}

// An inactive target costs its indicator only with DespawnByTargetInActive; without it the entry
// stays until the target is gone or something else removes it.
void QmUIPanelIndicatorMgr::LateUpdate() {
  FollowTargetPanel();
  removeList.clear();
  for (const auto& [id, info] : CurrentIndicatorDic) {
    QmUIIndicator* indicator = info.mIndicator.Get();
    if (!indicator || indicator->IsTargetNull() ||
        (!indicator->IsTargetActive() && HasAll(info.mOption, O::DespawnByTargetInActive)))
      removeList.push_back(id);
  }
  for (int32_t id : removeList) DeSpawnIndicator(id);
}
