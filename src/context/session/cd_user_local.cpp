// The player filled from the offline mode's local user record, part by part in the order of the
// login fill.

#include "context/achievement/cd_achievement.h"
#include "context/affinity/cd_gf_info.h"
#include "context/character/cd_avatar.h"
#include "context/character/cd_char.h"
#include "context/home/cd_home.h"
#include "context/home/cd_invite_npc.h"
#include "context/inventory/cd_inventory.h"
#include "context/inventory/cd_perfume.h"
#include "context/level/cd_level_info.h"
#include "context/level/cd_level_up_result.h"
#include "context/pet/cd_pet_house.h"
#include "context/postbox/cd_post_box.h"
#include "context/profile/cd_profile.h"
#include "context/quest/cd_quest.h"
#include "context/quest/cd_tutorial.h"
#include "context/shop/cd_shop_npc.h"
#include "context/social/cd_friend.h"
#include "context/trade/cd_market.h"
#include "context/trade/cd_request.h"
#include "context/user/cd_user.h"
#include "offline/qm_db_avatar.h"
#include "offline/qm_db_char.h"
#include "offline/qm_db_friend.h"
#include "offline/qm_db_inventory.h"
#include "offline/qm_db_level.h"
#include "offline/qm_db_perfume.h"
#include "offline/qm_db_pet.h"
#include "offline/qm_db_postbox.h"
#include "offline/qm_db_profile.h"
#include "offline/qm_db_trade.h"
#include "offline/qm_db_quest.h"
#include "offline/qm_db_tutorial.h"
#include "offline/qm_db_user.h"

// Fills the whole player from one local record, part by part, and ends with the two refresh
// passes. IsInit is already true while the parts are still being filled. The pieces go down as raw
// pointers, so a null piece reaches the part's own SetByDB; only LastGame and AvatarStorage are
// tested here, because this method dereferences them itself. Six of the helpers below run
// LateUpdateInfo on their own, so it runs midway too, when Perfume, PetHouse, Avatar and Tutorial
// have not yet been filled; the closing call is the one that sees them all.
void CDUser::SetByDB(const QmDBUser& dbUser) {
  IsInit = true;
  Profile->SetByDB(dbUser.Profile.get());
  Char->SetByDB(dbUser.Char.get());
  Inventory->SetByDB(dbUser.Inventory.get());
  Home->SetByDB(dbUser.Home.get());
  LevelInfo->SetByDB(dbUser.LevelInfo.get());
  if (dbUser.LastGame) LastGame->SetByDB(*dbUser.LastGame);
  PostBox->SetByDB(dbUser.PostBox.get());
  Quest->SetByDB(dbUser.Quest.get());
  SetGFInfoByDB(dbUser.GFInfo.get());
  SetAchieveByDB(dbUser.Achievement.get());
  SetFriendByDB(dbUser.Friend.get());
  SetMarketByDB(dbUser.Market.get());
  SetRequestByDB(dbUser.Request.get());
  SetShopNpcByDB(dbUser.ShopNpc.get());
  SetLevelUpResult();
  SetInviteNPCFoodByDB(dbUser.InviteNPCFood.get());
  Perfume->SetByDB(dbUser.Perfume.get());
  PetHouse->SetByDB(dbUser.PetHouse.get());
  if (dbUser.AvatarStorage) Avatar->SetByDB(dbUser.AvatarStorage->CurAvatar().get());
  Tutorial->SetByDB(dbUser.Tutorial.get());
  LateUpdateEffectBuff();
  LateUpdateInfo();
}

void CDUser::SetGFInfoByDB(const QmDBGFInfo* dbGFInfo) {
  GFInfo->SetByDB(dbGFInfo);
  LateUpdateInfo();
}

void CDUser::SetAchieveByDB(const QmDBAchievement* dbAchieve) {
  Achievement->SetByDB(dbAchieve);
  LateUpdateInfo();
}

// The full fill goes to Inventory directly and leaves the refresh to its end; this form pairs the
// fill with its own refresh for replacing the inventory alone.
void CDUser::SetInventoryByDB(const QmDBInventory* dbInventory) {
  Inventory->SetByDB(dbInventory);
  LateUpdateInfo();
}

// Friends, market, requests and shop NPCs live in objects reached through Get(), not in members of
// this CDUser, so filling them changes state shared by whoever else calls Get().
void CDUser::SetFriendByDB(const QmDBFriend* dbFriend) {
  CDFriend::Get()->SetByDB(dbFriend);
  LateUpdateInfo();
}

void CDUser::SetMarketByDB(const QmDBMarket* dbMarket) {
  CDMarket::Get()->SetByDB(dbMarket);
  LateUpdateInfo();
}

void CDUser::SetRequestByDB(const QmDBRequest* dbRequest) {
  CDRequest::Get()->SetByDB(dbRequest);
  LateUpdateInfo();
}

void CDUser::SetShopNpcByDB(const QmDBShopNpc* dbShopNpc) {
  CDShopNpc::Get()->SetByDB(dbShopNpc);
  LateUpdateInfo();
}

void CDUser::SetPerfumeByDB(const QmDBPerfume* dbPerfume) { Perfume->SetByDB(dbPerfume); }

// Unlike the other helpers that fill a Get() object, this one runs no LateUpdateInfo; in SetByDB
// the closing call covers it.
void CDUser::SetInviteNPCFoodByDB(const QmDBInviteNPCFood* inviteNPCFood) {
  CDInviteNPC::Get()->SetByDB(inviteNPCFood);
}
