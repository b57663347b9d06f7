#pragma once
// Stand-ins of the progression, trade and shop contexts the player model makes and calls.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "network/messages/protocol_types.h"
#include "runtime/binding/context.h"

struct UserInfo;
struct UserQuest;

class CDShop : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDShop);
  static CDShop* Get();
  void SetShopItemInfoByLevelUp();
  // The item's current discount in percent (0 when none); the shop context fills the table.
  std::map<int32_t, int32_t> DiscountByItemId;
  int32_t GetDisCountByItemId(int32_t itemId) const;
};
class CDMarket : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDMarket);
  static CDMarket* Get();
  int32_t CurrentMarketExpandId = 0;  // the market's stall-expansion row
  void CheckChangeAnimObject(const void* placementObject);
};
class CDRequest : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDRequest);
  static CDRequest* Get();
  void ChangeAnimObject();
  // The request board's event count buff: on while the event runs and the rate is not 1.
  bool IsEventRequestCount = false;
  float RequestCountBuffRate = 1.0f;
  bool IsEventRequestCountBuff() const { return IsEventRequestCount && RequestCountBuffRate != 1.0f; }
};
// Every singleton stand-in of the contexts folders back to a new one (tests, re-login).
void ResetContextSingletons();
