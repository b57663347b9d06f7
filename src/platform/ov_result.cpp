/*
 * Keeps a result's code and text as entries of the dictionary behind the object, with no fields of
 * their own. Both constructors write through the setters, and the getters read the entries back on
 * demand. The default texts come from one fixed table that only the code-only constructor
 * consults.
 */
#include "platform/ov_result.h"

#include <fmt/format.h>

OVResult::OVResult(int32_t code) {
  SetCode(code);
  SetDescription(GetDefaultDescription(code));
}

// A null description stays null here; no default is filled in, so the given text is kept as it is.
OVResult::OVResult(int32_t code, std::optional<std::string> description) {
  SetCode(code);
  SetDescription(std::move(description));
}

int32_t OVResult::code() const {
  return SKObjectExt::GetValueOrDefault<int32_t>(*this, keyCode, 9999);
}

void OVResult::SetCode(int32_t code) { Set(keyCode, OVValue(code)); }

std::optional<std::string> OVResult::description() const {
  return SKObjectExt::GetValueOrDefault<std::optional<std::string>>(*this, keyDescription,
                                                                    std::nullopt);
}

void OVResult::SetDescription(std::optional<std::string> description) {
  // Null is stored as an empty value, so the key stays present.
  Set(keyDescription, description ? OVValue(std::move(*description)) : OVValue());
}

std::string OVResult::GetDefaultDescription(int32_t code) {
  switch (code) {
    case 200:
      return "Success";
    case 400:
      return "Invalid request";
    case 401:
      return "Failed to authenticate";
    case 403:
      return "Request is forbidden";
    case 404:
      return "Not found";
    case 406:
      return "Data is not exist";
    case 409:
      return "Data has conflicted";
    case 500:
      return "System fault";
    case 503:
      return "Service unavailable";
    case 1001:
      return "Network connection fault";
    case 2001:
      return "Time out";
    case 2002:
      return "An exception has raised in network operation";
    case 2003:
      return "Invalid network protocol";
    case 3000:
      return "Initialization failed";
    case 3001:
      return "Not initialized";
    case 3002:
      return "Not authorized";
    case 4001:
      return "An exception has raised in client operation";
    case 4010:
      return "IDP Authorization failed";
    case 9001:
      return "User canceled operation";
    case 9900:
      return "App terminated";
    default:
      // Codes without a case end here: 4000 and 461 both read "Unknown error", as does 9999.
      return "Unknown error";
  }
}

std::string OVResult::ToString() const {
  // Doubled braces are fmt's escape for literal ones. A null description prints as empty text.
  return fmt::format("{{\"code\":{},description:\"{}\"}}", code(), description().value_or(""));
}
