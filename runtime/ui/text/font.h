#pragma once
// Fonts. A `Font` is a TrueType font: a list of faces read through FreeType, the first face that
// has a glyph draws it (DejaVu Sans for Latin text, Noto Sans CJK for Japanese and Korean). Glyphs
// are rasterised on first use into one shared glyph page, so every label batches with every other
// label of the same panel whatever fonts they mix. `UIFont` is the bitmap-font record that labels
// and the Parts' font ids name; it draws through the dynamic font behind it.
//
// Font files are found at their Debian paths (packages fonts-dejavu-core and fonts-noto-cjk);
// QM_UI_FONT_DIR or Font::SetSearchPaths points elsewhere.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "runtime/base/zeroed_pages.h"
#include "runtime/engine/math/vector2.h"
#include "runtime/ui/render/ui_draw_source.h"

namespace rt::ui {

class FontFace;

struct GlyphInfo {
  int width = 0, height = 0;  // bitmap size in pixels
  int left = 0, top = 0;      // bitmap offset from the pen position (top upwards from the baseline)
  float advance = 0;
  rt::Vector2 uv0, uv1;        // lower-left and upper-right in the glyph page
};

// The page every TrueType glyph is drawn into. Its memory is taken as the shelves of glyphs
// fill it: what no glyph was written to stays the system's zero pages.
class GlyphPage : public UIDrawSource {
 public:
  static GlyphPage& Get();
  UIPixels SourcePixels() const override;
  // UV of a solid texel, for underlines, strike-through lines and shapes.
  rt::Vector2 SolidUV() const;
  // Reserves and fills a w x h block; false when the page is full.
  bool Add(int w, int h, const uint8_t* rows, int pitch, rt::Vector2& uv0, rt::Vector2& uv1);
  int width() const { return kSize; }
  int height() const { return kSize; }
  int usedHeight() const { return shelfY_ + shelfH_; }
  // The memory the page holds now.
  std::size_t ResidentBytes() const { return pixels_.ResidentBytes(); }

 private:
  GlyphPage();
  static constexpr int kSize = 2048;
  ZeroedPages pixels_;
  int penX_ = 8, shelfY_ = 0, shelfH_ = 8;
};

class Font {
 public:
  // Faces in fallback order; a missing file is skipped (and logged once).
  static std::shared_ptr<Font> Load(std::string name, const std::vector<std::string>& files);
  // The packaged fonts: "Latin" (DejaVu Sans, then Noto Sans CJK JP), "Japanese" (the same),
  // "Korean" (DejaVu Sans, then Noto Sans CJK KR). Made once.
  static std::shared_ptr<Font> Default();
  static std::shared_ptr<Font> ForLanguage(std::string_view language);
  // Folders searched before the Debian font folders.
  static void SetSearchPaths(std::vector<std::string> folders);
  // A font file by file name, searched in the settings' folders, then in Debian's; "" if none.
  static std::string FindFontFile(std::string_view fileName);

  ~Font();
  const std::string& name() const { return name_; }
  int faceCount() const { return static_cast<int>(faces_.size()); }
  bool HasGlyph(char32_t cp) const;
  // The glyph at `size` pixels, rasterised on first use; null when no face has it.
  const GlyphInfo* GetGlyph(char32_t cp, int size, bool bold = false, bool italic = false);
  // Distance from the top of a line to its baseline, at `size` pixels.
  float Ascent(int size) const;
  int instanceId() const { return id_; }

 private:
  Font() = default;
  std::string name_;
  std::vector<std::unique_ptr<FontFace>> faces_;
  std::unordered_map<uint64_t, const GlyphInfo*> glyphs_;  // null: no face has it
  int id_ = 0;
};

// The bitmap-font record: a name, a nominal size and line height, and the dynamic font that
// draws it.
class UIFont {
 public:
  std::string name;
  int defaultSize = 20;
  int lineHeight = 0;  // 0: the size
  std::shared_ptr<Font> dynamicFont;

  UIFont();
  int instanceId() const { return id_; }

 private:
  int id_;
};

}  // namespace rt::ui
