#pragma once
// Strict reads of reply contents for the mailbox and player readers: a member that is present
// but of another kind is a failure, reported as an OVReplyShapeError inside the reader and
// turned into 4001 there (it never leaves the reader).

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/ov_debug.h"
#include "platform/ov_result.h"
#include "platform/ov_value.h"

struct OVReplyShapeError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

namespace OVReplyReader {

inline const OVValue* Member(const OVDictionaryPtr& content, const char* key) {
  if (!content) throw OVReplyShapeError("the reply has no content");
  return static_cast<const OVDictionary&>(*content).Find(key);
}

// A whole number (either integer width); none when absent.
inline std::optional<int64_t> Whole(const OVDictionaryPtr& content, const char* key) {
  const OVValue* value = Member(content, key);
  if (!value) return std::nullopt;
  if (const int64_t* v = value->AsInt64()) return *v;
  if (const int32_t* v = value->AsInt32()) return *v;
  throw OVReplyShapeError(std::string("\"") + key + "\" is not a whole number");
}

// A list; null when absent.
inline OVListPtr List(const OVDictionaryPtr& content, const char* key) {
  const OVValue* value = Member(content, key);
  if (!value) return nullptr;
  OVListPtr list = value->AsList();
  if (!list) throw OVReplyShapeError(std::string("\"") + key + "\" is not a list");
  return list;
}

inline OVResult ShapeFailure(const std::string& method, const OVReplyShapeError& error) {
  OVDebug::Exception(method + " - " + error.what());
  return OVResult(static_cast<int32_t>(OVResult::OVResultCode::ClientException),
                  std::string(error.what()));
}

}  // namespace OVReplyReader
