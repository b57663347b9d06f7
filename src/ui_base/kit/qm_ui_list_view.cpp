#include "ui_base/kit/qm_ui_list_view.h"

#include <algorithm>
#include <cmath>

#include "runtime/ui/events/ui_event_names.h"
#include "runtime/ui/widgets/ui_label.h"
#include "runtime/binding/collection.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/time.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/controls/ui_grid.h"
#include "runtime/ui/controls/ui_scroll_bar.h"
#include "runtime/ui/controls/ui_scroll_drag.h"
#include "runtime/ui/controls/ui_spring.h"
#include "runtime/ui/controls/ui_spring_position.h"
#include "runtime/ui/events/ui_camera.h"
#include "runtime/ui/panels/ui_panel.h"
#include "ui_base/kit/qm_ui_child_widget_align.h"
#include "ui_base/shared/qm_ui_kit_easing.h"

namespace Spring = rt::ui::Spring;
using rt::ui::UICamera;

namespace {
constexpr int kNoDrag = -10;
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
float Lerp(float a, float b, float t) { return a + (b - a) * t; }
// The list's movement codes are the toolkit scroll view's.
rt::ui::UIScrollView::Movement RtMovement(QmUIListView::Movement m) {
  static_assert(static_cast<int>(QmUIListView::Movement::Custom) == static_cast<int>(rt::ui::UIScrollView::Movement::Custom));
  return static_cast<rt::ui::UIScrollView::Movement>(m);
}
// The list's touches, from the list itself, its items or a drag forwarder; false for other messages.
bool RouteTouch(QmUIListView& l, std::string_view name, const std::any& arg) {
  if (name == rt::ui::UIEvent::OnPress) {
    if (const bool* b = std::any_cast<bool>(&arg)) l.Press(*b);
  } else if (name == rt::ui::UIEvent::OnDrag) {
    l.Drag();
  } else if (name == rt::ui::UIEvent::OnScroll) {
    if (const float* f = std::any_cast<float>(&arg)) l.Scroll(*f);
  } else {
    return false;
  }
  return true;
}
}  // namespace

// --- item views

QmUIListView* QmUIListViewItem::ListView() {
  if (!m_ListView) m_ListView = GetGameObject()->GetComponentInParent<QmUIListView>(true);
  return m_ListView.Get();
}

void QmUIListViewItem::SetRealIndex(int i) {
  if (m_RealIndex == i) return;
  m_RealIndex = i;
  OnListViewItemChanged();
}

void QmUIListViewItem::SetForceRealIndex(int i) {
  m_RealIndex = i;
  OnListViewItemChanged();
}

void QmUIListViewItem::SetCurrentState(eState s) {
  if (m_ItemState == s && s != eState::OutListArea) return;
  m_ItemState = s;
  OnListViewItemStateChanged();
}

void QmUIListViewItem::OnListViewItemClick() {
  if (QmUIListView* l = ListView(); l && l->onListViewItemClick) l->onListViewItemClick(this);
}

void QmUIListViewItem::OnListViewItemChanged() {
  if (QmUIListView* l = ListView()) l->OnListViewItemChanged(this);
}

void QmUIListViewItem::OnListViewItemStateChanged() {
  if (m_ItemState == eState::Normal)
    GetGameObject()->SetActive(true);
  else if (m_ItemState != eState::None)
    GetGameObject()->SetActive(false);
  if (QmUIListView* l = ListView()) l->OnListViewItemChanged(this);
}

bool QmUIListViewItem::OnMessage(std::string_view name, const std::any& arg) {
  // A subclass's own handlers (its template's buttons name them) answer first.
  if (rt::binding::DataContext::HandlesMessage(name)) return rt::binding::DataContext::OnMessage(name, arg);
  QmUIListView* l = ListView();
  if (name == rt::ui::UIEvent::OnClick) {
    OnListViewItemClick();
    return true;
  }
  if (!l || !IsActiveAndEnabled()) return false;
  return RouteTouch(*l, name, arg);
}

bool QmUIListViewItem::HandlesMessage(std::string_view name) const {
  return rt::binding::DataContext::HandlesMessage(name) || name == rt::ui::UIEvent::OnClick || name == rt::ui::UIEvent::OnPress || name == rt::ui::UIEvent::OnDrag || name == rt::ui::UIEvent::OnScroll;
}

// --- the list

QmUIListView::QmUIListView() = default;
QmUIListView::~QmUIListView() = default;

rt::ui::UIPanel* QmUIListView::Panel() {
  if (!m_Panel) m_Panel = rt::ui::UIPanel::Find(GetTransform()->Parent() ? GetTransform()->Parent() : GetTransform());
  return m_Panel.Get();
}

void QmUIListView::Awake() {
  InitLocalPosition = GetTransform()->LocalPosition();
  LookUpGrid();
  rt::Ref<QmUIListView> self(this);
  auto hook = [self](rt::ui::UIScrollBar* bar) {
    if (!bar) return;
    bar->onChange.push_back(rt::ui::EventDelegate([self] {
      QmUIListView* l = self.Get();
      if (!l || l->mIgnoreCallbacks) return;
      l->SetDragAmount(l->horizontalScrollBar ? l->horizontalScrollBar->value() : 0,
                       l->verticalScrollBar ? l->verticalScrollBar->value() : 0, false);
    }));
  };
  hook(horizontalScrollBar.Get());
  hook(verticalScrollBar.Get());
  m_Items.clear();
  for (QmUIListViewItem* it : GetGameObject()->GetComponentsInChildren<QmUIListViewItem>(true)) {
    it->SetListIndex(static_cast<int>(m_Items.size()));
    m_Items.push_back(it);
  }
  mInitDone = true;
}

void QmUIListView::LookUpGrid() {
  if (mGridLooked) return;
  mGridLooked = true;
  if (auto* g = GetGameObject()->GetComponent<rt::ui::UIGrid>()) {
    mCellWidth = g->cellWidth;
    mCellHeight = g->cellHeight;
    mMaxPerLine = g->maxPerLine;
    mVertical = g->arrangement == rt::ui::UIGrid::Arrangement::Vertical;
    mHorizontal = g->arrangement == rt::ui::UIGrid::Arrangement::Horizontal;
  } else if (auto* a = GetGameObject()->GetComponent<QmUIChildWidgetAlign>()) {
    mCellWidth = a->cellWidth;
    mCellHeight = a->cellHeight;
    mMaxPerLine = a->maxPerLine;
    mVertical = a->arrangement == QmUIChildWidgetAlign::Arrangement::Vertical;
    mHorizontal = a->arrangement == QmUIChildWidgetAlign::Arrangement::Horizontal;
  }
}

int QmUIListView::ShowCountX() {
  rt::ui::UIPanel* p = Panel();
  if (!p) return 0;
  const int c = static_cast<int>(std::floor(mCellWidth));
  return std::max(1, c > 0 ? static_cast<int>(std::floor(p->finalClipRegion().z)) / c : 0);
}

int QmUIListView::ShowCountY() {
  rt::ui::UIPanel* p = Panel();
  if (!p) return 0;
  const int c = static_cast<int>(std::floor(mCellHeight));
  return std::max(1, c > 0 ? static_cast<int>(std::floor(p->finalClipRegion().w)) / c : 0);
}

void QmUIListView::SetRealIndexOffsetX(int v) {
  if (v == m_RealIndexOffsetX) return;
  m_RealIndexOffsetX = v;
  m_RealIndexOffsetDirty = true;
}

void QmUIListView::SetRealIndexOffsetY(int v) {
  if (v == m_RealIndexOffsetY) return;
  m_RealIndexOffsetY = v;
  m_RealIndexOffsetDirty = true;
}

bool QmUIListView::shouldMove() const { return !disableDragIfFits || m_maxPosition.x > 0 || m_maxPosition.y > 0; }

void QmUIListView::SetRealItemCount(int count) {
  m_RealItemCount = std::max(0, count);
  Layout();
}

void QmUIListView::Layout() {
  LookUpGrid();
  rt::ui::UIPanel* p = Panel();
  const rt::Vector4 clip = p ? p->finalClipRegion() : rt::Vector4{};
  m_showCountX = ShowCountX();
  m_showCountY = ShowCountY();
  InitClipWidth = clip.z;
  InitClipHeight = clip.w;
  const rt::Vector2 spare{std::max(0.0f, clip.z - static_cast<float>(m_showCountX) * mCellWidth),
                          std::max(0.0f, clip.w - static_cast<float>(m_showCountY) * mCellHeight)};
  const int n = m_RealItemCount, L = mMaxPerLine;
  auto ceilDiv = [](int a, int b) { return b > 0 ? (a + b - 1) / b : 0; };
  if (mVertical) {
    if (L <= 0) {
      m_listItemCountX = 1;
      m_listItemCountY = n;
    } else {
      m_listItemCountY = dragdirection.y == 0 ? std::min(L, m_showCountY) : L;
      m_listItemCountX = ceilDiv(n, m_listItemCountY);
    }
  } else {
    if (L <= 0) {
      m_listItemCountX = n;
      m_listItemCountY = 1;
    } else {
      m_listItemCountX = dragdirection.x == 0 ? std::min(L, m_showCountX) : L;
      m_listItemCountY = ceilDiv(n, m_listItemCountX);
    }
  }
  m_fixedOffset = {dragdirection.x == 0 ? spare.x / 2 : 0, dragdirection.y == 0 ? spare.y / 2 : 0};
  m_maxPosition = {std::max(0.0f, static_cast<float>(m_listItemCountX - m_showCountX) * mCellWidth),
                   std::max(0.0f, static_cast<float>(m_listItemCountY - m_showCountY) * mCellHeight)};
  m_startPosition = {std::clamp(m_startPosition.x, 0.0f, m_maxPosition.x), std::clamp(m_startPosition.y, 0.0f, m_maxPosition.y)};
  SetShowPosition(m_startPosition, {}, true, true);
  UpdateItems();
}

void QmUIListView::SetShowPosition(rt::Vector2 show, rt::Vector3 effect, bool updateScrollbars, bool updateforce) {
  const rt::Vector3 newEffect{-effect.x, effect.y, m_dragEffectPosition.z};
  if (!updateforce && show == m_showPosition && newEffect == m_dragEffectPosition) return;
  m_dragEffectPosition = newEffect;
  m_showPosition = show;
  SetRealIndexOffsetX(mCellWidth > 0 ? std::max(0, static_cast<int>(std::floor(show.x / mCellWidth))) : 0);
  SetRealIndexOffsetY(mCellHeight > 0 ? std::max(0, static_cast<int>(std::floor(show.y / mCellHeight))) : 0);
  if (updateforce) m_UpdateItemForce = true;
  rt::ui::UIPanel* p = Panel();
  const rt::Vector4 clip = p ? p->finalClipRegion() : rt::Vector4{};
  m_drawPosition.x = m_fixedOffset.x + (m_drawOffset.x + (clip.x - clip.z / 2) - show.x);
  m_drawPosition.y = show.y + (m_drawOffset.y + (clip.y + clip.w / 2)) - m_fixedOffset.y;
  rt::Vector3 pos = m_drawPosition + m_dragEffectPosition;
  pos.z = InitLocalPosition.z;
  if (movement == Movement::Vertical) pos.x = InitLocalPosition.x;
  if (movement == Movement::Horizontal) pos.y = InitLocalPosition.y;
  GetTransform()->SetLocalPosition(pos);
  if (updateScrollbars) UpdateScrollBars();
}

void QmUIListView::SetDragAmount(float x, float y, bool updateScrollbars) {
  (void)updateScrollbars;
  if (auto* sp = GetGameObject()->GetComponent<rt::ui::SpringPosition>()) sp->SetEnabled(false);
  rt::Vector2 target = m_showPosition;
  rt::Vector2 effect{-m_dragEffectPosition.x, m_dragEffectPosition.y};
  auto axis = [](float max, float amount, float& t, float& e) {
    if (max <= 0) {
      t = 0;
      return;
    }
    t = max * amount;
    if (t < 0) {
      e = t;
      t = 0;
    } else if (t > max) {
      e = t - max;
      t = max;
    }
  };
  axis(m_maxPosition.x, x, target.x, effect.x);
  axis(m_maxPosition.y, y, target.y, effect.y);
  if (dragEffect == DragEffect::MomentumAndSpring) {
    effect.x = std::clamp(effect.x, -mCellWidth, mCellWidth);
    effect.y = std::clamp(effect.y, -mCellHeight, mCellHeight);
  } else {
    effect = {};
  }
  SetShowPosition(target, {effect.x, effect.y, 0}, true, false);
}

void QmUIListView::UpdateItems() {
  if (!m_RealIndexOffsetDirty && !m_UpdateItemForce) return;
  const bool force = m_UpdateItemForce;
  const int L = mMaxPerLine;
  for (size_t i = 0; i < m_Items.size(); ++i) {
    QmUIListViewItem* it = m_Items[i].Get();
    if (!it) continue;
    const int ii = static_cast<int>(i);
    int d, e;
    if (mVertical) {
      d = L > 0 ? ii / L : 0;
      e = L > 0 ? ii % L : ii;
    } else {
      d = L > 0 ? ii % L : ii;
      e = L > 0 ? ii / L : 0;
    }
    if (d + m_RealIndexOffsetX < m_listItemCountX && e + m_RealIndexOffsetY < m_listItemCountY) {
      const int real = (d + m_RealIndexOffsetX) + m_listItemCountX * (e + m_RealIndexOffsetY);
      const auto state = real >= 0 && real < m_RealItemCount ? QmUIListViewItem::eState::Normal
                                                             : QmUIListViewItem::eState::OutRealIndex;
      if (it->CurrentState() != state) it->SetCurrentState(state);
      if (it->realIndex() != real || force) it->SetForceRealIndex(real);
    } else {
      it->SetCurrentState(QmUIListViewItem::eState::OutListArea);
      if (it->realIndex() != -1 || force) it->SetForceRealIndex(-1);
    }
  }
  m_RealIndexOffsetDirty = false;
  m_UpdateItemForce = false;
}

bool QmUIListView::FocusItemByRealIndex(int realIndex, float MoveSeconds, float ratio, int method) {
  ratio = Clamp01(ratio);
  m_FocusMove = false;
  m_FocusMoveSeconds = MoveSeconds;
  m_FocusMoveMethod = method;
  rt::Vector2 target = m_showPosition;
  if (movement == Movement::Vertical && shouldMoveVertically()) {
    const float cols = static_cast<float>(std::max(1, m_listItemCountX));
    const float rows = static_cast<float>(m_listItemCountY), show = static_cast<float>(m_showCountY);
    const float line = std::floor(static_cast<float>(realIndex) / cols);
    target.y = Lerp(0, m_maxPosition.y, Clamp01((ratio * show + line - show) / (rows - show)));
    const int first = std::max(0, static_cast<int>(std::floor((target.y - mCellHeight / 2) / mCellHeight)));
    if (first >= m_RealIndexOffsetY && first <= m_RealIndexOffsetY + m_showCountY - 1) return false;
  } else if (movement == Movement::Horizontal && shouldMoveHorizontally()) {
    const float rowsN = static_cast<float>(std::max(1, m_listItemCountY));
    const float cols = static_cast<float>(m_listItemCountX), show = static_cast<float>(m_showCountX);
    const float line = std::floor(static_cast<float>(realIndex) / rowsN);
    target.x = Lerp(0, m_maxPosition.x, Clamp01((ratio * show + line - show) / (cols - show)));
    const int first = std::max(0, static_cast<int>(std::floor((target.x - mCellWidth / 2) / mCellWidth)));
    if (first >= m_RealIndexOffsetX && first <= m_RealIndexOffsetX + m_showCountX - 1) return false;
  } else {
    return false;
  }
  if (MoveSeconds <= 0) {
    // At once: the object, the offsets and the item views follow now, not at the next scroll.
    SetShowPosition(target, {}, true, true);
    UpdateItems();
    return false;
  }
  m_FocusMove = true;
  m_FocusMoveElapsedSeconds = 0;
  m_FocusMoveStartPosition = m_showPosition;
  m_FocusMoveTargetPosition = target;
  return true;
}

std::vector<int> QmUIListView::GetVisibleRealIndexList() const {
  std::vector<int> out;
  for (auto& r : m_Items)
    if (QmUIListViewItem* it = r.Get(); it && it->CurrentState() == QmUIListViewItem::eState::Normal)
      out.push_back(it->realIndex());
  return out;
}

int QmUIListView::GetVisibleRealIndexMin() const {
  auto v = GetVisibleRealIndexList();
  return v.empty() ? -1 : *std::min_element(v.begin(), v.end());
}

int QmUIListView::GetVisibleRealIndexMax() const {
  auto v = GetVisibleRealIndexList();
  return v.empty() ? -1 : *std::max_element(v.begin(), v.end());
}

int QmUIListView::GetVisibleRealIndexCenter() const {
  auto v = GetVisibleRealIndexList();
  if (v.empty()) return -1;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

void QmUIListView::UpdateScrollBars() {
  mIgnoreCallbacks = true;
  if (auto* b = horizontalScrollBar.Get()) {
    b->SetValue(m_maxPosition.x > 0 ? m_showPosition.x / m_maxPosition.x : 0);
    b->SetBarSize(m_maxPosition.x > 0 && m_listItemCountX > 0
                      ? static_cast<float>(m_showCountX) / static_cast<float>(m_listItemCountX)
                      : 1);
  }
  if (auto* b = verticalScrollBar.Get()) {
    b->SetValue(m_maxPosition.y > 0 ? m_showPosition.y / m_maxPosition.y : 0);
    b->SetBarSize(m_maxPosition.y > 0 && m_listItemCountY > 0
                      ? static_cast<float>(m_showCountY) / static_cast<float>(m_listItemCountY)
                      : 1);
  }
  mIgnoreCallbacks = false;
}

// --- touches

bool QmUIListView::OnMessage(std::string_view name, const std::any& arg) {
  return RouteTouch(*this, name, arg) || CollectionBinding::OnMessage(name, arg);
}

bool QmUIListView::HandlesMessage(std::string_view name) const {
  return name == rt::ui::UIEvent::OnPress || name == rt::ui::UIEvent::OnDrag || name == rt::ui::UIEvent::OnScroll || CollectionBinding::HandlesMessage(name);
}

void QmUIListView::Press(bool pressed) {
  if (smoothDragStart && pressed) {
    mDragStarted = false;
    mDragStartOffset = {};
  }
  if (!IsActiveAndEnabled()) return;
  if (!pressed && mDragID == UICamera::currentTouchID) mDragID = kNoDrag;
  mShouldMove = shouldMove();
  if (!mShouldMove) return;
  mPressed = pressed;
  if (pressed) {
    mMomentum = {};
    mScroll = 0;
    mLastPos = UICamera::lastHit;
    mPlane = rt::Plane(GetTransform()->Rotation() * rt::Vector3{0, 0, -1}, mLastPos);
  } else if (onDragFinished) {
    onDragFinished();
  }
}

void QmUIListView::ScrollByLocal(rt::Vector3 d) {
  if (d.x == 0 && d.y == 0) return;
  SetDragAmount(m_maxPosition.x > 0 ? (d.x + m_showPosition.x - m_dragEffectPosition.x) / m_maxPosition.x : 0,
                m_maxPosition.y > 0 ? (d.y + m_showPosition.y + m_dragEffectPosition.y) / m_maxPosition.y : 0, false);
}

void QmUIListView::Drag() {
  if (!IsActiveAndEnabled() || !mShouldMove) return;
  UICamera::MouseOrTouch* touch = UICamera::currentTouch;
  if (!touch) return;
  if (mDragID == kNoDrag) mDragID = UICamera::currentTouchID;
  touch->clickNotification = UICamera::ClickNotification::BasedOnDelta;
  bool first = false;
  if (smoothDragStart && !mDragStarted) {
    mDragStarted = true;
    mDragStartOffset = touch->totalDelta;
    first = true;
  }
  const rt::Vector2 at = smoothDragStart ? touch->pos - mDragStartOffset : touch->pos;
  const std::optional<rt::Vector3> hit = rt::ui::TouchOnPlane(*GetGameObject(), mPlane, at);
  if (!hit) return;
  const rt::Vector3 p = *hit;
  rt::Vector3 offset = first ? rt::Vector3{} : p - mLastPos;
  rt::Transform* t = GetTransform();
  if (offset.x != 0 || offset.y != 0) {
    offset.x = -offset.x;
    const rt::Vector3 local = rt::ui::KeepToMovement(
        RtMovement(movement), t->InverseTransformPoint(offset) - t->InverseTransformPoint({0, 0, 0}), dragdirection);
    offset = t->TransformPoint(local) - t->TransformPoint({0, 0, 0});
  }
  mLastPos = p;
  mMomentum = rt::ui::AddDragMomentum(mMomentum, offset, momentumAmount);
  if (iOSDragEmulation) mMomentum = mMomentum * 0.5f;
  ScrollByLocal(t->InverseTransformPoint(offset) - t->InverseTransformPoint({0, 0, 0}));
}

void QmUIListView::Scroll(float delta) {
  if (!IsActiveAndEnabled() || scrollWheelFactor == 0) return;
  if (auto* sp = GetGameObject()->GetComponent<rt::ui::SpringPosition>()) sp->SetEnabled(false);
  mShouldMove = shouldMove();
  auto sign = [](float v) { return v < 0 ? -1 : 1; };
  if (sign(mScroll) != sign(delta)) mScroll = 0;
  mScroll += scrollWheelFactor * delta;
}

void QmUIListView::OnListViewItemClick(QmUIListViewItem* item) {
  if (onListViewItemClick) onListViewItemClick(item);
}

void QmUIListView::OnListViewItemChanged(QmUIListViewItem* item) {
  if (onListViewItemChanged) onListViewItemChanged(item);
  if (!mHasCollection) return;
  rt::binding::Collection* c = GetCollection();
  if (c && item->CurrentState() == QmUIListViewItem::eState::Normal)
    item->SetContext(c->GetItem(item->realIndex()));
  else
    item->SetContext(nullptr);
}

// --- binding

void QmUIListView::Bind() {
  // A list without a path is filled by its window, not by a collection.
  if (Path().empty()) return;
  CollectionBinding::Bind();
  mHasCollection = GetCollection() != nullptr;
  OnItemChanged();
}

void QmUIListView::Unbind() {
  if (Path().empty()) return;
  CollectionBinding::Unbind();
  mHasCollection = false;
  OnItemsClear();
}

void QmUIListView::OnItemInsert(int, const std::shared_ptr<rt::binding::Context>&) { isDirty_Collection = true; }
void QmUIListView::OnItemRemove(int) { isDirty_Collection = true; }
void QmUIListView::OnItemsClear() { isDirty_Collection = true; }

void QmUIListView::OnItemChanged() {
  ShowPositionToStartPosition();
  rt::binding::Collection* c = GetCollection();
  isDirty_Collection = false;
  SetRealItemCount(c ? std::max(c->ItemsCount(), c->DisplayItemsCount()) : 0);
}

// --- per frame

void QmUIListView::Update() {
  if (mHasCollection && isDirty_Collection) OnItemChanged();
}

void QmUIListView::LateUpdate() {
  const float dt = rt::Time::UnscaledDeltaTime();
  if (m_FocusMove) {
    m_FocusMoveElapsedSeconds += dt;
    rt::Vector2 show = m_FocusMoveTargetPosition;
    if (m_FocusMoveElapsedSeconds < m_FocusMoveSeconds) {
      const float f = QmUIKitEasing::Evaluate(m_FocusMoveMethod, m_FocusMoveElapsedSeconds / m_FocusMoveSeconds);
      show = m_FocusMoveStartPosition + (m_FocusMoveTargetPosition - m_FocusMoveStartPosition) * f;
    } else {
      m_FocusMove = false;
    }
    SetDragAmount(m_maxPosition.x > 0 ? show.x / m_maxPosition.x : 0, m_maxPosition.y > 0 ? show.y / m_maxPosition.y : 0,
                  true);
    UpdateItems();
    return;
  }
  const bool canMove = shouldMoveHorizontally() || shouldMoveVertically();
  if (canMove && !mPressed && dragEffect == DragEffect::MomentumAndSpring) {
    rt::Vector3 e = Spring::Lerp(m_dragEffectPosition, {0, 0, m_dragEffectPosition.z}, 10, dt);
    if (rt::Vector2{e.x, e.y}.Magnitude() <= dragSpringThreshold) e = {0, 0, e.z};
    if (!(e == m_dragEffectPosition)) {
      m_dragEffectPosition = e;
      rt::Vector3 pos = m_drawPosition + m_dragEffectPosition;
      pos.z = InitLocalPosition.z;
      if (movement == Movement::Vertical) pos.x = InitLocalPosition.x;
      if (movement == Movement::Horizontal) pos.y = InitLocalPosition.y;
      GetTransform()->SetLocalPosition(pos);
      UpdateScrollBars();
    }
  }
  if (m_RealItemCount > 0)
    if (rt::ui::UIPanel* p = Panel()) {
      const rt::Vector4 clip = p->finalClipRegion();
      if (clip.z != InitClipWidth || clip.w != InitClipHeight) Layout();
    }
  if (showScrollBars != ShowCondition::Always) {
    auto fade = [&](rt::ui::UIScrollBar* b, bool axisMoves) {
      if (!b) return;
      bool show = axisMoves;
      if (showScrollBars == ShowCondition::WhenDragging && mDragID == kNoDrag && mMomentum.Magnitude() <= 0.01f)
        show = false;
      b->SetAlpha(std::clamp(b->alpha() + (show ? 6 : -3) * dt, 0.0f, 1.0f));
    };
    fade(horizontalScrollBar.Get(), shouldMoveHorizontally());
    fade(verticalScrollBar.Get(), shouldMoveVertically());
  }
  if (!mShouldMove || mPressed) {
    mScroll = 0;
    Spring::Dampen(mMomentum, 9, dt);
  } else {
    const rt::Vector3 s = rt::ui::WheelPush(RtMovement(movement), mScroll, {dragdirection.x, dragdirection.y});
    rt::Transform* t = GetTransform();
    mMomentum = mMomentum - (t->TransformPoint(s) - t->TransformPoint({0, 0, 0}));
    if (mMomentum.Magnitude() > 0.0001f) {
      mScroll = Spring::Lerp(mScroll, 0, 20, dt);
      const rt::Vector3 step = Spring::Dampen(mMomentum, 9, dt);
      ScrollByLocal(t->InverseTransformPoint(step) - t->InverseTransformPoint({0, 0, 0}));
      if (mMomentum.Magnitude() < 0.0001f && onDragFinished) onDragFinished();
    } else {
      mScroll = 0;
      mMomentum = {};
    }
  }
  UpdateItems();
}

// --- drag forwarding

void QmUIListViewDrag::Awake() {
  if (!m_ListView) m_ListView = GetGameObject()->GetComponentInParent<QmUIListView>(true);
}

bool QmUIListViewDrag::OnMessage(std::string_view name, const std::any& arg) {
  QmUIListView* l = m_ListView.Get();
  if (!l || !IsActiveAndEnabled()) return false;
  return RouteTouch(*l, name, arg);
}

bool QmUIListViewDrag::HandlesMessage(std::string_view name) const {
  return name == rt::ui::UIEvent::OnPress || name == rt::ui::UIEvent::OnDrag || name == rt::ui::UIEvent::OnScroll;
}

rt::Seam<std::function<void(const std::string&)>>& UIOpenHashTagResultSeam() {
  static rt::Seam<std::function<void(const std::string&)>> seam("OpenHashTagResult", "windows");
  return seam;
}
RT_SEAM_AT_START(UIOpenHashTagResultSeam);

bool QmUIListViewHashtag::OnMessage(std::string_view name, const std::any&) {
  if (name != rt::ui::UIEvent::OnClick) return false;
  rt::ui::UILabel* label = laTag.Get();
  const std::function<void(const std::string&)>& open = UIOpenHashTagResultSeam().Get();
  if (label && open) open(label->text());
  return true;
}

bool QmUIListViewHashtag::HandlesMessage(std::string_view name) const { return name == rt::ui::UIEvent::OnClick; }
