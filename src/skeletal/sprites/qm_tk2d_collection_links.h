#pragma once
// The link operations of sprite collections whose materials are not kept in the asset: the
// load paths of each linked material, installing a loaded material, and counting the users of
// each material (sprites, skeleton renderers). Installed as the collections' material provider
// by the client's wiring; the loading itself is the field's material manager's
// (Tk2dMaterialMgrSeam), atlas-backed materials come from the UI atlas manager.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/base/enum_names.h"
#include "runtime/base/members_decl.h"
#include "runtime/sprites/sprite_collection.h"
#include "skeletal/sprites/qm_tk2d_material_info.h"

// Where a collection's materials come from: kept in the asset, one bundle per material, one
// bundle for all of them, or the materials of UI atlases (the collection's stored number).
#define QM_ENUM_eQmMaterialLinkType(X) X(Normal, 0) X(PathName_EachFile, 1) X(PathName_Group, 2) X(NGUIAtlas, 3)
RT_ENUM(eQmMaterialLinkType, int32_t, QM_ENUM_eQmMaterialLinkType);
static_assert(static_cast<int32_t>(eQmMaterialLinkType::Normal) == rt::sprites::kMaterialsInAsset);
static_assert(static_cast<int32_t>(eQmMaterialLinkType::NGUIAtlas) + 1 == rt::sprites::kMaterialLinkKinds);

inline eQmMaterialLinkType MaterialLinkOf(const rt::sprites::SpriteCollectionData& collection) {
  return static_cast<eQmMaterialLinkType>(collection.MaterialLink);
}
inline void SetMaterialLink(rt::sprites::SpriteCollectionData& collection, eQmMaterialLinkType link) {
  collection.MaterialLink = static_cast<int32_t>(link);
}

// The collection editor's automatic split-and-copy: a new collection named SplitName takes the
// sprites whose names start with one of the prefixes. Authoring only; nothing reads it at run time.
struct QmTk2dSpriteCollectionAutoSplitCopyInfo {
  RT_DESCRIBED(QmTk2dSpriteCollectionAutoSplitCopyInfo);
  std::string SplitName;
  std::vector<std::string> StartWithNameList;
};

class QmTk2dSpriteCollectionLinks final : public rt::sprites::MaterialProvider {
 public:
  // The run-time record of a link (none when the collection was made without the game's records).
  static QmTk2dMaterialInfo* Info(rt::sprites::SpriteCollectionData& collection, int materialId);

  // Fills the paths of every link not set up yet (and sizes the material slots).
  void InitMaterialInfo(rt::sprites::SpriteCollectionData& collection) override;
  // The link of `num` with its paths filled, or none.
  static QmTk2dMaterialInfo* GetMaterialLinkInfo(rt::sprites::SpriteCollectionData& collection, int num);
  static void SetLoadedMaterial(rt::sprites::SpriteCollectionData& collection, int materialId,
                                const std::shared_ptr<rt::Material>& mat, bool settingDefinition,
                                QmTk2dMaterialInfo::eLoadType loadType);

  void RegisterMaterialUser(rt::sprites::SpriteCollectionData& collection, rt::sprites::SpriteMaterialUser& user,
                            std::string_view spriteName, bool callOnLoaded) override;
  void RegisterMaterialUsers(rt::sprites::SpriteCollectionData& collection, rt::sprites::SpriteMaterialUser& user,
                             const std::vector<std::string>& spriteNames, bool callOnLoaded);
  void UnRegisterMaterialUser(rt::sprites::SpriteCollectionData& collection,
                              rt::sprites::SpriteMaterialUser& user) override;

  // Releases every loaded link of a collection that is going away (for the owner of the
  // collection to call: the collection's own destruction does not reach the provider).
  static void ReleaseLinkedMaterials(rt::sprites::SpriteCollectionData& collection);

  // Load paths of one link (exposed for the material manager and tests).
  static std::string ResourcesPathOf(const rt::sprites::SpriteCollectionData& collection,
                                     const std::string& materialName, bool useLowTexture);
  static std::string BundleNameOf(const rt::sprites::SpriteCollectionData& collection,
                                  const std::string& materialName);
  // The bundle of a material kept in a file of its own: "raw_{0}" of the lower-case name
  // without " material".
  static std::string RawBundleName(const std::string& materialName);
};
