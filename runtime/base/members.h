#pragma once
// Member descriptions in place of run-time reflection.
//
// Every described C++ type has one TypeInfo, reached by rt::TypeOf<T>(). A TypeInfo tells the
// type's kind (TypeKind), its name, how to make, copy and compare values of it (through
// type-erased operations on void pointers), and, by kind:
//   Record    its members (MemberInfo: name, field or property, type), own members first in
//             declaration order, then the base class's members (recursively), and its base type;
//   Enum      its name table (rt::EnumInfo, runtime/base/enum_names.h);
//   List      element type and list operations (std::vector and other vector-like containers);
//   Map       key and value types and map operations (std::map, std::unordered_map, and any
//             container with their interface);
//   Pointer   std::shared_ptr<T>: the target type and its operations (a class-typed member of
//             the original, which may be none);
//   Nullable  std::optional<T>;
//   Opaque    another value type declared with RT_OPAQUE_TYPE (a date, a colour): copy and
//             compare only.
// Built-in scalars: bool, char16_t ("char"), int8_t, uint8_t, int16_t, uint16_t, int32_t,
// uint32_t, int64_t, uint64_t, float, double, std::string.
//
// Declaring a record (a class's members are declared once, in a .cpp):
//
//   // header (include only runtime/base/members_decl.h)
//   struct LoginReq : BaseReq {
//     RT_DESCRIBED(LoginReq);               // RT_DESCRIBED_VIRTUAL for polymorphic families
//     int32_t userId = 0;
//     std::vector<std::shared_ptr<Item>> items;
//     int32_t Level() const;  void SetLevel(int32_t v);
//     int32_t Total() const;
//   };
//   // .cpp (include runtime/base/members.h)
//   RT_RECORD(LoginReq, BaseReq,             // RT_ROOT_RECORD(Type, ...) without a base
//             RT_FIELD(userId), RT_FIELD(items),
//             RT_PROPERTY(Level, SetLevel),  // getter and setter
//             RT_GETTER(Total))              // read-only property
//
// RT_RECORD also registers the type under its name (the type as written; RT_RECORD_AS gives
// another) for FindType and CreateInstance. A record's .cpp must be linked in for the name to be
// known: the registration runs with the static initialisers of that translation unit.
//
// Rules a description keeps: members are public; fields are data members (no virtual bases on
// the way), properties a const getter returning the value (by value or const reference) and
// optionally a setter taking it (`void SetX(T)` or `void SetX(const T&)`); a record is
// default-constructible; a name occurs once per record and kind (a member hiding an inherited one
// of the same name is found first, as the most derived). Static members are not described. A
// class may describe members it inherits from an undescribed base (RT_FIELD(inheritedName)).
//
// Order: Members() is own members in declaration order, then the base's Members(). Fields and
// properties are interleaved as declared; users that want "fields first" or "properties first"
// filter by Kind(), which keeps the declaration order within each kind.
//
// Accessing members goes through TypedRef/ConstRef (members_decl.h): a pointer and the TypeInfo of
// the object it points at. The helpers below cast to the member's declaring class themselves,
// so inherited members work on a derived object. For a generic value view (bool, numbers, text,
// enum, nested objects) see runtime/base/members_value.h.
//
// Cost: a field adds data only (its offset and a pointer to its type's TypeInfo); a property
// adds two small functions; each distinct member type (List<Item>, a pointer to Item) adds one
// set of operations shared by every record that uses it. Split the descriptions of many records
// over several .cpp files so they build in parallel.
//
// Thread safety: descriptions are built on first use under function-local statics and are
// read-only afterwards; the registry is locked.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "runtime/base/enum_names.h"
#include "runtime/base/members_decl.h"

namespace rt {

enum class TypeKind : uint8_t {
  Bool,
  Char,  // char16_t: one UTF-16 code unit
  SByte,
  Byte,
  Int16,
  UInt16,
  Int32,
  UInt32,
  Int64,
  UInt64,
  Float,
  Double,
  String,
  Enum,
  Record,
  Pointer,
  Nullable,
  List,
  Map,
  Opaque,
};

enum class MemberKind : uint8_t { Field, Property };

class MemberInfo;

// Operations on values of one type; void pointers point at objects of exactly that type.
struct TypeOps {
  std::shared_ptr<void> (*makeShared)() = nullptr;         // a new default value
  void (*copy)(void* dst, const void* src) = nullptr;      // *dst = *src; null if not copyable
  bool (*equals)(const void* a, const void* b) = nullptr;  // a == b; null without operator==
};

struct ListOps {
  std::size_t (*size)(const void* list);
  void (*clear)(void* list);
  void (*resize)(void* list, std::size_t n);
  void* (*at)(void* list, std::size_t i);  // null for packed lists (std::vector<bool>)
  void (*get)(const void* list, std::size_t i, void* out);
  void (*set)(void* list, std::size_t i, const void* in);
  void (*append)(void* list, const void* in);  // a copy of *in
};

struct MapOps {
  std::size_t (*size)(const void* map);
  void (*clear)(void* map);
  // Calls visit(key, value) in the map's order until it returns false.
  void (*forEach)(const void* map, const std::function<bool(const void*, const void*)>& visit);
  const void* (*find)(const void* map, const void* key);
  // Adds a copy of (key, value); false (map unchanged) when the key is present.
  bool (*insert)(void* map, const void* key, const void* value);
  // The value under key, added as a default value when missing.
  void* (*findOrAdd)(void* map, const void* key);
};

struct PointerOps {
  void* (*get)(const void* ptr);          // the target, or null
  void (*reset)(void* ptr);               // none
  void* (*emplace)(void* ptr);            // a new default target of the pointer's type
  TypedRef (*dynamicTarget)(const void* ptr);  // the target as its own described class, or empty
  // A copy of the pointer that shares its ownership (keeps the target alive).
  std::shared_ptr<void> (*share)(const void* ptr) = nullptr;
};

struct NullableOps {
  const void* (*get)(const void* opt);  // the value, or null
  void (*reset)(void* opt);
  void* (*emplace)(void* opt);  // a default value, which is returned
};

// The description of one record: built by RT_RECORD.
struct RecordDecl {
  const char* name;
  const TypeInfo& (*base)() = nullptr;  // null for a root record
  void* (*upcast)(void*) = nullptr;     // this record's pointer to its base's
  std::vector<MemberInfo> members;      // own members, declaration order
};

class TypeInfo {
 public:
  using TypeFn = const TypeInfo& (*)();

  TypeKind Kind() const { return kind_; }
  // "int", "string", "List<int>", "Dictionary<long,Item>", "int?", a record's registered name;
  // a Pointer is named after its target.
  std::string Name() const;
  std::size_t Size() const { return size_; }
  const TypeOps& Ops() const { return ops_; }
  bool IsRecord() const { return kind_ == TypeKind::Record; }
  bool IsInteger() const;  // Char .. UInt64
  bool IsNumber() const;   // IsInteger, Float, Double

  // List element, Map value, Pointer target, Nullable value; null for other kinds.
  const TypeInfo* Element() const { return element_ ? &element_() : nullptr; }
  const TypeInfo* Key() const { return key_ ? &key_() : nullptr; }  // Map only
  const EnumInfo* Enum() const { return enum_; }
  const ListOps* List() const { return list_; }
  const MapOps* Map() const { return map_; }
  const PointerOps* Pointer() const { return pointer_; }
  const NullableOps* Nullable() const { return nullable_; }

  // Records.
  const TypeInfo* Base() const { return base_ ? &base_() : nullptr; }
  // Own members in declaration order, then the inherited ones (the base's own first).
  const std::vector<const MemberInfo*>& Members() const { return all_; }
  std::size_t OwnMemberCount() const { return ownCount_; }
  // The first member of that name in Members() order (of either kind), or null.
  const MemberInfo* FindMember(std::string_view name) const;
  const MemberInfo* FindField(std::string_view name) const;
  const MemberInfo* FindProperty(std::string_view name) const;
  // This type is ancestor or derives from it (records; any type is "derived" from itself).
  bool DerivesFrom(const TypeInfo& ancestor) const;
  // obj (of this type) as its ancestor's subobject; null when ancestor is no ancestor.
  void* UpcastTo(void* obj, const TypeInfo& ancestor) const;
  const void* UpcastTo(const void* obj, const TypeInfo& ancestor) const;

  // A new default-constructed value of this type, owned by the returned pointer.
  std::shared_ptr<void> New() const { return ops_.makeShared(); }
  // *dst = *src for two objects of this type; false when the type cannot be copied.
  bool Copy(void* dst, const void* src) const;

  // Used by the factories below.
  struct Parts {
    TypeKind kind;
    std::size_t size;
    TypeOps ops;
    const char* name = nullptr;  // scalars, records, opaque types
    TypeFn element = nullptr;
    TypeFn key = nullptr;
    const EnumInfo* enumInfo = nullptr;
    const ListOps* list = nullptr;
    const MapOps* map = nullptr;
    const PointerOps* pointer = nullptr;
    const NullableOps* nullable = nullptr;
  };
  explicit TypeInfo(const Parts& parts);
  TypeInfo(const Parts& parts, RecordDecl decl);
  TypeInfo(const TypeInfo&) = delete;
  TypeInfo& operator=(const TypeInfo&) = delete;

 private:
  TypeKind kind_;
  std::size_t size_;
  TypeOps ops_;
  std::string name_;
  TypeFn element_ = nullptr;
  TypeFn key_ = nullptr;
  const EnumInfo* enum_ = nullptr;
  const ListOps* list_ = nullptr;
  const MapOps* map_ = nullptr;
  const PointerOps* pointer_ = nullptr;
  const NullableOps* nullable_ = nullptr;
  TypeFn base_ = nullptr;
  void* (*upcast_)(void*) = nullptr;
  std::vector<MemberInfo> own_;
  std::vector<const MemberInfo*> all_;
  std::vector<const MemberInfo*> byName_;  // all_ sorted by name, ties in all_ order
  std::size_t ownCount_ = 0;
};

class MemberInfo {
 public:
  using TypeFn = const TypeInfo& (*)();
  using Getter = void (*)(const void* ownerObj, void* out);
  using Setter = void (*)(void* ownerObj, const void* in);

  // A field at offset bytes into its owner; readOnly for a const data member.
  static MemberInfo MakeField(const char* name, TypeFn type, std::ptrdiff_t offset, bool readOnly);
  // A property; set is null for a read-only one.
  static MemberInfo MakeProperty(const char* name, TypeFn type, Getter get, Setter set);

  const char* Name() const { return name_; }
  MemberKind Kind() const { return kind_; }
  bool IsField() const { return kind_ == MemberKind::Field; }
  bool IsProperty() const { return kind_ == MemberKind::Property; }
  const TypeInfo& Type() const { return type_(); }
  const TypeInfo& Owner() const { return *owner_; }  // the declaring record
  bool CanRead() const;   // a property with a getter; a field of a copyable type
  bool CanWrite() const;  // a property with a setter; a non-const field of a copyable type

  // On an object of exactly Owner(); prefer the TypedRef-based helpers below, which cast for you.
  void* FieldAddress(void* ownerObj) const;  // null for a property
  bool Read(const void* ownerObj, void* out) const;
  bool Write(void* ownerObj, const void* in) const;

 private:
  friend class TypeInfo;
  MemberInfo() = default;
  const char* name_ = nullptr;
  MemberKind kind_ = MemberKind::Field;
  bool readOnly_ = false;
  TypeFn type_ = nullptr;
  std::ptrdiff_t offset_ = 0;
  Getter get_ = nullptr;
  Setter set_ = nullptr;
  const TypeInfo* owner_ = nullptr;
};

// ---- Finding the TypeInfo of a C++ type ---------------------------------------------------

// TypeOf<T>() is declared in members_decl.h; its definition follows below.

template <class T>
TypedRef RefOf(T& obj);
template <class T>
ConstRef RefOf(const T& obj);

namespace members_detail {

// Described by itself, not only through a described base class.
template <class T>
concept Described = requires {
  { T::StaticTypeInfo() } -> std::same_as<const TypeInfo&>;
  requires std::is_same_v<typename T::RtDescribedSelf_, T>;
};
template <class T>
concept Polymorphic = requires(T& t, const T& c) {
  { t.RtDynamicRef() } -> std::same_as<TypedRef>;
  { c.RtDynamicRef() } -> std::same_as<ConstRef>;
};
template <class T>
concept OpaqueDescribed = requires {
  {RtTypeInfo(static_cast<const T*>(nullptr))};
};
template <class T>
concept MapLike = requires(T& m, const T& c, const typename T::key_type& k) {
  typename T::mapped_type;
  {c.find(k) != c.end()};
  {c.begin()->first};
  {c.begin()->second};
  m.try_emplace(k);
  m.clear();
  c.size();
};
template <class T>
concept ListLike = !std::is_same_v<T, std::string> && !MapLike<T> &&
                   requires(T & l, const T& c, std::size_t n, const typename T::value_type& v) {
  c.size();
  l.resize(n);
  l.clear();
  l.push_back(v);
  c[n];
};
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

// Heap values share one control-block type (a function-pointer deleter) instead of one per type.
template <class T>
void DestroyAndFree(void* p) {
  static_cast<T*>(p)->~T();
  ::operator delete (p, std::align_val_t{alignof(T)});
}
template <class T>
std::shared_ptr<void> MakeShared() {
  void* memory = ::operator new (sizeof(T), std::align_val_t{alignof(T)});
  void* object = new (memory) T();
  return std::shared_ptr<void>(object, &DestroyAndFree<T>);
}
template <class T>
void CopyAssign(void* d, const void* s) {
  *static_cast<T*>(d) = *static_cast<const T*>(s);
}
template <class T>
bool EqualsOp(const void* a, const void* b) {
  return static_cast<bool>(*static_cast<const T*>(a) == *static_cast<const T*>(b));
}

// equals only for types compared whole (scalars, texts, enums, opaque types); the others are
// compared by structure.
template <class T, bool kCompareWhole = false>
TypeOps OpsOf() {
  TypeOps ops;
  ops.makeShared = &MakeShared<T>;
  if constexpr (std::is_copy_assignable_v<T>) ops.copy = &CopyAssign<T>;
  if constexpr (kCompareWhole && std::equality_comparable<T>) ops.equals = &EqualsOp<T>;
  return ops;
}

template <class E>
const TypeInfo& EnumType() {
  static const TypeInfo info({.kind = TypeKind::Enum,
                              .size = sizeof(E),
                              .ops = OpsOf<E, true>(),
                              .enumInfo = &EnumInfoOf<E>()});
  return info;
}

template <class L>
struct ListFns {
  using V = typename L::value_type;
  static std::size_t Size(const void* l) { return static_cast<const L*>(l)->size(); }
  static void Clear(void* l) { static_cast<L*>(l)->clear(); }
  static void Resize(void* l, std::size_t n) { static_cast<L*>(l)->resize(n); }
  static void* At(void* l, std::size_t i) {
    if constexpr (std::is_same_v<L, std::vector<bool>>) {
      return nullptr;
    } else {
      return &(*static_cast<L*>(l))[i];
    }
  }
  static void Get(const void* l, std::size_t i, void* out) {
    *static_cast<V*>(out) = (*static_cast<const L*>(l))[i];
  }
  static void Set(void* l, std::size_t i, const void* in) {
    (*static_cast<L*>(l))[i] = *static_cast<const V*>(in);
  }
  static void Append(void* l, const void* in) {
    static_cast<L*>(l)->push_back(*static_cast<const V*>(in));
  }
};

template <class L>
const TypeInfo& ListType() {
  using F = ListFns<L>;
  static const ListOps ops{&F::Size, &F::Clear, &F::Resize, &F::At, &F::Get, &F::Set, &F::Append};
  static const TypeInfo info({.kind = TypeKind::List,
                              .size = sizeof(L),
                              .ops = OpsOf<L>(),
                              .element = &TypeOf<typename L::value_type>,
                              .list = &ops});
  return info;
}

template <class M>
struct MapFns {
  using K = typename M::key_type;
  using V = typename M::mapped_type;
  static std::size_t Size(const void* m) { return static_cast<const M*>(m)->size(); }
  static void Clear(void* m) { static_cast<M*>(m)->clear(); }
  static void ForEach(const void* m, const std::function<bool(const void*, const void*)>& visit) {
    for (const auto& entry : *static_cast<const M*>(m)) {
      if (!visit(&entry.first, &entry.second)) break;
    }
  }
  static const void* Find(const void* m, const void* k) {
    const M& map = *static_cast<const M*>(m);
    auto it = map.find(*static_cast<const K*>(k));
    return it == map.end() ? nullptr : &it->second;
  }
  static bool Insert(void* m, const void* k, const void* v) {
    M& map = *static_cast<M*>(m);
    const K& key = *static_cast<const K*>(k);
    if (map.find(key) != map.end()) return false;
    map.try_emplace(key, *static_cast<const V*>(v));
    return true;
  }
  static void* FindOrAdd(void* m, const void* k) {
    M& map = *static_cast<M*>(m);
    return &map.try_emplace(*static_cast<const K*>(k)).first->second;
  }
};

template <class M>
const TypeInfo& MapType() {
  using F = MapFns<M>;
  static const MapOps ops{&F::Size, &F::Clear, &F::ForEach, &F::Find, &F::Insert, &F::FindOrAdd};
  static const TypeInfo info({.kind = TypeKind::Map,
                              .size = sizeof(M),
                              .ops = OpsOf<M>(),
                              .element = &TypeOf<typename M::mapped_type>,
                              .key = &TypeOf<typename M::key_type>,
                              .map = &ops});
  return info;
}

template <class P>
struct PointerFns {
  using T = typename P::element_type;
  static void* Get(const void* p) { return static_cast<const P*>(p)->get(); }
  static void Reset(void* p) { static_cast<P*>(p)->reset(); }
  static void* Emplace(void* p) {
    // Aliasing the common control block of MakeShared: no control-block type per T.
    std::shared_ptr<void> holder = MakeShared<T>();
    T* raw = static_cast<T*>(holder.get());
    *static_cast<P*>(p) = std::shared_ptr<T>(std::move(holder), raw);
    return raw;
  }
  static std::shared_ptr<void> Share(const void* p) { return *static_cast<const P*>(p); }
  static TypedRef DynamicTarget(const void* p) {
    T* t = static_cast<const P*>(p)->get();
    if (!t) return {};
    return RefOf(*t);
  }
};

template <class P>
const TypeInfo& PointerType() {
  using F = PointerFns<P>;
  static const PointerOps ops{&F::Get, &F::Reset, &F::Emplace, &F::DynamicTarget, &F::Share};
  static const TypeInfo info({.kind = TypeKind::Pointer,
                              .size = sizeof(P),
                              .ops = OpsOf<P>(),
                              .element = &TypeOf<typename P::element_type>,
                              .pointer = &ops});
  return info;
}

template <class O>
struct NullableFns {
  static const void* Get(const void* o) {
    const O& opt = *static_cast<const O*>(o);
    return opt ? &*opt : nullptr;
  }
  static void Reset(void* o) { static_cast<O*>(o)->reset(); }
  static void* Emplace(void* o) { return &static_cast<O*>(o)->emplace(); }
};

template <class O>
const TypeInfo& NullableType() {
  using F = NullableFns<O>;
  static const NullableOps ops{&F::Get, &F::Reset, &F::Emplace};
  static const TypeInfo info({.kind = TypeKind::Nullable,
                              .size = sizeof(O),
                              .ops = OpsOf<O>(),
                              .element = &TypeOf<typename O::value_type>,
                              .nullable = &ops});
  return info;
}

}  // namespace members_detail

template <class T>
const TypeInfo& TypeOf() {
  using namespace members_detail;
  static_assert(std::is_same_v<T, std::remove_cvref_t<T>>, "TypeOf takes a plain type");
  if constexpr (std::is_enum_v<T>) {
    return EnumType<T>();
  } else if constexpr (Described<T>) {
    return T::StaticTypeInfo();
  } else if constexpr (IsSharedPtr<T>::value) {
    return PointerType<T>();
  } else if constexpr (IsOptional<T>::value) {
    return NullableType<T>();
  } else if constexpr (MapLike<T>) {
    return MapType<T>();
  } else if constexpr (ListLike<T>) {
    return ListType<T>();
  } else {
    static_assert(OpaqueDescribed<T>,
                  "no description: declare the class with RT_DESCRIBED, or RT_OPAQUE_TYPE");
    return RtTypeInfo(static_cast<const T*>(nullptr));
  }
}

// A TypedRef to obj; for a class declared RT_DESCRIBED_VIRTUAL, as its own (most derived described)
// class. (A class that declares only RT_DESCRIBED under a virtual base reads as itself.)
template <class T>
TypedRef RefOf(T& obj) {
  if constexpr (members_detail::Polymorphic<T>) {
    TypedRef dynamic = obj.RtDynamicRef();
    if (dynamic.type->DerivesFrom(TypeOf<T>())) return dynamic;
  }
  return {&obj, &TypeOf<T>()};
}
template <class T>
ConstRef RefOf(const T& obj) {
  if constexpr (members_detail::Polymorphic<T>) {
    ConstRef dynamic = obj.RtDynamicRef();
    if (dynamic.type->DerivesFrom(TypeOf<T>())) return dynamic;
  }
  return {&obj, &TypeOf<T>()};
}

// ---- Member access ------------------------------------------------------------------------

// The field of obj described by m, or an empty TypedRef (a property, or m not a member of obj's type).
TypedRef FieldRef(TypedRef obj, const MemberInfo& m);
// Reads member m of obj into out (an object of m.Type()). False when m is not readable, not a
// member of obj's type, or out is of another type.
bool GetMember(ConstRef obj, const MemberInfo& m, TypedRef out);
// Writes in (of m.Type()) into member m of obj.
bool SetMember(TypedRef obj, const MemberInfo& m, ConstRef in);

// Typed access by name: the member must have exactly the type V.
template <class V>
std::optional<V> GetMemberAs(ConstRef obj, std::string_view name) {
  if (!obj) return std::nullopt;
  const MemberInfo* m = obj.type->FindMember(name);
  if (!m || &m->Type() != &TypeOf<V>()) return std::nullopt;
  V v{};
  if (!GetMember(obj, *m, TypedRef{&v, &TypeOf<V>()})) return std::nullopt;
  return v;
}
template <class V>
bool SetMemberAs(TypedRef obj, std::string_view name, const V& value) {
  if (!obj) return false;
  const MemberInfo* m = obj.type->FindMember(name);
  if (!m) return false;
  return SetMember(obj, *m, ConstRef{&value, &TypeOf<V>()});
}

// The member at the end of a dotted path of member names ("profile.main.id") and the object that
// holds it. Every name but the last must be a field holding a record, or a field or readable
// property holding a std::shared_ptr (followed to its target as its own described class); an
// unknown name, an empty name or a none pointer on the way gives an empty result. Pointers read
// through getters are kept by the result, so owner stays valid while the result lives.
struct MemberPath {
  TypedRef owner;
  const MemberInfo* member = nullptr;
  std::vector<std::shared_ptr<void>> keep;
  explicit operator bool() const { return member != nullptr; }
};
MemberPath ResolveMemberPath(TypedRef root, std::string_view path);

// Copies, by name, the members of src into the members of dest that have the same name and
// exactly the same type (no conversions; lists, maps and pointers are shared, not duplicated):
// every field of src, into dest's field of that name, else into its writable property of that
// name; then every readable property of src, into dest's writable property of that name, else
// into its field of that name. Members without a counterpart, of another type, or not writable
// are skipped. Does nothing when either is empty. Returns the number of members copied.
int CopyMembersByName(TypedRef dest, ConstRef src);

// Structural equality: same type; scalars, texts, enums and opaque values by ==; lists by count
// and items in order; maps by count and every key of a with an equal value in b; pointers both
// none or targets equal (as their own described classes); records member by member (readable
// members). A type without == and without structure (an opaque type without ==) is unequal.
bool DeepEquals(ConstRef a, ConstRef b);

// ---- Class registry -----------------------------------------------------------------------

// Registers a record's description under name (RT_RECORD does this). A second registration of
// a name is ignored and returns false.
bool RegisterType(const char* name, TypeInfo::TypeFn type);
// The type registered under name, or null.
const TypeInfo* FindType(std::string_view name);
// A new default instance of the type registered under name; empty when there is none.
struct Boxed {
  std::shared_ptr<void> object;
  const TypeInfo* type = nullptr;
  TypedRef AsRef() const { return {object.get(), type}; }
  explicit operator bool() const { return object != nullptr; }
};
Boxed CreateInstance(std::string_view name);
Boxed CreateInstance(const TypeInfo& type);
// Every registered name, in name order (for checks that walk the whole registry).
std::vector<std::string> RegisteredTypeNames();

// ---- Declaration helpers (used by the macros) ---------------------------------------------

namespace members_detail {

// C is the record being described, which may derive from B, the class declaring the member.
// A data member pointer is its byte offset in the Itanium C++ ABI (GCC, Clang); converting it to
// C's member pointer adds the base's offset, so inherited members at an offset work. No
// function is generated per field: reads and writes go through the member type's copy.
template <class C, class M, class B>
MemberInfo Field(const char* name, M B::*member) {
  static_assert(std::is_base_of_v<B, C>);
  static_assert(!std::is_function_v<M>, "RT_FIELD names a data member");
  M C::*own = member;
  static_assert(sizeof(own) == sizeof(std::ptrdiff_t), "data member pointers are offsets");
  std::ptrdiff_t offset;
  std::memcpy(&offset, &own, sizeof offset);
  return MemberInfo::MakeField(name, &TypeOf<std::remove_const_t<M>>, offset, std::is_const_v<M>);
}

template <class G>
struct GetterTraits;
template <class C, class R>
struct GetterTraits<R (C::*)() const> {
  using Class = C;
  using Type = std::remove_cvref_t<R>;
};
template <class C, class R>
struct GetterTraits<R (C::*)() const noexcept> {
  using Class = C;
  using Type = std::remove_cvref_t<R>;
};
template <class S>
struct SetterTraits;
template <class C, class A>
struct SetterTraits<void (C::*)(A)> {
  using Class = C;
  using Type = std::remove_cvref_t<A>;
};
template <class C, class A>
struct SetterTraits<void (C::*)(A) noexcept> {
  using Class = C;
  using Type = std::remove_cvref_t<A>;
};

template <class C, class T, auto G>
void PropertyGet(const void* o, void* out) {
  *static_cast<T*>(out) = (static_cast<const C*>(o)->*G)();
}
template <class C, class T, auto S>
void PropertySet(void* o, const void* in) {
  (static_cast<C*>(o)->*S)(*static_cast<const T*>(in));
}

template <class C, auto G, auto S>
MemberInfo Property(const char* name) {
  static_assert(std::is_base_of_v<typename GetterTraits<decltype(G)>::Class, C>,
                "a property getter is a const member function returning the value");
  using T = typename GetterTraits<decltype(G)>::Type;
  MemberInfo::Setter set = nullptr;
  if constexpr (!std::is_same_v<decltype(S), std::nullptr_t>) {
    static_assert(std::is_same_v<typename SetterTraits<decltype(S)>::Type, T>,
                  "getter and setter of a property take the same type");
    static_assert(std::is_base_of_v<typename SetterTraits<decltype(S)>::Class, C>);
    set = &PropertySet<C, T, S>;
  }
  return MemberInfo::MakeProperty(name, &TypeOf<T>, &PropertyGet<C, T, G>, set);
}

// Builds a record's description once (the caller keeps it in a function-local static); it
// lives for the rest of the run.
template <class T, class Base>
const TypeInfo& MakeRecord(const char* name, std::vector<MemberInfo> members) {
  static_assert(std::is_default_constructible_v<T>, "a described record has a default constructor");
  RecordDecl decl{name, nullptr, nullptr, std::move(members)};
  if constexpr (!std::is_void_v<Base>) {
    static_assert(std::is_base_of_v<Base, T>);
    decl.base = &Base::StaticTypeInfo;
    decl.upcast = [](void* p) -> void* { return static_cast<Base*>(static_cast<T*>(p)); };
  }
  TypeInfo::Parts parts{
      .kind = TypeKind::Record, .size = sizeof(T), .ops = OpsOf<T>(), .name = name};
  return *new TypeInfo(parts, std::move(decl));
}

}  // namespace members_detail
}  // namespace rt

#define RT_MEMBERS_CAT2_(a, b) a##b
#define RT_MEMBERS_CAT_(a, b) RT_MEMBERS_CAT2_(a, b)

// A public data member of the record being described.
#define RT_FIELD(name) ::rt::members_detail::Field<RtSelf_>(#name, &RtSelf_::name)
// A data member described under another name (a private member reached by its public name, or a
// name that differs from the member's). The description is written inside the class's own
// StaticTypeInfo, so private members may be named.
#define RT_FIELD_AS(nameText, member) \
  ::rt::members_detail::Field<RtSelf_>(nameText, &RtSelf_::member)
// A property: getter `T Name() const` and setter `void SetName(T)`, named by the getter.
#define RT_PROPERTY(getter, setter) \
  ::rt::members_detail::Property<RtSelf_, &RtSelf_::getter, &RtSelf_::setter>(#getter)
// A read-only property.
#define RT_GETTER(getter) \
  ::rt::members_detail::Property<RtSelf_, &RtSelf_::getter, nullptr>(#getter)

// Defines Type::StaticTypeInfo() (declared by RT_DESCRIBED) and registers the type by name.
#define RT_RECORD_AS(Type, NameText, Base, ...)                                 \
  const ::rt::TypeInfo& Type::StaticTypeInfo() {                                \
    using RtSelf_ [[maybe_unused]] = Type;                                      \
    static const ::rt::TypeInfo& info =                                         \
        ::rt::members_detail::MakeRecord<Type, Base>(NameText, {__VA_ARGS__});  \
    return info;                                                                \
  }                                                                             \
  [[maybe_unused]] static const bool RT_MEMBERS_CAT_(rtRegistered_, __COUNTER__) = \
      ::rt::RegisterType(NameText, &Type::StaticTypeInfo);
#define RT_RECORD(Type, Base, ...) RT_RECORD_AS(Type, #Type, Base, __VA_ARGS__)
#define RT_ROOT_RECORD(Type, ...) RT_RECORD_AS(Type, #Type, void, __VA_ARGS__)

// An opaque value type (copied and compared as a whole): RT_DECLARE_OPAQUE_TYPE(Type) in the
// type's namespace, next to the type; RT_OPAQUE_TYPE(Type, "Name") in one .cpp of the same
// namespace.
#define RT_DECLARE_OPAQUE_TYPE(Type) const ::rt::TypeInfo& RtTypeInfo(const Type*)
#define RT_OPAQUE_TYPE(Type, NameText)                                                  \
  const ::rt::TypeInfo& RtTypeInfo(const Type*) {                                       \
    static const ::rt::TypeInfo info({.kind = ::rt::TypeKind::Opaque,                   \
                                      .size = sizeof(Type),                             \
                                      .ops = ::rt::members_detail::OpsOf<Type, true>(), \
                                      .name = NameText});                               \
    return info;                                                                        \
  }
