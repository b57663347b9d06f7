#pragma once
// The state tab rows of the air-balloon main window: one reward kind of the season (expedition
// count, develop, ranking) with its NPC, text, button and a mark when the reward can be taken.
// The voyage copy runs the same code on the same air-balloon table and context.

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/base/signal.h"
#include "ui_base/kit/qm_ui_layout.h"

namespace Quenmar::GameData {
class DBC_HabRewardDesc;
}
namespace rt::ui {
class UILabel;
class UISprite;
}  // namespace rt::ui
class QmObjectHandler;

class QmUILayoutExploreStateSlot : public QmUILayoutDrawItem {
 public:
  RT_DESCRIBED(QmUILayoutExploreStateSlot);
  // Copied by description, so a pooled copy's references point into the copy.
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }

  // The air-balloon context's DisplayStateRewardType.
  enum class eCriterialType : int32_t { Count_Reward = 0, Develop_Reward = 1, Ranking_Reward = 2, Max = 3 };

  class SlotData : public QmUILayoutItem::DrawData {
   public:
    SlotData(const Quenmar::GameData::DBC_HabRewardDesc* reward, std::string developItemName = {})
        : m_habReward(reward), m_developItemName(std::move(developItemName)) {}
    const Quenmar::GameData::DBC_HabRewardDesc* m_habReward = nullptr;
    std::string m_developItemName;
    // Max for an unknown reward type or no table row.
    eCriterialType criterialType() const;
  };

  rt::Ref<rt::ui::UILabel> m_petNameLabel, m_descLabel, m_pioneerRewardItemName, m_rewardTitle, m_buttonLabel,
      m_buttonDisableLabel;
  rt::Ref<rt::GameObject> m_btnCountReward, m_btnDisable;
  rt::Ref<rt::ui::UISprite> m_noticeIcon;
  // The view of the reward's NPC.
  rt::Ref<QmObjectHandler> m_petHandler;
  const Quenmar::GameData::DBC_HabRewardDesc* m_reward = nullptr;

  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* owner) override;
  // Called again by the main window whenever a reward may have become available.
  void UpdateNotice();
  void OnButton_Click();
  // The count-reward row's button, told to the air-balloon window that lists the row while it
  // shows (it opens its count-reward popup).
  static rt::Sink<void()> OnShowCountReward();

  bool OnMessage(std::string_view name, const std::any& arg) override;
  bool HandlesMessage(std::string_view name) const override;

 protected:
  void Fill(const SlotData& data);

 private:
  void ShowNpc(int32_t npcId);
};

class QmUILayoutVoyExploreStateSlot : public QmUILayoutExploreStateSlot {
 public:
  RT_DESCRIBED(QmUILayoutVoyExploreStateSlot);
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }

  class SlotData : public QmUILayoutExploreStateSlot::SlotData {
   public:
    using QmUILayoutExploreStateSlot::SlotData::SlotData;
  };

  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* owner) override;
};
