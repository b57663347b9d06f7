#pragma once
// The utility class's character helpers: a handler playing a default look's animation, and a
// handler showing a friend's look from the server's profile or a local character record.

#include <cstdint>
#include <string>
#include <vector>

#include "network/messages/protocol_types.h"

namespace rt {
class GameObject;
}
enum class eQmCharKind : int32_t;
struct UserProfile;
struct UserDressroomItem;
struct QmDBChar;

namespace QmUtil {

// A default look of the kind and id (key 0, evolution 0) given to the handler, which starts the
// animation with the skin attached (set up itself, not forced, no previous animation). Nothing
// without a handler object or without installed character handlers.
void SetCharacterAnim(rt::GameObject* ObjectHandler, eQmCharKind CharKind, int32_t CharId,
                      const std::string& AnimName, const std::string& AttachedSkin);
// A friend's look from the profile and its worn dress-room items (indexed by their id), shown by
// the handler; nothing without a handler.
void SetFriendChar(rt::GameObject* ObjectHandler, const UserProfile* userProfile,
                   const std::vector<proto::Obj<UserDressroomItem>>& equipedDressroomItems);
// The same from a local character record.
void SetFriendChar(rt::GameObject* ObjectHandler, const QmDBChar* dbChar);

}  // namespace QmUtil
