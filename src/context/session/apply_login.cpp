/*
 * Spreads one user info message over the parts that CDUser owns, then refreshes what is derived
 * from them. SetByDB is the full load: the parts take their data, a few singletons outside the
 * user are fed, the item limits are audited, and buffs and late updates come last.
 * SetByModifiedInfo applies a smaller set for a later change and leaves the home, perfume and pet
 * parts as they are. Both first log implausible values, which are applied all the same. The
 * constructor links the inventory to the collection check and the destructor cuts that link.
 */
#include "context/user/cd_user.h"

#include "context/character/cd_char.h"
#include "context/context_neighbours.h"
#include "context/home/cd_home.h"
#include "context/home/cd_invite_npc.h"
#include "context/inventory/cd_inventory.h"
#include "context/inventory/cd_perfume.h"
#include "context/level/cd_level_info.h"
#include "context/level/cd_level_up_result.h"
#include "context/pet/cd_pet_house.h"
#include "context/popup/cd_ui_popup_list.h"
#include "context/profile/cd_profile.h"
#include "context/achievement/cd_achievement.h"
#include "context/affinity/cd_gf_info.h"
#include "context/loginbonus/cd_login_bonus.h"
#include "context/quest/cd_quest.h"
#include "context/quest/cd_tutorial.h"
#include "context/trade/cd_market.h"
#include "context/trade/cd_request.h"
#include "context/social/cd_social.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "network/messages/home_records.h"
#include "network/messages/login_messages.h"
#include "network/messages/shared_records.h"
#include "network/qm_network.h"
#include "runtime/base/members.h"
#include "assets/qm_reset_stage.h"
#include "runtime/engine/log.h"

namespace {
// The window types of the request board and the market.
constexpr eQmWindowType kRequest_main = static_cast<eQmWindowType>(49);
constexpr eQmWindowType kMarket_Main = static_cast<eQmWindowType>(58);
}  // namespace

RT_RECORD(CDUser, rt::binding::Context, RT_FIELD(Profile), RT_FIELD(Char), RT_FIELD(Home),
          RT_FIELD(Inventory), RT_FIELD(LevelInfo), RT_FIELD(LastGame), RT_FIELD(CheatConsole),
          RT_FIELD(PostBox), RT_FIELD(Quest), RT_FIELD(GFInfo), RT_FIELD(Achievement),
          RT_FIELD(Tutorial), RT_FIELD(LoginBonus), RT_FIELD(LoginBonusMonthly),
          RT_FIELD(LoginBonusRetention), RT_FIELD(Greeting), RT_FIELD(Perfume),
          RT_FIELD(PetHouse), RT_FIELD(Avatar), RT_FIELD(WelComeEventPromotion),
          QM_BIND_FIELD(CurrentPosName), QM_BIND_FIELD(DailyMissionCountShow),
          QM_BIND_FIELD(DailyMissionCount), QM_BIND_FIELD(DailyMissionIconShow),
          QM_BIND_FIELD(DailyMissionCompleteIconShow), QM_BIND_FIELD(GuideBookNewIconShow),
          QM_BIND_FIELD(GuideBookCountShow), QM_BIND_FIELD(GuideBookCount),
          QM_BIND_FIELD(CollectionNewIconShow))

CDUser::CDUser()
    : Profile(std::make_shared<CDProfile>()),
      Char(std::make_shared<CDChar>()),
      Home(std::make_shared<CDHome>()),
      Inventory(std::make_shared<CDInventory>()),
      LevelInfo(std::make_shared<CDLevelInfo>()),
      LastGame(std::make_shared<CDLastGame>()),
      CheatConsole(std::make_shared<CDUICheatConsole>()),
      PostBox(std::make_shared<CDPostBox>()),
      Quest(std::make_shared<CDQuest>()),
      GFInfo(std::make_shared<CDGFInfo>()),
      Achievement(std::make_shared<CDAchievement>()),
      Tutorial(std::make_shared<CDTutorial>()),
      LoginBonus(std::make_shared<CDLoginBonus>()),
      LoginBonusMonthly(std::make_shared<CDLoginBonusMonthly>()),
      LoginBonusRetention(std::make_shared<CDLoginBonusRetention>()),
      Greeting(std::make_shared<CDProfileGreeting>()),
      Perfume(std::make_shared<CDPerfume>()),
      PetHouse(std::make_shared<CDPetHouse>()),
      Avatar(std::make_shared<CDAvatar>()),
      WelComeEventPromotion(std::make_shared<CDWelcomeEventPromotion>()) {
  // The inventory reports every item it takes in to the collection book of its owner.
  Inventory->OnCollectionCheck = [this](int32_t itemId) { CheckCollectionStatus(itemId); };
}

// The callback holds a raw pointer to this user, while the inventory is shared and may live
// longer. Clearing it keeps a late item from calling into a destroyed object.
CDUser::~CDUser() { Inventory->OnCollectionCheck = nullptr; }

namespace {
// Values no server can mean: taken as they come, but said in the log where they are read.
void WarnImplausible(const UserInfo& info, const char* where) {
  if (!info.profile) rt::Debug::LogWarning(std::string(where) + ": the user info has no profile");
  // The game data may be missing, in which case there are no numbers to test.
  if (const UserGameData* data = info.gameData.get()) {
    // All are read as int64_t so that one loop can test them. Zero passes; only values below it
    // are logged.
    const std::pair<const char*, int64_t> values[] = {{"gold", data->gold},         {"level", data->level},
                                                      {"heart", data->heart},       {"cashFree", data->cashFree},
                                                      {"cashPay", data->cashPay}};
    for (const auto& [name, value] : values)
      if (value < 0) rt::Debug::LogWarning(std::string(where) + ": negative " + name + " " + std::to_string(value));
  }
}
}  // namespace

void CDUser::SetByDB(const UserInfo& info, const UserFieldData* userFieldData,
                     std::vector<std::shared_ptr<UserFoodTableEx>>* foodInfos) {
  WarnImplausible(info, "CDUser.SetByDB");
  // Set before the parts load, so code they call already sees the user as initialised.
  IsInit = true;
  Profile->SetByDB(&info);
  Char->SetByDB(info.profile.get(), info.equipedDressroomItems, info.userAvatar.get());
  LevelInfo->SetByDB(info.gameData.get());
  Inventory->SetByDB(info.stackItemInventory, info.dressroomItems, info.gameData.get());
  Home->SetByDB(userFieldData, foodInfos, false);
  GFInfo->SetByOrvik(info.npcGoodFeelExps);
  // This overload takes the overall tutorial status only; the save points come through the one
  // that takes the record list.
  Tutorial->SetByOrvik(&info);
  Quest->SetByDB(info.quests);
  Greeting->SetByDB(&info);
  Perfume->SetByDB(info.itemConsumingBuffs);
  PetHouse->SetByDB(&info, info.gameData.get());
  Avatar->SetByDB(info.userAvatar.get());
  SetLevelUpResult();
  SetUserFoodTable(info);
  SetInviteNPCFood(info);
  // The audit reads the level, the inventory and the home's fields, so it has to follow their
  // loading above; earlier it would measure the previous contents.
  CheckItemLimitCount();
  // Collects from Char, Perfume and PetHouse, and so must wait until all three hold the new data.
  LateUpdateEffectBuff();
  LateUpdateInfo();
}

// Does not set IsInit or run the limit audit. Perfume and PetHouse keep their earlier data, which
// the buff update below still reads.
void CDUser::SetByModifiedInfo(const UserInfo& info) {
  WarnImplausible(info, "CDUser.SetByModifiedInfo");
  Profile->SetByDB(&info);
  Char->SetByDB(info.profile.get(), info.equipedDressroomItems, info.userAvatar.get());
  LevelInfo->SetByDB(info.gameData.get());
  Inventory->SetByDB(info.stackItemInventory, info.dressroomItems, info.gameData.get());
  Tutorial->SetByOrvik(&info);
  Quest->SetByDB(info.quests);
  LateUpdateEffectBuff();
  LateUpdateInfo();
}

void CDUser::SetLevelUpResult() { CDLevelUpResult::Get()->InitLevelUpResult(); }

// The eaten foods are kept by the friend singleton and not by a part of this user, so they do not
// go away with it.
void CDUser::SetUserFoodTable(const UserInfo& info) { CDFriend::Get()->SetUserFoodTable(info.todayEatenFoods); }

void CDUser::SetInviteNPCFood(const UserInfo& info) { CDInviteNPC::Get()->SetByDB(info.userInviteNpcFood.get()); }

void CDUser::LateUpdateInfo() {
  Home->LateUpdateOpenCondition();
  // Give-item quest steps are refreshed here for the Orvik network kind only. It follows the
  // inventory and quest loading in both callers.
  if (QmNetwork::Kind == eQmNetworkKind::Orvik) Quest->UpdateStepTypeGiveItem();
  Inventory->UpdateUniqueSlotCountInfo();
  IQmUiPresenter& windows = QmUiServices::Presenter();
  // The animated objects are refreshed only if the presenter has the window concerned.
  if (windows.IsHaveWindow(kRequest_main)) CDRequest::Get()->ChangeAnimObject();
  if (windows.IsHaveWindow(kMarket_Main)) CDMarket::Get()->CheckChangeAnimObject(nullptr);
}

// Both lists are built anew on each call and passed on together, so an item that no longer gives a
// buff simply drops out. Worn items and perfumes share one list, while pet presets have their own.
void CDUser::LateUpdateEffectBuff() {
  std::vector<int32_t> items;
  std::vector<int32_t> pets;
  Char->GetEffectBuffItemIDList(items);
  Perfume->GetEffectBuffItemIDList(items);
  PetHouse->GetEffectBuffPresetDataIDList(pets);
  ContextCharactersSeam()->RoomCharUpdateEffectBuff(items, pets);
}

// The collection flags are static and outlive any one CDUser, so they are hooked to the context
// reset stage.
RT_GLOBAL_RESET(kQmResetStageContext, "QmCollectionFlags::Reset", &QmCollectionFlags::Reset)
