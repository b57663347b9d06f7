/*
 * Packs the drawn pictures, copies each packed image into a texture, and rebuilds the collection
 * from its JSON form with those textures.
 */
#include "field_sample_sprites.h"

#include <vector>

#include "field/sample/qm_sample_home_field.h"
#include "runtime/engine/render/texture.h"

namespace field_sample_test {

std::shared_ptr<rt::sprites::SpriteCollectionData> SampleHomeSprites() {
  auto packed = rt::sprites::PackSpriteCollection(QmSampleHome::kCollectionName, QmSampleHome::DrawPictures(), 100);
  if (!packed) return nullptr;
  // One texture per packed image, in the packer's order.
  std::vector<std::shared_ptr<rt::Texture2D>> textures;
  for (const rt::PixelImage& image : packed->textures) {
    auto t = std::make_shared<rt::Texture2D>(image.width, image.height);
    t->SetPixels32(image.pixels);
    textures.push_back(t);
  }
  // Returns the collection read back from JSON, not the packer's own object.
  return rt::sprites::SpriteCollectionFromJson(rt::sprites::SpriteCollectionToJson(*packed->collection, {0}), textures,
                                               nullptr);
}

}  // namespace field_sample_test
