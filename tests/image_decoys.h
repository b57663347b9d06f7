#pragma once
// Image bytes that lie about their size to a reader that guesses it from the first markers.

#include <cstdint>
#include <vector>

#include "runtime/engine/render/texture.h"

namespace testing_support {

// A real JPEG of width x height with, after its start marker, one fill byte (0xFF, which the
// format allows before any marker) and a comment segment. A reader that takes the fill byte for
// a marker reads the comment marker and its length as a segment length, jumps into the comment
// and finds there a frame header of 16x16; the real frame header, later on, is width x height.
inline std::vector<uint8_t> JpegWithFillByteDecoy(int width, int height) {
  rt::PixelImage image;
  image.width = width;
  image.height = height;
  image.pixels.assign(static_cast<size_t>(width) * height, rt::Color32{90, 140, 200, 255});
  std::vector<uint8_t> jpeg = rt::EncodeJpeg(image, 50);
  std::vector<uint8_t> insert = {0xFF, 0xFF, 0xFE, 0xFF, 0xFF};  // fill, COM, length 65535
  std::vector<uint8_t> comment(65533, 'x');
  // Fill byte at 2: the misreading jumps to 2 + 2 + 0xFEFF = 65283, inside the comment (from 7).
  const uint8_t decoy[] = {0xFF, 0xC0, 0x00, 0x11, 0x08, 0x00, 0x10, 0x00, 0x10};
  std::copy(std::begin(decoy), std::end(decoy), comment.begin() + (65283 - 7));
  insert.insert(insert.end(), comment.begin(), comment.end());
  jpeg.insert(jpeg.begin() + 2, insert.begin(), insert.end());
  return jpeg;
}

}  // namespace testing_support
