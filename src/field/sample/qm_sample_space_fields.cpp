/*
 * Builds two ready-made fields, a plaza and a guild square, and paints the pictures they use. Each
 * public author function fills a SpaceSpec and hands it to the shared Author, which sets up the
 * grid, opens the floor for walking and then hangs one zone with its floor, benches and exit signs
 * under a new root. Pictures and fields meet only through the picture names, so a name in a spec
 * has to match one that DrawPictures gives out. When a step fails, the half-built root is
 * destroyed and null is returned.
 */
#include "field/sample/qm_sample_space_fields.h"

#include <algorithm>
#include <cmath>

#include "field/grid/qm_field_tile_mgr.h"
#include "field/grid/qm_field_zone.h"
#include "field/placement/qm_field_shared_object.h"
#include "field/sample/qm_sample_field_parts.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/layers.h"
#include "runtime/engine/transform.h"

namespace QmSampleSpaces {
namespace {

using QmSampleField::kTileTexels;
using QmSampleField::Paint;
using QmSampleField::Shade;
using rt::Color32;
using Action = QmFieldActionCtrl::eActionType;

// Cobbles in offset rows, each a little lighter or darker.
rt::PixelImage Paving() {
  return Paint(kTileTexels, kTileTexels, [](float x, float y) {
    const float row = static_cast<float>(kTileTexels) / 3;
    const int r = static_cast<int>(y / row);
    // The middle row slides by half a cobble, so its joints fall between those of its neighbours
    // and the tile edge cuts a cobble in two.
    const float shifted = x + (r % 2 ? row / 2 : 0);
    const bool joint = std::fmod(y, row) < 1.5f || std::fmod(shifted, row) < 1.5f;
    if (joint) return Color32(128, 118, 104, 255);
    // Since 7 leaves remainder 1 and r * 3 leaves 0 when divided by 3, the tone follows the
    // column. In the shifted row the left half cobble is column 0 (0 + 3 = 3) and the right one
    // column 3 (21 + 3 = 24). Both leave 0, so the halves match where two tiles meet.
    const int cell = static_cast<int>(shifted / row) * 7 + r * 3;
    return Shade(Color32(206, 190, 160, 255), 0.9f + 0.05f * static_cast<float>(cell % 3));
  });
}

// A deep carpet with a border pattern of small diamonds.
rt::PixelImage Carpet() {
  return Paint(kTileTexels, kTileTexels, [](float x, float y) {
    const float cx = std::fabs(x - kTileTexels / 2.0f), cy = std::fabs(y - kTileTexels / 2.0f);
    // Adding the two distances from the centre, instead of taking their hypotenuse, makes the
    // shape a diamond and not a disc.
    if (cx + cy < 9) return Color32(230, 196, 92, 255);
    const float weave = 0.95f + 0.05f * std::sin((x + y) * 0.9f);
    return Shade(Color32(70, 96, 150, 255), weave);
  });
}

// A wooden bench seen from above: slats on two dark legs' shadows.
rt::PixelImage Bench() {
  return Paint(2 * kTileTexels, kTileTexels, [](float x, float y) {
    // The picture is two tiles wide and one high, like the 2 x 1 footprint Author gives a bench;
    // the clear margin keeps the slats off the tile edges.
    if (y < 10 || y > kTileTexels - 10 || x < 6 || x > 2 * kTileTexels - 6) return Color32(0, 0, 0, 0);
    if (std::fmod(y - 10, 13.0f) < 2) return Color32(96, 60, 34, 255);
    return Shade(Color32(176, 118, 70, 255), 0.94f + 0.06f * std::sin(x * 0.3f));
  });
}

// A signpost: a round board on a post, green for home and blue for the guild square.
rt::PixelImage Sign(Color32 board) {
  return Paint(kTileTexels, kTileTexels, [board](float x, float y) {
    const float c = kTileTexels / 2.0f;
    const float d = std::hypot(x - c, y - c);
    // The board is tested before the post, so the post shows only from 22 texels outwards. The
    // ring between 19 and 22 is the darker rim.
    if (d < 22) return d > 19 ? Shade(board, 0.6f) : board;
    if (std::fabs(x - c) < 3 && y > c) return Color32(110, 80, 50, 255);
    return Color32(0, 0, 0, 0);
  });
}

// The tile is the lower-x one of the two a bench covers; the second seat goes on x + 1.
struct BenchSpec {
  const char* name;
  TileCoord tile;
};
struct ExitSpec {
  const char* name;
  const char* picture;
  TileCoord tile;
  Action action;
};
// The floor runs from {0, 0} to floorEnd inclusive, so {23, 23} means 24 x 24 tiles. The order of
// the benches matters, because seats are numbered along it.
struct SpaceSpec {
  const char* templateName;
  int32_t fieldId;
  TileCoord floorEnd;
  const char* floorPicture;
  std::vector<BenchSpec> benches;
  std::vector<ExitSpec> exits;
};

rt::GameObject* Author(const SpaceSpec& spec, const std::shared_ptr<rt::sprites::SpriteCollectionData>& collection,
                       std::string* error) {
  auto* root = rt::GameObject::Create(spec.templateName);
  // The clamp turns a negative lookup result into layer 0, so a missing layer name does not stop
  // the build.
  const int fieldLayer = std::max(0, rt::LayerMask::NameToLayer("Field"));
  root->SetLayer(fieldLayer);
  // The root stays inactive until the manager has its id, bounds, zoom settings and grid, so it is
  // not switched on half configured.
  root->SetActive(false);
  auto* mgr = root->AddComponent<QmFieldTileMgr>();
  mgr->FieldID = spec.fieldId;
  // The grid reaches beyond the floor on each side: a floor ending at 23 gives a grid from -2 to
  // 26.
  const TileCoord gridStart{-2, -2}, gridEnd{spec.floorEnd.x + 3, spec.floorEnd.y + 3};
  mgr->EditStartCoord = gridStart;
  mgr->EditEndCoord = gridEnd;
  mgr->Field_Zoomfactor = 1.0f;
  mgr->Field_ZoomLimit = {0.5f, 1.6f};
  mgr->Field_ZoomBuffer = {0.1f, 0.1f};
  // Used where Author finds the fault itself. AddArea and AddScenery receive the error string
  // directly, so their failures below only need the root destroyed.
  auto fail = [&](const std::string& why) -> rt::GameObject* {
    QmSampleField::Fail(error, why);
    rt::Object::DestroyImmediate(root);
    return nullptr;
  };
  if (!mgr->SettingRealArea(gridStart, gridEnd)) return fail("the grid is empty");
  root->SetActive(true);
  // Block the whole grid first and open the floor second; the other way round the floor would be
  // blocked again. The end corner here is exclusive, hence the + 1 on the inclusive floorEnd.
  mgr->SettingWalkable(false, gridStart, gridEnd);
  mgr->SettingWalkable(true, {0, 0}, {spec.floorEnd.x + 1, spec.floorEnd.y + 1});
  mgr->CalculateStatusByBase();

  rt::Transform* top = root->GetTransform();
  auto* zone = QmSampleField::Child(top, "Zone_1", fieldLayer)->AddComponent<QmFieldZone>();
  zone->ZoneID = 1;
  // Nobody owns the space: its one zone is open from the start.
  zone->PresetState = eQmZoneState::Opened;
  zone->CurrentState = eQmZoneState::Opened;
  if (!QmSampleField::AddArea(*mgr, {eQmFieldAreaKind::Floor, {0, 0}, spec.floorEnd, spec.floorPicture},
                              zone->GetTransform(), collection, error)) {
    rt::Object::DestroyImmediate(root);
    return nullptr;
  }
  // Runs on across the benches instead of restarting at each one. Braced initialisers are
  // evaluated left to right, so the first bench gets 1 and 2, the second 3 and 4, and the plaza's
  // four benches end at 8. Inserting a bench renumbers the seats after it.
  int32_t seatIndex = 0;
  for (const BenchSpec& bench : spec.benches) {
    const std::vector<QmSampleField::SpotSpec> seats = {
        {"Seat_1", Action::TargetToAttach, "sitchairstart01", bench.tile, ++seatIndex},
        {"Seat_2", Action::TargetToAttach, "sitchairstart01", TileCoord{bench.tile.x + 1, bench.tile.y}, ++seatIndex}};
    auto made = QmSampleField::AddScenery(*mgr, zone->GetTransform(), collection, fieldLayer, bench.name, "space_bench",
                                          bench.tile, 2, 1, seats,
                                          [](rt::GameObject* go) { return go->AddComponent<QmFieldSharedObject>(); },
                                          error);
    if (!made) {
      rt::Object::DestroyImmediate(root);
      return nullptr;
    }
  }
  // A sign is shared scenery too: a tap walks the own character to it and its spot leads away.
  for (const ExitSpec& exit : spec.exits) {
    // An exit names no tile for its spot and passes index 0, so it takes no number from the seat
    // count.
    auto made = QmSampleField::AddScenery(*mgr, zone->GetTransform(), collection, fieldLayer, exit.name, exit.picture,
                                          exit.tile, 1, 1, {{"Exit", exit.action, "", std::nullopt, 0}},
                                          [](rt::GameObject* go) { return go->AddComponent<QmFieldSharedObject>(); },
                                          error);
    if (!made) {
      rt::Object::DestroyImmediate(root);
      return nullptr;
    }
  }
  QmSampleField::AddScrollMarkers(*mgr, top, fieldLayer);
  mgr->RecollectAreas();
  mgr->CollectChildZones();
  return root;
}

}  // namespace

// Author and the two specs refer to these pictures by string, so renaming one means changing both
// places.
std::vector<rt::sprites::CollectionImage> DrawPictures() {
  return {{"space_paving", Paving(), {0, 0}},
          {"space_carpet", Carpet(), {0, 0}},
          {"space_bench", Bench(), {0, 0}},
          {"space_sign_home", Sign(Color32(90, 170, 100, 255)), {0, 0}},
          {"space_sign_guild", Sign(Color32(80, 120, 200, 255)), {0, 0}}};
}

rt::GameObject* AuthorPlaza(const std::shared_ptr<rt::sprites::SpriteCollectionData>& collection, std::string* error) {
  const SpaceSpec plaza{kPlazaTemplateName,
                        kPlazaFieldId,
                        kPlazaFloorEnd,
                        "space_paving",
                        {{"Bench_1", kPlazaBenchTile}, {"Bench_2", {16, 17}}, {"Bench_3", {6, 5}}, {"Bench_4", {16, 5}}},
                        {{"Exit_Home", "space_sign_home", {1, 22}, Action::GoHome},
                         {"Exit_Guild", "space_sign_guild", {22, 1}, Action::GoAssociation}}};
  return Author(plaza, collection, error);
}

// Goes through the same steps as the plaza with a smaller floor; its two benches give seats 1 to
// 4, and its one exit leads home.
rt::GameObject* AuthorGuildSquare(const std::shared_ptr<rt::sprites::SpriteCollectionData>& collection,
                                  std::string* error) {
  const SpaceSpec square{kGuildSquareTemplateName,
                         kGuildSquareFieldId,
                         kGuildSquareFloorEnd,
                         "space_carpet",
                         {{"Bench_1", {3, 11}}, {"Bench_2", {10, 11}}},
                         {{"Exit_Home", "space_sign_home", {1, 14}, Action::GoHome}}};
  return Author(square, collection, error);
}

}  // namespace QmSampleSpaces
