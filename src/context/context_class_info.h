#pragma once
// The member catalogue of one context class: its bindable members and nested contexts by name,
// in the order they were added.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rt {
class TypeInfo;
}

class ContextClassInfo {
 public:
  explicit ContextClassInfo(const rt::TypeInfo& type) : myType_(&type) {}

  // A name already present adds nothing (the first entry stays) and logs an error.
  void AddMember(std::string name, const rt::TypeInfo& type);

  std::vector<std::string> MemberNames() const;
  std::vector<const rt::TypeInfo*> MemberTypes() const;
  const rt::TypeInfo& MyType() const { return *myType_; }
  const std::vector<std::pair<std::string, const rt::TypeInfo*>>& MemberDic() const {
    return memberDic_;
  }

 private:
  const rt::TypeInfo* myType_;
  std::vector<std::pair<std::string, const rt::TypeInfo*>> memberDic_;
};
