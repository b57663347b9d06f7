#pragma once
// The pet house (window type Pet_House): the equipped pet on a stage with its buff items, the
// other pets (locked first) with empty places up to the house's capacity, and a feeding mode
// that picks several pets for one food. The pet tooltip (Pet_House_Tooltip) is the small menu
// beside a tapped pet with the actions its caller allows.

#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/engine/object.h"
#include "ui_base/framework/qm_ui_outside_touch.h"
#include "ui_base/framework/qm_ui_window.h"
#include "ui_base/framework/tooltips/qm_ui_tooltips.h"
#include "ui_base/kit/qm_ui_layout.h"

class CDPet;
class QmMsgBox;
class QmObjectHandler;
class QmUIBaseItemSlotInfo;
class QmUIChildWidgetAlign;
class QmUILayoutScrollView;
namespace rt {
class GameObject;
class Transform;
}  // namespace rt
namespace rt::ui {
class UIButton;
}

class QmUIWindowPetHouse : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowPetHouse);
  static constexpr float kAngrySeconds = 8.0f;
  QmUIWindowPetHouse();
  ~QmUIWindowPetHouse() override;

  rt::Ref<rt::ui::UIButton> ExtendButton;
  rt::Ref<QmUILayoutScrollView> LayoutScroll;
  rt::Ref<QmObjectHandler> PetObjectHandler;
  std::vector<rt::Ref<QmUIBaseItemSlotInfo>> PetBuffItems;
  rt::Ref<rt::GameObject> m_btnFeeding, m_btnFeedingCancel, m_btnFeedingOK, m_btnFeedingSelectAll, m_btnFeedingDeselectAll;
  rt::Ref<rt::GameObject> m_groupHouseExpand;

  bool IsFeedingMode() const { return m_isFeedingMode; }
  void SetIsFeedingMode(bool on);
  const std::vector<std::shared_ptr<CDPet>>& SelectedPets() const { return m_selectedPetList; }
  int32_t AngryPlayCount() const { return m_angryPlays; }

  void UpdateInfo();
  void UpdatePetInfo(const std::shared_ptr<CDPet>& pet);
  void UpdateLayoutScrollView();
  void SetExtendButtonEnable();
  void OnLayoutEvent(eQmLayoutEvent e, QmUILayoutItem* item, QmUILayoutDrawItem* drawItem);

  void OnButton_ShowExtendWindow();
  void OnButton_EquipPetTooltip();
  void OnButton_RenamePet();
  void OnButton_Evolution();
  void OnButton_Feeding();
  void OnButton_OK();
  void OnButton_Cancel();
  void OnButton_SelectAll();
  void OnButton_DeselectAll();
  // Ends the pet mode when the house was opened by it, else closes the window.
  void OnButton_Close();

 protected:
  void OnAwakeUI() override;
  // The feeding replies: a fed pet's row redraws, a multi-pet feeding ends the selection.
  void OnShowBefore() override;
  void OnShowAfter() override;
  void OnShowActionFinish() override;
  void OnHideBefore() override;
  void OnHideAfter() override;
  void OnUpdateUI() override;

 private:
  template <class Fn>
  void ForEachRecord(Fn fn);
  void Select(const std::shared_ptr<CDPet>& pet, bool selected);

  bool m_isFeedingMode = false;
  std::vector<std::shared_ptr<QmUILayoutItem::DrawData>> mPetSlotDatas;
  std::vector<std::shared_ptr<QmUILayoutItem>> LayoutItemList;
  std::vector<std::shared_ptr<CDPet>> m_selectedPetList;
  std::weak_ptr<CDPet> m_stagePet;
  bool m_angryCheck = false;
  float m_angryElapsed = 0;
  int32_t m_angryPlays = 0;
  std::shared_ptr<QmMsgBox> m_box;
};

class QmUIWindowPetHouseTooltip : public QmUIWindowToolTip {
 public:
  RT_DESCRIBED(QmUIWindowPetHouseTooltip);
  QmUIWindowPetHouseTooltip();
  ~QmUIWindowPetHouseTooltip() override;

  rt::Ref<QmUIChildWidgetAlign> m_align;

  const std::shared_ptr<CDPet>& pet() const { return mPet; }
  void ShowTooltipInfo(const std::shared_ptr<CDPet>& cdPet, rt::Transform* followTrans, int32_t option,
                       rt::ui::UIWidget::Pivot pivot, int32_t petOption);
  void CloseTooltoip();

  void OnButton_Info();
  void OnButton_Equip();
  void OnButton_Storage();
  void OnButton_Send();
  void OnButton_Lock();
  void OnButton_Feeding();
  void SetEquip(const std::shared_ptr<CDPet>& pet);
  void SetStorage(const std::shared_ptr<CDPet>& pet);

 protected:
  void OnShowAfter() override;
  void OnHideBefore() override;
  void OnEnable() override { outside_.Listen(this, QmUIOutsideTouch::Touches::ClicksAndDrags); }
  void OnDisable() override { outside_.Stop(); }

 private:
  std::shared_ptr<CDPet> mPet;
  std::shared_ptr<QmMsgBox> m_box;
  QmUIOutsideTouch outside_;
};

