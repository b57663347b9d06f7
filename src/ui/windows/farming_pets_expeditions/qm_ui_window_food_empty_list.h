#pragma once
// The empty-plate list (window type Food_Empty_List): the home's foods eaten up, each row
// clearing its own plate; the window clears all plates at once for a heart commission and flies
// the answer's rewards from its clear-all button. QmUIWindowFoodEatFriendList (Food_Eat_FriendList)
// lists who ate one food.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "context/home/cd_field_object.h"
#include "context/home/cd_food_password.h"
#include "context/quest/qm_reward_action_info.h"
#include "runtime/base/signal.h"
#include "runtime/engine/object.h"
#include "ui_base/framework/qm_ui_window.h"

class QmUIChildWidgetAlign;
class QmUILayoutItem;
class QmUILayoutScrollView;
struct PutAwayEmptyPlateListRes;
namespace rt {
class GameObject;
}

class QmUIWindowFoodEmptyList : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowFoodEmptyList);
  QmUIWindowFoodEmptyList();
  ~QmUIWindowFoodEmptyList() override;

  rt::Ref<QmUILayoutScrollView> m_emptyFoodLayout;
  rt::Ref<QmUIChildWidgetAlign> m_childWidgetAlign;
  rt::Ref<rt::GameObject> m_btnEmptyAll;
  std::vector<std::shared_ptr<QmUILayoutItem>> m_layoutItems;
  std::vector<CDFoodEmptySlot> m_foodEmptySlots;
  int64_t m_totalHeartCount = 0;

  void ShowFoodEmptyList(int64_t focusFieldObjUniqueKey);
  void UpdateScrollView(int64_t focusFieldObjUniqueKey, bool bShowFirstTime, bool bShowPosSave);
  void UpdateComission();
  // The answer's rewards: one plate's row plays its own; key 0 flies them from the clear-all button.
  void PlayRewardAction(const PutAwayEmptyPlateListRes& res, int64_t fieldObjectUniqueKey);
  void OnClickAllClear();
  void OnClickRenewList();
  void RequestAllClear();

  // What a clear-all answer pays beyond the wallet and inventory as they stand (before it is applied).
  static std::vector<RewardActionInfo> RewardsOf(const PutAwayEmptyPlateListRes& res, rt::GameObject* from);
  // New inventory slots `amount` more of an item takes, `stacked` already in a stack that can take
  // more (none: -1), `maxStack` a stack's limit.
  static int32_t NewSlotsFor(int32_t amount, int32_t stacked, int32_t maxStack);

 protected:
  void OnShowBefore() override;
  void OnHideAfter() override;

 private:
  // The plates that can be cleared now: in the field and standing where they may.
  std::vector<const CDFoodEmptySlot*> ClearablePlates() const;
  // The plate requests (CDPlates), heard from when the window is made.
  rt::ScopedConnection m_listShown, m_platesCleared;
};

class QmUIWindowFoodEatFriendList : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowFoodEatFriendList);
  rt::Ref<QmUILayoutScrollView> m_friendsLayout;
  rt::Ref<rt::GameObject> m_friendCountLabel;  // its label shows the eater count
  rt::Ref<QmUIChildWidgetAlign> m_childWidgetAlign;
  std::vector<std::shared_ptr<QmUILayoutItem>> m_layoutItems;

  void ShowFoodEatFriendList(const std::vector<CDFoodEaterSlot>& eatFriendList);
  // Redraws the rows of a player just blocked.
  void RefreshBlockUser(const std::string& blockPlayerID);

 protected:
  void OnHideBefore() override;
};
