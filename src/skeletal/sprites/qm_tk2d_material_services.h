#pragma once
// What the collection links ask of the game: the field's material manager, which loads linked
// materials and unloads those without users, and the UI atlas material manager, which keeps
// atlas materials loaded while something draws them. Both are filled by the client's wiring.

#include <memory>

#include "runtime/base/seam.h"

namespace rt {
class Material;
}
namespace rt::ui {
class UIAtlas;
}
namespace rt::sprites {
class SpriteCollectionData;
class SpriteMaterialUser;
}  // namespace rt::sprites

class IQmTk2dMaterialMgr {
 public:
  virtual ~IQmTk2dMaterialMgr() = default;
  // Users may leave while they are disabled.
  virtual bool IsAllowUnRegister() const = 0;
  // Materials kept in a low and a high folder come from the low one.
  virtual bool UseLowTexture() const = 0;
  virtual bool AllowDestroyAssetMaterial() const = 0;
  // Loads the material of `materialId` (now or queued), installs it with SetLoadedMaterial and
  // tells the user when asked.
  virtual void Register(rt::sprites::SpriteCollectionData& collection, int materialId,
                        rt::sprites::SpriteMaterialUser& user, bool callOnLoaded) = 0;
};
rt::Seam<IQmTk2dMaterialMgr>& Tk2dMaterialMgrSeam();

class IQmAtlasMaterials {
 public:
  virtual ~IQmAtlasMaterials() = default;
  virtual void Register(rt::ui::UIAtlas* atlas) = 0;
  virtual void UnRegister(rt::ui::UIAtlas* atlas) = 0;
  // The atlas's loaded material (none while it is not loaded).
  virtual std::shared_ptr<rt::Material> LoadedMaterial(const rt::ui::UIAtlas* atlas) = 0;
};
rt::Seam<IQmAtlasMaterials>& AtlasMaterialsSeam();
