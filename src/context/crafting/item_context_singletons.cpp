/*
 * Resets the singleton contexts of the crafting, upgrade, perfume, dress room, social and pop-up
 * windows in one function, and registers that function with the global reset so it also runs
 * without a direct call. The list is kept by hand: a new window context that should not carry
 * state over a login needs its own line here. CDEditMode is not in it, as its own source file
 * registers a reset for it.
 */
#include "context/crafting/item_context_singletons.h"

#include "context/character/cd_account_create.h"
#include "context/character/cd_avatar.h"
#include "context/character/cd_dress_room.h"
#include "context/character/cd_dye.h"
#include "context/character/cd_dress_room_extend.h"
#include "context/context_singleton.h"
#include "context/crafting/cd_crafting_detail.h"
#include "context/crafting/cd_crafting_make.h"
#include "context/crafting/cd_crafting_result.h"
#include "context/crafting/cd_item_upgrade.h"
#include "context/crafting/cd_recipe_info.h"
#include "context/crafting/cd_reform_make.h"
#include "context/inventory/cd_perfume.h"
#include "context/extend/cd_popup_extend.h"
#include "context/itemslot/cd_item_info.h"
#include "context/postbox/cd_post_box.h"
#include "context/social/cd_friend_add.h"
#include "context/social/cd_guest_book.h"
#include "context/social/cd_nick_name_change.h"
#include "context/social/cd_timeline_write.h"
#include "assets/qm_reset_stage.h"

// Code that kept a pointer from an earlier Get should fetch it again after this call, since the
// singleton is then a new one.
void ResetItemContextSingletons() {
  QmContextSingleton<CDCraftingDetail>::Reset();
  QmContextSingleton<CDCraftingMake>::Reset();
  QmContextSingleton<CDItemUpgrade>::Reset();
  QmContextSingleton<CDItemUpgradeResult>::Reset();
  QmContextSingleton<CDPerfumeChange>::Reset();
  QmContextSingleton<CDPerfumeNoticeData>::Reset();
  QmContextSingleton<CDPreviewChar>::Reset();
  QmContextSingleton<CDGuestBook>::Reset();
  QmContextSingleton<CDGuestBookWrite>::Reset();
  QmContextSingleton<CDGiftHistory>::Reset();
  // Deriving from CDCraftingMake does not cover this class: the singleton is a template per type,
  // so the reset of the base type above leaves this one alone.
  QmContextSingleton<CDReformMake>::Reset();
  QmContextSingleton<CDDressRoomInventoryExtend>::Reset();
  QmContextSingleton<CDNickNameChange>::Reset();
  QmContextSingleton<CDTimelineWrite>::Reset();
  QmContextSingleton<CDRecipeInfo>::Reset();
  QmContextSingleton<CDFriendAdd>::Reset();
  QmContextSingleton<CDItemInfo>::Reset();
  QmContextSingleton<CDCraftingLoading>::Reset();
  QmContextSingleton<CDCraftingResult>::Reset();
  QmContextSingleton<CDAvatarPreset>::Reset();
  QmContextSingleton<CDAccountCreate>::Reset();
  QmContextSingleton<CDDye>::Reset();
  QmContextSingleton<CDDyePreview>::Reset();
  QmContextSingleton<CDPopupExtend>::Reset();
  QmContextSingleton<CDInvenExpandResult>::Reset();
  QmContextSingleton<CDPopupItemSell>::Reset();
}
// Uses the same stage as the edit mode's reset, so neither function should count on the other
// having run first.
RT_GLOBAL_RESET(kQmResetStageContext, "ResetItemContextSingletons", &ResetItemContextSingletons)
