#pragma once
// The crafting list (UI mode Craft_Select): what can be made at one crafting object, or the
// owned pieces that can be reformed there. The camera frames the object inside the window while
// the list is up and the field's characters step aside; a tap on a row, or a row dragged onto the
// object, opens the make window. The list stays on the stack under the make, loading and result
// windows, and a second object opens it again through a full hide and show.

#include <array>
#include <cstdint>
#include <optional>
#include <memory>
#include <vector>

#include "foundation/debug/qm_layers.h"
#include "runtime/base/signal.h"
#include "runtime/engine/math/vector3.h"
#include "field_overlay/qm_ui_panel_indicator_mgr.h"
#include "runtime/ui/widgets/ui_widget.h"
#include "ui_base/framework/qm_ui_window.h"
#include "ui/slots/economy/qm_ui_layout_crafting_detail_slot.h"

namespace rt::ui {
class UIToggle;
}  // namespace rt::ui
namespace Quenmar::GameData {
class DBC_ItemData;
enum class Ref_CraftType : int32_t;
}  // namespace Quenmar::GameData
class CDFieldObject;
class CDCraftingDetailSlot;
class CDReformDetailSlot;
class QmUILayoutItem;
class QmUILayoutScrollView;
class QmUILayoutCraftingDetailSlot;
class QmUILayoutReformDetailSlot;
enum class eQmUIMode : int32_t;

class QmUIWindowCraftingDetail : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowCraftingDetail);
  using Ref_CraftType = Quenmar::GameData::Ref_CraftType;

  QmUIWindowCraftingDetail();
  ~QmUIWindowCraftingDetail() override;

  // Template.
  rt::Ref<QmUILayoutScrollView> CraftingSelectLayout;
  rt::Ref<QmUILayoutScrollView> ReformSelectLayout;
  rt::Ref<rt::ui::UIToggle> m_CraftingListToggle;
  rt::Ref<rt::Transform> m_UpgradeConditionTransform;
  rt::Ref<rt::GameObject> m_eff_Rise_twinkle;
  // The frame inside the window where the object is to be seen, and which of the object's
  // drawing rectangles fills it.
  rt::Ref<rt::ui::UIWidget> m_ObjectHandler;
  eNGUIRectKind TargetNGUIRectKind = eNGUIRectKind::Large;

  // State.
  std::vector<QmUILayoutItem*> ItemDatas;
  std::vector<eQmUIMode> CraftModeList;
  QmUILayoutItem* CheckedLayoutItem = nullptr;
  std::shared_ptr<CDCraftingDetailSlot> CheckedSlotData;
  std::shared_ptr<CDReformDetailSlot> CheckedReformSlotData;
  int32_t FocusCraftId = 0;
  Ref_CraftType currentCraftingType;
  int32_t currentCraftingObjectItemId = 0;
  std::shared_ptr<CDFieldObject> currentCraftingObject;
  bool isCraftingMode = false;
  // On the next show: hide the field's characters; on the next hide: open the list again.
  bool IsMoveAterEnd = false;
  bool IsNotOpenByGetItem = false;
  rt::Ref<rt::GameObject> currentPublicObject;
  int32_t FocusIndicatorCraftID = 0;
  eQmIndicatorOption FocusIndicatorOption = eQmIndicatorOption::None;

  void SetCraftingDetail(Ref_CraftType CraftingType, int32_t CraftingObjectItemId,
                         std::shared_ptr<CDFieldObject> CraftingObject, bool OnlyUpdate, bool OnlyFocus);
  void ClearCraftDetail();
  void SetPublicObject(rt::GameObject* spotObject) { currentPublicObject = spotObject; }
  const std::shared_ptr<CDFieldObject>& CurrentCraftingObject() const { return currentCraftingObject; }
  const Quenmar::GameData::DBC_ItemData* ItemDataByCraftingObjectItemId() const;
  bool IsReform() const;

  void SetSelectSlot(int32_t craftId);
  void OffCurrentSlot();
  void FocusSlotByItemId(int32_t craftId) { FocusCraftId = craftId; }
  void FocusIndicatorSlotByCraftId(int32_t craftId, eQmIndicatorOption option);
  void CheckFocusIndicator(const TIndicatorOption* tutorialOption);
  rt::GameObject* GetFocusWiget(int32_t focusId);
  void UpdateCraftingDetailList();
  void UpdateByCrafting(const CDCraftingDetailSlot& recipe);
  void UpdateByReform(const CDReformDetailSlot& reform);
  void DrawItemClickByGetItem(int32_t craftId);
  // The four corners the camera is to fill the screen with, so that the object sits in the
  // frame at the frame's size; none without a frame, a target or its rectangle.
  std::optional<std::array<rt::Vector3, 4>> ObjectFocusCorners(rt::Transform** target) const;

  void ShowAllCraftingList();
  void OnChanged_FilterCraftingList();
  void OnButton_Close();
  void OnButton_Upgrade();
  void OnButton_UpgradeMax();
  void OnButton_UpgradeCondition();
  void OnCraftingSlotDragging(QmUILayoutCraftingDetailSlot* row);
  void OnReformSlotDragging(QmUILayoutReformDetailSlot* row);

 protected:
  void OnAwakeUI() override;
  void OnShowAfter() override;
  void OnShowActionFinish() override;
  void OnHideAfter() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void FillList(bool filter);
  void MoveToObject();
  QmUILayoutScrollView* ShownList() const;
  // The craft id a laid-out row answers to (the source item id in the reform list); 0 for none.
  int32_t RowFocusId(const QmUILayoutItem& item) const;
  void RefreshRowToggles();
  rt::Connection input_;

  // The family's asks, heard for the list's life (CDCraftingWindowAsks).
  void ListenToAsks();
  bool IsMadeList() const;
  std::vector<rt::ScopedConnection> asked_;
};
