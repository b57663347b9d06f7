/*
 * Works out where foreign renderers belong relative to a panel or widget and writes that to them
 * when it differs from what was last applied. Both setting components share one scheme: a
 * per-frame CheckChange adopts the configured type and target, a listener on the followed widget
 * reports draw-call changes in between, and both paths end in OnDrawCallChanged, which does the
 * writing. The m_Current_ fields remember the applied state, so resetting them forces a new write.
 * Renderers are collected in Awake and again when IsUpdateRenderer is set. A separate camera
 * component captures screen rectangles on demand.
 */
#include "ui_base/shared/sorting/qm_ui_sorting_settings.h"

#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/render/renderer.h"
#include "runtime/engine/render/texture.h"
#include "runtime/engine/screen.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/panels/ui_draw_call.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/widgets/ui_widget.h"
#include "ui_base/shared/qm_ui_cameras.h"

rt::ui::UIPanel* QmUISortingOrderSetting::Current_Panel() const { return m_Current_Panel.Get(); }
rt::ui::UIWidget* QmUISortingOrderSetting::Current_Widget() const { return m_Current_Widget.Get(); }

RT_ENUM_NAMES(QmUISortingOrderSetting::eSettingType, QM_UI_SORTING_SETTING_TYPES)
RT_ENUM_NAMES(QmUIRenderQueueSetting::eSettingType, QM_UI_SORTING_SETTING_TYPES)
RT_ROOT_RECORD(QmUISortingOrderSetting, RT_FIELD(m_SettingType), RT_FIELD(m_Panel), RT_FIELD(m_Widget),
               RT_FIELD(m_OnlyValueRenderQueue), RT_FIELD(m_OnlyValueSortingOrder), RT_FIELD(m_AddSortingOrder))
RT_COMPONENT(QmUISortingOrderSetting)
RT_ROOT_RECORD(QmUIRenderQueueSetting, RT_FIELD(m_SettingType), RT_FIELD(m_Panel), RT_FIELD(m_Widget),
               RT_FIELD(m_OnlyValueRenderQueue))
RT_COMPONENT(QmUIRenderQueueSetting)

namespace {

constexpr int kQueueGap = rt::ui::UIDrawCall::kRenderQueueGap;
constexpr int kOrderGap = rt::ui::UIDrawCall::kSortingOrderGap;

// The queue the panel's first draw call starts at (automatic panels are numbered by depth).
int StartQueue(const rt::ui::UIPanel* p) {
  return p->drawCalls().empty() ? p->startingRenderQueue : p->drawCalls().front()->renderQueue();
}
int DrawCallCount(const rt::ui::UIPanel* p) { return static_cast<int>(p->drawCalls().size()); }

// The numbers are those of QM_UI_SORTING_SETTING_TYPES, from which both components build their own
// eSettingType; plain ints let the two enums share these helpers, so renumbering the list means
// changing them too.
bool IsPanelType(int t) { return t == 2 || t == 3; }
bool IsWidgetType(int t) { return t == 4 || t == 5; }

// Replaces the list rather than adding to it. A null target leaves it empty, which makes
// OnDrawCallChanged return before writing.
void Collect(std::vector<rt::Ref<rt::Renderer>>& list, rt::GameObject* target, bool includeInactive) {
  list.clear();
  if (!target) return;
  for (rt::Renderer* r : target->GetComponentsInChildren<rt::Renderer>(includeInactive)) list.emplace_back(r);
}

// Each renderer's own instances, so no other user of a shared material moves with it.
void GiveRenderQueue(const std::vector<rt::Ref<rt::Renderer>>& list, int queue) {
  for (const rt::Ref<rt::Renderer>& ref : list)
    if (rt::Renderer* r = ref.Get())
      for (const std::shared_ptr<rt::Material>& m : r->Materials())
        if (m) m->SetRenderQueue(queue);
}

rt::ui::UIWidget* WidgetOnOrAbove(rt::GameObject* go) {
  return go ? go->GetComponentInParent<rt::ui::UIWidget>(true) : nullptr;
}

// Moves the draw-call listener from the followed widget to `w` (none: only takes it off).
// A setting of a panel or widget type needs that panel or widget; type 0 is no setting.
bool HasItsTarget(int type, bool hasPanel, bool hasWidget) {
  if (type == 0) return false;
  if (IsPanelType(type)) return hasPanel;
  if (IsWidgetType(type)) return hasWidget;
  return true;
}

// A callbackId of 0 means no listener is attached. The listener comes off the old widget before
// `current` is replaced, because the id belongs to that widget alone.
void FollowWidget(rt::Ref<rt::ui::UIWidget>& current, int& callbackId, rt::ui::UIWidget* w,
                  std::function<void()> onChanged) {
  rt::ui::UIWidget* old = current.Get();
  // Following the same widget again is a no-op unless its listener is missing, so repeated calls
  // do not stack callbacks.
  if (old == w && (w == nullptr || callbackId != 0)) return;
  if (old && callbackId) old->RemoveDrawCallChanged(callbackId);
  callbackId = 0;
  current = w;
  if (w) callbackId = w->AddDrawCallChanged(std::move(onChanged));
}

}  // namespace

// ---- sorting order ----

QmUISortingOrderSetting::~QmUISortingOrderSetting() { SetCurrentWidget(nullptr); }

// Checks the configured type, not the adopted one, so the answer holds even before the first
// CheckChange.
bool QmUISortingOrderSetting::IsValid() const {
  return HasItsTarget(static_cast<int>(m_SettingType), static_cast<bool>(m_Panel), static_cast<bool>(m_Widget));
}

// Sets the remembered state to "nothing applied", so the next comparison writes again. "UI" also
// becomes the layer used for the fallback targets and for a panel or draw call whose layer name is
// empty.
void QmUISortingOrderSetting::Forget() {
  m_Current_RenderQueue = -1;
  m_Current_SortingOrder = -1;
  m_Current_SortingLayerName = "UI";
}

void QmUISortingOrderSetting::Awake() {
  Forget();
  UpdateRenderer();
  // An assigned widget wins; otherwise the nearest one on this object or above it is taken,
  // whatever the setting type.
  if (!m_Widget) m_Widget = WidgetOnOrAbove(GetGameObject());
}

// GetUpdateRendererTarget, when set, redirects the collection to another object; if it returns
// null, the list ends up empty.
void QmUISortingOrderSetting::UpdateRenderer() {
  rt::GameObject* target = GetUpdateRendererTarget ? GetUpdateRendererTarget() : GetGameObject();
  CollectingRenderers(target);
}

// Inactive children are included, so a renderer that is shown later already has its order.
void QmUISortingOrderSetting::CollectingRenderers(rt::GameObject* target) { Collect(m_ChildRendererList, target, true); }

void QmUISortingOrderSetting::SortingOrderReSet(bool updateRenderer) {
  if (updateRenderer) IsUpdateRenderer = true;
  Forget();
  OnDrawCallChanged();
}

// No Forget is needed here: the flag makes OnDrawCallChanged collect and forget by itself.
void QmUISortingOrderSetting::ResettingSortingOrder() {
  IsUpdateRenderer = true;
  OnDrawCallChanged();
}

void QmUISortingOrderSetting::SetCurrentWidget(rt::ui::UIWidget* w) {
  // The callback captures `this`, so it must be detached before the component dies; OnDisable,
  // OnDestroy and the destructor do so by passing null.
  FollowWidget(m_Current_Widget, mWidgetCallbackId, w, [this] { OnDrawCallChanged(); });
}

// Returns the targets without m_AddSortingOrder, which the callers add. The layer pointer is
// borrowed, and the call can unfollow the current widget, so it is not a pure query.
QmUISortingOrderSetting::Targets QmUISortingOrderSetting::ComputeTargets() {
  const Targets fallback{m_OnlyValueRenderQueue, m_OnlyValueSortingOrder, &m_Current_SortingLayerName};
  switch (m_Current_SettingType) {
    case eSettingType::Panel_Back:
    case eSettingType::Panel_Front: {
      rt::ui::UIPanel* p = m_Current_Panel.Get();
      if (!p) return fallback;
      // Half a gap keeps the result off the orders of the draw calls. If the gap were 10, a panel
      // at order 100 with 3 draw calls would give 95 for the back and 100 + 30 + 5 = 135 for the
      // front.
      const int order = m_Current_SettingType == eSettingType::Panel_Back
                            ? p->sortingOrder() - kOrderGap / 2
                            : p->sortingOrder() + DrawCallCount(p) * kOrderGap + kOrderGap / 2;
      // Back and front share the panel's starting queue here; only the sorting order tells them
      // apart.
      return {StartQueue(p), order, &p->sortingLayerName()};
    }
    case eSettingType::Widget_Back:
    case eSettingType::Widget_Front: {
      rt::ui::UIWidget* w = m_Current_Widget.Get();
      rt::ui::UIDrawCall* dc = w ? w->drawCall() : nullptr;
      if (!dc) {
        // Unfollowing makes m_Widget differ from the current widget again, so the next CheckChange
        // retries until a draw call exists; the fallback values apply meanwhile.
        SetCurrentWidget(nullptr);
        return fallback;
      }
      const int half = m_Current_SettingType == eSettingType::Widget_Back ? -kOrderGap / 2 : kOrderGap / 2;
      return {dc->renderQueue(), dc->sortingOrder() + half, &dc->sortingLayerName()};
    }
    default:
      return fallback;
  }
}

void QmUISortingOrderSetting::CheckChange() {
  if (!IsAlive()) return;
  bool changed = false;
  // The type is adopted first because ComputeTargets switches on the current type, not on the
  // configured one.
  if (m_SettingType != m_Current_SettingType) {
    m_Current_SettingType = m_SettingType;
    changed = true;
  }
  const int t = static_cast<int>(m_Current_SettingType);
  if (IsPanelType(t)) {
    if (m_Panel.Get() != m_Current_Panel.Get()) {
      m_Current_Panel = m_Panel;
      OnDrawCallChanged();
    }
  } else if (IsWidgetType(t)) {
    if (m_Widget.Get() != m_Current_Widget.Get()) {
      SetCurrentWidget(m_Widget.Get());
      OnDrawCallChanged();
    }
  }
  // Compare the full targets: what the renderers receive is the same as comparing the parts,
  // and an unchanged frame costs a few integers (no name copied, no handle counted).
  if (t != 0 && !m_ChildRendererList.empty()) {
    // Taken before ComputeTargets, which may clear the current widget.
    const rt::ui::UIWidget* keep = m_Current_Widget.Get();
    const Targets tg = ComputeTargets();
    if (keep != m_Current_Widget.Get()) changed = true;  // the widget lost its draw call
    const std::string& layer = tg.layer->empty() ? m_Current_SortingLayerName : *tg.layer;
    // The remembered order includes m_AddSortingOrder, so it is added before comparing: 20000 with
    // an addition of 5 is remembered as 20005. Leaving it out would report a change on each frame.
    if (tg.renderQueue != m_Current_RenderQueue || tg.sortingOrder + m_AddSortingOrder != m_Current_SortingOrder ||
        layer != m_Current_SortingLayerName)
      changed = true;
  }
  if (changed || IsUpdateRenderer) OnDrawCallChanged();
}

void QmUISortingOrderSetting::OnDrawCallChanged() {
  // Newly collected renderers have not received the remembered values, so these are forgotten
  // before the comparisons below; otherwise an unchanged target would skip the new renderers.
  if (IsUpdateRenderer) {
    UpdateRenderer();
    Forget();
    IsUpdateRenderer = false;
  }
  if (m_ChildRendererList.empty() || m_Current_SettingType == eSettingType::None) return;
  Targets tg = ComputeTargets();
  // The queue is compared and written on its own, so a change of queue alone does not raise
  // mOnChange.
  if (tg.renderQueue != m_Current_RenderQueue) {
    GiveRenderQueue(m_ChildRendererList, tg.renderQueue);
    m_Current_RenderQueue = tg.renderQueue;
  }
  // An empty layer name keeps the last one. The name is copied because tg.layer points into the
  // panel, the draw call or this component while the renderers are being changed.
  const std::string layer = tg.layer->empty() ? m_Current_SortingLayerName : *tg.layer;
  tg.sortingOrder += m_AddSortingOrder;
  if (tg.sortingOrder == m_Current_SortingOrder && layer == m_Current_SortingLayerName) return;
  for (const rt::Ref<rt::Renderer>& ref : m_ChildRendererList)
    if (rt::Renderer* r = ref.Get()) {
      r->SetSortingLayerName(layer);
      r->SetSortingOrder(tg.sortingOrder);
    }
  // Stored before the signal is raised, so a listener that reads the current values sees the new
  // ones, and one that leads back here finds nothing left to change.
  m_Current_SortingOrder = tg.sortingOrder;
  m_Current_SortingLayerName = layer;
  mOnChange.Raise(m_Current_SortingLayerName, m_Current_SortingOrder);
}

// ---- render queue ----

QmUIRenderQueueSetting::~QmUIRenderQueueSetting() { SetCurrentWidget(nullptr); }

bool QmUIRenderQueueSetting::IsValid() const {
  return HasItsTarget(static_cast<int>(m_SettingType), static_cast<bool>(m_Panel), static_cast<bool>(m_Widget));
}

void QmUIRenderQueueSetting::Awake() {
  // This component uses 0, not -1, as its mark for "nothing applied".
  m_Current_RenderQueue = 0;
  UpdateRenderer();
  if (!m_Widget) m_Widget = WidgetOnOrAbove(GetGameObject());
}

void QmUIRenderQueueSetting::UpdateRenderer() { CollectingRenderers(GetGameObject()); }
// Inactive children are left out, unlike in the sorting-order component; one activated later gets
// its queue only after a new collection.
void QmUIRenderQueueSetting::CollectingRenderers(rt::GameObject* target) { Collect(m_ChildRendererList, target, false); }

// Applies the queue again to the renderers already listed; they are collected anew only if
// IsUpdateRenderer is pending.
void QmUIRenderQueueSetting::RenderQueueReSet() {
  m_Current_RenderQueue = 0;
  OnDrawCallChanged();
}

void QmUIRenderQueueSetting::ResettingRenderQueue() {
  IsUpdateRenderer = true;
  OnDrawCallChanged();
}

void QmUIRenderQueueSetting::SetCurrentWidget(rt::ui::UIWidget* w) {
  FollowWidget(m_Current_Widget, mWidgetCallbackId, w, [this] { OnDrawCallChanged(); });
}

int32_t QmUIRenderQueueSetting::ComputeTarget() {
  switch (m_Current_SettingType) {
    case eSettingType::Panel_Back:
    case eSettingType::Panel_Front: {
      rt::ui::UIPanel* p = m_Current_Panel.Get();
      if (!p) return m_OnlyValueRenderQueue;
      // One step outside the panel's range. If the gap were 2, a panel starting at 3000 with 4
      // draw calls would give 2999 for the back and 3000 + 8 + 1 = 3009 for the front.
      return m_Current_SettingType == eSettingType::Panel_Back ? StartQueue(p) - 1
                                                              : StartQueue(p) + DrawCallCount(p) * kQueueGap + 1;
    }
    case eSettingType::Widget_Back:
    case eSettingType::Widget_Front: {
      rt::ui::UIWidget* w = m_Current_Widget.Get();
      rt::ui::UIDrawCall* dc = w ? w->drawCall() : nullptr;
      if (!dc) {
        // As in the sorting-order component, unfollowing lets the next CheckChange try the widget
        // again.
        SetCurrentWidget(nullptr);
        return m_OnlyValueRenderQueue;
      }
      return dc->finalRenderQueue() + (m_Current_SettingType == eSettingType::Widget_Back ? -1 : 1);
    }
    default:
      return m_OnlyValueRenderQueue;
  }
}

void QmUIRenderQueueSetting::CheckChange() {
  bool changed = false;
  if (m_SettingType != m_Current_SettingType) {
    m_Current_SettingType = m_SettingType;
    changed = true;
  }
  const int t = static_cast<int>(m_Current_SettingType);
  if (IsPanelType(t)) {
    // Panels get no listener, so a renumbering is noticed only by recomputing the target on each
    // check.
    if (m_Panel.Get() != m_Current_Panel.Get()) {
      m_Current_Panel = m_Panel;
      OnDrawCallChanged();
    } else if (m_Current_Panel && m_Current_RenderQueue != ComputeTarget()) {
      OnDrawCallChanged();
    }
  } else if (IsWidgetType(t)) {
    rt::ui::UIWidget* w = m_Widget.Get();
    // ComputeTarget runs last, once the widget is known to be followed and to have a draw call, so
    // it cannot unfollow the widget in the middle of this check.
    if (w && w->drawCall() && m_Current_Widget.Get() == w && m_Current_RenderQueue != ComputeTarget()) changed = true;
    if (w != m_Current_Widget.Get()) {
      SetCurrentWidget(w);
      OnDrawCallChanged();
    }
  } else if (t == 1 && m_OnlyValueRenderQueue != m_Current_RenderQueue) {
    OnDrawCallChanged();
  }
  // A second call after one above costs little: the target then equals the remembered queue and
  // nothing is written.
  if (changed || IsUpdateRenderer) OnDrawCallChanged();
}

void QmUIRenderQueueSetting::OnDrawCallChanged() {
  if (IsUpdateRenderer) {
    UpdateRenderer();
    m_Current_RenderQueue = 0;
    IsUpdateRenderer = false;
  }
  // Returning here leaves the remembered queue untouched, so the target is still written once
  // there are renderers and a type.
  if (m_ChildRendererList.empty() || m_Current_SettingType == eSettingType::None) return;
  const int32_t target = ComputeTarget();
  if (target == m_Current_RenderQueue) return;
  GiveRenderQueue(m_ChildRendererList, target);
  m_Current_RenderQueue = target;
}

namespace QmUtil {

void RenderQueueReSet(rt::GameObject* objData) {
  if (!objData) return;
  for (QmUIRenderQueueSetting* s : objData->GetComponentsInChildren<QmUIRenderQueueSetting>(false)) s->RenderQueueReSet();
}

void RenderQueueReSet(rt::ui::UIWidget* widget) {
  if (!widget) return;
  if (auto* s = widget->GetComponent<QmUIRenderQueueSetting>()) s->RenderQueueReSet();
}

}  // namespace QmUtil

// ---- render camera ----

RT_ROOT_RECORD(QmUIRenderCamMgr)
RT_COMPONENT(QmUIRenderCamMgr)

namespace {
QmUIRenderCamMgr* gRenderCamMgr = nullptr;
}

QmUIRenderCamMgr* QmUIRenderCamMgr::Get() { return gRenderCamMgr; }
rt::Camera* QmUIRenderCamMgr::RenderCamera() const { return RenderCam.Get(); }

void QmUIRenderCamMgr::Awake() {
  // The latest instance to awake becomes the one Get returns.
  gRenderCamMgr = this;
  if (!RenderCam) RenderCam = GetComponent<rt::Camera>();
  if (RenderCam) RenderCam->SetEnabled(false);
  UICamerasSeam()->ApplySafeArea(RenderCam.Get());
}

void QmUIRenderCamMgr::OnDestroy() {
  // Only the registered instance clears the pointer, so destroying an older one does not
  // unregister its successor.
  if (gRenderCamMgr == this) gRenderCamMgr = nullptr;
}

std::shared_ptr<rt::Texture2D> QmUIRenderCamMgr::GetRenderTexture(const rt::Rect& rect) {
  rt::Camera* cam = RenderCam.Get();
  if (!cam) return nullptr;
  rt::RenderTexture* previous = rt::RenderTexture::Active();
  // The target has the size of the screen so that `rect` can be given in screen pixels.
  auto target = std::make_shared<rt::RenderTexture>(rt::Screen::Width(), rt::Screen::Height(), 24);
  auto tex = std::make_shared<rt::Texture2D>(static_cast<int>(rect.width), static_cast<int>(rect.height),
                                             rt::TextureFormat::ARGB32, false);
  rt::RenderTexture::SetActive(target.get());
  cam->SetEnabled(true);
  cam->SetTargetTexture(target);
  cam->Render();
  // Has to follow Render and precede the restoring of the previous target, since the pixels come
  // from the off-screen one.
  tex->ReadPixels(rect, 0, 0, false);
  tex->Apply(false);
  cam->SetTargetTexture(nullptr);
  cam->SetEnabled(false);
  rt::RenderTexture::SetActive(previous);
  return tex;
}
