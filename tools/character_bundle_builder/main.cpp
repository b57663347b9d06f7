// Builds the sample character bundles: draws the body-part sprites of the sample character and
// pet (all made here by code), packs them into the "CharacterSprites" collection, and reads every
// skeleton of data/characters/ through the skeleton reader over that collection, so a skeleton
// naming a sprite that is not drawn fails the build. The sample bundle holds the collection and
// the checked skeleton files; the character bundle the game loads holds them too, with the
// skeleton asset records and the body templates of data/characters/bodies.json, each compiled
// here so a template naming an unknown component or field fails the build.
//
//   character_bundle_builder --data data/characters --out build/gamedata/char_sample
//                            [--character-out build/gamedata/character] [--png-dir DIR]

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <iterator>
#include <stdexcept>

#include "characters/look/qm_char_color_table.h"
#include "characters/look/qm_skeleton_dyeing.h"
#include "characters/qm_characters.h"
#include "skeletal/skeleton/attachment_loader.h"
#include "skeletal/skeleton/skeleton_data.h"
#include "skeletal/skeleton/skeleton_json.h"
#include "skeletal/skeleton/skeleton_renderer.h"
#include "skeletal/skeleton/spine_errors.h"
#include "runtime/base/file_io.h"
#include "runtime/engine/assets/bundle_format.h"
#include "runtime/engine/physics/collider.h"
#include "runtime/engine/render/renderer.h"
#include "runtime/engine/render/texture.h"
#include "runtime/engine/templates/template_data.h"
#include "runtime/sprites/collection_asset.h"

namespace {

using rt::Color32;
using rt::sprites::CollectionImage;

// An image painted by a function of the pixel centre (x, y from the top left, in pixels).
rt::PixelImage Paint(int w, int h, const std::function<Color32(float, float)>& f) {
  rt::PixelImage img;
  img.width = w;
  img.height = h;
  img.pixels.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      img.pixels[static_cast<size_t>(h - 1 - y) * static_cast<size_t>(w) + static_cast<size_t>(x)] =
          f(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
  return img;
}

uint8_t Cover(float d) { return static_cast<uint8_t>(std::clamp(0.5f - d, 0.0f, 1.0f) * 255.0f); }

// Signed distance (pixels) to a rounded box filling the image less a margin.
float RoundBox(float x, float y, float w, float h, float radius) {
  const float qx = std::fabs(x - w / 2) - (w / 2 - radius - 1);
  const float qy = std::fabs(y - h / 2) - (h / 2 - radius - 1);
  const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - radius;
}

float Ellipse(float x, float y, float cx, float cy, float rx, float ry) {
  const float dx = (x - cx) / rx, dy = (y - cy) / ry;
  return (std::sqrt(dx * dx + dy * dy) - 1) * std::min(rx, ry);
}

// A dyeable part is drawn in light grey: its dye colour multiplies it.
Color32 Grey(uint8_t v, float d) { return {v, v, v, Cover(d)}; }

rt::PixelImage Part(int w, int h, float radius, uint8_t grey) {
  const float fw = static_cast<float>(w), fh = static_cast<float>(h);
  return Paint(w, h, [=](float x, float y) { return Grey(grey, RoundBox(x, y, fw, fh, radius)); });
}

// A colour layer over a base sprite: white where `inside` holds within the base's outline. It
// is drawn on the base's quad, so it must keep the base's trimmed rectangle: the rest of the
// outline is kept at the least alpha (invisible, but not cut away by the packer).
rt::PixelImage LayerOf(const rt::PixelImage& base, const std::function<bool(float, float)>& inside) {
  rt::PixelImage layer = base;
  for (int row = 0; row < base.height; ++row)
    for (int x = 0; x < base.width; ++x) {
      Color32& p = layer.pixels[static_cast<size_t>(row) * static_cast<size_t>(base.width) + static_cast<size_t>(x)];
      const float fy = static_cast<float>(base.height - 1 - row) + 0.5f;  // from the top, as Paint
      if (p.a == 0) continue;
      p = inside(static_cast<float>(x) + 0.5f, fy) ? Color32(255, 255, 255, p.a) : Color32(255, 255, 255, 1);
    }
  return layer;
}

rt::PixelImage Face() {
  return Paint(20, 14, [](float x, float y) {
    const float mouth = Ellipse(x, y, 10, 10, 4, 1.5f);
    const float cheekL = Ellipse(x, y, 3.5f, 8, 2.5f, 1.5f), cheekR = Ellipse(x, y, 16.5f, 8, 2.5f, 1.5f);
    if (mouth < 0.5f) return Color32(170, 60, 60, Cover(mouth));
    const float cheek = std::min(cheekL, cheekR);
    if (cheek < 0.5f) return Color32(240, 150, 150, static_cast<uint8_t>(Cover(cheek) / 2));
    return Color32(0, 0, 0, 0);
  });
}

rt::PixelImage Eyes(bool pupils) {
  return Paint(16, 6, [pupils](float x, float y) {
    const float d = std::min(Ellipse(x, y, 4, 3, pupils ? 1.5f : 3, pupils ? 1.5f : 2.5f),
                             Ellipse(x, y, 12, 3, pupils ? 1.5f : 3, pupils ? 1.5f : 2.5f));
    return Grey(pupils ? 255 : 235, d);
  });
}

rt::PixelImage Hair(int w, int h, bool fringe) {
  const float fw = static_cast<float>(w), fh = static_cast<float>(h);
  return Paint(w, h, [=](float x, float y) {
    // A cap rounded on top; the front one ends in a wavy fringe.
    float d = Ellipse(x, y, fw / 2, fh * 0.8f, fw / 2 - 1, fh * 0.8f - 1);
    if (fringe) d = std::max(d, y - (fh * 0.78f + std::sin(x * 0.8f) * 2));
    return Grey(225, d);
  });
}

// Curls: a cap whose outline bulges in small waves all round.
rt::PixelImage Curls(int w, int h) {
  const float fw = static_cast<float>(w), fh = static_cast<float>(h);
  return Paint(w, h, [=](float x, float y) {
    const float a = std::atan2(y - fh * 0.8f, x - fw / 2);
    return Grey(225, Ellipse(x, y, fw / 2, fh * 0.8f, fw / 2 - 3, fh * 0.8f - 3) - 2.0f * std::fabs(std::sin(a * 6)));
  });
}

// Seen from behind, a ponytail hangs below the cap.
rt::PixelImage Ponytail(int w, int h) {
  const float fw = static_cast<float>(w), fh = static_cast<float>(h);
  return Paint(w, h, [=](float x, float y) {
    const float cap = Ellipse(x, y, fw / 2, fh * 0.45f, fw / 2 - 1, fh * 0.45f - 1);
    const float tail = Ellipse(x, y, fw / 2, fh * 0.75f, 4, fh * 0.25f - 1);
    return Grey(225, std::min(std::max(cap, y - fh * 0.6f), tail));
  });
}

std::vector<CollectionImage> DrawParts() {
  std::vector<CollectionImage> parts;
  auto add = [&](const char* name, rt::PixelImage image) { parts.push_back({name, std::move(image)}); };
  add("leg_base", Part(10, 40, 4, 230));
  add("arm_base", Part(8, 22, 3, 230));
  add("body_base", Part(24, 30, 8, 235));
  add("body_layer1", LayerOf(Part(24, 30, 8, 235), [](float x, float) { return x > 17; }));
  add("body_back_base", Part(24, 30, 8, 220));
  add("head_base", Part(28, 28, 12, 240));
  add("head_back_base", Part(28, 28, 12, 225));
  add("face_01", Face());
  add("eye_01_base", Eyes(false));
  add("eye_01_layer1", LayerOf(Eyes(false), [](float x, float y) {
        return std::min(Ellipse(x, y, 4, 3, 1.5f, 1.5f), Ellipse(x, y, 12, 3, 1.5f, 1.5f)) < 0;
      }));
  add("hair_01_base", Hair(32, 22, true));
  add("hair_01_layer1", LayerOf(Hair(32, 22, true), [](float x, float y) { return y > 3 && y < 7 && x > 8 && x < 20; }));
  add("hair_01_back_base", Hair(32, 30, false));
  add("hair_02_base", Hair(34, 18, false));
  add("hair_02_back_base", Hair(34, 24, false));
  add("cloth_ca_01_base", Part(28, 26, 6, 245));
  add("cloth_ca_01_layer1", LayerOf(Part(28, 26, 6, 245), [](float, float y) { return static_cast<int>(y / 4) % 2 == 0; }));
  add("cloth_ca_01_back_base", Part(28, 26, 6, 230));
  add("cloth_cb_02_base", Part(28, 24, 10, 245));
  add("cloth_cb_02_layer2", LayerOf(Part(28, 24, 10, 245), [](float x, float) { return std::fabs(x - 14) < 3; }));
  // The sample item table's other hair and clothes (skins named after the items in the skeletons).
  add("hair_03_base", Hair(36, 26, true));
  add("hair_03_back_base", Hair(36, 32, false));
  add("hair_04_base", Hair(30, 20, true));
  add("hair_04_back_base", Ponytail(30, 36));
  add("hair_05_base", Curls(34, 24));
  add("hair_05_back_base", Curls(34, 30));
  add("cloth_ca_03_base", Part(30, 34, 4, 245));
  add("cloth_ca_03_back_base", Part(30, 34, 4, 230));
  add("cloth_ca_04_base", Part(30, 26, 2, 245));
  add("cloth_ca_04_back_base", Part(30, 26, 2, 230));
  // The accessories: a straw hat, glasses, a ribbon, a scarf and a backpack.
  add("acc_hat_base", Paint(40, 16, [](float x, float y) {
        return Grey(235, std::min(Ellipse(x, y, 20, 12, 19, 3.5f), RoundBox(x - 10, y - 1, 20, 12, 5)));
      }));
  add("acc_hat_back_base", Paint(40, 16, [](float x, float y) {
        return Grey(220, std::min(Ellipse(x, y, 20, 12, 19, 3.5f), RoundBox(x - 10, y - 1, 20, 12, 5)));
      }));
  add("acc_glasses_base", Paint(22, 8, [](float x, float y) {
        const float ring = std::min(std::fabs(Ellipse(x, y, 5.5f, 4, 4.5f, 3.2f)), std::fabs(Ellipse(x, y, 16.5f, 4, 4.5f, 3.2f)));
        const float bridge = std::max(std::fabs(x - 11) - 1.5f, std::fabs(y - 3) - 0.6f);
        return Color32(60, 50, 50, Cover(std::min(ring - 0.6f, bridge)));
      }));
  add("acc_ribbon_base", Paint(16, 10, [](float x, float y) {
        return Grey(240, std::min({Ellipse(x, y, 4, 5, 3.8f, 4.2f), Ellipse(x, y, 12, 5, 3.8f, 4.2f), Ellipse(x, y, 8, 5, 2, 2)}));
      }));
  add("acc_scarf_base", Part(28, 8, 3, 235));
  add("acc_backpack_base", Part(20, 22, 5, 215));
  add("acc_straps_base", Paint(24, 22, [](float x, float y) {
        return Grey(215, std::max(std::min(std::fabs(x - 5), std::fabs(x - 19)) - 1.5f, std::fabs(y - 11) - 10));
      }));
  add("pet_body_base", Paint(30, 18, [](float x, float y) { return Grey(240, Ellipse(x, y, 15, 9, 14, 8)); }));
  add("pet_head_base", Paint(18, 16, [](float x, float y) {
        const float ear = std::min(Ellipse(x, y, 4, 3, 3, 3), Ellipse(x, y, 14, 3, 3, 3));
        return Grey(240, std::min(Ellipse(x, y, 9, 9, 8, 6.5f), ear));
      }));
  add("pet_tail", Paint(14, 8, [](float x, float y) { return Color32(150, 110, 80, Cover(Ellipse(x, y, 7, 4, 6, 3))); }));
  return parts;
}

bool Fail(const std::string& message) {
  std::fprintf(stderr, "character_bundle_builder: %s\n", message.c_str());
  return false;
}

// Reads one skeleton file over the packed collection; every animation named must be there.
bool CheckSkeleton(const std::string& path, QmSpine::AttachmentLoader& loader, const std::vector<std::string>& animations,
                   std::shared_ptr<QmSpine::SkeletonData>* out) {
  try {
    QmSpine::SkeletonJson reader(&loader);
    auto data = reader.ReadSkeletonDataFile(path, QmSpine::SkeletonData::eDataKind::Normal, "char_sample", "Char");
    for (const std::string& name : animations)
      if (!data->FindAnimation(name)) return Fail(path + ": no animation " + name);
    std::printf("character_bundle_builder: %s: %zu bones, %zu slots, %zu skins, %zu animations\n", data->name.c_str(),
                data->bones.size(), data->slots.size(), data->skins.size(), data->animations.size());
    if (out) *out = data;
    return true;
  } catch (const std::exception& e) {
    return Fail(path + ": " + e.what());
  }
}

int Stop(const std::string& message) {
  Fail(message);
  return 1;
}

// A dye part's colour as bodies.json writes it: three or four channels from 0 to 1 (alpha 1 when
// left out).
nlohmann::json DyeColor(const std::string& part, const nlohmann::json& channels) {
  if (!channels.is_array() || channels.size() < 3 || channels.size() > 4)
    throw std::runtime_error("colour of " + part + " is not three or four channels");
  nlohmann::json color = nlohmann::json::array();
  for (const nlohmann::json& c : channels) {
    if (!c.is_number() || c.get<double>() < 0 || c.get<double>() > 1)
      throw std::runtime_error("colour of " + part + " has a channel outside 0 to 1");
    color.push_back(c.get<double>());
  }
  if (color.size() == 3) color.push_back(1.0);
  return color;
}

// The skeleton's child object of a body: mesh, renderer and the animated skeleton of `asset`
// with the parts records of its kind, drawn at one hundredth (the parts are drawn in texels).
nlohmann::json SkeletonChild(const std::string& childName, const std::string& asset, const std::string& kind,
                             const std::string& baseSkin, int layer, const nlohmann::json& colors) {
  nlohmann::json parts = nlohmann::json::array();
  static const std::pair<const char*, int> kCharParts[] = {{"attached", 1},   {"hair", 2},       {"face", 3},
                                                           {"clothes", 4},    {"accessory1", 5}, {"accessory2", 6},
                                                           {"accessory3", 7}, {"accessory4", 8}};
  if (kind == "Character")
    for (const auto& [name, part] : kCharParts) parts.push_back({{"PartsName", name}, {"PartsKind", part}});
  if (kind == "Pet")
    for (int part = 9; part <= 20; ++part) parts.push_back({{"PartsName", "pet" + std::to_string(part)}, {"PartsKind", part}});
  nlohmann::json skeleton = {{"skeletonDataAsset", {{"asset", asset}, {"bundle", "character"}}},
                             {"SkeletonType", kind},
                             {"initialSkinName", baseSkin},
                             {"PartsSkinInfos", parts},
                             {"MaterialNull_Is_DrawSkip", true}};
  nlohmann::json components = nlohmann::json::array(
      {{{"type", "MeshFilter"}}, {{"type", "MeshRenderer"}}, {{"type", "SkeletonAnimation"}, {"fields", skeleton}}});
  if (kind == "Character") {
    // The 14 dye parts, each dyed from the body's colour table by the look's picks.
    static const std::pair<const char*, const char*> kDyeParts[] = {
        {"Eye", "EYE"},         {"Hair", "HAIR"},        {"Body", "BODY"},        {"CA", "CLOTH"},
        {"CB", "CLOTH"},        {"Acc1_Zacca", "CLOTH"}, {"Acc1_Zaccb", "CLOTH"}, {"Acc2_Zacca", "CLOTH"},
        {"Acc2_Zaccb", "CLOTH"}, {"Acc3_Zacca", "CLOTH"}, {"Acc3_Zaccb", "CLOTH"}, {"Acc4_Zacca", "CLOTH"},
        {"Acc4_Zaccb", "CLOTH"}, {"Hair_Acc", "HAIR"}};
    // A look without dyes of its own (an NPC's) leaves the body's colours: white unless the body
    // names its own.
    for (const auto& [part, color] : colors.items())
      if (std::none_of(std::begin(kDyeParts), std::end(kDyeParts), [&](const auto& d) { return part == d.first; }))
        throw std::runtime_error("no dye part " + part);
    nlohmann::json dyes = nlohmann::json::array();
    for (const auto& [part, colorKind] : kDyeParts) {
      const nlohmann::json color = colors.contains(part) ? DyeColor(part, colors[part]) : nlohmann::json({1, 1, 1, 1});
      dyes.push_back({{"DyeingPartType", part}, {"ColorKind", colorKind}, {"CompareColor", color}});
    }
    components.push_back({{"type", "QmSkeletonDyeing"}, {"fields", {{"ColorTable", {{"ref", ""}}}, {"DyeingInfoList", dyes}}}});
  }
  return {{"name", childName}, {"layer", layer}, {"components", components}};
}

constexpr const char* kColorKinds[] = {"EYE", "HAIR", "BODY", "CLOTH", "LEATHER", "SILK", "METAL"};

// The custom (several-colour) dyes of bodies.json's "customColors", {"index": [[r, g, b], ...]}:
// a dye of the colour list naming that custom index paints the base in the first colour, the
// first layer in the second, and so on; the layers left out stay white. Without its index in the
// table such a dye would paint nothing and the piece would keep the colours it had before.
nlohmann::json CustomColors(const nlohmann::json& customColors) {
  if (!customColors.is_object()) throw std::runtime_error("customColors is not an object of custom indexes");
  nlohmann::json list = nlohmann::json::array();
  for (const auto& [index, colours] : customColors.items()) {
    const int customIndex = std::stoi(index);
    if (customIndex < 1 || !colours.is_array() || colours.empty() || colours.size() > 6)
      throw std::runtime_error("custom colour " + index + " needs an index from 1 and one to six colours");
    nlohmann::json layers = nlohmann::json::array();
    for (size_t i = 0; i < 6; ++i)
      layers.push_back(i < colours.size() ? DyeColor("custom colour " + index, colours[i]) : nlohmann::json({1, 1, 1, 1}));
    nlohmann::json kinds = nlohmann::json::array();
    for (const char* kind : kColorKinds) kinds.push_back({{"kind", kind}, {"layerColors", layers}});
    list.push_back({{"EditorIndex", customIndex}, {"CustomIndex", customIndex}, {"ColorList", kinds}});
  }
  return list;
}

// The body's colour table: one preset per colour kind, white at the base layer, so a pick dyes
// the base in its own colour and the first layer a shade darker; and the custom dyes.
nlohmann::json ColorTable(const nlohmann::json& customColors) {
  nlohmann::json sets = nlohmann::json::array();
  for (const char* kind : kColorKinds)
    sets.push_back({{"ColorKind", kind},
                    {"CalculateLayerKind", "Base"},
                    {"ColorList", nlohmann::json::array({{{"colorName", "plain"},
                                                          {"layerColors", nlohmann::json::array({{1, 1, 1, 1},
                                                                                                 {0.72, 0.72, 0.72, 1},
                                                                                                 {1, 1, 1, 1},
                                                                                                 {1, 1, 1, 1},
                                                                                                 {1, 1, 1, 1},
                                                                                                 {1, 1, 1, 1}})}}})}});
  return {{"type", "QmCharColorTable"},
          {"fields", {{"ColorSetList", sets}, {"CustomIndexColorList", CustomColors(customColors)}}}};
}

// One body template from its entry of bodies.json: {"template", "front", "back" (optional),
// "kind": "Character" or "Pet", "startAnim", "baseSkin" (worn under the look's part skins),
// "colors" (a character's own colour per dye part, {"Hair": [r, g, b], ...}: an NPC's look names
// none, so its body is drawn in these)}.
// A touch finds a body only through its colliders (the plaza's others open their menu, an NPC
// its talk, the own pet its care): a box over the figure standing on its feet, as large as the
// front skeleton's drawing in texels (100 to a world unit).
nlohmann::json TouchBox(const nlohmann::json& skeletonSize) {
  const double width = skeletonSize.value("width", 0.0) / 100.0, height = skeletonSize.value("height", 0.0) / 100.0;
  if (width <= 0 || height <= 0) throw std::runtime_error("the front skeleton names no width and height");
  return {{"type", "BoxCollider"}, {"fields", {{"Center", {0, height / 2, 0}}, {"Size", {width, height, 4}}}}};
}

std::string BodyTemplate(const nlohmann::json& body, const nlohmann::json& frontSize, const nlohmann::json& customColors) {
  constexpr int kCharacterLayer = 10;
  const std::string kind = body.value("kind", "Character");
  const std::string baseSkin = body.value("baseSkin", "");
  const nlohmann::json colors = body.value("colors", nlohmann::json::object());
  if (!colors.is_object() || (kind != "Character" && !colors.empty()))
    throw std::runtime_error(body.value("template", std::string()) + ": colours are a character's, by dye part");
  nlohmann::json children =
      nlohmann::json::array({SkeletonChild("Front", body.at("front"), kind, baseSkin, kCharacterLayer, colors)});
  if (body.contains("back"))
    children.push_back(SkeletonChild("Back", body.at("back"), kind, baseSkin, kCharacterLayer, colors));
  nlohmann::json root = {
      {"name", body.at("template")},
      {"layer", kCharacterLayer},
      {"components",
       nlohmann::json::array({{{"type", "QmObjectChar"},
                               {"fields", {{"StartAniState", body.value("startAnim", "stand01")}}}}})},
      {"children", children}};
  if (kind == "Character") root["components"].push_back(ColorTable(customColors));
  root["components"].push_back(TouchBox(frontSize));
  return root.dump(1);
}

rt::BundleEntry TextEntry(const std::string& name, const std::string& text, rt::AssetKind kind) {
  rt::BundleEntry entry;
  entry.name = name;
  entry.kind = kind;
  entry.bytes.assign(text.begin(), text.end());
  return entry;
}

// The component types a body is made of, registered where they are defined: naming their
// descriptions links those definitions into this program.
void KeepBodyComponentTypes() {
  static_cast<void>(QmObjectChar::StaticTypeInfo());
  static_cast<void>(QmCharColorTable::StaticTypeInfo());
  static_cast<void>(QmSkeletonDyeing::StaticTypeInfo());
  static_cast<void>(QmSpine::SkeletonAnimation::StaticTypeInfo());
  static_cast<void>(rt::MeshFilter::StaticTypeInfo());
  static_cast<void>(rt::MeshRenderer::StaticTypeInfo());
  static_cast<void>(rt::BoxCollider::StaticTypeInfo());
}

// The character bundle's own entries: a record per skeleton asset and the body templates.
bool CharacterEntries(const std::string& dataDir, std::vector<rt::BundleEntry>* entries) {
  KeepBodyComponentTypes();
  rt::FileError readError;
  const auto text = rt::ReadAllText(dataDir + "/bodies.json", &readError);
  if (!text) return Fail(readError.message);
  const nlohmann::json bodies = nlohmann::json::parse(*text, nullptr, false);
  if (!bodies.is_object() || !bodies.contains("assets") || !bodies.contains("bodies"))
    return Fail("bodies.json: needs \"assets\" and \"bodies\"");
  for (const auto& [asset, record] : bodies["assets"].items())
    entries->push_back(TextEntry(asset + ".skeleton.json", record.dump(1), rt::AssetKind::Text));
  for (const nlohmann::json& body : bodies["bodies"]) {
    std::string name, templateText, error;
    try {
      name = body.at("template").get<std::string>();
      const std::string front = body.at("front").get<std::string>();
      const std::string file = bodies["assets"].at(front).at("skeleton").get<std::string>();
      const auto skeletonText = rt::ReadAllText(dataDir + "/" + file, &readError);
      if (!skeletonText) return Fail(readError.message);
      const nlohmann::json skeleton = nlohmann::json::parse(*skeletonText, nullptr, false);
      templateText = BodyTemplate(body,
                                  skeleton.is_object() ? skeleton.value("skeleton", nlohmann::json::object())
                                                       : nlohmann::json::object(),
                                  bodies.value("customColors", nlohmann::json::object()));
    } catch (const std::exception& e) {
      return Fail(std::string("bodies.json: ") + e.what());
    }
    if (!rt::TemplateData::Compile(name, templateText, nullptr, &error)) return Fail(name + ": " + error);
    entries->push_back(TextEntry(name, templateText, rt::AssetKind::Template));
  }
  std::printf("character_bundle_builder: %zu skeleton assets, %zu bodies\n", bodies["assets"].size(),
              bodies["bodies"].size());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Draws the sample character's parts, packs them and checks its skeletons"};
  std::string dataDir, out, characterOut, pngDir;
  cli.add_option("--data", dataDir, "Folder of the skeleton files")->required();
  cli.add_option("--out", out, "Bundle file to write")->required();
  cli.add_option("--character-out", characterOut, "Also write the game's character bundle here");
  cli.add_option("--png-dir", pngDir, "Also write the collection's texture into this folder");
  CLI11_PARSE(cli, argc, argv);

  auto packed = rt::sprites::PackSpriteCollection("CharacterSprites", DrawParts(), 100);
  if (!packed) return Stop("the parts do not fit one texture");
  // The skeletons are written in texels: the reader scales them by 1 / (invOrthoSize x
  // halfTargetHeight), 100 texels to a world unit as the field's pictures.
  packed->collection->halfTargetHeight = 640;
  packed->collection->invOrthoSize = 0.15625f;
  std::vector<rt::BundleEntry> entries = rt::sprites::SpriteCollectionBundleEntries(*packed);

  // The reader cuts attachments from the collection as the game loads it back.
  std::vector<std::shared_ptr<rt::Texture2D>> textures;
  for (const rt::PixelImage& image : packed->textures) {
    auto t = std::make_shared<rt::Texture2D>(image.width, image.height);
    t->SetPixels32(image.pixels);
    textures.push_back(t);
  }
  std::string error;
  std::string collectionJson;
  for (const rt::BundleEntry& e : entries)
    if (e.name == "CharacterSprites.collection.json") collectionJson.assign(e.bytes.begin(), e.bytes.end());
  auto collection = rt::sprites::SpriteCollectionFromJson(collectionJson, textures, &error);
  if (!collection) return Stop("collection: " + error);
  QmSpine::SpriteCollectionAttachmentLoader loader(collection);

  // animation_lists.json names, per skeleton, every animation the game plays on it by name and
  // every one its game data lists; a skeleton without one of them fails the build.
  rt::FileError readError;
  const auto listsText = rt::ReadAllText(dataDir + "/animation_lists.json", &readError);
  if (!listsText) return Stop(readError.message);
  const nlohmann::json lists = nlohmann::json::parse(*listsText, nullptr, false);
  if (!lists.is_object()) return Stop("animation_lists.json: not an object");
  std::shared_ptr<QmSpine::SkeletonData> front;
  for (const char* skeleton : {"Char_Front", "Char_Back", "Pet_Sample", "Prologue_Scene"}) {
    std::vector<std::string> animations;
    if (const auto list = lists.find(skeleton); list != lists.end() && list->is_array())
      for (const nlohmann::json& name : *list)
        if (name.is_string()) animations.push_back(name.get<std::string>());
    if (animations.empty()) return Stop(std::string("animation_lists.json: no list for ") + skeleton);
    if (!CheckSkeleton(dataDir + "/" + skeleton + ".json", loader, animations,
                       std::string(skeleton) == "Char_Front" ? &front : nullptr))
      return 1;
  }
  const auto split = rt::ReadAllBytes(dataDir + "/cloth_02.skin.json", &readError);
  if (!split) return Stop(readError.message);
  try {
    QmSpine::SkeletonJson reader(&loader);
    reader.ReadSplitSkinText(std::string(split->begin(), split->end()), *front);
  } catch (const std::exception& e) {
    return Stop(std::string("cloth_02.skin.json: ") + e.what());
  }

  for (const char* name : {"Char_Front.json", "Char_Back.json", "Pet_Sample.json", "Prologue_Scene.json", "cloth_02.skin.json"}) {
    rt::BundleEntry entry;
    entry.name = name;
    entry.kind = rt::AssetKind::Text;
    auto bytes = rt::ReadAllBytes(dataDir + "/" + name, &readError);
    if (!bytes) return Stop(readError.message);
    entry.bytes = std::move(*bytes);
    entries.push_back(std::move(entry));
  }
  if (!pngDir.empty())
    for (const rt::BundleEntry& e : entries)
      if (e.name.ends_with(".png")) rt::WriteAllBytes(pngDir + "/" + e.name, e.bytes.data(), e.bytes.size());
  const std::vector<uint8_t> bundle = rt::WriteBundle(entries);
  if (rt::FileError e = rt::WriteAllBytes(out, bundle.data(), bundle.size())) return Stop(e.message);
  if (characterOut.empty()) return 0;
  if (!CharacterEntries(dataDir, &entries)) return 1;
  const std::vector<uint8_t> characters = rt::WriteBundle(entries);
  if (rt::FileError e = rt::WriteAllBytes(characterOut, characters.data(), characters.size())) return Stop(e.message);
  return 0;
}
