#pragma once
// Sprite widgets. UIBasicSprite holds what every sprite kind shares: simple, sliced (nine
// parts by the sprite's border), tiled and filled (horizontal, vertical, radial 90/180/360 with
// an amount and an invert switch) drawing, and a top/bottom gradient. UISprite draws a named
// sprite of an atlas; UITexture draws a whole texture.

#include <functional>
#include <memory>
#include <string>

#include "runtime/base/members_decl.h"
#include "runtime/ui/render/ui_draw_source.h"
#include "runtime/ui/sprites/ui_atlas.h"
#include "runtime/ui/widgets/ui_widget.h"

namespace rt::ui {

class UIBasicSprite : public UIWidget {
 public:
  RT_DESCRIBED(UIBasicSprite);
#define RT_UI_SPRITE_TYPE(X) X(Simple, 0) X(Sliced, 1) X(Tiled, 2) X(Filled, 3) X(Advanced, 4)
  RT_NESTED_ENUM(Type, int32_t, RT_UI_SPRITE_TYPE);
#define RT_UI_FILL_DIRECTION(X) X(Horizontal, 0) X(Vertical, 1) X(Radial90, 2) X(Radial180, 3) X(Radial360, 4)
  RT_NESTED_ENUM(FillDirection, int32_t, RT_UI_FILL_DIRECTION);
  enum class Flip { Nothing, Horizontally, Vertically, Both };

  UIBasicSprite() = default;
  UIBasicSprite(const UIBasicSprite&) = default;

  Type type() const { return mType; }
  void SetType(Type t);
  FillDirection fillDirection() const { return mFillDirection; }
  void SetFillDirection(FillDirection d);
  float fillAmount() const { return mFillAmount; }
  void SetFillAmount(float f);  // clamped to 0..1
  bool invert() const { return mInvert; }
  void SetInvert(bool on);
  bool fillCenter() const { return mFillCenter; }
  void SetFillCenter(bool on);
  Flip flip() const { return mFlip; }
  void SetFlip(Flip f);

  bool applyGradient() const { return mApplyGradient; }
  void SetApplyGradient(bool on);
  rt::Color gradientTop() const { return mGradientTop; }
  rt::Color gradientBottom() const { return mGradientBottom; }
  void SetGradient(rt::Color top, rt::Color bottom);

 protected:
  // Fills from outer and inner UV rects (x0, y0, x1, y1) and the border in widget units.
  void Fill(UIGeometry& g, rt::Vector4 outerUV, rt::Vector4 innerUV, rt::Vector4 border,
            rt::Vector2 tileSize);

 private:
  void AddQuad(UIGeometry& g, rt::Vector4 pos, rt::Vector4 uv, rt::Vector4 dims) const;
  void AddPolygon(UIGeometry& g, const rt::Vector2* norm, int count, rt::Vector4 pos, rt::Vector4 uv,
                  rt::Vector4 dims) const;
  rt::Color ColorAt(float y, rt::Vector4 dims) const;

  Type mType = Type::Simple;
  FillDirection mFillDirection = FillDirection::Radial360;
  float mFillAmount = 1;
  bool mInvert = false;
  bool mFillCenter = true;
  Flip mFlip = Flip::Nothing;
  bool mApplyGradient = false;
  rt::Color mGradientTop = rt::Color::White();
  rt::Color mGradientBottom{0.7f, 0.7f, 0.7f, 1};
};

class UISprite : public UIBasicSprite, public rt::Listed<UISprite> {
 public:
  RT_DESCRIBED(UISprite);
  UISprite() = default;
  UISprite(const UISprite& o)
      : UIBasicSprite(o), rt::Listed<UISprite>(o), mAtlas(o.mAtlas), mSpriteName(o.mSpriteName) {}
  ~UISprite() override;
  std::unique_ptr<rt::Component> Clone() const override { return std::make_unique<UISprite>(*this); }

  UIAtlas* atlas() const { return mAtlas.Get(); }
  // A root atlas with a sprite name set switches to the child atlas that holds the sprite.
  void SetAtlas(UIAtlas* a);
  const std::string& spriteName() const { return mSpriteName; }
  // An empty name clears the picture.
  void SetSpriteName(std::string name);
  const UISpriteData* GetAtlasSprite();
  bool isValid() { return GetAtlasSprite() != nullptr; }

  rt::Vector4 border();
  rt::Vector4 drawingDimensions() const override;
  void MakePixelPerfect() override;
  const UIDrawSource* drawSource() const override;

  // The game's atlas users count (atlas material manager): called with an atlas when a sprite
  // starts and stops showing it.
  static std::function<void(UIAtlas*)> onAtlasRegister;
  static std::function<void(UIAtlas*)> onAtlasUnregister;
  // Every enabled sprite drawing from an atlas related to `atlas` fills again.
  static void AtlasChanged(const UIAtlas* atlas);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnFill(UIGeometry& g) override;

 private:
  void Register(UIAtlas* a);
  void Unregister(UIAtlas* a);
  rt::Ref<UIAtlas> mAtlas;
  std::string mSpriteName;
  bool mRegistered = false;
};

class UITexture : public UIBasicSprite, public UIDrawSource {
 public:
  RT_DESCRIBED(UITexture);
  UITexture() = default;
  UITexture(const UITexture& o) : UIBasicSprite(o), UIDrawSource(o), mTexture(o.mTexture), mUVRect(o.mUVRect) {}
  std::unique_ptr<rt::Component> Clone() const override { return std::make_unique<UITexture>(*this); }

  const std::shared_ptr<rt::Texture2D>& mainTexture() const { return mTexture; }
  void SetMainTexture(std::shared_ptr<rt::Texture2D> texture);
  // The part of the texture drawn (x, y, width, height in UV units).
  rt::Vector4 uvRect() const { return mUVRect; }
  void SetUVRect(rt::Vector4 r);
  void MakePixelPerfect() override;

  const UIDrawSource* drawSource() const override { return mTexture ? this : nullptr; }
  UIPixels SourcePixels() const override { return PixelsOf(mTexture.get()); }

 protected:
  void OnFill(UIGeometry& g) override;

 private:
  std::shared_ptr<rt::Texture2D> mTexture;
  rt::Vector4 mUVRect{0, 0, 1, 1};
};

}  // namespace rt::ui
