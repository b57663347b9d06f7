#pragma once
// The layout component: owns one layout tree and the pool of row objects its visible items are
// drawn with. Windows build the tree in an immediate style (begin, groups, items, spaces, end),
// then refresh it at an offset; the component sizes, places and clips the tree and takes rows
// from the pool or gives them back as items enter or leave the clip rectangle. The draw items
// (rows) are components on copies of the row templates set on the component.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "runtime/base/members_decl.h"
#include "runtime/binding/data_context.h"
#include "runtime/engine/component.h"
#include "runtime/engine/math/vector3.h"
#include "runtime/ui/events/event_delegate.h"
#include "ui_base/kit/qm_ui_layout_nodes.h"

namespace rt::ui {
class UIWidget;
}
struct QmLayoutNodeArena;

enum class eQmLayoutEvent : int32_t {
  SpawnDrawItem = 0,
  DespawnDrawItem = 1,
  ClickDrawItem = 2,
  DraggingStart = 3,
  DraggingClipRectIn = 4,
  DraggingClipRectOut = 5,
  DraggingEnd = 6,
  DraggingOriginalRectIn = 7,
  DraggingOriginalRectOut = 8,
};
enum class eQmLayoutSpawnResult : int32_t { None = 0, UpdateRect = 1 };
enum class eQmLayoutOverlayPos : int32_t { Top = 0, Left = 1, Right = 2, Bottom = 3 };

// A row object: the component on the root of a row template. Row classes derive from it (through
// rt::Cloneable<Row, QmUILayoutDrawItem>, so copies of a template carry the row class).
class QmUILayoutDrawItem : public rt::binding::DataContext {
 public:
  RT_DESCRIBED(QmUILayoutDrawItem);
  enum eOption : int32_t { Dragging_SimpleClone = 1, Dragging_EventClipRect = 2, Dragging_EventOriginalRect = 4 };
  enum class eDragDropEvent : int32_t { None = 0, ClipRectIn = 1, ClipRectOut = 2, OriginalRectIn = 3, OriginalRectOut = 4 };

  QmUILayoutDrawItem();
  QmUILayoutDrawItem(const QmUILayoutDrawItem& o);
  ~QmUILayoutDrawItem() override;
  std::unique_ptr<rt::Component> Clone() const override { return std::make_unique<QmUILayoutDrawItem>(*this); }

  int32_t DrawItemOption = 0;
  bool DragModeInClipRect = false;
  bool DragModeInOriginalRect = false;
  rt::Rect DraggingOriginalRect;
  std::vector<rt::ui::EventDelegate> eventUpdateInfo;
  int CreateIndex = 0;

  static int Debug_Count;
  static QmUILayoutDrawItem* mCurrent;

  QmUILayout* mLayoutSystem() const { return mLayoutSystemRef.Get(); }
  void SetLayoutSystem(QmUILayout* l) { mLayoutSystemRef = l; }
  rt::ui::UIWidget* mWidget();
  virtual float drawWidth();
  virtual float drawHeight();
  int RealIndex() const { return m_RealIndex; }

  QmUILayoutItem* OwnerItem() const;
  void SetOwnerItem(QmUILayoutItem* item);
  std::shared_ptr<QmUILayoutItem::DrawData> OwnerDrawData() const;
  template <class T>
  std::shared_ptr<T> GetDrawData() const {
    return std::dynamic_pointer_cast<T>(OwnerDrawData());
  }
  void EventExecuteUpdateInfo();

  virtual void OnClick();
  virtual void OnPress(bool pressed);
  virtual void OnDrag(rt::Vector2 delta);
  virtual void OnScroll(float delta);
  virtual void OnCreateDrawItem() {}
  virtual eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* ownerItem);
  virtual void OnDespawnedDrawItem();
  virtual void OnRemoveDrawItem() { SetOwnerItem(nullptr); }
  virtual void OnUpdateDrawItem(QmUILayoutItem* layoutItem) { (void)layoutItem; }
  virtual void OnClippingRectInDrawItem(QmUILayoutItem* ownerItem, bool rectIn) {
    (void)ownerItem;
    (void)rectIn;
  }
  // The row side of drag and drop, in the order the drag-and-drop item calls it.
  virtual bool IsCanDragDrop() { return true; }
  virtual rt::GameObject* MakeDraggingCloneObject(rt::GameObject* parent, rt::GameObject* original);
  virtual void OnDragDropClone(rt::GameObject* original);
  virtual void OnDragDropStart();
  virtual void OnDragDropMove(rt::Vector2 delta);
  virtual void OnDragDropRelease(rt::GameObject* surface, bool cloneOnDrag);
  virtual void OnDragDropEnd();
  virtual void OnDragDropEvent(eDragDropEvent evt) { (void)evt; }

  bool OnMessage(std::string_view name, const std::any& arg) override;

  bool HandlesMessage(std::string_view name) const override;

 private:
  bool CanTouch() const;
  void Raise(eQmLayoutEvent e);

  rt::Ref<QmUILayout> mLayoutSystemRef;
  rt::Ref<rt::ui::UIWidget> m_Widget;
  bool mWidgetLooked = false;
  int m_RealIndex = -1;
  std::weak_ptr<QmUILayoutRect> m_OwnerRef;
};

// The frame a group can be drawn with.
class QmUILayoutDrawGroup : public rt::Cloneable<QmUILayoutDrawGroup, QmUILayoutDrawItem> {};

// One entry of the row templates set on the component.
struct QmUILayoutDrawItemPrefabInfo {
  RT_DESCRIBED(QmUILayoutDrawItemPrefabInfo);
  rt::Ref<QmUILayoutDrawItem> Prefab;
  int AdjustWidth = 0;
  int AdjustHeight = 0;
  int PremakeCount = 0;
};

// A registered template.
struct QmUILayoutBasePrefab {
  QmLayoutRowType PrefabType = nullptr;
  rt::Ref<rt::GameObject> mObject;
  float Width = 0, Height = 0;
  int ArrayNum = 0;
  int CreateIndex = 0;
  float AdjustWidth = 0, AdjustHeight = 0;
};

class QmUILayout : public rt::Component {
 public:
  RT_DESCRIBED(QmUILayout);
  using LayoutEventFunc = std::function<void(eQmLayoutEvent, QmUILayoutItem*, QmUILayoutDrawItem*)>;
  // Where idle rows are parked: far outside every view.
  static const rt::Vector3 UnUsedItemWorldPos;
  static bool IsDestroyAllDespawned;
  // A refresh lays out again while rows change size; past this many passes it stops (and logs)
  // rather than hold the frame forever on a row whose size flips with its visibility.
  static constexpr int kMaxRefreshPasses = 16;

  QmUILayout();
  ~QmUILayout() override;

  // Settings.
  std::vector<QmUILayoutDrawItemPrefabInfo> m_LayoutBasePrefab;
  int AutolayoutItemPrefabNum = 0;
  int AutolayoutGroupPrefabNum = -1;
  int AutolayoutFramePrefabNum = -1;
  eQmLayoutDir AutoLayoutDirection = eQmLayoutDir::Vertical;
  int AutoLayoutItemCountForLine = 1;
  int AutoLayoutGroupSpacing = 0;
  bool AutoLayoutGroupSizeFixMode = false;
  eQmLayoutOverlayPos OverlayPosKind = eQmLayoutOverlayPos::Top;
  int OverlaySpace = 0;
  float OverlayApplyThreshold = 2;
  bool OverlayShowPosMatch = false;

  // Building.
  std::shared_ptr<QmUILayoutMain> BeginLayout(eQmLayoutDir dir, rt::Transform* target = nullptr);
  std::shared_ptr<QmUILayoutGroup> BeginVertical(const std::string& name, eQmLayoutAlign align = eQmLayoutAlign::Center,
                                                 int insertPosition = -1, QmLayoutRowType basePrefabType = nullptr,
                                                 std::shared_ptr<QmUILayoutItem::DrawData> drawData = nullptr);
  std::shared_ptr<QmUILayoutGroup> BeginHorizontal(const std::string& name, eQmLayoutAlign align = eQmLayoutAlign::Center,
                                                   int insertPosition = -1, QmLayoutRowType basePrefabType = nullptr,
                                                   std::shared_ptr<QmUILayoutItem::DrawData> drawData = nullptr);
  void EndVertical() { EndGroup(eQmLayoutDir::Vertical); }
  void EndHorizontal() { EndGroup(eQmLayoutDir::Horizontal); }
  void ParentToCurrent();
  void SetCurrentGroup(const std::shared_ptr<QmUILayoutGroup>& group);
  std::shared_ptr<QmUILayoutGroup> CurrentGroup() const { return tempCurrentGroup; }
  std::shared_ptr<QmUILayoutGroup> AttachVertical(const std::shared_ptr<QmUILayoutRect>& parentRect, const std::string& name,
                                                  eQmLayoutAlign align, int insertPosition, QmLayoutRowType basePrefabType,
                                                  std::shared_ptr<QmUILayoutItem::DrawData> drawData);
  std::shared_ptr<QmUILayoutGroup> AttachHorizontal(const std::shared_ptr<QmUILayoutRect>& parentRect, const std::string& name,
                                                    eQmLayoutAlign align, int insertPosition, QmLayoutRowType basePrefabType,
                                                    std::shared_ptr<QmUILayoutItem::DrawData> drawData);
  void AddSpace(int sizeX, int sizeY);
  void AttachSpace(const std::shared_ptr<QmUILayoutRect>& parentRect, int sizeX, int sizeY, int insertPosition = -1);
  std::shared_ptr<QmUILayoutItem> AddItem(QmLayoutRowType basePrefabType, std::shared_ptr<QmUILayoutItem::DrawData> drawData,
                                          int insertPosition = -1);
  std::shared_ptr<QmUILayoutItem> AttachItem(const std::shared_ptr<QmUILayoutRect>& parentRect, QmLayoutRowType basePrefabType,
                                             std::shared_ptr<QmUILayoutItem::DrawData> drawData, int insertPosition = -1);
  std::shared_ptr<QmUILayoutItem> AttachItem(const std::shared_ptr<QmUILayoutRect>& parentRect, QmLayoutRowType basePrefabType,
                                             std::shared_ptr<QmUILayoutItem::DrawData> drawData, eQmLayoutAlign align,
                                             int wCount, int hCount, int insertPosition);
  std::shared_ptr<QmUILayoutItem> AttachItem(const std::shared_ptr<QmUILayoutItem>& layoutItem, eQmLayoutAlign align,
                                             int insertPosition);
  void EndLayout();

  // Refreshing: the content moved by `pos` in layout space.
  void Refresh(rt::Vector2 pos);
  float TotalWidth() const;
  float TotalHeight() const;
  const std::shared_ptr<QmUILayoutMain>& MainLayoutGroup() const { return mMainLayoutGroup; }
  // How many layout passes the last refresh ran (the first included).
  int LastRefreshPasses() const { return mLastRefreshPasses; }
  // While a bulk build runs, its groups and items share one block of memory that is given back
  // when the last of them is gone (a tree of thousands of nodes is made and dropped at once).
  void BeginBulkNodes();
  void EndBulkNodes();

  // Registry of the tree's items.
  void RegisterLayoutItem(QmUILayoutItem* item);
  void UnRegisterLayoutItem(QmUILayoutItem* item);
  void UnRegisterLayoutItemAll();
  const std::vector<QmUILayoutItem*>& GetLayoutItems() const { return HaveItemList; }
  QmUILayoutItem* GetLayoutItem(int64_t uniqueKey) const;

  void ClearLayout(bool withDrawItem);
  const LayoutEventFunc& onLayoutEvent() const { return mLayoutEventFunc; }
  void SetOnLayoutEvent(LayoutEventFunc f) { mLayoutEventFunc = std::move(f); }
  virtual void OnLayoutEvent(eQmLayoutEvent e, QmUILayoutItem* item, QmUILayoutDrawItem* drawItem);
  rt::Transform* ItemAttachTarget();
  void SetItemAttachTarget(rt::Transform* target);
  rt::GameObject* UseNode() { return m_ItemUseNode.Get(); }
  rt::GameObject* UnUseNode() { return m_ItemUnUseNode.Get(); }
  int MainTopSpace() const { return OverlayPosKind == eQmLayoutOverlayPos::Top ? OverlaySpace : 0; }
  int MainBottomSpace() const { return OverlayPosKind == eQmLayoutOverlayPos::Bottom ? OverlaySpace : 0; }
  int MainLeftSpace() const { return OverlayPosKind == eQmLayoutOverlayPos::Left ? OverlaySpace : 0; }
  int MainRightSpace() const { return OverlayPosKind == eQmLayoutOverlayPos::Right ? OverlaySpace : 0; }
  bool IsRelativeDirty = false;
  bool IsWaitRefresh = false;
  // Sizes or the tree changed: the size passes run at the next layout pass (a visibility change
  // alone leaves every size as it was, so it only asks for another clipping pass).
  void MarkSizeDirty() {
    IsRelativeDirty = true;
    mSizeDirty = true;
  }

  virtual rt::Rect LayoutClipRealRect() { return m_LayoutClipViewRect; }
  virtual eQmLayoutClippingKind LayoutClippingKind() { return eQmLayoutClippingKind::None; }
  virtual eQmLayoutDespawnKind LayoutDespawnKind() { return eQmLayoutDespawnKind::ClippingOut; }
  virtual rt::Vector2 LayoutStartOffset() { return {}; }
  virtual void OnRefreshAfter() {}
  virtual void OnPressLayoutItem(bool pressed) { (void)pressed; }
  virtual void OnDragLayoutItem(rt::Vector2 delta) { (void)delta; }
  virtual void OnScrollLayoutItem(float delta) { (void)delta; }

  // Templates and the pool.
  void InitBasePrefab(bool force);
  QmLayoutRowType RegisterBasePrefab(rt::GameObject* object, int arrayNum, float width, float height, float adjustWidth,
                                     float adjustHeight, int preMakeCount);
  void UnRegisterBasePrefabAll() { mLayoutBasePrefabList.clear(); }
  const QmUILayoutBasePrefab* GetBasePrefab(int arrayNum);
  const QmUILayoutBasePrefab* GetBasePrefab(QmLayoutRowType basePrefabType, bool IsDebugLog = false);
  QmUILayoutDrawItem* UseItem(QmLayoutRowType basePrefabType, rt::Vector3 localPos, QmUILayoutItem* owner);
  void UnUseItem(QmLayoutRowType basePrefabType, QmUILayoutDrawItem* item);
  void UnUseItemAll();
  void DestroyItemAll() {
    DestroyUsedItem();
    DestroyRemainItem();
  }
  void DestroyUsedItem();
  void DestroyRemainItem();
  static void DestroyAllDespawned(bool onlyInActive);
  // Rows of class T (or derived from it with checkAssignableFrom): in use first, then idle.
  template <class T>
  std::vector<T*> FindDrawItems(bool onlyUsedItem, bool checkAssignableFrom) {
    std::vector<T*> out;
    for (QmUILayoutDrawItem* d : FindDrawItemsOf(typeid(T), onlyUsedItem, checkAssignableFrom,
                                                 [](QmUILayoutDrawItem* x) { return dynamic_cast<T*>(x) != nullptr; }))
      out.push_back(static_cast<T*>(d));
    return out;
  }
  int UsedItemCount() const;
  int RemainItemCount() const;

 protected:
  void Awake() override;
  void Start() override { OnStartLayout(); }
  void Update() override { OnUpdateLayout(); }
  void LateUpdate() override { OnLateUpdateLayout(); }
  void OnDestroy() override;
  virtual void OnAwakeLayout() {}
  virtual void OnStartLayout() {}
  virtual void OnUpdateLayout() {}
  virtual void OnLateUpdateLayout() {}
  void LayoutPasses();

  rt::Rect m_LayoutClipViewRect;
  rt::Vector2 m_LayoutStartOffset;
  std::shared_ptr<QmUILayoutMain> mMainLayoutGroup;
  std::shared_ptr<QmUILayoutGroup> tempParentGroup, tempCurrentGroup;

 private:
  struct PoolMaps {
    std::map<int, rt::Ref<QmUILayoutDrawItem>> used, remain;
  };
  std::shared_ptr<QmUILayoutGroup> MakeGroup(eQmLayoutDir dir, const std::string& name, eQmLayoutAlign align,
                                             QmLayoutRowType type, std::shared_ptr<QmUILayoutItem::DrawData> data);
  std::shared_ptr<QmUILayoutGroup> BeginGroup(eQmLayoutDir dir, const std::string& name, eQmLayoutAlign align,
                                              int insertPosition, QmLayoutRowType type,
                                              std::shared_ptr<QmUILayoutItem::DrawData> data);
  void EndGroup(eQmLayoutDir dir);
  QmUILayoutRect* CursorTarget() const;
  std::shared_ptr<QmUILayoutItem> AttachItemTo(QmUILayoutRect& parentRect, QmLayoutRowType basePrefabType,
                                               std::shared_ptr<QmUILayoutItem::DrawData> drawData, eQmLayoutAlign align,
                                               int wCount, int hCount, int insertPosition);
  PoolMaps& GetPrefabDic(QmLayoutRowType type) { return mPools[std::type_index(*type)]; }
  QmUILayoutDrawItem* MakeItem(QmLayoutRowType type, bool immediateUse);
  void PreMakeItem(QmLayoutRowType type, int count);
  void Park(QmUILayoutDrawItem* row, rt::GameObject* node);
  std::vector<QmUILayoutDrawItem*> FindDrawItemsOf(const std::type_info& t, bool onlyUsed, bool assignable,
                                                   const std::function<bool(QmUILayoutDrawItem*)>& isA);

  rt::Ref<rt::Transform> m_ItemAttachTarget;
  rt::Ref<rt::GameObject> m_ItemUseNode, m_ItemUnUseNode;
  std::unordered_map<int64_t, QmUILayoutItem*> UniqueItemDic;
  std::vector<QmUILayoutItem*> HaveItemList;
  LayoutEventFunc mLayoutEventFunc;
  std::vector<QmUILayoutBasePrefab> mLayoutBasePrefabList;
  bool mInitBasePrefab = false;
  std::map<std::type_index, PoolMaps> mPools;
  int mLastRefreshPasses = 0;
  bool mSizeDirty = true;
  std::shared_ptr<QmLayoutNodeArena> mBulkNodes;
  template <class T, class... Args>
  std::shared_ptr<T> MakeNode(Args&&... args);
};

// Forwards the touches of a widget that is not a row (a background, an empty area) to its layout.
class QmUILayoutDrag : public rt::Cloneable<QmUILayoutDrag> {
 public:
  rt::Ref<QmUILayout> LayoutSystem;
  bool OnMessage(std::string_view name, const std::any& arg) override;
  bool HandlesMessage(std::string_view name) const override;

 protected:
  void Start() override;
};
