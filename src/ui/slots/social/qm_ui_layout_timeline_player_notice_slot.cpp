/*
 * Draws an activity notice and acts on taps on it. Spawning binds the photo loader, then
 * NoticeUpdate fills the row from the notice in its record, with GetNoticeMessage choosing the
 * sentence. A tap edits that same notice to READ, queues the request that reports it, and for some
 * guest-book notices goes on to a book or a follower. A tap on the thumbnail arrives as a message
 * and opens the profile of the player behind the notice.
 */
#include "ui/slots/social/qm_ui_layout_timeline_player_notice_slot.h"

#include "context/social/cd_guest_book.h"
#include "context/timeline/cd_timeline.h"
#include "foundation/neighbour_services.h"
#include "foundation/util/qm_util_widgets.h"
#include "gamedata/tables/ui_string.h"
#include "requests/qm_request_guest_book.h"
#include "requests/qm_request_timeline.h"
#include "runtime/base/format.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/controls/ui_button.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/text/markup.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/shared/qm_ui_url_image_loader.h"
#include "ui/slots/common/qm_slot_photo.h"
#include "ui/slots/common/qm_slot_time.h"
#include "ui/slots/social/qm_post_row_fill.h"

RT_RECORD(QmUILayoutTimelinePlayerNoticeSlot, QmUILayoutDrawItem, RT_FIELD(laTime), RT_FIELD(laLevel), RT_FIELD(laMessage),
          RT_FIELD(Bg), RT_FIELD(m_thumnailButton), RT_FIELD(NewBgColor), RT_FIELD(DefaultBgColor))
RT_COMPONENT(QmUILayoutTimelinePlayerNoticeSlot)

#define QM_NOTICE_METHODS(X) X(OnClickProfile)
RT_MESSAGE_NAMES(QmNoticeSlotMessages, QM_NOTICE_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_NOTICE_METHODS)

namespace {
using Type = PlayerNotice::NoticeType;
using Group = PlayerNotice::NoticeGroup;
constexpr int32_t kTitle_Guestbook_Other = 2014;
std::string Str(const std::optional<std::string>& t) { return t.value_or(""); }
// Tests the enum's numeric values, so it depends on the guild types staying together at 6 to 11: 5
// is not a guild type, 6 and 11 are. OnClickProfile has its own range of 1 to 5, and the two must
// be kept in step when types are added.
bool IsGuildType(Type t) { return static_cast<int32_t>(t) >= 6 && static_cast<int32_t>(t) <= 11; }
}  // namespace

bool QmUILayoutTimelinePlayerNoticeSlot::HandlesMessage(std::string_view name) const {
  return name == QmNoticeSlotMessages::OnClickProfile || QmUILayoutDrawItem::HandlesMessage(name);
}

bool QmUILayoutTimelinePlayerNoticeSlot::OnMessage(std::string_view name, const std::any& arg) {
  if (name == QmNoticeSlotMessages::OnClickProfile) {
    OnClickProfile();
    return true;
  }
  return QmUILayoutDrawItem::OnMessage(name, arg);
}

// Compares the exact type, so a record of a class derived from SlotData is refused too. A null
// result covers both a missing record and one of another kind, and the static cast is valid only
// after this test.
std::shared_ptr<PlayerNotice> QmUILayoutTimelinePlayerNoticeSlot::Notice() const {
  auto data = OwnerDrawData();
  if (!data || typeid(*data) != typeid(SlotData)) return nullptr;
  return std::static_pointer_cast<SlotData>(data)->mNotice;
}

eQmLayoutSpawnResult QmUILayoutTimelinePlayerNoticeSlot::OnSpawnedDrawItem(QmUILayoutItem* ownerItem) {
  QmUILayoutDrawItem::OnSpawnedDrawItem(ownerItem);
  // The photo reference is not among the recorded fields, so it is bound here by child name,
  // before NoticeUpdate needs it to show the thumbnail.
  QmSlotPhoto::ChildLoader(photo, *GetGameObject(), "photo");
  if (auto n = Notice()) NoticeUpdate(*n);
  return eQmLayoutSpawnResult::None;
}

// Returns an empty string for a notice group other than TIMELINE and GUEST_BOOK, and for a type
// the switch does not know, which leaves the message label blank.
std::string QmUILayoutTimelinePlayerNoticeSlot::GetNoticeMessage(const PlayerNotice& n) {
  if (n.noticeGroup != Group::TIMELINE && n.noticeGroup != Group::GUEST_BOOK) return {};
  const bool timeline = n.noticeGroup == Group::TIMELINE;
  // The nickname is player text, so its markup symbols are escaped to keep the label from reading
  // them as formatting.
  const std::string nick = rt::ui::UIText::EscapeSymbols(Str(n.noticePlayerNickname));
  // A count of 1 or more picks the combined wording. A timeline comment with combinedCount 0 uses
  // string 1051; with 3 it uses 1052 and gets 3 as the second format argument, after the nickname.
  const bool combined = n.combinedCount >= 1;
  const auto text = [&](int32_t id) { return rt::Format(QmNeighbourServices::GameString(id), {nick, n.combinedCount}); };
  switch (n.noticeType) {
    case Type::COMMENT: return timeline ? text(combined ? 1052 : 1051) : text(1053);
    case Type::LOVE_ARTICLE: return timeline ? text(combined ? 1048 : 1047) : std::string();
    case Type::LOVE_COMMENT: return timeline ? text(combined ? 1050 : 1049) : std::string();
    case Type::COMMENT_REPLY: return text(1053);
    case Type::ADD_FOLLOWER: return text(1054);
    case Type::GUILD_KICKOUT: return timeline ? QmNeighbourServices::GameString(1222) : text(1222);
    case Type::GUILD_ALLOW_JOIN: return text(1221);
    case Type::GUILD_REJECT_JOIN: return text(1220);
    case Type::GUILD_LEVEL_UP: return text(1225);
    case Type::GUILD_TRANSFER_MASTER: return text(1223);
    case Type::GUILD_NEW_REQUEST_JOIN: return text(1224);
    default: return {};
  }
}

void QmUILayoutTimelinePlayerNoticeSlot::NoticeUpdate(const PlayerNotice& n) {
  QmUtil::SetLabelText(laTime.Get(), QmSlotTime::WriteText(n.modTime));
  QmUtil::SetLabelText(laLevel.Get(), std::to_string(n.noticePlayerLevel));
  QmUtil::SetLabelText(laMessage.Get(), GetNoticeMessage(n));
  if (Bg) Bg->SetColor(n.noticeState == PlayerNotice::NoticeState::NEW ? NewBgColor : DefaultBgColor);
  QmSlotPhoto::ShowThumb(photo.Get(), Str(n.noticeProfileUrl));
  // Guild notices get no profile tap, which matches the type check in OnClickProfile.
  if (m_thumnailButton) m_thumnailButton->SetIsEnabled(!IsGuildType(n.noticeType));
}

void QmUILayoutTimelinePlayerNoticeSlot::OnClick() {
  std::shared_ptr<PlayerNotice> n = Notice();
  if (!n) return;
  if (n->noticeGroup == Group::TIMELINE) {
    if (CDTimeline* timeline = CDTimeline::Get()) timeline->SelectNoticeContentId = Str(n->contentId);
    QmRequestTimeline::Queue("_Timeline_ReadPlayerNotice", QmRequestTimeline::_Timeline_ReadPlayerNotice(n->noticeSeq));
    n->noticeState = PlayerNotice::NoticeState::READ;
    // Refills the row after the state change, so the background is chosen again from READ.
    NoticeUpdate(*n);
  } else if (n->noticeGroup == Group::GUEST_BOOK) {
    n->noticeState = PlayerNotice::NoticeState::READ;
    QmRequestTimeline::Queue("_Guestbook_ReadPlayerNotice", QmRequestTimeline::_Guestbook_ReadPlayerNotice(n->noticeSeq));
    if (n->noticeType == Type::COMMENT || n->noticeType == Type::COMMENT_REPLY) {
      const auto* title = Quenmar::GameData::DBC_UIString::GetData(kTitle_Guestbook_Other, false);
      // The title is set before the guest-book request is queued. If the title string is not in
      // the table, an empty format is used.
      if (CDGuestBook* book = CDGuestBook::Get())
        book->SetActivityTitle(rt::Format(title ? title->Name() : std::string(),
                                          {rt::ui::UIText::EscapeSymbols(Str(n->noticePlayerNickname))}));
      QmRequestGuestBook::Queue("GetGuestBookInfo", QmRequestGuestBook::GetGuestBookInfo(Str(n->contentId)));
    } else if (n->noticeType == Type::ADD_FOLLOWER) {
      // No null or type check is needed here, because Notice() returned a notice from this same
      // record at the start of the tap.
      auto rec = std::static_pointer_cast<SlotData>(OwnerDrawData());
      if (rec->openFollower) rec->openFollower(Str(n->noticePlayerId));
    }
  }
  // The guest-book branch does not refill the row, so its unread colour is cleared here.
  if (Bg) Bg->SetColor(DefaultBgColor);
}

void QmUILayoutTimelinePlayerNoticeSlot::OnClickProfile() {
  std::shared_ptr<PlayerNotice> n = Notice();
  if (!n) return;
  const int32_t type = static_cast<int32_t>(n->noticeType);
  // Repeats the limit on the message path, so types outside 1 to 5 open no profile even if the
  // message arrives while the button is disabled.
  if (type < 1 || type > 5) return;
  QmPostRowFill::OpenAuthorProfile(Str(n->noticePlayerId), Str(n->noticePlayerNickname));
}
