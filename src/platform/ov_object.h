#pragma once
// The base of every platform record: a typed view over one shared string-keyed dictionary of
// JSON values. Nothing is copied: a record built on a reply's dictionary shares it. The
// dictionary interface is read-only; the record's own indexer write (Set) is the one way to
// change it. Typed reads go through SKObjectExt and never fail.

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/ov_value.h"

// What a write through the read-only dictionary interface answers.
struct OVReadOnlyFailure {
  static constexpr const char* message = "This dictionary is read-only";
};

class OVObject {
 public:
  OVObject();
  explicit OVObject(OVDictionaryPtr dictionary);  // may be null
  virtual ~OVObject() = default;
  OVObject(const OVObject&) = default;
  OVObject& operator=(const OVObject&) = default;

  void Update(OVDictionaryPtr dictionary);
  OVDictionaryPtr GetDictionary() const { return dictionary_; }
  OVDictionaryPtr AsDictionary() const { return dictionary_; }

  // The indexer read: none for a missing key (or no dictionary).
  std::optional<OVValue> Item(const std::string& key) const;
  // The indexer write; creates the dictionary when there is none.
  void Set(const std::string& key, OVValue value);

  bool ContainsKey(const std::string& key) const;
  bool TryGetValue(const std::string& key, OVValue& value) const;
  std::vector<std::string> Keys() const;
  std::vector<OVValue> Values() const;
  int Count() const;
  bool IsReadOnly() const { return true; }

  // The mutating dictionary-interface members always refuse, changing nothing.
  OVReadOnlyFailure Add(const std::string& key, const OVValue& value);
  OVReadOnlyFailure Remove(const std::string& key);
  OVReadOnlyFailure Clear();

  // The JSON text of the dictionary ("null" without one); none when it cannot be written.
  virtual std::optional<std::string> AsJson(bool detailed) const;

 protected:
  OVDictionaryPtr dictionary_;
};

// Enumerations read from records by name. A record's enum specialises this with its values in
// ascending numeric order: `static const std::vector<std::pair<E, const char*>>& Values();`
template <typename E>
struct OVEnumNames;

namespace SKObjectExt {

// The typed reads. V is one of: std::optional<std::string> (text, null for a stored null),
// int32_t, int64_t, bool, float, double, OVDictionaryPtr, OVListPtr. No conversion between
// kinds: a value of another kind gives the default.
template <typename V>
V GetValueOrDefault(const OVObject& object, const std::string& key, V defaultValue);

template <>
std::optional<std::string> GetValueOrDefault(const OVObject&, const std::string&,
                                             std::optional<std::string>);
template <>
int32_t GetValueOrDefault(const OVObject&, const std::string&, int32_t);
template <>
int64_t GetValueOrDefault(const OVObject&, const std::string&, int64_t);
template <>
bool GetValueOrDefault(const OVObject&, const std::string&, bool);
template <>
float GetValueOrDefault(const OVObject&, const std::string&, float);
template <>
double GetValueOrDefault(const OVObject&, const std::string&, double);
template <>
OVDictionaryPtr GetValueOrDefault(const OVObject&, const std::string&, OVDictionaryPtr);
template <>
OVListPtr GetValueOrDefault(const OVObject&, const std::string&, OVListPtr);

// The index of the first name that matches the stored text without regard to case; none for a
// missing entry, a non-text entry or no match.
std::optional<size_t> MatchEnumName(const OVObject& object, const std::string& key,
                                    const std::vector<const char*>& names);

template <typename E>
E GetEnumValueOrDefault(const OVObject& object, const std::string& key, E defaultValue) {
  const auto& values = OVEnumNames<E>::Values();
  std::vector<const char*> names;
  names.reserve(values.size());
  for (const auto& entry : values) names.push_back(entry.second);
  std::optional<size_t> index = MatchEnumName(object, key, names);
  return index ? values[*index].first : defaultValue;
}

// Enumerations travel by name.
template <typename E>
requires std::is_enum_v<E> E GetValueOrDefault(const OVObject& object, const std::string& key,
                                               E defaultValue) {
  return GetEnumValueOrDefault(object, key, defaultValue);
}

}  // namespace SKObjectExt
