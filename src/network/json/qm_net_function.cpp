/*
 * Converts between OVValue trees, JSON text and objects described by TypeInfo. On the strict path
 * ToObjectByDicInto fills maps, lists and records, while ReadValueImpl converts single values and
 * returns to it for nested dictionaries; one Failure travels through that recursion and collects
 * the reason. The lenient path fills an existing record through LenientMember, which also widens
 * numbers and turns values into text. ToTree and RecordTree go the other way, from object to tree.
 * Log sinks are shared by all threads under a mutex, member tables are kept per thread, and
 * InitLitJson must run before the mapper reads text.
 */
#include "network/json/qm_net_function.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <memory>
#include <mutex>
#include <string_view>
#include <unordered_map>

#include "network/json/json_date_time.h"
#include "network/json/json_mapper_internal.h"
#include "network/json/json_writer.h"
#include "network/messages/protocol_types.h"
#include "runtime/base/culture.h"
#include "runtime/base/format.h"
#include "runtime/base/number_format.h"
#include "runtime/base/utf16.h"

namespace Quenmar::Network {
namespace {

using LitJsonDovrel::JsonMapper;
using LitJsonDovrel::JsonScalar;
using LitJsonDovrel::JsonToken;
using rt::TypeInfo;
using rt::TypeKind;

template <class... A>
std::string Fmt(std::string_view format, const A&... args) {
  return rt::Format(format, {rt::FormatArg(args)...});
}

// One mutex guards all three callbacks; it is held only while they are set or copied, not while
// they run.
struct Sinks {
  std::mutex mutex;
  QmNetFunction::LogSink errorLog;
  QmNetFunction::LogSink crashLog;
  QmNetFunction::CrashReporter reporter;
};
Sinks& GetSinks() {
  // Created on first use and never deleted, so logging from destructors at program exit still
  // finds the sinks.
  static Sinks* sinks = new Sinks;
  return *sinks;
}

// Asked for every value read: looked up once.
const TypeInfo& TreeType() {
  static const TypeInfo& type = rt::TypeOf<OVValue>();
  return type;
}
const TypeInfo& DateType() { return rt::TypeOf<rt::DateTime>(); }

// True for the kinds that go through the enum or scalar conversion. Text, containers, wrappers and
// records have branches of their own, and so does the any-value tree type; other opaque types such
// as DateTime count as plain values.
bool IsValueType(const TypeInfo& t) {
  switch (t.Kind()) {
    case TypeKind::String:
    case TypeKind::Record:
    case TypeKind::Pointer:
    case TypeKind::Nullable:
    case TypeKind::List:
    case TypeKind::Map:
      return false;
    case TypeKind::Opaque:
      return &t != &TreeType();
    default:
      return true;
  }
}

bool IsTextType(const TypeInfo& t) {
  if (t.Kind() == TypeKind::String) return true;
  return t.Kind() == TypeKind::Nullable && t.Element()->Kind() == TypeKind::String;
}

// The class library's text of a plain value.
std::string ValueText(const OVValue& v) {
  switch (v.Kind()) {
    case OVValueKind::Null: return "";
    case OVValueKind::Bool: return *v.AsBool() ? "True" : "False";
    case OVValueKind::Int32: return std::to_string(*v.AsInt32());
    case OVValueKind::Int64: return std::to_string(*v.AsInt64());
    // The invariant culture keeps the decimal separator the same whatever culture the device uses,
    // so the text can be parsed again.
    case OVValueKind::Float: return rt::FloatToString(*v.AsFloat(), &rt::Culture::Invariant());
    case OVValueKind::Double:
      return rt::DoubleToString(*v.AsDouble(), &rt::Culture::Invariant());
    case OVValueKind::String: return *v.AsString();
    // Lists and dictionaries give only a type name, not their content; LenientMember uses TreeJson
    // for them instead.
    case OVValueKind::List: return "System.Collections.Generic.List`1[System.Object]";
    case OVValueKind::Dictionary:
      return "System.Collections.Generic.Dictionary`2[System.String,System.Object]";
  }
  return "";
}

// Null, lists and dictionaries have no scalar form and give nullopt, which ReadValueImpl turns
// into a refusal.
std::optional<JsonScalar> ScalarOf(const OVValue& v) {
  switch (v.Kind()) {
    case OVValueKind::Bool: return JsonScalar::Bool(*v.AsBool());
    case OVValueKind::Int32: return JsonScalar::Int(*v.AsInt32());
    case OVValueKind::Int64: return JsonScalar::Long(*v.AsInt64());
    case OVValueKind::Float: return JsonScalar::Single(*v.AsFloat());
    case OVValueKind::Double: return JsonScalar::Double(*v.AsDouble());
    case OVValueKind::String: return JsonScalar::Text(*v.AsString());
    default: return std::nullopt;
  }
}

std::string TreeJson(const OVValue& v) {
  LitJsonDovrel::JsonWriter w;
  JsonMapper::ToJson(rt::ConstRef{&v, &TreeType()}, w);
  return w.Take();
}

// A failure of the strict mapping: reported once, where it happened; outer levels only pass
// it on. `path` gathers the members from the failed value outwards ("[]" for an element of a
// list or map), `fieldType` is the innermost member's type and `received` the kind of value it
// met: what a log may say of a reply, which can hold other players' data (`text` may quote the
// value, and a map's keys may be player ids).
struct Failure {
  // The reference walk the fast paths are tested against: every member looked up by name and
  // every scalar taken through the whole conversion chain.
  bool lookUpEachMember = false;
  bool failed = false;
  // Set by ReportFailure, so the levels that the failure still passes through stay silent.
  bool reported = false;
  std::string text;
  std::vector<std::string> path;
  std::string fieldType;
  std::string received;
};

const char* KindText(const OVValue& v) {
  switch (v.Kind()) {
    case OVValueKind::Null: return "null";
    case OVValueKind::Bool: return "a boolean";
    case OVValueKind::Int32:
    case OVValueKind::Int64: return "a whole number";
    case OVValueKind::Float:
    case OVValueKind::Double: return "a number with a fraction";
    case OVValueKind::String: return "a text";
    case OVValueKind::List: return "a list";
    case OVValueKind::Dictionary: return "an object";
  }
  return "a value";
}

// Marks the failure of one value; the innermost value met is the one named.
bool Refuse(Failure& f, std::string text, const OVValue& value) {
  f.failed = true;
  f.text = std::move(text);
  // Kept from the first call: a later refusal further out may replace `text` but not the kind of
  // value that was met first.
  if (f.received.empty()) f.received = KindText(value);
  return false;
}

// Runs once per record level as a failure travels outwards. Each level adds its name to the path,
// but only the first call, the innermost, sets the type.
void AtMember(Failure& f, const rt::MemberInfo& m) {
  f.path.push_back(m.Name());
  if (f.fieldType.empty()) f.fieldType = m.Type().Name();
}

// "Res.member.list[].member (Type): received a text".
std::string Why(const TypeInfo& type, const Failure& f) {
  std::string why = type.Name();
  // The path was gathered from the inside out, so it is read backwards. For type Res, the path
  // "id", "[]", "items" becomes "Res.items[].id": names get a dot, "[]" is attached directly.
  for (auto at = f.path.rbegin(); at != f.path.rend(); ++at) why += *at == "[]" ? *at : "." + *at;
  if (!f.fieldType.empty()) why += " (" + f.fieldType + ")";
  if (!f.received.empty()) why += ": received " + f.received;
  return why;
}

// Stores the type's none by sending a default scalar through the mapper's own conversion, so that
// both share one idea of none. The result and the error text are dropped.
void ResetToNone(const TypeInfo& t, void* out) {
  std::string unused;
  JsonMapper::ReadValueByObject(t, "", JsonScalar{}, out, &unused);
}

// Declared ahead because ReadValueImpl and ToObjectByDicInto call each other for nested values.
bool ToObjectByDicInto(const TypeInfo& type, const OVValue& value, void* out, Failure& f);

// `v` stored when the member is of its own kind.
template <class T>
bool StoreOfKind(TypeKind kind, TypeKind own, T v, void* out) {
  // This test makes the cast below valid: `out` points to a T only if the member's kind is the one
  // that T stands for, so callers must pass a matching `own` and T.
  if (kind != own) return false;
  *static_cast<T*>(out) = v;
  return true;
}

// What the conversion chain stores for a number or a boolean whose store cannot fail: one of the
// member's own kind (the chain's first step, asked before any importer), or a whole number that
// fits an int member no importer claims (the base importer's range-checked store). False leaves
// the value to the chain, which gives the refusals and their texts. Most of a reply's members are
// these, and the chain would build its scalar and two error texts for each.
bool StoreScalarDirectly(const TypeInfo& type, const OVValue& value, void* out) {
  const TypeKind kind = type.Kind();
  switch (value.Kind()) {
    case OVValueKind::Int64: {
      const int64_t n = *value.AsInt64();
      if (StoreOfKind(kind, TypeKind::Int64, n, out)) return true;
      // The range is tested before the cast. 5 is stored directly, while 3000000000 is above the
      // int32 maximum of 2147483647 and goes to the chain, which words the refusal. A custom
      // importer for this type also has to get its turn there.
      if (kind == TypeKind::Int32 && n >= std::numeric_limits<int32_t>::min() &&
          n <= std::numeric_limits<int32_t>::max() &&
          !LitJsonDovrel::HasCustomImporter(JsonToken::Long, type)) {
        *static_cast<int32_t*>(out) = static_cast<int32_t>(n);
        return true;
      }
      return false;
    }
    case OVValueKind::Int32:
      // An Int32 for an Int64 member is not stored here; that widening is left to the chain and
      // its importers.
      return StoreOfKind(kind, TypeKind::Int32, *value.AsInt32(), out);
    case OVValueKind::Double:
      return StoreOfKind(kind, TypeKind::Double, *value.AsDouble(), out);
    case OVValueKind::Float:
      return StoreOfKind(kind, TypeKind::Float, *value.AsFloat(), out);
    case OVValueKind::Bool:
      return StoreOfKind(kind, TypeKind::Bool, *value.AsBool(), out);
    default:
      return false;
  }
}

// Converts one value into `out`, which must already hold a constructed object of `type`. The steps
// are tried in order and the first that fits decides. On false, `f` carries the reason, and the
// caller adds its own place to the path before passing the failure on.
bool ReadValueImpl(const TypeInfo& type, std::string_view name, const OVValue& value, void* out,
                   Failure& f) {
  // 1. None.
  if (value.IsNull()) {
    // Comes before the wrappers are opened, so a null leaves a nullable or pointer empty instead
    // of holding an emptied inner value.
    ResetToNone(type, out);
    return true;
  }
  // The class-typed members of the original: text, list, map, record, any value.
  switch (type.Kind()) {
    case TypeKind::Nullable:
      // emplace makes the inner value first and gives its address; the same value is then read as
      // the element type. Each call strips one layer, so nested wrappers work too. If the inner
      // read is refused, the wrapper already holds a value.
      return ReadValueImpl(*type.Element(), name, value, type.Nullable()->emplace(out), f);
    case TypeKind::Pointer:
      return ReadValueImpl(*type.Element(), name, value, type.Pointer()->emplace(out), f);
    default:
      break;
  }
  // Types are told apart by the address of their description. This test has to come before step 7,
  // which would try to map a dictionary member by member instead of storing it whole.
  if (&type == &TreeType()) {  // object: any value as it is
    *static_cast<OVValue*>(out) = value;
    return true;
  }
  // 2. A value of exactly the type.
  if (type.Kind() == TypeKind::String && value.AsString()) {
    *static_cast<std::string*>(out) = *value.AsString();
    return true;
  }
  // 3. Enums: the value's text, by name or number, any letter case.
  if (type.Kind() == TypeKind::Enum) {
    // Numbers reach the parser as text as well: the whole number 3 becomes "3" and is parsed as a
    // numeric enum value.
    std::string text = ValueText(value);
    auto parsed = type.Enum()->Parse(text, true);
    if (!parsed) return Refuse(f, Fmt("Requested value '{0}' was not found.", text), value);
    LitJsonDovrel::StoreEnumValue(type, *parsed, out);
    return true;
  }
  // 4. Other value types: the object mapper's conversion chain.
  if (IsValueType(type)) {
    if (!f.lookUpEachMember && StoreScalarDirectly(type, value, out)) return true;
    std::optional<JsonScalar> scalar = ScalarOf(value);
    // Only a list or a dictionary gets here without a scalar, since null was handled at the top.
    if (!scalar)
      return Refuse(f, Fmt("Can't assign [ name '{0}'] [value '{1}'] to type {2}", name,
                           ValueText(value), type.Name()),
                    value);
    std::string error;
    if (JsonMapper::ReadValueByObject(type, name, *scalar, out, &error)) return true;
    return Refuse(f, error, value);
  }
  // 5./6. Lists and arrays.
  if (type.Kind() == TypeKind::List) {
    if (OVListPtr list = value.AsList()) {
      const rt::ListOps& ops = *type.List();
      const TypeInfo& element = *type.Element();
      // Clearing before the resize drops the old elements; otherwise a record element would keep
      // old members that the new value does not mention.
      ops.clear(out);
      ops.resize(out, list->size());
      std::shared_ptr<void> temp;
      for (std::size_t i = 0; i < list->size(); i++) {
        void* slot = ops.at(out, i);
        // A list may have no address to give for an element. The value is then built in a
        // temporary, made on first need and reused for later elements, and stored through set.
        if (!slot) {
          if (!temp) temp = element.New();
          slot = temp.get();
        }
        if (!ReadValueImpl(element, "listValue", (*list)[i], slot, f)) {
          // Elements are marked without their index; the enclosing levels add their names after
          // this one.
          f.path.push_back("[]");
          return false;
        }
        // While no temporary exists temp.get() is null and cannot equal a valid slot, so an
        // element filled in place is not stored a second time.
        if (slot == temp.get()) ops.set(out, i, slot);
      }
      return true;
    }
    // Not the end of the attempt: a dictionary can still fill the list in step 7, and other values
    // are tried as JSON text in step 8.
    QmNetFunction::CrashReport("QmNetFunction.ReadValueByObject [ List is null ]",
                               Fmt("instType = {0}, value = {1}", type.Name(), ValueText(value)));
  }
  // 7. A dictionary: mapped by member name.
  if (value.Kind() == OVValueKind::Dictionary) return ToObjectByDicInto(type, value, out, f);
  // 8. The value's text read as JSON.
  QmNetFunction::CrashReport(
      "QmNetFunction.ReadValueByObject [ Use ToObject(instType, value.ToString()) ]",
      Fmt("instType = {0}, value = {1}", type.Name(), ValueText(value)));
  // Reached for example by a text meant for a list, map or record: "[1,2]" for a list of ints is
  // parsed as JSON. A non-text value for a string member also ends up here.
  std::string text = ValueText(value);
  // An empty text is no valid JSON, so it is taken as none instead of being refused.
  if (text.empty()) {
    ResetToNone(type, out);
    return true;
  }
  // The importers have to be registered before the mapper reads the text; a repeated call does
  // nothing.
  QmNetFunction::InitLitJson();
  std::string error;
  if (JsonMapper::ToObject(rt::TypedRef{out, &type}, text, &error)) return true;
  return Refuse(f, error, value);
}

// Turns the text of a dictionary key into the map's key type. False ends the whole map with a
// failure, while true with `skip` set drops only this entry and lets the map go on.
bool ParseKey(const TypeInfo& keyType, const std::string& text, void* out, Failure& f,
              bool& skip) {
  skip = false;
  std::string error;
  switch (keyType.Kind()) {
    case TypeKind::String:
    case TypeKind::Int32:
    case TypeKind::Int64:
    case TypeKind::Float:
    case TypeKind::Enum:
      if (LitJsonDovrel::JsonKeyFromText(keyType, text, out, error)) return true;
      f.failed = true;
      f.text = error;
      // Names the wanted key type and not the key itself, because `received` ends up in the text
      // that Why builds.
      f.received = "a key that is no " + keyType.Name();
      return false;
    case TypeKind::Double: {
      double d = 0;
      auto r = std::from_chars(text.data(), text.data() + text.size(), d);
      // The number must use up the whole text: "1.5" is taken, "1.5x" and an empty text are
      // refused. from_chars ignores the locale, so the separator is a point.
      if (r.ec == std::errc() && r.ptr == text.data() + text.size() && !text.empty()) {
        *static_cast<double*>(out) = d;
        return true;
      }
      f.failed = true;
      f.text = "Input string was not in a correct format.";
      f.received = "a key that is no " + keyType.Name();
      return false;
    }
    // No key can be made for such a type. Each entry is reported and left out, and the map is
    // still returned as a success.
    default:
      QmNetFunction::CrashReport(
          "QmNetFunction.ToObjectByDic Error",
          Fmt("undefine dictionaryKeyType. dictionaryKeyType = {0}, key = {1}", keyType.Name(),
              text));
      skip = true;
      return true;
  }
}

// The first caller is the innermost level, whose reason names the exact member; calls from the
// levels around it return at once. The failure text goes to the crash log and the reason to the
// crash reporter.
void ReportFailure(Failure& f, const std::string& reason) {
  if (f.reported) return;
  f.reported = true;
  QmNetFunction::CrashLog(Fmt("QmNetFunction.ToObjectByDic Exception [ ex = {0} ]", f.text));
  QmNetFunction::CrashReport("QmNetFunction.ToObjectByDic Exception", reason);
}

// A record type's writable members in the order the mapping fills them (fields in table order,
// then properties with a setter) and where each name stands in that order (a name that two members
// share, a base's and a derived record's, chains through nextSameName). Built once per type and
// thread: member tables never change once described.
struct MemberTable {
  std::vector<const rt::MemberInfo*> order;
  // These views own no text: the member names they point to must outlive the table.
  std::vector<std::string_view> names;  // of the members in `order`
  // Index in `order` where the properties begin; everything before it is a field.
  std::size_t firstProperty = 0;
  std::unordered_map<std::string_view, int> byName;
  // Index of the next member with the same name, or -1 at the end of the chain.
  std::vector<int> nextSameName;
  // The keys of the last dictionaries walked for the type, by their place in the dictionary, and
  // where each stands in `order` (-1: no member). A type's replies mostly repeat their keys in
  // the same order, and a key equal to the one last met at its place needs no hash.
  static constexpr std::size_t kKeptPlaces = 64;
  // Grows in step with lastAt, and an index means the same place in both.
  std::vector<std::string> lastKeys;
  std::vector<int> lastAt;

  // Gives the first index in `order` for a key, or -1. If the key last seen at place 2 was "level"
  // and it comes again there, lastAt[2] answers without a hash; another key is looked up and takes
  // over the place. Unknown keys are remembered too, as -1.
  int Find(const std::string& key, std::size_t place) {
    if (place < lastKeys.size() && lastKeys[place] == key) return lastAt[place];
    auto found = byName.find(std::string_view(key));
    const int at = found == byName.end() ? -1 : found->second;
    if (place < lastKeys.size()) {
      lastKeys[place] = key;
      lastAt[place] = at;
    } else if (place == lastKeys.size() && place < kKeptPlaces) {
      // Reached only for the next free place, so there are no gaps. Places 0 to 63 are remembered;
      // from place 64 on every key is looked up by hash.
      lastKeys.push_back(key);
      lastAt.push_back(at);
    }
    return at;
  }
};

// The returned reference stays valid while nested records add tables of their own: a rehash moves
// the unique_ptr, not the table it owns. Being thread_local, the tables need no lock, but a
// reference must not be handed to another thread.
MemberTable& MemberTableOf(const TypeInfo& type) {
  thread_local std::unordered_map<const TypeInfo*, std::unique_ptr<MemberTable>> tables;
  std::unique_ptr<MemberTable>& table = tables[&type];
  if (table) return *table;
  table = std::make_unique<MemberTable>();
  for (int pass = 0; pass < 2; pass++) {
    // At the start of the second pass `order` holds just the fields, so its size is the index of
    // the first property.
    if (pass == 1) table->firstProperty = table->order.size();
    for (const rt::MemberInfo* m : type.Members()) {
      // Pass 0 keeps the fields and pass 1 the rest; members that cannot be written are left out
      // of both.
      if (m->IsField() != (pass == 0) || !m->CanWrite()) continue;
      table->order.push_back(m);
      table->names.emplace_back(m->Name());
    }
  }
  table->nextSameName.assign(table->order.size(), -1);
  // Going backwards makes byName end at the lowest index of a name. With "id" at 1 and 4, index 4
  // is entered first, then 1 takes its place and points on to 4, so a walk meets 1, 4 and then -1,
  // in table order.
  for (std::size_t i = table->order.size(); i-- > 0;) {
    auto [at, added] = table->byName.try_emplace(table->names[i], static_cast<int>(i));
    if (!added) {
      table->nextSameName[i] = at->second;
      at->second = static_cast<int>(i);
    }
  }
  return *table;
}

// One member of a record filled from its dictionary entry; a failure is reported here.
bool ReadMember(const TypeInfo& type, const rt::MemberInfo& m, std::string_view name, bool property,
                const OVValue& entry, void* out, Failure& f) {
  // A member inherited from a base record is reached through the base's part of the object, so the
  // pointer is moved to the member's owner first.
  void* owner = type.UpcastTo(out, m.Owner());
  bool ok;
  if (void* field = m.FieldAddress(owner)) {
    ok = ReadValueImpl(m.Type(), name, entry, field, f);
  } else {
    // Without a field address the value is converted in a temporary, and the setter runs only if
    // the conversion succeeded.
    auto temp = m.Type().New();
    ok = ReadValueImpl(m.Type(), name, entry, temp.get(), f) && m.Write(owner, temp.get());
  }
  if (ok) return true;
  // Needed for a setter that refuses the value: the conversion had succeeded then, so nothing has
  // marked the failure yet.
  f.failed = true;
  AtMember(f, m);
  ReportFailure(f, Fmt(!property ? "classType = {0}, fieldName = {1}, fieldType = {2}"
                                 : "classType = {0}, propertyName = {1}, propertyType = {2}",
                       type.Name(), m.Name(), m.Type().Name()));
  return false;
}

// Fills a map by key, a list by the order of the entries, or a record by member name. Record
// members without an entry keep their value, and keys without a member are ignored. A failure
// leaves what was already stored in `out`, so ToObjectByDicWith drops the whole object in that
// case.
bool ToObjectByDicInto(const TypeInfo& type, const OVValue& value, void* out, Failure& f) {
  // Held for the whole call, because the record branch below keeps pointers to the dictionary's
  // entries.
  OVDictionaryPtr dict = value.AsDictionary();
  if (!dict) {
    Refuse(f, "the value is no dictionary", value);
    ReportFailure(f, Fmt("classType = {0}", type.Name()));
    return false;
  }
  switch (type.Kind()) {
    case TypeKind::Map: {
      const rt::MapOps& ops = *type.Map();
      const TypeInfo& keyType = *type.Key();
      const TypeInfo& valueType = *type.Element();
      // One key and one item serve all entries; insert must therefore be done with them before the
      // next entry is read.
      auto key = keyType.New();
      auto item = valueType.New();
      for (const auto& [text, entry] : *dict) {
        bool skip = false;
        bool ok = ParseKey(keyType, text, key.get(), f, skip);
        if (ok && !skip) {
          // The item still holds the entry before. A record entry sets only the members it names,
          // so old content has to be cleared first.
          ResetToNone(valueType, item.get());
          ok = ReadValueImpl(valueType, "dictionaryValue", entry, item.get(), f);
          // Different texts can give the same key: with double keys, "1" and "1.0" both parse to
          // 1, and the second is refused instead of replacing the first.
          if (ok && !ops.insert(out, key.get(), item.get())) {
            f.failed = true;
            f.text = Fmt("An item with the same key has already been added. Key: {0}", text);
            f.received = "a key given twice";
            ok = false;
          }
        }
        if (!ok) {
          f.path.push_back("[]");
          ReportFailure(f, Fmt("dictionaryKeyType = {0}, dictionaryValueType = {1}",
                               keyType.Name(), valueType.Name()));
          return false;
        }
      }
      return true;
    }
    // A dictionary met by a list gives up its keys: only the values are used, appended in the
    // dictionary's order.
    case TypeKind::List: {
      const rt::ListOps& ops = *type.List();
      const TypeInfo& element = *type.Element();
      auto item = element.New();
      for (const auto& [text, entry] : *dict) {
        ResetToNone(element, item.get());
        if (!ReadValueImpl(element, "listValue", entry, item.get(), f)) {
          f.path.push_back("[]");
          ReportFailure(f, Fmt("classType = {0}", type.Name()));
          return false;
        }
        ops.append(out, item.get());
      }
      return true;
    }
    case TypeKind::Record:
      break;
    default:
      Refuse(f, Fmt("Can't assign a dictionary to type {0}", type.Name()), value);
      ReportFailure(f, Fmt("classType = {0}", type.Name()));
      return false;
  }
  if (f.lookUpEachMember) {
    // Fields in table order, then properties with a setter.
    for (int pass = 0; pass < 2; pass++) {
      for (const rt::MemberInfo* m : type.Members()) {
        if (m->IsField() != (pass == 0) || !m->CanWrite()) continue;
        const OVValue* entry = dict->Find(m->Name());
        if (!entry) continue;
        if (!ReadMember(type, *m, m->Name(), pass == 1, *entry, out, f)) return false;
      }
    }
    return true;
  }
  // The same members in the same order, each met through the dictionary's own keys: one hash
  // per key present instead of a text made and hashed for every member of the type.
  MemberTable& table = MemberTableOf(type);
  const std::size_t count = table.order.size();
  // Types with up to 64 writable members need no allocation here; larger ones use the heap array,
  // which onHeap frees on each way out.
  const OVValue* onStack[64];
  std::unique_ptr<const OVValue*[]> onHeap;
  const OVValue** entries = onStack;
  if (count > std::size(onStack)) {
    onHeap = std::make_unique<const OVValue*[]>(count);
    entries = onHeap.get();
  }
  // Null marks a member without an entry. The array on the stack starts out uninitialised, so the
  // slots in use must be cleared.
  std::fill(entries, entries + count, nullptr);
  std::size_t place = 0;
  for (const auto& [key, entry] : *dict) {
    // `place` counts the keys from 0 in dictionary order, as Find expects. Following the chain
    // gives the entry to every member that shares the name, a base's as well as a derived
    // record's.
    for (int i = table.Find(key, place++); i >= 0; i = table.nextSameName[static_cast<std::size_t>(i)])
      entries[i] = &entry;
  }
  // Reading starts only after all keys are placed, since a nested record of the same type changes
  // the remembered keys of this table. Going by table order also makes all fields ready before the
  // first setter runs, whatever order the dictionary has.
  for (std::size_t i = 0; i < count; i++) {
    if (!entries[i]) continue;
    if (!ReadMember(type, *table.order[i], table.names[i], i >= table.firstProperty, *entries[i], out, f))
      return false;
  }
  return true;
}

// ---- Body dictionaries ----

OVValue ToTree(const TypeInfo& t, const void* v);

// Builds a dictionary of a record's fields, followed by the properties that can be both read and
// written. Values are converted through ToTree, so nested records become nested dictionaries.
OVDictionaryPtr RecordTree(const TypeInfo& t, const void* obj) {
  OVDictionaryPtr dict = MakeOVDictionary();
  for (int pass = 0; pass < 2; pass++) {
    for (const rt::MemberInfo* m : t.Members()) {
      if (pass == 0 ? !m->IsField() : !(m->IsProperty() && m->CanRead() && m->CanWrite())) {
        continue;
      }
      const void* owner = t.UpcastTo(obj, m->Owner());
      if (const void* field = m->FieldAddress(const_cast<void*>(owner))) {
        dict->Set(m->Name(), ToTree(m->Type(), field));
      } else {
        auto temp = m->Type().New();
        // A property whose getter fails is left out of the dictionary, and the rest of the record
        // is still converted.
        if (m->Read(owner, temp.get())) dict->Set(m->Name(), ToTree(m->Type(), temp.get()));
      }
    }
  }
  return dict;
}

// Dictionary keys must be text. An enum key becomes its number, not its name, and other kinds take
// the text of their tree value, so a bool key gives "True" or "False".
std::string KeyTreeText(const TypeInfo& k, const void* key) {
  if (k.Kind() == TypeKind::String) return *static_cast<const std::string*>(key);
  if (k.Kind() == TypeKind::Enum) return std::to_string(LitJsonDovrel::LoadEnumValue(k, key));
  OVValue v = ToTree(k, key);
  return ValueText(v);
}

// Builds the tree value for an object of any described type. Small integers widen to Int32,
// containers and records are converted recursively, and an empty nullable or pointer gives null.
OVValue ToTree(const TypeInfo& t, const void* v) {
  switch (t.Kind()) {
    case TypeKind::Bool: return OVValue(*static_cast<const bool*>(v));
    case TypeKind::Char: {
      std::string text;
      rt::AppendUtf8(text, *static_cast<const char16_t*>(v));
      return OVValue(text);
    }
    case TypeKind::SByte: return OVValue(int32_t{*static_cast<const int8_t*>(v)});
    case TypeKind::Byte: return OVValue(int32_t{*static_cast<const uint8_t*>(v)});
    case TypeKind::Int16: return OVValue(int32_t{*static_cast<const int16_t*>(v)});
    case TypeKind::UInt16: return OVValue(int32_t{*static_cast<const uint16_t*>(v)});
    case TypeKind::Int32: return OVValue(*static_cast<const int32_t*>(v));
    // The upper half of the uint32 range does not fit an int32: 4000000000 needs the 64-bit value.
    case TypeKind::UInt32: return OVValue(int64_t{*static_cast<const uint32_t*>(v)});
    case TypeKind::Int64: return OVValue(*static_cast<const int64_t*>(v));
    case TypeKind::UInt64: return OVValue(static_cast<int64_t>(*static_cast<const uint64_t*>(v)));
    case TypeKind::Float: return OVValue(*static_cast<const float*>(v));
    case TypeKind::Double: return OVValue(*static_cast<const double*>(v));
    case TypeKind::String: return OVValue(*static_cast<const std::string*>(v));
    case TypeKind::Enum: {
      int64_t n = LitJsonDovrel::LoadEnumValue(t, v);
      // The storage size of the enum decides the width: up to four bytes give an Int32 value,
      // larger enums an Int64.
      if (t.Size() <= 4) return OVValue(static_cast<int32_t>(n));
      return OVValue(n);
    }
    case TypeKind::Nullable: {
      const void* inner = t.Nullable()->get(v);
      return inner ? ToTree(*t.Element(), inner) : OVValue();
    }
    case TypeKind::Pointer: {
      rt::TypedRef target = t.Pointer()->dynamicTarget(v);
      // The type of the object really pointed to comes first, so the members of a derived record
      // are not lost. The declared element type is used only if no such target is given.
      if (target) return ToTree(*target.type, target.ptr);
      const void* raw = t.Pointer()->get(v);
      return raw ? ToTree(*t.Element(), raw) : OVValue();
    }
    case TypeKind::List: {
      OVListPtr list = MakeOVList();
      const rt::ListOps& ops = *t.List();
      std::size_t n = ops.size(v);
      list->reserve(n);
      auto temp = t.Element()->New();
      for (std::size_t i = 0; i < n; i++) {
        ops.get(v, i, temp.get());
        list->push_back(ToTree(*t.Element(), temp.get()));
      }
      return OVValue(list);
    }
    case TypeKind::Map: {
      OVDictionaryPtr dict = MakeOVDictionary();
      t.Map()->forEach(v, [&](const void* key, const void* item) {
        dict->Set(KeyTreeText(*t.Key(), key), ToTree(*t.Element(), item));
        return true;
      });
      return OVValue(dict);
    }
    case TypeKind::Record: return OVValue(RecordTree(t, v));
    case TypeKind::Opaque:
      if (&t == &TreeType()) return *static_cast<const OVValue*>(v);
      if (&t == &DateType()) {
        // Dates become text counted from TICKS_AT_EPOCH in units of 10000 ticks: 10,000,000 ticks
        // past it give "1000". The division drops any remainder.
        int64_t ticks = static_cast<const rt::DateTime*>(v)->Ticks();
        return OVValue(std::to_string((ticks - JsonMapper::TICKS_AT_EPOCH) / 10000));
      }
      return OVValue();
  }
  return OVValue();
}

// True only for a step to a wider or floating kind. An Int64 for an Int32 member or a Double for a
// Float member is not covered and goes through the strict conversion in LenientMember.
bool IsWiderNumber(const TypeInfo& field, const OVValue& v) {
  switch (v.Kind()) {
    case OVValueKind::Int32:
      return field.Kind() == TypeKind::Int64 || field.Kind() == TypeKind::Float ||
             field.Kind() == TypeKind::Double;
    case OVValueKind::Int64:
      return field.Kind() == TypeKind::Float || field.Kind() == TypeKind::Double;
    case OVValueKind::Float:
      return field.Kind() == TypeKind::Double;
    default:
      return false;
  }
}

// Call only after IsWiderNumber agreed: `v` must then be an Int32, Int64 or Float, and the last
// branch reads AsFloat without a test. A whole number above 2^53 can lose its last digits in a
// double: 9007199254740993 becomes 9007199254740992.
void StoreWidened(const TypeInfo& field, const OVValue& v, void* out) {
  double d = v.AsInt32()   ? *v.AsInt32()
             : v.AsInt64() ? static_cast<double>(*v.AsInt64())
                           : static_cast<double>(*v.AsFloat());
  switch (field.Kind()) {
    // Int32 is the only kind that IsWiderNumber accepts for an Int64 field, so AsInt32 has a value
    // here.
    case TypeKind::Int64: *static_cast<int64_t*>(out) = *v.AsInt32(); break;
    case TypeKind::Float:
      *static_cast<float*>(out) = v.AsInt64() ? static_cast<float>(*v.AsInt64())
                                              : static_cast<float>(d);
      break;
    default: *static_cast<double*>(out) = d; break;
  }
}

// One member of the lenient filling; error set on failure.
bool LenientMember(const TypeInfo& t, void* out, const OVValue& v, std::string& error) {
  if (v.IsNull()) {
    ResetToNone(t, out);
    return true;
  }
  if (IsValueType(t)) {
    if (IsWiderNumber(t, v)) {
      StoreWidened(t, v, out);
      return true;
    }
    // This Failure stays local: a plain value reports nothing itself, so only the text is passed
    // on and the caller does the logging.
    Failure f;
    if (ReadValueImpl(t, "", v, out, f)) return true;
    error = f.text;
    return false;
  }
  if (IsTextType(t)) {
    // A text member takes any value: 5 is stored as "5", true as "True", and a list or dictionary
    // as its JSON text.
    std::string text = (v.AsList() || v.AsDictionary()) ? TreeJson(v) : ValueText(v);
    if (t.Kind() == TypeKind::Nullable) {
      *static_cast<std::string*>(t.Nullable()->emplace(out)) = std::move(text);
    } else {
      *static_cast<std::string*>(out) = std::move(text);
    }
    return true;
  }
  if (&t == &TreeType()) {
    *static_cast<OVValue*>(out) = v;
    return true;
  }
  // Lists, maps, records and the like are filled from JSON text. A text value is taken to be that
  // JSON already; any other value is written out as JSON and read back.
  std::string text;
  if (const std::string* s = v.AsString()) {
    // An empty text means none here, as in the strict conversion, and is not handed to the parser.
    if (s->empty()) {
      ResetToNone(t, out);
      return true;
    }
    text = *s;
  } else {
    text = TreeJson(v);
  }
  return JsonMapper::ToObject(rt::TypedRef{out, &t}, text, &error);
}

}  // namespace

void QmNetFunction::SetErrorLog(LogSink sink) {
  std::lock_guard lock(GetSinks().mutex);
  GetSinks().errorLog = std::move(sink);
}
void QmNetFunction::SetCrashLog(LogSink sink) {
  std::lock_guard lock(GetSinks().mutex);
  GetSinks().crashLog = std::move(sink);
}
void QmNetFunction::SetCrashReporter(CrashReporter reporter) {
  std::lock_guard lock(GetSinks().mutex);
  GetSinks().reporter = std::move(reporter);
}

// The sink is copied under the lock and called after its release. The mutex is not recursive, so a
// sink that logs or sets a sink itself would otherwise block forever. Without a sink the text is
// dropped.
void QmNetFunction::LogError(const std::string& text) {
  LogSink sink;
  {
    std::lock_guard lock(GetSinks().mutex);
    sink = GetSinks().errorLog;
  }
  if (sink) sink(text);
}
void QmNetFunction::CrashLog(const std::string& text) {
  LogSink sink;
  {
    std::lock_guard lock(GetSinks().mutex);
    sink = GetSinks().crashLog;
  }
  if (sink) sink(text);
}
// Passes name and reason on separately and, as with LogError, calls the reporter outside the lock.
void QmNetFunction::CrashReport(const std::string& name, const std::string& reason) {
  CrashReporter reporter;
  {
    std::lock_guard lock(GetSinks().mutex);
    reporter = GetSinks().reporter;
  }
  if (reporter) reporter(name, reason);
}

// Lets the mapper store an Int token in an int64 member. Every such value fits, so the importer
// has no failure to report.
void QmNetFunction::RegisterIntToLongImporter() {
  JsonMapper::RegisterImporter(JsonToken::Int, rt::TypeOf<int64_t>(),
                               [](const JsonScalar& in, void* out, std::string&) {
                                 *static_cast<int64_t*>(out) = in.integer;
                                 return true;
                               });
}

void QmNetFunction::InitLitJson() {
  static std::once_flag once;
  // Runs once even if several threads arrive together; the others wait until it is done. The body
  // must not reach InitLitJson again, as call_once would then wait for itself.
  std::call_once(once, [] {
    JsonMapper::logFunc = [](const std::string&) {};  // ordinary mapper lines print nothing
    // Critical lines of the mapper go to the crash reporter, so they are lost if none has been
    // set.
    JsonMapper::logCriticalFunc = [](const std::string& text) {
      CrashReport("LitJson Critical", text);
    };
    RegisterIntToLongImporter();
    // Lets a double member take a single-precision number, which widens without loss.
    JsonMapper::RegisterImporter(JsonToken::Single, rt::TypeOf<double>(),
                                 [](const JsonScalar& in, void* out, std::string&) {
                                   *static_cast<double*>(out) = in.real;
                                   return true;
                                 });
  });
}

// Gives null for a missing object and for anything but a record, so callers have to test the
// result.
OVDictionaryPtr QmNetFunction::MakeChildObjectDic(rt::ConstRef src) {
  if (!src || !src.type->IsRecord()) return nullptr;
  return RecordTree(*src.type, src.ptr);
}

namespace {

// Makes a new instance of `type` and fills it. The caller gets either the completely mapped object
// or an empty Boxed, not a half-filled one; `why` is optional and is written only on failure.
rt::Boxed ToObjectByDicWith(const rt::TypeInfo& type, const OVValue& value, std::string* why,
                            bool lookUpEachMember) {
  rt::Boxed boxed = rt::CreateInstance(type);
  if (!boxed) {
    if (why) *why = type.Name() + " cannot be made";
    return {};
  }
  Failure f;
  f.lookUpEachMember = lookUpEachMember;
  if (!ToObjectByDicInto(type, value, boxed.object.get(), f)) {
    if (why) *why = Why(type, f);
    return {};
  }
  return boxed;
}

}  // namespace

rt::Boxed QmNetFunction::ToObjectByDic(const rt::TypeInfo& type, const OVValue& value, std::string* why) {
  return ToObjectByDicWith(type, value, why, false);
}

// Entry to the reference walk, for comparing its results with those of ToObjectByDic.
rt::Boxed ToObjectByDicLookingUpEachMember(const rt::TypeInfo& type, const OVValue& value,
                                           std::string* why) {
  return ToObjectByDicWith(type, value, why, true);
}

// Maps the text into a throwaway object just to learn where it fails. A text that does map gives a
// sentence saying so, which means the result is never an empty sign of success.
std::string QmNetFunction::WhyNotMapped(const rt::TypeInfo& type, std::string_view text) {
  InitLitJson();
  rt::Boxed boxed = rt::CreateInstance(type);
  if (!boxed) return type.Name() + " cannot be made";
  std::string where;
  if (JsonMapper::ToObject(boxed.AsRef(), text, nullptr, &where)) return type.Name() + ": the text maps";
  return where;
}

bool QmNetFunction::ReadValueByObject(const rt::TypeInfo& type, std::string_view valueName,
                                      const OVValue& value, void* out) {
  Failure f;
  if (ReadValueImpl(type, valueName, value, out, f)) return true;
  // No enclosing record is known here, so `type` stands for both the class and the field. A
  // failure inside a nested record has already been reported with its own member, and this call
  // then does nothing.
  ReportFailure(f, Fmt("classType = {0}, fieldName = {1}, fieldType = {2}", type.Name(),
                       valueName, type.Name()));
  return false;
}

// Fills an existing record. Members without an entry keep their value, and the first failure stops
// the work with the members before it already changed. A missing target or one that is no record
// gives false without setting `why`.
bool QmNetFunction::ToObject(rt::TypedRef out, const OVDictionary& dictionary, std::string* why) {
  if (!out || !out.type->IsRecord()) return false;
  InitLitJson();
  const TypeInfo& type = *out.type;
  for (int pass = 0; pass < 2; pass++) {
    for (const rt::MemberInfo* m : type.Members()) {
      if (m->IsField() != (pass == 0) || !m->CanWrite()) continue;
      const OVValue* entry = dictionary.Find(m->Name());
      if (!entry) continue;
      void* owner = type.UpcastTo(out.ptr, m->Owner());
      std::string error;
      bool ok;
      if (void* field = m->FieldAddress(owner)) {
        ok = LenientMember(m->Type(), field, *entry, error);
      } else {
        auto temp = m->Type().New();
        // The setter runs only after a successful conversion; if it refuses, the member fails with
        // an empty error text.
        ok = LenientMember(m->Type(), temp.get(), *entry, error) && m->Write(owner, temp.get());
      }
      if (!ok) {
        LogError(Fmt("QmNetFunction.ToObject<T>(Dictionary<string, object>) Exception [ classType "
                     "= {0}, ex = {1}]",
                     type.Name(), error));
        // Unlike the logged line, this names the member and the kind of value received, not the
        // conversion's own text.
        if (why)
          *why = Fmt("{0}.{1} ({2}): received {3}", type.Name(), m->Name(), m->Type().Name(),
                     KindText(*entry));
        return false;
      }
    }
  }
  return true;
}

// The setup comes first so that the mapper's hooks and importers are in place, whichever function
// a caller uses first.
std::optional<std::string> QmNetFunction::ToJson(rt::ConstRef obj, std::string* error) {
  InitLitJson();
  return JsonMapper::ToJson(obj, error);
}

rt::Boxed QmNetFunction::ToObject(const rt::TypeInfo& type, std::string_view text,
                                  std::string* error) {
  InitLitJson();
  return JsonMapper::ToObject(type, text, error);
}

int QmNetFunction::CopyTo(rt::TypedRef dest, rt::ConstRef src) { return rt::CopyMembersByName(dest, src); }

// The pointers refer to the type's own member descriptions: callers must not delete them. The
// order is that of Members().
std::vector<const rt::MemberInfo*> QmNetFunction::GetFields(const rt::TypeInfo& type) {
  std::vector<const rt::MemberInfo*> out;
  for (const rt::MemberInfo* m : type.Members()) {
    if (m->IsField()) out.push_back(m);
  }
  return out;
}

std::vector<const rt::MemberInfo*> QmNetFunction::GetProperties(const rt::TypeInfo& type) {
  std::vector<const rt::MemberInfo*> out;
  for (const rt::MemberInfo* m : type.Members()) {
    if (m->IsProperty()) out.push_back(m);
  }
  return out;
}

const rt::MemberInfo* QmNetFunction::GetField(const rt::TypeInfo& type, std::string_view name) {
  return type.FindField(name);
}

const rt::MemberInfo* QmNetFunction::GetProperty(const rt::TypeInfo& type, std::string_view name) {
  return type.FindProperty(name);
}

// Ignores all its texts and contacts nothing: it reports success and sets `notification` to false.
bool QmNetFunction::RegisterDevice(const std::string&, const std::string&, const std::string&,
                                   const std::string&, const std::string&, const std::string&,
                                   bool& notification) {
  notification = false;
  return true;
}

// Ignores both texts and refuses every call with result code 401.
bool QmNetFunction::CheckAuth(const std::string&, const std::string&, int& resultCode) {
  resultCode = 401;
  return false;
}

}  // namespace Quenmar::Network
