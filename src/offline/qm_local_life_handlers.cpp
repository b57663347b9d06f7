// The local perfume, pet and avatar-preset commands. Items the commands use up (a perfume, pet
// food) come out of the inventory, and release and exploration rewards go into it through the
// guarded add (what does not fit is posted); a reward that can be neither stored nor posted fails
// the command.

#include <algorithm>

#include "network/qm_network.h"
#include "offline/qm_db_avatar.h"
#include "offline/qm_db_inventory.h"
#include "offline/qm_db_perfume.h"
#include "offline/qm_db_pet.h"
#include "offline/qm_db_profile.h"
#include "offline/qm_local_handler_frame.h"
#include "offline/qm_local_life_messages.h"
#include "offline/qm_local_requests.h"

using Quenmar::GameData::ResLevelUpInfo;

namespace {

// Runs the perfume, pet and avatar-preset commands on the local user and registers them with the
// network by request type. Each handler goes through QmRunLocalCommand, directly or by way of
// PetCommand or AvatarCommand, which first make sure that the user has a pet house or avatar
// storage. The rules of a command live in the user's perfume, pet house or storage object; the
// handler checks held items, calls that object, moves items and fills the reply. The order
// matters: stock is checked before the call, used items are taken after it succeeds, and inventory
// logs are read last.
bool Holds(const QmDBUser& user, int32_t itemId, int32_t count) {
  // A count of zero or below is refused before the inventory is asked, so an empty request can't
  // pass as affordable. The user's Inventory must be set.
  return count > 0 && user.Inventory->IsEnoughItemCount(itemId, count);
}

// Adds the items one kind at a time and stops at the first that can't be added; kinds handled
// before it have already gone through the add. Entries with a count of zero or less are skipped
// and don't count as failures, so an empty map succeeds. For example, {5: 2, 9: 0} adds two of
// item 5 and returns true. Level-up details go to the caller's levelUp, which ReleasePet shares
// between two calls.
bool GiveItems(QmDBUser& user, const QmLocalItemCounts& items, const char* reason, ResLevelUpInfo* levelUp) {
  for (const auto& [itemId, count] : items)
    if (count > 0 && !user.Inventory->AddItemToInventory(QmLocalActingUserId(), reason, itemId, count, false, user,
                                                         levelUp))
      return false;
  return true;
}

// A pet command on the user's pet house; none without one.
template <class TRes, class TCommand>
QmCmdResult PetCommand(TCommand&& command) {
  // The command gets the pet house by reference, so the handlers below can use it without testing
  // for null. Without a house the command isn't called and its reply fields stay as they were
  // created.
  return QmRunLocalCommand<TRes>([&](QmDBUser& user, TRes& res) -> int32_t {
    if (!user.PetHouse) return TRes::UnDefinedError;
    return command(user, *user.PetHouse, res);
  });
}

// ---- Perfume ----

QmCmdResult UsePerfume(const REQ_USE_PERFUME& packet) {
  // Checks that one perfume is held, lets the user's perfume state decide, and then takes the
  // item. A refusal by that state still returns the inventory log and the perfume, whereas the
  // early returns leave both unset.
  return QmRunLocalCommand<RES_USE_PERFUME>([&](QmDBUser& user, RES_USE_PERFUME& res) -> int32_t {
    if (!user.Perfume) return RES_USE_PERFUME::UnDefinedError;
    if (!Holds(user, packet.ItemId, 1)) return RES_USE_PERFUME::NotSlotItem;
    const int32_t result = user.Perfume->UsePerfume(packet.ItemId, packet.RemoveItemId);
    // The item is taken only once the perfume has been applied, so a refused use costs nothing.
    // The && keeps SubtractItem from running on any other result.
    if (result == RES_USE_PERFUME::Success && !user.Inventory->SubtractItem(packet.ItemId, 1))
      return RES_USE_PERFUME::UnDefinedError;
    // Read after the subtraction, so that the log can include the perfume just used up.
    res.InventoryModifiedInfo = QmLocalInventoryLog(user);
    res.Perfume = user.Perfume;
    return result;
  });
}

QmCmdResult RemovePerfume(const REQ_REMOVE_PERFUME& packet) {
  return QmRunLocalCommand<RES_REMOVE_PERFUME>([&](QmDBUser& user, RES_REMOVE_PERFUME& res) -> int32_t {
    if (!user.Perfume) return RES_REMOVE_PERFUME::UnDefinedError;
    // Set before the call, so the reply carries the perfume state whether or not the removal
    // succeeds.
    res.Perfume = user.Perfume;
    return user.Perfume->RemovePerfume(packet.itemId);
  });
}

QmCmdResult ExpiredPerfume(const REQ_EXPIRED_PERFUME&) {
  // The request's content isn't used: the perfume state itself decides what has expired.
  return QmRunLocalCommand<RES_EXPIRED_PERFUME>([&](QmDBUser& user, RES_EXPIRED_PERFUME& res) -> int32_t {
    if (!user.Perfume) return RES_EXPIRED_PERFUME::UnDefinedError;
    res.Perfume = user.Perfume;
    return user.Perfume->ExpiredPerfume();
  });
}

// ---- Pets ----

QmCmdResult PutFood(const REQ_PUT_FOOD& packet) {
  // Feeds one food item to start a taming. The outcome is kept in the house's TammingPetInfo,
  // which this reply copies and which CatchPet later reads, so this command has to come before a
  // catch.
  return PetCommand<RES_PUT_FOOD>([&](QmDBUser& user, QmDBPetHouse& house, RES_PUT_FOOD& res) -> int32_t {
    res.foodItemId = packet.foodItemId;
    // Checked before the house is touched, so a food the user doesn't hold can't change the taming
    // state.
    if (!Holds(user, packet.foodItemId, 1)) return RES_PUT_FOOD::NotFoundPetFoodItemData;
    const int32_t result = house.PutFood(packet.foodItemId);
    if (result != RES_PUT_FOOD::Success) return result;
    if (!user.Inventory->SubtractItem(packet.foodItemId, 1)) return RES_PUT_FOOD::UnDefinedError;
    res.grade = house.TammingPetInfo.PetGrade;
    res.petId = house.TammingPetInfo.PetId;
    res.buffId = house.TammingPetInfo.PetBuffId;
    // Success of the command and success of the taming are separate: Result can be Success while
    // isSuccess is false, and the food is used up either way.
    res.isSuccess = house.TammingPetInfo.isSucces;
    res.stackItemInventory = QmLocalInventoryLog(user);
    return result;
  });
}

// The pet caught is the one the last taming drew, whatever the message names.
QmCmdResult CatchPet(const REQ_CATCH_PET& packet) {
  return PetCommand<RES_CATCH_PET>([&](QmDBUser&, QmDBPetHouse& house, RES_CATCH_PET& res) -> int32_t {
    const int32_t result = house.CatchPet(house.TammingPetInfo.PetId, house.TammingPetInfo.PetBuffId,
                                          static_cast<int32_t>(packet.channelNumber));
    // Looked up after the catch and whatever its result, through the house's TempPetUid rather
    // than an id from the message.
    res.tempUserPetInfo = house.GetPet(house.TempPetUid);
    return result;
  });
}

QmCmdResult KeepPet(const REQ_KEEP_PET& packet) {
  return PetCommand<RES_KEEP_PET>([&](QmDBUser&, QmDBPetHouse& house, RES_KEEP_PET& res) -> int32_t {
    // The reply's map is handed to the house to fill, so one call can report several changed pets.
    return house.KeepPet(packet.petUid, packet.isEquip, res.changedUserPetInfoMap);
  });
}

QmCmdResult ReleasePet(const REQ_RELEASE_PET& packet) {
  return PetCommand<RES_RELEASE_PET>([&](QmDBUser& user, QmDBPetHouse& house, RES_RELEASE_PET& res) -> int32_t {
    // Echoed before the call, so a failed release still names the pet it was asked about.
    res.removedPetUid = packet.petUid;
    // The house removes the pet and writes its id and both reward maps straight into the reply;
    // the same maps are then used for the payout.
    const int32_t result =
        house.ReleasePet(packet.petUid, res.removedPetId, res.defaultRewardItemMap, res.rewardRareItemMap);
    if (result != RES_RELEASE_PET::Success) return result;
    // Default rewards go first, and if they fail the rare ones aren't tried. The release has
    // already been carried out by then, so the error returned here reports a failed payout, not a
    // refused release.
    if (!GiveItems(user, res.defaultRewardItemMap, "ReleasePet", &res.LevelUpInfo) ||
        !GiveItems(user, res.rewardRareItemMap, "ReleasePetRare", &res.LevelUpInfo))
      return RES_RELEASE_PET::UnDefinedError;
    return result;
  });
}

QmCmdResult DoDefaultAction(const REQ_DO_DEFAULT_ACTION& packet) {
  return PetCommand<RES_DO_DEFAULT_ACTION>(
      [&](QmDBUser&, QmDBPetHouse& house, RES_DO_DEFAULT_ACTION& res) -> int32_t {
        const int32_t result = house.DoDefaultAction(packet.petUid, packet.foodPresetId);
        // The pet is looked up after the action, so the reply shows its state once the action has
        // been applied; this happens on failure too.
        res.changedUserPetInfo = house.GetPet(packet.petUid);
        return result;
      });
}

// Feeds the pets and takes one food per pet; nothing is fed without the food for all of them.
template <class TRes>
int32_t Feed(QmDBUser& user, QmDBPetHouse& house, const std::vector<int64_t>& pets, int32_t foodItemId, TRes& res) {
  res.foodItemId = foodItemId;
  // The whole amount is checked up front: three pets need three of the food, and with two held
  // none is fed. An empty list gets the same error, as there is no pet to feed. The list must be
  // free of duplicates, because its size is the price.
  if (pets.empty() || !Holds(user, foodItemId, static_cast<int32_t>(pets.size())))
    return RES_GIVE_FOOD::InvalidFoodItemId;
  const int32_t result = house.GiveFoods(pets, foodItemId);
  if (result != RES_GIVE_FOOD::Success) return result;
  // Takes the same amount that was checked above, and only after the house has accepted the
  // feeding.
  if (!user.Inventory->SubtractItem(foodItemId, static_cast<int32_t>(pets.size()))) return RES_GIVE_FOOD::UnDefinedError;
  res.stackItemInventory = QmLocalInventoryLog(user);
  return result;
}

QmCmdResult GiveFood(const REQ_GIVE_FOOD& packet) {
  return PetCommand<RES_GIVE_FOOD>([&](QmDBUser& user, QmDBPetHouse& house, RES_GIVE_FOOD& res) -> int32_t {
    // A single feeding is a list of one, so it costs one food and follows the same checks as
    // GiveFoods.
    const int32_t result = Feed(user, house, {packet.petUid}, packet.foodItemId, res);
    res.changedUserPetInfo = house.GetPet(packet.petUid);
    return result;
  });
}

QmCmdResult GiveFoods(const REQ_GIVE_FOODS& packet) {
  return PetCommand<RES_GIVE_FOODS>([&](QmDBUser& user, QmDBPetHouse& house, RES_GIVE_FOODS& res) -> int32_t {
    std::vector<int64_t> pets = packet.petUidList;
    // std::unique drops only neighbouring duplicates, so the list is sorted first. A request for
    // 7, 3, 7 becomes 3, 7 and costs two foods. The reply then lists the pets in ascending uid
    // order, not in the order of the request.
    std::sort(pets.begin(), pets.end());
    pets.erase(std::unique(pets.begin(), pets.end()), pets.end());  // one food per pet
    const int32_t result = Feed(user, house, pets, packet.foodItemId, res);
    if (result == RES_GIVE_FOODS::Success)
      for (int64_t uid : pets) res.changedUserPetInfoList.push_back(house.GetPet(uid));
    return result;
  });
}

QmCmdResult PassPetFoodCoolTime(const REQ_PASS_PET_FOOD_COOL_TIME& packet) {
  return PetCommand<RES_PASS_PET_FOOD_COOL_TIME>(
      [&](QmDBUser& user, QmDBPetHouse& house, RES_PASS_PET_FOOD_COOL_TIME& res) -> int32_t {
        // The house is given the user and settles any cost itself; this handler takes nothing, and
        // returns the profile as it stands afterwards.
        const int32_t result = house.PassPetFoodCoolTime(packet.petUid, user);
        res.changedUserPetInfo = house.GetPet(packet.petUid);
        res.Profile = user.Profile;
        return result;
      });
}

QmCmdResult EvolvePet(const REQ_EVOLVE_PET& packet) {
  return PetCommand<RES_EVOLVE_PET>([&](QmDBUser& user, QmDBPetHouse& house, RES_EVOLVE_PET& res) -> int32_t {
    // Costs are again left to the house, which is why both the profile and the inventory log are
    // read after the call.
    const int32_t result = house.EvolvePet(packet.petUid, packet.nextEvId, user);
    res.changedUserPetInfo = house.GetPet(packet.petUid);
    res.Profile = user.Profile;
    res.stackItemInventory = QmLocalInventoryLog(user);
    return result;
  });
}

QmCmdResult ChangePetName(const REQ_CHANGE_PET_NAME& packet) {
  return PetCommand<RES_CHANGE_PET_NAME>(
      [&](QmDBUser& user, QmDBPetHouse& house, RES_CHANGE_PET_NAME& res) -> int32_t {
        const int32_t result = house.ChangePetName(packet.petUid, packet.isFree, packet.petName, user);
        // The same code goes out twice, as the command's result and in the reply's own errorCode
        // field.
        res.errorCode = result;
        res.changedUserPetInfo = house.GetPet(packet.petUid);
        res.Profile = user.Profile;
        return result;
      });
}

QmCmdResult EquipPet(const REQ_EQUIP_PET& packet) {
  return PetCommand<RES_EQUIP_PET>([&](QmDBUser&, QmDBPetHouse& house, RES_EQUIP_PET& res) -> int32_t {
    return house.EquipPet(packet.petUid, packet.isEquip, res.changedUserPetInfoMap);
  });
}

QmCmdResult ExpendPetHouse(const REQ_EXPEND_PET_HOUSE& packet) {
  return PetCommand<RES_EXPEND_PET_HOUSE>(
      [&](QmDBUser& user, QmDBPetHouse& house, RES_EXPEND_PET_HOUSE& res) -> int32_t {
        // Must be read before the expansion, which may change PetHouseId; read later, it would
        // match afterPetHouseId and hide the step.
        res.beforePetHouseId = house.PetHouseId;
        const int32_t result = house.ExpendPetHouse(packet.nextPetHouseId, user);
        res.afterPetHouseId = house.PetHouseId;
        res.Profile = user.Profile;
        return result;
      });
}

QmCmdResult ConfirmExplorePet(const REQ_CONFIRM_EXPLORE_PET& packet) {
  return PetCommand<RES_CONFIRM_EXPLORE_PET>(
      [&](QmDBUser& user, QmDBPetHouse& house, RES_CONFIRM_EXPLORE_PET& res) -> int32_t {
        const int32_t result = house.ConfirmExplorePet(packet.petUid, res.rewardItemInfo);
        if (result != RES_CONFIRM_EXPLORE_PET::Success) return result;
        // The rewards the house wrote into the reply are paid out here. If that fails, the reply
        // keeps rewardItemInfo but gets neither the pet nor the inventory log.
        if (!GiveItems(user, res.rewardItemInfo, "ExplorePet", &res.LevelUpInfo))
          return RES_CONFIRM_EXPLORE_PET::UnDefinedError;
        res.changedUserPetInfo = house.GetPet(packet.petUid);
        // Taken after GiveItems, so that the log can include the rewards.
        res.stackItemInventory = QmLocalInventoryLog(user);
        return result;
      });
}

QmCmdResult LockPet(const REQ_LOCK_PET& packet) {
  return PetCommand<RES_LOCK_PET>([&](QmDBUser&, QmDBPetHouse& house, RES_LOCK_PET& res) -> int32_t {
    const int32_t result = house.LockPet(packet.petUid);
    res.changedUserPetInfo = house.GetPet(packet.petUid);
    return result;
  });
}

QmCmdResult UnLockPet(const REQ_UN_LOCK_PET& packet) {
  return PetCommand<RES_UN_LOCK_PET>([&](QmDBUser&, QmDBPetHouse& house, RES_UN_LOCK_PET& res) -> int32_t {
    const int32_t result = house.UnLockPet(packet.petUid);
    res.changedUserPetInfo = house.GetPet(packet.petUid);
    return result;
  });
}

// ---- Avatar presets ----

template <class TRes, class TCommand>
QmCmdResult AvatarCommand(TCommand&& command) {
  // The avatar counterpart of PetCommand. Its error comes from QmDBAvatarStorage rather than the
  // reply type, as do the codes its handlers return.
  return QmRunLocalCommand<TRes>([&](QmDBUser& user, TRes& res) -> int32_t {
    if (!user.AvatarStorage) return QmDBAvatarStorage::NotFoundAvatar;
    return command(user, *user.AvatarStorage, res);
  });
}

QmCmdResult AvatarNameChange(const REQ_AVATAR_NAME_CHANGE& packet) {
  return AvatarCommand<RES_AVATAR_NAME_CHANGE>(
      [&](QmDBUser&, QmDBAvatarStorage& storage, RES_AVATAR_NAME_CHANGE& res) -> int32_t {
        const int32_t result = storage.AvatarNameChange(packet.avatarId, packet.avatarName);
        res.userAvatar = storage.GetAvatar(packet.avatarId);
        return result;
      });
}

QmCmdResult AvatarSlotExpand(const REQ_AVATAR_SLOT_EXPAND& packet) {
  return AvatarCommand<RES_AVATAR_SLOT_EXPAND>(
      [&](QmDBUser& user, QmDBAvatarStorage& storage, RES_AVATAR_SLOT_EXPAND& res) -> int32_t {
        // The stored preset is a copy: the message's record stays the message's.
        auto avatar = packet.userAvatar ? std::make_shared<QmDBAvatar>(*packet.userAvatar) : nullptr;
        // A request without a preset passes null on, leaving the storage to judge it.
        const int32_t result = storage.AvatarSlotExpand(avatar, user);
        // On success the reply points to the same record that was given to the storage, not to a
        // second copy; on failure the rejected preset isn't sent back.
        res.userAvatar = result == QmDBAvatarStorage::Success ? avatar : nullptr;
        res.Profile = user.Profile;
        return result;
      });
}

QmCmdResult CharChange(const REQ_CHAR_CHANGE& packet) {
  return AvatarCommand<RES_CHAR_CHANGE>([&](QmDBUser&, QmDBAvatarStorage& storage, RES_CHAR_CHANGE& res) -> int32_t {
    return storage.CharChange(packet.avatarId, res.modifiedUserAvatarInfo);
  });
}

QmCmdResult GetAvatarList(const REQ_GET_AVATAR_LIST&) {
  return AvatarCommand<RES_GET_AVATAR_LIST>(
      [&](QmDBUser&, QmDBAvatarStorage& storage, RES_GET_AVATAR_LIST& res) -> int32_t {
        return storage.GetAvatarList(res.userAvatarList);
      });
}

// The preset's parts and its claim on the dress-room items both go.
QmCmdResult UnequipAllAvatarEquipedItem(const REQ_UNEQUIP_ALL_AVATAR_EQUIPED_ITEM& packet) {
  return AvatarCommand<RES_UNEQUIP_ALL_AVATAR_EQUIPED_ITEM>(
      [&](QmDBUser& user, QmDBAvatarStorage& storage, RES_UNEQUIP_ALL_AVATAR_EQUIPED_ITEM& res) -> int32_t {
        const int32_t result = storage.UnequipAllAvatarEquipedItem(packet.avatarId);
        if (result != QmDBAvatarStorage::Success) return result;
        // The keys are collected before UnequipByAvatarId runs, since the match relies on the
        // AvatarId that call clears; afterwards the items could no longer be found. Empty entries
        // are skipped.
        for (const auto& [key, item] : user.Inventory->InventoryUniqItemDict())
          if (item && item->AvatarId == packet.avatarId) res.changedItemUniqueKeys.push_back(key);
        // The result of GetAvatar is used without a null test, which relies on the success above
        // meaning that the preset exists.
        storage.GetAvatar(packet.avatarId)->UnequipAll();
        user.Inventory->UnequipByAvatarId(packet.avatarId);
        return result;
      });
}

}  // namespace

// Registers each handler under its request type and returns true only if all registrations
// succeed. Register stands to the left of && so that it runs even after an earlier failure: if the
// second one fails, the rest are still registered and the function returns false. Written the
// other way round, the first failure would skip all that follow.
bool QmRegisterLifeHandlers(QmNetwork& network) {
  bool all = network.Register<REQ_USE_PERFUME>(&UsePerfume);
  all = network.Register<REQ_REMOVE_PERFUME>(&RemovePerfume) && all;
  all = network.Register<REQ_EXPIRED_PERFUME>(&ExpiredPerfume) && all;
  all = network.Register<REQ_PUT_FOOD>(&PutFood) && all;
  all = network.Register<REQ_CATCH_PET>(&CatchPet) && all;
  all = network.Register<REQ_KEEP_PET>(&KeepPet) && all;
  all = network.Register<REQ_RELEASE_PET>(&ReleasePet) && all;
  all = network.Register<REQ_DO_DEFAULT_ACTION>(&DoDefaultAction) && all;
  all = network.Register<REQ_GIVE_FOOD>(&GiveFood) && all;
  all = network.Register<REQ_GIVE_FOODS>(&GiveFoods) && all;
  all = network.Register<REQ_PASS_PET_FOOD_COOL_TIME>(&PassPetFoodCoolTime) && all;
  all = network.Register<REQ_EVOLVE_PET>(&EvolvePet) && all;
  all = network.Register<REQ_CHANGE_PET_NAME>(&ChangePetName) && all;
  all = network.Register<REQ_EQUIP_PET>(&EquipPet) && all;
  all = network.Register<REQ_EXPEND_PET_HOUSE>(&ExpendPetHouse) && all;
  all = network.Register<REQ_CONFIRM_EXPLORE_PET>(&ConfirmExplorePet) && all;
  all = network.Register<REQ_LOCK_PET>(&LockPet) && all;
  all = network.Register<REQ_UN_LOCK_PET>(&UnLockPet) && all;
  all = network.Register<REQ_AVATAR_NAME_CHANGE>(&AvatarNameChange) && all;
  all = network.Register<REQ_AVATAR_SLOT_EXPAND>(&AvatarSlotExpand) && all;
  all = network.Register<REQ_CHAR_CHANGE>(&CharChange) && all;
  all = network.Register<REQ_GET_AVATAR_LIST>(&GetAvatarList) && all;
  all = network.Register<REQ_UNEQUIP_ALL_AVATAR_EQUIPED_ITEM>(&UnequipAllAvatarEquipedItem) && all;
  return all;
}
