/*
 * Defines Context's root record and shortens qualified names: "a.b::Row" becomes "Row", and "Row"
 * stays as it is.
 */
#include "runtime/binding/context.h"

#include "runtime/base/members.h"

namespace rt::binding {

RT_ROOT_RECORD(Context)

std::string_view ShortClassName(std::string_view fullName) {
  std::size_t cut = fullName.find_last_of(".:");
  return cut == std::string_view::npos ? fullName : fullName.substr(cut + 1);
}

}  // namespace rt::binding
