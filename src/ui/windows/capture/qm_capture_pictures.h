#pragma once
// Picture operations of the home's screenshot window: scaling, the pixel watermark, a sprite's
// pixels as a texture, the camera-roll path and the centred band the messenger share reads.

#include <memory>
#include <string>

namespace rt {
class Sprite;
class Texture2D;
}  // namespace rt

namespace qm_capture {

// A texture of the source's format, with mipmaps, where pixel i (row-major) is the source's
// bilinear sample at ((i mod width) / width, floor(i / width) / height). None without a source
// or with an empty size.
std::shared_ptr<rt::Texture2D> ScaleTexture(const rt::Texture2D* source, int width, int height);

// Blends the watermark over the background `padding` pixels from its right and bottom edges,
// by the watermark's alpha, applies and returns the background.
std::shared_ptr<rt::Texture2D> AddWatermark(std::shared_ptr<rt::Texture2D> background,
                                            const rt::Texture2D* watermark, int padding);

// The sprite's texture itself when its rectangle spans the texture's width; else a new texture
// of the rectangle's size holding the rectangle's pixels.
std::shared_ptr<rt::Texture2D> TextureFromSprite(const rt::Sprite* sprite);

// Where a picture named `name` goes in the camera roll: the Android folder up to its last "/",
// the temporary cache folder on the phone, the parent of the data folder elsewhere.
std::string PathCameraRoll(const std::string& name, const std::string& androidFolder);

// The band of the screen the messenger share reads: the full width, the height the feed's
// aspect gives, centred.
struct ShareBand {
  int width = 0;
  int height = 0;
  int top = 0;
};
ShareBand CentredShareBand(int screenWidth, int screenHeight, int feedWidth, int feedHeight);

}  // namespace qm_capture
