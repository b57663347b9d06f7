#pragma once
// Helpers the object mapper shares with the network mapper (not for other users).

#include <cstdint>
#include <string>

#include "network/json/json_lexer.h"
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
// Whether the conversion chain has a custom importer for values of `from` into `to` (it asks
// them before its base conversions).
bool HasCustomImporter(JsonToken from, const rt::TypeInfo& to);
// Takes out the importer RegisterImporter put in for the pair, if any (a test's own importer).
void RemoveCustomImporter(JsonToken from, const rt::TypeInfo& to);

}  // namespace LitJsonDovrel

namespace Quenmar::Network {

// QmNetFunction::ToObjectByDic with every member looked up by its name in the dictionary and
// every number and boolean taken through the whole conversion chain, the walk the per-type member
// tables and the direct scalar stores replace: what the tests hold them against.
rt::Boxed ToObjectByDicLookingUpEachMember(const rt::TypeInfo& type, const OVValue& value,
                                           std::string* why = nullptr);

}  // namespace Quenmar::Network
