#pragma once
// The small part of the member descriptions that a record's header needs: put RT_DESCRIBED(Type)
// (or RT_DESCRIBED_VIRTUAL(Type) for a class used through base pointers) into the class body,
// and describe the members once in a .cpp with RT_RECORD (runtime/base/members.h).

#include <cstdint>
#include <string>

namespace rt {

class TypeInfo;

// A typed pointer to an object of a described type (ptr points at an object of exactly *type).
struct TypedRef {
  void* ptr = nullptr;
  const TypeInfo* type = nullptr;
  explicit operator bool() const { return ptr != nullptr && type != nullptr; }
};

struct ConstRef {
  const void* ptr = nullptr;
  const TypeInfo* type = nullptr;
  ConstRef() = default;
  ConstRef(const void* p, const TypeInfo* t) : ptr(p), type(t) {}
  ConstRef(TypedRef r) : ptr(r.ptr), type(r.type) {}  // NOLINT: a TypedRef reads as a ConstRef
  explicit operator bool() const { return ptr != nullptr && type != nullptr; }
};

// The description of T. The built-in scalars' are defined once in the library; any other T
// needs runtime/base/members.h where TypeOf<T>() is used (else the link fails naming it).
template <class T>
const TypeInfo& TypeOf();

template <>
const TypeInfo& TypeOf<bool>();
template <>
const TypeInfo& TypeOf<char16_t>();
template <>
const TypeInfo& TypeOf<int8_t>();
template <>
const TypeInfo& TypeOf<uint8_t>();
template <>
const TypeInfo& TypeOf<int16_t>();
template <>
const TypeInfo& TypeOf<uint16_t>();
template <>
const TypeInfo& TypeOf<int32_t>();
template <>
const TypeInfo& TypeOf<uint32_t>();
template <>
const TypeInfo& TypeOf<int64_t>();
template <>
const TypeInfo& TypeOf<uint64_t>();
template <>
const TypeInfo& TypeOf<float>();
template <>
const TypeInfo& TypeOf<double>();
template <>
const TypeInfo& TypeOf<std::string>();

}  // namespace rt

// Declares the description of a record class (in a public section); RT_RECORD in a .cpp
// defines it.
#define RT_DESCRIBED(Type)       \
  using RtDescribedSelf_ = Type; \
  static const ::rt::TypeInfo& StaticTypeInfo()

// The same, and lets a base pointer or reference find the object's own description: every class
// of a family used through base pointers declares it (an undeclared subclass reads as its
// nearest declared base).
#define RT_DESCRIBED_VIRTUAL(Type)                                                           \
  using RtDescribedSelf_ = Type;                                                             \
  static const ::rt::TypeInfo& StaticTypeInfo();                                             \
  virtual ::rt::TypedRef RtDynamicRef() { return {static_cast<Type*>(this), &StaticTypeInfo()}; } \
  virtual ::rt::ConstRef RtDynamicRef() const {                                              \
    return {static_cast<const Type*>(this), &StaticTypeInfo()};                              \
  }
