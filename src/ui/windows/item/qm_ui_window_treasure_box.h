/*
 * Splits looking into a box, picking its rewards and confirming them over three windows that each
 * hold the state of their own step. The box window shares its stack pointer with the pick window,
 * which collects SelectTreasureItem values and passes them on with the box's item id. On closing,
 * the confirm window reads the pick window's public stack and box row to start it again, so those
 * members serve as the link between the two. Box rows are held as plain pointers that these
 * classes do not own.
 */
#pragma once
// The treasure-box windows: the box with its possible contents and the open and sell buttons
// (Treasurebox), the pick list of a select box with its counter (Treasurebox_Select) and the
// chosen rewards with the final open (Popup_Treasurebox_Select). None has a UI mode.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ui_base/framework/qm_ui_window.h"
#include "ui/slots/economy/qm_ui_layout_treasure_item_slot.h"

namespace rt::ui {
class UIButton;
class UILabel;
class UIPanel;
class UISprite;
class UIWidget;
}  // namespace rt::ui
namespace Quenmar::GameData {
class DBC_BoxData;
class DBC_ItemData;
}  // namespace Quenmar::GameData
class CDInventoryStackItem;
class QmUILayoutScrollView;

// One possible content of a box.
struct TreasureItemData {
  int32_t ItemId = 0;
  int32_t ItemCount = 0;
  // The rate of this one entry, not the item's total; 0 in a select box.
  int32_t ItemRate = 0;
};

class QmUIWindowTreasureBox : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowTreasureBox);
  // Only SELECT is tested for in the code; other values are handled as random.
  enum class Type_BoxItemType : int32_t { NONE = 0, RANDOM = 1, SELECT = 2 };
  QmUIWindowTreasureBox();
  ~QmUIWindowTreasureBox() override;

  rt::Ref<rt::ui::UISprite> Sprite_Item_Icon;
  rt::Ref<rt::ui::UIWidget> Widget_Box_Info, Widget_ItemList, Widget_Blind_Info;
  rt::Ref<rt::ui::UILabel> Label_ItemName, Label_ItemInfo, Label_ItemTypeInfo;
  rt::Ref<QmUILayoutScrollView> ItemListScrollView;
  rt::Ref<rt::ui::UIPanel> ItemListRect;
  rt::Ref<rt::ui::UIWidget> m_buttonGroup;

  // Set by the stack overload and emptied by the other one. While it is empty, the open and sell
  // handlers return at once.
  std::shared_ptr<CDInventoryStackItem> mCurrentStackItem;
  // Must stay valid while the window is in use, since OnClick_Open() passes it on.
  const Quenmar::GameData::DBC_BoxData* mBoxData = nullptr;
  int32_t BoxId = 0, ItemID = 0;
  std::string IconId, BoxName;
  Type_BoxItemType BoxType = Type_BoxItemType::NONE;
  // Sum of the rates per item id, for items that a box lists more than once.
  std::map<int32_t, int32_t> ItemRateDic;

  void ShowTreasureBox(std::shared_ptr<CDInventoryStackItem> item, const Quenmar::GameData::DBC_BoxData* BoxData);
  void ShowTreasureBox(const Quenmar::GameData::DBC_ItemData* itemData, const Quenmar::GameData::DBC_BoxData* boxData,
                       bool isShowButtonGroup);
  void OnClick_Open();
  void OnClick_Sell();
  void Close();
  int32_t GetItemId() const { return ItemID; }
  const std::string& GetItemIconId() const { return IconId; }
  int32_t GetBoxItemRate(int32_t itemId) const;
  // The contents listed by the last showing, in their order.
  const std::vector<TreasureItemData>& Contents() const { return m_contents; }

 protected:
  void OnAwakeUI() override;

 private:
  // Both pointers must be non-null; the public overloads check them.
  void Present(const Quenmar::GameData::DBC_ItemData* item, const Quenmar::GameData::DBC_BoxData* box, bool buttons);
  void SetContents();
  // Sorted by rate, id and count; empty when the box has no preview.
  std::vector<TreasureItemData> m_contents;
};

class QmUIWindowTreasureBoxSelect : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowTreasureBoxSelect);
  QmUIWindowTreasureBoxSelect();
  ~QmUIWindowTreasureBoxSelect() override;

  rt::Ref<rt::ui::UISprite> Sprite_Item_Icon;
  rt::Ref<QmUILayoutScrollView> ItemListScrollView;
  rt::Ref<rt::ui::UIPanel> ItemListRect;
  rt::Ref<rt::ui::UILabel> Label_Item_Count, Label_Item_SelectCount;
  rt::Ref<rt::ui::UIButton> Button_Open;

  std::shared_ptr<CDInventoryStackItem> mCurrentStackItem;
  const Quenmar::GameData::DBC_BoxData* mCurrentBoxData = nullptr;
  // CurrentCount follows the size of SelectItemList and is set again after each pick or removal.
  int32_t LimitCount = 0, CurrentCount = 0, BoxId = 0;
  std::string BoxName;
  // The ids of SelectItemList, kept apart for the lookup; an entry is added to or removed from
  // both.
  std::vector<int32_t> SelectIdList;
  std::vector<SelectTreasureItem> SelectItemList;

  void ShowTreasureSelectBox(std::shared_ptr<CDInventoryStackItem> item, const Quenmar::GameData::DBC_BoxData* BoxData);
  void SelectItem(const SelectTreasureItem& item);
  void DeselectItem(int32_t itemId);
  bool IsSelectedItem(int32_t itemId) const;
  void OnClick_Open();
  void Close();

 protected:
  void OnAwakeUI() override;

 private:
  void UpdateCounter();
};

class QmUIWindowTreasureBoxSelectConfirm : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowTreasureBoxSelectConfirm);
  QmUIWindowTreasureBoxSelectConfirm();
  ~QmUIWindowTreasureBoxSelectConfirm() override;

  rt::Ref<rt::ui::UISprite> Sprite_Item_Icon;
  rt::Ref<QmUILayoutScrollView> ItemListScrollView;
  rt::Ref<rt::ui::UIPanel> ItemListRect;
  std::shared_ptr<CDInventoryStackItem> mCurrentStackItem;
  int32_t mItemId = 0;
  // Distinct ids for the open request, so it can be shorter than the list of rows shown.
  std::vector<int32_t> SelectItemList;

  // An empty list is ignored and the window does not open.
  void ShowTreasureBox(const std::vector<SelectTreasureItem>& itemIdList, int32_t itemId);
  void OnClick_Open();
  // The back button: picking starts again from zero.
  void OnClick_Back();
  void Close();

 protected:
  void OnAwakeUI() override;
};
