#include "runtime/base/format.h"

#include "runtime/base/culture.h"
#include "runtime/base/number_format.h"
#include "runtime/base/utf16.h"

namespace rt {
std::optional<std::string> FormatArg::ToString(std::string_view format,
                                               const Culture* culture) const {
  switch (kind_) {
    case Kind::Null: return std::string();
    case Kind::Bool: return std::string(int_ != 0 ? "True" : "False");
    case Kind::Int32: return TryFormatInt32(static_cast<int32_t>(int_), format, culture);
    case Kind::Int64: return TryFormatInt64(int_, format, culture);
    case Kind::UInt64: return TryFormatUInt64(uint_, format, culture);
    case Kind::Float: return TryFormatFloat(static_cast<float>(double_), format, culture);
    case Kind::Double: return TryFormatDouble(double_, format, culture);
    case Kind::String: return text_;
    case Kind::Object:
      try {
        return object_->ToString(format);
      } catch (...) {
        return std::nullopt;
      }
  }
  return std::nullopt;
}

std::string FormatArg::ToString() const {
  auto text = ToString({}, nullptr);
  return text ? std::move(*text) : std::string();
}

std::optional<std::string> TryFormat(std::string_view format, std::span<const FormatArg> args,
                                     const Culture* culture, const CustomFormatter* formatter) {
  std::string out;
  const size_t len = format.size();
  size_t pos = 0;
  char ch = '\0';
  while (true) {
    // Literal text up to the next placeholder.
    while (pos < len) {
      ch = format[pos++];
      if (ch == '}') {
        if (pos < len && format[pos] == '}') {
          pos++;
        } else {
          return std::nullopt;
        }
      } else if (ch == '{') {
        if (pos < len && format[pos] == '{') {
          pos++;
        } else {
          pos--;
          break;
        }
      }
      out.push_back(ch);
    }
    if (pos == len) break;

    // Index.
    pos++;
    if (pos == len || (ch = format[pos]) < '0' || ch > '9') return std::nullopt;
    size_t index = 0;
    do {
      index = index * 10 + static_cast<size_t>(ch - '0');
      if (++pos == len) return std::nullopt;
      ch = format[pos];
    } while (ch >= '0' && ch <= '9' && index < 1000000);
    if (index >= args.size()) return std::nullopt;
    while (pos < len && (ch = format[pos]) == ' ') pos++;

    // Alignment.
    bool leftJustify = false;
    size_t width = 0;
    if (ch == ',') {
      pos++;
      while (pos < len && format[pos] == ' ') pos++;
      if (pos == len) return std::nullopt;
      ch = format[pos];
      if (ch == '-') {
        leftJustify = true;
        if (++pos == len) return std::nullopt;
        ch = format[pos];
      }
      if (ch < '0' || ch > '9') return std::nullopt;
      do {
        width = width * 10 + static_cast<size_t>(ch - '0');
        if (++pos == len) return std::nullopt;
        ch = format[pos];
      } while (ch >= '0' && ch <= '9' && width < 1000000);
    }
    while (pos < len && (ch = format[pos]) == ' ') pos++;

    // Format text, with "{{" and "}}" for braces.
    bool hasFormat = false;
    std::string itemFormat;
    if (ch == ':') {
      hasFormat = true;
      pos++;
      while (true) {
        if (pos == len) return std::nullopt;
        ch = format[pos++];
        if (ch == '{') {
          if (pos < len && format[pos] == '{') {
            pos++;
          } else {
            return std::nullopt;
          }
        } else if (ch == '}') {
          if (pos < len && format[pos] == '}') {
            pos++;
          } else {
            pos--;
            break;
          }
        }
        itemFormat.push_back(ch);
      }
    }
    if (pos >= len || format[pos] != '}') return std::nullopt;
    pos++;

    const FormatArg& arg = args[index];
    std::optional<std::string> text;
    if (formatter) {
      CustomFormatResult custom;
      try {
        custom = formatter->Format(itemFormat, hasFormat, arg,
                                   culture ? *culture : Culture::Current());
      } catch (...) {
        return std::nullopt;
      }
      if (custom.status == CustomFormatResult::Status::Failed) return std::nullopt;
      if (custom.status == CustomFormatResult::Status::Done) text = std::move(custom.text);
    }
    if (!text) {
      text = arg.ToString(itemFormat, culture);
      if (!text) return std::nullopt;
    }
    size_t units = width > 0 ? static_cast<size_t>(Utf16Length(*text)) : 0;
    size_t pad = width > units ? width - units : 0;
    if (!leftJustify) out.append(pad, ' ');
    out += *text;
    if (leftJustify) out.append(pad, ' ');
  }
  return out;
}

std::optional<std::string> TryFormat(std::string_view format,
                                     std::initializer_list<FormatArg> args) {
  return TryFormat(format, std::span<const FormatArg>(args.begin(), args.size()));
}

std::string Format(std::string_view format, std::span<const FormatArg> args,
                   const Culture* culture, const CustomFormatter* formatter) {
  auto text = TryFormat(format, args, culture, formatter);
  return text ? std::move(*text) : std::string();
}

std::string Format(std::string_view format, std::initializer_list<FormatArg> args) {
  return Format(format, std::span<const FormatArg>(args.begin(), args.size()));
}

}  // namespace rt
