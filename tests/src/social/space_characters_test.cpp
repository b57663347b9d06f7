// The shared spaces' avatars as characters: a player's look made into a body with its name
// line, a reported route replayed from where it has got to, the own room character answering
// as the own avatar, seats by the space's shared spot indexes, and an avatar that goes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>

#include "../character_field_fixture.h"
#include "assets/qm_asset_bundles_mgr.h"
#include "assets/qm_load_asset.h"
#include "build_paths.h"
#include "characters/control/qm_skel_anim_control.h"
#include "characters/look/qm_skeleton_dyeing.h"
#include "field_camera_framing.h"
#include "characters/actions/qm_character_field_actions.h"
#include "characters/titles/qm_character_titles.h"
#include "context/character/game_feed_avatar.h"
#include "field/depth/qm_field_depth_checker.h"
#include "field/grid/qm_field_area.h"
#include "field/objects/qm_field_object.h"
#include "field/sample/qm_sample_home_field.h"
#include "field/sample/qm_sample_space_fields.h"
#include "field/spots/qm_field_action_ctrl.h"
#include "field_ai/qm_visitor_characters.h"
#include "flow/managers/qm_global_user_mgr.h"
#include "flow/wiring/qm_client_wiring.h"
#include "foundation/util/qm_game_layers.h"
#include "gamedata/access/qm_game_data_mgr.h"
#include "gamedata/tables/dbc_table_list.h"
#include "network/json/qm_net_function.h"
#include "skeletal/skeleton/skeleton_renderer.h"
#include "foundation/util/qm_template_assets.h"
#include "runtime/engine/assets/asset_bundle.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/render/screen_capture.h"
#include "runtime/engine/screen.h"
#include "runtime/engine/templates/asset_refs.h"
#include "runtime/engine/templates/template_data.h"
#include "runtime/engine/transform.h"
#include "social/qm_space_characters.h"
#include "social/qm_square_mgr.h"

namespace space_characters_test {
namespace {

using character_field::CharacterFieldTest;
using eDisplay = QmObjectHandler::eDisplay;

// Google Test builds a new fixture object for each test, so avatars_ starts without any avatar and
// no id carries over from one test to the next.
class SpaceCharactersTest : public CharacterFieldTest {
 protected:
  // The base set-up comes first because Field lays its tiles into what that prepares. Five strings
  // of ten cells give x from 0 to 9 and y from 0 to 4, so the route to x 9 and the tile {4, 3}
  // used below both lie on the grid.
  void SetUp() override {
    CharacterFieldTest::SetUp();
    Field({"..........", "..........", "..........", "..........", ".........."});
  }
  // The nickname doubles as the object name. The default display number 9 is the one the first
  // test expects to come out as SquareChar, so changing the default breaks that check.
  static QmAvatarSpec Spec(const std::string& nickname, int32_t display = 9) {
    QmAvatarSpec spec;
    spec.displayType = display;
    spec.objectName = nickname;
    // Only CI is set and the other look fields keep their defaults. The look sits behind a shared
    // pointer, so copies of a spec share it, and resetting the pointer in one copy leaves the
    // others alone.
    spec.look = std::make_shared<GameFeed_Avatar>();
    spec.look->CI = 33;
    spec.nickname = nickname;
    spec.title = "Gardener";
    return spec;
  }
  // A straight route along row 0 as the route finder writes it: the start with the tiles it
  // crosses (node id x + y * width), the goal with none.
  static QmPathSegments RowRoute(int32_t fromX, int32_t toX) {
    QmPathSegments route;
    std::vector<int32_t> crossed;
    // Both ends are included: RowRoute(0, 9) lists the ten ids 0 to 9. In row 0 the term y * width
    // is zero, so the id equals x whatever the field's width.
    for (int32_t x = fromX; x <= toX; ++x) crossed.push_back(x);
    route.try_emplace(fromX, crossed);
    // The goal's key is what tells where the route ends. With fromX equal to toX the key would
    // already be there and try_emplace would leave it as it is, so callers pass two different
    // columns.
    route.try_emplace(toX, std::nullopt);
    return route;
  }

  QmSpaceCharacters avatars_;
};

TEST_F(SpaceCharactersTest, APlayersLookBecomesABodyWithItsNameLineOnTheReportedTile) {
  const QmAvatarId id = avatars_.MakeAvatar(Spec("Mira"));
  ASSERT_NE(id, 0);
  QmObjectHandler* handler = avatars_.Handler(id);
  ASSERT_NE(handler, nullptr);
  EXPECT_EQ(handler->DisplayType, eDisplay::SquareChar);
  ASSERT_NE(handler->CharObj(), nullptr);
  EXPECT_EQ(handler->Titles().CustomChar_NickName, "Mira");
  EXPECT_EQ(handler->Titles().CustomChar_Title, "Gardener");
  avatars_.PlaceOnTile(id, {4, 3});
  EXPECT_EQ(avatars_.TileUnder(id).x, 4);
  EXPECT_EQ(avatars_.TileUnder(id).y, 3);
  EXPECT_EQ(avatars_.Status(id), QmAvatarStatus::Stand);
  EXPECT_NE(avatars_.MakeAvatar(Spec("Juno", 11)), id) << "every avatar its own id";

  // Takes the look away from an otherwise complete spec, so the 0 returned below can only come
  // from the missing look.
  QmAvatarSpec faceless = Spec("Nobody");
  faceless.look.reset();
  EXPECT_EQ(avatars_.MakeAvatar(faceless), 0) << "no look, no avatar";
}

TEST_F(SpaceCharactersTest, AReportedRouteIsWalkedFromWhereItHasGotTo) {
  const QmAvatarId fresh = avatars_.MakeAvatar(Spec("Mira"));
  const QmAvatarId late = avatars_.MakeAvatar(Spec("Juno"));
  avatars_.PlaceOnTile(fresh, {0, 0});
  avatars_.PlaceOnTile(late, {0, 0});
  // One route serves both walkers, so the only difference between them is the elapsed time given
  // to WalkPath.
  const QmPathSegments route = RowRoute(0, 9);
  ASSERT_TRUE(avatars_.WalkPath(fresh, route, 0));
  // The last argument is the time already spent on the route: 0 starts at its first tile, while 3
  // skips the part that would have been walked by then.
  ASSERT_TRUE(avatars_.WalkPath(late, route, 3.0f));
  // Two frames are enough to put both walkers in motion but leave the fresh one near the start,
  // which is when the lead of the late one can be seen.
  Frames(2);
  EXPECT_EQ(avatars_.Status(fresh), QmAvatarStatus::Move);
  EXPECT_GT(avatars_.TileUnder(late).x, avatars_.TileUnder(fresh).x) << "the late walker is further along";
  // Far more frames than the ten tiles need, so both walks have ended. The head start changes when
  // a walker arrives, not where.
  Frames(1500);
  EXPECT_EQ(avatars_.Status(fresh), QmAvatarStatus::Stand);
  EXPECT_EQ(avatars_.TileUnder(fresh).x, 9);
  EXPECT_EQ(avatars_.TileUnder(late).x, 9);

  // Holds just the goal, with no start to come from. WalkPath must answer false here instead of
  // beginning a walk of no length.
  QmPathSegments stop;
  stop.try_emplace(9, std::nullopt);
  EXPECT_FALSE(avatars_.WalkPath(fresh, stop, 0)) << "a single waypoint is no walk";
  EXPECT_FALSE(avatars_.WalkPath(12345, route, 0)) << "an unknown avatar";
}

TEST_F(SpaceCharactersTest, TheOwnAvatarIsTheRoomCharacterAndIsNeverDestroyed) {
  // Until a room character exists the own avatar has the same 0 that MakeAvatar returns for no
  // avatar.
  EXPECT_EQ(avatars_.OwnAvatar(), 0);
  QmObjectHandler* me = Character({2, 2}, eDisplay::MyChar, true);
  // The own id is a fixed constant and not one handed out by MakeAvatar. It resolves to the
  // existing handler, so no second body is made for the player.
  ASSERT_EQ(avatars_.OwnAvatar(), QmSpaceCharacters::kOwnAvatar);
  EXPECT_EQ(avatars_.Handler(avatars_.OwnAvatar()), me);
  // The new bit is or-ed into the current options because SetSpawnOption takes the whole value;
  // passing 2048 alone would ask for the other bits to be dropped.
  avatars_.SetSpawnOption(avatars_.OwnAvatar(), me->SpawnOption | 2048);
  EXPECT_NE(me->SpawnOption & 2048, 0);
  avatars_.DestroyAvatar(avatars_.OwnAvatar());
  // A frame passes before the check so that a destruction put off to the end of the frame would
  // show up as well.
  Frames(1);
  EXPECT_EQ(QmObjectHandler::UniqueRoomCharHandler(), me);
}

TEST_F(SpaceCharactersTest, SeatsAreTheSharedSpotsByIndexAndAnAvatarThatGoesLeavesNothing) {
  rt::GameObject* seatObject = rt::GameObject::Create("bench seat");
  // The object stays inactive while the component is added and given its index, so by the time it
  // is activated the seat already answers to 3 and not to a default index.
  seatObject->SetActive(false);
  auto* seat = seatObject->AddComponent<QmFieldSharedActionCtrl>();
  seat->Index = 3;
  seatObject->SetActive(true);
  EXPECT_TRUE(avatars_.HasSpot(3));
  EXPECT_FALSE(avatars_.HasSpot(4));

  const QmAvatarId id = avatars_.MakeAvatar(Spec("Mira"));
  avatars_.PlaceOnTile(id, {1, 1});
  // Standing on a tile is not sitting: without an attachment the answer is an empty optional,
  // which keeps it apart from a valid spot index 0.
  EXPECT_EQ(avatars_.AttachedSpot(id), std::nullopt);
  avatars_.AttachToSpot(id, 3, true);
  EXPECT_EQ(avatars_.AttachedSpot(id), std::optional<int32_t>(3));
  EXPECT_EQ(avatars_.Status(id), QmAvatarStatus::FurnitureAction);
  // Frees the seat from the spot's side while the avatar still exists, so the null handler checked
  // next is not just the result of the avatar's destruction.
  avatars_.ClearSpot(3);
  EXPECT_EQ(seat->AttachedHandler(), nullptr);

  // The object is fetched before the destruction because Handler answers null for the id
  // afterwards. The Ref follows the object's life and turns false once it is gone, where a raw
  // pointer would dangle.
  rt::GameObject* body = avatars_.Handler(id)->GetGameObject();
  rt::Ref<rt::GameObject> gone(body);
  avatars_.DestroyAvatar(id);
  Frames(1);
  EXPECT_EQ(avatars_.Handler(id), nullptr);
  EXPECT_FALSE(gone) << "the avatar's object is destroyed";
  // The seat was created by this test and not by avatars_, so destroying the avatar does not
  // remove it.
  rt::Object::DestroyImmediate(seatObject);
}

// The sample plaza with its players: some standing about, two seated on a bench by the seat
// indexes the channel names. The bodies are drawn over the paving. QM_PLAZA_AVATARS_PNG names
// the file to keep the picture in (docs/plaza-avatars.png).
TEST_F(SpaceCharactersTest, ThePlazasPlayersStandAndSitOnItsField) {
  RegisterGameLayers();
  std::string error;
  auto bundle = rt::AssetBundle::LoadFromFile(std::string(QM_GAMEDATA_DIR) + "/field", &error);
  ASSERT_NE(bundle, nullptr) << error;
  auto paving = rt::sprites::LoadSpriteCollection(*bundle, QmSampleHome::kCollectionName, &error);
  ASSERT_NE(paving, nullptr) << error;
  // The lambda holds its own shared pointer to the paving, which keeps the collection alive as
  // long as the resolver is in place. It answers only that one collection and gives null for other
  // requests, so it has to be set before the template is loaded.
  rt::SetTemplateAssetResolver([paving](const rt::AssetRequest& r) -> std::shared_ptr<rt::Object> {
    return r.kind == "SpriteCollection" && r.name == QmSampleHome::kCollectionName ? paving : nullptr;
  });
  auto plaza = std::dynamic_pointer_cast<rt::TemplateAsset>(bundle->LoadAsset(QmSampleSpaces::kPlazaTemplateName));
  ASSERT_NE(plaza, nullptr);
  // Swaps the plain grid from SetUp for the plaza. Both root_ and mgr_ have to be pointed at the
  // new objects, since the old ones are gone at once and the fixture goes on using them.
  rt::Object::DestroyImmediate(root_);
  root_ = plaza->Instantiate();
  mgr_ = root_->GetComponent<QmFieldTileMgr>();
  ASSERT_NE(mgr_, nullptr);
  // Tile statuses are worked out from the areas first, because the path finder is then fed from
  // the same TileInfos. Its node map is built before the walkable tiles are marked on it.
  mgr_->CalculateStatusByArea(false);
  FieldPathFinderSeam().Get().BuildNodeMap(mgr_->RealStartCoord, mgr_->RealEndCoord, mgr_->TileInfos);
  FieldPathFinderSeam().Get().SetWalkables(mgr_->TileInfos);

  std::vector<QmAvatarId> players;
  for (TileCoord t : {TileCoord{10, 10}, TileCoord{13, 12}, TileCoord{6, 15}, TileCoord{16, 6}, TileCoord{11, 18},
                      TileCoord{18, 16}}) {
    // The name takes the list's size before the id is added, so the six standing players are
    // Player0 to Player5.
    const QmAvatarId id = avatars_.MakeAvatar(Spec("Player" + std::to_string(players.size())));
    ASSERT_NE(id, 0);
    avatars_.PlaceOnTile(id, {t.x, t.y});
    players.push_back(id);
  }
  // Gathers the indexes the plaza itself holds instead of fixed numbers. Action controls of
  // another type give a null cast and are passed over.
  std::vector<int32_t> seats;
  for (QmFieldObject* object : mgr_->FieldStaticObjectList)
    for (const auto& seat : object->ActionCtrls())
      if (const auto* shared = dynamic_cast<const QmFieldSharedActionCtrl*>(seat.Get())) seats.push_back(shared->Index);
  // The loop below reads seats[0] and seats[1], so the test must stop here when there are fewer
  // than two.
  ASSERT_GE(seats.size(), 2u);
  for (int i = 0; i < 2; ++i) {
    const QmAvatarId id = avatars_.MakeAvatar(Spec("Seated" + std::to_string(i)));
    // Seated players get no PlaceOnTile call: attaching at once is what puts them at the seat.
    // They join the same list, which makes eight players to find in the picture.
    avatars_.AttachToSpot(id, seats[static_cast<size_t>(i)], true);
    EXPECT_EQ(avatars_.AttachedSpot(id), std::optional<int32_t>(seats[static_cast<size_t>(i)]));
    players.push_back(id);
  }
  // The test's sample skeletons are in texels; the game's body templates scale them to the field.
  for (QmAvatarId id : players) {
    // Only the children are scaled, so the body's own position, used later as the feet, stays put.
    // At 0.01 a figure of 100 texels becomes 1 field unit high.
    rt::Transform* body = avatars_.Handler(id)->CharObj()->GetTransform();
    for (int i = 0; i < body->ChildCount(); ++i) body->GetChild(i)->SetLocalScale({0.01f, 0.01f, 1});
  }
  Frames(5);
  // The two options are flags or-ed into one request, which the update call then carries out. Both
  // calls come before the capture, so the bodies and the field are already sorted when the picture
  // is drawn.
  QmFieldDepthChecker::SettingDepth(static_cast<int32_t>(QmFieldDepthChecker::eSettingDepthOption::Field) |
                                    static_cast<int32_t>(QmFieldDepthChecker::eSettingDepthOption::DynamicObject));
  QmFieldDepthChecker::UpdateSettingDepth();

  // Set before the camera is framed and the picture taken, because whiteAbove uses screen points
  // directly as pixel positions and so relies on both having the same size.
  rt::Screen::SetResolution(960, 720);
  rt::Camera* cam = testing_support::CameraFramedOnAreas(*mgr_, 0.6f);
  rt::GameObject* cameraObject = cam->GetGameObject();
  auto shot = rt::ScreenCapture::CaptureCamera(*cam, rt::TextureFormat::RGB24);
  ASSERT_NE(shot, nullptr);
  // Each body shows as the sample's white figure over the beige paving, in a box above its feet.
  auto whiteAbove = [&](rt::Vector3 feet) {
    // Counts samples and not area: about 17 heights by 7 offsets, spaced 0.05 apart. Starting 0.2
    // above the feet keeps the lowest samples off the tile the player stands on.
    int white = 0;
    for (float dy = 0.2f; dy <= 1.0f; dy += 0.05f)
      for (float dx = -0.15f; dx <= 0.15f; dx += 0.05f) {
        const rt::Vector3 p = cam->WorldToScreenPoint(feet + rt::Vector3{dx, dy, 0});
        // The two tests on the colour work together. A pixel of 230, 228, 220 has a lowest channel
        // over 200 and a spread of 10, so it counts; 240, 225, 205 is as bright but has a spread
        // of 35 and does not.
        const rt::Color32 c = shot->GetPixel32(static_cast<int>(p.x), static_cast<int>(p.y));
        // Grey-white, unlike the paving's beige (whose red stands well above its blue).
        white += std::min({c.r, c.g, c.b}) > 200 && std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) < 16;
      }
    return white;
  };
  int drawn = 0;
  // Five white samples are enough for a body to count, which leaves room for thin figures and for
  // pixels hidden behind something else.
  for (QmAvatarId id : players) drawn += whiteAbove(avatars_.Handler(id)->CharObj()->GetPosition()) >= 5;
  // The control for the count above: no player was placed at {8, 12}, so any white there would
  // mean that the paving itself passes the colour test.
  EXPECT_EQ(whiteAbove(mgr_->GetWorldPosByTileCoord({8, 12}, eQmFieldZValue::Zero)), 0) << "an empty tile shows paving";
  EXPECT_EQ(drawn, static_cast<int>(players.size())) << "every player shows over the paving";
  // The picture is written only when the variable is set, so an ordinary run leaves no file
  // behind. Binary mode keeps the PNG bytes from being altered on Windows.
  if (const char* file = std::getenv("QM_PLAZA_AVATARS_PNG")) {
    const auto png = shot->EncodeToPNG();
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  }
  rt::Object::DestroyImmediate(cameraObject);
  // Replaces the narrow resolver set above, which answers only for the paving, so it does not stay
  // behind for later tests.
  QmTemplateAssets::Install();
}

// The players of the shared spaces and the home's visitors in bodies of the character bundle, as
// the client makes them: the templates hide the back skeleton until a body turns away.
class SpaceBodiesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The tables are global and may still hold another test's rows, so they are emptied before the
    // sample database is opened, and again in TearDown.
    for (const Quenmar::GameData::DBC_TableInfo* info : Quenmar::GameData::DBC_AllTables()) info->clear();
    ASSERT_TRUE(Quenmar::GameData::QmSqliteDBMgr::Instance()->MakeDefaultDBFile(
        false, gamedata_test::ReadSampleImage("GameData.bytes")));
    Quenmar::GameData::QmGameDataMgr::m_IsDBCLoadStarted = true;
    QmTemplateAssets::Install();
    BuildInfo info;
    // The bundle switch and the base location are both set before Initialize, which has to find
    // the sample bundles there.
    info.IsBundleLoad = true;
    QmLoadAsset::SetBuildInfo(info);
    QmAssetBundlesMgr::BaseDownloadingURL = QM_GAMEDATA_DIR;
    ASSERT_TRUE(QmAssetBundlesMgr::Initialize());
    // Wiring comes after the data and bundles are ready. The check on the user manager then stops
    // a test early if the wiring did not provide one.
    QmWireCharacters();
    ASSERT_NE(QmGlobalUserMgr::Get(), nullptr);
  }
  void TearDown() override {
    for (const Quenmar::GameData::DBC_TableInfo* info : Quenmar::GameData::DBC_AllTables()) info->clear();
    rt::ResetGlobalState();
    gamedata_test::ResetFramework();
  }
  // Gives null both when the child is absent and when it has no skeleton. The lookup must also
  // find an inactive child, since the back is fetched before it has been shown.
  static QmSpine::SkeletonRenderer* Side(QmObjectChar& body, const char* side) {
    rt::Transform* t = body.GetTransform()->Find(side);
    return t ? t->GetGameObject()->GetComponent<QmSpine::SkeletonRenderer>() : nullptr;
  }
  // The first layer colour the mesh build gives the part's attachments; none when undyed.
  static std::optional<rt::Color> Dye(QmSpine::SkeletonRenderer* skeleton, QmSpine::Attachment::eDyeingType part) {
    // A null skeleton, a missing dyeing, no colour list and an empty list all end as nullopt, so
    // callers can pass the result of Side without checking it.
    const std::vector<rt::Color>* colors = skeleton && skeleton->dyeing ? skeleton->dyeing->LayerColors(part, "") : nullptr;
    return colors && !colors->empty() ? std::optional<rt::Color>(colors->front()) : std::nullopt;
  }

  testing_support::EngineHarness h;
};

// A body turned away shows the look's hair and skin colours on its back, not the template's.
TEST_F(SpaceBodiesTest, AnotherPlayerTurnedAwayKeepsTheLooksColours) {
  // The sample girl with blue hair and the second skin colour.
  const std::string json = R"({"CI":100,"EC":1,"HS":2,"HC":3,"CS":7,"BC":8,"FS":6,"Equips":{}})";
  QmSpaceCharacters avatars;
  QmVisitorCharacters visitors(nullptr, nullptr);
  // Declared outside the lambda so that the visitor is still held after homeVisitor returns and
  // its body can be examined.
  std::shared_ptr<IQmVisitorCharacter> visitor;
  const auto plazaPlayer = [&]() -> QmObjectChar* {
    QmAvatarSpec spec;
    spec.displayType = QmSquareMgr::kDisplaySquareChar;
    spec.objectName = spec.nickname = "Juno";
    std::optional<GameFeed_Avatar> look = Quenmar::Network::QmNetFunction::ToObject<GameFeed_Avatar>(json);
    // A look that fails to parse gives a null body, which the loop's first assertion reports under
    // the case's name.
    if (!look) return nullptr;
    spec.look = std::make_shared<GameFeed_Avatar>(std::move(*look));
    const QmAvatarId id = avatars.MakeAvatar(spec);
    return id ? avatars.Handler(id)->CharObj() : nullptr;
  };
  const auto homeVisitor = [&]() -> QmObjectChar* {
    visitor = visitors.SpawnVisitor(QmVisitorIdentity{"guest-1", "Mira", "", 0}, json, {1, 1}, nullptr);
    // The body is reached through the handlers of the visitor display type. One visitor is spawned
    // here, so the first entry is the one wanted.
    const std::vector<QmObjectHandler*> made = QmObjectHandler::GetHandlers(eDisplay::VisitChar);
    return visitor && !made.empty() ? made.front()->CharObj() : nullptr;
  };
  const struct {
    const char* who;
    std::function<QmObjectChar*()> make;
  } cases[] = {{"a plaza player", plazaPlayer}, {"a guest-book visitor", homeVisitor}};
  using Dyed = QmSpine::Attachment::eDyeingType;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.who);
    QmObjectChar* body = c.make();
    ASSERT_NE(body, nullptr);
    h.Step(2);
    QmSpine::SkeletonRenderer* front = Side(*body, "Front");
    QmSpine::SkeletonRenderer* back = Side(*body, "Back");
    ASSERT_NE(front, nullptr);
    ASSERT_NE(back, nullptr);
    // The hidden start is the point of the test: the back must take the colours although it was
    // inactive while the look was put on. A back already active would prove nothing.
    ASSERT_FALSE(back->GetGameObject()->ActiveSelf()) << "the back has not shown yet";
    const std::optional<rt::Color> hair = Dye(front, Dyed::Hair), skin = Dye(front, Dyed::Body);
    // Both front colours must exist, because two empty optionals compare equal and the checks on
    // the back would then pass without any dye.
    ASSERT_TRUE(hair && skin);
    // Requires blue to exceed red by more than 0.3, which shows that the colour came from the look
    // before it is used as the measure for the back.
    ASSERT_GT(hair->b, hair->r + 0.3f) << "the look's blue hair on the front";
    // Turning the body away is what activates the back, and the two steps after it give the newly
    // shown skeleton time to build its mesh with the dye.
    body->GetSkelAnimControl()->SetIsDirFront(false);
    h.Step(2);
    ASSERT_TRUE(back->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Dye(back, Dyed::Hair), hair);
    EXPECT_EQ(Dye(back, Dyed::Body), skin);
  }
}

}  // namespace
}  // namespace space_characters_test
