#pragma once
// The older commands of the farming and zone routines. Their live requests leave out what the
// older command carries (prices, field table ids, the batch's times and placements), so each
// routine builds its command from what it holds, and only on the local path. The select and
// harvest batches' commands are declared with their requests.

#include <cstdint>
#include <memory>
#include <vector>

struct Req_Base;
namespace Quenmar::GameData {
enum class Ref_PriceType : int32_t;
}

// True in the local network kind: the one place the routines ask before building a command.
bool QmOnLocalPath();

std::shared_ptr<Req_Base> QmLocalFarmingComplete(int32_t fieldId, int64_t fieldObjectKey,
                                                 Quenmar::GameData::Ref_PriceType passPriceType, int32_t passPriceValue);
std::shared_ptr<Req_Base> QmLocalOpenZone(int32_t fieldId, int32_t zoneId, Quenmar::GameData::Ref_PriceType payPriceType,
                                          int32_t payPriceValue);
