#pragma once
// The local user's avatar presets: named looks by preset id and the one in use.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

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
};

struct QmDBUser;

struct QmDBAvatarStorage : QmDBVersion {
  RT_DESCRIBED_VIRTUAL(QmDBAvatarStorage);
  std::map<int32_t, std::shared_ptr<QmDBAvatar>> AvatarDic;
  int32_t CurAvatarId = 1;

  // The first preset of a new user: id 1 in use, named by its slot row ("DefaultName" without
  // one), with the character's look; the worn dress-room items belong to it.
  void InitByServer(const std::string& userid, QmDBUser& dbUser);
  // The preset in use, or none.
  std::shared_ptr<QmDBAvatar> CurAvatar() const {
    auto it = AvatarDic.find(CurAvatarId);
    return it == AvatarDic.end() ? nullptr : it->second;
  }
};
