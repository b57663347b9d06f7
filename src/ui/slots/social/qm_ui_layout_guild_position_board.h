#pragma once
// A guild position on the position board: name, both descriptions, the points it needs and its
// mark; the player's own position is marked.

#include <memory>

#include "context/guild/cd_guild_office.h"
#include "ui_base/kit/qm_ui_layout.h"
#include "ui_base/kit/qm_ui_layout_nodes.h"

namespace rt::ui {
class UILabel;
class UISprite;
}  // namespace rt::ui

class QmUILayoutGuildPositionBoard : public QmUILayoutDrawItem {
 public:
  // Copied through its description, so a pooled copy's references point into the copy.
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }
  RT_DESCRIBED(QmUILayoutGuildPositionBoard);
  class GuildPositionInfoListSlotData : public QmUILayoutItem::DrawData {
   public:
    explicit GuildPositionInfoListSlotData(std::shared_ptr<CDGuildPositionBoardInfo> info)
        : m_GuildPositionInfo(std::move(info)) {}
    std::shared_ptr<CDGuildPositionBoardInfo> m_GuildPositionInfo;
  };
  rt::Ref<rt::ui::UILabel> m_PosName, m_Desc1, m_Desc2, m_UserDPoint;
  rt::Ref<rt::ui::UISprite> m_UserMark;
  rt::Ref<rt::GameObject> m_UserLevelMarking;
  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* ownerItem) override;
};
