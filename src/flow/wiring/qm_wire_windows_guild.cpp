// The guild, timeline, guest-book and photo windows' installs.

#include <memory>

#include "flow/managers/qm_ng_word_mgr.h"
#include "flow/qm_flow_play_start.h"
#include "flow/qm_status_window_answers.h"
#include "flow/wiring/qm_client_wiring.h"
#include "ui/windows/guild/qm_ui_window_guild_members.h"
#include "ui/windows/photo/qm_photo_image_crop_open.h"
#include "ui/windows/photo/qm_ui_window_popup_photo_select.h"
#include "ui_base/kit/qm_ui_list_view.h"
#include "ui/windows/timeline/qm_hash_tag_result_open.h"
#include "ui/windows/timeline/qm_ui_window_timeline_write.h"

void QmWireWindowsGuild() {
  // The lambda fetches the word manager at each check instead of keeping a reference, so wiring
  // does not touch the manager and a check uses the words it holds at that moment.
  UIForbiddenWordSeam().Install(
      QmUIForbiddenWordCheck([](const std::string& text) { return QmNGWordMgr::Get().IsContainNGWord(text); }));
  UIOpenHashTagResultSeam().Install(MakeQmOpenHashTagResult());
  // The friends seam is read when the question is asked, not here, so an install made there after
  // this wiring still counts.
  GuildFriendDataReadySeam().Install(
      QmGuildFriendDataReady([] { return PublisherFriendsSeam()->IsPublisherFriendInfoDone(); }));
  PhotoImageCropSeam().Install(MakeQmPhotoShowImageCrop());
  PhotoMemoryKindSeam().Install(MakeQmPhotoMemoryKind());
}
