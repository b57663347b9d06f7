#pragma once
// A small field for the characters' moves: a tile grid drawn as text ('.' walks, '#' is
// blocked), the route finder over it, and handlers whose bodies carry the sample character's
// front and back skeletons, so the animation control plays real states. Frames run on the
// virtual clock with fixed steps of 0.02 s.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/bench_sample_bodies.h"
#include "characters/handler/qm_character_bodies.h"
#include "characters/handler/qm_object_handler.h"
#include "characters/qm_characters.h"
#include "context/character/cd_char.h"
#include "context/client_data.h"
#include "context/user/cd_user.h"
#include "context/visit/cd_friend_home.h"
#include "engine_harness.h"
#include "field/grid/qm_field_path_finder.h"
#include "field/grid/qm_field_tile_mgr.h"
#include "gamedata/framework/qm_sqlite_db_mgr.h"
#include "gamedata/framework/qm_sqlite_image_builder.h"
#include "gamedata/items/animation_tables.h"
#include "runtime/base/global_reset.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/time.h"
#include "runtime/engine/transform.h"
#include "src/gamedata_support.h"

namespace character_field {

// Bodies over the sample skeletons, destroyed when returned.
using bench_support::SampleBodies;

class CharacterFieldTest : public ::testing::Test {
 protected:
  static constexpr double kStep = 0.02;

  void SetUp() override {
    rt::Time::SetFixedDeltaTime(static_cast<float>(kStep));
    gamedata_test::ResetFramework();
    using Quenmar::GameData::DBC_AnimationLists;
    DBC_AnimationLists::Clear();
    std::string script =
        Quenmar::GameData::DBC_CreateTableSql(DBC_AnimationLists::TableInfo()) +
        "INSERT INTO AnimationLists (AnimName, AnimLoopType, DefaultNextAnim, RndMinTime, RndMaxTime,"
        " RndAnimLists, ExistFrontAnim, ExistBackAnim) VALUES ('stand01', 1, '', 0, 0, NULL, 1, 1),"
        " ('walk01', 1, '', 0, 0, NULL, 1, 1), ('sitchairstart01', 0, 'sitchairstand01', 0, 0, NULL, 1, 1),"
        " ('sitchairstand01', 1, '', 0, 0, NULL, 1, 1), ('hi01', 0, 'stand01', 0, 0, NULL, 1, 1),"
        " ('stare01', 0, 'stand01', 0, 0, NULL, 1, 1);" +
        ExtraTables();
    ASSERT_TRUE(Quenmar::GameData::QmSqliteDBMgr::Instance()->MakeDefaultDBFile(false, gamedata_test::MakeImage(script)));
    sample_ = std::make_shared<bench_support::SampleSkeletons>();
    ASSERT_TRUE(sample_->Load()) << sample_->error;
    CharacterBodiesSeam().Install(std::make_shared<SampleBodies>(sample_));
    // The player's and the visited friend's looks come from the login's model.
    auto data = std::make_shared<ClientData>();
    data->MyData->IsInit = true;
    data->MyData->Char = std::make_shared<CDChar>();
    data->MyData->Char->SetChar_ID(21);
    data->FriendData = std::make_shared<CDFriendHome>();
    data->FriendData->Char = std::make_shared<CDChar>();
    data->FriendData->Char->SetChar_ID(22);
    ClientData::SetCurrent(data);
    FieldPathFinderSeam().Install(std::make_shared<QmPathfinder2D>());
  }

  void TearDown() override {
    if (root_) rt::Object::DestroyImmediate(root_);
    rt::ResetGlobalState();
    Quenmar::GameData::DBC_AnimationLists::Clear();
    gamedata_test::ResetFramework();
  }

  // More tables and rows for the image (statements).
  virtual std::string ExtraTables() const { return {}; }

  // The field from rows, y = 0 first; the route finder learns its walkable tiles.
  void Field(const std::vector<std::string>& rows) {
    const int32_t height = static_cast<int32_t>(rows.size());
    const int32_t width = static_cast<int32_t>(rows[0].size());
    root_ = rt::GameObject::Create("Field");
    root_->SetActive(false);
    mgr_ = root_->AddComponent<QmFieldTileMgr>();
    mgr_->RealEndCoord = {width, height};
    mgr_->TileInfos.resize(static_cast<size_t>(width * height));
    root_->SetActive(true);
    Paint(rows);
  }
  void Paint(const std::vector<std::string>& rows) {
    const size_t width = rows[0].size();
    for (size_t y = 0; y < rows.size(); ++y)
      for (size_t x = 0; x < width; ++x)
        mgr_->TileInfos[x + y * width].Status = rows[y][x] == '#' ? 0 : Bits(eQmTileStatus::Walkable);
    FieldPathFinderSeam().Get().SetWalkables(mgr_->TileInfos);
  }

  // An active handler of the kind with its body standing on the tile.
  QmObjectHandler* Character(TileCoord at, QmObjectHandler::eDisplay display = QmObjectHandler::eDisplay::Npc,
                             bool unique = false) {
    rt::GameObject* go = rt::GameObject::Create("handler");
    go->SetActive(false);
    auto* h = go->AddComponent<QmObjectHandler>();
    h->DisplayType = display;
    h->DisplayNpcID = 7;
    h->IsUniqueRoomChar = unique;
    h->CustomCharLook = std::make_shared<QmCharLookDefault>(eQmCharKind::Player, 33);
    go->SetActive(true);
    EXPECT_NE(h->CharObj(), nullptr);
    if (h->CharObj()) h->CharObj()->SetPositionByTileCoord(at, false);
    return h;
  }

  void Frames(int n) { harness_.Step(n, kStep); }
  // Frames until the predicate holds (at most `limit`); the number of frames run.
  template <class Pred>
  int FramesUntil(Pred pred, int limit = 600) {
    int n = 0;
    while (!pred() && n < limit) {
      Frames(1);
      ++n;
    }
    return n;
  }

  testing_support::EngineHarness harness_;
  // The sample's bundle, sprites, attachment loader and skeletons (front, back).
  std::shared_ptr<bench_support::SampleSkeletons> sample_;
  rt::GameObject* root_ = nullptr;
  QmFieldTileMgr* mgr_ = nullptr;
};

}  // namespace character_field
