/*
 * Builds a tree of groups, spaces and items, then sizes, places and clips it, while a pool keyed
 * by row class lends row objects to the items. BeginLayout starts a tree and a cursor
 * (tempCurrentGroup and tempParentGroup); the Begin and End calls move that cursor, and AddItem
 * and AddSpace attach at it. EndLayout settles the sizes, and Refresh clips the tree at an offset,
 * repeating while spawned rows report new sizes. IsRelativeDirty asks for another pass, and
 * mSizeDirty tells whether that pass must measure again. A row template must be registered before
 * items of its class can be attached.
 */
#include "ui_base/kit/qm_ui_layout.h"

#include <cmath>
#include <cstddef>

#include "runtime/engine/game_object.h"
#include "runtime/engine/log.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/widgets/ui_widget.h"

const rt::Vector3 QmUILayout::UnUsedItemWorldPos{-1000, -1000, -1000};
// Gates DestroyAllDespawned, which does nothing until this is set to true.
bool QmUILayout::IsDestroyAllDespawned = false;

namespace {
// Live layouts by instance id.
std::map<int, rt::Ref<QmUILayout>>& LayoutDic() {
  // A function-local static is built on first use, so the map exists however early the first
  // layout wakes.
  static std::map<int, rt::Ref<QmUILayout>> dic;
  return dic;
}

// Reuses a child of that name when there is one, so setting the same target again does not pile up
// nodes. A new child takes its owner's layer and sits at the local origin; either way the node
// ends up active.
rt::GameObject* FindOrMakeChild(rt::Transform* target, const char* name) {
  rt::GameObject* owner = target->GetGameObject();
  rt::GameObject* go = owner->FindChild(name);
  if (!go) {
    go = rt::GameObject::Create(name);
    go->SetLayer(owner->Layer());
    go->SetParent(owner, false);
    go->GetTransform()->SetLocalPosition({});
  }
  go->SetActive(true);
  return go;
}
}  // namespace

// Memory for the nodes of one bulk build, handed out in order and given back all at once when the
// last node made from it is destroyed (each node's control block holds the block). Layouts are
// built and dropped on the main thread only, so the holds are a plain count: a build makes
// thousands of nodes, and each node's control block copies its allocator several times.
struct QmLayoutNodeArena {
  static constexpr size_t kChunk = 64 * 1024;
  std::vector<std::unique_ptr<std::byte[]>> chunks;
  // Starts out as full. If the first request is oversized, its block is the only chunk, and this
  // value forces a new chunk for the next small request instead of placing it inside that block.
  size_t used = kChunk;
  size_t holds = 1;  // the layout's own while its bulk build lasts

  void Hold() { ++holds; }
  // The last release deletes the block itself, so a caller must not touch the arena afterwards.
  void Release() {
    if (--holds == 0) Free(this);
  }
  // Out of line: inlined, the use-after-free check follows the delete into callers that still hold it.
  [[gnu::noinline]] static void Free(QmLayoutNodeArena* block) { delete block; }

  void* Allocate(size_t n, size_t align) {
    // A request larger than a chunk gets its own block, put at the front: chunks.back() must stay
    // the chunk that `used` refers to.
    if (n > kChunk) {
      chunks.insert(chunks.begin(), std::unique_ptr<std::byte[]>(new std::byte[n]));
      return chunks.front().get();
    }
    // Rounds up to the next multiple of align, which must be a power of two. With used at 100 and
    // align 16, at becomes 112; a request of 200 bytes then moves used to 312.
    size_t at = (used + align - 1) & ~(align - 1);
    if (chunks.empty() || at + n > kChunk) {
      chunks.push_back(std::unique_ptr<std::byte[]>(new std::byte[kChunk]));
      at = 0;
    }
    used = at + n;
    return chunks.back().get() + at;
  }
};

namespace {
// Each live copy counts as one hold on the arena, taken in every constructor and dropped in the
// destructor. The control block made by allocate_shared keeps a copy, so a weak_ptr to a node also
// keeps the arena alive, even after the node itself is destroyed.
template <class T>
struct NodeAllocator {
  using value_type = T;
  explicit NodeAllocator(QmLayoutNodeArena* a) : arena(a) { arena->Hold(); }
  NodeAllocator(const NodeAllocator& o) : arena(o.arena) { arena->Hold(); }
  // allocate_shared rebinds the allocator to its own control block type, so this conversion must
  // take a hold just as a plain copy does.
  template <class U>
  NodeAllocator(const NodeAllocator<U>& o) : arena(o.arena) {  // NOLINT: rebinding
    arena->Hold();
  }
  NodeAllocator& operator=(const NodeAllocator&) = delete;
  ~NodeAllocator() { arena->Release(); }
  T* allocate(size_t n) { return static_cast<T*>(arena->Allocate(n * sizeof(T), alignof(T))); }
  // Nothing is returned one node at a time; the memory goes back with the whole arena.
  void deallocate(T*, size_t) noexcept {}
  template <class U>
  bool operator==(const NodeAllocator<U>& o) const {
    return arena == o.arena;
  }
  QmLayoutNodeArena* arena;
};
}  // namespace

// Takes memory from the arena only between BeginBulkNodes and EndBulkNodes, otherwise from the
// heap. Callers get an ordinary shared_ptr in both cases. The main group and the spaces are made
// with make_shared directly and never use the arena.
template <class T, class... Args>
std::shared_ptr<T> QmUILayout::MakeNode(Args&&... args) {
  if (!mBulkNodes) return std::make_shared<T>(std::forward<Args>(args)...);
  return std::allocate_shared<T>(NodeAllocator<T>(mBulkNodes.get()), std::forward<Args>(args)...);
}

void QmUILayout::BeginBulkNodes() {
  // The deleter gives back one hold instead of deleting, because nodes may outlive the build. With
  // three nodes holding once each, the count is 4; EndBulkNodes brings it to 3, and the last node
  // to go frees the block.
  mBulkNodes = std::shared_ptr<QmLayoutNodeArena>(new QmLayoutNodeArena, [](QmLayoutNodeArena* a) { a->Release(); });
}
void QmUILayout::EndBulkNodes() { mBulkNodes.reset(); }

QmUILayout::QmUILayout() = default;
QmUILayout::~QmUILayout() = default;

void QmUILayout::Awake() {
  // InitBasePrefab does nothing here if an earlier template lookup has already run it. In both
  // cases OnAwakeLayout finds the templates registered.
  LayoutDic()[GetInstanceID()] = this;
  InitBasePrefab(false);
  OnAwakeLayout();
}

void QmUILayout::OnDestroy() { LayoutDic().erase(GetInstanceID()); }

// --- attach target

rt::Transform* QmUILayout::ItemAttachTarget() {
  // Falls back to the component's own transform. The call also creates the two row nodes, which is
  // why MakeItem calls this method and ignores the result.
  if (!m_ItemAttachTarget) SetItemAttachTarget(nullptr);
  return m_ItemAttachTarget.Get();
}

// A null target means the component's own transform. Rows already under the former target's nodes
// are not moved here; UseItem reparents each of them when it is next taken from the pool.
void QmUILayout::SetItemAttachTarget(rt::Transform* target) {
  if (!target) target = GetTransform();
  m_ItemAttachTarget = target;
  m_ItemUseNode = FindOrMakeChild(target, "UseNode");
  m_ItemUnUseNode = FindOrMakeChild(target, "UnUseNode");
  m_ItemUnUseNode->GetTransform()->SetPosition(UnUsedItemWorldPos);
}

// --- building

std::shared_ptr<QmUILayoutMain> QmUILayout::BeginLayout(eQmLayoutDir dir, rt::Transform* target) {
  // Rows go back to the pool and the registry is emptied before the new main group replaces the
  // old tree, since the registry holds plain pointers to items it does not own. The new main group
  // then becomes the cursor, with no parent.
  MarkSizeDirty();
  UnUseItemAll();
  UnRegisterLayoutItemAll();
  SetItemAttachTarget(target);
  mMainLayoutGroup = std::make_shared<QmUILayoutMain>(this, dir);
  tempCurrentGroup = mMainLayoutGroup;
  tempParentGroup = nullptr;
  return mMainLayoutGroup;
}

std::shared_ptr<QmUILayoutGroup> QmUILayout::MakeGroup(eQmLayoutDir dir, const std::string& name, eQmLayoutAlign align,
                                                       QmLayoutRowType type,
                                                       std::shared_ptr<QmUILayoutItem::DrawData> data) {
  auto g = MakeNode<QmUILayoutGroup>(this, dir, name, align, type, std::move(data));
  // Splits the template's extra size evenly between opposite sides: an AdjustWidth of 10 and an
  // AdjustHeight of 6 give 5, 5, 3 and 3. A type without a template leaves the group's spacing as
  // it was made.
  if (type)
    if (const QmUILayoutBasePrefab* tpl = GetBasePrefab(type))
      g->SetSpacing(tpl->AdjustWidth / 2, tpl->AdjustWidth / 2, tpl->AdjustHeight / 2, tpl->AdjustHeight / 2);
  return g;
}

std::shared_ptr<QmUILayoutGroup> QmUILayout::BeginGroup(eQmLayoutDir dir, const std::string& name, eQmLayoutAlign align,
                                                        int insertPosition, QmLayoutRowType type,
                                                        std::shared_ptr<QmUILayoutItem::DrawData> data) {
  // Without a BeginLayout first, or once the cursor has moved above the top group, no group is
  // made and the caller gets null.
  if (!mMainLayoutGroup) return nullptr;
  if (!tempCurrentGroup && !tempParentGroup) return nullptr;
  auto g = MakeGroup(dir, name, align, type, std::move(data));
  // The open group becomes the parent of the new one. The move leaves tempCurrentGroup empty until
  // the new group is stored in it below.
  if (tempCurrentGroup) tempParentGroup = std::move(tempCurrentGroup);
  tempParentGroup->AttachChild(g, insertPosition);
  tempCurrentGroup = g;
  return g;
}

std::shared_ptr<QmUILayoutGroup> QmUILayout::BeginVertical(const std::string& name, eQmLayoutAlign align, int insertPosition,
                                                           QmLayoutRowType basePrefabType,
                                                           std::shared_ptr<QmUILayoutItem::DrawData> drawData) {
  return BeginGroup(eQmLayoutDir::Vertical, name, align, insertPosition, basePrefabType, std::move(drawData));
}

std::shared_ptr<QmUILayoutGroup> QmUILayout::BeginHorizontal(const std::string& name, eQmLayoutAlign align,
                                                             int insertPosition, QmLayoutRowType basePrefabType,
                                                             std::shared_ptr<QmUILayoutItem::DrawData> drawData) {
  return BeginGroup(eQmLayoutDir::Horizontal, name, align, insertPosition, basePrefabType, std::move(drawData));
}

void QmUILayout::EndGroup(eQmLayoutDir dir) {
  // An End call of the other direction is ignored and the cursor stays: EndHorizontal inside an
  // open vertical group closes nothing. A matching call measures the group first, then steps out
  // to its parent.
  if (!tempCurrentGroup || tempCurrentGroup->mDir != dir) return;
  tempCurrentGroup->CalculateRelativeRect();
  ParentToCurrent();
}

namespace {
// The group a group sits in (none at the top or under a node that is not a group).
std::shared_ptr<QmUILayoutGroup> ParentGroup(const QmUILayoutGroup* group) {
  std::shared_ptr<QmUILayoutRect> p = group ? group->mParent() : nullptr;
  QmUILayoutGroup* g = p ? p->AsLayoutGroup() : nullptr;
  // Shares ownership with the parent node while pointing at its group view. g is read before p is
  // moved from, so the order of the two lines above matters.
  return g ? std::shared_ptr<QmUILayoutGroup>(std::move(p), g) : nullptr;
}
}  // namespace

void QmUILayout::ParentToCurrent() {
  // Stepping out of the top group leaves both pointers empty, after which AddItem and the Begin
  // calls return null until SetCurrentGroup or BeginLayout sets a cursor again.
  tempCurrentGroup = std::move(tempParentGroup);
  tempParentGroup = ParentGroup(tempCurrentGroup.get());
}

// The parent is looked up from the group, so the cursor can jump to any group of the tree. A null
// group clears the cursor.
void QmUILayout::SetCurrentGroup(const std::shared_ptr<QmUILayoutGroup>& group) {
  tempCurrentGroup = group;
  tempParentGroup = ParentGroup(group.get());
}

std::shared_ptr<QmUILayoutGroup> QmUILayout::AttachVertical(const std::shared_ptr<QmUILayoutRect>& parentRect,
                                                            const std::string& name, eQmLayoutAlign align,
                                                            int insertPosition, QmLayoutRowType basePrefabType,
                                                            std::shared_ptr<QmUILayoutItem::DrawData> drawData) {
  // Unlike BeginVertical, this attaches to the given node and leaves the cursor alone, so no
  // matching EndVertical is needed.
  if (!parentRect) return nullptr;
  auto g = MakeGroup(eQmLayoutDir::Vertical, name, align, basePrefabType, std::move(drawData));
  parentRect->AttachChild(g, insertPosition);
  return g;
}

std::shared_ptr<QmUILayoutGroup> QmUILayout::AttachHorizontal(const std::shared_ptr<QmUILayoutRect>& parentRect,
                                                              const std::string& name, eQmLayoutAlign align,
                                                              int insertPosition, QmLayoutRowType basePrefabType,
                                                              std::shared_ptr<QmUILayoutItem::DrawData> drawData) {
  if (!parentRect) return nullptr;
  auto g = MakeGroup(eQmLayoutDir::Horizontal, name, align, basePrefabType, std::move(drawData));
  parentRect->AttachChild(g, insertPosition);
  return g;
}

// The result is a plain pointer owned by the temp groups; use it before the cursor moves.
QmUILayoutRect* QmUILayout::CursorTarget() const {
  if (tempCurrentGroup) return tempCurrentGroup.get();
  return tempParentGroup.get();
}

void QmUILayout::AddSpace(int sizeX, int sizeY) {
  if (QmUILayoutRect* t = CursorTarget()) t->AttachChild(std::make_shared<QmUILayoutSpace>(this, sizeX, sizeY), -1);
}

void QmUILayout::AttachSpace(const std::shared_ptr<QmUILayoutRect>& parentRect, int sizeX, int sizeY, int insertPosition) {
  if (!parentRect) return;
  parentRect->AttachChild(std::make_shared<QmUILayoutSpace>(this, sizeX, sizeY), insertPosition);
}

std::shared_ptr<QmUILayoutItem> QmUILayout::AddItem(QmLayoutRowType basePrefabType,
                                                    std::shared_ptr<QmUILayoutItem::DrawData> drawData, int insertPosition) {
  QmUILayoutRect* t = CursorTarget();
  if (!t) return nullptr;
  return AttachItemTo(*t, basePrefabType, std::move(drawData), eQmLayoutAlign::Center, 1, 1, insertPosition);
}

std::shared_ptr<QmUILayoutItem> QmUILayout::AttachItem(const std::shared_ptr<QmUILayoutRect>& parentRect,
                                                       QmLayoutRowType basePrefabType,
                                                       std::shared_ptr<QmUILayoutItem::DrawData> drawData,
                                                       int insertPosition) {
  return AttachItem(parentRect, basePrefabType, std::move(drawData), eQmLayoutAlign::Center, 1, 1, insertPosition);
}

std::shared_ptr<QmUILayoutItem> QmUILayout::AttachItem(const std::shared_ptr<QmUILayoutRect>& parentRect,
                                                       QmLayoutRowType basePrefabType,
                                                       std::shared_ptr<QmUILayoutItem::DrawData> drawData,
                                                       eQmLayoutAlign align, int wCount, int hCount, int insertPosition) {
  if (!parentRect) return nullptr;
  return AttachItemTo(*parentRect, basePrefabType, std::move(drawData), align, wCount, hCount, insertPosition);
}

std::shared_ptr<QmUILayoutItem> QmUILayout::AttachItemTo(QmUILayoutRect& parentRect, QmLayoutRowType basePrefabType,
                                                         std::shared_ptr<QmUILayoutItem::DrawData> drawData,
                                                         eQmLayoutAlign align, int wCount, int hCount,
                                                         int insertPosition) {
  // A type without a registered template gives null and attaches nothing, as there would be no
  // size to lay out.
  if (!basePrefabType) return nullptr;
  const QmUILayoutBasePrefab* tpl = GetBasePrefab(basePrefabType);
  if (!tpl) return nullptr;
  auto item = MakeNode<QmUILayoutItem>(this, align, basePrefabType, std::move(drawData));
  const float w = static_cast<float>(wCount), hh = static_cast<float>(hCount);
  // The template's extra size is counted once per cell. A Width of 100 with an AdjustWidth of 10
  // and a wCount of 3 makes 330. The size is set before AttachChild, so the parent receives an
  // item that is already sized.
  item->mViewRect.width = w * tpl->Width + w * tpl->AdjustWidth;
  item->mViewRect.height = hh * tpl->Height + hh * tpl->AdjustHeight;
  parentRect.AttachChild(item, insertPosition);
  return item;
}

std::shared_ptr<QmUILayoutItem> QmUILayout::AttachItem(const std::shared_ptr<QmUILayoutItem>& layoutItem,
                                                       eQmLayoutAlign align, int insertPosition) {
  (void)align;  // the item keeps its own alignment
  if (!layoutItem) return nullptr;
  const QmUILayoutBasePrefab* tpl = GetBasePrefab(layoutItem->GetBasePrefabType());
  QmUILayoutRect* t = CursorTarget();
  if (!tpl || !t) return nullptr;
  // Resets the item to one cell, so a larger wCount or hCount from an earlier attach, or a size
  // reported by its row, is dropped.
  layoutItem->mViewRect.width = tpl->Width + tpl->AdjustWidth;
  layoutItem->mViewRect.height = tpl->Height + tpl->AdjustHeight;
  t->AttachChild(layoutItem, insertPosition);
  return layoutItem;
}

void QmUILayout::LayoutPasses() {
  // A pass asked for by a visibility change alone stops here, because the sizes still hold. Needs
  // a live mMainLayoutGroup.
  if (!mSizeDirty) return;
  // Cleared before the passes run, so a MarkSizeDirty made during them is kept for the next pass.
  mSizeDirty = false;
  mMainLayoutGroup->CalculateRelativeRect();
  mMainLayoutGroup->CalculateViewPos();
}

void QmUILayout::EndLayout() {
  if (!mMainLayoutGroup || !IsRelativeDirty) return;
  for (int pass = 0; IsRelativeDirty; ++pass) {
    // With a limit of 16, passes 0 to 15 do their work and the next turn logs and stops. Clearing
    // IsRelativeDirty ends the request, while mSizeDirty keeps its value.
    if (pass == kMaxRefreshPasses) {
      rt::Debug::LogError("QmUILayout.EndLayout: the layout did not settle; stopped");
      IsRelativeDirty = false;
      break;
    }
    IsRelativeDirty = false;
    LayoutPasses();
  }
}

void QmUILayout::Refresh(rt::Vector2 pos) {
  mLastRefreshPasses = 0;
  if (!mMainLayoutGroup) return;
  std::shared_ptr<QmUILayoutMain> main = mMainLayoutGroup;  // a row's hook may begin a new tree
  // Changes made since the last layout are measured first, so that clipping works with current
  // sizes.
  if (IsRelativeDirty) {
    LayoutPasses();
    IsRelativeDirty = false;
  }
  for (;;) {
    ++mLastRefreshPasses;
    // Read again on each turn, because a derived class may return another offset once the sizes
    // have changed.
    const rt::Vector2 start = LayoutStartOffset();
    main->CalculateClipping({pos.x + start.x, pos.y + start.y}, LayoutClippingKind(), LayoutClipRealRect(), false);
    // Clipping may take rows from the pool, and UseItem marks the sizes dirty when a row differs
    // from its item. If a row comes in 20 taller than its item, the tree is laid out and clipped
    // again, making two passes if nothing else changes.
    if (!IsRelativeDirty) break;
    IsRelativeDirty = false;
    // Checked only while something is still dirty, so a layout that settles on the last allowed
    // pass logs nothing. OnRefreshAfter runs even when the loop was stopped.
    if (mLastRefreshPasses >= kMaxRefreshPasses) {
      rt::Debug::LogError("QmUILayout.Refresh: rows kept changing the layout; stopped after " +
                          std::to_string(mLastRefreshPasses) + " passes");
      break;
    }
    LayoutPasses();
  }
  OnRefreshAfter();
}

float QmUILayout::TotalWidth() const { return mMainLayoutGroup ? mMainLayoutGroup->mViewRect.width : 0; }
float QmUILayout::TotalHeight() const { return mMainLayoutGroup ? mMainLayoutGroup->mViewRect.height : 0; }

// --- registry

void QmUILayout::RegisterLayoutItem(QmUILayoutItem* item) {
  // Both containers hold plain pointers, so an item has to be unregistered before it is destroyed.
  // Items without draw data, or with a key of zero or below, are listed but cannot be found by
  // key.
  HaveItemList.push_back(item);
  if (const auto& d = item->mDrawData()) {
    const int64_t key = d->UniqueKey();
    if (key > 0) UniqueItemDic.emplace(key, item);  // the first item of a key wins
  }
}

void QmUILayout::UnRegisterLayoutItem(QmUILayoutItem* item) {
  auto it = std::find(HaveItemList.begin(), HaveItemList.end(), item);
  // Erasing keeps the other items in the order they were registered.
  if (it != HaveItemList.end()) HaveItemList.erase(it);
  if (const auto& d = item->mDrawData()) {
    // Only this item's own entry: a second record of the same key must not hide the first.
    auto k = UniqueItemDic.find(d->UniqueKey());
    // If items A and B both have key 5 and A came first, removing B finds A here and leaves it in
    // place.
    if (k != UniqueItemDic.end() && k->second == item) UniqueItemDic.erase(k);
  }
}

void QmUILayout::UnRegisterLayoutItemAll() {
  HaveItemList.clear();
  UniqueItemDic.clear();
}

QmUILayoutItem* QmUILayout::GetLayoutItem(int64_t uniqueKey) const {
  auto it = UniqueItemDic.find(uniqueKey);
  return it == UniqueItemDic.end() ? nullptr : it->second;
}

void QmUILayout::ClearLayout(bool withDrawItem) {
  (void)withDrawItem;  // rows are never destroyed here
  // Rows are given back first, while the current idle node is still the one to park them under.
  UnUseItemAll();
  UnRegisterLayoutItemAll();
  SetItemAttachTarget(nullptr);
  tempCurrentGroup = nullptr;
  tempParentGroup = nullptr;
  // The tree's items hold rows no more; dropping it must not hand them back again.
  if (mMainLayoutGroup) mMainLayoutGroup->mLayout = nullptr;
  // The local pointer keeps the nodes alive until the method returns, so the plain pointers on the
  // stack stay valid during the walk.
  std::shared_ptr<QmUILayoutMain> old = std::move(mMainLayoutGroup);
  // An explicit stack replaces recursion, so a deep tree cannot use up the call stack. With no
  // tree, the single null entry is popped and skipped.
  std::vector<QmUILayoutRect*> stack{old.get()};
  while (!stack.empty()) {
    QmUILayoutRect* n = stack.back();
    stack.pop_back();
    if (!n) continue;
    n->mLayout = nullptr;
    for (auto& c : n->mChildRect) stack.push_back(c.get());
  }
}

void QmUILayout::OnLayoutEvent(eQmLayoutEvent e, QmUILayoutItem* item, QmUILayoutDrawItem* drawItem) {
  if (mLayoutEventFunc) mLayoutEventFunc(e, item, drawItem);
}

// --- templates

void QmUILayout::InitBasePrefab(bool force) {
  if (mInitBasePrefab && !force) return;
  // Set before any template is registered: making rows in advance looks templates up, which calls
  // this method again, and the flag ends that inner call at once.
  mInitBasePrefab = true;
  SetItemAttachTarget(nullptr);
  mLayoutBasePrefabList.clear();
  for (size_t i = 0; i < m_LayoutBasePrefab.size(); ++i) {
    const QmUILayoutDrawItemPrefabInfo& info = m_LayoutBasePrefab[i];
    QmUILayoutDrawItem* tpl = info.Prefab.Get();
    // An empty entry is skipped without a message, one without a widget is logged, and the loop
    // goes on with the rest. ArrayNum keeps the entry's index in m_LayoutBasePrefab, not its
    // position in the registered list.
    if (!tpl) continue;
    auto* w = tpl->GetGameObject()->GetComponent<rt::ui::UIWidget>();
    if (!w) {
      rt::Debug::LogError("QmUILayoutScrollView layoutBasePrefab must have Widget!!!");
      continue;
    }
    RegisterBasePrefab(tpl->GetGameObject(), static_cast<int>(i), static_cast<float>(w->width()),
                       static_cast<float>(w->height()), static_cast<float>(info.AdjustWidth),
                       static_cast<float>(info.AdjustHeight), info.PremakeCount);
  }
}

QmLayoutRowType QmUILayout::RegisterBasePrefab(rt::GameObject* object, int arrayNum, float width, float height,
                                               float adjustWidth, float adjustHeight, int preMakeCount) {
  auto* d = object ? object->GetComponent<QmUILayoutDrawItem>() : nullptr;
  // Nothing is registered for an object without a row component, and the caller gets the base row
  // type.
  if (!d) return &typeid(QmUILayoutDrawItem);
  QmUILayoutBasePrefab p;
  // The dynamic class of the component is the key for both template and pool, so two templates
  // with the same row class share one pool.
  p.PrefabType = &typeid(*d);
  p.mObject = object;
  p.Width = width;
  p.Height = height;
  p.ArrayNum = arrayNum;
  p.AdjustWidth = adjustWidth;
  p.AdjustHeight = adjustHeight;
  mLayoutBasePrefabList.push_back(p);
  // Must follow the push_back, because PreMakeItem finds the template by searching the list.
  PreMakeItem(p.PrefabType, preMakeCount);
  return p.PrefabType;
}

const QmUILayoutBasePrefab* QmUILayout::GetBasePrefab(int arrayNum) {
  InitBasePrefab(false);
  if (arrayNum < 0 || arrayNum >= static_cast<int>(mLayoutBasePrefabList.size())) return nullptr;
  const QmUILayoutBasePrefab& p = mLayoutBasePrefabList[static_cast<size_t>(arrayNum)];
  // Skipped entries shift later templates in the list. The comparison makes such a number return
  // null instead of another entry's template.
  return p.ArrayNum == arrayNum ? &p : nullptr;
}

const QmUILayoutBasePrefab* QmUILayout::GetBasePrefab(QmLayoutRowType type, bool IsDebugLog) {
  (void)IsDebugLog;
  InitBasePrefab(false);
  if (!type) return nullptr;
  for (const QmUILayoutBasePrefab& p : mLayoutBasePrefabList)
    if (*p.PrefabType == *type) return &p;
  return nullptr;
}

// --- the pool

void QmUILayout::Park(QmUILayoutDrawItem* row, rt::GameObject* node) {
  rt::GameObject* go = row->GetGameObject();
  // An idle node that is not set yet leaves the row under its present parent. The world position
  // is set afterwards, so the row ends up far away whatever parent it has.
  if (node && go->Parent() != node) go->SetParent(node, false);
  go->GetTransform()->SetPosition(UnUsedItemWorldPos);
}

QmUILayoutDrawItem* QmUILayout::MakeItem(QmLayoutRowType type, bool immediateUse) {
  const QmUILayoutBasePrefab* tplc = GetBasePrefab(type);
  if (!tplc || !tplc->mObject) return nullptr;
  // The lookup returns a const template, but its CreateIndex has to advance here.
  auto* tpl = const_cast<QmUILayoutBasePrefab*>(tplc);
  ItemAttachTarget();
  rt::GameObject* go = rt::GameObject::Instantiate(tpl->mObject.Get(), immediateUse ? m_ItemUseNode.Get() : m_ItemUnUseNode.Get());
  if (!go) return nullptr;
  go->SetActive(true);
  auto* row = go->GetComponent<QmUILayoutDrawItem>();
  row->CreateIndex = tpl->CreateIndex;
  go->GetTransform()->SetLocalPosition({});
  go->GetTransform()->SetLocalRotation(rt::Quaternion::Identity());
  go->GetTransform()->SetLocalScale(rt::Vector3::One());
  go->GetTransform()->SetPosition(UnUsedItemWorldPos);
  // Set before OnCreateDrawItem, so that hook can already reach the layout.
  row->SetLayoutSystem(this);
  for (rt::ui::UIWidget* w : go->GetComponentsInChildren<rt::ui::UIWidget>(true)) w->MarkAsChanged();
  row->OnCreateDrawItem();
  // Advances only after a row was made, so a failed copy uses up no number. Rows of one template
  // get 0, 1, 2 and so on.
  ++tpl->CreateIndex;
  return row;
}

void QmUILayout::PreMakeItem(QmLayoutRowType type, int count) {
  PoolMaps& maps = GetPrefabDic(type);
  // Rows made in advance wait in the pool while active, unlike rows given back, so UseItem sets
  // the active state either way.
  for (int i = 0; i < count; ++i)
    if (QmUILayoutDrawItem* row = MakeItem(type, false)) maps.remain[row->GetGameObject()->GetInstanceID()] = row;
}

QmUILayoutDrawItem* QmUILayout::UseItem(QmLayoutRowType type, rt::Vector3 localPos, QmUILayoutItem* owner) {
  InitBasePrefab(false);
  if (!type) return nullptr;
  // The reference stays valid if a hook below adds a pool for another class, because std::map does
  // not move its entries.
  PoolMaps& maps = GetPrefabDic(type);
  QmUILayoutDrawItem* row = nullptr;
  while (!row && !maps.remain.empty()) {
    auto it = maps.remain.begin();
    row = it->second.Get();  // a row destroyed from outside is passed over
    maps.remain.erase(it);
  }
  if (row) {
    row->GetGameObject()->SetActive(true);
    if (row->GetGameObject()->Parent() != m_ItemUseNode.Get()) row->GetGameObject()->SetParent(m_ItemUseNode.Get(), false);
  } else {
    row = MakeItem(type, true);
  }
  if (!row) return nullptr;
  // Entered before OnSpawnedDrawItem, so a hook that gives the row straight back is recognised by
  // UnUseItem.
  maps.used.emplace(row->GetGameObject()->GetInstanceID(), row);
  row->GetTransform()->SetLocalPosition(localPos);
  if (row->OnSpawnedDrawItem(owner) == eQmLayoutSpawnResult::UpdateRect && owner) {
    const QmUILayoutBasePrefab* tpl = GetBasePrefab(type);
    const float w = row->drawWidth() + (tpl ? tpl->AdjustWidth : 0);
    const float h = row->drawHeight() + (tpl ? tpl->AdjustHeight : 0);
    // Marks the sizes dirty only on a real difference, which lets Refresh settle. A drawHeight of
    // 80 plus an AdjustHeight of 6 gives 86; an item that is already 86 high, with its width
    // unchanged, causes no further pass.
    if (w != owner->mViewRect.width || h != owner->mViewRect.height) {
      owner->mViewRect.width = w;
      owner->mViewRect.height = h;
      MarkSizeDirty();
    }
  }
  return row;
}

void QmUILayout::UnUseItem(QmLayoutRowType type, QmUILayoutDrawItem* item) {
  if (!type || !item) return;
  PoolMaps& maps = GetPrefabDic(type);
  const int id = item->GetGameObject()->GetInstanceID();
  auto it = maps.used.find(id);
  // A row that is not in use is ignored, so giving it back twice runs its hook once.
  if (it == maps.used.end()) return;
  maps.used.erase(it);
  if (maps.remain.count(id)) return;
  Park(item, m_ItemUnUseNode.Get());
  maps.remain.emplace(id, item);
  // The row is already listed as idle when its hook runs, and it is switched off only afterwards.
  item->OnDespawnedDrawItem();
  item->GetGameObject()->SetActive(false);
}

void QmUILayout::UnUseItemAll() {
  for (auto& [type, maps] : mPools) {
    // Entries stay in `used` until the loop ends, so OnDespawnedDrawItem must not take or give
    // back rows of this class here. Rows destroyed elsewhere are dropped from the pool.
    for (auto& [id, ref] : maps.used) {
      QmUILayoutDrawItem* row = ref.Get();
      if (!row) continue;
      Park(row, m_ItemUnUseNode.Get());
      row->OnDespawnedDrawItem();
      row->GetGameObject()->SetActive(false);
      maps.remain.emplace(id, row);
    }
    maps.used.clear();
  }
}

void QmUILayout::DestroyUsedItem() {
  for (auto& [type, maps] : mPools) {
    for (auto& [id, ref] : maps.used)
      if (QmUILayoutDrawItem* row = ref.Get()) {
        // Runs before the object is destroyed, so the row can let go of its owner item;
        // OnDespawnedDrawItem is not called on this path.
        row->OnRemoveDrawItem();
        rt::Object::Destroy(row->GetGameObject());
      }
    maps.used.clear();
  }
}

void QmUILayout::DestroyRemainItem() {
  for (auto& [type, maps] : mPools) {
    for (auto& [id, ref] : maps.remain)
      if (QmUILayoutDrawItem* row = ref.Get()) {
        row->OnRemoveDrawItem();
        rt::Object::Destroy(row->GetGameObject());
      }
    // The templates stay registered, so a later UseItem simply makes new rows.
    maps.remain.clear();
  }
}

void QmUILayout::DestroyAllDespawned(bool onlyInActive) {
  if (LayoutDic().empty() || !IsDestroyAllDespawned) return;
  for (auto& [id, ref] : LayoutDic()) {
    QmUILayout* l = ref.Get();
    if (!l) continue;
    // With onlyInActive, layouts that are showing keep their idle rows for quick reuse.
    if (onlyInActive && l->GetGameObject()->ActiveInHierarchy()) continue;
    l->DestroyRemainItem();
  }
}

std::vector<QmUILayoutDrawItem*> QmUILayout::FindDrawItemsOf(const std::type_info& t, bool onlyUsed, bool assignable,
                                                             const std::function<bool(QmUILayoutDrawItem*)>& isA) {
  std::vector<QmUILayoutDrawItem*> out;
  auto take = [&](bool used) {
    for (auto& [type, maps] : mPools)
      for (auto& [id, ref] : used ? maps.used : maps.remain) {
        QmUILayoutDrawItem* row = ref.Get();
        if (!row) continue;
        // Without `assignable`, the pool's key decides, so rows of a derived class are left out;
        // isA is called only in the other mode.
        if (assignable ? isA(row) : type == std::type_index(t)) out.push_back(row);
      }
  };
  take(true);
  if (!onlyUsed) take(false);
  return out;
}

int QmUILayout::UsedItemCount() const {
  int n = 0;
  // Counts entries without checking them, so a row destroyed elsewhere is included until its entry
  // is removed.
  for (auto& [type, maps] : mPools) n += static_cast<int>(maps.used.size());
  return n;
}

int QmUILayout::RemainItemCount() const {
  int n = 0;
  for (auto& [type, maps] : mPools) n += static_cast<int>(maps.remain.size());
  return n;
}
