/*
 * Turns a data-given name into a path by checking its text alone; the file system is never asked,
 * so an accepted name need not exist. PathInFolder relies on IsSafeName before it joins anything.
 */
#include "assets/qm_safe_path.h"

#include "runtime/engine/log.h"

namespace QmUtil {

bool IsSafeName(std::string_view name, eNameRule rule) {
  if (name.empty() || name.find('\0') != std::string_view::npos) return false;
  if (name.find('\\') != std::string_view::npos) return false;
  if (name.size() >= 2 && name[1] == ':') return false;  // a drive
  if (rule == eNameRule::FileName && name.find('/') != std::string_view::npos) return false;
  size_t start = 0;
  // "a/b" gives "a", then "b", and passes; "a/" moves start to 2, the name's length, where substr
  // gives an empty part.
  while (true) {
    const size_t slash = name.find('/', start);
    const std::string_view part =
        name.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    // An empty part is a leading "/" (absolute), a doubled one or a trailing one.
    if (part.empty() || part == "." || part == "..") return false;
    if (slash == std::string_view::npos) return true;
    start = slash + 1;
  }
}

std::optional<std::string> PathInFolder(const std::string& folder, std::string_view name,
                                        eNameRule rule, std::string_view what) {
  if (!IsSafeName(name, rule)) {
    rt::Debug::LogError(std::string(what) + ": the name \"" + std::string(name) +
                        "\" could reach outside its folder; refused");
    return std::nullopt;
  }
  std::string path = folder;
  // With an empty folder no slash is added, since that would make the path absolute.
  if (!path.empty() && path.back() != '/') path += '/';
  path += name;
  return path;
}

}  // namespace QmUtil
