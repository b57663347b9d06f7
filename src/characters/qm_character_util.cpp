/*
 * Dresses the character handler on an object, in a default look with a starting animation or in a
 * friend's look built as a new character record. Every change goes through the handlers seam, so
 * this code never touches a body itself.
 */
#include "characters/qm_character_util.h"

#include <memory>

#include "characters/qm_characters.h"
#include "characters/control/qm_skel_anim_control.h"
#include "context/character/cd_char.h"
#include "network/messages/shared_records.h"
#include "network/messages/social_records.h"
#include "offline/qm_db_char.h"

namespace QmUtil {

void SetCharacterAnim(rt::GameObject* ObjectHandler, eQmCharKind CharKind, int32_t CharId,
                      const std::string& AnimName, const std::string& AttachedSkin) {
  if (!ObjectHandler) return;
  IQmCharacterHandlers& handlers = CharacterHandlersSeam().Get();
  const QmCharLookDefault look(CharKind, CharId, 0);
  // The look goes in first because this rebuilds the body; the animation follows. The look is a
  // local, so a handler that keeps it must copy it.
  handlers.InitCustomObject(ObjectHandler, look, std::string());
  handlers.SettingStartAnimInfo(ObjectHandler, AnimName, AttachedSkin,
                                 static_cast<int32_t>(QmSkelAnimControl::ePlayType::AutoSetting), false,
                                 std::string());
}

namespace {
void ShowFriendLook(rt::GameObject* ObjectHandler, std::shared_ptr<CDChar> look) {
  CharacterHandlersSeam().Get().SetCustomCharWithID(ObjectHandler, std::move(look));
}
}  // namespace

void SetFriendChar(rt::GameObject* ObjectHandler, const UserProfile* userProfile,
                   const std::vector<proto::Obj<UserDressroomItem>>& equipedDressroomItems) {
  if (!ObjectHandler) return;
  proto::Map<int64_t, proto::Obj<UserDressroomItem>> byId;
  // Creates the map before the loop dereferences it, so an empty list still gives a present map.
  // Null items are skipped, and the last of two equal ids wins.
  byId.emplace();
  for (const auto& item : equipedDressroomItems)
    if (item) (*byId)[item->id] = item;
  auto look = std::make_shared<CDChar>();
  look->SetByDB(userProfile, byId);
  ShowFriendLook(ObjectHandler, std::move(look));
}

void SetFriendChar(rt::GameObject* ObjectHandler, const QmDBChar* dbChar) {
  if (!ObjectHandler) return;
  auto look = std::make_shared<CDChar>();
  look->SetByDB(dbChar);
  ShowFriendLook(ObjectHandler, std::move(look));
}

}  // namespace QmUtil
