#pragma once
// The value types of protocol messages and records. Every wire type of the catalogue tables has
// one C++ spelling, so the mapper, the copies and the compare treat all classes alike:
//
//   table notation        C++ member type                       null?
//   int / long / float    int32_t / int64_t / float             never (0)
//   bool                  bool                                  never (false)
//   string                proto::String                         std::nullopt is null, "" is empty
//   list[T], T[]          proto::List<T>                        std::nullopt is null, {} is empty
//   map[K, V]             proto::Map<K, V>                      as list; keys in insertion order
//   map[string, object]   proto::JsonObject                     free JSON values (OVValue)
//   a record R            proto::Obj<R>                         nullptr is null
//   list[R], map[K, R]    proto::List<proto::Obj<R>>, proto::Map<K, proto::Obj<R>>
//   Owner.Name, Ref_X     the enum (RT_NESTED_ENUM / RT_ENUM)   written as its number
//   ModifiedInfo[K, V]    proto::Obj<ModifiedInfo<K, V>>        (network/messages/orvik_envelope.h)
//
// A list element that is itself a string or a record may be null inside the list
// (proto::List<proto::String>, proto::List<proto::Obj<R>>); a map key is never null.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "network/messages/protocol_dictionary.h"
#include "platform/ov_value.h"
#include "runtime/base/enum_names.h"
#include "runtime/base/members_decl.h"

namespace rt {
class TypeInfo;
}

namespace proto {

using String = std::optional<std::string>;
template <class T>
using List = std::optional<std::vector<T>>;
template <class K, class V>
using Map = std::optional<Dictionary<K, V>>;
template <class T>
using Obj = std::shared_ptr<T>;
// map[string, object]: JSON values of any kind, kept as the platform value tree.
using JsonObject = std::optional<Dictionary<std::string, OVValue>>;

}  // namespace proto

// A free JSON value is copied and compared whole; the mappers read and write it as JSON.
const ::rt::TypeInfo& RtTypeInfo(const OVValue*);
