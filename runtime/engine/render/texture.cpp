/*
 * Keeps textures and the screen as arrays of Color32 and does the reading, writing, decoding and
 * encoding on the processor. A Texture2D can hold just its encoded bytes at first, with size and
 * format taken from the header; a later decode fills the pixels, and loading or reinitializing
 * drops the waiting bytes. ReadPixels copies from the active RenderTexture, or from the shared
 * screen buffer when none is active. Pixel writes and ReadPixels do not mark the texture updated,
 * so Apply has to follow them.
 */
#include "runtime/engine/render/texture.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>

#include "runtime/engine/log.h"
#include "runtime/engine/screen.h"

namespace rt {

// One atomic counter serves all callers, so no two calls get the same number, whichever thread
// they come from; the first is 1.
uint64_t Texture::NextUpdateCount() {
  static std::atomic<uint64_t> next{0};
  return ++next;
}

namespace {

int ClampSide(int v) { return std::clamp(v, 1, kMaxTextureSide); }

Color32 Blank(TextureFormat format) {
  return format == TextureFormat::RGB24 ? Color32(0, 0, 0, 255) : Color32(0, 0, 0, 0);
}

// Linear from a at t 0 to b at t 1: 0.2 and 0.6 at t 0.25 give 0.3.
Color Mix(Color a, Color b, float t) { return a + (b + a * -1.0f) * t; }

// Borrows the pixels of a render texture or of the screen, so it is made afresh for each read and
// not kept.
struct TargetView {
  int width;
  int height;
  const std::vector<Color32>* pixels;
};

Ref<RenderTexture>& ActiveRef() {
  static Ref<RenderTexture> ref;
  return ref;
}

TargetView ActiveView() {
  if (RenderTexture* t = RenderTexture::Active())
    return {t->Width(), t->Height(), &t->Pixels()};
  std::vector<Color32>& screen = ScreenPixels();
  return {Screen::Width(), Screen::Height(), &screen};
}

}  // namespace

// The pixel count comes from the clamped sides, not the arguments: 0 by 5 makes a 1 by 5 texture
// with 5 pixels.
Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain)
    : Texture("", ClampSide(width), ClampSide(height)),
      format_(format),
      mipChain_(mipChain),
      pixels_(static_cast<size_t>(width_) * height_, Blank(format)) {}

// Takes over the caller's pixels only if neither side needed clamping and the count fits.
// Otherwise the texture is blank at the clamped size and the caller's vector is left unmoved.
Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain,
                     std::vector<Color32>&& pixels)
    : Texture("", ClampSide(width), ClampSide(height)), format_(format), mipChain_(mipChain) {
  const size_t count = static_cast<size_t>(width_) * height_;
  if (width_ != width || height_ != height || pixels.size() != count) {
    pixels_.assign(count, Blank(format));
    return;
  }
  pixels_ = std::move(pixels);
  if (format_ == TextureFormat::RGB24)
    for (Color32& c : pixels_) c.a = 255;
}

std::shared_ptr<Texture2D> Texture2D::FromImage(ByteSpan bytes, std::string* error) {
  return FromImage(bytes, ImageCaps{}, error);
}

std::shared_ptr<Texture2D> Texture2D::FromImage(ByteSpan bytes, const ImageCaps& caps,
                                                std::string* error) {
  auto texture = std::make_shared<Texture2D>(2, 2);
  if (!texture->LoadImage(bytes, caps, error)) return nullptr;
  return texture;
}

// The holder shares ownership of what the caller handed over and is kept until the bytes are
// decoded or dropped.
struct Texture2D::Encoded {
  std::shared_ptr<const void> holder;
  ByteSpan bytes;
};

// Defined here because the unique_ptr to Encoded can only be destroyed where Encoded is a complete
// type.
Texture2D::~Texture2D() = default;

// Reads just the PNG header now and puts the decode off. Bytes without a readable PNG header are
// decoded at once, and then the holder is not kept.
std::shared_ptr<Texture2D> Texture2D::FromImageWhenRead(std::shared_ptr<const void> holder,
                                                        ByteSpan bytes, std::string* error) {
  std::optional<PixelImage> header = ReadPngHeader(bytes);
  if (!header) return FromImage(bytes, error);
  auto texture = std::make_shared<Texture2D>(1, 1);
  texture->width_ = header->width;
  texture->height_ = header->height;
  texture->format_ = header->hasAlpha ? TextureFormat::RGBA32 : TextureFormat::RGB24;
  texture->pixels_ = {};
  texture->encoded_ = std::make_unique<Encoded>(Encoded{std::move(holder), bytes});
  // Raised after the bytes, size and format are in place: a thread that sees the flag with acquire
  // sees them too.
  texture->pending_.store(true, std::memory_order_release);
  texture->MarkUpdated();
  return texture;
}

namespace {
// Pending images are decoded rarely (once a texture), perhaps from a worker: one lock for all.
std::mutex& PendingMutex() {
  static std::mutex mutex;
  return mutex;
}
}  // namespace

void Texture2D::DropPending() {
  if (!pending_.load(std::memory_order_acquire)) return;
  std::lock_guard lock(PendingMutex());
  encoded_.reset();
  pending_.store(false, std::memory_order_release);
}

void Texture2D::DecodePending() const {
  std::lock_guard lock(PendingMutex());
  // Another thread may have finished the decode while this one waited for the lock. The mutex
  // already orders the memory, so a relaxed read is enough.
  if (!pending_.load(std::memory_order_relaxed)) return;
  std::string why;
  std::optional<PixelImage> image = DecodeImage(encoded_->bytes, &why);
  // The header's size is what callers have been told, so a picture of another size is refused.
  // Blank pixels at the promised size keep every index within width and height valid.
  if (image && image->width == width_ && image->height == height_) {
    pixels_ = std::move(image->pixels);
  } else {
    Debug::LogError("Texture2D: the image did not decode: " + (image ? "its size changed" : why), this);
    pixels_.assign(static_cast<size_t>(width_) * height_, Blank(format_));
  }
  encoded_.reset();
  // Lowered last, so whoever finds the flag down with acquire also finds the finished pixels.
  pending_.store(false, std::memory_order_release);
}

// Halves the longer side down to 1: 8 by 2 goes 8, 4, 2, 1 and gives 4 levels.
int Texture2D::MipCount(int w, int h) {
  int n = 1;
  for (int s = std::max(w, h); s > 1; s /= 2) ++n;
  return n;
}

int Texture2D::Wrap(int v, int size) const {
  if (wrapMode_ == TextureWrapMode::Clamp) return std::clamp(v, 0, size - 1);
  // Every mode but Clamp repeats. The remainder keeps the sign of v, so -1 on a side of 4 gives -1
  // and is moved up to 3.
  int m = v % size;
  return m < 0 ? m + size : m;
}

// Clamps before converting, then keeps the format's rule: RGB24 is opaque, and Alpha8 is white
// with only its alpha carrying data.
Color32 Texture2D::Store(Color c) const {
  Color32 q = Color(std::clamp(c.r, 0.f, 1.f), std::clamp(c.g, 0.f, 1.f),
                    std::clamp(c.b, 0.f, 1.f), std::clamp(c.a, 0.f, 1.f))
                  .ToColor32();
  if (format_ == TextureFormat::RGB24) q.a = 255;
  if (format_ == TextureFormat::Alpha8) q.r = q.g = q.b = 255;
  return q;
}

Color32 Texture2D::GetPixel32(int x, int y) const {
  return Pixels()[static_cast<size_t>(Wrap(y, height_)) * width_ + Wrap(x, width_)];
}

Color Texture2D::GetPixel(int x, int y) const { return GetPixel32(x, y).ToColor(); }

Color Texture2D::GetPixelBilinear(float u, float v) const {
  // Pixel centres lie at half steps, hence the 0.5: u 0.5 on a width of 4 gives 1.5, an even mix
  // of pixels 1 and 2. At u 0 the left neighbour is -1, which the wrap mode resolves.
  float fx = u * width_ - 0.5f, fy = v * height_ - 0.5f;
  int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
  float tx = fx - x0, ty = fy - y0;
  Color bottom = Mix(GetPixel(x0, y0), GetPixel(x0 + 1, y0), tx);
  Color top = Mix(GetPixel(x0, y0 + 1), GetPixel(x0 + 1, y0 + 1), tx);
  return Mix(bottom, top, ty);
}

std::vector<Color> Texture2D::GetPixels() const { return GetPixels(0, 0, width_, height_); }

std::vector<Color> Texture2D::GetPixels(int x, int y, int w, int h) const {
  std::vector<Color> out;
  // A block reaching past an edge is refused whole, with an empty result, rather than cut to fit.
  if (x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > width_ || y + h > height_) return out;
  out.reserve(static_cast<size_t>(w) * h);
  const std::vector<Color32>& pixels = Pixels();
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) out.push_back(pixels[static_cast<size_t>(j) * width_ + i].ToColor());
  return out;
}

void Texture2D::SetPixel(int x, int y, Color c) {
  // Unlike reads, writes do not wrap: a position outside the texture is ignored.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  Pixels()[static_cast<size_t>(y) * width_ + x] = Store(c);
}

bool Texture2D::SetPixels(const std::vector<Color>& colors) {
  return SetPixels(0, 0, width_, height_, colors);
}

// Colours run row by row from row y upwards. Block and count are checked first, so false means
// nothing was written.
bool Texture2D::SetPixels(int x, int y, int w, int h, const std::vector<Color>& colors) {
  if (x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > width_ || y + h > height_ ||
      colors.size() != static_cast<size_t>(w) * h)
    return false;
  size_t k = 0;
  std::vector<Color32>& pixels = Pixels();
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) pixels[static_cast<size_t>(j) * width_ + i] = Store(colors[k++]);
  return true;
}

bool Texture2D::SetPixels32(const std::vector<Color32>& colors) {
  std::vector<Color32>& pixels = Pixels();
  if (colors.size() != pixels.size()) return false;
  pixels = colors;
  if (format_ == TextureFormat::RGB24)
    for (Color32& c : pixels) c.a = 255;
  return true;
}

void Texture2D::Apply(bool updateMipmaps, bool makeNoLongerReadable) {
  (void)updateMipmaps;  // nothing samples mip levels here
  MarkUpdated();
  // Apply never turns reading back on; a successful LoadImage does.
  if (makeNoLongerReadable) readable_ = false;
}

bool Texture2D::Reinitialize(int width, int height, TextureFormat format, bool mipChain) {
  // Sizes out of range are refused here, not clamped as in the constructors, and the old picture
  // stays.
  if (width < 1 || height < 1 || width > kMaxTextureSide || height > kMaxTextureSide) return false;
  width_ = width;
  height_ = height;
  format_ = format;
  mipChain_ = mipChain;
  DropPending();
  pixels_.assign(static_cast<size_t>(width) * height, Blank(format));
  MarkUpdated();
  return true;
}

bool Texture2D::LoadImage(ByteSpan bytes, std::string* error) {
  return LoadImage(bytes, ImageCaps{}, error);
}

bool Texture2D::LoadImage(ByteSpan bytes, const ImageCaps& caps, std::string* error) {
  std::string why;
  // Decoded before any member changes, so a failure leaves the old picture whole.
  std::optional<PixelImage> image = DecodeImage(bytes, caps, &why);
  if (!image) {
    Debug::LogError("Texture2D.LoadImage: " + why, this);
    if (error) *error = why;
    return false;
  }
  width_ = image->width;
  height_ = image->height;
  format_ = image->hasAlpha ? TextureFormat::RGBA32 : TextureFormat::RGB24;
  // Comes before the new pixels: bytes still waiting would otherwise be decoded over them later.
  DropPending();
  pixels_ = std::move(image->pixels);
  readable_ = true;
  MarkUpdated();
  return true;
}

PixelImage Texture2D::ToImage() const {
  return {width_, height_, Pixels(), format_ != TextureFormat::RGB24};
}

std::vector<uint8_t> Texture2D::EncodeToPNG() const {
  return EncodePng(ToImage(), format_ != TextureFormat::RGB24);
}

std::vector<uint8_t> Texture2D::EncodeToJPG(int quality) const {
  return EncodeJpeg(ToImage(), quality);
}

// Pixels outside the source or this texture are skipped one by one, so just the overlap is copied:
// source x -2, width 5 and destX 0 fill columns 2 to 4 from source columns 0 to 2. The corner is
// rounded down and the size truncated.
void Texture2D::ReadPixels(const Rect& source, int destX, int destY, bool recalculateMipMaps) {
  (void)recalculateMipMaps;
  TargetView from = ActiveView();
  int sx = static_cast<int>(std::floor(source.x)), sy = static_cast<int>(std::floor(source.y));
  int w = static_cast<int>(source.width), h = static_cast<int>(source.height);
  std::vector<Color32>& pixels = Pixels();
  for (int j = 0; j < h; ++j) {
    int fy = sy + j, ty = destY + j;
    if (fy < 0 || fy >= from.height || ty < 0 || ty >= height_) continue;
    for (int i = 0; i < w; ++i) {
      int fx = sx + i, tx = destX + i;
      if (fx < 0 || fx >= from.width || tx < 0 || tx >= width_) continue;
      Color32 c = (*from.pixels)[static_cast<size_t>(fy) * from.width + fx];
      if (format_ == TextureFormat::RGB24) c.a = 255;
      pixels[static_cast<size_t>(ty) * width_ + tx] = c;
    }
  }
}

RenderTexture::RenderTexture(int width, int height, int depthBits, TextureFormat format)
    : Texture("", ClampSide(width), ClampSide(height)),
      depth_(depthBits),
      format_(format),
      pixels_(static_cast<size_t>(width_) * height_, Color32(0, 0, 0, 0)) {}

void RenderTexture::Clear(Color32 color) {
  std::fill(pixels_.begin(), pixels_.end(), color);
  MarkUpdated();
}

RenderTexture* RenderTexture::Active() { return ActiveRef().Get(); }

// Null makes the screen the source for ReadPixels.
void RenderTexture::SetActive(RenderTexture* target) {
  ActiveRef() = Ref<RenderTexture>(target);
}

std::vector<Color32>& ScreenPixels() {
  static std::vector<Color32> screen;
  size_t want = static_cast<size_t>(Screen::Width()) * Screen::Height();
  // The buffer follows the screen at each call; when the pixel count changes, the old picture is
  // lost to opaque black.
  if (screen.size() != want) screen.assign(want, Color32(0, 0, 0, 255));
  return screen;
}

void ResetRenderTargets() {
  RenderTexture::SetActive(nullptr);
  std::fill(ScreenPixels().begin(), ScreenPixels().end(), Color32(0, 0, 0, 255));
}

}  // namespace rt
