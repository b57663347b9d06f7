/*
 * Decides whether a friend may be invited or woken again, and which picture addresses may be
 * fetched. Game state is read through the installed IQmFriendRules: invitations use the local map
 * or the live records, depending on the network kind, and both compare times with PeriodOver.
 * Picture addresses go through GateImageUrl or PassesImageGate, which share one store of verdicts
 * and fall back to GateUncached for an address not yet known. The allowed hosts and the image
 * domain are process-wide settings that feed those verdicts, so changing either must also drop the
 * store.
 */
#include "foundation/util/qm_util_friends.h"

#include <curl/curl.h>

#include <mutex>
#include <unordered_map>

#include "foundation/debug/qm_debug.h"
#include "runtime/base/culture.h"
#include "runtime/base/date_time_format.h"
#include "runtime/base/text.h"
#include "runtime/engine/log.h"
#include "assets/qm_reset_stage.h"
#include "runtime/engine/url_endpoint.h"

namespace {

// Since the kind is not live, IsPossibleInviteFriend works on the in-memory map here, and
// SaveInviteInfo has nothing to write.
class LocalFriendRules final : public IQmFriendRules {
 public:
  bool IsLiveKind() override { return false; }
  rt::DateTime PacketRecvServerTime() override { return rt::DateTime::UtcNow(); }
  int TOLLO_INVITE_WAIT_TIME_DAY() override { return 7; }
  // No record means LiveRule answers yes, so waking a friend is always allowed under these rules.
  std::optional<std::string> EtcData(int, const std::string&) override { return std::nullopt; }
  InviteMap& InviteInfos() override { return invites_; }
  std::string UserID() override { return {}; }
  void SaveInviteInfo() override {}
  void InviteRecordExpired(const std::string&) override {}
  bool IsBlocked(const std::string&) override { return false; }
  bool IsBlocker(const std::string&) override { return false; }

 private:
  // Handed out by reference and changed in place by the invite functions; it lasts as long as this
  // object.
  InviteMap invites_;
};

IQmFriendRules& Rules() { return FriendRulesSeam().Get(); }

// A function-local static exists from its first use, so a setting made during static
// initialization finds it ready.
std::vector<std::string>& Hosts() {
  static std::vector<std::string> hosts;
  return hosts;
}

std::string& Domain() {
  static std::string domain;
  return domain;
}

// The gate's verdicts by address as given. A verdict rests on the address, the allowed hosts and
// the image domain alone (plain http, which also rests on the transport policy, is never kept),
// so a picture asked for again (every row of a list, every cache hit) is not read again by both
// parsers. Forgotten whenever either setting changes.
class GateVerdicts {
 public:
  // Upper bound on kept addresses. When 512 are stored, the next Keep empties the map and starts
  // again with one entry, which needs no record of age or use.
  static constexpr std::size_t kMost = 512;
  // No value means the address was never judged; an empty string means it was judged and refused.
  // Callers must keep the two apart.
  std::optional<std::string> Find(const std::string& url) {
    std::lock_guard<std::mutex> guard(lock_);
    auto it = byUrl_.find(url);
    if (it == byUrl_.end()) return std::nullopt;
    return it->second;
  }
  // Same lookup as Find, but it answers from the stored text without copying it.
  std::optional<bool> Passes(const std::string& url) {
    std::lock_guard<std::mutex> guard(lock_);
    auto it = byUrl_.find(url);
    if (it == byUrl_.end()) return std::nullopt;
    return !it->second.empty();
  }
  // The first verdict for an address stays, since emplace does not overwrite. Two threads judging
  // the same address at once therefore do no harm to the map.
  void Keep(const std::string& url, const std::string& verdict) {
    std::lock_guard<std::mutex> guard(lock_);
    if (byUrl_.size() >= kMost) byUrl_.clear();
    byUrl_.emplace(url, verdict);
  }
  void Forget() {
    std::lock_guard<std::mutex> guard(lock_);
    byUrl_.clear();
  }

 private:
  std::mutex lock_;
  std::unordered_map<std::string, std::string> byUrl_;
};

GateVerdicts& Verdicts() {
  static GateVerdicts verdicts;
  return verdicts;
}

// Whole seconds and no zone, so a reader has to know that the text is UTC.
constexpr const char* kInviteTimeFormat = "yyyy-MM-dd HH:mm:ss";

// Changes ASCII letters only and does not depend on the locale, as host comparison needs.
std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

// A case-sensitive prefix test that covers both http and https; text shorter than four characters
// simply fails it.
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

// Refuses whatever could change the host or climb out of the folder once the image domain is put
// in front. The ".." test is on plain text, so "a..b.png" is refused as well as "../b.png".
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
  // The handle and each part libcurl returns are owned here: parts go back through curl_free, the
  // handle through curl_url_cleanup. The host is copied into a string before its part is freed.
  CURLU* handle = curl_url();
  if (!handle) return std::nullopt;
  std::optional<std::string> host;
  // With no flags, libcurl refuses an address without a scheme or with one it does not support,
  // and the result stays none.
  if (curl_url_set(handle, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
    char* part = nullptr;
    if (curl_url_get(handle, CURLUPART_HOST, &part, 0) == CURLUE_OK && part) {
      std::string text = Lower(part);
      // An IPv6 host comes back in brackets; "[::1]" becomes "::1" so that it can be compared with
      // the endpoint's host.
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

// Expects the host in lower case already. The match is on the whole name: allowing "example.com"
// does not allow "cdn.example.com". With no hosts set, every address is refused.
bool IsAllowedHost(const std::string& host) {
  if (host.empty()) return false;
  for (const std::string& allowed : Hosts())
    if (Lower(allowed) == host) return true;
  return false;
}

// The waiting period is over when the last invitation plus the period lies before the time of
// the last response.
bool PeriodOver(rt::DateTime last) {
  IQmFriendRules& n = Rules();
  return last.AddDays(n.TOLLO_INVITE_WAIT_TIME_DAY()) < n.PacketRecvServerTime();
}

// Shared by invitations and wake-ups, told apart by the etc-data kind. No record allows, a running
// period forbids, and a finished one is reported through InviteRecordExpired before allowing, so
// this query can have a side effect.
bool LiveRule(int kind, const std::string& uuid) {
  const std::optional<std::string> value = Rules().EtcData(kind, uuid);
  if (!value) return true;
  const std::optional<rt::DateTime> last = QmUtil::ParseInviteTime(*value);
  if (!last) {
    // An unreadable record must not forbid the invitation for good.
    rt::Debug::LogWarning("QmUtil invite record of a friend has no readable time; treated as none");
    return true;
  }
  if (!PeriodOver(*last)) return false;
  Rules().InviteRecordExpired(uuid);
  return true;
}

}  // namespace

rt::Seam<IQmFriendRules>& FriendRulesSeam() {
  static rt::Seam<IQmFriendRules> seam("IQmFriendRules", "",
                                       [] { return std::shared_ptr<IQmFriendRules>(std::make_shared<LocalFriendRules>()); });
  return seam;
}
RT_SEAM_AT_START(FriendRulesSeam);

void QmImageUrlSettings::SetAllowedHosts(std::vector<std::string> hosts) {
  Hosts() = std::move(hosts);
  // Dropped after the new list is in place; a verdict kept from the old list would still let a
  // removed host through.
  Verdicts().Forget();
}
const std::vector<std::string>& QmImageUrlSettings::AllowedHosts() { return Hosts(); }
void QmImageUrlSettings::SetImageDomain(std::string domain) {
  Domain() = std::move(domain);
  Verdicts().Forget();
}
const std::string& QmImageUrlSettings::ImageDomain() { return Domain(); }
void QmImageUrlSettings::Reset() {
  Hosts().clear();
  Domain().clear();
  Verdicts().Forget();
}
RT_GLOBAL_RESET(kQmResetStageFoundation, "QmImageUrlSettings::Reset", &QmImageUrlSettings::Reset)

namespace QmUtil {

// Fractions of a second are lost, so a time read back can be up to a second earlier than the one
// written.
std::string InviteTimeText(rt::DateTime utc) {
  return rt::FormatDateTime(utc, kInviteTimeFormat, rt::Culture::Invariant().DateTimeFormat)
      .value_or("");
}

std::optional<rt::DateTime> ParseInviteTime(std::string_view text) {
  auto parsed =
      rt::ParseDateTimeExact(text, kInviteTimeFormat, rt::Culture::Invariant().DateTimeFormat);
  if (!parsed) return std::nullopt;
  // The parsed time carries no zone. SpecifyKind marks it as UTC without shifting the clock value.
  return rt::DateTime::SpecifyKind(*parsed, rt::DateTimeKind::Utc);
}

// In the local mode, a missing user or friend entry allows the invitation. An expired entry is
// erased here, which matters because AddLocalInviteInfo refuses a friend who is still in the map.
bool IsPossibleInviteFriend(const std::string& uuid) {
  IQmFriendRules& n = Rules();
  if (n.IsLiveKind()) return LiveRule(kEtcFriendInvite, uuid);
  IQmFriendRules::InviteMap& invites = n.InviteInfos();
  auto mine = invites.find(n.UserID());
  if (mine == invites.end()) return true;
  auto entry = mine->second.find(uuid);
  if (entry == mine->second.end()) return true;
  const rt::DateTime last = rt::DateTime::FromUnixTimeMilliseconds(entry->second);
  if (!PeriodOver(last)) return false;
  mine->second.erase(entry);
  return true;
}

bool IsPossibleWakeUpFriend(const std::string& uuid) { return LiveRule(kEtcFriendWakeUp, uuid); }

// Returns false and leaves the stored time alone when the friend already has an entry, even an
// expired one; IsPossibleInviteFriend is what clears those.
bool AddLocalInviteInfo(const std::string& uuid, bool IsOneDay) {
  IQmFriendRules& n = Rules();
  auto& mine = n.InviteInfos()[n.UserID()];
  if (mine.count(uuid)) return false;
  rt::DateTime at = n.PacketRecvServerTime();
  // Backdates the entry so that the normal period ends after one day: with 7 days the stored time
  // is 6 days ago, and 6 days ago plus 7 is tomorrow.
  if (IsOneDay) at = at.AddDays(1 - n.TOLLO_INVITE_WAIT_TIME_DAY());
  // Ticks are 100 nanoseconds, so dividing by 10000 gives the milliseconds since 1970 that
  // IsPossibleInviteFriend reads back.
  mine[uuid] = (at.Ticks() - rt::DateTime::UnixEpochTicks) / 10000;
  n.SaveInviteInfo();
  return true;
}

bool IsBlockOrBlocker(const std::string& playerID) {
  IQmFriendRules& n = Rules();
  return n.IsBlocked(playerID) || n.IsBlocker(playerID);
}

// Joins the two texts without adding a slash and checks nothing; the gate judges the result
// separately.
std::string GetProfileImageUrl(const std::string& ProfileUrl, bool IsDomain) {
  if (ProfileUrl.empty()) return {};
  if (!IsDomain || StartsWithHttp(ProfileUrl)) return ProfileUrl;
  return QmImageUrlSettings::ImageDomain() + ProfileUrl;
}

std::string GetThumbnailUrl(const std::string& url) {
  // Only the final extension of the path: dots in the host, in folders or in a query are no
  // extension.
  const std::size_t queryAt = std::min(url.find_first_of("?#"), url.size());
  std::size_t pathStart = 0;
  if (const std::size_t scheme = url.find("://"); scheme != std::string::npos && scheme < queryAt) {
    pathStart = url.find('/', scheme + 3);
    // Only a host and no path: the last dot would belong to the host name.
    if (pathStart == std::string::npos || pathStart >= queryAt) return url;
  }
  const std::string_view path = std::string_view(url).substr(pathStart, queryAt - pathStart);
  const std::size_t slash = path.rfind('/');
  const std::size_t segmentStart = slash == std::string_view::npos ? 0 : slash + 1;
  const std::size_t dot = path.rfind('.');
  // The last dot lies in a folder name, as in "/a.b/pic", so the file itself has no extension.
  if (dot == std::string_view::npos || dot < segmentStart) return url;
  std::string out = url;
  // The dot was found within the path part, so its offset is shifted by pathStart to fit the whole
  // address.
  out.insert(pathStart + dot, "_thumb");
  return out;
}

std::string HttpsHost(std::string_view url) {
  std::optional<rt::UrlEndpoint> endpoint = rt::ParseUrlEndpoint(url);
  return endpoint && endpoint->scheme == "https" ? endpoint->host : std::string();
}

namespace {

// The gate's reading; *keep is false where the verdict rests on the transport policy too.
std::string GateUncached(const std::string& url, bool* keep) {
  *keep = true;
  if (url.empty()) return {};
  std::string full = url;
  if (!HasScheme(url)) {
    if (!IsPlainRelativePath(url)) return {};
    full = QmImageUrlSettings::ImageDomain() + url;
  }
  // Runs on the completed address, so a space or control character in the image domain is refused
  // too.
  for (unsigned char c : full)
    if (c <= 0x20 || c == 0x7f) return {};
  // The host is the one the downloader will reach: read by the engine's endpoint rule and by
  // the HTTP library's own parser, which must agree.
  std::optional<rt::UrlEndpoint> endpoint = rt::ParseUrlEndpoint(full);
  if (!endpoint) return {};
  *keep = endpoint->scheme != "http";
  if (!QmUtil::IsAllowedDownloadScheme(full, *endpoint)) return {};
  const std::optional<std::string> fetched = CurlHost(full);
  if (!fetched || *fetched != endpoint->host) return {};
  return IsAllowedHost(endpoint->host) ? full : std::string();
}

// Refusals are kept as well as passes, so a bad address is not parsed again each time it is asked
// for.
std::string GateAndKeep(const std::string& url) {
  bool keep = false;
  std::string verdict = GateUncached(url, &keep);
  if (keep) Verdicts().Keep(url, verdict);
  return verdict;
}

}  // namespace

std::string GateImageUrl(const std::string& url) {
  if (url.empty()) return {};
  if (std::optional<std::string> kept = Verdicts().Find(url)) return std::move(*kept);
  return GateAndKeep(url);
}

bool PassesImageGate(const std::string& url) {
  if (url.empty()) return false;
  if (std::optional<bool> kept = Verdicts().Passes(url)) return *kept;
  return !GateAndKeep(url).empty();
}

// The endpoint must be the one parsed from this same url, since the scheme is taken from one and
// the transport policy reads the other.
bool IsAllowedDownloadScheme(std::string_view url, const rt::UrlEndpoint& endpoint) {
  // https, or plain http under the same loopback exception the platform connections use.
  if (endpoint.scheme == "https") return true;
  return endpoint.scheme == "http" && rt::TransportPolicy::RefusalReason(url).empty();
}

}  // namespace QmUtil
