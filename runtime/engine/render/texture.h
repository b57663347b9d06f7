#pragma once
// Textures as pixel records: Texture2D (readable pixels, PNG and JPEG decode and encode) and
// RenderTexture (a target that cameras draw into and ReadPixels reads from). Row 0 is the bottom
// row, as the engine stores images; files are flipped on the way in and out.
//
// Textures are engine objects shared by their users (std::shared_ptr): Destroy makes every
// Ref read none at the end of the frame, DestroyImmediate at once; the memory goes with the last
// holder.

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/base/bytes.h"
#include "runtime/engine/math/color.h"
#include "runtime/engine/math/rect.h"
#include "runtime/engine/object.h"

namespace rt {

enum class TextureFormat { Alpha8 = 1, RGB24 = 3, RGBA32 = 4, ARGB32 = 5 };
enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrapMode { Repeat, Clamp };

// Flags of objects the engine must not save or unload with the scene.
enum HideFlags : int {
  HideFlags_None = 0,
  HideFlags_HideInHierarchy = 1,
  HideFlags_HideInInspector = 2,
  HideFlags_DontSaveInEditor = 4,
  HideFlags_NotEditable = 8,
  HideFlags_DontSaveInBuild = 16,
  HideFlags_DontUnloadUnusedAsset = 32,
  HideFlags_DontSave = 52,
  HideFlags_HideAndDontSave = 61,
};

// Images larger than this are refused before anything is allocated.
inline constexpr int kMaxTextureSide = 8192;
inline constexpr int64_t kMaxTexturePixels = 4096LL * 4096;

// Width x height pixels, bottom row first.
struct PixelImage {
  int width = 0;
  int height = 0;
  std::vector<Color32> pixels;
  bool hasAlpha = true;
};

// What a caller allows one image: checked by the decoder against the size its real header
// gives (not a guess from the first bytes), before any pixel memory is allocated.
struct ImageCaps {
  size_t maxBytes = SIZE_MAX;
  int maxSide = kMaxTextureSide;
  int64_t maxPixels = kMaxTexturePixels;
};

// The image in PNG or JPEG bytes (told apart by their signatures), or none with the reason in
// *error: unknown format, corrupt or truncated data, a size outside the limits (the engine's,
// narrowed by `caps`).
std::optional<PixelImage> DecodeImage(ByteSpan bytes, std::string* error = nullptr);
std::optional<PixelImage> DecodeImage(ByteSpan bytes, const ImageCaps& caps,
                                      std::string* error = nullptr);
// The size and alpha of PNG bytes as their header tells them (no pixels), checked against the
// engine's limits; none for other bytes or a bad header.
std::optional<PixelImage> ReadPngHeader(ByteSpan bytes, std::string* error = nullptr);
// 8-bit RGBA PNG (RGB when withAlpha is false). Empty on failure.
std::vector<uint8_t> EncodePng(const PixelImage& image, bool withAlpha = true);
// Baseline JPEG at quality 1..100 (clamped). Alpha is dropped. Empty on failure.
std::vector<uint8_t> EncodeJpeg(const PixelImage& image, int quality);
// The JPEG encodes begun on the calling thread so far (tests check which thread does the work).
int JpegEncodesOnThisThread();

class Texture : public Object {
 public:
  int Width() const { return width_; }
  int Height() const { return height_; }
  FilterMode GetFilterMode() const { return filterMode_; }
  void SetFilterMode(FilterMode mode) { filterMode_ = mode; }
  TextureWrapMode WrapMode() const { return wrapMode_; }
  void SetWrapMode(TextureWrapMode mode) { wrapMode_ = mode; }
  int GetHideFlags() const { return hideFlags_; }
  void SetHideFlags(int flags) { hideFlags_ = flags; }
  // Moved by every change a drawing would see (Apply, a resize, a draw into a target). Values
  // are never reused in a run, by this texture or another, so a texture and its count name its
  // pixels' content (a later texture at the same address has another count).
  uint64_t UpdateCount() const { return updateCount_; }

 protected:
  Texture(std::string name, int width, int height)
      : Object(std::move(name)), width_(width), height_(height), updateCount_(NextUpdateCount()) {}
  void MarkUpdated() { updateCount_ = NextUpdateCount(); }
  static uint64_t NextUpdateCount();
  void DestroyNow() override { MarkDead(); }

  int width_;
  int height_;
  FilterMode filterMode_ = FilterMode::Bilinear;
  TextureWrapMode wrapMode_ = TextureWrapMode::Repeat;
  int hideFlags_ = HideFlags_None;
  uint64_t updateCount_;
};

class Texture2D final : public Texture {
 public:
  // Sizes are clamped to 1..kMaxTextureSide. Pixels start transparent black (opaque for RGB24).
  Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32,
            bool mipChain = true);
  // Takes `pixels` (rows from the bottom) without copying them when there are width x height of
  // them; otherwise the texture starts blank as above. RGB24 keeps alpha at 1.
  Texture2D(int width, int height, TextureFormat format, bool mipChain,
            std::vector<Color32>&& pixels);

  // A texture from PNG or JPEG bytes (RGBA32, or RGB24 for an image without alpha), or none
  // with the reason in *error (also logged).
  static std::shared_ptr<Texture2D> FromImage(ByteSpan bytes, std::string* error = nullptr);
  static std::shared_ptr<Texture2D> FromImage(ByteSpan bytes, const ImageCaps& caps,
                                              std::string* error = nullptr);
  // As FromImage, but a PNG's pixels are decoded at their first read or write: a picture that
  // is never drawn (headless) holds only its file's bytes, which `holder` keeps meanwhile. Size
  // and format are the header's; a body that then fails to decode leaves the texture blank
  // (logged). Other images, and PNG headers refused, go as FromImage.
  static std::shared_ptr<Texture2D> FromImageWhenRead(std::shared_ptr<const void> holder,
                                                      ByteSpan bytes, std::string* error = nullptr);
  ~Texture2D() override;

  TextureFormat Format() const { return format_; }
  int MipmapCount() const { return mipChain_ ? MipCount(width_, height_) : 1; }
  bool IsReadable() const { return readable_; }

  // Pixel (x, y) from the bottom left; outside coordinates follow the wrap mode.
  Color GetPixel(int x, int y) const;
  Color32 GetPixel32(int x, int y) const;
  // The filtered colour at normalized (u, v): texel centres at (i + 0.5) / size, the wrap mode
  // deciding beyond the edges.
  Color GetPixelBilinear(float u, float v) const;
  std::vector<Color> GetPixels() const;
  // A block of pixels, rows from the bottom; an empty list for a block outside the texture.
  std::vector<Color> GetPixels(int x, int y, int blockWidth, int blockHeight) const;
  const std::vector<Color32>& GetPixels32() const { return Pixels(); }

  // Writes that a drawing sees after Apply. Coordinates outside are ignored; colours are
  // clamped to 0..1 and quantised to 8 bits (alpha kept at 1 for RGB24).
  void SetPixel(int x, int y, Color c);
  // False (nothing written) when the count is not width x height.
  bool SetPixels(const std::vector<Color>& colors);
  bool SetPixels32(const std::vector<Color32>& colors);
  bool SetPixels(int x, int y, int blockWidth, int blockHeight, const std::vector<Color>& colors);
  void Apply(bool updateMipmaps = true, bool makeNoLongerReadable = false);
  // New size and format; the pixels are cleared.
  bool Reinitialize(int width, int height, TextureFormat format, bool mipChain);
  bool Reinitialize(int width, int height) { return Reinitialize(width, height, format_, mipChain_); }

  // Replaces size and pixels with the image's; on bad bytes false, the texture unchanged and
  // the reason in *error (also logged).
  bool LoadImage(ByteSpan bytes, std::string* error = nullptr);
  bool LoadImage(ByteSpan bytes, const ImageCaps& caps, std::string* error = nullptr);
  std::vector<uint8_t> EncodeToPNG() const;
  std::vector<uint8_t> EncodeToJPG(int quality = 75) const;

  // Copies the block `source` of the active render target (RenderTexture::Active(), else the
  // screen) to (destX, destY) here. The part of the block outside either picture is skipped.
  void ReadPixels(const Rect& source, int destX, int destY, bool recalculateMipMaps = true);

  PixelImage ToImage() const;

 private:
  static int MipCount(int w, int h);
  int Wrap(int v, int size) const;
  Color32 Store(Color c) const;

  // The pixels, decoded first when an image is still pending.
  const std::vector<Color32>& Pixels() const {
    if (pending_.load(std::memory_order_acquire)) DecodePending();
    return pixels_;
  }
  std::vector<Color32>& Pixels() {
    if (pending_.load(std::memory_order_acquire)) DecodePending();
    return pixels_;
  }
  void DecodePending() const;
  void DropPending();  // the pixels are about to be replaced whole

  struct Encoded;
  TextureFormat format_;
  bool mipChain_;
  bool readable_ = true;
  mutable std::atomic<bool> pending_{false};
  mutable std::unique_ptr<Encoded> encoded_;
  mutable std::vector<Color32> pixels_;
};

// A drawing target with a depth buffer of depthBits (0, 16 or 24) bits.
class RenderTexture final : public Texture {
 public:
  RenderTexture(int width, int height, int depthBits,
                TextureFormat format = TextureFormat::ARGB32);

  int Depth() const { return depth_; }
  TextureFormat Format() const { return format_; }
  bool IsCreated() const { return created_; }
  bool Create() { return created_ = true; }
  void Release() { created_ = false; }

  std::vector<Color32>& Pixels() { return pixels_; }
  const std::vector<Color32>& Pixels() const { return pixels_; }
  void Clear(Color32 color);
  void MarkDrawn() { MarkUpdated(); }

  // The target ReadPixels reads; none means the screen.
  static RenderTexture* Active();
  static void SetActive(RenderTexture* target);

 private:
  int depth_;
  TextureFormat format_;
  bool created_ = false;
  std::vector<Color32> pixels_;
};

// The screen's picture: what cameras without a target draw into, Screen-sized (its size follows
// rt::Screen when read).
std::vector<Color32>& ScreenPixels();
// Clears the screen picture and the active target, for tests.
void ResetRenderTargets();

}  // namespace rt
