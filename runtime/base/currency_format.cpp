/*
 * Checks and normalizes the currency code and locale name, then lets ICU choose the symbol, digits
 * and layout and returns the text as UTF-8.
 */
#include "runtime/base/currency_format.h"

#include <unicode/locid.h>
#include <unicode/numfmt.h>
#include <unicode/unistr.h>

#include <cctype>
#include <memory>

namespace rt {

std::optional<std::string> FormatCurrency(double amount, std::string_view currencyCode,
                                          std::string_view locale) {
  if (currencyCode.size() != 3) return std::nullopt;
  // The fourth element stays zero and terminates the code for setCurrency.
  char16_t code[4] = {};
  for (size_t i = 0; i < 3; ++i) {
    // isalpha is undefined for negative char values, hence the unsigned conversion.
    const unsigned char c = static_cast<unsigned char>(currencyCode[i]);
    if (!std::isalpha(c)) return std::nullopt;
    code[i] = static_cast<char16_t>(std::toupper(c));
  }
  std::string name(locale);
  for (char& c : name)
    if (c == '-') c = '_';
  icu::Locale loc(name.c_str());
  if (loc.isBogus()) return std::nullopt;
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::NumberFormat> format(icu::NumberFormat::createCurrencyInstance(loc, status));
  if (U_FAILURE(status) || !format) return std::nullopt;
  // Replaces the locale's own currency but keeps its layout.
  format->setCurrency(code, status);
  if (U_FAILURE(status)) return std::nullopt;
  icu::UnicodeString text;
  format->format(amount, text);
  std::string out;
  text.toUTF8String(out);
  return out;
}

}  // namespace rt
