/*
 * Reads, blends and cuts texture pixels on the CPU and works out where a picture is saved and
 * which part of the screen is read. The functions share no state and can be called in any order.
 * ScaleTexture fills a fresh texture, while AddWatermark writes into the background it is given,
 * and TextureFromSprite may hand back the sprite's own texture.
 */
#include "ui/windows/capture/qm_capture_pictures.h"

#include <cmath>
#include <vector>

#include "runtime/engine/application.h"
#include "runtime/engine/math/color.h"
#include "runtime/engine/render/sprite.h"
#include "runtime/engine/render/texture.h"

namespace qm_capture {

std::shared_ptr<rt::Texture2D> ScaleTexture(const rt::Texture2D* source, int width, int height) {
  if (!source || width <= 0 || height <= 0) return nullptr;
  auto scaled = std::make_shared<rt::Texture2D>(width, height, source->Format(), true);
  std::vector<rt::Color> pixels(static_cast<size_t>(width) * height);
  for (size_t i = 0; i < pixels.size(); ++i) {
    // With width 4, pixel 6 is column 2 of row 1, so u is 2 / 4 = 0.5 and v is 1 / height. Neither
    // reaches 1, as the last column gives 0.75.
    const float u = static_cast<float>(i % width) / static_cast<float>(width);
    const float v = std::floor(static_cast<float>(i / width)) / static_cast<float>(height);
    pixels[i] = source->GetPixelBilinear(u, v);
  }
  scaled->SetPixels(pixels);
  scaled->Apply(true);
  return scaled;
}

std::shared_ptr<rt::Texture2D> AddWatermark(std::shared_ptr<rt::Texture2D> background,
                                            const rt::Texture2D* watermark, int padding) {
  if (!background || !watermark) return background;
  // A background 1000 wide, a mark 200 wide and padding 20 start at 780, so columns 780 to 979 are
  // blended.
  const int startX = background->Width() - padding - watermark->Width();
  for (int x = startX; x < startX + watermark->Width(); ++x) {
    for (int y = padding; y < padding + watermark->Height(); ++y) {
      const rt::Color mark = watermark->GetPixel(x - startX, y - padding);
      background->SetPixel(x, y, rt::Color::Lerp(background->GetPixel(x, y), mark, mark.a));
    }
  }
  background->Apply(true);
  return background;
}

std::shared_ptr<rt::Texture2D> TextureFromSprite(const rt::Sprite* sprite) {
  if (!sprite || !sprite->GetTexture()) return nullptr;
  const std::shared_ptr<rt::Texture2D>& texture = sprite->GetTexture();
  const rt::Rect& rect = sprite->GetRect();
  // The returned texture is then shared with the sprite, so drawing into it, as AddWatermark does,
  // changes the sprite's picture too.
  if (static_cast<int>(rect.width) == texture->Width()) return texture;
  const int w = static_cast<int>(rect.width), h = static_cast<int>(rect.height);
  auto cut = std::make_shared<rt::Texture2D>(w, h, rt::TextureFormat::RGBA32, true);
  cut->SetPixels(texture->GetPixels(static_cast<int>(rect.x), static_cast<int>(rect.y), w, h));
  cut->Apply(true);
  return cut;
}

namespace {
std::string Join(std::string folder, const std::string& name) {
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder + name;
}
}  // namespace

std::string PathCameraRoll(const std::string& name, const std::string& androidFolder) {
  switch (rt::Application::Platform()) {
    case rt::RuntimePlatform::Android: {
      // The folder keeps its slash: "a/b/c.png" gives "a/b/" before the name. Without a slash the
      // bare name is returned.
      const size_t slash = androidFolder.rfind('/');
      return (slash == std::string::npos ? std::string() : androidFolder.substr(0, slash + 1)) + name;
    }
    case rt::RuntimePlatform::IPhonePlayer: return Join(rt::Application::TemporaryCachePath(), name);
    default: {
      std::string data = rt::Application::DataPath();
      while (!data.empty() && data.back() == '/') data.pop_back();
      // Trailing slashes had to go first: in "/app/data/" the last slash would otherwise yield the
      // data folder itself, not "/app".
      const size_t slash = data.rfind('/');
      return Join(slash == std::string::npos ? std::string() : data.substr(0, slash), name);
    }
  }
}

ShareBand CentredShareBand(int screenWidth, int screenHeight, int feedWidth, int feedHeight) {
  ShareBand band;
  if (feedWidth <= 0) return band;
  const double rate = static_cast<double>(feedHeight) / static_cast<double>(feedWidth);
  band.width = screenWidth;
  // Screen 1080 x 1920 with feed 800 x 400 gives rate 0.5, height 540 and top 960 - 270 = 690. A
  // feed width of zero or less leaves the band all zero.
  band.height = static_cast<int>(static_cast<double>(screenWidth) * rate);
  band.top = screenHeight / 2 - band.height / 2;
  return band;
}

}  // namespace qm_capture
