#pragma once
// What the screen's picture depends on, as a list of numbers: the cameras (order, placement,
// projection, viewport, clear, target) and whatever the draw hooks' owners add through their
// probes (the widget toolkit adds its draw calls, their panels' placement and clipping). Two
// equal signatures give the same picture, so a frame whose signature did not move need not be
// drawn again. A probe whose picture moves with time (an animated look) writes the value that
// moves it. Each draw hook's owner adds one probe: while the screen has more draw hooks than
// probes, every signature differs from the last (a hook nobody describes is always redrawn).

#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

#include "runtime/base/signal.h"

namespace rt {

struct Matrix4x4;

class FrameSignature {
 public:
  void Add(uint64_t value) { values_.push_back(value); }
  void Add(const void* pointer) { values_.push_back(reinterpret_cast<uintptr_t>(pointer)); }
  void Add(float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    values_.push_back(bits);
  }
  void Add(const Matrix4x4& m);

  bool operator==(const FrameSignature&) const = default;
  size_t size() const { return values_.size(); }
  void Clear() { values_.clear(); }

  // The screen's signature now: the screen size, every usable camera by depth, then each
  // probe in the order connected.
  static void Current(FrameSignature& out);
  // One for each camera draw hook (Camera::AddDrawHook), connected as long as the hook is.
  static Connection AddProbe(std::function<void(FrameSignature&)> probe);

 private:
  std::vector<uint64_t> values_;
};

}  // namespace rt
