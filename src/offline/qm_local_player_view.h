#pragma once
// What the local rules read of the live player: the player state model sits above this folder
// and answers (the wiring installs its readers); without them the level, affinity and buff
// read 0 and a request's count is the table's.

#include <cstdint>
#include <functional>

#include "runtime/base/seam.h"

struct QmLocalPlayerView {
  std::function<int32_t()> userLevel;                  // the current player's level
  std::function<int32_t(int32_t npcId)> npcGFLevel;    // affinity level with an NPC
  std::function<int32_t(int32_t buffDesc)> buffValue;  // the buff total of a buff kind
  // The farm-time percentage of the player's buffs and of an equipped pet that is not angry.
  std::function<int32_t()> farmTimePercent;
  // The count of an NPC request's item the live board asks for (its request-count event applied).
  std::function<int32_t(int32_t requestItemValue)> requestItemValue;

  static QmLocalPlayerView& Get();

  int32_t UserLevel() const { return userLevel ? userLevel() : 0; }
  int32_t NpcGFLevel(int32_t npcId) const { return npcGFLevel ? npcGFLevel(npcId) : 0; }
  int32_t BuffValue(int32_t buffDesc) const { return buffValue ? buffValue(buffDesc) : 0; }
  int32_t FarmTimePercent() const { return farmTimePercent ? farmTimePercent() : 0; }
  int32_t RequestItemValue(int32_t value) const { return requestItemValue ? requestItemValue(value) : value; }
};

rt::Seam<QmLocalPlayerView>& LocalPlayerViewSeam();
