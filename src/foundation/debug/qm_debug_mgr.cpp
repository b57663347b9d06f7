#include "foundation/debug/qm_debug_mgr.h"

#include <cxxabi.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <typeinfo>

#include "foundation/util/qm_util_resources.h"
#include "runtime/base/file_io.h"
#include "runtime/base/format.h"
#include "runtime/base/text.h"
#include "runtime/engine/assets/asset.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/render/texture.h"
#include "runtime/engine/scene_manager.h"
#include "runtime/engine/scene_queries.h"
#include "assets/qm_reset_stage.h"

namespace {

bool AnyComponent(const rt::Component*) { return true; }

// The scene objects of the loaded scenes and of those kept across loads (found through their
// components), inactive ones included.
std::vector<rt::Object*> SceneObjects() {
  std::vector<rt::GameObject*> roots;
  for (int i = 0; i < rt::SceneManager::SceneCount(); ++i)
    for (rt::GameObject* root : rt::SceneManager::GetSceneAt(i).GetRootGameObjects())
      roots.push_back(root);
  for (rt::Component* c : rt::FindAllComponents(&AnyComponent, true))
    if (rt::GameObject* go = c->GetGameObject()) roots.push_back(go->Root());
  std::vector<rt::Object*> out;
  std::set<const rt::GameObject*> seen;
  std::function<void(rt::GameObject*)> walk = [&](rt::GameObject* go) {
    if (!seen.insert(go).second) return;
    out.push_back(go);
    for (rt::GameObject* child : go->Children()) walk(child);
  };
  for (rt::GameObject* root : roots) walk(root);
  return out;
}

int HideFlagsOf(const rt::Object* object) {
  if (auto* tex = dynamic_cast<const rt::Texture*>(object)) return tex->GetHideFlags();
  return rt::HideFlags_None;
}

const char* FormatName(rt::TextureFormat f) {
  switch (f) {
    case rt::TextureFormat::Alpha8: return "Alpha8";
    case rt::TextureFormat::RGB24: return "RGB24";
    case rt::TextureFormat::RGBA32: return "RGBA32";
    case rt::TextureFormat::ARGB32: return "ARGB32";
  }
  return "";
}

int CountAt(const DOData& d, int index) {
  return index < static_cast<int>(d.countArray.size()) ? d.countArray[index] : 0;
}

void SaveJson(const DOInfo& info) {
  nlohmann::json j;
  j["InputIndex"] = info.InputIndex;
  auto records = [](const std::vector<DOData>& list) {
    nlohmann::json out = nlohmann::json::array();
    for (const DOData& d : list)
      out.push_back({{"objTypeName", d.objTypeName}, {"countArray", d.countArray},
                     {"nameList", d.nameList}, {"OutputString", d.OutputString}});
    return out;
  };
  j["ComponentList"] = records(info.ComponentList);
  j["ObjectList"] = records(info.ObjectList);
  j["TexList"] = nlohmann::json::array();
  for (const DOTex& t : info.TexList)
    j["TexList"].push_back({{"texName", t.texName}, {"width", t.width}, {"height", t.height},
                            {"texType", t.texType}, {"format", t.format}, {"OutputString", t.OutputString}});
  j["TextAssetList"] = nlohmann::json::array();
  for (const DOTextAsset& a : info.TextAssetList)
    j["TextAssetList"].push_back({{"assetName", a.assetName}, {"size", a.size}, {"OutputString", a.OutputString}});
  (void)rt::WriteAllText(QmUtil::pathForDocumentsFile("ObjectDebugInfos.xml"),
                         j.dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace

std::string QmShortTypeName(const rt::Object& object) {
  const char* mangled = typeid(object).name();
  int status = 0;
  char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : mangled;
  std::free(demangled);
  const std::size_t colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

std::vector<rt::Object*> QmDebugMgr::LoadedSceneObjects() { return SceneObjects(); }

rt::Seam<QmObjectsInMemory>& ObjectsInMemorySeam() {
  static rt::Seam<QmObjectsInMemory> seam("QmObjectsInMemory", "", [] {
    return std::make_shared<QmObjectsInMemory>(&QmDebugMgr::LoadedSceneObjects);
  });
  return seam;
}
RT_SEAM_AT_START(ObjectsInMemorySeam);

void DOInfo::Increase(std::vector<DOData>& list, const std::string& typeName) {
  auto it = std::find_if(list.begin(), list.end(),
                         [&](const DOData& d) { return d.objTypeName == typeName; });
  if (it == list.end()) {
    list.push_back(DOData{typeName, {0}, {}, {}});
    it = list.end() - 1;
  }
  if (static_cast<int>(it->countArray.size()) < InputIndex + 1) it->countArray.resize(InputIndex + 1, 0);
  ++it->countArray[InputIndex];
}

void DOInfo::AddTexture(const rt::Texture* texture) {
  DOTex t;
  if (!texture) {
    t.texName = "null";
  } else {
    t.texName = texture->Name();
    t.width = texture->Width();
    t.height = texture->Height();
    t.texType = QmShortTypeName(*texture);
    if (auto* tex2d = dynamic_cast<const rt::Texture2D*>(texture)) t.format = FormatName(tex2d->Format());
  }
  TexList.push_back(std::move(t));
}

void DOInfo::AddTextAsset(const rt::TextAsset* asset) {
  DOTextAsset a;
  a.assetName = asset ? asset->Name() : "null";
  a.size = asset ? static_cast<int>(asset->Bytes().size()) : 0;
  TextAssetList.push_back(std::move(a));
}

void DOInfo::Sorting() {
  const int at = InputIndex;
  auto byCount = [at](const DOData& a, const DOData& b) { return CountAt(a, at) > CountAt(b, at); };
  std::stable_sort(ComponentList.begin(), ComponentList.end(), byCount);
  std::stable_sort(ObjectList.begin(), ObjectList.end(), byCount);
  std::stable_sort(TexList.begin(), TexList.end(), [](const DOTex& a, const DOTex& b) {
    const int64_t areaA = int64_t{a.width} * a.height, areaB = int64_t{b.width} * b.height;
    return areaA != areaB ? areaA > areaB : rt::CompareOrdinal(a.texName, b.texName) < 0;
  });
  std::stable_sort(TextAssetList.begin(), TextAssetList.end(),
                   [](const DOTextAsset& a, const DOTextAsset& b) {
                     return a.size != b.size ? a.size > b.size
                                             : rt::CompareOrdinal(a.assetName, b.assetName) < 0;
                   });
  auto lines = [](std::vector<DOData>& list) {
    for (std::size_t i = 0; i < list.size(); ++i) {
      std::vector<std::string> counts;
      for (int c : list[i].countArray) counts.push_back(std::to_string(c));
      list[i].OutputString = rt::Format("{0} : {1} [ ", {static_cast<int>(i), list[i].objTypeName}) +
                             rt::Join("->", counts) + " ]";
    }
  };
  lines(ComponentList);
  lines(ObjectList);
  for (std::size_t i = 0; i < TexList.size(); ++i) {
    DOTex& t = TexList[i];
    t.OutputString = rt::Format("{0} {1} [ {2} x {3}, {4}, {5} ]",
                                {static_cast<int>(i), t.texName, t.width, t.height, t.texType, t.format});
  }
  for (std::size_t i = 0; i < TextAssetList.size(); ++i) {
    DOTextAsset& a = TextAssetList[i];
    a.OutputString = rt::Format("{0} {1} [ {2} bytes ]", {static_cast<int>(i), a.assetName, a.size});
  }
  ++InputIndex;
}

bool QmDebugMgr::CollectObjectInfos() {
  Info.TexList.clear();
  Info.TextAssetList.clear();
  PlacementObjectDic.clear();
  for (rt::Object* object : ObjectsInMemorySeam().Get()()) {
    if (!object) continue;
    if (auto* go = dynamic_cast<rt::GameObject*>(object)) {
      bool placement = false;
      for (const auto& c : go->Components()) {
        const std::string type = QmShortTypeName(*c);
        Info.IncreaseComponent(type);
        placement = placement || type == "QmPlacementObject";
      }
      if (placement) {
        rt::GameObject* root = go->Root();
        const std::string key = root == go ? "Root is this" : root->Name();
        ++PlacementObjectDic[key][HideFlagsOf(go)];
      }
      continue;
    }
    if (dynamic_cast<rt::Component*>(object)) continue;  // counted with its scene object
    Info.IncreaseObject(QmShortTypeName(*object));
    if (auto* tex = dynamic_cast<rt::Texture*>(object)) Info.AddTexture(tex);
    if (auto* text = dynamic_cast<rt::TextAsset*>(object)) Info.AddTextAsset(text);
  }
  Info.Sorting();
  SaveJson(Info);
  return true;
}

void QmDebugMgr::CollectObjectDetails() {
  if (ShowKind != eShowKind::Component && ShowKind != eShowKind::Object) return;
  DetailNameDic.clear();
  DetailTotalCount = 0;
  for (rt::Object* object : ObjectsInMemorySeam().Get()()) {
    if (!object || QmShortTypeName(*object) != DetailType) continue;
    DetailNameDic[HideFlagsOf(object)].push_back(object->Name());
    ++DetailTotalCount;
  }
}

std::string QmDebugMgr::GetHideFlagsString(int flags) {
  static const std::pair<int, const char*> kFlags[] = {
      {rt::HideFlags_None, "None"},
      {rt::HideFlags_HideInHierarchy, "HideInHierarchy"},
      {rt::HideFlags_HideInInspector, "HideInInspector"},
      {rt::HideFlags_DontSaveInEditor, "DontSaveInEditor"},
      {rt::HideFlags_NotEditable, "NotEditable"},
      {rt::HideFlags_DontSaveInBuild, "DontSaveInBuild"},
      {rt::HideFlags_DontUnloadUnusedAsset, "DontUnloadUnusedAsset"},
      {rt::HideFlags_DontSave, "DontSave"},
      {rt::HideFlags_HideAndDontSave, "HideAndDontSave"},
  };
  std::vector<std::string> names;
  for (const auto& [value, name] : kFlags)
    if ((value & flags) == value) names.push_back(name);
  return rt::Join(", ", names);
}

void QmDebugMgr::Reset() {
  ShowKind = eShowKind::None;
  DetailType.clear();
  DetailNameDic.clear();
  DetailTotalCount = 0;
  PlacementObjectDic.clear();
  Info = DOInfo{};
}
RT_GLOBAL_RESET(kQmResetStageFoundation, "QmDebugMgr::Reset", &QmDebugMgr::Reset)
