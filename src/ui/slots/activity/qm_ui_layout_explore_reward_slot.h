#pragma once
// The expeditions' plain reward row (the air balloon's and its voyage twin): a count, an item
// name and a receive button. No list fills it: its record carries nothing, so a spawn leaves the
// labels as they are and the button asks for nothing.

#include <any>
#include <memory>
#include <string_view>

#include "ui_base/kit/qm_ui_layout.h"

namespace rt::ui {
class UILabel;
}  // namespace rt::ui

class QmUILayoutExploreRewardSlot : public QmUILayoutDrawItem {
 public:
  RT_DESCRIBED(QmUILayoutExploreRewardSlot);
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }

  class SlotData : public QmUILayoutItem::DrawData {};

  rt::Ref<rt::ui::UILabel> m_countLabel, m_itemName;
  rt::Ref<rt::GameObject> m_btnReceive;

  void OnButton_Receive() {}

  bool OnMessage(std::string_view name, const std::any& arg) override;
  bool HandlesMessage(std::string_view name) const override;
};

class QmUILayoutVoyExploreRewardSlot : public QmUILayoutExploreRewardSlot {
 public:
  RT_DESCRIBED(QmUILayoutVoyExploreRewardSlot);
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }

  class SlotData : public QmUILayoutItem::DrawData {};
};
