#pragma once
// The value tree of the platform client: what the JSON reader delivers and what every platform
// record's dictionary holds. Dictionaries and lists are shared, not copied, when a value is
// copied: a record built on a reply's dictionary sees the same entries as the reply.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "runtime/base/ordered_map.h"
#include "runtime/base/string_key_hash.h"

class OVValue;
// The keys are members' names, mostly short: the quick transparent hash, and the JSON reader
// adds them from views of the text.
using OVDictionary = rt::OrderedMap<std::string, OVValue, rt::StringKeyHash, std::equal_to<>>;
using OVList = std::vector<OVValue>;
using OVDictionaryPtr = std::shared_ptr<OVDictionary>;
using OVListPtr = std::shared_ptr<OVList>;

// Kinds are kept apart on purpose: a 64-bit integer never reads as a 32-bit one, a double never
// as a float. The JSON reader yields only Int64 and Double for numbers; Int32 and Float are put in
// by records (a result code is stored as a 32-bit integer).
enum class OVValueKind { Null, Bool, Int32, Int64, Float, Double, String, List, Dictionary };

class OVValue {
 public:
  OVValue() = default;
  OVValue(std::nullptr_t) {}
  OVValue(bool value) : value_(value) {}
  OVValue(int32_t value) : value_(value) {}
  OVValue(int64_t value) : value_(value) {}
  OVValue(float value) : value_(value) {}
  OVValue(double value) : value_(value) {}
  OVValue(std::string value) : value_(std::move(value)) {}
  OVValue(const char* value) : value_(std::string(value)) {}
  // A null pointer stores null.
  OVValue(OVListPtr value);
  OVValue(OVDictionaryPtr value);

  OVValueKind Kind() const { return static_cast<OVValueKind>(value_.index()); }
  bool IsNull() const { return Kind() == OVValueKind::Null; }

  // Exact-kind reads: nullptr when the value is of another kind.
  const bool* AsBool() const { return std::get_if<bool>(&value_); }
  const int32_t* AsInt32() const { return std::get_if<int32_t>(&value_); }
  const int64_t* AsInt64() const { return std::get_if<int64_t>(&value_); }
  const float* AsFloat() const { return std::get_if<float>(&value_); }
  const double* AsDouble() const { return std::get_if<double>(&value_); }
  const std::string* AsString() const { return std::get_if<std::string>(&value_); }
  OVListPtr AsList() const;
  OVDictionaryPtr AsDictionary() const;
  // A whole number of either width that fits 32 bits; none otherwise (never wrapped).
  std::optional<int32_t> AsWholeInt32() const;

  // Deep comparison (same kinds, same entries in the same order).
  bool operator==(const OVValue& other) const;

 private:
  std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string, OVListPtr,
               OVDictionaryPtr>
      value_;
};

OVDictionaryPtr MakeOVDictionary();
OVListPtr MakeOVList();
// A copy of the dictionary's top level (nested dictionaries and lists stay shared).
OVDictionaryPtr CopyOVDictionary(const OVDictionary& source);
