#include "runtime/engine/templates/asset_refs.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "runtime/engine/object.h"

namespace rt {
namespace {

struct AssetRegistry {
  std::unordered_map<const TypeInfo*, const AssetMemberOps*> ops;
  std::vector<std::string> kinds;  // in registration order
  TemplateAssetResolver resolver;
};

AssetRegistry& A() {
  static AssetRegistry registry;
  return registry;
}

}  // namespace

void SetTemplateAssetResolver(TemplateAssetResolver resolver) { A().resolver = std::move(resolver); }
bool HasTemplateAssetResolver() { return static_cast<bool>(A().resolver); }

std::shared_ptr<Object> ResolveTemplateAsset(const AssetRequest& request) {
  const TemplateAssetResolver& resolver = A().resolver;
  return resolver ? resolver(request) : nullptr;
}

const AssetMemberOps* FindAssetMemberOps(const TypeInfo& fieldType) {
  auto it = A().ops.find(&fieldType);
  return it == A().ops.end() ? nullptr : it->second;
}

bool RegisterAssetMemberOps(const TypeInfo* fieldType, const AssetMemberOps* ops) {
  AssetRegistry& a = A();
  if (!a.ops.emplace(fieldType, ops).second) return false;
  if (std::find(a.kinds.begin(), a.kinds.end(), ops->kind) == a.kinds.end()) a.kinds.emplace_back(ops->kind);
  return true;
}

std::string RegisteredAssetKinds() {
  std::string out;
  for (const std::string& k : A().kinds) out += (out.empty() ? "" : ", ") + k;
  return out;
}

}  // namespace rt
