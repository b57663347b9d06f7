/*
 * Resolves sprite collections to the instance for the current platform, prepares their materials
 * and builds collections from a texture at run time. Look-ups by id or name go through Inst, which
 * loads platform data if needed and runs Init on the result, so callers get a prepared collection.
 * Init either leaves materials to the installed provider, for linked collections, or fills
 * materialInsts and each definition's materialInst itself. The flags set along the way make those
 * steps run once, until ResetPlatformData clears the material one. The platform name and the
 * provider are shared by the whole process.
 */
#include "runtime/sprites/sprite_collection.h"

#include <algorithm>

#include "runtime/engine/log.h"
#include "runtime/engine/render/material.h"
#include "runtime/engine/render/texture.h"

namespace rt::sprites {

namespace {

std::string& PlatformName() {
  static std::string name;
  return name;
}

std::shared_ptr<MaterialProvider>& Provider() {
  static std::shared_ptr<MaterialProvider> provider;
  return provider;
}

}  // namespace

std::function<std::shared_ptr<MaterialLinkRecord>()> MaterialLinkRecord::factory;

std::shared_ptr<MaterialLinkRecord> MaterialLinkRecord::Make() {
  // A factory that returns null falls through to the plain record, so the result is never null.
  if (factory)
    if (auto r = factory()) return r;
  return std::make_shared<MaterialLinkRecord>();
}

std::function<std::shared_ptr<SpriteCollectionData>(const std::string&)> SpriteCollectionData::platformLoader;
std::function<void(SpriteCollectionData&)> SpriteCollectionData::onInstanceResolved;

eShaderType ShaderTypeFromName(std::string_view name) {
  if (name.empty()) return eShaderType::Unknown;
  // The order decides names holding several of the words: one with both "Blend" and "Additive" is
  // Blend.
  if (name.find("Blend") != std::string_view::npos) return eShaderType::Blend;
  if (name.find("Additive") != std::string_view::npos) return eShaderType::Additive;
  if (name.find("Multiply") != std::string_view::npos) return eShaderType::Multiply;
  return eShaderType::Unknown;
}

std::shared_ptr<rt::Material> MakeSpriteMaterial(std::string name, std::shared_ptr<rt::Texture2D> texture,
                                                 std::string_view shaderName, bool premultipliedAlpha) {
  if (shaderName.empty()) shaderName = kDefaultSpriteShader;
  std::shared_ptr<rt::Shader> shader = rt::Shader::Find(shaderName);
  if (!shader)
    shader = rt::Shader::Register(std::string(shaderName), {"_MainTex", "_Color", "_TintColor"},
                                  rt::RenderQueue::Transparent);
  auto m = std::make_shared<rt::Material>(std::move(shader));
  m->SetName(std::move(name));
  m->SetRenderQueue(rt::RenderQueue::Transparent);
  m->SetMainTexture(std::move(texture));
  if (premultipliedAlpha) m->EnableKeyword("PREMULTIPLIED_ALPHA");
  return m;
}

SpriteCollectionData::SpriteCollectionData(std::string name) : rt::Object(std::move(name)) {}

SpriteCollectionData::~SpriteCollectionData() = default;

// Collections that have already loaded their platform data keep it; they follow the new name only
// after ResetPlatformData.
void SpriteCollectionData::SetPlatform(std::string name) { PlatformName() = std::move(name); }
const std::string& SpriteCollectionData::Platform() { return PlatformName(); }

// The loaded platform collection is cached in platformSpecificData, which also owns it, so the
// returned pointer is good only while that stays set.
SpriteCollectionData* SpriteCollectionData::Inst() {
  SpriteCollectionData* inst = this;
  if (hasPlatformData) {
    if (!platformSpecificData) {
      // The id of the current platform, else the first one.
      std::string guid;
      // The two lists run in parallel; entries beyond the shorter one are ignored.
      for (size_t i = 0; i < spriteCollectionPlatforms.size() && i < spriteCollectionPlatformGUIDs.size(); ++i)
        if (spriteCollectionPlatforms[i] == Platform()) {
          guid = spriteCollectionPlatformGUIDs[i];
          break;
        }
      if (guid.empty() && !spriteCollectionPlatformGUIDs.empty()) guid = spriteCollectionPlatformGUIDs.front();
      if (!guid.empty() && platformLoader) platformSpecificData = platformLoader(guid);
      // A failed load is not remembered: this collection stands in for the missing one, and the
      // next call tries, and logs, again.
      if (!platformSpecificData) {
        rt::Debug::LogError("Sprite collection " + Name() + ": no platform collection for '" + Platform() + "'", this);
      }
    }
    if (platformSpecificData) inst = platformSpecificData.get();
  }
  if (!instanceResolved_) {
    // Set before the callback, so a callback that calls Inst on this collection does not call
    // itself again.
    instanceResolved_ = true;
    if (onInstanceResolved) onInstanceResolved(*this);
  }
  inst->Init();
  return inst;
}

int SpriteCollectionData::Count() { return static_cast<int>(Inst()->spriteDefinitions.size()); }

int SpriteCollectionData::FirstValidDefinitionIndex() {
  const auto& defs = Inst()->spriteDefinitions;
  for (size_t i = 0; i < defs.size(); ++i)
    if (defs[i].Valid()) return static_cast<int>(i);
  return -1;
}

// The pointer leads into the definitions vector and is void once that vector is resized.
const SpriteDefinition* SpriteCollectionData::FirstValidDefinition() {
  const int i = FirstValidDefinitionIndex();
  return i < 0 ? nullptr : &Inst()->spriteDefinitions[static_cast<size_t>(i)];
}

bool SpriteCollectionData::IsValidSpriteId(int id) {
  SpriteCollectionData* inst = Inst();
  return id >= 0 && id < static_cast<int>(inst->spriteDefinitions.size()) &&
         inst->spriteDefinitions[static_cast<size_t>(id)].Valid();
}

void SpriteCollectionData::InitDictionary() {
  if (nameLookup_) return;
  nameLookup_.emplace();
  for (size_t i = 0; i < spriteDefinitions.size(); ++i)
    (*nameLookup_)[spriteDefinitions[i].name] = static_cast<int>(i);
}

void SpriteCollectionData::UpdateDictionary() {
  nameLookup_.reset();
  InitDictionary();
}

int SpriteCollectionData::GetSpriteIdByName(std::string_view name, int defaultValue) {
  SpriteCollectionData* inst = Inst();
  inst->InitDictionary();
  // The map is keyed by std::string, so the view has to be copied for the search.
  auto it = inst->nameLookup_->find(std::string(name));
  return it == inst->nameLookup_->end() ? defaultValue : it->second;
}

const SpriteDefinition* SpriteCollectionData::GetSpriteDefinition(std::string_view name) {
  const int id = GetSpriteIdByName(name, -1);
  return id < 0 ? nullptr : &Inst()->spriteDefinitions[static_cast<size_t>(id)];
}

// Gives each definition the index of its material in materials, found by comparing pointers. A
// definition whose material is null or not in the list gets the first material that is not null.
// If there is no such material, nothing changes and the ids stay marked invalid, so a later call
// tries again.
void SpriteCollectionData::InitMaterialIds() {
  SpriteCollectionData* inst = Inst();
  if (inst->materialIdsValid) return;
  int fallback = -1;
  for (size_t i = 0; i < inst->materials.size(); ++i)
    if (inst->materials[i]) {
      fallback = static_cast<int>(i);
      break;
    }
  if (fallback < 0) {
    rt::Debug::LogError("Init material ids failed.", this);
    return;
  }
  for (SpriteDefinition& d : inst->spriteDefinitions) {
    auto it = std::find(inst->materials.begin(), inst->materials.end(), d.material);
    d.materialId = (d.material && it != inst->materials.end()) ? static_cast<int>(it - inst->materials.begin())
                                                               : fallback;
  }
  inst->materialIdsValid = true;
}

void SpriteCollectionData::Init() {
  // The type is derived once; changing ShaderName after this does not update it.
  if (!shaderTypeDone_) {
    shaderTypeDone_ = true;
    ShaderType = ShaderTypeFromName(ShaderName);
    initShaderType = true;
  }
  if (IsLinked()) {
    // Only linked collections have link records to prepare.
    if (MaterialProvider* p = GetMaterialProvider()) p->InitMaterialInfo(*this);
    // Linked materials arrive through SetMaterialInstance only.
    if (materialInsts.size() != MaterialInfo.size()) materialInsts.resize(MaterialInfo.size());
    // Marks the instances as made so that the code for own materials does not replace what the
    // provider installed, should the collection stop being linked.
    materialInstsMade_ = true;
    return;
  }
  if (materialInstsMade_) return;
  materialInstsMade_ = true;
  // This changes the shared materials themselves, and comes before the copying below so that the
  // copies get the shader too.
  if (!ShaderName.empty()) {
    if (auto shader = rt::Shader::Find(ShaderName))
      for (auto& m : materials)
        if (m) m->SetShader(shader);
  }
  materialInsts.assign(materials.size(), nullptr);
  if (needMaterialInstance) {
    if (!pngTextures.empty()) {
      textureInsts.clear();
      for (const auto& png : pngTextures) {
        auto t = std::make_shared<rt::Texture2D>(4, 4, rt::TextureFormat::RGBA32, textureMipMaps);
        std::string error;
        // A texture that fails to decode is logged but still added, because materialPngTextureId
        // refers to textures by position.
        if (!t->LoadImage(png, &error)) rt::Debug::LogError("Sprite collection " + Name() + ": " + error, this);
        t->SetFilterMode(textureFilterMode);
        t->Apply(true, true);
        textureInsts.push_back(std::move(t));
      }
    }
    for (size_t i = 0; i < materials.size(); ++i) {
      if (!materials[i]) continue;
      auto copy = std::make_shared<rt::Material>(*materials[i]);
      if (!textureInsts.empty()) {
        // Materials past the end of the list use its last entry: with ids {0, 2} and four
        // materials, material 0 takes texture 0 and the others texture 2. An empty list or a
        // negative id means texture 0.
        const size_t t = materialPngTextureId.empty()
                             ? 0
                             : static_cast<size_t>(std::max(0, materialPngTextureId[std::min(i, materialPngTextureId.size() - 1)]));
        if (t < textureInsts.size()) copy->SetMainTexture(textureInsts[t]);
      }
      materialInsts[i] = std::move(copy);
    }
    // Definitions find their copy by materialId, so the ids must be right before this runs; an id
    // out of range leaves the definition without an instance.
    for (SpriteDefinition& d : spriteDefinitions)
      d.materialInst = d.materialId >= 0 && d.materialId < static_cast<int>(materialInsts.size())
                           ? materialInsts[static_cast<size_t>(d.materialId)]
                           : nullptr;
  } else {
    // Without copies the instances are the shared materials, so a change to one shows in
    // everything else that uses it.
    materialInsts = materials;
    for (SpriteDefinition& d : spriteDefinitions) d.materialInst = d.material;
  }
}

// Null with an id past the end returns without growing the list or touching definitions. Null for
// an existing slot clears the definitions with that id even when `settingDefinitions` is false, so
// that none keeps an unloaded material.
void SpriteCollectionData::SetMaterialInstance(int materialId, std::shared_ptr<rt::Material> mat,
                                               bool settingDefinitions) {
  if (materialId < 0) return;
  const auto id = static_cast<size_t>(materialId);
  if (id >= materialInsts.size()) {
    if (mat == nullptr) return;
    materialInsts.resize(id + 1);
  }
  materialInsts[id] = mat;
  if (!settingDefinitions && mat) return;
  for (SpriteDefinition& d : spriteDefinitions)
    if (d.materialId == materialId) d.materialInst = mat;
}

void SpriteCollectionData::DestroyCommonMesh() {
  for (SpriteDefinition& d : spriteDefinitions)
    if (d.meshInfo) {
      d.meshInfo->DestroyMesh();
      d.meshInfo.reset();
    }
}

void SpriteCollectionData::DestroyTextureInsts() {
  for (auto& t : textureInsts)
    if (t) rt::Object::DestroyImmediate(t.get());
  textureInsts.clear();
}

// The platform collection's texture instances are destroyed while it is still held, then it is let
// go. Clearing materialInstsMade_ makes the next Init build the instances again.
void SpriteCollectionData::ResetPlatformData() {
  if (platformSpecificData) platformSpecificData->DestroyTextureInsts();
  DestroyTextureInsts();
  platformSpecificData.reset();
  materialInsts.clear();
  materialInstsMade_ = false;
}

// Works on the resolved instance, so with platform data it is that collection's textures that go.
// Their slots in textures are left as they are, while textureInsts is emptied.
void SpriteCollectionData::UnloadTextures() {
  SpriteCollectionData* inst = Inst();
  for (auto& t : inst->textures)
    if (t) rt::Object::DestroyImmediate(t.get());
  inst->DestroyTextureInsts();
}

void SpriteCollectionData::DestroyNow() {
  // Only owned materials are destroyed: a transient collection owns its materials, one with
  // needMaterialInstance owns the copies. Otherwise materialInsts may hold shared materials, which
  // must live on.
  if (Transient) {
    for (auto& m : materials)
      if (m) rt::Object::DestroyImmediate(m.get());
  } else if (needMaterialInstance) {
    for (auto& m : materialInsts)
      if (m) rt::Object::DestroyImmediate(m.get());
    materialInsts.clear();
    DestroyTextureInsts();
  }
  ResetPlatformData();
  MarkDead();
}

void SpriteCollectionData::SetMaterialProvider(std::shared_ptr<MaterialProvider> provider) {
  Provider() = std::move(provider);
}

MaterialProvider* SpriteCollectionData::GetMaterialProvider() { return Provider().get(); }

void SpriteCollectionData::RegisterMaterialUser(SpriteMaterialUser& user, std::string_view spriteName, bool notify) {
  // Does nothing for a collection that keeps its own materials, or when no provider is installed.
  if (MaterialProvider* p = GetMaterialProvider(); p && IsLinked())
    p->RegisterMaterialUser(*this, user, spriteName, notify);
}

void SpriteCollectionData::UnRegisterMaterialUser(SpriteMaterialUser& user) {
  if (MaterialProvider* p = GetMaterialProvider(); p && IsLinked()) p->UnRegisterMaterialUser(*this, user);
}

std::shared_ptr<SpriteCollectionData> SpriteCollectionData::CreateFromTexture(
    std::shared_ptr<rt::Texture2D> texture, const std::vector<Region>& regions, float pixelsPerUnit,
    std::string shaderName) {
  auto c = std::make_shared<SpriteCollectionData>(texture ? texture->Name() : std::string("SpriteCollection"));
  c->spriteCollectionName = c->Name();
  c->Transient = true;
  // Without a texture the result is an empty collection, not null.
  if (!texture) return c;
  if (pixelsPerUnit <= 0) pixelsPerUnit = 100;
  const float tw = static_cast<float>(texture->Width()), th = static_cast<float>(texture->Height());
  c->textures.push_back(texture);
  c->ShaderName = std::move(shaderName);
  c->material = MakeSpriteMaterial(c->Name(), texture, c->ShaderName, false);
  c->materials.push_back(c->material);
  const float texel = 1.0f / pixelsPerUnit;
  for (const Region& r : regions) {
    SpriteDefinition d;
    // Both edges are clamped, not the size: x = -10 with width 30 covers pixels 0 to 20. The
    // anchor then applies to the clipped rectangle.
    const int x0 = std::clamp(r.x, 0, texture->Width()), y0 = std::clamp(r.y, 0, texture->Height());
    const int x1 = std::clamp(r.x + r.width, 0, texture->Width()), y1 = std::clamp(r.y + r.height, 0, texture->Height());
    d.material = c->material;
    d.materialId = 0;
    if (x1 <= x0 || y1 <= y0) {
      // The empty definition is still added so that a sprite's id equals its region's index.
      c->spriteDefinitions.push_back(std::move(d));  // invalid: no name
      continue;
    }
    d.name = r.name;
    d.regionX = x0;
    d.regionY = y0;
    d.regionW = x1 - x0;
    d.regionH = y1 - y0;
    const float w = static_cast<float>(d.regionW) * texel, h = static_cast<float>(d.regionH) * texel;
    // Shifts the quad so that the anchor lies at the local origin. A 50 by 100 region at 100
    // texels per unit, anchored at its centre, is 0.5 by 1 with left -0.25 and bottom -0.5.
    const float left = -r.anchor.x * w, bottom = -r.anchor.y * h;
    d.positions = {{left, bottom, 0}, {left + w, bottom, 0}, {left, bottom + h, 0}, {left + w, bottom + h, 0}};
    // Texture v runs from the bottom; regions are given from the top.
    const float u0 = static_cast<float>(x0) / tw, u1 = static_cast<float>(x1) / tw;
    // The flip swaps the edges: in a texture 256 high, rows 0 to 64 from the top become v 0.75 to
    // 1.
    const float v0 = 1 - static_cast<float>(y1) / th, v1 = 1 - static_cast<float>(y0) / th;
    d.uvs = {{u0, v0}, {u1, v0}, {u0, v1}, {u1, v1}};
    // Corners run bottom left, bottom right, top left, top right; the two triangles share the
    // diagonal from 0 to 3, and uvs must keep the same order.
    d.indices = {0, 3, 1, 2, 3, 0};
    // The pair is the centre and the full size, not the minimum and maximum.
    d.boundsData = {Vector3(left + w / 2, bottom + h / 2, 0), Vector3(w, h, 0)};
    d.untrimmedBoundsData = d.boundsData;
    d.texelSize = {texel, texel};
    c->spriteDefinitions.push_back(std::move(d));
  }
  // Every definition was given material 0 above, so InitMaterialIds has nothing left to do.
  c->materialIdsValid = true;
  return c;
}

std::shared_ptr<SpriteCollectionData> SpriteCollectionData::CreateFromTextureGrid(
    std::shared_ptr<rt::Texture2D> texture, int cellWidth, int cellHeight, const std::string& prefix,
    float pixelsPerUnit) {
  std::vector<Region> regions;
  if (texture && cellWidth > 0 && cellHeight > 0) {
    int n = 0;
    // Only whole cells are cut: a width of 100 with cells of 32 gives columns at 0, 32 and 64, and
    // the last 4 pixels are unused.
    for (int y = 0; y + cellHeight <= texture->Height(); y += cellHeight)
      for (int x = 0; x + cellWidth <= texture->Width(); x += cellWidth)
        regions.push_back({prefix + std::to_string(n++), x, y, cellWidth, cellHeight, {0.5f, 0.5f}});
  }
  return CreateFromTexture(std::move(texture), regions, pixelsPerUnit);
}

}  // namespace rt::sprites
