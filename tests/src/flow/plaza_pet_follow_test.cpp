// The own pet in the plaza of the running client: the sample player's avatar walks away over the
// plaza's floor as a tap sends it, and back, and each time its pet comes after it.

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string>

#include "characters/handler/qm_object_handler.h"
#include "characters/movement/qm_character_movement.h"
#include "characters/qm_characters.h"
#include "field/grid/qm_field_tile_mgr.h"
#include "field/placement/object_manager.h"
#include "field/sample/qm_sample_space_fields.h"
#include "field_ai/qm_pet_ai_ctrl.h"
#include "field_ai/qm_pet_manager.h"
#include "field_flow_support.h"
#include "../flow_fixture.h"
#include "runtime/engine/time.h"
#include "social/qm_square_mgr.h"
#include "ui_base/framework/common/qm_ui_framework_presenter.h"
#include "../flow_windows_support.h"

namespace {

int Chebyshev(TileCoord a, TileCoord b) { return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y)); }

class PlazaPetFollowTest : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    UseShippedCharacterTemplates();
    UiPresenterSeam().Install(std::make_shared<flow_windows::OkPresenter>());
  }
  bool InPlaza() {
    QmFieldTileMgr* tiles = QmFieldTileMgr::Get();
    QmSquareMgr* square = QmSquareMgr::Get();
    ObjectManager* registry = ObjectManager::instance();
    return tiles && tiles->FieldID == QmSampleSpaces::kPlazaFieldId && square && !square->bSpaceFieldLoading &&
           registry && registry->isSquare() && LoadingDone();
  }
};

// The plaza at both frame paces of the client (the low-spec 30 and the high-spec 60 frames a
// second): the avatar sent twelve tiles away and back walks as fast at either pace, and after
// every walk, a short one too, its pet stands a few tiles from it once it has stopped.
TEST_F(PlazaPetFollowTest, TheOwnPetComesAfterItsOwnerWalkingAwayAndBackAtEitherFramePace) {
  Begin();
  ASSERT_TRUE(RunUntilStatus(eQmGameStatus::Playing)) << testing::PrintToString(Statuses());
  QmSquareMgr::Get()->_ChannelJoin(0, true);
  ASSERT_TRUE(RunUntil([&] { return InPlaza(); }, 100000));
  RunFrames(60);
  QmObjectHandler* owner = QmObjectHandler::UniqueRoomCharHandler();
  ASSERT_TRUE(owner && owner->CharObj());
  QmPetAICtrl* pet = QmPetManager::MyPetAICtrl();
  ASSERT_TRUE(pet && pet->PetHandler && pet->PetHandler->CharObj()) << "the sample player walks her pet";
  QmObjectChar* ownerBody = owner->CharObj();
  QmObjectChar* petBody = pet->PetHandler->CharObj();
  QmFieldTileMgr* tiles = QmFieldTileMgr::Get();
  const TileCoord start = ownerBody->MyCoord();
  const auto walkableNear = [&](int dx, TileCoord& found) {
    const TileCoord around{start.x + dx, start.y};
    return tiles->GetNearWalkableTileCoord(eQmWalkableKind::CharObject, around, around, 0, 2, found, 0);
  };
  TileCoord away, near, behind;
  ASSERT_TRUE(walkableNear(12, away) && walkableNear(9, near) && walkableNear(-3, behind));
  struct Walk {
    TileCoord from, to;
    bool petBehind;  // the pet starts three tiles behind the owner, else beside it
  };
  // The short walk ends before the check a second after its start.
  const Walk walks[] = {{start, away, false}, {away, start, false}, {start, near, true}};
  struct Pace {
    int fps;
    float walkSeconds[2];
  } paces[] = {{60, {}}, {30, {}}};
  for (Pace& pace : paces) {
    const auto frame = [&] { harness_.Step(1, 1.0 / pace.fps); };
    for (size_t w = 0; w < std::size(walks); ++w) {
      const Walk& walk = walks[w];
      SCOPED_TRACE(testing::Message() << pace.fps << " fps, walk to " << walk.to.x << "," << walk.to.y);
      ownerBody->SetPositionByTileCoord(walk.from, false);
      if (walk.petBehind) {
        petBody->SetPositionByTileCoord(behind, false);
      } else {
        pet->InitPostion();
      }
      frame();
      ASSERT_EQ(owner->Movement().Move(walk.to, nullptr, 0), QmCharacterMovement::MoveByPath);
      const float began = rt::Time::Time();
      for (int f = 0; f < pace.fps * 10 && ownerBody->MyCoord() != walk.to; ++f) frame();
      ASSERT_EQ(ownerBody->MyCoord(), walk.to);
      if (w < 2) pace.walkSeconds[w] = rt::Time::Time() - began;
      for (int f = 0; f < pace.fps * 4; ++f) frame();
      const TileCoord at = petBody->MyCoord();
      EXPECT_LE(Chebyshev(at, walk.to), 6) << "the pet stands at " << at.x << "," << at.y;
      EXPECT_FALSE(pet->OnPetMoving);
    }
  }
  for (int w = 0; w < 2; ++w) EXPECT_NEAR(paces[1].walkSeconds[w], paces[0].walkSeconds[w], 0.1) << "walk " << w;
}

}  // namespace
