/*
 * Shows a picture from a URL on a UI texture or, without one, on a renderer's material. The
 * setters register this loader with the load manager under the URL, and SetProfileTexture puts the
 * texture, or null for none, on screen. A registration has to be given back under the same URL, so
 * the current URL and the replaced ones still waiting are kept here.
 */
#include "ui_base/shared/qm_ui_url_image_loader.h"

#include "runtime/base/enum_names.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/render/material.h"
#include "runtime/engine/render/renderer.h"
#include "runtime/engine/render/texture.h"
#include "runtime/engine/templates/described.h"
#include "context/option/cd_game_option.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_widget.h"
#include "ui_base/shared/qm_url_image_load_manager.h"

RT_ENUM_NAMES(QmUIUrlImageLoader::eUrlImageType, QM_URL_IMAGE_TYPE_MEMBERS)
RT_ROOT_RECORD(QmUIUrlImageLoader, RT_FIELD(m_UITexture), RT_FIELD(m_DefaultDrawGroup), RT_FIELD(m_TestProfileURL),
               RT_FIELD(UrlImageType), RT_FIELD(m_UseCaching), RT_FIELD(m_IsProfileImage))
RT_COMPONENT(QmUIUrlImageLoader)
RT_RECORD(QmUIUrlImageLoaderField, QmUIUrlImageLoader, RT_FIELD(m_Widget))
RT_COMPONENT(QmUIUrlImageLoaderField)

namespace {

void Unregister(const std::string& url, QmUIUrlImageLoader* loader, bool deleteKey) {
  if (url.empty()) return;
  if (QmUrlImageLoadManager* mgr = QmUrlImageLoadManager::Get())
    mgr->UnRegisterUILoader(url, loader, deleteKey);
}

}  // namespace

void QmUIUrlImageLoader::Awake() {
  if (!m_UITexture) m_UITexture = GetComponent<rt::ui::UITexture>();
  if (!m_TestProfileURL.empty()) TestProfileURL();
}

// The option only affects loaders marked as profile images; others may load whatever it says.
bool QmUIUrlImageLoader::isDownloadProfileImageOn() const {
  // The player's option for downloading profile pictures.
  return !m_IsProfileImage || QmLocalOptionStore::Get().GameOption().DownloadProfileImg_ON();
}

void QmUIUrlImageLoader::SetProfileImage(const std::string& ImageURL, bool waitIsNull,
                                         _OnLoadFinish onFinish) {
  UrlImageType = eUrlImageType::Profile;
  OnLoadFinish = std::move(onFinish);
  if (!isDownloadProfileImageOn()) {
    ReleaseLoadedTexture();
    return;
  }
  // This URL is already registered by this loader, so it is not registered a second time.
  if (ImageURL == m_ProfileImageURL) return;
  // With no next picture the old one would stay registered and drawn-off for good.
  if (waitIsNull || ImageURL.empty()) {
    // False keeps the finish handler stored just above for the coming picture; true would spend it
    // on this blank.
    SetProfileTexture(nullptr, false);
    Unregister(m_ProfileImageURL, this, false);
  } else if (!m_ProfileImageURL.empty()) {
    m_ReserveUnRigstList.push_back(m_ProfileImageURL);  // the old picture stays until the new one
  }
  m_ProfileImageURL = ImageURL;
  if (!m_ProfileImageURL.empty())
    if (QmUrlImageLoadManager* mgr = QmUrlImageLoadManager::Get())
      mgr->RegisterUILoader(m_ProfileImageURL, this, m_UseCaching);
}

void QmUIUrlImageLoader::SetTimelineFieldImage(const std::string& ImageURL, bool) {
  UrlImageType = eUrlImageType::TimelineField;
  if (!isDownloadProfileImageOn()) {
    ReleaseLoadedTexture();
    return;
  }
  if (ImageURL == m_ProfileImageURL) return;
  // The old picture is cleared at once here, with no waiting list as in SetProfileImage.
  SetProfileTexture(nullptr, true);
  Unregister(m_ProfileImageURL, this, false);
  m_ProfileImageURL = ImageURL;
  if (!m_ProfileImageURL.empty())
    if (QmUrlImageLoadManager* mgr = QmUrlImageLoadManager::Get())
      mgr->RegisterUILoader(m_ProfileImageURL, this, true);
}

void QmUIUrlImageLoader::ReleaseLoadedTexture() {
  SetProfileTexture(nullptr, false);
  if (m_ProfileImageURL.empty()) return;
  Unregister(m_ProfileImageURL, this, false);
  // Forgetting the URL lets a later request for the same picture get past the equality check in
  // the setters.
  m_ProfileImageURL.clear();
}

void QmUIUrlImageLoader::SetProfileTexture(std::shared_ptr<rt::Texture2D> tex, bool IsEventExecute) {
  // The replacement has arrived, or the picture is being cleared, so the URLs held back by
  // SetProfileImage can be given up now.
  std::vector<std::string> old = std::move(m_ReserveUnRigstList);
  m_ReserveUnRigstList.clear();
  for (const std::string& url : old) Unregister(url, this, false);
  if (rt::GameObject* group = m_DefaultDrawGroup.Get()) group->SetActive(tex == nullptr);
  rt::ui::UITexture* widget = m_UITexture.Get();
  if (widget) {
    widget->SetEnabled(tex != nullptr);
    widget->SetMainTexture(tex);
  } else if (rt::Renderer* renderer = GetComponent<rt::Renderer>();
             renderer && !renderer->SharedMaterials().empty()) {
    if (std::shared_ptr<rt::Material> material = renderer->Material()) material->SetMainTexture(tex);
  }
  if (UrlImageType == eUrlImageType::TimelineField) {
    // Keeps the widget's width and fits the height to the picture: a 400x300 texture on a 200 wide
    // widget gives 200 / 400 * 300 = 150. The width check prevents a division by zero.
    if (widget && tex && tex->Width() > 0)
      widget->SetHeight(static_cast<int>(static_cast<float>(widget->width()) / tex->Width() * tex->Height()));
    if (OnReAlign) OnReAlign();
  }
  if (IsEventExecute && OnLoadFinish) {
    // Moved out before the call, so the handler runs once at most and may itself request another
    // picture with a new handler without that one being wiped.
    _OnLoadFinish finish = std::move(OnLoadFinish);
    OnLoadFinish = nullptr;
    finish(tex);
    // A failed picture is dropped, so a later request downloads it again.
    if (!tex) Unregister(m_ProfileImageURL, this, true);
  }
}

void QmUIUrlImageLoader::TestProfileURL() { SetProfileImage(m_TestProfileURL, false, nullptr); }
