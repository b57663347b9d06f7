#pragma once
// Names that come from data (bundle and manifest names, asset names, file names the game
// builds) become paths only here, so that no such name can reach outside its folder.

#include <optional>
#include <string>
#include <string_view>

namespace QmUtil {

enum class eNameRule {
  FileName,      // one plain name: no "/" or "\\" at all
  RelativePath,  // sub-folders by "/" allowed, never "\\"
};

// Whether `name` is usable under the rule: not empty, no NUL, not absolute (no leading "/" or
// "\\", no drive "X:"), no "." or ".." part, no empty part.
bool IsSafeName(std::string_view name, eNameRule rule);

// folder + "/" + name when the name is safe; otherwise none, with an error naming `what` and
// the name in the engine log.
std::optional<std::string> PathInFolder(const std::string& folder, std::string_view name,
                                        eNameRule rule, std::string_view what);

}  // namespace QmUtil
