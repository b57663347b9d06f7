#pragma once
// A result with a typed content that is not a JSON value (a page of messages, a player list):
// the code and description of an OVResult plus the content itself, none when there is none.

#include <optional>
#include <utility>

#include "platform/ov_result.h"

template <typename T>
class OVResultWith : public OVResult {
 public:
  OVResultWith() = default;
  OVResultWith(const OVResult& result, std::optional<T> content)
      : OVResult(result.code(), result.description()), content_(std::move(content)) {}

  const std::optional<T>& content() const { return content_; }
  void SetContent(std::optional<T> content) { content_ = std::move(content); }

 private:
  std::optional<T> content_;
};
