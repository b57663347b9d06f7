#pragma once
// A channel member as the channel windows hand it to the rows (the plaza's and the guild's).

#include <memory>
#include <string>

template <class TData>
struct QmChannelPlayerView {
  std::string playerId;
  std::string nickname;
  std::shared_ptr<TData> PlayerData;
};
