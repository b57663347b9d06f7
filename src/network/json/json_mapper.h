#pragma once
// JsonMapper: objects to JSON text and JSON text to objects of a given described type (members
// matched by name, runtime/base/members.h), and JSON text to a value tree (JsonData).
//
// Reading: a value token is converted to the member's type by a chain: the member's own type;
// a custom importer; a base importer (int to the small integer types, float and double; double
// to float; long to int and uint, out of range an error; a one-character string to char); an
// enum from a name (any case) or a number (named or not). Dates read from a string or a Long of
// milliseconds. null gives a record, text, list or map none and a value type its default.
// Keys the type lacks are skipped with their whole value (logged while UseNonMemberLog holds).
// Maps take int, long and float keys by parsing, enum keys by name or number.
//
// Writing: records as objects of their read-write properties then their fields (own members
// first, then the base's), null for none, enums as numbers, maps as objects with decimal keys,
// floats in 7 digits, doubles in 15 with ".0" added to a whole number, dates as strings of
// milliseconds. Objects nested deeper than MaxNestingDepth cannot be written.
//
// Nothing throws: a failed read or write returns none and sets the error text.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "network/json/json_lexer.h"
#include "platform/ov_value.h"
#include "runtime/base/members.h"

namespace rt {
class TypeInfo;
struct Boxed;
}  // namespace rt

namespace LitJsonDovrel {

class JsonWriter;

// The value tree of JSON text: numbers keep their token's kind (Int as a 32-bit, Long as a
// 64-bit integer, Double as a double).
using JsonData = OVValue;

using LogFunc = std::function<void(const std::string&)>;
// Converts one value token into *out (an object of the registered target type); false with
// error set when the value does not fit.
using ImporterFunc = std::function<bool(const JsonScalar& in, void* out, std::string& error)>;
// Writes *value (an object of the registered type).
using ExporterFunc = std::function<void(const void* value, JsonWriter& writer)>;

class JsonMapper {
 public:
  static constexpr int64_t TICKS_AT_EPOCH = 621355968000000000LL;

  // Settings; changed on the main thread only.
  static bool UseNonMemberLog;
  static bool AllowValueNull;
  static int MaxNestingDepth;
  static LogFunc logFunc;
  static LogFunc logCriticalFunc;

  static std::optional<std::string> ToJson(rt::ConstRef obj, std::string* error = nullptr);
  template <class T>
  static std::optional<std::string> ToJson(const T& obj, std::string* error = nullptr);
  // Writes obj into writer; false when it cannot be written (writer then holds a partial text).
  static bool ToJson(rt::ConstRef obj, JsonWriter& writer, std::string* error = nullptr);

  // Reads the text as one value into out, a freshly made object of its type. On failure `error`
  // is the mapper's message, which may quote the value, and `where` names the member that failed
  // and the kind of value it met, never the value ("Type.items[].count (Int32): received a
  // text"), for logs of texts that may hold other players' data.
  static bool ToObject(rt::TypedRef out, std::string_view text, std::string* error = nullptr,
                       std::string* where = nullptr);
  static rt::Boxed ToObject(const rt::TypeInfo& type, std::string_view text,
                            std::string* error = nullptr);
  template <class T>
  static std::optional<T> ToObject(std::string_view text, std::string* error = nullptr);
  // The text as a value tree.
  static std::optional<JsonData> ToJsonData(std::string_view text, std::string* error = nullptr);

  // The conversion chain on an already-parsed value; an enum name that does not parse is no
  // error here: it is logged as critical and gives the number one above the last member.
  static bool ReadValueByObject(const rt::TypeInfo& type, std::string_view valueName,
                                const JsonScalar& value, void* out, std::string* error = nullptr);

  static void RegisterImporter(JsonToken from, const rt::TypeInfo& to, ImporterFunc importer);
  static void RegisterExporter(const rt::TypeInfo& type, ExporterFunc exporter);
  // Clear the custom tables (the date conversions among them).
  static void UnregisterImporters();
  static void UnregisterExporters();

  static void Log(const std::string& text);
  static void LogCritical(const std::string& text);
};

template <class T>
std::optional<std::string> JsonMapper::ToJson(const T& obj, std::string* error) {
  return ToJson(rt::RefOf(obj), error);
}

template <class T>
std::optional<T> JsonMapper::ToObject(std::string_view text, std::string* error) {
  std::optional<T> out(std::in_place);
  if (!ToObject(rt::TypedRef{&*out, &rt::TypeOf<T>()}, text, error)) return std::nullopt;
  return out;
}

}  // namespace LitJsonDovrel
