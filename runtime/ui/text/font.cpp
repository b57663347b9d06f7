/*
 * Finds font files, rasterises their glyphs with FreeType and packs them into one shared page.
 * Font::GetGlyph asks the first face that has the character; FontFace::Get renders it,
 * GlyphPage::Add stores the pixels and returns their UVs, and both levels cache the result. Glyphs
 * are not evicted, so handed-out UVs stay good. The caches, the page and each face's current size
 * are shared state used without a lock here.
 */
#include "runtime/ui/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <cstdlib>
#include <filesystem>
#include <map>
#include <unordered_map>
#include <mutex>
#include <tuple>

#include "runtime/engine/log.h"

namespace rt::ui {

namespace {

// Bits 0 to 23 hold the character, 24 to 39 the size, 40 bold and 41 italic, so size must lie in 0
// to 65535 or keys collide. 'A' at size 20 gives 0x14000041.
uint64_t GlyphKey(char32_t cp, int size, bool bold, bool italic) {
  return static_cast<uint64_t>(cp) | (static_cast<uint64_t>(size) << 24) | (static_cast<uint64_t>(bold) << 40) |
         (static_cast<uint64_t>(italic) << 41);
}

// Initialised once; after a failure it stays null and FontFace::Open refuses every file.
FT_Library Library() {
  static FT_Library lib = [] {
    FT_Library l = nullptr;
    if (FT_Init_FreeType(&l) != 0) l = nullptr;
    return l;
  }();
  return lib;
}

// Font and UIFont draw from this one counter, so their ids never clash; the first is 1.
int NextFontId() {
  static int next = 1;
  return next++;
}

std::vector<std::string>& SearchPaths() {
  static std::vector<std::string> paths;
  return paths;
}

const char* const kDebianFontDirs[] = {
    "/usr/share/fonts/truetype/dejavu",
    "/usr/share/fonts/opentype/noto",
    "/usr/share/fonts/truetype",
    "/usr/share/fonts/opentype",
};

}  // namespace

// One face of a font file ("file.ttc#1" picks the face of a collection) and its glyph cache.
class FontFace {
 public:
  static std::unique_ptr<FontFace> Open(const std::string& spec) {
    std::string path = spec;
    long index = 0;
    // Text after the last '#' is read as the face number, so a path with a '#' of its own needs an
    // explicit "#0".
    if (const size_t hash = spec.rfind('#'); hash != std::string::npos) {
      path = spec.substr(0, hash);
      index = std::strtol(spec.c_str() + hash + 1, nullptr, 10);
    }
    if (!Library()) return nullptr;
    FT_Face face = nullptr;
    if (FT_New_Face(Library(), path.c_str(), index, &face) != 0) return nullptr;
    auto f = std::unique_ptr<FontFace>(new FontFace());
    f->face_ = face;
    return f;
  }
  ~FontFace() {
    if (face_) FT_Done_Face(face_);
  }
  bool Has(char32_t cp) const { return FT_Get_Char_Index(face_, cp) != 0; }

  // Returns null if the face lacks the character or FreeType fails. Otherwise the pointer aims
  // into cache_ and lasts as long as the face.
  const GlyphInfo* Get(char32_t cp, int size, bool bold, bool italic) {
    const uint64_t key = GlyphKey(cp, size, bold, italic);
    if (auto it = cache_.find(key); it != cache_.end()) return &it->second;
    const FT_UInt index = FT_Get_Char_Index(face_, cp);
    if (index == 0 || !SetSize(size)) return nullptr;
    if (FT_Load_Glyph(face_, index, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP) != 0) return nullptr;
    FT_GlyphSlot slot = face_->glyph;
    if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
      if (bold) FT_Outline_Embolden(&slot->outline, size * 3);  // 26.6 units: about size / 21 px
      if (italic) {
        // 16.16 fixed point: 0x3800 is about 0.22, so a point 32 pixels above the baseline moves 7
        // to the right.
        FT_Matrix shear{0x10000, 0x3800, 0, 0x10000};
        FT_Outline_Transform(&slot->outline, &shear);
      }
    }
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return nullptr;
    GlyphInfo g;
    const FT_Bitmap& bm = slot->bitmap;
    g.width = static_cast<int>(bm.width);
    g.height = static_cast<int>(bm.rows);
    g.left = slot->bitmap_left;
    g.top = slot->bitmap_top;
    // The advance is in 1/64 pixel. Emboldening the outline does not widen it, so bold adds a
    // pixel here.
    g.advance = static_cast<float>(slot->advance.x) / 64.0f + (bold ? 1.0f : 0.0f);
    if (g.width > 0 && g.height > 0) {
      // FreeType rows run top down; the page keeps texture order (bottom up).
      std::vector<uint8_t> flipped(static_cast<size_t>(g.width) * g.height);
      for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x)
          flipped[static_cast<size_t>(g.height - 1 - y) * g.width + x] = bm.buffer[y * bm.pitch + x];
      if (!GlyphPage::Get().Add(g.width, g.height, flipped.data(), g.width, g.uv0, g.uv1)) {
        rt::Debug::LogWarning("Font: the glyph page is full; a glyph is left out");
        // The glyph is cached without a picture but with its advance, so text keeps its spacing
        // and the warning is not repeated for it.
        g.width = g.height = 0;
      }
    }
    return &cache_.emplace(key, g).first->second;
  }

  float Ascent(int size) {
    if (!SetSize(size)) return static_cast<float>(size) * 0.8f;
    return static_cast<float>(face_->size->metrics.ascender) / 64.0f;
  }
  float Height(int size) {
    if (!SetSize(size)) return static_cast<float>(size);
    return static_cast<float>(face_->size->metrics.height) / 64.0f;
  }

 private:
  FontFace() = default;
  // The size is state of the FreeType face, so anything that depends on it must call this first.
  // After a failure currentSize_ keeps its old value.
  bool SetSize(int size) {
    if (size == currentSize_) return true;
    if (FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(size)) != 0) return false;
    currentSize_ = size;
    return true;
  }
  FT_Face face_ = nullptr;
  int currentSize_ = -1;
  std::unordered_map<uint64_t, GlyphInfo> cache_;  // nodes stay put: pointers to them are kept
};

GlyphPage& GlyphPage::Get() {
  static GlyphPage page;
  return page;
}

GlyphPage::GlyphPage() : pixels_(static_cast<size_t>(kSize) * kSize) {
  // A solid block in the corner serves lines and shapes.
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) pixels_.data()[static_cast<size_t>(y) * kSize + x] = 255;
}

UIPixels GlyphPage::SourcePixels() const { return {kSize, kSize, nullptr, pixels_.data()}; }

// The middle of the 4 by 4 solid block, so filtering reads solid pixels only.
rt::Vector2 GlyphPage::SolidUV() const { return {2.0f / kSize, 2.0f / kSize}; }

// Packs glyphs left to right on shelves; a full shelf is closed and the next starts above its
// tallest glyph. Each glyph has one pixel of padding around it, so 10 by 12 takes 12 by 14, while
// uv0 and uv1 cover the glyph alone. Returns false if it does not fit.
bool GlyphPage::Add(int w, int h, const uint8_t* rows, int pitch, rt::Vector2& uv0, rt::Vector2& uv1) {
  const int pad = 1;
  if (w + 2 * pad > kSize) return false;
  if (penX_ + w + pad > kSize) {
    shelfY_ += shelfH_;
    shelfH_ = 0;
    penX_ = 0;
  }
  if (shelfY_ + h + 2 * pad > kSize) return false;
  const int x0 = penX_ + pad, y0 = shelfY_ + pad;
  for (int y = 0; y < h; ++y)
    std::copy(rows + static_cast<size_t>(y) * pitch, rows + static_cast<size_t>(y) * pitch + w,
              pixels_.data() + static_cast<size_t>(y0 + y) * kSize + x0);
  uv0 = {static_cast<float>(x0) / kSize, static_cast<float>(y0) / kSize};
  uv1 = {static_cast<float>(x0 + w) / kSize, static_cast<float>(y0 + h) / kSize};
  penX_ += w + 2 * pad;
  shelfH_ = std::max(shelfH_, h + 2 * pad);
  return true;
}

void Font::SetSearchPaths(std::vector<std::string> folders) { SearchPaths() = std::move(folders); }

// The first hit wins: configured folders, then QM_UI_FONT_DIR, then the Debian ones. Subfolders
// are not searched. Returns an empty string if nothing is found.
std::string Font::FindFontFile(std::string_view fileName) {
  std::vector<std::string> dirs = SearchPaths();
  if (const char* env = std::getenv("QM_UI_FONT_DIR"); env && *env) dirs.emplace_back(env);
  for (const char* d : kDebianFontDirs) dirs.emplace_back(d);
  std::error_code ec;
  for (const std::string& d : dirs) {
    const std::filesystem::path p = std::filesystem::path(d) / fileName;
    if (std::filesystem::exists(p, ec)) return p.string();
  }
  return {};
}

// The order of files is the order in which faces are tried. Files that fail to open are skipped,
// so the font may end up with no face.
std::shared_ptr<Font> Font::Load(std::string name, const std::vector<std::string>& files) {
  auto f = std::shared_ptr<Font>(new Font());
  f->name_ = std::move(name);
  f->id_ = NextFontId();
  for (const std::string& spec : files) {
    if (auto face = FontFace::Open(spec)) {
      f->faces_.push_back(std::move(face));
    } else {
      rt::Debug::LogWarning("Font " + f->name_ + ": cannot open " + spec);
    }
  }
  return f;
}

namespace {
std::string FaceSpec(std::string_view file, int index) {
  std::string path = Font::FindFontFile(file);
  if (path.empty()) return std::string(file);  // reported by Load
  return index ? path + "#" + std::to_string(index) : path;
}
}  // namespace

std::shared_ptr<Font> Font::Default() { return ForLanguage("en"); }

std::shared_ptr<Font> Font::ForLanguage(std::string_view language) {
  // Noto Sans CJK's collection holds the Japanese face first and the Korean one second.
  static std::shared_ptr<Font> latin, korean;
  // Each font is loaded on first request and then kept, so search paths have to be set before
  // that. Every language but "ko" shares the Latin one.
  if (language == "ko") {
    if (!korean)
      korean = Load("Korean", {FaceSpec("DejaVuSans.ttf", 0), FaceSpec("NotoSansCJK-Regular.ttc", 1)});
    return korean;
  }
  if (!latin)
    latin = Load("Latin", {FaceSpec("DejaVuSans.ttf", 0), FaceSpec("NotoSansCJK-Regular.ttc", 0)});
  return latin;
}

Font::~Font() = default;

bool Font::HasGlyph(char32_t cp) const {
  for (const auto& f : faces_)
    if (f->Has(cp)) return true;
  return false;
}

const GlyphInfo* Font::GetGlyph(char32_t cp, int size, bool bold, bool italic) {
  // One look-up per printed character: the face that draws it is found once.
  const uint64_t key = GlyphKey(cp, size, bold, italic);
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
  const GlyphInfo* g = nullptr;
  for (const auto& f : faces_)
    if (f->Has(cp)) {
      g = f->Get(cp, size, bold, italic);
      break;
    }
  // A null result is stored too, so a missing character is searched for once per size and style.
  glyphs_.emplace(key, g);
  return g;
}

// The first face sets the ascent even for characters drawn by a later one.
float Font::Ascent(int size) const {
  return faces_.empty() ? static_cast<float>(size) * 0.8f : faces_.front()->Ascent(size);
}

UIFont::UIFont() : id_(NextFontId()) {}

}  // namespace rt::ui
