#pragma once
// The reward tab rows of the expedition ranking popups: one ranking band with up to six item
// rewards. The voyage twin reads the voyage's season reward table.

#include <cstdint>
#include <string>
#include <memory>
#include <vector>

#include "ui_base/kit/qm_ui_layout.h"

namespace Quenmar::GameData {
class DBC_HabSeasonReward;
class DBC_VoySeasonReward;
}  // namespace Quenmar::GameData
namespace rt::ui {
class UILabel;
class UIPanel;
}  // namespace rt::ui
class QmUIBaseItemSlotInfo;

class QmUILayoutExploreRewardInfoSlot : public QmUILayoutDrawItem {
 public:
  RT_DESCRIBED(QmUILayoutExploreRewardInfoSlot);
  // Copied by description, so a pooled copy's references point into the copy.
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }
  static constexpr int ItemSlotCount = 6;

  class SlotData : public QmUILayoutItem::DrawData {
   public:
    SlotData(const Quenmar::GameData::DBC_HabSeasonReward* reward, rt::ui::UIPanel* rect)
        : m_dbcSeasonReward(reward), m_rect(rect) {}
    const Quenmar::GameData::DBC_HabSeasonReward* m_dbcSeasonReward = nullptr;
    rt::Ref<rt::ui::UIPanel> m_rect;
  };

  rt::Ref<rt::ui::UILabel> m_rankingLabel;
  std::vector<rt::Ref<QmUIBaseItemSlotInfo>> m_itemSlots;
  std::vector<rt::Ref<rt::Component>> m_objectHandler;
  rt::Ref<rt::ui::UIPanel> m_parentRect;
  // The shown reward's items and counts (copies of the table row's lists).
  std::vector<int32_t> m_itemIds, m_itemCounts;

  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* owner) override;
  void ShowItemInfo(int index);
  void OnButton_Item01() { ShowItemInfo(0); }
  void OnButton_Item02() { ShowItemInfo(1); }
  void OnButton_Item03() { ShowItemInfo(2); }
  void OnButton_Item04() { ShowItemInfo(3); }
  void OnButton_Item05() { ShowItemInfo(4); }
  void OnButton_Item06() { ShowItemInfo(5); }

  bool OnMessage(std::string_view name, const std::any& arg) override;
  bool HandlesMessage(std::string_view name) const override;

 protected:
  void Fill(const std::string& desc, const std::vector<int32_t>& ids, const std::vector<int32_t>& counts,
            rt::ui::UIPanel* rect);
};

class QmUILayoutVoyExploreRewardInfoSlot : public QmUILayoutExploreRewardInfoSlot {
 public:
  RT_DESCRIBED(QmUILayoutVoyExploreRewardInfoSlot);
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }

  class SlotData : public QmUILayoutItem::DrawData {
   public:
    SlotData(const Quenmar::GameData::DBC_VoySeasonReward* reward, rt::ui::UIPanel* rect)
        : m_dbcSeasonReward(reward), m_rect(rect) {}
    const Quenmar::GameData::DBC_VoySeasonReward* m_dbcSeasonReward = nullptr;
    rt::Ref<rt::ui::UIPanel> m_rect;
  };

  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* owner) override;
};
