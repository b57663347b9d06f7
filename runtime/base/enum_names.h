#pragma once
// Name tables of enums: value -> name, name -> value (exact or ignoring letter case), members in
// value order, IsDefined, the class library's ToString and Parse. An enum is declared once, as an
// X-macro list of its members, and both the enum and its table come from that list:
//
//   // header
//   #define EBUNDLE_KIND_MEMBERS(X) X(None, 0) X(Character, 5) X(Pet) X(Max, 100)
//   RT_ENUM(eBundleKind, int32_t, EBUNDLE_KIND_MEMBERS);     // at namespace scope
//   struct Holder { RT_NESTED_ENUM(eParts, int, EPARTS_MEMBERS); };  // inside a class
//
//   // one .cpp, in the enum's own namespace (the table is built on first use)
//   RT_ENUM_NAMES(eBundleKind, EBUNDLE_KIND_MEMBERS)
//   RT_ENUM_NAMES(Holder::eParts, EPARTS_MEMBERS)
//   RT_FLAGS_ENUM_NAMES(eDebugFlags, EDEBUG_MEMBERS)   // a flags enum: "A, B" texts
//
// A member is X(Name) or X(Name, value); without a value it follows the previous one, as in C++.
// RT_ENUM declares an ADL hook, RtEnumInfo(E), which RT_ENUM_NAMES defines; rt::EnumInfoOf<E>()
// finds the table through it. An enum written by hand can get a table by defining that hook and
// returning a static rt::EnumInfo built from a member array.
//
// Values are held as int64_t: signed underlying types sign-extend, unsigned ones zero-extend
// (a uint64_t enum keeps its bit pattern). "Value order" is the class library's: ascending by the
// value's unsigned 64-bit pattern, so negative members come after the positive ones; members of
// equal value keep their declaration order. Where several members share a value, the first
// declared one is its name.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace rt {

struct EnumMember {
  const char* name;
  int64_t value;
};

class EnumInfo {
 public:
  // members: the declaration, in declaration order; must outlive the EnumInfo (a static array).
  EnumInfo(const char* name, std::size_t size, bool isSigned, bool isFlags,
           const EnumMember* members, std::size_t count);
  EnumInfo(const EnumInfo&) = delete;
  EnumInfo& operator=(const EnumInfo&) = delete;

  const std::string& Name() const { return name_; }
  std::size_t Size() const { return size_; }  // bytes of the underlying type
  bool IsSigned() const { return signed_; }
  bool IsFlags() const { return flags_; }

  // In value order (see above).
  const std::vector<EnumMember>& Members() const { return sorted_; }
  // In declaration order.
  const std::vector<EnumMember>& DeclaredMembers() const { return declared_; }
  std::size_t Count() const { return sorted_.size(); }

  bool IsDefined(int64_t value) const { return NameOf(value) != nullptr; }
  // The member name of value, or nullptr when no member has it (a combination of flags included).
  const char* NameOf(int64_t value) const;
  // The class library's text: the member name; for a flags enum a ", "-joined list of member
  // names in value order when the value is made of members exactly; else the number as text.
  std::string ToString(int64_t value) const;

  // The value of the member named exactly name (letter case matters).
  std::optional<int64_t> ValueOf(std::string_view name) const;
  // The same, ignoring ASCII letter case; with several matches the first in value order.
  std::optional<int64_t> ValueOfIgnoreCase(std::string_view name) const;
  // The class library's Parse: surrounding white space ignored; text starting with a digit, '-'
  // or '+' is a number of the underlying type (any number in range, defined or not); otherwise a
  // comma-separated list of member names whose values are or-ed. None on any failure.
  std::optional<int64_t> Parse(std::string_view text, bool ignoreCase) const;

  // Reduces v to the underlying type's width and re-extends it; values out of range of the
  // underlying type become what a cast to it would give.
  int64_t Normalize(int64_t v) const;
  // Whether v (as a signed or unsigned 64-bit number) is in the range of the underlying type.
  bool InRange(int64_t v, bool valueIsUnsigned) const;

 private:
  struct NameEntry {
    std::string_view name;
    std::size_t index;  // into sorted_
  };
  std::optional<int64_t> LookUp(std::string_view name, bool ignoreCase) const;
  std::string NumberText(int64_t value) const;

  std::string name_;
  std::size_t size_;
  bool signed_;
  bool flags_;
  std::vector<EnumMember> declared_;
  std::vector<EnumMember> sorted_;
  std::vector<NameEntry> byName_;      // sorted by name (exact)
  std::vector<NameEntry> byFoldName_;  // sorted by ASCII-lower-cased name
  std::vector<std::string> foldNames_;
};

template <class E>
const EnumInfo& EnumInfoOf() {
  static_assert(std::is_enum_v<E>, "EnumInfoOf needs an enum");
  return RtEnumInfo(E{});
}

template <class E>
int64_t EnumToInt64(E value) {
  return static_cast<int64_t>(static_cast<std::underlying_type_t<E>>(value));
}

template <class E>
std::string EnumToString(E value) {
  return EnumInfoOf<E>().ToString(EnumToInt64(value));
}

template <class E>
const char* EnumName(E value) {
  return EnumInfoOf<E>().NameOf(EnumToInt64(value));
}

template <class E>
bool EnumIsDefined(E value) {
  return EnumInfoOf<E>().IsDefined(EnumToInt64(value));
}

template <class E>
std::optional<E> EnumFromName(std::string_view name, bool ignoreCase = false) {
  const EnumInfo& info = EnumInfoOf<E>();
  auto v = ignoreCase ? info.ValueOfIgnoreCase(name) : info.ValueOf(name);
  if (!v) return std::nullopt;
  return static_cast<E>(static_cast<std::underlying_type_t<E>>(*v));
}

template <class E>
std::optional<E> EnumParse(std::string_view text, bool ignoreCase = false) {
  auto v = EnumInfoOf<E>().Parse(text, ignoreCase);
  if (!v) return std::nullopt;
  return static_cast<E>(static_cast<std::underlying_type_t<E>>(*v));
}

}  // namespace rt

#define RT_ENUM_MEMBER_(name, ...) name __VA_OPT__(= __VA_ARGS__),
#define RT_ENUM_ENTRY_(name, ...) {#name, ::rt::EnumToInt64(RtEnumSelf_::name)},

// Declares enum class Name : Underlying with the members of LIST, and its table hook.
#define RT_ENUM(Name, Underlying, LIST)                   \
  enum class Name : Underlying { LIST(RT_ENUM_MEMBER_) }; \
  const ::rt::EnumInfo& RtEnumInfo(Name)

// The same for an enum declared inside a class (the hook is a friend, found by ADL).
#define RT_NESTED_ENUM(Name, Underlying, LIST)            \
  enum class Name : Underlying { LIST(RT_ENUM_MEMBER_) }; \
  friend const ::rt::EnumInfo& RtEnumInfo(Name)

#define RT_ENUM_NAMES_IMPL_(Type, LIST, flags)                                               \
  const ::rt::EnumInfo& RtEnumInfo(Type) {                                                   \
    using RtEnumSelf_ = Type;                                                                \
    static const ::rt::EnumMember kMembers[] = {LIST(RT_ENUM_ENTRY_)};                       \
    static const ::rt::EnumInfo kInfo(#Type, sizeof(Type),                                   \
                                      std::is_signed_v<std::underlying_type_t<Type>>, flags, \
                                      kMembers, sizeof(kMembers) / sizeof(kMembers[0]));     \
    return kInfo;                                                                            \
  }

// Defines the table of an enum declared with RT_ENUM or RT_NESTED_ENUM. Use in the enum's
// namespace (the enclosing namespace of its class for a nested enum).
#define RT_ENUM_NAMES(Type, LIST) RT_ENUM_NAMES_IMPL_(Type, LIST, false)
#define RT_FLAGS_ENUM_NAMES(Type, LIST) RT_ENUM_NAMES_IMPL_(Type, LIST, true)
