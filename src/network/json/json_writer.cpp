/*
 * Appends JSON tokens to one growing string and places the commas itself. Values and names first
 * pass through BeforeValue, which reads a stack holding one flag per open container. The caller
 * must pair starts with ends and follow each name with one value.
 */
#include "network/json/json_writer.h"

#include <charconv>

#include "runtime/base/json_string.h"

namespace LitJsonDovrel {

void JsonWriter::Reset() {
  out_.clear();
  first_.clear();
  afterName_ = false;
}

// A value after a name gets no comma, as the name already took it: name a, 1, name b gives
// {"a":1,"b":.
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
  // Enough for any 64-bit value: the longest takes 20 characters, so the conversion cannot fail.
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

void JsonWriter::String(std::string_view v) {
  BeforeValue();
  rt::AppendJsonQuoted(out_, v);
}

void JsonWriter::ObjectStart() {
  BeforeValue();
  out_ += '{';
  first_.push_back(1);
}

void JsonWriter::ObjectEnd() {
  out_ += '}';
  // The parent's flag was cleared at ObjectStart, so a following sibling gets its comma.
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
  rt::AppendJsonQuoted(out_, name);
  out_ += ':';
  afterName_ = true;
}

}  // namespace LitJsonDovrel
