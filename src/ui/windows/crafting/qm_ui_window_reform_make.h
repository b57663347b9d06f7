#pragma once
// The reform make window (UI mode Guild_Craft_Ready): the crafting make window's twin for one
// owned item raised to its next reform grade at a reform object. One reform a request, a flat
// price from the reform row, a confirmation for every price type, and the slot moved on to the
// next grade once the answer is applied after the loading bar.

#include <cstdint>
#include <memory>
#include <vector>

#include "ui_base/framework/qm_ui_window.h"

namespace rt::ui {
class UISlider;
class UIToggle;
}  // namespace rt::ui
class CDReformDetailSlot;
class CDFieldObject;
class QmUICommonItemInfo;
class QmUIItemMaterialSlot;
class QmUIChildWidgetAlign;
class CDCommonItemInfo;
class QmCraftingItemSlotWidget;
struct ReformItemRes;
struct LevelUpInfo;
struct Res_OrvikSubInfo;
enum class eCommonResponse : int32_t;
namespace Quenmar::GameData {
enum class Ref_CmdResult : int32_t;
}

class QmUIWindowReformMake : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowReformMake);
  using Ref_CmdResult = Quenmar::GameData::Ref_CmdResult;
  static constexpr int32_t m_reformGrade = 100000000;

  QmUIWindowReformMake();
  ~QmUIWindowReformMake() override;

  // Template.
  rt::Ref<QmUICommonItemInfo> m_TopDataInfo;
  rt::Ref<rt::ui::UISlider> m_CountSlider;
  std::vector<rt::Ref<QmUIItemMaterialSlot>> m_ItemMaterialSlots;
  std::vector<rt::Ref<QmUIItemMaterialSlot>> m_CraftingRareSlots;
  rt::Ref<QmUIChildWidgetAlign> m_Align;
  rt::Ref<rt::ui::UIToggle> m_BuffTooltipToggle;

  // State.
  std::shared_ptr<CDReformDetailSlot> m_detailInfo;
  std::shared_ptr<CDFieldObject> CraftingObject;
  // The product shown at the top.
  std::shared_ptr<CDCommonItemInfo> TopInfo;

  void SetCraftingMakeWindow(std::shared_ptr<CDReformDetailSlot> detailInfo, std::shared_ptr<CDFieldObject> object,
                             bool SetFirstTarget, bool IsUpdateOnly, bool UseMoveBtn, bool IsSetTarget,
                             bool IsRecipeCrafting);
  void UpdateCraftingMakeWindow();

  int32_t GetCurrentMakeCount() const;
  void SetMakeValueInfo(const CDReformDetailSlot& detailInfo);
  bool CheckLimitCount();

  void OnButton_MakeItem();
  void OnButton_AddMakeCount();
  void OnButton_MinusMakeCount();
  void OnChanged_SetMakeCountValue();
  void OnButton_LackMatertal();
  void OnButton_ExpLimitAlarm();
  void OnButton_ShowItemInfo();
  void OnButton_SetFavorite();
  void OnButton_BackToCraftingSelect();
  void OnButton_Close();
  void OnButton_MoveOrignCrafting();
  void OnButton_MoveCurrentCrafting();

  static eCommonResponse OnRes__Request_Reform(Ref_CmdResult code, ReformItemRes& res, const Res_OrvikSubInfo* subInfo);
  void Res_MakeItemProcess();

 protected:
  void OnShowAfter() override;
  void OnHideBefore() override;
  void OnHideAfter() override;

 private:
  std::unique_ptr<QmCraftingItemSlotWidget> m_topWidget;
  void QueueMake();
  static rt::Routine _MakeItem();
};
