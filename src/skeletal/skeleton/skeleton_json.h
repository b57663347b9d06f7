#pragma once
// Reads an exported skeleton (JSON) into skeleton data in its stored form: names beside
// references, skins in per-kind entry lists, animations in per-kind timeline lists. The build
// stores the result; the game itself reads stored data.

#include <istream>
#include <memory>
#include <string>

#include "skeletal/skeleton/skeleton_data.h"

namespace QmSpine {

class AttachmentLoader;

class SkeletonJson {
 public:
  explicit SkeletonJson(AttachmentLoader* attachmentLoader);
  float Scale() const { return scale_; }
  void SetScale(float scale) { scale_ = scale; }

  // Throws SpineError with the reason; nothing is returned partially.
  std::shared_ptr<SkeletonData> ReadSkeletonData(std::istream* reader, SkeletonData::eDataKind dataKind,
                                                 const std::string& assetBundleName,
                                                 const std::string& resourcesFolderPath);
  std::shared_ptr<SkeletonData> ReadSkeletonDataText(const std::string& text, SkeletonData::eDataKind dataKind,
                                                     const std::string& assetBundleName,
                                                     const std::string& resourcesFolderPath);
  // Names the data after the file name without its extension.
  std::shared_ptr<SkeletonData> ReadSkeletonDataFile(const std::string& path, SkeletonData::eDataKind dataKind,
                                                     const std::string& assetBundleName,
                                                     const std::string& resourcesFolderPath);

  // A split skin kept in its own file ({"skins": {name: slots}}, slots named as in `owner`).
  std::shared_ptr<QmSkeletonSplitSkinData> ReadSplitSkinText(const std::string& text, const SkeletonData& owner);

  // Channel colorIndex (0 red .. 3 alpha) of "RRGGBBAA".
  static float ToColor(const std::string& hexString, int colorIndex);

 private:
  AttachmentLoader* loader_;
  float scale_ = 1;
};

}  // namespace QmSpine
