/*
 * Converts between JSON text and C++ objects described by rt::TypeInfo, or untyped OVValue trees.
 * For reading, a Reader pulls tokens from its JsonLexer, recurses by the kind of the target and
 * passes scalar tokens to Convert. For writing, a Writer recurses over the same descriptions and
 * emits into a JsonWriter. Importers and exporters sit in one process-wide table, seeded with the
 * DateTime conversions and searched without a lock, so registration must not overlap with reading
 * or writing. Failures come back as false, with the message handed to the caller's optional error
 * string.
 */
#include "network/json/json_mapper.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <mutex>
#include <vector>

#include "network/json/json_date_time.h"
#include "network/json/json_mapper_internal.h"
#include "network/json/json_writer.h"
#include "network/messages/protocol_types.h"
#include "runtime/base/culture.h"
#include "runtime/base/format.h"
#include "runtime/base/number_format.h"
#include "runtime/base/utf16.h"

namespace LitJsonDovrel {
namespace {
template <class... A>
std::string Fmt(std::string_view format, const A&... args) {
  return rt::Format(format, {rt::FormatArg(args)...});
}
}  // namespace

bool JsonMapper::UseNonMemberLog = true;
// Concerns only the types that AssignNull has no special case for, such as numbers, booleans and
// enums. Pointers, strings, containers, records, trees and dates accept null whatever this says.
bool JsonMapper::AllowValueNull = true;
// Limits writing only; reading has its own limit in kMaxReadDepth. The root is depth 0, so with
// 100 a value at depth 100 is still written and one at 101 is refused.
int JsonMapper::MaxNestingDepth = 100;
LogFunc JsonMapper::logFunc;
LogFunc JsonMapper::logCriticalFunc;

namespace {

using rt::TypeInfo;
using rt::TypeKind;

// Nesting beyond this is refused on reading too, so hostile text cannot exhaust the stack.
constexpr int kMaxReadDepth = 512;

// Matches on the exact token kind and on the address of the TypeInfo, so an importer for Int is
// not asked for a Long, nor one for a type asked for its Nullable form.
struct CustomImporter {
  JsonToken from;
  const TypeInfo* to;
  ImporterFunc fn;
};
struct CustomExporter {
  const TypeInfo* type;
  ExporterFunc fn;
};

// Registration, replacement and removal take the mutex. Convert, Writer::Write and
// HasCustomImporter walk the vectors without it, and a push_back during such a walk could move the
// entries away.
struct Tables {
  std::mutex mutex;  // registration; lookups run on the main thread after start-up
  std::vector<CustomImporter> importers;
  std::vector<CustomExporter> exporters;
};

// Asked for every value read: looked up once.
const TypeInfo& DateType() {
  static const TypeInfo& type = rt::TypeOf<rt::DateTime>();
  return type;
}
const TypeInfo& TreeType() {
  static const TypeInfo& type = rt::TypeOf<OVValue>();
  return type;
}

// The whole text has to be digits with an optional minus: "1500" and "-5" pass, while "1500 ",
// "1.5", "+5" and an empty text fail.
bool ParseMilliseconds(std::string_view text, int64_t& ms) {
  auto r = std::from_chars(text.data(), text.data() + text.size(), ms);
  return r.ec == std::errc() && r.ptr == text.data() + text.size() && !text.empty();
}

// One millisecond is 10,000 ticks, counted here from the epoch: 1500 ms is stored as
// TICKS_AT_EPOCH + 15,000,000, marked as UTC.
void StoreDate(int64_t ms, void* out) {
  *static_cast<rt::DateTime*>(out) =
      rt::DateTime(ms * 10000 + JsonMapper::TICKS_AT_EPOCH, rt::DateTimeKind::Utc);
}

// These are ordinary table entries, so RegisterImporter and RegisterExporter can replace them and
// the Unregister methods remove them with the rest.
void RegisterDateConversions(Tables& t) {
  t.importers.push_back({JsonToken::String, &DateType(),
                         [](const JsonScalar& in, void* out, std::string& error) {
                           int64_t ms = 0;
                           if (!ParseMilliseconds(in.text, ms)) {
                             error = "Input string was not in a correct format.";
                             return false;
                           }
                           StoreDate(ms, out);
                           return true;
                         }});
  t.importers.push_back({JsonToken::Long, &DateType(),
                         [](const JsonScalar& in, void* out, std::string&) {
                           StoreDate(in.integer, out);
                           return true;
                         }});
  // The integer division drops the part of a tick count below a millisecond: 15,009,999 ticks
  // after the epoch are written as "1500". The result is a JSON string, which the String importer
  // above reads back.
  t.exporters.push_back({&DateType(), [](const void* value, JsonWriter& writer) {
                           int64_t ticks = static_cast<const rt::DateTime*>(value)->Ticks();
                           writer.String(std::to_string((ticks - JsonMapper::TICKS_AT_EPOCH) /
                                                        10000));
                         }});
}

// Built on the first call, which the language makes thread-safe, and never deleted, so code that
// runs during static destruction can still reach the table.
Tables& GetTables() {
  static Tables* tables = [] {
    auto* t = new Tables;
    RegisterDateConversions(*t);
    return t;
  }();
  return *tables;
}

const char* TokenTypeName(JsonToken kind) {
  switch (kind) {
    case JsonToken::Int: return "System.Int32";
    case JsonToken::Long: return "System.Int64";
    case JsonToken::Double: return "System.Double";
    case JsonToken::Single: return "System.Single";
    case JsonToken::String: return "System.String";
    case JsonToken::Boolean: return "System.Boolean";
    default: return "null";
  }
}

// Adds ".0" to text that has neither a point nor an exponent, because the lexer would otherwise
// read the number back as an Int or a Long: "3" becomes "3.0", while a text with "E" is already a
// Double.
std::string DoubleText(double v) {
  std::string text = rt::DoubleToString(v, &rt::Culture::Invariant());
  if (text.find('.') == std::string::npos && text.find('E') == std::string::npos) text += ".0";
  return text;
}

// Serves the "Can't assign" message of Convert only; written JSON never takes its text from here,
// so "True" with a capital does no harm to the output.
std::string ScalarText(const JsonScalar& v) {
  switch (v.kind) {
    case JsonToken::Int:
    case JsonToken::Long: return std::to_string(v.integer);
    case JsonToken::Double: return rt::DoubleToString(v.real, &rt::Culture::Invariant());
    case JsonToken::Single:
      return rt::FloatToString(static_cast<float>(v.real), &rt::Culture::Invariant());
    case JsonToken::String: return v.text;
    case JsonToken::Boolean: return v.boolean ? "True" : "False";
    default: return "";
  }
}

// Int64 has no text of its own and takes the general one; KeyFromText gets there with a map key
// beyond 64 bits.
const char* OverflowText(const TypeInfo& t) {
  switch (t.Kind()) {
    case TypeKind::SByte: return "Value was either too large or too small for a signed byte.";
    case TypeKind::Byte: return "Value was either too large or too small for an unsigned byte.";
    case TypeKind::Int16: return "Value was either too large or too small for an Int16.";
    case TypeKind::UInt16: return "Value was either too large or too small for a UInt16.";
    case TypeKind::Int32: return "Value was either too large or too small for an Int32.";
    case TypeKind::UInt32: return "Value was either too large or too small for a UInt32.";
    case TypeKind::UInt64: return "Value was either too large or too small for a UInt64.";
    default: return "Arithmetic operation resulted in an overflow.";
  }
}

template <class T>
bool StoreChecked(int64_t v, void* out) {
  // The maximum of uint64_t turned into int64_t would be -1, and the range test below would then
  // refuse every value from 0 up. As v is signed, only its sign needs a test.
  if constexpr (std::is_same_v<T, uint64_t>) {
    if (v < 0) return false;
  } else {
    if (v < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
        v > static_cast<int64_t>(std::numeric_limits<T>::max())) {
      return false;
    }
  }
  *static_cast<T*>(out) = static_cast<T>(v);
  return true;
}

// An integer into an integer type, range checked.
bool StoreInteger(const TypeInfo& t, int64_t v, void* out) {
  // False means either a value out of range or a type that is no plain integer; out is left
  // untouched in both cases. The caller supplies the message, usually from OverflowText.
  switch (t.Kind()) {
    case TypeKind::SByte: return StoreChecked<int8_t>(v, out);
    case TypeKind::Byte: return StoreChecked<uint8_t>(v, out);
    case TypeKind::Int16: return StoreChecked<int16_t>(v, out);
    case TypeKind::UInt16: return StoreChecked<uint16_t>(v, out);
    case TypeKind::Int32: return StoreChecked<int32_t>(v, out);
    case TypeKind::UInt32: return StoreChecked<uint32_t>(v, out);
    case TypeKind::Int64: return StoreChecked<int64_t>(v, out);
    case TypeKind::UInt64: return StoreChecked<uint64_t>(v, out);
    default: return false;
  }
}

}  // namespace

// Shared with the network mapper: the enum storage helpers.
void StoreEnumValue(const TypeInfo& t, int64_t v, void* out) {
  // The value is normalized by the enum's own description first. The copy then takes t.Size()
  // bytes out of the eight of n, so an enum may not be stored in more than eight.
  int64_t n = t.Enum()->Normalize(v);
  std::memcpy(out, &n, t.Size());  // little-endian: the low bytes are the value
}

int64_t LoadEnumValue(const TypeInfo& t, const void* in) {
  switch (t.Size()) {
    // Both one-byte types promote to int before widening, so the byte 0xFF loads as -1 for a
    // signed enum and as 255 for an unsigned one.
    case 1: return t.Enum()->IsSigned() ? *static_cast<const int8_t*>(in)
                                        : *static_cast<const uint8_t*>(in);
    case 2: return t.Enum()->IsSigned() ? *static_cast<const int16_t*>(in)
                                        : *static_cast<const uint16_t*>(in);
    case 4: return t.Enum()->IsSigned() ? *static_cast<const int32_t*>(in)
                                        : *static_cast<const uint32_t*>(in);
    default: return *static_cast<const int64_t*>(in);
  }
}

namespace {

// The value-token conversion chain. enumNameFallback: ReadValueByObject's lenient enum names.
bool Convert(const JsonScalar& v, const TypeInfo& t, void* out, std::string_view name,
             std::string& error, bool enumNameFallback) {
  // The order of the steps decides the result. A token that already has the member's type is
  // stored at once, so no importer can change Int to int32_t; registered importers come before the
  // built-in conversions and can therefore replace those.
  const TypeKind kind = t.Kind();
  if (kind == TypeKind::Nullable) {
    // The value is emplaced before the conversion, so after a failure the nullable is no longer
    // none although nothing useful was read into it.
    return Convert(v, *t.Element(), t.Nullable()->emplace(out), name, error, enumNameFallback);
  }
  // A tree keeps the token's own type and takes any kind, so this branch cannot fail. It stands
  // before the importer search, so importers registered for OVValue are not asked for scalar
  // tokens. Types are compared by address.
  if (&t == &TreeType()) {
    OVValue& tree = *static_cast<OVValue*>(out);
    switch (v.kind) {
      case JsonToken::Int: tree = OVValue(static_cast<int32_t>(v.integer)); break;
      case JsonToken::Long: tree = OVValue(v.integer); break;
      case JsonToken::Double: tree = OVValue(v.real); break;
      case JsonToken::Single: tree = OVValue(static_cast<float>(v.real)); break;
      case JsonToken::String: tree = OVValue(v.text); break;
      case JsonToken::Boolean: tree = OVValue(v.boolean); break;
      default: tree = OVValue(); break;
    }
    return true;
  }
  // 1. The member's own type.
  switch (v.kind) {
    case JsonToken::Int:
      // An Int from the lexer fits 32 bits by construction, so the range check has nothing to
      // refuse for tokens read from text.
      if (kind == TypeKind::Int32) return StoreInteger(t, v.integer, out);
      break;
    case JsonToken::Long:
      if (kind == TypeKind::Int64) return StoreInteger(t, v.integer, out);
      break;
    case JsonToken::Double:
      if (kind == TypeKind::Double) {
        *static_cast<double*>(out) = v.real;
        return true;
      }
      break;
    case JsonToken::Single:
      if (kind == TypeKind::Float) {
        *static_cast<float*>(out) = static_cast<float>(v.real);
        return true;
      }
      break;
    case JsonToken::String:
      if (kind == TypeKind::String) {
        *static_cast<std::string*>(out) = v.text;
        return true;
      }
      break;
    case JsonToken::Boolean:
      if (kind == TypeKind::Bool) {
        *static_cast<bool*>(out) = v.boolean;
        return true;
      }
      break;
    default:
      break;
  }
  // 2. Custom importers.
  for (const CustomImporter& imp : GetTables().importers) {
    // The importer's answer is final: when it fails, its error is reported and the built-in
    // conversions below are not tried.
    if (imp.from == v.kind && imp.to == &t) return imp.fn(v, out, error);
  }
  // 3. Base importers.
  switch (v.kind) {
    case JsonToken::Int:
      switch (kind) {
        case TypeKind::SByte:
        case TypeKind::Byte:
        case TypeKind::Int16:
        case TypeKind::UInt16:
        case TypeKind::UInt32:
        case TypeKind::UInt64:
          // 300 for a Byte is above 255, so nothing is stored and the unsigned byte text is
          // reported; -1 for a UInt32 fails at the lower bound in the same way.
          if (StoreInteger(t, v.integer, out)) return true;
          error = OverflowText(t);
          return false;
        case TypeKind::Float:
          *static_cast<float*>(out) = static_cast<float>(v.integer);
          return true;
        case TypeKind::Double:
          *static_cast<double*>(out) = static_cast<double>(v.integer);
          return true;
        default:
          break;
      }
      break;
    case JsonToken::Double:
      // Narrows to the nearest float. A Double has no built-in way into an integer type, so 3.0
      // for an Int32 member is refused unless an importer is registered for that pair.
      if (kind == TypeKind::Float) {
        *static_cast<float*>(out) = static_cast<float>(v.real);
        return true;
      }
      break;
    case JsonToken::Long:
      // The lexer makes a Long only of a number outside the Int32 range. From text, an Int32
      // member therefore ends in the overflow message, while a UInt32 member takes 3000000000 and
      // refuses 5000000000. A caller of ReadValueByObject may also pass a small Long, which fits.
      if (kind == TypeKind::Int32 || kind == TypeKind::UInt32) {
        if (StoreInteger(t, v.integer, out)) return true;
        error = OverflowText(t);
        return false;
      }
      break;
    case JsonToken::String:
      if (kind == TypeKind::Char) {
        std::u16string units = rt::ToUtf16(v.text);
        // The length is counted in UTF-16 units, not bytes: "é" is two bytes in UTF-8 but one unit
        // and passes. A character beyond U+FFFF takes two units and is refused, as is an empty
        // text.
        if (units.size() != 1) {
          error = "String must be exactly one character long.";
          return false;
        }
        *static_cast<char16_t*>(out) = units[0];
        return true;
      }
      break;
    default:
      break;
  }
  // 4. Enums.
  if (kind == TypeKind::Enum) {
    if (v.kind == JsonToken::String) {
      if (auto parsed = t.Enum()->Parse(v.text, true)) {
        StoreEnumValue(t, *parsed, out);
        return true;
      }
      // Only ReadValueByObject asks for this. An unknown name is logged and stored as one past the
      // last declared member, so with 4 declared last the result is 5, and the conversion counts
      // as a success. Last means last in the list, which need not be the largest.
      if (enumNameFallback) {
        JsonMapper::LogCritical(Fmt("Can't Enum Parse [ name '{0}' ][value '{1}'][type '{2}']",
                                           name, v.text, t.Name()));
        const auto& declared = t.Enum()->DeclaredMembers();
        StoreEnumValue(t, declared.empty() ? 0 : declared.back().value + 1, out);
        return true;
      }
      error = Fmt("Requested value '{0}' was not found.", v.text);
      return false;
    }
    // The number is not compared with the declared members here, so a value without a name is no
    // error at this point.
    if (v.kind == JsonToken::Int || v.kind == JsonToken::Long) {
      StoreEnumValue(t, v.integer, out);
      return true;
    }
  }
  // 5. (No conversion operators are declared by the described types.)
  error = Fmt("Can't assign [ name '{0}'] [value '{1}'] (type {2}) to type {3}", name,
                     ScalarText(v), TokenTypeName(v.kind), t.Name());
  return false;
}

// Null for a value of type t.
bool AssignNull(const TypeInfo& t, void* out, std::string_view name, std::string& error) {
  // The kinds handled here accept null without asking AllowValueNull. A null list, map or string
  // becomes an empty one, so the difference between null and empty is lost on reading.
  switch (t.Kind()) {
    case TypeKind::Pointer: t.Pointer()->reset(out); return true;
    case TypeKind::Nullable: t.Nullable()->reset(out); return true;
    case TypeKind::String: static_cast<std::string*>(out)->clear(); return true;
    case TypeKind::List: t.List()->clear(out); return true;
    case TypeKind::Map: t.Map()->clear(out); return true;
    // The record keeps whatever its members held before, and the null still counts as read.
    case TypeKind::Record: return true;  // a record held by value cannot be none
    default: break;
  }
  if (&t == &TreeType()) {
    *static_cast<OVValue*>(out) = OVValue();
    return true;
  }
  // Has to come before the test of AllowValueNull: a date is set to the epoch for null even where
  // other plain values refuse it.
  if (&t == &DateType()) {
    *static_cast<rt::DateTime*>(out) = rt::DateTime::UnixEpoch;
    return true;
  }
  if (!JsonMapper::AllowValueNull) {
    error = Fmt("Can't assign null to an instance of type {0} [ Name = {1} ]", t.Name(),
                       name);
    return false;
  }
  // A fresh instance is copied over the target, so an earlier value does not survive a null.
  auto fresh = t.New();
  return t.Copy(out, fresh.get());
}

// Serves one text: the lexer's position and the failure notes are never reset. All levels of the
// recursion share scalar_, so a token has to be used before the next NextValue call overwrites it.
class Reader {
 public:
  explicit Reader(std::string_view text) : lex_(text) {}

  bool ReadRoot(const TypeInfo& t, void* out) {
    // AtEnd is also true after an unterminated comment. That case is let through to Read, which
    // reports the lexer's message in place of "no value in the text".
    if (lex_.AtEnd() && !lex_.Failed()) return Fail("no value in the text");
    if (!Read(t, out, "Root", 0)) return false;
    if (!lex_.AtEnd()) return Fail("text after the value");
    // An unterminated comment after the value leaves AtEnd true as well, so the lexer's error is
    // asked for separately.
    return !lex_.Failed() || Fail("");
  }

  bool ReadTreeRoot(OVValue& out) {
    if (lex_.AtEnd() && !lex_.Failed()) return Fail("no value in the text");
    if (!ReadTree(out, 0)) return false;
    if (!lex_.AtEnd()) return Fail("text after the value");
    return true;
  }

  // The lexer's message is the fallback when no level of the recursion has stored one.
  const std::string& Error() const { return error_.empty() ? lex_.Error() : error_; }

  // Where the read failed, without the value: "Type.member.list[].member (Type): received a
  // text", or the text's own fault ("unterminated string at offset 12").
  std::string Where(const TypeInfo& root) const {
    std::string where = root.Name();
    for (auto at = failPath_.rbegin(); at != failPath_.rend(); ++at) where += *at == "[]" ? *at : "." + *at;
    if (!failType_.empty()) where += " (" + failType_ + ")";
    // Comes before received_, because a syntax error inside an object also makes the enclosing
    // level note "an object", which would hide the real cause.
    if (lex_.Failed()) return where + ": " + lex_.Error();
    if (!received_.empty()) return where + ": received " + received_;
    return where + ": " + (error_.empty() ? std::string("the text does not map") : error_);
  }

 private:
  // The innermost value that failed is the one named; outer levels only add their member.
  bool Received(std::string kind) {
    // With {"a":{"b":"x"}} and an integer member b, the text is noted first and b goes onto
    // failPath_. The enclosing "an object" is then ignored. The fixed false lets a caller chain
    // this after ||.
    if (received_.empty() && failPath_.empty()) received_ = std::move(kind);
    return false;
  }
  // Called while the recursion unwinds, so the innermost member is pushed first and Where has to
  // walk the path backwards. List elements and map values pass no type, so failType_ is that of
  // the innermost record member on the path.
  bool FailedIn(std::string member, const TypeInfo* type = nullptr) {
    failPath_.push_back(std::move(member));
    if (type && failType_.empty()) failType_ = type->Name();
    return false;
  }
  static const char* KindOf(JsonToken token) {
    switch (token) {
      case JsonToken::Int:
      case JsonToken::Long: return "a whole number";
      case JsonToken::Double:
      case JsonToken::Single: return "a number with a fraction";
      case JsonToken::String: return "a text";
      case JsonToken::Boolean: return "a boolean";
      default: return "a value";
    }
  }

  bool Fail(std::string message) {
    // An empty message stands for the lexer's own. The first message wins, so enclosing levels can
    // call this again without replacing the precise one.
    if (error_.empty()) error_ = message.empty() ? lex_.Error() : std::move(message);
    return false;
  }

  std::string& KeyBuffer(int depth) {
    if (depth < kShallowDepths) return shallowKeys_[depth];
    // Depth 9 uses entry 1, so the loop grows keys_ to two. The vector may move its pointers when
    // it grows, but the strings they own stay where they are.
    const std::size_t deep = static_cast<std::size_t>(depth - kShallowDepths);
    while (keys_.size() <= deep) keys_.push_back(std::make_unique<std::string>());
    return *keys_[deep];
  }

  // Every nested value passes through here or through ReadTree, each of which checks the depth.
  // The root is 0, so depth 512 is still read and 513 refused.
  bool Read(const TypeInfo& t, void* out, std::string_view name, int depth) {
    if (depth > kMaxReadDepth) return Fail("nesting too deep");
    JsonToken tok = lex_.NextValue(scalar_);
    switch (tok) {
      case JsonToken::None:
        return Fail(lex_.Failed() ? "" : "unexpected end of the text");
      case JsonToken::ObjectEnd:
      case JsonToken::ArrayEnd:
        // A bracket closes where a value is due, as in {"a":}.
        return Fail("expected a value");
      case JsonToken::Null:
        return AssignNull(t, out, name, error_) || Received("null");
      case JsonToken::ArrayStart:
        return ReadArray(t, out, name, depth) || Received("a list");
      case JsonToken::ObjectStart:
        return ReadObject(t, out, name, depth) || Received("an object");
      default:
        // The false keeps enum names strict: an unknown name in a text is an error here, unlike in
        // ReadValueByObject.
        return Convert(scalar_, t, out, name, error_, false) || Received(KindOf(tok));
    }
  }

  bool ReadArray(const TypeInfo& t, void* out, std::string_view name, int depth) {
    if (t.Kind() == TypeKind::Nullable) {
      return ReadArray(*t.Element(), t.Nullable()->emplace(out), name, depth);
    }
    if (&t == &TreeType()) return ReadTreeArray(*static_cast<OVValue*>(out), depth);
    if (t.Kind() != TypeKind::List) {
      return Fail(Fmt("Type {0} can't act as an array.[ Name={1} ]", t.Name(), name));
    }
    const rt::ListOps& ops = *t.List();
    const TypeInfo& element = *t.Element();
    // The list is replaced, not extended. After a failure it holds the elements read so far, with
    // the failing one last.
    ops.clear(out);
    std::size_t n = 0;
    std::shared_ptr<void> temp;
    while (lex_.NextElement()) {
      // The list grows by one before each element, and the slot is asked for again every time,
      // since growing may move the elements and leave an older address dangling.
      ops.resize(out, n + 1);
      if (void* slot = ops.at(out, n)) {
        if (!Read(element, slot, name, depth + 1)) return FailedIn("[]");
      } else {
        // Lists that can give no address for an element are filled through a separate value, made
        // once at the first such element and copied in with set.
        if (!temp) temp = element.New();
        if (!Read(element, temp.get(), name, depth + 1)) return FailedIn("[]");
        ops.set(out, n, temp.get());
      }
      n++;
    }
    // NextElement gives false for the closing bracket and for an error alike; only Failed tells
    // them apart.
    return !lex_.Failed() || Fail("");
  }

  bool ReadObject(const TypeInfo& t, void* out, std::string_view name, int depth) {
    switch (t.Kind()) {
      case TypeKind::Nullable:
        // The wrapper adds no JSON level, so the depth stays the same here and for the pointer
        // below.
        return ReadObject(*t.Element(), t.Nullable()->emplace(out), name, depth);
      case TypeKind::Pointer:
        // The object is read as the declared element type of the pointer. The writer uses the
        // run-time type instead, so members that only a derived type has are written but are
        // unknown names on reading.
        return ReadObject(*t.Element(), t.Pointer()->emplace(out), name, depth);
      case TypeKind::Record:
        return ReadRecord(t, out, depth);
      case TypeKind::Map:
        return ReadMap(t, out, depth);
      default:
        break;
    }
    if (&t == &TreeType()) return ReadTreeObject(*static_cast<OVValue*>(out), depth);
    return Fail(Fmt("Can't assign [ name '{0}'] [value 'object'] to type {1}", name,
                           t.Name()));
  }

  bool ReadRecord(const TypeInfo& t, void* obj, int depth) {
    // The buffer belongs to this depth. Nested reads use deeper ones, so key, which is passed on
    // as the name for messages, stays intact until the next NextKey.
    std::string& key = KeyBuffer(depth);
    while (lex_.NextKey(key)) {
      // Members that the text does not mention keep the value they had, and a name given twice is
      // read twice into the same member.
      const rt::MemberInfo* m = t.FindMember(key);
      if (m && m->CanWrite()) {
        // The member may belong to a base class whose part lies at another address inside the
        // object, so the pointer is adjusted before the member is touched.
        void* owner = t.UpcastTo(obj, m->Owner());
        if (void* field = m->FieldAddress(owner)) {
          if (!Read(m->Type(), field, key, depth + 1)) return FailedIn(m->Name(), &m->Type());
        } else {
          // A member without an address is set through its Write function, which is called only
          // after the whole value has been read into a temporary.
          auto temp = m->Type().New();
          if (!Read(m->Type(), temp.get(), key, depth + 1)) return FailedIn(m->Name(), &m->Type());
          m->Write(owner, temp.get());
        }
        continue;
      }
      if (JsonMapper::UseNonMemberLog) {
        JsonMapper::Log(Fmt("The type {0} doesn't have the property '{1}'", t.Name(), key));
      }
      // The value has to be consumed even though nobody wants it, or the next NextKey would find
      // it where a comma is due. A member that exists but cannot be written also ends here.
      if (!lex_.SkipValue()) return Fail("");
    }
    return !lex_.Failed() || Fail("");
  }

  // Unlike a list, the map is not emptied first: entries already there stay, and a key in the text
  // that equals one of them is refused like a repeated key.
  bool ReadMap(const TypeInfo& t, void* map, int depth) {
    const rt::MapOps& ops = *t.Map();
    const TypeInfo& keyType = *t.Key();
    const TypeInfo& valueType = *t.Element();
    std::string& key = KeyBuffer(depth);
    auto keyValue = keyType.New();
    while (lex_.NextKey(key)) {
      std::string keyError;
      if (!KeyFromText(keyType, key, keyValue.get(), keyError)) {
        Fail(keyError);
        Received("a key that is no " + keyType.Name());
        return FailedIn("[]");
      }
      // One search: a key already present leaves the count as it was.
      const std::size_t before = ops.size(map);
      void* slot = ops.findOrAdd(map, keyValue.get());
      // Keys are compared after conversion, so "1" and "+1" count as the same key in a map with
      // Int32 keys and the second one fails.
      if (ops.size(map) == before) {
        Fail(Fmt("An item with the same key has already been added. Key: {0}", key));
        Received("a key given twice");
        return FailedIn("[]");
      }
      if (!Read(valueType, slot, key, depth + 1)) return FailedIn("[]");
    }
    return !lex_.Failed() || Fail("");
  }

 public:
  // Static and public because JsonKeyFromText uses it without a Reader. The key types accepted are
  // the same five that Writer::KeyText can write.
  static bool KeyFromText(const TypeInfo& k, const std::string& text, void* out,
                          std::string& error) {
    switch (k.Kind()) {
      case TypeKind::String:
        *static_cast<std::string*>(out) = text;
        return true;
      case TypeKind::Int32:
      case TypeKind::Int64: {
        int64_t v = 0;
        const char* first = text.data();
        const char* last = first + text.size();
        // from_chars takes no leading plus, so it is stepped over here.
        if (first != last && *first == '+') first++;
        auto r = std::from_chars(first, last, v);
        if (r.ec == std::errc::result_out_of_range) {
          error = OverflowText(k);
          return false;
        }
        if (r.ec != std::errc() || r.ptr != last || first == last) {
          error = "Input string was not in a correct format.";
          return false;
        }
        // There are two limits: from_chars has refused what exceeds 64 bits, and this refuses what
        // exceeds the key type. 3000000000 passes the first and fails here for Int32.
        if (!StoreInteger(k, v, out)) {
          error = OverflowText(k);
          return false;
        }
        return true;
      }
      case TypeKind::Float: {
        float v = 0;
        auto r = std::from_chars(text.data(), text.data() + text.size(), v);
        if (r.ec != std::errc() || r.ptr != text.data() + text.size() || text.empty()) {
          error = "Input string was not in a correct format.";
          return false;
        }
        *static_cast<float*>(out) = v;
        return true;
      }
      case TypeKind::Enum: {
        // There is no fallback for an unknown name. KeyText writes enum keys as numbers, so a
        // written map reads back only if Parse accepts digits.
        auto parsed = k.Enum()->Parse(text, false);
        if (!parsed) {
          error = Fmt("Requested value '{0}' was not found.", text);
          return false;
        }
        StoreEnumValue(k, *parsed, out);
        return true;
      }
      default:
        error = Fmt(
            "The value \"{0}\" is not of type \"{1}\" and cannot be used in this generic "
            "collection.",
            text, k.Name());
        return false;
    }
  }

 private:
  bool ReadTree(OVValue& out, int depth) {
    if (depth > kMaxReadDepth) return Fail("nesting too deep");
    JsonToken tok = lex_.NextValue(scalar_);
    switch (tok) {
      case JsonToken::None: return Fail(lex_.Failed() ? "" : "unexpected end of the text");
      case JsonToken::ObjectEnd:
      case JsonToken::ArrayEnd: return Fail("expected a value");
      case JsonToken::Null: out = OVValue(); return true;
      case JsonToken::ArrayStart: return ReadTreeArray(out, depth);
      case JsonToken::ObjectStart: return ReadTreeObject(out, depth);
      default: {
        // Convert stores any scalar into a tree without failing, so this text is never filled.
        std::string unused;
        return Convert(scalar_, TreeType(), &out, "", unused, false);
      }
    }
  }

  bool ReadTreeArray(OVValue& out, int depth) {
    OVListPtr list = MakeOVList();
    while (lex_.NextElement()) {
      // The element is read in place at the back of the list. Nested arrays build lists of their
      // own, so this one does not grow meanwhile and the reference holds.
      list->emplace_back();
      if (!ReadTree(list->back(), depth + 1)) return false;
    }
    if (lex_.Failed()) return Fail("");
    // Assigned only after the closing bracket, so a failed read leaves out as it was. Tree levels
    // add nothing to failPath_, so a reported path ends at the member that holds the tree.
    out = OVValue(list);
    return true;
  }

  bool ReadTreeObject(OVValue& out, int depth) {
    OVDictionaryPtr dict = MakeOVDictionary();
    std::string& key = KeyBuffer(depth);
    while (lex_.NextKey(key)) {
      OVValue value;
      std::string name = key;
      if (!ReadTree(value, depth + 1)) return false;
      // Repeated keys are not checked here as they are in ReadMap; what happens to them is up to
      // Set.
      dict->Set(name, std::move(value));
    }
    if (lex_.Failed()) return Fail("");
    out = OVValue(dict);
    return true;
  }

  JsonLexer lex_;
  JsonScalar scalar_;
  // One key buffer per depth, whose reference stays valid as deeper ones are added: the usual
  // few in place (a reader is made for every text), deeper ones made when first reached.
  static constexpr int kShallowDepths = 8;
  std::string shallowKeys_[kShallowDepths];
  std::vector<std::unique_ptr<std::string>> keys_;
  std::string error_;
  std::vector<std::string> failPath_;  // from the failed value outwards
  std::string failType_, received_;
};

// Emits tokens as it walks, so after a failure the JsonWriter holds the unfinished text up to that
// point. The first message is kept in error_.
class Writer {
 public:
  explicit Writer(JsonWriter& w) : w_(w) {}

  // The depth grows with members, elements and map values. Records that point back to themselves
  // therefore run into the limit and fail instead of recursing without end.
  bool Write(const TypeInfo& t, const void* v, int depth) {
    if (depth > JsonMapper::MaxNestingDepth) {
      return Fail(Fmt("Max allowed object depth reached while trying to export from type {0}",
                             t.Name()));
    }
    switch (t.Kind()) {
      case TypeKind::Bool: w_.Bool(*static_cast<const bool*>(v)); return true;
      case TypeKind::Char: {
        std::string text;
        rt::AppendUtf8(text, *static_cast<const char16_t*>(v));
        w_.String(text);
        return true;
      }
      case TypeKind::SByte: w_.Int(*static_cast<const int8_t*>(v)); return true;
      case TypeKind::Byte: w_.Int(*static_cast<const uint8_t*>(v)); return true;
      case TypeKind::Int16: w_.Int(*static_cast<const int16_t*>(v)); return true;
      case TypeKind::UInt16: w_.Int(*static_cast<const uint16_t*>(v)); return true;
      case TypeKind::Int32: w_.Int(*static_cast<const int32_t*>(v)); return true;
      case TypeKind::UInt32: w_.Int(*static_cast<const uint32_t*>(v)); return true;
      case TypeKind::Int64: w_.Int(*static_cast<const int64_t*>(v)); return true;
      case TypeKind::UInt64: w_.UInt(*static_cast<const uint64_t*>(v)); return true;
      case TypeKind::Float: {
        float f = *static_cast<const float*>(v);
        // JSON has no notation for infinity or NaN, so the whole write fails here instead of
        // producing text that no reader takes.
        if (!std::isfinite(f)) return Fail("a float that is not finite cannot be written");
        // Gets no ".0" as a double does. A whole number then comes back as an Int token, which
        // Convert accepts for a Float member.
        w_.Number(rt::FloatToString(f, &rt::Culture::Invariant()));
        return true;
      }
      case TypeKind::Double: {
        double d = *static_cast<const double*>(v);
        if (!std::isfinite(d)) return Fail("a double that is not finite cannot be written");
        w_.Number(DoubleText(d));
        return true;
      }
      case TypeKind::String: w_.String(*static_cast<const std::string*>(v)); return true;
      case TypeKind::Enum: w_.Int(LoadEnumValue(t, v)); return true;
      case TypeKind::Nullable: {
        const void* inner = t.Nullable()->get(v);
        if (!inner) {
          w_.Null();
          return true;
        }
        return Write(*t.Element(), inner, depth);
      }
      case TypeKind::Pointer: {
        // Prefers the object's run-time type, so a derived object is written with all its own
        // members. When no typed target is known but the pointer is set, the declared type is
        // used; a null pointer gives null.
        rt::TypedRef target = t.Pointer()->dynamicTarget(v);
        if (!target) {
          if (void* raw = t.Pointer()->get(v)) return Write(*t.Element(), raw, depth);
          w_.Null();
          return true;
        }
        return Write(*target.type, target.ptr, depth);
      }
      case TypeKind::List: {
        const rt::ListOps& ops = *t.List();
        const TypeInfo& element = *t.Element();
        std::size_t n = ops.size(v);
        w_.ArrayStart();
        std::shared_ptr<void> temp;
        for (std::size_t i = 0; i < n; i++) {
          // The cast only satisfies the signature of at; the element is read, not changed. Without
          // an address, the element is copied into one temporary that serves the whole loop.
          void* item = ops.at(const_cast<void*>(v), i);
          if (!item) {
            if (!temp) temp = element.New();
            ops.get(v, i, temp.get());
            item = temp.get();
          }
          if (!Write(element, item, depth + 1)) return false;
        }
        w_.ArrayEnd();
        return true;
      }
      case TypeKind::Map: return WriteMap(t, v, depth);
      case TypeKind::Record:
      // Only these two kinds reach the exporters below. An exporter registered for a number, enum,
      // string, list, map, pointer or nullable type is not asked, because those cases have
      // returned already.
      case TypeKind::Opaque: break;
    }
    for (const CustomExporter& e : GetTables().exporters) {
      if (e.type == &t) {
        e.fn(v, w_);
        return true;
      }
    }
    // Comes after the exporters, so one registered for OVValue takes precedence at this point.
    // Trees nested inside this one go through WriteTree directly and do not ask it.
    if (&t == &TreeType()) return WriteTree(*static_cast<const OVValue*>(v), depth);
    // An opaque type has no members to fall back on. DateTime is one, so it ends here once
    // UnregisterExporters has emptied the table.
    if (t.Kind() == TypeKind::Opaque) return Fail(Fmt("no exporter for type {0}", t.Name()));
    return WriteRecord(t, v, depth);
  }

  const std::string& Error() const { return error_; }

 private:
  bool Fail(std::string message) {
    if (error_.empty()) error_ = std::move(message);
    return false;
  }

  bool WriteMember(const TypeInfo& t, const void* obj, const rt::MemberInfo& m, int depth) {
    const void* owner = t.UpcastTo(obj, m.Owner());
    w_.PropertyName(m.Name());
    // A field is written straight from the object. A property without an address is read into a
    // temporary first, which can fail after its name has already been written.
    if (const void* field = m.FieldAddress(const_cast<void*>(owner))) {
      return Write(m.Type(), field, depth + 1);
    }
    auto temp = m.Type().New();
    if (!m.Read(owner, temp.get())) return Fail(Fmt("cannot read {0}", m.Name()));
    return Write(m.Type(), temp.get(), depth + 1);
  }

  bool WriteRecord(const TypeInfo& t, const void* obj, int depth) {
    w_.ObjectStart();
    // Properties come before fields in the output, each group in the order of Members(). A
    // property that can only be read is left out, as ReadRecord could not set it again.
    for (const rt::MemberInfo* m : t.Members()) {
      if (m->IsProperty() && m->CanRead() && m->CanWrite()) {
        if (!WriteMember(t, obj, *m, depth)) return false;
      }
    }
    for (const rt::MemberInfo* m : t.Members()) {
      if (m->IsField()) {
        if (!WriteMember(t, obj, *m, depth)) return false;
      }
    }
    w_.ObjectEnd();
    return true;
  }

  // JSON keys are strings, so numbers and enums become their decimal text. A key type outside this
  // list fails the write at the first entry.
  bool KeyText(const TypeInfo& k, const void* key, std::string& out) {
    switch (k.Kind()) {
      case TypeKind::String: out = *static_cast<const std::string*>(key); return true;
      case TypeKind::Int32: out = std::to_string(*static_cast<const int32_t*>(key)); return true;
      case TypeKind::Int64: out = std::to_string(*static_cast<const int64_t*>(key)); return true;
      case TypeKind::Float:
        out = rt::FloatToString(*static_cast<const float*>(key), &rt::Culture::Invariant());
        return true;
      case TypeKind::Enum: out = std::to_string(LoadEnumValue(k, key)); return true;
      default: return Fail(Fmt("a map key of type {0} cannot be written", k.Name()));
    }
  }

  bool WriteMap(const TypeInfo& t, const void* map, int depth) {
    const TypeInfo& keyType = *t.Key();
    const TypeInfo& valueType = *t.Element();
    w_.ObjectStart();
    bool ok = true;
    std::string key;
    // The outcome is kept in ok, as the callback's result goes to forEach. This relies on forEach
    // stopping at the first false, since a later entry would set ok back to true.
    t.Map()->forEach(map, [&](const void* k, const void* value) {
      if (!KeyText(keyType, k, key)) return ok = false;
      w_.PropertyName(key);
      return ok = Write(valueType, value, depth + 1);
    });
    if (!ok) return false;
    w_.ObjectEnd();
    return true;
  }

  bool WriteTree(const OVValue& v, int depth) {
    // Nested tree values call WriteTree directly and bypass the check in Write, so the limit is
    // tested here too.
    if (depth > JsonMapper::MaxNestingDepth) {
      return Fail("Max allowed object depth reached while trying to export from type JsonData");
    }
    switch (v.Kind()) {
      case OVValueKind::Null: w_.Null(); return true;
      case OVValueKind::Bool: w_.Bool(*v.AsBool()); return true;
      case OVValueKind::Int32: w_.Int(*v.AsInt32()); return true;
      case OVValueKind::Int64: w_.Int(*v.AsInt64()); return true;
      case OVValueKind::Float: {
        float f = *v.AsFloat();
        // Goes back through Write for the finite check and the number format; the double below
        // also gets its ".0" that way.
        return Write(rt::TypeOf<float>(), &f, depth);
      }
      case OVValueKind::Double: {
        double d = *v.AsDouble();
        return Write(rt::TypeOf<double>(), &d, depth);
      }
      case OVValueKind::String: w_.String(*v.AsString()); return true;
      case OVValueKind::List: {
        w_.ArrayStart();
        for (const OVValue& item : *v.AsList()) {
          if (!WriteTree(item, depth + 1)) return false;
        }
        w_.ArrayEnd();
        return true;
      }
      case OVValueKind::Dictionary: {
        w_.ObjectStart();
        for (const auto& [key, item] : *v.AsDictionary()) {
          w_.PropertyName(key);
          if (!WriteTree(item, depth + 1)) return false;
        }
        w_.ObjectEnd();
        return true;
      }
    }
    return Fail("unknown value");
  }

  JsonWriter& w_;
  std::string error_;
};

// Callers may pass null when they do not want the text. Nothing is stored on success, so an old
// message in the string stays there.
void SetError(std::string* error, const std::string& text) {
  if (error) *error = text;
}

}  // namespace

bool JsonMapper::ToJson(rt::ConstRef obj, JsonWriter& writer, std::string* error) {
  if (!obj) {
    writer.Null();
    return true;
  }
  Writer w(writer);
  // On failure the caller's writer keeps what was already emitted; the overload below avoids this
  // by dropping its own writer.
  if (w.Write(*obj.type, obj.ptr, 0)) return true;
  SetError(error, w.Error());
  return false;
}

std::optional<std::string> JsonMapper::ToJson(rt::ConstRef obj, std::string* error) {
  JsonWriter writer;
  if (!ToJson(obj, writer, error)) return std::nullopt;
  return writer.Take();
}

bool JsonMapper::ToObject(rt::TypedRef out, std::string_view text, std::string* error, std::string* where) {
  if (!out) {
    SetError(error, "no object to read into");
    SetError(where, "no object to read into");
    return false;
  }
  GetTables();
  Reader reader(text);
  // Reads straight into the caller's object, so after a failure the members read before the fault
  // have already changed.
  if (reader.ReadRoot(*out.type, out.ptr)) return true;
  SetError(error, reader.Error());
  // The path is built only when asked for. It names types, members and the kind of value received,
  // not the value itself.
  if (where) *where = reader.Where(*out.type);
  return false;
}

rt::Boxed JsonMapper::ToObject(const rt::TypeInfo& type, std::string_view text,
                               std::string* error) {
  rt::Boxed boxed = rt::CreateInstance(type);
  // A failure returns an empty box, so a half-filled object does not reach the caller.
  if (!ToObject(boxed.AsRef(), text, error)) return {};
  return boxed;
}

std::optional<JsonData> JsonMapper::ToJsonData(std::string_view text, std::string* error) {
  Reader reader(text);
  OVValue out;
  if (reader.ReadTreeRoot(out)) return out;
  SetError(error, reader.Error());
  return std::nullopt;
}

bool JsonMapper::ReadValueByObject(const rt::TypeInfo& type, std::string_view valueName,
                                   const JsonScalar& value, void* out, std::string* error) {
  std::string text;
  // None is treated as null, so a default-constructed JsonScalar resets the target by the rules of
  // AssignNull.
  if (value.kind == JsonToken::Null || value.kind == JsonToken::None) {
    if (AssignNull(type, out, valueName, text)) return true;
    SetError(error, text);
    return false;
  }
  // The true turns on the lenient enum names: an unknown one is logged and stored past the last
  // declared member instead of failing.
  if (Convert(value, type, out, valueName, text, true)) return true;
  SetError(error, text);
  return false;
}

void JsonMapper::RegisterImporter(JsonToken from, const rt::TypeInfo& to, ImporterFunc importer) {
  Tables& t = GetTables();
  std::lock_guard lock(t.mutex);
  // A pair registered again replaces its function, so the table holds at most one importer per
  // pair and the first match in Convert is the only one.
  for (CustomImporter& imp : t.importers) {
    if (imp.from == from && imp.to == &to) {
      imp.fn = std::move(importer);
      return;
    }
  }
  t.importers.push_back({from, &to, std::move(importer)});
}

void JsonMapper::RegisterExporter(const rt::TypeInfo& type, ExporterFunc exporter) {
  Tables& t = GetTables();
  std::lock_guard lock(t.mutex);
  // One exporter per type, replaced in place. Registering one for DateTime thus takes over from
  // the built-in milliseconds text.
  for (CustomExporter& e : t.exporters) {
    if (e.type == &type) {
      e.fn = std::move(exporter);
      return;
    }
  }
  t.exporters.push_back({&type, std::move(exporter)});
}

// Also true for the built-in date entries, which sit in the same table. Takes no lock, like the
// lookup in Convert.
bool HasCustomImporter(JsonToken from, const rt::TypeInfo& to) {
  for (const CustomImporter& imp : GetTables().importers) {
    if (imp.from == from && imp.to == &to) return true;
  }
  return false;
}

// Afterwards Convert falls through to the built-in conversions for this pair. Removing a pair that
// is not registered changes nothing.
void RemoveCustomImporter(JsonToken from, const rt::TypeInfo& to) {
  Tables& t = GetTables();
  std::lock_guard lock(t.mutex);
  std::erase_if(t.importers, [&](const CustomImporter& imp) { return imp.from == from && imp.to == &to; });
}

// Removes the date importers too. GetTables seeds the table only once, so a DateTime member then
// refuses strings and numbers until an importer is registered again.
void JsonMapper::UnregisterImporters() {
  Tables& t = GetTables();
  std::lock_guard lock(t.mutex);
  t.importers.clear();
}

void JsonMapper::UnregisterExporters() {
  Tables& t = GetTables();
  std::lock_guard lock(t.mutex);
  t.exporters.clear();
}

void JsonMapper::Log(const std::string& text) {
  // With no function set the message is dropped, and reading goes on either way.
  if (logFunc) logFunc(text);
}

void JsonMapper::LogCritical(const std::string& text) {
  if (logCriticalFunc) logCriticalFunc(text);
}

// Used by the network mapper for map keys given as text.
bool JsonKeyFromText(const rt::TypeInfo& keyType, const std::string& text, void* out,
                     std::string& error) {
  return Reader::KeyFromText(keyType, text, out, error);
}

}  // namespace LitJsonDovrel
