#pragma once
// The social facet of the utility class: whether a friend may be invited or woken up again
// (once per waiting period), blocking, the visit-history order, and profile and timeline image
// addresses. Every picture address goes through one gate before anything is fetched.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/base/date_time.h"

namespace rt {
struct UrlEndpoint;
}

// What these rules read of the network core, the local mode, the friend contexts and the
// platform options until those land; tests stage cases through it.
struct QmFriendNeighbours {
  // Network kind `Orvik` (the live game server); anything else is the local mode.
  std::function<bool()> isLiveKind = [] { return false; };
  // The server time the last response carried.
  std::function<rt::DateTime()> packetRecvServerTime = [] { return rt::DateTime::UtcNow(); };
  int TOLLO_INVITE_WAIT_TIME_DAY = 7;
  // Live etc-data: kind FriendInvite 2 or FriendWakeUp 3, keyed by friend id.
  std::function<std::optional<std::string>(int kind, const std::string& uuid)> etcData =
      [](int, const std::string&) { return std::nullopt; };
  // The local invite file's map: own user id -> friend id -> milliseconds since 1970 (UTC).
  std::map<std::string, std::map<std::string, int64_t>> InviteInfos;
  std::function<std::string()> userID = [] { return std::string(); };
  std::function<void()> saveInviteInfo = [] {};
  // QmRequest.RemoveFriendIds when present.
  std::vector<std::string>* RemoveFriendIds = nullptr;
  // Blocking in the live kind (block, blocker) and in the local mode (block, block-me).
  std::function<bool(const std::string&)> isBlocked = [](const std::string&) { return false; };
  std::function<bool(const std::string&)> isBlocker = [](const std::string&) { return false; };
  // The image server address (empty in the local mode).
  std::string imageDomain;

  static QmFriendNeighbours& Get();
  static void Reset();
};

// Hosts pictures may come from: a setting of the build (the image server and the CDN).
class QmImageUrlSettings {
 public:
  static void SetAllowedHosts(std::vector<std::string> hosts);
  static const std::vector<std::string>& AllowedHosts();
  static void Reset();
};

namespace QmUtil {

inline constexpr int kEtcFriendInvite = 2;
inline constexpr int kEtcFriendWakeUp = 3;

bool AddLocalInviteInfo(const std::string& uuid, bool IsOneDay);
bool IsPossibleInviteFriend(const std::string& uuid);
bool IsPossibleWakeUpFriend(const std::string& uuid);
bool IsBlockOrBlocker(const std::string& playerID);
// The text form of a live invitation time in etc-data, and its read.
std::string InviteTimeText(rt::DateTime utc);
std::optional<rt::DateTime> ParseInviteTime(std::string_view text);

// Newest visit first.
template <class Row>
std::vector<Row>& SortUserVisitHistory(std::vector<Row>& VisitHistoryEx) {
  std::sort(VisitHistoryEx.begin(), VisitHistoryEx.end(),
            [](const Row& a, const Row& b) { return a.visitTime > b.visitTime; });
  return VisitHistoryEx;
}

// Completed with the image server's address unless it is absolute or no domain is wanted.
std::string GetProfileImageUrl(const std::string& ProfileUrl, bool IsDomain);
// "_thumb" before the final extension of the path; unchanged without one.
std::string GetThumbnailUrl(const std::string& url);
// The one gate for picture addresses (and the blocked-word list): an https address on an
// allowed host, or a relative plain path (no scheme, "..", "//" or "\"), which is completed
// with the image server's address and must then pass as well. Plain http passes only under the
// platform's loopback exception. The host is read by the engine's endpoint rule (no user part,
// escape or backslash in the authority) and must be the one libcurl reads. Empty when refused:
// the caller shows its default picture.
std::string GateImageUrl(const std::string& url);
// The host of an https address, lower case; empty when the address is not one.
std::string HttpsHost(std::string_view url);
// https, or http where the platform's plain-transport rule lets it through.
bool IsAllowedDownloadScheme(std::string_view url, const rt::UrlEndpoint& endpoint);

}  // namespace QmUtil
