/*
 * Describes C++ types at run time and works on objects through those descriptions: reading,
 * writing, copying and comparing their members. A record's description lists its own members and
 * its base's, with a name index built once in the constructor. Access goes from a typed reference,
 * through an upcast to the class that declares the member, to a field offset or a getter or
 * setter. Types are matched by the address of their description, so no value is converted on the
 * way. A registry guarded by a mutex maps names to functions that return descriptions.
 */
#include "runtime/base/members.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>
#include <unordered_map>

#include "runtime/base/members_names.h"

namespace rt {

// ---- TypeInfo ---------------------------------------------------------------------------

TypeInfo::TypeInfo(const Parts& parts)
    : kind_(parts.kind),
      size_(parts.size),
      ops_(parts.ops),
      name_(parts.name ? parts.name : ""),
      element_(parts.element),
      key_(parts.key),
      enum_(parts.enumInfo),
      list_(parts.list),
      map_(parts.map),
      pointer_(parts.pointer),
      nullable_(parts.nullable) {}

// all_ and byName_ hold pointers into own_, and each member points back to this object, so neither
// own_ nor the description may be relocated afterwards. The base's entries point into the base's
// description, which must therefore live as long as this one.
TypeInfo::TypeInfo(const Parts& parts, RecordDecl decl) : TypeInfo(parts) {
  base_ = decl.base;
  upcast_ = decl.upcast;
  own_ = std::move(decl.members);
  ownCount_ = own_.size();
  for (MemberInfo& m : own_) {
    m.owner_ = this;
    all_.push_back(&m);
  }
  if (const TypeInfo* base = Base()) {
    all_.insert(all_.end(), base->Members().begin(), base->Members().end());
  }
  byName_ = all_;
  // Own members come before inherited ones in all_, and a stable sort keeps that order among equal
  // names. A member that hides a base member of the same name is thus found first.
  std::stable_sort(byName_.begin(), byName_.end(), [](const MemberInfo* a, const MemberInfo* b) {
    return std::strcmp(a->Name(), b->Name()) < 0;
  });
}

// Built recursively, so a list of nullable ints reads "List<int?>". A pointer has the name of what
// it points to, so a name alone does not tell the two apart.
std::string TypeInfo::Name() const {
  switch (kind_) {
    case TypeKind::Enum:
      return enum_ ? enum_->Name() : "enum";
    case TypeKind::List:
      return "List<" + Element()->Name() + ">";
    case TypeKind::Map:
      return "Dictionary<" + Key()->Name() + "," + Element()->Name() + ">";
    case TypeKind::Pointer:
      return Element()->Name();
    case TypeKind::Nullable:
      return Element()->Name() + "?";
    default:
      return name_;
  }
}

// Relies on the integer kinds standing together in TypeKind, from Char to UInt64.
bool TypeInfo::IsInteger() const { return kind_ >= TypeKind::Char && kind_ <= TypeKind::UInt64; }

bool TypeInfo::IsNumber() const {
  return IsInteger() || kind_ == TypeKind::Float || kind_ == TypeKind::Double;
}

// Takes the first of several equal names, whatever its kind. FindField and FindProperty start at
// the same place but walk on through the equal names to the first member of their kind.
const MemberInfo* TypeInfo::FindMember(std::string_view name) const {
  auto it = std::lower_bound(byName_.begin(), byName_.end(), name,
                             [](const MemberInfo* m, std::string_view n) { return m->Name() < n; });
  return it != byName_.end() && (*it)->Name() == name ? *it : nullptr;
}

const MemberInfo* TypeInfo::FindField(std::string_view name) const {
  auto it = std::lower_bound(byName_.begin(), byName_.end(), name,
                             [](const MemberInfo* m, std::string_view n) { return m->Name() < n; });
  for (; it != byName_.end() && (*it)->Name() == name; ++it) {
    if ((*it)->IsField()) return *it;
  }
  return nullptr;
}

const MemberInfo* TypeInfo::FindProperty(std::string_view name) const {
  auto it = std::lower_bound(byName_.begin(), byName_.end(), name,
                             [](const MemberInfo* m, std::string_view n) { return m->Name() < n; });
  for (; it != byName_.end() && (*it)->Name() == name; ++it) {
    if ((*it)->IsProperty()) return *it;
  }
  return nullptr;
}

bool TypeInfo::DerivesFrom(const TypeInfo& ancestor) const {
  for (const TypeInfo* t = this; t; t = t->Base()) {
    if (t == &ancestor) return true;
  }
  return false;
}

// Climbs one base at a time and lets each step adjust the pointer, since a base part need not lie
// at the start of the object. For C deriving from B deriving from A, C's upcast runs first, then
// B's. The result is null when the ancestor is not in the chain or a step has no upcast.
void* TypeInfo::UpcastTo(void* obj, const TypeInfo& ancestor) const {
  const TypeInfo* t = this;
  while (obj && t && t != &ancestor) {
    obj = t->upcast_ ? t->upcast_(obj) : nullptr;
    t = t->Base();
  }
  return t == &ancestor ? obj : nullptr;
}

const void* TypeInfo::UpcastTo(const void* obj, const TypeInfo& ancestor) const {
  return UpcastTo(const_cast<void*>(obj), ancestor);
}

bool TypeInfo::Copy(void* dst, const void* src) const {
  if (!ops_.copy || !dst || !src) return false;
  ops_.copy(dst, src);
  return true;
}

// ---- MemberInfo -------------------------------------------------------------------------

MemberInfo MemberInfo::MakeField(const char* name, TypeFn type, std::ptrdiff_t offset,
                                 bool readOnly) {
  // owner_ is not set here; the record's TypeInfo constructor fills it in when it takes the member
  // over.
  MemberInfo m;
  m.name_ = name;
  m.kind_ = MemberKind::Field;
  m.type_ = type;
  m.offset_ = offset;
  m.readOnly_ = readOnly;
  return m;
}

MemberInfo MemberInfo::MakeProperty(const char* name, TypeFn type, Getter get, Setter set) {
  MemberInfo m;
  m.name_ = name;
  m.kind_ = MemberKind::Property;
  m.type_ = type;
  m.get_ = get;
  m.set_ = set;
  m.readOnly_ = set == nullptr;
  return m;
}

bool MemberInfo::CanRead() const {
  // A property needs a getter, whereas a field needs a type whose values can be copied.
  return IsProperty() ? get_ != nullptr : Type().Ops().copy != nullptr;
}

bool MemberInfo::CanWrite() const {
  if (readOnly_) return false;
  return IsProperty() ? set_ != nullptr : Type().Ops().copy != nullptr;
}

void* MemberInfo::FieldAddress(void* ownerObj) const {
  if (!IsField() || !ownerObj) return nullptr;
  // The offset counts from the declaring class, so ownerObj must already point to that part of the
  // object. OwnerPtr does this upcast for the functions below.
  return static_cast<char*>(ownerObj) + offset_;
}

bool MemberInfo::Read(const void* ownerObj, void* out) const {
  if (!ownerObj || !out || !CanRead()) return false;
  if (IsProperty()) {
    get_(ownerObj, out);
    return true;
  }
  return Type().Copy(out, FieldAddress(const_cast<void*>(ownerObj)));
}

bool MemberInfo::Write(void* ownerObj, const void* in) const {
  if (!ownerObj || !in || !CanWrite()) return false;
  if (IsProperty()) {
    set_(ownerObj, in);
    return true;
  }
  return Type().Copy(FieldAddress(ownerObj), in);
}

// ---- Built-in scalars -------------------------------------------------------------------

#define RT_SCALAR_TYPE_(T, kindName, text)                               \
  template <>                                                            \
  const TypeInfo& TypeOf<T>() {                                          \
    static const TypeInfo info({.kind = TypeKind::kindName,              \
                                .size = sizeof(T),                       \
                                .ops = members_detail::OpsOf<T, true>(), \
                                .name = text});                          \
    return info;                                                         \
  }

// Each description is a function-local static, so a type has one address for the whole run. The
// type checks below compare these addresses.
RT_SCALAR_TYPE_(bool, Bool, "bool")
RT_SCALAR_TYPE_(char16_t, Char, "char")
RT_SCALAR_TYPE_(int8_t, SByte, "sbyte")
RT_SCALAR_TYPE_(uint8_t, Byte, "byte")
RT_SCALAR_TYPE_(int16_t, Int16, "short")
RT_SCALAR_TYPE_(uint16_t, UInt16, "ushort")
RT_SCALAR_TYPE_(int32_t, Int32, "int")
RT_SCALAR_TYPE_(uint32_t, UInt32, "uint")
RT_SCALAR_TYPE_(int64_t, Int64, "long")
RT_SCALAR_TYPE_(uint64_t, UInt64, "ulong")
RT_SCALAR_TYPE_(float, Float, "float")
RT_SCALAR_TYPE_(double, Double, "double")
RT_SCALAR_TYPE_(std::string, String, "string")

#undef RT_SCALAR_TYPE_

// ---- Member access ----------------------------------------------------------------------

namespace {

// obj as the declaring class of m, or null when m is no member of obj's type.
void* OwnerPtr(TypedRef obj, const MemberInfo& m) {
  if (!obj || !obj.type->IsRecord()) return nullptr;
  return obj.type->UpcastTo(obj.ptr, m.Owner());
}

const void* OwnerPtr(ConstRef obj, const MemberInfo& m) {
  return OwnerPtr(TypedRef{const_cast<void*>(obj.ptr), obj.type}, m);
}

// A pointer to the current value of m in owner: the field itself, or a copy from the getter kept
// alive by holder. Null when m cannot be read.
const void* ReadPointer(const void* owner, const MemberInfo& m, std::shared_ptr<void>& holder) {
  if (!owner) return nullptr;
  // A field is used in place without a copy, so holder stays empty and the pointer lasts no longer
  // than the owner.
  if (m.IsField()) return m.FieldAddress(const_cast<void*>(owner));
  if (!m.CanRead()) return nullptr;
  holder = m.Type().New();
  if (!m.Read(owner, holder.get())) return nullptr;
  return holder.get();
}

}  // namespace

// The reference points into obj itself, so writing through it changes the object. A property has
// no storage to point at and gives an empty reference.
TypedRef FieldRef(TypedRef obj, const MemberInfo& m) {
  if (!m.IsField()) return {};
  void* owner = OwnerPtr(obj, m);
  if (!owner) return {};
  return {m.FieldAddress(owner), &m.Type()};
}

bool GetMember(ConstRef obj, const MemberInfo& m, TypedRef out) {
  // The type must match exactly: an int member is not read into a long.
  if (!out || out.type != &m.Type() || !m.CanRead()) return false;
  const void* owner = OwnerPtr(obj, m);
  if (!owner) return false;
  return m.Read(owner, out.ptr);
}

bool SetMember(TypedRef obj, const MemberInfo& m, ConstRef in) {
  if (!in || in.type != &m.Type() || !m.CanWrite()) return false;
  void* owner = OwnerPtr(obj, m);
  if (!owner) return false;
  return m.Write(owner, in.ptr);
}

// Takes one name per round. For "a.b.c" it steps into a, then into b, and returns the object
// holding c together with c's description, without reading c. An empty name, as in "a..b", an
// unknown one or a null pointer on the way gives an empty path.
MemberPath ResolveMemberPath(TypedRef root, std::string_view path) {
  MemberPath result;
  TypedRef current = root;
  while (current && current.type->IsRecord()) {
    std::size_t dot = path.find('.');
    std::string_view name = path.substr(0, dot);
    const MemberInfo* m = name.empty() ? nullptr : current.type->FindMember(name);
    if (!m) return {};
    if (dot == std::string_view::npos) {
      result.owner = current;
      result.member = m;
      return result;
    }
    path.remove_prefix(dot + 1);
    const TypeInfo& t = m->Type();
    if (t.Kind() == TypeKind::Record && m->IsField()) {
      current = FieldRef(current, *m);
    } else if (t.Kind() == TypeKind::Pointer) {
      std::shared_ptr<void> holder;
      const void* ptr = ReadPointer(OwnerPtr(ConstRef(current), *m), *m, holder);
      if (!ptr) return {};
      // The search goes on in the type that dynamicTarget reports, not in the declared one, so
      // members of a derived class can be reached.
      current = t.Pointer()->dynamicTarget(ptr);
      // A pointer that came from a getter is a temporary copy. The result keeps it, as it may be
      // all that holds the target alive.
      if (holder) result.keep.push_back(std::move(holder));
    } else {
      // A record returned by a property would be a copy, and writes to it would not reach the
      // object. Lists, maps and scalars have no members to step into, though each may be the last
      // name of a path.
      return {};
    }
  }
  return {};
}

// Source members with no readable value, or no writable counterpart of exactly the same type, are
// passed over. The count is of source members written, so a field and a property that land on one
// target count twice.
int CopyMembersByName(TypedRef dest, ConstRef src) {
  if (!dest || !src || !dest.type->IsRecord() || !src.type->IsRecord()) return 0;
  int copied = 0;
  auto tryWrite = [&](const MemberInfo* target, const MemberInfo& from, const void* value) {
    if (!target || &target->Type() != &from.Type() || !target->CanWrite()) return false;
    return SetMember(dest, *target, ConstRef{value, &from.Type()});
  };
  // Fields go first, so where a source field and property reach the same target, the property's
  // value stays.
  for (bool fields : {true, false}) {
    for (const MemberInfo* m : src.type->Members()) {
      if (m->IsField() != fields || !m->CanRead()) continue;
      std::shared_ptr<void> holder;
      const void* value = ReadPointer(OwnerPtr(src, *m), *m, holder);
      if (!value) continue;
      const MemberInfo* first =
          fields ? dest.type->FindField(m->Name()) : dest.type->FindProperty(m->Name());
      const MemberInfo* second =
          fields ? dest.type->FindProperty(m->Name()) : dest.type->FindField(m->Name());
      // The same kind is tried first, then the other: a source field may fill a property when no
      // field takes it.
      if (tryWrite(first, *m, value) || tryWrite(second, *m, value)) copied++;
    }
  }
  return copied;
}

namespace {

constexpr int kMaxCompareDepth = 100;  // a cycle of pointers compares unequal, not forever

bool Equal(const TypeInfo& t, const void* a, const void* b, int depth);

bool EqualRefs(ConstRef a, ConstRef b, int depth) {
  // Two null references are equal; one null is not equal to an object.
  if (!a || !b) return !a && !b;
  if (a.type != b.type) return false;
  return Equal(*a.type, a.ptr, b.ptr, depth);
}

bool Equal(const TypeInfo& t, const void* a, const void* b, int depth) {
  // The limit also applies without a cycle. Going from a record through a pointer to the next
  // record costs two levels, so in a linked chain the 51st record is at depth 100 and its members
  // at 101 compare unequal.
  if (depth > kMaxCompareDepth) return false;
  switch (t.Kind()) {
    case TypeKind::Float: {
      float x = *static_cast<const float*>(a), y = *static_cast<const float*>(b);
      // Two NaNs count as equal here, so an object holding one can equal its copy.
      return x == y || (std::isnan(x) && std::isnan(y));
    }
    case TypeKind::Double: {
      double x = *static_cast<const double*>(a), y = *static_cast<const double*>(b);
      return x == y || (std::isnan(x) && std::isnan(y));
    }
    case TypeKind::List: {
      const ListOps& ops = *t.List();
      std::size_t n = ops.size(a);
      if (n != ops.size(b)) return false;
      const TypeInfo& e = *t.Element();
      // One pair of scratch values serves all indexes, each get filling it anew.
      std::shared_ptr<void> x = e.New(), y = e.New();
      for (std::size_t i = 0; i < n; i++) {
        ops.get(a, i, x.get());
        ops.get(b, i, y.get());
        if (!Equal(e, x.get(), y.get(), depth + 1)) return false;
      }
      return true;
    }
    case TypeKind::Map: {
      const MapOps& ops = *t.Map();
      if (ops.size(a) != ops.size(b)) return false;
      bool equal = true;
      // With equal sizes, finding each key of a in b is enough. The callback overwrites equal for
      // every entry, so the result depends on forEach stopping at the first false.
      ops.forEach(a, [&](const void* key, const void* value) {
        const void* other = ops.find(b, key);
        equal = other && Equal(*t.Element(), value, other, depth + 1);
        return equal;
      });
      return equal;
    }
    case TypeKind::Pointer: {
      const PointerOps& ops = *t.Pointer();
      // Compares what is pointed to, not the addresses. Targets of different run-time types are
      // unequal.
      return EqualRefs(ops.dynamicTarget(a), ops.dynamicTarget(b), depth + 1);
    }
    case TypeKind::Nullable: {
      const NullableOps& ops = *t.Nullable();
      const void* x = ops.get(a);
      const void* y = ops.get(b);
      if (!x || !y) return !x && !y;
      return Equal(*t.Element(), x, y, depth + 1);
    }
    case TypeKind::Record: {
      for (const MemberInfo* m : t.Members()) {
        // Members that cannot be read have no say in the result. Properties are compared through
        // their getters, so those run here.
        if (!m->CanRead()) continue;
        std::shared_ptr<void> hx, hy;
        const void* x = ReadPointer(t.UpcastTo(a, m->Owner()), *m, hx);
        const void* y = ReadPointer(t.UpcastTo(b, m->Owner()), *m, hy);
        if (!x || !y || !Equal(m->Type(), x, y, depth + 1)) return false;
      }
      return true;
    }
    default:
      // A type without an equality operation compares unequal, even with itself.
      return t.Ops().equals && t.Ops().equals(a, b);
  }
}

}  // namespace

bool DeepEquals(ConstRef a, ConstRef b) { return EqualRefs(a, b, 0); }

// ---- Registry -----------------------------------------------------------------------------

namespace {

struct Registry {
  std::mutex mutex;
  // The transparent comparison lets FindType search with a string_view without building a string.
  std::map<std::string, TypeInfo::TypeFn, std::less<>> types;
};

Registry& TheRegistry() {
  // Created on first use, so types can register from static initializers in whatever order those
  // run.
  static Registry registry;
  return registry;
}

}  // namespace

bool RegisterType(const char* name, TypeInfo::TypeFn type) {
  Registry& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  // The first registration of a name wins; a repeat changes nothing and returns false.
  return r.types.emplace(name, type).second;
}

std::unordered_map<TypeInfo::TypeFn, std::string> RegisteredTypeNamesByFunction() {
  Registry& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  std::unordered_map<TypeInfo::TypeFn, std::string> names;
  names.reserve(r.types.size());
  // The map is walked in name order and emplace keeps the first entry, so a function registered
  // under two names gets the alphabetically first.
  for (const auto& [name, fn] : r.types) names.emplace(fn, name);
  return names;
}

const TypeInfo* FindType(std::string_view name) {
  TypeInfo::TypeFn fn = nullptr;
  {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    auto it = r.types.find(name);
    if (it == r.types.end()) return nullptr;
    fn = it->second;
  }
  return &fn();  // outside the lock: building a description may register nothing, but be safe
}

std::vector<std::string> RegisteredTypeNames() {
  Registry& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  std::vector<std::string> names;
  names.reserve(r.types.size());
  // The names come out sorted, as the map keeps them.
  for (const auto& entry : r.types) names.push_back(entry.first);
  return names;
}

Boxed CreateInstance(const TypeInfo& type) { return {type.New(), &type}; }

Boxed CreateInstance(std::string_view name) {
  const TypeInfo* type = FindType(name);
  // An unregistered name gives an empty box.
  if (!type) return {};
  return CreateInstance(*type);
}

}  // namespace rt
