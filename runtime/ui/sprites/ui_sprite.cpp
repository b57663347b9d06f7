/*
 * Turns sprite widgets into vertices, UVs and colours. Setters store a value and mark the widget
 * changed; OnFill then works out UV rects, from the atlas record in UISprite or from the UV rect
 * in UITexture, and hands them to Fill, which lays them out in drawingDimensions() by drawing
 * type. Shapes go out as four vertices each, through AddQuad or AddPolygon. UISprite also reports
 * the atlas it shows through two static hooks, paired by mRegistered, so the old atlas has to be
 * unregistered before mAtlas changes.
 */
#include "runtime/ui/sprites/ui_sprite.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "runtime/engine/render/texture.h"
#include "runtime/ui/sprites/ui_atlas.h"

namespace rt::ui {

namespace {
float Lerp(float a, float b, float t) { return a + (b - a) * t; }
}  // namespace

std::function<void(UIAtlas*)> UISprite::onAtlasRegister;
std::function<void(UIAtlas*)> UISprite::onAtlasUnregister;

// ---- UIBasicSprite

void UIBasicSprite::SetType(Type t) {
  if (t == mType) return;
  mType = t;
  MarkAsChanged();
}
void UIBasicSprite::SetFillDirection(FillDirection d) {
  if (d == mFillDirection) return;
  mFillDirection = d;
  MarkAsChanged();
}
void UIBasicSprite::SetFillAmount(float f) {
  // Clamped before the comparison, so setting 1.5 on a full sprite counts as no change.
  f = std::clamp(f, 0.0f, 1.0f);
  if (f == mFillAmount) return;
  mFillAmount = f;
  MarkAsChanged();
}
void UIBasicSprite::SetInvert(bool on) {
  if (on == mInvert) return;
  mInvert = on;
  MarkAsChanged();
}
void UIBasicSprite::SetFillCenter(bool on) {
  if (on == mFillCenter) return;
  mFillCenter = on;
  MarkAsChanged();
}
void UIBasicSprite::SetFlip(Flip f) {
  if (f == mFlip) return;
  mFlip = f;
  MarkAsChanged();
}
void UIBasicSprite::SetApplyGradient(bool on) {
  if (on == mApplyGradient) return;
  mApplyGradient = on;
  MarkAsChanged();
}
void UIBasicSprite::SetGradient(rt::Color top, rt::Color bottom) {
  mGradientTop = top;
  mGradientBottom = bottom;
  MarkAsChanged();
}

// Blends by height within dims, the whole drawn rect, so a sprite cut into many quads still shows
// one continuous gradient. With dims from -50 to 50, y = 25 gives t = 0.75, three quarters of the
// way to the top colour. The result multiplies the widget's colour. A rect without height takes
// the top colour instead of dividing by zero.
rt::Color UIBasicSprite::ColorAt(float y, rt::Vector4 dims) const {
  const rt::Color c = drawColor();
  if (!mApplyGradient) return c;
  const float span = dims.w - dims.y;
  const float t = span > 0 ? std::clamp((y - dims.y) / span, 0.0f, 1.0f) : 1.0f;
  return c * rt::Color::Lerp(mGradientBottom, mGradientTop, t);
}

// p and uv are (x0, y0, x1, y1). Corners run bottom left, top left, top right, bottom right; the
// three lists must keep that order and grow by four together.
void UIBasicSprite::AddQuad(UIGeometry& g, rt::Vector4 p, rt::Vector4 uv, rt::Vector4 dims) const {
  g.verts.insert(g.verts.end(), {{p.x, p.y, 0}, {p.x, p.w, 0}, {p.z, p.w, 0}, {p.z, p.y, 0}});
  g.uvs.insert(g.uvs.end(), {{uv.x, uv.y}, {uv.x, uv.w}, {uv.z, uv.w}, {uv.z, uv.y}});
  for (float y : {p.y, p.w, p.w, p.y}) g.cols.push_back(ColorAt(y, dims));
}

void UIBasicSprite::AddPolygon(UIGeometry& g, const rt::Vector2* n, int count, rt::Vector4 p, rt::Vector4 uv,
                               rt::Vector4 dims) const {
  // A convex polygon of 3 or 4 points as one quad (a triangle repeats its last point).
  for (int i = 0; i < 4; ++i) {
    const rt::Vector2 q = n[std::min(i, count - 1)];
    const float y = Lerp(p.y, p.w, q.y);
    g.verts.push_back({Lerp(p.x, p.z, q.x), y, 0});
    g.uvs.push_back({Lerp(uv.x, uv.z, q.x), Lerp(uv.y, uv.w, q.y)});
    g.cols.push_back(ColorAt(y, dims));
  }
}

namespace {
// The part of a unit square swept from the t axis toward the s axis by amount * 90 degrees,
// around the origin, as a polygon in (s, t).
int Sweep(float amount, rt::Vector2* out) {
  if (amount <= 0) return 0;
  if (amount >= 1) {
    out[0] = {0, 0};
    out[1] = {0, 1};
    out[2] = {1, 1};
    out[3] = {1, 0};
    return 4;
  }
  // The sweep ends at a ray at angle th from the t axis, with direction (s, c). Up to 45 degrees
  // it leaves the square through t = 1: amount 0.25 ends at (0.414, 1) and gives a triangle.
  // Beyond that it leaves through s = 1: amount 0.75 ends at (1, 0.414) and needs the corner (1,
  // 1) as well. Dividing by the larger of the two keeps the divisor away from zero.
  const float th = amount * 0.5f * std::numbers::pi_v<float>;
  const float s = std::sin(th), c = std::cos(th);
  out[0] = {0, 0};
  out[1] = {0, 1};
  if (s <= c) {
    out[2] = {s / c, 1};
    return 3;
  }
  out[2] = {1, 1};
  out[3] = {1, c / s};
  return 4;
}
}  // namespace

void UIBasicSprite::Fill(UIGeometry& g, rt::Vector4 outer, rt::Vector4 inner, rt::Vector4 border,
                         rt::Vector2 tileSize) {
  const rt::Vector4 v = drawingDimensions();
  // Flipping exchanges UV ends and leaves positions alone, so the fill directions below still
  // refer to the widget's own sides.
  if (mFlip == Flip::Horizontally || mFlip == Flip::Both) {
    std::swap(outer.x, outer.z);
    std::swap(inner.x, inner.z);
  }
  if (mFlip == Flip::Vertically || mFlip == Flip::Both) {
    std::swap(outer.y, outer.w);
    std::swap(inner.y, inner.w);
  }
  Type type = mType;
  // Without borders only the middle part would have any size, so one quad does; mFillCenter is not
  // consulted then.
  if ((type == Type::Sliced || type == Type::Advanced) &&
      border.x == 0 && border.y == 0 && border.z == 0 && border.w == 0)
    type = Type::Simple;
  switch (type) {
    case Type::Simple: AddQuad(g, v, outer, v); break;
    case Type::Advanced:
    case Type::Sliced: {
      // Borders never overlap: a widget smaller than them squeezes them evenly.
      float bl = border.x, br = border.z, bb = border.y, bt = border.w;
      const float w = v.z - v.x, h = v.w - v.y;
      if (bl + br > w && bl + br > 0) {
        // Borders of 20 and 40 on a width of 30 give k = 0.5: they become 10 and 20, and the
        // middle column vanishes.
        const float k = w / (bl + br);
        bl *= k;
        br *= k;
      }
      if (bb + bt > h && bb + bt > 0) {
        const float k = h / (bb + bt);
        bb *= k;
        bt *= k;
      }
      // Four cut lines per axis bound three strips; strip i spans xs[i] to xs[i + 1] and shows
      // us[i] to us[i + 1].
      const float xs[4] = {v.x, v.x + bl, v.z - br, v.z};
      const float ys[4] = {v.y, v.y + bb, v.w - bt, v.w};
      const float us[4] = {outer.x, inner.x, inner.z, outer.z};
      const float vs[4] = {outer.y, inner.y, inner.w, outer.w};
      for (int yi = 0; yi < 3; ++yi)
        for (int xi = 0; xi < 3; ++xi) {
          if (xi == 1 && yi == 1 && !mFillCenter) continue;
          if (xs[xi] == xs[xi + 1] || ys[yi] == ys[yi + 1]) continue;
          AddQuad(g, {xs[xi], ys[yi], xs[xi + 1], ys[yi + 1]}, {us[xi], vs[yi], us[xi + 1], vs[yi + 1]}, v);
        }
      break;
    }
    case Type::Tiled: {
      // The loops advance by tw and th, so a zero tile size would never end; one unit is the least
      // step.
      const float tw = std::max(1.0f, tileSize.x), th = std::max(1.0f, tileSize.y);
      for (float y0 = v.y; y0 < v.w - 0.001f; y0 += th) {
        const float y1 = std::min(v.w, y0 + th);
        const float fv = (y1 - y0) / th;
        for (float x0 = v.x; x0 < v.z - 0.001f; x0 += tw) {
          const float x1 = std::min(v.z, x0 + tw);
          // The last tile is cut, not squeezed: on a width of 100 with tiles of 40 the third is 20
          // wide, so fu = 0.5 shows half of the inner rect.
          const float fu = (x1 - x0) / tw;
          AddQuad(g, {x0, y0, x1, y1},
                  {inner.x, inner.y, Lerp(inner.x, inner.z, fu), Lerp(inner.y, inner.w, fv)}, v);
        }
      }
      break;
    }
    case Type::Filled: {
      const float f = mFillAmount;
      if (f <= 0.001f) break;
      rt::Vector4 p = v, uv = outer;
      switch (mFillDirection) {
        case FillDirection::Horizontal:
          // Position and UV are cut by the same fraction, so the picture is uncovered rather than
          // squeezed. On a rect from 0 to 200 with f = 0.25, the normal fill covers 0 to 50 and
          // the inverted one 150 to 200.
          if (mInvert) {
            p.x = p.z - (p.z - p.x) * f;
            uv.x = uv.z - (uv.z - uv.x) * f;
          } else {
            p.z = p.x + (p.z - p.x) * f;
            uv.z = uv.x + (uv.z - uv.x) * f;
          }
          AddQuad(g, p, uv, v);
          break;
        case FillDirection::Vertical:
          if (mInvert) {
            p.y = p.w - (p.w - p.y) * f;
            uv.y = uv.w - (uv.w - uv.y) * f;
          } else {
            p.w = p.y + (p.w - p.y) * f;
            uv.w = uv.y + (uv.w - uv.y) * f;
          }
          AddQuad(g, p, uv, v);
          break;
        case FillDirection::Radial90:
        case FillDirection::Radial180:
        case FillDirection::Radial360: {
          // Quadrants in sweep order: (amount scale, map from sweep space to the rect).
          struct Quadrant {
            rt::Vector2 (*map)(rt::Vector2);
          };
          static constexpr Quadrant k90[] = {{[](rt::Vector2 q) { return rt::Vector2{q.x, q.y}; }}};
          // Radial 180 turns about the bottom centre, from the left edge over the top.
          static constexpr Quadrant k180[] = {
              {[](rt::Vector2 q) { return rt::Vector2{0.5f - 0.5f * q.y, q.x}; }},
              {[](rt::Vector2 q) { return rt::Vector2{0.5f + 0.5f * q.x, q.y}; }}};
          // Radial 360 turns about the centre, clockwise from the top.
          static constexpr Quadrant k360[] = {
              {[](rt::Vector2 q) { return rt::Vector2{0.5f + 0.5f * q.x, 0.5f + 0.5f * q.y}; }},
              {[](rt::Vector2 q) { return rt::Vector2{0.5f + 0.5f * q.y, 0.5f - 0.5f * q.x}; }},
              {[](rt::Vector2 q) { return rt::Vector2{0.5f - 0.5f * q.x, 0.5f - 0.5f * q.y}; }},
              {[](rt::Vector2 q) { return rt::Vector2{0.5f - 0.5f * q.y, 0.5f + 0.5f * q.x}; }}};
          const Quadrant* qs = k90;
          int n = 1;
          if (mFillDirection == FillDirection::Radial180) {
            qs = k180;
            n = 2;
          } else if (mFillDirection == FillDirection::Radial360) {
            qs = k360;
            n = 4;
          }
          for (int i = 0; i < n; ++i) {
            rt::Vector2 poly[4];
            // Quadrants fill one after another: with f = 0.6 and four of them, f * n is 2.4 and
            // they get 1, 1, 0.4 and 0.
            const int count = Sweep(std::clamp(f * n - static_cast<float>(i), 0.0f, 1.0f), poly);
            if (count == 0) continue;
            for (int k = 0; k < count; ++k) {
              // For a single quadrant, inverting swaps the axes, which keeps the pivot in its
              // corner; two or four are mirrored left to right, which keeps the pivot on the
              // centre line.
              rt::Vector2 m = qs[i].map(poly[k]);
              // Inverted fills sweep the other way round.
              if (mInvert) m = n == 1 ? rt::Vector2{m.y, m.x} : rt::Vector2{1 - m.x, m.y};
              poly[k] = m;
            }
            AddPolygon(g, poly, count, v, outer, v);
          }
          break;
        }
      }
      break;
    }
  }
}

// ---- UISprite

UISprite::~UISprite() = default;

// The flag stops the same sprite from being counted twice. It is set even when the atlas does not
// use the material register, so it does not prove that the hook ran. A null atlas leaves it clear.
void UISprite::Register(UIAtlas* a) {
  if (mRegistered || !a) return;
  mRegistered = true;
  if (a->useMaterialRegister() && onAtlasRegister) onAtlasRegister(a);
}

void UISprite::Unregister(UIAtlas* a) {
  if (!mRegistered) return;
  mRegistered = false;
  if (a && a->useMaterialRegister() && onAtlasUnregister) onAtlasUnregister(a);
}

void UISprite::SetAtlas(UIAtlas* a) {
  if (a && a->atlasType() == UIAtlas::AtlasType::RootAtlas && !mSpriteName.empty())
    if (UIAtlas* child = a->FindChildAtlasBySpriteName(mSpriteName)) a = child;
  // Compared after the switch to a child, so passing the root again while that child is in use
  // changes nothing.
  if (a == mAtlas.Get()) return;
  // The old atlas loses this user before the new one gains it.
  Unregister(mAtlas.Get());
  mAtlas = a;
  // A disabled sprite is not counted here; OnEnable does it.
  if (IsActiveAndEnabled()) Register(a);
  MarkAsChanged();
}

// Leaves the atlas alone: SetAtlas picks the child atlas, so with a root atlas the name has to be
// set first.
void UISprite::SetSpriteName(std::string name) {
  if (name == mSpriteName) return;
  mSpriteName = std::move(name);
  MarkAsChanged();
}

const UISpriteData* UISprite::GetAtlasSprite() {
  UIAtlas* a = mAtlas.Get();
  return a ? a->GetSprite(mSpriteName) : nullptr;
}

rt::Vector4 UISprite::border() {
  const UISpriteData* s = GetAtlasSprite();
  if (!s) return {};
  return {static_cast<float>(s->borderLeft), static_cast<float>(s->borderBottom),
          static_cast<float>(s->borderRight), static_cast<float>(s->borderTop)};
}

// Insets the rect by the record's padding, scaled to the widget's size. A sprite 50 wide with
// padding 10 left and 4 right has w = 64; on a widget 128 wide px is 2, so 20 units go on the
// left, 8 on the right, and 100 are drawn. Sliced, tiled and advanced sprites use the full rect.
rt::Vector4 UISprite::drawingDimensions() const {
  rt::Vector4 v = UIWidget::drawingDimensions();
  UIAtlas* a = mAtlas.Get();
  const UISpriteData* s = a ? a->GetSprite(mSpriteName) : nullptr;
  if (!s || !(type() == Type::Simple || type() == Type::Filled) || !s->hasPadding()) return v;
  int padRight = s->paddingRight, padTop = s->paddingTop;
  const int w = s->width + s->paddingLeft + padRight;
  const int h = s->height + s->paddingBottom + padTop;
  if (w <= 0 || h <= 0) return v;
  if (w & 1) ++padRight;
  if (h & 1) ++padTop;
  const float px = static_cast<float>(mWidth) / static_cast<float>(w);
  const float py = static_cast<float>(mHeight) / static_cast<float>(h);
  v.x += s->paddingLeft * px;
  v.z -= padRight * px;
  v.y += s->paddingBottom * py;
  v.w -= padTop * py;
  return v;
}

// The size includes the padding, because drawingDimensions takes it off again. Odd results go up
// by one: 51 becomes 52.
void UISprite::MakePixelPerfect() {
  UIWidget::MakePixelPerfect();
  const UISpriteData* s = GetAtlasSprite();
  if (!s || type() == Type::Sliced || type() == Type::Tiled) return;
  const float ps = mAtlas->pixelSize();
  int x = static_cast<int>(std::lround(ps * (s->width + s->paddingLeft + s->paddingRight)));
  int y = static_cast<int>(std::lround(ps * (s->height + s->paddingBottom + s->paddingTop)));
  if (x & 1) ++x;
  if (y & 1) ++y;
  SetDimensions(x, y);
}

const UIDrawSource* UISprite::drawSource() const {
  const UIAtlas* a = mAtlas.Get();
  return a ? a->drawingAtlas() : nullptr;
}

void UISprite::AtlasChanged(const UIAtlas* atlas) {
  for (UISprite* s : rt::KindRegistry<UISprite>::Snapshot())
    if (s->IsAlive() && s->IsActiveAndEnabled() && UIAtlas::CheckIfRelated(s->atlas(), atlas)) s->MarkAsChanged();
}

void UISprite::OnEnable() {
  UIBasicSprite::OnEnable();
  // Also covers an atlas assigned while the sprite was disabled, or stored directly in mAtlas by a
  // template.
  Register(mAtlas.Get());
}

void UISprite::OnDisable() {
  Unregister(mAtlas.Get());
  UIBasicSprite::OnDisable();
}

void UISprite::OnFill(UIGeometry& g) {
  UIAtlas* a = mAtlas.Get();
  const UISpriteData* s = GetAtlasSprite();
  if (!a || !s) return;
  // The size alone: the pixels are asked for where they are drawn.
  const std::shared_ptr<rt::Texture2D> tex = a->mainTexture();
  // Without a live texture the size counts as 1, so the geometry is still built.
  const bool none = !tex || !tex->IsAlive();
  const float tw = none ? 1.0f : static_cast<float>(tex->Width());
  const float th = none ? 1.0f : static_cast<float>(tex->Height());
  // Records count rows from the top; UVs from the bottom.
  const float x0 = s->x / tw, x1 = (s->x + s->width) / tw;
  // In a texture 256 high, a record at row 0 with height 64 spans v from 0.75 to 1.
  const float y1 = 1 - s->y / th, y0 = 1 - (s->y + s->height) / th;
  const rt::Vector4 outer{x0, y0, x1, y1};
  const rt::Vector4 inner{(s->x + s->borderLeft) / tw, 1 - (s->y + s->height - s->borderBottom) / th,
                          (s->x + s->width - s->borderRight) / tw, 1 - (s->y + s->borderTop) / th};
  // pixelSize scales the border and the tile into widget units; the UVs above stay in texture
  // pixels.
  const float ps = a->pixelSize();
  const rt::Vector4 b{s->borderLeft * ps, s->borderBottom * ps, s->borderRight * ps, s->borderTop * ps};
  const rt::Vector2 tile{(s->width - s->borderLeft - s->borderRight) * ps, (s->height - s->borderBottom - s->borderTop) * ps};
  Fill(g, outer, inner, b, tile);
}

// ---- UITexture

void UITexture::SetMainTexture(std::shared_ptr<rt::Texture2D> texture) {
  mTexture = std::move(texture);
  MarkAsChanged();
}

void UITexture::SetUVRect(rt::Vector4 r) {
  mUVRect = r;
  MarkAsChanged();
}

void UITexture::MakePixelPerfect() {
  UIWidget::MakePixelPerfect();
  if (!mTexture || type() == Type::Sliced || type() == Type::Tiled) return;
  int x = static_cast<int>(std::lround(mTexture->Width() * mUVRect.z));
  int y = static_cast<int>(std::lround(mTexture->Height() * mUVRect.w));
  if (x & 1) ++x;
  if (y & 1) ++y;
  SetDimensions(x, y);
}

void UITexture::OnFill(UIGeometry& g) {
  if (!mTexture) return;
  // Turns position and size into two corners. Inner equals outer and the border is zero, so Sliced
  // and Advanced draw as Simple.
  const rt::Vector4 outer{mUVRect.x, mUVRect.y, mUVRect.x + mUVRect.z, mUVRect.y + mUVRect.w};
  Fill(g, outer, outer, {}, {static_cast<float>(mTexture->Width()), static_cast<float>(mTexture->Height())});
}

}  // namespace rt::ui
