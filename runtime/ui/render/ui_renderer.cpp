#include "runtime/ui/render/ui_renderer.h"

#include <algorithm>
#include <cmath>

#include "runtime/base/file_io.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/render/texture.h"
#include "runtime/engine/screen.h"
#include "runtime/engine/time.h"
#include "runtime/ui/panels/ui_draw_call.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/render/ui_draw_source.h"

namespace rt::ui {

namespace {

long long g_pixels = 0;

struct Clip {
  rt::Matrix4x4 toClip;  // draw-call panel space to the clipping panel's space
  float cx, cy, hx, hy;  // centre and half size
  float sx, sy;          // softness in pixels (0: hard)
};

struct Vertex {
  float x, y;     // target pixels
  float u, v;
  rt::Color c;
  float lx, ly;   // panel space, for clipping
};

struct Sampler {
  UIPixels px;
  bool gray = false;
  rt::Color Sample(float u, float v) const {
    if (px.Empty()) return rt::Color::White();
    const float fx = u * px.width - 0.5f, fy = v * px.height - 0.5f;
    const float flx = std::floor(fx), fly = std::floor(fy);
    const float tx = fx - flx, ty = fy - fly;
    const int x0 = std::clamp(static_cast<int>(flx), 0, px.width - 1);
    const int y0 = std::clamp(static_cast<int>(fly), 0, px.height - 1);
    const int x1 = std::min(x0 + 1, px.width - 1), y1 = std::min(y0 + 1, px.height - 1);
    const int xa = flx < 0 ? 0 : x0, ya = fly < 0 ? 0 : y0;
    if (px.alpha) {
      const uint8_t* a = px.alpha;
      const float v00 = a[ya * px.width + xa], v10 = a[ya * px.width + x1];
      const float v01 = a[y1 * px.width + xa], v11 = a[y1 * px.width + x1];
      const float top = v01 + (v11 - v01) * tx, bottom = v00 + (v10 - v00) * tx;
      return {1, 1, 1, (bottom + (top - bottom) * ty) / 255.0f};
    }
    const rt::Color32* d = px.data;
    auto at = [&](int x, int y) { return d[y * px.width + x]; };
    const rt::Color32 c00 = at(xa, ya), c10 = at(x1, ya), c01 = at(xa, y1), c11 = at(x1, y1);
    auto mix = [&](uint8_t a, uint8_t b, uint8_t c, uint8_t e) {
      const float bottom = a + (b - a) * tx, top = c + (e - c) * tx;
      return (bottom + (top - bottom) * ty) / 255.0f;
    };
    rt::Color out{mix(c00.r, c10.r, c01.r, c11.r), mix(c00.g, c10.g, c01.g, c11.g),
                  mix(c00.b, c10.b, c01.b, c11.b), mix(c00.a, c10.a, c01.a, c11.a)};
    if (gray) {
      const float l = out.r * 0.299f + out.g * 0.587f + out.b * 0.114f;
      out.r = out.g = out.b = l;
    }
    return out;
  }
};

float Edge(const Vertex& a, const Vertex& b, float px, float py) {
  return (b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x);
}
// Pixels on a shared edge belong to one triangle only, so quads never blend their diagonal twice.
bool Owns(const Vertex& a, const Vertex& b) { return b.y < a.y || (b.y == a.y && b.x < a.x); }

void Triangle(Vertex a, Vertex b, Vertex c, const Sampler& s, const std::vector<Clip>& clips,
              rt::DrawTarget& t, int rx0, int ry0, int rx1, int ry1) {
  float area = Edge(a, b, c.x, c.y);
  if (area == 0) return;
  if (area < 0) {
    std::swap(b, c);
    area = -area;
  }
  const int x0 = std::max(rx0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
  const int x1 = std::min(rx1 - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
  const int y0 = std::max(ry0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
  const int y1 = std::min(ry1 - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
  if (x0 > x1 || y0 > y1) return;
  const bool ownA = Owns(b, c), ownB = Owns(c, a), ownC = Owns(a, b);
  const float inv = 1.0f / area;
  std::vector<rt::Color32>& px = *t.pixels;
  for (int y = y0; y <= y1; ++y) {
    const float py = static_cast<float>(y) + 0.5f;
    for (int x = x0; x <= x1; ++x) {
      const float pxf = static_cast<float>(x) + 0.5f;
      const float w0 = Edge(b, c, pxf, py), w1 = Edge(c, a, pxf, py), w2 = Edge(a, b, pxf, py);
      if (w0 < 0 || w1 < 0 || w2 < 0) continue;
      if ((w0 == 0 && !ownA) || (w1 == 0 && !ownB) || (w2 == 0 && !ownC)) continue;
      const float l0 = w0 * inv, l1 = w1 * inv, l2 = 1 - l0 - l1;
      float alphaFactor = 1;
      if (!clips.empty()) {
        const float lx = a.lx * l0 + b.lx * l1 + c.lx * l2, ly = a.ly * l0 + b.ly * l1 + c.ly * l2;
        for (const Clip& cl : clips) {
          const rt::Vector3 p = cl.toClip.MultiplyPoint3x4({lx, ly, 0});
          const float dx = cl.hx - std::fabs(p.x - cl.cx), dy = cl.hy - std::fabs(p.y - cl.cy);
          if (dx <= 0 || dy <= 0) {
            alphaFactor = 0;
            break;
          }
          if (cl.sx > 0) alphaFactor *= std::min(1.0f, dx / cl.sx);
          if (cl.sy > 0) alphaFactor *= std::min(1.0f, dy / cl.sy);
        }
        if (alphaFactor <= 0) continue;
      }
      const rt::Color tex = s.Sample(a.u * l0 + b.u * l1 + c.u * l2, a.v * l0 + b.v * l1 + c.v * l2);
      const rt::Color vc{a.c.r * l0 + b.c.r * l1 + c.c.r * l2, a.c.g * l0 + b.c.g * l1 + c.c.g * l2,
                         a.c.b * l0 + b.c.b * l1 + c.c.b * l2, a.c.a * l0 + b.c.a * l1 + c.c.a * l2};
      const float sa = std::clamp(tex.a * vc.a * alphaFactor, 0.0f, 1.0f);
      if (sa <= 0) continue;
      rt::Color32& d = px[static_cast<size_t>(y) * t.width + x];
      const float ia = 1 - sa;
      auto blend = [&](float src, uint8_t dst) {
        const float v = std::clamp(src, 0.0f, 1.0f) * sa * 255.0f + dst * ia;
        return static_cast<uint8_t>(std::clamp(v + 0.5f, 0.0f, 255.0f));
      };
      d.r = blend(tex.r * vc.r, d.r);
      d.g = blend(tex.g * vc.g, d.g);
      d.b = blend(tex.b * vc.b, d.b);
      d.a = static_cast<uint8_t>(std::clamp(sa * 255.0f + d.a * ia + 0.5f, 0.0f, 255.0f));
      ++g_pixels;
    }
  }
}

std::vector<Clip> ClipsOf(const UIPanel* panel) {
  std::vector<Clip> clips;
  const rt::Matrix4x4 toWorld = panel->GetTransform()->LocalToWorldMatrix();
  for (const UIPanel* p = panel; p;) {
    if (p->hasClipping()) {
      const rt::Vector4 r = p->drawCallClipRange();
      const rt::Vector2 soft = p->clipSoftness();
      clips.push_back({p->GetTransform()->WorldToLocalMatrix() * toWorld, r.x, r.y, r.z, r.w,
                       std::max(0.0f, soft.x), std::max(0.0f, soft.y)});
    }
    rt::Transform* parent = p->GetTransform()->Parent();
    p = parent ? UIPanel::Find(parent) : nullptr;
  }
  return clips;
}

}  // namespace

void UIRenderer::Install() {
  static rt::Connection hook;
  if (hook.Connected()) return;
  hook = rt::Camera::AddDrawHook([](rt::Camera& c, rt::DrawTarget& t) { Draw(c, t); });
}

long long UIRenderer::lastPixelCount() { return g_pixels; }

void UIRenderer::Draw(rt::Camera& camera, rt::DrawTarget& target) {
  g_pixels = 0;
  if (!target.pixels || target.width <= 0 || target.height <= 0) return;
  struct Item {
    const UIDrawCall* dc;
    int panelIndex;
    int index;
  };
  std::vector<Item> items;
  const auto& panels = UIPanel::list();
  for (size_t p = 0; p < panels.size(); ++p) {
    const UIPanel* panel = panels[p];
    if (!panel->IsActiveAndEnabled() || !camera.Culls(panel->GetGameObject()->Layer())) continue;
    for (size_t i = 0; i < panel->drawCalls().size(); ++i)
      items.push_back({panel->drawCalls()[i].get(), static_cast<int>(p), static_cast<int>(i)});
  }
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    if (a.dc->finalRenderQueue() != b.dc->finalRenderQueue()) return a.dc->finalRenderQueue() < b.dc->finalRenderQueue();
    if (a.dc->sortingOrder() != b.dc->sortingOrder()) return a.dc->sortingOrder() < b.dc->sortingOrder();
    if (a.panelIndex != b.panelIndex) return a.panelIndex < b.panelIndex;
    return a.index < b.index;
  });
  const rt::Rect r = target.pixelRect;
  const int rx0 = std::max(0, static_cast<int>(r.x)), ry0 = std::max(0, static_cast<int>(r.y));
  const int rx1 = std::min(target.width, static_cast<int>(std::lround(r.x + r.width)));
  const int ry1 = std::min(target.height, static_cast<int>(std::lround(r.y + r.height)));
  std::vector<Vertex> verts;
  for (const Item& it : items) {
    const UIDrawCall& dc = *it.dc;
    const UIPanel* panel = dc.panel();
    const rt::Matrix4x4 toWorld = panel->GetTransform()->LocalToWorldMatrix();
    const std::vector<Clip> clips = ClipsOf(panel);
    Sampler s;
    if (dc.source()) {
      s.px = dc.source()->SourcePixels();
      s.gray = dc.source()->SourceIsGray();
    }
    verts.resize(dc.verts.size());
    for (size_t i = 0; i < dc.verts.size(); ++i) {
      const rt::Vector3 sp = camera.WorldToScreenPoint(toWorld.MultiplyPoint3x4(dc.verts[i]));
      verts[i] = {sp.x, sp.y, dc.uvs[i].x, dc.uvs[i].y, dc.cols[i], dc.verts[i].x, dc.verts[i].y};
    }
    for (size_t q = 0; q + 3 < verts.size(); q += 4) {
      Triangle(verts[q], verts[q + 1], verts[q + 2], s, clips, target, rx0, ry0, rx1, ry1);
      Triangle(verts[q], verts[q + 2], verts[q + 3], s, clips, target, rx0, ry0, rx1, ry1);
    }
  }
}

std::shared_ptr<rt::Texture2D> UIRenderer::CaptureScreen() {
  Install();
  UIPanel::UpdateAll(rt::Time::FrameCount());
  const int w = rt::Screen::Width(), h = rt::Screen::Height();
  std::vector<rt::Color32>& screen = rt::ScreenPixels();
  std::fill(screen.begin(), screen.end(), rt::Color32(0, 0, 0, 255));
  rt::Camera::RenderAll();
  auto tex = std::make_shared<rt::Texture2D>(w, h, rt::TextureFormat::RGBA32, false);
  tex->SetPixels32(rt::ScreenPixels());
  tex->Apply(false);
  return tex;
}

bool UIRenderer::WriteScreenPng(const std::string& path, std::string* error) {
  const auto tex = CaptureScreen();
  const std::vector<uint8_t> png = tex->EncodeToPNG();
  if (png.empty()) {
    if (error) *error = "could not encode the picture";
    return false;
  }
  if (const rt::FileError fe = rt::WriteAllBytes(path, png.data(), png.size())) {
    if (error) *error = fe.message;
    return false;
  }
  return true;
}

}  // namespace rt::ui
