#pragma once
// The count-reward rows of the expedition popups: a reward for a number of expeditions in the
// season, with its item, and received, receivable or not-yet states. The air balloon's row and
// its voyage twin differ only in the season reward table and the popup that asks for the reward.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/base/signal.h"
#include "ui_base/kit/qm_ui_layout.h"

namespace Quenmar::GameData {
class DBC_HabSeasonReward;
class DBC_VoySeasonReward;
}  // namespace Quenmar::GameData
namespace rt::ui {
class UILabel;
class UISprite;
}  // namespace rt::ui
class QmUIBaseItemSlotInfo;

// The expedition families: the air balloon (pets) and the voyage (avatars).
enum class eQmSlotExpeditionFamily : int32_t { AirBalloon = 0, Voyage = 1 };

class QmUILayoutExploreCountRewardSlot : public QmUILayoutDrawItem {
 public:
  RT_DESCRIBED(QmUILayoutExploreCountRewardSlot);
  // Copied by description, so a pooled copy's references point into the copy.
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }

  enum class Reward_State : int32_t { Received = 0, isAbleReceive = 1, disable = 2, Max = 3 };

  class SlotData : public QmUILayoutItem::DrawData {
   public:
    SlotData(const Quenmar::GameData::DBC_HabSeasonReward* reward, Reward_State state) : m_reward(reward), m_state(state) {}
    const Quenmar::GameData::DBC_HabSeasonReward* m_reward = nullptr;
    Reward_State m_state = Reward_State::disable;
  };

  rt::Ref<rt::ui::UILabel> m_titleLabel, m_descLabel;
  rt::Ref<rt::ui::UISprite> m_clearIcon;
  rt::Ref<rt::GameObject> m_btnReceive, m_btnDisable;
  rt::Ref<rt::ui::UILabel> m_btnTitle;
  rt::Ref<QmUIBaseItemSlotInfo> m_baseItem;
  rt::Ref<rt::Component> m_objHandler;
  int32_t m_index = 0;  // not read by the row
  Reward_State m_state = Reward_State::disable;

  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* owner) override;
  void UpdateButtonState();
  void OnButton_Receive();
  // A receive button, told to the shown count-reward popup of the row's family, which keeps a
  // handle of the widget the fly-outs start from (never the pooled row) and asks for the reward.
  static rt::Sink<void(eQmSlotExpeditionFamily family, rt::Ref<rt::GameObject> flyFrom)> OnReceive();

  bool OnMessage(std::string_view name, const std::any& arg) override;
  bool HandlesMessage(std::string_view name) const override;

 protected:
  // What both families' reward rows hold.
  struct RewardView {
    int64_t criteria = 0;
    const std::vector<int32_t>* itemIds = nullptr;
    std::string desc;
  };
  void Fill(const RewardView& reward, Reward_State state);
  virtual eQmSlotExpeditionFamily Family() const { return eQmSlotExpeditionFamily::AirBalloon; }
};

class QmUILayoutVoyExploreCountRewardSlot : public QmUILayoutExploreCountRewardSlot {
 public:
  RT_DESCRIBED(QmUILayoutVoyExploreCountRewardSlot);
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }

  class SlotData : public QmUILayoutItem::DrawData {
   public:
    SlotData(const Quenmar::GameData::DBC_VoySeasonReward* reward, Reward_State state) : m_reward(reward), m_state(state) {}
    const Quenmar::GameData::DBC_VoySeasonReward* m_reward = nullptr;
    Reward_State m_state = Reward_State::disable;
  };

  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* owner) override;

 protected:
  eQmSlotExpeditionFamily Family() const override { return eQmSlotExpeditionFamily::Voyage; }
};
