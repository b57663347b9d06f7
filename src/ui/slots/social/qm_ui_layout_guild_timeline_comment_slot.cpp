/*
 * Handles the clicks on a guild comment row. One list of method names feeds the name constants,
 * the test in HandlesMessage and the call in OnMessage, so a name added to the list is both
 * accepted and dispatched. Names outside it go on to QmUILayoutDrawItem. The profile and setting
 * handlers read the row's record at the moment of the click and do nothing when there is none.
 */
#include "ui/slots/social/qm_ui_layout_guild_timeline_comment_slot.h"

#include "foundation/util/qm_util_widgets.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/controls/ui_toggle.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui/slots/social/qm_post_row_fill.h"

RT_RECORD(QmUILayoutGuildTimelineCommentSlot, QmUILayoutDrawItem, RT_FIELD(UserLevel), RT_FIELD(UserName),
          RT_FIELD(WriteDate), RT_FIELD(Content), RT_FIELD(LikeCount), RT_FIELD(FriendIcon), RT_FIELD(ToggleLike))
RT_COMPONENT(QmUILayoutGuildTimelineCommentSlot)

#define QM_GUILD_COMMENT_METHODS(X) X(OnClickLike) X(OnCkickOpenProfile) X(OnCkickSetting)
RT_MESSAGE_NAMES(QmGuildCommentMessages, QM_GUILD_COMMENT_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_GUILD_COMMENT_METHODS)

namespace {
using QmPostRowFill::Str;
}  // namespace

bool QmUILayoutGuildTimelineCommentSlot::HandlesMessage(std::string_view name) const {
#define QM_GC_NAME_(N) if (name == QmGuildCommentMessages::N) return true;
  QM_GUILD_COMMENT_METHODS(QM_GC_NAME_)
#undef QM_GC_NAME_
  return QmUILayoutDrawItem::HandlesMessage(name);
}

bool QmUILayoutGuildTimelineCommentSlot::OnMessage(std::string_view name, const std::any& arg) {
// Each list entry becomes a name test and a call without the argument, so a handler in the list
// must take no parameters. A matched name returns true and never reaches the base class, even for
// OnClickLike with its empty body.
#define QM_GC_CALL_(N)                      \
  if (name == QmGuildCommentMessages::N) { \
    N();                                    \
    return true;                            \
  }
  QM_GUILD_COMMENT_METHODS(QM_GC_CALL_)
#undef QM_GC_CALL_
  return QmUILayoutDrawItem::OnMessage(name, arg);
}

void QmUILayoutGuildTimelineCommentSlot::ShowLove(const ::Comment&) {
  // Only the count of the comment is shown; there is no love to give.
  QmUtil::SetActive(static_cast<rt::Component*>(ToggleLike.Get()), false);
}

void QmUILayoutGuildTimelineCommentSlot::OnCkickOpenProfile() {
  auto rec = Record();
  if (!rec) return;
  QmPostRowFill::OpenAuthorProfile(Str(rec->mComment->playerId), Str(rec->mComment->nickname));
}

void QmUILayoutGuildTimelineCommentSlot::OnCkickSetting() {
  // The callback is optional: a record without openSetting ignores the click.
  if (auto rec = Record(); rec && rec->openSetting) rec->openSetting(rec->mComment);
}
