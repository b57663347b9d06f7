#include "foundation/neighbour_services.h"

#include <utility>

#include "runtime/base/clock.h"
#include "assets/qm_reset_stage.h"

namespace {

struct State {
  bool playingRecorded = false;
  bool playing = false;
  std::function<std::string()> requestNames;
  rt::TimeSpan serverOffset;
  int dailyResetTime = 5;
  std::function<std::string(int)> gameString;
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
  return S().playingRecorded && S().playing;
}

std::string QmNeighbourServices::CurrentRequestNames() {
  if (S().requestNames) return S().requestNames();
  return "request is zero";
}

void QmNeighbourServices::SetCurrentRequestNamesSource(std::function<std::string()> source) {
  S().requestNames = std::move(source);
}

rt::DateTime QmNeighbourServices::TimeSystemUtcNow() { return rt::Clock::Current()->UtcNow(); }

rt::DateTime QmNeighbourServices::CalculateServerUtcNow() {
  return TimeSystemUtcNow() + S().serverOffset;
}

rt::DateTime QmNeighbourServices::CalculateServerKstNow() {
  return TimeSystemUtcNow() + kKstSpan + S().serverOffset;
}

void QmNeighbourServices::SetServerTimeOffset(rt::TimeSpan offset) { S().serverOffset = offset; }
rt::TimeSpan QmNeighbourServices::ServerTimeOffset() { return S().serverOffset; }

int QmNeighbourServices::DAILY_RESET_TIME() { return S().dailyResetTime; }
void QmNeighbourServices::SetDAILY_RESET_TIME(int hour) { S().dailyResetTime = hour; }

std::string QmNeighbourServices::GameString(int row) {
  return S().gameString ? S().gameString(row) : std::string();
}

void QmNeighbourServices::SetGameStringSource(std::function<std::string(int)> source) {
  S().gameString = std::move(source);
}

void QmNeighbourServices::Reset() { S() = State(); }
RT_GLOBAL_RESET(kQmResetStageFoundation, "QmNeighbourServices::Reset", &QmNeighbourServices::Reset)
