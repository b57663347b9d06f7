#pragma once
// Stand-ins of the home contexts not built yet (pets):
// the least the player model asks of them, recording their fills.

#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/binding/context.h"

struct UserInfo;
struct UserGameData;
struct UserPetInfo;
namespace Quenmar::GameData {
class DBC_ZoneList;
}

class CDPet : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDPet);
  int64_t PetUid = 0;
  int32_t PetId = 0;
  int32_t BuffId = 0;
  int32_t BuffType = 0;
  int32_t GetPetBuffType() const { return BuffType; }
  int32_t GetPetBuffPresetId(int32_t index) const { return index == 0 ? BuffId : 0; }
  // Affection at or below the anger threshold (the pet context keeps it).
  bool Angry = false;
  bool IsAngry() const { return Angry; }
};

class CDPetHouse : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDPetHouse);
  std::vector<std::shared_ptr<CDPet>> Pets;
  std::shared_ptr<CDPet> EquipPet;
  void SetByDB(const UserInfo* userInfo, const UserGameData* gameData);
  void AddPet(const UserPetInfo& pet);
  void GetEffectBuffPresetDataIDList(std::vector<int32_t>& list) const;
};
