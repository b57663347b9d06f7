#pragma once
// A developer tool for hunting leaks: a census of the objects held in memory, with per-type
// counts kept across censuses (a count history per type), textures and text assets listed by
// size, saved as JSON to "ObjectDebugInfos.xml" in the documents folder. The immediate-mode
// overlay that pages through these lists is not built: it needs drawing the engine does not
// offer yet; its page state is kept here so the overlay can be added on top.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "runtime/base/seam.h"

namespace rt {
class Object;
class Texture;
class TextAsset;
}  // namespace rt

struct DOData {
  std::string objTypeName;      // the type's short name: identifies the record
  std::vector<int> countArray;  // count in census k at index k
  std::vector<std::string> nameList;
  std::string OutputString;
};

struct DOTex {
  std::string texName;
  int width = 0;
  int height = 0;
  std::string texType;
  std::string format;  // the pixel format of a plain 2D texture, else empty
  std::string OutputString;
};

struct DOTextAsset {
  std::string assetName;
  int size = 0;
  std::string OutputString;
};

class DOInfo {
 public:
  void IncreaseComponent(const std::string& typeName) { Increase(ComponentList, typeName); }
  void IncreaseObject(const std::string& typeName) { Increase(ObjectList, typeName); }
  // A missing texture or asset is listed by the name "null".
  void AddTexture(const rt::Texture* texture);
  void AddTextAsset(const rt::TextAsset* asset);
  void Sorting();

  int InputIndex = 0;
  std::vector<DOData> ComponentList;
  std::vector<DOData> ObjectList;
  std::vector<DOTex> TexList;
  std::vector<DOTextAsset> TextAssetList;

 private:
  void Increase(std::vector<DOData>& list, const std::string& typeName);
};

// Every object the engine holds: scene objects (with their components) and the assets and
// textures in memory. The wiring installs QmDebugMgr::LoadedSceneObjects; tests stage a census.
using QmObjectsInMemory = std::function<std::vector<rt::Object*>()>;
rt::Seam<QmObjectsInMemory>& ObjectsInMemorySeam();

class QmDebugMgr {
 public:
  enum class eShowKind {
    None = 0,
    Component = 1,
    Object = 2,
    Texture = 3,
    TextAsset = 4,
    Assetbundle = 5,
    CashingObject = 6,
    PlacementObject = 7,
  };

  // The scene objects of the loaded scenes and of those kept across loads, inactive ones
  // included; textures and assets are left out until the engine lists them.
  static std::vector<rt::Object*> LoadedSceneObjects();
  // Takes a census into Info and saves it; false when the file cannot be written.
  static bool CollectObjectInfos();
  // The instances of DetailType by hide flags (only while ShowKind is Component or Object).
  static void CollectObjectDetails();
  // The names of the hide-flag values whose bits all lie in flags, joined by ", ".
  static std::string GetHideFlagsString(int flags);
  static void Reset();

  static inline eShowKind ShowKind = eShowKind::None;
  static inline int LineCount = 30;
  static inline int DetailLineCount = 20;
  static inline std::string DetailType;
  static inline std::map<int, std::vector<std::string>> DetailNameDic;
  static inline int DetailTotalCount = 0;
  static inline std::map<std::string, std::map<int, int>> PlacementObjectDic;
  static inline DOInfo Info;
};

// The short (unqualified, demangled) type name of an object.
std::string QmShortTypeName(const rt::Object& object);
