#pragma once
// Declares a Ref_ or Type_ enum from an X-macro list of (member, value) pairs, on the runtime's
// enum name tables, with EnumName(value) giving a member's name or none for a value no member
// has (such values are kept: rows store whatever number the image holds).
//
//   #define QM_ENUM_Type_Kind(X) X(None, 0) X(Ok, 1) X(Max, 2)
//   QM_DECLARE_ENUM(Type_Kind, QM_ENUM_Type_Kind)   // in the header
//   QM_DEFINE_ENUM(Type_Kind, QM_ENUM_Type_Kind)    // in one .cpp, in the enum's namespace

#include <cstdint>

#include "runtime/base/enum_names.h"

#define QM_DECLARE_ENUM(Enum, LIST)  \
  RT_ENUM(Enum, int32_t, LIST);      \
  inline const char* EnumName(Enum value) { return ::rt::EnumName(value); }

#define QM_DEFINE_ENUM(Enum, LIST) RT_ENUM_NAMES(Enum, LIST)
