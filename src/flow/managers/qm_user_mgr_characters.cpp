#include "flow/managers/qm_user_mgr_characters.h"

#include <optional>

#include "characters/handler/qm_character_bodies.h"
#include "characters/handler/qm_object_handler.h"
#include "characters/qm_characters.h"
#include "field/build/qm_task_setting_field.h"
#include "flow/managers/qm_global_user_mgr.h"

namespace {

// Handlers take their bodies from the user manager (made on first use).
class UserMgrCharacterBodies final : public IQmCharacterBodies {
 public:
  QmObjectChar* SpawnCharacter(const ICharLook& look, bool usePool) override {
    QmGlobalUserMgr* users = QmGlobalUserMgr::Get();
    return users ? users->SpawnCharacter(look, usePool) : nullptr;
  }
  void DespawnCharacter(QmObjectChar* body) override {
    // Without the manager (torn down with the game components) the body goes with its scene.
    if (QmGlobalUserMgr::IsInstancing()) QmGlobalUserMgr::Get()->DespawnCharacter(body);
  }
};

// A field build hides and places the room characters by the user manager's rules.
class UserMgrRoomCharacterPlacement final : public IQmRoomCharacterPlacement {
 public:
  std::optional<TileCoord> RoomCharCoord() override {
    QmObjectHandler* mine = QmObjectHandler::UniqueRoomCharHandler();
    QmObjectChar* body = mine ? mine->CharObj() : nullptr;
    if (!body) return std::nullopt;
    return body->MyCoord();
  }
  void SettingRoomCharHide(int32_t options) override { QmGlobalUserMgr::SettingRoomCharHide(options); }
  void SettingRoomCharPosition(int32_t options, TileCoord prevCoord) override {
    QmGlobalUserMgr::SettingRoomCharPosition(options, prevCoord);
  }
};

}  // namespace

std::shared_ptr<IQmCharacterBodies> MakeQmUserMgrCharacterBodies() { return std::make_shared<UserMgrCharacterBodies>(); }
std::shared_ptr<IQmRoomCharacterPlacement> MakeQmUserMgrRoomCharacterPlacement() {
  return std::make_shared<UserMgrRoomCharacterPlacement>();
}
