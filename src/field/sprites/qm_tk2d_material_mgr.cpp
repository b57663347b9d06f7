/*
 * Moves linked sprite materials through their load states: None, WaitLoading, Loading, then
 * Complete or Failed, with WaitReLoading for stripped ones. Register starts the trip, either
 * loading on the spot or queueing for RunAsyncLoad, which Update calls before the timed unload.
 * The paths share static tables of the collections seen so far, the waiting queue and the bundle
 * names in flight. CurrentStatus on the record is the gate between them, so it has to change in
 * step with the queue and the installed material. Collections whose link type is Normal are
 * neither loaded nor unloaded here.
 */
#include "field/sprites/qm_tk2d_material_mgr.h"

#include <algorithm>

#include "assets/qm_load_asset.h"
#include "skeletal/sprites/qm_tk2d_collection_links.h"
#include "skeletal/sprites/qm_tk2d_material_services.h"
#include "field/field_reset_stage.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "foundation/util/qm_util_resources.h"
#include "runtime/base/format.h"
#include "runtime/base/global_reset.h"
#include "runtime/engine/assets/asset.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/render/material.h"
#include "runtime/engine/render/texture.h"
#include "ui_base/shared/atlas/qm_ui_atlas_material_mgr.h"

using rt::sprites::SpriteCollectionData;
using eState = QmTk2dMaterialInfo::eState;

namespace {

// Null for an id outside the list and also for a record of another type, so callers test the
// result even inside their own index loops. The negative test comes first because the cast would
// turn -1 into a huge index.
std::shared_ptr<QmTk2dMaterialInfo> RecordAt(SpriteCollectionData& c, int id) {
  if (id < 0 || static_cast<size_t>(id) >= c.MaterialInfo.size()) return nullptr;
  return std::dynamic_pointer_cast<QmTk2dMaterialInfo>(c.MaterialInfo[static_cast<size_t>(id)]);
}

bool BundleMode() {
  const BuildInfo* info = QmLoadAsset::buildinfo();
  return info && info->IsBundleLoad;
}

// Depends on the build, not on the manager's LoadType: a bundle build reports AssetBundle even
// when the load ran at once. Without build info it reports Resources.
QmTk2dMaterialInfo::eLoadType InstalledLoadType() {
  return BundleMode() ? QmTk2dMaterialInfo::eLoadType::AssetBundle : QmTk2dMaterialInfo::eLoadType::Resources;
}

// A linked material is stored as its picture: the material is made around it.
std::shared_ptr<rt::Material> MaterialFrom(const std::shared_ptr<rt::Asset>& asset, const SpriteCollectionData& c,
                                           const std::string& name) {
  // A null asset fails this cast too, so a failed load and an asset of the wrong kind both end as
  // a null material.
  auto* text = dynamic_cast<rt::TextAsset*>(asset.get());
  if (!text) return nullptr;
  auto texture = std::make_shared<rt::Texture2D>(4, 4);
  if (!texture->LoadImage(text->Bytes())) return nullptr;
  return rt::sprites::MakeSpriteMaterial(name, texture, c.ShaderName.empty() ? rt::sprites::kDefaultSpriteShader : c.ShaderName,
                                         c.premultipliedAlpha);
}

void Install(SpriteCollectionData& c, QmTk2dMaterialInfo& info, const std::shared_ptr<rt::Material>& mat) {
  QmTk2dSpriteCollectionLinks::SetLoadedMaterial(c, info.Index, mat, true, InstalledLoadType());
}

// What the collection links ask of the manager, answered from its settings.
class LinksManager final : public IQmTk2dMaterialMgr {
 public:
  // The adapter has no state of its own and reads the statics on each call, so a changed option
  // reaches the links without making a new adapter.
  bool IsAllowUnRegister() const override { return QmTk2dMaterialMgr::IsAllowUnRegister; }
  bool UseLowTexture() const override { return QmTk2dMaterialMgr::UseLowTexture; }
  bool AllowDestroyAssetMaterial() const override { return QmTk2dMaterialMgr::AllowDestroyAssetMaterial; }
  void Register(SpriteCollectionData& c, int materialId, rt::sprites::SpriteMaterialUser& user,
                bool callOnLoaded) override {
    QmTk2dMaterialMgr::Register(c, materialId, user, callOnLoaded);
  }
};

}  // namespace

std::shared_ptr<IQmTk2dMaterialMgr> QmTk2dMaterialMgr::AsLinksManager() { return std::make_shared<LinksManager>(); }

// Makes the component on first use. The result is null once quitting has barred creation, so
// callers check it before using it.
QmTk2dMaterialMgr* QmTk2dMaterialMgr::Get() {
  if (!m_Instance && m_IsAllowMake) {
    auto* object = rt::GameObject::Create("QmTk2dMaterialMgr");
    m_Instance = object->AddComponent<QmTk2dMaterialMgr>();
    rt::Object::DontDestroyOnLoad(object);
  }
  return m_Instance.Get();
}

std::string QmTk2dMaterialMgr::RawBundleName(const std::string& materialName) {
  return QmTk2dSpriteCollectionLinks::RawBundleName(materialName);
}

// Refuses the characters that would make a path of the name: "wall_01" and "a.b" pass, while
// "a/b", "a..b" and an empty name do not.
bool QmTk2dMaterialMgr::IsLoadableName(const std::string& name) {
  return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
         name.find("..") == std::string::npos && name.find(':') == std::string::npos;
}

// Loads and installs within the call. CurrentStatus is left to the caller, because a first load
// and a reload enter from different states; on false nothing was installed.
bool QmTk2dMaterialMgr::LoadNow(SpriteCollectionData& c, QmTk2dMaterialInfo& info) {
  if (!IsLoadableName(info.MaterialName)) return false;
  const std::string bundle = info.MaterialAssetBundleName;
  // The bundle is held for the load and released with it.
  QmUtil::BeginAssetBundle(bundle);
  const auto asset = QmUtil::RawLoad(info.MaterialResourcesPath, bundle);
  QmUtil::EndAssetBundle(bundle);
  const auto mat = MaterialFrom(asset, c, info.MaterialName);
  if (!mat) return false;
  Install(c, info, mat);
  return true;
}

// Notes the collection before any early return, since the unload and reload passes find
// collections only through this table. An entry stays after its collection is gone, which is why
// those passes test the reference.
void QmTk2dMaterialMgr::Register(SpriteCollectionData& c, int materialId, ITk2dMaterialUser& user, bool callOnLoaded) {
  if (!sLoadInfoDic.count(c.GetInstanceID()))
    sLoadInfoDic[c.GetInstanceID()] = {c.Name(), rt::Ref<SpriteCollectionData>(&c)};
  if (MaterialLinkOf(c) == eQmMaterialLinkType::Normal) return;
  // Fetched for its effect as well as the null test: this call fills the record's paths, which
  // LoadNow reads below.
  QmTk2dMaterialInfo* link = QmTk2dSpriteCollectionLinks::GetMaterialLinkInfo(c, materialId);
  const auto info = RecordAt(c, materialId);
  if (!link || !info || info->CurrentStatus != eState::None) return;  // waiting, loading, done or failed
  if (LoadType == eLoadType::Normal) {
    // The result is not needed here, but without the component no Update would run to unload the
    // material later.
    Get();
    if (LoadNow(c, *info)) {
      if (callOnLoaded) user.OnMaterialLoaded(c, *info);
      info->CurrentStatus = eState::Complete;
    } else {
      info->CurrentStatus = eState::Failed;
    }
    return;
  }
  // Leaves before the status changes, so a record refused during shutdown stays None and is not
  // marked as waiting without a queue entry.
  if (!Get()) return;
  info->CurrentStatus = eState::WaitLoading;
  sAsyncLoadWaitInfos.push_back({rt::Ref<SpriteCollectionData>(&c), info, RawBundleName(info->MaterialName)});
}

void QmTk2dMaterialMgr::Update() {
  RunAsyncLoad();
  UnLoadProcess(true);
}

void QmTk2dMaterialMgr::RunAsyncLoad() {
  // Routines run on the component, so without an instance the queue is left as it is.
  if (LoadType != eLoadType::Async || !m_Instance) return;
  while (CurrentAsyncLoadCount < RawAsyncLoadingCount && !sAsyncLoadWaitInfos.empty()) {
    auto& list = sAsyncLoadWaitInfos;
    // Drops entries that no longer need a load before one is picked. The queue holds records
    // weakly, so a freed record shows up here as a failed lock.
    list.erase(std::remove_if(list.begin(), list.end(),
                              [](const QmTk2dMaterialAsyncLoadWaitInfo& w) {
                                const auto info = w.MaterialInfo.lock();
                                if (!info || info->CurrentStatus != eState::WaitLoading) return true;
                                // The material arrived by another way while this entry waited, so
                                // the record is closed as Complete without a second load.
                                if (info->LoadedMaterial) {
                                  info->CurrentStatus = eState::Complete;
                                  return true;
                                }
                                // Every user left before the load began. Going back to None lets a
                                // later Register queue the record again.
                                if (info->IsUserZero()) {
                                  info->CurrentStatus = eState::None;
                                  return true;
                                }
                                return false;
                              }),
               list.end());
    // Takes the oldest entry whose bundle is not in flight. With A loading and the queue at A, B,
    // the pick is B; the second A keeps its place until the first is done.
    auto next = std::find_if(list.begin(), list.end(), [](const QmTk2dMaterialAsyncLoadWaitInfo& w) {
      const auto info = w.MaterialInfo.lock();
      return std::find(sLoadingBundleNames.begin(), sLoadingBundleNames.end(), w.AssetbundleName) ==
                 sLoadingBundleNames.end() &&
             info && !info->LoadedMaterial && info->CurrentStatus == eState::WaitLoading;
    });
    if (next == list.end()) return;  // the rest wait for a bundle being loaded
    // Copied before the erase, which invalidates the iterator.
    QmTk2dMaterialAsyncLoadWaitInfo taken = *next;
    list.erase(next);
    const auto info = taken.MaterialInfo.lock();
    if (taken.Collection && info && !info->LoadedMaterial)
      m_Instance->StartRoutine(LoadRoutine(taken.Collection, info, taken.AssetbundleName));
  }
}

// The arguments are taken by value because the routine outlives the call that starts it:
// references would dangle after the first wait. The shared pointer keeps the record alive until
// the end.
rt::Routine QmTk2dMaterialMgr::LoadRoutine(rt::Ref<SpriteCollectionData> collection,
                                           std::shared_ptr<QmTk2dMaterialInfo> info, std::string bundleName) {
  if (!collection) {
    info->CurrentStatus = eState::Failed;
    co_return;
  }
  info->CurrentStatus = eState::Loading;
  // The count and the bundle name go up together and come down together at the end, on success and
  // on failure alike. A new early exit between them would use up a loading place for good and keep
  // the bundle's other materials waiting.
  ++CurrentAsyncLoadCount;
  sLoadingBundleNames.push_back(bundleName);
  std::shared_ptr<rt::Asset> asset;
  if (IsLoadableName(info->MaterialName)) {
    QmUtil::BeginAssetBundle(bundleName);
    rt::AssetBundleRequestPtr request = QmUtil::RawLoadAsync(info->MaterialName, bundleName);
    if (request) {
      // Polls once a frame, so the collection may be destroyed during this loop.
      while (!request->IsDone()) {
        rt::NextFrame frame;
        co_await frame;
      }
      asset = request->Asset();
    } else {
      asset = QmUtil::RawLoad(info->MaterialResourcesPath, bundleName);
    }
  }
  // The collection is tested again after the waits. A refused name also arrives here, with a null
  // asset, and ends as Failed.
  std::shared_ptr<rt::Material> mat = collection ? MaterialFrom(asset, *collection, info->MaterialName) : nullptr;
  if (mat && collection) {
    // Installed before the users are told, so the material is in place when they are called. If
    // they all left during the load it is still installed, and the timed unload collects it later.
    Install(*collection, *info, mat);
    info->OnMaterialLoaded(*collection);
    info->CurrentStatus = eState::Complete;
  } else {
    info->CurrentStatus = eState::Failed;
  }
  // The same test as around the opening call, so a bundle is closed only if it was opened.
  if (IsLoadableName(info->MaterialName)) QmUtil::EndAssetBundle(bundleName);
  --CurrentAsyncLoadCount;
  sLoadingBundleNames.erase(std::remove(sLoadingBundleNames.begin(), sLoadingBundleNames.end(), bundleName),
                            sLoadingBundleNames.end());
  rt::NextFrame last;
  co_await last;
}

// Releases loaded materials without users. A negative wait turns this off altogether, even for a
// call that skips the waiting time.
void QmTk2dMaterialMgr::UnLoadProcess(bool checkUnloadWaitSeconds) {
  if (UnLoadWaitSeconds < 0) return;
  std::vector<std::string> eachFileBundles, otherBundles;
  bool released = false;
  for (auto& [id, load] : sLoadInfoDic) {
    SpriteCollectionData* c = load.Collection.Get();
    if (!c || MaterialLinkOf(*c) == eQmMaterialLinkType::Normal || c->MaterialInfo.empty()) continue;
    const bool eachFile = MaterialLinkOf(*c) == eQmMaterialLinkType::PathName_EachFile;
    for (size_t i = 0; i < c->MaterialInfo.size(); ++i) {
      const auto info = RecordAt(*c, static_cast<int>(i));
      if (!info || info->CurrentStatus != eState::Complete || !info->IsUserZero() || !info->LoadedMaterial) continue;
      // The time has to exceed the wait: with 1.0, a material unused for exactly 1.0 seconds stays
      // for now.
      if (checkUnloadWaitSeconds && info->UserZeroElapsedSeconds() <= UnLoadWaitSeconds) continue;
      // Back to None, so the next user to register starts a fresh load.
      info->CurrentStatus = eState::None;
      info->DestoryInfo(false, eachFile && AllowDestroyAssetMaterial);
      c->SetMaterialInstance(static_cast<int>(i), nullptr, true);
      auto& names = eachFile ? eachFileBundles : otherBundles;
      if (std::find(names.begin(), names.end(), info->MaterialAssetBundleName) == names.end())
        names.push_back(info->MaterialAssetBundleName);
      released = true;
    }
  }
  if (!released) return;
  // Bundles go only after the whole pass, once per name, so one shared by several released
  // materials is unloaded a single time and after all of them are stripped.
  for (const auto& name : eachFileBundles) QmUtil::UnloadAssetBundle(name, true);
  for (const auto& name : otherBundles) QmUtil::UnloadAssetBundle(name, false);
}

namespace {

bool IsLinked(const SpriteCollectionData* c) {
  return c && MaterialLinkOf(*c) != eQmMaterialLinkType::Normal && !c->MaterialInfo.empty();
}

}  // namespace

// Unlike the timed unload, this also takes materials still in use. It does nothing unless the
// remote option allows it.
rt::Routine QmTk2dMaterialMgr::_ForceUnLoadAll() {
  if (sLoadInfoDic.empty() || UnLoadWaitSeconds < 0 || !AllowMaterialForceUnLoad) co_return;
  // Lives in the routine's frame, so it is held across all the waits below until the routine ends.
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::_ForceUnLoadAll);
  rt::NextFrame next;
  co_await next;
  rt::WaitForEndOfFrame frameEnd;
  co_await frameEnd;
  struct Pair {
    rt::Ref<SpriteCollectionData> collection;
    std::shared_ptr<QmTk2dMaterialInfo> info;
  };
  // The work is listed first because it is spread over frames, and the collection table may change
  // between them.
  std::vector<Pair> pairs;
  for (auto& [id, load] : sLoadInfoDic) {
    SpriteCollectionData* c = load.Collection.Get();
    if (!IsLinked(c)) continue;
    for (size_t i = 0; i < c->MaterialInfo.size(); ++i)
      if (auto info = RecordAt(*c, static_cast<int>(i)); info && info->CurrentStatus == eState::Complete && info->LoadedMaterial)
        pairs.push_back({load.Collection, info});
  }
  // Adding one keeps the divisor below from being zero. 12 materials give 12 / 5 + 1 = 3 a frame,
  // so four batches; 4 materials give 1 a frame.
  const size_t perFrame = pairs.size() / ForceUnLoadDivisionCount + 1;
  std::vector<std::string> eachFileBundles, otherBundles;
  for (size_t n = 0; n < pairs.size(); ++n) {
    SpriteCollectionData* c = pairs[n].collection.Get();
    QmTk2dMaterialInfo& info = *pairs[n].info;
    // A collection gone while the frames passed has nothing left to strip.
    if (c && info.CurrentStatus == eState::Complete) {
      const bool eachFile = MaterialLinkOf(*c) == eQmMaterialLinkType::PathName_EachFile;
      // Keeps Register and the timed unload away from the record until ForceReLoadingAll picks it
      // up.
      info.CurrentStatus = eState::WaitReLoading;
      info.DestoryInfo(true, eachFile && AllowDestroyAssetMaterial);
      auto& names = eachFile ? eachFileBundles : otherBundles;
      if (std::find(names.begin(), names.end(), info.MaterialAssetBundleName) == names.end())
        names.push_back(info.MaterialAssetBundleName);
    }
    if ((n + 1) % perFrame == 0) {
      rt::NextFrame frame;
      co_await frame;
    }
  }
  for (const auto& name : eachFileBundles) QmUtil::UnloadAssetBundle(name, true);
  for (const auto& name : otherBundles) QmUtil::UnloadAssetBundle(name, false);
}

bool QmTk2dMaterialMgr::AnyWaitingReload() {
  for (auto& [id, load] : sLoadInfoDic) {
    SpriteCollectionData* c = load.Collection.Get();
    if (!IsLinked(c)) continue;
    for (size_t i = 0; i < c->MaterialInfo.size(); ++i)
      if (auto info = RecordAt(*c, static_cast<int>(i)); info && info->CurrentStatus == eState::WaitReLoading) return true;
  }
  return false;
}

// Looks for stripped records before starting the routine, so the wait window is not raised for
// nothing. The force-unload option is not consulted: materials stripped before it was turned off
// still come back.
void QmTk2dMaterialMgr::ForceReLoadingAll() {
  if (sLoadInfoDic.empty() || UnLoadWaitSeconds < 0 || !AnyWaitingReload()) return;
  if (QmTk2dMaterialMgr* mgr = Get()) mgr->StartRoutine(ReLoadRoutine());
}

rt::Routine QmTk2dMaterialMgr::ReLoadRoutine() {
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::_ForceReLoadingAll);
  rt::NextFrame next;
  co_await next;
  rt::WaitForEndOfFrame frameEnd;
  co_await frameEnd;
  // No wait happens inside this loop, so the table can be walked directly, without the list the
  // strip makes.
  for (auto& [id, load] : sLoadInfoDic) {
    SpriteCollectionData* c = load.Collection.Get();
    if (!IsLinked(c)) continue;
    for (size_t i = 0; i < c->MaterialInfo.size(); ++i) {
      auto info = RecordAt(*c, static_cast<int>(i));
      if (!info || info->CurrentStatus != eState::WaitReLoading) continue;
      // The users' material objects take the loaded textures back (the links copy them in).
      info->CurrentStatus = LoadNow(*c, *info) ? eState::Complete : eState::Failed;
    }
  }
}

// Background loading needs both a positive limit and assets from bundles; otherwise loads run at
// once. The atlas manager waits two seconds longer: 1 here gives 3 there, while zero or less gives
// 0.
void QmTk2dMaterialMgr::ApplyRemoteOptions(const RemoteOptions& options) {
  UnLoadWaitSeconds = options.rawRemoveSeconds;
  RawAsyncLoadingCount = options.rawAsyncLoadingCount;
  LoadType = options.rawAsyncLoadingCount > 0 && options.assetsFromBundles ? eLoadType::Async : eLoadType::Normal;
  AllowMaterialForceUnLoad = options.allowMaterialForceUnLoad;
  AllowDestroyAssetMaterial = options.allowDestroyAssetMaterial;
  QmUIAtlasMaterialMgr::UnLoadWaitSeconds = UnLoadWaitSeconds > 0 ? UnLoadWaitSeconds + 2 : 0;
}

void QmTk2dMaterialMgr::ClearAll() {
  sLoadInfoDic.clear();
  sAsyncLoadWaitInfos.clear();
  sLoadingBundleNames.clear();
  CurrentAsyncLoadCount = 0;
}

// Bars creation first, so a late Get during shutdown returns null instead of making a new object.
void QmTk2dMaterialMgr::OnApplicationQuit() {
  m_IsAllowMake = false;
  if (m_Instance == this) m_Instance = nullptr;
}

// Creation stays allowed, so a later Get makes a new manager. The comparison keeps another
// component from clearing the current instance.
void QmTk2dMaterialMgr::OnDestroy() {
  if (m_Instance == this) m_Instance = nullptr;
}

// Restores the starting values of the settings and allows creation again, which quitting had
// barred.
void QmTk2dMaterialMgr::Reset() {
  ClearAll();
  m_Instance = nullptr;
  m_IsAllowMake = true;
  AllowMaterialForceUnLoad = false;
  IsAllowUnRegister = true;
  UseLowTexture = false;
  UnLoadWaitSeconds = 1.0f;
  RawAsyncLoadingCount = 3;
  AllowDestroyAssetMaterial = true;
  LoadType = eLoadType::Normal;
}

RT_GLOBAL_RESET(kQmResetStageField, "QmTk2dMaterialMgr", [] { QmTk2dMaterialMgr::Reset(); })
