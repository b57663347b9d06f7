/*
 * Chooses the address of a player's picture and supplies the loader that shows it. ChildLoader
 * fills an empty reference through EnsureLoader; that loader then takes an address in ShowThumb
 * and lets its texture go in Release.
 */
#include "ui/slots/common/qm_slot_photo.h"

#include "runtime/engine/game_object.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "context/client_data.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "ui_base/shared/qm_ui_url_image_loader.h"
#include "ui_base/shared/qm_util_profile_image.h"

namespace QmSlotPhoto {

std::string OwnUserId() {
  CDUser* user = ClientData::MyUser();
  return user && user->Profile ? user->Profile->UserID().value_or("") : std::string();
}

bool IsOwnPlayer(const std::string& playerId) {
  // OwnUserId is empty before login, so without this test an empty id would count as the own
  // player.
  if (playerId.empty()) return false;
  return playerId == OwnUserId();
}

std::string PlayerPhotoUrl(const std::string& playerId, const std::string& recordUrl) {
  if (!IsOwnPlayer(playerId)) return recordUrl;
  CDUser* user = ClientData::MyUser();
  return user && user->Profile ? user->Profile->GetMainProfileUrl() : recordUrl;
}

void ShowThumb(QmUIUrlImageLoader* loader, const std::string& url, rt::GameObject* placeholder) {
  QmUtil::SetProfileImage(url, loader, placeholder, true, true, nullptr, false);
}

QmUIUrlImageLoader* EnsureLoader(rt::GameObject* holder) {
  if (!holder) return nullptr;
  // A loader already on the holder is returned as it is, so repeated calls do not pile up Picture
  // children.
  if (auto* loader = holder->GetComponent<QmUIUrlImageLoader>()) return loader;
  // The picture sits on a child of the holder's size, so the holder keeps its own widget.
  const rt::ui::UIWidget* frame = holder->GetComponent<rt::ui::UIWidget>();
  rt::GameObject* picture = rt::GameObject::Create("Picture");
  picture->SetParent(holder, false);
  picture->SetLayer(holder->Layer());
  auto* texture = picture->AddComponent<rt::ui::UITexture>();
  texture->SetDimensions(frame ? frame->width() : 64, frame ? frame->height() : 64);
  // One above the frame, so a frame at depth 7 puts the picture at 8, drawn over it. A holder
  // without a widget gets 64 by 64 at depth 5.
  texture->SetDepth(frame ? frame->depth() + 1 : 5);
  // Starts switched off, so the new texture is not drawn before it has a picture.
  texture->SetEnabled(false);
  auto* loader = holder->AddComponent<QmUIUrlImageLoader>();
  loader->m_UITexture = texture;
  return loader;
}

void Release(QmUIUrlImageLoader* loader) {
  if (!loader) return;
  loader->ReleaseLoadedTexture();
}

QmUIUrlImageLoader* ChildLoader(rt::Ref<QmUIUrlImageLoader>& ref, rt::GameObject& row, const char* child) {
  if (!ref)
    if (rt::GameObject* o = row.FindChild(child)) ref = EnsureLoader(o);
  return ref.Get();
}

}  // namespace QmSlotPhoto
