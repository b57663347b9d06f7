#include "foundation/util/qm_template_assets.h"

#include <map>
#include <string>

#include "foundation/util/qm_util_resources.h"
#include "runtime/engine/assets/asset.h"
#include "runtime/engine/audio/audio.h"
#include "runtime/engine/render/material.h"
#include "runtime/engine/render/texture.h"
#include "runtime/engine/templates/asset_refs.h"
#include "runtime/sprites/collection_asset.h"
#include "runtime/ui/sprites/atlas_packing.h"
#include "runtime/ui/sprites/ui_atlas.h"
#include "assets/qm_reset_stage.h"

namespace QmTemplateAssets {
namespace {

std::map<std::string, std::shared_ptr<rt::Object>>& Cache() {
  static std::map<std::string, std::shared_ptr<rt::Object>> cache;
  return cache;
}

std::string DefaultBundle(std::string_view kind) {
  if (kind == "UIAtlas") return "sp_ui";
  if (kind == "SkeletonDataAsset") return "Character";
  if (kind == "AudioClip") return "AudioClip";
  if (kind == "Texture2D") return "Sprites_nonAtlas";
  if (kind == "Material") return "raw_Atlas";
  return "None";
}

std::shared_ptr<rt::TextAsset> Bytes(const std::string& path, const std::string& bundle) {
  return std::dynamic_pointer_cast<rt::TextAsset>(QmUtil::ResourcesLoad(path, bundle));
}

// The file as named, else with the kind's usual extension.
std::shared_ptr<rt::TextAsset> BytesOf(const std::string& name, const char* extension, const std::string& bundle) {
  if (auto asset = Bytes(name, bundle)) return asset;
  return Bytes(name + extension, bundle);
}

std::shared_ptr<rt::Texture2D> Picture(const std::string& name, const std::string& bundle) {
  auto bytes = BytesOf(name, ".png", bundle);
  auto texture = bytes ? rt::Texture2D::FromImageWhenRead(bytes, bytes->Bytes()) : nullptr;
  if (texture) texture->SetName(name);
  return texture;
}

std::shared_ptr<rt::Object> Load(std::string_view kind, const std::string& name, const std::string& bundle) {
  if (kind == "UIAtlas") {
    auto png = Bytes(name + ".png", bundle);
    auto records = Bytes(name + ".atlas.json", bundle);
    if (!png || !records) return nullptr;
    auto texture = rt::Texture2D::FromImageWhenRead(png, png->Bytes());
    auto sprites = rt::ui::AtlasRecordsFromJson(records->Text(), nullptr);
    if (!texture || !sprites) return nullptr;
    texture->SetName(name);
    auto atlas = rt::ui::UIAtlas::Create(name);
    atlas->SetTexture(std::move(texture));
    atlas->SetSpriteList(std::move(*sprites));
    return atlas;
  }
  if (kind == "AudioClip") {
    auto wav = BytesOf(name, ".wav", bundle);
    return wav ? rt::AudioClip::FromWav(name, wav->Bytes()) : nullptr;
  }
  if (kind == "SpriteCollection") {
    // "<name>.collection.json" with its pictures "<name>.0.png", "<name>.1.png", ...
    auto record = Bytes(name + ".collection.json", bundle);
    if (!record) return nullptr;
    std::vector<std::shared_ptr<rt::Texture2D>> textures;
    for (int i = 0;; ++i) {
      auto texture = Picture(name + "." + std::to_string(i) + ".png", bundle);
      if (!texture) break;
      textures.push_back(std::move(texture));
    }
    return rt::sprites::SpriteCollectionFromJson(record->Text(), textures, nullptr);
  }
  if (kind == "Texture2D") return Picture(name, bundle);
  if (kind == "Material") {
    // Our material assets are pictures; the material is made around one.
    auto texture = Picture(name, bundle);
    if (!texture) return nullptr;
    auto material = std::make_shared<rt::Material>(rt::Shader::Find(""));
    material->SetName(name);
    material->SetMainTexture(std::move(texture));
    return material;
  }
  const AssetMaker& maker = AssetMakerSeam().Get();
  return maker ? maker(kind, name, bundle) : nullptr;
}

[[maybe_unused]] const bool gInstalled = (Install(), true);

}  // namespace

void Install() { rt::SetTemplateAssetResolver(&Resolve); }

rt::Seam<AssetMaker>& AssetMakerSeam() {
  static rt::Seam<AssetMaker> seam("QmTemplateAssets::AssetMaker");
  return seam;
}
RT_SEAM_AT_START(AssetMakerSeam);

std::shared_ptr<rt::Object> Resolve(const rt::AssetRequest& request) {
  if (request.name.empty()) return nullptr;
  const std::string name(request.name);
  const std::string bundle = request.bundle.empty() ? DefaultBundle(request.kind) : std::string(request.bundle);
  const std::string key = std::string(request.kind) + "|" + bundle + "|" + name;
  auto& cache = Cache();
  if (auto it = cache.find(key); it != cache.end() && it->second->IsAlive()) return it->second;
  std::shared_ptr<rt::Object> made = Load(request.kind, name, bundle);
  if (made) cache[key] = made;
  return made;
}

void ClearCache() { Cache().clear(); }
RT_GLOBAL_RESET(kQmResetStageFoundation, "QmTemplateAssets::ClearCache", &ClearCache)
int CachedCount() { return static_cast<int>(Cache().size()); }

}  // namespace QmTemplateAssets
