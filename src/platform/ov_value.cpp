/*
 * Builds, reads and compares the platform's variant values. Lists and dictionaries sit in a value
 * as shared pointers, so AsList and AsDictionary hand out the stored container itself, not a copy.
 * The constructors here never store a null pointer, and operator== counts on that when it
 * dereferences both sides.
 */
#include "platform/ov_value.h"

OVValue::OVValue(OVListPtr value) {
  if (value) value_ = std::move(value);
}

OVValue::OVValue(OVDictionaryPtr value) {
  if (value) value_ = std::move(value);
}

std::optional<int32_t> OVValue::AsWholeInt32() const {
  if (const int32_t* small = AsInt32()) return *small;
  const int64_t* wide = AsInt64();
  // A 64-bit 5 passes and gives 5; 2147483648 is one past the range and gives none.
  if (!wide || *wide < INT32_MIN || *wide > INT32_MAX) return std::nullopt;
  return static_cast<int32_t>(*wide);
}

OVListPtr OVValue::AsList() const {
  const OVListPtr* list = std::get_if<OVListPtr>(&value_);
  return list ? *list : nullptr;
}

OVDictionaryPtr OVValue::AsDictionary() const {
  const OVDictionaryPtr* dictionary = std::get_if<OVDictionaryPtr>(&value_);
  return dictionary ? *dictionary : nullptr;
}

bool OVValue::operator==(const OVValue& other) const {
  if (Kind() != other.Kind()) return false;
  switch (Kind()) {
    case OVValueKind::List: {
      const OVList& a = *AsList();
      const OVList& b = *other.AsList();
      return a == b;
    }
    case OVValueKind::Dictionary: {
      const OVDictionary& a = *AsDictionary();
      const OVDictionary& b = *other.AsDictionary();
      // Equal counts keep itB in range, as the loop tests only itA. Entries are compared by
      // position, so both sides must also iterate in the same order.
      if (a.Count() != b.Count()) return false;
      auto itA = a.begin();
      auto itB = b.begin();
      for (; itA != a.end(); ++itA, ++itB) {
        if (itA->first != itB->first || !(itA->second == itB->second)) return false;
      }
      return true;
    }
    default:
      return value_ == other.value_;
  }
}

OVDictionaryPtr MakeOVDictionary() { return std::make_shared<OVDictionary>(); }

OVListPtr MakeOVList() { return std::make_shared<OVList>(); }

OVDictionaryPtr CopyOVDictionary(const OVDictionary& source) {
  return std::make_shared<OVDictionary>(source);
}
