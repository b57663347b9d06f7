#pragma once
// The offline mode's pet house and its pets, with the fields the player's pet contexts read.
// Times are UTC times of the game clock; the pet map keeps its pets in the order they came.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "network/messages/protocol_dictionary.h"
#include "offline/qm_db_version.h"
#include "runtime/base/date_time.h"

struct QmDBPet : QmDBVersion {
  RT_DESCRIBED_VIRTUAL(QmDBPet);
  int64_t PetUid = 0;
  int32_t PetId = 0;
  int32_t PetEvolutionStep = 0;
  int32_t PetGFPoint = 0;
  int32_t PetBuffId = 0;
  std::string PetName;
  int64_t FreeChangeNameTime = 0;
  rt::DateTime DefaultActExpireTime;
  int32_t FoodItemId = 0;
  rt::DateTime FoodExpireTime;
  int32_t EvolutionStepAtExplore = 0;
  rt::DateTime ExploreStartTime;
  int32_t ExploreTermSec = 0;
  int32_t OriginStackCount = 0;
  int32_t ExploreStackCount = 0;
  // Start of the current affinity period; the next decay is one period later.
  rt::DateTime GFPointCheckTime;
  bool IsEquip = false;
  bool IsTemp = false;
  int32_t PetExp = 0;
  int32_t GFPointCheckRemainTime = 0;
  bool IsLocked = false;
  std::map<int32_t, int32_t> ExploreStackItemDic;

  static constexpr int32_t kGFPointMin = -5000, kGFPointMax = 5000;
  static constexpr double kGFPointCheckSeconds = 3600;

  int32_t PetGrade() const;
  int32_t GetPetBuffPresetId(int32_t step) const;
  int32_t CurPetBuffPresetId() const { return GetPetBuffPresetId(PetEvolutionStep); }
  int32_t ExplorePetBuffPresetId() const { return GetPetBuffPresetId(EvolutionStepAtExplore); }
  float DefaultActExpireRemainSeconds() const;
  float FoodExpireRemainSeconds() const;
  float ExploreRemainSeconds() const;
  float GFPointCheckRemainSeconds() const;

  // Experience within the step, held at the level table's ceiling for the grade and step.
  void AddExp(int32_t points);
  // Affinity kept within kGFPointMin..kGFPointMax.
  void AddGFPoint(int32_t points);
  void UpdateExploreStackCount();
  bool UpdateUserInfo(int32_t updateKind);
};

// The outcome of the last taming attempt.
struct QmDBTammingPet : QmDBVersion {
  RT_DESCRIBED_VIRTUAL(QmDBTammingPet);
  int32_t PetId = 0;
  int32_t PetGrade = 0;
  int32_t PetBuffId = 0;
  bool isSucces = false;
  void Init() { *this = QmDBTammingPet(); }
};

struct QmDBUser;

struct QmDBPetHouse : QmDBVersion {
  RT_DESCRIBED_VIRTUAL(QmDBPetHouse);
  using PetMap = proto::Dictionary<int64_t, std::shared_ptr<QmDBPet>>;
  PetMap PetDic;  // by pet uid
  QmDBTammingPet TammingPetInfo;
  int64_t TempPetUid = 0;
  int64_t EquipPetUid = 0;
  int32_t EquipPetId = 0;
  int32_t EquipPetEvolutionStep = 0;
  int32_t PetHouseId = 1;

  static constexpr int32_t PET_EVOLUTION_STEP_MAX = 5;
  using ChangedPets = std::map<int64_t, std::shared_ptr<QmDBPet>>;
  using Rewards = std::map<int32_t, int32_t>;  // item id -> count

  // Each operation answers the result code of its pet reply (0 success) and changes no pet
  // when it fails.
  int32_t PutFood(int32_t foodItemId);
  int32_t CatchPet(int32_t petId, int32_t buffId, int32_t channel);
  int32_t KeepPet(int64_t petUid, bool equip, ChangedPets& changed);
  // Locked and accompanying pets are not released (DelPetError).
  int32_t ReleasePet(int64_t petUid, int32_t& petId, Rewards& rewards, Rewards& rareRewards);
  int32_t DoDefaultAction(int64_t petUid, int32_t foodPresetId);
  int32_t GiveFood(int64_t petUid, int32_t foodItemId);
  int32_t GiveFoods(const std::vector<int64_t>& petUids, int32_t foodItemId);
  int32_t PassPetFoodCoolTime(int64_t petUid, QmDBUser& dbUser);
  // Materials and price are checked before anything is taken.
  int32_t EvolvePet(int64_t petUid, int32_t nextStep, QmDBUser& dbUser);
  // The name obeys the local name rule (length, blocked words, markup escaped).
  int32_t ChangePetName(int64_t petUid, bool isFree, const std::string& name, QmDBUser& dbUser);
  int32_t EquipPet(int64_t petUid, bool equip, ChangedPets& changed);
  int32_t ExpendPetHouse(int32_t nextHouseId, QmDBUser& dbUser);
  int32_t ConfirmExplorePet(int64_t petUid, Rewards& rewards);
  int32_t LockPet(int64_t petUid);
  int32_t UnLockPet(int64_t petUid);

  static std::shared_ptr<QmDBPet> CreatePet(int64_t petUid, int32_t petId, int32_t buffId, bool isTemp);
  bool AddPet(int64_t petUid, int32_t petId, int32_t buffId, bool isTemp);
  bool DelPet(int64_t petUid);
  std::shared_ptr<QmDBPet> GetPet(int64_t petUid) const;
  bool UpdateUserInfo(int32_t updateKind);
};
