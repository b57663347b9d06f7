/*
 * Shows one guild member record in a list row and turns the row's button messages into guild
 * management requests. Spawning finds the photo loader and writes the labels. A button arrives by
 * name through OnMessage, reads the record again through Member(), and then either queues a
 * request or opens a message box. The row keeps no copy of the record, so without fitting draw
 * data its buttons do nothing.
 */
#include "ui/slots/social/qm_ui_layout_guild_mgr_list_slot.h"

#include "context/guild/cd_guild_office.h"
#include "foundation/ui_services/qm_player_text.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "foundation/util/qm_util_widgets.h"
#include "network/messages/social_records.h"
#include "requests/qm_request_guild_management.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/text/markup.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/shared/qm_ui_url_image_loader.h"
#include "ui/slots/common/qm_slot_photo.h"

RT_RECORD(QmUILayoutGuildMgrListSlot, QmUILayoutDrawItem, RT_FIELD(m_UserGuildContribution), RT_FIELD(m_UserNickName),
          RT_FIELD(m_UserLevel))
RT_COMPONENT(QmUILayoutGuildMgrListSlot)

#define QM_GUILD_MGR_METHODS(X) X(OnButton_GuildAccept) X(OnButton_GuildDeclined) X(Onbutton_GuildTrans) X(OnButton_GuildKickout)
RT_MESSAGE_NAMES(QmGuildMgrMessages, QM_GUILD_MGR_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_GUILD_MGR_METHODS)

namespace {
std::string Str(const std::optional<std::string>& t) { return t.value_or(""); }
void Queue(const char* name, rt::Routine routine) { QmRequestGuildManagement::Queue(name, std::move(routine)); }
}  // namespace

// The method list is expanded here and again in OnMessage, so a button added to
// QM_GUILD_MGR_METHODS is both announced and dispatched. Other names are left to the base.
bool QmUILayoutGuildMgrListSlot::HandlesMessage(std::string_view name) const {
#define QM_GM_NAME_(N) if (name == QmGuildMgrMessages::N) return true;
  QM_GUILD_MGR_METHODS(QM_GM_NAME_)
#undef QM_GM_NAME_
  return QmUILayoutDrawItem::HandlesMessage(name);
}

// A listed method must be callable without arguments, because the macro calls it as N(); arg is
// passed on only to the base.
bool QmUILayoutGuildMgrListSlot::OnMessage(std::string_view name, const std::any& arg) {
#define QM_GM_CALL_(N)                  \
  if (name == QmGuildMgrMessages::N) { \
    N();                                \
    return true;                        \
  }
  QM_GUILD_MGR_METHODS(QM_GM_CALL_)
#undef QM_GM_CALL_
  return QmUILayoutDrawItem::OnMessage(name, arg);
}

// Returns null when there is no draw data or its type is not exactly ReqGuildListSlotData. A
// derived class is turned away too, since typeid compares the exact type. The null test has to
// come first because typeid(*data) looks at the object itself.
std::shared_ptr<GuildMember> QmUILayoutGuildMgrListSlot::Member() const {
  auto data = OwnerDrawData();
  if (!data || typeid(*data) != typeid(ReqGuildListSlotData)) return nullptr;
  return std::static_pointer_cast<ReqGuildListSlotData>(data)->m_GuildRequestInfo;
}

// The pointer stays set after a box has closed, so the box's state is tested as well. A closed or
// refused box gives false, and the next question may open.
bool QmUILayoutGuildMgrListSlot::HoldsOpenBox() const {
  return m_msgguildbox && !m_msgguildbox->IsClosed() && !m_msgguildbox->IsRefused();
}

eQmLayoutSpawnResult QmUILayoutGuildMgrListSlot::OnSpawnedDrawItem(QmUILayoutItem* ownerItem) {
  const eQmLayoutSpawnResult result = QmUILayoutDrawItem::OnSpawnedDrawItem(ownerItem);
  // m_UrlLoader is not among the RT_RECORD fields, so it is looked up by child name; once found,
  // later spawns of the same row reuse it.
  if (!m_UrlLoader)
    if (rt::GameObject* o = GetGameObject()->FindChild("m_UrlLoader")) m_UrlLoader = QmSlotPhoto::EnsureLoader(o);
  std::shared_ptr<GuildMember> m = Member();
  if (!m) return result;
  QmUtil::SetLabelText(m_UserGuildContribution.Get(), std::to_string(m->userContribution));
  if (m->profile) {
    QmUtil::SetLabelText(m_UserNickName.Get(), rt::ui::UIText::EscapeSymbols(Str(m->profile->nickname)));
    QmUtil::SetLabelText(m_UserLevel.Get(), std::to_string(m->profile->level));
    QmSlotPhoto::ShowThumb(m_UrlLoader.Get(), Str(m->profile->profileUrl));
  }
  return result;
}

void QmUILayoutGuildMgrListSlot::OnDespawnedDrawItem() {
  QmUILayoutDrawItem::OnDespawnedDrawItem();
  QmSlotPhoto::Release(m_UrlLoader.Get());
}

void QmUILayoutGuildMgrListSlot::OnButton_GuildAccept() {
  std::shared_ptr<GuildMember> m = Member();
  if (!m) return;
  CDGuildOffince* office = CDGuildOffince::Get();
  // With 29 members and a cap of 30 the request is queued. At 30 of 30, or with no office object,
  // the box below is shown instead.
  if (office && office->CurrentGuildCount() < office->MaxGuildCount()) {
    Queue("_RequestGuildMemberAccept", QmRequestGuildManagement::_RequestGuildMemberAccept(Str(m->playerId)));
    return;
  }
  m_msgguildbox = QmUiServices::MsgBox(QmMsgBoxSource::MessageBox, kNoMore_Accept_Members);
}

void QmUILayoutGuildMgrListSlot::OnButton_GuildDeclined() {
  if (std::shared_ptr<GuildMember> m = Member())
    Queue("_RequestGuildMemberReject", QmRequestGuildManagement::_RequestGuildMemberReject(Str(m->playerId)));
}

void QmUILayoutGuildMgrListSlot::Onbutton_GuildTrans() {
  std::shared_ptr<GuildMember> m = Member();
  // The profile supplies the nickname for the question, and a box still open on this row stops
  // another from being put on top of it.
  if (!m || !m->profile || HoldsOpenBox()) return;
  // The answer reaches only the player it was asked about, never the (pooled) row.
  const std::string playerId = Str(m->playerId);
  m_msgguildbox = QmUiServices::MsgBox(
      QmMsgBoxSource::MessageBox, kTransfer_GuildMaster,
      [playerId](QmMsgBox&, QmMsgBoxAnswer answer) {
        // Any answer other than OkYes ends here without a request.
        if (answer == QmMsgBoxAnswer::OkYes)
          Queue("_RequestTransGuildMaster", QmRequestGuildManagement::_RequestTransGuildMaster(playerId));
      },
      {QmPlayerText{Str(m->profile->nickname)}});
}

void QmUILayoutGuildMgrListSlot::OnButton_GuildKickout() {
  std::shared_ptr<GuildMember> m = Member();
  if (!m || !m->profile || HoldsOpenBox()) return;
  // Copied by value for the callback, which may run after this method has returned and its m is
  // gone.
  const std::string playerId = Str(m->playerId);
  QmUiServices::MsgBox(
      QmMsgBoxSource::MessageBox, kKickOut_Guild_Members,
      [playerId](QmMsgBox&, QmMsgBoxAnswer answer) {
        if (answer == QmMsgBoxAnswer::OkYes)
          Queue("_RequestKickoutGuildMember", QmRequestGuildManagement::_RequestKickoutGuildMember(playerId));
      },
      {QmPlayerText{Str(m->profile->nickname)}});
}
