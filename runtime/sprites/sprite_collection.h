#pragma once
// Sprite collections: the stored description of a set of sprites (definitions, the materials and
// textures they draw with), an engine object shared by its bundle and every sprite showing it.
//
// Platform data: a collection with `hasPlatformData` is only a pointer; Inst() loads the
// collection made for the current platform (SetPlatform) through the installed loader, once,
// and every access then runs Init on it.
//
// Material links: instead of keeping its materials, a collection may name one material per
// material id (MaterialLinkRecord) to be loaded from a resource path, a bundle, or a UI atlas.
// The collection only stores those fields; what loads and counts the materials is the game's
// MaterialProvider, which sprites call as material users (SpriteMaterialUser) and which installs
// a loaded material into the definitions (SetMaterialInstance).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "runtime/base/members_decl.h"
#include "runtime/engine/object.h"
#include "runtime/engine/render/texture.h"
#include "runtime/sprites/sprite_definition.h"

namespace rt {
class Material;
class Texture2D;
}  // namespace rt

namespace rt::ui {
class UIAtlas;
}

namespace rt::sprites {

class SpriteCollectionData;

// How a collection's materials are linked, as stored: 0 kept in the asset, 1 to kMaterialLinkKinds
// - 1 the game's kinds of links (which it names and loads).
constexpr int32_t kMaterialsInAsset = 0;
constexpr int32_t kMaterialLinkKinds = 4;

// The blend a collection's shader name asks for.
enum class eShaderType { Unknown = 0, Blend = 1, Additive = 2, Multiply = 3 };
// From a shader name: Blend, else Additive, else Multiply by the first of those words it
// contains; Unknown for none or an empty name.
eShaderType ShaderTypeFromName(std::string_view shaderName);

// One linked material as stored. The game derives its run-time record (users, load state) from
// it and installs a factory so that loaded collections carry the game's records.
class MaterialLinkRecord {
 public:
  virtual ~MaterialLinkRecord() = default;
  std::string MaterialName;
  static std::function<std::shared_ptr<MaterialLinkRecord>()> factory;
  static std::shared_ptr<MaterialLinkRecord> Make();
};

// A sprite (or anything else drawing a collection's sprite) that waits for linked materials.
class SpriteMaterialUser {
 public:
  virtual ~SpriteMaterialUser() = default;
  virtual std::string MaterialUserName() const = 0;
  virtual int MaterialUserId() const = 0;
  // The sprite's material was already loaded when the user registered.
  virtual void OnMaterialSetting(SpriteCollectionData& collection, std::string_view spriteName,
                                 MaterialLinkRecord& record) = 0;
  // The material of `record` has just been loaded.
  virtual void OnMaterialLoaded(SpriteCollectionData& collection, MaterialLinkRecord& record) = 0;
  virtual bool IsDebug() const { return false; }
};

// Installed by the game; without one, linked collections draw with what their definitions hold.
class MaterialProvider {
 public:
  virtual ~MaterialProvider() = default;
  // Prepares the link records (paths, instance slots); run by Init on every access of a linked
  // collection.
  virtual void InitMaterialInfo(SpriteCollectionData& collection) = 0;
  virtual void RegisterMaterialUser(SpriteCollectionData& collection, SpriteMaterialUser& user,
                                    std::string_view spriteName, bool notify) = 0;
  virtual void UnRegisterMaterialUser(SpriteCollectionData& collection, SpriteMaterialUser& user) = 0;
};

class SpriteCollectionData : public rt::Object {
 public:
  RT_DESCRIBED(SpriteCollectionData);
  static constexpr int kCurrentVersion = 3;

  explicit SpriteCollectionData(std::string name = "SpriteCollection");
  ~SpriteCollectionData() override;

  // --- stored fields ---
  int version = kCurrentVersion;
  bool materialIdsValid = false;
  bool needMaterialInstance = false;
  bool Transient = false;  // owns its materials: they die with it
  std::vector<SpriteDefinition> spriteDefinitions;
  bool premultipliedAlpha = false;
  std::shared_ptr<rt::Material> material;
  std::vector<std::shared_ptr<rt::Material>> materials;
  std::vector<std::shared_ptr<rt::Material>> materialInsts;
  std::vector<std::shared_ptr<rt::Texture2D>> textures;
  std::vector<std::shared_ptr<rt::Texture2D>> textureInsts;
  std::vector<std::vector<uint8_t>> pngTextures;  // PNG bytes for texture instances
  std::vector<int> materialPngTextureId;
  rt::FilterMode textureFilterMode = rt::FilterMode::Bilinear;
  bool textureMipMaps = false;
  bool allowMultipleAtlases = false;
  std::string spriteCollectionGUID;
  std::string spriteCollectionName;
  std::string assetName;
  bool loadable = false;
  float invOrthoSize = 1;
  float halfTargetHeight = 1;
  int buildKey = 0;
  std::string dataGuid;
  bool managedSpriteCollection = false;
  bool hasPlatformData = false;
  std::vector<std::string> spriteCollectionPlatforms;
  std::vector<std::string> spriteCollectionPlatformGUIDs;

  // Material links.
  int32_t MaterialLink = kMaterialsInAsset;
  std::string MaterialResourcesPath;
  std::string MaterialAssetBundleName;
  std::vector<std::shared_ptr<MaterialLinkRecord>> MaterialInfo;
  bool IsCreateLowTexture = false;
  bool AllowCommonMesh = false;
  std::string ShaderName;
  std::shared_ptr<rt::ui::UIAtlas> uiRootAtlas;  // the root UI atlas of collections linked to UI atlases
  eShaderType ShaderType = eShaderType::Unknown;
  bool initShaderType = false;

  bool IsLinked() const { return MaterialLink != kMaterialsInAsset && !MaterialInfo.empty(); }

  // --- platform instance ---
  // The collection to use (see the top of this file); this one unless it has platform data.
  SpriteCollectionData* Inst();
  std::shared_ptr<SpriteCollectionData> platformSpecificData;
  // The platform name instances are chosen by, and the loader of a collection by its id.
  static void SetPlatform(std::string name);
  static const std::string& Platform();
  static std::function<std::shared_ptr<SpriteCollectionData>(const std::string& guid)> platformLoader;
  // Called with a collection the first time it resolved its instance (the game's registry).
  static std::function<void(SpriteCollectionData&)> onInstanceResolved;

  // --- definitions and names ---
  int Count();
  const SpriteDefinition* FirstValidDefinition();
  int FirstValidDefinitionIndex();
  bool IsValidSpriteId(int id);
  int GetSpriteIdByName(std::string_view name) { return GetSpriteIdByName(name, 0); }
  int GetSpriteIdByName(std::string_view name, int defaultValue);
  const SpriteDefinition* GetSpriteDefinition(std::string_view name);
  // The name map is made on the first look-up (a later duplicate name wins); Update remakes it.
  void InitDictionary();
  void UpdateDictionary();

  // --- preparation ---
  void InitMaterialIds();
  // Shader type once; the provider's link preparation; then, for collections whose materials
  // are their own, the material instances (copies with PNG textures when asked).
  void Init();
  // A loaded material for `materialId`: the instance of that id, and with `settingDefinitions`
  // the material in use of every definition with that id. Null clears the instance.
  void SetMaterialInstance(int materialId, std::shared_ptr<rt::Material> mat, bool settingDefinitions);

  // Destroys every definition's shared mesh and empties its slot.
  void DestroyCommonMesh();
  void ResetPlatformData();
  void DestroyTextureInsts();
  void UnloadTextures();

  // --- material users ---
  static void SetMaterialProvider(std::shared_ptr<MaterialProvider> provider);
  static MaterialProvider* GetMaterialProvider();
  void RegisterMaterialUser(SpriteMaterialUser& user, std::string_view spriteName, bool notify);
  void UnRegisterMaterialUser(SpriteMaterialUser& user);

  // --- run-time generators ---
  struct Region {
    std::string name;
    int x = 0, y = 0, width = 0, height = 0;  // pixels of the texture, origin top-left
    Vector2 anchor{0.5f, 0.5f};               // the sprite's origin as a fraction of the region, from the bottom left
  };
  // A collection of quads cut from one texture, `pixelsPerUnit` texels to one local unit,
  // drawing with one material around the texture. Regions outside the texture are clipped;
  // empty ones give invalid definitions.
  static std::shared_ptr<SpriteCollectionData> CreateFromTexture(std::shared_ptr<rt::Texture2D> texture,
                                                                 const std::vector<Region>& regions,
                                                                 float pixelsPerUnit, std::string shaderName = "");
  // The same for a grid of equal cells, named "<prefix><n>" row by row from the top left.
  static std::shared_ptr<SpriteCollectionData> CreateFromTextureGrid(std::shared_ptr<rt::Texture2D> texture,
                                                                     int cellWidth, int cellHeight,
                                                                     const std::string& prefix, float pixelsPerUnit);

 protected:
  void DestroyNow() override;

 private:
  std::optional<std::unordered_map<std::string, int>> nameLookup_;
  bool instanceResolved_ = false;
  bool shaderTypeDone_ = false;
  bool materialInstsMade_ = false;
};

// The material a collection's sprites draw with, around a texture: the shader named (registered
// on first use when unknown), render queue 3000, and the keyword "PREMULTIPLIED_ALPHA" when the
// collection's colours are premultiplied.
std::shared_ptr<rt::Material> MakeSpriteMaterial(std::string name, std::shared_ptr<rt::Texture2D> texture,
                                                 std::string_view shaderName, bool premultipliedAlpha);

// The shader name sprite materials use when a collection names none.
inline constexpr std::string_view kDefaultSpriteShader = "Sprites/Default";

}  // namespace rt::sprites
