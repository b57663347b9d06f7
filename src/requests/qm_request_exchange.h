#pragma once
// The exchange machine's request: one chosen item put in at a count, the server's rewards kept in
// the exchange context (which applies them to the player at once and tells the machine's window,
// which works while it shows). Main thread only.

#include <cstdint>

#include "context/exchange/cd_exchange_item.h"
#include "runtime/engine/routine.h"

struct ExchangeItemRes;
struct UserMoney;
enum class eCommonResponse : int32_t;
namespace Quenmar::GameData {
enum class Ref_CmdResult : int32_t;
}

class QmRequestExchange {
 public:
  static constexpr const char* kRoutineName = "QmRequest._ExchangeItem";
  // Puts `count` units of the row's item into the machine; nothing without an item, with a count
  // below 1 or off the live path. The count is held to what the player still owns and the
  // machine takes.
  static rt::Routine _ExchangeItem(QmExchangeData data, int32_t count);
  static eCommonResponse OnRes_ExchangeItem(Quenmar::GameData::Ref_CmdResult code, ExchangeItemRes& res);
  // The count that may go out for the row now: 0 when nothing of it is held.
  static int32_t ClampedCount(const QmExchangeData& data, int32_t count);
};
