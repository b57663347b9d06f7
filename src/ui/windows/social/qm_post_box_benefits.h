#pragma once
// What a claimed mail attachment does to the player: the server's wallet, level, inventory and
// NPC friendship from a benefit reply, and the analytics report of each claimed attachment.
// A receive-all reports every attachment with its own gain (the wallet is replaced once for the
// whole reply, so the wallet's change would count every mail's gain again).

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/ov_message.h"

struct AttachedBenefit;
struct GetAttachedBenefitRes;
struct GetAttachedBenefitsRes;
struct UserMoney;

namespace QmPostBoxBenefits {

// One claim's reply: the value, or the granted items, then the additional items.
void ApplyOne(const GetAttachedBenefitRes& res);
// The wallet and level of a receive-all reply (when it carries a wallet).
void ApplyAllTotals(const GetAttachedBenefitsRes& res);
// The items of one served benefit.
void GrantBenefit(const AttachedBenefit& benefit);
// The additional items of a reply, the slot counts recomputed once.
void GrantAdditional(const GetAttachedBenefitRes& res);
void GrantAdditional(const GetAttachedBenefitsRes& res);

// The amount an attachment's report names: the wallet's change for a single claim (the gain
// after any cap), the benefit's own change in a receive-all; the attached quantity otherwise.
int64_t ReportedAmount(const OVItem& attachment, const AttachedBenefit* benefit, const UserMoney* before,
                       bool wholeReply);
// The attachment of a message that a benefit served (the first whose item id matches).
const OVItem* ServedAttachment(const OVMessage& message, const AttachedBenefit& benefit);
// The report of one served attachment under the mail's sending kind (none without a known kind).
void Report(const OVMessage& message, const OVItem& attachment, int64_t amount);

}  // namespace QmPostBoxBenefits
