#pragma once
// The pre-download text store: a scene component made from the built-in template
// "Singleton/QmFreeBundleDataManager", carrying the small image of the FreeBundleString table.
// It registers the image and caches the whole table, so its texts and message boxes work before
// anything is downloaded; the cache is never cleared.

#include <memory>

#include "gamedata/tables/free_bundle_string.h"
#include "runtime/engine/component.h"

namespace rt {
class TextAsset;
}

namespace Quenmar::GameData {

class QmFreeBundleDataManager : public rt::Component {
 public:
  static constexpr const char* kTemplatePath = "Singleton/QmFreeBundleDataManager";
  static constexpr const char* kBuilderKey = "QmFreeBundleDataManager";
  static constexpr const char* kImageAssetName = "FreeBundleString";

  // The store, made (and its table loaded) on the first call only.
  static QmFreeBundleDataManager* Get();
  static QmFreeBundleDataManager* Inst() { return m_instance; }
  // The builder of the template: a store whose image is the sibling asset "FreeBundleString".
  static void RegisterTemplate();
  static void ResetStatics();  // tests

  bool IsInitDataDoing() const { return bInitData; }
  void InitData();
  const DBC_FreeBundleString* GetStringData(Ref_FreeBundleString stringID, bool bMake = false);

  std::shared_ptr<rt::TextAsset> m_Ref_FreeBundleString;

 protected:
  void OnApplicationQuit() override;
  void OnDestroy() override;

 private:
  static QmFreeBundleDataManager* m_instance;
  static bool m_Instancing;
  bool bInitData = false;
};

}  // namespace Quenmar::GameData
