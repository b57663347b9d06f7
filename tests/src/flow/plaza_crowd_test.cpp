// A crowd in the plaza: the embedded default's channel takes the members a reply script puts in
// it (data/loopback/plaza_crowd_*.json), and joining the plaza shows every one of them as an avatar
// on its own tile, drawn by the field camera wherever the camera sees it.

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "build_paths.h"
#include "characters/handler/qm_object_handler.h"
#include "characters/qm_characters.h"
#include "characters/qm_camera.h"
#include "characters/titles/qm_character_titles.h"
#include "field/sample/qm_sample_space_fields.h"
#include "field/grid/qm_field_tile_mgr.h"
#include "field_flow_support.h"
#include "../flow_fixture.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/render/renderer.h"
#include "runtime/engine/render/world_renderer.h"
#include "social/qm_space_world.h"
#include "social/qm_square_mgr.h"

namespace {

// Loads a scripted crowd into the embedded server, joins the plaza and checks each member's
// avatar, tile, nickname, body and drawing. Each Crowd pairs a reply script with the member count
// it is expected to give, and the parameterised test runs once per pair. The script is used twice:
// the server answers from it, and the test works out the expected tiles from the same JSON. The
// replies are loaded before play starts, and the checks wait until the field and all members are
// in.
struct Crowd {
  const char* script;
  int count;
};
void PrintTo(const Crowd& crowd, std::ostream* out) { *out << crowd.script; }

class PlazaCrowdTest : public FlowTest, public ::testing::WithParamInterface<Crowd> {};

TEST_P(PlazaCrowdTest, EveryMemberOfTheCrowdStandsOnItsTileAndIsDrawnWhereTheCameraSeesIt) {
  const Crowd crowd = GetParam();
  UseShippedCharacterTemplates();
  auto script = rt::ReadAllText(std::string(QM_SOURCE_DIR) + "/data/loopback/" + crowd.script);
  std::string error;
  // Stops here if the file can't be read, since the script is dereferenced again below for the
  // layout.
  ASSERT_TRUE(script && embedded_->server->LoadGameReplies(*script, &error)) << error;
  ASSERT_NO_FATAL_FAILURE(PlayAsOnScreen());

  QmSquareMgr* square = QmSquareMgr::Get();
  ASSERT_NE(square, nullptr);
  square->_ChannelJoin(0, true);
  // The crowd, the channel's resident and the own player.
  const size_t members = static_cast<size_t>(crowd.count) + 2;
  // Waits on the member count as well as on loading, as the checks below look up every id of the
  // crowd. For a crowd of 20 that means at least 22 players.
  ASSERT_TRUE(RunUntil([&] {
    return LoadingDone() && !square->bSpaceFieldLoading && square->IsChatServerConnecting &&
           square->Players().size() >= members;
  }, 1000000)) << square->Players().size() << " members of " << members;
  EXPECT_GE(square->m_ChannelMaxSize, static_cast<int32_t>(members)) << "the channel takes the whole crowd";
  RunFrames(5);

  rt::Camera* camera = QmCamera::FieldCamera();
  ASSERT_NE(camera, nullptr);
  std::set<const void*> drawn;
  // Taken once, with no frame run afterwards, so the draw list and the positions checked in the
  // loop belong to the same moment.
  for (const rt::DrawItem& item : rt::WorldRenderer::Collect(*camera)) drawn.insert(item.what);
  IQmSpaceAvatars& avatars = SpaceAvatarsSeam().Get();
  const nlohmann::json plaza = nlohmann::json::parse(*script)["plaza"]["crowd"];
  const int step = plaza.value("step", 1);
  const int x0 = plaza["from"][0], y0 = plaza["from"][1], x1 = plaza["to"][0];
  // Both ends of the row count. With x from 4 to 10 and step 2 there are 4 columns, so i = 5 falls
  // in column 1 of row 1: x = 6, y = y0 + 2.
  const int columns = (x1 - x0) / step + 1;
  int inView = 0;
  std::set<QmAvatarId> seen;
  for (int i = 0; i < crowd.count; ++i) {
    const std::string id = "crowd-" + std::to_string(i + 1);
    const QmAvatarId avatar = square->GetRsObjectHandler(id);
    ASSERT_NE(avatar, 0) << id << " has an avatar";
    // The insert fails when two ids share one avatar.
    EXPECT_TRUE(seen.insert(avatar).second) << id << " has an avatar of its own";
    // Standing where the channel put it: the tile of its place in the rows.
    const QmSpaceTile tile = avatars.TileUnder(avatar);
    EXPECT_EQ(tile.x, x0 + (i % columns) * step) << id;
    EXPECT_EQ(tile.y, y0 + (i / columns) * step) << id;
    QmObjectHandler* handler = nullptr;
    for (QmObjectHandler* h : QmObjectHandler::GetHandlers(QmObjectHandler::eDisplay::SquareChar))
      if (avatars.AvatarOf(h) == avatar) handler = h;
    ASSERT_TRUE(handler && handler->CharObj()) << id << " has a body";
    EXPECT_EQ(handler->Titles().CustomChar_NickName, "Guest " + std::to_string(i + 1));
    rt::GameObject* body = handler->CharObj()->GetGameObject();
    ASSERT_TRUE(body->ActiveInHierarchy()) << id;
    const rt::Vector3 at = camera->WorldToViewportPoint(body->GetTransform()->Position());
    // A member on or beyond the edge of the view has passed the checks above but need not be
    // drawn.
    if (at.x <= 0 || at.x >= 1 || at.y <= 0 || at.y >= 1) continue;
    ++inView;
    bool bodyDrawn = false;
    for (rt::Renderer* renderer : body->GetComponentsInChildren<rt::Renderer>(false))
      bodyDrawn = bodyDrawn || drawn.count(renderer) > 0;
    EXPECT_TRUE(bodyDrawn) << id << " stands in view and is drawn";
  }
  // The camera stands on the own avatar, in the middle of the crowd.
  EXPECT_GE(inView, std::min(crowd.count, 20)) << "of " << crowd.count;
}

INSTANTIATE_TEST_SUITE_P(Crowds, PlazaCrowdTest,
                         ::testing::Values(Crowd{"plaza_crowd_20.json", 20}, Crowd{"plaza_crowd_100.json", 100},
                                           Crowd{"plaza_crowd_300.json", 300}),
                         [](const testing::TestParamInfo<Crowd>& info) {
                           // Test names must differ within a suite, so each crowd needs its own
                           // count.
                           return "Of" + std::to_string(info.param.count);
                         });

}  // namespace
