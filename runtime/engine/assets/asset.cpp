/*
 * Turns stored template text into a TemplateAsset and makes scene objects from it. Make decides
 * once between compiled data and a builder key, and Instantiate follows that choice through data_.
 */
#include "runtime/engine/assets/asset.h"

#include "runtime/engine/assets/resources.h"
#include "runtime/engine/log.h"
#include "runtime/engine/templates/template_data.h"

namespace rt {

std::shared_ptr<Asset> TemplateAsset::Sibling(std::string_view name) const {
  // An empty resolver has to be caught here, since calling an empty std::function throws.
  if (!IsAlive() || !siblings_) return nullptr;
  return siblings_(name);
}

std::shared_ptr<TemplateAsset> TemplateAsset::Make(std::string name, std::string_view file,
                                                   std::string_view text, Resolver siblings,
                                                   std::string* error) {
  // A key stored as "Door\n" must become "Door" to match its registered builder.
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
    text.remove_suffix(1);
  if (!TemplateData::IsDataText(text))
    return std::make_shared<TemplateAsset>(std::move(name), std::string(text), std::move(siblings));
  // A copy for the lookup below, because `siblings` itself is moved into the finished asset.
  Resolver find = siblings;
  auto nested = [find](std::string_view path, std::string* why) -> std::shared_ptr<const TemplateData> {
    std::shared_ptr<Asset> asset = find ? find(path) : nullptr;
    if (!asset) {
      // "ui/Item" is tried whole among the siblings, then as "Item", and last in Resources under
      // the full path.
      size_t slash = path.rfind('/');
      if (find && slash != std::string_view::npos) asset = find(path.substr(slash + 1));
    }
    if (!asset) asset = Resources::Load(path);
    // A null asset gives a null cast too, so this one test covers both "not found" and "not a
    // template".
    auto* t = dynamic_cast<TemplateAsset*>(asset.get());
    if (!t) {
      // A nested template that failed to compile has just said why.
      const std::string& inner = TemplateData::LastError();
      if (why) *why = asset ? "not a template" : inner.empty() ? "not found" : inner;
      return nullptr;
    }
    if (!t->Data()) {
      if (why) *why = "made by a builder, not data";
      return nullptr;
    }
    return t->Data();
  };
  std::string why;
  auto data = TemplateData::Compile(file, text, nested, &why);
  // (Compile clears the last error first, so a nested failure read above is its own.)
  if (!data) {
    Debug::LogError(why);
    if (error) *error = why;
    return nullptr;
  }
  // The builder key stays empty for data; Instantiate tests data_ first and never looks it up.
  auto asset = std::make_shared<TemplateAsset>(std::move(name), std::string(), std::move(siblings));
  asset->data_ = std::move(data);
  return asset;
}

GameObject* TemplateAsset::Instantiate() const {
  if (!IsAlive()) return nullptr;
  if (data_) return data_->Instantiate();
  // Looked up on each call, so a builder may be registered after the template was loaded.
  const Resources::TemplateBuilder* builder = Resources::FindBuilder(builderKey_);
  if (builder == nullptr) {
    Debug::LogError("Template " + Name() + ": no builder registered for \"" + builderKey_ + "\"");
    return nullptr;
  }
  return (*builder)(*this);
}

}  // namespace rt
