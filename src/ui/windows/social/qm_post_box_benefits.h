#pragma once
// The analytics report of each claimed mail attachment (its request applied the claim to the
// player already). A receive-all reports every attachment with its own gain (the wallet is
// replaced once for the whole reply, so the wallet's change would count every mail's gain again).

#include <cstdint>

#include "platform/ov_message.h"

struct AttachedBenefit;
struct UserMoney;

namespace QmPostBoxBenefits {

// The amount an attachment's report names: the wallet's change for a single claim (the gain
// after any cap), the benefit's own change in a receive-all; the attached quantity otherwise.
int64_t ReportedAmount(const OVItem& attachment, const AttachedBenefit* benefit, const UserMoney* before,
                       bool wholeReply);
// The attachment of a message that a benefit served (the first whose item id matches).
const OVItem* ServedAttachment(const OVMessage& message, const AttachedBenefit& benefit);
// The report of one served attachment under the mail's sending kind (none without a known kind).
void Report(const OVMessage& message, const OVItem& attachment, int64_t amount);

}  // namespace QmPostBoxBenefits
