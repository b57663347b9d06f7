/*
 * Keeps one pooled entry per element of a bound collection and runs the popup's open and close
 * states. Collection inserts, removals and clears change mItems, whose positions are used as
 * collection indices when an entry is chosen. A click or hover on an entry travels through its
 * ParentList to the list, which selects in the collection, and the collection's own selection
 * handler then marks the entries. Opening and closing go through timed states when tween players
 * exist, and Update must run for those states to end.
 */
#include "ui_base/kit/qm_ui_popup_list.h"

#include <algorithm>

#include "context/popup/cd_ui_popup_list.h"
#include "runtime/base/format.h"
#include "runtime/binding/collection.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/time.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/events/ui_camera.h"
#include "runtime/ui/events/ui_event_names.h"
#include "ui_base/kit/qm_ui_child_widget_align.h"
#include "ui_base/shared/qm_ui_tween_anim.h"


// --- entries

void QmUIPopupListItem::SetSelected(bool selected) {
  // The callback fires on a real change only, and before the groups switch, so a handler sees the
  // new Selected() but the old visuals. The groups are written on every call, which also brings a
  // fresh entry's visuals in line when it is first told false.
  if (_selected != selected) {
    _selected = selected;
    if (OnSelectedChange) OnSelectedChange();
  }
  if (rt::GameObject* g = SelectGroup.Get()) g->SetActive(selected);
  if (rt::GameObject* g = UnSelectGroup.Get()) g->SetActive(!selected);
}

void QmUIPopupListItem::Update() {
  if (!ParentList) ParentList = GetGameObject()->GetComponentInParent<QmUIPopupList>(true);
}

bool QmUIPopupListItem::OnMessage(std::string_view name, const std::any& arg) {
  QmUIPopupList* list = ParentList.Get();
  // A copied entry starts without ParentList because the copy constructor takes only the two
  // groups, so a message that arrives before the first Update looks the list up here.
  if (!list) list = (ParentList = GetGameObject()->GetComponentInParent<QmUIPopupList>(true)).Get();
  if (!list) return DataContext::OnMessage(name, arg);
  if (name == rt::ui::UIEvent::OnClick) {
    list->OnSelectionChange(GetGameObject(), true);
    return true;
  }
  if (name == rt::ui::UIEvent::OnHover) {
    list->OnSelectionChange(GetGameObject(), false);
    return true;
  }
  return DataContext::OnMessage(name, arg);
}

bool QmUIPopupListItem::HandlesMessage(std::string_view name) const {
  return name == rt::ui::UIEvent::OnClick || name == rt::ui::UIEvent::OnHover || DataContext::HandlesMessage(name);
}

// --- the list

QmUIPopupList::QmUIPopupList() = default;
QmUIPopupList::~QmUIPopupList() = default;

void QmUIPopupList::Awake() {
  if (!ChildAlign) ChildAlign = GetGameObject()->GetComponent<QmUIChildWidgetAlign>();
  // The fallback must come before the player search, which starts from ShowHideGroup.
  if (!ShowHideGroup) ShowHideGroup = ItemAttachTarget;
  ShowHideTweenAnimPlayers.clear();
  if (rt::GameObject* g = ShowHideGroup.Get()) {
    for (QmUITweenAnimPlayer* p : g->GetComponentsInChildren<QmUITweenAnimPlayer>(true)) ShowHideTweenAnimPlayers.push_back(p);
    g->SetActive(false);
  }
  // This picks one of two state cycles. With players it is Hide, ShowAction, Show, HideAction and
  // back to Hide; without them it is InActive and Active only. Players added under the group later
  // are not picked up.
  animState = ShowHideTweenAnimPlayers.empty() ? eAnimState::InActive : eAnimState::Hide;
  if (rt::GameObject* t = ItemPrefabObject.Get()) mItemBaseName = t->Name();
}

std::shared_ptr<rt::binding::Context> QmUIPopupList::CurrentSelectedItem() const {
  rt::binding::Collection* c = GetCollection();
  return c ? c->SelectedItem() : nullptr;
}

QmUIPopupListItem* QmUIPopupList::TakeEntry() {
  // Takes the most recently returned entry first and drops references whose object is gone. A new
  // object is instantiated only once the pool is used up.
  while (!mIdle.empty()) {
    QmUIPopupListItem* it = mIdle.back().Get();
    mIdle.pop_back();
    if (it) {
      it->GetGameObject()->SetActive(true);
      return it;
    }
  }
  rt::GameObject* tpl = ItemPrefabObject.Get();
  rt::GameObject* parent = ItemAttachTarget.Get();
  if (!tpl || !parent) return nullptr;
  rt::GameObject* go = rt::GameObject::Instantiate(tpl, parent);
  if (!go) return nullptr;
  go->SetActive(true);
  go->GetTransform()->SetLocalPosition({});
  auto* item = go->GetComponent<QmUIPopupListItem>();
  if (item) item->ParentList = this;
  return item;
}

void QmUIPopupList::ReturnEntry(QmUIPopupListItem* item) {
  if (!item) return;
  // The context is dropped before pooling, so an idle entry does not stay bound to an element that
  // has left the collection.
  item->SetContext(nullptr);
  item->GetGameObject()->SetActive(false);
  mIdle.push_back(item);
}

void QmUIPopupList::Rename() {
  // All entries are renamed because an insert or removal shifts those behind it: with base name
  // "row", removing position 1 of three turns row_2 into row_1.
  for (size_t i = 0; i < mItems.size(); ++i)
    if (QmUIPopupListItem* it = mItems[i].Get())
      it->GetGameObject()->SetName(rt::Format("{0}_{1}", {mItemBaseName, static_cast<int>(i)}));
}

void QmUIPopupList::ReAlign() {
  if (QmUIChildWidgetAlign* a = ChildAlign.Get()) a->ReAlign();
}

void QmUIPopupList::OnItemInsert(int position, const std::shared_ptr<rt::binding::Context>& ctx) {
  if (QmUIPopupListItem* it = TakeEntry()) {
    it->GetTransform()->SetLocalPosition({});
    it->SetContext(ctx);
    it->SetIndex(position);
    // Keeps the insert iterator valid: position 9 with three entries becomes 3, an append.
    position = std::clamp(position, 0, static_cast<int>(mItems.size()));
    mItems.insert(mItems.begin() + position, it);
    Rename();
  }
  ReAlign();
}

void QmUIPopupList::OnItemRemove(int position) {
  if (position >= 0 && position < static_cast<int>(mItems.size())) {
    // The entry goes to the pool before the erase, which drops the list's reference to it.
    ReturnEntry(mItems[static_cast<size_t>(position)].Get());
    mItems.erase(mItems.begin() + position);
    Rename();
  }
  ReAlign();
}

void QmUIPopupList::OnItemsClear() {
  for (auto& it : mItems) ReturnEntry(it.Get());
  mItems.clear();
  ReAlign();
}

void QmUIPopupList::OnSelectionChange() { MirrorSelection(); }

void QmUIPopupList::MirrorSelection() {
  rt::binding::Collection* c = GetCollection();
  // With no collection the index is -1, which matches no entry, so all are deselected.
  const int sel = c ? c->SelectedIndex() : -1;
  for (size_t i = 0; i < mItems.size(); ++i)
    if (QmUIPopupListItem* it = mItems[i].Get()) it->SetSelected(static_cast<int>(i) == sel);
}

void QmUIPopupList::OnSelectionChange(rt::GameObject* selectedObject, bool close) {
  // Entries act only while the list is fully open; clicks and hovers during either animation are
  // ignored.
  if (animState != eAnimState::Active && animState != eAnimState::Show) return;
  rt::binding::Collection* c = GetCollection();
  // The flag stops a callback raised by the selection from selecting again through this method.
  // Such a nested call can still close the list.
  if (c && !_isCollectionSelecting) {
    _isCollectionSelecting = true;
    const auto before = c->SelectedItem();
    for (size_t i = 0; i < mItems.size(); ++i)
      if (mItems[i].Get() && mItems[i]->GetGameObject() == selectedObject) {
        c->SelectItem(static_cast<int>(i));
        break;
      }
    const auto now = c->SelectedItem();
    if (now != before && OnPopupItemSelectChanged) OnPopupItemSelectChanged(now);
    _isCollectionSelecting = false;
  }
  if (close) Close(false);
}

bool QmUIPopupList::OnMessage(std::string_view name, const std::any& arg) {
  if (name == rt::ui::UIEvent::OnClick) {
    // Touch ID -2 is the right mouse button. The click counts as handled even when openOn does not
    // let it open the list.
    if (openOn == OpenOn::ClickOrTap || (openOn == OpenOn::RightClick && rt::ui::UICamera::currentTouchID == -2)) Toggle();
    return true;
  }
  if (name == rt::ui::UIEvent::OnDoubleClick) {
    if (openOn == OpenOn::DoubleClick) Show();
    return true;
  }
  return CollectionBinding::OnMessage(name, arg);
}

bool QmUIPopupList::HandlesMessage(std::string_view name) const {
  return name == rt::ui::UIEvent::OnClick || name == rt::ui::UIEvent::OnDoubleClick || CollectionBinding::HandlesMessage(name);
}

void QmUIPopupList::Toggle() {
  if (!ShowHideGroup) return;
  // In ShowAction and HideAction neither branch applies, so a toggle during an animation does
  // nothing.
  if (animState == eAnimState::Show || animState == eAnimState::Active)
    Close(false);
  else if (animState == eAnimState::Hide || animState == eAnimState::InActive)
    Show();
}

void QmUIPopupList::PlayersInstant(bool on) {
  for (auto& p : ShowHideTweenAnimPlayers)
    if (QmUITweenAnimPlayer* pl = p.Get()) pl->SetActiveWithTween(on, true, false);
}

void QmUIPopupList::PlayersAnimated(bool on) {
  for (auto& p : ShowHideTweenAnimPlayers)
    if (QmUITweenAnimPlayer* pl = p.Get()) pl->SetActiveWithTween(on, false, false);
}

// Delay and duration are added per player and the largest sum wins: 0.2 + 0.1 and 0.25 + 0 give
// 0.3. Players without data for that direction add nothing, so the result can be 0.
float QmUIPopupList::LongestPlayerTime(bool enable) const {
  float longest = 0;
  for (auto& p : ShowHideTweenAnimPlayers)
    if (QmUITweenAnimPlayer* pl = p.Get()) {
      if (enable && pl->GetAnimData_SelfEnable())
        longest = std::max(longest, pl->GetAnimData_SelfEnable()->Duration + pl->selfEnableDelaySeconds);
      if (!enable && pl->GetAnimData_SelfDisable())
        longest = std::max(longest, pl->GetAnimData_SelfDisable()->Duration + pl->selfDisableDelaySeconds);
    }
  return longest;
}

void QmUIPopupList::Show() {
  rt::GameObject* g = ShowHideGroup.Get();
  if (animState == eAnimState::Hide) {
    animState = eAnimState::ShowAction;
    if (g) g->SetActive(true);
    // The players are switched on at once so that ReAlign works on the shown state, then switched
    // off so that the animation starts from the hidden one.
    PlayersInstant(true);
    _openSelectedItem = CurrentSelectedItem();
    ReAlign();
    PlayersInstant(false);
    if (g) g->SetActive(true);
    PlayersAnimated(true);
    mAnimLeft = LongestPlayerTime(true);
    mAnimFramePassed = false;
  } else if (animState == eAnimState::InActive) {
    animState = eAnimState::Active;
    if (g) g->SetActive(true);
    _openSelectedItem = CurrentSelectedItem();
    ReAlign();
  }
}

// Compares with the item held at opening, so only the net change counts: open on A, hover B, click
// A reports both changes at once but nothing here. An animated close reports when it starts, not
// when it ends.
void QmUIPopupList::CallAtClose() {
  if (!GetCollection() || !OnPopupItemSelectChangedAtClose) return;
  const auto now = CurrentSelectedItem();
  if (now != _openSelectedItem) OnPopupItemSelectChangedAtClose(now);
}

void QmUIPopupList::Close(bool instant) {
  rt::GameObject* g = ShowHideGroup.Get();
  if (animState == eAnimState::Active) {
    animState = eAnimState::InActive;
    if (g) g->SetActive(false);
  } else if (animState == eAnimState::Show) {
    if (instant) {
      PlayersInstant(false);
      if (g) g->SetActive(false);
      animState = eAnimState::Hide;
    } else if (GetGameObject()->ActiveInHierarchy()) {
      if (g) g->SetActive(true);
      animState = eAnimState::HideAction;
      PlayersAnimated(false);
      mAnimLeft = LongestPlayerTime(false);
      mAnimFramePassed = false;
    }
  } else {
    return;
  }
  CallAtClose();
}

void QmUIPopupList::Update() {
  if (animState != eAnimState::ShowAction && animState != eAnimState::HideAction) return;
  // Waits as a routine would: at least one frame, then the longest player's time.
  if (!mAnimFramePassed) {
    mAnimFramePassed = true;
    // With no time to wait, the first Update only marks the frame and the second ends the state.
    // With 0.25 left and frames of 0.1, the third Update ends it.
    if (mAnimLeft <= 0) return;
  }
  mAnimLeft -= rt::Time::DeltaTime();
  if (mAnimLeft > 0) return;
  if (animState == eAnimState::ShowAction) {
    animState = eAnimState::Show;
  } else {
    if (rt::GameObject* g = ShowHideGroup.Get()) g->SetActive(false);
    animState = eAnimState::Hide;
  }
}

// Makes no closing report; for a cut-off HideAction, Close has already made it.
void QmUIPopupList::Reset() {
  PlayersInstant(false);
  if (rt::GameObject* g = ShowHideGroup.Get()) g->SetActive(false);
  animState = eAnimState::Hide;
}

void QmUIPopupList::OnDisable() {
  // Closes at once; an open or close animation cut short ends closed, not half-way (where
  // neither opening nor closing would act any more).
  if (animState == eAnimState::Show)
    Close(true);
  else if (animState == eAnimState::ShowAction || animState == eAnimState::HideAction)
    Reset();
  else if (animState == eAnimState::Active)
    Close(true);
  CollectionBinding::OnDisable();
}

void QmUIPopupList_ItemType::Awake() {
  mItemTypeContext = std::make_shared<CDEnumItemType>();
  rt::binding::RootContext::FindOrAdd(GetGameObject())->SetContext(mItemTypeContext);
  QmUIPopupList::Awake();
}
