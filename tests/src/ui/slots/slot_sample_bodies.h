#pragma once
// Character bodies over the sample character's front and back skeletons (the char_sample
// bundle), for row pictures that show real drawn avatars and NPCs. Install it as the bodies
// seam after the test's tables are open; the looks' tables need an AnimationLists row for
// "stand01" for the bodies to stand posed.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "characters/handler/qm_character_bodies.h"
#include "characters/qm_characters.h"
#include "characters/skeleton/animation_state.h"
#include "characters/skeleton/attachment_loader.h"
#include "characters/skeleton/skeleton_data_asset.h"
#include "characters/skeleton/skeleton_json.h"
#include "characters/skeleton/skeleton_renderer.h"
#include "runtime/engine/assets/asset.h"
#include "runtime/engine/assets/asset_bundle.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/render/renderer.h"
#include "runtime/engine/transform.h"
#include "runtime/sprites/collection_asset.h"

namespace slots_test {

class SampleSkeletonBodies : public IQmCharacterBodies {
 public:
  // None when the sample bundle cannot be read (the failure is reported).
  static std::shared_ptr<SampleSkeletonBodies> Load() {
    auto made = std::make_shared<SampleSkeletonBodies>();
    std::string error;
    made->bundle_ = rt::AssetBundle::LoadFromFile(std::string(QM_GAMEDATA_DIR) + "/char_sample", &error);
    EXPECT_TRUE(made->bundle_) << error;
    if (!made->bundle_) return nullptr;
    made->collection_ = rt::sprites::LoadSpriteCollection(*made->bundle_, "CharacterSprites", &error);
    EXPECT_TRUE(made->collection_) << error;
    if (!made->collection_) return nullptr;
    made->loader_ = std::make_unique<QmSpine::SpriteCollectionAttachmentLoader>(made->collection_);
    for (const char* name : {"Char_Front.json", "Char_Back.json"}) {
      auto text = std::dynamic_pointer_cast<rt::TextAsset>(made->bundle_->LoadAsset(name));
      EXPECT_TRUE(text) << name;
      if (!text) return nullptr;
      QmSpine::SkeletonJson reader(made->loader_.get());
      auto asset = std::make_shared<QmSpine::SkeletonDataAsset>(name);
      asset->spriteCollection = made->collection_;
      asset->skeletonData =
          reader.ReadSkeletonDataText(text->Text(), QmSpine::SkeletonData::eDataKind::Normal, "char_sample", "Char");
      made->assets_.push_back(asset);
    }
    return made;
  }

  QmObjectChar* SpawnCharacter(const ICharLook&, bool) override {
    rt::GameObject* go = rt::GameObject::Create("body");
    go->SetActive(false);
    for (size_t i = 0; i < 2; ++i) {
      rt::GameObject* child = rt::GameObject::Create(i == 0 ? "Front" : "Back");
      child->GetTransform()->SetParent(go->GetTransform(), false);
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
  std::shared_ptr<rt::AssetBundle> bundle_;
  std::shared_ptr<rt::sprites::SpriteCollectionData> collection_;
  std::unique_ptr<QmSpine::SpriteCollectionAttachmentLoader> loader_;
  std::vector<std::shared_ptr<QmSpine::SkeletonDataAsset>> assets_;
};

// The row that makes the sample skeletons stand.
inline const char* kSampleStandRow =
    "INSERT INTO AnimationLists (AnimName, AnimLoopType, DefaultNextAnim, RndMinTime, RndMaxTime, RndAnimLists,"
    " ExistFrontAnim, ExistBackAnim) VALUES ('stand01', 1, '', 0, 0, NULL, 1, 1);";

}  // namespace slots_test
