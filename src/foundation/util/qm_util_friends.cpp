#include "foundation/util/qm_util_friends.h"

#include <curl/curl.h>

#include "foundation/debug/qm_debug.h"
#include "runtime/base/culture.h"
#include "runtime/base/date_time_format.h"
#include "runtime/base/text.h"
#include "runtime/engine/log.h"
#include "assets/qm_reset_stage.h"
#include "runtime/engine/url_endpoint.h"

namespace {

QmFriendNeighbours& Neighbours() {
  static QmFriendNeighbours neighbours;
  return neighbours;
}

std::vector<std::string>& Hosts() {
  static std::vector<std::string> hosts;
  return hosts;
}

constexpr const char* kInviteTimeFormat = "yyyy-MM-dd HH:mm:ss";

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

bool StartsWithHttp(std::string_view url) { return url.substr(0, 4) == "http"; }

bool HasScheme(std::string_view url) {
  const auto colon = url.find(':');
  if (colon == std::string_view::npos || colon == 0) return false;
  for (std::size_t i = 0; i < colon; ++i) {
    const char c = url[i];
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                    (i > 0 && ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.'));
    if (!ok) return false;
  }
  return true;
}

bool IsPlainRelativePath(std::string_view name) {
  if (name.empty() || HasScheme(name) || name.front() == '/') return false;
  if (name.find("..") != std::string_view::npos || name.find("//") != std::string_view::npos ||
      name.find('\\') != std::string_view::npos)
    return false;
  for (unsigned char c : name)
    if (c < 0x20 || c == 0x7f) return false;
  return true;
}

// The host libcurl would connect to, lower case; none when it does not read the address.
std::optional<std::string> CurlHost(const std::string& url) {
  CURLU* handle = curl_url();
  if (!handle) return std::nullopt;
  std::optional<std::string> host;
  if (curl_url_set(handle, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
    char* part = nullptr;
    if (curl_url_get(handle, CURLUPART_HOST, &part, 0) == CURLUE_OK && part) {
      std::string text = Lower(part);
      if (text.size() > 2 && text.front() == '[' && text.back() == ']') text = text.substr(1, text.size() - 2);
      host = text;
    }
    curl_free(part);
    char* user = nullptr;
    // A user part the engine's rule missed would move the host for libcurl.
    if (curl_url_get(handle, CURLUPART_USER, &user, 0) == CURLUE_OK) host.reset();
    curl_free(user);
  }
  curl_url_cleanup(handle);
  return host;
}

bool IsAllowedHost(const std::string& host) {
  if (host.empty()) return false;
  for (const std::string& allowed : Hosts())
    if (Lower(allowed) == host) return true;
  return false;
}

// The waiting period is over when the last invitation plus the period lies before the time of
// the last response.
bool PeriodOver(rt::DateTime last) {
  const QmFriendNeighbours& n = Neighbours();
  return last.AddDays(n.TOLLO_INVITE_WAIT_TIME_DAY) < n.packetRecvServerTime();
}

bool LiveRule(int kind, const std::string& uuid) {
  QmFriendNeighbours& n = Neighbours();
  const std::optional<std::string> value = n.etcData(kind, uuid);
  if (!value) return true;
  const std::optional<rt::DateTime> last = QmUtil::ParseInviteTime(*value);
  if (!last) {
    // An unreadable record must not forbid the invitation for good.
    rt::Debug::LogWarning("QmUtil invite record of a friend has no readable time; treated as none");
    return true;
  }
  if (!PeriodOver(*last)) return false;
  if (n.RemoveFriendIds) n.RemoveFriendIds->push_back(uuid);
  return true;
}

}  // namespace

QmFriendNeighbours& QmFriendNeighbours::Get() { return Neighbours(); }
void QmFriendNeighbours::Reset() { Neighbours() = QmFriendNeighbours{}; }
RT_GLOBAL_RESET(kQmResetStageFoundation, "QmFriendNeighbours::Reset", &QmFriendNeighbours::Reset)

void QmImageUrlSettings::SetAllowedHosts(std::vector<std::string> hosts) { Hosts() = std::move(hosts); }
const std::vector<std::string>& QmImageUrlSettings::AllowedHosts() { return Hosts(); }
void QmImageUrlSettings::Reset() { Hosts().clear(); }
RT_GLOBAL_RESET(kQmResetStageFoundation, "QmImageUrlSettings::Reset", &QmImageUrlSettings::Reset)

namespace QmUtil {

std::string InviteTimeText(rt::DateTime utc) {
  return rt::FormatDateTime(utc, kInviteTimeFormat, rt::Culture::Invariant().DateTimeFormat)
      .value_or("");
}

std::optional<rt::DateTime> ParseInviteTime(std::string_view text) {
  auto parsed =
      rt::ParseDateTimeExact(text, kInviteTimeFormat, rt::Culture::Invariant().DateTimeFormat);
  if (!parsed) return std::nullopt;
  return rt::DateTime::SpecifyKind(*parsed, rt::DateTimeKind::Utc);
}

bool IsPossibleInviteFriend(const std::string& uuid) {
  QmFriendNeighbours& n = Neighbours();
  if (n.isLiveKind()) return LiveRule(kEtcFriendInvite, uuid);
  auto mine = n.InviteInfos.find(n.userID());
  if (mine == n.InviteInfos.end()) return true;
  auto entry = mine->second.find(uuid);
  if (entry == mine->second.end()) return true;
  const rt::DateTime last = rt::DateTime::FromUnixTimeMilliseconds(entry->second);
  if (!PeriodOver(last)) return false;
  mine->second.erase(entry);
  return true;
}

bool IsPossibleWakeUpFriend(const std::string& uuid) { return LiveRule(kEtcFriendWakeUp, uuid); }

bool AddLocalInviteInfo(const std::string& uuid, bool IsOneDay) {
  QmFriendNeighbours& n = Neighbours();
  auto& mine = n.InviteInfos[n.userID()];
  if (mine.count(uuid)) return false;
  rt::DateTime at = n.packetRecvServerTime();
  if (IsOneDay) at = at.AddDays(1 - n.TOLLO_INVITE_WAIT_TIME_DAY);
  mine[uuid] = (at.Ticks() - rt::DateTime::UnixEpochTicks) / 10000;
  n.saveInviteInfo();
  return true;
}

bool IsBlockOrBlocker(const std::string& playerID) {
  const QmFriendNeighbours& n = Neighbours();
  return n.isBlocked(playerID) || n.isBlocker(playerID);
}

std::string GetProfileImageUrl(const std::string& ProfileUrl, bool IsDomain) {
  if (ProfileUrl.empty()) return {};
  if (!IsDomain || StartsWithHttp(ProfileUrl)) return ProfileUrl;
  return Neighbours().imageDomain + ProfileUrl;
}

std::string GetThumbnailUrl(const std::string& url) {
  // Only the final extension of the path: dots in the host, in folders or in a query are no
  // extension.
  const std::size_t queryAt = std::min(url.find_first_of("?#"), url.size());
  std::size_t pathStart = 0;
  if (const std::size_t scheme = url.find("://"); scheme != std::string::npos && scheme < queryAt) {
    pathStart = url.find('/', scheme + 3);
    if (pathStart == std::string::npos || pathStart >= queryAt) return url;
  }
  const std::string_view path = std::string_view(url).substr(pathStart, queryAt - pathStart);
  const std::size_t slash = path.rfind('/');
  const std::size_t segmentStart = slash == std::string_view::npos ? 0 : slash + 1;
  const std::size_t dot = path.rfind('.');
  if (dot == std::string_view::npos || dot < segmentStart) return url;
  std::string out = url;
  out.insert(pathStart + dot, "_thumb");
  return out;
}

std::string HttpsHost(std::string_view url) {
  std::optional<rt::UrlEndpoint> endpoint = rt::ParseUrlEndpoint(url);
  return endpoint && endpoint->scheme == "https" ? endpoint->host : std::string();
}

std::string GateImageUrl(const std::string& url) {
  if (url.empty()) return {};
  std::string full = url;
  if (!HasScheme(url)) {
    if (!IsPlainRelativePath(url)) return {};
    full = Neighbours().imageDomain + url;
  }
  for (unsigned char c : full)
    if (c <= 0x20 || c == 0x7f) return {};
  // The host is the one the downloader will reach: read by the engine's endpoint rule and by
  // the HTTP library's own parser, which must agree.
  std::optional<rt::UrlEndpoint> endpoint = rt::ParseUrlEndpoint(full);
  if (!endpoint || !QmUtil::IsAllowedDownloadScheme(full, *endpoint)) return {};
  const std::optional<std::string> fetched = CurlHost(full);
  if (!fetched || *fetched != endpoint->host) return {};
  return IsAllowedHost(endpoint->host) ? full : std::string();
}

bool IsAllowedDownloadScheme(std::string_view url, const rt::UrlEndpoint& endpoint) {
  // https, or plain http under the same loopback exception the platform connections use.
  if (endpoint.scheme == "https") return true;
  return endpoint.scheme == "http" && rt::TransportPolicy::RefusalReason(url).empty();
}

}  // namespace QmUtil
