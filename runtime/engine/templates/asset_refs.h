#pragma once
// Asset references in data templates. A field that holds an asset (an atlas, an audio clip, a
// texture, a material: any class registered with RT_ASSET_KIND) is written by name:
//
//   "fields": {"Clip": {"asset": "Btn_Normal_01", "bundle": "AudioClip"}}
//
// ("bundle" may be left out; null leaves the field empty). The engine does not know where the
// game keeps its assets: the client installs one resolver, which the compile of a template asks
// once per reference with the field's asset kind. The compiled template holds what it got, so
// the assets live at least as long as the template. A name that gives nothing, or something of
// another kind, leaves the field empty and logs one warning naming the template, the object path
// and the field; the template still loads. Main thread only, as every asset load.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace rt {

class Object;
class TypeInfo;

struct AssetRequest {
  std::string_view kind;    // the field's asset class as registered: "UIAtlas", "AudioClip", ...
  std::string_view name;
  std::string_view bundle;  // empty when the template names none
  std::string_view file;    // the template asking
};
using TemplateAssetResolver = std::function<std::shared_ptr<Object>(const AssetRequest&)>;

// Replaces the resolver (null: no name resolves).
void SetTemplateAssetResolver(TemplateAssetResolver resolver);
bool HasTemplateAssetResolver();
// Asks the installed resolver; none without one.
std::shared_ptr<Object> ResolveTemplateAsset(const AssetRequest& request);

// How a field type (Ref<T> or std::shared_ptr<T> of an asset class T) takes an asset.
struct AssetMemberOps {
  const char* kind;
  bool (*accepts)(const Object* asset);                                // is it a T
  void (*assign)(void* field, const std::shared_ptr<Object>& asset);  // a T, or none
};
const AssetMemberOps* FindAssetMemberOps(const TypeInfo& fieldType);
bool RegisterAssetMemberOps(const TypeInfo* fieldType, const AssetMemberOps* ops);

// The asset kinds registered so far (for messages).
std::string RegisteredAssetKinds();

template <class T>
bool RegisterAssetKind(const char* kind);  // described.h

}  // namespace rt

// In one .cpp that includes runtime/engine/templates/described.h, in no namespace.
#define RT_ASSET_KIND(Type, NameText)                                                \
  [[maybe_unused]] static const bool RT_ASSET_KIND_CAT_(rtAssetKind_, __COUNTER__) = \
      ::rt::RegisterAssetKind<Type>(NameText);
#define RT_ASSET_KIND_CAT2_(a, b) a##b
#define RT_ASSET_KIND_CAT_(a, b) RT_ASSET_KIND_CAT2_(a, b)
