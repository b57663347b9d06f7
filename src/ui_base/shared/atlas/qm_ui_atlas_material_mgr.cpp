/*
 * Counts the users of each atlas and ties the atlas's material to that count. Register finds the
 * record by the atlas's instance ID, adds a user, loads the picture if no material is held and
 * puts the material on the atlas. UnRegister takes the user away and, at zero, strips the atlas
 * and may queue the record, which Update later frees. Records, queue and failed-load set are
 * static; the component instance is there to receive Update.
 */
#include "ui_base/shared/atlas/qm_ui_atlas_material_mgr.h"

#include <unordered_map>
#include <vector>

#include "foundation/util/qm_util_resources.h"
#include "runtime/base/clock.h"
#include "runtime/engine/application.h"
#include "runtime/engine/assets/asset.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/render/material.h"
#include "runtime/engine/render/texture.h"
#include "runtime/ui/sprites/ui_atlas.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "assets/qm_load_asset.h"
#include "ui_base/shared/atlas/qm_ui_atlas_manager.h"
#include "ui_base/shared/qm_ui_game_status.h"
#include "assets/qm_reset_stage.h"

namespace {

QmUIAtlasMaterialMgr* gInstance = nullptr;
bool gAllowMake = true;

struct AtlasRecord {
  rt::Ref<rt::ui::UIAtlas> atlas;
  std::shared_ptr<QmUIAtlasMaterialInfo> info;
};
std::unordered_map<int, AtlasRecord>& Records() {
  static std::unordered_map<int, AtlasRecord> records;
  return records;
}

// The engine's "don't save, not editable, not unloaded as unused" flags.
constexpr int kHideFlagsKeep = 60;

// "UI/Icons/Main" gives "Main", a path without a slash comes back whole, and one that ends in a
// slash gives an empty string.
std::string LastElement(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Absent build info counts as not being in bundle mode.
bool BundleMode() {
  const BuildInfo* info = QmLoadAsset::buildinfo();
  return info != nullptr && info->IsBundleLoad;
}

void DestroyTextureProperty(rt::Material& m, const char* name) {
  if (!m.HasProperty(name)) return;
  // The local pointer keeps the texture object alive through the destroy call; the property is
  // then cleared so the material no longer refers to it.
  std::shared_ptr<rt::Texture> tex = m.GetTexture(name);
  if (tex) rt::Object::DestroyImmediate(tex.get(), true);
  m.SetTexture(name, nullptr);
}

}  // namespace

// ---- the record ----

QmUIAtlasMaterialInfo::QmUIAtlasMaterialInfo() : UserZeroTime(rt::Clock::Current()->UtcNow()) {}

float QmUIAtlasMaterialInfo::UserZeroElapsedSeconds() const {
  return static_cast<float>((rt::Clock::Current()->UtcNow() - UserZeroTime).TotalSeconds());
}

// A surplus call at zero is ignored, so the count never goes negative. Only the step from 1 to 0
// stamps the time: with two users, the first call leaves it alone and the second starts the wait.
void QmUIAtlasMaterialInfo::UnRegister() {
  if (m_UserCount <= 0) return;
  if (--m_UserCount == 0) UserZeroTime = rt::Clock::Current()->UtcNow();
}

void QmUIAtlasMaterialInfo::UnloadAsset() { LoadedMaterial.reset(); }

void QmUIAtlasMaterialInfo::DestoryInfo() {
  if (!LoadedMaterial) return;
  if (LoadType == eLoadType::AssetBundle) {
    DestroyTextureProperty(*LoadedMaterial, "_MainTex");
    DestroyTextureProperty(*LoadedMaterial, "_MaskTex");
    rt::Object::DestroyImmediate(LoadedMaterial.get(), true);
  } else {
    // Built-in resources are shared with the loader's cache: let go of them, the unused-asset
    // sweep frees them.
    LoadedMaterial->SetTexture("_MainTex", nullptr);
    LoadedMaterial->SetTexture("_MaskTex", nullptr);
  }
  // The record and its count outlive the material; the empty pointer is what lets LoadMaterial
  // load again for the next user.
  LoadedMaterial.reset();
}

// ---- the manager ----

QmUIAtlasMaterialMgr* QmUIAtlasMaterialMgr::Get() {
  // An existing instance is returned even while quitting; only the making of a new one is barred.
  if (gInstance || !gAllowMake || rt::Application::IsQuitting()) return gInstance;
  rt::GameObject* go = rt::GameObject::Create("QmUIAtlasMaterialMgr");
  if (!go) return nullptr;
  rt::Object::DontDestroyOnLoad(go);
  gInstance = go->AddComponent<QmUIAtlasMaterialMgr>();
  return gInstance;
}

bool QmUIAtlasMaterialMgr::IsInstancing() { return gInstance != nullptr; }

std::map<std::string, std::shared_ptr<QmUIAtlasMaterialInfo>>& QmUIAtlasMaterialMgr::ZeroUserInfoDic() {
  static std::map<std::string, std::shared_ptr<QmUIAtlasMaterialInfo>> dic;
  return dic;
}

std::set<std::string>& QmUIAtlasMaterialMgr::LoadFailHashSet() {
  static std::set<std::string> set;
  return set;
}

void QmUIAtlasMaterialMgr::SetMaterialInfo(rt::ui::UIAtlas* atlas, std::shared_ptr<QmUIAtlasMaterialInfo> info) {
  if (!atlas) return;
  if (!info) Records().erase(atlas->GetInstanceID());
  else Records()[atlas->GetInstanceID()] = AtlasRecord{atlas, std::move(info)};
}

std::shared_ptr<QmUIAtlasMaterialInfo> QmUIAtlasMaterialMgr::MaterialInfo(const rt::ui::UIAtlas* atlas) {
  if (!atlas) return nullptr;
  auto it = Records().find(atlas->GetInstanceID());
  // The ID alone is not enough: the stored reference must still lead to this very atlas, or a
  // record left by a destroyed one could answer for another.
  if (it == Records().end() || it->second.atlas.Get() != atlas) return nullptr;
  return it->second.info;
}

namespace {

void RegisterPlain(rt::ui::UIAtlas* atlas) {
  std::shared_ptr<QmUIAtlasMaterialInfo> info = QmUIAtlasMaterialMgr::MaterialInfo(atlas);
  if (!info || info->MaterialDestroyType == QmUIAtlasMaterialInfo::eDestroyType::NoUse) return;
  // The user is counted before the load and stays counted if it fails, so the matching UnRegister
  // still balances.
  info->Register();
  QmUIAtlasMaterialMgr::LoadMaterial(info.get());
  if (info->LoadedMaterial && info->LoadedMaterial != atlas->spriteMaterial())
    atlas->SetSpriteMaterial(info->LoadedMaterial, true);
}

void UnRegisterPlain(rt::ui::UIAtlas* atlas) {
  std::shared_ptr<QmUIAtlasMaterialInfo> info = QmUIAtlasMaterialMgr::MaterialInfo(atlas);
  if (!info || info->MaterialDestroyType == QmUIAtlasMaterialInfo::eDestroyType::NoUse) return;
  info->UnRegister();
  // In panorama mode the count still falls, but the atlas keeps its material and nothing is
  // queued.
  if (!info->IsUserZero() || !QmUIAtlasMaterialMgr::IsAllowRegister()) return;
  atlas->SetSpriteMaterial(nullptr, true);
  auto& waiting = QmUIAtlasMaterialMgr::ZeroUserInfoDic();
  // A DontDestroy record keeps its material here, so the next user needs no load. For a record
  // already queued, the wait runs from its newest release: released at 0 s, used again and
  // released at 0.6 s, it is due after 1.6 s with a wait of 1 s.
  if (info->LoadedMaterial && info->MaterialDestroyType == QmUIAtlasMaterialInfo::eDestroyType::AutoDestroy &&
      !waiting.count(info->MaterialAssetBundleName))
    waiting.emplace(info->MaterialAssetBundleName, info);
}

}  // namespace

void QmUIAtlasMaterialMgr::Register(rt::ui::UIAtlas* atlas) {
  if (!atlas) return;
  if (atlas->atlasType() != rt::ui::UIAtlas::AtlasType::ShineAtlas) {
    RegisterPlain(atlas);
    return;
  }
  // A shine atlas counts twice: on its replacement, whose material is loaded, and on its own
  // record, which tells when the last shine user has gone.
  rt::ui::UIAtlas* replacement = atlas->replacement();
  if (!replacement) return;
  RegisterPlain(replacement);
  if (auto info = MaterialInfo(atlas)) info->Register();
  const std::shared_ptr<rt::Material>& custom = atlas->customMaterial();
  // This comes after RegisterPlain so that the replacement already has its loaded material when
  // the shine texture is set.
  if (custom && !custom->MainTexture()) replacement->SetShineTexture();
}

void QmUIAtlasMaterialMgr::UnRegister(rt::ui::UIAtlas* atlas) {
  if (!atlas) return;
  if (atlas->atlasType() != rt::ui::UIAtlas::AtlasType::ShineAtlas) {
    UnRegisterPlain(atlas);
    return;
  }
  rt::ui::UIAtlas* replacement = atlas->replacement();
  if (!replacement) return;
  UnRegisterPlain(replacement);
  if (auto info = MaterialInfo(atlas)) {
    info->UnRegister();
    // The shine atlas's own count decides here, since plain users may still hold the replacement.
    if (info->IsUserZero() && IsAllowRegister()) replacement->RemoveShineTexture();
  }
}

void QmUIAtlasMaterialMgr::Register(const std::string& spriteName) {
  if (QmUIAtlasManager* mgr = QmUIAtlasManager::Get())
    Register(mgr->FindIconAtlas(Type_AtlasType::ICONATLAS, spriteName));
}

void QmUIAtlasMaterialMgr::UnRegister(const std::string& spriteName) {
  if (QmUIAtlasManager* mgr = QmUIAtlasManager::Get())
    UnRegister(mgr->FindIconAtlas(Type_AtlasType::ICONATLAS, spriteName));
}

std::shared_ptr<rt::Material> QmUIAtlasMaterialMgr::InstantiateMaterial(const rt::Material* mat,
                                                                        const std::string& shaderName) {
  if (!mat) return nullptr;
  auto copy = std::make_shared<rt::Material>(*mat);
  copy->SetHideFlags(kHideFlagsKeep);
  copy->CopyPropertiesFromMaterial(*mat);
  copy->SetRenderQueue(3000);
  // An unknown or empty shader name leaves the copy with the source's shader.
  if (!shaderName.empty())
    if (auto shader = rt::Shader::Find(shaderName)) copy->SetShader(std::move(shader));
  return copy;
}

// Does nothing when a material is already held, no bundle is named or the bundle has failed
// before, so repeated Register calls cost no further load attempts.
void QmUIAtlasMaterialMgr::LoadMaterial(QmUIAtlasMaterialInfo* info) {
  if (!info || info->LoadedMaterial || info->MaterialAssetBundleName.empty() ||
      LoadFailHashSet().count(info->MaterialAssetBundleName))
    return;
  // Called for its side effect: without an instance no Update would run and queued materials would
  // never be freed.
  Get();
  const std::string& bundle = info->MaterialAssetBundleName;
  QmUtil::BeginAssetBundle(bundle);
  std::shared_ptr<rt::Asset> asset = QmUtil::RawLoad(info->MaterialResourcesPath, bundle);
  QmUtil::EndAssetBundle(bundle);
  // Our material assets are the atlas picture; the material is made around it.
  if (auto* bytes = dynamic_cast<rt::TextAsset*>(asset.get())) {
    if (std::shared_ptr<rt::Texture2D> tex = rt::Texture2D::FromImage(bytes->Bytes())) {
      // This material is a temporary on the stack; the record keeps the separate copy that
      // InstantiateMaterial makes.
      rt::Material source(rt::Shader::Find(info->ShaderName));
      source.SetName(LastElement(info->MaterialResourcesPath));
      source.SetMainTexture(tex);
      info->LoadedMaterial = InstantiateMaterial(&source, info->ShaderName);
      // Remembered with the material because DestoryInfo chooses by it between destroying the
      // texture and merely letting go.
      info->LoadType = BundleMode() ? QmUIAtlasMaterialInfo::eLoadType::AssetBundle
                                    : QmUIAtlasMaterialInfo::eLoadType::Resources;
    }
  }
  // Missing assets, assets of another type and undecodable pictures all end here. The failure is
  // kept by bundle name until ClearAll.
  if (!info->LoadedMaterial) LoadFailHashSet().insert(bundle);
}

void QmUIAtlasMaterialMgr::Update() {
  auto& waiting = ZeroUserInfoDic();
  if (waiting.empty()) return;
  // Names are collected first because erasing inside the loop would invalidate its iterator.
  std::vector<std::string> drop;
  bool freed = false;
  for (auto& [bundle, info] : waiting) {
    // A record in use again leaves the queue with its material intact. A wait of zero or less does
    // the same for all queued records, so it turns destruction off rather than making it
    // immediate.
    if (!info->IsUserZero() || UnLoadWaitSeconds <= 0) {
      drop.push_back(bundle);
    } else if (info->UserZeroElapsedSeconds() > UnLoadWaitSeconds) {
      // The picture was loaded past the loader's cache, so nothing of it stays cached there.
      info->DestoryInfo();
      drop.push_back(bundle);
      freed = true;
    }
  }
  for (const std::string& b : drop) waiting.erase(b);
  // One request covers all materials destroyed in this pass.
  if (freed) UIGameStatusSeam()->RequestMaterialGC();
}

// Emptying the queue destroys no material, as the atlas records still hold theirs; bundles that
// failed may be tried again.
void QmUIAtlasMaterialMgr::ClearAll() {
  ZeroUserInfoDic().clear();
  LoadFailHashSet().clear();
}

void QmUIAtlasMaterialMgr::InstallSpriteHooks() {
  rt::ui::UISprite::onAtlasRegister = [](rt::ui::UIAtlas* a) { Register(a); };
  rt::ui::UISprite::onAtlasUnregister = [](rt::ui::UIAtlas* a) { UnRegister(a); };
}

void QmUIAtlasMaterialMgr::Reset() {
  // The hooks go first, so sprites disabled or destroyed from here on no longer reach the counts.
  rt::ui::UISprite::onAtlasRegister = nullptr;
  rt::ui::UISprite::onAtlasUnregister = nullptr;
  ClearAll();
  Records().clear();
  IsPanoramaMode = false;
  UnLoadWaitSeconds = 1.0f;
  gAllowMake = true;
  if (gInstance) {
    rt::GameObject* go = gInstance->GetGameObject();
    // Cleared before the destroy, so nothing can fetch the dying instance through Get.
    gInstance = nullptr;
    rt::Object::DestroyImmediate(go);
  }
}
RT_GLOBAL_RESET(kQmResetStageUi, "QmUIAtlasMaterialMgr::Reset", &QmUIAtlasMaterialMgr::Reset)

void QmUIAtlasMaterialMgr::OnDestroy() {
  if (gInstance == this) gInstance = nullptr;
}

void QmUIAtlasMaterialMgr::OnApplicationQuit() {
  // From here on Get returns null until Reset allows making again.
  gAllowMake = false;
  gInstance = nullptr;
}
