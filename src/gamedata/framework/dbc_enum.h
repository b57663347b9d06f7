#pragma once
// Declares a Ref_ or Type_ enum from an X-macro list of (member, value) pairs, with
// EnumName(value) giving a member's name or none for a value no member has (such values are
// kept: rows store whatever number the image holds).
//
//   #define QM_ENUM_Type_Kind(X) X(None, 0) X(Ok, 1) X(Max, 2)
//   QM_DECLARE_ENUM(Type_Kind, QM_ENUM_Type_Kind)   // in the header
//   QM_DEFINE_ENUM(Type_Kind, QM_ENUM_Type_Kind)    // in one .cpp

#include <cstdint>

#define QM_ENUM_MEMBER_(member, value) member = value,
#define QM_ENUM_NAME_CASE_(member, value) \
  case value:                             \
    return #member;

#define QM_DECLARE_ENUM(Enum, LIST)        \
  enum class Enum : int32_t { LIST(QM_ENUM_MEMBER_) }; \
  const char* EnumName(Enum value);

#define QM_DEFINE_ENUM(Enum, LIST)                  \
  const char* EnumName(Enum value) {                \
    switch (static_cast<int32_t>(value)) {          \
      LIST(QM_ENUM_NAME_CASE_)                      \
      default:                                      \
        return nullptr;                             \
    }                                               \
  }
