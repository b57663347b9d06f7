#pragma once
// The link operations of sprite collections whose materials are loaded on demand: each linked
// material's paths, user counting for the sprites that draw with it, and installing a loaded
// material. Loads and unloads are the material manager's.

#include <memory>
#include <string_view>

#include "field/sprites/qm_tk2d_material_info.h"

class QmTk2dMaterialLinks : public rt::sprites::MaterialProvider {
 public:
  void InitMaterialInfo(rt::sprites::SpriteCollectionData& collection) override;
  void RegisterMaterialUser(rt::sprites::SpriteCollectionData& collection, rt::sprites::SpriteMaterialUser& user,
                            std::string_view spriteName, bool notify) override;
  void UnRegisterMaterialUser(rt::sprites::SpriteCollectionData& collection,
                              rt::sprites::SpriteMaterialUser& user) override;

  // The linked material of an id with its paths filled; null outside the records.
  static QmTk2dMaterialInfo* GetMaterialLinkInfo(rt::sprites::SpriteCollectionData& collection, int num);
  // Installs a loaded material for the id; none empties the slot.
  static void SetLoadedMaterial(rt::sprites::SpriteCollectionData& collection, int materialId,
                                const std::shared_ptr<rt::Material>& mat, bool settingDefinition,
                                QmTk2dMaterialInfo::eLoadType loadType);
  // Makes the records of loaded collections ours and answers the collections' link calls.
  static void Install();
};
