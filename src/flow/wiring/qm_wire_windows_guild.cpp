// The guild, timeline, guest-book and photo windows' installs.

#include <memory>

#include "flow/managers/qm_ng_word_mgr.h"
#include "flow/qm_flow_play_start.h"
#include "flow/qm_global_game_status_mgr.h"
#include "flow/wiring/qm_client_wiring.h"
#include "foundation/task/qm_task_group.h"
#include "requests/qm_request_chat.h"
#include "requests/qm_request_guild.h"
#include "requests/qm_request_guild_management.h"
#include "requests/qm_request_profile_images.h"
#include "requests/qm_timeline_windows.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui/windows/guild/qm_guild_window_ports.h"
#include "ui/windows/guild/qm_ui_window_guild_members.h"
#include "ui/windows/photo/qm_photo_window_ports.h"
#include "ui/windows/photo/qm_ui_window_popup_image_crop.h"
#include "ui/windows/photo/qm_ui_window_popup_photo_select.h"
#include "ui_base/kit/qm_ui_list_view.h"
#include "ui/windows/timeline/qm_ui_window_timeline_hashtag.h"
#include "ui/windows/timeline/qm_ui_window_timeline_write.h"

void QmWireWindowsGuild() {
  UIForbiddenWordSeam().Install(
      QmUIForbiddenWordCheck([](const std::string& text) { return QmNGWordMgr::Get().IsContainNGWord(text); }));
  UIOpenHashTagResultSeam().Install(std::function<void(const std::string&)>([](const std::string& tag) {
    if (QmUIWindowTimelineHashTagResult* result = QmUIMode::WindowTimelineHashTagResult()) result->Open(tag);
  }));
  GuildOfficeSeam().Install(std::make_shared<QmGuildOfficePort>());
  GuildFriendDataReadySeam().Install(
      QmGuildFriendDataReady([] { return PublisherFriendsSeam()->IsPublisherFriendInfoDone(); }));
  PhotoImageCropSeam().Install(
      QmPhotoShowImageCrop([](const std::string& path, std::shared_ptr<rt::Texture2D> texture) {
        if (QmUIWindowPopupImageCrop* crop = QmUIMode::WindowImageCrop()) crop->ShowImageCrop(path, std::move(texture));
      }));
  PhotoPreviewSeam().Install(std::make_shared<QmPhotoPreviewPort>());
  PhotoMemoryKindSeam().Install(QmPhotoMemoryKind([] {
    QmGlobalGameStatusMgr* status = QmGlobalGameStatusMgr::Get();
    return status ? status->MemoryKind : 0;
  }));
}
