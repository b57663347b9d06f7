#pragma once
// A drop-down list whose entries follow a bound collection: one pooled entry object per element,
// kept in step with inserts, removals, clears and the selection. Opening and closing show a
// group, animated through the tween players under it when there are any. Selection changes are
// reported at once and, when the selection differs from the one at opening, at closing.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/base/members_decl.h"
#include "runtime/binding/collection_binding.h"
#include "runtime/binding/data_context.h"

class QmUIChildWidgetAlign;
class QmUIPopupList;
class QmUITweenAnimPlayer;

class QmUIPopupListItem : public rt::Cloneable<QmUIPopupListItem, rt::binding::DataContext> {
 public:
  RT_DESCRIBED(QmUIPopupListItem);
  QmUIPopupListItem() = default;
  QmUIPopupListItem(const QmUIPopupListItem& o)
      : rt::Cloneable<QmUIPopupListItem, rt::binding::DataContext>(), SelectGroup(o.SelectGroup), UnSelectGroup(o.UnSelectGroup) {}

  rt::Ref<QmUIPopupList> ParentList;
  rt::Ref<rt::GameObject> SelectGroup, UnSelectGroup;
  std::function<void()> OnSelectedChange;
  int Index = 0;

  bool Selected() const { return _selected; }
  void SetSelected(bool selected);
  void SetIndex(int index) { Index = index; }
  bool OnMessage(std::string_view name, const std::any& arg) override;
  bool HandlesMessage(std::string_view name) const override;

 protected:
  void Update() override;

 private:
  bool _selected = false;
};

class QmUIPopupList : public rt::binding::CollectionBinding {
 public:
  RT_DESCRIBED(QmUIPopupList);
  enum class OpenOn : int32_t { ClickOrTap = 0, RightClick = 1, DoubleClick = 2, Manual = 3 };
  enum class eAnimState : int32_t { ShowAction = 0, Show = 1, HideAction = 2, Hide = 3, Active = 4, InActive = 5 };
  using ItemSelectDelegate = std::function<void(const std::shared_ptr<rt::binding::Context>&)>;

  QmUIPopupList();
  ~QmUIPopupList() override;

  OpenOn openOn = OpenOn::ClickOrTap;
  rt::Ref<rt::GameObject> ShowHideGroup, ItemPrefabObject, ItemAttachTarget;
  rt::Ref<QmUIChildWidgetAlign> ChildAlign;
  ItemSelectDelegate OnPopupItemSelectChanged, OnPopupItemSelectChangedAtClose;

  eAnimState AnimState() const { return animState; }
  const std::vector<rt::Ref<QmUIPopupListItem>>& ItemInstances() const { return mItems; }
  std::shared_ptr<rt::binding::Context> CurrentSelectedItem() const;

  void Toggle();
  void Show();
  void Close(bool instant);
  // An entry chose itself (a click closes the list, a hover does not).
  void OnSelectionChange(rt::GameObject* selectedObject, bool close);
  bool OnMessage(std::string_view name, const std::any& arg) override;
  bool HandlesMessage(std::string_view name) const override;

 protected:
  void Awake() override;
  void Update() override;
  void OnDisable() override;
  void OnItemInsert(int position, const std::shared_ptr<rt::binding::Context>& item) override;
  void OnItemRemove(int position) override;
  void OnItemsClear() override;
  void OnSelectionChange() override;

 private:
  void Rename();
  void ReAlign();
  void MirrorSelection();
  void PlayersInstant(bool on);
  void PlayersAnimated(bool on);
  float LongestPlayerTime(bool enable) const;
  void Reset();
  QmUIPopupListItem* TakeEntry();
  void ReturnEntry(QmUIPopupListItem* item);
  void CallAtClose();

  std::vector<rt::Ref<QmUITweenAnimPlayer>> ShowHideTweenAnimPlayers;
  std::vector<rt::Ref<QmUIPopupListItem>> mItems;
  std::vector<rt::Ref<QmUIPopupListItem>> mIdle;
  std::string mItemBaseName;
  eAnimState animState = eAnimState::Hide;
  bool _isCollectionSelecting = false;
  std::shared_ptr<rt::binding::Context> _openSelectedItem;
  // The open or close animation under way: the time left and whether a frame has passed.
  float mAnimLeft = 0;
  bool mAnimFramePassed = false;
};

class CDEnumItemType;

// A drop-down list of the item kinds: it makes its own item-kind context (one entry per item-type
// row) and sets it as the root context of its object before the list's own creation.
class QmUIPopupList_ItemType : public QmUIPopupList {
 public:
  RT_DESCRIBED(QmUIPopupList_ItemType);
  std::shared_ptr<CDEnumItemType> mItemTypeContext;

 protected:
  void Awake() override;
};
