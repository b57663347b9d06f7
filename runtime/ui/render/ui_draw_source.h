#pragma once
// What a run of widgets is drawn with: an atlas, a font's glyph page, a texture. A panel batches
// consecutive widgets (in depth order) that share one source into one draw call; the software
// renderer samples the source's pixels.

#include <cstdint>

#include "runtime/engine/math/color.h"

namespace rt {
class Material;
}

namespace rt::ui {

// A read-only view of pixels, rows from the bottom up (texture order): RGBA, or coverage alone
// (white with that alpha, as glyph pages are kept).
struct UIPixels {
  int width = 0;
  int height = 0;
  const rt::Color32* data = nullptr;
  const uint8_t* alpha = nullptr;
  // With the pointers, names the content (a texture's update count; 0 for pixels that, where
  // drawn, never change, as a glyph page's).
  uint64_t version = 0;
  bool Empty() const { return (data == nullptr && alpha == nullptr) || width <= 0 || height <= 0; }
};

class UIDrawSource {
 public:
  UIDrawSource();
  virtual ~UIDrawSource() = default;
  UIDrawSource(const UIDrawSource&);
  UIDrawSource& operator=(const UIDrawSource&) { return *this; }

  // Orders draw calls of equal depth; stable for the life of the source.
  int SourceId() const { return sourceId_; }
  // The pixels drawn; an empty view draws vertex colours alone.
  virtual UIPixels SourcePixels() const = 0;
  // Pixels the renderer reads as grey (a grey-scale material).
  virtual bool SourceIsGray() const { return false; }
  // Pixels the renderer draws with the shine look (a shine material).
  virtual bool SourceIsShine() const { return false; }
  // The engine material behind the source, when there is one.
  virtual rt::Material* SourceMaterial() const { return nullptr; }

 private:
  int sourceId_;
};

}  // namespace rt::ui
