#include "platform/ov_dictionary_utilities.h"

#include <exception>
#include <limits>
#include <type_traits>

#include "foundation/util/qm_checked_number.h"
#include "platform/ov_debug.h"
#include "platform/ov_json.h"
#include "runtime/base/culture.h"
#include "runtime/base/members.h"
#include "runtime/base/number_format.h"
#include "runtime/base/number_parse.h"
#include "runtime/base/rounding.h"
#include "runtime/base/text.h"

namespace OVDictionaryExtensions {
namespace {

const OVValue* Find(const OVDictionaryPtr& dic, const std::string& key) {
  return dic ? static_cast<const OVDictionary&>(*dic).Find(key) : nullptr;
}

// The value as a double when it is a number, a flag, null or a number's text.
std::optional<double> AsNumber(const OVValue& value) {
  if (value.IsNull()) return 0.0;
  if (const bool* b = value.AsBool()) return *b ? 1.0 : 0.0;
  if (const int32_t* i = value.AsInt32()) return static_cast<double>(*i);
  if (const int64_t* l = value.AsInt64()) return static_cast<double>(*l);
  if (const float* f = value.AsFloat()) return static_cast<double>(*f);
  if (const double* d = value.AsDouble()) return *d;
  if (const std::string* text = value.AsString()) {
    return rt::ParseDouble(*text, rt::NumberStyles::Float | rt::NumberStyles::AllowThousands,
                           &rt::Culture::Invariant());
  }
  return std::nullopt;
}

// Whole numbers convert exactly (a double would round a long); others round to even.
template <class I>
std::optional<I> AsWhole(const OVValue& value) {
  const auto invariant = &rt::Culture::Invariant();
  if (const int64_t* l = value.AsInt64()) {
    if (*l < std::numeric_limits<I>::min() || *l > std::numeric_limits<I>::max()) return {};
    return static_cast<I>(*l);
  }
  if (const int32_t* i = value.AsInt32()) return static_cast<I>(*i);
  if (const std::string* text = value.AsString()) {
    if constexpr (sizeof(I) == 4) {
      if (auto parsed = rt::ParseInt32(*text, rt::NumberStyles::Integer, invariant)) return *parsed;
    } else {
      if (auto parsed = rt::ParseInt64(*text, rt::NumberStyles::Integer, invariant)) return *parsed;
    }
  }
  std::optional<double> number = AsNumber(value);
  if (!number) return {};
  const double rounded = rt::Round(*number);
  if constexpr (sizeof(I) == 4) {
    return QmUtil::TryToInt32(rounded);
  } else {
    return QmUtil::TryToInt64(rounded);
  }
}

template <class T>
std::optional<T> Convert(const OVValue& value) {
  if constexpr (std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t>) {
    return AsWhole<T>(value);
  } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
    std::optional<double> number = AsNumber(value);
    if (!number) return {};
    return static_cast<T>(*number);
  } else if constexpr (std::is_same_v<T, bool>) {
    if (const std::string* text = value.AsString()) {
      if (rt::EqualsOrdinalIgnoreCase(*text, "true")) return true;
      if (rt::EqualsOrdinalIgnoreCase(*text, "false")) return false;
      return {};
    }
    std::optional<double> number = AsNumber(value);
    if (!number) return {};
    return *number != 0;
  } else {
    static_assert(std::is_same_v<T, std::string>);
    if (value.IsNull()) return std::string();
    if (const std::string* text = value.AsString()) return *text;
    if (const bool* b = value.AsBool()) return std::string(*b ? "True" : "False");
    if (const int32_t* i = value.AsInt32()) return std::to_string(*i);
    if (const int64_t* l = value.AsInt64()) return std::to_string(*l);
    if (const float* f = value.AsFloat()) return rt::FloatToString(*f, &rt::Culture::Invariant());
    if (const double* d = value.AsDouble()) return rt::DoubleToString(*d, &rt::Culture::Invariant());
    return {};
  }
}

template <class T>
std::optional<T> Converted(const OVValue& value, const std::string& key) {
  std::optional<T> converted = Convert<T>(value);
  if (!converted) {
    OVDebug::Exception("OVDictionaryExtensions : \"" + key + "\" does not convert");
  }
  return converted;
}

template <class T>
T Plain(const OVDictionaryPtr& dic, const std::string& key) {
  const OVValue* value = Find(dic, key);
  if (!value) return T{};
  return Converted<T>(*value, key).value_or(T{});
}

template <class T>
bool Into(const OVDictionaryPtr& dic, const std::string& key, T& out) {
  const OVValue* value = Find(dic, key);
  if (!value) return false;
  std::optional<T> converted = Converted<T>(*value, key);
  if (!converted) return false;
  out = std::move(*converted);
  return true;
}

// A list whose every element reads through `read`; none otherwise.
template <class E, class F>
std::optional<std::vector<E>> ListOf(const OVValue* value, F read) {
  OVListPtr list = value ? value->AsList() : nullptr;
  if (!list) return std::nullopt;
  std::vector<E> out;
  out.reserve(list->size());
  for (const OVValue& item : *list) {
    std::optional<E> element = read(item);
    if (!element) return std::nullopt;
    out.push_back(std::move(*element));
  }
  return out;
}

std::optional<int32_t> IntElement(const OVValue& v) { return v.AsWholeInt32(); }
std::optional<std::string> TextElement(const OVValue& v) {
  return v.AsString() ? std::optional<std::string>(*v.AsString()) : std::nullopt;
}
std::optional<OVDictionaryPtr> DictionaryElement(const OVValue& v) {
  OVDictionaryPtr d = v.AsDictionary();
  return d ? std::optional<OVDictionaryPtr>(d) : std::nullopt;
}

// The array and dictionary forms with an output: emptied first, then filled when present.
template <class T, class F>
bool Shaped(const OVDictionaryPtr& dic, const std::string& key, T& out, F get) {
  out = T{};
  if (!Find(dic, key)) return false;
  out = get(dic, key);
  return true;
}

}  // namespace

int32_t GetAsInt32(const OVDictionaryPtr& dic, const std::string& key) {
  return Plain<int32_t>(dic, key);
}
int64_t GetAsLong(const OVDictionaryPtr& dic, const std::string& key) {
  return Plain<int64_t>(dic, key);
}
float GetAsFloat(const OVDictionaryPtr& dic, const std::string& key) {
  return Plain<float>(dic, key);
}
double GetAsDouble(const OVDictionaryPtr& dic, const std::string& key) {
  return Plain<double>(dic, key);
}
std::optional<std::string> GetAsString(const OVDictionaryPtr& dic, const std::string& key) {
  const OVValue* value = Find(dic, key);
  return value ? TextElement(*value) : std::nullopt;
}
std::optional<IntArray> GetAsIntArray(const OVDictionaryPtr& dic, const std::string& key) {
  return ListOf<int32_t>(Find(dic, key), IntElement);
}
std::optional<StringArray> GetAsStringArray(const OVDictionaryPtr& dic, const std::string& key) {
  return ListOf<std::string>(Find(dic, key), TextElement);
}
OVDictionaryPtr GetAsDictionary(const OVDictionaryPtr& dic, const std::string& key) {
  const OVValue* value = Find(dic, key);
  return value ? value->AsDictionary() : nullptr;
}
std::optional<DictionaryArray> GetAsArrDictionary(const OVDictionaryPtr& dic,
                                                  const std::string& key) {
  return ListOf<OVDictionaryPtr>(Find(dic, key), DictionaryElement);
}

bool GetAsInt32(const OVDictionaryPtr& dic, const std::string& key, int32_t& value) {
  return Into(dic, key, value);
}
bool GetAsLong(const OVDictionaryPtr& dic, const std::string& key, int64_t& value) {
  return Into(dic, key, value);
}
bool GetAsFloat(const OVDictionaryPtr& dic, const std::string& key, float& value) {
  return Into(dic, key, value);
}
bool GetAsDouble(const OVDictionaryPtr& dic, const std::string& key, double& value) {
  return Into(dic, key, value);
}
bool GetAsString(const OVDictionaryPtr& dic, const std::string& key,
                 std::optional<std::string>& value) {
  if (!Find(dic, key)) return false;
  value = GetAsString(dic, key);
  return true;
}
bool GetAsIntArray(const OVDictionaryPtr& dic, const std::string& key,
                   std::optional<IntArray>& value) {
  return Shaped(dic, key, value, [](const auto& d, const auto& k) { return GetAsIntArray(d, k); });
}
bool GetAsStringArray(const OVDictionaryPtr& dic, const std::string& key,
                      std::optional<StringArray>& value) {
  return Shaped(dic, key, value,
                [](const auto& d, const auto& k) { return GetAsStringArray(d, k); });
}
bool GetAsDictionary(const OVDictionaryPtr& dic, const std::string& key, OVDictionaryPtr& value) {
  return Shaped(dic, key, value,
                [](const auto& d, const auto& k) { return GetAsDictionary(d, k); });
}
bool GetAsArrDictionary(const OVDictionaryPtr& dic, const std::string& key,
                        std::optional<DictionaryArray>& value) {
  return Shaped(dic, key, value,
                [](const auto& d, const auto& k) { return GetAsArrDictionary(d, k); });
}

template <class T>
T GetAs(const OVDictionaryPtr& dic, const std::string& key) {
  return Plain<T>(dic, key);
}
template <class T>
bool GetAs(const OVDictionaryPtr& dic, const std::string& key, T& value) {
  return Into(dic, key, value);
}

#define OV_GET_AS_(T)                                                  \
  template T GetAs<T>(const OVDictionaryPtr&, const std::string&);     \
  template bool GetAs<T>(const OVDictionaryPtr&, const std::string&, T&);
OV_GET_AS_(int32_t)
OV_GET_AS_(int64_t)
OV_GET_AS_(float)
OV_GET_AS_(double)
OV_GET_AS_(bool)
OV_GET_AS_(std::string)
#undef OV_GET_AS_

}  // namespace OVDictionaryExtensions

namespace E = OVDictionaryExtensions;

OVMapObject::OVMapObject(OVDictionaryPtr dic) : m_dic(dic ? std::move(dic) : MakeOVDictionary()) {}

OVValue OVMapObject::getAttribute(const std::string& key) const {
  const OVValue* value = static_cast<const OVDictionary&>(*m_dic).Find(key);
  if (!value) {
    OVDebug::Exception("OVMapObject::getAttribute : no key " + key);
    return OVValue();
  }
  return *value;
}

bool OVMapObject::getAttribute(const std::string& key, int32_t& value) const {
  return E::GetAsInt32(m_dic, key, value);
}
bool OVMapObject::getAttribute(const std::string& key, int64_t& value) const {
  return E::GetAsLong(m_dic, key, value);
}
bool OVMapObject::getAttribute(const std::string& key, float& value) const {
  return E::GetAsFloat(m_dic, key, value);
}
bool OVMapObject::getAttribute(const std::string& key, double& value) const {
  return E::GetAsDouble(m_dic, key, value);
}
bool OVMapObject::getAttribute(const std::string& key, std::optional<std::string>& value) const {
  return E::GetAsString(m_dic, key, value);
}
bool OVMapObject::getAttribute(const std::string& key, std::optional<E::IntArray>& value) const {
  return E::GetAsIntArray(m_dic, key, value);
}
bool OVMapObject::getAttribute(const std::string& key,
                               std::optional<E::StringArray>& value) const {
  return E::GetAsStringArray(m_dic, key, value);
}
bool OVMapObject::getAttribute(const std::string& key, OVDictionaryPtr& value) const {
  return E::GetAsDictionary(m_dic, key, value);
}
bool OVMapObject::getAttribute(const std::string& key,
                               std::optional<E::DictionaryArray>& value) const {
  return E::GetAsArrDictionary(m_dic, key, value);
}

bool OVMapObject::setAttribute(const std::string& key, OVValue value) {
  m_dic->Set(key, std::move(value));
  return true;
}

std::string OVMapObject::ToString() const {
  return OVJson::ObjectToJson(OVValue(m_dic)).value_or("");
}

OVArrayObject::OVArrayObject(OVListPtr array) : m_array(array ? std::move(array) : MakeOVList()) {}

OVValue OVArrayObject::getAttribute(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= m_array->size()) return OVValue();
  return (*m_array)[static_cast<size_t>(index)];
}

bool OVArrayObject::setAttribute(int index, OVValue value) {
  if (index < 0) return false;
  const auto at = static_cast<size_t>(index);
  if (at >= m_array->size()) {
    if (at >= kMaxLength) {
      OVDebug::Exception("OVArrayObject::setAttribute : cannot grow to " +
                         std::to_string(at + 1) + " elements");
      return false;
    }
    try {
      m_array->resize(at + 1);
    } catch (const std::exception& e) {
      OVDebug::Exception(std::string("OVArrayObject::setAttribute : ") + e.what());
      return false;
    }
  }
  (*m_array)[at] = std::move(value);
  return true;
}

std::string OVArrayObject::ToString() const {
  return OVJson::ObjectToJson(OVValue(m_array)).value_or("");
}

RT_ROOT_RECORD(OVObjectDictionary)

std::vector<const rt::MemberInfo*> OVObjectDictionary::Fields() const {
  std::vector<const rt::MemberInfo*> fields;
  for (const rt::MemberInfo* member : RtDynamicRef().type->Members()) {
    if (member->IsField()) fields.push_back(member);
  }
  return fields;
}

rt::Value OVObjectDictionary::Item(const std::string& key) const {
  const rt::TypeInfo& type = *RtDynamicRef().type;
  const rt::MemberInfo* field = type.FindField(key);
  return field ? rt::GetMemberValue(RtDynamicRef(), *field) : rt::Value();
}

std::vector<std::string> OVObjectDictionary::Keys() const {
  std::vector<std::string> keys;
  for (const rt::MemberInfo* field : Fields()) keys.emplace_back(field->Name());
  return keys;
}

std::vector<rt::Value> OVObjectDictionary::Values() const {
  std::vector<rt::Value> values;
  for (const rt::MemberInfo* field : Fields()) {
    values.push_back(rt::GetMemberValue(RtDynamicRef(), *field));
  }
  return values;
}

int OVObjectDictionary::Count() const { return static_cast<int>(Fields().size()); }

OVObjectDictionary::Enumerator OVObjectDictionary::GetEnumerator() const {
  std::vector<Entry> entries;
  for (const rt::MemberInfo* field : Fields()) {
    entries.push_back({field->Name(), rt::GetMemberValue(RtDynamicRef(), *field)});
  }
  return Enumerator(std::move(entries));
}

bool OVObjectDictionary::Enumerator::MoveNext() {
  if (index_ < static_cast<long>(entries_.size())) ++index_;
  return index_ < static_cast<long>(entries_.size());
}

std::optional<OVObjectDictionary::Entry> OVObjectDictionary::Enumerator::Current(
    OVObjectDictionaryFailure* failure) const {
  if (index_ < 0 || index_ >= static_cast<long>(entries_.size())) {
    if (failure) *failure = OVObjectDictionaryFailure::InvalidOperation;
    return std::nullopt;
  }
  if (failure) *failure = OVObjectDictionaryFailure::None;
  return entries_[static_cast<size_t>(index_)];
}
