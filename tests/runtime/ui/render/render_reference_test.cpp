// The renderer's fast paths against a plain drawing of the same draw calls: every pixel the
// slow way (no spans, no shortcuts), so a shortcut that changes pixels shows here.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "runtime/base/file_io.h"
#include "runtime/engine/render/texture.h"
#include "runtime/engine/time.h"
#include "runtime/ui/render/ui_renderer.h"
#include "../sample_screen.h"
#include "../ui_fixture.h"

namespace ui_test {
namespace {

// One clipping panel as seen from the panel being drawn. toClip takes a point from the drawn
// panel's local space into the clipping panel's, so range and soft can be applied there without
// going through the screen. A soft component of 0 or less means a hard edge on that axis.
struct RefClip {
  rt::Matrix4x4 toClip;
  rt::Vector4 range;  // centre, half size
  rt::Vector2 soft;
};

// A vertex after projection. x and y are in screen pixels, while lx and ly keep the position in
// the panel's own space, because clipping is worked out there and not on screen.
struct RefCorner {
  float x, y, u, v, lx, ly;
  rt::Color c;
};

// What the reference drew of each kind, so the fixture is known to reach them.
struct Coverage {
  // Counted per pixel and per draw call, so a pixel under two see-through quads counts twice.
  // filtered is counted while sampling, before the alpha test, and so includes samples that end up
  // drawing nothing.
  long long softEdge = 0, blended = 0, filtered = 0;
};

// Draws one quad at a time by testing every pixel centre of the picture against it. DrawAll fixes
// the order, Draw rasterises and blends one draw call into px_, and ClipsOf, ClipFactor and Sample
// supply what each pixel needs. The sampling, tint and blend arithmetic is in integers on purpose:
// float maths would round differently and blur the comparison.
class ReferenceDrawing {
 public:
  ReferenceDrawing(int w, int h, rt::Color32 clear) : w_(w), h_(h), px_(static_cast<size_t>(w) * h, clear) {}

  void DrawAll(const rt::Camera& camera) {
    struct Item {
      const rt::ui::UIDrawCall* dc;
      size_t panel, index;
    };
    std::vector<Item> items;
    const auto& panels = rt::ui::UIPanel::list();
    for (size_t p = 0; p < panels.size(); ++p) {
      // Culls returning true keeps the panel here: only active panels on a layer for which it does
      // are collected.
      if (!panels[p]->IsActiveAndEnabled() || !camera.Culls(panels[p]->GetGameObject()->Layer())) continue;
      for (size_t i = 0; i < panels[p]->drawCalls().size(); ++i) items.push_back({panels[p]->drawCalls()[i].get(), p, i});
    }
    // Blending depends on what is already in px_, so the order must be exact. The place in the
    // panel list and then the index within the panel settle ties, which leaves no two items equal.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
      if (a.dc->finalRenderQueue() != b.dc->finalRenderQueue()) return a.dc->finalRenderQueue() < b.dc->finalRenderQueue();
      if (a.dc->sortingOrder() != b.dc->sortingOrder()) return a.dc->sortingOrder() < b.dc->sortingOrder();
      return a.panel != b.panel ? a.panel < b.panel : a.index < b.index;
    });
    for (const Item& it : items) Draw(camera, *it.dc);
  }

  rt::Color32 At(int x, int y) const { return px_[static_cast<size_t>(y) * w_ + x]; }
  Coverage coverage;

 private:
  // Gathers the clips of the panel itself and of the panels found above it, since a nested panel
  // is cut by its ancestors too. Panels without clipping are passed over but the walk goes on
  // through them.
  static std::vector<RefClip> ClipsOf(const rt::ui::UIPanel* panel) {
    std::vector<RefClip> clips;
    const rt::Matrix4x4 toWorld = panel->GetTransform()->LocalToWorldMatrix();
    for (const rt::ui::UIPanel* p = panel; p;) {
      if (p->hasClipping())
        clips.push_back({p->GetTransform()->WorldToLocalMatrix() * toWorld, p->drawCallClipRange(), p->clipSoftness()});
      // The search resumes at the parent transform, so that it moves upwards instead of starting
      // from the same panel again.
      rt::Transform* parent = p->GetTransform()->Parent();
      p = parent ? rt::ui::UIPanel::Find(parent) : nullptr;
    }
    return clips;
  }

  // Returns 0 outside any clip, 1 well inside all of them, and the product of the edge fades
  // between. With a softness of 12, a point 6 units inside the right edge and 3 above the bottom
  // gets 6/12 * 3/12 = 0.125.
  static float ClipFactor(const std::vector<RefClip>& clips, float lx, float ly) {
    float f = 1;
    for (const RefClip& c : clips) {
      const rt::Vector3 p = c.toClip.MultiplyPoint3x4({lx, ly, 0});
      const float dx = c.range.z - std::fabs(p.x - c.range.x), dy = c.range.w - std::fabs(p.y - c.range.y);
      if (dx <= 0 || dy <= 0) return 0;
      if (c.soft.x > 0) f *= std::min(1.0f, dx / c.soft.x);
      if (c.soft.y > 0) f *= std::min(1.0f, dy / c.soft.y);
    }
    return f;
  }

  // Scales to 256, not 255, so that a full channel followed by >> 8 changes nothing: (255 * 256)
  // >> 8 is 255, whereas a factor of 255 would give 254.
  static int Fixed(float c) { return static_cast<int>(std::clamp(c, 0.0f, 1.0f) * 256.0f); }

  // Bilinear with 8-bit weights, texels clamped to the edge.
  rt::Color32 Sample(const rt::ui::UIPixels& px, float u, float v) {
    // With no pixels the vertex colour alone decides, as white leaves it unchanged.
    if (px.Empty()) return {255, 255, 255, 255};
    // Texel centres lie at half coordinates, hence the 0.5. On a 128-pixel width, u = 40.5/128
    // gives fx = 40 and texel 40 alone; u = 41/128 gives 40.5 and an even mix of texels 40 and 41.
    // floor, unlike a cast, keeps the weight positive when fx is below zero.
    const float fx = u * px.width - 0.5f, fy = v * px.height - 0.5f;
    const int wx = static_cast<int>((fx - std::floor(fx)) * 256.0f), wy = static_cast<int>((fy - std::floor(fy)) * 256.0f);
    const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    auto texel = [&](int x, int y, int channel) {
      x = std::clamp(x, 0, px.width - 1);
      y = std::clamp(y, 0, px.height - 1);
      const size_t i = static_cast<size_t>(y) * px.width + x;
      // An alpha-only source counts as white, so its colour comes from the vertices.
      if (px.alpha) return channel == 3 ? static_cast<int>(px.alpha[i]) : 255;
      const rt::Color32 c = px.data[i];
      return static_cast<int>(channel == 0 ? c.r : channel == 1 ? c.g : channel == 2 ? c.b : c.a);
    };
    int out[4];
    bool mixed = false;
    for (int ch = 0; ch < 4; ++ch) {
      const int a = texel(x0, y0, ch), b = texel(x0 + 1, y0, ch), c = texel(x0, y0 + 1, ch), d = texel(x0 + 1, y0 + 1, ch);
      mixed = mixed || ((a != b && wx > 0) || (a != c && wy > 0));
      // The four weights add up to 256 * 256, which the shift by 16 divides out again.
      out[ch] = ((a * (256 - wx) + b * wx) * (256 - wy) + (c * (256 - wx) + d * wx) * wy) >> 16;
    }
    if (mixed) ++coverage.filtered;
    return {static_cast<uint8_t>(out[0]), static_cast<uint8_t>(out[1]), static_cast<uint8_t>(out[2]), static_cast<uint8_t>(out[3])};
  }

  // Draws one call in the order clip, sample, grey or shine, tint, blend. Vertices are
  // panel-local, and uvs and cols run parallel to verts.
  void Draw(const rt::Camera& camera, const rt::ui::UIDrawCall& dc) {
    const rt::Matrix4x4 toWorld = dc.panel()->GetTransform()->LocalToWorldMatrix();
    const std::vector<RefClip> clips = ClipsOf(dc.panel());
    const rt::ui::UIPixels px = dc.source() ? dc.source()->SourcePixels() : rt::ui::UIPixels{};
    const bool gray = dc.source() && dc.source()->SourceIsGray();
    const bool shine = dc.source() && dc.source()->SourceIsShine() && !px.alpha;
    std::vector<RefCorner> corners;
    // The extent covers the whole draw call, not one quad, because the shine band sweeps over all
    // of it.
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (size_t i = 0; i < dc.verts.size(); ++i) {
      const rt::Vector3 s = camera.WorldToScreenPoint(toWorld.MultiplyPoint3x4(dc.verts[i]));
      corners.push_back({s.x, s.y, dc.uvs[i].x, dc.uvs[i].y, dc.verts[i].x, dc.verts[i].y, dc.cols[i]});
      minX = std::min(minX, s.x), maxX = std::max(maxX, s.x), minY = std::min(minY, s.y), maxY = std::max(maxY, s.y);
    }
    // The shine band's centre along the extent's diagonal, as the renderer sweeps it.
    const float phase = std::fmod(std::max(rt::Time::UnscaledTime(), 0.0f), 2.0f);
    // Along the diagonal 0 is the lower left and 2 the upper right. The centre goes from -0.3 to
    // 2.3 in the first second, starting and ending one half-width outside, then rests there for
    // the second one. At phase 0.5 it is at 1.0, the middle.
    const float centre = -0.3f + 2.6f * std::min(1.0f, phase);
    for (size_t q = 0; q + 3 < corners.size(); q += 4) {
      const RefCorner* c = &corners[q];
      // Every quad of the fixture is a rectangle on screen: corners 0-1 share x, 0-3 share y.
      ASSERT_NEAR(c[0].x, c[1].x, 1e-3f);
      // A failed ASSERT leaves only this Draw; DrawAll carries on with the next call. Turned
      // panels cannot be checked here, as the loops below assume upright rectangles.
      ASSERT_NEAR(c[0].y, c[3].y, 1e-3f);
      const float x0 = c[0].x, x1 = c[3].x, y0 = c[0].y, y1 = c[1].y;
      // Quads without area are dropped before s and t divide by their width and height.
      if (std::fabs(x1 - x0) < 1e-3f || std::fabs(y1 - y0) < 1e-3f) continue;
      for (int y = 0; y < h_; ++y) {
        const float cy = static_cast<float>(y) + 0.5f;
        // The lower bound is included and the upper one is not, so a pixel centre on an edge
        // shared by two quads is drawn once. Drawn twice, a see-through colour would show a seam.
        if (cy < std::min(y0, y1) || cy >= std::max(y0, y1)) continue;
        for (int x = 0; x < w_; ++x) {
          const float cx = static_cast<float>(x) + 0.5f;
          if (cx < std::min(x0, x1) || cx >= std::max(x0, x1)) continue;
          const float s = (cx - x0) / (x1 - x0), t = (cy - y0) / (y1 - y0);
          // Interpolates any field of the corners: along the bottom edge from 0 to 3, along the
          // top from 1 to 2, then between the two by t.
          auto at = [&](auto field) {
            const float bottom = field(c[0]) + s * (field(c[3]) - field(c[0]));
            const float top = field(c[1]) + s * (field(c[2]) - field(c[1]));
            return bottom + t * (top - bottom);
          };
          const float factor = clips.empty() ? 1.0f
                                             : ClipFactor(clips, at([](const RefCorner& k) { return k.lx; }),
                                                          at([](const RefCorner& k) { return k.ly; }));
          if (factor <= 0) continue;
          if (factor < 1) ++coverage.softEdge;
          rt::Color32 tex = Sample(px, at([](const RefCorner& k) { return k.u; }), at([](const RefCorner& k) { return k.v; }));
          // The weights sum to 256 and 128 rounds. The red (220, 40, 40) becomes 24228 >> 8 = 94.
          if (gray && !px.alpha) tex.r = tex.g = tex.b = static_cast<uint8_t>((tex.r * 77 + tex.g * 150 + tex.b * 29 + 128) >> 8);
          if (shine) {
            const float d = (cx - minX) / (maxX - minX) + (cy - minY) / (maxY - minY);
            const float band = std::max(0.0f, 1 - std::fabs(d - centre) / 0.3f);
            // Off the band the lift is 51 of 256, at its centre 204. A green of 40 thus rises to
            // 82 or to 211.
            const int lift = static_cast<int>((0.2f + 0.6f * band) * 256.0f);
            tex.r = static_cast<uint8_t>(tex.r + (((255 - tex.r) * lift) >> 8));
            tex.g = static_cast<uint8_t>(tex.g + (((255 - tex.g) * lift) >> 8));
            tex.b = static_cast<uint8_t>(tex.b + (((255 - tex.b) * lift) >> 8));
          }
          const rt::Color vc(at([](const RefCorner& k) { return k.c.r; }), at([](const RefCorner& k) { return k.c.g; }),
                             at([](const RefCorner& k) { return k.c.b; }), at([](const RefCorner& k) { return k.c.a; }));
          // Example: an opaque texel under a vertex alpha of 0.55 gives (255 * 140) >> 8 = 139.
          // The clip fade then scales alpha only, never the colour.
          int sa = (tex.a * Fixed(vc.a)) >> 8;
          if (factor < 1) sa = static_cast<int>(static_cast<float>(sa) * factor);
          if (sa <= 0) continue;
          if (sa < 255) ++coverage.blended;
          rt::Color32& d = px_[static_cast<size_t>(y) * w_ + x];
          // src is not premultiplied; 127 rounds the division to nearest.
          auto over = [&](int src, int dst) { return static_cast<uint8_t>((src * sa + dst * (255 - sa) + 127) / 255); };
          d.r = over((tex.r * Fixed(vc.r)) >> 8, d.r);
          d.g = over((tex.g * Fixed(vc.g)) >> 8, d.g);
          d.b = over((tex.b * Fixed(vc.b)) >> 8, d.b);
          // Over an opaque pixel this stays 255, whatever sa is.
          d.a = static_cast<uint8_t>(sa + (d.a * (255 - sa) + 127) / 255);
        }
      }
    }
  }

  int w_, h_;
  std::vector<rt::Color32> px_;
};

// Adds to the sample screen the cases where shortcuts are most likely to differ: stretched texels,
// uneven vertex colours and nested clips.
class RenderReferenceTest : public UITest {
 protected:
  RenderReferenceTest() {
    screen.Build(rootObject);
    auto sprite = [&](rt::ui::UIPanel* panel, const char* name, const char* spriteName, rt::Vector3 pos, int w, int hgt,
                      int depth) {
      auto* s = SampleScreen::Child(panel->GetGameObject(), name, pos)->AddComponent<rt::ui::UISprite>();
      s->SetAtlas(screen.atlas.get());
      s->SetSpriteName(spriteName);
      s->SetDimensions(w, hgt);
      s->SetDepth(depth);
      return s;
    };
    // A see-through, tinted disc stretched to an odd size (filtered edges) over the list's soft
    // right edge.
    auto* disc = sprite(screen.list, "Disc", "icon", {255, 10, 0}, 101, 77, 5);
    disc->SetColor({0.6f, 0.9f, 1.0f, 0.55f});
    // A gradient across the soft bottom edge (vertex colours differ: not the one-tint path).
    auto* fade = sprite(screen.list, "Fade", "white", {-120, -100, 0}, 180, 40, 6);
    fade->SetApplyGradient(true);
    fade->SetGradient({1, 0.2f, 0.6f, 0.9f}, {0.1f, 0.3f, 1, 0.4f});
    // A hard-clipped panel inside the soft one: both clips apply.
    auto* inner = SampleScreen::Child(screen.list->GetGameObject(), "Inner", {150, -60, 0})->AddComponent<rt::ui::UIPanel>();
    inner->SetDepth(3);
    inner->SetClipping(rt::ui::UIPanel::Clipping::SoftClip);
    inner->SetBaseClipRegion({0, 0, 150, 70});
    inner->SetClipSoftness({0, 0});
    auto* framed = sprite(inner, "Framed", "frame", {20, -10, 0}, 190, 95, 0);
    framed->SetType(rt::ui::UIBasicSprite::Type::Sliced);
    framed->SetColor({1, 0.85f, 0.7f, 0.8f});
    h.Step(1, 0.5);  // the shine band mid-way
  }
  SampleScreen screen;
};

TEST_F(RenderReferenceTest, TheRendererDrawsWhatThePlainDrawingDraws) {
  auto picture = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(picture);
  ASSERT_EQ(picture->Width(), 1280);
  ASSERT_EQ(picture->Height(), 720);
  if (const char* keep = std::getenv("QM_UI_REFERENCE_PNG")) {
    const std::vector<uint8_t> png = picture->EncodeToPNG();
    rt::WriteAllBytes(keep, png.data(), png.size());
  }
  // Must equal the background colour set in SampleScreen::Build, or every uncovered pixel differs.
  ReferenceDrawing ref(1280, 720, rt::Color(0.12f, 0.14f, 0.18f, 1).ToColor32());
  // No step may come between the capture and this call: both read the panels' current draw calls
  // and the unscaled time that places the shine band.
  ref.DrawAll(*screen.camera);

  int off = 0, worst = 0, firstX = -1, firstY = -1;
  for (int y = 0; y < 720; ++y)
    for (int x = 0; x < 1280; ++x) {
      const rt::Color32 got = picture->GetPixel32(x, y), want = ref.At(x, y);
      const int d = std::max({std::abs(got.r - want.r), std::abs(got.g - want.g), std::abs(got.b - want.b),
                              std::abs(got.a - want.a)});
      worst = std::max(worst, d);
      // A difference of 1 is allowed for rounding. off only grows past that, so the first
      // offending pixel is the one remembered.
      if (d > 1 && off++ == 0) firstX = x, firstY = y;
    }
  EXPECT_EQ(off, 0) << "worst difference " << worst << ", first at (" << firstX << ", " << firstY << ")";
  // The fixture reaches soft clip edges, partial alpha and filtered texels.
  EXPECT_GT(ref.coverage.softEdge, 1000);
  EXPECT_GT(ref.coverage.blended, 1000);
  EXPECT_GT(ref.coverage.filtered, 1000);
}

}  // namespace
}  // namespace ui_test
