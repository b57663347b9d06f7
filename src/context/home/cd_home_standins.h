#pragma once
// Stand-ins of the home contexts not built yet (NPC invitation, the edit-mode context):
// the least the player model asks of them, recording their fills.

#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/binding/context.h"

struct UserInfo;
struct UserGameData;
struct UserPetInfo;
struct UserInviteNpcFood;
class CDProfile;
namespace Quenmar::GameData {
class DBC_ZoneList;
}

class CDInviteNPC : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDInviteNPC);
  static CDInviteNPC* Get();
  int32_t NpcId = 0;
  int64_t ReleaseCoolTime = 0;
  void SetByDB(const UserInviteNpcFood* food);
};

class CDEditMode : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDEditMode);
  static CDEditMode* Get();
  CDEditMode();
  std::shared_ptr<CDProfile> EditProfile;
};

