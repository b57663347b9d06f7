// The pet care window: the food list (catch-only foods and foods the bag lacks left out, ordered
// by sort index), feeding the equipped pet by dragging a food onto it on the field (found by the
// sphere cast; one request at the drop, or when the drag is held 5 s), feeding by a tap in the
// popup way (one pet, or a group that needs a food for each pet) over the pet house, paying the
// food cool time, and the ground press that leaves the mode.

#include <algorithm>
#include <any>
#include <utility>

#include "../../../window_panel_depths.h"
#include "farming_windows_fixture.h"
#include "context/pet/cd_pet.h"
#include "context/pet/cd_pet_care.h"
#include "context/pet/cd_pet_house.h"
#include "gamedata/derived/qm_net_game_data.h"
#include "runtime/engine/input/input.h"
#include "runtime/engine/physics/collider.h"
#include "field_ai/qm_pet_ai_ctrl.h"
#include "field/camera/qm_input_manager.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/kit/qm_ui_drag_drop_item.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/slots/activity/qm_ui_layout_pet_food_list_slot.h"
#include "ui/windows/farming_pets_expeditions/qm_pet_window_ports.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_farming_guides.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_pet_care.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_pet_house.h"
#include "ui/windows/item/qm_item_info_neighbours.h"
#include "ui/windows/qm_item_info_answers.h"
#include "runtime/ui/events/ui_camera.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/render/ui_renderer.h"
#include "runtime/ui/widgets/ui_label.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "../../../windows_pictures.h"

namespace farming_windows_test {
namespace {

using Row = QmUILayoutPetFoodListSlot;

// Pet foods: 50 (feeds, sort 5), 53 (feeding only, sort 1), 52 (catch only) and 54 (feeds, none
// in the bag). Cash is price type 1. The default action (a pat) gives 3 affinity every 600 s.
constexpr const char* kPetCareTables =
    "UPDATE ItemData SET UseAloneType = 7, SortIndex = 5 WHERE ItemId = 50;"
    "INSERT INTO ItemData (ItemId, ItemType, UseAloneType, UseAloneValue, SortIndex, Name_Jpn) VALUES"
    " (52, 1, 7, 4, 2, 'lure'), (53, 1, 7, 5, 1, 'treat'), (54, 1, 7, 3, 3, 'bone');"
    "INSERT INTO PetFoodType (PetFoodPresetId, PetFoodUseType, PetEatCoolTime, PetEatAddGFPoint) VALUES"
    " (4, 1, 60, 0), (5, 2, 60, 0), (6, 0, 600, 3);"
    "INSERT INTO PetDefaultAction (PDAID, PDAFoodId, PDAName_Jpn) VALUES (1, 6, 'pat');"
    "INSERT INTO PetData (PetId, PetName_Jpn, PetGrade) VALUES (5, 'mochi', 1);"
    "INSERT INTO PetHouseExpend (PetHouseId, PetHouseSlotNum, PetHouseBuyPriceType, PetHouseBuyPriceValue) VALUES"
    " (1, 10, 0, 0);";

class PetCareWindowTest : public FarmingWindowsTest {
 protected:
  PetCareWindowTest() : FarmingWindowsTest(true, kPetCareTables) {
    rt::GameObject* go = rt::GameObject::Create("ObjectManager");
    go->AddComponent<QmInputManager>();
    Own(50, 2);
    Own(52, 1);
    Own(53, 1);
    RunBatches();
  }

  std::shared_ptr<CDPet> Pet(int64_t uid) {
    auto pet = std::make_shared<CDPet>();
    pet->PetId = 5;
    pet->PetUid = uid;
    pet->SetPetName(std::string("mochi"));
    User().PetHouse->PetList.push_back(pet);
    return pet;
  }
  QmUIWindowPetCare* Window() { return QmUIMode::WindowPetCare(); }
  // The care window shown as the air-balloon window opens it for one pet.
  QmUIWindowPetCare* ShowPopup(const std::shared_ptr<CDPet>& pet) {
    QmUIWindowPetCare* w = Window();
    w->ShowPopupFromAirBalloon(pet);
    h.Step(20);
    return w;
  }
  static std::vector<int32_t> Foods(const QmUIWindowPetCare* w) {
    std::vector<int32_t> ids;
    for (const auto& d : w->mPetCareSlotDatas) ids.push_back(d->itemData()->ItemId());
    return ids;
  }
  Row* RowOf(QmUIWindowPetCare* w, int32_t food) {
    for (Row* r : w->LayoutScroll->FindDrawItems<Row>(true, false))
      if (r->FoodItemId() == food) return r;
    return nullptr;
  }
  void Answer(QmMsgBoxAnswer answer) {
    ASSERT_FALSE(presenter->boxes.empty());
    presenter->boxes.back()->Close(answer);
  }
  // The lowest and the highest depth of a window's panels, its lists' included.
  static std::pair<int, int> PanelDepths(QmUIWindow* w) { return test_support::PanelDepths(w); }
  static rt::Vector2 Virtual(rt::Vector3 world) {
    const rt::Vector3 s = QmCamera::UICamera()->WorldToScreenPoint(world);
    return {s.x - 640, s.y - 360};
  }
  void Touch(int phase, rt::Vector2 p = {}, double seconds = 0.02) {
    if (phase == 0) rt::InputDevice::TouchDown(0, {640 + p.x, 360 + p.y});
    if (phase == 1) rt::InputDevice::TouchMove(0, {640 + p.x, 360 + p.y});
    if (phase == 2) rt::InputDevice::TouchUp(0);
    h.Step(1, seconds);
  }
  // The own pet on the field at (x, y), a body the sphere cast meets.
  QmPetAICtrl* OwnPetOnField(float x, float y) {
    rt::GameObject* go = rt::GameObject::Create("pet");
    go->SetLayer(rt::LayerMask::NameToLayer("Field"));
    go->GetTransform()->SetPosition({x, y, 0});
    go->AddComponent<rt::BoxCollider>()->SetSize({0.5f, 0.5f, 1});
    auto* ctrl = go->AddComponent<QmPetAICtrl>();
    ctrl->isMyPet = true;
    return ctrl;
  }
  // Opens the mode way for an equipped pet.
  QmUIWindowPetCare* BeginCare(int64_t uid) {
    std::shared_ptr<CDPet> pet = Pet(uid);
    User().PetHouse->SetEquipPetUid(uid);
    QmUIWindowPetCare* w = Window();
    w->BeginMode();
    RunBatches();
    h.Step(20);
    return w;
  }
  // Drags food `food` from its row to the field point (x, y), released or not.
  void DragFood(QmUIWindowPetCare* w, int32_t food, float x, float y, bool release = true) {
    Row* row = RowOf(w, food);
    ASSERT_NE(row, nullptr);
    const rt::Vector2 at = Virtual(row->GetTransform()->Position());
    Touch(0, at);
    Touch(1, {at.x, at.y + 30});
    Touch(1, {at.x, at.y + 60});
    Touch(1, {x * 72, y * 72});  // the field camera shows 72 pixels per unit
    Touch(1, {x * 72 + 1, y * 72});
    if (release) Touch(2);
  }
};

TEST_F(PetCareWindowTest, TheListHoldsTheFeedingFoodsInSortOrderAndAnEmptyBagShowsNone) {
  QmUIWindowPetCare* w = Window();
  ASSERT_NE(w, nullptr);
  std::shared_ptr<CDPet> pet = Pet(70);
  w->ShowPopupFromAirBalloon(pet);
  h.Step(20);
  ASSERT_TRUE(w->IsShowWindow());
  EXPECT_EQ(Foods(w), (std::vector<int32_t>{53, 50})) << "catch-only 52 and the missing 54 are left out";
  EXPECT_FALSE(CDPetCare::Get()->IsEmptyFood());
  for (const auto& d : w->mPetCareSlotDatas) EXPECT_FALSE(d->isCanDragDrop()) << "a popup's rows do not drag";
  EXPECT_EQ(CDPetCare::Get()->Pet(), pet);
  EXPECT_TRUE(w->m_backWindow->ActiveSelf());
  EXPECT_FALSE(w->m_backMode->ActiveSelf());

  User().Inventory->StackItemList.clear();
  w->ShowPetCareList(pet);
  EXPECT_TRUE(w->mPetCareSlotDatas.empty());
  EXPECT_TRUE(CDPetCare::Get()->IsEmptyFood());
}

TEST_F(PetCareWindowTest, AFoodDroppedOnTheOwnPetFeedsItOnceAndTheGroundLeavesTheMode) {
  OwnPetOnField(1, 0);
  // The home's floor: the wide sphere meets it before the pet behind it.
  rt::GameObject* floor = rt::GameObject::Create("floor");
  floor->SetLayer(rt::LayerMask::NameToLayer("Field"));
  floor->GetTransform()->SetPosition({0, 0, -2});
  floor->AddComponent<rt::BoxCollider>()->SetSize({20, 20, 0.1f});
  QmUIWindowPetCare* w = BeginCare(71);
  ASSERT_TRUE(w->IsShowWindow());
  ASSERT_EQ(QmUIMode::Current(), eQmUIMode::Pet_Care);
  ASSERT_EQ(Foods(w), (std::vector<int32_t>{53, 50}));
  EXPECT_TRUE(w->mPetCareSlotDatas.front()->isCanDragDrop());

  // Off the pet: nothing is given.
  DragFood(w, 50, -3, 2);
  EXPECT_EQ(w->GiveFoodItemId, 0);
  EXPECT_FALSE(Queued("QmRequest._GiveFood"));

  DragFood(w, 50, 1, 0, false);
  EXPECT_EQ(w->GiveFoodItemId, 50) << "the sphere cast met the own pet";
  Touch(2);
  EXPECT_TRUE(Queued("QmRequest._GiveFood"));
  EXPECT_EQ(w->GiveFoodItemId, 0);

  QmInputManager::OnInputEvent().Raise(eQmInputEvent::OnDown_Ground, std::any());
  RunBatches();
  h.Step(5);
  EXPECT_NE(QmUIMode::Current(), eQmUIMode::Pet_Care);
}

// The close button (the back key presses it) of the mode way leaves the mode, so the home's HUD
// comes back; in the popup way it only closes the window over its opener.
TEST_F(PetCareWindowTest, TheCloseButtonLeavesTheModeWayAndClosesThePopupWay) {
  const eQmUIMode before = QmUIMode::Current();
  QmUIWindowPetCare* w = BeginCare(79);
  ASSERT_TRUE(w->IsShowWindow());
  ASSERT_EQ(QmUIMode::Current(), eQmUIMode::Pet_Care);
  w->OnButton_CloseUI();
  RunBatches();
  h.Step(20);
  EXPECT_EQ(QmUIMode::Current(), before);
  EXPECT_FALSE(w->IsShowWindow());

  QmUIWindowPetCare* popup = ShowPopup(Pet(80));
  ASSERT_TRUE(popup->IsShowWindow());
  const eQmUIMode opener = QmUIMode::Current();
  popup->OnButton_CloseUI();
  RunBatches();
  h.Step(20);
  EXPECT_FALSE(popup->IsShowWindow());
  EXPECT_EQ(QmUIMode::Current(), opener);
}

// A tap on the own pet asks for its care by type: the care window the window manager holds
// begins the mode.
TEST_F(PetCareWindowTest, TheOwnPetsTapAsksTheHeldCareWindowToBeginItsMode) {
  Pet(81);
  User().PetHouse->SetEquipPetUid(81);
  ASSERT_NE(QmUIMode::Current(), eQmUIMode::Pet_Care);
  CDPetCare::CareAsked();
  RunBatches();
  h.Step(20);
  EXPECT_EQ(QmUIMode::Current(), eQmUIMode::Pet_Care);
  ASSERT_TRUE(Window());
  EXPECT_TRUE(Window()->IsShowWindow());
}

TEST_F(PetCareWindowTest, UsingAFoodFromTheBagOpensTheModeFocusedOnThatFoodOnce) {
  ItemInfoNeighboursSeam().Install(MakeQmItemInfoNeighbours());
  std::shared_ptr<CDPet> pet = Pet(78);
  User().PetHouse->SetEquipPetUid(78);
  ItemInfoNeighboursSeam().Get().BeginPetCare(50);
  RunBatches();
  h.Step(20);
  QmUIWindowPetCare* w = Window();
  ASSERT_TRUE(w->IsShowWindow());
  EXPECT_EQ(QmUIMode::Current(), eQmUIMode::Pet_Care);
  ASSERT_EQ(w->mPetCareSlotDatas.size(), 2u);
  EXPECT_EQ(w->FocusItemId, 0) << "the mark is offered once (the row's one-shot indicator)";
  EXPECT_NE(RowOf(w, 50), nullptr);

  // Without an equipped pet the mode ends at once.
  QmUIMode::End(eQmUIMode::Pet_Care, 0);
  h.Step(20);
  User().PetHouse->SetEquipPetUid(0);
  ItemInfoNeighboursSeam().Get().BeginPetCare(50);
  RunBatches();
  h.Step(20);
  EXPECT_NE(QmUIMode::Current(), eQmUIMode::Pet_Care);
}

TEST_F(PetCareWindowTest, HoldingTheFoodOverThePetFiveSecondsGivesItAndEndsTheDrag) {
  OwnPetOnField(1, 0);
  QmUIWindowPetCare* w = BeginCare(72);
  DragFood(w, 53, 1, 0, false);
  ASSERT_EQ(w->GiveFoodItemId, 53);
  EXPECT_FALSE(Queued("QmRequest._GiveFood"));
  for (int i = 0; i < 6; ++i) h.Step(1, 1.0);
  EXPECT_TRUE(Queued("QmRequest._GiveFood")) << "the held drag was stopped and dropped";
  EXPECT_EQ(w->GiveFoodItemId, 0);
  EXPECT_FALSE(w->CurrentDragDropItem);
  Touch(2);
}

TEST_F(PetCareWindowTest, ATapFeedsOnePetAfterItsConfirmationAndAGroupNeedsAFoodForEachPet) {
  QmUIWindowPetCare* w = Window();
  std::shared_ptr<CDPet> pet = Pet(73);
  w->ShowPopupFromAirBalloon(pet);
  h.Step(20);
  Row* treat = RowOf(w, 53);
  ASSERT_NE(treat, nullptr);
  treat->OnClick();
  ASSERT_EQ(presenter->Ids().back(), static_cast<int32_t>(Ref_MessageBox::Eat_Petfood_Confirm));
  EXPECT_EQ(presenter->boxes.back()->Spec().inserts, (std::vector<std::string>{"mochi", "treat"}));
  Answer(QmMsgBoxAnswer::Cancel);
  EXPECT_FALSE(Queued("QmRequest._GiveFood"));
  treat->OnClick();
  Answer(QmMsgBoxAnswer::OkYes);
  EXPECT_TRUE(Queued("QmRequest._GiveFood"));

  // Three pets, two of food 50: refused with the not-enough notice; a third makes it go.
  QmUIWindow::ForceCloseWindow(w);
  h.Step(20);
  w->ShowWindowFromPetHouse({Pet(74), Pet(75), Pet(76)});
  h.Step(20);
  EXPECT_TRUE(CDPetCare::Get()->IsMultiPetCare());
  Row* kibble = RowOf(w, 50);
  ASSERT_NE(kibble, nullptr);
  kibble->OnClick();
  ASSERT_EQ(presenter->Ids().back(), static_cast<int32_t>(Ref_MessageBox::Pet_Multi_Feeding_Ask));
  Answer(QmMsgBoxAnswer::OkYes);
  EXPECT_FALSE(Queued("QmRequest._GiveFoods"));
  EXPECT_TRUE(w->IsShowWindow());
  Own(50, 1);
  kibble->OnClick();
  Answer(QmMsgBoxAnswer::OkYes);
  h.Step(20);
  EXPECT_TRUE(Queued("QmRequest._GiveFoods"));
  EXPECT_FALSE(w->IsShowWindow()) << "the group popup closes once the food goes";
}

TEST_F(PetCareWindowTest, TheWindowHearsThePetInCareWhileItShowsAndNothingOnceHidden) {
  std::shared_ptr<CDPet> pet = Pet(78);
  QmUIWindowPetCare* w = ShowPopup(pet);
  ASSERT_TRUE(w->IsShowWindow());
  CDPetCare* care = CDPetCare::Get();
  w->GiveFoodItemId = 50;
  care->EndGiveFood(*Pet(79));
  EXPECT_EQ(w->GiveFoodItemId, 50) << "another pet's cool-down is not this window's";
  care->EndGiveFood(*pet);
  EXPECT_EQ(w->GiveFoodItemId, 0) << "the feeding ends at once, in the same frame";
  care->SetIsCoolTimeDefaultAct(true);
  care->EndDefaultAction(*pet);
  EXPECT_FALSE(care->IsCoolTimeDefaultAct()) << "the default action's time is read again";

  QmUIWindow::ForceCloseWindow(w);
  h.Step(20);
  ASSERT_FALSE(w->IsShowWindow());
  EXPECT_FALSE(w->IsListeningWhileShown());
  w->GiveFoodItemId = 50;
  care->SetIsCoolTimeDefaultAct(true);
  care->EndGiveFood(*pet);
  care->EndDefaultAction(*pet);
  EXPECT_EQ(w->GiveFoodItemId, 50) << "a hidden window hears nothing";
  EXPECT_TRUE(care->IsCoolTimeDefaultAct());
}

// The Play button says what a pat gives (the affinity beside its icon), and while the pat waits
// out its time it shows the time left instead, so a press that does nothing is explained.
TEST_F(PetCareWindowTest, ThePlayButtonShowsItsAffinityGainAndWhileItWaitsItsTimeLeft) {
  QmUIWindowPetCare* w = BeginCare(81);
  ASSERT_TRUE(w->IsShowWindow());
  rt::GameObject* play = w->GetGameObject()->FindChild("Buttons/Btn_Play");
  ASSERT_TRUE(play && play->ActiveInHierarchy());
  rt::GameObject* label = play->FindChild("Label");
  rt::GameObject* wait = play->FindChild("CoolTime");
  rt::GameObject* gain = play->FindChild("Gain");
  ASSERT_TRUE(label && wait && gain) << "the Play button has no parts for its gain and its wait";
  EXPECT_TRUE(label->ActiveInHierarchy());
  EXPECT_FALSE(wait->ActiveInHierarchy());
  ASSERT_TRUE(gain->ActiveInHierarchy());
  EXPECT_EQ(gain->FindChild("Value")->GetComponent<rt::ui::UILabel>()->text(), "+3");

  std::shared_ptr<CDPet> pet = CDPetCare::Get()->Pet();
  ASSERT_NE(pet, nullptr);
  pet->PetDefaultActTimer().InitTimer(300.0);
  h.Step(2);
  EXPECT_FALSE(label->ActiveInHierarchy());
  EXPECT_FALSE(gain->ActiveInHierarchy());
  ASSERT_TRUE(wait->ActiveInHierarchy());
  const std::string left = wait->GetComponent<rt::ui::UILabel>()->text();
  EXPECT_FALSE(left.empty());
  EXPECT_EQ(left, pet->PetDefaultActTimer().RemainTimeText());
}

// The feeding replies reach the shown window through CDPetCare: its list again from the bag as
// it now stands, the default action done; a hidden window hears nothing.
TEST_F(PetCareWindowTest, TheFeedingRepliesReachTheShownWindowAndNotAHiddenOne) {
  std::shared_ptr<CDPet> pet = Pet(70);
  QmUIWindowPetCare* w = ShowPopup(pet);
  ASSERT_TRUE(w->IsShowWindow());
  ASSERT_FALSE(w->mPetCareSlotDatas.empty());
  CDPetCare* care = CDPetCare::Get();
  User().Inventory->StackItemList.clear();
  care->CareListChanged(pet);
  EXPECT_TRUE(w->mPetCareSlotDatas.empty());
  care->SetIsCoolTimeDefaultAct(true);
  care->DefaultActionDone();
  EXPECT_FALSE(care->IsCoolTimeDefaultAct());

  QmUIWindow::ForceCloseWindow(w);
  h.Step(20);
  ASSERT_FALSE(w->IsShowWindow());
  User().Inventory->AddStackItem(53, 1);
  care->CareListChanged(pet);
  care->SetIsCoolTimeDefaultAct(true);
  care->DefaultActionDone();
  EXPECT_TRUE(w->mPetCareSlotDatas.empty()) << "a hidden window hears nothing";
  EXPECT_TRUE(care->IsCoolTimeDefaultAct());
}

TEST_F(PetCareWindowTest, PayingTheCoolTimeAsksForTheCashPriceOrSaysTheWalletIsShort) {
  QmUIWindowPetCare* w = Window();
  w->ShowPopupFromAirBalloon(Pet(77));
  h.Step(20);
  CDPetCare::Get()->SetResetFoodCoolTimePrice(2);
  h.Step(2);
  // The button says what it costs before it asks: the price beside the cash icon.
  rt::GameObject* pass = w->GetGameObject()->FindChild("Buttons/Btn_Pass");
  ASSERT_NE(pass, nullptr);
  rt::GameObject* price = pass->FindChild("Price");
  rt::GameObject* icon = pass->FindChild("PriceIcon");
  ASSERT_TRUE(price && icon) << "the pay button names no price";
  EXPECT_EQ(price->GetComponent<rt::ui::UILabel>()->text(), "2");
  EXPECT_EQ(icon->GetComponent<rt::ui::UISprite>()->spriteName(), "icon_cash_s");
  w->OnButton_PassPetFoodCoolTime();
  EXPECT_FALSE(Queued("QmRequest._PassPetFoodCoolTime")) << "no cash";
  const size_t shortBoxes = presenter->boxes.size();
  EXPECT_GE(shortBoxes, 1u);
  UserMoney money;
  money.gold = 1000;
  money.cashFree = 5;
  User().Profile->SetByDB(&money);
  w->OnButton_PassPetFoodCoolTime();
  ASSERT_EQ(presenter->Ids().back(), static_cast<int32_t>(Ref_MessageBox::Cash_Pay_Ask));
  EXPECT_EQ(presenter->boxes.back()->Spec().inserts.front(), "2");
  Answer(QmMsgBoxAnswer::OkYes);
  EXPECT_TRUE(Queued("QmRequest._PassPetFoodCoolTime"));
}

// Each food row draws an icon: the row's atlas holds it until the food's own is found (the
// sample foods' icons are not drawn yet, so their rows show the atlas's stand-in).
TEST_F(PetCareWindowTest, EveryFoodRowDrawsItsIcon) {
  QmUIWindowPetCare* w = BeginCare(81);
  ASSERT_TRUE(w->IsShowWindow());
  const std::vector<Row*> rows = w->LayoutScroll->FindDrawItems<Row>(true, false);
  ASSERT_EQ(rows.size(), 2u);
  for (Row* r : rows) {
    SCOPED_TRACE(r->FoodItemId());
    ASSERT_TRUE(r->m_foodSprite);
    EXPECT_NE(r->m_foodSprite->atlas(), nullptr);
    EXPECT_TRUE(r->m_foodSprite->isValid()) << r->m_foodSprite->spriteName();
  }
}

// Feeding a group from the pet house opens the popup over the house, which stays shown: the popup
// draws above all of the house (its list too) and its food row takes the tap; the food's
// information the tap shows (until the next press), and the mode way's drag hint, stand above the
// popup in turn.
TEST_F(PetCareWindowTest, TheFeedingPopupOverThePetHouseDrawsAboveItAndItsFoodTakesTheTap) {
  QmNetGameData::Get()->PetHouseExpandData_LastID = 1;
  User().PetHouse->SetpetHouseId(1);
  Pet(90);
  Pet(91);
  QmUIWindowPetHouse* house = QmUIMode::WindowPetHouse();
  ASSERT_TRUE(house);
  QmUIWindow::ShowWindow(house);
  RunBatches();
  h.Step(20);
  house->OnButton_Feeding();
  house->OnButton_SelectAll();
  house->OnButton_OK();
  RunBatches();
  h.Step(20);
  QmUIWindowPetCare* w = Window();
  ASSERT_TRUE(w && w->IsShowWindow());
  ASSERT_TRUE(house->IsShowWindow()) << "the house stays under the popup";
  ASSERT_TRUE(CDPetCare::Get()->IsMultiPetCare());
  EXPECT_GT(PanelDepths(w).first, PanelDepths(house).second) << "the popup draws above the house";

  Row* kibble = RowOf(w, 50);
  ASSERT_NE(kibble, nullptr);
  const rt::Vector2 at = Virtual(kibble->GetTransform()->Position());
  rt::GameObject* hit = rt::ui::UICamera::Raycast({640 + at.x, 360 + at.y});
  bool onRow = false;
  for (rt::Transform* t = hit ? hit->GetTransform() : nullptr; t && !onRow; t = t->Parent())
    onRow = t == kibble->GetTransform();
  EXPECT_TRUE(onRow) << (hit ? hit->Name() : "nothing") << " takes the touch on the food";
  Tap(at.x, at.y);
  h.Step(5);
  ASSERT_FALSE(presenter->boxes.empty()) << "the tap fed nobody";
  EXPECT_EQ(presenter->Ids().back(), static_cast<int32_t>(Ref_MessageBox::Pet_Multi_Feeding_Ask));
  QmUIWindowFarmingInfo* info = QmUIMode::WindowFarmingInfo();
  ASSERT_TRUE(info && info->IsShowWindow()) << "the food's information";
  EXPECT_GT(PanelDepths(info).first, PanelDepths(w).second) << "the food's information draws above the popup";
  // Above the house it would outlast the popup: the next press closes it.
  Answer(QmMsgBoxAnswer::Cancel);
  Tap(0, 200);
  h.Step(5);
  EXPECT_FALSE(info->IsShowWindow()) << "the next press closes the food's information";
  // The mode way's drag hint starts on a food row: it too is drawn over the window.
  QmUIWindowFarmingDragGuide* guide = QmUIMode::WindowFarmingDragGuide();
  ASSERT_TRUE(guide);
  EXPECT_GT(PanelDepths(guide).first, PanelDepths(w).second) << "the drag hint draws above the food rows";
}

// The panel's buttons stand inside its frame, clear of the frame's border, and on the screen, in
// either way: they once sat above the mode way's strip and to either side of the popup's frame.
// The popup shows no care or action icon.
TEST_F(PetCareWindowTest, TheButtonsStandInsideThePanelsFrameInEitherWay) {
  struct Box {
    float left, bottom, right, top;
  };
  auto box = [](rt::ui::UIWidget* widget) {
    const auto c = widget->worldCorners();
    const rt::Vector2 low = Virtual(c[0]), high = Virtual(c[2]);
    return Box{low.x, low.y, high.x, high.y};
  };
  const struct {
    const char* way;
    const char* frame;
    bool popup;
  } ways[] = {{"the mode way", "BackMode", false}, {"the popup way", "BackWindow", true}};
  int64_t uid = 60;
  for (const auto& way : ways) {
    SCOPED_TRACE(way.way);
    QmUIWindowPetCare* w = way.popup ? ShowPopup(Pet(++uid)) : BeginCare(++uid);
    ASSERT_TRUE(w->IsShowWindow());
    rt::GameObject* frameObject = w->GetGameObject()->FindChild(way.frame);
    ASSERT_TRUE(frameObject && frameObject->ActiveInHierarchy()) << way.frame;
    auto* frame = frameObject->GetComponent<rt::ui::UISprite>();
    ASSERT_NE(frame, nullptr);
    const Box f = box(frame);
    const float scale = (f.right - f.left) / static_cast<float>(frame->width());
    const rt::Vector4 border = frame->border();
    for (const char* name : {"Btn_Info", "Btn_Play", "Btn_Pass", "Btn_Close"}) {
      rt::GameObject* button = w->GetGameObject()->FindChild(std::string("Buttons/") + name);
      ASSERT_NE(button, nullptr) << name;
      // The popup hides the one pet's care and action icons (its info and its play).
      if (std::string(name) == "Btn_Info" || std::string(name) == "Btn_Play") {
        EXPECT_EQ(button->ActiveInHierarchy(), !way.popup) << name << " shown";
      }
      const Box b = box(button->GetComponent<rt::ui::UIWidget>());
      EXPECT_GE(b.left, f.left + border.x * scale) << name << " on the frame's left";
      EXPECT_GE(b.bottom, f.bottom + border.y * scale) << name << " on the frame's foot";
      EXPECT_LE(b.right, f.right - border.z * scale) << name << " on the frame's right";
      EXPECT_LE(b.top, f.top - border.w * scale) << name << " on the frame's top";
      EXPECT_GE(b.left, -640) << name;
      EXPECT_LE(b.right, 640) << name;
      EXPECT_GE(b.bottom, -360) << name << " below the screen";
    }
    w->OnButton_CloseUI();
    RunBatches();
    h.Step(20);
    ASSERT_FALSE(w->IsShowWindow());
  }
}

TEST_F(PetCareWindowTest, PictureOfTheFeedingPopupForOnePet) {
  QmUIWindowPetCare* w = Window();
  w->ShowPopupFromAirBalloon(Pet(79));
  h.Step(20);
  ASSERT_TRUE(w->IsShowWindow());
  auto pic = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(pic);
  EXPECT_TRUE(windows_test::Near(windows_test::At(*pic, 386, -202), 0.8f, 0.3f, 0.3f, 12)) << "the close button";
  windows_test::KeepPicture("QM_PET_CARE_PNG");
}

}  // namespace
}  // namespace farming_windows_test
