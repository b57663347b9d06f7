/*
 * Fills the widgets shared by comment rows from a comment record, finds their photo loader and
 * opens the author's profile. A row calls EnsurePhoto first, because Show reads the loader from
 * Widgets as a plain pointer. The love toggle is left to the row.
 */
#include "ui/slots/social/qm_comment_row_fill.h"

#include "foundation/util/qm_util_widgets.h"
#include "requests/qm_request_profile.h"
#include "runtime/engine/game_object.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/text/markup.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/shared/qm_ui_url_image_loader.h"
#include "ui/slots/common/qm_slot_photo.h"
#include "ui/slots/common/qm_slot_time.h"
#include "ui/slots/ports/qm_timeline_rows_port.h"

namespace QmCommentRowFill {
namespace {
std::string Str(const std::optional<std::string>& t) { return t.value_or(""); }
}  // namespace

void EnsurePhoto(rt::Ref<QmUIUrlImageLoader>& photo, rt::GameObject* row) {
  // The lookup runs only while the reference is unset; a row without a "photo" child leaves it
  // unset.
  if (!photo)
    if (rt::GameObject* o = row->FindChild("photo")) photo = QmSlotPhoto::EnsureLoader(o);
}

void Show(const Widgets& w, ::Comment& com) {
  QmUtil::SetLabelText(w.level, std::to_string(com.level));
  QmUtil::SetLabelText(w.name, rt::ui::UIText::EscapeSymbols(Str(com.nickname)));
  QmUtil::SetLabelText(w.date, QmSlotTime::WriteText(com.regTime));
  QmUtil::SetLabelText(w.content, rt::ui::UIText::EscapeSymbols(Str(com.content)));
  QmUtil::SetActive(static_cast<rt::Component*>(w.friendIcon), false);
  QmUtil::SetLabelText(w.likeCount, std::to_string(com.loveCount));
  // This writes to the shared record, not to a copy, and must come before ShowThumb, which reads
  // the url back from it.
  if (QmSlotPhoto::IsOwnPlayer(Str(com.commenterId)))
    com.profileUrl = QmSlotPhoto::PlayerPhotoUrl(Str(com.commenterId), Str(com.profileUrl));
  QmSlotPhoto::ShowThumb(w.photo, Str(com.profileUrl));
}

void OpenAuthorProfile(const std::string& playerId, const std::string& nickname) {
  // The own player gets a window through the seam, so no profile request is queued.
  if (QmSlotPhoto::IsOwnPlayer(playerId)) {
    TimelineRowWindowsSeam().Get().OpenOwnProfile();
    return;
  }
  QmRequestProfile::Queue("_GetUserProfile", QmRequestProfile::_GetUserProfile(playerId, nickname));
}

}  // namespace QmCommentRowFill
