/*
 * Keeps name and type pairs in a vector, so that insertion order survives, and copies out the
 * names or the types on request.
 */
#include "context/context_class_info.h"

#include "runtime/base/format.h"
#include "runtime/base/members.h"
#include "runtime/engine/log.h"

void ContextClassInfo::AddMember(std::string name, const rt::TypeInfo& type) {
  // A linear search suffices to refuse duplicates without a second index that would need syncing.
  for (const auto& entry : memberDic_) {
    if (entry.first == name) {
      rt::Debug::LogError(
          rt::Format("ContextClassInfo.AddMember Failed!!!  Type = {0} Member Name = {1}",
                     {myType_->Name(), name}));
      return;
    }
  }
  // Stores the address of the type, so the TypeInfo must outlive this catalogue.
  memberDic_.emplace_back(std::move(name), &type);
}

std::vector<std::string> ContextClassInfo::MemberNames() const {
  std::vector<std::string> names;
  names.reserve(memberDic_.size());
  for (const auto& entry : memberDic_) names.push_back(entry.first);
  return names;
}

std::vector<const rt::TypeInfo*> ContextClassInfo::MemberTypes() const {
  std::vector<const rt::TypeInfo*> types;
  types.reserve(memberDic_.size());
  for (const auto& entry : memberDic_) types.push_back(entry.second);
  return types;
}
