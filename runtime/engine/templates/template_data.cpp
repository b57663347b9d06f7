/*
 * Turns a JSON description of an object tree into a flat, reusable list of node plans, and builds
 * live objects from that list. Compile converts plain values and assets into typed boxes and
 * queues object references by path; once the whole tree is read, the paths become node indices and
 * the registered checks run. A nested template comes from the resolver, and its finished nodes are
 * copied into the outer list. Instantiate creates the objects with their values in one pass and
 * sets references in a second. Compiles share one stack and one error text, so they belong on the
 * main thread.
 */
#include "runtime/engine/templates/template_data.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <map>
#include <optional>

#include "runtime/base/members_value.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/layers.h"
#include "runtime/engine/log.h"
#include "runtime/engine/templates/asset_refs.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/templates/template_checks.h"

namespace rt {

void RegisterEngineComponents();  // engine_components.cpp

using Json = nlohmann::json;

namespace {

// A reference to set once every object exists: the field (or an element of a list field) of a
// component, pointed at the node `target`.
struct RefSet {
  // Members are matched by this pointer, both when an override replaces a reference and when a
  // check looks for the references of a value.
  const MemberInfo* member;
  int listIndex;  // -1: the field itself
  // Counts within the template that owns the plan, so it has to be shifted when the nodes are
  // copied into an outer template.
  int target;     // node index
  // A member of the record held there (the field, or its list element), or null for the place
  // itself.
  const MemberInfo* inner = nullptr;
};

struct ValueSet {
  const MemberInfo* member;
  // Converted once at compile time and read again by each Instantiate, so making an object parses
  // no JSON.
  Boxed value;
};

struct ComponentPlan {
  const ComponentType* type = nullptr;
  bool enabled = true;
  std::vector<ValueSet> values;
  // Filled by ResolveRefs, not while the component is read; until then its references wait in the
  // compiler's own list.
  std::vector<RefSet> refs;
};

}  // namespace

struct TemplateData::Node {
  std::string name;
  // Index of the parent in the node list, or -1 for the root. A parent is pushed before its
  // children, so this is smaller than the node's own index, and Instantiate relies on that to find
  // the parent object already made.
  int parent = -1;
  int layer = 0;
  std::string tag = "Untagged";
  // For the root this is applied as the very last step of Instantiate; for other nodes as soon as
  // they have a parent.
  bool active = true;
  Vector3 position;
  Quaternion rotation = Quaternion::Identity();
  Vector3 scale = Vector3::One();
  std::vector<ComponentPlan> components;
};

// The constructor and destructor are defined here because Node is complete only in this file, and
// building or destroying the node list needs the full type.
TemplateData::TemplateData() = default;
TemplateData::~TemplateData() = default;
int TemplateData::ObjectCount() const { return static_cast<int>(nodes_.size()); }

// Looks only at the first character that is not JSON whitespace and does not parse: "  {" gives
// true, "[1]" gives false, and empty or blank text gives false. Text that passes may still fail to
// compile.
bool TemplateData::IsDataText(std::string_view text) {
  for (char c : text) {
    if (c == ' ' || c == '\n' || c == '\r' || c == '\t') continue;
    return c == '{';
  }
  return false;
}

namespace {

// Nested compiles in progress (a cycle check). Main thread only, as every asset load.
std::vector<std::string>& CompileStack() {
  static std::vector<std::string> stack;
  return stack;
}

std::string& LastErrorText() {
  static std::string text;
  return text;
}

// A reference as read, before its path is looked up. The node and the component are kept as
// indices because both vectors grow while reading, which would leave pointers dangling.
struct PendingRef {
  int node;
  size_t component;
  const MemberInfo* member;
  int listIndex;
  std::string path;
  std::string where;  // object path and field, for the error
  const MemberInfo* inner = nullptr;
};

bool IsRefValue(const Json& j) { return j.is_object() && j.contains("ref") && j["ref"].is_string(); }

// Reads exactly n numbers, or exactly alt of them when alt is not 0, so out needs room for the
// larger count. With the shorter form the remaining entries keep what the caller put there. On
// failure some entries may already be overwritten, so callers must not use them.
bool ReadFloats(const Json& j, float* out, size_t n, size_t alt = 0) {
  if (!j.is_array() || (j.size() != n && (alt == 0 || j.size() != alt))) return false;
  for (size_t i = 0; i < j.size(); ++i) {
    if (!j[i].is_number()) return false;
    out[i] = j[i].get<float>();
  }
  return true;
}

// Each pair of digits is one channel: "#FF8000" gives 255, 128 and 0, that is 1, about 0.502 and
// 0. Seven characters hold three pairs, so alpha keeps its starting 1; nine hold four. On a bad
// digit out is left untouched.
bool ParseHexColor(const std::string& s, Color& out) {
  if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
  auto digit = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  float v[4] = {0, 0, 0, 1};
  for (size_t b = 0; b < (s.size() - 1) / 2; ++b) {
    int hi = digit(s[1 + 2 * b]), lo = digit(s[2 + 2 * b]);
    if (hi < 0 || lo < 0) return false;
    v[b] = static_cast<float>(hi * 16 + lo) / 255.f;
  }
  out = Color(v[0], v[1], v[2], v[3]);
  return true;
}

// Where a value being read sits, for the warnings of asset references, and what the template
// keeps of the assets it got.
struct AssetScope {
  // Borrowed, like keep below: a scope must not outlive the compiler that it points into.
  const std::string* file = nullptr;
  std::string where;  // object path
  std::string field;  // component, field and the place inside it
  std::vector<std::shared_ptr<Object>>* keep = nullptr;
};

// Grows scope->field by `part` while a nested value is read.
class FieldPart {
 public:
  // Remembers the old length, so the destructor can cut the text back on every way out, early
  // error returns included. Reading element 2 of "Shop.Items" makes it "Shop.Items[2]", a member
  // inside adds ".Icon", and both are removed in reverse order. A null scope makes the object do
  // nothing.
  FieldPart(AssetScope* scope, const std::string& part) : scope_(scope) {
    if (scope_) {
      size_ = scope_->field.size();
      scope_->field += part;
    }
  }
  ~FieldPart() {
    if (scope_) scope_->field.resize(size_);
  }
  FieldPart(const FieldPart&) = delete;
  FieldPart& operator=(const FieldPart&) = delete;

 private:
  AssetScope* scope_;
  size_t size_ = 0;
};

// Writes a JSON value into the typed place `out`; false with the reason in *why.
bool Convert(const Json& j, TypedRef out, std::string* why, AssetScope* scope);

// Any key besides "asset" and a text "bundle" makes the value invalid, so a misspelt "bundel"
// fails the compile instead of being dropped unnoticed.
bool IsAssetValue(const Json& j) {
  if (!j.is_object() || !j.contains("asset") || !j["asset"].is_string()) return false;
  for (auto it = j.begin(); it != j.end(); ++it)
    if (it.key() != "asset" && !(it.key() == "bundle" && it.value().is_string())) return false;
  return true;
}

// An asset by name: asked of the client's resolver now, kept by the template. What cannot be
// had leaves the field empty with a warning; only a value of the wrong shape fails the load.
bool ConvertAsset(const Json& j, TypedRef out, const AssetMemberOps& ops, std::string* why, AssetScope* scope) {
  // Emptied before anything else, so a null, a failed lookup and an asset of the wrong kind all
  // end with an empty field.
  ops.assign(out.ptr, nullptr);
  if (j.is_null()) return true;
  if (!IsAssetValue(j)) {
    *why = std::string("expected {\"asset\": \"name\", \"bundle\": \"name\"} or null (a ") + ops.kind + ")";
    return false;
  }
  const std::string name = j["asset"].get<std::string>();
  const std::string bundle = j.value("bundle", std::string());
  const std::string file = scope && scope->file ? *scope->file : std::string();
  std::shared_ptr<Object> got = ResolveTemplateAsset({ops.kind, name, bundle, file});
  const std::string named = "\"" + name + "\"" + (bundle.empty() ? "" : " of bundle \"" + bundle + "\"");
  // Returns true on purpose: the caller hands that on as success, so the compile continues with
  // the field empty.
  auto warn = [&](const std::string& what) {
    Debug::LogWarning("Template " + file + ": object \"" + (scope ? scope->where : "") + "\": " +
                      (scope ? scope->field : "") + ": " + what + "; left empty");
    return true;
  };
  if (!got) return warn(std::string("no ") + ops.kind + " " + named);
  // Tested before assign, since the resolver returns a plain Object that may be of another kind
  // than the one asked for.
  if (!ops.accepts(got.get())) return warn(named + " is not a " + ops.kind);
  ops.assign(out.ptr, got);
  // The shared pointer goes into the template's own asset list, which keeps the asset alive as
  // long as the template lives, even while no object has been made from it.
  if (scope && scope->keep) scope->keep->push_back(std::move(got));
  return true;
}

// Writes the engine's small math types, each from a fixed JSON shape. An Opaque type that is not
// in this chain is refused by the last branch.
bool ConvertOpaque(const Json& j, TypedRef out, std::string* why) {
  const TypeInfo* t = out.type;
  // Large enough for the longest shape. ReadFloats fills the front part, and the branches that
  // accept a shorter list choose by j.size() what to do about the rest.
  float f[4] = {0, 0, 0, 1};
  auto shape = [&](const char* s) {
    *why = std::string("expected ") + s;
    return false;
  };
  if (t == &TypeOf<Vector2>()) {
    if (!ReadFloats(j, f, 2)) return shape("[x, y]");
    *static_cast<Vector2*>(out.ptr) = {f[0], f[1]};
  } else if (t == &TypeOf<Vector3>()) {
    // A pair is accepted as well, for flat positions: [3, 4] becomes (3, 4, 0).
    if (!ReadFloats(j, f, 3, 2)) return shape("[x, y, z]");
    *static_cast<Vector3*>(out.ptr) = {f[0], f[1], j.size() == 3 ? f[2] : 0};
  } else if (t == &TypeOf<Vector4>()) {
    if (!ReadFloats(j, f, 4)) return shape("[x, y, z, w]");
    *static_cast<Vector4*>(out.ptr) = {f[0], f[1], f[2], f[3]};
  } else if (t == &TypeOf<Quaternion>()) {
    // The length decides the meaning: three numbers are Euler angles, four are the quaternion
    // itself. The latter is normalised, so hand-written components need not have length 1.
    if (!ReadFloats(j, f, 4, 3)) return shape("[x, y, z, w] or Euler [x, y, z]");
    *static_cast<Quaternion*>(out.ptr) =
        j.size() == 3 ? Quaternion::Euler(f[0], f[1], f[2]) : Quaternion(f[0], f[1], f[2], f[3]).Normalized();
  } else if (t == &TypeOf<Color>()) {
    Color c;
    if (j.is_string()) {
      if (!ParseHexColor(j.get<std::string>(), c)) return shape("\"#RRGGBB\" or \"#RRGGBBAA\"");
    } else {
      // Without a fourth number alpha is 1, so [1, 0, 0] is an opaque red.
      if (!ReadFloats(j, f, 4, 3)) return shape("[r, g, b, a]");
      c = Color(f[0], f[1], f[2], j.size() == 4 ? f[3] : 1);
    }
    *static_cast<Color*>(out.ptr) = c;
  } else if (t == &TypeOf<Color32>()) {
    if (!ReadFloats(j, f, 4)) return shape("[r, g, b, a] of 0..255");
    // Clamping comes before the cast because converting a float outside the range of uint8_t is
    // undefined behaviour. 300 becomes 255, -5 becomes 0, and 127.9 is cut to 127.
    auto b = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.f, 255.f)); };
    *static_cast<Color32*>(out.ptr) = Color32(b(f[0]), b(f[1]), b(f[2]), b(f[3]));
  } else if (t == &TypeOf<Rect>()) {
    if (!ReadFloats(j, f, 4)) return shape("[x, y, width, height]");
    *static_cast<Rect*>(out.ptr) = Rect(f[0], f[1], f[2], f[3]);
  } else if (t == &TypeOf<Bounds>()) {
    float c[3], s[3];
    if (!j.is_object() || !j.contains("center") || !j.contains("size") ||
        !ReadFloats(j["center"], c, 3) || !ReadFloats(j["size"], s, 3))
      return shape("{\"center\": [x, y, z], \"size\": [x, y, z]}");
    *static_cast<Bounds*>(out.ptr) = Bounds({c[0], c[1], c[2]}, {s[0], s[1], s[2]});
  } else {
    *why = "values of type " + t->Name() + " cannot be written in a template";
    return false;
  }
  return true;
}

// Sets only the members the JSON names; the others keep what out already holds. The first unknown
// or read-only name stops the read, and the reason grows on the way out, so an inner failure reads
// "outer: inner: reason".
bool ConvertRecord(const Json& j, TypedRef out, std::string* why, AssetScope* scope) {
  if (!j.is_object()) {
    *why = "expected an object of " + out.type->Name();
    return false;
  }
  for (auto it = j.begin(); it != j.end(); ++it) {
    const MemberInfo* m = out.type->FindMember(it.key());
    if (!m || !m->CanWrite()) {
      *why = "unknown field \"" + it.key() + "\" of " + out.type->Name();
      return false;
    }
    // A reference inside a record is set once the objects exist (see ReadComponent).
    if (!FindAssetMemberOps(m->Type()) && FindRefMemberOps(m->Type())) {
      // Only the shape is checked here. AddInnerRefs goes over the same JSON afterwards and queues
      // the reference.
      if (it.value().is_null() || IsRefValue(it.value())) continue;
      *why = it.key() + ": expected {\"ref\": \"path\"} or null";
      return false;
    }
    // The value is built apart and stored with SetMember, so a member that is a property is
    // written through its setter just as a field is written directly.
    Boxed v = CreateInstance(m->Type());
    std::string inner;
    FieldPart part(scope, "." + it.key());
    if (!v || !Convert(it.value(), v.AsRef(), &inner, scope)) {
      *why = it.key() + ": " + inner;
      return false;
    }
    SetMember(out, *m, v.AsRef());
  }
  return true;
}

bool Convert(const Json& j, TypedRef out, std::string* why, AssetScope* scope) {
  const TypeInfo& t = *out.type;
  // Asked before the switch, because an asset is recognised by its registered type and has a JSON
  // form of its own, whatever kind that type reports.
  if (const AssetMemberOps* asset = FindAssetMemberOps(t)) return ConvertAsset(j, out, *asset, why, scope);
  switch (t.Kind()) {
    case TypeKind::Enum:
      // An enum may be written by name or as a number. A name has to match a declared member
      // exactly; anything that is not a string falls through to the scalar path.
      if (j.is_string()) {
        const std::string name = j.get<std::string>();
        for (const EnumMember& m : t.Enum()->DeclaredMembers()) {
          if (name == m.name) return WriteValue(out, Value::FromEnum(m.value, t));
        }
        *why = "unknown name \"" + name + "\" of " + t.Enum()->Name();
        return false;
      }
      [[fallthrough]];
    case TypeKind::Bool:
    case TypeKind::Char:
    case TypeKind::SByte:
    case TypeKind::Byte:
    case TypeKind::Int16:
    case TypeKind::UInt16:
    case TypeKind::Int32:
    case TypeKind::UInt32:
    case TypeKind::Int64:
    case TypeKind::UInt64:
    case TypeKind::Float:
    case TypeKind::Double:
    case TypeKind::String: {
      Value v;
      // The unsigned test has to come before the integer one: nlohmann's is_number_integer is also
      // true for unsigned numbers, and reading one above the int64_t maximum that way would not
      // keep its value.
      if (j.is_boolean()) v = j.get<bool>();
      else if (j.is_number_unsigned()) v = j.get<uint64_t>();
      else if (j.is_number_integer()) v = j.get<int64_t>();
      else if (j.is_number_float()) v = j.get<double>();
      else if (j.is_string()) v = j.get<std::string>();
      // JSON fractions are read as double. For a float target the number is narrowed here, so
      // WriteValue receives the type it has to store.
      if (j.is_number_float() && t.Kind() == TypeKind::Float) v = static_cast<float>(j.get<double>());
      if (!WriteValue(out, v)) {
        *why = "a " + t.Name() + " cannot hold " + j.dump();
        return false;
      }
      return true;
    }
    case TypeKind::Record:
      return ConvertRecord(j, out, why, scope);
    case TypeKind::Nullable:
      if (j.is_null()) {
        t.Nullable()->reset(out.ptr);
        return true;
      }
      // emplace makes the inner value first and the JSON is then read straight into it, so a
      // nullable takes the same JSON as its element type, plus null.
      return Convert(j, {t.Nullable()->emplace(out.ptr), t.Element()}, why, scope);
    case TypeKind::Pointer:
      if (j.is_null()) {
        t.Pointer()->reset(out.ptr);
        return true;
      }
      // Only pointers to records can be written; for others the break leads to the common error
      // below the switch.
      if (!t.Element()->IsRecord()) break;
      return Convert(j, {t.Pointer()->emplace(out.ptr), t.Element()}, why, scope);
    case TypeKind::List: {
      if (!j.is_array()) {
        *why = "expected a list";
        return false;
      }
      const ListOps* ops = t.List();
      // A list in a template replaces the default contents and does not add to them.
      ops->clear(out.ptr);
      for (size_t i = 0; i < j.size(); ++i) {
        Boxed e = CreateInstance(*t.Element());
        std::string inner;
        if (!e) break;
        // References are set once the objects exist (see ReadComponent).
        bool reference = !FindAssetMemberOps(*t.Element()) && FindRefMemberOps(*t.Element()) &&
                         j[i].is_object() && j[i].contains("ref");
        if (!reference) {
          FieldPart part(scope, "[" + std::to_string(i) + "]");
          if (!Convert(j[i], e.AsRef(), &inner, scope)) {
            *why = "[" + std::to_string(i) + "]: " + inner;
            return false;
          }
        }
        // A reference element is appended too, as an empty placeholder. That keeps list positions
        // equal to JSON positions: in a list of two references the slots 0 and 1 exist when
        // Instantiate fills them by index.
        ops->append(out.ptr, e.object.get());
      }
      return true;
    }
    case TypeKind::Opaque:
      return ConvertOpaque(j, out, why);
    case TypeKind::Map:
      break;
  }
  *why = "values of type " + t.Name() + " cannot be written in a template";
  return false;
}

}  // namespace

// Working state of one compile. Reading appends to nodes and paths together, so the two stay
// parallel, and queues references in refs; ResolveRefs and RunChecks then work on the finished
// tree. The first failure ends the compile with its text in error.
struct TemplateCompiler {
  std::string file;
  // May point at an empty function; nested templates are then reported as not found.
  const TemplateResolver* nested;
  std::vector<TemplateData::Node>* nodes;
  std::vector<std::string> paths;  // object path of each node, from the root ("" for it)
  std::vector<PendingRef> refs;
  std::string error;
  std::vector<std::shared_ptr<Object>>* assets = nullptr;  // what the asset references got

  // Returns false so that a caller can record the error and leave in one statement.
  bool Fail(const std::string& where, const std::string& what) {
    error = "template " + file + ": object \"" + where + "\": " + what;
    return false;
  }

  // The root adds nothing to a path. Under a root "Tank", the child "Turret" has the path "Turret"
  // and its child "Gun" has "Turret/Gun", so paths do not depend on what the root is called.
  static std::string Join(const std::string& parent, const std::string& name, bool isRoot) {
    if (isRoot) return "";
    return parent.empty() ? name : parent + "/" + name;
  }

  // Touches only what the JSON mentions. This lets the same function serve a new node, where the
  // defaults remain, and a nested root, where the values from the nested template remain.
  bool ReadPlacement(const Json& j, TemplateData::Node& n, const std::string& where) {
    float f[4];
    if (j.contains("position")) {
      if (!ReadFloats(j["position"], f, 3)) return Fail(where, "position: expected [x, y, z]");
      n.position = {f[0], f[1], f[2]};
    }
    if (j.contains("rotation")) {
      // f has no starting values, but the length picks a branch below that reads only the entries
      // just filled.
      if (!ReadFloats(j["rotation"], f, 3, 4)) return Fail(where, "rotation: expected Euler [x, y, z] or [x, y, z, w]");
      n.rotation = j["rotation"].size() == 3 ? Quaternion::Euler(f[0], f[1], f[2])
                                              : Quaternion(f[0], f[1], f[2], f[3]).Normalized();
    }
    if (j.contains("scale")) {
      if (!ReadFloats(j["scale"], f, 3)) return Fail(where, "scale: expected [x, y, z]");
      n.scale = {f[0], f[1], f[2]};
    }
    if (j.contains("active")) {
      if (!j["active"].is_boolean()) return Fail(where, "active: expected true or false");
      n.active = j["active"].get<bool>();
    }
    if (j.contains("layer")) {
      const Json& l = j["layer"];
      int layer = l.is_string() ? LayerMask::NameToLayer(l.get<std::string>())
                                : l.is_number_integer() ? l.get<int>() : -1;
      // A layer that is neither a text nor an integer arrives as -1 and is refused here together
      // with numbers out of range.
      if (layer < 0 || layer >= LayerMask::kLayerCount)
        return Fail(where, "unknown layer " + l.dump());
      n.layer = layer;
    }
    if (j.contains("tag")) {
      if (!j["tag"].is_string()) return Fail(where, "tag: expected a text");
      n.tag = j["tag"].get<std::string>();
    }
    return true;
  }

  // Reads one component and appends its plan to the node. Object references go to refs, the rest
  // is converted into plan.values. An unknown type, key or field fails the compile, so a typing
  // error shows when the template loads.
  bool ReadComponent(const Json& j, int node, const std::string& where) {
    if (!j.is_object() || !j.contains("type") || !j["type"].is_string())
      return Fail(where, "a component needs a \"type\"");
    std::string typeName = j["type"].get<std::string>();
    const ComponentType* type = FindComponentType(typeName);
    if (!type) return Fail(where, "unknown component \"" + typeName + "\"");
    for (auto it = j.begin(); it != j.end(); ++it)
      if (it.key() != "type" && it.key() != "enabled" && it.key() != "fields")
        return Fail(where, typeName + ": unknown key \"" + it.key() + "\"");
    ComponentPlan plan;
    plan.type = type;
    if (j.contains("enabled")) {
      if (!j["enabled"].is_boolean()) return Fail(where, typeName + ".enabled: expected true or false");
      plan.enabled = j["enabled"].get<bool>();
    }
    // The position the plan will have after the push_back at the end. References queued in the
    // loop need it before the plan is in the list.
    size_t index = (*nodes)[node].components.size();
    if (j.contains("fields")) {
      const Json& fields = j["fields"];
      if (!fields.is_object()) return Fail(where, typeName + ".fields: expected an object");
      for (auto it = fields.begin(); it != fields.end(); ++it) {
        const std::string& field = it.key();
        const MemberInfo* m = type->type->FindMember(field);
        if (!m || !m->CanWrite()) return Fail(where, "unknown field \"" + field + "\" of " + typeName);
        const Json& v = it.value();
        std::string fieldWhere = typeName + "." + field;
        const bool asset = FindAssetMemberOps(m->Type()) != nullptr;
        if (!asset && FindRefMemberOps(m->Type())) {
          if (!v.is_null() && (!v.is_object() || !v.contains("ref") || !v["ref"].is_string()))
            return Fail(where, fieldWhere + ": expected {\"ref\": \"path\"} or null");
          // A null queues nothing, and no value is stored for the member either.
          if (!v.is_null())
            refs.push_back({node, index, m, -1, v["ref"].get<std::string>(), fieldWhere});
          continue;
        }
        Boxed value = CreateInstance(m->Type());
        std::string why;
        AssetScope scope{&file, where, fieldWhere, assets};
        if (!value || !Convert(v, value.AsRef(), &why, &scope)) return Fail(where, fieldWhere + ": " + why);
        // References held in a list field: set per element once the objects exist.
        if (m->Type().Kind() == TypeKind::List && FindRefMemberOps(*m->Type().Element()) &&
            !FindAssetMemberOps(*m->Type().Element())) {
          // Elements are filled in place through the field's address, which a getter and setter
          // pair cannot offer.
          if (!m->IsField()) return Fail(where, fieldWhere + ": references in a list must be a field");
          // v is known to be an array here, since Convert accepted it for a list type, and i is
          // also the element's place in the converted list.
          for (size_t i = 0; i < v.size(); ++i) {
            const Json& e = v[i];
            if (!e.is_object() || !e.contains("ref") || !e["ref"].is_string())
              return Fail(where, fieldWhere + "[" + std::to_string(i) + "]: expected {\"ref\": \"path\"}");
            refs.push_back({node, index, m, static_cast<int>(i), e["ref"].get<std::string>(), fieldWhere});
          }
        }
        // References inside records: of a record field, or of each record of a list field.
        if (!AddInnerRefs(node, index, m, v, fieldWhere, where)) return false;
        plan.values.push_back({m, std::move(value)});
      }
    }
    (*nodes)[node].components.push_back(std::move(plan));
    return true;
  }

  // The component just read onto the node `at` (a nested root) folds into the first earlier
  // component of its type there: its values replace the ones of the same members, its
  // references join.
  bool MergeOverride(int at) {
    std::vector<ComponentPlan>& list = (*nodes)[at].components;
    // The component just read is the last in the list, so the search covers the ones before it.
    size_t added = list.size() - 1;
    for (size_t k = 0; k < added; ++k) {
      if (list[k].type != list[added].type) continue;
      ComponentPlan& into = list[k];
      ComponentPlan& from = list[added];
      into.enabled = from.enabled;
      for (ValueSet& v : from.values) {
        // The old value is removed and not just followed by the new one, so a setter runs once per
        // member when instantiating and checks do not see a replaced value.
        std::erase_if(into.values, [&](const ValueSet& old) { return old.member == v.member; });
        into.values.push_back(std::move(v));
      }
      // References of the override still wait in refs under the index that is about to disappear.
      // If the nested root has components 0 and 1, the override was read as 2; when it folds into
      // 1, its references move from 2 to 1.
      for (PendingRef& r : refs) {
        if (r.node != at || r.component != added) continue;
        std::erase_if(into.refs, [&](const RefSet& old) { return old.member == r.member; });
        r.component = k;
      }
      // Must come last, because from refers to this element and the loops above still read the
      // index.
      list.pop_back();
      return true;
    }
    return true;  // a component the nested root did not have: added
  }

  // Reads the node j below `parent` (-1 for the root); false with `error` set.
  bool ReadNode(const Json& j, int parent) {
    // Only the outermost call passes a negative parent, so one compile has one root, at index 0.
    bool isRoot = parent < 0;
    std::string parentPath = isRoot ? "" : paths[parent];
    if (!j.is_object()) return Fail(parentPath, "an object must be a JSON object");
    static const char* const kKeys[] = {"name", "active", "layer", "tag", "position", "rotation",
                                        "scale", "components", "children", "template"};
    for (auto it = j.begin(); it != j.end(); ++it) {
      if (std::find_if(std::begin(kKeys), std::end(kKeys),
                       [&](const char* k) { return it.key() == k; }) == std::end(kKeys))
        return Fail(j.value("name", parentPath), "unknown key \"" + it.key() + "\"");
    }
    if (j.contains("name") && !j["name"].is_string()) return Fail(parentPath, "name: expected a text");

    if (j.contains("template")) {
      if (!j["template"].is_string()) return Fail(parentPath, "template: expected a path");
      std::string path = j["template"].get<std::string>();
      std::string why;
      // The resolver may itself start a compile of the inner file; the compile stack then catches
      // a file that nests itself by way of others.
      std::shared_ptr<const TemplateData> inner = (*nested) ? (*nested)(path, &why) : nullptr;
      std::string where = Join(parentPath, j.value("name", path), isRoot);
      if (!inner) return Fail(where, "nested template \"" + path + "\": " + (why.empty() ? "not found" : why));
      // The nested tree joins this one; its own references shift with it, and its assets are
      // held here too.
      if (assets) assets->insert(assets->end(), inner->assets_.begin(), inner->assets_.end());
      // Every index inside the nested template moves by this amount. With 5 nodes already read,
      // its root becomes node 5, and a reference to its node 2 now points at 7.
      int base = static_cast<int>(nodes->size());
      for (size_t i = 0; i < inner->nodes_.size(); ++i) {
        // Copied, not moved: the inner template is shared and const, and other templates may use
        // it too.
        TemplateData::Node n = inner->nodes_[i];
        n.parent = i == 0 ? parent : n.parent + base;
        for (ComponentPlan& c : n.components)
          for (RefSet& r : c.refs) r.target += base;
        nodes->push_back(std::move(n));
        // A placeholder that keeps paths parallel to nodes. The real paths wait until the nested
        // root has its final name, which this object may override.
        paths.push_back("");
      }
      // This reference holds only until the next node is pushed, so nothing may use it once the
      // children are read.
      TemplateData::Node& top = (*nodes)[base];
      if (j.contains("name")) top.name = j["name"].get<std::string>();
      if (!ReadPlacement(j, top, where)) return false;
      paths[base] = Join(parentPath, top.name, isRoot);
      // One forward pass is enough, as a parent comes before its children and its path is already
      // complete.
      for (size_t i = 1; i < inner->nodes_.size(); ++i) {
        int at = base + static_cast<int>(i);
        paths[at] = Join(paths[(*nodes)[at].parent], (*nodes)[at].name, false);
      }
      // Components here change the nested root's component of that type (or add one);
      // children here are added below the nested root.
      std::string topWhere = isRoot ? top.name : paths[base];
      if (j.contains("components")) {
        const Json& list = j["components"];
        if (!list.is_array()) return Fail(topWhere, "components: expected a list");
        for (const Json& c : list)
          if (!ReadComponent(c, base, topWhere) || !MergeOverride(base)) return false;
      }
      if (j.contains("children")) {
        const Json& list = j["children"];
        if (!list.is_array()) return Fail(topWhere, "children: expected a list");
        for (const Json& c : list)
          if (!ReadNode(c, base)) return false;
      }
      return true;
    }

    // Kept as an index because reading children grows the node list and may move its elements.
    int index = static_cast<int>(nodes->size());
    nodes->push_back({});
    TemplateData::Node& n = nodes->back();
    n.parent = parent;
    n.name = j.value("name", std::string("New Game Object"));
    paths.push_back(Join(parentPath, n.name, isRoot));
    // The root's path is empty, so messages about it use its name instead.
    std::string where = isRoot ? n.name : paths[index];
    if (!ReadPlacement(j, (*nodes)[index], where)) return false;
    if (j.contains("components")) {
      const Json& list = j["components"];
      if (!list.is_array()) return Fail(where, "components: expected a list");
      for (const Json& c : list)
        if (!ReadComponent(c, index, where)) return false;
    }
    if (j.contains("children")) {
      const Json& list = j["children"];
      if (!list.is_array()) return Fail(where, "children: expected a list");
      for (const Json& c : list)
        if (!ReadNode(c, index)) return false;
    }
    return true;
  }

  // Paths count from the root of this template, not from the object that holds the reference. "",
  // "." and "/" mean the root, and a trailing slash is ignored, so "Turret/" finds "Turret". If
  // two objects share a path, the one read first is found.
  int FindPath(const std::string& path) const {
    std::string p = path;
    if (p == "." || p == "/") p.clear();
    while (!p.empty() && p.back() == '/') p.pop_back();
    for (size_t i = 0; i < paths.size(); ++i)
      if (paths[i] == p) return static_cast<int>(i);
    return -1;
  }

  // Queues the {"ref"} members of the record value v (a record field, or a list of records)
  // of member m; they must be fields of the component, reached in place when instantiating.
  bool AddInnerRefs(int node, size_t index, const MemberInfo* m, const Json& v, const std::string& fieldWhere,
                    const std::string& where) {
    const TypeInfo& t = m->Type();
    const bool list = t.Kind() == TypeKind::List;
    const TypeInfo* record = list ? t.Element() : &t;
    if (!record || !record->IsRecord()) return true;
    auto add = [&](const Json& e, int listIndex) {
      if (!e.is_object()) return true;
      for (auto it = e.begin(); it != e.end(); ++it) {
        const MemberInfo* inner = record->FindMember(it.key());
        // Nulls and ordinary members are passed over; ConvertRecord has already dealt with them.
        if (!inner || !FindRefMemberOps(inner->Type()) || !IsRefValue(it.value())) continue;
        if (!m->IsField()) return Fail(where, fieldWhere + ": references in records must be in a field");
        refs.push_back({node, index, m, listIndex, it.value()["ref"].get<std::string>(),
                        fieldWhere + "." + it.key(), inner});
      }
      return true;
    };
    // -1 marks a record held directly in the field, the same mark RefSet uses.
    if (!list) return add(v, -1);
    for (size_t i = 0; i < v.size(); ++i)
      if (!add(v[i], static_cast<int>(i))) return false;
    return true;
  }

  // Shows every value of a checked record type to its check, and every message field's name to
  // the declared names (template_checks.h).
  bool RunChecks() {
    // Runs after ResolveRefs, because the targets shown to a check come from the resolved
    // references. Nodes copied from nested templates are included, so overrides made by the outer
    // template are checked in their final form.
    for (size_t n = 0; n < nodes->size(); ++n) {
      const TemplateData::Node& node = (*nodes)[n];
      for (const ComponentPlan& plan : node.components) {
        for (const ValueSet& v : plan.values) {
          const TypeInfo& t = v.member->Type();
          if (t.Kind() == TypeKind::String && IsTemplateMessageField(plan.type->name, v.member->Name())) {
            const auto* text = static_cast<const std::string*>(v.value.object.get());
            // Only text the template itself sets can be refused here, as plan.values holds no
            // class defaults.
            if (std::optional<std::string> why = text ? CheckTemplateMessageName(*text) : std::nullopt)
              return Fail(n == 0 ? node.name : paths[n], plan.type->name + "." + v.member->Name() + ": " + *why);
            continue;
          }
          const bool list = t.Kind() == TypeKind::List;
          const TypeInfo* record = list ? t.Element() : &t;
          TemplateRecordCheck check = record ? FindTemplateRecordCheck(*record) : nullptr;
          if (!check) continue;
          void* whole = v.value.object.get();
          // A single record is handled as a list of one, so both cases share the loop below.
          const size_t count = list ? t.List()->size(whole) : 1;
          for (size_t i = 0; i < count; ++i) {
            void* at = list ? t.List()->at(whole, i) : whole;
            if (!at) continue;
            TemplateRecordView view;
            view.record = ConstRef(at, record);
            const int listIndex = list ? static_cast<int>(i) : -1;
            for (const RefSet& r : plan.refs) {
              // Keeps just the references that belong to this very record. For element 1 of a
              // list, a reference with listIndex 0 is skipped, and so is one that fills a whole
              // element and has no inner member.
              if (r.member != v.member || !r.inner || r.listIndex != listIndex) continue;
              std::vector<const ComponentType*> types;
              // The types come from the plans of the target node, so no object has to exist for a
              // check to know what it points at.
              for (const ComponentPlan& c : (*nodes)[r.target].components) types.push_back(c.type);
              view.targets.emplace_back(r.inner->Name(), std::move(types));
            }
            if (std::optional<std::string> why = check(view)) {
              std::string field = plan.type->name + "." + v.member->Name();
              if (list) field += "[" + std::to_string(i) + "]";
              return Fail(n == 0 ? node.name : paths[n], field + ": " + *why);
            }
          }
        }
      }
    }
    return true;
  }

  bool ResolveRefs() {
    // Done only when the whole tree is read, so a reference may point at an object that comes
    // later in the file or at one inside a nested template.
    for (const PendingRef& r : refs) {
      int target = FindPath(r.path);
      std::string where = r.node == 0 ? (*nodes)[0].name : paths[r.node];
      if (target < 0) return Fail(where, r.where + ": no object at path \"" + r.path + "\"");
      (*nodes)[r.node].components[r.component].refs.push_back({r.member, r.listIndex, target, r.inner});
    }
    return true;
  }
};

// Returns the finished template, or null with the reason both in *error, if given, and in
// LastError. Nothing half-read gets out: on failure the data is dropped. The result is const and
// can be instantiated any number of times.
std::shared_ptr<const TemplateData> TemplateData::Compile(std::string_view file,
                                                          std::string_view text,
                                                          const TemplateResolver& nested,
                                                          std::string* error) {
  RegisterEngineComponents();
  LastErrorText().clear();
  auto fail = [&](std::string why) -> std::shared_ptr<const TemplateData> {
    // Copied before the move below, which would leave the text empty.
    LastErrorText() = why;
    if (error) *error = std::move(why);
    return nullptr;
  };
  std::vector<std::string>& stack = CompileStack();
  // The stack lists the files being compiled right now. If A nests B and B nests A, it holds A and
  // B when A is asked for again, and the compile stops instead of recursing without end.
  if (std::find(stack.begin(), stack.end(), file) != stack.end())
    return fail("template " + std::string(file) + ": nests itself");
  // The last argument turns parse exceptions off; bad text gives a discarded value instead, tested
  // next.
  Json j = Json::parse(text.begin(), text.end(), nullptr, false);
  if (j.is_discarded()) return fail("template " + std::string(file) + ": not valid JSON");
  auto data = std::make_shared<TemplateData>();
  data->file_ = std::string(file);
  TemplateCompiler compiler{data->file_, &nested, &data->nodes_, {}, {}, {}, &data->assets_};
  stack.push_back(data->file_);
  // The order matters: references need the complete tree, and checks need resolved references. The
  // first step that returns false skips the rest.
  bool ok = compiler.ReadNode(j, -1) && compiler.ResolveRefs() && compiler.RunChecks();
  // Popped before the result is looked at, so a failed compile does not leave its file on the
  // stack and block a later attempt.
  stack.pop_back();
  if (!ok) return fail(compiler.error);
  return data;
}

// The text is shared and cleared when any compile starts, nested ones included, so copy it to keep
// it.
const std::string& TemplateData::LastError() { return LastErrorText(); }

// Builds a new tree and returns its root, or null when the template has no nodes or an object
// cannot be created. References are set in a second pass, since they may point at objects or
// components that the first has yet to make.
GameObject* TemplateData::Instantiate(GameObject* parent) const {
  if (nodes_.empty()) return nullptr;
  std::vector<GameObject*> objects(nodes_.size(), nullptr);
  std::vector<std::vector<Component*>> components(nodes_.size());
  for (size_t i = 0; i < nodes_.size(); ++i) {
    const Node& n = nodes_[i];
    GameObject* g = GameObject::Create(n.name);
    if (!g) {
      for (size_t k = 0; k < i; ++k) Object::DestroyImmediate(objects[k]);
      return nullptr;
    }
    objects[i] = g;
    if (i == 0) {
      g->SetActive(false);  // nothing wakes before the tree is complete
    } else {
      g->SetParent(objects[n.parent], false);
      if (!n.active) g->SetActive(false);
    }
    g->SetLayer(n.layer);
    if (n.tag != "Untagged") g->SetTag(n.tag);
    Transform* t = g->GetTransform();
    t->SetLocalPosition(n.position);
    t->SetLocalRotation(n.rotation);
    t->SetLocalScale(n.scale);
    for (const ComponentPlan& plan : n.components) {
      Component* c = g->AttachComponent(plan.type->create());
      // Kept in plan order, so components[i][k] is the live counterpart of plan k of node i when
      // references are set.
      components[i].push_back(c);
      if (!plan.enabled) c->SetEnabled(false);
      TypedRef self = plan.type->RefTo(c);
      // Values go in while the root is still inactive, so they are in place before the activation
      // at the end.
      for (const ValueSet& v : plan.values) SetMember(self, *v.member, v.value.AsRef());
    }
  }
  for (size_t i = 0; i < nodes_.size(); ++i) {
    for (size_t k = 0; k < nodes_[i].components.size(); ++k) {
      const ComponentPlan& plan = nodes_[i].components[k];
      // The common case of a component without references costs no further lookup.
      if (plan.refs.empty()) continue;
      TypedRef self = plan.type->RefTo(components[i][k]);
      for (const RefSet& r : plan.refs) {
        if (r.inner) {
          // A reference member of a record held in a field (or in an element of a list field).
          TypedRef field = FieldRef(self, *r.member);
          TypedRef record = field;
          if (r.listIndex >= 0)
            record = {field.type->List()->at(field.ptr, static_cast<size_t>(r.listIndex)), field.type->Element()};
          const RefMemberOps* ops = FindRefMemberOps(r.inner->Type());
          // The reference is built in a temporary and stored with SetMember, so the inner member
          // may be a property as well as a field.
          Boxed v = CreateInstance(r.inner->Type());
          if (!record.ptr || !v || !ops->assign(v.object.get(), objects[r.target])) {
            Debug::LogError("Template " + file_ + ": " + r.member->Name() + "." + r.inner->Name() +
                            " found nothing of its type on " + objects[r.target]->Name());
            // A target without a fitting component is logged and skipped; the rest of the tree is
            // still built.
            continue;
          }
          SetMember(record, *r.inner, v.AsRef());
          continue;
        }
        // For a list the operations belong to the element type, not to the list that the member
        // holds.
        const RefMemberOps* ops = r.listIndex < 0 ? FindRefMemberOps(r.member->Type())
                                                  : FindRefMemberOps(*r.member->Type().Element());
        if (r.listIndex >= 0 || r.member->IsField()) {
          TypedRef field = FieldRef(self, *r.member);
          void* place = field.ptr;
          // The slot exists already: the converted list brought one placeholder for each
          // reference.
          if (r.listIndex >= 0) place = field.type->List()->at(field.ptr, static_cast<size_t>(r.listIndex));
          if (!ops->assign(place, objects[r.target]))
            Debug::LogError("Template " + file_ + ": " + r.member->Name() + " found nothing of its type on " +
                            objects[r.target]->Name());
        } else {
          // A property has no address to write to, so the reference is found first and then passed
          // to the setter.
          Boxed v = CreateInstance(r.member->Type());
          ops->assign(v.object.get(), objects[r.target]);
          SetMember(self, *r.member, v.AsRef());
        }
      }
    }
  }
  GameObject* root = objects[0];
  // Comes before the activation, so the tree already stands in its final place when it wakes.
  // Without a living parent the root is left without one.
  if (IsAlive(parent)) root->SetParent(parent, false);
  // The root was switched off at creation whatever the template says, so its own setting takes
  // effect only here; a template with "active": false returns an inactive root.
  if (nodes_[0].active) root->SetActive(true);
  return root;
}

}  // namespace rt
