// The home menu shown by the home's mode through its getter: the guild button's rules and
// messages, the NPC shop's zone gate, the field touches, and a picture.

#include "../../framework_fixture.h"
#include "context/client_data.h"
#include "context/hud/cd_hud_display.h"
#include "context/home/cd_field.h"
#include "context/home/cd_home.h"
#include "context/level/cd_level_info.h"
#include "context/quest/cd_tutorial.h"
#include "context/pet/cd_pet.h"
#include "context/pet/cd_pet_house.h"
#include "context/menu/cd_main_menu.h"
#include "context/profile/cd_profile.h"
#include "context/social/cd_guest_book.h"
#include "context/user/cd_user.h"
#include "field/camera/qm_input_manager.h"
#include "flow/wiring/qm_client_wiring.h"
#include "network/messages/shared_records.h"
#include "network/qm_server_constants.h"
#include "ui_base/shared/qm_ui_sub_state.h"
#include "runtime/ui/widgets/ui_label.h"
#include "runtime/ui/widgets/ui_widget.h"
#include "ui/windows/qm_ui_window_main_menu.h"
#include "../../windows_pictures.h"

namespace framework_test {
namespace {

using Quenmar::GameData::Ref_MessageBox;
using windows_test::At;
using windows_test::Near;
using Guild = QmUIWindowMainMenu::GuildState;

class MainMenuWindowTest : public FrameworkTest {
 protected:
  // The guild's requests, as the menu asks them.
  struct GuildRecorder final : IQmMainMenuGuild {
    std::vector<bool> recover;
    void EnterGuildLounge() override {}
    void RequestRejectConfirm() override {}
    void RequestRecoverContribution(bool pay) override { recover.push_back(pay); }
  };

  MainMenuWindowTest() {
    CDMainMenu::ResetForTests();
    ClientData::SetCurrent(std::make_shared<ClientData>());
    SetLevel(12);
    MainMenuGuildSeam().Install(std::shared_ptr<IQmMainMenuGuild>(seen));
    UseMenuTexts();
  }
  ~MainMenuWindowTest() override {
    // The windows let go of the context before it goes.
    QmUIGlobalWindowMgr::Reset();
    QmUIGlobalCommon::Reset();
    ForgetBuildInfo();
    CDMainMenu::ResetForTests();
    ClientData::SetCurrent(nullptr);
    QmServerConstants::Get()->SetWAKEUP_PROMOTION(false);
  }
  CDUser& User() { return *ClientData::MyUser(); }
  void SetLevel(int32_t level) { User().LevelInfo->SetUserLevel(level); }
  void SetGuild(Guild state) { User().Profile->SetGuildState(static_cast<int32_t>(state)); }
  void SetContribution(int32_t points) { User().Profile->SetUserGuildContribution(points); }
  void SetCash(int32_t free, int32_t pay) {
    UserMoney money;
    money.cashFree = free;
    money.cashPay = pay;
    User().Profile->SetByDB(&money);
  }
  // Zone 11 of the home's first field, in the given state.
  void SetShopZone(eQmZoneState state) {
    auto field = std::make_shared<CDField>();
    auto zone = std::make_shared<CDZone>();
    zone->ZoneState = state;
    field->ZoneDic[QmUIWindowMainMenu::kShopZone] = zone;
    User().Home->FieldDic[1] = field;
  }
  void UseMenuTexts() {
    std::vector<std::string> sql = {
        DBC_CreateTableSql(DBC_MessageBox::TableInfo()),
        "INSERT INTO MessageBox (String_ID, MessageBoxKind, IgnoreBackButton, IsTestData, Name_Kor, Name_Eng, "
        "Name_Jpn, TextOkYes_Jpn, TextNo_Jpn, TextCancel_Jpn) VALUES "
        "(7384, 1, 0, 0, 'k', 'e', 'Level 10 opens guilds.', '', '', ''),"
        "(7422, 1, 0, 0, 'k', 'e', 'You were removed from the guild.', '', '', ''),"
        "(7408, 3, 0, 0, 'k', 'e', 'Restore your points for 50?', '', '', ''),"
        "(7430, 3, 0, 0, 'k', 'e', 'Your request was turned down.', '', '', ''),"
        "(7007, 1, 0, 0, 'k', 'e', 'Not enough cash.', '', '', '');",
    };
    gamedata_test::UseTextImage(sql);
  }
  // The home's mode shows the menu, which comes from its getter.
  QmUIWindowMainMenu* ShowMenu() {
    UseModes({Mode(eQmUIMode::Room, {eQmWindowType::Room_Hud_Menu})});
    QmUIWindowMainMenu* menu = QmUIMode::WindowMainMenu();
    EXPECT_NE(menu, nullptr);
    QmUIMode::Begin(eQmUIMode::Room, 0);
    RunBatches();
    h.Step(30);
    EXPECT_TRUE(Shown(eQmWindowType::Room_Hud_Menu));
    return menu;
  }
  // Where a child of the menu stands in the menu's own space.
  static rt::Vector3 InMenu(QmUIWindowMainMenu* menu, rt::GameObject* go) {
    return menu->GetTransform()->InverseTransformPoint(go->GetTransform()->Position());
  }
  // A button of the bar, or another of the menu's by its path.
  void TapButton(QmUIWindowMainMenu* menu, const char* name) {
    rt::GameObject* go = menu->GetGameObject()->FindChild(std::string("Buttons/") + name);
    if (!go) go = menu->GetGameObject()->FindChild(name);
    ASSERT_NE(go, nullptr) << name;
    const rt::Vector3 p = InMenu(menu, go);
    Tap(p.x, p.y);
    h.Step(2);
  }
  // The guild button; the join window it opens (in its own mode) is counted and left again, so
  // the menu takes the next tap.
  void TapGuild(QmUIWindowMainMenu* menu) {
    TapButton(menu, "Btn_Guild");
    RunBatches();
    h.Step(2);
    if (!Shown(eQmWindowType::Guild_Join)) return;
    ++guildJoins;
    EXPECT_EQ(QmUIMode::Current(), eQmUIMode::Guild_Unentered);
    QmUIMode::End(eQmUIMode::Guild_Unentered, 0);
    RunBatches();
    h.Step(30);
  }
  // The message boxes on screen, by their text.
  std::vector<std::string> Boxes() {
    std::vector<std::string> out;
    for (QmUIMessageBox* box : Common()->GetMsgBox()) out.push_back(box->MessageText());
    return out;
  }
  QmUIMessageBox* TopBox() {
    auto boxes = Common()->GetMsgBox();
    return boxes.empty() ? nullptr : boxes.back();
  }
  void Answer(bool ok) {
    QmUIMessageBox* box = TopBox();
    ASSERT_NE(box, nullptr);
    if (ok) box->OnButtonOk();
    else box->OnButtonCancel();
    h.Step(30);
  }

  std::shared_ptr<GuildRecorder> seen = std::make_shared<GuildRecorder>();
  int guildJoins = 0;
  const std::vector<bool>& recover = seen->recover;
};

TEST_F(MainMenuWindowTest, TheGuildButtonFollowsLevelAndGuildState) {
  QmUIWindowMainMenu* menu = ShowMenu();
  ASSERT_NE(menu, nullptr);
  // Level 9: refused.
  SetLevel(9);
  TapGuild(menu);
  EXPECT_EQ(Boxes(), std::vector<std::string>{"Level 10 opens guilds."});
  EXPECT_EQ(guildJoins, 0);
  Answer(true);
  // Level 10, kicked out without points: the banned message, then the free recovery request.
  SetLevel(10);
  SetGuild(Guild::kickout);
  TapGuild(menu);
  EXPECT_EQ(guildJoins, 1) << "the join window opens under the message";
  EXPECT_EQ(Boxes(), std::vector<std::string>{"You were removed from the guild."});
  Answer(true);
  EXPECT_EQ(recover, std::vector<bool>{false});
  // With points: the question; declining still sends the request without payment.
  SetContribution(30);
  TapGuild(menu);
  Answer(true);
  ASSERT_TRUE(menu->HasRecoverQuestion());
  EXPECT_EQ(Boxes(), std::vector<std::string>{"Restore your points for 50?"});
  Answer(false);
  EXPECT_EQ(recover, (std::vector<bool>{false, false}));
  EXPECT_FALSE(menu->HasRecoverQuestion());
  // Accepting with enough cash (free and paid together) pays for the recovery.
  SetCash(20, 30);
  TapGuild(menu);
  Answer(true);
  Answer(true);
  EXPECT_EQ(recover, (std::vector<bool>{false, false, true}));
  // With too little: the shortage message, and nothing is sent.
  SetCash(20, 29);
  TapGuild(menu);
  Answer(true);
  Answer(true);
  EXPECT_EQ(Boxes(), std::vector<std::string>{"Not enough cash."});
  EXPECT_EQ(recover.size(), 3u);
}

// The bag, collection, temporary-pet and settings buttons open their windows themselves, each
// in its own mode; the pet's only while a pet waits.
TEST_F(MainMenuWindowTest, TheButtonsOpenTheOtherFamiliesWindowsInTheirModes) {
  ASSERT_TRUE(UseSampleBundleFiles());  // the catch window's rows are nested templates
  QmUIWindowMainMenu* menu = ShowMenu();
  ASSERT_NE(menu, nullptr);
  struct Case {
    const char* button;
    bool tempPet;
    eQmUIMode mode;  // Room: nothing opens
  };
  const Case cases[] = {
      {"Btn_Inventory", false, eQmUIMode::Inventory},
      {"Btn_Collection", false, eQmUIMode::Book},
      {"Btn_TempPet", false, eQmUIMode::Room},
      {"Btn_TempPet", true, eQmUIMode::Pet_Taming},
      {"Btn_Setting", false, eQmUIMode::Setting_main},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    CDGuidebookMain::Get()->OpenByButton = false;
    User().PetHouse->SetTempPet(c.tempPet ? std::make_shared<CDPet>() : nullptr);
    // With no pet waiting its button is off the bar (the guild's stands there): its handler alone.
    if (std::string(c.button) == "Btn_TempPet" && !c.tempPet) {
      menu->OnButton_TempPet();
      h.Step(2);
    } else {
      TapButton(menu, c.button);
    }
    RunBatches();
    h.Step(10);
    EXPECT_EQ(QmUIMode::Current(), c.mode);
    if (c.mode == eQmUIMode::Book) {
      EXPECT_TRUE(CDGuidebookMain::Get()->OpenByButton) << "marked as opened by its button";
    }
    if (c.mode == eQmUIMode::Room) continue;
    QmUIMode::End(c.mode, 0);
    RunBatches();
    h.Step(30);
    ASSERT_EQ(QmUIMode::Current(), eQmUIMode::Room);
  }
}

// The waiting pet's button and its tooltip follow the pet house while the menu shows: a caught
// pet brings them, keeping or sending it away takes them off; the bar's buttons close up behind
// the pet's and make room for it again.
TEST_F(MainMenuWindowTest, TheWaitingPetsButtonShowsOnlyWhileAPetWaits) {
  QmUIWindowMainMenu* menu = ShowMenu();
  ASSERT_NE(menu, nullptr);
  rt::GameObject* bar = menu->GetGameObject()->FindChild("Buttons");
  rt::GameObject* button = menu->GetGameObject()->FindChild("Buttons/Btn_TempPet");
  rt::GameObject* tooltip = menu->GetGameObject()->FindChild("TempPetEvent");
  ASSERT_NE(bar, nullptr);
  ASSERT_NE(button, nullptr);
  ASSERT_NE(tooltip, nullptr);
  for (bool waiting : {false, true, false}) {
    SCOPED_TRACE(waiting ? "a pet waits" : "no pet waits");
    User().PetHouse->SetTempPet(waiting ? std::make_shared<CDPet>() : nullptr);
    h.Step(30);
    EXPECT_EQ(button->ActiveInHierarchy(), waiting);
    EXPECT_EQ(tooltip->ActiveInHierarchy(), waiting);
    std::vector<std::string> shown;
    for (rt::GameObject* b : bar->Children()) {
      if (!b->ActiveInHierarchy()) continue;
      EXPECT_NEAR(InMenu(menu, b).x, -520.0f + 130.0f * static_cast<float>(shown.size()), 0.5f) << b->Name();
      shown.push_back(b->Name());
    }
    EXPECT_EQ(shown.size(), waiting ? 9u : 8u);
  }
}

TEST_F(MainMenuWindowTest, TheShopWaitsForItsZoneAndGroundTouchesApplyOnce) {
  QmUIWindowMainMenu* menu = ShowMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_FALSE(CDMainMenu::Get()->IsOpenShopNpc());
  EXPECT_TRUE(CDMainMenu::Get()->IsOpenGuild()) << "level 12 on the first frame";
  TapButton(menu, "Btn_RobinShop");
  RunBatches();
  EXPECT_NE(QmUIMode::Current(), eQmUIMode::Shop_NPC);
  SetShopZone(eQmZoneState::Build);
  TapButton(menu, "Btn_RobinShop");
  RunBatches();
  EXPECT_NE(QmUIMode::Current(), eQmUIMode::Shop_NPC) << "a zone still being built";
  SetShopZone(eQmZoneState::Opened);
  TapButton(menu, "Btn_RobinShop");
  RunBatches();
  EXPECT_EQ(QmUIMode::Current(), eQmUIMode::Shop_NPC);
  QmUIMode::End(eQmUIMode::Shop_NPC, 0);
  RunBatches();

  // The ground: the menu's normal state and the hidden friends shortcut, once.
  const int before = menu->SubStateChanges();
  menu->OnInputEvent(0);
  EXPECT_EQ(menu->SubStateChanges(), before + 2);
  menu->OnInputEvent(1);
  EXPECT_EQ(menu->SubStateChanges(), before + 2) << "the second touch re-applies nothing";
  menu->OnInputEvent(5);
  EXPECT_EQ(menu->SubStateChanges(), before + 2);
  // The inventory tooltip follows the gauge.
  menu->InventoryTooltipSubState(true);
  h.Step(30);
  EXPECT_TRUE(menu->GetGameObject()->FindChild("Inventory/Tooltip")->ActiveSelf());
}

// News opens the friends' shortcut and a touch on the field closes it, each time: the menu hears
// the field's input while it shows, and not once it is gone.
TEST_F(MainMenuWindowTest, NewsOpensTheShortcutAndEveryFieldTouchClosesIt) {
  QmUIWindowMainMenu* menu = ShowMenu();
  ASSERT_NE(menu, nullptr);
  rt::GameObject* shortcut = menu->GetGameObject()->FindChild("Social/Shortcut");
  ASSERT_NE(shortcut, nullptr);
  EXPECT_FALSE(shortcut->ActiveInHierarchy());
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    TapButton(menu, "Btn_FriendNews");
    h.Step(10);
    EXPECT_TRUE(shortcut->ActiveInHierarchy()) << "News shows the shortcut";
    const eQmInputEvent touch = round == 0 ? eQmInputEvent::OnDown_Ground : eQmInputEvent::OnDown_FieldDepthChecker;
    QmInputManager::OnInputEvent()(touch, {});
    h.Step(2);
    EXPECT_FALSE(shortcut->ActiveInHierarchy()) << "a touch on the field closes it";
  }
  TapButton(menu, "Btn_FriendNews");
  h.Step(10);
  QmInputManager::OnInputEvent()(eQmInputEvent::OnDragMove, {});
  EXPECT_TRUE(shortcut->ActiveInHierarchy()) << "a drag of the field leaves it";
  menu->GetGameObject()->SetActive(false);
  QmInputManager::OnInputEvent()(eQmInputEvent::OnDown_Ground, {});
  menu->GetGameObject()->SetActive(true);
  EXPECT_TRUE(shortcut->ActiveInHierarchy()) << "a disabled menu hears nothing";
}

// The shortcut's guest book takes the screen in its own mode: the home comes back without the
// shortcut, and News opens it again, drawn and answering.
TEST_F(MainMenuWindowTest, TheShortcutClosesWhenTheGuestBookItOpenedCloses) {
  QmUIWindowMainMenu* menu = ShowMenu();
  ASSERT_NE(menu, nullptr);
  rt::GameObject* shortcut = menu->GetGameObject()->FindChild("Social/Shortcut");
  ASSERT_NE(shortcut, nullptr);
  auto* frame = shortcut->GetComponent<rt::ui::UIWidget>();
  ASSERT_NE(frame, nullptr);
  const rt::Vector3 button = menu->GetTransform()->InverseTransformPoint(
      shortcut->FindChild("Btn_GuestBook")->GetTransform()->Position());
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    TapButton(menu, "Btn_FriendNews");
    h.Step(30);
    ASSERT_TRUE(shortcut->ActiveInHierarchy()) << "News shows the shortcut";
    EXPECT_FLOAT_EQ(frame->finalAlpha(), 1.0f) << "faded in";
    Tap(button.x, button.y);
    RunBatches();
    h.Step(30);
    ASSERT_EQ(QmUIMode::Current(), eQmUIMode::Guestbook) << "the shortcut opens the guest book";
    EXPECT_FALSE(Shown(eQmWindowType::Room_Hud_Menu));
    QmUIMode::End(eQmUIMode::Guestbook, 0);
    RunBatches();
    h.Step(30);
    ASSERT_TRUE(Shown(eQmWindowType::Room_Hud_Menu));
    EXPECT_FALSE(shortcut->ActiveInHierarchy()) << "the home shows again without the shortcut";
  }
}

// The shortcut's guest book carries the book's unread count, its share of the News count: shown
// while there is something unread, gone at none.
TEST_F(MainMenuWindowTest, TheShortcutsGuestBookShowsTheBooksUnreadCount) {
  QmUIWindowMainMenu* menu = ShowMenu();
  ASSERT_NE(menu, nullptr);
  TapButton(menu, "Btn_FriendNews");
  h.Step(30);
  rt::GameObject* book = menu->GetGameObject()->FindChild("Social/Shortcut/Btn_GuestBook");
  ASSERT_NE(book, nullptr);
  ASSERT_TRUE(book->ActiveInHierarchy());
  rt::ui::UILabel* count = nullptr;
  for (auto* label : book->GetComponentsInChildren<rt::ui::UILabel>(true))
    if (label->text() != "Guest book") count = label;
  ASSERT_NE(count, nullptr) << "the entry has no count";
  rt::GameObject* badge = book->FindChild("Badge");
  ASSERT_NE(badge, nullptr);
  for (int32_t unread : {5, 0, 2}) {
    SCOPED_TRACE(unread);
    CDGuestBook::Get()->SetUnreadCount(unread);
    h.Step(2);
    EXPECT_EQ(count->Enabled(), unread > 0);
    EXPECT_EQ(badge->GetComponent<rt::ui::UIWidget>()->Enabled(), unread > 0);
    if (unread > 0) {
      EXPECT_EQ(count->text(), std::to_string(unread));
    }
  }
}

// The visitor tooltip over the Pet button tells of a caught pet waiting: shown with one, gone
// when the menu shows again after it was kept.
TEST_F(MainMenuWindowTest, TheVisitorTooltipShowsOnlyWhileACaughtPetWaits) {
  User().PetHouse->SetTempPet(std::make_shared<CDPet>());
  QmUIWindowMainMenu* menu = ShowMenu();
  ASSERT_NE(menu, nullptr);
  rt::GameObject* visitor = menu->GetGameObject()->FindChild("TempPetEvent");
  ASSERT_NE(visitor, nullptr);
  h.Step(30);
  EXPECT_TRUE(visitor->ActiveSelf()) << "a caught pet waits";
  User().PetHouse->SetTempPet(nullptr);
  menu->ShowTempPetEventTooltip();
  h.Step(30);
  EXPECT_FALSE(visitor->ActiveSelf()) << "none waits any more";
  QmUIWindow::ForceCloseWindow(menu);
  h.Step(30);
  QmUIWindow::ShowWindow(menu);
  RunBatches();
  h.Step(30);
  EXPECT_FALSE(visitor->ActiveSelf()) << "nor when the menu shows again";
}

// The friend-event tag over News tells of the server's wake-up promotion: shown at a show only
// while it runs.
TEST_F(MainMenuWindowTest, TheFriendEventTagShowsOnlyWhileTheWakeUpPromotionRuns) {
  QmUIWindowMainMenu* menu = ShowMenu();
  ASSERT_NE(menu, nullptr);
  rt::GameObject* tag = menu->GetGameObject()->FindChild("FriendEvent");
  ASSERT_NE(tag, nullptr);
  EXPECT_FALSE(tag->ActiveSelf()) << "no promotion by default";
  for (bool promotion : {true, false, true}) {
    QmServerConstants::Get()->SetWAKEUP_PROMOTION(promotion);
    QmUIWindow::ForceCloseWindow(menu);
    h.Step(30);
    QmUIWindow::ShowWindow(menu);
    RunBatches();
    h.Step(30);
    EXPECT_EQ(tag->ActiveSelf(), promotion);
  }
}

// The bag gauge's tooltip reaches the menu from the player's HUD display: while the menu is not
// made nothing is made; once made it follows, hidden too.
TEST_F(MainMenuWindowTest, TheGaugesTooltipReachesTheMenuFromTheHudDisplay) {
  std::shared_ptr<CDHudDisplay> hud = CDHudDisplay::Make(nullptr, nullptr, nullptr);
  CDHudInventoryGageInfo& gauge = *hud->InventoryGageInfo;
  auto tell = [&](bool lack) {
    gauge.IsActionSubState = true;
    gauge.SetEnoughtInventoryType(lack ? Type_EnoughInventory::LackInventory : Type_EnoughInventory::EnoughInventory);
    gauge.SetInventoryTooltipSubState();
  };
  tell(true);
  EXPECT_FALSE(QmUIGlobalWindowMgr::Get()->IsHaveWindow(eQmWindowType::Room_Hud_Menu));
  QmUIWindowMainMenu* menu = ShowMenu();
  ASSERT_NE(menu, nullptr);
  rt::GameObject* tooltip = menu->GetGameObject()->FindChild("Inventory/Tooltip");
  ASSERT_NE(tooltip, nullptr);
  for (bool show : {true, false, true}) {
    tell(show);
    h.Step(30);
    EXPECT_EQ(tooltip->ActiveSelf(), show);
  }
}

// The guild badge after a show: only a guild member, and only with something new in the guild.
TEST_F(MainMenuWindowTest, TheGuildBadgeFollowsTheMembersNews) {
  struct Case {
    Guild state;
    bool attended, changeMaster, memberRequest;
    int32_t unread;
    bool badge;
  };
  const Case cases[] = {
      {Guild::alone, false, true, true, 3, false},   {Guild::kickout, false, false, false, 0, false},
      {Guild::belong, true, false, false, 0, false}, {Guild::belong, false, false, false, 0, true},
      {Guild::belong, true, true, false, 0, true},   {Guild::belong, true, false, true, 0, true},
      {Guild::belong, true, false, false, 2, true},
  };
  QmUIWindowMainMenu* menu = ShowMenu();
  ASSERT_NE(menu, nullptr);
  for (const Case& c : cases) {
    SetGuild(c.state);
    User().Profile->SetIsTodayAttend(c.attended);
    User().Profile->SetIsChangeMaster(c.changeMaster);
    User().Profile->SetIsMemberRequest(c.memberRequest);
    CDGuestBook::Get()->SetGuildUnreadCount(c.unread);
    // The home's mode ends and begins again: the menu shows again.
    QmUIMode::End(eQmUIMode::Room, 0);
    RunBatches();
    h.Step(30);
    QmUIMode::Begin(eQmUIMode::Room, 0);
    RunBatches();
    h.Step(30);
    ASSERT_TRUE(Shown(eQmWindowType::Room_Hud_Menu));
    EXPECT_EQ(CDMainMenu::Get()->IsNewGuild(), c.badge)
        << static_cast<int>(c.state) << c.attended << c.changeMaster << c.memberRequest << c.unread;
  }
}

// The guild's and the air balloon's news each light the new mark on their own button.
TEST_F(MainMenuWindowTest, EachNewsBadgeShowsOnItsOwnButtonWhileItsFlagIsOn) {
  QmUIWindowMainMenu* menu = ShowMenu();
  ASSERT_NE(menu, nullptr);
  struct Case {
    const char* badge;
    void (CDMainMenu::*set)(bool);
  };
  const Case cases[] = {{"Buttons/Btn_Guild/Badge_New", &CDMainMenu::SetIsNewGuild},
                        {"Buttons/Btn_AirBalloon/Badge_New", &CDMainMenu::SetIsNewAirBalloon}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.badge);
    rt::GameObject* badge = menu->GetGameObject()->FindChild(c.badge);
    ASSERT_NE(badge, nullptr) << "the button has no new mark";
    rt::ui::UIWidget* mark = badge->GetComponent<rt::ui::UIWidget>();
    ASSERT_NE(mark, nullptr);
    for (bool on : {true, false}) {
      (CDMainMenu::Get()->*c.set)(on);
      h.Step(2);
      EXPECT_EQ(mark->Enabled(), on);
    }
  }
}

TEST_F(MainMenuWindowTest, APictureOfTheMenuShowsTheTemplateColoursAndBadges) {
  CDMainMenu::Get()->SetIsNewGuild(false);
  User().PetHouse->SetTempPet(std::make_shared<CDPet>());  // a caught pet waits
  QmUIWindowMainMenu* menu = ShowMenu();
  ASSERT_NE(menu, nullptr);
  windows_test::Paint(menu->GetGameObject());
  BackdropCamera()->SetClearFlags(rt::CameraClearFlags::SolidColor);
  BackdropCamera()->SetBackgroundColor({0.5f, 0.7f, 0.45f, 1});
  h.Step(40);
  auto pic = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(pic);
  EXPECT_TRUE(Near(At(*pic, -520, -320), 0.85f, 0.55f, 0.3f)) << "the inventory button";
  EXPECT_TRUE(Near(At(*pic, 520, -320), 0.95f, 0.6f, 0.7f)) << "the review button";
  // The shop is locked (a dark veil) until its zone opens.
  const rt::Color32 shop = At(*pic, 390, -320);
  EXPECT_LT(shop.g, 0.65f * 255 - 30) << "veiled";
  EXPECT_TRUE(Near(At(*pic, -70, -218), 1, 0.97f, 0.8f)) << "the waiting pet's tooltip, shown after the show";
  windows_test::KeepPicture("QM_MAIN_MENU_PNG");
}

}  // namespace
}  // namespace framework_test
