/*
 * Works out the machine's build information from the os-release text and uname, and serves it from
 * a cache. Get prefers an override, then the cached reading, and reads the system only when it has
 * neither. One mutex guards both values; ReadDesktop and OsReleaseValue touch neither, so they can
 * run with or without it.
 */
#include "runtime/sdk/build_info.h"

#include <sys/utsname.h>

#include <mutex>
#include <optional>

#include "runtime/base/file_io.h"
#include "runtime/base/global_reset.h"

namespace rt::sdk {
namespace {

std::mutex mutex;
std::optional<BuildInfo> buildOverride;
std::optional<BuildInfo> readInfo;

std::string_view Trim(std::string_view text) {
  // The carriage return is included so that a text with CRLF line ends parses like one with plain
  // newlines.
  const char* space = " \t\r";
  size_t begin = text.find_first_not_of(space);
  if (begin == std::string_view::npos) return {};
  size_t end = text.find_last_not_of(space);
  return text.substr(begin, end - begin + 1);
}

BuildInfo ReadDesktop() {
  BuildInfo info;
  std::string osRelease;
  for (const char* path : {"/etc/os-release", "/usr/lib/os-release"}) {
    if (std::optional<std::string> text = ReadAllText(path)) {
      osRelease = std::move(*text);
      // The first file that can be read wins, even if it lacks the wanted keys; the two are not
      // merged.
      break;
    }
  }
  struct utsname names {};
  bool haveNames = ::uname(&names) == 0;
  info.brand = Build::OsReleaseValue(osRelease, "ID");
  if (info.brand.empty()) info.brand = haveNames ? names.sysname : "linux";
  info.model = haveNames ? names.machine : "unknown";
  info.release = Build::OsReleaseValue(osRelease, "VERSION_ID");
  if (info.release.empty()) info.release = haveNames ? names.release : "unknown";
  return info;
}

}  // namespace

std::string Build::OsReleaseValue(std::string_view text, std::string_view key) {
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = Trim(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    size_t equals = line.find('=');
    // A blank line has no '=' and so leaves before front(), which is undefined on an empty view.
    if (equals == std::string_view::npos || line.front() == '#') continue;
    if (Trim(line.substr(0, equals)) != key) continue;
    std::string_view value = Trim(line.substr(equals + 1));
    // Only a matching pair is stripped: VERSION_ID="12" gives 12, while a lone quote has size 1
    // and stays.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
      value = value.substr(1, value.size() - 2);
    std::string out;
    for (size_t i = 0; i < value.size(); ++i) {
      if (value[i] == '\\' && i + 1 < value.size()) ++i;  // \" \\ \$ \` in quoted values
      out += value[i];
    }
    return out;
  }
  return {};
}

BuildInfo Build::Get() {
  std::lock_guard<std::mutex> guard(mutex);
  if (buildOverride) return *buildOverride;
  // Read under the lock, so threads asking at the same time cause one reading.
  if (!readInfo) readInfo = ReadDesktop();
  return *readInfo;
}

void Build::SetOverride(BuildInfo info) {
  std::lock_guard<std::mutex> guard(mutex);
  buildOverride = std::move(info);
}

void Build::Reset() {
  std::lock_guard<std::mutex> guard(mutex);
  buildOverride.reset();
  readInfo.reset();
}
RT_GLOBAL_RESET(rt::kResetStageBindingAndSdk, "Build::Reset", &Build::Reset)

}  // namespace rt::sdk
