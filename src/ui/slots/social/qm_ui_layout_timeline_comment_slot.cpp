/*
 * Handles the taps on a comment row: love toggle, lovers list, author profile and settings. Taps
 * arrive as named messages, and OnMessage calls the handler of the same name, which reads the
 * row's record first and does nothing without one. Liking edits the comment in place and refills
 * the row from it, while the lovers list and settings go through callbacks stored in the record.
 */
#include "ui/slots/social/qm_ui_layout_timeline_comment_slot.h"

#include "context/social/cd_friend.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "requests/qm_request_timeline.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/controls/ui_toggle.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui/slots/social/qm_post_row_fill.h"

RT_RECORD(QmUILayoutTimelineCommentSlot, QmUILayoutDrawItem, RT_FIELD(UserLevel), RT_FIELD(UserName), RT_FIELD(WriteDate),
          RT_FIELD(Content), RT_FIELD(LikeCount), RT_FIELD(FriendIcon), RT_FIELD(ToggleLike))
RT_COMPONENT(QmUILayoutTimelineCommentSlot)

#define QM_TIMELINE_COMMENT_METHODS(X) X(OnClickLike) X(OnClickGetLoveUser) X(OnCkickOpenProfile) X(OnCkickSetting)
RT_MESSAGE_NAMES(QmTimelineCommentMessages, QM_TIMELINE_COMMENT_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_TIMELINE_COMMENT_METHODS)

namespace {
constexpr int32_t kBlocked_User_Timeline_Reply_Like_Failed = 7143;
using QmPostRowFill::Str;
}  // namespace

// This test and OnMessage both expand QM_TIMELINE_COMMENT_METHODS, so a new tap handler has to be
// added to that list; otherwise its message falls through to the base class.
bool QmUILayoutTimelineCommentSlot::HandlesMessage(std::string_view name) const {
#define QM_TC_NAME_(N) if (name == QmTimelineCommentMessages::N) return true;
  QM_TIMELINE_COMMENT_METHODS(QM_TC_NAME_)
#undef QM_TC_NAME_
  return QmUILayoutDrawItem::HandlesMessage(name);
}

bool QmUILayoutTimelineCommentSlot::OnMessage(std::string_view name, const std::any& arg) {
#define QM_TC_CALL_(N)                         \
  if (name == QmTimelineCommentMessages::N) { \
    N();                                       \
    return true;                               \
  }
  QM_TIMELINE_COMMENT_METHODS(QM_TC_CALL_)
#undef QM_TC_CALL_
  return QmUILayoutDrawItem::OnMessage(name, arg);
}

// Takes the toggle's state from the comment, not from the tap, so calling it on an unchanged
// comment undoes a tap that was refused.
void QmUILayoutTimelineCommentSlot::ShowLove(const ::Comment& com) {
  if (ToggleLike) ToggleLike->Set(com.preferenceType == ReadingHistory::PreferenceType::LOVE, false);
}

void QmUILayoutTimelineCommentSlot::OnClickLike() {
  auto rec = Record();
  if (!rec) return;
  ::Comment& c = *rec->mComment;
  const bool wasLove = c.preferenceType == ReadingHistory::PreferenceType::LOVE;
  // The block check comes before the request and the count change, so a refused like leaves the
  // comment as it was. Without a CDFriend instance the check is skipped.
  if (CDFriend* friends = CDFriend::Get(); friends && friends->IsBlockerOrvikFriend(Str(c.playerId))) {
    QmUiServices::MsgBox(QmMsgBoxSource::MessageBox, kBlocked_User_Timeline_Reply_Like_Failed);
    ShowLove(c);  // the tap already turned the toggle; nothing changed
    if (rec->dropAuthor) rec->dropAuthor(Str(c.playerId));
    return;
  }
  QmRequestTimeline::Queue("_Timeline_LoveComment", QmRequestTimeline::_Timeline_LoveComment(rec->mComment, !wasLove));
  // The count and preference change right after the request is queued, with no wait for its
  // answer. A comment with 4 loves and no preference becomes 5 and LOVE; a second tap brings it
  // back to 4 and NONE.
  c.loveCount += wasLove ? -1 : 1;
  c.preferenceType = wasLove ? ReadingHistory::PreferenceType::NONE : ReadingHistory::PreferenceType::LOVE;
  UpdateSlotInfo(rec->mComment, rec->Rect());
}

void QmUILayoutTimelineCommentSlot::OnClickGetLoveUser() {
  auto rec = Record();
  // A comment without loves has no list to open. The article id and comment number together tell
  // the callback which comment is meant.
  if (rec && rec->mComment->loveCount > 0 && rec->openLovers)
    rec->openLovers(Str(rec->mComment->articleId), rec->mComment->commentNo);
}

void QmUILayoutTimelineCommentSlot::OnCkickOpenProfile() {
  auto rec = Record();
  if (!rec) return;
  QmPostRowFill::OpenAuthorProfile(Str(rec->mComment->commenterId), Str(rec->mComment->nickname));
}

void QmUILayoutTimelineCommentSlot::OnCkickSetting() {
  if (auto rec = Record(); rec && rec->openSetting) rec->openSetting(rec->mComment);
}
