/*
 * Fills the ranking rows and the voyage badge rows from their records. For a ranked player, the
 * spawn passes the record's user to Fill, which writes the widgets and keeps the user in
 * m_rankedUserInfo. A later tap on the picture works from that kept user: the player's own picture
 * raises a shared signal, another player's sends a profile request. Badge rows copy name,
 * description and icon from a grade entry and keep nothing.
 */
#include "ui/slots/activity/qm_ui_layout_explore_ranking_info_slot.h"

#include <string>

#include "context/client_data.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "foundation/task/qm_task_group.h"
#include "foundation/util/qm_util_strings.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/pets_shops/voy_grade_desc.h"
#include "network/messages/quest_messages.h"
#include "requests/qm_request.h"
#include "requests/qm_request_profile.h"
#include "runtime/base/format.h"
#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/text/markup.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/shared/qm_util_profile_image.h"
#include "ui/slots/common/qm_slot_record.h"

using namespace Quenmar::GameData;

// Lists the widget references that a described copy carries over. m_rankedUserInfo is left out
// because Fill sets it at run time. The voyage ranking row adds no fields, so its record names
// just its parent.
RT_RECORD(QmUILayoutExploreRankingInfoSlot, QmUILayoutDrawItem, RT_FIELD(m_eCount), RT_FIELD(m_ePoint),
          RT_FIELD(m_userLv), RT_FIELD(m_UserName), RT_FIELD(m_rank), RT_FIELD(m_imageLoader),
          RT_FIELD(m_defaultImage))
RT_COMPONENT(QmUILayoutExploreRankingInfoSlot)
RT_RECORD(QmUILayoutVoyExploreRankingInfoSlot, QmUILayoutExploreRankingInfoSlot)
RT_COMPONENT(QmUILayoutVoyExploreRankingInfoSlot)
RT_RECORD(QmUILayoutVoyExploreBadgeInfoSlot, QmUILayoutDrawItem, RT_FIELD(m_labelBadgeName), RT_FIELD(m_labelRanking),
          RT_FIELD(m_spriteBadgeIcon))
RT_COMPONENT(QmUILayoutVoyExploreBadgeInfoSlot)

#define QM_EXPLORE_RANKING_MESSAGES(X) X(OnButton_ProfileImage)
RT_MESSAGE_NAMES(QmExploreRankingMessages, QM_EXPLORE_RANKING_MESSAGES)
RT_REGISTER_MESSAGE_NAMES(QM_EXPLORE_RANKING_MESSAGES)

namespace {
constexpr int32_t kTextRank = 1657;
}  // namespace

eQmLayoutSpawnResult QmUILayoutExploreRankingInfoSlot::OnSpawnedDrawItem(QmUILayoutItem* owner) {
  QmUILayoutDrawItem::OnSpawnedDrawItem(owner);
  if (const auto data = QmSlotRecord::Exact<SlotData>(*this)) Fill(data->userInfo);
  return eQmLayoutSpawnResult::None;
}

// The body matches the parent's, but SlotData here means the voyage row's own nested type. The
// inherited version would look for the parent's record type and not find it.
eQmLayoutSpawnResult QmUILayoutVoyExploreRankingInfoSlot::OnSpawnedDrawItem(QmUILayoutItem* owner) {
  QmUILayoutDrawItem::OnSpawnedDrawItem(owner);
  if (const auto data = QmSlotRecord::Exact<SlotData>(*this)) Fill(data->userInfo);
  return eQmLayoutSpawnResult::None;
}

void QmUILayoutExploreRankingInfoSlot::Fill(const std::shared_ptr<RankedUserInfo>& user) {
  // Stored ahead of the null check, so a null user also disarms the picture button instead of
  // leaving the previous player behind it.
  m_rankedUserInfo = user;
  if (!user) return;
  if (m_eCount) m_eCount->SetText(QmUtil::GetComma(user->ecount));
  if (m_ePoint) m_ePoint->SetText(QmUtil::GetComma(user->epoint));
  // The rank number is followed directly by the game text, with no space between; a missing text
  // leaves the bare number.
  if (m_rank)
    m_rank->SetText(rt::Format("{0}{1}", {user->rank, QmString::Get(static_cast<Ref_GameString>(kTextRank)).value_or("")}));
  if (m_userLv) m_userLv->SetText(std::to_string(user->level));
  // A ranked player's name prints as typed.
  if (m_UserName) m_UserName->SetText(rt::ui::UIText::EscapeSymbols(user->nickname.value_or("")));
  // The picture's address passes the image gate inside the setter.
  if (m_imageLoader)
    QmUtil::SetProfileImage(user->profileUrl.value_or(""), m_imageLoader.Get(), m_defaultImage.Get(), true, true, nullptr,
                            true);
}

namespace {
// One signal serves all rows and carries no argument: a listener learns that the own picture was
// tapped, not in which row.
rt::Signal<void()> g_OwnProfile;
}  // namespace

rt::Sink<void()> QmUILayoutExploreRankingInfoSlot::OnOwnProfile() { return g_OwnProfile.GetSink(); }

void QmUILayoutExploreRankingInfoSlot::OnButton_ProfileImage() {
  if (!m_rankedUserInfo) return;
  const std::string playerId = m_rankedUserInfo->playerId.value_or("");
  const CDUser* user = ClientData::MyUser();
  // Stays empty while there is no user, no profile or no user id.
  const std::string own = user && user->Profile ? user->Profile->UserID().value_or("") : std::string();
  // The empty check matters: with no own id known and a ranked player without an id, "" == ""
  // would pass for the player's own row.
  if (!own.empty() && playerId == own) {
    g_OwnProfile.Raise();
    return;
  }
  QmRequest::Request("QmRequest._GetUserProfile",
                     QmRequestProfile::_GetUserProfile(playerId, m_rankedUserInfo->nickname.value_or("")));
}

bool QmUILayoutExploreRankingInfoSlot::OnMessage(std::string_view name, const std::any& arg) {
  if (name == QmExploreRankingMessages::OnButton_ProfileImage) {
    OnButton_ProfileImage();
    return true;
  }
  return QmUILayoutDrawItem::OnMessage(name, arg);
}

// Has to name the same messages as OnMessage; a button added to one needs adding to the other.
bool QmUILayoutExploreRankingInfoSlot::HandlesMessage(std::string_view name) const {
  return name == QmExploreRankingMessages::OnButton_ProfileImage || QmUILayoutDrawItem::HandlesMessage(name);
}

eQmLayoutSpawnResult QmUILayoutVoyExploreBadgeInfoSlot::OnSpawnedDrawItem(QmUILayoutItem* owner) {
  QmUILayoutDrawItem::OnSpawnedDrawItem(owner);
  const auto data = QmSlotRecord::Exact<SlotData>(*this);
  if (!data || !data->dbGradeDesc) return eQmLayoutSpawnResult::None;
  if (m_labelBadgeName) m_labelBadgeName->SetText(data->dbGradeDesc->Name());
  // Despite the label's name, this shows the grade's description text, not a computed rank.
  if (m_labelRanking) m_labelRanking->SetText(data->dbGradeDesc->Desc());
  if (m_spriteBadgeIcon) m_spriteBadgeIcon->SetSpriteName(data->dbGradeDesc->IconId());
  return eQmLayoutSpawnResult::None;
}
