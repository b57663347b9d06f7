// The local command handlers of farming, perfume, pets, avatar presets, quests and
// achievements, reached through the network's dispatch by the request's local name, on a stored
// local user: what each changes in the stored user, and that a failed command changes nothing.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "engine_harness.h"
#include "network/messages/local_progress_records.h"
#include "network/messages/shared_records.h"
#include "network/qm_network.h"
#include "network/qm_time_system.h"
#include "offline/qm_db_achievement.h"
#include "offline/qm_db_avatar.h"
#include "offline/qm_db_farm.h"
#include "offline/qm_db_home.h"
#include "offline/qm_db_inventory.h"
#include "offline/qm_db_perfume.h"
#include "offline/qm_db_pet.h"
#include "offline/qm_db_profile.h"
#include "offline/qm_db_quest.h"
#include "offline/qm_db_user.h"
#include "offline/qm_local_home_messages.h"
#include "offline/qm_local_life_messages.h"
#include "offline/qm_local_packet_records.h"
#include "offline/qm_local_progress_messages.h"
#include "offline/qm_local_requests.h"
#include "offline/qm_net_packet_process.h"
#include "runtime/ui/text/markup.h"
#include "src/offline/local_fixture.h"

namespace offline_test {
namespace {

using namespace Quenmar::GameData;

// Items: 10 a perfume (group 1), 30 a pet food (preset 1 spawns pet 1), 31 a pet's release
// reward, 40 a quest reward; 200 a self-replanting crop (farm 1: 600 s, two of 300, finished
// early for up to 60 cash), 201 a crop the player picks (farm 2, free). Quests: 7 (one step, six
// sales, passable for 40 cash; reward 25 gold and three of 40) opens 8 when completed; 6 is
// passable for 500 cash; 5 is not passable; 9 has no step and rewards an item without a row.
// Achievements: 1 complete once offered (10 gold, title "Hero"), 2 counts five sales.
constexpr const char* kRows =
    "INSERT INTO UserPreset (UserLevel, UserExp, Gold, CashFree) VALUES (1, 0, 100, 100);"
    "INSERT INTO LevelTable (UserLevel, UserExp) VALUES (1, 0), (2, 1000);"
    "INSERT INTO ItemData (ItemId, ItemType, PlaceType, FarmType, FarmId, BuffID, BuffValue, BuffTime,"
    " BuffItemGroupId, UseAloneType, UseAloneValue) VALUES"
    " (10, 1, 0, 0, 0, '3', '5', 600, 1, 0, 0), (30, 1, 0, 0, 0, NULL, NULL, 0, 0, 7, 1),"
    " (31, 0, 0, 0, 0, NULL, NULL, 0, 0, 0, 0), (40, 0, 0, 0, 0, NULL, NULL, 0, 0, 0, 0),"
    " (200, 2, 2, 1, 1, NULL, NULL, 0, 0, 0, 0), (201, 2, 2, 2, 0, NULL, NULL, 0, 0, 0, 0),"
    " (300, 0, 0, 0, 0, NULL, NULL, 0, 0, 0, 0);"
    "INSERT INTO FarmData (FarmId, FarmType, GatherFarmType, ItemId, GrowthTime, UserExp, GetItemId, GetItemValue,"
    " PassPriceType, PassPriceValue, AmpouleItemId, BuyPriceType, BuyPriceValue, LifeCnt, IsShow) VALUES"
    " (1, 1, 0, 200, 600, 10, '300', '2', 1, 60, NULL, 0, 0, 0, 1),"
    " (2, 2, 0, 201, 100, 0, '300', '1', 1, 0, NULL, 0, 0, 0, 1);"
    "INSERT INTO PetData (PetId, PetGrade, PetRewItemIdList, PetRewItemValueList, PetRewRareItemIdList,"
    " PetRewRareItemValueList, PetRewRareItemRateList) VALUES (1, 1, '31', '1', NULL, NULL, NULL),"
    " (2, 1, '31', '1', NULL, NULL, NULL);"
    "INSERT INTO PetBuffInfo (PetBuffId, PetBuffGrade, PetBuffEv1) VALUES (1, 1, 5);"
    "INSERT INTO PetBuffPresetData (PBPId, PBPBuffType1ItemIdList, PBPBuffType1CntList, PBPBuffType1TermTime,"
    " PBPBuffType1TermStack) VALUES (5, '31', '2', 60, 3);"
    "INSERT INTO PetFoodType (PetFoodPresetId, PetSpawnUsePetID, PetSpawnPetIdList, PetEatAddExp, PetEatAddGFPoint,"
    " PetEatCoolTime) VALUES (1, 1, '1', 5, 20, 3601);"
    "INSERT INTO AvatarInventoryExpandData (AvatarId, MaxCnt, BuyPriceType, BuyPriceValue, SlotDefaultName) VALUES"
    " (1, 1, 99, 0, 'First'), (2, 2, 0, 400, 'Second');"
    "INSERT INTO QuestInfoTable (QuestId, ReqQuestId, RewType1, RewStatusValue1, RewItemId1, RewItemCnt1, RewType2,"
    " RewStatusValue2, RewItemId2, RewItemCnt2) VALUES"
    " (5, 0, 0, 0, 0, 0, 0, 0, 0, 0), (6, 0, 0, 0, 0, 0, 0, 0, 0, 0), (7, 0, 2, 25, 0, 0, 5, 0, 40, 3),"
    " (8, 7, 0, 0, 0, 0, 0, 0, 0, 0), (9, 0, 5, 0, 999, 1, 0, 0, 0, 0);"
    "INSERT INTO QuestStepTable (StepId, QuestId, StepType, Value1, Value2, IsPass, PassPriceType, PassPriceValue,"
    " PassValueFixed) VALUES (501, 5, 6, 0, 6, 0, 1, 10, 0), (601, 6, 6, 0, 6, 1, 1, 500, 1),"
    " (701, 7, 6, 0, 6, 1, 1, 40, 1), (801, 8, 6, 0, 6, 0, 1, 0, 0);"
    "INSERT INTO AchieveInfoTable (AchieveId, StepType, Value1, Value2, RewType, RewStatusValue, RewItemId,"
    " RewItemCnt, TitleName_Kor, TitleName_Eng, TitleName_Jpn) VALUES"
    " (1, 29, 0, 0, 2, 10, 0, 0, 'Hero', 'Hero', 'Hero'), (2, 6, 0, 5, 2, 10, 0, 0, 'Seller', 'Seller', 'Seller');";

// The key of the home's only field, equal to its Field_ID, so requests naming field 1 reach it.
constexpr int32_t kFieldKey = 1;

// Tests here follow one path: Edit prepares the stored user, Send passes a request through JSON
// and the network's dispatch to its handler, Response or ResultOf reads the reply, and Stored
// shows what was kept. Checking the stored user after the reply catches a handler that answers
// well but saves nothing, or one that saves although it refused.
class LocalHandlersTest : public LocalTest {
 protected:
  void SetUp() override {
    LocalTest::SetUp();
    QmNetwork::ResetForTests();
    // The rows have to be loaded before the user is built, because the preset gives it 100 gold
    // and 100 cash.
    Tables(Rows());
    QmNetwork::Get()->SetUserID("me");
    QmDBUser me(true, "me", 3000);
    auto field = std::make_shared<QmDBField>();
    field->Field_UniqueKey = kFieldKey;
    field->Field_ID = 1;
    me.Home->FieldDic = {{kFieldKey, field}};
    // Opens the quests whose requirements are met, before the user is stored. Quest 8 stays closed
    // here because it requires quest 7.
    me.Quest->FindEnableQuest(me);
    ASSERT_TRUE(QmNetFunction::RegisterUserInfo("me", me));
    // Without this step Dispatch would know none of the commands.
    ASSERT_TRUE(QmNetPacketProcess::Register(*QmNetwork::Get()));
  }
  void TearDown() override {
    QmNetwork::ResetForTests();
    LocalTest::TearDown();
  }
  // Lets a derived fixture add rows. It is called from SetUp and not from the constructor, where
  // the override would not be reached yet.
  virtual std::string Rows() const { return kRows; }

  std::shared_ptr<QmDBUser> Stored() { return QmNetFunction::GetUserInfo("me", true); }
  // Reads the store itself and turns the whole user into text, so a single comparison covers every
  // field that is serialised. A missing user gives an empty string.
  std::string StoredJson() {
    const QmDBUser* user = store_.Find("me");
    return user ? QmNetFunction::ToJson(*user).value_or("") : "";
  }
  // Changes the stored user the way a test sets it up.
  void Edit(const std::function<void(QmDBUser&)>& change) {
    auto user = Stored();
    // A failed assertion leaves this helper only; the calling test goes on without the change.
    ASSERT_TRUE(user);
    change(*user);
    // The change counts only once it is written back, as the handlers work on the stored user.
    QmNetFunction::SetUserInfo("me", *user, true);
  }
  // Sets the stack directly and replaces what was there. No quest or achievement step counts it,
  // so a test can provide an item without moving progress.
  static void Hold(QmDBUser& user, int32_t itemId, int32_t count) {
    auto item = std::make_shared<QmDBItem>();
    item->Item_ID = itemId;
    item->ItemStackCount = count;
    user.Inventory->m_InventoryItemDict[itemId] = item;
  }
  int32_t Held(int32_t itemId) {
    auto user = Stored();
    return user->Inventory->GetItemCount(itemId, *user);
  }
  // Puts one crop on the home's field under the given key. Growth starts at the manual clock's
  // present time, so a later Wait(600) ripens item 200, whose growth time is 600 seconds.
  int64_t PlaceCrop(int64_t key, int32_t itemId) {
    Edit([&](QmDBUser& user) {
      auto object = std::make_shared<QmDBFieldObject>();
      object->FieldObject_UniqueKey = key;
      object->Item_ID = itemId;
      object->RemainCount = 1;
      // Sets up the farm state from the item's rows; it needs Item_ID to be filled in already.
      object->InitFarming(user);
      user.Home->FieldDic.at(kFieldKey)->FieldObjectDic[key] = object;
    });
    return key;
  }
  // Adds a pet directly, without taming or catching, and returns its uid.
  int64_t AddPet(int32_t petId) {
    int64_t uid = 0;
    Edit([&](QmDBUser& user) {
      // Numbers follow the count of pets held, so the first two are 1000 and 1001. They stay
      // distinct as long as no pet is removed between two additions.
      uid = 1000 + static_cast<int64_t>(user.PetHouse->PetDic.size());
      user.PetHouse->AddPet(uid, petId, 1, false);
    });
    return uid;
  }

  // Each request goes through its JSON form, as dispatch takes a type name and text. Overwriting
  // the user id makes every test also prove that the handler uses the network's user and not the
  // one in the message.
  template <class TReq>
  QmCmdResult Send(TReq request) {
    request.userId = "someone else";  // never the acting user
    return QmNetwork::Get()->Dispatch(QmNetwork::LocalTypeName<TReq>(), QmNetFunction::ToJson(request).value_or(""));
  }
  // An unreadable reply is recorded as a failure and replaced by a default one, so the checks
  // after it can still run without touching an empty optional.
  template <class TRes>
  TRes Response(const QmCmdResult& result) {
    auto response = QmNetFunction::ToObject<TRes>(result.m_datajsonString);
    EXPECT_TRUE(response.has_value()) << result.m_datajsonString;
    return response.value_or(TRes{});
  }
  // Reads the Result field without knowing the reply's type. Replies without that field, and text
  // that does not parse, give -1; parsing is told not to throw.
  static int32_t ResultOf(const QmCmdResult& result) {
    const auto json = nlohmann::json::parse(result.m_datajsonString, nullptr, false);
    return json.is_object() && json.contains("Result") ? json["Result"].get<int32_t>() : -1;
  }
  // Moves the shared manual clock, which is the only way crops grow here.
  void Wait(double seconds) { clock_->Advance(rt::TimeSpan::FromSeconds(seconds)); }

  testing_support::EngineHarness harness_;
};

// Builds and fills a request inside one expression. The type has to be named at the call, since it
// cannot be deduced from a generic lambda.
template <class T>
T Make(const std::function<void(T&)>& fill) {
  T value;
  fill(value);
  return value;
}

TEST_F(LocalHandlersTest, AFailedCommandAnswersItsCodeAndLeavesTheStoredUserAsItWas) {
  // One stored user serves the whole table below: two pets, one crop just planted and a single pet
  // food. Because no case may change it, the cases do not depend on their order.
  const int64_t pet = AddPet(1);
  const int64_t other = AddPet(2);
  PlaceCrop(5, 200);
  Edit([](QmDBUser& user) { Hold(user, 30, 1); });
  struct Case {
    const char* what;
    std::function<QmCmdResult()> send;
    Ref_CmdResult code;
    int32_t result;  // the reply's own result; -1 for replies without one
  };
  // Refusals come in two forms. Farming, perfume, pet and avatar commands answer SUCCESS with the
  // reason in the reply's Result, while quest and achievement commands answer the reason as the
  // command code itself and send no Result.
  const Case cases[] = {
      {"harvest on a field the home lacks",
       [&] { return Send(Make<REQ_FARMING_HARVEST>([](auto& r) { r.Field_ID = 99; })); }, Ref_CmdResult::SUCCESS,
       RES_FARMING_HARVEST::Unknown_Field},
      {"harvest of a crop still growing",
       [&] {
         // The crop was planted at the present clock time, so none of its 600 seconds have passed.
         return Send(Make<REQ_FARMING_HARVEST>([](auto& r) {
           r.Field_ID = 1;
           r.HarvestList.push_back(std::make_shared<QmPacketHarvestInfo>());
           r.HarvestList.back()->FieldObject_UniqueKey = 5;
         }));
       },
       Ref_CmdResult::SUCCESS, RES_FARMING_HARVEST::NotFarmingComplete},
      {"finishing early below the table's price",
       [&] {
         return Send(Make<REQ_FARMING_COMPLETE>([](auto& r) {
           r.Field_ID = 1;
           r.FieldObject_UniqueKey = 5;
           r.PassPriceType = Ref_PriceType::CASH;
           // With no growth behind it the crop costs the full 60 cash, and the offered 1 does not
           // match.
           r.PassPriceValue = 1;
         }));
       },
       Ref_CmdResult::SUCCESS, RES_FARMING_COMPLETE::MissmathPassPrice},
      {"a pick where every object fails",
       [&] {
         // When no object of the request succeeds, the reply as a whole takes the failure code. A
         // single good pick would turn it into Success with the bad ones listed.
         return Send(Make<REQ_FARMING_SELECT>([](auto& r) {
           r.Field_ID = 1;
           r.SelectEntityDic[77] = std::make_shared<QmRequestFarmingSelectEntity>();
           r.SelectEntityDic[77]->FieldObject_UniqueKey = 77;
         }));
       },
       Ref_CmdResult::SUCCESS, RES_FARMING_SELECT::Unknown_FieldObject},
      {"a perfume not held", [&] { return Send(Make<REQ_USE_PERFUME>([](auto& r) { r.ItemId = 10; })); },
       Ref_CmdResult::SUCCESS, RES_USE_PERFUME::NotSlotItem},
      {"removing a perfume no slot holds", [&] { return Send(Make<REQ_REMOVE_PERFUME>([](auto& r) { r.itemId = 10; })); },
       Ref_CmdResult::SUCCESS, RES_REMOVE_PERFUME::UnDefinedError},
      {"a catch without a taming", [&] { return Send(Make<REQ_CATCH_PET>([](auto& r) { r.petId = 1; })); },
       Ref_CmdResult::SUCCESS, RES_CATCH_PET::UnDefinedError},
      {"two pets fed with one food",
       [&] { return Send(Make<REQ_GIVE_FOODS>([&](auto& r) { r.petUidList = {pet, other}; r.foodItemId = 30; })); },
       Ref_CmdResult::SUCCESS, RES_GIVE_FOODS::InvalidFoodItemId},
      {"releasing an unknown pet", [&] { return Send(Make<REQ_RELEASE_PET>([](auto& r) { r.petUid = 5; })); },
       Ref_CmdResult::SUCCESS, RES_RELEASE_PET::NotFoundPetInfo},
      {"evolving a pet without an evolution row",
       [&] { return Send(Make<REQ_EVOLVE_PET>([&](auto& r) { r.petUid = pet; r.nextEvId = 2; })); },
       Ref_CmdResult::SUCCESS, RES_EVOLVE_PET::NotFoundEvolutionData},
      {"a pet name of seventeen letters",
       [&] {
         // isFree keeps payment out of the case, leaving the length of the name as the reason for
         // the refusal.
         return Send(Make<REQ_CHANGE_PET_NAME>([&](auto& r) { r.petUid = pet; r.isFree = true; r.petName = "abcdefghijklmnopq"; }));
       },
       Ref_CmdResult::SUCCESS, 4},
      {"unlocking a pet not locked", [&] { return Send(Make<REQ_UN_LOCK_PET>([&](auto& r) { r.petUid = pet; })); },
       Ref_CmdResult::SUCCESS, RES_UN_LOCK_PET::AlreayUnLocked},
      {"renaming a preset that does not exist",
       [&] { return Send(Make<REQ_AVATAR_NAME_CHANGE>([](auto& r) { r.avatarId = 9; r.avatarName = "x"; })); },
       Ref_CmdResult::SUCCESS, QmDBAvatarStorage::NotFoundAvatar},
      {"a preset slot the wallet cannot pay",
       [&] {
         // The next slot is row 2 of the expansion table and costs 400, while the preset gives the
         // user only 100 gold and 100 cash.
         return Send(Make<REQ_AVATAR_SLOT_EXPAND>([](auto& r) {
           r.userAvatar = std::make_shared<QmDBAvatar>();
           r.userAvatar->AvatarName = "Second";
         }));
       },
       Ref_CmdResult::SUCCESS, QmDBAvatarStorage::NotEnoughPayment},
      {"switching to a preset that does not exist",
       [&] { return Send(Make<REQ_CHAR_CHANGE>([](auto& r) { r.avatarId = 9; })); }, Ref_CmdResult::SUCCESS,
       QmDBAvatarStorage::NotFoundAvatar},
      {"reading a quest not open", [&] { return Send(Make<REQ_QUEST_CHECK>([](auto& r) { r.QuestID = 8; })); },
       Ref_CmdResult::NOT_FOUND_QUEST, -1},
      {"passing a step the table does not let pass",
       [&] { return Send(Make<REQ_QUEST_STEP_COMPLETE>([](auto& r) { r.QuestID = 5; r.StepID = 501; r.IsPass = true; })); },
       Ref_CmdResult::CANNOT_PASS_QUESTSTEP, -1},
      {"passing a step without the cash",
       [&] { return Send(Make<REQ_QUEST_STEP_COMPLETE>([](auto& r) { r.QuestID = 6; r.StepID = 601; r.IsPass = true; })); },
       Ref_CmdResult::NOT_ENOUGH_PRICE, -1},
      {"completing a quest whose step is open",
       [&] { return Send(Make<REQ_QUEST_COMPLETE>([](auto& r) { r.QuestID = 7; })); },
       Ref_CmdResult::NOT_FOUND_QUEST_COMPLETE, -1},
      {"a quest reward that can be neither stored nor posted",
       [&] { return Send(Make<REQ_QUEST_COMPLETE>([](auto& r) { r.QuestID = 9; })); }, Ref_CmdResult::NOT_ENOUGH_STORAGE,
       -1},
      {"an extra-reward group without its row",
       [&] { return Send(Make<REQ_COMPLETE_QUEST_REWARD_EXTRA>([](auto& r) { r.rewExtraGroupId = 3; r.questId = {7}; })); },
       Ref_CmdResult::GAME_DATA_FIND_FAILED, -1},
      {"claiming an achievement still counting",
       [&] { return Send(Make<REQ_ACHIEVEMENT_COMPLETE>([](auto& r) { r.Achive_ID = 2; })); },
       Ref_CmdResult::NOT_FOUND_ACHIEVE, -1},
      {"wearing the title of an achievement not claimed",
       [&] { return Send(Make<REQ_ACHIEVEMENT_USETITLE>([](auto& r) { r.Achive_ID = 1; r.Text_Title = "Hero"; })); },
       Ref_CmdResult::NOT_FOUND_ACHIEVE, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Taken anew for each case, so a change is reported under the case that made it.
    const std::string before = StoredJson();
    const QmCmdResult answer = c.send();
    EXPECT_EQ(answer.m_cmdResult, c.code);
    EXPECT_EQ(ResultOf(answer), c.result) << answer.m_datajsonString;
    // The base of every reply repeats the command code, also where the reason stands in Result and
    // the code is SUCCESS.
    EXPECT_EQ(QmNetFunction::ToObject<Res_Base>(answer.m_datajsonString).value_or(Res_Base{}).retCode,
              static_cast<int32_t>(c.code));
    // Handlers may change things before they find the reason to refuse; none of it may reach the
    // store.
    EXPECT_EQ(StoredJson(), before);
  }
}

TEST_F(LocalHandlersTest, EveryHandlerIsReachedByItsLocalName) {
  const std::string names[] = {
      "REQ_FARMING_SELECT", "REQ_FARMING_HARVEST", "REQ_FARMING_COMPLETE", "REQ_USE_AMPOULE", "REQ_USE_PERFUME",
      "REQ_REMOVE_PERFUME", "REQ_EXPIRED_PERFUME", "REQ_PUT_FOOD", "REQ_CATCH_PET", "REQ_KEEP_PET", "REQ_RELEASE_PET",
      "REQ_DO_DEFAULT_ACTION", "REQ_GIVE_FOOD", "REQ_GIVE_FOODS", "REQ_PASS_PET_FOOD_COOL_TIME", "REQ_EVOLVE_PET",
      "REQ_CHANGE_PET_NAME", "REQ_EQUIP_PET", "REQ_EXPEND_PET_HOUSE", "REQ_CONFIRM_EXPLORE_PET", "REQ_LOCK_PET",
      "REQ_UN_LOCK_PET", "REQ_AVATAR_NAME_CHANGE", "REQ_AVATAR_SLOT_EXPAND", "REQ_CHAR_CHANGE", "REQ_GET_AVATAR_LIST",
      "REQ_UNEQUIP_ALL_AVATAR_EQUIPED_ITEM", "REQ_QUEST_CHECK", "REQ_QUEST_STEP_COMPLETE", "REQ_QUEST_COMPLETE",
      "REQ_COMPLETE_QUEST_REWARD_EXTRA", "REQ_ACHIEVEMENT_CHECK", "REQ_ACHIEVEMENT_COMPLETE", "REQ_ACHIEVEMENT_USETITLE",
  };
  // An empty request is enough: a handler may well refuse it, but only a missing one answers
  // UNDEFINED_REQUEST. The full name is the type's name behind the Quenmar.Network prefix.
  for (const std::string& name : names) {
    const QmCmdResult answer = QmNetwork::Get()->Dispatch("Quenmar.Network." + name, "{}");
    EXPECT_NE(answer.m_cmdResult, Ref_CmdResult::UNDEFINED_REQUEST) << name;
  }
  // Without a stored acting user every command is refused the same way.
  QmNetwork::Get()->SetUserID("nobody");
  EXPECT_EQ(Send(REQ_GET_AVATAR_LIST{}).m_cmdResult, Ref_CmdResult::DB_USER_FIND_FAILED);
}

TEST_F(LocalHandlersTest, FarmingHarvestsPicksAndFinishesOnTheStoredHome) {
  PlaceCrop(5, 200);
  PlaceCrop(6, 201);
  // Long enough for both crops: item 200 takes 600 seconds and item 201 takes 100.
  Wait(600);
  REQ_FARMING_HARVEST harvest;
  harvest.Field_ID = 1;
  harvest.HarvestList.push_back(std::make_shared<QmPacketHarvestInfo>());
  harvest.HarvestList.back()->FieldObject_UniqueKey = 5;
  // The request also carries the object's tile position, which the handler stores, as the check on
  // the crop shows.
  harvest.HarvestList.back()->baseTileCoord_X = 4;
  const auto harvested = Response<RES_FARMING_HARVEST>(Send(harvest));
  ASSERT_EQ(harvested.Result, RES_FARMING_HARVEST::Success);
  // The farm row gives two of item 300 for a harvest.
  EXPECT_EQ(Held(300), 2);
  EXPECT_TRUE(harvested.FieldModifiedInfo.UpdateFieldObjectDic.contains(5));
  // The gain may be reported as a changed stack or as a new item, and the test accepts either.
  EXPECT_TRUE(harvested.InventoryModifiedInfo.UpdateStackList.contains(300) ||
              !harvested.InventoryModifiedInfo.AddItemList.empty());
  auto crop = Stored()->Home->FieldDic.at(kFieldKey)->FieldObjectDic.at(5);
  EXPECT_EQ(crop->baseTileCoord_X, 4);
  ASSERT_TRUE(crop->FarmInfo);
  EXPECT_TRUE(crop->FarmInfo->IsState(QmDBFarm::eState::Producing));  // planted again

  // One good pick among bad ones goes through; the bad ones are listed with their code.
  REQ_FARMING_SELECT select;
  select.Field_ID = 1;
  // The picks are timed inside a window of one second that ends now. The manual clock stands
  // still, so the end of the window and the time of each pick are the same instant.
  select.ClientStartTime = QmTimeSystem::UtcNow().AddSeconds(-1);
  select.ClientEndTime = QmTimeSystem::UtcNow();
  // Key 6 is the crop the player picks for, key 77 is on no field.
  for (const auto& [key, farm] : {std::pair<int64_t, int32_t>{6, 2}, {77, 2}}) {
    auto entity = std::make_shared<QmRequestFarmingSelectEntity>();
    entity->FieldObject_UniqueKey = key;
    entity->Select_FarmID = farm;
    entity->ClientSelectTime = QmTimeSystem::UtcNow();
    select.SelectEntityDic[key] = entity;
  }
  const auto picked = Response<RES_FARMING_SELECT>(Send(select));
  EXPECT_EQ(picked.Result, RES_FARMING_SELECT::Success);
  EXPECT_EQ(picked.FailedEntityDic, (std::map<int64_t, int32_t>{{77, RES_FARMING_SELECT::Unknown_FieldObject}}));
  // Picking farm 2 set the object growing.
  EXPECT_TRUE(Stored()->Home->FieldDic.at(kFieldKey)->FieldObjectDic.at(6)->FarmInfo->IsState(QmDBFarm::eState::Producing));

  // Finishing the replanted crop early charges the table's price once; a complete farm is not
  // finished again.
  REQ_FARMING_COMPLETE finish;
  finish.Field_ID = 1;
  finish.FieldObject_UniqueKey = 5;
  finish.PassPriceType = Ref_PriceType::CASH;
  // The crop was planted again at this same clock time, so the whole 60 is due; the price offered
  // must match what the table asks at that moment.
  finish.PassPriceValue = 60;
  const int64_t cash = Stored()->Profile->Cash_Free;
  EXPECT_EQ(Response<RES_FARMING_COMPLETE>(Send(finish)).Result, RES_FARMING_COMPLETE::Success);
  EXPECT_EQ(Stored()->Profile->Cash_Free, cash - 60);
  // The farm is complete now, so the second request is refused before anything is charged.
  EXPECT_EQ(Response<RES_FARMING_COMPLETE>(Send(finish)).Result, RES_FARMING_COMPLETE::AlreadyFarmingComplete);
  EXPECT_EQ(Stored()->Profile->Cash_Free, cash - 60);
}

TEST_F(LocalHandlersTest, PerfumeAndPetFoodComeOutOfTheInventoryAndRewardsGoIn) {
  Edit([](QmDBUser& user) {
    Hold(user, 10, 1);
    // One food goes into the taming and one into the feeding, which is why the stock ends at 0.
    Hold(user, 30, 2);
  });
  const auto perfume = Response<RES_USE_PERFUME>(Send(Make<REQ_USE_PERFUME>([](auto& r) { r.ItemId = 10; })));
  ASSERT_EQ(perfume.Result, RES_USE_PERFUME::Success);
  ASSERT_TRUE(perfume.Perfume);
  EXPECT_TRUE(perfume.Perfume->Slots.contains(1));
  EXPECT_EQ(Held(10), 0);
  EXPECT_EQ(perfume.InventoryModifiedInfo.RemoveItemList, std::vector<int32_t>{10});  // the last one went

  // The caught pet is the one the taming drew, whatever the message names.
  const auto tamed = Response<RES_PUT_FOOD>(Send(Make<REQ_PUT_FOOD>([](auto& r) { r.foodItemId = 30; })));
  ASSERT_EQ(tamed.Result, RES_PUT_FOOD::Success);
  EXPECT_TRUE(tamed.isSuccess);
  // The food's spawn list names pet 1 alone, so the draw has one possible outcome.
  EXPECT_EQ(tamed.petId, 1);
  EXPECT_EQ(Held(30), 1);
  const auto caught =
      Response<RES_CATCH_PET>(Send(Make<REQ_CATCH_PET>([](auto& r) { r.petId = 2; r.buffId = 99; })));
  ASSERT_EQ(caught.Result, RES_CATCH_PET::Success);
  ASSERT_TRUE(caught.tempUserPetInfo);
  // The message asked for pet 2 with buff 99. Both are ignored: the pet comes from the taming and
  // the buff from the table, whose single row is 1.
  EXPECT_EQ(caught.tempUserPetInfo->PetId, 1);
  EXPECT_EQ(caught.tempUserPetInfo->PetBuffId, 1);
  // Identifies this pet in the keep, feed, equip and release commands that follow.
  const int64_t uid = caught.tempUserPetInfo->PetUid;
  const auto kept = Response<RES_KEEP_PET>(Send(Make<REQ_KEEP_PET>([&](auto& r) { r.petUid = uid; r.isEquip = true; })));
  ASSERT_EQ(kept.Result, RES_KEEP_PET::Success);
  EXPECT_EQ(Stored()->PetHouse->EquipPetUid, uid);

  // One food per pet: a pet named twice is fed once.
  const auto fed = Response<RES_GIVE_FOODS>(
      Send(Make<REQ_GIVE_FOODS>([&](auto& r) { r.petUidList = {uid, uid}; r.foodItemId = 30; })));
  ASSERT_EQ(fed.Result, RES_GIVE_FOODS::Success);
  EXPECT_EQ(fed.changedUserPetInfoList.size(), 1u);
  EXPECT_EQ(Held(30), 0);
  // The food gives 5 experience a meal. Two meals would have made 10 and needed a second food, of
  // which none was left.
  EXPECT_EQ(Stored()->PetHouse->GetPet(uid)->PetExp, 5);

  // The accompanying pet stays; once it stops accompanying, its release pays into the inventory.
  EXPECT_EQ(ResultOf(Send(Make<REQ_RELEASE_PET>([&](auto& r) { r.petUid = uid; }))), RES_RELEASE_PET::DelPetError);
  // The release is refused while the pet accompanies the player, so it has to be taken off first.
  ASSERT_EQ(ResultOf(Send(Make<REQ_EQUIP_PET>([&](auto& r) { r.petUid = uid; r.isEquip = false; }))),
            RES_EQUIP_PET::Success);
  const auto released = Response<RES_RELEASE_PET>(Send(Make<REQ_RELEASE_PET>([&](auto& r) { r.petUid = uid; })));
  ASSERT_EQ(released.Result, RES_RELEASE_PET::Success);
  EXPECT_EQ(released.removedPetId, 1);
  // One of item 31 is the release reward in pet 1's row.
  EXPECT_EQ(Held(31), 1);
  EXPECT_FALSE(Stored()->PetHouse->GetPet(uid));
}

TEST_F(LocalHandlersTest, AvatarPresetsAreRenamedSwitchedAndUndressed) {
  Edit([](QmDBUser& user) {
    auto preset = user.AvatarStorage->GetAvatar(1);
    // The preset gets a hair skin and the inventory a piece worn by preset 1, so that undressing
    // has both kinds of equipment to clear.
    preset->HairSkinId = 7;
    auto piece = std::make_shared<QmDBUniqItem>();
    piece->Item_UniqueKey = 55;
    piece->Item_ID = 10;
    // Marks the piece as worn by preset 1; after undressing it reads 0.
    piece->AvatarId = 1;
    user.Inventory->m_InventoryBuffItemDict[55] = piece;
  });
  const auto renamed = Response<RES_AVATAR_NAME_CHANGE>(
      Send(Make<REQ_AVATAR_NAME_CHANGE>([](auto& r) { r.avatarId = 1; r.avatarName = "[b]Mo[/b]"; })));
  ASSERT_EQ(renamed.Result, QmDBAvatarStorage::Success);
  const std::string escaped = rt::ui::UIText::EscapeSymbols("[b]Mo[/b]");
  // If escaping left this text as it was, the next check would pass for a name stored raw.
  ASSERT_NE(escaped, "[b]Mo[/b]");
  // The escaped form is what is stored, so the brackets show up as text and do not act as markup
  // wherever the name is displayed.
  EXPECT_EQ(Stored()->AvatarStorage->GetAvatar(1)->AvatarName, escaped);
  ASSERT_TRUE(renamed.userAvatar);
  EXPECT_EQ(renamed.userAvatar->AvatarName, escaped);

  const auto undressed = Response<RES_UNEQUIP_ALL_AVATAR_EQUIPED_ITEM>(
      Send(Make<REQ_UNEQUIP_ALL_AVATAR_EQUIPED_ITEM>([](auto& r) { r.avatarId = 1; })));
  ASSERT_EQ(undressed.Result, QmDBAvatarStorage::Success);
  // The reply names the pieces that were taken off by their unique keys, not by item id.
  EXPECT_EQ(undressed.changedItemUniqueKeys, std::vector<int64_t>{55});
  auto user = Stored();
  EXPECT_EQ(user->AvatarStorage->GetAvatar(1)->HairSkinId, 0);
  EXPECT_EQ(user->Inventory->m_InventoryBuffItemDict.at(55)->AvatarId, 0);

  const auto listed = Response<RES_GET_AVATAR_LIST>(Send(REQ_GET_AVATAR_LIST{}));
  ASSERT_EQ(listed.userAvatarList.size(), 1u);
  EXPECT_EQ(listed.userAvatarList[0]->AvatarId, 1);
}

TEST_F(LocalHandlersTest, AQuestIsPassedCompletedAndRewardedFromTheTable) {
  ASSERT_EQ(Send(Make<REQ_QUEST_CHECK>([](auto& r) { r.QuestID = 7; })).m_cmdResult, Ref_CmdResult::SUCCESS);
  // Reading a quest clears its new mark, and that is saved too.
  EXPECT_FALSE(Stored()->Quest->QuestInfoProgressDict.find(7)->second->IsNew);

  // No sale has been made, so step 701 is completed purely by paying its 40 cash, which leaves 60
  // of the 100.
  const auto passed = Response<RES_QUEST_STEP_COMPLETE>(
      Send(Make<REQ_QUEST_STEP_COMPLETE>([](auto& r) { r.QuestID = 7; r.StepID = 701; r.IsPass = true; })));
  EXPECT_EQ(passed.retCode, 200);
  EXPECT_EQ(passed.PriceType, Ref_PriceType::CASH);
  EXPECT_EQ(passed.PriceValue, 40);
  EXPECT_EQ(Stored()->Profile->Cash_Free, 60);

  // Read just before completion, so that the difference is the quest's reward alone.
  const int64_t gold = Stored()->Profile->Gold;
  const auto done = Response<RES_QUEST_COMPLETE>(Send(Make<REQ_QUEST_COMPLETE>([](auto& r) { r.QuestID = 7; })));
  EXPECT_EQ(done.retCode, 200);
  EXPECT_EQ(done.CompleteID, 7);
  ASSERT_TRUE(done.RewardInfo);
  // RewardInfo holds the amount given, not the new total.
  EXPECT_EQ(done.RewardInfo->Gold, 25);
  auto user = Stored();
  EXPECT_EQ(user->Profile->Gold, gold + 25);
  EXPECT_EQ(Held(40), 3);
  EXPECT_TRUE(user->Quest->QuestInfoCompleteDict.contains(7));
  // Quest 8 requires quest 7, and completing 7 opens it in the same command.
  EXPECT_TRUE(user->Quest->QuestInfoProgressDict.contains(8));  // its follower opened
  // Rewarded once.
  EXPECT_EQ(Send(Make<REQ_QUEST_COMPLETE>([](auto& r) { r.QuestID = 7; })).m_cmdResult, Ref_CmdResult::NOT_FOUND_QUEST);
  EXPECT_EQ(Stored()->Profile->Gold, gold + 25);
}

TEST_F(LocalHandlersTest, AnAchievementIsClaimedOnceAndItsOwnTitleIsWorn) {
  // Achievement 1 is complete as soon as it is offered, so it can be claimed without any step.
  const int64_t gold = Stored()->Profile->Gold;
  const auto claimed =
      Response<RES_ACHIEVEMENT_COMPLETE>(Send(Make<REQ_ACHIEVEMENT_COMPLETE>([](auto& r) { r.Achive_ID = 1; })));
  EXPECT_EQ(claimed.retCode, 200);
  ASSERT_TRUE(claimed.RewardInfo);
  EXPECT_EQ(claimed.RewardInfo->Gold, 10);
  EXPECT_EQ(Stored()->Profile->Gold, gold + 10);
  // A claimed achievement no longer counts as open, so a second claim finds nothing and pays
  // nothing.
  EXPECT_EQ(Send(Make<REQ_ACHIEVEMENT_COMPLETE>([](auto& r) { r.Achive_ID = 1; })).m_cmdResult,
            Ref_CmdResult::NOT_FOUND_ACHIEVE);
  EXPECT_EQ(Stored()->Profile->Gold, gold + 10);

  const auto titled = Response<RES_ACHIEVEMENT_USETITLE>(
      Send(Make<REQ_ACHIEVEMENT_USETITLE>([](auto& r) { r.Achive_ID = 1; r.Text_Title = "<b>Boss</b>"; })));
  EXPECT_EQ(titled.Achive_ID, 1);
  // The text in the request is dropped; the title comes from the achievement's own row. Otherwise
  // a player could wear any text, markup included.
  EXPECT_EQ(titled.Text_Title, "Hero");
  EXPECT_EQ(Stored()->Profile->Title, "Hero");
  EXPECT_EQ(Stored()->Achievement->CurrentAchiveTitieID, 1);
}

// Steps the handlers' actions count: quests 11 (hold three of 40), 12 (use the perfume 10),
// 13 (pick farm 2), 14 (switch presets), 15 (harvest five of 300); 20 waits for extra-reward
// group 3 (15 gold, two of 40). Achievements 3 (hold three of 40) and 4 (use the perfume 10).
constexpr const char* kProgressRows =
    "INSERT INTO QuestInfoTable (QuestId, ReqQuestId, IsRewExtra, RewExtraGroupId) VALUES"
    " (11, 0, 0, 0), (12, 0, 0, 0), (13, 0, 0, 0), (14, 0, 0, 0), (15, 0, 0, 0), (20, 0, 1, 3);"
    "INSERT INTO QuestStepTable (StepId, QuestId, StepType, Value1, Value2) VALUES"
    " (1101, 11, 5, 40, 3), (1201, 12, 7, 10, 1), (1301, 13, 40, 2, 1), (1401, 14, 18, 0, 1),"
    " (1501, 15, 3, 300, 5);"
    "INSERT INTO QuestRewardExtraTable (RewExtraGroupId, RewType1, RewStatusValue1, RewItemId1, RewItemCnt1,"
    " RewType2, RewStatusValue2, RewItemId2, RewItemCnt2, RewType3) VALUES (3, 2, 15, 0, 0, 5, 0, 40, 2, 0);"
    "INSERT INTO AchieveInfoTable (AchieveId, StepType, Value1, Value2, RewType, RewStatusValue, RewItemId,"
    " RewItemCnt) VALUES (3, 5, 40, 3, 2, 1, 0, 0), (4, 7, 10, 1, 2, 1, 0, 0);";

// Runs the same set-up with more quest and achievement rows, so that ordinary commands have steps
// to advance. Quests 11 to 15 and 20 require no other quest and are open from the start.
class LocalProgressChangesTest : public LocalHandlersTest {
 protected:
  std::string Rows() const override { return std::string(kRows) + kProgressRows; }

  // Collects the ids of the entries that carry a record and passes over null ones.
  template <class TMap>
  static std::vector<int32_t> Ids(const TMap& changes) {
    std::vector<int32_t> ids;
    for (const auto& [id, record] : changes)
      if (record) ids.push_back(id);
    return ids;
  }
};

// Each reply lists exactly the quests and achievements its command advanced or opened, as they
// stand afterwards, and the stored user holds the same progress.
TEST_F(LocalProgressChangesTest, RepliesListTheQuestsAndAchievementsTheirCommandAdvanced) {
  struct Case {
    const char* name;
    std::function<QmCmdResult()> send;
    std::vector<int32_t> quests, achievements;
  };
  // The cases share one stored user and build on each other, so their order matters; the checks
  // after the loop read the progress of all of them together.
  const std::vector<Case> cases = {
      {"reading a quest changes no step", [&] { return Send(Make<REQ_QUEST_CHECK>([](auto& r) { r.QuestID = 11; })); },
       {}, {}},
      // The crop gives two of 300, counted by the item it gave (before the perfume's farm buff,
      // whose bonus product is drawn).
      {"harvesting a crop",
       [&] {
         // Two of item 300 move quest 15 from 0 to 2 of 5. A step is listed as soon as it
         // advances, complete or not.
         PlaceCrop(5, 200);
         Wait(600);
         REQ_FARMING_HARVEST harvest;
         harvest.Field_ID = 1;
         harvest.HarvestList.push_back(std::make_shared<QmPacketHarvestInfo>());
         harvest.HarvestList.back()->FieldObject_UniqueKey = 5;
         return Send(harvest);
       },
       {15}, {}},
      {"using a perfume",
       [&] {
         // Placing the perfume with Edit counts for nothing; it is the use that completes quest 12
         // and achievement 4.
         Edit([](QmDBUser& user) { Hold(user, 10, 1); });
         return Send(Make<REQ_USE_PERFUME>([](auto& r) { r.ItemId = 10; }));
       },
       {12}, {4}},
      {"picking a farm",
       [&] {
         // Planting the crop is preparation only. Choosing farm 2 for it is what the step of quest
         // 13 counts.
         PlaceCrop(6, 201);
         REQ_FARMING_SELECT select;
         select.Field_ID = 1;
         select.ClientStartTime = QmTimeSystem::UtcNow().AddSeconds(-1);
         select.ClientEndTime = QmTimeSystem::UtcNow();
         auto entity = std::make_shared<QmRequestFarmingSelectEntity>();
         entity->FieldObject_UniqueKey = 6;
         entity->Select_FarmID = 2;
         entity->ClientSelectTime = QmTimeSystem::UtcNow();
         select.SelectEntityDic[6] = entity;
         return Send(select);
       },
       {13}, {}},
      {"switching presets", [&] { return Send(Make<REQ_CHAR_CHANGE>([](auto& r) { r.avatarId = 1; })); }, {14}, {}},
      // The reward's three of 40 complete the holding steps; the follower 8 opens; the completed
      // quest itself is not listed as open again.
      {"completing a quest",
       [&] {
         // The quest cannot be completed with its step open, so the step is paid for first. That
         // reply is not looked at: the assertions cover the completion only, and a failed pass
         // would make it fail.
         Send(Make<REQ_QUEST_STEP_COMPLETE>([](auto& r) { r.QuestID = 7; r.StepID = 701; r.IsPass = true; }));
         return Send(Make<REQ_QUEST_COMPLETE>([](auto& r) { r.QuestID = 7; }));
       },
       {8, 11}, {3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QmCmdResult result = c.send();
    ASSERT_EQ(result.m_cmdResult, Ref_CmdResult::SUCCESS) << result.m_datajsonString;
    // A reply that refuses through its Result still answers SUCCESS as the command code, so the
    // code alone would let a failed case through.
    ASSERT_LE(ResultOf(result), 0) << result.m_datajsonString;  // no reply result, or success
    // The change lists are part of the base that all replies share, so one type reads them from
    // each.
    const auto reply = Response<Res_Base>(result);
    EXPECT_EQ(Ids(reply.ChangeQuestDict), c.quests);
    EXPECT_EQ(Ids(reply.ChangeAchievementDict), c.achievements);
  }
  auto user = Stored();
  const auto& held = *user->Quest->QuestInfoProgressDict.find(11)->second->StepInfoDict.find(1101)->second;
  // The three of item 40 came from the reward of quest 7.
  EXPECT_EQ(held.ProgressValue, 3);
  EXPECT_TRUE(held.IsComplete);
  EXPECT_TRUE(user->Achievement->AchieveInfoProgressDict.at(4)->StepInfo->IsComplete);
  const auto& harvested = *user->Quest->QuestInfoProgressDict.find(15)->second->StepInfoDict.find(1501)->second;
  // The harvest's two are stored, and the step still waits for three more.
  EXPECT_EQ(harvested.ProgressValue, 2);
  EXPECT_FALSE(harvested.IsComplete);
}

// A command that fails lists nothing, whether it answers its reply's result or a bare code; the
// bare reply is the base alone, in its wire order.
TEST_F(LocalProgressChangesTest, AFailedCommandListsNoChangesAndTheBaseKeepsItsWireOrder) {
  const QmCmdResult refused = Send(Make<REQ_USE_PERFUME>([](auto& r) { r.ItemId = 10; }));  // none held
  // The command code is SUCCESS here; the refusal stands in the reply.
  ASSERT_EQ(ResultOf(refused), RES_USE_PERFUME::NotSlotItem);
  const auto reply = Response<RES_USE_PERFUME>(refused);
  EXPECT_TRUE(reply.ChangeQuestDict.empty());
  EXPECT_TRUE(reply.ChangeAchievementDict.empty());

  const QmCmdResult bare = Send(Make<REQ_QUEST_CHECK>([](auto& r) { r.QuestID = 99; }));
  ASSERT_EQ(bare.m_cmdResult, Ref_CmdResult::NOT_FOUND_QUEST);
  // The ordered variant keeps keys as they stand in the text, whereas the plain json type would
  // sort them and hide a changed order.
  const auto json = nlohmann::ordered_json::parse(bare.m_datajsonString, nullptr, false);
  ASSERT_TRUE(json.is_object()) << bare.m_datajsonString;
  std::vector<std::string> keys;
  for (const auto& [key, value] : json.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"retCode", "utcNow", "isClientMode", "ChangeQuestDict",
                                            "ChangeAchievementDict", "changeDailyMissionInfo", "LevelUpInfo"}));
  EXPECT_TRUE(json["ChangeQuestDict"].empty());
  EXPECT_TRUE(json["changeDailyMissionInfo"].is_null());
  // The refused use of the perfume did not move quest 12 in the store either.
  EXPECT_EQ(Stored()->Quest->QuestInfoProgressDict.find(12)->second->StepInfoDict.find(1201)->second->ProgressValue, 0);
}

// The group's reward is answered slot by slot, and what it gave counts at once.
TEST_F(LocalProgressChangesTest, AnExtraRewardGroupAnswersTheRewardsItGave) {
  // Quest 20 has no step rows, so it can be completed at once; its group's reward is then claimed
  // by a request of its own.
  ASSERT_EQ(Send(Make<REQ_QUEST_COMPLETE>([](auto& r) { r.QuestID = 20; })).m_cmdResult, Ref_CmdResult::SUCCESS);
  // Read after the completion, so the 15 gold can only come from the group.
  const int64_t gold = Stored()->Profile->Gold;
  const auto reply = Response<RES_COMPLETE_QUEST_REWARD_EXTRA>(Send(Make<REQ_COMPLETE_QUEST_REWARD_EXTRA>(
      [](auto& r) { r.rewExtraGroupId = 3; r.questId = {20}; })));
  ASSERT_EQ(reply.retCode, 200);
  ASSERT_TRUE(reply.givenRewards.has_value());
  std::vector<std::array<int32_t, 4>> given;
  // Flattened to type, status value, item id and count, so that all slots can be compared at once.
  for (const auto& entry : *reply.givenRewards) {
    ASSERT_TRUE(entry && entry->reward);
    given.push_back({entry->reward->rewardType, entry->reward->statusValue, entry->reward->itemId,
                     entry->reward->itemCnt});
  }
  // The first slot gives 15 gold (type 2), the second two of item 40 (type 5). The third has type
  // 0 in the table and is left out of the answer.
  EXPECT_EQ(given, (std::vector<std::array<int32_t, 4>>{{2, 15, 0, 0}, {5, 0, 40, 2}}));
  EXPECT_EQ(Stored()->Profile->Gold, gold + 15);
  EXPECT_EQ(Held(40), 2);
  ASSERT_EQ(Ids(reply.ChangeQuestDict), std::vector<int32_t>{11});
  // The two items given bring quest 11 to 2 of 3, so it is listed although its step is still open.
  EXPECT_EQ(reply.ChangeQuestDict.at(11)->StepInfoDict.find(1101)->second->ProgressValue, 2);
}

}  // namespace
}  // namespace offline_test
