// The skeletal runtime's frame costs: one dressed skeleton posed and meshed while two tracks
// crossfade, a crowd of characters sharing one skeleton, and a split skin merged.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "skeletal/skeleton/animation.h"
#include "skeletal/skeleton/animation_state.h"
#include "skeletal/skeleton/skeleton.h"
#include "skeletal/skeleton/skeleton_mesh_build.h"
#include "runtime/engine/render/material.h"

namespace {

using namespace QmSpine;

constexpr int kBones = 60;
// Slot s hangs on bone 1 + s, so this must stay below kBones: the last slot, 39, uses bone 40.
constexpr int kAttachments = 40;

// UpdateOffset() goes after the sizes because it works out the quad's corners from them; a size
// changed later would need another call.
std::shared_ptr<RegionAttachment> Region(const std::string& name, const std::shared_ptr<rt::Material>& material) {
  auto a = std::make_shared<RegionAttachment>(name);
  a->regionOriginalWidth = a->regionOriginalHeight = a->regionWidth = a->regionHeight = 32;
  a->width = a->height = 16;
  a->SetUVs(0, 1, 1, 0, false);
  a->UpdateOffset();
  a->RendererMaterial = material;
  return a;
}

// Builds a one-second animation of 73 timelines: a rotation for each of bones 1 to 59, and a
// translation for the 14 bones whose index is a multiple of 4. The rotation is 0 at both ends and
// peaks at 0.5 s, so it loops without a jump.
std::shared_ptr<Animation> Sway(const std::string& name, float amplitude) {
  std::vector<std::shared_ptr<Timeline>> timelines;
  // Starts at 1, which leaves the root still.
  for (int b = 1; b < kBones; ++b) {
    auto rotate = std::make_shared<RotateTimeline>(3);
    rotate->boneIndex = b;
    rotate->SetFrame(0, 0, 0);
    rotate->SetFrame(1, 0.5f, amplitude);
    rotate->SetFrame(2, 1, 0);
    timelines.push_back(rotate);
    if (b % 4 == 0) {
      auto move = std::make_shared<TranslateTimeline>(2);
      move->boneIndex = b;
      move->SetFrame(0, 0, 0, 0);
      move->SetFrame(1, 1, 1, 2);
      timelines.push_back(move);
    }
  }
  return std::make_shared<Animation>(name, std::move(timelines), 1);
}

// A tree of 60 bones (a spine of 12, four limbs of 12) with 40 region slots over two materials.
std::shared_ptr<SkeletonData> MakeData() {
  // BM_SplitSkinMerged finds this shader by name, so it has to call MakeData() first.
  auto shader = rt::Shader::Register("Bench/Skeleton", {"_MainTex"});
  auto body = std::make_shared<rt::Material>(shader), face = std::make_shared<rt::Material>(shader);
  auto data = std::make_shared<SkeletonData>();
  data->name = "bench";
  data->bones.push_back(std::make_shared<BoneData>("root", nullptr));
  for (int b = 1; b < kBones; ++b) {
    // Bones 1, 13, 25, 37 and 49 hang on the root and start a chain; the others hang on the bone
    // before them. Bone 13 gives 13 % 12 == 1 and so parent 0, bone 14 gives parent 13. A parent
    // is thus in the list before its children.
    auto parent = data->bones[static_cast<size_t>(b % 12 == 1 ? 0 : b - 1)];
    auto bone = std::make_shared<BoneData>("b" + std::to_string(b), parent);
    bone->x = 4;
    bone->length = 4;
    data->bones.push_back(bone);
  }
  auto skin = std::make_shared<Skin>("default");
  for (int s = 0; s < kAttachments; ++s) {
    auto slot = std::make_shared<SlotData>("s" + std::to_string(s), data->bones[static_cast<size_t>(1 + s)]);
    slot->attachmentName = "a" + std::to_string(s);
    data->slots.push_back(slot);
    // Slots 0 to 29 use one material and 30 to 39 the other, so the material changes once along
    // the slot order.
    skin->RegionAttachments.push_back({s, slot->attachmentName, Region(slot->attachmentName, s < 30 ? body : face)});
  }
  data->skins.push_back(skin);
  data->animations = {Sway("idle01", 20), Sway("walk01", -35)};
  data->GetInst(nullptr);
  return data;
}

// One instance on screen: the skeleton data and the mix times are shared between characters, while
// the pose, the track state and the mesh are its own.
struct Character {
  explicit Character(const std::shared_ptr<SkeletonData>& data, const std::shared_ptr<AnimationStateData>& mixes)
      : skeleton(data), state(mixes) {
    skeleton.SetToSetupPose();
    state.SetAnimation(0, "idle01", true);
  }
  // The order matters: time advances, the tracks write the bones' local pose, world transforms are
  // derived from it, and the mesh is built from those. Building earlier would mesh the previous
  // frame's pose.
  void Frame(float delta) {
    state.Update(delta);
    state.Apply(skeleton);
    skeleton.UpdateWorldTransform();
    mesh.Build(skeleton, nullptr, nullptr);
  }
  Skeleton skeleton;
  AnimationState state;
  SkeletonMeshBuild mesh;
};

// A mix time holds for one direction, so both are set for tracks that switch back and forth.
std::shared_ptr<AnimationStateData> Mixes(const std::shared_ptr<SkeletonData>& data) {
  auto mixes = std::make_shared<AnimationStateData>(data);
  mixes->SetMix("idle01", "walk01", 0.4f);
  mixes->SetMix("walk01", "idle01", 0.4f);
  return mixes;
}

// Goal: under 10 us a frame.
void BM_SkeletonPoseAndMeshWhileCrossfading(benchmark::State& state) {
  auto data = MakeData();
  Character c(data, Mixes(data));
  c.state.SetAnimation(1, "walk01", true);
  // 18 frames of 1/60 s are 0.3 s, shorter than the 0.4 s mix, so a fade is still running when the
  // next switch comes. Frame 18 switches to walk01 (18 % 36 is 18), frame 36 back to idle01.
  int frame = 0;
  for (auto _ : state) {
    // Switch the base track every 0.3 s so a crossfade is always running on top of track 1.
    if (++frame % 18 == 0) c.state.SetAnimation(0, frame % 36 == 0 ? "idle01" : "walk01", true);
    c.Frame(1 / 60.0f);
    benchmark::DoNotOptimize(c.mesh.vertices.data());
  }
}
BENCHMARK(BM_SkeletonPoseAndMeshWhileCrossfading);

// Goal: 200 characters under 2 ms a frame.
void BM_TwoHundredCharactersAFrame(benchmark::State& state) {
  auto data = MakeData();
  auto mixes = Mixes(data);
  std::vector<std::unique_ptr<Character>> crowd;
  for (int i = 0; i < 200; ++i) {
    crowd.push_back(std::make_unique<Character>(data, mixes));
    // Spreads the crowd over the one-second loop: character 100 starts 1.3 s in, which is 0.3 s
    // into its second pass.
    crowd.back()->state.Update(0.013f * static_cast<float>(i));
  }
  // One iteration is the whole crowd, so 2 ms a frame means 10 us a character.
  for (auto _ : state) {
    for (auto& c : crowd) c->Frame(1 / 60.0f);
    benchmark::DoNotOptimize(crowd.back()->mesh.vertices.data());
  }
}
BENCHMARK(BM_TwoHundredCharactersAFrame)->Unit(benchmark::kMicrosecond);

// Goal: under 200 us for one split skin of 40 attachments and deformations of 2 animations.
void BM_SplitSkinMerged(benchmark::State& state) {
  auto data = MakeData();
  data->DataKind = SkeletonData::eDataKind::SplitSkin;
  auto shader = rt::Shader::Find("Bench/Skeleton");
  auto material = std::make_shared<rt::Material>(shader);
  auto asset = std::make_shared<QmSkeletonSplitSkinData>();
  asset->skin = std::make_shared<Skin>("cloth_01");
  // The entry is keyed by the slot's attachment name, such as a0, while the region itself is named
  // c0, the name the deformation timelines below use.
  for (int s = 0; s < kAttachments; ++s)
    asset->skin->RegionAttachments.push_back({s, "a" + std::to_string(s), Region("c" + std::to_string(s), material)});
  for (const char* animation : {"idle01", "walk01"})
    for (int s = 0; s < 4; ++s) {
      auto ffd = std::make_shared<FFDTimeline>(2, "cloth_01");
      ffd->slotIndex = s;
      ffd->attachmentName = "c" + std::to_string(s);
      ffd->setFrame(0, 0, std::vector<float>(16, 0));
      ffd->setFrame(1, 1, std::vector<float>(16, 1));
      asset->ffdList.push_back({animation, ffd});
    }
  data->allSkinNames = {"cloth_01", "default"};
  // Ignores both names and hands out the same prepared asset, so no loading is timed.
  const SkeletonData::SplitSkinSource source = [&](const std::string&, const std::string&) { return asset; };
  for (auto _ : state) {
    data->MakeSplitSkin(nullptr, "cloth_01", source);
    benchmark::DoNotOptimize(data->FindSkin("cloth_01"));
    // The merge is undone with the clock stopped, so that each iteration starts from unmerged
    // data.
    state.PauseTiming();
    data->ClearSplitInfo();
    for (auto& a : data->animations) a->ArrayToDic();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SplitSkinMerged)->Unit(benchmark::kMicrosecond);

}  // namespace
