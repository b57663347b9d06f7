#include "runtime/engine/assets/asset.h"

#include "runtime/engine/assets/resources.h"
#include "runtime/engine/log.h"

namespace rt {

std::shared_ptr<Asset> TemplateAsset::Sibling(std::string_view name) const {
  if (!IsAlive() || !siblings_) return nullptr;
  return siblings_(name);
}

GameObject* TemplateAsset::Instantiate() const {
  if (!IsAlive()) return nullptr;
  const Resources::TemplateBuilder* builder = Resources::FindBuilder(builderKey_);
  if (builder == nullptr) {
    Debug::LogError("Template " + Name() + ": no builder registered for \"" + builderKey_ + "\"");
    return nullptr;
  }
  return (*builder)(*this);
}

}  // namespace rt
