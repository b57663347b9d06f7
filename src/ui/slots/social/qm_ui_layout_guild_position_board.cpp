/*
 * Writes one guild position record into a list row when the row is spawned, then compares it with
 * the current user's profile to decide the marking. The row stores nothing itself and leaves its
 * widgets alone when the draw data is missing or of another type.
 */
#include "ui/slots/social/qm_ui_layout_guild_position_board.h"

#include "context/client_data.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "context/util/qm_util_widget_kit.h"
#include "foundation/util/qm_util_widgets.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"

RT_RECORD(QmUILayoutGuildPositionBoard, QmUILayoutDrawItem, RT_FIELD(m_PosName), RT_FIELD(m_Desc1), RT_FIELD(m_Desc2),
          RT_FIELD(m_UserDPoint), RT_FIELD(m_UserMark), RT_FIELD(m_UserLevelMarking))
RT_COMPONENT(QmUILayoutGuildPositionBoard)

eQmLayoutSpawnResult QmUILayoutGuildPositionBoard::OnSpawnedDrawItem(QmUILayoutItem* ownerItem) {
  const eQmLayoutSpawnResult result = QmUILayoutDrawItem::OnSpawnedDrawItem(ownerItem);
  auto data = OwnerDrawData();
  if (!data || typeid(*data) != typeid(GuildPositionInfoListSlotData)) return result;
  // Refers to the pointer inside the draw data, which data keeps alive. That pointer may itself be
  // null, hence the next check.
  const auto& info = std::static_pointer_cast<GuildPositionInfoListSlotData>(data)->m_GuildPositionInfo;
  if (!info) return result;
  QmUtil::SetLabelText(m_PosName.Get(), info->PostionName());
  QmUtil::SetLabelText(m_Desc1.Get(), info->Desc1());
  QmUtil::SetLabelText(m_Desc2.Get(), info->Desc2());
  QmUtil::SetLabelText(m_UserDPoint.Get(), std::to_string(info->UserDPoint()));
  if (m_UserMark) QmUtil::SetSpriteInfo(m_UserMark.Get(), Quenmar::GameData::Type_AtlasType::UIATLAS, info->Icon());
  CDUser* user = ClientData::MyUser();
  // Set either way, so a reused row loses an earlier marking. With the player at position 3, the
  // row with PositionID 3 shows it and the row with 4 hides it; without a user or profile it is
  // hidden.
  QmUtil::SetActive(m_UserLevelMarking.Get(), user && user->Profile && user->Profile->GuildPosition() == info->PositionID());
  return result;
}
