#include "platform/ov_object.h"

#include <cctype>

#include "platform/ov_json.h"

OVObject::OVObject() : dictionary_(MakeOVDictionary()) {}

OVObject::OVObject(OVDictionaryPtr dictionary) : dictionary_(std::move(dictionary)) {}

void OVObject::Update(OVDictionaryPtr dictionary) { dictionary_ = std::move(dictionary); }

std::optional<OVValue> OVObject::Item(const std::string& key) const {
  if (!dictionary_) return std::nullopt;
  const OVValue* found = dictionary_->Find(key);
  if (!found) return std::nullopt;
  return *found;
}

void OVObject::Set(const std::string& key, OVValue value) {
  if (!dictionary_) dictionary_ = MakeOVDictionary();
  dictionary_->Set(key, std::move(value));
}

bool OVObject::ContainsKey(const std::string& key) const {
  return dictionary_ && dictionary_->ContainsKey(key);
}

bool OVObject::TryGetValue(const std::string& key, OVValue& value) const {
  return dictionary_ && dictionary_->TryGetValue(key, value);
}

std::vector<std::string> OVObject::Keys() const {
  return dictionary_ ? dictionary_->Keys() : std::vector<std::string>{};
}

std::vector<OVValue> OVObject::Values() const {
  return dictionary_ ? dictionary_->Values() : std::vector<OVValue>{};
}

int OVObject::Count() const { return dictionary_ ? dictionary_->Count() : 0; }

OVReadOnlyFailure OVObject::Add(const std::string&, const OVValue&) { return {}; }
OVReadOnlyFailure OVObject::Remove(const std::string&) { return {}; }
OVReadOnlyFailure OVObject::Clear() { return {}; }

std::optional<std::string> OVObject::AsJson(bool) const {
  return OVJson::ObjectToJson(OVValue(dictionary_));
}

namespace SKObjectExt {

namespace {

const OVValue* Lookup(const OVObject& object, const std::string& key) {
  OVDictionaryPtr dictionary = object.GetDictionary();
  return dictionary ? dictionary->Find(key) : nullptr;
}

template <typename V>
V ReadExact(const OVObject& object, const std::string& key, V defaultValue,
            const V* (OVValue::*as)() const) {
  const OVValue* found = Lookup(object, key);
  if (!found) return defaultValue;
  const V* value = (found->*as)();
  return value ? *value : defaultValue;
}

}  // namespace

template <>
std::optional<std::string> GetValueOrDefault(const OVObject& object, const std::string& key,
                                             std::optional<std::string> defaultValue) {
  const OVValue* found = Lookup(object, key);
  if (!found) return defaultValue;
  if (found->IsNull()) return std::nullopt;
  const std::string* text = found->AsString();
  return text ? std::optional<std::string>(*text) : defaultValue;
}

template <>
int32_t GetValueOrDefault(const OVObject& object, const std::string& key, int32_t defaultValue) {
  return ReadExact(object, key, defaultValue, &OVValue::AsInt32);
}

template <>
int64_t GetValueOrDefault(const OVObject& object, const std::string& key, int64_t defaultValue) {
  return ReadExact(object, key, defaultValue, &OVValue::AsInt64);
}

template <>
bool GetValueOrDefault(const OVObject& object, const std::string& key, bool defaultValue) {
  return ReadExact(object, key, defaultValue, &OVValue::AsBool);
}

template <>
float GetValueOrDefault(const OVObject& object, const std::string& key, float defaultValue) {
  return ReadExact(object, key, defaultValue, &OVValue::AsFloat);
}

template <>
double GetValueOrDefault(const OVObject& object, const std::string& key, double defaultValue) {
  return ReadExact(object, key, defaultValue, &OVValue::AsDouble);
}

template <>
OVDictionaryPtr GetValueOrDefault(const OVObject& object, const std::string& key,
                                  OVDictionaryPtr defaultValue) {
  const OVValue* found = Lookup(object, key);
  if (!found) return defaultValue;
  if (found->IsNull()) return nullptr;
  OVDictionaryPtr value = found->AsDictionary();
  return value ? value : defaultValue;
}

template <>
OVListPtr GetValueOrDefault(const OVObject& object, const std::string& key,
                            OVListPtr defaultValue) {
  const OVValue* found = Lookup(object, key);
  if (!found) return defaultValue;
  if (found->IsNull()) return nullptr;
  OVListPtr value = found->AsList();
  return value ? value : defaultValue;
}

std::optional<size_t> MatchEnumName(const OVObject& object, const std::string& key,
                                    const std::vector<const char*>& names) {
  std::optional<std::string> text =
      GetValueOrDefault<std::optional<std::string>>(object, key, std::string());
  if (!text || text->empty()) return std::nullopt;
  auto lower = [](std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
  };
  std::string wanted = lower(*text);
  for (size_t i = 0; i < names.size(); ++i) {
    if (lower(names[i]) == wanted) return i;
  }
  return std::nullopt;
}

}  // namespace SKObjectExt
