#pragma once
// The older scrolling list: a fixed set of item views placed once in a grid under a clipping
// panel shows a list of any length. The list moves its own object by the show position and
// tells each item view which real index it now shows; the item view (or the window through a
// callback) fills itself. Touch drags with momentum and a spring of one cell, the wheel, scroll
// bars and an animated focus on an index scroll it; bound to a collection, each item view gets
// the collection element of its real index as its data context.

#include <functional>
#include <string>
#include <vector>

#include "runtime/base/seam.h"
#include "runtime/base/members_decl.h"
#include "runtime/binding/collection_binding.h"
#include "runtime/binding/data_context.h"
#include "runtime/engine/math/geometry.h"
#include "runtime/engine/math/vector3.h"

namespace rt::ui {
class UILabel;
class UIPanel;
class UIGrid;
class UIScrollBar;
}
class QmUIChildWidgetAlign;
class QmUIListView;

class QmUIListViewItem : public rt::binding::DataContext {
 public:
  enum class eState : int32_t { None = 0, Normal = 1, OutRealIndex = 2, OutListArea = 3 };

  QmUIListView* ListView();
  int listIndex() const { return m_listIndex; }
  void SetListIndex(int i) { m_listIndex = i; }
  int realIndex() const { return m_RealIndex; }
  void SetRealIndex(int i);
  void SetForceRealIndex(int i);
  eState CurrentState() const { return m_ItemState; }
  void SetCurrentState(eState s);

  virtual void AwakeItem() {}
  virtual void OnListViewItemClick();
  virtual void OnListViewItemChanged();
  virtual void OnListViewItemStateChanged();
  bool OnMessage(std::string_view name, const std::any& arg) override;
  bool HandlesMessage(std::string_view name) const override;

 protected:
  void Awake() override { AwakeItem(); }

 private:
  rt::Ref<QmUIListView> m_ListView;
  int m_listIndex = -1;
  int m_RealIndex = -1;
  eState m_ItemState = eState::None;
};

class QmUIListView : public rt::binding::CollectionBinding {
 public:
  enum class Movement : int32_t { Horizontal = 0, Vertical = 1, Unrestricted = 2, Custom = 3 };
  enum class DragEffect : int32_t { None = 0, Momentum = 1, MomentumAndSpring = 2 };
  enum class ShowCondition : int32_t { Always = 0, OnlyIfNeeded = 1, WhenDragging = 2 };

  QmUIListView();
  ~QmUIListView() override;

  Movement movement = Movement::Horizontal;
  DragEffect dragEffect = DragEffect::MomentumAndSpring;
  float dragSpringThreshold = 0;
  rt::Ref<rt::ui::UIScrollBar> verticalScrollBar, horizontalScrollBar;
  ShowCondition showScrollBars = ShowCondition::Always;
  float scrollWheelFactor = 0.25f;
  float momentumAmount = 35;
  bool disableDragIfFits = false;
  bool smoothDragStart = true;
  bool iOSDragEmulation = true;
  rt::Vector3 dragdirection{1, 0, 0};

  std::function<void()> onDragFinished;
  std::function<void(QmUIListViewItem*)> onListViewItemClick, onListViewItemChanged;

  int RealItemCount() const { return m_RealItemCount; }
  void SetRealItemCount(int count);
  void SetDragAmount(float x, float y, bool updateScrollbars);
  void SetShowPosition(rt::Vector2 showPos, rt::Vector3 dragEffectPos, bool updateScrollbars, bool updateforce);
  bool FocusItemByRealIndex(int realIndex, float MoveSeconds, float ratio, int method);
  std::vector<int> GetVisibleRealIndexList() const;
  int GetVisibleRealIndexMin() const;
  int GetVisibleRealIndexMax() const;
  int GetVisibleRealIndexCenter() const;
  void ClearStartPosition() { m_startPosition = {}; }
  void ShowPositionToStartPosition() { m_startPosition = m_showPosition; }
  rt::Vector2 ShowPosition() const { return m_showPosition; }
  rt::Vector2 MaxPosition() const { return m_maxPosition; }
  rt::Vector3 DragEffectPosition() const { return m_dragEffectPosition; }

  bool shouldMove() const;
  virtual bool shouldMoveHorizontally() const { return m_listItemCountX > m_showCountX; }
  virtual bool shouldMoveVertically() const { return m_listItemCountY > m_showCountY; }
  int ShowCountX();
  int ShowCountY();
  int RealIndexOffsetX() const { return m_RealIndexOffsetX; }
  int RealIndexOffsetY() const { return m_RealIndexOffsetY; }
  void SetRealIndexOffsetX(int v);
  void SetRealIndexOffsetY(int v);
  float gridCellWidth() const { return mCellWidth; }
  float gridCellHeight() const { return mCellHeight; }
  bool IsGridVertical() const { return mVertical; }
  bool IsGridHorizontal() const { return mHorizontal; }
  int gridMaxPerLine() const { return mMaxPerLine; }
  const std::vector<rt::Ref<QmUIListViewItem>>& Items() const { return m_Items; }

  void Init() { mInitDone = true; }
  void Press(bool pressed);
  void Drag();
  void Scroll(float delta);
  void OnListViewItemClick(QmUIListViewItem* item);
  void OnListViewItemChanged(QmUIListViewItem* item);
  bool OnMessage(std::string_view name, const std::any& arg) override;
  bool HandlesMessage(std::string_view name) const override;

  // Collection handlers: they only mark the collection changed; the count follows next frame.
  virtual void OnItemChanged();
  void OnItemInsert(int position, const std::shared_ptr<rt::binding::Context>& item) override;
  void OnItemRemove(int position) override;
  void OnItemsClear() override;

 protected:
  void Awake() override;
  void Update() override;
  void LateUpdate() override;
  void Bind() override;
  void Unbind() override;

 private:
  void LookUpGrid();
  void Layout();
  void UpdateItems();
  void UpdateScrollBars();
  void ScrollByLocal(rt::Vector3 d);
  rt::ui::UIPanel* Panel();

  std::vector<rt::Ref<QmUIListViewItem>> m_Items;
  int m_RealItemCount = 0;
  int m_showCountX = 1, m_showCountY = 1;
  int m_listItemCountX = 0, m_listItemCountY = 0;
  rt::Vector2 m_showPosition, m_maxPosition, m_drawOffset, m_fixedOffset, m_startPosition;
  rt::Vector3 m_dragEffectPosition, m_drawPosition, InitLocalPosition;
  int m_RealIndexOffsetX = 0, m_RealIndexOffsetY = 0;
  bool m_RealIndexOffsetDirty = false, m_UpdateItemForce = false;
  float InitClipWidth = 0, InitClipHeight = 0;
  bool m_FocusMove = false;
  float m_FocusMoveSeconds = 0, m_FocusMoveElapsedSeconds = 0;
  rt::Vector2 m_FocusMoveStartPosition, m_FocusMoveTargetPosition;
  int m_FocusMoveMethod = 0;
  rt::Vector3 mMomentum;
  float mScroll = 0;
  bool mPressed = false, mShouldMove = false, mDragStarted = false, mIgnoreCallbacks = false, mInitDone = false;
  int mDragID = -10;
  rt::Vector2 mDragStartOffset;
  rt::Plane mPlane;
  rt::Vector3 mLastPos;
  bool mGridLooked = false;
  float mCellWidth = 0, mCellHeight = 0;
  int mMaxPerLine = 0;
  bool mVertical = false, mHorizontal = false;
  rt::Ref<rt::ui::UIPanel> m_Panel;
  bool isDirty_Collection = false;
  bool mHasCollection = false;
};

// Forwards the touches of another object to a list view.
class QmUIListViewDrag : public rt::Cloneable<QmUIListViewDrag> {
 public:
  rt::Ref<QmUIListView> m_ListView;
  bool OnMessage(std::string_view name, const std::any& arg) override;
  bool HandlesMessage(std::string_view name) const override;

 protected:
  void Awake() override;
};

// A hashtag item: a click opens the timeline's hashtag results for its label's text. The
// results window belongs to the timeline windows, which install the opener (unset: nothing).
class QmUIListViewHashtag : public rt::Cloneable<QmUIListViewHashtag> {
 public:
  RT_DESCRIBED(QmUIListViewHashtag);
  rt::Ref<rt::ui::UILabel> laTag;
  bool OnMessage(std::string_view name, const std::any& arg) override;
  bool HandlesMessage(std::string_view name) const override;
};

// The timeline's hashtag results window, opened with a tag (its window is not built yet).
rt::Seam<std::function<void(const std::string& tag)>>& UIOpenHashTagResultSeam();
