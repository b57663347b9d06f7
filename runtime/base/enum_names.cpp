/*
 * Turns enum values into names and names or text into values, using tables the constructor fills
 * and the const queries only read. The members are sorted by unsigned value, and two name indexes,
 * one exact and one lower-cased, point into that order. Value queries normalize first, then
 * binary-search the sorted members; name queries go through LookUp, which searches the fitting
 * index. Parse and ToString build on these for numbers and for combined names.
 */
#include "runtime/base/enum_names.h"

#include <algorithm>
#include <charconv>

namespace rt {
namespace {

// Changes ASCII letters only, independent of locale, so bytes of multi-byte characters stay as
// they are.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string Fold(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = Lower(c);
  return out;
}

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  return s;
}

// Gives the sort and search key: -1 becomes the largest 64-bit number and so sorts after every
// non-negative value.
uint64_t Bits(int64_t v) { return static_cast<uint64_t>(v); }

}  // namespace

EnumInfo::EnumInfo(const char* name, std::size_t size, bool isSigned, bool isFlags,
                   const EnumMember* members, std::size_t count)
    : name_(name), size_(size), signed_(isSigned), flags_(isFlags) {
  declared_.assign(members, members + count);
  for (EnumMember& m : declared_) m.value = Normalize(m.value);
  sorted_ = declared_;
  // Must be stable: NameOf returns the first of several equal values, which is then the one
  // declared first.
  std::stable_sort(sorted_.begin(), sorted_.end(), [](const EnumMember& a, const EnumMember& b) {
    return Bits(a.value) < Bits(b.value);
  });
  byName_.reserve(count);
  foldNames_.reserve(count);
  for (std::size_t i = 0; i < sorted_.size(); i++) {
    byName_.push_back({sorted_[i].name, i});
    foldNames_.push_back(Fold(sorted_[i].name));
  }
  // Views into foldNames_ are taken only once it is full, since growing the vector could move
  // short strings and leave the views dangling.
  for (std::size_t i = 0; i < sorted_.size(); i++) byFoldName_.push_back({foldNames_[i], i});
  auto byText = [](const NameEntry& a, const NameEntry& b) {
    // The index breaks ties, so among names that fold alike LookUp finds the lowest in value
    // order.
    return a.name != b.name ? a.name < b.name : a.index < b.index;
  };
  std::sort(byName_.begin(), byName_.end(), byText);
  std::sort(byFoldName_.begin(), byFoldName_.end(), byText);
}

// With one byte, 200 becomes -56 if signed and stays 200 if unsigned.
int64_t EnumInfo::Normalize(int64_t v) const {
  switch (size_) {
    case 1:
      return signed_ ? int64_t{static_cast<int8_t>(v)} : int64_t{static_cast<uint8_t>(v)};
    case 2:
      return signed_ ? int64_t{static_cast<int16_t>(v)} : int64_t{static_cast<uint16_t>(v)};
    case 4:
      return signed_ ? int64_t{static_cast<int32_t>(v)} : int64_t{static_cast<uint32_t>(v)};
    default:
      return v;
  }
}

bool EnumInfo::InRange(int64_t v, bool valueIsUnsigned) const {
  if (valueIsUnsigned) {
    uint64_t u = static_cast<uint64_t>(v);
    // Eight bytes are handled apart because a shift by 64 would be undefined.
    if (size_ >= 8) return signed_ ? u <= static_cast<uint64_t>(INT64_MAX) : true;
    // A signed type loses one bit to the sign: one byte gives 7 bits, so u must be below 128.
    int bits = static_cast<int>(size_ * 8) - (signed_ ? 1 : 0);
    return u < (uint64_t{1} << bits);
  }
  if (v < 0) {
    if (!signed_) return false;
    return size_ >= 8 || v >= -(int64_t{1} << (size_ * 8 - 1));
  }
  return InRange(v, true);
}

const char* EnumInfo::NameOf(int64_t value) const {
  value = Normalize(value);
  auto it = std::lower_bound(sorted_.begin(), sorted_.end(), Bits(value),
                             [](const EnumMember& m, uint64_t v) { return Bits(m.value) < v; });
  // lower_bound may stop at the next larger value, so equality still has to be checked.
  if (it == sorted_.end() || it->value != value) return nullptr;
  return it->name;
}

std::string EnumInfo::NumberText(int64_t value) const {
  value = Normalize(value);
  if (!signed_ && size_ >= 8) return std::to_string(static_cast<uint64_t>(value));
  return std::to_string(value);
}

std::string EnumInfo::ToString(int64_t value) const {
  value = Normalize(value);
  if (const char* n = NameOf(value)) return n;
  if (!flags_) return NumberText(value);
  // Flags: take members from the highest value down while they fit into what is left; the
  // names come out in ascending order. A zero member never joins a combination.
  uint64_t rest = Bits(value);
  std::vector<const char*> parts;
  // With members 1, 2 and 4, value 5 takes 4, skips 2, takes 1 and leaves 0; the reversed join
  // then puts 1's name first.
  for (std::size_t i = sorted_.size(); i-- > 0;) {
    uint64_t m = Bits(sorted_[i].value);
    // Zero sorts lowest, so nothing but zeros can remain here.
    if (m == 0) break;
    if ((rest & m) == m) {
      rest -= m;
      parts.push_back(sorted_[i].name);
    }
  }
  if (rest != 0 || Bits(value) == 0) return NumberText(value);  // zero with a name was found above
  std::string out;
  for (std::size_t i = parts.size(); i-- > 0;) {
    out += parts[i];
    if (i > 0) out += ", ";
  }
  return out;
}

std::optional<int64_t> EnumInfo::LookUp(std::string_view name, bool ignoreCase) const {
  // Declared outside the if because name views it until the search ends.
  std::string folded;
  if (ignoreCase) {
    folded = Fold(name);
    name = folded;
  }
  const auto& table = ignoreCase ? byFoldName_ : byName_;
  auto it = std::lower_bound(table.begin(), table.end(), name,
                             [](const NameEntry& e, std::string_view n) { return e.name < n; });
  if (it == table.end() || it->name != name) return std::nullopt;
  return sorted_[it->index].value;
}

std::optional<int64_t> EnumInfo::ValueOf(std::string_view name) const {
  return LookUp(name, false);
}

std::optional<int64_t> EnumInfo::ValueOfIgnoreCase(std::string_view name) const {
  return LookUp(name, true);
}

std::optional<int64_t> EnumInfo::Parse(std::string_view text, bool ignoreCase) const {
  text = Trim(text);
  if (text.empty()) return std::nullopt;
  char first = text.front();
  if ((first >= '0' && first <= '9') || first == '-' || first == '+') {
    std::string_view digits = text;
    bool negative = false;
    if (first == '+' || first == '-') {
      negative = first == '-';
      digits.remove_prefix(1);
    }
    if (digits.empty()) return std::nullopt;
    uint64_t magnitude = 0;
    // Reading an unsigned type rejects a second sign, as in "+-5", and the end check rejects
    // trailing characters, as in "5x".
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
    if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    if (negative) {
      // The magnitude of INT64_MIN, 2^63, is still allowed; the unsigned subtraction below negates
      // it without signed overflow.
      if (magnitude > uint64_t{1} << 63) return std::nullopt;
      int64_t v = static_cast<int64_t>(0 - magnitude);
      if (magnitude != 0 && !InRange(v, false)) return std::nullopt;
      return v;
    }
    int64_t v = static_cast<int64_t>(magnitude);
    if (!InRange(v, true)) return std::nullopt;
    return Normalize(v);
  }
  uint64_t result = 0;
  while (true) {
    std::size_t comma = text.find(',');
    // Without a comma, substr takes the whole rest. An empty part, as after the comma in "A,", is
    // looked up like a name and normally fails the whole parse.
    std::string_view part = Trim(text.substr(0, comma));
    auto v = LookUp(part, ignoreCase);
    if (!v) return std::nullopt;
    result |= Bits(*v);
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  return Normalize(static_cast<int64_t>(result));
}

}  // namespace rt
