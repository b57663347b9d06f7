#pragma once
// The names records were registered under (RegisterType), by the function that makes each one's
// description: for a registry that needs a record's name long before (or without) its
// description, which is costly to make.

#include <string>
#include <unordered_map>

namespace rt {

class TypeInfo;

std::unordered_map<const TypeInfo& (*)(), std::string> RegisteredTypeNamesByFunction();

}  // namespace rt
