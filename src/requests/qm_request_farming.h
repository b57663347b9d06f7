#pragma once
// Finishing a growing crop at once for its pass price. The client only checks that the crop is
// still growing and that the wallet can pay; the reply carries the finished plot and the new
// wallet. Main thread only.

#include <cstdint>

#include "network/qm_network.h"
#include "runtime/engine/object.h"
#include "runtime/engine/routine.h"

struct CompleteFarmingObjectRes;
namespace Quenmar::GameData {
enum class Ref_PriceType : int32_t;
}

class QmRequestFarming {
 public:
  // False when nothing was queued: no field, no growing crop, or a price the wallet cannot pay
  // (its not-enough box shown).
  static bool Do_Farming_Complete(rt::Object* placementObject);
  // fieldUniqueKey carries the field's id (its row); the price serves only the local mode.
  static rt::Routine _Farming_Complete(int32_t fieldUniqueKey, int64_t fieldObjectUniqueKey,
                                       Quenmar::GameData::Ref_PriceType passPriceType, int32_t passPriceValue);
  static eCommonResponse OnRes_FarmingComplete_Orvik(Ref_CmdResult code, CompleteFarmingObjectRes& res);
};
