#include "network/json/json_writer.h"

#include <charconv>

namespace LitJsonDovrel {

void JsonWriter::Reset() {
  out_.clear();
  first_.clear();
  afterName_ = false;
}

void JsonWriter::BeforeValue() {
  if (afterName_) {
    afterName_ = false;
    return;
  }
  if (!first_.empty()) {
    if (!first_.back()) out_ += ',';
    first_.back() = 0;
  }
}

void JsonWriter::Null() {
  BeforeValue();
  out_ += "null";
}

void JsonWriter::Bool(bool v) {
  BeforeValue();
  out_ += v ? "true" : "false";
}

void JsonWriter::Int(int64_t v) {
  BeforeValue();
  char buffer[24];
  auto r = std::to_chars(buffer, buffer + sizeof buffer, v);
  out_.append(buffer, r.ptr);
}

void JsonWriter::UInt(uint64_t v) {
  BeforeValue();
  char buffer[24];
  auto r = std::to_chars(buffer, buffer + sizeof buffer, v);
  out_.append(buffer, r.ptr);
}

void JsonWriter::Number(std::string_view text) {
  BeforeValue();
  out_ += text;
}

void JsonWriter::AppendEscaped(std::string& out, std::string_view text) {
  out += '"';
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); i++) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c != '"' && c != '\\') continue;
    out.append(text.data() + start, i - start);
    start = i + 1;
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\f': out += "\\f"; break;
      case '\r': out += "\\r"; break;
      default: {
        static const char kHex[] = "0123456789abcdef";
        out += "\\u00";
        out += kHex[c >> 4];
        out += kHex[c & 15];
      }
    }
  }
  out.append(text.data() + start, text.size() - start);
  out += '"';
}

void JsonWriter::String(std::string_view v) {
  BeforeValue();
  AppendEscaped(out_, v);
}

void JsonWriter::ObjectStart() {
  BeforeValue();
  out_ += '{';
  first_.push_back(1);
}

void JsonWriter::ObjectEnd() {
  out_ += '}';
  first_.pop_back();
}

void JsonWriter::ArrayStart() {
  BeforeValue();
  out_ += '[';
  first_.push_back(1);
}

void JsonWriter::ArrayEnd() {
  out_ += ']';
  first_.pop_back();
}

void JsonWriter::PropertyName(std::string_view name) {
  BeforeValue();
  AppendEscaped(out_, name);
  out_ += ':';
  afterName_ = true;
}

}  // namespace LitJsonDovrel
