#pragma once
// Skeleton descriptions read into skeleton data by asset name, for the game flow's pre-loading:
// it clears the loads when it clears its game components and polls IsLoadFinished while it
// pre-loads. A load reads its description text over the asset's sprite collections; a failed
// read keeps its error text. Reads run on the main thread (the attachment loader reads the
// shared sprite collections, which no other thread may touch): LoadByThread's routine reads at
// its first step and lets the text go at the next frame.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "skeletal/skeleton/skeleton_data.h"
#include "runtime/engine/routine.h"

namespace rt {
class Component;
}
namespace rt::sprites {
class SpriteCollectionData;
}

namespace QmSpine {

class SkeletonDataAsset;

class QmSkeletonDataMgr {
 public:
  enum class eState { None = 0, Loading = 1, Complete = 2, Failed = 3 };

  class LoadInfo {
   public:
    explicit LoadInfo(const SkeletonDataAsset& asset);
    std::string MyName;
    eState Status = eState::None;
    // The description text (none: nothing to read).
    std::optional<std::string> MyReader;
    std::shared_ptr<rt::sprites::SpriteCollectionData> MySpriteCollection;
    std::vector<std::shared_ptr<rt::sprites::SpriteCollectionData>> MySpriteCollectionList;
    std::string ErrorText;
    std::shared_ptr<SkeletonData> MySkeletonData;

    const std::shared_ptr<SkeletonData>& GetSkeletonData() const { return MySkeletonData; }
    // Reads the description into skeleton data: Complete, or Failed with the failure's text.
    void UpdateThread();
  };

  static inline int SkeletonLoadByThreadCount = 0;

  static void ClearAll();
  static bool IsLoadFinished();
  // False without asset or collection, or when that name is loading or loaded already; the
  // routine runs on `host`.
  static bool LoadByThread(const SkeletonDataAsset* asset, std::optional<std::string> description, rt::Component* host);
  static LoadInfo* GetLoadInfo(const std::string& skeletonDataAssetName);
  // A completed load of that name, or one read now; none for a load of that name that is not
  // complete (a failed one is handed back once, when it is read).
  static LoadInfo* MakeLoadInfo(const SkeletonDataAsset& asset, std::optional<std::string> description);

 private:
  static std::map<std::string, std::unique_ptr<LoadInfo>>& LoadInfoDic();
  static rt::Routine LoadRoutine(std::string name);
};

}  // namespace QmSpine
