#include "network/qm_time_system.h"

#include <cmath>

#include "foundation/neighbour_services.h"
#include "foundation/util/qm_util_crash.h"
#include "network/qm_network.h"
#include "runtime/base/clock.h"
#include "runtime/base/format.h"

const rt::DateTime QmTimeSystem::MinValue = rt::DateTime::UnixEpoch;
const rt::DateTime QmTimeSystem::MaxValue(3000, 1, 1, rt::DateTimeKind::Utc);
const rt::TimeSpan QmTimeSystem::kstSpan(9, 0, 0);

namespace {

rt::DateTime DeviceUtcNow() { return rt::Clock::Current()->UtcNow(); }

QmTimerAdjusters& Adjusters() { return TimerAdjustersSeam().Get(); }

}  // namespace

rt::Seam<QmTimerAdjusters>& TimerAdjustersSeam() {
  static rt::Seam<QmTimerAdjusters> seam("QmTimerAdjusters");
  return seam;
}
RT_SEAM_AT_START(TimerAdjustersSeam);

QmTimeSystem& QmTimeSystem::Instance() {
  static QmTimeSystem instance;
  return instance;
}

rt::DateTime QmTimeSystem::CurrentTime() const {
  const rt::DateTime now = DeviceUtcNow();
  if (!_custom) return now;
  const double elapsedMs = (now - _realTime).TotalMilliseconds() * _frequent;
  return _dateTime + rt::TimeSpan::FromMilliseconds(std::trunc(elapsedMs));
}

void QmTimeSystem::SetCustomTime(rt::DateTime time, double rate) {
  _custom = true;
  _dateTime = time;
  _realTime = DeviceUtcNow();
  _frequent = rate;
}

// ---- The server clock of QmNetwork ----

void QmNetwork::SettingPacketRecvServerTime(const std::string& requestName,
                                            rt::DateTime serverTime) {
  if (isFirstServerTime) {
    isFirstServerTime = false;
  } else if (serverTime.ToUnixTimeMilliseconds() < PacketRecvServerTime.ToUnixTimeMilliseconds()) {
    return;  // an earlier stamp than the last accepted one never moves the offset
  }
  PacketRecvRequestName = requestName;
  PacketRecvServerTime = serverTime;
  PacketRecvClientTime = QmTimeSystem::UtcNow();
  PacketRecvTimeGap = serverTime - PacketRecvClientTime;
  // Code below the network core reads the offset through the foundation's stand-in.
  QmNeighbourServices::SetServerTimeOffset(PacketRecvTimeGap);
}

rt::DateTime QmNetwork::CalculateServerUtcNow() { return QmTimeSystem::UtcNow() + PacketRecvTimeGap; }
rt::DateTime QmNetwork::CalculateServerKstNow() { return QmTimeSystem::KstNow() + PacketRecvTimeGap; }
rt::DateTime QmNetwork::CalculateServerLocalNow() { return QmTimeSystem::Now() + PacketRecvTimeGap; }

void QmNetwork::OnApplicationPause(bool paused) {
  if (Kind == eQmNetworkKind::Client) {
    if (!paused && Adjusters().toTime) Adjusters().toTime(QmTimeSystem::UtcNow());
    return;
  }
  const eStatus next = paused ? eStatus::Pause : eStatus::Resume;
  if (currentStatus_ == next) {
    if (!paused) {
      QmUtil::Fabric_Exception("QmNetwork.OnApplicationPause Error",
                               rt::Format("CurrentStatus = {0}, NewStatus = {1}",
                                          {"Resume", "Resume"}),
                               2);
    }
    return;
  }
  currentStatus_ = next;
  if (paused) {
    pauseStartDate = QmTimeSystem::UtcNow();
    pauseStarted_ = true;
    return;
  }
  // Only time since a recorded pause start counts as paused: a first resume without a pause
  // before it shifts nothing.
  if (!pauseStarted_) return;
  pauseStarted_ = false;
  const double elapsed = (QmTimeSystem::UtcNow() - pauseStartDate).TotalSeconds();
  if (Adjusters().bySeconds) Adjusters().bySeconds(elapsed);
}

void QmNetwork::ResetClockForTests() {
  const rt::DateTime now = DeviceUtcNow();
  PacketRecvServerTime = now;
  PacketRecvClientTime = now;
  PacketRecvTimeGap = rt::TimeSpan();
  isFirstServerTime = true;
  PacketRecvRequestName.clear();
  QmTimeSystem::Instance().SetRealTime();
  QmNeighbourServices::SetServerTimeOffset(rt::TimeSpan());
}
