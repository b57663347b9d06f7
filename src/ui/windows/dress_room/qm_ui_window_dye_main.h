#pragma once
// The dye main window: a colour potion and one of the avatar's dress-room items chosen from two
// lists, the colour part to dye (A or B), and the result tried on a preview avatar (a potion of
// plain colours cycles through them). Only the try-on copy and working copies change here.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "context/inventory/cd_inventory_item.h"
#include "gamedata/items/item_enums.h"
#include "offline/qm_db_char.h"
#include "ui_base/framework/qm_ui_window.h"
#include "ui_base/kit/qm_ui_layout.h"
#include "ui_base/kit/qm_ui_layout_nodes.h"

namespace Quenmar::GameData {
class DBC_ColorListData;
class DBC_ItemData;
}  // namespace Quenmar::GameData
namespace rt::ui {
class UIToggle;
}
class QmObjectChar;
class QmObjectHandler;
class QmUICustomColorInfo;
class QmUILayoutScrollView;
class QmUIToggledObjects;

class QmUIWindowDyeMain : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowDyeMain);
  using SkinType = Quenmar::GameData::Type_ItemCharSkinType;
  using eEquip = QmDBChar::eEquip;
  static constexpr int32_t kHintChooseText = 1089;     // UI string
  static constexpr int32_t kWarnNoColourPart = 1125;   // game string
  static constexpr int32_t kWarnCannotDye = 1199;      // game string
  static constexpr int32_t kMsgCannotDye = 7338;
  QmUIWindowDyeMain();

  // ---- Template fields
  rt::Ref<QmObjectHandler> ObjectHandler;
  rt::Ref<QmUILayoutScrollView> ItemSlotLayout, DyeItemSlotLayout;
  rt::Ref<rt::ui::UIToggle> ToggleColorPart00, ToggleColorPart01;
  rt::Ref<QmUIToggledObjects> ToggleObjectColorPart00, ToggleObjectColorPart01, ToggleObjectColorPart02;
  rt::Ref<QmUICustomColorInfo> Part00_NormalCustomColor, Part00_SelectCustomColor, Part01_NormalCustomColor,
      Part01_SelectCustomColor;
  float ChangeTime = 1.0f;
  // [0] all, [1] clothes, [2] hair, [3] eye.
  std::vector<rt::Ref<rt::ui::UIToggle>> ToggleDressSkinType;

  // ---- State
  std::vector<std::shared_ptr<QmUILayoutItem>> TargetItemDatas, DyeItemDatas;
  std::vector<CDInventoryStackItemPtr> DyeItemList;
  std::map<SkinType, std::vector<CDInventoryUniqItemPtr>> DyeableItemDict;
  std::map<SkinType, rt::Vector2> ScrollPosDict;
  SkinType CurListItemCharSkinType = SkinType::ALL;
  std::vector<rt::Color> DyeColorList;
  const Quenmar::GameData::DBC_ColorListData* TargetCustomColorData = nullptr;
  const Quenmar::GameData::DBC_ColorListData* NewCustomColorData = nullptr;
  bool IsDyeSkinColorA = true;
  int32_t m_DyeSkinColorID = 0;
  float ChangelastTime = 0;
  int32_t nColorIndex = 0;
  bool m_bDyeShowPosSave = false;
  bool IsChooseDyeItem = false;

  // ---- Interfaces
  void OpenDyeItemUI(CDInventoryStackItemPtr StackItem, CDInventoryUniqItemPtr TargetItem, bool bDyeShowPosSave);
  void SetDyeItem(const CDInventoryStackItemPtr& stack);
  void SelectItem(const CDInventoryUniqItemPtr& item);
  void SelectSkinType(SkinType type);
  void FocusDyeItem(const CDInventoryStackItemPtr& stack);
  // The potion and the target shown as chosen: the potion's row in view, both lists marked.
  void TakeChoice(const CDInventoryStackItemPtr& stack, const CDInventoryUniqItemPtr& target);
  void FocusTargetItem(const CDInventoryUniqItemPtr& item);
  void OnTogglePartA();
  void OnTogglePartB();
  void OnClickDye();
  void OnClickExit();
  void Close() { CloseWindow(); }
  // A target tab switched on (the toolkit's current toggle).
  void OnSkinTab();
  void OnClickCharRotCW() { Rotate(true); }
  void OnClickCharRotCCW() { Rotate(false); }
  void UpdateCharacterEquip();
  void UpdateUniqueItem();
  bool CheckCorrectDyeSetting();
  static eEquip GetItemEquipType(const CDInventoryUniqItem& item);
  int64_t SelectDyeItem_ClientKey() const;
  const Quenmar::GameData::DBC_ItemData* DyeStackItemData() const;
  int64_t SelectItem_UniqueKey() const;
  const Quenmar::GameData::DBC_ItemData* TargetItemData() const;
  int32_t DyeSkinColorID() const { return m_DyeSkinColorID; }
  void SetDyeSkinColorID(int32_t id);
  // One step of the colour cycle at the given engine time (the frame update passes now).
  void UpdateColorCycle(float now);
  QmObjectChar* Character();

  void MakeDyeItemlist();
  std::vector<CDInventoryUniqItemPtr> SortDyeAbleItem();
  void SetByUniqueItem(const std::vector<CDInventoryUniqItemPtr>& items);
  void InitTargetItemSkinColor();
  void UpdateEquipItemDye();
  void NotCorrectSettingProcess();

  // The only instance while one exists.
  static QmUIWindowDyeMain* Current();

 protected:
  void OnAwakeUI() override;
  void OnShowBefore() override;
  void OnShowAfter() override;
  void OnHideAfter() override;
  void OnUpdateUI() override;
  void ClearLayoutScrollView(bool withDrawItem) override;

 private:
  void Rotate(bool clockwise);
  void ResetTryOn();
  void RefreshRows();
  void HidePanels();
  void SetNewCustomColor();
  void LayOutTargets(const std::vector<CDInventoryUniqItemPtr>& items);
};
