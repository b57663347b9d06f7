#pragma once
// The scrolling layout every list window uses: it clips its tree against the clip region of the
// panel above it and draws the tree moved by a show position (scrolling moves the rows, never
// the panel). Touch drags, momentum, a spring past the ends, the wheel and scroll bars all end in
// SetDragAmount / SetShowPosition; during its own per-frame step every refresh asked for
// collapses into one at the step's end. Automatic grids and block packing build the tree from a
// list of records.

#include <optional>

#include "runtime/engine/math/geometry.h"
#include "runtime/ui/widgets/ui_widget.h"
#include "ui_base/kit/qm_ui_layout.h"

namespace rt::ui {
class UIPanel;
class UIScrollBar;
}

// The clip sizes by line count of a resizing scroll view: entry n for n lines.
struct QmUILayoutScrolLViewResizeList {
  RT_DESCRIBED(QmUILayoutScrolLViewResizeList);
  std::vector<rt::Vector2> SizeList;
};

class QmUILayoutScrollView : public QmUILayout {
 public:
  RT_DESCRIBED(QmUILayoutScrollView);
  enum class Movement : int32_t { Horizontal = 0, Vertical = 1, Unrestricted = 2, Custom = 3 };
  enum class DragEffect : int32_t { None = 0, Momentum = 1, MomentumAndSpring = 2 };
  enum class ShowCondition : int32_t { Always = 0, OnlyIfNeeded = 1, WhenDragging = 2 };
  enum class eRefreshState : int32_t { None = 0, Start = 1, Dirty = 2 };
  enum class eResizeKind : int32_t { None = 0, AutoGroup = 1, SettingGroup = 2 };
  using Items = std::vector<std::shared_ptr<QmUILayoutItem>>;
  using Records = std::vector<std::shared_ptr<QmUILayoutItem::DrawData>>;

  // Records made when a window passes none: the index is the record.
  class AutoDrawItemData : public QmUILayoutItem::DrawData {
   public:
    explicit AutoDrawItemData(int i) : index(i) {}
    int RealIndex() const override { return index; }
    int index;
  };
  class AutoDrawGroupData : public QmUILayoutItem::DrawData {
   public:
    explicit AutoDrawGroupData(int g) : m_GroupIndex(g) {}
    int RealIndex() const override { return m_GroupIndex; }
    int m_GroupIndex;
  };

  // Settings.
  Movement movement = Movement::Vertical;
  eQmLayoutClippingKind ClippingKind = eQmLayoutClippingKind::Clipping;
  eQmLayoutDespawnKind DespawnKind = eQmLayoutDespawnKind::ClippingOut;
  eQmLayoutAlign align = eQmLayoutAlign::Center;
  DragEffect dragEffect = DragEffect::MomentumAndSpring;
  float dragSpringThreshold = 0;
  float dragEffectMaxWidth = 100, dragEffectMaxHeight = 100;
  rt::Ref<rt::ui::UIScrollBar> verticalScrollBar, horizontalScrollBar;
  ShowCondition showScrollBars = ShowCondition::Always;
  float scrollWheelFactor = 0.25f;
  float momentumAmount = 300;
  bool UseCenterChild = false;
  bool disableDragIfFits = false;
  bool smoothDragStart = true;
  bool iOSDragEmulation = true;
  rt::Vector3 dragdirection{1, 0, 0};
  int focusMoveMethod = 0;  // the toolkit's tween method code
  bool SetStopDrag = false;
  rt::Vector2 m_drawOffset;
  eResizeKind ResizeKind = eResizeKind::None;
  QmUILayoutScrolLViewResizeList ResizeByGroupSizeList;
  rt::ui::UIWidget::Pivot ResizePivot = rt::ui::UIWidget::Pivot::Center;
  int ResizeGroupCount = 1;

  std::function<void()> onDragStarted, onDragFinished, onRefreshFinished;

  // Geometry.
  rt::ui::UIPanel* mPanel();
  bool IsHaveLayoutClipRect();
  rt::Rect LayoutClipRealRect() override;
  eQmLayoutClippingKind LayoutClippingKind() override {
    return IsHaveLayoutClipRect() ? ClippingKind : eQmLayoutClippingKind::None;
  }
  eQmLayoutDespawnKind LayoutDespawnKind() override { return DespawnKind; }
  rt::Vector2 LayoutStartOffset() override;
  rt::Vector2 mMaxPosition();
  rt::Vector2 mScrollPosRatio();

  // Position.
  rt::Vector2 GetShowPosition() const { return m_showPosition; }
  void SetShowPosition(rt::Vector2 p) { m_showPosition = p; }
  rt::Vector2 DragEffectPosition() const { return m_dragEffectPosition; }
  void SetShowPosition(rt::Vector2 showPos, rt::Vector2 dragEffectPos, bool updateScrollbars, bool updateforce);
  void RefreshScrollView(bool updateScrollbars, bool ignoreDirty);
  std::shared_ptr<QmUILayoutMain> BeginLayoutScroll(eQmLayoutDir dir, bool bClearPosition, rt::Transform* target = nullptr);
  void EndLayoutScroll() { EndLayout(); }
  void ClearStartPosition() { m_startPosition = {}; }
  void ShowPositionToStartPosition() { m_startPosition = m_showPosition; }
  void ApplyStartPosition();

  // Focus.
  bool FocusLayoutRect(const std::shared_ptr<QmUILayoutRect>& rect, eQmLayoutAlign focusAlign, float Seconds);
  bool IsFocusMoving() const { return m_focusDuration > 0; }
  void DragCenterChild();
  QmUILayoutDrawItem* GetCenterLayoutItem();

  void UpdateScrollBars();
  bool IsInClippingRect(rt::Vector3 worldPos);
  bool IsInClippingRect(const rt::Rect& worldRect);
  void EventExecuteUpdateInfos();
  void OnRefreshAfter() override;
  eRefreshState LateUpdateRefreshState = eRefreshState::None;
  // Refreshes of the tree run so far (tests read it).
  int RefreshCount() const { return mRefreshCount; }

  // Touches.
  void Press(bool pressed);
  void Drag();
  void Scroll(float delta);
  void SetDragAmount(float x, float y, bool updateScrollbars);
  void DisableSpring();
  virtual bool shouldMoveHorizontally();
  virtual bool shouldMoveVertically();
  bool OnMessage(std::string_view name, const std::any& arg) override;
  bool HandlesMessage(std::string_view name) const override;
  void OnPressLayoutItem(bool pressed) override { Press(pressed); }
  void OnDragLayoutItem(rt::Vector2 delta) override {
    (void)delta;
    if (!SetStopDrag) Drag();
  }
  void OnScrollLayoutItem(float delta) override { Scroll(delta); }
  bool IsPressed() const { return mPressed; }
  rt::Vector3 Momentum() const { return mMomentum; }

  // Automatic grid: lines of AutoLayoutItemCountForLine items; none for a bad set-up.
  std::optional<Items> AutoSettingLayout(bool bShowPosSave, int realItemCount, const Records* ItemDatas);
  void ProcessResizeByGroup();
  bool GetBasePrefabShowCount(int arrayNum, int& showCountX, int& showCountY);
  bool GetBasePrefabShowCount(QmLayoutRowType basePrefabType, int& showCountX, int& showCountY);

  // Block packing: records of wCount x hCount cells into lines of MaxLineCount cells, gaps
  // filled with one-cell rows of EmptyType.
  std::optional<Items> SetBlockLayoutView(QmLayoutRowType ItemType, QmLayoutRowType EmptyType, const Records& ItemDatas,
                                          int MaxLineCount, eQmLayoutDir dir, eQmLayoutAlign lineAlign,
                                          int insertPosition = -1);
  static bool IsFullSpaceInRect(const QmUILayoutRect* pRect);

 protected:
  void OnAwakeLayout() override;
  void LateUpdate() override;

 private:
  bool ShouldMove();
  bool GetShowCount(const QmUILayoutBasePrefab* tpl, int& x, int& y);
  rt::Vector3 ToLocalDelta(rt::Vector3 worldOffset);
  void MoveByLocal(rt::Vector3 d);
  bool AddBlockItem(const std::shared_ptr<QmUILayoutGroup>& group, int MaxLineCount, eQmLayoutDir dir, eQmLayoutAlign al,
                    QmLayoutRowType type, const std::shared_ptr<QmUILayoutItem::DrawData>& data, int wCount,
                    rt::Vector2 ItemLength, rt::Vector2 ItemAdjust, int hCount, int insertPosition);
  bool AddItemToChildRect(const std::shared_ptr<QmUILayoutRect>& group, rt::Vector2 addBlockSize, eQmLayoutDir dir,
                          eQmLayoutAlign al, QmLayoutRowType type, const std::shared_ptr<QmUILayoutItem::DrawData>& data,
                          int insertPosition);
  bool IsFullSpaceInGroup(const std::shared_ptr<QmUILayoutGroup>& group, int MaxLineCount, rt::Vector2 ItemLength,
                          rt::Vector2 ItemAdjust, eQmLayoutDir dir);

  rt::Ref<rt::ui::UIPanel> m_Panel;
  bool mPanelLooked = false;
  rt::Vector2 m_showPosition, m_maxPosition, m_dragEffectPosition, m_drawPosition, m_startPosition;
  rt::Vector2 m_focusStartPosition, m_focusEndPosition;
  float m_focusDuration = 0, m_focusElapsedTime = 0;
  bool mPressed = false, mShouldMove = false, mDragStarted = false, m_isDragging = false, mIgnoreCallbacks = false;
  bool mInitDone = false;
  int mDragID = -10;
  rt::Vector2 mDragStartOffset;
  rt::Plane mPlane;
  rt::Vector3 mLastPos, mMomentum;
  float mScroll = 0;
  rt::Vector3 startDragDirection{1, 0, 0};
  std::map<int, std::shared_ptr<AutoDrawItemData>> AutoDrawItemDataDic;
  std::map<int, std::shared_ptr<AutoDrawGroupData>> AutoDrawGroupDataDic;
  int m_RealItemCount = 0;
  int mRefreshCount = 0;
  std::shared_ptr<QmUILayoutItem> mLastBlockItem;
};
