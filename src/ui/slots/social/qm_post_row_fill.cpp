/*
 * Holds the larger helpers of the post rows: splitting a tag text, showing the love count with its
 * toggle, and opening the author's profile. They keep no state; rows pass in their widgets and
 * values.
 */
#include "ui/slots/social/qm_post_row_fill.h"

#include "foundation/ui_services/qm_ui_services.h"
#include "requests/qm_request_profile.h"
#include "ui_base/shared/qm_ui_sub_state.h"
#include "ui/slots/common/qm_slot_photo.h"

namespace QmPostRowFill {

std::vector<std::string> SplitTags(const std::optional<std::string>& tags) {
  std::vector<std::string> out;
  // An article without tags carries an empty text: that is no tag, not one empty tag.
  if (!tags || tags->empty()) return out;
  size_t start = 0;
  // For "a,,b" the commas at 1 and 2 give "a", then "" and then "b". A trailing comma likewise
  // yields a last empty tag, as substr accepts a start equal to the length.
  while (true) {
    const size_t at = tags->find(',', start);
    out.push_back(tags->substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) break;
    start = at + 1;
  }
  return out;
}

void ShowLove(const rt::Ref<rt::ui::UILabel>& likeCount, QmUISubState* toggle, int32_t loveCount,
              ReadingHistory::PreferenceType preferenceType, bool instant) {
  Text(likeCount, std::to_string(loveCount));
  // The toggle may be null; the count is shown regardless.
  if (toggle)
    toggle->SetState(preferenceType == ReadingHistory::PreferenceType::LOVE ? eQmUISubState::Toggle_On
                                                                            : eQmUISubState::Toggle_Off,
                     instant);
}

void OpenAuthorProfile(const std::string& playerId, const std::string& nickname) {
  if (QmSlotPhoto::IsOwnPlayer(playerId)) {
    QmUiServices::ShowWindow(eQmWindowType::Profile_Main);
    return;
  }
  QmRequestProfile::Queue("_GetUserProfile", QmRequestProfile::_GetUserProfile(playerId, nickname));
}

}  // namespace QmPostRowFill
