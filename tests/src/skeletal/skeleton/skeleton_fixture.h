/*
 * Builds skeleton data in memory for tests, with no asset files involved. Read hands a document to
 * SkeletonJson, which gets its attachment objects from a FixedSpriteLoader, and then links the
 * result through GetInst, so a Skeleton can be made from it at once. kArm is the document shared
 * by the reader and pose tests: they count its skins, attachments and animations and compute
 * positions from its lengths, so changing it changes their expected numbers. Tests that need
 * another scale, their own document or an expected read error use the loader with a SkeletonJson
 * of their own.
 */
#pragma once
// Small skeletons for the skeletal runtime's tests, read from JSON through a loader that gives
// every region a 32 x 32 sprite (no sprite collections needed).

#include <memory>
#include <string>

#include "skeletal/skeleton/attachment_loader.h"
#include "skeletal/skeleton/skeleton_data.h"
#include "skeletal/skeleton/skeleton_json.h"

namespace skeleton_fixture {

// Gives the reader new attachments that carry just a name, a path and sprite measurements; a
// bounding box has no sprite and gets the name alone. The skin argument is ignored and nothing is
// kept between calls, so one loader can serve several reads in a row.
class FixedSpriteLoader final : public QmSpine::AttachmentLoader {
 public:
  std::shared_ptr<QmSpine::RegionAttachment> NewRegionAttachment(QmSpine::Skin&, const std::string& name,
                                                                 const std::string& path) override {
    auto a = std::make_shared<QmSpine::RegionAttachment>(name);
    a->Path = path;
    // The region covers its whole texture: u runs from 0 to 1, v from 1 down to 0, and the sprite
    // is not rotated in its page.
    a->SetUVs(0, 1, 1, 0, false);
    // Equal original and packed sizes mean that no border was trimmed off. The corners therefore
    // depend on the document's size alone: a region 16 wide reaches exactly 8 to each side of its
    // centre, which the corner test in the pose tests relies on.
    a->regionOriginalWidth = a->regionOriginalHeight = a->regionWidth = a->regionHeight = 32;
    return a;
  }
  std::shared_ptr<QmSpine::MeshAttachment> NewMeshAttachment(QmSpine::Skin&, const std::string& name,
                                                             const std::string& path) override {
    auto a = std::make_shared<QmSpine::MeshAttachment>(name);
    a->Path = path;
    a->RegionU2 = a->RegionV2 = 1;
    return a;
  }
  std::shared_ptr<QmSpine::SkinnedMeshAttachment> NewSkinnedMeshAttachment(QmSpine::Skin&, const std::string& name,
                                                                           const std::string& path) override {
    auto a = std::make_shared<QmSpine::SkinnedMeshAttachment>(name);
    a->Path = path;
    a->RegionU2 = a->RegionV2 = 1;
    return a;
  }
  std::shared_ptr<QmSpine::BoundingBoxAttachment> NewBoundingBoxAttachment(QmSpine::Skin&,
                                                                           const std::string& name) override {
    return std::make_shared<QmSpine::BoundingBoxAttachment>(name);
  }
};

// Reads and links a skeleton document.
inline std::shared_ptr<QmSpine::SkeletonData> Read(const std::string& json,
                                                   QmSpine::SkeletonData::eDataKind kind = QmSpine::SkeletonData::eDataKind::Normal) {
  // The reader gets a bare pointer, so the loader is declared first: locals are destroyed in
  // reverse order and the loader outlives the reader.
  FixedSpriteLoader loader;
  QmSpine::SkeletonJson reader(&loader);
  auto data = reader.ReadSkeletonDataText(json, kind, "chars", "Assets/ResourcesAssetBundle/Char/Body");
  data->name = "fixture";
  // Linking turns stored names into object references. A failure here is not thrown but kept in
  // bInitException, so a caller that needs linked data has to look at that flag.
  data->GetInst(nullptr);
  return data;
}

// An arm: root, upper (length 10) and lower (length 10 at the end of upper), a target bone and
// an IK constraint on upper/lower; slots on each bone; two skins and a default skin.
inline const char* kArm = R"({
  "skeleton": {"hash": "h", "version": "2.1", "width": 40, "height": 40},
  "bones": [
    {"name": "root"},
    {"name": "upper", "parent": "root", "length": 10},
    {"name": "lower", "parent": "upper", "length": 10, "x": 10},
    {"name": "target", "parent": "root", "x": 10, "y": 10}
  ],
  "ik": [{"name": "reach", "bones": ["upper", "lower"], "target": "target", "mix": 0}],
  "slots": [
    {"name": "body", "bone": "root", "attachment": "body"},
    {"name": "hand", "bone": "lower", "attachment": "hand", "color": "FF8000FF"},
    {"name": "glow", "bone": "upper", "attachment": "glow", "additive": true},
    {"name": "mark", "bone": "root", "attachment": "dot"}
  ],
  "skins": {
    "default": {
      "body": {"body": {"width": 32, "height": 32}},
      "hand": {"hand": {"width": 16, "height": 16}, "fist": {"width": 8, "height": 8}},
      "glow": {"glow": {"width": 4, "height": 4}},
      "mark": {"dot": {"width": 2, "height": 2}}
    },
    "red": {"hand": {"hand": {"name": "hand_red", "width": 16, "height": 16}}},
    "blue": {"hand": {"hand": {"name": "hand_blue", "width": 16, "height": 16}},
             "body": {"body": {"name": "body_blue", "width": 32, "height": 32}}}
  },
  "events": {"step": {"int": 1}, "eff_spark|big": {"float": 2.7, "int": 1, "string": "hand|2|1"}},
  "animations": {
    "wave": {
      "bones": {
        "upper": {"rotate": [{"time": 0, "angle": 170}, {"time": 1, "angle": -170}],
                  "translate": [{"time": 0, "x": 0, "y": 0}, {"time": 1, "x": 4, "y": 2, "curve": "stepped"}, {"time": 2, "x": 8, "y": 4}],
                  "scale": [{"time": 0, "x": 1, "y": 1}, {"time": 2, "x": 2, "y": 3}]},
        "lower": {"flipX": [{"time": 0, "x": false}, {"time": 1, "x": true}],
                  "flipY": [{"time": 0.5, "y": true}]}
      },
      "slots": {
        "hand": {"color": [{"time": 0, "color": "FFFFFFFF"}, {"time": 2, "color": "00000000"}],
                 "attachment": [{"time": 0, "name": "fist"}, {"time": 1, "name": "hand"}, {"time": 1.5, "name": null}]}
      },
      "ik": {"reach": [{"time": 0, "mix": 0, "bendPositive": true}, {"time": 2, "mix": 1, "bendPositive": false}]},
      "drawOrder": [{"time": 0.5, "offsets": [{"slot": "body", "offset": 2}]}, {"time": 1.5}],
      "events": [{"time": 0, "name": "step"}, {"time": 0.1, "name": "step", "int": 7},
                 {"time": 1.95, "name": "step", "int": 2}, {"time": 1.95, "name": "eff_spark|big"}]
    },
    "idle": {"bones": {"root": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 1, "x": 0, "y": 1}]}}},
    "blink": {"bones": {"root": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 1, "x": 0, "y": 2}]}}},
    "still": {"bones": {"root": {"rotate": [{"time": 0, "angle": 30}]}},
              "events": [{"time": 0, "name": "step"}]}
  }
})";

}  // namespace skeleton_fixture
