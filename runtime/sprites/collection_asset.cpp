/*
 * Packs sprite images into one texture with a collection, writes that collection as JSON and PNG
 * bundle entries, and rebuilds a live collection from them. Packing crops each image, lets the
 * atlas packer place the crops, then derives quads, UVs and bounds from both the crop box and the
 * place it got. Writer and loader meet only through entry names built from the collection name.
 * Definitions refer to materials by index and materials to textures by index, so loading goes
 * textures, materials, definitions. A record that fails a check yields no collection at all, with
 * a reason in the error string.
 */
#include "runtime/sprites/collection_asset.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "runtime/engine/assets/asset.h"
#include "runtime/engine/assets/asset_bundle.h"
#include "runtime/engine/render/material.h"
#include "runtime/engine/templates/asset_refs.h"
#include "runtime/ui/sprites/ui_atlas.h"
#include "runtime/ui/sprites/atlas_packing.h"

namespace rt::sprites {

namespace {

using nlohmann::json;

// The opaque box of an image (x, y from the top left), or the whole image when nothing is.
struct Box {
  // Width and height count texels, so x + w is the first column past the box.
  int x = 0, y = 0, w = 0, h = 0;
};

// Pixel rows are stored bottom up while y here counts from the top, so row y is read from stored
// row height - 1 - y: in an image 4 high, y = 0 reads row 3. Any alpha above zero counts as
// opaque, so faint edges are kept.
Box OpaqueBox(const rt::PixelImage& img) {
  // The box starts inside out, so the first opaque texel sets all four sides.
  int x0 = img.width, y0 = img.height, x1 = -1, y1 = -1;
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x)
      if (img.pixels[static_cast<size_t>(img.height - 1 - y) * img.width + x].a != 0) {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
      }
  // x1 is still -1 when no texel was opaque; without this exit an image 8 wide would get a width
  // of -1 - 8 + 1 = -8.
  if (x1 < 0) return {0, 0, img.width, img.height};
  // Both ends are inclusive, hence the + 1: opaque columns 3 to 6 give a width of 4.
  return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

// The box counts from the top left but both images store rows bottom up, so source and target rows
// are each flipped. The box must lie inside the image, as those from OpaqueBox do.
rt::PixelImage Crop(const rt::PixelImage& img, const Box& b) {
  rt::PixelImage out;
  out.width = b.w;
  out.height = b.h;
  out.pixels.resize(static_cast<size_t>(b.w) * b.h);
  for (int y = 0; y < b.h; ++y)
    for (int x = 0; x < b.w; ++x)
      out.pixels[static_cast<size_t>(b.h - 1 - y) * b.w + x] =
          img.pixels[static_cast<size_t>(img.height - 1 - (b.y + y)) * img.width + (b.x + x)];
  return out;
}

json V3(Vector3 v) { return json::array({v.x, v.y, v.z}); }
json V2(Vector2 v) { return json::array({v.x, v.y}); }
// at() and get() throw a json exception on a short array or a wrong type; SpriteCollectionFromJson
// catches it and refuses the record.
Vector3 ToV3(const json& j) { return {j.at(0).get<float>(), j.at(1).get<float>(), j.at(2).get<float>()}; }
Vector2 ToV2(const json& j) { return {j.at(0).get<float>(), j.at(1).get<float>()}; }

template <class T, class F>
json List(const std::vector<T>& items, F f) {
  // Starting from an array makes an empty list come out as [] instead of null.
  json a = json::array();
  for (const T& i : items) a.push_back(f(i));
  return a;
}

}  // namespace

// The images, their boxes and the atlas sprites are matched by index, so this relies on PackAtlas
// returning its sprites in the order they were given.
std::optional<PackedCollection> PackSpriteCollection(std::string name, std::vector<CollectionImage> images,
                                                     float pixelsPerUnit, int padding) {
  // This also keeps the texel size below from dividing by zero.
  if (pixelsPerUnit <= 0) pixelsPerUnit = 100;
  std::vector<rt::ui::SpriteImage> trimmed;
  std::vector<Box> boxes;
  for (const CollectionImage& c : images) {
    boxes.push_back(OpaqueBox(c.image));
    trimmed.push_back({c.name, Crop(c.image, boxes.back())});
  }
  // The crops are moved away here; later code takes sizes from the boxes and the source images.
  auto atlas = rt::ui::PackAtlas(std::move(trimmed), padding);
  if (!atlas) return std::nullopt;
  PackedCollection out;
  auto col = std::make_shared<SpriteCollectionData>(name);
  col->spriteCollectionName = name;
  col->assetName = name;
  col->materialIdsValid = true;
  const float tw = static_cast<float>(atlas->texture.width), th = static_cast<float>(atlas->texture.height);
  const float texel = 1.0f / pixelsPerUnit;
  for (size_t i = 0; i < images.size(); ++i) {
    const CollectionImage& src = images[i];
    const rt::ui::UISpriteData& at = atlas->sprites[i];
    const Box& b = boxes[i];
    SpriteDefinition d;
    d.name = src.name;
    d.regionX = at.x;
    d.regionY = at.y;
    d.regionW = at.width;
    d.regionH = at.height;
    // Local units with the anchor at the origin; y up.
    const float ox = src.anchor.x * static_cast<float>(src.image.width);
    // The anchor is a fraction of the whole image, not of the crop, so trimming does not shift the
    // sprite.
    const float oy = src.anchor.y * static_cast<float>(src.image.height);
    const float left = (static_cast<float>(b.x) - ox) * texel;
    // The box counts down from the top, so height - (y + h) is the number of texels below it. For
    // an image 100 high, a box at y 10 with height 60, anchor 0.5 and 100 texels per unit, bottom
    // is (100 - 70 - 50) / 100 = -0.2 and the top edge lies at 0.4.
    const float bottom = (static_cast<float>(src.image.height - (b.y + b.h)) - oy) * texel;
    const float w = static_cast<float>(b.w) * texel, h = static_cast<float>(b.h) * texel;
    // Corner order is bottom left, bottom right, top left, top right; the UVs and the indices
    // below depend on it.
    d.positions = {{left, bottom, 0}, {left + w, bottom, 0}, {left, bottom + h, 0}, {left + w, bottom + h, 0}};
    const float u0 = static_cast<float>(at.x) / tw, u1 = static_cast<float>(at.x + at.width) / tw;
    // The atlas region counts from the top and v from the bottom. A region at y 16 with height 48
    // in a texture 256 high gives v0 = 1 - 64/256 = 0.75 and v1 = 1 - 16/256 = 0.9375.
    const float v0 = 1 - static_cast<float>(at.y + at.height) / th, v1 = 1 - static_cast<float>(at.y) / th;
    d.uvs = {{u0, v0}, {u1, v0}, {u0, v1}, {u1, v1}};
    d.indices = {0, 3, 1, 2, 3, 0};
    // Bounds are stored as centre, then full size.
    d.boundsData = {Vector3(left + w / 2, bottom + h / 2, 0), Vector3(w, h, 0)};
    const float fw = static_cast<float>(src.image.width) * texel, fh = static_cast<float>(src.image.height) * texel;
    // The centre shifts against the anchor: an anchor of 0.5 puts it at the origin, an anchor of 0
    // at half the image size.
    d.untrimmedBoundsData = {Vector3(fw / 2 - ox * texel, fh / 2 - oy * texel, 0), Vector3(fw, fh, 0)};
    d.texelSize = {texel, texel};
    // Everything is packed into one texture, so material 0 is the only one the definitions need.
    d.materialId = 0;
    d.colliderType = src.collider;
    d.physicsEngine = src.physics;
    // Collider vertices hold centre, then half extents, unlike the bounds above. SizedSprite
    // doubles the z, so 0.05 becomes a depth of 0.1 at scale 1.
    if (src.collider == SpriteColliderType::Box)
      d.colliderVertices = {d.boundsData[0], Vector3(w / 2, h / 2, 0.05f)};
    col->spriteDefinitions.push_back(std::move(d));
  }
  out.textures.push_back(std::move(atlas->texture));
  out.collection = std::move(col);
  return out;
}

// materialTexture has one entry per material, its value being a texture index. The materials come
// from this argument and not from the collection, because a freshly packed collection has none
// yet.
std::string SpriteCollectionToJson(const SpriteCollectionData& c, const std::vector<int>& materialTexture) {
  json j;
  j["version"] = c.version;
  j["name"] = c.spriteCollectionName;
  j["guid"] = c.spriteCollectionGUID;
  j["premultipliedAlpha"] = c.premultipliedAlpha;
  j["needMaterialInstance"] = c.needMaterialInstance;
  j["shaderName"] = c.ShaderName;
  j["invOrthoSize"] = c.invOrthoSize;
  j["halfTargetHeight"] = c.halfTargetHeight;
  j["buildKey"] = c.buildKey;
  j["materials"] = List(materialTexture, [](int t) { return json{{"texture", t}}; });
  j["materialLink"] = c.MaterialLink;
  j["materialResourcesPath"] = c.MaterialResourcesPath;
  j["materialAssetBundleName"] = c.MaterialAssetBundleName;
  // A null record is written with an empty name, so the later records keep their positions.
  j["materialInfo"] = List(c.MaterialInfo, [](const std::shared_ptr<MaterialLinkRecord>& r) {
    return json{{"materialName", r ? r->MaterialName : std::string()}};
  });
  j["isCreateLowTexture"] = c.IsCreateLowTexture;
  j["allowCommonMesh"] = c.AllowCommonMesh;
  // Only the atlas name is stored; the reader resolves it again.
  if (c.uiRootAtlas) j["uiRootAtlas"] = c.uiRootAtlas->Name();
  j["hasPlatformData"] = c.hasPlatformData;
  j["platforms"] = c.spriteCollectionPlatforms;
  j["platformGuids"] = c.spriteCollectionPlatformGUIDs;
  j["definitions"] = List(c.spriteDefinitions, [](const SpriteDefinition& d) {
    json e;
    e["name"] = d.name;
    e["positions"] = List(d.positions, V3);
    e["uvs"] = List(d.uvs, V2);
    e["indices"] = d.indices;
    // Streams left out here come back as empty vectors, since the reader defaults them.
    if (!d.normals.empty()) e["normals"] = List(d.normals, V3);
    if (!d.tangents.empty())
      e["tangents"] = List(d.tangents, [](Vector4 t) { return json::array({t.x, t.y, t.z, t.w}); });
    e["bounds"] = json::array({V3(d.boundsData[0]), V3(d.boundsData[1])});
    e["untrimmedBounds"] = json::array({V3(d.untrimmedBoundsData[0]), V3(d.untrimmedBoundsData[1])});
    e["texelSize"] = V2(d.texelSize);
    e["materialId"] = d.materialId;
    // Enums are stored as their numbers, so renumbering the enumerators would change the meaning
    // of existing records.
    e["flipped"] = static_cast<int>(d.flipped);
    e["physics"] = static_cast<int>(d.physicsEngine);
    e["collider"] = static_cast<int>(d.colliderType);
    e["colliderVertices"] = List(d.colliderVertices, V3);
    e["complexGeometry"] = d.complexGeometry;
    if (d.HasSubGeometry()) {
      e["subPositions"] = List(d.subPositions, V3);
      e["subUvs"] = List(d.subUvs, V2);
      e["subIndices"] = d.subIndices;
    }
    e["region"] = json::array({d.regionX, d.regionY, d.regionW, d.regionH});
    return e;
  });
  return j.dump(1);
}

std::shared_ptr<SpriteCollectionData> SpriteCollectionFromJson(
    std::string_view text, const std::vector<std::shared_ptr<rt::Texture2D>>& textures, std::string* error) {
  // With exceptions turned off, malformed text gives a discarded value, tested next, instead of
  // throwing outside the try block.
  const json j = json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    if (error) *error = "the collection record is not a JSON object";
    return nullptr;
  }
  try {
    // value() falls back when a key is absent, but still throws when the key holds the wrong type,
    // which ends in the catch below.
    auto c = std::make_shared<SpriteCollectionData>(j.value("name", std::string("SpriteCollection")));
    c->version = j.value("version", SpriteCollectionData::kCurrentVersion);
    c->spriteCollectionName = c->Name();
    c->assetName = c->Name();
    c->spriteCollectionGUID = j.value("guid", std::string());
    c->premultipliedAlpha = j.value("premultipliedAlpha", false);
    c->needMaterialInstance = j.value("needMaterialInstance", false);
    c->ShaderName = j.value("shaderName", std::string());
    c->invOrthoSize = j.value("invOrthoSize", 1.0f);
    c->halfTargetHeight = j.value("halfTargetHeight", 1.0f);
    c->buildKey = j.value("buildKey", 0);
    const int link = j.value("materialLink", 0);
    // An unknown link kind refuses the record, unlike the enums of a definition, which are
    // clamped.
    if (link < kMaterialsInAsset || link >= kMaterialLinkKinds) {
      if (error) *error = "unknown material link kind " + std::to_string(link);
      return nullptr;
    }
    c->MaterialLink = link;
    c->MaterialResourcesPath = j.value("materialResourcesPath", std::string());
    c->MaterialAssetBundleName = j.value("materialAssetBundleName", std::string());
    // Only the material name is stored, so each record starts out new apart from that.
    for (const json& r : j.value("materialInfo", json::array())) {
      auto rec = MaterialLinkRecord::Make();
      rec->MaterialName = r.value("materialName", std::string());
      c->MaterialInfo.push_back(std::move(rec));
    }
    c->IsCreateLowTexture = j.value("isCreateLowTexture", false);
    c->AllowCommonMesh = j.value("allowCommonMesh", false);
    // The root UI atlas is found by name through the game's asset resolver.
    if (const std::string atlas = j.value("uiRootAtlas", std::string()); !atlas.empty())
      c->uiRootAtlas = std::dynamic_pointer_cast<rt::ui::UIAtlas>(
          rt::ResolveTemplateAsset({"UIAtlas", atlas, "", c->Name() + ".collection.json"}));
    c->hasPlatformData = j.value("hasPlatformData", false);
    c->spriteCollectionPlatforms = j.value("platforms", std::vector<std::string>());
    c->spriteCollectionPlatformGUIDs = j.value("platformGuids", std::vector<std::string>());
    c->textures = textures;
    for (const json& m : j.value("materials", json::array())) {
      const int t = m.value("texture", -1);
      // A material without a texture reads as -1 and is refused here, before the index is used.
      if (t < 0 || t >= static_cast<int>(textures.size())) {
        if (error) *error = "a material names texture " + std::to_string(t) + " of " + std::to_string(textures.size());
        return nullptr;
      }
      // The shader name and the premultiplied flag feed each material, so both must be read before
      // this loop.
      c->materials.push_back(MakeSpriteMaterial(c->Name() + " " + std::to_string(c->materials.size()),
                                                textures[static_cast<size_t>(t)], c->ShaderName, c->premultipliedAlpha));
    }
    if (!c->materials.empty()) c->material = c->materials.front();
    // Keys read with at() are required and their absence refuses the whole record; those read with
    // value() are optional.
    for (const json& e : j.at("definitions")) {
      SpriteDefinition d;
      d.name = e.value("name", std::string());
      for (const json& p : e.at("positions")) d.positions.push_back(ToV3(p));
      for (const json& p : e.at("uvs")) d.uvs.push_back(ToV2(p));
      d.indices = e.at("indices").get<std::vector<int>>();
      for (const json& p : e.value("normals", json::array())) d.normals.push_back(ToV3(p));
      for (const json& p : e.value("tangents", json::array()))
        d.tangents.push_back({p.at(0).get<float>(), p.at(1).get<float>(), p.at(2).get<float>(), p.at(3).get<float>()});
      d.boundsData = {ToV3(e.at("bounds").at(0)), ToV3(e.at("bounds").at(1))};
      d.untrimmedBoundsData = {ToV3(e.at("untrimmedBounds").at(0)), ToV3(e.at("untrimmedBounds").at(1))};
      d.texelSize = ToV2(e.at("texelSize"));
      d.materialId = e.value("materialId", 0);
      // Clamping keeps the cast within the expected numbers: a flipped value of 7 becomes 2.
      d.flipped = static_cast<SpriteFlip>(std::clamp(e.value("flipped", 0), 0, 2));
      d.physicsEngine = static_cast<SpritePhysics>(std::clamp(e.value("physics", 0), 0, 1));
      d.colliderType = static_cast<SpriteColliderType>(std::clamp(e.value("collider", 0), 0, 2));
      for (const json& p : e.value("colliderVertices", json::array())) d.colliderVertices.push_back(ToV3(p));
      d.complexGeometry = e.value("complexGeometry", false);
      for (const json& p : e.value("subPositions", json::array())) d.subPositions.push_back(ToV3(p));
      for (const json& p : e.value("subUvs", json::array())) d.subUvs.push_back(ToV2(p));
      d.subIndices = e.value("subIndices", std::vector<int>());
      const auto subCount = static_cast<int>(d.subPositions.size());
      // Sub-geometry has its own vertex numbering, so its indices are checked against the sub
      // positions and not the main ones.
      if (std::any_of(d.subIndices.begin(), d.subIndices.end(), [&](int i) { return i < 0 || i >= subCount; })) {
        if (error) *error = "sprite '" + d.name + "' has sub-geometry indices past its sub positions";
        return nullptr;
      }
      if (e.contains("region")) {
        const auto r = e.at("region").get<std::vector<int>>();
        // A region without exactly four numbers is ignored and the defaults stay.
        if (r.size() == 4) {
          d.regionX = r[0];
          d.regionY = r[1];
          d.regionW = r[2];
          d.regionH = r[3];
        }
      }
      const auto vertexCount = static_cast<int>(d.positions.size());
      const bool badIndex = std::any_of(d.indices.begin(), d.indices.end(),
                                        [&](int i) { return i < 0 || i >= vertexCount; });
      // Each position needs one UV, indices come in threes, and each must name an existing
      // position; otherwise the mesh built from them would read past its vertices.
      if (d.uvs.size() != d.positions.size() || d.indices.size() % 3 != 0 || badIndex) {
        if (error) *error = "sprite '" + d.name + "' has mismatched positions, uvs or indices";
        return nullptr;
      }
      // An id outside the materials does not refuse the sprite; it just gets no material assigned
      // here.
      if (d.materialId >= 0 && d.materialId < static_cast<int>(c->materials.size()))
        d.material = c->materials[static_cast<size_t>(d.materialId)];
      c->spriteDefinitions.push_back(std::move(d));
    }
    c->materialIdsValid = true;
    return c;
  } catch (const json::exception& ex) {
    if (error) *error = std::string("bad collection record: ") + ex.what();
    return nullptr;
  }
}

std::vector<rt::BundleEntry> SpriteCollectionBundleEntries(const PackedCollection& packed) {
  std::vector<rt::BundleEntry> entries;
  const std::string& name = packed.collection->Name();
  std::vector<int> materialTexture;
  // Textures are numbered from 0 without gaps, because the loader stops at the first number it
  // cannot find.
  for (size_t i = 0; i < packed.textures.size(); ++i) {
    const std::vector<uint8_t> png = rt::EncodePng(packed.textures[i]);
    // The PNG bytes are stored as a text asset, the type the loader casts to before taking its
    // bytes.
    entries.push_back({name + "." + std::to_string(i) + ".png", rt::AssetKind::Text, png});
    // Material i uses texture i.
    materialTexture.push_back(static_cast<int>(i));
  }
  const std::string record = SpriteCollectionToJson(*packed.collection, materialTexture);
  entries.push_back({name + ".collection.json", rt::AssetKind::Text, std::vector<uint8_t>(record.begin(), record.end())});
  return entries;
}

std::shared_ptr<SpriteCollectionData> LoadSpriteCollection(rt::AssetBundle& bundle, const std::string& name,
                                                           std::string* error) {
  auto record = std::dynamic_pointer_cast<rt::TextAsset>(bundle.LoadAsset(name + ".collection.json"));
  if (!record) {
    if (error) *error = "the bundle has no sprite collection " + name;
    return nullptr;
  }
  std::vector<std::shared_ptr<rt::Texture2D>> textures;
  // No texture count is stored, so the first missing number ends the list. With no textures at
  // all, the record still loads if it names no materials.
  for (int i = 0;; ++i) {
    auto png = std::dynamic_pointer_cast<rt::TextAsset>(bundle.LoadAsset(name + "." + std::to_string(i) + ".png"));
    if (!png) break;
    auto t = rt::Texture2D::FromImageWhenRead(png, png->Bytes(), error);
    // Skipping a bad texture would shift the indices of those after it, so the whole load ends.
    if (!t) return nullptr;
    t->SetName(name + "." + std::to_string(i));
    textures.push_back(std::move(t));
  }
  return SpriteCollectionFromJson(record->Text(), textures, error);
}

}  // namespace rt::sprites
