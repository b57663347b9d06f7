// PNG through libpng's simplified API, JPEG through libjpeg(-turbo). Sizes are checked against
// the limits before any pixel memory is allocated.
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>

#include "runtime/engine/render/texture.h"
// jpeglib.h needs size_t and FILE declared first.
#include <jpeglib.h>

namespace rt {
namespace {

// The engine's limits narrowed by the caller's caps. The sides are bounded before they are
// multiplied, so the product of two 32-bit sides cannot overflow.
bool SizeAllowed(uint64_t w, uint64_t h, const ImageCaps& caps, std::string* error) {
  // A cap above the engine's limit is cut down to it and a negative cap becomes 0, which refuses
  // every image. With maxSide at 100, a 101x1 image fails on its width alone.
  const uint64_t side = static_cast<uint64_t>(std::clamp(caps.maxSide, 0, kMaxTextureSide));
  const uint64_t pixels = static_cast<uint64_t>(std::clamp<int64_t>(caps.maxPixels, 0, kMaxTexturePixels));
  if (w < 1 || h < 1 || w > side || h > side || w * h > pixels) {
    if (error)
      *error = "image size " + std::to_string(w) + "x" + std::to_string(h) + " is outside the limits";
    return false;
  }
  return true;
}

// The length test comes first, so a shorter input is refused without reading past its end.
bool IsPng(ByteSpan b) {
  static const uint8_t sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  return b.size() >= 8 && std::memcmp(b.data(), sig, 8) == 0;
}

bool IsJpeg(ByteSpan b) { return b.size() >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF; }

// Reads a PNG's header into `image`; false (said in `error`) for a corrupt one.
bool BeginPngRead(png_image& image, ByteSpan bytes, std::string* error) {
  // libpng requires a zeroed struct with the version set before the read begins.
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  // On success libpng holds state that the caller must release, through png_image_finish_read or
  // png_image_free. On failure libpng has already released it, and the message stays in the
  // struct.
  if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return true;
  if (error) *error = std::string("corrupt PNG: ") + image.message;
  return false;
}

std::optional<PixelImage> DecodePng(ByteSpan bytes, const ImageCaps& caps, std::string* error) {
  png_image image;
  if (!BeginPngRead(image, bytes, error)) return std::nullopt;
  if (!SizeAllowed(image.width, image.height, caps, error)) {
    png_image_free(&image);
    return std::nullopt;
  }
  // Taken before the next line overwrites the format; afterwards the flag would be set for every
  // picture.
  bool alpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
  // Asks libpng to convert whatever the file holds to four bytes a pixel, so it can write straight
  // into the Color32 array.
  image.format = PNG_FORMAT_RGBA;
  PixelImage out;
  out.width = static_cast<int>(image.width);
  out.height = static_cast<int>(image.height);
  out.hasAlpha = alpha;
  out.pixels.resize(static_cast<size_t>(out.width) * out.height);
  // A negative stride writes the rows bottom-up: row 0 of the picture is its bottom row.
  auto stride = -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(image));
  if (!png_image_finish_read(&image, nullptr, out.pixels.data(), stride, nullptr)) {
    if (error) *error = std::string("corrupt PNG: ") + image.message;
    png_image_free(&image);
    return std::nullopt;
  }
  return out;
}

// mgr must stay the first member: libjpeg only knows the pointer to it, and JpegFail casts that
// pointer back to the whole struct.
struct JpegError {
  jpeg_error_mgr mgr;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

// libjpeg calls this on a fatal error and expects it not to return. The text is formatted into the
// struct first, because that struct belongs to the frame being jumped to and can still be read
// there.
void JpegFail(j_common_ptr cinfo) {
  auto* err = reinterpret_cast<JpegError*>(cinfo->err);
  (*cinfo->err->format_message)(cinfo, err->message);
  std::longjmp(err->jump, 1);
}

// Drops libjpeg's warnings and traces, so nothing is printed and damage that libjpeg can recover
// from does not fail the decode.
void JpegQuiet(j_common_ptr, int) {}

// Kept apart from the objects with destructors: longjmp must not cross them.
bool DecodeJpegInto(ByteSpan bytes, const ImageCaps& caps, PixelImage& out, std::vector<uint8_t>& row,
                    std::string* error) {
  jpeg_decompress_struct cinfo;
  JpegError err;
  cinfo.err = jpeg_std_error(&err.mgr);
  err.mgr.error_exit = &JpegFail;
  err.mgr.emit_message = &JpegQuiet;
  // The direct call gives 0 and falls through. A fatal error in a libjpeg call below comes back
  // here with 1, possibly with `out` partly filled, so the caller must discard it on false.
  if (setjmp(err.jump)) {
    if (error) *error = std::string("corrupt JPEG: ") + err.message;
    jpeg_destroy_decompress(&cinfo);
    return false;
  }
  jpeg_create_decompress(&cinfo);
  jpeg_mem_src(&cinfo, bytes.data(), static_cast<unsigned long>(bytes.size()));
  // The frame header libjpeg found (fill bytes and all), not a scan of the first markers.
  jpeg_read_header(&cinfo, TRUE);
  if (!SizeAllowed(cinfo.image_width, cinfo.image_height, caps, error)) {
    jpeg_destroy_decompress(&cinfo);
    return false;
  }
  // Has to sit between reading the header, which picks a default output space, and starting the
  // decompression, which fixes it. Three bytes a pixel is what the row buffer and the loop below
  // count on.
  cinfo.out_color_space = JCS_RGB;
  jpeg_start_decompress(&cinfo);
  out.width = static_cast<int>(cinfo.output_width);
  out.height = static_cast<int>(cinfo.output_height);
  out.hasAlpha = false;
  out.pixels.resize(static_cast<size_t>(out.width) * out.height);
  row.resize(static_cast<size_t>(out.width) * 3);
  while (cinfo.output_scanline < cinfo.output_height) {
    JSAMPROW rows[1] = {row.data()};
    jpeg_read_scanlines(&cinfo, rows, 1);
    // The read has already advanced output_scanline. At height 4 the first row read leaves it at 1
    // and lands in row 3; the fourth leaves it at 4 and lands in row 0.
    int y = out.height - static_cast<int>(cinfo.output_scanline);  // bottom row first
    Color32* dst = &out.pixels[static_cast<size_t>(y) * out.width];
    for (int x = 0; x < out.width; ++x)
      dst[x] = Color32(row[x * 3], row[x * 3 + 1], row[x * 3 + 2], 255);
  }
  jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);
  return true;
}

// Compresses into memory that libjpeg allocates; on success `buffer` and `size` describe it and
// the caller frees it. Alpha is dropped. The row vector comes from the caller so that no
// destructor lies in the path of the jump.
bool EncodeJpegInto(const PixelImage& image, int quality, unsigned char** buffer,
                    unsigned long* size, std::vector<uint8_t>& row) {
  jpeg_compress_struct cinfo;
  JpegError err;
  cinfo.err = jpeg_std_error(&err.mgr);
  err.mgr.error_exit = &JpegFail;
  err.mgr.emit_message = &JpegQuiet;
  if (setjmp(err.jump)) {
    jpeg_destroy_compress(&cinfo);
    return false;
  }
  jpeg_create_compress(&cinfo);
  jpeg_mem_dest(&cinfo, buffer, size);
  cinfo.image_width = static_cast<JDIMENSION>(image.width);
  cinfo.image_height = static_cast<JDIMENSION>(image.height);
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  // The defaults depend on the input colour space, so that is set before them. The quality
  // follows, since the defaults would replace it.
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, quality, TRUE);
  jpeg_start_compress(&cinfo, TRUE);
  row.resize(static_cast<size_t>(image.width) * 3);
  while (cinfo.next_scanline < cinfo.image_height) {
    // Here next_scanline has not been advanced yet, hence the extra -1 compared with the decoder:
    // at height 4, scanline 0 takes row 3, the top of the picture.
    int y = image.height - 1 - static_cast<int>(cinfo.next_scanline);
    const Color32* src = &image.pixels[static_cast<size_t>(y) * image.width];
    for (int x = 0; x < image.width; ++x) {
      row[x * 3] = src[x].r;
      row[x * 3 + 1] = src[x].g;
      row[x * 3 + 2] = src[x].b;
    }
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&cinfo, rows, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  return true;
}

// The encoders index pixels by width and height, so the array must match exactly; a 2x2 image with
// 3 pixels is refused.
bool ImageValid(const PixelImage& image) {
  return image.width > 0 && image.height > 0 &&
         image.pixels.size() == static_cast<size_t>(image.width) * image.height;
}

}  // namespace

std::optional<PixelImage> DecodeImage(ByteSpan bytes, std::string* error) {
  return DecodeImage(bytes, ImageCaps{}, error);
}

// Gives size and alpha with `pixels` left empty. The picture data is not decoded, so damage in it
// is not noticed here.
std::optional<PixelImage> ReadPngHeader(ByteSpan bytes, std::string* error) {
  if (!IsPng(bytes)) {
    if (error) *error = "not a PNG image";
    return std::nullopt;
  }
  png_image image;
  if (!BeginPngRead(image, bytes, error)) return std::nullopt;
  PixelImage out;
  out.width = static_cast<int>(image.width);
  out.height = static_cast<int>(image.height);
  out.hasAlpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
  // No finishing read follows, so libpng's state is released by hand, before the size check so
  // that both returns are covered.
  png_image_free(&image);
  if (!SizeAllowed(static_cast<uint64_t>(out.width), static_cast<uint64_t>(out.height), ImageCaps{}, error))
    return std::nullopt;
  return out;
}

std::optional<PixelImage> DecodeImage(ByteSpan bytes, const ImageCaps& caps, std::string* error) {
  // The byte cap is tested before the content is looked at; after it the leading bytes alone
  // choose the decoder.
  if (bytes.size() > caps.maxBytes) {
    if (error) *error = "image of " + std::to_string(bytes.size()) + " bytes is over the byte cap";
    return std::nullopt;
  }
  if (IsPng(bytes)) return DecodePng(bytes, caps, error);
  if (IsJpeg(bytes)) {
    // Both objects live in this frame, above the setjmp, so an error jump does not skip their
    // destructors and a partial picture is dropped here.
    PixelImage out;
    std::vector<uint8_t> row;
    if (!DecodeJpegInto(bytes, caps, out, row, error)) return std::nullopt;
    return out;
  }
  if (error) *error = bytes.empty() ? "no image bytes" : "not a PNG or JPEG image";
  return std::nullopt;
}

std::vector<uint8_t> EncodePng(const PixelImage& image, bool withAlpha) {
  if (!ImageValid(image)) return {};
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  png.format = withAlpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
  // Speed over size: screen-sized pictures are written while the game runs.
  png.flags = PNG_IMAGE_FLAG_FAST;
  std::vector<uint8_t> rgb;
  const void* data = image.pixels.data();
  // With alpha the pixels go to libpng as they are. Without it they are first packed to three
  // bytes each, so a row 4 pixels wide takes 12 bytes.
  if (!withAlpha) {
    rgb.resize(image.pixels.size() * 3);
    for (size_t i = 0; i < image.pixels.size(); ++i) {
      rgb[i * 3] = image.pixels[i].r;
      rgb[i * 3 + 1] = image.pixels[i].g;
      rgb[i * 3 + 2] = image.pixels[i].b;
    }
    data = rgb.data();
  }
  // Bottom row first in memory: a negative stride.
  auto stride = -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(png));
  // One pass into a buffer as large as the worst case (asking for the size first encodes
  // the whole image twice); shrunk to what was written.
  std::vector<uint8_t> out(PNG_IMAGE_PNG_SIZE_MAX(png));
  // Goes in as the buffer's capacity and comes back as the number of bytes written.
  png_alloc_size_t size = out.size();
  if (!png_image_write_to_memory(&png, out.data(), &size, 0, data, stride, nullptr)) return {};
  out.resize(size);
  out.shrink_to_fit();
  return out;
}

namespace {
thread_local int jpegEncodes = 0;
}  // namespace

int JpegEncodesOnThisThread() { return jpegEncodes; }

std::vector<uint8_t> EncodeJpeg(const PixelImage& image, int quality) {
  // Counted before the validity check, so refused images count too.
  ++jpegEncodes;
  if (!ImageValid(image)) return {};
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  std::vector<uint8_t> row;
  bool ok = EncodeJpegInto(image, std::clamp(quality, 1, 100), &buffer, &size, row);
  std::vector<uint8_t> out;
  if (ok && buffer) out.assign(buffer, buffer + size);
  // libjpeg allocates with malloc, so free is the match; it also accepts the null left when
  // nothing was allocated.
  std::free(buffer);
  return out;
}

}  // namespace rt
