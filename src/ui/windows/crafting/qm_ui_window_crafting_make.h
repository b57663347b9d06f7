#pragma once
// The crafting make window (UI mode Craft_Ready): one recipe's product, materials, rare extras,
// the stepped make count, price, experience and favourite. The make button repeats every check
// the server makes, sends the craft with the loading bar up, and applies the answer only once
// the bar has finished; a refused or failed answer ends the bar and leaves nothing held.

#include <cstdint>
#include <memory>
#include <vector>

#include "ui_base/framework/qm_ui_window.h"

namespace rt::ui {
class UISlider;
class UIToggle;
}  // namespace rt::ui
namespace Quenmar::GameData {
class DBC_CraftingData;
class DBC_ItemData;
}  // namespace Quenmar::GameData
class CDCraftingDetailSlot;
class QmUIBaseItemSlotInfo;
class CDFieldObject;
class QmUICommonItemInfo;
class QmUIItemMaterialSlot;
class QmUIChildWidgetAlign;
class CDCommonItemInfo;
class QmCraftingItemSlotWidget;
struct CraftItemRes;
struct CraftItemVisitedRes;
struct LevelUpInfo;
struct Res_OrvikSubInfo;
enum class eCommonResponse : int32_t;
namespace Quenmar::GameData {
enum class Ref_CmdResult : int32_t;
}

class QmUIWindowCraftingMake : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowCraftingMake);
  using Ref_CmdResult = Quenmar::GameData::Ref_CmdResult;

  QmUIWindowCraftingMake();
  ~QmUIWindowCraftingMake() override;

  // Template.
  rt::Ref<QmUICommonItemInfo> m_TopDataInfo;
  rt::Ref<rt::ui::UISlider> m_CountSlider;
  std::vector<rt::Ref<QmUIItemMaterialSlot>> m_ItemMaterialSlots;
  std::vector<rt::Ref<QmUIItemMaterialSlot>> m_CraftingRareSlots;
  rt::Ref<QmUIChildWidgetAlign> m_Align;
  rt::Ref<rt::ui::UIToggle> m_BuffTooltipToggle;
  // The step guide's previews: the product of the step before and of the step after.
  rt::Ref<QmUIBaseItemSlotInfo> m_OrignItemSlotInfo;
  rt::Ref<QmUIBaseItemSlotInfo> m_CurrentTargetItemSlotInfo;

  // State.
  std::shared_ptr<CDCraftingDetailSlot> m_detailInfo;
  std::shared_ptr<CDFieldObject> CraftingObject;
  // The product shown at the top.
  std::shared_ptr<CDCommonItemInfo> TopInfo;
  std::shared_ptr<CraftItemRes> _resOrvik;
  std::vector<std::shared_ptr<LevelUpInfo>> _resOrvikLevelUpInfo;
  // The count of the last craft sent (the result window shows it).
  int32_t LastMakeCount = 1;

  void SetCraftingMakeWindow(std::shared_ptr<CDCraftingDetailSlot> detailInfo, std::shared_ptr<CDFieldObject> object,
                             bool SetFirstTarget, bool IsUpdateOnly, bool UseMoveBtn, bool IsSetTarget,
                             bool IsRecipeCrafting);
  void SetRecipeCraftingMakeWindow(std::shared_ptr<CDCraftingDetailSlot> detailInfo);
  void UpdateCraftingMakeWindow();
  // Fills (or clears, for none) the two step previews.
  void SetStepPreviews(const Quenmar::GameData::DBC_ItemData* previous, const Quenmar::GameData::DBC_ItemData* next);

  int32_t GetCurrentMakeCount() const;
  static int32_t GetAddCraftCount();
  static int32_t GetMakePossibleCount(const CDCraftingDetailSlot& detailInfo, int32_t addCraftCount);
  void SetMakeValueInfo(const CDCraftingDetailSlot& detailInfo);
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

  static eCommonResponse Res_MakeItem_Orvik(Ref_CmdResult code, CraftItemRes& res, const Res_OrvikSubInfo* subInfo);
  static eCommonResponse Res_MakeItem_Visited_Orvik(Ref_CmdResult code, CraftItemVisitedRes& res,
                                                    const Res_OrvikSubInfo* subInfo);
  void Res_MakeItemProcess();

 protected:
  void OnShowAfter() override;
  void OnHideBefore() override;
  void OnHideAfter() override;

 private:
  std::unique_ptr<QmCraftingItemSlotWidget> m_topWidget;
  const Quenmar::GameData::DBC_CraftingData* Recipe() const;
  int32_t Steps() const;
  void QueueMake();
  static rt::Routine _MakeItem();
  static void KeepResponse(std::shared_ptr<CraftItemRes> res, const Res_OrvikSubInfo* subInfo);
};
