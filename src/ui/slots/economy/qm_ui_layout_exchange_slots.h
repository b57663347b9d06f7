#pragma once
// The rows of the exchange machine and the guild donation office: an owned item in the shared
// item picker (a tap makes it the item of whichever of the two opened the picker, then closes the
// picker) and a reward of the chosen item in the machine's reward list (a tap names the reward).

#include <memory>
#include <optional>

#include "context/exchange/cd_exchange_item.h"
#include "runtime/base/signal.h"
#include "ui_base/kit/qm_ui_layout.h"

class QmUIItemIcon;
class QmUIItemAmount;
class QmUICustomColorInfo;
namespace rt::ui {
class UILabel;
}

class QmUILayoutExchangeItemSlot : public QmUILayoutDrawItem {
 public:
  RT_DESCRIBED(QmUILayoutExchangeItemSlot);
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }

  class ItemSlotData : public QmUILayoutItem::DrawData {
   public:
    explicit ItemSlotData(QmExchangeData data) : m_ExchangeData(data) {}
    QmExchangeData m_ExchangeData;
  };

  rt::Ref<QmUIItemIcon> m_item;
  rt::Ref<rt::ui::UILabel> m_AmountLabel;
  rt::Ref<rt::GameObject> m_FreeUseSlot;
  rt::Ref<QmUICustomColorInfo> m_CustomColor;
  std::optional<QmExchangeData> m_data;  // the entry shown; none once cleared

  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* ownerItem) override;
  void OnDespawnedDrawItem() override;
  void UpdateSlotInfo(QmUILayoutItem* owner);
  void OnButton_SelectExchangeItem();
  // Told to the picker that lists the row while it shows, after the choice is in its context
  // (and only while the window it was chosen for exists): the guild office's donation item, the
  // exchange machine's item.
  static rt::Sink<void()> OnDonationChosen();
  static rt::Sink<void()> OnExchangeChosen();

  bool OnMessage(std::string_view name, const std::any& arg) override;
  bool HandlesMessage(std::string_view name) const override;
};

class QmUILayoutExchangeRewardSlot : public QmUILayoutDrawItem {
 public:
  RT_DESCRIBED(QmUILayoutExchangeRewardSlot);
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }

  class ItemSlotData : public QmUILayoutItem::DrawData {
   public:
    explicit ItemSlotData(std::shared_ptr<CDExchangeReward> reward) : m_RewardData(std::move(reward)) {}
    std::shared_ptr<CDExchangeReward> m_RewardData;
  };

  rt::Ref<QmUIItemIcon> m_item;
  rt::Ref<QmUIItemAmount> m_amount;
  std::shared_ptr<CDExchangeReward> m_data;

  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* ownerItem) override;
  void OnDespawnedDrawItem() override;
  void UpdateSlotInfo(const std::shared_ptr<CDExchangeReward>& reward);
  void OnButton_Click();

  bool OnMessage(std::string_view name, const std::any& arg) override;
  bool HandlesMessage(std::string_view name) const override;
};
