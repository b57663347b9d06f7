#pragma once
// Errors of the skeletal runtime. They stay inside it: linking, reading and construction catch
// them and mark what failed; callers of the finders get them for arguments that are missing.

#include <stdexcept>
#include <string>

namespace QmSpine {

class SpineError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A required argument was missing: "<name> cannot be null.".
class ArgumentNullError : public SpineError {
 public:
  explicit ArgumentNullError(const std::string& parameter) : SpineError(parameter + " cannot be null.") {}
};

// Throws ArgumentNullError when the name is empty (the runtime's names are never empty).
inline void RequireName(const std::string& value, const char* parameter) {
  if (value.empty()) throw ArgumentNullError(parameter);
}
template <class P>
inline void RequireArg(const P& value, const char* parameter) {
  if (!value) throw ArgumentNullError(parameter);
}

}  // namespace QmSpine
