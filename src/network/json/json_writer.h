#pragma once
// The writer of the object mapper: compact JSON. Strings keep non-ASCII characters as they are;
// the quote, the backslash and every control character are escaped (\b \t \n \f \r, the others
// as \u00XX), so the output is always valid JSON.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace LitJsonDovrel {

class JsonWriter {
 public:
  void Null();
  void Bool(bool v);
  void Int(int64_t v);
  void UInt(uint64_t v);
  // The text of a number as it is (already formatted).
  void Number(std::string_view text);
  void String(std::string_view v);
  void ObjectStart();
  void ObjectEnd();
  void ArrayStart();
  void ArrayEnd();
  void PropertyName(std::string_view name);

  const std::string& Text() const { return out_; }
  std::string Take() { return std::move(out_); }
  void Reset();

 private:
  void BeforeValue();

  std::string out_;
  std::vector<char> first_;  // per open container: nothing written yet
  bool afterName_ = false;
};

}  // namespace LitJsonDovrel
