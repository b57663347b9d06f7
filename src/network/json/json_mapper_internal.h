#pragma once
// Helpers the object mapper shares with the network mapper (not for other users).

#include <cstdint>
#include <string>

#include "platform/ov_value.h"
#include "runtime/base/members.h"

namespace LitJsonDovrel {

// An enum's value stored into / loaded from an object of the enum type t.
void StoreEnumValue(const rt::TypeInfo& t, int64_t v, void* out);
int64_t LoadEnumValue(const rt::TypeInfo& t, const void* in);
// A map key from its text: int, long and float keys parsed, enum keys by name or number (letter
// case matters), string keys as they are; false with error for anything else.
bool JsonKeyFromText(const rt::TypeInfo& keyType, const std::string& text, void* out,
                     std::string& error);

}  // namespace LitJsonDovrel

namespace Quenmar::Network {

// QmNetFunction::ToObjectByDic with every member looked up by its name in the dictionary, the
// walk the per-type member tables replace: what the tests hold them against.
rt::Boxed ToObjectByDicLookingUpEachMember(const rt::TypeInfo& type, const OVValue& value,
                                           std::string* why = nullptr);

}  // namespace Quenmar::Network
