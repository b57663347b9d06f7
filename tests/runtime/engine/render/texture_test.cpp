/*
 * Checks textures end to end: pixels written and read singly, in blocks and between texels,
 * pictures encoded to PNG and JPEG and decoded again, and pixels copied from a render target or
 * the screen. Decoding at the first read is held against decoding at once. Bad input is built by
 * hand from PNG chunks or cut from good files, and must give a reason or, when its body is read
 * late, a blank picture. Log echo, screen size and the active render target are shared by the
 * process, so the tests that change them set them back.
 */
#include <gtest/gtest.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine_harness.h"
#include "image_decoys.h"
#include "runtime/base/crc32.h"
#include "runtime/engine/log.h"
#include "runtime/engine/render/texture.h"
#include "runtime/engine/screen.h"

namespace engine_test {
namespace {

using rt::Color;
using rt::Color32;
using rt::Texture2D;
using rt::TextureFormat;

// A 3x2 picture with distinct pixels; (0, 0) is the bottom left.
std::shared_ptr<Texture2D> Pattern(TextureFormat format) {
  auto t = std::make_shared<Texture2D>(3, 2, format, false);
  // Red is 0, 0.5 or 1 by column and green 0 or 1 by row, so a swapped row or column shows.
  // Channels are cut to bytes, not rounded: 0.5 becomes 127. RGB24 gets alpha 1, the only alpha it
  // holds.
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x)
      t->SetPixel(x, y, Color(x / 2.0f, y * 1.0f, 0.25f, format == TextureFormat::RGB24 ? 1 : 0.5f));
  t->Apply();
  return t;
}

TEST(TextureTest, PngRoundTripKeepsEveryPixelAndTheBottomRow) {
  for (TextureFormat format : {TextureFormat::RGBA32, TextureFormat::RGB24}) {
    auto source = Pattern(format);
    std::vector<uint8_t> png = source->EncodeToPNG();
    ASSERT_GT(png.size(), 8u);
    std::string error;
    auto back = Texture2D::FromImage(png, &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->Width(), 3);
    EXPECT_EQ(back->Height(), 2);
    // The format has to survive as well: an RGB24 texture must not come back as RGBA32 with full
    // alpha.
    EXPECT_EQ(back->Format(), format);
    EXPECT_EQ(back->GetPixels32(), source->GetPixels32());
  }
}

TEST(TextureTest, PngRowsAreStoredTopFirstInTheFile) {
  // A file decoded elsewhere shows the top row first: check through our own decoder with a
  // 1x2 picture whose rows differ, against the engine order (row 0 at the bottom).
  auto t = std::make_shared<Texture2D>(1, 2);
  t->SetPixel(0, 0, Color(1, 0, 0, 1));  // bottom: red
  t->SetPixel(0, 1, Color(0, 0, 1, 1));  // top: blue
  auto image = rt::DecodeImage(t->EncodeToPNG());
  ASSERT_TRUE(image);
  EXPECT_EQ(image->pixels[0], Color32(255, 0, 0, 255));
  EXPECT_EQ(image->pixels[1], Color32(0, 0, 255, 255));
}

TEST(TextureTest, JpegRoundTripIsCloseAndOpaque) {
  auto t = std::make_shared<Texture2D>(16, 16, TextureFormat::RGB24);
  // The two colours meet at row 8, on a border of JPEG's 8 x 8 blocks, and the pixels compared
  // below, (2, 2) and (13, 13), lie well away from it. That keeps the loss within 0.05, about 13
  // steps of 255.
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) t->SetPixel(x, y, y < 8 ? Color(0.8f, 0.2f, 0.2f) : Color(0.1f, 0.3f, 0.9f));
  std::vector<uint8_t> jpg = t->EncodeToJPG(80);
  ASSERT_GT(jpg.size(), 3u);
  EXPECT_EQ(jpg[0], 0xFF);
  EXPECT_EQ(jpg[1], 0xD8);
  auto back = Texture2D::FromImage(jpg);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->Format(), TextureFormat::RGB24);
  for (auto [x, y] : {std::pair{2, 2}, std::pair{13, 13}}) {
    Color a = t->GetPixel(x, y), b = back->GetPixel(x, y);
    EXPECT_NEAR(a.r, b.r, 0.05f);
    EXPECT_NEAR(a.g, b.g, 0.05f);
    EXPECT_NEAR(a.b, b.b, 0.05f);
    EXPECT_EQ(b.a, 1.0f);
  }
  EXPECT_LT(t->EncodeToJPG(10).size(), t->EncodeToJPG(95).size()) << "quality is applied";
}

TEST(TextureTest, BadImageBytesGiveAReasonAndNoTexture) {
  auto good = Pattern(TextureFormat::RGBA32)->EncodeToPNG();
  std::vector<uint8_t> truncated(good.begin(), good.begin() + static_cast<long>(good.size() / 2));
  std::vector<uint8_t> corruptJpeg = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F', 0, 1};
  // A well-formed header that claims 100000 x 100000 pixels: refused before any allocation.
  std::vector<uint8_t> huge = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  // Appends one PNG chunk: length, type, data, CRC, with the numbers' high byte first. The input
  // must begin with the 4 type bytes; they are left out of the length but covered by the CRC, so a
  // wrong CRC cannot be the cause of the refusal.
  auto chunk = [&huge](std::vector<uint8_t> typeAndData) {
    uint32_t length = static_cast<uint32_t>(typeAndData.size() - 4);
    for (int shift : {24, 16, 8, 0}) huge.push_back(static_cast<uint8_t>(length >> shift));
    huge.insert(huge.end(), typeAndData.begin(), typeAndData.end());
    uint32_t crc = rt::Crc32(typeAndData);
    for (int shift : {24, 16, 8, 0}) huge.push_back(static_cast<uint8_t>(crc >> shift));
  };
  // Each side is the four bytes 0, 1, 0x86, 0xA0: 65536 + 34464 = 100000.
  chunk({'I', 'H', 'D', 'R', 0, 1, 0x86, 0xA0, 0, 1, 0x86, 0xA0, 8, 6, 0, 0, 0});
  chunk({'I', 'D', 'A', 'T'});
  chunk({'I', 'E', 'N', 'D'});
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    const char* reason;
  };
  std::vector<Case> cases = {{"empty", {}, "no image bytes"},
                             {"text", {'h', 'e', 'l', 'l', 'o'}, "not a PNG or JPEG"},
                             {"truncated png", truncated, "PNG"},
                             {"corrupt jpeg", corruptJpeg, "JPEG"},
                             {"huge png", huge, "outside the limits"}};
  rt::Debug::SetEcho(false);
  for (const Case& c : cases) {
    std::string error;
    EXPECT_EQ(Texture2D::FromImage(c.bytes, &error), nullptr) << c.what;
    // The reason is matched by a part of its text, so each case must fail for its own cause and
    // not merely fail.
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
    EXPECT_FALSE(error.empty()) << c.what;
  }
  // A texture that fails to load keeps what it had.
  auto t = Pattern(TextureFormat::RGBA32);
  auto before = t->GetPixels32();
  // The bytes begin like a good PNG, so the failure comes after loading has begun; size and pixels
  // must still be the old ones.
  EXPECT_FALSE(t->LoadImage(truncated));
  EXPECT_EQ(t->GetPixels32(), before);
  EXPECT_EQ(t->Width(), 3);
  rt::Debug::SetEcho(true);
}

// A picture decoded at its first read equals the one decoded at once, whichever read or write
// comes first, and decoding it is no change a drawing sees; by then its bytes may have no other
// holder than the texture.
TEST(TextureTest, APictureDecodedAtItsFirstReadEqualsOneDecodedAtOnce) {
  // The access that comes first and so has to bring about the decoding.
  enum class First { Pixels32, Pixel, Bilinear, Block, Encode, Write, Reinitialize };
  for (TextureFormat format : {TextureFormat::RGBA32, TextureFormat::RGB24}) {
    for (First first : {First::Pixels32, First::Pixel, First::Bilinear, First::Block, First::Encode,
                        First::Write, First::Reinitialize}) {
      // Format times ten plus access, so a failure names both loops in one number.
      SCOPED_TRACE(static_cast<int>(format) * 10 + static_cast<int>(first));
      auto eager = Texture2D::FromImage(Pattern(format)->EncodeToPNG());
      ASSERT_TRUE(eager);
      auto png = std::make_shared<const std::vector<uint8_t>>(Pattern(format)->EncodeToPNG());
      const rt::ByteSpan bytes(*png);
      auto lazy = Texture2D::FromImageWhenRead(png, bytes);
      // Drops the test's own hold on the bytes. The span given to the texture points into them, so
      // the texture must have kept the holder for the decoding below to read valid memory.
      png.reset();
      ASSERT_TRUE(lazy);
      EXPECT_EQ(lazy->Width(), 3);
      EXPECT_EQ(lazy->Height(), 2);
      EXPECT_EQ(lazy->Format(), format);
      // Taken before any pixel is read: the late decoding must leave it as it is, or a drawing
      // would take the texture for changed.
      const uint64_t count = lazy->UpdateCount();
      switch (first) {
        case First::Pixels32: EXPECT_EQ(lazy->GetPixels32(), eager->GetPixels32()); break;
        case First::Pixel: EXPECT_EQ(lazy->GetPixel32(2, 1), eager->GetPixel32(2, 1)); break;
        case First::Bilinear: {
          Color a = lazy->GetPixelBilinear(0.4f, 0.6f), b = eager->GetPixelBilinear(0.4f, 0.6f);
          EXPECT_EQ(a.ToColor32(), b.ToColor32());
          break;
        }
        case First::Block: EXPECT_EQ(lazy->GetPixels(1, 0, 2, 2).size(), 4u); break;
        case First::Encode: EXPECT_EQ(lazy->EncodeToPNG(), eager->EncodeToPNG()); break;
        case First::Write:
          // The picture has to be decoded before the pixel is written; decoding later would wipe
          // the write. There is no Apply here, so the count stays the same in this case too.
          lazy->SetPixel(1, 1, Color(1, 1, 1, 1));
          eager->SetPixel(1, 1, Color(1, 1, 1, 1));
          break;
        case First::Reinitialize:
          // The new size replaces the picture, so bytes still waiting to be decoded must not come
          // back over the blank 4 x 4.
          EXPECT_TRUE(lazy->Reinitialize(4, 4));
          EXPECT_TRUE(eager->Reinitialize(4, 4));
          break;
      }
      if (first != First::Reinitialize) {
        EXPECT_EQ(lazy->UpdateCount(), count);
      }
      // Run after every kind of first access: the whole picture must agree, not just the part that
      // access touched.
      EXPECT_EQ(lazy->GetPixels32(), eager->GetPixels32());
      EXPECT_EQ(lazy->EncodeToPNG(), eager->EncodeToPNG());
    }
  }
}

// A picture refused by its header is refused at once, as FromImage refuses it; one whose header
// reads but whose body does not decode is a blank picture of the header's size, said in the log.
TEST(TextureTest, APictureDecodedAtItsFirstReadIsRefusedByItsHeaderOrBlankByItsBody) {
  const std::vector<uint8_t> good = Pattern(TextureFormat::RGBA32)->EncodeToPNG();
  rt::Debug::SetEcho(false);
  // Text has no image header at all. The 20 bytes of PNG stop inside it: 8 of signature, 4 of
  // length, 4 of type and 4 of width, with the height missing.
  for (const std::vector<uint8_t>& refused :
       {std::vector<uint8_t>{'h', 'e', 'l', 'l', 'o'}, std::vector<uint8_t>(good.begin(), good.begin() + 20)}) {
    auto holder = std::make_shared<const std::vector<uint8_t>>(refused);
    std::string error;
    EXPECT_EQ(Texture2D::FromImageWhenRead(holder, *holder, &error), nullptr);
    EXPECT_FALSE(error.empty());
  }
  // Without its end and the last bytes of its data.
  auto cut = std::make_shared<const std::vector<uint8_t>>(good.begin(), good.end() - 20);
  // Decoding at once refuses these bytes, which shows that the body is really broken, while the
  // header alone is enough for the late way to give a texture.
  ASSERT_EQ(Texture2D::FromImage(*cut), nullptr);
  auto lazy = Texture2D::FromImageWhenRead(cut, *cut);
  ASSERT_TRUE(lazy);
  EXPECT_EQ(lazy->Width(), 3);
  EXPECT_EQ(lazy->Height(), 2);
  // Six pixels for 3 x 2, all clear black.
  EXPECT_EQ(lazy->GetPixels32(), std::vector<Color32>(6, Color32(0, 0, 0, 0)));
  rt::Debug::SetEcho(true);
}

// The C library's own count of its heap: an address-checking build answers the program's
// allocations from its own heap, which that count does not see.
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
size_t HeapInUse() {
  // Large blocks are mapped on their own and counted in hblkhd, not in uordblks. The sum sees the
  // 16 MB of pixels whichever way they are allocated.
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
}

// Until its first read a picture holds its file's bytes only, not its pixels (16 MB here).
TEST(TextureTest, APictureNotYetReadHoldsNoPixels) {
  auto png = std::make_shared<const std::vector<uint8_t>>(
      std::make_shared<Texture2D>(2048, 2048, TextureFormat::RGBA32, false)->EncodeToPNG());
  // Counted once the PNG exists and its source texture is gone, so neither weighs on the
  // differences below.
  const size_t before = HeapInUse();
  auto lazy = Texture2D::FromImageWhenRead(png, *png);
  ASSERT_TRUE(lazy);
  // Under 1 MB before the first read and at least 2048 * 2048 * 4 bytes = 16 MB after it.
  EXPECT_LT(HeapInUse() - before, size_t{1} << 20);
  EXPECT_EQ(lazy->GetPixel32(7, 7), Color32(0, 0, 0, 0));
  EXPECT_GE(HeapInUse() - before, size_t{16} << 20);
}
#endif

// The caller's caps are checked against the header the decoder really reads, before any
// pixel memory: a fill byte before a marker changes nothing, and sides that would overflow a
// signed product are refused as too large.
TEST(TextureTest, CapsAreCheckedAgainstTheRealHeaderBeforeDecoding) {
  rt::Debug::SetEcho(false);
  rt::ImageCaps caps;
  // 4194304 pixels; the 3000 x 3000 picture has 9000000.
  caps.maxPixels = 2048LL * 2048;
  const std::vector<uint8_t> decoy = testing_support::JpegWithFillByteDecoy(3000, 3000);
  std::string error;
  EXPECT_EQ(Texture2D::FromImage(decoy, caps, &error), nullptr);
  EXPECT_NE(error.find("3000x3000 is outside the limits"), std::string::npos) << error;
  // The same bytes are a good picture to a caller with room for it.
  std::optional<rt::PixelImage> whole = rt::DecodeImage(decoy, &error);
  ASSERT_TRUE(whole) << error;
  EXPECT_EQ(whole->width, 3000);

  // Builds a PNG with a well-formed header of the given sides and an empty data chunk. It holds no
  // pixels to decode, so it serves only for checks made on the header.
  auto png = [](uint32_t w, uint32_t h) {
    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    auto chunk = [&out](std::vector<uint8_t> typeAndData) {
      const uint32_t length = static_cast<uint32_t>(typeAndData.size() - 4);
      for (int shift : {24, 16, 8, 0}) out.push_back(static_cast<uint8_t>(length >> shift));
      out.insert(out.end(), typeAndData.begin(), typeAndData.end());
      const uint32_t crc = rt::Crc32(typeAndData);
      for (int shift : {24, 16, 8, 0}) out.push_back(static_cast<uint8_t>(crc >> shift));
    };
    std::vector<uint8_t> ihdr = {'I', 'H', 'D', 'R'};
    for (uint32_t side : {w, h})
      for (int shift : {24, 16, 8, 0}) ihdr.push_back(static_cast<uint8_t>(side >> shift));
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});
    chunk(ihdr);
    chunk({'I', 'D', 'A', 'T'});
    chunk({'I', 'E', 'N', 'D'});
    return out;
  };
  struct Case {
    uint32_t w, h;
  };
  // The first two are just over the cap: 2049 * 2048 = 4196352 and 65 * 65536 = 4259840. A million
  // squared no longer fits 32 bits, and the largest sides squared, about 1.8e19, no longer fit a
  // signed 64-bit number. A product that wrapped could look small and pass.
  for (Case c : {Case{2049, 2048}, Case{65, 1u << 16}, Case{1000000, 1000000}, Case{0x7FFFFFFF, 0x7FFFFFFF},
                 Case{0xFFFFFFFF, 0xFFFFFFFF}}) {
    error.clear();
    EXPECT_FALSE(rt::DecodeImage(png(c.w, c.h), caps, &error)) << c.w << "x" << c.h;
    EXPECT_FALSE(error.empty());
  }
  // The 64 pixels of an 8 x 8 picture are far below the pixel cap still set, so the refusal has to
  // come from this one. The file is 8 + 25 + 12 + 12 = 57 bytes long.
  caps.maxBytes = 40;
  error.clear();
  EXPECT_FALSE(rt::DecodeImage(png(8, 8), caps, &error));
  EXPECT_NE(error.find("byte cap"), std::string::npos) << error;
  rt::Debug::SetEcho(true);
}

TEST(TextureTest, BilinearSampleAndWrapModes) {
  // Two texels across have their centres at u = 0.25 and 0.75. A sample lies at u * 2 - 0.5 in
  // texels: 0.25 gives 0, 0.5 gives 0.5, and 1.0 gives 1.5, half way past the last centre, where
  // the wrap mode decides.
  auto t = std::make_shared<Texture2D>(2, 1);
  t->SetPixel(0, 0, Color(0, 0, 0, 1));
  t->SetPixel(1, 0, Color(1, 1, 1, 1));
  t->SetWrapMode(rt::TextureWrapMode::Clamp);
  EXPECT_NEAR(t->GetPixelBilinear(0.25f, 0.5f).r, 0.0f, 1e-5f) << "texel centre";
  EXPECT_NEAR(t->GetPixelBilinear(0.5f, 0.5f).r, 0.5f, 1e-5f) << "half way between centres";
  EXPECT_NEAR(t->GetPixelBilinear(1.0f, 0.5f).r, 1.0f, 1e-5f) << "clamped beyond the edge";
  t->SetWrapMode(rt::TextureWrapMode::Repeat);
  EXPECT_NEAR(t->GetPixelBilinear(1.0f, 0.5f).r, 0.5f, 1e-5f) << "repeat blends with column 0";
  // Under Repeat, column -1 of two is column 1.
  EXPECT_EQ(t->GetPixel(-1, 0), t->GetPixel(1, 0));
}

TEST(TextureTest, PixelsBlocksAndFormats) {
  Texture2D t(4, 4, TextureFormat::RGB24);
  EXPECT_EQ(t.GetPixel(0, 0), Color(0, 0, 0, 1)) << "RGB24 starts opaque";
  // Red 2 is cut to 1 and green -1 to 0; the alpha of 0 is ignored, since RGB24 stays opaque.
  t.SetPixel(1, 1, Color(2, -1, 0.5f, 0));
  EXPECT_EQ(t.GetPixel32(1, 1), Color32(255, 0, 127, 255)) << "clamped, truncated, alpha kept";
  // The whole picture needs 16 colours, so 3 are refused.
  EXPECT_FALSE(t.SetPixels(std::vector<Color>(3)));
  // The block reaches exactly to the top right corner, columns and rows 2 and 3.
  EXPECT_TRUE(t.SetPixels(2, 2, 2, 2, std::vector<Color>(4, Color(1, 1, 1, 1))));
  EXPECT_EQ(t.GetPixels(2, 2, 2, 2), std::vector<Color>(4, Color(1, 1, 1, 1)));
  // Starting at 3, a side of 2 would run to column 4, outside the picture; the result is empty,
  // not a smaller block.
  EXPECT_TRUE(t.GetPixels(3, 3, 2, 2).empty());
  uint64_t before = t.UpdateCount();
  // The second argument gives up reading from then on, so it comes after the pixel checks.
  t.Apply(false, true);
  EXPECT_GT(t.UpdateCount(), before);
  EXPECT_FALSE(t.IsReadable());
}

TEST(TextureTest, ATextureTakesPixelsOfItsSizeAndStartsBlankWithAnyOther) {
  std::vector<Color32> pixels(6);
  // Red tells the index: pixel (2, 1) is 1 * 3 + 2 = 5 and has 200, which still fits a byte.
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = Color32(static_cast<uint8_t>(i * 40), 7, 9, 100);
  Texture2D rgba(3, 2, TextureFormat::RGBA32, false, std::vector<Color32>(pixels));
  EXPECT_EQ(rgba.GetPixels32(), pixels) << "rows from the bottom, alpha as given";
  EXPECT_EQ(rgba.GetPixel32(2, 1), Color32(200, 7, 9, 100));
  Texture2D rgb(3, 2, TextureFormat::RGB24, false, std::vector<Color32>(pixels));
  EXPECT_EQ(rgb.GetPixel32(1, 0), Color32(40, 7, 9, 255)) << "RGB24 keeps alpha at 1";
  struct Case {
    int w, h;
    size_t count;
  } wrong[] = {{3, 3, 6}, {2, 2, 6}, {0, 6, 6}};
  // Six pixels are too few for 3 x 3 and too many for 2 x 2, and a side of 0 has room for none.
  for (const Case& c : wrong) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " with " << c.count);
    Texture2D t(c.w, c.h, TextureFormat::RGBA32, false, std::vector<Color32>(c.count, Color32(1, 2, 3, 4)));
    // The size is asked of the texture and not taken from the case, so the check also holds if a
    // side of 0 was changed.
    EXPECT_EQ(t.GetPixels32().size(), static_cast<size_t>(t.Width()) * static_cast<size_t>(t.Height()));
    EXPECT_EQ(t.GetPixel32(0, 0), Color32(0, 0, 0, 0)) << "blank, not the pixels given";
  }
}

TEST(TextureTest, ReadPixelsFromTheActiveTargetOrTheScreen) {
  rt::Screen::SetResolution(8, 4);
  rt::ResetRenderTargets();
  auto target = std::make_shared<rt::RenderTexture>(4, 4, 24);
  target->Clear(Color32(10, 20, 30, 255));
  target->Pixels()[1 * 4 + 2] = Color32(200, 100, 50, 255);  // (2, 1)
  // The active target is set by plain pointer, so it is set back to null while the target is still
  // alive.
  rt::RenderTexture::SetActive(target.get());
  Texture2D t(2, 2, TextureFormat::RGB24);
  // The rect's corner goes to (0, 0): the marked pixel (2, 1) lands there, and (3, 2), which has
  // the clear colour, lands at (1, 1).
  t.ReadPixels(rt::Rect(2, 1, 2, 2), 0, 0);
  EXPECT_EQ(t.GetPixel32(0, 0), Color32(200, 100, 50, 255));
  EXPECT_EQ(t.GetPixel32(1, 1), Color32(10, 20, 30, 255));
  rt::RenderTexture::SetActive(nullptr);
  // With no active target the source is the 8 x 4 screen. The other three pixels of the rect lie
  // beyond its last column or row and are skipped.
  t.ReadPixels(rt::Rect(7, 3, 2, 2), 0, 0);  // only (7, 3) is on the screen
  EXPECT_EQ(t.GetPixel32(0, 0), Color32(0, 0, 0, 255));
  EXPECT_EQ(t.GetPixel32(1, 1), Color32(10, 20, 30, 255)) << "outside the screen left as it was";
  rt::Screen::Reset();
}

}  // namespace
}  // namespace engine_test
