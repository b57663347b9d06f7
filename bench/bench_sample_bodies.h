#pragma once
// The sample character's skeletons (front and back) read from the built "char_sample" bundle,
// and character bodies made over them: posed, meshed and drawn as the game's bodies are. The
// loader that cut the attachments lives as long as the skeletons. The client's tests use these
// too (no test framework here: a failed load says why in `error`).

#include <memory>
#include <string>
#include <vector>

#include "build_paths.h"
#include "characters/handler/qm_character_bodies.h"
#include "characters/qm_characters.h"
#include "skeletal/skeleton/animation_state.h"
#include "skeletal/skeleton/attachment_loader.h"
#include "skeletal/skeleton/skeleton_data_asset.h"
#include "skeletal/skeleton/skeleton_json.h"
#include "skeletal/skeleton/skeleton_renderer.h"
#include "runtime/engine/assets/asset.h"
#include "runtime/engine/assets/asset_bundle.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/render/renderer.h"
#include "runtime/engine/transform.h"
#include "runtime/sprites/collection_asset.h"

namespace bench_support {

struct SampleSkeletons {
  std::string error;
  std::shared_ptr<rt::AssetBundle> bundle;
  std::shared_ptr<rt::sprites::SpriteCollectionData> collection;
  std::unique_ptr<QmSpine::SpriteCollectionAttachmentLoader> loader;
  std::vector<std::shared_ptr<QmSpine::SkeletonDataAsset>> assets;  // front, back

  bool Load() {
    bundle = rt::AssetBundle::LoadFromFile(std::string(QM_GAMEDATA_DIR) + "/char_sample", &error);
    collection = bundle ? rt::sprites::LoadSpriteCollection(*bundle, "CharacterSprites", &error) : nullptr;
    if (!collection) return false;
    loader = std::make_unique<QmSpine::SpriteCollectionAttachmentLoader>(collection);
    for (const char* name : {"Char_Front.json", "Char_Back.json"}) {
      auto text = std::dynamic_pointer_cast<rt::TextAsset>(bundle->LoadAsset(name));
      if (!text) {
        error = std::string("no ") + name;
        return false;
      }
      QmSpine::SkeletonJson reader(loader.get());
      auto asset = std::make_shared<QmSpine::SkeletonDataAsset>(name);
      asset->spriteCollection = collection;
      asset->skeletonData =
          reader.ReadSkeletonDataText(text->Text(), QmSpine::SkeletonData::eDataKind::Normal, "char_sample", "Char");
      assets.push_back(std::move(asset));
    }
    return true;
  }
  const std::shared_ptr<QmSpine::SkeletonDataAsset>& Front() const { return assets[0]; }
};

// Bodies with front and back skeletons (the sample's, or any pair); on the field scaled from the
// skeletons' texels (the game's body templates carry that scale), unscaled in row pictures. Each
// spawn counted, destroyed when returned.
class SampleBodies final : public IQmCharacterBodies {
 public:
  explicit SampleBodies(std::shared_ptr<SampleSkeletons> skeletons, float scale = 1)
      : assets_(skeletons->assets), skeletons_(std::move(skeletons)), scale_(scale) {}
  explicit SampleBodies(std::vector<std::shared_ptr<QmSpine::SkeletonDataAsset>> assets, float scale = 1)
      : assets_(std::move(assets)), scale_(scale) {}
  QmObjectChar* SpawnCharacter(const ICharLook&, bool) override {
    rt::GameObject* go = rt::GameObject::Create("body");
    go->SetActive(false);
    for (size_t i = 0; i < 2; ++i) {
      rt::GameObject* child = rt::GameObject::Create(i == 0 ? "Front" : "Back");
      child->GetTransform()->SetParent(go->GetTransform(), false);
      child->GetTransform()->SetLocalScale({scale_, scale_, 1});
      child->AddComponent<rt::MeshFilter>();
      child->AddComponent<rt::MeshRenderer>();
      child->AddComponent<QmSpine::SkeletonAnimation>()->skeletonDataAsset = assets_[i];
    }
    auto* body = go->AddComponent<QmObjectChar>();
    body->AllowStartAniState = false;
    go->SetActive(true);
    ++spawned;
    return body;
  }
  void DespawnCharacter(QmObjectChar* body) override { rt::Object::DestroyImmediate(body->GetGameObject()); }

  int spawned = 0;

 private:
  std::vector<std::shared_ptr<QmSpine::SkeletonDataAsset>> assets_;
  std::shared_ptr<SampleSkeletons> skeletons_;  // keeps the loader alive
  float scale_;
};

}  // namespace bench_support
