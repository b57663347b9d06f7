/*
 * Shows one guild in a join list and lets the player ask to join it or cancel that request. On
 * spawn the row copies the guild's id and member counts from its data, writes the labels and
 * thumbnail, and then lets UpdateButtonState pick a button. Presses come in as message names and
 * go out through two signals shared by all rows, carrying the guild id; listeners subscribe
 * through OnJoin and OnCancel.
 */
#include "ui/slots/social/qm_ui_layout_guild_join_slot.h"

#include "context/client_data.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "foundation/util/qm_util_crash.h"
#include "foundation/util/qm_util_widgets.h"
#include "gamedata/pets_shops/guild_level_table.h"
#include "runtime/base/format.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/text/markup.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/shared/qm_ui_url_image_loader.h"
#include "ui/slots/common/qm_slot_photo.h"

// The thumbnail is not in this list, so OnSpawnedDrawItem looks it up by its child name.
RT_RECORD(QmUILayoutGuildJoinSlot, QmUILayoutDrawItem, RT_FIELD(m_guildLevel), RT_FIELD(m_guildName),
          RT_FIELD(m_guildMasterName), RT_FIELD(m_guildCount), RT_FIELD(m_guildIntroduce), RT_FIELD(m_btnJoin),
          RT_FIELD(m_btnCancel), RT_FIELD(m_btnDisable), RT_FIELD(m_DefaultProfileSprite))
RT_COMPONENT(QmUILayoutGuildJoinSlot)

#define QM_GUILD_JOIN_METHODS(X) X(OnButton_RequestGuildJoin) X(OnButton_RequestCancel) X(OnButton_RequestDisable)
RT_MESSAGE_NAMES(QmGuildJoinMessages, QM_GUILD_JOIN_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_GUILD_JOIN_METHODS)

namespace {
constexpr int32_t kGuildStateRequestJoin = 1;
std::string Str(const std::optional<std::string>& t) { return t.value_or(""); }
// For text written by players: markup symbols are escaped so they show as typed.
std::string Plain(const std::optional<std::string>& t) { return rt::ui::UIText::EscapeSymbols(t.value_or("")); }
}  // namespace

// A level without a table row gives 0, and any guild of such a level then counts as full.
int32_t QmUILayoutGuildJoinSlot::MemberCap(int32_t level) {
  const auto* row = Quenmar::GameData::DBC_GuildLevelTable::GetData(level, false);
  return row ? row->Member() : 0;
}

QmUILayoutGuildJoinSlot::SlotData::SlotData(std::shared_ptr<GuildProfile> guild) : m_guildInfo(std::move(guild)) {
  // Fullness is settled once, when the data is made: 30 of 30 is full, and so is 31 of 30. Later
  // changes to the profile do not alter it.
  if (m_guildInfo) isMaxMember = m_guildInfo->memberCount >= MemberCap(m_guildInfo->level);
}

bool QmUILayoutGuildJoinSlot::HandlesMessage(std::string_view name) const {
#define QM_GJ_NAME_(N) if (name == QmGuildJoinMessages::N) return true;
  QM_GUILD_JOIN_METHODS(QM_GJ_NAME_)
#undef QM_GJ_NAME_
  return QmUILayoutDrawItem::HandlesMessage(name);
}

bool QmUILayoutGuildJoinSlot::OnMessage(std::string_view name, const std::any& arg) {
#define QM_GJ_CALL_(N)                   \
  if (name == QmGuildJoinMessages::N) { \
    N();                                 \
    return true;                         \
  }
  // Uses the same macro list as HandlesMessage, so the names announced and the methods called stay
  // in step.
  QM_GUILD_JOIN_METHODS(QM_GJ_CALL_)
#undef QM_GJ_CALL_
  return QmUILayoutDrawItem::OnMessage(name, arg);
}

eQmLayoutSpawnResult QmUILayoutGuildJoinSlot::OnSpawnedDrawItem(QmUILayoutItem* ownerItem) {
  const eQmLayoutSpawnResult result = QmUILayoutDrawItem::OnSpawnedDrawItem(ownerItem);
  QmSlotPhoto::ChildLoader(m_imgThumbnail, *GetGameObject(), "m_imgThumbnail");
  auto data = OwnerDrawData();
  // Only an exact SlotData is accepted; anything else leaves the row without a guild.
  m_slotData = data && typeid(*data) == typeid(SlotData) ? std::static_pointer_cast<SlotData>(data) : nullptr;
  m_guild = m_slotData ? m_slotData->m_guildInfo : nullptr;
  // The id is cleared so that a reused row does not keep the previous guild's, and with m_guild
  // null the join and cancel handlers do nothing.
  if (!m_guild) {
    m_guildID.clear();
    return result;
  }
  m_guildID = Str(m_guild->id);
  m_guildMemberCount = m_guild->memberCount;
  m_guildMaxCount = MemberCap(m_guild->level);
  QmUtil::SetLabelText(m_guildName.Get(), Plain(m_guild->name));
  QmUtil::SetLabelText(m_guildIntroduce.Get(), Plain(m_guild->desc));
  QmUtil::SetLabelText(m_guildMasterName.Get(), Plain(m_guild->masterNickName));
  QmUtil::SetLabelText(m_guildLevel.Get(), rt::Format("LV {0}", {m_guild->level}));
  QmUtil::SetLabelText(m_guildCount.Get(), rt::Format("{0}/{1}", {m_guildMemberCount, m_guildMaxCount}));
  QmSlotPhoto::ShowThumb(m_imgThumbnail.Get(), Str(m_guild->markUrl), m_DefaultProfileSprite.Get());
  // Has to follow the count label, which it may overwrite for a guild above its cap.
  UpdateButtonState();
  return result;
}

void QmUILayoutGuildJoinSlot::OnDespawnedDrawItem() {
  QmUILayoutDrawItem::OnDespawnedDrawItem();
  // Lets go of the thumbnail so the row can be reused for another guild.
  QmSlotPhoto::Release(m_imgThumbnail.Get());
}

// Hides all three buttons, then shows at most one: cancel for a pending request to this guild,
// disable for a full guild, otherwise join.
void QmUILayoutGuildJoinSlot::UpdateButtonState() {
  for (auto* b : {m_btnJoin.Get(), m_btnCancel.Get(), m_btnDisable.Get()}) QmUtil::SetActive(b, false);
  if (!m_guild) return;
  CDUser* user = ClientData::MyUser();
  const CDProfile* profile = user ? user->Profile.get() : nullptr;
  if (profile && profile->GuildState() == kGuildStateRequestJoin) {
    const std::string pending = profile->GuildID().value_or("");
    // With either id missing the two cannot be compared, so the problem is reported and the row
    // shows no button. If both are missing, the reason names both.
    if (pending.empty() || m_guildID.empty()) {
      std::string reason;
      if (pending.empty()) reason = "requestGuildID is null or empty";
      if (m_guildID.empty()) reason += std::string(reason.empty() ? "" : " ") + "SlotData.guildID is null or empty";
      QmUtil::Fabric_Exception("[QmUILayoutGuildJoinSlot.UpdateButtonState]", reason, 0);
      return;
    }
    // Cancel wins over the full check, so a request can still be withdrawn after the guild fills
    // up. A request pending at another guild falls through to the checks below.
    if (pending == m_guildID) {
      QmUtil::SetActive(m_btnCancel.Get(), true);
      return;
    }
  }
  if (m_slotData && m_slotData->isMaxMember) {
    QmUtil::SetActive(m_btnDisable.Get(), true);
    // A count that differs from the cap is shown as the cap: 32 members with a cap of 30 reads
    // "30/30".
    if (m_guildMemberCount != m_guildMaxCount)
      QmUtil::SetLabelText(m_guildCount.Get(), rt::Format("{0}/{1}", {m_guildMaxCount, m_guildMaxCount}));
    return;
  }
  QmUtil::SetActive(m_btnJoin.Get(), true);
}

namespace {
// These belong to the file and not to a row, so one subscription hears the presses of every row,
// and the id tells which guild was meant.
rt::Signal<void(const std::string&)> g_Join;
rt::Signal<void(const std::string&)> g_Cancel;
}  // namespace

// Hands out only the sink, so outside code can subscribe while raising stays in this file.
rt::Sink<void(const std::string&)> QmUILayoutGuildJoinSlot::OnJoin() { return g_Join.GetSink(); }
rt::Sink<void(const std::string&)> QmUILayoutGuildJoinSlot::OnCancel() { return g_Cancel.GetSink(); }

// Only announces the wish. The row's own buttons stay as they are until UpdateButtonState runs
// again.
void QmUILayoutGuildJoinSlot::OnButton_RequestGuildJoin() {
  if (m_guild) g_Join.Raise(m_guildID);
}

void QmUILayoutGuildJoinSlot::OnButton_RequestCancel() {
  if (m_guild) g_Cancel.Raise(m_guildID);
}
