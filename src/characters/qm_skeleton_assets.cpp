/*
 * Builds a skeleton data asset from a small JSON record that names a description and a sprite
 * collection. The bundle overload of Load wraps its lookups in a Sources and passes that to the
 * other overload, which does the reading and can be given other sources. Make is the entry by kind
 * and leads to the same path. A failed step logs its reason through Fail and gives null, so a
 * caller gets either a completed asset or none.
 */
#include "characters/qm_skeleton_assets.h"

#include <nlohmann/json.hpp>

#include "skeletal/skeleton/skeleton_data_asset.h"
#include "skeletal/skeleton/skeleton_data_mgr.h"
#include "foundation/util/qm_template_assets.h"
#include "foundation/util/qm_util_resources.h"
#include "runtime/engine/assets/asset.h"
#include "runtime/engine/log.h"
#include "runtime/engine/templates/asset_refs.h"
#include "runtime/sprites/sprite_collection.h"

namespace QmSkeletonAssets {
namespace {

std::shared_ptr<rt::TextAsset> Text(const std::string& name, const std::string& bundle) {
  return std::dynamic_pointer_cast<rt::TextAsset>(QmUtil::ResourcesLoad(name, bundle));
}

// Returns nullptr_t so that Load can log and leave in one return statement, whatever pointer type
// it returns.
std::nullptr_t Fail(const std::string& name, const std::string& reason) {
  rt::Debug::LogError("SkeletonDataAsset " + name + ": " + reason);
  return nullptr;
}

}  // namespace

std::shared_ptr<QmSpine::SkeletonDataAsset> Load(const std::string& name, const std::string& bundle) {
  Sources from;
  // The captures are copies, so the Sources does not depend on the caller's strings staying alive.
  from.text = [bundle](const std::string& file) { return Text(file, bundle); };
  from.collection = [bundle, name](const std::string& collection) {
    rt::AssetRequest request{"SpriteCollection", collection, bundle, name};
    return std::dynamic_pointer_cast<rt::sprites::SpriteCollectionData>(QmTemplateAssets::Resolve(request));
  };
  return Load(name, from);
}

std::shared_ptr<QmSpine::SkeletonDataAsset> Load(const std::string& name, const Sources& from) {
  auto recordText = from.text(name + ".skeleton.json");
  if (!recordText) return Fail(name, "no record " + name + ".skeleton.json");
  // With exceptions turned off, malformed text gives a discarded value; that is not an object, so
  // the next check turns it down.
  const nlohmann::json record = nlohmann::json::parse(recordText->Text(), nullptr, false);
  if (!record.is_object() || !record.contains("skeleton") || !record["skeleton"].is_string() ||
      !record.contains("spriteCollection") || !record["spriteCollection"].is_string())
    return Fail(name, "the record names no skeleton or sprite collection");
  const std::string collectionName = record["spriteCollection"].get<std::string>();
  auto collection = from.collection(collectionName);
  if (!collection) return Fail(name, "no sprite collection " + collectionName);
  const std::string skeletonName = record["skeleton"].get<std::string>();
  auto description = from.text(skeletonName);
  if (!description) return Fail(name, "no skeleton description " + skeletonName);

  auto asset = std::make_shared<QmSpine::SkeletonDataAsset>(name);
  asset->spriteCollection = std::move(collection);
  if (record.contains("defaultMix") && record["defaultMix"].is_number())
    asset->defaultMix = record["defaultMix"].get<float>();
  if (record.contains("mixes") && record["mixes"].is_array()) {
    for (const nlohmann::json& mix : record["mixes"]) {
      // The null default makes a missing key fail its type check instead of throwing. The object
      // test comes first because value() throws on anything else.
      if (!mix.is_object() || !mix.value("from", nlohmann::json()).is_string() ||
          !mix.value("to", nlohmann::json()).is_string() || !mix.value("duration", nlohmann::json()).is_number())
        return Fail(name, "a mix needs from, to and duration");
      // Three parallel lists: one index holds the from, to and duration of one mix, so they must
      // grow together.
      asset->fromAnimation.push_back(mix["from"].get<std::string>());
      asset->toAnimation.push_back(mix["to"].get<std::string>());
      asset->duration.push_back(mix["duration"].get<float>());
    }
  }
  // Comes after the collection and mixes are filled in, since the manager is handed the asset
  // itself.
  QmSpine::QmSkeletonDataMgr::LoadInfo* info = QmSpine::QmSkeletonDataMgr::MakeLoadInfo(*asset, description->Text());
  if (!info) return Fail(name, "an earlier read failed");
  if (info->Status != QmSpine::QmSkeletonDataMgr::eState::Complete) return Fail(name, info->ErrorText);
  asset->skeletonData = info->GetSkeletonData();
  return asset;
}

std::shared_ptr<rt::Object> Make(std::string_view kind, const std::string& name, const std::string& bundle) {
  if (kind != kAssetKind) return nullptr;
  return Load(name, bundle);
}

}  // namespace QmSkeletonAssets
