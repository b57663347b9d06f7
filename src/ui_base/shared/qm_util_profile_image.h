#pragma once
// The utility class's profile and timeline picture setters: which of the picture, its
// placeholder and an NPC sprite show, and which address the picture widget gets. Every address
// the widget gets passes the image gate; a refused one shows the placeholder.

#include <string>

#include "ui_base/shared/qm_ui_url_image_loader.h"

namespace rt {
class GameObject;
}

// The friend record the setters read (the look and social contexts fill it).
struct QmFriendInfoView {
  bool IsNpc = false;
  std::string MainProfileUrl;
};

namespace QmUtil {

void SetProfileImage(const std::string& ProfileUrl, QmUIUrlImageLoader* UrlLoader,
                     rt::GameObject* DefaultProfileSprite, bool IsthumbnailImage, bool IsDomain,
                     QmUIUrlImageLoader::_OnLoadFinish onFinish, bool IsWaitIsNull);
void SetProfileImage(const QmFriendInfoView* friendInfo, QmUIUrlImageLoader* UrlLoader,
                     rt::GameObject* DefaultProfileSprite, rt::GameObject* NpcProfileSprite,
                     bool IsWaitIsNull);
void SetProfileImageMyData(const std::string& ProfileUrl, QmUIUrlImageLoader* UrlLoader,
                           rt::GameObject* DefaultProfileSprite, bool IsDomain,
                           bool IsthumbnailImage, bool IsWaitIsNull);
void SetTimelineFieldImage(const std::string& FieldImageUrl, QmUIUrlImageLoader* UrlLoader,
                           rt::GameObject* DefaultProfileSprite, bool IsthumbnailImage, bool reSize);

}  // namespace QmUtil
