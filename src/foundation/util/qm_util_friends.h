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
#include "runtime/base/seam.h"

namespace rt {
struct UrlEndpoint;
}

// What these rules read of the network core, the local store, the friend contexts and the
// server constants.
class IQmFriendRules {
 public:
  using InviteMap = std::map<std::string, std::map<std::string, int64_t>>;
  virtual ~IQmFriendRules() = default;
  // Network kind `Orvik` (the live game server); anything else is the local mode.
  virtual bool IsLiveKind() = 0;
  // The server time the last response carried.
  virtual rt::DateTime PacketRecvServerTime() = 0;
  virtual int TOLLO_INVITE_WAIT_TIME_DAY() = 0;
  // Live etc-data: kind FriendInvite 2 or FriendWakeUp 3, keyed by friend id.
  virtual std::optional<std::string> EtcData(int kind, const std::string& uuid) = 0;
  // The local invite file's map: own user id -> friend id -> milliseconds since 1970 (UTC).
  virtual InviteMap& InviteInfos() = 0;
  virtual std::string UserID() = 0;
  virtual void SaveInviteInfo() = 0;
  // A live invitation record whose period is over (the request layer drops it).
  virtual void InviteRecordExpired(const std::string& uuid) = 0;
  // Blocking in the live kind (block, blocker) and in the local mode (block, block-me).
  virtual bool IsBlocked(const std::string& playerId) = 0;
  virtual bool IsBlocker(const std::string& playerId) = 0;
};
// Without an install: the local mode, an empty local store kept in memory, nobody blocked.
rt::Seam<IQmFriendRules>& FriendRulesSeam();

// Hosts pictures may come from: a setting of the build (the image server and the CDN).
class QmImageUrlSettings {
 public:
  static void SetAllowedHosts(std::vector<std::string> hosts);
  static const std::vector<std::string>& AllowedHosts();
  // The image server address relative profile pictures are fetched from (empty in the local
  // mode).
  static void SetImageDomain(std::string domain);
  static const std::string& ImageDomain();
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
// Whether GateImageUrl lets the address through, without the copy.
bool PassesImageGate(const std::string& url);
// The host of an https address, lower case; empty when the address is not one.
std::string HttpsHost(std::string_view url);
// https, or http where the platform's plain-transport rule lets it through.
bool IsAllowedDownloadScheme(std::string_view url, const rt::UrlEndpoint& endpoint);

}  // namespace QmUtil
