// The local mode's answer to a developer command: what the command changed in the player record
// is read back into the player's parts. Development builds only, like the command itself.

#if QM_DEVELOPMENT_BUILD

#include "context/cheat/qm_cheat_command.h"
#include "context/home/cd_home.h"
#include "context/level/cd_level_info.h"
#include "context/postbox/cd_post_box.h"
#include "context/profile/cd_profile.h"
#include "context/quest/cd_quest.h"
#include "context/user/cd_user.h"
#include "offline/qm_db_level.h"
#include "offline/qm_db_postbox.h"
#include "offline/qm_db_profile.h"
#include "offline/qm_db_quest.h"
#include "offline/qm_local_item_messages.h"

// Copies the parts of the answered player record that a developer command touched into the live
// player, picking them by the command code in the answer. The currency and heart commands set a
// single number of the profile, while the item, level and quest commands reload whole parts. A
// code without a case of its own changes no part, yet each path still ends in LateUpdateInfo.
void CDUser::UpdateByCheat(const RES_CHEAT_COMMAND& res) {
  using Command = QmCheatCommand::Command;
  const QmDBUser& dbUser = res.dbUser;
  switch (static_cast<Command>(res.cheatCommand)) {
    case Command::GetGold:
      // An answer without a profile leaves the live amount as it was.
      if (dbUser.Profile) Profile->SetGold(dbUser.Profile->Gold);
      break;
    case Command::GetCash_free:
      if (dbUser.Profile) Profile->SetCash_Free(dbUser.Profile->Cash_Free);
      break;
    case Command::GetHeart:
      if (dbUser.Profile) Profile->SetHeart(dbUser.Profile->Heart);
      break;
    case Command::GetItem:
    case Command::GetAllMaterialItems:
    case Command::GetAllUseItems:
    case Command::GetAllFurnitureItems:
    case Command::GetAllClothItems:
    case Command::GetAllEatableItems:
    case Command::AddInventorySlotCount:
      // get() only lends the parts: the record in the answer goes on owning them.
      SetInventoryByDB(dbUser.Inventory.get());
      PostBox->SetByDB(dbUser.PostBox.get());
      Quest->SetByDB(dbUser.Quest.get());
      break;
    case Command::SetUserLevel:
    case Command::AddUserExp:
    case Command::SetWorldLevel:
    case Command::AddWorldExp:
    case Command::SetCraftingLevel:
    case Command::AddCraftingExp:
      LevelInfo->SetByDB(dbUser.LevelInfo.get());
      Quest->SetByDB(dbUser.Quest.get());
      break;
    case Command::QuestAdd:
      Quest->SetByDB(dbUser.Quest.get());
      break;
    case Command::ZoneOpen:
      Home->UpdateByCheatZoneOpen(res);
      break;
    default:  // GetActionPoint, SetShopNpcDayofWeek: nothing
      break;
  }
  // Stands after the switch so that it runs once the parts hold their new values.
  LateUpdateInfo();
}
#endif  // QM_DEVELOPMENT_BUILD
