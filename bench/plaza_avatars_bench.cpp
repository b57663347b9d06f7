// A full plaza: a hundred other players walking the routes their clients reported.
// - One frame of them with their pets over a bare 24 x 24 field: the handlers' updates, the walks
//   advancing, the pets walking their routes and the depth sort the walks ask for. Bodies carry
//   no skeletons there (posing and meshing them is measured in characters_bench.cpp).
// - The picture of them on the sample plaza: bodies with the sample character's skeletons,
//   walking, posed, meshed and drawn into a 1280 x 720 picture over the plaza's paving.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bench_bare_bodies.h"
#include "bench_field.h"
#include "bench_sample_bodies.h"
#include "bench_tables.h"
#include "bench_world.h"
#include "build_paths.h"
#include "field_camera_framing.h"
#include "characters/handler/qm_character_bodies.h"
#include "characters/handler/qm_object_handler.h"
#include "characters/qm_characters.h"
#include "context/character/game_feed_avatar.h"
#include "field_ai/qm_pet_ai_ctrl.h"
#include "field_ai/qm_pet_manager.h"
#include "field_ai/qm_pet_neighbours.h"
#include "field/depth/qm_field_depth_checker.h"
#include "field/grid/qm_field_area.h"
#include "field/grid/qm_field_path_finder.h"
#include "field/grid/qm_field_tile_mgr.h"
#include "field/sample/qm_sample_home_field.h"
#include "field/sample/qm_sample_space_fields.h"
#include "foundation/util/qm_game_layers.h"
#include "foundation/util/qm_template_assets.h"
#include "runtime/base/file_io.h"
#include "runtime/base/global_reset.h"
#include "runtime/engine/assets/asset_bundle.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/render/screen_capture.h"
#include "runtime/engine/render/texture.h"
#include "runtime/engine/screen.h"
#include "runtime/engine/templates/asset_refs.h"
#include "runtime/engine/templates/template_data.h"
#include "runtime/engine/time.h"
#include "runtime/sprites/collection_asset.h"
#include "social/qm_space_characters.h"

namespace {

using bench_support::BareBodies;
constexpr int kPlayers = 100;

// Pet handlers as their template makes them: a handler with its pet behaviour.
class BarePetHandlers final : public IQmPetHandlerPool {
 public:
  QmObjectHandler* SpawnPetHandler() override {
    rt::GameObject* go = rt::GameObject::Create("Pet_Handler");
    auto* handler = go->AddComponent<QmObjectHandler>();
    go->AddComponent<QmPetAICtrl>();
    return handler;
  }
  void DespawnPet(QmObjectHandler* handler) override { rt::Object::DestroyImmediate(handler->GetGameObject()); }
};

// A reported route as the route finder writes it.
QmPathSegments Reported(const QmSegmentMap& found) {
  QmPathSegments route;
  for (const auto& [node, run] : found) route.try_emplace(node, run);
  return route;
}

std::string PlayerName(size_t i) { return "player" + std::to_string(i); }

// Players standing on `tiles` in turn, each with the look the channel reported.
std::vector<QmAvatarId> MakePlayers(QmSpaceCharacters& avatars, const std::vector<QmSpaceTile>& tiles,
                                    QmSpacePets* pets) {
  std::vector<QmAvatarId> ids;
  for (size_t i = 0; i < static_cast<size_t>(kPlayers); ++i) {
    QmAvatarSpec spec;
    spec.objectName = PlayerName(i);
    spec.look = std::make_shared<GameFeed_Avatar>();
    spec.look->CI = 33;
    spec.nickname = spec.objectName;
    const QmAvatarId id = avatars.MakeAvatar(spec);
    if (!id) continue;
    const QmSpaceTile tile = tiles[i % tiles.size()];
    avatars.PlaceOnTile(id, tile);
    if (pets) pets->Spawn(spec.objectName, 5, 1, id, tile);
    ids.push_back(id);
  }
  return ids;
}

// Each player walks on to a new walkable tile once the last walk ended, as a move push makes
// it; with pets, each pet follows towards the same tile.
void KeepWalking(QmSpaceCharacters& avatars, const std::vector<QmAvatarId>& ids, int side, bool withPets) {
  IQmFieldPathFinder& finder = FieldPathFinderSeam().Get();
  for (size_t i = 0; i < ids.size(); ++i) {
    QmObjectChar* body = avatars.Handler(ids[i])->CharObj();
    if (body->IsMoveCoroutine) continue;
    const TileCoord at = body->MyCoord();
    const TileCoord to{side - 1 - at.x, (at.y + 11 + static_cast<int32_t>(i % 5)) % side};
    QmSegmentMap found;
    if (finder.FindPath(eQmWalkableKind::CharObject, at, to, found) && found.Count() >= 2)
      avatars.WalkPath(ids[i], Reported(found), 0);
    if (!withPets) continue;
    if (QmPetAICtrl* pet = QmPetManager::Instance()->GetPetAICtrl(PlayerName(i)); pet && !pet->OnPetMoving) {
      QmObjectChar* petBody = pet->PetHandler->CharObj();
      QmSegmentMap petRoute;
      if (petBody && finder.FindPath(eQmWalkableKind::CharObject, petBody->MyCoord(), to, petRoute) &&
          petRoute.Count() >= 2)
        pet->MoveOnSquareByPath(petRoute, 0);
    }
  }
}

void BM_PlazaHundredAvatarsWithPets(benchmark::State& state) {
  constexpr int kSide = 24;
  bench_support::World world;
  rt::Time::SetFixedDeltaTime(1.0f / 60);
  bench_support::BareField field("Field_Square", kSide);
  CharacterBodiesSeam().Install(std::make_shared<BareBodies>());
  PetHandlerPoolSeam().Install(std::make_shared<BarePetHandlers>());

  auto avatars = std::make_shared<QmSpaceCharacters>();
  QmSpacePets pets(avatars);
  std::vector<QmSpaceTile> tiles;
  for (int i = 0; i < kPlayers; ++i) tiles.push_back({i % kSide, (i * 7) % kSide});
  const std::vector<QmAvatarId> ids = MakePlayers(*avatars, tiles, &pets);
  KeepWalking(*avatars, ids, kSide, true);
  for (auto _ : state) {
    state.PauseTiming();
    KeepWalking(*avatars, ids, kSide, true);
    state.ResumeTiming();
    world.Frame();
    QmFieldDepthChecker::UpdateSettingDepth();
  }
  int walking = 0;
  for (QmAvatarId id : ids) walking += avatars->Status(id) == QmAvatarStatus::Move;
  state.counters["avatars"] = static_cast<double>(ids.size());
  state.counters["walking_at_end"] = walking;
  state.counters["pets"] = static_cast<double>(QmPetManager::Instance()->StarPetDic.Count());
  for (QmAvatarId id : ids) avatars->DestroyAvatar(id);
  pets.DespawnAll();
  world.Frame();
  field.Destroy();
  rt::ResetGlobalState();
}
BENCHMARK(BM_PlazaHundredAvatarsWithPets)->Unit(benchmark::kMicrosecond);

// The bodies' stand and walk states, as the animation list names them.
const char* kAnimations =
    "INSERT INTO AnimationLists (AnimName, AnimLoopType, DefaultNextAnim, RndMinTime, RndMaxTime,"
    " RndAnimLists, ExistFrontAnim, ExistBackAnim) VALUES ('stand01', 1, '', 0, 0, NULL, 1, 1),"
    " ('walk01', 1, '', 0, 0, NULL, 1, 1);";

void BM_PlazaPictureHundredAvatars(benchmark::State& state) {
  bench_support::World world;
  rt::Time::SetFixedDeltaTime(1.0f / 60);
  bench_support::OpenTables(kAnimations);
  RegisterGameLayers();
  auto skeletons = std::make_shared<bench_support::SampleSkeletons>();
  std::string error;
  auto bundle = rt::AssetBundle::LoadFromFile(std::string(QM_GAMEDATA_DIR) + "/field", &error);
  auto paving = bundle ? rt::sprites::LoadSpriteCollection(*bundle, QmSampleHome::kCollectionName, &error) : nullptr;
  if (!paving || !skeletons->Load()) {
    state.SkipWithError(("no sample plaza or character: " + error + skeletons->error).c_str());
    return;
  }
  rt::SetTemplateAssetResolver([paving](const rt::AssetRequest& r) -> std::shared_ptr<rt::Object> {
    return r.kind == "SpriteCollection" && r.name == QmSampleHome::kCollectionName ? paving : nullptr;
  });
  auto plaza = std::dynamic_pointer_cast<rt::TemplateAsset>(bundle->LoadAsset(QmSampleSpaces::kPlazaTemplateName));
  if (!plaza) {
    state.SkipWithError("no plaza template");
    return;
  }
  FieldPathFinderSeam().Install(std::make_shared<QmPathfinder2D>());
  // The sample skeletons are in texels; the game's body templates scale them to the field.
  CharacterBodiesSeam().Install(std::make_shared<bench_support::SampleBodies>(skeletons, 0.01f));
  rt::GameObject* root = plaza->Instantiate();
  auto* mgr = root->GetComponent<QmFieldTileMgr>();
  mgr->CalculateStatusByArea(false);
  IQmFieldPathFinder& finder = FieldPathFinderSeam().Get();
  finder.BuildNodeMap(mgr->RealStartCoord, mgr->RealEndCoord, mgr->TileInfos);
  finder.SetWalkables(mgr->TileInfos);
  const int side = mgr->RealEndCoord.x - mgr->RealStartCoord.x;

  std::vector<QmSpaceTile> tiles;
  for (int y = mgr->RealStartCoord.y; y < mgr->RealEndCoord.y; ++y)
    for (int x = mgr->RealStartCoord.x; x < mgr->RealEndCoord.x; ++x)
      if (finder.IsWalkable(eQmWalkableKind::CharObject, {x, y}) && (x * 3 + y * 5) % 4 == 0) tiles.push_back({x, y});
  QmSpaceCharacters avatars;
  const std::vector<QmAvatarId> ids = MakePlayers(avatars, tiles, nullptr);
  KeepWalking(avatars, ids, side, false);
  QmFieldDepthChecker::SettingDepth(static_cast<int32_t>(QmFieldDepthChecker::eSettingDepthOption::Field) |
                                    static_cast<int32_t>(QmFieldDepthChecker::eSettingDepthOption::DynamicObject));

  rt::Screen::SetResolution(1280, 720);
  rt::ResetRenderTargets();
  rt::Camera* cam = testing_support::CameraFramedOnAreas(*mgr, 1.05f);
  rt::GameObject* cameraObject = cam->GetGameObject();
  for (int i = 0; i < 5; ++i) world.Frame();

  for (auto _ : state) {
    state.PauseTiming();
    KeepWalking(avatars, ids, side, false);
    state.ResumeTiming();
    world.Frame();
    QmFieldDepthChecker::UpdateSettingDepth();
    auto shot = rt::ScreenCapture::CaptureCamera(*cam, rt::TextureFormat::RGB24);
    benchmark::DoNotOptimize(shot);
  }
  int walking = 0;
  for (QmAvatarId id : ids) walking += avatars.Status(id) == QmAvatarStatus::Move;
  state.counters["avatars"] = static_cast<double>(ids.size());
  state.counters["walking_at_end"] = walking;
  // QM_BENCH_PICTURE names a file to look at the measured picture.
  if (const char* file = std::getenv("QM_BENCH_PICTURE")) {
    const std::vector<uint8_t> png = rt::ScreenCapture::CaptureCamera(*cam, rt::TextureFormat::RGB24)->EncodeToPNG();
    if (rt::WriteAllBytes(file, png.data(), png.size())) std::fprintf(stderr, "could not write %s\n", file);
  }
  for (QmAvatarId id : ids) avatars.DestroyAvatar(id);
  world.Frame();
  rt::Object::DestroyImmediate(cameraObject);
  rt::Object::DestroyImmediate(root);
  rt::Screen::Reset();
  QmTemplateAssets::Install();
  rt::ResetGlobalState();
}
BENCHMARK(BM_PlazaPictureHundredAvatars)->Unit(benchmark::kMillisecond);

}  // namespace
