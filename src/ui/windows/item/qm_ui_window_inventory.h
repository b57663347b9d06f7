#pragma once
// The player's bag (window type Inventory_main, the window of UI mode Inventory): the stacks of
// one tab as a grid, then one empty cell per free slot, and the button to the extension popup.
// A cell's tap opens the item info window through the row. Focus marks asked for before a
// build go to the matching cells of that build.

#include <cstdint>
#include <vector>

#include "ui_base/framework/qm_ui_window.h"

namespace rt::ui {
class UIButton;
}
namespace Quenmar::GameData {
enum class Type_InvenTapType : int32_t;
enum class Ref_ItemType : int32_t;
}  // namespace Quenmar::GameData
class QmUILayoutItem;
class QmUILayoutScrollView;
enum class eQmIndicatorOption : int32_t;

class QmUIWindowInventory : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowInventory);
  using Type_InvenTapType = Quenmar::GameData::Type_InvenTapType;
  using Ref_ItemType = Quenmar::GameData::Ref_ItemType;

  QmUIWindowInventory();
  ~QmUIWindowInventory() override;

  // Template.
  rt::Ref<rt::ui::UIButton> m_InventoryExtendButton;
  rt::Ref<QmUILayoutScrollView> InventoryLayout;

  // State.
  std::vector<QmUILayoutItem*> LayoutItemList;
  std::vector<int32_t> FocusItemIDList;
  Ref_ItemType FocusItemType;
  eQmIndicatorOption FocusIndicatorOption;
  bool FirstOpen = true;
  bool IsKeepScroll = false;
  Type_InvenTapType m_CurrentItemTab;
  Type_InvenTapType m_AtferShowTabType;
  bool IsKeepScrollAfterShow = false;

  // Opens the mode on the all-items tab from the top (also when asked from below the windows).
  static void OpenInventory();
  void UpdateSlotInfo(bool keepScroll);
  void SetExtendButtonEnable();
  void UpdateInventoryTabByType(Type_InvenTapType TabType);
  void FocusIndicatorByItemID(int32_t itemID, eQmIndicatorOption option);
  void FocusIndicatorByItemID(const std::vector<int32_t>& itemIDList, eQmIndicatorOption option);
  void FocusIndicatorByItemType(Ref_ItemType itemType, eQmIndicatorOption option);
  void OnButton_ShowExtendWindow();
  // A tab toggle changed.
  void OnToggle_Tab();
  // The layout items focused by the last build (tests read them).
  const std::vector<QmUILayoutItem*>& FocusedItems() const { return m_focused; }
  int BuildCount() const { return m_builds; }

 protected:
  void OnAwakeUI() override;
  void OnShowBefore() override;
  void OnShowAfter() override;
  void OnShowActionFinish() override;
  void OnHideBefore() override;
  void OnHideAfter() override;

 private:
  void OpeningSteps();
  void Highlight();

  std::vector<QmUILayoutItem*> m_focused;
  int m_builds = 0;
  rt::ScopedConnection openAsked_;  // a quest's link to the bag
};
