// The focus menu of a tapped character: a plaza player's body tapped opens the character menu
// over it with the player's id (the profile button asks for that player, the emotion target is
// that player); the visited friend opens on the emotions; a tap while a plaza object is selected
// opens the object variant with the object's icon, which turns into the character menu once the
// character walks away; a ground touch, a zoom and the spaces' close end it.

#include <memory>
#include <string>
#include <vector>

#include "bench/bench_bare_bodies.h"
#include "characters/handler/qm_character_bodies.h"
#include "characters/handler/qm_object_handler.h"
#include "characters/qm_camera.h"
#include "characters/qm_characters.h"
#include "context/chat/cd_square_chat.h"
#include "context/character/game_feed_avatar.h"
#include "context/profile/cd_profile.h"
#include "context/util/qm_util_look.h"
#include "field/camera/camera_ctrl.h"
#include "field/camera/qm_input_manager.h"
#include "field/grid/qm_field_tile_mgr.h"
#include "field/objects/qm_field_object.h"
#include "field/placement/object_manager.h"
#include "field/spots/qm_field_action_ctrl.h"
#include "gamedata/pets_shops/square_object_icon.h"
#include "network/json/qm_net_function.h"
#include "network/messages/chat_messages.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/layers.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/transform.h"
#include "social/qm_space_characters.h"
#include "social/qm_square_mgr.h"
#include "../../../windows_pictures.h"
#include "runtime/ui/render/ui_renderer.h"
#include "../social_windows_fixture.h"
#include "ui/windows/social/qm_ui_window_square_menu_focus_char.h"
#include "ui_base/framework/handlers/qm_ui_widget_handlers.h"

namespace social_windows_test {
namespace {

using eDisplay = QmObjectHandler::eDisplay;

class FocusMenuTest : public SocialWindowsTest {
 protected:
  FocusMenuTest() {
    ClientData::SetCurrent(std::make_shared<ClientData>());
    ClientData::MyUser()->Profile->SetUserID(std::string("me"));
    QmNetwork::Get()->SetUserID("me");
    scene_ = rt::GameObject::Create("Scene");
    scene_->SetActive(false);
    registry_ = scene_->AddComponent<ObjectManager>();
    auto* tiles = scene_->AddComponent<QmFieldTileMgr>();
    tiles->RealEndCoord = {10, 10};
    tiles->TileInfos.resize(100);
    scene_->AddComponent<QmInputManager>();
    scene_->SetActive(true);
    registry_->SetCurFieldType(FieldType::Square);
    // Bodies that draw nothing: the menu needs only where they stand.
    CharacterBodiesSeam().Install(std::make_shared<bench_support::BareBodies>());
    SpaceAvatarsSeam().Install(avatars_);
    QmWireWindowsFocusMenu();
  }
  ~FocusMenuTest() override {
    QmUIGlobalWindowMgr::Reset();
    ClientData::SetCurrent(nullptr);
  }

  // A plaza member as the channel lists it; its character stands on (x, y).
  QmObjectHandler* Member(const std::string& id, int32_t x, int32_t y) {
    Square_PlayerData data;
    data.avatar = std::make_shared<GameFeed_Avatar>();
    data.avatar->CI = 33;
    auto player = std::make_shared<PlayerInfo2>();
    player->playerId = id;
    player->channelId = 7;
    player->nickname = "nick-" + id;
    proto::Dictionary<std::string, OVValue> properties;
    properties.try_emplace(id, OVValue(*Quenmar::Network::QmNetFunction::ToJson(data)));
    player->properties = properties;
    player->location = std::make_shared<Location2>();
    player->location->locationX = x;
    player->location->locationY = y;
    members_.playerInfos = std::vector<std::shared_ptr<PlayerInfo2>>{};
    roster_.push_back(player);
    members_.playerInfos->assign(roster_.begin(), roster_.end());
    QmSquareMgr::Get()->UpdateChannelPlayers_New(members_);
    QmObjectHandler* handler = avatars_->Handler(QmSquareMgr::Get()->GetRsObjectHandler(id));
    if (handler && handler->CharObj()) handler->CharObj()->BalloonTargetPosition = {0, 1, 0};
    return handler;
  }
  // The tap the input manager hands to the body it pressed.
  void TapBody(QmObjectHandler& character) {
    ASSERT_NE(character.CharObj(), nullptr);
    character.CharObj()->OnReleaseObject(false);
    h.Step(3);
  }
  // Where a button of the menu is on screen: the menu stands where the character's balloon was,
  // its buttons below it.
  static rt::Vector3 ButtonPoint(QmUIWindowSquareMenuFocusChar& w, const char* path) {
    rt::GameObject* go = w.GetGameObject()->FindChild(path);
    EXPECT_NE(go, nullptr) << path;
    rt::Vector3 p{};
    for (rt::Transform* t = go ? go->GetTransform() : nullptr; t && t != w.GetTransform()->Parent(); t = t->Parent())
      p = p + t->LocalPosition();
    return p;
  }
  void TapButton(QmUIWindowSquareMenuFocusChar& w, const char* path) {
    const rt::Vector3 p = ButtonPoint(w, path);
    Tap(p.x, p.y);
    h.Step(2);
  }
  static QmUIWindowSquareMenuFocusChar* CharMenu() { return QmUIMode::WindowSquareMenuFocusChar(); }
  static QmUIWindowSquareMenuFocusChar* ObjectMenu() { return QmUIMode::WindowSquareMenuFocusCharObject(); }
  static bool Shown(QmUIWindowSquareMenuFocusChar* w) { return w && w->IsShowWindow(); }
  static CDSquareMenuFocusChar& Context() { return *CDSquareMenuFocusChar::Get(); }

  std::shared_ptr<QmSpaceCharacters> avatars_ = std::make_shared<QmSpaceCharacters>();
  rt::GameObject* scene_ = nullptr;
  ObjectManager* registry_ = nullptr;
  GetChannelInfo2Res members_;
  std::vector<std::shared_ptr<PlayerInfo2>> roster_;
};

TEST_F(FocusMenuTest, ATappedPlazaPlayerGetsTheCharacterMenuWithItsProfileAndEmotionTarget) {
  QmObjectHandler* juno = Member("p-juno", 3, 4);
  ASSERT_NE(juno, nullptr);
  ASSERT_NE(CharMenu(), nullptr) << rt::TemplateData::LastError();
  TapBody(*juno);
  ASSERT_TRUE(Shown(CharMenu()));
  EXPECT_FALSE(Shown(ObjectMenu()));
  EXPECT_EQ(CharMenu()->PlayerHandler.Get(), juno);
  EXPECT_EQ(CharMenu()->playerID, "p-juno");
  EXPECT_TRUE(Context().IsMenuShow()) << "a plaza player opens on the profile and walk part";
  EXPECT_EQ(Context().ShownMenuPlayers(), std::vector<std::string>{"p-juno"});

  TapButton(*CharMenu(), "Menu/Btn_Profile");
  EXPECT_TRUE(Queued("_GetUserProfile"));
  EXPECT_FALSE(Shown(CharMenu())) << "the profile button closes the menu";
  EXPECT_TRUE(CharMenu()->playerID.empty());
  EXPECT_TRUE(Context().ShownMenuPlayers().empty());
}

// The menu holds still where it opened while its character walks on, so a tap on a button where
// the player saw it lands on it (a menu sliding after the walker left the tap on the ground, which
// walked the own avatar there); a walk away still lets Walk lead to the character.
TEST_F(FocusMenuTest, TheMenuHoldsStillWhileItsCharacterWalksOn) {
  // A view of the field, so the balloon point has a place on screen that moves with the walker.
  if (rt::LayerMask::NameToLayer(QmCamera::kFieldLayer) < 0) {
    ASSERT_TRUE(rt::LayerMask::RegisterLayer(8, QmCamera::kFieldLayer));
  }
  rt::GameObject* view = rt::GameObject::Create("FieldView");
  rt::Camera* camera = view->AddComponent<rt::Camera>();
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(10);
  camera->SetCullingMask(1 << rt::LayerMask::NameToLayer(QmCamera::kFieldLayer));
  view->GetTransform()->SetPosition({5, 2, -50});
  ASSERT_EQ(QmCamera::FieldCamera(), camera);
  QmObjectHandler* juno = Member("p-juno", 3, 4);
  ASSERT_NE(juno, nullptr);
  TapBody(*juno);
  ASSERT_TRUE(Shown(CharMenu()));
  const rt::Vector3 seen = ButtonPoint(*CharMenu(), "Menu/Btn_Profile");
  const rt::Vector3 opened = CharMenu()->GetTransform()->Position();
  avatars_->PlaceOnTile(QmSquareMgr::Get()->GetRsObjectHandler("p-juno"), {8, 1});
  h.Step(3);
  ASSERT_TRUE(Shown(CharMenu()));
  EXPECT_TRUE(Context().IsCharMove());
  EXPECT_EQ(CharMenu()->GetTransform()->Position(), opened);
  Tap(seen.x, seen.y);
  h.Step(2);
  EXPECT_TRUE(Queued("_GetUserProfile"));
  EXPECT_FALSE(Shown(CharMenu()));
}

// The input manager releases a pressed body also when the press turns into a drag of the view;
// that release opens nothing, the tap's release does.
TEST_F(FocusMenuTest, ADragThatBeganOnAPlayerOpensNoMenu) {
  QmObjectHandler* juno = Member("p-juno", 3, 4);
  ASSERT_NE(juno, nullptr);
  QmInputManager::instance()->phase = eQmTouchPhase::Moved;
  juno->CharObj()->OnReleaseObject(true);
  h.Step(3);
  EXPECT_FALSE(Shown(CharMenu()));
  QmInputManager::instance()->phase = eQmTouchPhase::Ended;
  juno->CharObj()->OnReleaseObject(false);
  h.Step(3);
  EXPECT_TRUE(Shown(CharMenu()));
}

TEST_F(FocusMenuTest, TheEmotionButtonShowsTheEmotionsAndAGroundTouchOrZoomCloses) {
  QmObjectHandler* juno = Member("p-juno", 3, 4);
  ASSERT_NE(juno, nullptr);
  TapBody(*juno);
  ASSERT_TRUE(Shown(CharMenu()));
  TapButton(*CharMenu(), "Menu/Btn_Emotion");
  EXPECT_FALSE(Context().IsMenuShow());
  EXPECT_TRUE(CharMenu()->GetGameObject()->FindChild("Emoji")->ActiveSelf());
  EXPECT_FALSE(CharMenu()->GetGameObject()->FindChild("Menu")->ActiveSelf());

  QmInputManager::OnInputEvent()(eQmInputEvent::OnDragMove, {});
  h.Step(2);
  EXPECT_TRUE(Shown(CharMenu())) << "only a touch on the ground closes it";
  QmInputManager::OnInputEvent()(eQmInputEvent::OnDown_Ground, {});
  h.Step(3);
  EXPECT_FALSE(Shown(CharMenu()));
  EXPECT_TRUE(Context().IsMenuShow()) << "hidden, the menu part is the one to show next";

  TapBody(*juno);
  ASSERT_TRUE(Shown(CharMenu()));
  CameraCtrl::OnZoomEvent()();
  h.Step(3);
  EXPECT_FALSE(Shown(CharMenu()));

  TapBody(*juno);
  ASSERT_TRUE(Shown(CharMenu()));
  CDSquareMenuFocusChar::CloseMenus();  // the plaza's drag and pause
  h.Step(3);
  EXPECT_FALSE(Shown(CharMenu()));
}

// The back key closes the menu and leaves the player in the plaza: the menu answers it before
// the plaza's own back button (its way home) below it.
TEST_F(FocusMenuTest, TheBackKeyClosesTheMenu) {
  QmObjectHandler* juno = Member("p-juno", 3, 4);
  ASSERT_NE(juno, nullptr);
  TapBody(*juno);
  ASSERT_TRUE(Shown(CharMenu()));
  EXPECT_TRUE(QmUIBackButtonHandler::ExecuteBackButtonHandler()) << "the menu takes the key";
  h.Step(3);
  EXPECT_FALSE(Shown(CharMenu()));
  EXPECT_FALSE(QmUIBackButtonHandler::ExecuteBackButtonHandler()) << "closed, it leaves the key alone";
}

TEST_F(FocusMenuTest, OnASelectedObjectTheObjectMenuShowsItsIconAndTurnsIntoTheCharacterMenuWhenTheCharacterWalks) {
  gamedata_test::UseTextImage({Quenmar::GameData::DBC_CreateTableSql(Quenmar::GameData::DBC_SquareObjectIcon::TableInfo()),
                               "INSERT INTO SquareObjectIcon (Value, AtlasType, IconSpriteName) VALUES (4, 0, 'square_market');"});
  QmObjectHandler* juno = Member("p-juno", 3, 4);
  ASSERT_NE(juno, nullptr);
  rt::GameObject* stall = rt::GameObject::Create("Stall");
  stall->SetActive(false);
  auto* object = stall->AddComponent<QmFieldObject>();
  rt::GameObject* spot = rt::GameObject::Create("Spot");
  spot->GetTransform()->SetParent(stall->GetTransform(), false);
  spot->AddComponent<QmFieldActionCtrl>()->SquareObjectIcon = 4;
  stall->SetActive(true);
  QmInputManager::instance()->SquareObjectDepthChecker = rt::Ref<QmFieldDepthChecker>(object);

  TapBody(*juno);
  ASSERT_NE(ObjectMenu(), nullptr) << rt::TemplateData::LastError();
  ASSERT_TRUE(Shown(ObjectMenu()));
  EXPECT_FALSE(Shown(CharMenu()));
  EXPECT_EQ(ObjectMenu()->SquareMenuType, QmUIWindowSquareMenuFocusChar::eSquareMenuType::Menu_Focus_Char_4B);
  EXPECT_EQ(Context().ObjectIconName().value_or(""), "square_market");
  EXPECT_FALSE(Context().IsCharMove()) << "no walkable tile was selected";

  // The character walks off: the object menu gives way to the character menu, whose walk works.
  avatars_->PlaceOnTile(QmSquareMgr::Get()->GetRsObjectHandler("p-juno"), {6, 2});
  h.Step(3);
  EXPECT_FALSE(Shown(ObjectMenu()));
  ASSERT_TRUE(Shown(CharMenu()));
  EXPECT_EQ(CharMenu()->PlayerHandler.Get(), juno);
  EXPECT_TRUE(CharMenu()->bMoveTargetChar);
  EXPECT_TRUE(Context().IsCharMove());
  EXPECT_EQ(CharMenu()->playerID, "p-juno");

  // A second tap with the object still selected closes the character menu for the object one.
  TapBody(*juno);
  EXPECT_FALSE(Shown(CharMenu()));
  EXPECT_TRUE(Shown(ObjectMenu()));
}

TEST_F(FocusMenuTest, TheVisitedFriendOpensOnTheEmotionsAndOtherCharactersOpenNothing) {
  registry_->SetCurFieldType(FieldType::FriendHome);
  for (eDisplay display : {eDisplay::Friend, eDisplay::Npc, eDisplay::MyChar}) {
    SCOPED_TRACE(static_cast<int>(display));
    rt::GameObject* go = rt::GameObject::Create("handler");
    go->SetActive(false);
    auto* handler = go->AddComponent<QmObjectHandler>();
    handler->DisplayType = display;
    go->SetActive(true);
    auto look = std::make_shared<GameFeed_Avatar>();
    look->CI = 33;
    handler->DisplayType = eDisplay::CustomCharWithID;
    ASSERT_TRUE(handler->InitCustomObject(std::make_shared<QmCharLookOfChar>(QmUtil::GetSavedAvatar(look.get()))));
    handler->DisplayType = display;
    QmSetCharacterMenuTap(*handler);
    TapBody(*handler);
    if (display != eDisplay::Friend) {
      EXPECT_FALSE(Shown(CharMenu()));
      continue;
    }
    ASSERT_TRUE(Shown(CharMenu()));
    EXPECT_TRUE(CharMenu()->_isUniqueFriendChar);
    EXPECT_FALSE(Context().IsMenuShow()) << "the friend's menu opens on its emotions";
    EXPECT_TRUE(CharMenu()->playerID.empty()) << "a home is no channel";
    QmClearCharacterMenuTap(*handler);
    CDSquareMenuFocusChar::CloseMenus();
    h.Step(3);
    handler->CharObj()->OnReleaseObject(false);
    h.Step(3);
    EXPECT_FALSE(Shown(CharMenu())) << "a cleared tap opens nothing";
  }
}

// The character menu as it stands over a tapped player (no field camera here: the balloon's
// point is the screen's centre), and its emotion row.
TEST_F(FocusMenuTest, APictureOfTheCharacterMenu) {
  QmObjectHandler* juno = Member("p-juno", 3, 4);
  ASSERT_NE(juno, nullptr);
  TapBody(*juno);
  ASSERT_TRUE(Shown(CharMenu()));
  windows_test::Paint(CharMenu()->GetGameObject());
  h.Step(3);
  auto pic = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(pic);
  EXPECT_TRUE(windows_test::Near(windows_test::At(*pic, -160, 0), 0.55f, 0.75f, 0.95f, 14)) << "the profile button";
  EXPECT_TRUE(windows_test::Near(windows_test::At(*pic, 160, 0), 0.5f, 0.5f, 0.5f, 14))
      << "the walk button greyed: no walkable tile was selected";
  windows_test::KeepPicture("QM_FOCUS_MENU_PNG");
  TapButton(*CharMenu(), "Menu/Btn_Emotion");
  windows_test::Paint(CharMenu()->GetGameObject());
  h.Step(10);
  pic = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(pic);
  EXPECT_TRUE(windows_test::Near(windows_test::At(*pic, -105, 20), 0.95f, 0.85f, 0.45f, 14)) << "an emotion";
  EXPECT_FALSE(windows_test::Near(windows_test::At(*pic, -160, 0), 0.55f, 0.75f, 0.95f, 14)) << "the menu part hidden";
  windows_test::KeepPicture("QM_FOCUS_MENU_EMOTIONS_PNG");
}

}  // namespace
}  // namespace social_windows_test
