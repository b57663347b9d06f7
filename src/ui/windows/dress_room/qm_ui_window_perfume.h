#pragma once
// The perfume windows: the change window picks the worn perfume a new one replaces and shows how
// the avatar's buffs would change (only buffs that appear or vanish are marked); the removal
// window lists one slot's buffs and takes its perfume off on confirmation, closing itself on a
// touch outside unless its question is showing.

#include <cstdint>
#include <memory>
#include <vector>

#include "context/util/qm_util_item.h"
#include "ui_base/framework/qm_ui_outside_touch.h"
#include "ui_base/framework/qm_ui_window.h"
#include "ui_base/kit/qm_ui_layout.h"
#include "ui_base/kit/qm_ui_layout_nodes.h"

namespace Quenmar::GameData {
class DBC_ItemData;
}
namespace rt::ui {
class UIToggle;
}
class QmUILayoutScrollView;
class QmUIListViewItemBuff;

class QmUIWindowPerfumeChange : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowPerfumeChange);
  QmUIWindowPerfumeChange();

  std::vector<rt::Ref<rt::ui::UIToggle>> SlotToggles;
  int32_t SelectedIndex = -1;
  int32_t NewItemId = 0;
  // The panel whose buff rows are collected when the window first wakes.
  rt::Ref<rt::GameObject> BuffListView;
  std::vector<rt::Ref<QmUIListViewItemBuff>> ItemBuffs;
  std::vector<BuffValueInfo> DefaultBuffList, ChangeBuffList, CompareBuffList;

  void SetInfo(const Quenmar::GameData::DBC_ItemData* row);
  void OnIconClick(rt::ui::UIToggle* toggle);
  void OnChangeBtn();
  void DefaultBuffValue();
  void EditBuffValue();
  void CompareBuffValue();
  void SetBuffInfo(std::vector<BuffValueInfo>& list);
  void SetSlotToggle(int32_t index, bool on);
  void ResetSlotToggle();

 protected:
  void OnAwakeUI() override;
  void OnHideAfter() override;
};

class QmUIWindowPerfumeRemove : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowPerfumeRemove);
  static constexpr int32_t kMsgRemoveQuestion = 7277;
  QmUIWindowPerfumeRemove();

  rt::Ref<QmUILayoutScrollView> LayoutScroll;
  std::vector<rt::Ref<rt::ui::UIToggle>> SlotToggles;
  std::vector<std::shared_ptr<QmUILayoutItem::DrawData>> ItemSlotDatas;
  std::vector<std::shared_ptr<QmUILayoutItem>> LayoutItemList;
  bool IsShowMsg = false;

  void SetInfo(int32_t index);
  void OnIconClick(rt::ui::UIToggle* toggle);
  void OnRemoveBtn();
  void SetSlotToggle(int32_t index, bool on);
  void ResetSlotToggle();

 protected:
  void OnAwakeUI() override;
  void OnUpdateUI() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  QmUIOutsideTouch outside_;
};
