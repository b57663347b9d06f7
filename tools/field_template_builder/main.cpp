// Builds the sample fields' bundle: draws the floor, wall and scenery pictures (made here by
// code), packs them into the "HomeFieldSprites" collection, authors the home's field through the
// tile manager's authoring operations (grid, walkable paint, base status, areas with their
// overlap rules, zones, a locked zone's tint group, a stair, scroll markers, zoom), then the
// plaza's and the guild square's, and writes each as a field template the game instantiates.
//
//   field_template_builder --out build/gamedata/field [--template-out FILE]

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

#include "field/grid/qm_field_area.h"
#include "field/grid/qm_field_tile_mgr.h"
#include "field/sample/qm_field_template_writer.h"
#include "field/grid/qm_field_zone.h"
#include "field/sample/qm_sample_home_field.h"
#include "field/sample/qm_sample_space_fields.h"
#include "field/sprites/qm_tk2d_field_sprite.h"
#include "foundation/util/qm_game_layers.h"
#include "runtime/base/file_io.h"
#include "runtime/engine/assets/bundle_format.h"
#include "runtime/engine/engine.h"
#include "runtime/engine/frame_clock.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/render/texture.h"
#include "runtime/sprites/collection_asset.h"

namespace {

// Packs the drawn pictures into a sprite collection, authors three fields on it and adds each to
// the bundle as template text. The collection the fields use is read back from the JSON that goes
// into the bundle, so they are authored against the data that is written. A field lives as a game
// object only until its template is made and its sizes are printed, and is destroyed before the
// next is authored. Failures after option parsing return through Stop, which prints the reason and
// yields exit code 1. The bundle is written last.
int Stop(const std::string& message) {
  std::fprintf(stderr, "field_template_builder: %s\n", message.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Draws the sample home's floors and walls and authors its field template"};
  std::string out, templateOut;
  cli.add_option("--out", out, "Bundle file to write")->required();
  cli.add_option("--template-out", templateOut, "Also write the template text into this file");
  CLI11_PARSE(cli, argc, argv);

  // The clock is declared before the engine that takes its address, so it is destroyed after the
  // engine.
  rt::VirtualClock clock;
  rt::Engine engine(&clock);
  RegisterGameLayers();

  std::vector<rt::sprites::CollectionImage> pictures = QmSampleHome::DrawPictures();
  // The pictures of the home and of the other spaces go into one list, so a single packed
  // collection serves all three fields.
  for (rt::sprites::CollectionImage& picture : QmSampleSpaces::DrawPictures()) pictures.push_back(std::move(picture));
  auto packed = rt::sprites::PackSpriteCollection(QmSampleHome::kCollectionName, pictures, 100);
  if (!packed) return Stop("the pictures do not fit one texture");
  std::vector<rt::BundleEntry> entries = rt::sprites::SpriteCollectionBundleEntries(*packed);
  std::vector<std::shared_ptr<rt::Texture2D>> textures;
  for (const rt::PixelImage& image : packed->textures) {
    auto t = std::make_shared<rt::Texture2D>(image.width, image.height);
    t->SetPixels32(image.pixels);
    textures.push_back(t);
  }
  std::string collectionJson, error;
  // The name match picks the collection's JSON out of the packed entries; the other entries are
  // passed over.
  for (const rt::BundleEntry& e : entries)
    if (e.name == std::string(QmSampleHome::kCollectionName) + ".collection.json")
      collectionJson.assign(e.bytes.begin(), e.bytes.end());
  auto collection = rt::sprites::SpriteCollectionFromJson(collectionJson, textures, &error);
  if (!collection) return Stop("collection: " + error);

  rt::GameObject* root = QmSampleHome::Author(collection, &error);
  if (!root) return Stop(error);
  // An empty text means the writer failed, with the reason in error.
  const std::string text = WriteFieldTemplate(root, {QmSampleHome::kBundleName}, &error);
  if (text.empty()) return Stop(error);
  entries.push_back({QmSampleHome::kTemplateName, rt::AssetKind::Template,
                     std::vector<uint8_t>(text.begin(), text.end())});
  // This file gets the home's template only. It is written before the other fields are authored,
  // so a later failure leaves it on disk.
  if (!templateOut.empty())
    if (rt::FileError e = rt::WriteAllBytes(templateOut, text.data(), text.size())) return Stop(e.message);
  // Reads the live manager, so it has to run before the field is destroyed. The object passed in
  // must itself carry a QmFieldTileMgr.
  auto report = [](rt::GameObject* field, const char* name) {
    QmFieldTileMgr* mgr = field->GetComponent<QmFieldTileMgr>();
    std::printf("field_template_builder: %s: %dx%d tiles, %zu areas, %zu zones\n", name, mgr->FieldWidth(),
                mgr->FieldHeight(), mgr->FieldAreas().size(), mgr->FieldZones().size());
  };
  report(root, QmSampleHome::kTemplateName);
  rt::Object::DestroyImmediate(root);

  struct Space {
    const char* name;
    rt::GameObject* (*author)(const std::shared_ptr<rt::sprites::SpriteCollectionData>&, std::string*);
  };
  // The same steps as for the home, but messages start with the template's name, since both spaces
  // run through this loop.
  for (const Space& space : {Space{QmSampleSpaces::kPlazaTemplateName, &QmSampleSpaces::AuthorPlaza},
                             Space{QmSampleSpaces::kGuildSquareTemplateName, &QmSampleSpaces::AuthorGuildSquare}}) {
    rt::GameObject* field = space.author(collection, &error);
    if (!field) return Stop(std::string(space.name) + ": " + error);
    const std::string spaceText = WriteFieldTemplate(field, {QmSampleHome::kBundleName}, &error);
    if (spaceText.empty()) return Stop(std::string(space.name) + ": " + error);
    entries.push_back({space.name, rt::AssetKind::Template, std::vector<uint8_t>(spaceText.begin(), spaceText.end())});
    report(field, space.name);
    rt::Object::DestroyImmediate(field);
  }
  // By now entries holds the collection's parts, then the home, plaza and guild square templates
  // in that order.
  const std::vector<uint8_t> bundle = rt::WriteBundle(entries);
  if (rt::FileError e = rt::WriteAllBytes(out, bundle.data(), bundle.size())) return Stop(e.message);
  return 0;
}
