// The food code keypad in its uses: four entries kept and confirm enabled only when complete,
// setting a code through the request, the last code offered again only to the same use, and a
// visitor's typed code sent with the eat request while the keypad waits for the server's verdict
// (it never holds the owner's code); the unlock window removes a code.

#include <functional>

#include "farming_windows_fixture.h"
#include "context/home/cd_food_password.h"
#include "context/home/qm_home_neighbours.h"
#include "network/messages/field_messages.h"
#include "requests/qm_request_food.h"
#include "runtime/ui/controls/ui_button.h"
#include "runtime/ui/widgets/ui_widget.h"
#include "ui/windows/farming_pets_expeditions/qm_farming_window_ports.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_food_password.h"
#include "ui/windows/home_edit/qm_ui_room_edit_handler.h"

namespace farming_windows_test {
namespace {

using Use = eQmUISubState;

// Stands in for the home requests and keeps the symbols of each call, so a test can compare what
// the windows asked for without a server.
struct RecordingHomeRequests : QmNoHomeRequests {
  std::vector<std::vector<int32_t>> setCodes, eatCodes, released;
  void SetFoodPassword(std::vector<std::shared_ptr<SetPasswordFoodObject>> foods) override {
    // Each food adds its own entry, and one sent without a password adds an empty code, so the
    // size of setCodes counts foods and not calls.
    for (const auto& f : foods) setCodes.push_back(f->password.value_or(std::vector<int32_t>{}));
  }
  void EatFriendFood(rt::Ref<rt::Object>, int32_t, std::vector<int32_t> symbols) override { eatCodes.push_back(symbols); }
};

// The recorder is installed before the keypad is fetched, and the keypad pointer is shared by the
// tests. The entries themselves live in the CDFoodPassword singleton, which the keypad and the
// unlock window both use.
class FoodPasswordTest : public FarmingWindowsTest {
 protected:
  FoodPasswordTest() {
    HomeRequestsSeam().Install(requests);
    keypad = QmUIMode::WindowFoodPasswordKeypad();
    // ASSERT_* returns from the function and so cannot stand in a constructor. A missing keypad is
    // only reported here, and each test asserts the pointer again before using it.
    EXPECT_NE(keypad, nullptr);
    h.Step(2);
  }
  // Builds a food with three portions left that is returned only, not put on the field. An empty
  // code leaves it unlocked; any other code locks it in red.
  std::shared_ptr<CDFieldObject> Food(int64_t key, std::vector<int32_t> code = {}) {
    auto food = std::make_shared<CDFieldObject>(key + 1000);
    food->FieldObject_UniqueKey = key;
    food->Item_ID = 20;
    food->RemainCount = 3;
    if (!code.empty()) {
      food->IsHavePassword = true;
      food->FoodPasswordColor = CDFoodPassword::Red;
      food->FoodPassword = std::make_shared<std::vector<int32_t>>(code);
    }
    return food;
  }
  // Calls the button handler directly with no frame in between, so a check after it sees the state
  // the handlers left at once.
  void Keys(std::initializer_list<int32_t> keys) {
    for (int32_t k : keys) keypad->OnButton_NumberKeypad(k);
  }
  // Reads the button's own state, so the tests check what the player sees and not only the model
  // behind it.
  bool ConfirmEnabled() const { return keypad->m_confirmButton->state() != rt::ui::UIButton::State::Disabled; }
  // This is a reference to the live entries: the next key or a change of use alters it, so compare
  // it at once or copy it.
  static const std::vector<int32_t>& Entered() { return CDFoodPassword::Get()->EnteredSymbols(); }

  // The initializer runs before the constructor's body, so Install already gets a valid recorder.
  std::shared_ptr<RecordingHomeRequests> requests = std::make_shared<RecordingHomeRequests>();
  QmUIWindowFoodPasswordKeypad* keypad = nullptr;
};

TEST_F(FoodPasswordTest, FourEntriesAreKeptConfirmNeedsAllFourAndSetsTheCodeThroughTheRequest) {
  ASSERT_TRUE(keypad);
  ASSERT_EQ(keypad->m_keypadButton.size(), 15u);
  keypad->ShowPasswordKeyPadInvenInfo(Food(1));
  h.Step(20);
  ASSERT_TRUE(keypad->IsShowWindow());
  EXPECT_EQ(keypad->CurrentUse(), Use::Password_Keypad_Inven_Info);
  EXPECT_FALSE(ConfirmEnabled());
  Keys({3, 12, 7});
  EXPECT_FALSE(ConfirmEnabled());
  // Calling the handler goes past the disabled button, which proves that the confirm itself
  // refuses an incomplete code.
  keypad->OnButton_Confirm();
  EXPECT_TRUE(requests->setCodes.empty()) << "three entries set nothing";
  // With 3, 12, 7 entered, the 1 takes the fourth place and the 9 finds none left.
  Keys({1, 9});
  EXPECT_EQ(Entered(), (std::vector<int32_t>{3, 12, 7, 1})) << "a fifth key is dropped; faces and digits mix";
  EXPECT_TRUE(ConfirmEnabled());
  keypad->OnButton_DeleteKey();
  EXPECT_FALSE(ConfirmEnabled()) << "deleting the fourth entry";
  // Fills the place freed by the delete, so the code becomes 3, 12, 7, 4.
  Keys({4});
  // Green differs from the red that Food gives a locked food, so finding it again further down
  // shows that the chosen colour is remembered with the code.
  keypad->OnButton_GreenBadge();
  keypad->OnButton_Confirm();
  ASSERT_EQ(requests->setCodes.size(), 1u);
  EXPECT_EQ(requests->setCodes[0], (std::vector<int32_t>{3, 12, 7, 4}));
  h.Step(20);
  EXPECT_FALSE(keypad->IsShowWindow());

  // The same use on an unlocked food offers the code just set; another use starts empty.
  keypad->ShowPasswordKeyPadInvenInfo(Food(2));
  EXPECT_EQ(Entered(), (std::vector<int32_t>{3, 12, 7, 4}));
  EXPECT_EQ(CDFoodPassword::Get()->foodPasswordColor(), CDFoodPassword::Green);
  // Changing the use drops the remembered code altogether, as isHaveLastPassword shows, and does
  // not just leave it out of the entries.
  keypad->ShowPasswordKeypadEditMode(Food(3));
  EXPECT_TRUE(Entered().empty());
  EXPECT_FALSE(CDFoodPassword::Get()->isHaveLastPassword());
}

TEST_F(FoodPasswordTest, AVisitorsTypedCodeGoesToTheServerAndTheKeypadWaitsForItsVerdict) {
  ASSERT_TRUE(keypad);
  QmPlacementObject* lockedFood = Plot(9, {0, 0, 0}, CDFarm::eStatus::Ready);
  const std::shared_ptr<CDFieldObject> record = lockedFood->contextData();
  // Only the flag and the colour are set here, with no code, since the visitor's side has nothing
  // to compare the entries with.
  record->IsHavePassword = true;
  record->FoodPasswordColor = CDFoodPassword::Blue;
  keypad->ShowPasswordkeypadFriendHome(lockedFood, 4);
  h.Step(20);
  ASSERT_TRUE(keypad->IsShowWindow());
  EXPECT_TRUE(Entered().empty());
  EXPECT_EQ(CDFoodPassword::Get()->foodPasswordColor(), CDFoodPassword::Blue) << "the lock's colour is shown";
  // The same symbol may be entered twice; each press takes a place of its own.
  Keys({5, 5, 11, 2});
  keypad->OnButton_Confirm();
  ASSERT_EQ(requests->eatCodes.size(), 1u);
  EXPECT_EQ(requests->eatCodes[0], (std::vector<int32_t>{5, 5, 11, 2})) << "the typed code, unchecked here";
  h.Step(20);
  EXPECT_TRUE(keypad->IsShowWindow()) << "waiting for the server";
  // A wrong-code verdict clears the entries for another try; a final answer closes the keypad.
  CDFoodPassword::Get()->ClearPassword();
  EXPECT_TRUE(Entered().empty());
  EXPECT_TRUE(keypad->IsShowWindow());
  // The test itself calls ClearPassword and this close in place of the server's two answers. Only
  // the close hides the keypad; clearing leaves it open.
  QmUiServices::CloseWindow(eQmWindowType::Food_Password_Keypad);
  h.Step(20);
  EXPECT_FALSE(keypad->IsShowWindow());
  EXPECT_FALSE(QmUiServices::IsWindowShown(eQmWindowType::Food_Password_Keypad));
}

// The home edit's password button on the held food: an open food gets the keypad in its edit
// use, whose confirm writes the code onto that copy only; a locked one loses its code at once.
TEST_F(FoodPasswordTest, TheEditButtonOpensTheEditKeypadForAnOpenFoodAndUnlocksALockedOne) {
  ASSERT_TRUE(keypad);
  std::shared_ptr<CDFieldObject> open = Food(5);
  QmUIRoomEditHandler::OnFoodPasswordButton(open);
  h.Step(20);
  ASSERT_TRUE(keypad->IsShowWindow());
  EXPECT_EQ(keypad->CurrentUse(), Use::Password_Keypad_Editmode);
  Keys({2, 0, 13, 8});
  keypad->OnButton_RedBadge();
  keypad->OnButton_Confirm();
  h.Step(20);
  EXPECT_FALSE(keypad->IsShowWindow());
  EXPECT_TRUE(requests->setCodes.empty()) << "the edit's commit carries the code";
  // Stops the test before the code is dereferenced if the confirm set no lock.
  ASSERT_TRUE(open->IsHavePassword);
  EXPECT_EQ(*open->FoodPassword, (std::vector<int32_t>{2, 0, 13, 8}));
  EXPECT_EQ(open->FoodPasswordColor, CDFoodPassword::Red);

  // The same food is pressed again. It is locked by now, so the handler takes its other branch.
  QmUIRoomEditHandler::OnFoodPasswordButton(open);
  h.Step(20);
  EXPECT_FALSE(open->IsHavePassword) << "the second press unlocks";
  EXPECT_FALSE(keypad->IsShowWindow()) << "without the keypad";
  QmUIRoomEditHandler::OnFoodPasswordButton(nullptr);  // nothing held: nothing happens
  h.Step(5);
  EXPECT_FALSE(keypad->IsShowWindow());
}

TEST_F(FoodPasswordTest, TheUnlockWindowShowsTheCodeAndReleasesIt) {
  QmUIWindowFoodPasswordUnlock* unlock = QmUIMode::WindowFoodPasswordUnlock();
  ASSERT_NE(unlock, nullptr);
  std::shared_ptr<CDFieldObject> food = Food(4, {1, 2, 3, 4});
  unlock->ShowFoodPasswordUnlock(food, true);
  h.Step(20);
  ASSERT_TRUE(unlock->IsShowWindow());
  EXPECT_EQ(Entered(), (std::vector<int32_t>{1, 2, 3, 4})) << "the own food's code";
  // All four places are filled, yet confirm is not enabled in the shared state, so a full code
  // alone does not decide it. The unlock window's own confirm still works below.
  EXPECT_FALSE(CDFoodPassword::Get()->IsAbleConfirm());
  unlock->OnButton_Confirm();
  EXPECT_FALSE(food->IsHavePassword) << "removed from the edit copy";
  h.Step(20);
  EXPECT_FALSE(unlock->IsShowWindow());
}

// Every use of the keypad, and the unlock window, shows the food it is about in a frame on the
// board.
TEST_F(FoodPasswordTest, EachUseShowsTheFoodInAFrameOnTheBoard) {
  ASSERT_TRUE(keypad);
  QmUIWindowFoodPasswordUnlock* unlock = QmUIMode::WindowFoodPasswordUnlock();
  ASSERT_NE(unlock, nullptr);
  QmPlacementObject* friendFood = Plot(9, {0, 0, 0}, CDFarm::eStatus::Ready);
  friendFood->contextData()->IsHavePassword = true;
  // The opening and the lookup of the picture are callables, so they run inside the loop, and the
  // view is read only after its window has been opened.
  struct Case {
    const char* use;
    std::function<void()> open;
    std::function<QmObjectHandler*()> view;
    QmUIWindow* window;
    int32_t item;
  };
  const std::vector<Case> cases{
      {"own food from its information", [&] { keypad->ShowPasswordKeyPadInvenInfo(Food(1)); },
       [&] { return keypad->m_invenObjHandler.Get(); }, keypad, 20},
      {"home edit", [&] { keypad->ShowPasswordKeypadEditMode(Food(2)); },
       [&] { return keypad->m_editObjHandler.Get(); }, keypad, 20},
      {"a friend's locked food", [&] { keypad->ShowPasswordkeypadFriendHome(friendFood, 4); },
       [&] { return keypad->m_friendObjHandler.Get(); }, keypad, friendFood->contextData()->Item_ID},
      {"unlock", [&] { unlock->ShowFoodPasswordUnlock(Food(3, {1, 2, 3, 4}), false); },
       [&] { return unlock->m_objHandler.Get(); }, unlock, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.use);
    c.open();
    h.Step(20);
    ASSERT_TRUE(c.window->IsShowWindow());
    QmObjectHandler* view = c.view();
    ASSERT_NE(view, nullptr) << "the window carries the food's picture";
    EXPECT_TRUE(view->GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(view->DisplayFieldObjectID, c.item);
    // The rect must exist before the cast below reads it; the cast gives null for anything that is
    // not a widget, which the next assertion catches.
    ASSERT_TRUE(view->TransformRect) << "fitted into a frame";
    auto* frame = dynamic_cast<rt::ui::UIWidget*>(view->TransformRect.Get());
    ASSERT_TRUE(frame && frame->GetGameObject()->ActiveInHierarchy());
    // Rules out a frame that is active but has collapsed to almost no width.
    EXPECT_GT(frame->width(), 40);
    auto* board = c.window->GetGameObject()->FindChild("Board")->GetComponent<rt::ui::UIWidget>();
    ASSERT_TRUE(board);
    const auto in = frame->worldCorners();
    const auto out = board->worldCorners();
    // Corners 0 and 2 are opposite, the lowest and the highest, so comparing these two is enough
    // for upright rectangles.
    EXPECT_TRUE(in[0].x >= out[0].x && in[0].y >= out[0].y && in[2].x <= out[2].x && in[2].y <= out[2].y)
        << "inside the board";
    // Three cases share the keypad. Without closing it, the next case could pass its shown check
    // on the window left open by the one before.
    QmUiServices::CloseWindow(c.window == keypad ? eQmWindowType::Food_Password_Keypad : eQmWindowType::Food_Password_Unlock);
    h.Step(20);
  }
}

}  // namespace
}  // namespace farming_windows_test
