#pragma once
// What the monthly and the returning-player login bonus rows share: one day's reward, as a model,
// an item icon with its dye layers, a currency icon or an NPC, and its amount.

#include <cstdint>
#include <memory>
#include <string>

#include "ui_base/kit/qm_ui_layout.h"

namespace Quenmar::GameData {
enum class Type_AtlasType : int32_t;
}
namespace rt::ui {
class UILabel;
class UISprite;
}  // namespace rt::ui
class CDLoginBonusRewardInfo;
class QmUISubState;

class QmUILayoutLoginBonusSlot : public QmUILayoutDrawItem {
 public:
  RT_DESCRIBED(QmUILayoutLoginBonusSlot);
  // Copied by description, so a pooled copy's references point into the copy.
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }

  rt::Ref<rt::GameObject> m_CompleteObject;  // left to the visual states
  rt::Ref<rt::ui::UILabel> m_DailyLabel;
  rt::Ref<rt::ui::UILabel> m_RewardAmountLabel;
  rt::Ref<rt::ui::UILabel> m_RewardPriceLabel;
  rt::Ref<rt::ui::UISprite> m_RewardPriceIcon;
  rt::Ref<rt::ui::UISprite> m_RewardIcon;
  rt::Ref<rt::ui::UISprite> m_RewardIconColorA;
  rt::Ref<rt::ui::UISprite> m_RewardIconColorB;
  rt::Ref<rt::ui::UISprite> m_RewardNpcIcon;
  rt::Ref<rt::GameObject> m_IconGroup;
  rt::Ref<rt::GameObject> m_NpcGroup;
  rt::Ref<rt::GameObject> m_RareEffectObject;
  rt::Ref<rt::Component> m_ObjectHandler;
  rt::Ref<QmUISubState> m_SubState;

  // One calendar day's record: its reward and the player's day of the calendar.
  class DaySlotData : public QmUILayoutItem::DrawData {
   public:
    DaySlotData(std::shared_ptr<CDLoginBonusRewardInfo> reward, int32_t dayNum)
        : m_RewardInfo(std::move(reward)), m_DayNum(dayNum) {}
    const std::shared_ptr<CDLoginBonusRewardInfo>& reward() const { return m_RewardInfo; }
    int32_t dayNum() const { return m_DayNum; }
    std::shared_ptr<CDLoginBonusRewardInfo> m_RewardInfo;
    int32_t m_DayNum = 0;
  };

  void OnDespawnedDrawItem() override;
  // Nothing without a sprite; the sprite shows exactly when the name is not empty.
  static void SetSprite(rt::ui::UISprite* sprite, Quenmar::GameData::Type_AtlasType atlas, const std::string& name);

 protected:
  // The day label's format ("Day {0}" or "{0}").
  virtual const char* DayFormat() const { return "{0}"; }
  void SetSlotData(const CDLoginBonusRewardInfo& reward);
  void ApplyState(int32_t subState, const CDLoginBonusRewardInfo& reward, int32_t dayNum);
  // A calendar's row of record `Data` spawned: its reward filled and the state `stateOf` gives
  // (from the record, the reward's day and the player's day) applied.
  template <class Data, class StateOf>
  eQmLayoutSpawnResult SpawnDay(QmUILayoutItem* owner, StateOf stateOf);
  void RemoveModel();
};

// One day of the monthly login bonus calendar.
class QmUILayoutLoginBonusMonthlySlot : public QmUILayoutLoginBonusSlot {
 public:
  RT_DESCRIBED(QmUILayoutLoginBonusMonthlySlot);
  // Copied by description, so a pooled copy's references point into the copy.
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }

  class RewardSlotData : public DaySlotData {
   public:
    using DaySlotData::DaySlotData;
  };

  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* owner) override;

 protected:
  const char* DayFormat() const override { return "Day {0}"; }
};

// One day of the returning player's login bonus.
class QmUILayoutLoginBonusRetentionSlot : public QmUILayoutLoginBonusSlot {
 public:
  RT_DESCRIBED(QmUILayoutLoginBonusRetentionSlot);
  // Copied by description, so a pooled copy's references point into the copy.
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }

  class RewardSlotData : public DaySlotData {
   public:
    using DaySlotData::DaySlotData;
    bool isShowTodayEffect() const { return m_IsShowTodayEffect; }
    void SetisShowTodayEffect(bool value) { m_IsShowTodayEffect = value; }
    bool m_IsShowTodayEffect = false;
  };

  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* owner) override;
};
