/*
 * Keeps a once-set playing flag and a server clock offset in one function-local static, and
 * answers the rest through three seams. Each seam-backed getter calls the installed function if
 * there is one and otherwise returns a fixed fallback. The server clocks are computed on demand
 * from the device UTC clock plus the stored offset, so a new offset shifts the next reading at
 * once.
 */
#include "foundation/neighbour_services.h"

#include <utility>

#include "runtime/base/clock.h"
#include "assets/qm_reset_stage.h"

namespace {

struct State {
  bool playingRecorded = false;
  bool playing = false;
  rt::TimeSpan serverOffset;
};

const rt::TimeSpan kKstSpan(9, 0, 0);

State& S() {
  static State state;
  return state;
}

}  // namespace

void QmNeighbourServices::RecordApplicationPlaying(bool playing) {
  // Once in the process: later calls keep the first answer.
  if (S().playingRecorded) return;
  S().playingRecorded = true;
  S().playing = playing;
}

bool QmNeighbourServices::IsApplicationPlayingRecorded() {
  // False both before the first record and after a recorded false, so callers cannot tell the two
  // apart.
  return S().playingRecorded && S().playing;
}

rt::Seam<QmRequestNamesSource>& RequestNamesSeam() {
  static rt::Seam<QmRequestNamesSource> seam("QmRequestNamesSource");
  return seam;
}
RT_SEAM_AT_START(RequestNamesSeam);
rt::Seam<QmDailyResetHourSource>& DailyResetHourSeam() {
  static rt::Seam<QmDailyResetHourSource> seam("QmDailyResetHourSource");
  return seam;
}
RT_SEAM_AT_START(DailyResetHourSeam);
rt::Seam<QmGameStringSource>& GameStringSeam() {
  static rt::Seam<QmGameStringSource> seam("QmGameStringSource");
  return seam;
}
RT_SEAM_AT_START(GameStringSeam);

std::string QmNeighbourServices::CurrentRequestNames() {
  if (const QmRequestNamesSource& source = RequestNamesSeam().Get()) return source();
  return "request is zero";
}

rt::DateTime QmNeighbourServices::TimeSystemUtcNow() { return rt::Clock::Current()->UtcNow(); }

rt::DateTime QmNeighbourServices::CalculateServerUtcNow() {
  return TimeSystemUtcNow() + S().serverOffset;
}

rt::DateTime QmNeighbourServices::CalculateServerKstNow() {
  // With the device at 20:00:00 UTC and an offset of +2 s this gives 05:00:02 on the next day.
  return TimeSystemUtcNow() + kKstSpan + S().serverOffset;
}

void QmNeighbourServices::SetServerTimeOffset(rt::TimeSpan offset) { S().serverOffset = offset; }
rt::TimeSpan QmNeighbourServices::ServerTimeOffset() { return S().serverOffset; }

int QmNeighbourServices::DAILY_RESET_TIME() {
  if (const QmDailyResetHourSource& source = DailyResetHourSeam().Get()) return source();
  return 5;
}

std::string QmNeighbourServices::GameString(int row) {
  if (const QmGameStringSource& source = GameStringSeam().Get()) return source(row);
  return {};
}

// Also clears playingRecorded, so the next RecordApplicationPlaying counts again. Installed seam
// functions are not touched here.
void QmNeighbourServices::Reset() { S() = State(); }
RT_GLOBAL_RESET(kQmResetStageFoundation, "QmNeighbourServices::Reset", &QmNeighbourServices::Reset)
