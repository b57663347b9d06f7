/*
 * Creates attachments from sprites in sprite collections, turning a sprite's texture coordinates
 * and bounds into the region values an attachment needs. ProcessSpriteDefinition finds the sprite
 * and leaves its results in the loader's fields; the methods that build or refresh an attachment
 * call it first and then copy those fields. The fields describe one sprite at a time, so a copy
 * has to follow its own lookup directly, and one loader cannot serve two threads at once. Bounding
 * boxes have no sprite and skip the lookup.
 */
#include "skeletal/skeleton/attachment_loader.h"

#include <algorithm>
#include <cmath>

#include "skeletal/skeleton/spine_errors.h"
#include "runtime/base/format.h"
#include "runtime/base/text.h"
#include "runtime/engine/log.h"
#include "runtime/sprites/sprite_collection.h"
#include "skeletal/sprites/qm_tk2d_collection_links.h"

namespace QmSpine {

namespace {

using rt::sprites::SpriteDefinition;

// The corners are directional, not a sorted box: v is the larger vertical coordinate, and u is the
// larger horizontal one when the sprite is packed rotated.
struct Region {
  float u, v, u2, v2;
  bool rotated;
};

Region RegionOf(const SpriteDefinition& d) {
  // Starts from an inverted box that the coordinates then widen, which relies on them lying within
  // 0 to 1.
  float minX = 1, minY = 1, maxX = 0, maxY = 0;
  for (const auto& uv : d.uvs) {
    minX = std::min(minX, uv.x);
    minY = std::min(minY, uv.y);
    maxX = std::max(maxX, uv.x);
    maxY = std::max(maxY, uv.y);
  }
  const bool rotated = d.flipped == rt::sprites::SpriteFlip::Rotated;
  // A box from (0.25, 0.5) to (0.5, 0.75) gives u 0.25, v 0.75, u2 0.5, v2 0.5; if rotated, u and
  // u2 change places.
  return {rotated ? maxX : minX, maxY, rotated ? minX : maxX, minY, rotated};
}

// Halves go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
float RoundEven(float v) { return std::nearbyint(v); }

// Size and offset in texels; the offset is measured with `offsetTexel`.
void Measure(const SpriteDefinition& d, float offsetTexelX, float offsetTexelY, float& originalW, float& originalH,
             float& w, float& h, float& offX, float& offY) {
  const float tx = d.texelSize.x, ty = d.texelSize.y;
  const auto& trimmed = d.boundsData;
  const auto& untrimmed = d.untrimmedBoundsData;
  originalW = RoundEven(untrimmed[1].x / tx);
  originalH = RoundEven(untrimmed[1].y / ty);
  w = RoundEven(trimmed[1].x / tx);
  h = RoundEven(trimmed[1].y / ty);
  // Bounds hold a centre and a size, so centre minus half the size is the left edge, and the
  // offset is how much was trimmed there. With texels of 0.1, trimmed centre 1 and size 6 against
  // untrimmed centre 0 and size 10, the edges are -2 and -5, giving an offset of 30 texels.
  offX = RoundEven(((trimmed[0].x - trimmed[1].x / 2) - (untrimmed[0].x - untrimmed[1].x / 2)) / offsetTexelX);
  offY = RoundEven(((trimmed[0].y - trimmed[1].y / 2) - (untrimmed[0].y - untrimmed[1].y / 2)) / offsetTexelY);
}

// Sprites are looked up without their folder: "body/arm" becomes "arm", with either kind of slash.
std::string CutPath(const std::string& path) {
  const size_t cut = path.find_last_of("/\\");
  return cut == std::string::npos ? path : path.substr(cut + 1);
}

}  // namespace

SpriteCollectionAttachmentLoader::SpriteCollectionAttachmentLoader(Collection main, std::vector<Collection> more)
    : sprites(std::move(main)), spriteCollectionDatas(std::move(more)) {
  // Either the main collection or the extra list may be missing, but not both.
  if (!sprites && spriteCollectionDatas.empty()) throw ArgumentNullError("sprites");
}

void SpriteCollectionAttachmentLoader::ProcessSpriteDefinition(const std::string& path) {
  const std::string name = CutPath(path);
  // Cleared before the search, so that a failed lookup does not leave the previous sprite's
  // material and name behind.
  currentSpriteCollection.reset();
  currentMaterialId = -1;
  material.reset();
  currentspriteName.clear();

  const SpriteDefinition* def = nullptr;
  // The main collection wins over the extra ones, which are tried in order until one has the name.
  if (sprites) {
    if (auto* inst = sprites->Inst()) def = inst->GetSpriteDefinition(name);
    if (def) currentSpriteCollection = sprites;
  }
  for (size_t i = 0; !def && i < spriteCollectionDatas.size(); ++i) {
    const auto& c = spriteCollectionDatas[i];
    if (!c) continue;
    if (auto* inst = c->Inst()) def = inst->GetSpriteDefinition(name);
    if (def) currentSpriteCollection = c;
  }
  if (!def) {
    rt::Debug::LogError("Sprite not found in atlas: " + name, sprites.get());
    throw SpineError("Sprite not found in atlas: " + name);
  }
  // The region is taken as the box around the texture coordinates, which describes only a plain
  // rectangular sprite.
  if (def->complexGeometry) throw SpineError("Complex geometry is not supported: " + name);
  if (def->flipped == rt::sprites::SpriteFlip::RotatedBack)
    throw SpineError("Only sprites of the collection's own packing are supported (not rotated back): " + name);

  const Region region = RegionOf(*def);
  u = region.u;
  v = region.v;
  u2 = region.u2;
  v2 = region.v2;
  regionRotated = region.rotated;
  Measure(*def, def->texelSize.x, def->texelSize.y, regionOriginalWidth, regionOriginalHeight, regionWidth,
          regionHeight, regionOffsetX, regionOffsetY);

  rt::sprites::SpriteCollectionData* inst = currentSpriteCollection->Inst();
  // Any link other than Normal leaves the material null; the attachment still learns its
  // collection and material id.
  material = MaterialLinkOf(*inst) == eQmMaterialLinkType::Normal ? def->materialInst : nullptr;
  currentspriteName = def->name;
  currentMaterialId = def->materialId;
  // Max serves as "no dyeing part", and it stays that way for names that do not end in "_base".
  layerDyeingType = Attachment::eDyeingType::Max;
  layerDatas.clear();
  DyeingItemName.clear();

  const std::string lower = rt::ToLowerInvariant(name);
  if (!rt::EndsWith(lower, "_base", rt::StringComparison::Ordinal)) return;
  auto has = [&](const char* part) { return lower.find(part) != std::string::npos; };
  // The item name is what precedes the first hyphen, in its original case, or the full name if
  // there is none.
  auto itemName = [&] { return name.substr(0, name.find('-')); };
  // The first match wins and the text may stand anywhere in the name, so the order of these tests
  // decides: "ca_hair_base" is Hair, because "hair" is tested before "ca".
  if (has("hacc")) {
    layerDyeingType = Attachment::eDyeingType::Hacc;
  } else if (has("zaa")) {
    layerDyeingType = Attachment::eDyeingType::Zacca;
    DyeingItemName = itemName();
  } else if (has("zab")) {
    layerDyeingType = Attachment::eDyeingType::Zaccb;
    DyeingItemName = itemName();
  } else if (has("eye")) {
    layerDyeingType = Attachment::eDyeingType::Eye;
  } else if (has("hair")) {
    layerDyeingType = Attachment::eDyeingType::Hair;
  } else if (has("ca")) {
    layerDyeingType = Attachment::eDyeingType::CA;
  } else if (has("cb")) {
    layerDyeingType = Attachment::eDyeingType::CB;
  } else {
    layerDyeingType = Attachment::eDyeingType::Body;
  }

  // For "arm_base" this looks for "arm_layer1" to "arm_layer6" in the collection that holds the
  // base. Missing layers are skipped, so the keys of layerDatas may have gaps.
  for (int i = 1; i <= 6; ++i) {
    const std::string layerName = rt::Replace(name, "_base", rt::Format("_layer{0}", {i}));
    const SpriteDefinition* layer = inst->GetSpriteDefinition(layerName);
    if (!layer) continue;
    const Region lr = RegionOf(*layer);
    QmSpriteCollectionLayerData data;
    data.u = lr.u;
    data.v = lr.v;
    data.u2 = lr.u2;
    data.v2 = lr.v2;
    data.regionRotated = lr.rotated;
    // Offsets use the base sprite's texel size, so that a layer stored at another resolution still
    // lines up with the base.
    Measure(*layer, def->texelSize.x, def->texelSize.y, data.regionOriginalWidth, data.regionOriginalHeight,
            data.regionWidth, data.regionHeight, data.regionOffsetX, data.regionOffsetY);
    // Sizes are the layer's own texels; only the offsets are measured against the base.
    float ow, oh, w, h, ox, oy;
    Measure(*layer, layer->texelSize.x, layer->texelSize.y, ow, oh, w, h, ox, oy);
    data.regionOriginalWidth = ow;
    data.regionOriginalHeight = oh;
    data.regionWidth = w;
    data.regionHeight = h;
    layerDatas[i] = data;
  }
}

// Renews just the materials of an existing attachment from its stored path; its region and layer
// values stay as they are.
void SpriteCollectionAttachmentLoader::SettingSpriteDefinition(Attachment& attachment) {
  ProcessSpriteDefinition(attachment.Path);
  attachment.RendererObject = material;
  attachment.RendererMaterial = material;
  attachment.CurrentMaterial.reset();
}

void SpriteCollectionAttachmentLoader::TakeSprite(Attachment& a, const std::string& path) const {
  // Keeps the full path, not the cut name, because SettingSpriteDefinition uses it for a later
  // lookup.
  a.Path = path;
  a.RendererObject = material;
  a.RendererMaterial = material;
  a.SpriteCollection = currentSpriteCollection;
  a.SpriteName = currentspriteName;
  a.MaterialId = currentMaterialId;
  a.layerDyeingType = layerDyeingType;
  a.ItemName = DyeingItemName;
}

// A template, so that region and mesh attachments can share it through their equally named fields.
template <class A>
void SpriteCollectionAttachmentLoader::TakeRegionSize(A& a) const {
  a.regionOffsetX = regionOffsetX;
  a.regionOffsetY = regionOffsetY;
  a.regionWidth = regionWidth;
  a.regionHeight = regionHeight;
  a.regionOriginalWidth = regionOriginalWidth;
  a.regionOriginalHeight = regionOriginalHeight;
}

std::shared_ptr<RegionAttachment> SpriteCollectionAttachmentLoader::NewRegionAttachment(Skin&, const std::string& name,
                                                                                        const std::string& path) {
  // Has to run first, since everything below reads the fields it fills; it throws if the sprite is
  // missing, and then no attachment is made.
  ProcessSpriteDefinition(path);
  auto a = std::make_shared<RegionAttachment>(name);
  TakeSprite(*a, path);
  a->SetUVs(u, v, u2, v2, regionRotated);
  a->ClearLayerUVs();
  for (const auto& [key, layer] : layerDatas) a->SetLayerUVs(key, layer.u, layer.v, layer.u2, layer.v2, regionRotated);
  TakeRegionSize(*a);
  return a;
}

// Shared by plain and skinned meshes. It records where the sprite lies in the texture and its
// size; vertices are not set here.
template <class M>
std::shared_ptr<M> SpriteCollectionAttachmentLoader::NewMesh(const std::string& name, const std::string& path) {
  ProcessSpriteDefinition(path);
  auto a = std::make_shared<M>(name);
  TakeSprite(*a, path);
  a->RegionU = u;
  a->RegionV = v;
  a->RegionU2 = u2;
  a->RegionV2 = v2;
  a->RegionRotate = regionRotated;
  a->ClearLayerRegionUVs();
  for (const auto& [key, layer] : layerDatas)
    a->SetLayerRegionUVs(key, layer.u, layer.v, layer.u2, layer.v2, layer.regionRotated);
  TakeRegionSize(*a);
  return a;
}

std::shared_ptr<MeshAttachment> SpriteCollectionAttachmentLoader::NewMeshAttachment(Skin&, const std::string& name,
                                                                                    const std::string& path) {
  return NewMesh<MeshAttachment>(name, path);
}

std::shared_ptr<SkinnedMeshAttachment> SpriteCollectionAttachmentLoader::NewSkinnedMeshAttachment(
    Skin&, const std::string& name, const std::string& path) {
  return NewMesh<SkinnedMeshAttachment>(name, path);
}

std::shared_ptr<BoundingBoxAttachment> SpriteCollectionAttachmentLoader::NewBoundingBoxAttachment(Skin&,
                                                                                                  const std::string& name) {
  return std::make_shared<BoundingBoxAttachment>(name);
}

}  // namespace QmSpine
