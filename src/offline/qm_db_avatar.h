#pragma once
// The local user's avatar presets: named looks by preset id and the one in use.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "offline/qm_db_version.h"

struct QmDBAvatar : QmDBVersion {
  RT_DESCRIBED_VIRTUAL(QmDBAvatar);
  int32_t AvatarId = 0;
  std::string AvatarName;
  int32_t CharacterId = 0;
  int32_t EyeColorId = 0;
  int32_t HairSkinId = 0;
  int32_t HairColorId = 0;
  int32_t ClothSkinId = 0;
  int32_t BodyColorId = 0;
  int32_t FaceSkinId = 0;
  bool IsUse = false;

  // The part of a Type_CharPartType (BODYTYPE: CharacterId); 0 and no change for other values.
  int32_t GetPartId(int32_t partType) const;
  void SetPartId(int32_t partType, int32_t id);
  // The six parts to 0; the body type stays.
  void UnequipAll();
};

struct QmDBUser;

struct QmDBAvatarStorage : QmDBVersion {
  RT_DESCRIBED_VIRTUAL(QmDBAvatarStorage);
  std::map<int32_t, std::shared_ptr<QmDBAvatar>> AvatarDic;
  int32_t CurAvatarId = 1;

  // The first preset of a new user: id 1 in use, named by its slot row ("DefaultName" without
  // one), with the character's look; the worn dress-room items belong to it.
  void InitByServer(const std::string& userid, QmDBUser& dbUser);
  // Result codes of the avatar replies.
  enum eResult : int32_t {
    Success = 0, NotFoundAvatar = 1, NotFoundExpandData = 1, NotEnoughPayment = 2, NotAllowedName = 3,
    UnDefinedError = 4,
  };

  std::shared_ptr<QmDBAvatar> GetAvatar(int32_t avatarId) const {
    auto it = AvatarDic.find(avatarId);
    return it == AvatarDic.end() ? nullptr : it->second;
  }
  std::vector<std::shared_ptr<QmDBAvatar>> GetListSortById() const;
  int32_t GetAvatarList(std::vector<std::shared_ptr<QmDBAvatar>>& list) const {
    list = GetListSortById();
    return Success;
  }
  // A preset's new name by the local name rule (length, blocked words, markup escaped).
  int32_t AvatarNameChange(int32_t avatarId, const std::string& name);
  // Buys the next preset slot at the table's price and stores the given preset under it.
  int32_t AvatarSlotExpand(const std::shared_ptr<QmDBAvatar>& avatar, QmDBUser& dbUser);
  // Switches the preset in use; the old and the new preset are appended to changed.
  int32_t CharChange(int32_t avatarId, std::vector<std::shared_ptr<QmDBAvatar>>& changed);
  int32_t UnequipAllAvatarEquipedItem(int32_t avatarId) const {
    return AvatarDic.contains(avatarId) ? Success : NotFoundAvatar;
  }
  // The preset in use, or none.
  std::shared_ptr<QmDBAvatar> CurAvatar() const {
    auto it = AvatarDic.find(CurAvatarId);
    return it == AvatarDic.end() ? nullptr : it->second;
  }
};
