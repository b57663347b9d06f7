/*
 * Connects sprite collections to materials that are loaded separately, and tracks who draws with
 * them. A sprite name leads to its definition, the definition's materialId to a link record, and
 * the record holds the paths, the users and the loaded material. Registering a user either finds
 * the material there, takes it from a UI atlas or passes the request to the material manager,
 * whose result comes back through SetLoadedMaterial. The record and the collection's materialInsts
 * slot share one index and one material object, so both are updated together when a material is
 * installed or an atlas material is dropped.
 */
#include "skeletal/sprites/qm_tk2d_collection_links.h"

#include "skeletal/sprites/qm_tk2d_material_services.h"
#include "runtime/base/format.h"
#include "runtime/base/members.h"
#include "runtime/base/text.h"
#include "runtime/engine/render/material.h"
#include "runtime/ui/sprites/ui_atlas.h"

using rt::sprites::SpriteCollectionData;
using rt::sprites::SpriteMaterialUser;

RT_ENUM_NAMES(eQmMaterialLinkType, QM_ENUM_eQmMaterialLinkType)
RT_ROOT_RECORD(QmTk2dSpriteCollectionAutoSplitCopyInfo, RT_FIELD(SplitName), RT_FIELD(StartWithNameList))

namespace {

// Fills only empty paths, so a path stored earlier wins, and a later change of the low texture
// setting does not alter one already filled.
void FillPaths(SpriteCollectionData& c, QmTk2dMaterialInfo& info, int index) {
  info.Index = index;
  if (info.MaterialResourcesPath.empty())
    info.MaterialResourcesPath = QmTk2dSpriteCollectionLinks::ResourcesPathOf(
        c, info.MaterialName, Tk2dMaterialMgrSeam()->UseLowTexture());
  if (info.MaterialAssetBundleName.empty())
    info.MaterialAssetBundleName = QmTk2dSpriteCollectionLinks::BundleNameOf(c, info.MaterialName);
}

}  // namespace

// Gives null for an id out of range, and also for an empty entry or a record of another type,
// through the dynamic_cast. Callers rely on this as their bounds check.
QmTk2dMaterialInfo* QmTk2dSpriteCollectionLinks::Info(SpriteCollectionData& c, int materialId) {
  if (materialId < 0 || materialId >= static_cast<int>(c.MaterialInfo.size())) return nullptr;
  return dynamic_cast<QmTk2dMaterialInfo*>(c.MaterialInfo[static_cast<size_t>(materialId)].get());
}

// With a folder "Assets/ResourcesAssetBundle/Field", the name "Tree" and IsCreateLowTexture set,
// low textures give "Field/Low/Tree" and high ones "Field/High/Tree"; without the flag it is
// "Field/Tree".
std::string QmTk2dSpriteCollectionLinks::ResourcesPathOf(const SpriteCollectionData& c, const std::string& name,
                                                         bool useLowTexture) {
  const std::string folder = rt::Replace(c.MaterialResourcesPath, "Assets/ResourcesAssetBundle/", "");
  if (c.IsCreateLowTexture) return rt::Format(useLowTexture ? "{0}/Low/{1}" : "{0}/High/{1}", {folder, name});
  return rt::Format("{0}/{1}", {folder, name});
}

std::string QmTk2dSpriteCollectionLinks::RawBundleName(const std::string& name) {
  // Lower-casing comes first so that " Material" matches too: "Tree Material" becomes "raw_tree".
  return rt::Format("raw_{0}", {rt::Replace(rt::ToLowerInvariant(name), " material", "")});
}

std::string QmTk2dSpriteCollectionLinks::BundleNameOf(const SpriteCollectionData& c, const std::string& name) {
  if (MaterialLinkOf(c) == eQmMaterialLinkType::PathName_EachFile) return RawBundleName(name);
  return c.MaterialAssetBundleName;
}

void QmTk2dSpriteCollectionLinks::InitMaterialInfo(SpriteCollectionData& c) {
  if (!c.IsLinked()) return;
  if (c.materialInsts.size() != c.MaterialInfo.size()) c.materialInsts.resize(c.MaterialInfo.size());
  // A negative Index marks a link not set up yet; FillPaths sets it, so repeated calls skip
  // finished links.
  for (size_t i = 0; i < c.MaterialInfo.size(); ++i)
    if (QmTk2dMaterialInfo* info = Info(c, static_cast<int>(i)); info && info->Index < 0)
      FillPaths(c, *info, static_cast<int>(i));
}

QmTk2dMaterialInfo* QmTk2dSpriteCollectionLinks::GetMaterialLinkInfo(SpriteCollectionData& c, int num) {
  if (!c.IsLinked()) return nullptr;
  QmTk2dMaterialInfo* info = Info(c, num);
  if (info) FillPaths(c, *info, num);
  return info;
}

void QmTk2dSpriteCollectionLinks::SetLoadedMaterial(SpriteCollectionData& c, int materialId,
                                                    const std::shared_ptr<rt::Material>& mat, bool settingDefinition,
                                                    QmTk2dMaterialInfo::eLoadType loadType) {
  QmTk2dMaterialInfo* info = Info(c, materialId);
  if (!info) return;
  // Growing the slots first makes materialId, already checked by Info against MaterialInfo, a
  // valid index here as well.
  if (c.materialInsts.size() < c.MaterialInfo.size()) c.materialInsts.resize(c.MaterialInfo.size());
  // A null material means unload: the record and the slot both let go, while LoadType keeps its
  // last value.
  if (!mat) {
    info->LoadedMaterial.reset();
    c.materialInsts[static_cast<size_t>(materialId)].reset();
    return;
  }
  info->LoadType = loadType;
  if (info->CurrentStatus == QmTk2dMaterialInfo::eState::WaitReLoading && info->LoadedMaterial) {
    // A reload keeps the material objects its users hold.
    info->LoadedMaterial->CopyPropertiesFromMaterial(*mat);
    return;
  }
  // The collection gets its own copy, so the queue and shader set below do not touch the material
  // passed in. If the named shader is not found, the copy keeps the one it has.
  auto clone = std::make_shared<rt::Material>(*mat);
  clone->SetName(rt::Format("{0} (Clone)", {mat->Name()}));
  clone->CopyPropertiesFromMaterial(*mat);
  clone->SetRenderQueue(3000);
  if (!c.ShaderName.empty())
    if (auto shader = rt::Shader::Find(c.ShaderName)) clone->SetShader(shader);
  info->LoadedMaterial = clone;
  c.SetMaterialInstance(materialId, clone, settingDefinition);
}

// Adds the user to the material behind one sprite name. A user already registered for that
// material returns early without a callback, so two sprite names sharing a material lead to one
// registration.
void QmTk2dSpriteCollectionLinks::RegisterMaterialUser(SpriteCollectionData& c, SpriteMaterialUser& user,
                                                       std::string_view spriteName, bool callOnLoaded) {
  if (spriteName.empty() || c.spriteDefinitions.empty() || !c.IsLinked()) return;
  const int id = c.GetSpriteIdByName(spriteName, -1);
  if (id < 0 || id >= static_cast<int>(c.spriteDefinitions.size())) return;
  const int materialId = c.spriteDefinitions[static_cast<size_t>(id)].materialId;
  QmTk2dMaterialInfo* info = GetMaterialLinkInfo(c, materialId);
  if (!info) return;
  if (MaterialLinkOf(c) == eQmMaterialLinkType::NGUIAtlas) {
    rt::ui::UIAtlas* root = c.uiRootAtlas.get();
    // For atlas collections materialId is also the index of the child atlas. The child is checked
    // before the user is added, so no user is counted for an atlas that isn't there.
    if (!root || materialId >= static_cast<int>(root->childAtlasList().size())) return;
    rt::ui::UIAtlas* child = root->childAtlasList()[static_cast<size_t>(materialId)].Get();
    if (!child) return;
    // Has to be read before Register adds the user. Only the step from no users to one registers
    // the child atlas, matching the single UnRegister when the last user leaves.
    const bool hadNoUsers = info->IsUserZero();
    if (!info->Register(&user)) return;
    if (hadNoUsers) AtlasMaterialsSeam()->Register(child);
    if (!info->LoadedMaterial)
      SetLoadedMaterial(c, materialId, AtlasMaterialsSeam()->LoadedMaterial(child), true,
                        QmTk2dMaterialInfo::eLoadType::NGUIAtlas);
  } else {
    if (!info->Register(&user)) return;
    if (!info->LoadedMaterial) {
      // The manager takes over the callback along with the load; returning here keeps
      // OnMaterialSetting from being called with no material.
      Tk2dMaterialMgrSeam()->Register(c, materialId, user, callOnLoaded);
      return;
    }
  }
  if (callOnLoaded) user.OnMaterialSetting(c, spriteName, *info);
}

void QmTk2dSpriteCollectionLinks::RegisterMaterialUsers(SpriteCollectionData& c, SpriteMaterialUser& user,
                                                        const std::vector<std::string>& spriteNames,
                                                        bool callOnLoaded) {
  if (spriteNames.empty() || c.spriteDefinitions.empty() || !c.IsLinked()) return;
  // Leaving first drops materials the new names no longer use, and lets the user register again,
  // since Register refuses one already present.
  UnRegisterMaterialUser(c, user);
  for (const std::string& name : spriteNames) RegisterMaterialUser(c, user, name, callOnLoaded);
}

// Walks every link, because one user may be registered with several materials of the collection.
// Does nothing while the manager forbids leaving.
void QmTk2dSpriteCollectionLinks::UnRegisterMaterialUser(SpriteCollectionData& c, SpriteMaterialUser& user) {
  if (!Tk2dMaterialMgrSeam()->IsAllowUnRegister() || !c.IsLinked()) return;
  for (size_t i = 0; i < c.MaterialInfo.size(); ++i) {
    QmTk2dMaterialInfo* info = Info(c, static_cast<int>(i));
    if (!info) continue;
    if (MaterialLinkOf(c) == eQmMaterialLinkType::NGUIAtlas) {
      rt::ui::UIAtlas* root = c.uiRootAtlas.get();
      if (!root) return;
      // Skipping links the user isn't in keeps its departure from releasing an atlas material it
      // never held.
      if (!info->HasUser(&user)) continue;
      info->UnRegister(&user);
      if (info->IsUserZero() && info->LoadedMaterial) {
        // The record lets go first, then the slot is cleared, and the atlas service is told last,
        // when this collection no longer holds the material.
        info->DestoryInfo(false, false);
        c.SetMaterialInstance(static_cast<int>(i), nullptr, true);
        if (i < root->childAtlasList().size())
          if (rt::ui::UIAtlas* child = root->childAtlasList()[i].Get()) AtlasMaterialsSeam()->UnRegister(child);
      }
    } else {
      // Here only the user goes. The material stays loaded, and an empty user list restarts the
      // record's idle time.
      info->UnRegister(&user);
    }
  }
}

// Releases what the records hold, but leaves their user lists and the collection's material slots
// as they are.
void QmTk2dSpriteCollectionLinks::ReleaseLinkedMaterials(SpriteCollectionData& c) {
  const bool allowDestroy = MaterialLinkOf(c) == eQmMaterialLinkType::PathName_EachFile &&
                            Tk2dMaterialMgrSeam()->AllowDestroyAssetMaterial();
  for (size_t i = 0; i < c.MaterialInfo.size(); ++i)
    if (QmTk2dMaterialInfo* info = Info(c, static_cast<int>(i))) info->DestoryInfo(false, allowDestroy);
}
