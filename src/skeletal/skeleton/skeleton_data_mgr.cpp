/*
 * Reads skeleton descriptions into skeleton data and keeps one entry per asset name in a shared
 * map. LoadByThread registers an entry and lets a routine on the host read it, while MakeLoadInfo
 * reads at once; both go through UpdateThread, which records the outcome in the entry. An entry
 * keeps its name taken until ClearAll, which frees it and invalidates the pointers handed out.
 */
#include "skeletal/skeleton/skeleton_data_mgr.h"

#include <exception>
#include <stdexcept>

#include "skeletal/skeleton/attachment_loader.h"
#include "skeletal/skeleton/skeleton_data_asset.h"
#include "skeletal/skeleton/skeleton_json.h"
#include "runtime/base/global_reset.h"
#include "runtime/engine/component.h"
#include "runtime/sprites/sprite_collection.h"

namespace QmSpine {

RT_GLOBAL_RESET(rt::kResetStageUi + 6, "QmSkeletonDataMgr", [] { QmSkeletonDataMgr::ClearAll(); })

std::map<std::string, std::unique_ptr<QmSkeletonDataMgr::LoadInfo>>& QmSkeletonDataMgr::LoadInfoDic() {
  static std::map<std::string, std::unique_ptr<LoadInfo>> dic;
  return dic;
}

// Holds shared pointers to the collections, so they outlive the asset for as long as the entry
// needs them.
QmSkeletonDataMgr::LoadInfo::LoadInfo(const SkeletonDataAsset& asset)
    : MyName(asset.name), MySpriteCollection(asset.spriteCollection), MySpriteCollectionList(asset.spriteCollectionDataList) {}

void QmSkeletonDataMgr::LoadInfo::UpdateThread() {
  try {
    // Thrown inside the try, so a missing text ends as Failed like any other read error.
    if (!MyReader) throw std::runtime_error("no description to read");
    SpriteCollectionAttachmentLoader loader(MySpriteCollection, MySpriteCollectionList);
    SkeletonJson reader(&loader);
    // A product of 0 would divide by zero, so the reader then keeps its own scale. Otherwise 0.02
    // * 400 = 8 gives a scale of 0.125.
    if (MySpriteCollection && MySpriteCollection->invOrthoSize * MySpriteCollection->halfTargetHeight != 0)
      reader.SetScale(1.0f / (MySpriteCollection->invOrthoSize * MySpriteCollection->halfTargetHeight));
    MySkeletonData = reader.ReadSkeletonDataText(*MyReader, SkeletonData::eDataKind::Normal, "", "");
    Status = eState::Complete;
  } catch (const std::exception& e) {
    Status = eState::Failed;
    ErrorText = e.what();
  }
}

void QmSkeletonDataMgr::ClearAll() {
  SkeletonLoadByThreadCount = 0;
  LoadInfoDic().clear();
}

bool QmSkeletonDataMgr::IsLoadFinished() {
  if (SkeletonLoadByThreadCount <= 0 || LoadInfoDic().empty()) return true;
  // Failed entries count as finished too, so a poller must look at the status to learn the
  // outcome.
  for (const auto& [name, info] : LoadInfoDic())
    if (info->Status == eState::Loading) return false;
  return true;
}

QmSkeletonDataMgr::LoadInfo* QmSkeletonDataMgr::GetLoadInfo(const std::string& name) {
  auto it = LoadInfoDic().find(name);
  return it == LoadInfoDic().end() ? nullptr : it->second.get();
}

bool QmSkeletonDataMgr::LoadByThread(const SkeletonDataAsset* asset, std::optional<std::string> description,
                                     rt::Component* host) {
  if (!asset || !asset->spriteCollection || !host || LoadInfoDic().count(asset->name)) return false;
  auto info = std::make_unique<LoadInfo>(*asset);
  info->MyReader = std::move(description);
  // Registered before the routine starts, because LoadRoutine finds its entry by name.
  LoadInfoDic().emplace(asset->name, std::move(info));
  ++SkeletonLoadByThreadCount;
  host->StartRoutine(LoadRoutine(asset->name));
  return true;
}

// The name is taken by value, so the coroutine owns it across the wait for the next frame.
rt::Routine QmSkeletonDataMgr::LoadRoutine(std::string name) {
  LoadInfo* info = GetLoadInfo(name);
  if (!info || !info->MyReader || info->Status != eState::None) co_return;
  info->Status = eState::Loading;
  info->UpdateThread();
  rt::NextFrame frame;
  co_await frame;
  // ClearAll may have dropped the load meanwhile.
  if (LoadInfo* still = GetLoadInfo(name); still == info) info->MyReader.reset();
}

QmSkeletonDataMgr::LoadInfo* QmSkeletonDataMgr::MakeLoadInfo(const SkeletonDataAsset& asset,
                                                            std::optional<std::string> description) {
  if (LoadInfo* known = GetLoadInfo(asset.name)) return known->Status == eState::Complete ? known : nullptr;
  auto info = std::make_unique<LoadInfo>(asset);
  info->MyReader = std::move(description);
  info->UpdateThread();
  info->MyReader.reset();
  // The raw pointer is taken before the move; the map then owns the entry, whose address stays the
  // same.
  LoadInfo* made = info.get();
  LoadInfoDic().emplace(asset.name, std::move(info));
  return made;
}

}  // namespace QmSpine
