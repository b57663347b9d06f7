// The back key in a played home with the windows a player sees: it closes the window on top,
// whichever way that window closes (its close button, the one its UI mode implies, a popup's),
// before it asks whether to quit; the quit question is a real box that waits for the player,
// closes on a second back key or its Cancel, and quits on its OK. Touches land where the widget
// map says the buttons are.

#include <functional>
#include <vector>

#include "flow/scenes/qm_start_base.h"
#include "../flow_fixture.h"
#include "context/home/cd_field_object.h"
#include "context/quest/qm_ui_link.h"
#include "field/placement/object_manager.h"
#include "field/placement/qm_placement_object.h"
#include "field_overlay/qm_ui_field_balloon.h"
#include "field_overlay/qm_ui_panel_field_balloon.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/input/input.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/panels/ui_panel.h"
#include "ui/slots/activity/qm_ui_layout_daily_mission_slot.h"
#include "network/messages/quest_messages.h"
#include "ui/slots/activity/qm_ui_layout_explore_ranking_info_slot.h"
#include "ui/slots/common/qm_slot_photo.h"
#include "ui/slots/social/qm_post_row_fill.h"
#include "ui/windows/social/qm_ui_window_popup_profile.h"
#include "ui_base/framework/common/qm_ui_framework_presenter.h"
#include "ui_base/framework/common/qm_ui_global_common.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/util/qm_ui_widget_map.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"

namespace {

using S = eQmGameStatus;

class BackKeyFlowTest : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    // The player's screen, as in a window: boxes wait for a touch.
    UiPresenterSeam().Install(std::make_shared<QmUIFrameworkPresenter>());
  }

  static std::optional<QmUIWidgetSpot> Spot(const std::string& name) {
    for (const QmUIWidgetSpot& spot : QmUIWidgetMap())
      if (spot.name == name && spot.reachable) return spot;
    return std::nullopt;
  }
  // A touch on a button once it is on the screen; false when it never comes.
  bool Tap(const std::string& name) {
    std::optional<QmUIWidgetSpot> spot;
    if (!RunUntil([&] { return (spot = Spot(name)).has_value(); })) return false;
    TapAt(spot->screen.Center());
    return true;
  }
  void Back() {
    rt::InputDevice::Back();
    RunFrames(2);
  }
  static bool Shown(eQmWindowType type) {
    return QmUIGlobalWindowMgr::IsInstancing() && QmUIGlobalWindowMgr::Get()->IsShowWindow(type);
  }
  // No box on the screen any more (an answered one fades out first).
  static bool NoBox() { return !QmUIGlobalCommon::IsInstancing() || QmUIGlobalCommon::Get()->GetMsgBox().empty(); }
  // The open quit question.
  static QmUIMessageBox* QuitBox() {
    if (!QmUIGlobalCommon::IsInstancing()) return nullptr;
    for (QmUIMessageBox* box : QmUIGlobalCommon::Get()->GetMsgBox())
      if (box->CurrentFreeBundleString == Quenmar::GameData::Ref_FreeBundleString::Game_Quit_Ask) return box;
    return nullptr;
  }
  void PlayToTheHome() {
    Begin();
    // The info desk's notice, the guest button and the version check's download box, each
    // touched as the player touches it once it is on the screen.
    QmStartLogin::AutoChooseGuest = false;
    constexpr const char* kOk = "MessageBox/Frame/ButtonOk1";
    constexpr const char* kGuest = "LoginMain/Buttons/Btn_Guest";
    bool guest = false;
    for (int step = 0; step < 12 && Status() != S::Playing; ++step) {  // a fading box may take a touch too
      ASSERT_TRUE(RunUntil([&] { return Status() == S::Playing || Spot(kOk) || (!guest && Spot(kGuest)); }))
          << testing::PrintToString(Statuses());
      if (Spot(kOk)) {
        ASSERT_TRUE(Tap(kOk));
      } else if (!guest && Spot(kGuest)) {
        ASSERT_TRUE(Tap(kGuest));
        guest = true;
      }
    }
    ASSERT_TRUE(RunUntilStatus(S::Playing)) << testing::PrintToString(Statuses());
    ASSERT_TRUE(RunUntil([] { return Spot("Room_Hud_Menu/Buttons/Btn_Inventory").has_value(); }));
  }
};

TEST_F(BackKeyFlowTest, TheBackKeyClosesTheWindowOnTopBeforeTheQuitQuestionWhichWaitsForItsAnswer) {
  PlayToTheHome();
  struct Case {
    const char* opener;
    eQmWindowType window;
    const char* how;
  } cases[] = {
      {"Room_Hud_Menu/Buttons/Btn_Inventory", eQmWindowType::Inventory_main, "its close button"},
      {"Room_Hud_Menu/Buttons/Btn_Collection", eQmWindowType::Book_Main, "the guide book's close button"},
      {"Room_Hud_Menu/Buttons/Btn_AirBalloon", eQmWindowType::AirBalloon_main, "the end of its UI mode"},
      {"Room_Hud_Menu/Buttons/Btn_Review", eQmWindowType::Review_main, "its later button"},
      {"Room_Hud_Top/Bar/Btn_Profile", eQmWindowType::Profile_Main, "a popup's close button"},
      {"Room_Hud_Top/Bar/Btn_Gold", eQmWindowType::Shop_Cash, "the cash shop's close button"},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(Tap(c.opener)) << c.opener;
    ASSERT_TRUE(RunUntil([&] { return Shown(c.window); })) << c.opener;
    RunFrames(30);
    Back();
    EXPECT_TRUE(RunUntil([&] { return !Shown(c.window); })) << c.how << " did not take the back key";
    EXPECT_EQ(QuitBox(), nullptr) << c.how << ": the back key asked to quit instead";
    ASSERT_TRUE(RunUntil([] { return Spot("Room_Hud_Menu/Buttons/Btn_Inventory").has_value(); })) << c.how;
  }

  // On the home itself the back key asks, and the box waits for the player.
  Back();
  ASSERT_TRUE(RunUntil([] { return QuitBox() != nullptr; }));
  RunFrames(180);
  EXPECT_NE(QuitBox(), nullptr) << "nobody answered: the question stays";
  EXPECT_FALSE(rt::Application::IsQuitRequested());
  ASSERT_TRUE(Tap("MessageBox/Frame/ButtonCancel2"));
  EXPECT_TRUE(RunUntil(NoBox));
  EXPECT_FALSE(rt::Application::IsQuitRequested()) << "Cancel stays in the game";
  // A second back key closes the question as its Cancel does.
  Back();
  ASSERT_TRUE(RunUntil([] { return QuitBox() != nullptr; }));
  RunFrames(30);
  Back();
  EXPECT_TRUE(RunUntil(NoBox));
  EXPECT_FALSE(rt::Application::IsQuitRequested());
  // Its OK quits.
  Back();
  ASSERT_TRUE(RunUntil([] { return QuitBox() != nullptr; }));
  ASSERT_TRUE(Tap("MessageBox/Frame/ButtonOk2"));
  EXPECT_TRUE(RunUntil([] { return rt::Application::IsQuitRequested(); }));
}

// The player answers the quit question and presses back again at once, while the answered box
// still fades out: the fading box takes no key, so the question comes back.
TEST_F(BackKeyFlowTest, ABackKeyWhileTheAnsweredQuestionFadesOutAsksAgain) {
  PlayToTheHome();
  Back();
  ASSERT_TRUE(RunUntil([] { return QuitBox() != nullptr; }));
  RunFrames(30);
  ASSERT_TRUE(Tap("MessageBox/Frame/ButtonCancel2"));
  ASSERT_EQ(QuitBox(), nullptr);
  ASSERT_FALSE(NoBox()) << "the answered box is expected to be still fading out";
  Back();
  EXPECT_TRUE(RunUntil([] { return QuitBox() != nullptr; })) << "the fading box swallowed the back key";
  EXPECT_FALSE(rt::Application::IsQuitRequested());
}

// Two quick back keys over a window that covered another: the first closes the top one; the
// second comes while it still hides and the one below is not back yet, and it is taken without
// the quit question (one frame apart, as a double press). The window below comes back and
// stays; the key then closes it, and on the bare home it asks to quit.
TEST_F(BackKeyFlowTest, ASecondBackKeyWhileTheTopWindowHidesAsksNothing) {
  PlayToTheHome();
  ASSERT_TRUE(Tap("Room_Hud_Menu/Buttons/Btn_Inventory"));
  ASSERT_TRUE(RunUntil([] { return Shown(eQmWindowType::Inventory_main); }));
  RunFrames(30);
  ASSERT_TRUE(QmUIMode::Begin(eQmUIMode::Daily_Mission_Main, QmUIMode::useWindowTask));
  ASSERT_TRUE(RunUntil([] { return Shown(eQmWindowType::Daily_Mission_Main) && !Shown(eQmWindowType::Inventory_main); }));
  RunFrames(30);
  QmUIWindow* missions = QmUIGlobalWindowMgr::Get()->GetWindow(eQmWindowType::Daily_Mission_Main);
  ASSERT_NE(missions, nullptr);
  rt::InputDevice::Back();
  RunFrames(1);
  ASSERT_EQ(missions->CurUIState(), QmUIWindow::UIState::HideAction) << "the first key closes the missions";
  ASSERT_FALSE(Shown(eQmWindowType::Inventory_main)) << "the bag is expected to come back after the missions' hide";
  Back();
  ASSERT_EQ(QuitBox(), nullptr) << "the second key asked to quit";
  EXPECT_TRUE(RunUntil([] { return Shown(eQmWindowType::Inventory_main); }));
  RunFrames(60);
  EXPECT_EQ(QuitBox(), nullptr);
  EXPECT_TRUE(Shown(eQmWindowType::Inventory_main)) << "the second key closed the bag too";

  Back();
  EXPECT_TRUE(RunUntil([] { return !Shown(eQmWindowType::Inventory_main); }));
  ASSERT_TRUE(RunUntil([] { return Spot("Room_Hud_Menu/Buttons/Btn_Inventory").has_value(); }));
  RunFrames(30);
  EXPECT_EQ(QuitBox(), nullptr);
  Back();
  EXPECT_TRUE(RunUntil([] { return QuitBox() != nullptr; })) << "the bare home's back key asks to quit";
}

// The achievement book opened from the profile's title button covers the profile: one back key,
// or the book's close button (the same button), closes the book and brings the profile back;
// the next back key closes the profile, and the home is back without the quit question.
TEST_F(BackKeyFlowTest, TheBookOpenedFromTheProfileClosesBackToTheProfile) {
  PlayToTheHome();
  struct Case {
    const char* how;
    std::function<void()> close;
  } cases[] = {
      {"the back key", [this] { Back(); }},
      {"the book's close button", [this] { ASSERT_TRUE(Tap("Achievement_main/BackKey")); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    ASSERT_TRUE(Tap("Room_Hud_Top/Bar/Btn_Profile"));
    ASSERT_TRUE(RunUntil([] { return Shown(eQmWindowType::Profile_Main); }));
    RunFrames(30);
    ASSERT_TRUE(RunUntil(RequestsSettled)) << "the profile's reply";
    ASSERT_TRUE(Tap("Profile_Main/Bg/Buttons/Btn_Title"));
    ASSERT_TRUE(RunUntil([] { return Shown(eQmWindowType::Achievement_main) && !Shown(eQmWindowType::Profile_Main); }))
        << "the book over the profile";
    RunFrames(30);
    ASSERT_NO_FATAL_FAILURE(c.close());
    EXPECT_TRUE(RunUntil([] { return !Shown(eQmWindowType::Achievement_main); }, 600)) << "the book stays";
    EXPECT_TRUE(RunUntil([] { return Shown(eQmWindowType::Profile_Main); }, 600)) << "the profile closed with the book";
    RunFrames(30);
    EXPECT_TRUE(Shown(eQmWindowType::Profile_Main));
    EXPECT_EQ(QuitBox(), nullptr);

    Back();
    EXPECT_TRUE(RunUntil([] { return !Shown(eQmWindowType::Profile_Main); }));
    ASSERT_TRUE(RunUntil([] { return Spot("Room_Hud_Menu/Buttons/Btn_Inventory").has_value(); }));
    RunFrames(30);
    EXPECT_EQ(QuitBox(), nullptr) << "the back key on the profile asked to quit";
  }
}

// The same over every screen that can show the own profile: its rows (the timeline's, the guest
// book's, the guild timeline's), the air-balloon and voyage expeditions' rankings (whose own row
// shows the profile as the home's button does) and the links of the daily missions. The book
// covers the screen; one back key brings back both the screen and the profile over it, the next
// closes only the profile, and the screen's mode then ends back to the home.
TEST_F(BackKeyFlowTest, TheBookOpenedFromAProfileOverAnyScreenClosesBackToThatProfile) {
  PlayToTheHome();
  const auto ownRow = [] { QmPostRowFill::OpenAuthorProfile(QmSlotPhoto::OwnUserId(), ""); };
  const auto ownRanking = [] { QmUIWindow::ShowWindow(QmUIWindowPopupProfile::Get()); };
  const auto profileLink = [] { QmUtil::ShortCutUILink(Quenmar::GameData::Ref_UiLinkType::PROFILE); };
  // The voyage's ranking, opened by its button as a player does, and the player's own picture in
  // it: the profile shows over the ranking, its title button reachable.
  const auto ownVoyageRow = [this] {
    ASSERT_TRUE(RunUntil(RequestsSettled)) << "the voyage's opening requests";
    ASSERT_TRUE(Tap("Voyage_main/RewardButtons/Rank/On"));
    ASSERT_TRUE(RunUntil([] { return Shown(eQmWindowType::Voyage_Ranking); })) << "the ranking";
    RunFrames(30);
    rt::GameObject* own = nullptr;
    QmUIWindow* ranking = QmUIGlobalWindowMgr::Get()->GetWindow(eQmWindowType::Voyage_Ranking);
    for (auto* row : ranking->GetGameObject()->GetComponentsInChildren<QmUILayoutExploreRankingInfoSlot>())
      if (row->m_rankedUserInfo && row->m_rankedUserInfo->playerId == QmSlotPhoto::OwnUserId())
        own = row->GetGameObject()->FindChild("Photo");
    ASSERT_NE(own, nullptr) << "the player's own row";
    TouchUIObject(own);
  };
  struct Case {
    eQmUIMode mode;
    eQmWindowType screen;
    std::function<void()> openProfile;
  } cases[] = {
      {eQmUIMode::TimeLine, eQmWindowType::TimeLine_main, ownRow},
      {eQmUIMode::Guestbook, eQmWindowType::Guestbook_main, ownRow},
      {eQmUIMode::Guild_Time_Line, eQmWindowType::Guild_Timeline_Main, ownRow},
      {eQmUIMode::HotAirBalloon_Main, eQmWindowType::AirBalloon_main, ownRanking},
      {eQmUIMode::Voyage_Main, eQmWindowType::Voyage_main, ownVoyageRow},
      {eQmUIMode::Daily_Mission_Main, eQmWindowType::Daily_Mission_Main, profileLink},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(static_cast<int>(c.mode)));
    ASSERT_TRUE(QmUIMode::Begin(c.mode, QmUIMode::useWindowTask));
    ASSERT_TRUE(RunUntil([&] { return Shown(c.screen); })) << "the screen";
    RunFrames(30);
    c.openProfile();
    ASSERT_TRUE(RunUntil([] { return Shown(eQmWindowType::Profile_Main); })) << "the profile over the screen";
    RunFrames(30);
    // The profile's own request holds the input until its reply, which may come late, and may
    // wait behind the screen's.
    ASSERT_TRUE(RunUntil(RequestsSettled)) << "the profile's reply";
    ASSERT_TRUE(Tap("Profile_Main/Bg/Buttons/Btn_Title"));
    ASSERT_TRUE(RunUntil([] { return Shown(eQmWindowType::Achievement_main) && !Shown(eQmWindowType::Profile_Main); }))
        << "the book over the profile";
    RunFrames(30);
    Back();
    EXPECT_TRUE(RunUntil([] { return !Shown(eQmWindowType::Achievement_main); }, 600)) << "the book stays";
    EXPECT_TRUE(RunUntil([] { return Shown(eQmWindowType::Profile_Main); }, 600)) << "the profile closed with the book";
    RunFrames(30);
    EXPECT_TRUE(Shown(eQmWindowType::Profile_Main));
    EXPECT_TRUE(Shown(c.screen)) << "the screen under the profile";
    EXPECT_EQ(QmUIMode::Current(), c.mode);

    Back();
    EXPECT_TRUE(RunUntil([] { return !Shown(eQmWindowType::Profile_Main); })) << "the profile stays";
    RunFrames(30);
    EXPECT_TRUE(Shown(c.screen)) << "the back key on the profile closed the screen too";
    EXPECT_EQ(QuitBox(), nullptr);

    QmUIMode::End(c.mode, QmUIMode::useWindowTask);
    ASSERT_TRUE(RunUntil([] { return Spot("Room_Hud_Menu/Buttons/Btn_Inventory").has_value(); })) << "the home";
    RunFrames(30);
  }
}

// The voyage asks the server for its season as it opens; a player who leaves it with the back key
// before the answer comes stays out: the late answer does not open the voyage again.
TEST_F(BackKeyFlowTest, AVoyageLeftBeforeItsSeasonsAnswerStaysClosed) {
  PlayToTheHome();
  ASSERT_TRUE(QmUIMode::Begin(eQmUIMode::Voyage_Main, QmUIMode::useWindowTask));
  ASSERT_TRUE(RunUntil([] { return Shown(eQmWindowType::Voyage_main); }));
  ASSERT_FALSE(RequestsSettled()) << "the season's request is expected to be on its way";
  Back();
  EXPECT_TRUE(RunUntil([] { return !Shown(eQmWindowType::Voyage_main); }, 600)) << "the back key left the voyage on";
  ASSERT_TRUE(RunUntil(RequestsSettled));
  RunFrames(60);
  EXPECT_FALSE(Shown(eQmWindowType::Voyage_main)) << "the late answer opened the voyage again";
  EXPECT_NE(QmUIMode::Current(), eQmUIMode::Voyage_Main);
  EXPECT_EQ(QuitBox(), nullptr);
}

// The home's edit, plain (no object in focus): the back key leaves it as its Done button does,
// and the home comes back without the quit question.
TEST_F(BackKeyFlowTest, TheBackKeyLeavesThePlainHomeEditAsItsDoneButtonDoes) {
  PlayToTheHome();
  QmUIMode::Begin(eQmUIMode::RoomEdit, QmUIMode::useWindowTask);
  ASSERT_TRUE(RunUntil([] { return Spot("Room_Hud_BottomEdit/EditButtons/Btn_EditComplete").has_value(); }));
  RunFrames(30);
  Back();
  EXPECT_TRUE(RunUntil([] { return QmUIMode::Current() == eQmUIMode::Room; })) << "still editing";
  EXPECT_EQ(QuitBox(), nullptr) << "the back key asked to quit instead";
  EXPECT_TRUE(RunUntil([] { return Spot("Room_Hud_Menu/Buttons/Btn_Inventory").has_value(); }));
  EXPECT_EQ(QuitBox(), nullptr);
}

// The carpet and the flat view, reached by the View button: the back key brings the normal view
// back and asks nothing; a shortcut folded out over the home in such a view folds up first. On
// the home in its normal view the key still asks to quit.
TEST_F(BackKeyFlowTest, TheBackKeyLeavesTheCarpetAndFlatViewsBeforeAskingToQuit) {
  PlayToTheHome();
  auto view = [] { return ObjectManager::instance() ? ObjectManager::instance()->CurrentViewMode : ViewModeType::NORMAL; };
  ASSERT_NE(ObjectManager::instance(), nullptr);
  struct Case {
    const char* name;
    std::vector<const char*> presses;  // the View button as it reads in each view on the way
    ViewModeType mode;
  } cases[] = {
      {"the carpet view", {"Room_Hud_ViewMode/Btn_Normal"}, ViewModeType::CARPET},
      {"the flat view", {"Room_Hud_ViewMode/Btn_Normal", "Room_Hud_ViewMode/Btn_Carpet"}, ViewModeType::FLAT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const char* button : c.presses) ASSERT_TRUE(Tap(button)) << button;
    ASSERT_EQ(view(), c.mode);
    RunFrames(30);
    Back();
    EXPECT_TRUE(RunUntil([&] { return view() == ViewModeType::NORMAL; })) << "the back key left the view on";
    RunFrames(30);
    EXPECT_EQ(QuitBox(), nullptr) << "the back key asked to quit instead";
    ASSERT_TRUE(RunUntil([] { return Spot("Room_Hud_ViewMode/Btn_Normal").has_value(); }));
  }

  // The News shortcut folded out in the carpet view goes first, then the view.
  ASSERT_TRUE(Tap("Room_Hud_ViewMode/Btn_Normal"));
  ASSERT_EQ(view(), ViewModeType::CARPET);
  rt::GameObject* shortcut =
      QmUIGlobalWindowMgr::Get()->GetWindow(eQmWindowType::Room_Hud_Menu)->GetGameObject()->FindChild("Social/Shortcut");
  ASSERT_NE(shortcut, nullptr);
  ASSERT_TRUE(Tap("Room_Hud_Menu/Buttons/Btn_FriendNews"));
  ASSERT_TRUE(RunUntil([&] { return shortcut->ActiveInHierarchy(); })) << "the News button folds out its shortcut";
  RunFrames(30);
  Back();
  EXPECT_TRUE(RunUntil([&] { return !shortcut->ActiveInHierarchy(); })) << "the shortcut stays out";
  EXPECT_EQ(view(), ViewModeType::CARPET) << "the view went before the shortcut over it";
  RunFrames(30);
  Back();
  EXPECT_TRUE(RunUntil([&] { return view() == ViewModeType::NORMAL; }));
  RunFrames(30);
  EXPECT_EQ(QuitBox(), nullptr);

  Back();
  EXPECT_TRUE(RunUntil([] { return QuitBox() != nullptr; })) << "the normal view's back key asks to quit";
}

// What the home puts up over its field for a while, each reached as a player reaches it: the back
// key takes it down as its own way out does (the tool and the tooltip close, the shortcut folds
// up, the balloons a mission's shortcut put over the objects go) and asks nothing; on the bare
// home it still asks to quit.
TEST_F(BackKeyFlowTest, TheBackKeyLeavesWhatTheHomeShowsOverItsFieldBeforeAskingToQuit) {
  PlayToTheHome();
  QmUIPanelFieldBalloon* balloons = QmUIPanelFieldBalloon::Get();
  ASSERT_NE(balloons, nullptr);
  QmUIWindow* menu = QmUIGlobalWindowMgr::Get()->GetWindow(eQmWindowType::Room_Hud_Menu);
  rt::GameObject* newsShortcut = menu->GetGameObject()->FindChild("Social/Shortcut");
  ASSERT_NE(newsShortcut, nullptr);
  auto pointing = [balloons] {
    int drawn = 0;
    if (const auto* keys = balloons->KindDic.Find(QmBalloonKind::SHORTCUT))
      for (const auto& [key, info] : *keys)
        if (info && info->Balloon && info->Balloon->GetGameObject()->ActiveInHierarchy()) ++drawn;
    return drawn > 0;
  };
  // The daily missions, then the Go of the step whose shortcut offers the destination.
  auto missionShortcut = [this](const char* destination) {
    return [this, destination] {
      ASSERT_TRUE(Tap("Room_Hud_LeftTop/Buttons/DailyMission"));
      ASSERT_TRUE(RunUntil([] { return Shown(eQmWindowType::Daily_Mission_Main); }));
      RunFrames(30);
      const std::string button = std::string("Quest_Step_ShortCut/Bg/Destinations/") + destination;
      QmUIWindow* missions = QmUIGlobalWindowMgr::Get()->GetWindow(eQmWindowType::Daily_Mission_Main);
      bool offered = false;
      for (QmUILayoutDailyMissionSlot* row : missions->GetComponentsInChildren<QmUILayoutDailyMissionSlot>()) {
        rt::GameObject* go = row->Btn_goto_collect.Get();
        if (!go || !go->ActiveInHierarchy()) continue;
        TouchUIObject(go);
        if (!RunUntil([] { return Shown(eQmWindowType::Quest_Step_ShortCut); }, 60)) continue;
        RunFrames(10);
        if ((offered = Spot(button).has_value())) break;
        ASSERT_TRUE(Tap("Quest_Step_ShortCut/Bg/Btn_Close"));
        ASSERT_TRUE(RunUntil([] { return !Shown(eQmWindowType::Quest_Step_ShortCut); }));
      }
      ASSERT_TRUE(offered) << "no step offers " << destination;
      ASSERT_TRUE(Tap(button));
    };
  };
  struct Case {
    const char* name;
    std::function<void()> enter;
    std::function<bool()> on;
  } cases[] = {
      {"the deco tooltip", [this] { ASSERT_TRUE(Tap("Room_Hud_Top/Bar/Deco")); },
       [] { return Shown(eQmWindowType::Room_Hud_ToolTip_Deco); }},
      {"the gathering tool",
       [this, balloons] {
         QmUIFieldBalloon* crop = nullptr;
         ASSERT_TRUE(RunUntil([&] {
           for (QmPlacementObject* placed : ObjectManager::instance()->furnitures())
             if (placed->contextData() && placed->contextData()->FieldObject_UniqueKey == 5028)
               crop = balloons->GetBallon(QmBalloonKind::FARMINGRESULT, placed->contextData()->FieldObject_ClientKey);
           return crop && crop->GetGameObject()->ActiveInHierarchy();
         }, 100000)) << "the ripe carrots' balloon";
         TouchUIObject(crop->GetGameObject());
       },
       [] { return Shown(eQmWindowType::Farming_GatherTool); }},
      {"the News shortcut", [this] { ASSERT_TRUE(Tap("Room_Hud_Menu/Buttons/Btn_FriendNews")); },
       [newsShortcut] { return newsShortcut->ActiveInHierarchy(); }},
      {"a mission's Farm shortcut", missionShortcut("Btn_Farming"), pointing},
      {"a mission's Home shortcut", missionShortcut("Btn_Field"), pointing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NO_FATAL_FAILURE(c.enter());
    ASSERT_TRUE(RunUntil(c.on)) << "not reached";
    RunFrames(30);
    Back();
    EXPECT_TRUE(RunUntil([&] { return !c.on(); })) << "the back key left it on";
    RunFrames(30);
    EXPECT_EQ(QuitBox(), nullptr) << "the back key asked to quit instead";
    if (QmUIMessageBox* box = QuitBox()) {
      box->OnButtonCancel();
      ASSERT_TRUE(RunUntil(NoBox));
    }
    ASSERT_TRUE(RunUntil([] { return Spot("Room_Hud_Menu/Buttons/Btn_Inventory").has_value(); }));
  }

  // The deco bar still opens and closes its tooltip.
  ASSERT_TRUE(Tap("Room_Hud_Top/Bar/Deco"));
  EXPECT_TRUE(RunUntil([] { return Shown(eQmWindowType::Room_Hud_ToolTip_Deco); }));
  RunFrames(30);
  ASSERT_TRUE(Tap("Room_Hud_Top/Bar/Deco"));
  EXPECT_TRUE(RunUntil([] { return !Shown(eQmWindowType::Room_Hud_ToolTip_Deco); })) << "the second touch left it open";

  RunFrames(30);
  Back();
  EXPECT_TRUE(RunUntil([] { return QuitBox() != nullptr; })) << "the bare home's back key asks to quit";
}

}  // namespace
