/*
 * Builds the list of numbers that stands for the current picture: screen size, then the cameras by
 * depth, then what the probes add. Position in the list carries meaning, so the order of the Add
 * calls must be the same from frame to frame.
 */
#include "runtime/engine/render/frame_signature.h"

#include <algorithm>

#include "runtime/engine/game_object.h"
#include "runtime/engine/math/matrix4x4.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/render/texture.h"
#include "runtime/engine/screen.h"
#include "runtime/engine/transform.h"

namespace rt {
namespace {

// Allocated once and never destroyed, so a connection dropped while the program exits still finds
// a live signal.
Signal<void(FrameSignature&)>& Probes() {
  static auto* probes = new Signal<void(FrameSignature&)>();
  return *probes;
}

}  // namespace

void FrameSignature::Add(const Matrix4x4& m) {
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 4; ++col) Add(m.m[row][col]);
}

void FrameSignature::Current(FrameSignature& out) {
  out.Clear();
  out.Add(static_cast<uint64_t>(Screen::Width()));
  out.Add(static_cast<uint64_t>(Screen::Height()));
  std::vector<Camera*> cameras = Camera::AllCameras();
  // Stable, so cameras of equal depth keep the order they were made in, which is also their
  // drawing order.
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
  for (Camera* c : cameras) {
    if (!c->IsActiveAndEnabled()) continue;
    out.Add(c);
    out.Add(c->GetTransform()->LocalToWorldMatrix());
    out.Add(static_cast<uint64_t>(c->Orthographic()));
    out.Add(c->OrthographicSize());
    out.Add(c->FieldOfView());
    out.Add(static_cast<uint64_t>(static_cast<uint32_t>(c->CullingMask())));
    const Rect r = c->PixelRect();
    out.Add(r.x);
    out.Add(r.y);
    out.Add(r.width);
    out.Add(r.height);
    out.Add(static_cast<uint64_t>(c->ClearFlags()));
    const Color bg = c->BackgroundColor();
    out.Add(bg.r);
    out.Add(bg.g);
    out.Add(bg.b);
    out.Add(bg.a);
    out.Add(c->TargetTexture().get());
  }
  Probes().Raise(out);
  // A draw hook whose owner wrote no probe could draw anything: every frame counts as changed.
  static uint64_t unknown = 0;
  // With two hooks and one probe, successive calls append 1, 2, 3, so no two of these signatures
  // match.
  if (Camera::DrawHookCount() > Probes().Count()) out.Add(++unknown);
}

Connection FrameSignature::AddProbe(std::function<void(FrameSignature&)> probe) {
  return Probes().Connect(std::move(probe));
}

}  // namespace rt
