// The plaza in the running client: joining it from the home rebuilds the field as the plaza
// behind the loading screen (its tiles, the Square mode, the own avatar on a spawn tile), and the
// way home brings the home's tiles and objects back. Once in, the field shows uncovered, with the
// own avatar and the channel's other member on it. An emotion tapped in the chat plays on the own
// avatar with its icon over it.

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <set>
#include <vector>

#include <nlohmann/json.hpp>

#include "build_paths.h"
#include "characters/control/qm_skel_anim_control.h"
#include "characters/handler/qm_object_handler.h"
#include "characters/qm_camera.h"
#include "characters/qm_characters.h"
#include "characters/titles/qm_character_titles.h"
#include "context/character/game_feed_avatar.h"
#include "context/chat/qm_chat_records.h"
#include "context/home/cd_home.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "context/util/qm_util_item.h"
#include "field/grid/qm_field_area.h"
#include "field/grid/qm_field_tile_mgr.h"
#include "field/objects/qm_field_object.h"
#include "field/placement/qm_field_shared_object.h"
#include "field/spots/qm_field_action_ctrl.h"
#include "field/sprites/qm_tk2d_field_sprite.h"
#include "field/placement/object_manager.h"
#include "field/placement/qm_placement_object.h"
#include "field/sample/qm_sample_space_fields.h"
#include "gamedata/pets_shops/user_emotion.h"
#include "field_flow_support.h"
#include "../flow_fixture.h"
#include "social/qm_space_world.h"
#include "social/qm_square_mgr.h"
#include "ui_base/framework/common/qm_ui_global_common.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "runtime/base/file_io.h"
#include "runtime/engine/input/input.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/render/screen_capture.h"
#include "network/messages/chat_messages.h"
#include "runtime/engine/physics/collider.h"
#include "runtime/engine/render/mesh.h"
#include "runtime/engine/render/renderer.h"
#include "runtime/engine/render/texture.h"
#include "runtime/engine/render/world_renderer.h"
#include "runtime/ui/panels/ui_draw_call.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/render/ui_renderer.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/framework/balloons/qm_ui_balloons.h"
#include "ui_base/framework/qm_ui_window.h"
#include "ui_base/framework/util/qm_ui_widget_map.h"
#include "field_overlay/qm_ui_field_balloon.h"
#include "field_overlay/qm_ui_panel_field_balloon.h"
#include "ui/windows/qm_ui_window_main_menu.h"
#include "ui/windows/social/qm_ui_window_square_menu_focus_char.h"

namespace {

// Juno, the sample channel's member, among the plaza's characters, once she has a body.
QmObjectHandler* JunoInThePlaza() {
  for (QmObjectHandler* handler : QmObjectHandler::GetHandlers(QmObjectHandler::eDisplay::SquareChar))
    if (handler->CharObj() && handler->Titles().CustomChar_NickName == "Juno") return handler;
  return nullptr;
}

int32_t ShownTileField() {
  QmFieldTileMgr* tiles = QmFieldTileMgr::Get();
  return tiles ? tiles->FieldID : 0;
}

TEST_F(FlowTest, JoiningThePlazaBuildsItsFieldBehindTheLoadingScreenAndGoingHomeBuildsTheHomeAgain) {
  ASSERT_NO_FATAL_FAILURE(PlayAsOnScreen());
  const std::set<int64_t> own = PlacedKeys();
  ASSERT_FALSE(own.empty());
  ASSERT_EQ(ShownTileField(), 1);
  CDHome& home = *ClientData::MyUser()->Home;
  ASSERT_NE(home.GetFieldByFieldID(QmSampleSpaces::kPlazaFieldId), nullptr) << "the login sends the plaza as a field";

  QmSquareMgr* square = QmSquareMgr::Get();
  ASSERT_NE(square, nullptr);
  square->_ChannelJoin(0, true);
  ASSERT_TRUE(RunUntil([&] {
    ObjectManager* registry = ObjectManager::instance();
    return registry && registry->isSquare() && LoadingDone() && ShownTileField() == QmSampleSpaces::kPlazaFieldId &&
           !square->bSpaceFieldLoading;
  }, 100000)) << "tile field " << ShownTileField();
  EXPECT_TRUE(square->IsChatServerConnecting) << "the loopback server hosts the chat channels";
  EXPECT_NE(square->m_CurChannelID, 0);
  EXPECT_EQ(QmUIMode::Default(), eQmUIMode::Square);
  EXPECT_EQ(home.CurrentFieldID(), QmSampleSpaces::kPlazaFieldId);
  EXPECT_TRUE(PlacedKeys().empty()) << "no object of the home stands in the plaza";

  square->GoDovrel();
  ASSERT_TRUE(RunUntil([&] {
    ObjectManager* registry = ObjectManager::instance();
    return registry && registry->CurFieldType() == FieldType::Dovrel && LoadingDone() && ShownTileField() == 1 &&
           PlacedKeys() == own && !square->bDovrelFieldLoading;
  }, 100000)) << "tile field " << ShownTileField() << ", " << PlacedKeys().size() << " placed of " << own.size();
  EXPECT_EQ(QmUIMode::Default(), eQmUIMode::Room);
  EXPECT_EQ(home.CurrentFieldID(), 1);
}

// The share of screen pixels that are the field camera's own: what the UI leaves uncovered.
double UncoveredShare() {
  rt::Camera* field = QmCamera::FieldCamera();
  if (!field) return 0;
  std::shared_ptr<rt::Texture2D> screen = rt::ui::UIRenderer::CaptureScreen();
  std::shared_ptr<rt::Texture2D> alone = rt::ScreenCapture::CaptureCamera(*field, rt::TextureFormat::RGBA32);
  if (!screen || !alone || screen->Width() != alone->Width() || screen->Height() != alone->Height()) return 0;
  const std::vector<rt::Color32>& a = screen->GetPixels32();
  const std::vector<rt::Color32>& b = alone->GetPixels32();
  size_t same = 0;
  for (size_t i = 0; i < a.size() && i < b.size(); ++i)
    same += a[i].r == b[i].r && a[i].g == b[i].g && a[i].b == b[i].b;
  return a.empty() ? 0 : static_cast<double>(same) / static_cast<double>(a.size());
}

// The seat index of a check-in or check-out's fields.
std::optional<int32_t> SeatOf(const std::string& fields) {
  const nlohmann::json parsed = nlohmann::json::parse(fields, nullptr, false);
  if (!parsed.is_object() || !parsed.contains("objectId") || !parsed["objectId"].is_string()) return std::nullopt;
  const std::string text = parsed["objectId"].get<std::string>();
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos || text.size() > 9) return std::nullopt;
  return std::stoi(text);
}

// Juno's seats: those her sample loop checks in to and out of.
std::set<int32_t> ResidentSeats() {
  std::set<int32_t> seats;
  for (const auto& [type, fields] : loopback::SampleResidentLoop())
    if (type == 6 || type == 7)
      if (const std::optional<int32_t> seat = SeatOf(fields)) seats.insert(*seat);
  return seats;
}

// The place of a renderer in the camera's drawing order; -1 when it is not drawn.
int DrawPlace(const std::vector<rt::DrawItem>& order, const rt::Renderer* renderer) {
  for (size_t i = 0; i < order.size(); ++i)
    if (renderer && order[i].what == renderer) return static_cast<int>(i);
  return -1;
}

bool InView(rt::Camera& camera, rt::GameObject* body) {
  if (!body) return false;
  const rt::Vector3 at = camera.WorldToViewportPoint(body->GetTransform()->Position());
  return at.x > 0 && at.x < 1 && at.y > 0 && at.y < 1;
}

// The box on screen, in pixels, of a widget drawn by the UI camera: x0, y0, x1, y1.
std::array<float, 4> ScreenBox(const rt::ui::UIWidget& widget) {
  rt::Camera* ui = QmCamera::UICamera();
  if (!ui) return {};
  const std::array<rt::Vector3, 4> corners = widget.worldCorners();
  const rt::Vector3 a = ui->WorldToScreenPoint(corners[0]), b = ui->WorldToScreenPoint(corners[2]);
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// The box on screen of what a panel's draw calls cover, as the UI camera draws it.
std::array<float, 4> DrawnBox(const rt::ui::UIPanel& panel) {
  rt::Camera* ui = QmCamera::UICamera();
  std::array<float, 4> box{0, 0, 0, 0};
  bool any = false;
  if (!ui) return box;
  const rt::Matrix4x4 toWorld = panel.GetTransform()->LocalToWorldMatrix();
  for (const auto& dc : panel.drawCalls())
    for (const rt::Vector3& v : dc->verts) {
      const rt::Vector3 p = ui->WorldToScreenPoint(toWorld.MultiplyPoint3x4(v));
      box = any ? std::array<float, 4>{std::min(box[0], p.x), std::min(box[1], p.y), std::max(box[2], p.x),
                                      std::max(box[3], p.y)}
                : std::array<float, 4>{p.x, p.y, p.x, p.y};
      any = true;
    }
  return box;
}

// The width on screen, in pixels, of a widget drawn by the UI camera.
float ScreenWidth(const rt::ui::UIWidget& widget) {
  rt::Camera* ui = QmCamera::UICamera();
  if (!ui) return 0;
  const std::array<rt::Vector3, 4> corners = widget.worldCorners();
  return std::abs(ui->WorldToScreenPoint(corners[2]).x - ui->WorldToScreenPoint(corners[0]).x);
}

TEST_F(FlowTest, InThePlazaNothingCoversTheFieldAndTheOwnAvatarMeetsTheChannelsMember) {
  UseShippedCharacterTemplates();
  ASSERT_NO_FATAL_FAILURE(PlayAsOnScreen());
  const double atHome = UncoveredShare();

  QmSquareMgr* square = QmSquareMgr::Get();
  ASSERT_NE(square, nullptr);
  square->_ChannelJoin(0, true);
  // Juno, the sample channel's member, stands in the plaza with her name over her.
  ASSERT_TRUE(RunUntil([&] {
    return LoadingDone() && ShownTileField() == QmSampleSpaces::kPlazaFieldId && !square->bSpaceFieldLoading &&
           square->GetRsObjectHandler("loopback-friend-1") != 0 && JunoInThePlaza();
  }, 100000)) << "tile field " << ShownTileField();
  RunFrames(10);  // the balloons follow their characters after the frame's updates

  // The plaza's scenery stands on its floor: each bench and exit sign in view is drawn after the floor,
  // and where nobody sits on it its own colours show on screen (pale paving is redder than blue
  // by under 50; a bench's wood by more, a sign's board is greener or bluer than red).
  {
    rt::Camera* fieldCamera = QmCamera::FieldCamera();
    ASSERT_NE(fieldCamera, nullptr);
    QmFieldTileMgr* tiles = QmFieldTileMgr::Get();
    ASSERT_TRUE(tiles && !tiles->FieldAreas().empty());
    const std::vector<rt::DrawItem> order = rt::WorldRenderer::Collect(*fieldCamera);
    const QmTk2dFieldSprite* floorSprite = tiles->FieldAreas()[0]->FieldSprite.Get();
    ASSERT_NE(floorSprite, nullptr);
    const int floorAt = DrawPlace(order, floorSprite->GetRenderer());
    ASSERT_GE(floorAt, 0) << "the floor is drawn";
    const std::shared_ptr<rt::Texture2D> shot = rt::ScreenCapture::CaptureCamera(*fieldCamera, rt::TextureFormat::RGBA32);
    ASSERT_NE(shot, nullptr);
    const std::set<int32_t> taken = ResidentSeats();
    int benches = 0, signs = 0, seen = 0;
    for (QmFieldObject* object : tiles->FieldStaticObjectList) {
      const std::string name = object->GetGameObject()->Name();
      const auto* sprite = object->GetComponentInChildren<QmTk2dFieldSprite>(true);
      ASSERT_TRUE(sprite && sprite->GetRenderer()) << name;
      // Benches seat the channel's members; a sign's one spot leads away.
      const bool bench = !object->ActionCtrls().empty() &&
                         dynamic_cast<const QmFieldSharedActionCtrl*>(object->ActionCtrls()[0].Get()) != nullptr;
      (bench ? benches : signs) += 1;
      // The spawn tile is drawn at random, so the camera shows a different part of the plaza.
      const rt::Vector3 at = fieldCamera->WorldToScreenPoint(sprite->GetRenderer()->GetBounds().center);
      if (at.x < 0 || at.y < 0 || at.x >= shot->Width() || at.y >= shot->Height()) continue;
      ++seen;
      EXPECT_GT(DrawPlace(order, sprite->GetRenderer()), floorAt) << name << " is drawn over the floor";
      bool sat = false;
      for (const auto& spot : object->ActionCtrls())
        if (const auto* seat = dynamic_cast<const QmFieldSharedActionCtrl*>(spot.Get()))
          sat = sat || taken.count(seat->Index) > 0;
      if (sat) continue;
      const rt::Color32 c = shot->GetPixel32(static_cast<int>(at.x), static_cast<int>(at.y));
      if (bench)
        EXPECT_GT(c.r, c.b + 55) << name << " shows its wood: " << int(c.r) << "," << int(c.g) << "," << int(c.b);
      else
        EXPECT_GT(std::max(c.g, c.b), c.r + 40) << name << " shows its board: " << int(c.r) << "," << int(c.g) << ","
                                                 << int(c.b);
    }
    EXPECT_EQ(benches, 4);
    EXPECT_EQ(signs, 2);
    EXPECT_GE(seen, 3) << "most of the scenery is in view";
  }

  ASSERT_TRUE(square->MyPlayerInfo && square->MyPlayerInfo->ObjectHandler != 0);
  QmObjectHandler* own = QmObjectHandler::UniqueRoomCharHandler();
  ASSERT_TRUE(own && own->CharObj()) << "the home's own avatar walks into the plaza";
  rt::Camera* field = QmCamera::FieldCamera();
  ASSERT_NE(field, nullptr);
  EXPECT_TRUE(InView(*field, own->CharObj()->GetGameObject())) << "the camera stands on the own avatar";
  QmObjectHandler* juno = JunoInThePlaza();
  ASSERT_NE(juno, nullptr);
  EXPECT_TRUE(InView(*field, juno->CharObj()->GetGameObject()));
  QmUIWindowBalloonDialog* balloon = juno->Titles().BalloonDialog();
  ASSERT_TRUE(balloon && balloon->Label_Name) << "her name is shown";
  EXPECT_EQ(balloon->Label_Name->text(), "Juno");
  EXPECT_LT(ScreenWidth(*balloon->Label_Name), 400) << "a name is laid out in screen pixels, not field units";
  // Name over title, side by side in nothing: the balloon lays them out one under the other.
  ASSERT_TRUE(balloon->Label_Title && balloon->Label_Title->GetGameObject()->ActiveInHierarchy());
  // The title she wears in the plaza is the one her profile reply names.
  {
    auto social = rt::ReadAllText(std::string(QM_SOURCE_DIR) + "/data/loopback/social_replies.json");
    ASSERT_TRUE(social.has_value());
    const int32_t titleId = nlohmann::json::parse(*social)
                                .at("replies")
                                .at("dovrel_game://v1/social/getFriendInfo")
                                .at("data")
                                .at("friendInfo")
                                .at("profile")
                                .at("titleId")
                                .get<int32_t>();
    const std::string worn = QmUtil::GetTitle(titleId);
    ASSERT_FALSE(worn.empty()) << "title " << titleId << " is a row of the achievement table";
    EXPECT_EQ(balloon->Label_Title->text(), worn);
    // So is the look she walks in: the one her profile's picture and her home show.
    const nlohmann::json profile =
        nlohmann::json::parse(*social).at("replies").at("dovrel_game://v1/social/getFriendInfo").at("data").at(
            "friendInfo").at("profile");
    auto member = square->GetChannelPlayer("loopback-friend-1");
    ASSERT_TRUE(member && member->PlayerData && member->PlayerData->avatar);
    const GameFeed_Avatar& look = *member->PlayerData->avatar;
    const std::vector<int32_t> walks = {look.CI, look.EC, look.HS, look.HC, look.CS, look.BC, look.FS};
    std::vector<int32_t> pictured;
    for (const char* key : {"characterId", "eyeColorId", "hairSkinId", "hairColorId", "clothSkinId", "bodyColorId",
                            "faceSkinId"})
      pictured.push_back(profile.at(key).get<int32_t>());
    EXPECT_EQ(walks, pictured) << "character, eyes, hair and its colour, clothes, body colour, face";
  }
  const std::array<float, 4> name = ScreenBox(*balloon->Label_Name), title = ScreenBox(*balloon->Label_Title);
  EXPECT_GT(name[3] - name[1], 0);
  EXPECT_GE(name[1], title[3]) << "the name stands above the title, clear of it";

  // A line she says shows over her name once its show tween has run.
  juno->Titles().SetDialogText(QmCharacterTitles::eDialogKind::Normal, "Hello there", 5, {});
  RunFrames(30);
  QmUIWindowBalloonDialog* speaking = juno->Titles().BalloonDialog();
  ASSERT_TRUE(speaking && speaking->Label_Dialog);
  EXPECT_EQ(speaking->Label_Dialog->text(), "Hello there");
  const rt::ui::UIPanel* speech = rt::ui::UIPanel::Find(speaking->Label_Dialog->GetTransform());
  ASSERT_NE(speech, nullptr);
  const std::array<float, 4> drawn = DrawnBox(*speech);
  EXPECT_GT(drawn[2] - drawn[0], 50) << "the speech part's board and text are drawn at their size";
  EXPECT_GT(drawn[3] - drawn[1], 20);
  const std::array<float, 4> nameNow = ScreenBox(*speaking->Label_Name);
  EXPECT_GE(drawn[1], nameNow[3] - 1) << "the speech stands above the name";

  // The own avatar carries its own name, in the colour it wears in shared spaces.
  QmUIWindowBalloonDialog* mine = own->Titles().BalloonDialog();
  ASSERT_TRUE(mine && mine->Label_Name) << "the own avatar has a name balloon";
  CDUser* me = ClientData::MyUser();
  ASSERT_TRUE(me && me->Profile && me->Profile->NickName());
  EXPECT_FALSE(me->Profile->NickName()->empty());
  EXPECT_EQ(mine->Label_Name->text(), *me->Profile->NickName());
  EXPECT_EQ(mine->Label_Name->color(), own->Titles().SquareMyCharNameColor);
  EXPECT_TRUE(mine->Label_Name->GetGameObject()->ActiveInHierarchy());

  // Each shown panel is drawn by one camera: the HUD's parts are not drawn twice.
  int shown = 0;
  for (rt::ui::UIPanel* panel : rt::ui::UIPanel::list()) {
    if (!panel->IsActiveAndEnabled()) continue;
    int drawers = 0;
    for (rt::Camera* camera : rt::Camera::AllCameras())
      if (camera->IsActiveAndEnabled() && camera->Culls(panel->GetGameObject()->Layer())) ++drawers;
    EXPECT_EQ(drawers, 1) << panel->GetGameObject()->Name() << " on layer " << panel->GetGameObject()->Layer();
    ++shown;
  }
  EXPECT_GT(shown, 3);

  // The HUD and the chat cover their corners; the rest of the screen is the field itself.
  const double inPlaza = UncoveredShare();
  EXPECT_GT(inPlaza, 0.5) << "at home " << atHome;

  // The seat her loop takes is one of the plaza's.
  int seats = 0;
  for (const auto& [type, fields] : loopback::SampleResidentLoop()) {
    if (type != 6 && type != 7) continue;
    const std::optional<int32_t> seat = SeatOf(fields);
    ASSERT_TRUE(seat) << fields;
    EXPECT_TRUE(SpaceAvatarsSeam().Get().HasSpot(*seat)) << "seat " << *seat;
    ++seats;
  }
  EXPECT_EQ(seats, 2) << "she sits down and stands up again";
}

// The plaza joined with Juno in it, her figure as the field camera shows it and a press on the
// field that tells whether her menu opened.
class PlazaPressTest : public FlowTest {
 protected:
  void JoinWithJuno() {
    UseShippedCharacterTemplates();
    ASSERT_NO_FATAL_FAILURE(PlayAsOnScreen());
    QmSquareMgr* square = QmSquareMgr::Get();
    ASSERT_NE(square, nullptr);
    square->_ChannelJoin(0, true);
    ASSERT_TRUE(RunUntil([&] {
      return LoadingDone() && ShownTileField() == QmSampleSpaces::kPlazaFieldId && !square->bSpaceFieldLoading &&
             JunoInThePlaza();
    }, 100000));
    RunFrames(10);
    juno = JunoInThePlaza();
    ASSERT_TRUE(juno && juno->CharObj());
    field = QmCamera::FieldCamera();
    ASSERT_NE(field, nullptr);
    menu = QmUIMode::WindowSquareMenuFocusChar();
    ASSERT_NE(menu, nullptr);
  }
  // The skeleton she is drawn with now (front or back).
  rt::GameObject* ShownSide() const {
    for (const char* side : {"Front", "Back"})
      if (rt::GameObject* part = juno->CharObj()->GetGameObject()->FindChild(side); part && part->ActiveInHierarchy())
        return part;
    return nullptr;
  }
  // Her front figure as drawn, in screen pixels (bottom-left origin).
  std::optional<std::array<float, 4>> Figure() const {
    rt::GameObject* front = juno->CharObj()->GetGameObject()->FindChild("Front");
    auto* renderer = front ? front->GetComponent<rt::MeshRenderer>() : nullptr;
    if (!renderer || !front->ActiveInHierarchy()) return std::nullopt;
    const rt::Bounds b = renderer->GetBounds();
    const rt::Vector3 lo = field->WorldToScreenPoint(b.Min()), hi = field->WorldToScreenPoint(b.Max());
    return std::array<float, 4>{std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::max(lo.x, hi.x), std::max(lo.y, hi.y)};
  }
  // Her menu opens: the character one, or over a plaza object (her seat) the object one.
  bool PressOpensHerMenu(rt::Vector2 at) {
    TapAt(at);
    bool opened = false;
    for (QmUIWindowSquareMenuFocusChar* shown : {menu, QmUIMode::WindowSquareMenuFocusCharObject()}) {
      if (!shown || !shown->IsShowWindow()) continue;
      opened = true;
      QmUIWindow::CloseWindow(shown);
    }
    RunFrames(2);
    return opened;
  }
  QmObjectHandler* juno = nullptr;
  rt::Camera* field = nullptr;
  QmUIWindowSquareMenuFocusChar* menu = nullptr;
};

// A press on another avatar in the plaza picks her wherever her figure is drawn, from the hair to
// the feet, as a player's finger lands: her menu opens. A press beside her opens nothing.
TEST_F(PlazaPressTest, APressOnAnotherAvatarsFigureFromHairToFeetOpensHerMenu) {
  JoinWithJuno();
  if (HasFatalFailure()) return;
  // Up the figure's middle: near the top of the hair, the head, the body, the legs, near the feet.
  for (float k : {0.94f, 0.8f, 0.55f, 0.3f, 0.12f, 0.05f}) {
    SCOPED_TRACE(k);
    std::optional<std::array<float, 4>> box = Figure();
    ASSERT_TRUE(box);
    const float x = ((*box)[0] + (*box)[2]) / 2, y = (*box)[1] + ((*box)[3] - (*box)[1]) * k;
    EXPECT_TRUE(PressOpensHerMenu({x, y})) << "figure " << (*box)[0] << "," << (*box)[1] << " to " << (*box)[2]
                                           << "," << (*box)[3] << ", pressed at " << x << "," << y;
  }
  std::optional<std::array<float, 4>> box = Figure();
  ASSERT_TRUE(box);
  const float width = (*box)[2] - (*box)[0];
  EXPECT_FALSE(PressOpensHerMenu({(*box)[2] + width * 3, ((*box)[1] + (*box)[3]) / 2})) << "beside her";
}

// Seated on a bench her legs reach out to either side of where she stands: a press on the tip of
// either leg, or on her lowest drawn part, picks her as well; beside her still nothing opens, and
// on her feet again her press area is the standing one.
TEST_F(PlazaPressTest, APressOnASeatedAvatarsLegsOpensHerMenu) {
  JoinWithJuno();
  if (HasFatalFailure()) return;
  auto* box = juno->CharObj()->GetComponent<rt::BoxCollider>();
  ASSERT_NE(box, nullptr);
  const rt::Vector3 standing = box->Size();
  using eStatus = QmFieldDepthTrigger::eStatus;
  // She takes the first bench's first seat, as the channel tells.
  QmSquareMgr* square = QmSquareMgr::Get();
  CheckIn2Csm sit;
  sit.senderId = std::string("loopback-friend-1");
  sit.objectId = std::string("1");
  square->Recv_CheckIn2Csm(sit);
  ASSERT_TRUE(RunUntil([&] { return juno->CharObj()->CurrentStatus() == eStatus::FurnitureAction; }, 60 * 60));
  RunFrames(45);  // the sit-down pose is reached

  // A point just inside her drawing at its leftmost, rightmost and lowest vertex, in screen pixels:
  // a little way from that vertex towards the middle of a drawn triangle that has it.
  rt::GameObject* side = ShownSide();
  ASSERT_NE(side, nullptr);
  const std::shared_ptr<rt::Mesh>& mesh = side->GetComponent<rt::MeshFilter>()->SharedMesh();
  ASSERT_TRUE(mesh && mesh->VertexCount() > 0);
  const rt::Matrix4x4& toWorld = side->GetTransform()->LocalToWorldMatrix();
  std::vector<rt::Vector3> screen;
  for (const rt::Vector3& v : mesh->Vertices()) screen.push_back(field->WorldToScreenPoint(toWorld.MultiplyPoint3x4(v)));
  auto insideAt = [&](auto better) {
    const std::vector<int>& triangles = mesh->Triangles();
    size_t best = 0;
    for (size_t i = 0; i < triangles.size(); ++i)
      if (better(screen[triangles[i]], screen[triangles[best]])) best = i;
    const size_t first = best - best % 3;
    const rt::Vector3 middle =
        (screen[triangles[first]] + screen[triangles[first + 1]] + screen[triangles[first + 2]]) * (1.0f / 3);
    const rt::Vector3 tip = screen[triangles[best]];
    return rt::Vector2{tip.x + (middle.x - tip.x) * 0.15f, tip.y + (middle.y - tip.y) * 0.15f};
  };
  const struct {
    const char* part;
    rt::Vector2 at;
  } presses[] = {
      {"left leg's tip", insideAt([](rt::Vector3 a, rt::Vector3 b) { return a.x < b.x; })},
      {"right leg's tip", insideAt([](rt::Vector3 a, rt::Vector3 b) { return a.x > b.x; })},
      {"lowest part", insideAt([](rt::Vector3 a, rt::Vector3 b) { return a.y < b.y; })},
  };
  for (const auto& press : presses) {
    ASSERT_EQ(juno->CharObj()->CurrentStatus(), eStatus::FurnitureAction) << "she still sits";
    EXPECT_TRUE(PressOpensHerMenu(press.at)) << press.part << " at " << press.at.x << "," << press.at.y;
  }
  std::optional<std::array<float, 4>> drawn = Figure();
  ASSERT_TRUE(drawn);
  const float width = (*drawn)[2] - (*drawn)[0];
  EXPECT_FALSE(PressOpensHerMenu({(*drawn)[2] + width * 2, ((*drawn)[1] + (*drawn)[3]) / 2})) << "beside her";

  // She stands up and walks off.
  CheckOut2Csm rise;
  rise.senderId = sit.senderId;
  rise.objectId = sit.objectId;
  square->Recv_CheckOut2Csm(rise);
  Move2Csm away;
  away.senderId = sit.senderId;
  away.location = std::make_shared<Location2>();
  away.location->locationX = 12;
  away.location->locationY = 11;
  square->Recv_Move2Csm(away);
  ASSERT_TRUE(RunUntil([&] { return juno->CharObj()->CurrentStatus() != eStatus::FurnitureAction; }, 60 * 60));
  RunFrames(2);
  EXPECT_EQ(box->Size(), standing) << "standing again, she is pressed where a standing figure is";
}

TEST_F(FlowTest, AnEmotionTappedInThePlazaPlaysOnTheOwnAvatarWithItsIconOverIt) {
  UseShippedCharacterTemplates();
  ASSERT_NO_FATAL_FAILURE(PlayAsOnScreen());
  QmSquareMgr* square = QmSquareMgr::Get();
  ASSERT_NE(square, nullptr);
  square->_ChannelJoin(0, true);
  QmObjectHandler* own = nullptr;
  ASSERT_TRUE(RunUntil([&] {
    own = QmObjectHandler::UniqueRoomCharHandler();
    return LoadingDone() && ShownTileField() == QmSampleSpaces::kPlazaFieldId && !square->bSpaceFieldLoading &&
           square->MyPlayerInfo && own && own->CharObj();
  }, 100000));
  RunFrames(10);

  // Touches where the widget map shows the buttons, as a player's finger lands.
  auto tap = [&](const std::string& name) {
    std::optional<rt::Rect> at;
    const bool shown = RunUntil([&] {
      for (const QmUIWidgetSpot& spot : QmUIWidgetMap())
        if (spot.name == name && spot.reachable) at = spot.screen;
      return at.has_value();
    }, 600);
    if (!shown) return false;
    rt::InputDevice::TouchDown(0, at->Center());
    RunFrames(2);
    rt::InputDevice::TouchUp(0);
    RunFrames(1);
    return true;
  };
  // The chat's emotion list, then its Happy.
  const Quenmar::GameData::DBC_UserEmotion* happy = Quenmar::GameData::DBC_UserEmotion::GetData(1, false);
  ASSERT_NE(happy, nullptr);
  ASSERT_TRUE(tap("Square_chat_List/Frames/Panel/Btn_Emoji"));
  ASSERT_TRUE(tap("Square_Chat_Emoji/EmojiList/Btn_Emoji_1"));
  QmSkelAnimControl* control = own->CharObj()->GetSkelAnimControl();
  ASSERT_NE(control, nullptr);
  EXPECT_EQ(control->CurrentAniStateName(), happy->AnimName()) << "the own avatar plays the emotion";

  // The icon over the own avatar, drawn from the atlas, and still there a few frames on.
  auto iconShown = [&] {
    QmUIWindowBalloonDialog* balloon = own->Titles().BalloonDialog();
    rt::ui::UISprite* icon = balloon ? balloon->EmotionIcon.Get() : nullptr;
    return icon && icon->GetGameObject()->ActiveInHierarchy() && icon->spriteName() == happy->MediumIcon() &&
           icon->isValid();
  };
  // The icon comes with the emotion's push, which the game's clock waits for: the emotion's
  // animation, whose end takes the icon away, must not run out under a loaded machine first.
  ASSERT_TRUE(RunStillUntil(iconShown)) << "the emotion's icon shows over the own avatar";
  RunFrames(10);
  EXPECT_TRUE(iconShown());
  EXPECT_EQ(control->CurrentAniStateName(), happy->AnimName());
}

// The new mail waits in the own mailbox: its balloon does not float over the plaza or the guild
// square, where the home's mailbox does not stand, and the way home shows it over the mailbox again.
TEST_F(FlowTest, TheOwnNewMailBalloonStaysHomeInThePlazaAndTheGuildSquare) {
  ASSERT_NO_FATAL_FAILURE(PlayAsOnScreen());
  const std::set<int64_t> own = PlacedKeys();
  auto newMailShown = [] { return AnyBalloonShown(QmBalloonKind::MAILBOXNEW); };
  auto atHome = [&] {
    ObjectManager* registry = ObjectManager::instance();
    return registry && registry->CurFieldType() == FieldType::Dovrel && LoadingDone() && ShownTileField() == 1 &&
           PlacedKeys() == own;
  };
  RunFrames(30);
  ASSERT_TRUE(newMailShown()) << "the sample post box has new mail";

  QmSquareMgr* square = QmSquareMgr::Get();
  ASSERT_NE(square, nullptr);
  square->_ChannelJoin(0, true);
  ASSERT_TRUE(RunUntil([&] {
    ObjectManager* registry = ObjectManager::instance();
    return registry && registry->isSquare() && LoadingDone() && ShownTileField() == QmSampleSpaces::kPlazaFieldId &&
           !square->bSpaceFieldLoading;
  }, 100000));
  RunFrames(30);
  EXPECT_FALSE(newMailShown()) << "the own new mail over the plaza";
  square->GoDovrel();
  ASSERT_TRUE(RunUntil([&] { return atHome() && !square->bDovrelFieldLoading; }, 100000));
  RunFrames(30);
  EXPECT_TRUE(newMailShown()) << "home from the plaza, the new mail shows again";

  QmUIWindowMainMenu* menu = QmUIMode::WindowMainMenu();
  ASSERT_NE(menu, nullptr);
  menu->OnButton_Guild();
  ASSERT_TRUE(RunUntil([] {
    ObjectManager* registry = ObjectManager::instance();
    return registry && registry->CurFieldType() == FieldType::Association && LoadingDone() &&
           ShownTileField() == QmSampleSpaces::kGuildSquareFieldId;
  }, 100000));
  RunFrames(30);
  EXPECT_FALSE(newMailShown()) << "the own new mail over the guild square";
}

}  // namespace
