/*
 * Lays sprite images out on a square texture, writes their records to JSON and back, and rebuilds
 * an atlas from a bundle. PackAtlas yields pixels and records together, and the records count rows
 * from the top while the pixels are stored bottom row first. AtlasRecordsToJson and
 * AtlasRecordsFromJson must agree on key names and on the order of the four sides. LoadAtlas needs
 * both the image and the records, and returns nothing if either fails.
 */
#include "runtime/ui/sprites/atlas_packing.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "runtime/engine/assets/asset.h"
#include "runtime/engine/assets/asset_bundle.h"

namespace rt::ui {

std::optional<PackedAtlas> PackAtlas(std::vector<SpriteImage> images, int padding) {
  std::vector<size_t> order(images.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  // Only the indices are sorted, so the output records keep the input order. Being stable, the
  // sort leaves images of equal height in input order and the layout repeatable.
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    return images[a].image.height > images[b].image.height;
  });
  // Each size restarts the whole layout. An empty input fits at once and gives a transparent 64 x
  // 64 texture with no records.
  for (int size = 64; size <= 4096; size *= 2) {
    std::vector<std::pair<int, int>> at(images.size());
    // Each sprite keeps its own padding on every side: neighbours stand two paddings apart, so
    // one's repeated edge never overwrites another's, whichever is written later.
    const int gap = 2 * padding;
    int x = padding, y = padding, shelf = 0;
    bool fits = true;
    for (size_t i : order) {
      const int w = images[i].image.width, h = images[i].image.height;
      // With size 64 and padding 2, a first sprite 30 wide sits at x = 2 and moves x to 36. A
      // second one would need 36 + 30 + 2 = 68, so it opens a new shelf below the tallest sprite
      // of this one.
      if (x + w + padding > size) {
        x = padding;
        y += shelf + gap;
        shelf = 0;
      }
      // Tested again after the wrap: a sprite too wide for an empty shelf, or a shelf running past
      // the bottom, rejects this size.
      if (x + w + padding > size || y + h + padding > size) {
        fits = false;
        break;
      }
      at[i] = {x, y};
      x += w + gap;
      shelf = std::max(shelf, h);
    }
    if (!fits) continue;
    PackedAtlas out;
    out.texture.width = out.texture.height = size;
    out.texture.pixels.assign(static_cast<size_t>(size) * size, rt::Color32(0, 0, 0, 0));
    for (size_t i = 0; i < images.size(); ++i) {
      const SpriteImage& s = images[i];
      const auto [sx, sy] = at[i];  // top-left, rows from the top
      const int w = s.image.width, h = s.image.height;
      // Copy with the edges repeated into the padding around it.
      for (int yy = -padding; yy < h + padding; ++yy)
        for (int xx = -padding; xx < w + padding; ++xx) {
          const int cx = std::clamp(xx, 0, w - 1), cy = std::clamp(yy, 0, h - 1);
          // Images are stored bottom row first: row (h - 1 - cy) is the cy-th from the top.
          const rt::Color32 c = s.image.pixels[static_cast<size_t>(h - 1 - cy) * w + cx];
          const int tx = sx + xx, tyTop = sy + yy;
          if (tx < 0 || tx >= size || tyTop < 0 || tyTop >= size) continue;
          // Flips the row back to bottom-first storage: top row 0 of a 64 texture is stored as row
          // 63.
          out.texture.pixels[static_cast<size_t>(size - 1 - tyTop) * size + tx] = c;
        }
      // The record covers the image without its repeated edges. Its own padding fields stay 0,
      // since they are unrelated to the packing padding.
      UISpriteData d;
      d.name = s.name;
      d.x = sx;
      d.y = sy;
      d.width = w;
      d.height = h;
      d.borderLeft = s.borderLeft;
      d.borderRight = s.borderRight;
      d.borderBottom = s.borderBottom;
      d.borderTop = s.borderTop;
      out.sprites.push_back(d);
    }
    return out;
  }
  return std::nullopt;
}

std::string AtlasRecordsToJson(const std::vector<UISpriteData>& sprites) {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const UISpriteData& s : sprites) {
    list.push_back({{"name", s.name}, {"x", s.x}, {"y", s.y}, {"width", s.width}, {"height", s.height},
                    {"border", {s.borderLeft, s.borderRight, s.borderBottom, s.borderTop}},
                    {"padding", {s.paddingLeft, s.paddingRight, s.paddingBottom, s.paddingTop}}});
  }
  return nlohmann::ordered_json{{"sprites", list}}.dump(1);
}

std::optional<std::vector<UISpriteData>> AtlasRecordsFromJson(std::string_view text, std::string* error) {
  // With exceptions turned off, malformed text gives a discarded value instead of throwing.
  const auto j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.contains("sprites") || !j["sprites"].is_array()) {
    if (error) *error = "not an atlas record list";
    return std::nullopt;
  }
  std::vector<UISpriteData> out;
  for (const auto& e : j["sprites"]) {
    UISpriteData s;
    // A missing key or a wrong type throws here, and one bad record rejects the whole list, so
    // callers never get a partial one.
    try {
      s.name = e.at("name").get<std::string>();
      s.x = e.at("x").get<int>();
      s.y = e.at("y").get<int>();
      s.width = e.at("width").get<int>();
      s.height = e.at("height").get<int>();
      // Four sides in the order left, right, bottom, top.
      auto sides = [&e](const char* key, int& l, int& r, int& b, int& t) {
        // Border and padding are optional; when absent, the sides keep their default of 0.
        if (!e.contains(key)) return;
        const auto& v = e[key];
        l = v.at(0).get<int>();
        r = v.at(1).get<int>();
        b = v.at(2).get<int>();
        t = v.at(3).get<int>();
      };
      sides("border", s.borderLeft, s.borderRight, s.borderBottom, s.borderTop);
      sides("padding", s.paddingLeft, s.paddingRight, s.paddingBottom, s.paddingTop);
    } catch (const nlohmann::json::exception& ex) {
      if (error) *error = std::string("bad sprite record: ") + ex.what();
      return std::nullopt;
    }
    out.push_back(std::move(s));
  }
  return out;
}

std::shared_ptr<UIAtlas> LoadAtlas(rt::AssetBundle& bundle, const std::string& name, std::string* error) {
  auto png = std::dynamic_pointer_cast<rt::TextAsset>(bundle.LoadAsset(name + ".png"));
  auto records = std::dynamic_pointer_cast<rt::TextAsset>(bundle.LoadAsset(name + ".atlas.json"));
  if (!png || !records) {
    if (error) *error = "the bundle has no atlas " + name;
    return nullptr;
  }
  auto texture = rt::Texture2D::FromImage(png->Bytes(), error);
  if (!texture) return nullptr;
  auto sprites = AtlasRecordsFromJson(records->Text(), error);
  if (!sprites) return nullptr;
  texture->SetName(name);
  // No material is set, so mainTexture falls back to the texture stored here.
  auto atlas = UIAtlas::Create(name);
  atlas->SetTexture(std::move(texture));
  atlas->SetSpriteList(std::move(*sprites));
  return atlas;
}

}  // namespace rt::ui
