#include "context/context_neighbours.h"

#include "runtime/engine/application.h"

std::function<bool()> QmContextNeighbours::IsPastVersionCheck;
std::function<std::string()> QmContextNeighbours::PatchVersionNum;
std::function<int32_t()> QmContextNeighbours::DeviceMemoryMB;
std::function<std::string(int32_t)> QmContextNeighbours::TitleName;
std::function<bool()> QmContextNeighbours::IsShowFriendRoomTop;
std::function<void(bool)> QmContextNeighbours::MainMenuInventoryTooltip;
std::function<void(const ResLevelUpInfo&)> QmContextNeighbours::LevelUpWindowSetLocal;
std::function<void(const LevelUpInfo&)> QmContextNeighbours::LevelUpWindowSetServer;
std::function<void()> QmContextNeighbours::LevelUpWindowShow;
std::function<void()> QmContextNeighbours::Do_ResetDailyGameData;
std::function<void()> QmContextNeighbours::Do_RefreshDailyMission;
std::function<void(CDField*, std::shared_ptr<ModifiedInfo<int64_t, UserFieldObject>>)>
    QmContextNeighbours::QueueSettingField;
std::function<void(CDField*, std::vector<int64_t>)> QmContextNeighbours::QueueSettingZoneState;
std::function<bool(const std::vector<int32_t>&, const std::vector<int32_t>&)>
    QmContextNeighbours::RoomCharUpdateEffectBuff;
std::function<void(int32_t, int32_t)> QmContextNeighbours::AddGFExp;
std::function<bool(const std::vector<int32_t>&)> QmContextNeighbours::AchievementAlarm;
std::function<void()> QmContextNeighbours::RebuildOwnCharacters;
std::function<void(int32_t)> QmContextNeighbours::SetPlayerLevel;

void QmContextNeighbours::Reset() {
  IsPastVersionCheck = nullptr;
  PatchVersionNum = nullptr;
  DeviceMemoryMB = nullptr;
  TitleName = nullptr;
  IsShowFriendRoomTop = nullptr;
  MainMenuInventoryTooltip = nullptr;
  LevelUpWindowSetLocal = nullptr;
  LevelUpWindowSetServer = nullptr;
  LevelUpWindowShow = nullptr;
  Do_ResetDailyGameData = nullptr;
  Do_RefreshDailyMission = nullptr;
  QueueSettingField = nullptr;
  QueueSettingZoneState = nullptr;
  RoomCharUpdateEffectBuff = nullptr;
  AddGFExp = nullptr;
  AchievementAlarm = nullptr;
  RebuildOwnCharacters = nullptr;
  SetPlayerLevel = nullptr;
}

namespace {

std::vector<std::string>& AllowedHosts() {
  static std::vector<std::string> hosts;
  return hosts;
}

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

// The host of an absolute https address, or "" when the address is anything else (another
// scheme, user info, no host).
std::string HttpsHost(std::string_view url) {
  const std::string lower = Lower(url);
  constexpr std::string_view scheme = "https://";
  if (lower.compare(0, scheme.size(), scheme) != 0) return {};
  std::string rest = lower.substr(scheme.size());
  const size_t end = rest.find_first_of("/?#");
  std::string authority = rest.substr(0, end);
  if (authority.empty() || authority.find('@') != std::string::npos) return {};
  if (authority.find_first_of(" \t\r\n\\") != std::string::npos) return {};
  const size_t colon = authority.find(':');
  if (colon != std::string::npos) authority.resize(colon);
  return authority;
}

}  // namespace

bool QmOpenUrlGate::IsAllowed(std::string_view url) {
  const std::string host = HttpsHost(url);
  if (host.empty()) return false;
  for (const std::string& allowed : AllowedHosts()) {
    if (host == allowed) return true;
    if (host.size() > allowed.size() &&
        host.compare(host.size() - allowed.size(), allowed.size(), allowed) == 0 &&
        host[host.size() - allowed.size() - 1] == '.')
      return true;
  }
  return false;
}

bool QmOpenUrlGate::Open(std::string_view url) {
  if (!IsAllowed(url)) return false;
  rt::Application::OpenURL(url);
  return true;
}

void QmOpenUrlGate::SetAllowedHosts(std::vector<std::string> hosts) {
  for (std::string& host : hosts) host = Lower(host);
  AllowedHosts() = std::move(hosts);
}

void QmOpenUrlGate::Reset() { AllowedHosts().clear(); }
