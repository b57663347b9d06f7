#pragma once
// Nodes of a layout tree: plain objects (groups, items, spaces) that a list window describes
// each time its content changes. Only a visible item holds a pooled row object, and only while
// it is visible. Two spaces: view space (origin at the main group's top-left, y down) and layout
// space (the layout component's local space, y up), in which rows are placed and clipped.

#include <algorithm>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "runtime/engine/math/rect.h"
#include "runtime/engine/math/vector2.h"
#include "runtime/engine/object.h"

class QmUILayout;
class QmUILayoutDrawItem;
class QmUILayoutItem;
class QmUILayoutGroup;

enum class eQmLayoutDir : int32_t { Vertical = 0, Horizontal = 1 };
enum class eQmLayoutAlign : int32_t {
  TopLeft = 0, Top = 1, TopRight = 2, Left = 3, Center = 4, Right = 5, BottomLeft = 6, Bottom = 7, BottomRight = 8
};
enum class eQmLayoutClippingKind : int32_t { None = 0, Clipping = 1, ConstrainButDontClip = 2 };
enum class eQmLayoutDespawnKind : int32_t { None = 0, ClippingOut = 1 };

// A row class: the pool key of its template (none: no template).
using QmLayoutRowType = const std::type_info*;

class QmUILayoutRect : public std::enable_shared_from_this<QmUILayoutRect> {
 public:
  QmUILayoutRect(QmUILayout* layout, eQmLayoutAlign align) : mLayout(layout), mAlign(align) {}
  virtual ~QmUILayoutRect() = default;
  QmUILayoutRect(const QmUILayoutRect&) = delete;
  QmUILayoutRect& operator=(const QmUILayoutRect&) = delete;

  QmUILayout* mLayout = nullptr;
  eQmLayoutAlign mAlign = eQmLayoutAlign::Center;
  rt::Rect mRelativeRect, mViewRect, mRealRect;
  int mDepth = 0;
  std::vector<std::shared_ptr<QmUILayoutRect>> mChildRect;
  rt::Vector2 LastOffset;

  std::shared_ptr<QmUILayoutRect> mParent() const { return mWeakParent.lock(); }
  void SetParent(const std::shared_ptr<QmUILayoutRect>& p) { mWeakParent = p; }

  bool Active() const { return m_ActiveSelf && m_ActiveByParent; }
  void SetActive(bool v);
  bool mActiveSelf() const { return m_ActiveSelf; }
  void SetActiveSelf(bool v);
  bool mActiveByParent() const { return m_ActiveByParent; }
  void SetActiveByParent(bool v);
  bool mVisible() const { return m_bVisible; }
  void SetVisible(bool v);
  bool mClipped() const { return m_bClipped; }
  void SetClipped(bool v);
  bool mClippingRectIn() const { return m_bClippingRectIn; }
  void SetClippingRectIn(bool v);
  bool IsInChildren(const QmUILayoutRect* node) const;

  // The node is taken by value: a caller handing over its own link pays no count for the copy.
  virtual void AttachChild(std::shared_ptr<QmUILayoutRect> node, int insertPosition);
  virtual void DetachChild(const std::shared_ptr<QmUILayoutRect>& node);
  virtual void Detach();
  virtual void DetachChildAll();
  void SetVisibleRecursively(bool visible);

  virtual void CalculateRelativeRect() = 0;
  virtual void CalculateViewPos();
  virtual void CalculateRealRect(rt::Vector2 offset);
  virtual void CalculateItemPos() {}
  virtual void CalculateClipping(rt::Vector2 offset, eQmLayoutClippingKind kind, const rt::Rect& clipRect,
                                 bool parentClippingRectOut);
  virtual void OnChangedClippingRectIn(bool rectIn) { (void)rectIn; }
  virtual void OnChangedVisible(bool visible) { (void)visible; }
  virtual void OutputDebug(int depth);
  virtual std::string ToString() const { return "QmUILayoutRect"; }
  // The node as an item (groups are items too) or as a group; none for a space. Asked for every
  // node attached, so these are plain virtuals rather than casts.
  virtual QmUILayoutItem* AsLayoutItem() { return nullptr; }
  virtual QmUILayoutGroup* AsLayoutGroup() { return nullptr; }

 protected:
  // A visibility change asks for another clipping pass; a change of the tree, an activity or a
  // size asks for the size passes too.
  void MarkDirty();
  void MarkSizeDirty();

  std::weak_ptr<QmUILayoutRect> mWeakParent;
  bool m_ActiveByParent = true;
  bool m_ActiveSelf = true;
  bool m_bClippingRectIn = false;
  bool m_bClipped = false;
  bool m_bVisible = false;

  // Clipping of the children, after the node's own. A subtree that was outside at its last pass
  // (with the same clipping kind) and has not changed since is passed over.
  virtual void ClipChildren(rt::Vector2 offset, eQmLayoutClippingKind kind, const rt::Rect& clipRect, bool out);
  bool SettledOut(eQmLayoutClippingKind kind) const { return m_SettledOut && m_SettledKind == kind; }
  bool m_SettledOut = false;
  eQmLayoutClippingKind m_SettledKind = eQmLayoutClippingKind::None;
  friend class QmUILayoutGroup;
};

class QmUILayoutItem : public QmUILayoutRect {
 public:
  // The base of every row's record; the windows' records derive from it.
  class DrawData {
   public:
    virtual ~DrawData() = default;
    virtual int64_t UniqueKey() const { return -1; }
    virtual int RealIndex() const { return -1; }
    int wCount = 0;
    int hCount = 0;
    void SetLengthCount(int w, int h, int wMax, int hMax) {
      wCount = w > 0 ? std::min(w, wMax) : 1;
      hCount = h > 0 ? std::min(h, hMax) : 1;
    }
  };

  QmUILayoutItem(QmUILayout* layout, eQmLayoutAlign align, QmLayoutRowType basePrefabType,
                 std::shared_ptr<DrawData> drawData)
      : QmUILayoutRect(layout, align), mBasePrefabType(basePrefabType), m_DrawData(std::move(drawData)) {}

  const std::shared_ptr<DrawData>& mDrawData() const { return m_DrawData; }
  void SetDrawData(std::shared_ptr<DrawData> d) { m_DrawData = std::move(d); }
  QmLayoutRowType GetBasePrefabType() const { return mBasePrefabType; }
  bool IsDirtyViewRect() const { return mIsDirtyViewRect; }
  // Marks the layout too, so the next refresh measures the item again.
  void SetIsDirtyViewRect(bool v) {
    mIsDirtyViewRect = v;
    if (v) MarkSizeDirty();
  }
  QmUILayoutDrawItem* GetDrawItem() const { return mInstObject.Get(); }
  void SetDrawItem(QmUILayoutDrawItem* d) { mInstObject = d; }
  template <class T>
  T* GetDrawItem() const {
    return dynamic_cast<T*>(mInstObject.Get());
  }
  template <class T>
  std::shared_ptr<T> GetDrawData() const {
    return std::dynamic_pointer_cast<T>(m_DrawData);
  }

  QmUILayoutItem* AsLayoutItem() override { return this; }
  void CalculateRelativeRect() override;
  void CalculateItemPos() override { SettingItemPos(); }
  void OnChangedClippingRectIn(bool rectIn) override;
  void OnChangedVisible(bool visible) override;
  virtual void SettingItemPos();
  std::string ToString() const override;

 protected:
  QmLayoutRowType mBasePrefabType = nullptr;
  rt::Ref<QmUILayoutDrawItem> mInstObject;
  std::shared_ptr<DrawData> m_DrawData;
  bool mIsDirtyViewRect = false;
};

class QmUILayoutGroup : public QmUILayoutItem {
 public:
  QmUILayoutGroup(QmUILayout* layout, eQmLayoutDir dir, std::string name, eQmLayoutAlign align,
                  QmLayoutRowType basePrefabType, std::shared_ptr<DrawData> drawData)
      : QmUILayoutItem(layout, align, basePrefabType, std::move(drawData)), mDir(dir), mName(std::move(name)) {}

  eQmLayoutDir mDir;
  std::string mName;
  bool IsCalculateRect = true;
  float ItemSpacingLeft = 0, ItemSpacingRight = 0, ItemSpacingTop = 0, ItemSpacingBottom = 0;

  QmUILayoutGroup* AsLayoutGroup() override { return this; }
  void SetSpacing(float left, float right, float top, float bottom) {
    ItemSpacingLeft = left;
    ItemSpacingRight = right;
    ItemSpacingTop = top;
    ItemSpacingBottom = bottom;
  }
  void CalculateRelativeRect() override;
  void SettingItemPos() override;
  void AttachChild(std::shared_ptr<QmUILayoutRect> node, int insertPosition) override;
  void DetachChild(const std::shared_ptr<QmUILayoutRect>& node) override;
  std::string ToString() const override { return mName; }

 protected:
  // Children stacked in order (all active, slots computed): the ones that can meet the clip
  // rect are found by halving, the rest were left outside by an earlier pass.
  void ClipChildren(rt::Vector2 offset, eQmLayoutClippingKind kind, const rt::Rect& clipRect, bool out) override;

 private:
  bool mStacked = false;
  bool mRangeValid = false;
  size_t mRangeLo = 0, mRangeHi = 0;
  eQmLayoutClippingKind mRangeKind = eQmLayoutClippingKind::None;
};

class QmUILayoutMain : public QmUILayoutGroup {
 public:
  QmUILayoutMain(QmUILayout* layout, eQmLayoutDir dir)
      : QmUILayoutGroup(layout, dir, "LayoutMain", eQmLayoutAlign::Center, nullptr, nullptr) {}
  void CalculateRelativeRect() override;
  void CalculateViewPos() override;
};

class QmUILayoutSpace : public QmUILayoutRect {
 public:
  QmUILayoutSpace(QmUILayout* layout, int sizeX, int sizeY) : QmUILayoutRect(layout, eQmLayoutAlign::Center) {
    mViewRect.width = static_cast<float>(sizeX);
    mViewRect.height = static_cast<float>(sizeY);
    mRealRect.width = mViewRect.width;
    mRealRect.height = mViewRect.height;
  }
  void CalculateRelativeRect() override {}
  std::string ToString() const override { return "Space"; }
};
