#pragma once
// Feeding and playing with pets (window type Pet_Care). In mode Pet_Care it cares for the
// equipped pet: a food row dragged onto the own pet on the field feeds it (one request when the
// drag ends, or when it is held 5 s after reaching the pet), a button runs the default action and
// one pays the food cool time away. Shown as a popup (from the pet house or the air balloon) it
// feeds one pet or a group by a tap with a confirmation; its rows cannot be dragged there.

#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/base/signal.h"
#include "runtime/ui/widgets/ui_widget.h"  // the row header's indicators hold widget handles
#include "runtime/engine/object.h"
#include "field_overlay/qm_ui_panel_indicator_mgr.h"
#include "ui_base/framework/qm_ui_window.h"
#include "ui_base/kit/qm_ui_layout.h"
#include "ui/slots/activity/qm_ui_layout_pet_food_list_slot.h"

class CDPet;
class QmMsgBox;
class QmUIDragDropItem;
class QmUILayoutScrollView;
class QmUISubState;
namespace rt {
class GameObject;
}
namespace rt::ui {
class UISprite;
}

class QmUIWindowPetCare : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowPetCare);
  using ItemSlotData = QmUILayoutPetFoodListSlot::ItemSlotData;
  static constexpr float kHoldSeconds = 5.0f;
  static constexpr float kPetCastRadius = 2.0f;

  QmUIWindowPetCare();
  ~QmUIWindowPetCare() override;

  rt::Ref<QmUILayoutScrollView> LayoutScroll;
  rt::Ref<QmUISubState> m_SubState;
  rt::Ref<rt::ui::UISprite> m_shadowBG;
  rt::Ref<rt::GameObject> m_backMode;
  rt::Ref<rt::GameObject> m_backWindow;

  std::vector<std::shared_ptr<ItemSlotData>> mPetCareSlotDatas;
  std::vector<std::shared_ptr<QmUILayoutItem>> LayoutItemList;
  std::vector<std::shared_ptr<CDPet>> m_FeedingPetList;
  float SelectElapsedSeconds = 0;
  rt::Ref<QmUIDragDropItem> CurrentDragDropItem;
  bool m_isShowPopupWindow = false;
  int32_t FocusItemId = 0;
  int32_t GiveFoodItemId = 0;

  void BeginMode();
  void ShowPopupFromAirBalloon(std::shared_ptr<CDPet> cdPet);
  void ShowWindowFromPetHouse(std::vector<std::shared_ptr<CDPet>> cdPetList);
  void ShowPetCareList(std::shared_ptr<CDPet> cdPet);
  void ShowPetCareList(std::vector<std::shared_ptr<CDPet>> cdPetList);
  void OnEndGiveFood();
  void OnEndDefaultAction();
  void SetLayoutItemCount(int32_t itemId, int32_t count);

  void OnButton_PetInfo();
  void OnButton_DoDefaultAction();
  void OnButton_PassPetFoodCoolTime();
  void OnButton_CloseUI();

  // A food row dragged (mode way): gives the food once the row is over the own pet.
  void OnSlotDragging(QmUILayoutDrawItem* drawItem, ItemSlotData* itemSlotData);

 protected:
  void OnAwakeUI() override;
  void OnUpdateUI() override;
  void OnHideBefore() override;
  void OnShowBefore() override;
  void OnShowAfter() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // The rows of the pet foods the player holds; false when there are none.
  bool FillFoodRows();
  void FinishFill();
  void UpdateSubState();
  void UpdateLayoutScrollView(bool bShowPosSave);
  void SettingIndicator();
  void OnLayoutEvent(eQmLayoutEvent e, QmUILayoutItem* item, QmUILayoutDrawItem* drawItem);
  void OnDraggingEnd(QmUILayoutDrawItem* drawItem);
  void OnRowTapped(QmUILayoutDrawItem* drawItem);
  void FeedOnePet(int32_t foodItemId);
  void FeedGroup(int32_t foodItemId);
  void EndMode();
  void OnInput(int32_t inputEvent, const std::any& payload);

  std::shared_ptr<QmMsgBox> m_confirmBox;
  rt::Connection input_, zoom_;
  rt::ScopedConnection careAsked_;
};
