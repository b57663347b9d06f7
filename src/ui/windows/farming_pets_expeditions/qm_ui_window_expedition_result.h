#pragma once
// The expedition result popup: what a completed expedition (its first reward item), a develop
// reward or a ranking reward gave, shown with the player's avatar. Confirming flies the rewards
// to the HUD. The voyage popup is the same over the voyage's reward table. Each hears the result
// asks of its expedition context for its whole life and shows itself.
//
// A ranking reward's wallet is already the server's when the popup shows (the reply stores it);
// the popup freezes the HUD counters the reward raises and releases them however it closes, so
// they count up under the fly-outs on confirmation and never stay frozen.

#include <array>
#include <cstdint>
#include <vector>

#include "context/expedition/cd_expedition.h"
#include "network/messages/shared_records.h"
#include "runtime/base/signal.h"
#include "ui_base/framework/qm_ui_window.h"

namespace rt {
class Transform;
}
namespace rt::ui {
class UILabel;
}
class QmObjectHandler;
class QmUIBaseItemSlotInfo;
class QmUIChildWidgetAlign;

class QmUIWindowExploreResultPopup : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowExploreResultPopup);
  QmUIWindowExploreResultPopup();

  using CompleteType = QmExpeditionResult::Type;
  static constexpr int32_t SlotCount = 6;

  rt::Ref<rt::ui::UILabel> m_titleLabel, m_subTitleLabel, m_rewardDescLabel;
  rt::Ref<rt::GameObject> m_levelRewardWidget;
  rt::Ref<QmUIBaseItemSlotInfo> m_baseItemInfo;
  rt::Ref<QmObjectHandler> m_lvRewardObjHandler;
  rt::Ref<rt::GameObject> m_itemRewardWidget;
  std::vector<rt::Ref<QmUIBaseItemSlotInfo>> m_itemSlots;
  std::vector<rt::Ref<QmObjectHandler>> m_objectSlot;
  std::vector<rt::Ref<rt::Transform>> m_tooltipTrans;
  rt::Ref<QmUIChildWidgetAlign> m_widgetAlign;
  rt::Ref<QmObjectHandler> m_myCharHandler;

  // The completion's reward: the expedition's first item and its count.
  void CompleteExplore(int32_t itemId, int32_t itemCount);
  // The develop reward row's first item.
  void CompletePioneer(int32_t seasonDevelopRewardId);
  // The ranking reward row's items; the difference and the new wallet feed the money fly-outs.
  void CompleteSeason(int32_t seasonRewardId, const UserMoney* adjustValue, const UserMoney* currentValue);

  void OnClick_Slot01() { OnShowNameTooltip(0); }
  void OnClick_Slot02() { OnShowNameTooltip(1); }
  void OnClick_Slot03() { OnShowNameTooltip(2); }
  void OnClick_Slot04() { OnShowNameTooltip(3); }
  void OnClick_Slot05() { OnShowNameTooltip(4); }
  void OnClick_Slot06() { OnShowNameTooltip(5); }
  void OnButton_Confirm();

  CompleteType type() const { return m_type; }
  int32_t itemId() const { return m_itemId; }
  int32_t itemCount() const { return m_itemCount; }

 protected:
  // The reward row's items (none without the row).
  struct RewardItems {
    bool found = false;
    std::vector<int32_t> ids, counts;
  };
  virtual RewardItems SeasonRewardItems(int32_t rewardId) const;
  virtual CDExpeditionBase& Expedition() const;

  void OnAwakeUI() override;
  void OnShowAfter() override;
  void OnHideAfter() override;

 private:
  void ShowResult(const QmExpeditionResult& result);
  void SetRewardType(CompleteType type);
  void ShowLevelReward(int32_t itemId);
  void ShowSeasonItems(const RewardItems& items);
  void OnShowNameTooltip(int32_t idx);
  void FlyOut(int32_t itemId, int32_t count, rt::GameObject* from, int32_t& index) const;
  void ReleaseHud();

  CompleteType m_type = CompleteType::Max;
  int32_t m_itemId = 0, m_itemCount = 0;
  int32_t m_seasonRewardId = 0;
  UserMoney m_adjustValue, m_currentValue;
  bool hudFrozen_ = false;
  rt::ScopedConnection m_resultAsked;
};

class QmUIWindowVoyExploreResultPopup : public QmUIWindowExploreResultPopup {
 public:
  RT_DESCRIBED(QmUIWindowVoyExploreResultPopup);

 protected:
  RewardItems SeasonRewardItems(int32_t rewardId) const override;
  CDExpeditionBase& Expedition() const override;
};
