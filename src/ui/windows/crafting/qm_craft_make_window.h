#pragma once
// What the crafting make window and its reform twin share as windows: the widgets, the crafting
// object and top product, the stepped count buttons, the messages the buttons send, the way out
// (close, the step guide's moves) and what showing and hiding do. Each window keeps its entry,
// its checks, the request and how the answer is applied.

#include <cstdint>
#include <memory>
#include <vector>

#include "ui_base/framework/qm_ui_window.h"

namespace rt::ui {
class UISlider;
class UIToggle;
}  // namespace rt::ui
namespace Quenmar::GameData {
class DBC_ItemData;
enum class Ref_CmdResult : int32_t;
}  // namespace Quenmar::GameData
enum class eQmUIMode : int32_t;
class CDCommonItemInfo;
class CDCraftingMake;
class CDFieldObject;
class QmCraftingItemSlotWidget;
class QmUIChildWidgetAlign;
class QmUICommonItemInfo;
class QmUIItemMaterialSlot;

class QmCraftMakeWindow : public QmUIWindow {
 public:
  using Ref_CmdResult = Quenmar::GameData::Ref_CmdResult;

  ~QmCraftMakeWindow() override;

  // Template.
  rt::Ref<QmUICommonItemInfo> m_TopDataInfo;
  rt::Ref<rt::ui::UISlider> m_CountSlider;
  std::vector<rt::Ref<QmUIItemMaterialSlot>> m_ItemMaterialSlots;
  std::vector<rt::Ref<QmUIItemMaterialSlot>> m_CraftingRareSlots;
  rt::Ref<QmUIChildWidgetAlign> m_Align;
  rt::Ref<rt::ui::UIToggle> m_BuffTooltipToggle;

  // State.
  std::shared_ptr<CDFieldObject> CraftingObject;
  // The product shown at the top.
  std::shared_ptr<CDCommonItemInfo> TopInfo;

  int32_t GetCurrentMakeCount() const;
  virtual bool CheckLimitCount() = 0;

  virtual void OnButton_MakeItem() = 0;
  void OnButton_AddMakeCount();
  void OnButton_MinusMakeCount();
  virtual void OnChanged_SetMakeCountValue() = 0;
  void OnButton_LackMatertal();
  void OnButton_ExpLimitAlarm();
  virtual void OnButton_ShowItemInfo() = 0;
  virtual void OnButton_SetFavorite() = 0;
  virtual void OnButton_BackToCraftingSelect() = 0;
  void OnButton_Close();
  void OnButton_MoveOrignCrafting();
  void OnButton_MoveCurrentCrafting();

 protected:
  // makeMode: the UI mode the window is shown in.
  explicit QmCraftMakeWindow(eQmUIMode makeMode);

  // The make context the window shows.
  virtual CDCraftingMake& MakeContext() const = 0;
  // The top product's widget, made on first use (TopInfo too).
  QmCraftingItemSlotWidget& TopWidget();
  // The top product bound, the crafting object's row given to the make context (the list's
  // object without one) and the material rows bound to its slots.
  void BindMake(CDCraftingMake& make);
  // The set-up's end: the make context shown, the recipe-crafting mark kept (asked anew unless only
  // updated), the make mode begun when opening, the rows re-aligned and the buff tooltip closed.
  void FinishSetUp(CDCraftingMake& make, bool opening, bool setRecipeCrafting, bool IsRecipeCrafting);

  void OnShowAfter() override;
  void OnHideBefore() override;
  void OnHideAfter() override;

  eQmUIMode m_makeMode;

 private:
  std::unique_ptr<QmCraftingItemSlotWidget> m_topWidget;
};
