/*
 * Ties sprite collections with linked materials to per-material records that hold the load paths,
 * the loaded clone and the registered users. Registering a user resolves its sprite name to a
 * material id, completes that record's paths and then either asks the material manager for a load
 * or notifies the user at once. A loaded material comes in through SetLoadedMaterial, which
 * updates both the record and the collection's instance. Install supplies the record factory and
 * the provider, and the field reset clears both.
 */
#include "field/sprites/qm_tk2d_material_links.h"

#include "field/sprites/qm_tk2d_material_mgr.h"
#include "runtime/base/format.h"
#include "field/field_reset_stage.h"
#include "runtime/base/global_reset.h"
#include "runtime/engine/render/material.h"

using rt::sprites::MaterialLinkKind;
using rt::sprites::SpriteCollectionData;

namespace {

bool Linked(const SpriteCollectionData& c) {
  return c.MaterialLink != MaterialLinkKind::Normal && !c.MaterialInfo.empty();
}

// Gives null for an index past the end as well as for a record of another type, so callers test
// only the pointer.
QmTk2dMaterialInfo* Record(SpriteCollectionData& c, size_t i) {
  return i < c.MaterialInfo.size() ? dynamic_cast<QmTk2dMaterialInfo*>(c.MaterialInfo[i].get()) : nullptr;
}

// Fills only empty strings, so stored paths win. A path built once also keeps its Low or High
// folder if UseLowTexture changes later.
void FillPaths(SpriteCollectionData& c, QmTk2dMaterialInfo& info, int index) {
  info.Index = index;
  if (info.MaterialResourcesPath.empty()) {
    std::string folder = c.MaterialResourcesPath;
    const std::string prefix = "Assets/ResourcesAssetBundle/";
    // "Assets/ResourcesAssetBundle/Field/Tiles" becomes "Field/Tiles"; with low textures and the
    // name "Floor" the path ends up as "Field/Tiles/Low/Floor".
    if (auto at = folder.find(prefix); at != std::string::npos) folder.erase(at, prefix.size());
    if (c.IsCreateLowTexture)
      info.MaterialResourcesPath =
          rt::Format(QmTk2dMaterialMgr::UseLowTexture ? "{0}/Low/{1}" : "{0}/High/{1}", {folder, info.MaterialName});
    else
      info.MaterialResourcesPath = rt::Format("{0}/{1}", {folder, info.MaterialName});
  }
  if (info.MaterialAssetBundleName.empty()) {
    info.MaterialAssetBundleName = c.MaterialLink == MaterialLinkKind::PathNameEachFile
                                       ? QmTk2dMaterialMgr::RawBundleName(info.MaterialName)
                                       : c.MaterialAssetBundleName;
  }
}

}  // namespace

void QmTk2dMaterialLinks::InitMaterialInfo(SpriteCollectionData& c) {
  if (!Linked(c)) return;
  // Instances and records share one index, the material id, so both lists need the same length.
  if (c.materialInsts.size() != c.MaterialInfo.size()) c.materialInsts.resize(c.MaterialInfo.size());
  for (size_t i = 0; i < c.MaterialInfo.size(); ++i)
    if (QmTk2dMaterialInfo* info = Record(c, i); info && info->Index < 0) FillPaths(c, *info, static_cast<int>(i));
}

QmTk2dMaterialInfo* QmTk2dMaterialLinks::GetMaterialLinkInfo(SpriteCollectionData& c, int num) {
  if (num < 0 || c.MaterialInfo.empty() || static_cast<size_t>(num) >= c.MaterialInfo.size()) return nullptr;
  QmTk2dMaterialInfo* info = Record(c, static_cast<size_t>(num));
  if (info && (info->Index < 0 || info->MaterialResourcesPath.empty() || info->MaterialAssetBundleName.empty()))
    FillPaths(c, *info, num);
  return info;
}

void QmTk2dMaterialLinks::SetLoadedMaterial(SpriteCollectionData& c, int materialId,
                                            const std::shared_ptr<rt::Material>& mat, bool settingDefinition,
                                            QmTk2dMaterialInfo::eLoadType loadType) {
  // A negative id must be stopped before the cast, which would turn it into a huge unsigned index.
  QmTk2dMaterialInfo* info = materialId >= 0 ? Record(c, static_cast<size_t>(materialId)) : nullptr;
  if (!info) return;
  if (!mat) {
    info->LoadedMaterial.reset();
    c.SetMaterialInstance(materialId, nullptr, false);
    return;
  }
  info->LoadType = loadType;
  // On a reload the collection's instance is left alone and settingDefinition has no effect,
  // because only the properties change.
  if (info->CurrentStatus == QmTk2dMaterialInfo::eState::WaitReLoading && info->LoadedMaterial) {
    // The users keep the same material object: it takes the new properties, textures included.
    info->LoadedMaterial->CopyPropertiesFromMaterial(*mat);
    return;
  }
  // The name and render queue are set on a copy, so the material passed in stays unchanged.
  auto clone = std::make_shared<rt::Material>(*mat);
  clone->SetName(rt::Format("{0} (Clone)", {mat->Name()}));
  clone->SetRenderQueue(3000);
  info->LoadedMaterial = clone;
  c.SetMaterialInstance(materialId, clone, settingDefinition);
}

void QmTk2dMaterialLinks::RegisterMaterialUser(SpriteCollectionData& c, rt::sprites::SpriteMaterialUser& user,
                                               std::string_view spriteName, bool notify) {
  if (spriteName.empty() || c.spriteDefinitions.empty() || !Linked(c)) return;
  const int index = c.GetSpriteIdByName(spriteName, -1);
  if (index < 0 || static_cast<size_t>(index) >= c.spriteDefinitions.size()) return;
  const int materialId = c.spriteDefinitions[static_cast<size_t>(index)].materialId;
  QmTk2dMaterialInfo* info = GetMaterialLinkInfo(c, materialId);
  if (!info) return;
  if (c.MaterialLink == MaterialLinkKind::UIAtlasLink) return;  // atlas-linked materials come with the UI atlases
  // A user id already on this record stops here, so registering twice neither requests a second
  // load nor notifies again.
  if (!info->Register(&user)) return;
  if (!info->LoadedMaterial) {
    QmTk2dMaterialMgr::Register(c, materialId, user, notify);
    return;
  }
  if (notify) user.OnMaterialSetting(c, spriteName, *info);
}

void QmTk2dMaterialLinks::UnRegisterMaterialUser(SpriteCollectionData& c, rt::sprites::SpriteMaterialUser& user) {
  if (!QmTk2dMaterialMgr::IsAllowUnRegister || !Linked(c)) return;
  // The user's record isn't looked up, so each one is tried; those left without users restart
  // their zero-user time even if this user was never on them.
  for (size_t i = 0; i < c.MaterialInfo.size(); ++i)
    if (QmTk2dMaterialInfo* info = Record(c, i)) info->UnRegister(&user);
}

void QmTk2dMaterialLinks::Install() {
  rt::sprites::MaterialLinkRecord::factory = [] { return std::make_shared<QmTk2dMaterialInfo>(); };
  SpriteCollectionData::SetMaterialProvider(std::make_shared<QmTk2dMaterialLinks>());
}

// The install is the field's: the reset takes it back with everything else the field holds.
RT_GLOBAL_RESET(kQmResetStageField, "QmTk2dMaterialLinks", [] {
  rt::sprites::MaterialLinkRecord::factory = nullptr;
  SpriteCollectionData::SetMaterialProvider(nullptr);
})
