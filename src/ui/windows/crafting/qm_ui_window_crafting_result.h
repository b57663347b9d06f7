#pragma once
// The yield of a craft or a reform (UI mode Craft_Result), shown when the loading bar ends: the
// main product with its count and buff bonus, the rare extras, the experience with its buff
// share or a reform's deco point gain. Hiding flies the products and the experience to the HUD;
// after the close comes either the queued level-up window or the crafting guide's next step.

#include <cstdint>
#include <memory>
#include <vector>

#include "ui_base/framework/qm_ui_window.h"

struct CraftItemRes;
struct LevelUpInfo;
struct ReformItemRes;
struct RES_CRAFTING_MAKEITEM;
namespace Quenmar::GameData {
struct ResLevelUpInfo;
}
class CDReformDetailSlot;
class QmUICommonItemInfo;
class QmUIChildWidgetAlign;
class IQmCommonItemInfoWidget;

class QmUIWindowCraftingResult : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowCraftingResult);
  enum class eAlignState : int32_t { Slot = 1, BG = 2, Main = 4, End = 8 };

  QmUIWindowCraftingResult();
  ~QmUIWindowCraftingResult() override;

  // Template.
  rt::Ref<QmUICommonItemInfo> m_MainGetItemSlot;
  rt::Ref<rt::GameObject> m_RareGetItemWidget;
  rt::Ref<QmUIChildWidgetAlign> m_MainAlign;
  rt::Ref<QmUIChildWidgetAlign> m_BGAlign;
  rt::Ref<QmUIChildWidgetAlign> m_SlotAlign;

  // State.
  std::vector<rt::Ref<QmUICommonItemInfo>> m_RareGetItemSlots;
  eAlignState m_AlignState = eAlignState::End;
  bool m_bReform = false;
  bool IsLevelUp = false;

  void SetCraftingResultWindow(const CraftItemRes* res, const std::vector<std::shared_ptr<LevelUpInfo>>* levelUps);
  // The local mode's craft: the level-up shows when the record says so.
  void SetCraftingResultWindow(const RES_CRAFTING_MAKEITEM& res, const Quenmar::GameData::ResLevelUpInfo& levelUp);
  void SetReformResultWindow(const ReformItemRes* res, const std::vector<std::shared_ptr<LevelUpInfo>>* levelUps,
                             const CDReformDetailSlot* slot, bool bReform);
  void OnButton_Close();
  void OnButton_Share();

 protected:
  void OnAwakeUI() override;
  void OnShowAfter() override;
  void OnUpdateUI() override;
  void OnHideActionStart() override;
  void OnHideBefore() override;

 private:
  void BeginResultMode();
  void BindResult();
  IQmCommonItemInfoWidget* MainWidget();
  std::vector<IQmCommonItemInfoWidget*> RareWidgets();

  class SlotWidget;
  std::vector<std::unique_ptr<SlotWidget>> m_widgets;  // [0] the main slot, then the rare ones
};
