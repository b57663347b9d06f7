#pragma once
// Player pictures in list rows. Every address goes through the image gate of the profile-picture
// setters (a refused or empty one shows the placeholder); a row releases what it loaded when it
// is despawned, so a pooled row never shows the previous player's picture.

#include <string>

#include "runtime/engine/object.h"

class QmUIUrlImageLoader;
namespace rt {
class GameObject;
}

namespace QmSlotPhoto {

// The own user id; empty before login.
std::string OwnUserId();
bool IsOwnPlayer(const std::string& playerId);
// The picture of a player: for the own player the current main picture (the record may predate a
// change), else the record's.
std::string PlayerPhotoUrl(const std::string& playerId, const std::string& recordUrl);
// A player's picture as a thumbnail from the image server.
void ShowThumb(QmUIUrlImageLoader* loader, const std::string& url, rt::GameObject* placeholder = nullptr);
// The picture widget on an object of a row template: a texture the size of the object's widget
// and its loader, added the first time (templates name the object; none for no object).
QmUIUrlImageLoader* EnsureLoader(rt::GameObject* holder);
// The loader of the row's child of that name, kept in ref from the first time on; none without
// that child.
QmUIUrlImageLoader* ChildLoader(rt::Ref<QmUIUrlImageLoader>& ref, rt::GameObject& row, const char* child);
// Lets go of the loaded picture and hides the texture (despawn and refill).
void Release(QmUIUrlImageLoader* loader);

}  // namespace QmSlotPhoto
