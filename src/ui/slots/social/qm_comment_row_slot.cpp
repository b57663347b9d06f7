/*
 * Binds a comment record to a list row and keeps the two in step. On spawn the row finds its photo
 * loader, fetches its record through Record and fills the widgets; on despawn it releases the
 * photo. Later changes to the love count or picture are written into the shared comment first and
 * then shown. The derived row supplies ShowLove, which runs at the end of each full fill.
 */
#include "ui/slots/social/qm_comment_row_slot.h"

#include <typeinfo>

#include "foundation/util/qm_util_widgets.h"
#include "runtime/engine/game_object.h"
#include "runtime/ui/controls/ui_toggle.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/text/markup.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/shared/qm_ui_url_image_loader.h"
#include "ui/slots/common/qm_slot_photo.h"
#include "ui/slots/common/qm_slot_time.h"
#include "ui/slots/social/qm_post_row_fill.h"

using QmPostRowFill::Str;

std::shared_ptr<QmCommentRowSlot::CommentSlotData> QmCommentRowSlot::Record() const {
  auto data = OwnerDrawData();
  // The type must match exactly: a record class derived from CommentSlotData is refused too. That
  // check is what makes the static cast below valid.
  if (!data || typeid(*data) != typeid(CommentSlotData)) return nullptr;
  auto rec = std::static_pointer_cast<CommentSlotData>(data);
  return rec->mComment ? rec : nullptr;
}

eQmLayoutSpawnResult QmCommentRowSlot::OnSpawnedDrawItem(QmUILayoutItem* ownerItem) {
  QmUILayoutDrawItem::OnSpawnedDrawItem(ownerItem);
  // The loader has to be bound before the fill, since UpdateSlotInfo hands it the thumb.
  QmSlotPhoto::ChildLoader(photo, *GetGameObject(), "photo");
  if (auto rec = Record()) {
    UpdateSlotInfo(rec->mComment, rec->Rect());
    EventExecuteUpdateInfo();
  }
  return eQmLayoutSpawnResult::UpdateRect;
}

void QmCommentRowSlot::OnDespawnedDrawItem() {
  QmUILayoutDrawItem::OnDespawnedDrawItem();
  QmSlotPhoto::Release(photo.Get());
}

void QmCommentRowSlot::UpdateSlotInfo(const std::shared_ptr<::Comment>& com, rt::ui::UIPanel*) {
  if (!com) return;
  QmUtil::SetLabelText(UserLevel.Get(), std::to_string(com->level));
  QmUtil::SetLabelText(UserName.Get(), rt::ui::UIText::EscapeSymbols(Str(com->nickname)));
  QmUtil::SetLabelText(WriteDate.Get(), QmSlotTime::WriteText(com->regTime));
  QmUtil::SetLabelText(Content.Get(), rt::ui::UIText::EscapeSymbols(Str(com->content)));
  QmUtil::SetActive(static_cast<rt::Component*>(FriendIcon.Get()), false);
  QmUtil::SetLabelText(LikeCount.Get(), std::to_string(com->loveCount));
  // The own comment shows the current own picture.
  if (QmSlotPhoto::IsOwnPlayer(Str(com->commenterId)))
    com->profileUrl = QmSlotPhoto::PlayerPhotoUrl(Str(com->commenterId), Str(com->profileUrl));
  QmSlotPhoto::ShowThumb(photo.Get(), Str(com->profileUrl));
  ShowLove(*com);
}

// Refills the whole row rather than just the label, so ShowLove also runs against the new count.
void QmCommentRowSlot::UpdateLoveCount(int32_t loveCount) {
  auto rec = Record();
  if (!rec) return;
  rec->mComment->loveCount = loveCount;
  UpdateSlotInfo(rec->mComment, rec->Rect());
}

// Storing the url in the comment as well keeps a later refill from bringing back the old picture.
void QmCommentRowSlot::UpdateMyProfileUrl(const std::string& ProfileUrl) {
  auto rec = Record();
  if (!rec) return;
  rec->mComment->profileUrl = ProfileUrl;
  QmSlotPhoto::ShowThumb(photo.Get(), ProfileUrl);
}

