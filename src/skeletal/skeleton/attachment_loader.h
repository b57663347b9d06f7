#pragma once
// Makes attachments for the JSON reader and, when skeleton data is linked or a split skin is
// merged, resolves each attachment's sprite again. The sprite-collection loader cuts regions
// out of sprite-collection sprites: texture coordinates, rotation, trimmed and untrimmed sizes,
// material, dye part and the colour-layer sprites that belong to a base sprite.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "skeletal/skeleton/attachments.h"

namespace rt::sprites {
class SpriteCollectionData;
}

namespace QmSpine {

class Skin;

class AttachmentLoader {
 public:
  virtual ~AttachmentLoader() = default;
  // None skips the attachment.
  virtual std::shared_ptr<RegionAttachment> NewRegionAttachment(Skin& skin, const std::string& name, const std::string& path) = 0;
  virtual std::shared_ptr<MeshAttachment> NewMeshAttachment(Skin& skin, const std::string& name, const std::string& path) = 0;
  virtual std::shared_ptr<SkinnedMeshAttachment> NewSkinnedMeshAttachment(Skin& skin, const std::string& name,
                                                                          const std::string& path) = 0;
  virtual std::shared_ptr<BoundingBoxAttachment> NewBoundingBoxAttachment(Skin& skin, const std::string& name) = 0;
  // Resolves a stored attachment's sprite and material again (linking); throws when it is gone.
  virtual void SettingSpriteDefinition(Attachment&) {}
};

class SpriteCollectionAttachmentLoader final : public AttachmentLoader {
 public:
  using Collection = std::shared_ptr<rt::sprites::SpriteCollectionData>;
  SpriteCollectionAttachmentLoader(Collection sprites, std::vector<Collection> moreSprites = {});

  void ProcessSpriteDefinition(const std::string& name);
  void SettingSpriteDefinition(Attachment& attachment) override;
  std::shared_ptr<RegionAttachment> NewRegionAttachment(Skin& skin, const std::string& name, const std::string& path) override;
  std::shared_ptr<MeshAttachment> NewMeshAttachment(Skin& skin, const std::string& name, const std::string& path) override;
  std::shared_ptr<SkinnedMeshAttachment> NewSkinnedMeshAttachment(Skin& skin, const std::string& name,
                                                                  const std::string& path) override;
  std::shared_ptr<BoundingBoxAttachment> NewBoundingBoxAttachment(Skin& skin, const std::string& name) override;

  Collection sprites;
  std::vector<Collection> spriteCollectionDatas;
  // Results of the last sprite processed.
  float u = 0, v = 0, u2 = 0, v2 = 0;
  bool regionRotated = false;
  float regionOriginalWidth = 0, regionOriginalHeight = 0, regionWidth = 0, regionHeight = 0;
  float regionOffsetX = 0, regionOffsetY = 0;
  std::shared_ptr<rt::Material> material;
  Attachment::eDyeingType layerDyeingType = Attachment::eDyeingType::Body;
  std::map<int, QmSpriteCollectionLayerData> layerDatas;
  Collection currentSpriteCollection;
  std::string currentspriteName;
  int currentMaterialId = -1;
  std::string DyeingItemName;

 private:
  template <class M>
  std::shared_ptr<M> NewMesh(const std::string& name, const std::string& path);
  // What a new attachment takes from the sprite just processed: its path, material, sheet,
  // sprite, dye type and item.
  void TakeSprite(Attachment& a, const std::string& path) const;
  // The sprite's region sizes and offsets (region and mesh attachments keep them alike).
  template <class A>
  void TakeRegionSize(A& a) const;
};

}  // namespace QmSpine
