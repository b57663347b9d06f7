#pragma once
// Sprite atlases: one texture and the named sprite records cut from it. Beyond a plain atlas:
// reference atlases that show another atlas's sprites (optionally with a look of their own: grey
// scale or shine), root atlases whose sprites live in child atlases (found by sprite name, with
// fallback atlases asked after the children), atlases shared with the 2D sprite toolkit, and a
// low-quality mode that halves the records of marked atlases once.
//
// Atlases are engine objects (a Ref to one reads as none once it is destroyed), shared by
// whoever loaded them; the links between atlases are Refs.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "runtime/engine/math/rect.h"
#include "runtime/engine/object.h"
#include "runtime/ui/render/ui_draw_source.h"

namespace rt {
class Material;
class Random;
class Texture2D;
}

namespace rt::ui {

struct UISpriteData {
  std::string name;
  int x = 0, y = 0, width = 0, height = 0;  // pixels, origin top-left
  int borderLeft = 0, borderRight = 0, borderBottom = 0, borderTop = 0;
  int paddingLeft = 0, paddingRight = 0, paddingBottom = 0, paddingTop = 0;
  bool hasBorder() const { return (borderLeft | borderRight | borderBottom | borderTop) != 0; }
  bool hasPadding() const { return (paddingLeft | paddingRight | paddingBottom | paddingTop) != 0; }
};

class UIAtlas : public rt::Object, public UIDrawSource {
 public:
  // A sprite in the older stored form: rectangles in pixels or texture coordinates, paddings as
  // fractions of the outer size. Converted into records at the first read.
  enum class Coordinates { Pixels = 0, TexCoords = 1 };
  struct Sprite {
    std::string name;
    rt::Rect outer{0, 0, 1, 1};
    rt::Rect inner{0, 0, 1, 1};
    bool rotated = false;
    float paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
    bool hasPadding() const { return paddingLeft != 0 || paddingRight != 0 || paddingTop != 0 || paddingBottom != 0; }
  };
  enum class AtlasType { Normal = 0, Reference = 1, UnKnown = 2, GrayAtlas = 3, RootAtlas = 4, Tk2DReference = 5, ShineAtlas = 6 };
  enum class eUIAtlasQuality { Low = 0, High = 1 };

  explicit UIAtlas(std::string name = "UIAtlas");
  ~UIAtlas() override;
  static std::shared_ptr<UIAtlas> Create(std::string name) { return std::make_shared<UIAtlas>(std::move(name)); }

  // Start-up sets it from the player's texture option; atlases marked for low textures halve
  // their records once when first read in Low.
  static eUIAtlasQuality AssetBundle_AtlasQuality;
  // Atlases asked after a root atlas's own children (the icon atlas's sub-icon atlases).
  static std::function<std::vector<UIAtlas*>(const UIAtlas*)> fallbackAtlases;

  AtlasType atlasType() const { return mAtlasType; }
  void SetAtlasType(AtlasType t) { mAtlasType = t; }
  bool useMaterialRegister() const {
    return mAtlasType == AtlasType::Normal || mAtlasType == AtlasType::Tk2DReference || mAtlasType == AtlasType::ShineAtlas;
  }

  // The texture; read at the end of the replacement chain: the main texture of its material,
  // else the texture set here.
  void SetTexture(std::shared_ptr<rt::Texture2D> texture);
  std::shared_ptr<rt::Texture2D> mainTexture() const;
  UIPixels texture() const;

  // Materials. The atlas's own material (none while the atlas material manager has released
  // it) and a reference atlas's own look (grey, shine).
  const std::shared_ptr<rt::Material>& material() const { return mMaterial; }
  const std::shared_ptr<rt::Material>& customMaterial() const { return mCustomMaterial; }
  void SetCustomMaterial(std::shared_ptr<rt::Material> m) { mCustomMaterial = std::move(m); }
  // Along the chain: a reference's custom material when it uses one, else the end's material.
  std::shared_ptr<rt::Material> spriteMaterial() const;
  void SetSpriteMaterial(std::shared_ptr<rt::Material> m);
  // With force, the material is stored on this atlas directly (no notices, no shader name).
  void SetSpriteMaterial(std::shared_ptr<rt::Material> m, bool bForce);
  bool premultipliedAlpha();
  const std::string& shaderName() const { return mShaderName; }
  const std::string& customShaderName() const { return mCustomShaderName; }
  // Lends this atlas's "_MainTex" and "_MaskTex" to its shine atlas's custom material, and
  // takes them back.
  void SetShineTexture();
  void RemoveShineTexture();
  float pixelSize() const;
  void SetPixelSize(float s);  // clamped to 0.25..4

  // Sprites, at the end of the replacement chain.
  const std::vector<UISpriteData>& spriteList();
  void SetSpriteList(std::vector<UISpriteData> sprites);
  void AddSprite(UISpriteData sprite);
  const UISpriteData* GetSprite(std::string_view name);
  std::vector<std::string> GetListOfSprites();
  std::vector<std::string> GetListOfSprites(std::string_view match);
  void MarkSpriteListAsChanged();
  void SortAlphabetically();
  // `startsWith` itself when that sprite exists, else a uniformly drawn name among the sprites
  // starting with it; empty when there is none.
  std::string GetRandomSprite(std::string_view startsWith, rt::Random& random);
  // The older sprite list (at the end of the replacement chain).
  Coordinates coordinates() const { return mCoordinates; }
  void SetCoordinates(Coordinates c) { mCoordinates = c; }
  void SetLegacySprites(std::vector<Sprite> legacy) { sprites = std::move(legacy); }
  // Converts the older list into records when there are none yet and a material exists (a
  // missing texture counts as 512 x 512); false when there was nothing to do.
  bool Upgrade();
  // Remembers the shader names of both materials, for re-binding once a material arrives.
  void SettingShaderName();
  bool IsCanApplyLowTexture() const { return mIsCanApplyLowTexture; }
  void SetCanApplyLowTexture(bool on) { mIsCanApplyLowTexture = on; }

  // Links.
  UIAtlas* replacement() const { return mReplacement.Get(); }
  void SetReplacement(UIAtlas* a);
  UIAtlas* grayAtlas() const { return mGrayAtlas.Get(); }
  void SetGrayAtlas(UIAtlas* a) { mGrayAtlas = a; }
  UIAtlas* shineAtlas() const { return mShineAtlas.Get(); }
  void SetShineAtlas(UIAtlas* a) { mShineAtlas = a; }
  UIAtlas* rootAtlas() const { return mRootAtlas.Get(); }
  void SetRootAtlas(UIAtlas* a) { mRootAtlas = a; }
  // A reference atlas draws with its own look (grey, shine) when set.
  bool useCustomMaterial() const { return mUseCustomMaterial; }
  void SetUseCustomMaterial(bool on);
  static bool CheckIfRelated(const UIAtlas* a, const UIAtlas* b);

  // Root atlases.
  void ClearChildAtlas();
  void AddChildAtlas(UIAtlas* child);
  const std::vector<rt::Ref<UIAtlas>>& childAtlasList() const { return mChildAtlasList; }
  void InitSpriteNameToChildAtlasDic();
  UIAtlas* FindChildAtlasBySpriteName(std::string_view spriteName);
  // Every sprite of every child (the first child holding a name wins); false for other kinds.
  bool GetSpriteDataAll(std::map<std::string, UISpriteData>& spriteDic);

  // Every sprite drawing from a related atlas fills again.
  void MarkAsChanged();

  // The atlas whose look a widget of this atlas is drawn with: the first reference along the
  // chain that uses its own look, else the end of the chain. Widgets batch by it.
  const UIAtlas* drawingAtlas() const;
  UIPixels SourcePixels() const override;
  bool SourceIsGray() const override;
  bool SourceIsShine() const override;
  rt::Material* SourceMaterial() const override;

 protected:
  void DestroyNow() override { MarkDead(); }

 private:
  const UIAtlas* EndOfChain() const;
  UIAtlas* EndOfChain();
  void ApplyLowTexture();
  // A material that arrives (loaded or restored) takes its shader by the remembered name, once.
  void InitShader();

  AtlasType mAtlasType = AtlasType::Normal;
  std::vector<UISpriteData> mSprites;
  std::unordered_map<std::string, int> mSpriteIndices;
  float mPixelSize = 1;
  rt::Ref<UIAtlas> mReplacement, mGrayAtlas, mShineAtlas, mRootAtlas;
  bool mUseCustomMaterial = false;
  std::vector<rt::Ref<UIAtlas>> mChildAtlasList;
  std::unordered_map<std::string, rt::Ref<UIAtlas>> mSpriteNameToChildAtlas;
  bool mIsCanApplyLowTexture = false;
  bool mLowTextureApplied = false;
  std::shared_ptr<rt::Texture2D> mTexture;
  std::shared_ptr<rt::Material> mMaterial, mCustomMaterial;
  std::string mShaderName, mCustomShaderName;
  int mPMA = -1;  // premultiplied alpha: -1 not known yet, 0 no, 1 yes
  Coordinates mCoordinates = Coordinates::Pixels;
  std::vector<Sprite> sprites;
  std::weak_ptr<rt::Material> mShaderBoundMaterial, mShaderBoundCustomMaterial;
};

// The pixels of an engine texture (none for none).
UIPixels PixelsOf(const rt::Texture2D* texture);

}  // namespace rt::ui
