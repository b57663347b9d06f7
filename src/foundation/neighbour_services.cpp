#include "foundation/neighbour_services.h"

#include <utility>

namespace {

struct State {
  bool playingRecorded = false;
  bool playing = false;
  std::function<std::string()> requestNames;
};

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

void QmNeighbourServices::Reset() { S() = State(); }
