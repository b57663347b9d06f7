/*
 * Declares a list row and the record behind it: the record copies the player's fields out of the
 * network message when built, and the row reads them on spawn and on click.
 */
#pragma once
// A player of the sympathy list (who loved or shared an article, or loved a comment).

#include <memory>
#include <string>

#include "network/messages/social_records.h"
#include "ui_base/kit/qm_ui_layout.h"
#include "ui_base/kit/qm_ui_layout_nodes.h"

class QmUIUrlImageLoader;
namespace rt::ui {
class UILabel;
}

class QmUILayoutTimelineSympthUserSlot : public QmUILayoutDrawItem {
 public:
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }
  RT_DESCRIBED(QmUILayoutTimelineSympthUserSlot);
  class SlotData : public QmUILayoutItem::DrawData {
   public:
    // Absent optional fields become empty strings, so readers test for "" instead of a missing
    // value. The second argument has no effect.
    SlotData(const BriefPlayer& player, int32_t /*unused*/)
        : playerId(player.playerId.value_or("")),
          nickname(player.nickname.value_or("")),
          profileUrl(player.profileUrl.value_or("")),
          level(player.level) {}
    std::string playerId, nickname, profileUrl;
    int32_t level = 0;
  };
  // These are the labels on the row; the texts of the same names sit in SlotData.
  rt::Ref<rt::ui::UILabel> nickname, level;
  rt::Ref<QmUIUrlImageLoader> photo;
  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* ownerItem) override;
  void OnClick() override;
};
