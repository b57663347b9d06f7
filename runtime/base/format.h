#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace rt {

class Culture;

// One argument of a composite format: null, bool, a 32- or 64-bit integer, float, double, UTF-8
// text, or an object with `std::string ToString(std::string_view format) const` (kept by copy).
class FormatArg {
 public:
  enum class Kind { Null, Bool, Int32, Int64, UInt64, Float, Double, String, Object };

  FormatArg() = default;
  FormatArg(std::nullptr_t) {}
  FormatArg(bool value) : kind_(Kind::Bool), int_(value ? 1 : 0) {}
  FormatArg(char value) : kind_(Kind::String), text_(1, value) {}
  template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>)
  FormatArg(T value) {
    if constexpr (std::is_signed_v<T> && sizeof(T) <= 4) {
      kind_ = Kind::Int32;
      int_ = value;
    } else if constexpr (std::is_signed_v<T> || sizeof(T) < 8) {
      kind_ = Kind::Int64;
      int_ = static_cast<int64_t>(value);
    } else {
      kind_ = Kind::UInt64;
      uint_ = value;
    }
  }
  FormatArg(float value) : kind_(Kind::Float), double_(value) {}
  FormatArg(double value) : kind_(Kind::Double), double_(value) {}
  FormatArg(std::string value) : kind_(Kind::String), text_(std::move(value)) {}
  FormatArg(std::string_view value) : kind_(Kind::String), text_(value) {}
  // A null pointer is the null argument, as a null string is in the class library.
  FormatArg(const char* value)
      : kind_(value ? Kind::String : Kind::Null), text_(value ? value : "") {}
  template <class T>
    requires requires(const T& t, std::string_view f) {
      { t.ToString(f) } -> std::convertible_to<std::string>;
    }
  FormatArg(const T& value)
      : kind_(Kind::Object), object_(std::make_shared<const Holder<T>>(value)) {}

  Kind GetKind() const { return kind_; }
  bool IsNull() const { return kind_ == Kind::Null; }
  bool IsNumber() const {
    return kind_ == Kind::Int32 || kind_ == Kind::Int64 || kind_ == Kind::UInt64 ||
           kind_ == Kind::Float || kind_ == Kind::Double;
  }
  // The stored value; only meaningful for the matching kind (IntValue for Bool, Int32, Int64;
  // DoubleValue for Float and Double).
  bool BoolValue() const { return int_ != 0; }
  int64_t IntValue() const { return int_; }
  uint64_t UIntValue() const { return uint_; }
  double DoubleValue() const { return double_; }
  const std::string& StringValue() const { return text_; }

  // The argument's text under `format` ("ToString(format)"); an empty format is the default
  // text (bool "True"/"False", null ""). Text and bool ignore the format. nullopt when a number
  // rejects the format.
  std::optional<std::string> ToString(std::string_view format,
                                      const Culture* culture = nullptr) const;
  std::string ToString() const;

 private:
  struct HolderBase {
    virtual ~HolderBase() = default;
    virtual std::string ToString(std::string_view format) const = 0;
  };
  template <class T>
  struct Holder final : HolderBase {
    explicit Holder(const T& v) : value(v) {}
    std::string ToString(std::string_view format) const override { return value.ToString(format); }
    T value;
  };

  Kind kind_ = Kind::Null;
  int64_t int_ = 0;
  uint64_t uint_ = 0;
  double double_ = 0;  // a float argument keeps its exact value here
  std::string text_;
  std::shared_ptr<const HolderBase> object_;
};

// What a custom formatter made of one placeholder.
struct CustomFormatResult {
  enum class Status { Declined, Done, Failed };
  Status status = Status::Declined;
  std::string text;

  static CustomFormatResult Decline() { return {}; }
  static CustomFormatResult Done(std::string text) { return {Status::Done, std::move(text)}; }
  // A format error: the whole composite format fails.
  static CustomFormatResult Fail() { return {Status::Failed, {}}; }
};

// The custom-formatter hook: asked first for every placeholder. `format` is the text after the
// colon; hasFormat is false for a placeholder without a colon; `culture` is the one the text is
// formatted in. Declining falls back to the argument's own text under the format.
class CustomFormatter {
 public:
  virtual ~CustomFormatter() = default;
  virtual CustomFormatResult Format(std::string_view format, bool hasFormat, const FormatArg& arg,
                                    const Culture& culture) const = 0;
};

// Composite formatting "{index[,alignment][:format]}" with "{{" and "}}" for braces. Alignment
// pads with blanks to that many UTF-16 units, on the left when positive, on the right when
// negative. nullopt for a malformed text, an index without argument, a format a number rejects,
// or a failure of the custom formatter. culture nullptr means Culture::Current().
std::optional<std::string> TryFormat(std::string_view format, std::span<const FormatArg> args,
                                     const Culture* culture = nullptr,
                                     const CustomFormatter* formatter = nullptr);

std::optional<std::string> TryFormat(std::string_view format,
                                     std::initializer_list<FormatArg> args);

// The same, with the empty text for any failure.
std::string Format(std::string_view format, std::span<const FormatArg> args,
                   const Culture* culture = nullptr, const CustomFormatter* formatter = nullptr);
std::string Format(std::string_view format, std::initializer_list<FormatArg> args);

}  // namespace rt
