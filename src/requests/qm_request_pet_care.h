#pragma once
// Caring for one pet and moving pets in and out of the pet house: skipping the food cool time,
// evolving, renaming, locking, putting food out at a taming spot and catching the pet that came;
// expanding the pet house, confirming an explore reward, keeping the caught pet and releasing a
// pet. Each reply on 200 updates the pet house, the wallet and the inventory; any other code
// changes nothing and goes to the common failure handling. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "network/qm_network.h"
#include "runtime/base/seam.h"
#include "runtime/engine/routine.h"

class CDPet;
struct CatchPetRes;
struct ChangePetNameRes;
struct ConfirmExplorePetRes;
struct EvolvePetRes;
struct ExpendPetHouseRes;
struct KeepPetRes;
struct LockPetRes;
struct PassPetFoodCoolTimeRes;
struct PutFoodRes;
struct ReleasePetRes;
struct UnLockPetRes;

// The plaza is told the player's new pet (it acts only while its chat is connected).
using QmPlazaPetChange = std::function<void(int32_t petId, int32_t evolutionStep, bool isEquip)>;
rt::Seam<QmPlazaPetChange>& PlazaPetChangeSeam();

class QmRequestPetCare {
 public:
  static constexpr float kSendDelaySeconds = 0.5f;
  static constexpr int32_t kMake_Account_Failed_Nick_Equal = 7099;
  static constexpr int32_t kMake_Account_Failed_Nick_Included = 7100;
  static constexpr int32_t kPet_Mail_Noti = 7328;
  static constexpr int32_t kPet_House_LockOn = 7349;
  static constexpr int32_t kPet_House_LockOff = 7350;
  static constexpr int32_t kBannedWordIncluded = 100011;
  static constexpr int32_t kSameName = 100012;

  // The isEquip of the last keep request, which its reply reads.
  static inline bool IsEquipPet = false;

  // ---- One pet ----
  static rt::Routine _PassPetFoodCoolTime(int64_t petUid);
  static rt::Routine _EvolvePet(int64_t petUid, int32_t nextEvId);
  static rt::Routine _ChangePetName(int64_t petUid, bool isFree, std::string petName);
  static rt::Routine _LockPet(int64_t petUid);
  static rt::Routine _UnLockPet(int64_t petUid);
  // Queue their own routines (false when the queue refused a second one).
  static bool _PutPetFood(int32_t foodItemId, int32_t itemCount);
  static bool _CatchPet(int32_t petId, int32_t buffId, int64_t channelNumber);
  static rt::Routine PutPetFood(int32_t foodItemId, int32_t itemCount);
  static rt::Routine CatchPet(int32_t petId, int32_t buffId, int64_t channelNumber);

  // ---- The pet house ----
  static rt::Routine _ExpendPetHouse();
  static rt::Routine _ConfirmExplorePet(int64_t petUid);
  static bool _SendToPetInventory(int64_t petUid, bool isEquip);
  static bool _SendToStarPetCenter(int64_t petUid);
  static rt::Routine SendToPetInventory(int64_t petUid, bool isEquip);
  static rt::Routine SendToStarPetCenter(int64_t petUid);

  static eCommonResponse OnResPassPetFoodCoolTime_Orvik(Ref_CmdResult code, PassPetFoodCoolTimeRes& res);
  static eCommonResponse OnResEvolvePet_Orvik(Ref_CmdResult code, EvolvePetRes& res);
  static eCommonResponse OnResChangePetName_Orvik(Ref_CmdResult code, ChangePetNameRes& res);
  static eCommonResponse OnResLockPet_Orvik(Ref_CmdResult code, LockPetRes& res);
  static eCommonResponse OnResUnLockPet_Orvik(Ref_CmdResult code, UnLockPetRes& res);
  static eCommonResponse OnResPutPetFood_Orvik(Ref_CmdResult code, PutFoodRes& res);
  static eCommonResponse OnResCatchPet_Orvik(Ref_CmdResult code, CatchPetRes& res);
  static eCommonResponse OnResExpendPetHouse_Orvik(Ref_CmdResult code, ExpendPetHouseRes& res);
  static eCommonResponse OnResConfirmExplorePet_Orvik(Ref_CmdResult code, ConfirmExplorePetRes& res);
  static eCommonResponse OnResSendToPetInventory_Orvik(Ref_CmdResult code, KeepPetRes& res);
  static eCommonResponse OnResSendToStarPetCenter(Ref_CmdResult code, ReleasePetRes& res);

  // The plaza hears of the player's pet while the plaza shows: the equipped one, or none.
  static void TellPlazaEquippedPet();
};
