#include "ui_base/shared/qm_util_profile_image.h"

#include "foundation/util/qm_util_friends.h"
#include "runtime/engine/game_object.h"
#include "runtime/ui/sprites/ui_sprite.h"

namespace QmUtil {

namespace {

// Touches the object only when its state really changes.
void SetActive(rt::GameObject* go, bool active) {
  if (go && go->ActiveSelf() != active) go->SetActive(active);
}

void SetActive(rt::Component* c, bool active) {
  if (c) SetActive(c->GetGameObject(), active);
}

// The gated address, or empty when refused (the caller then shows the placeholder).
std::string Gated(const std::string& url) { return GateImageUrl(url); }

}  // namespace

void SetProfileImage(const std::string& ProfileUrl, QmUIUrlImageLoader* UrlLoader,
                     rt::GameObject* DefaultProfileSprite, bool IsthumbnailImage, bool IsDomain,
                     QmUIUrlImageLoader::_OnLoadFinish onFinish, bool IsWaitIsNull) {
  std::string url;
  if (!ProfileUrl.empty())
    url = Gated(GetProfileImageUrl(IsthumbnailImage ? GetThumbnailUrl(ProfileUrl) : ProfileUrl, IsDomain));
  // Read before the widget gets the new address, so it reflects the widget's state on entry.
  const bool showDefault =
      !UrlLoader || !UrlLoader->isDownloadProfileImageOn() || url.empty();
  SetActive(DefaultProfileSprite, showDefault);
  if (!UrlLoader) return;
  UrlLoader->SetProfileImage(url, IsWaitIsNull, std::move(onFinish));
  // The empty address has already been passed on; the picture is hidden and the placeholder group
  // shown afterwards, so these settings have the last word.
  if (url.empty()) {
    if (rt::ui::UITexture* tex = UrlLoader->m_UITexture.Get()) tex->SetEnabled(false);
    SetActive(UrlLoader->m_DefaultDrawGroup.Get(), true);
  }
}

void SetProfileImage(const QmFriendInfoView* friendInfo, QmUIUrlImageLoader* UrlLoader,
                     rt::GameObject* DefaultProfileSprite, rt::GameObject* NpcProfileSprite,
                     bool IsWaitIsNull) {
  // Without a record nothing is switched, and the previous picture stays.
  if (!friendInfo) return;
  // An NPC needs its own sprite for this branch; without one it is treated like any other friend.
  if (NpcProfileSprite && friendInfo->IsNpc) {
    SetActive(UrlLoader, false);
    SetActive(DefaultProfileSprite, false);
    SetActive(NpcProfileSprite, true);
    return;
  }
  const std::string url = Gated(friendInfo->MainProfileUrl);
  SetActive(UrlLoader, !url.empty());
  SetActive(DefaultProfileSprite, url.empty());
  SetActive(NpcProfileSprite, false);
  if (UrlLoader && !url.empty()) UrlLoader->SetProfileImage(url, IsWaitIsNull, nullptr);
}

// The unnamed flag has no effect: the address is gated without GetProfileImageUrl.
void SetProfileImageMyData(const std::string& ProfileUrl, QmUIUrlImageLoader* UrlLoader,
                           rt::GameObject* DefaultProfileSprite, bool, bool IsthumbnailImage,
                           bool IsWaitIsNull) {
  const std::string url =
      ProfileUrl.empty() ? std::string() : Gated(IsthumbnailImage ? GetThumbnailUrl(ProfileUrl) : ProfileUrl);
  SetActive(UrlLoader, !url.empty());
  SetActive(DefaultProfileSprite, url.empty());
  if (UrlLoader && !url.empty()) UrlLoader->SetProfileImage(url, IsWaitIsNull, nullptr);
}

void SetTimelineFieldImage(const std::string& FieldImageUrl, QmUIUrlImageLoader* UrlLoader,
                           rt::GameObject* DefaultProfileSprite, bool IsthumbnailImage, bool reSize) {
  // Only a non-empty relative name gets the image server's address.
  std::string url;
  if (!FieldImageUrl.empty())
    url = Gated(GetProfileImageUrl(IsthumbnailImage ? GetThumbnailUrl(FieldImageUrl) : FieldImageUrl, true));
  SetActive(DefaultProfileSprite, url.empty());
  // Unlike the two setters above, this one calls the widget even with an empty address.
  if (UrlLoader) UrlLoader->SetTimelineFieldImage(url, reSize);
}

}  // namespace QmUtil
