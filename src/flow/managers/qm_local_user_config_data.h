#pragma once
// The wrapper record of most local files and of the patcher's state files: one member,
// "userInfoDB_json", a string holding the wrapped record's own JSON text.

#include <optional>
#include <string>

struct QmLocalUserConfigData {
  std::string userInfoDB_json;

  std::string ToJson() const;
  // None unless the text is a JSON object whose "userInfoDB_json" is a string.
  static std::optional<QmLocalUserConfigData> FromJson(const std::string& text);
};
