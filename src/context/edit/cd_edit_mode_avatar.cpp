// An avatar preset made from the dress room's working character.

#include "context/character/cd_avatar.h"
#include "context/character/cd_dress_room.h"
#include "context/edit/cd_edit_mode.h"

std::shared_ptr<CDAvatar> CDEditMode::CreateEditAvatar(const std::string& avatarName) const {
  auto avatar = std::make_shared<CDAvatar>();
  avatar->SetAvatarName(avatarName);
  // Parts 0 to 6: eye colour, hair skin, hair colour, cloth skin, body colour, face skin, body.
  for (int32_t part = 0; part <= 6; ++part) {
    const auto type = static_cast<Type_CharPartType>(part);
    avatar->SetPartId(type, EditCharactrEquip ? EditCharactrEquip->GetCharPartID(type) : 0);
  }
  return avatar;
}
