/*
 * Works out how much a claimed mail attachment brought the player and sends that amount to
 * analytics. ServedAttachment links a benefit to its attachment in the message, ReportedAmount
 * turns the attachment into a number, and Report sends that number with the mail's sending kind.
 * The wallet passed as `before` has to be taken before the claim is applied, since a single claim
 * is measured against the profile as it is now.
 */
#include "ui/windows/social/qm_post_box_benefits.h"

#include <charconv>
#include <string>

#include "context/client_data.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "gamedata/items/item_data.h"
#include "gamedata/pets_shops/mail_box.h"
#include "integration/zozaz_play_manager.h"
#include "network/messages/shared_records.h"
#include "network/messages/shop_messages.h"
#include "ui/slots/social/qm_ui_layout_post_slot.h"

namespace QmPostBoxBenefits {
namespace {

using Quenmar::GameData::DBC_ItemData;
using Quenmar::GameData::DBC_MailBox;
using Quenmar::GameData::Ref_ItemType;
using Quenmar::GameData::Ref_MailBox;
using Quenmar::GameData::Ref_PriceType;

// The whole text has to be a number that fits: "120" gives 120, while "12a", "", " 5" and an
// overflowing value give 0.
int32_t WholeNumber(const std::string& text) {
  int32_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size() ? value : 0;
}

Ref_ItemType KindOf(int32_t itemId) {
  const DBC_ItemData* row = DBC_ItemData::GetData(itemId, false);
  return row ? row->ItemType : Ref_ItemType{};
}

int64_t Delta(const ResourceResult* result, Ref_PriceType kind) {
  if (!result || !result->changingMoneyInfoMap) return 0;
  int64_t sum = 0;
  for (const auto& [type, info] : *result->changingMoneyInfoMap)
    if (type == kind && info) sum += info->delta;
  return sum;
}

}  // namespace

const OVItem* ServedAttachment(const OVMessage& message, const AttachedBenefit& benefit) {
  for (const OVItem& item : message.items())
    if (WholeNumber(item.itemCode().value_or("")) == benefit.itemId) return &item;
  return nullptr;
}

int64_t ReportedAmount(const OVItem& attachment, const AttachedBenefit* benefit, const UserMoney* before,
                       bool wholeReply) {
  const int64_t quantity = attachment.quantity();
  const int32_t itemId = WholeNumber(attachment.itemCode().value_or(""));
  const Ref_ItemType kind = KindOf(itemId);
  std::optional<Ref_PriceType> currency;
  if (kind == Ref_ItemType::GETGOLDITEM) currency = Ref_PriceType::GOLD;
  if (kind == Ref_ItemType::GETCASHITEM) currency = Ref_PriceType::CASH;
  if (kind == Ref_ItemType::GETHEARTITEM) currency = Ref_PriceType::HEART;
  if (!currency) return quantity;
  if (wholeReply) {
    const ResourceResult* result =
        benefit && benefit->addingUserItemResult ? benefit->addingUserItemResult->resourceResult.get() : nullptr;
    // A map that lacks the currency reports 0; the attached quantity stands in only when there is
    // no map at all.
    return result && result->changingMoneyInfoMap ? Delta(result, *currency) : quantity;
  }
  CDUser* user = ClientData::MyUser();
  if (!user || !user->Profile || !before) return quantity;
  const CDProfile& now = *user->Profile;
  int64_t was = 0, is = 0;
  switch (*currency) {
    case Ref_PriceType::GOLD: was = before->gold, is = now.Gold(); break;
    case Ref_PriceType::CASH:
      // Free and paid cash count as one balance, widened to 64 bits before the addition so that
      // two large halves cannot overflow.
      was = int64_t{before->cashFree} + before->cashPay, is = int64_t{now.Cash_Free()} + now.Cash_Pay();
      break;
    default: was = before->heart, is = now.Heart(); break;
  }
  // With 900 gold before and 1000 now, a mail of 200 reports 100; a balance that fell says nothing
  // about the gain, so the quantity is reported.
  return is >= was ? is - was : quantity;
}

void Report(const OVMessage& message, const OVItem& attachment, int64_t amount) {
  ZozazPlayManager* analytics = ZozazPlayManager::Find();
  if (!analytics) return;
  const orvikMailBoxRes res = orvikMailBoxRes::Read(message.resourceMap());
  if (!res.hasKind) return;
  const int32_t sendType = static_cast<int32_t>(res.mailboxSendingType);
  // The number must have a table row before it is cast to Ref_MailBox, so an unknown kind sends no
  // report.
  if (!DBC_MailBox::GetData(sendType, false)) return;
  analytics->TPStashMail_Received(static_cast<Ref_MailBox>(sendType), res.dailyLoopCount,
                                  WholeNumber(attachment.itemCode().value_or("")), amount);
}

}  // namespace QmPostBoxBenefits
