// One walk over every home-life request the embedded default answers: each routine runs over the
// wire against the same scripts, sends its uri, gets neither a time-out nor an error box and
// leaves no key raised; the walk covers every uri of the home-life script.

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../gamedata_support.h"
#include "context/character/cd_avatar.h"
#include "context/field/qm_field_world.h"
#include "context/home/cd_farm.h"
#include "context/home/cd_field.h"
#include "context/home/cd_field_object.h"
#include "context/home/cd_home.h"
#include "context/home/cd_room_info.h"
#include "context/pet/cd_pet_house.h"
#include "context/social/cd_profile_greeting.h"
#include "gamedata/pets_shops/shop_goods.h"
#include "gamedata/world/field_list.h"
#include "network/messages/field_messages.h"
#include "network/messages/home_records.h"
#include "network/qm_network.h"
#include "requests/qm_request_avatar.h"
#include "requests/qm_request_expansion.h"
#include "requests/qm_request_farming.h"
#include "requests/qm_request_farming_select.h"
#include "requests/qm_request_food.h"
#include "requests/qm_request_food_password.h"
#include "requests/qm_request_greeting.h"
#include "requests/qm_request_harvest.h"
#include "requests/qm_request_npc_invite.h"
#include "requests/qm_request_perfume.h"
#include "requests/qm_request_pet.h"
#include "requests/qm_request_pet_care.h"
#include "requests/qm_request_pet_feeding.h"
#include "requests/qm_request_plates.h"
#include "requests/qm_request_reserved_farming.h"
#include "requests/qm_request_room.h"
#include "scripted_uris.h"
#include "../social_requests_fixture.h"

namespace {

// The home with its main field (id 1), a room (id 7), a placed food and a growing crop, and
// the field world that knows the placed object each request names.
class HomeLifeUrisTest : public SocialRequestsTest {
 protected:
  // The base fixture must be up first, because everything below fills the user and the seams it
  // provides. The ids chosen here are the ones the cases pass, so changing one means changing the
  // cases that name it.
  void SetUp() override {
    SocialRequestsTest::SetUp();
    using namespace Quenmar::GameData;
    // Both tables are declared before their rows go in. Shop row 70 sells item 7 and field row 7
    // is the room being sold, so the purchase case can look up 70 and 7 and get a matching pair;
    // the room set up below carries Field_ID 7 as well.
    gamedata_test::UseTextImage(
        {DBC_CreateTableSql(DBC_FieldList::TableInfo()), DBC_CreateTableSql(DBC_ShopGoods::TableInfo()),
         "INSERT INTO FieldList (FieldId, BuyPriceTypeList, BuyPriceValueList, LimitCnt, MaxLv, FieldType, "
         "BuyPriceType) VALUES (7, '0|0', '1000|3000', 2, 3, 4, 0), (1, '99', '0', 1, 1, 0, 99);"
         "INSERT INTO ShopGoods (ShopID, ItemId) VALUES (70, 7);"});
    CDUser& me = *ClientData::MyUser();
    // The amount is above both values, 1000 and 3000, in the price list of field row 7.
    me.Profile->SetGold(5000);
    me.Avatar->AvatarId = 1;
    me.Avatar->SetAvatarName(std::string("Mira"));
    // The pet cases that name uid 9001 mean this pet. It is marked as equipped before it is added,
    // so the house holds an equipped pet from the start.
    UserPetInfo pet;
    pet.petUid = 9001;
    pet.petId = 1;
    pet.petName = "Momo";
    pet.isEquip = true;
    me.PetHouse->AddPet(pet);
    me.PetHouse->ChangePetByList({});

    // The same field object is registered under key 1 and made the current one, so a routine that
    // looks the field up and one that takes the current field are both given the object that holds
    // the food.
    field_ = std::make_shared<CDField>();
    field_->Field_UniqueKey = 1;
    field_->Field_ID = 1;
    me.Home->FieldDic.Set(1, field_);
    me.Home->SetCurrentField(field_);
    // The food carries two numbers that must not be mixed up: the dictionary of placed objects
    // files it under 7101, while requests name it by its unique key 7001, as the password release,
    // the plate list and the food info cases do.
    food_ = std::make_shared<CDFieldObject>(7101);
    food_->FieldObject_UniqueKey = 7001;
    food_->RemainCount = 4;
    field_->FieldObjectDic.Set(7101, food_);
    // Unique key 22 tells this room apart from others, while Field_ID 7 says which kind of field
    // it is. The rename and visit cases pass 22; the upgrade and swap cases hand over the room
    // object itself.
    room_ = std::make_shared<CDRoomInfo>();
    room_->Field_UniqueKey = 22;
    room_->Field_ID = 7;
    room_->SetRoomName(std::string("Garden room"));
    me.Home->AddRoomInfo(room_);
    // The seam shares this object with the fixture, so a case can still change the placed object
    // through world_ after the install.
    FieldWorldSeam().Install(world_);
  }
  // The steps undo SetUp from the inside out: the two tables are emptied and the framework reset
  // before the base fixture goes down. The tables are reached through static calls, so rows left
  // in them would be seen by the next test.
  void TearDown() override {
    Quenmar::GameData::DBC_FieldList::Clear();
    Quenmar::GameData::DBC_ShopGoods::Clear();
    gamedata_test::ResetFramework();
    SocialRequestsTest::TearDown();
  }
  // A craft at the workbench (5001) of the sample recipe 1, its decoded answer kept.
  static rt::Routine Craft(std::shared_ptr<CraftItemRes> into) {
    // This is a coroutine, so its by-value shared pointer lives in the coroutine's frame and is
    // copied again into the reply callback. The target of the answer therefore stays alive however
    // long the reply takes.
    auto req = std::make_shared<CraftItemReq>();
    req->fieldObjectId = 5001;
    req->craftingId = 1;
    req->count = 1;
    rt::RoutineHandle sent = QmNetwork::Get()->RequestOrvik<CraftItemRes>(
        req, [into](Ref_CmdResult code, CraftItemRes& res, const EventArgs&, const Res_OrvikSubInfo*) {
          // The reply arrives by reference, so it is copied out while the callback runs. Only a
          // success is copied and passed through; any other code leaves the target as it was and
          // goes on to the next handler.
          if (code == Ref_CmdResult::SUCCESS) *into = res;
          return code == Ref_CmdResult::SUCCESS ? eCommonResponse::PassThrough : eCommonResponse::NextExecute;
        });
    // Waiting here keeps the routine unfinished until the request has ended, so the queue does not
    // count the craft as done while its answer is still on the way.
    co_await sent;
  }
  // Queued on the request queue.
  static std::function<bool()> Queued(const char* name, std::function<rt::Routine()> make) {
    // The routine is made when the returned function is called, not when the case table is built.
    // Arguments such as table lookups are thus read when the case's turn comes, after the cases
    // before it have run. The name is kept as a bare pointer, so it has to be a string literal or
    // something else that outlives the call.
    return [name, make] { return QmRequest::Request(name, make()); };
  }

  // The placed object a request names, whatever object it is handed.
  struct OneObjectWorld : QmNoFieldWorld {
    // One object stands for whatever is asked about, and it keeps its state between cases: a key
    // that one case writes is still there for the next case that asks.
    std::shared_ptr<CDFieldObject> object = std::make_shared<CDFieldObject>(1);
    std::shared_ptr<CDFieldObject> PlacedFieldObject(rt::Object*) const override { return object; }
  };
  // It is created with the fixture object, so it exists before SetUp installs it.
  std::shared_ptr<OneObjectWorld> world_ = std::make_shared<OneObjectWorld>();
  std::shared_ptr<CDField> field_;
  std::shared_ptr<CDFieldObject> food_;
  std::shared_ptr<CDRoomInfo> room_;
};

// The cases run in order in a single test and share one user, home and pet, so a case sees what
// earlier replies changed. The checks work in both directions: each case needs a scripted reply,
// and each uri of the home-life script needs a case.
TEST_F(HomeLifeUrisTest, EveryHomeLifeRequestIsAnsweredOverTheWireByTheEmbeddedDefault) {
  using Quenmar::GameData::Ref_PriceType;
  // The routines only need some object to point at; the installed world answers with its own
  // placed object whichever one it is given.
  rt::Ref<rt::Object> placed(rt::GameObject::Create("placed object"));
  // The craft case fills this during the walk and the checks after the loop read it, so it is
  // shared rather than local to the case.
  auto crafted = std::make_shared<CraftItemRes>();
  struct Case {
    const char* uri;
    // Starts the request and tells whether it was accepted. Entry points that return a routine are
    // put on the queue here with a name; those that already return a bool are called directly.
    std::function<bool()> start;
  };
  // To cover a new request, add its uri with a starter that sends exactly that uri, since the loop
  // looks for sent bodies under the name written here.
  const std::vector<Case> cases = {
      // Farming, harvests and reserved farming.
      {"dovrel_game://v1/field/farming/harvest",
       [] { return QmRequest::Request("QmRequest._Harvest", QmRequestHarvest::_Harvest_Reqeust(0)); }},
      {"dovrel_game://v1/field/farming/select", [] {
         // The routine takes no request body as an argument, so the static one is replaced with a
         // fresh default before the routine is made. The ampoule case does the same with its own
         // static.
         QmRequestFarmingSelect::ReqFarmingSelectInfo = std::make_shared<QmRequestFarmingSelect::REQ_FARMING_SELECT>();
         return QmRequest::Request("QmRequest._Farming_Select", QmRequestFarmingSelect::_Farming_Select(0));
       }},
      {"dovrel_game://v1/field/farming/useAmpoule", [] {
         QmRequestFarmingSelect::ReqUseAmpouleInfo = std::make_shared<QmRequestFarmingSelect::REQ_USE_AMPOULE>();
         return QmRequest::Request("QmRequest._Use_Ampoule", QmRequestFarmingSelect::_Use_Ampoule(0));
       }},
      {"dovrel_game://v1/field/farming/complete",
       Queued("QmRequest._Farming_Complete", [] { return QmRequestFarming::_Farming_Complete(1, 5001, Ref_PriceType::GOLD, 0); })},
      {"dovrel_game://v1/field/object/craft", Queued("QmRequest._Craft", [crafted] { return Craft(crafted); })},
      {"dovrel_game://v1/field/farmingWithReservation/select",
       Queued("QmRequest._ReservedFarming_Select", [] { return QmRequestReservedFarming::_ReservedFarming_Select(0); })},
      {"dovrel_game://v1/field/farmingWithReservation/harvest", [this, placed] {
         // The key matches the 5002 that the complete and expand cases pass. It is not put back,
         // so later cases that go through the placed object, such as eating, find 5002 on it too.
         world_->object->FieldObject_UniqueKey = 5002;
         return QmRequest::Request("QmRequest._HarvestReserveFarming",
                                   QmRequestReservedFarming::_HarvestReserveFarming(placed, std::make_shared<CDFarm>()));
       }},
      {"dovrel_game://v1/field/farmingWithReservation/complete",
       Queued("QmRequest._ImmediateReserveFarming", [] { return QmRequestReservedFarming::_ImmediateReserveFarming(5002, 200); })},
      {"dovrel_game://v1/field/farmingWithReservation/useAmpoule",
       Queued("QmRequest._UseAmpouleReserveFarm", [] { return QmRequestReservedFarming::_UseAmpouleReserveFarm(); })},
      {"dovrel_game://v1/field/farmingWithReservation/slot/size/expand",
       Queued("QmRequest._ExpandFarmSlotSize", [] { return QmRequestReservedFarming::_ExpandFarmSlotSize(5002, 3, 0); })},
      // Foods, plates and passwords.
      {"dovrel_game://v1/field/food/eat", Queued("QmRequest._Eat_Food", [placed] {
         return QmRequestFood::_Eat_Food(placed, true, std::nullopt);
       })},
      {"dovrel_game://v1/field/food/password/set",
       Queued("QmRequest.SetFoodPassword", [] { return QmRequestFoodPassword::SetFoodPassword({}); })},
      {"dovrel_game://v1/field/food/password/release",
       Queued("QmRequest.ReleaseFoodPassword", [] { return QmRequestFoodPassword::ReleaseFoodPassword({7001}); })},
      {"dovrel_game://v1/field/food/putAwayRemainedFood", [this, placed] {
         // Both put-away cases call this routine with the same food, and only the last argument
         // differs: false goes with the remained-food uri, true with the empty-plate uri.
         return QmRequest::Request("QmRequest._PutAway_Plate", QmRequestPlates::_PutAway_Plate(placed, food_, false));
       }},
      {"dovrel_game://v1/field/food/putAwayEmptyPlate", [this, placed] {
         return QmRequest::Request("QmRequest._PutAway_Plate", QmRequestPlates::_PutAway_Plate(placed, food_, true));
       }},
      {"dovrel_game://v1/field/food/putAwayEmptyPlateList",
       [] { return QmRequestPlates::_PutAwayEmptyPlateList({7001}); }},
      {"dovrel_game://v1/field/foodinfo/get", [] { return QmRequestPlates::Do_GetFoodInfoOne(7001); }},
      {"dovrel_game://v1/field/foodinfos/get", [] { return QmRequestPlates::Do_GetFoodInfos(0, false, 0); }},
      // NPC affinity, greetings and invitations.
      {"dovrel_game://v1/user/gfinfos/get", Queued("QmRequest._GetNPCGFinfo", [] { return QmRequestGreeting::_GetNPCGFinfo(); })},
      {"dovrel_game://v1/user/setGreetings",
       Queued("QmRequest._Greeting_SetRandomMessage", [] { return QmRequestGreeting::_Greeting_SetRandomMessage(); })},
      {"dovrel_game://v1/user/getGreetings", [] {
         // Raised when this case starts rather than in SetUp, so the greeting cases that run
         // before it cannot decide its value.
         ClientData::MyUser()->Greeting->m_bNeedReqGreetring = true;  // as the login leaves it
         return QmRequest::Request("QmRequest._Greeting_GetMessage", QmRequestGreeting::_Greeting_GetMessage());
       }},
      {"dovrel_game://v1/user/setGreeting",
       Queued("QmRequest._Greeting_SetMessage", [] { return QmRequestGreeting::_Greeting_SetMessage(1, 2, "Welcome!"); })},
      {"dovrel_game://v1/field/food/invitenpc",
       [this] { return QmRequest::Request("QmRequest._InviteNpcFood", QmRequestNpcInvite::_InviteNpcFood(101, food_)); }},
      {"dovrel_game://v1/field/food/buyinvitenpcfoodcooltime",
       Queued("QmRequest._BuyInviteNpcFoodCoolTime", [] { return QmRequestNpcInvite::_BuyInviteNpcFoodCoolTime(); })},
      // Pets.
      {"dovrel_game://v1/pet/equip", Queued("QmRequest._EquipPet", [] { return QmRequestPet::_EquipPet(9001, true); })},
      {"dovrel_game://v1/pet/doDefaultAction",
       Queued("QmRequest._DoDefaultAction", [] { return QmRequestPetFeeding::_DoDefaultAction(9001, 1); })},
      {"dovrel_game://v1/pet/giveFood", Queued("QmRequest._GiveFood", [] { return QmRequestPetFeeding::_GiveFood(9001, 0, 1); })},
      {"dovrel_game://v1/pet/giveFoods", Queued("QmRequest._GiveFoods", [] { return QmRequestPetFeeding::_GiveFoods({}, 0, 1); })},
      {"dovrel_game://v1/pet/passFoodCoolTime",
       Queued("QmRequest._PassPetFoodCoolTime", [] { return QmRequestPetCare::_PassPetFoodCoolTime(9001); })},
      {"dovrel_game://v1/pet/evolve", Queued("QmRequest._EvolvePet", [] { return QmRequestPetCare::_EvolvePet(9001, 1); })},
      {"dovrel_game://v1/pet/changeName",
       Queued("QmRequest._ChangePetName", [] { return QmRequestPetCare::_ChangePetName(9001, true, "Mochi"); })},
      {"dovrel_game://v1/pet/lock", Queued("QmRequest._LockPet", [] { return QmRequestPetCare::_LockPet(9001); })},
      {"dovrel_game://v1/pet/unlock", Queued("QmRequest._UnLockPet", [] { return QmRequestPetCare::_UnLockPet(9001); })},
      {"dovrel_game://v1/pet/putfood", [] { return QmRequestPetCare::_PutPetFood(31, 4); }},
      {"dovrel_game://v1/pet/catch", [] { return QmRequestPetCare::_CatchPet(2, 1, 7); }},
      {"dovrel_game://v1/pet/expendPetHouse",
       Queued("QmRequest._ExpendPetHouse", [] { return QmRequestPetCare::_ExpendPetHouse(); })},
      {"dovrel_game://v1/pet/confirmExplore",
       Queued("QmRequest._ConfirmExplorePet", [] { return QmRequestPetCare::_ConfirmExplorePet(9001); })},
      {"dovrel_game://v1/pet/keep", [] { return QmRequestPetCare::_SendToPetInventory(9002, false); }},
      {"dovrel_game://v1/pet/release", [] { return QmRequestPetCare::_SendToStarPetCenter(9002); }},
      // Avatars.
      {"dovrel_game://v1/character/avatar/change/name",
       Queued("QmRequest._AvatarNameChange", [] { return QmRequestAvatar::_AvatarNameChange(1, "Mira at work"); })},
      {"dovrel_game://v1/character/avatar/get/list",
       Queued("QmRequest._GetAvatarList", [] { return QmRequestAvatar::_GetAvatarList(); })},
      {"dovrel_game://v1/character/avatar/expand/slot", Queued("QmRequest._AvatarSlotExpand", [] {
         // The new slot gets an avatar that has nothing set but its name.
         auto look = std::make_shared<CDAvatar>();
         look->SetAvatarName(std::string("Mira in the garden"));
         return QmRequestAvatar::_AvatarSlotExpand(look);
       })},
      {"dovrel_game://v1/character/change", Queued("QmRequest._CharChange", [] { return QmRequestAvatar::_CharChange(2); })},
      {"dovrel_game://v1/character/avatar/unequip/allDressroomItem",
       Queued("QmRequest._UnequipAll", [] { return QmRequestAvatar::_UnequipAllAvatarEquipedItem(1); })},
      // Rooms, expansions and zones.
      {"dovrel_game://v1/shop/buy/field", Queued("QmRequest._Room_Buy", [] {
         // Rows 70 and 7 come from the text image loaded in SetUp. The lookup waits until the case
         // starts, while the tables are still filled.
         return QmRequestRoom::_Room_Buy(Quenmar::GameData::DBC_ShopGoods::GetData(70, false),
                                         Quenmar::GameData::DBC_FieldList::GetData(7, false));
       })},
      {"dovrel_game://v1/field/name/change",
       Queued("QmRequest._Room_SetName", [] { return QmRequestRoom::_Room_SetName(22, "Sun room"); })},
      {"dovrel_game://v1/field/upgrade", [this] {
         return QmRequest::Request("QmRequest._Room_Upgrade", QmRequestRoom::_Room_Upgrade(room_));
       }},
      {"dovrel_game://v1/field/objectList/get", Queued("QmRequest._Room_Visit", [] { return QmRequestRoom::_Room_Visit(22); })},
      {"dovrel_game://v1/field/zone/swap",
       [this] { return QmRequest::Request("QmRequest._Room_Swap", QmRequestRoom::_Room_Swap(room_)); }},
      {"dovrel_game://v1/user/stackItemInventory/expand",
       Queued("QmRequest._Inven_Extend", [] { return QmRequestExpansion::_Inven_Extend(); })},
      {"dovrel_game://v1/user/dressroomItemInventory/expand",
       Queued("QmRequest._DressRoom_Inven_Extend", [] { return QmRequestExpansion::_DressRoom_Inven_Extend(); })},
      {"dovrel_game://v1/field/zone/open",
       Queued("QmRequest._OpenZone", [] { return QmRequestExpansion::_OpenZone(1, 2, Ref_PriceType::HEART); })},
      // Perfume and reform.
      {"dovrel_game://v1/item/use/buff", Queued("QmRequest._UsePerfume", [] { return QmRequestPerfume::_UsePerfume(14, 0); })},
      {"dovrel_game://v1/item/remove/buff",
       Queued("QmRequest._RemovePerfume", [] { return QmRequestPerfume::_RemovePerfume(14); })},
      {"dovrel_game://v1/item/display/buffExpired",
       Queued("QmRequest._ExpiredPerfume", [] { return QmRequestPerfume::_ExpiredPerfume(); })},
      {"dovrel_game://v1/guild/reformItem",
       Queued("QmRequest._Request_Reform", [] { return QmRequestPerfume::_Request_Reform(14); })},
  };
  // Two sets with different jobs: this one lists what the walk must cover, the next lists whatever
  // any of the five scripts can answer. A case may therefore use a uri scripted outside the
  // home-life file, but no home-life uri may be left without a case.
  const std::set<std::string> homeLife = ScriptedUris({"homelife_replies.json"});
  const std::set<std::string> scripted = ScriptedUris(
      {"login_chain.json", "flow_replies.json", "social_replies.json", "commerce_replies.json", "homelife_replies.json"});
  std::set<std::string> walked;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.uri);
    // Noted before the checks, so the set holds each uri whose turn has come.
    walked.insert(c.uri);
    // Without a scripted reply the case could only end in the watchdog's time-out, so a missing
    // one is reported at once. The fatal checks in this loop end the whole walk, because later
    // cases build on the state this one leaves.
    ASSERT_TRUE(scripted.count(c.uri)) << "no reply in the embedded default's scripts";
    // Shown boxes pile up over the walk, so the count before the start marks where this case's own
    // begin. With 3 shown before and 5 after, only indexes 3 and 4 are judged. Boxes from other
    // sources than the free bundle strings are allowed.
    const size_t boxes = Ui().Shown().size();
    ASSERT_TRUE(c.start()) << "queued";
    // The queue must run dry before anything is checked, or the box and key checks would look at a
    // request still under way.
    ASSERT_TRUE(QueueIdle());
    // Loading a room has its own flags and is waited for separately from the queue, so that the
    // next case does not start while a field is still changing.
    ASSERT_TRUE(Pump([] { return !QmRequestRoom::bRoomFieldLoading && !QmRequestRoom::bDovrelFieldLoading; }));
    // An idle queue alone does not show that anything was sent; a routine may return early when
    // its conditions are not met. A body recorded under the uri shows that the request went out.
    ASSERT_FALSE(Bodies(c.uri).empty()) << "sent";
    // A request the script does not answer ends in 110 after the watchdog; an error reply shows
    // box 2000. Neither may happen.
    for (size_t i = boxes; i < Ui().Shown().size(); ++i)
      EXPECT_NE(Ui().Shown()[i]->Spec().source, QmMsgBoxSource::FreeBundleString) << Ui().Shown()[i]->Spec().textId;
    // Checked after each case, so a key left raised is reported against the uri being walked and
    // not at the end of the test.
    EXPECT_EQ(QmUiServices::HoldCount(), 0) << "no routine left a key raised";
  }
  // The reverse check: a reply added to the home-life script without a case here fails with its
  // uri named.
  for (const std::string& uri : homeLife) EXPECT_TRUE(walked.count(uri)) << uri << " is not walked";
  // The result window shows what the craft reply names: the recipe, its product and the exp.
  EXPECT_EQ(crafted->craftingId, 1);
  EXPECT_GT(crafted->userExp, 0);
  // Stops the test before the loop below would dereference a missing list.
  ASSERT_TRUE(crafted->modifiedStackItems && crafted->modifiedStackItems->updated);
  bool product = false;
  // The list may hold empty entries, which are skipped. One stack of item 3 is enough, wherever it
  // stands, and other changed stacks do no harm.
  for (const auto& [key, stack] : *crafted->modifiedStackItems->updated) product = product || (stack && stack->itemId == 3);
  EXPECT_TRUE(product) << "the recipe's product reaches the bag";
}

}  // namespace
