// The analytics reporters of the post box: each received mail by its sending type. Attendance
// mails report a bonus and the item under the attendance kind and day; request and guild
// attendance mails report the item only. A reporter without its item row records nothing.

#include <optional>
#include <string>

#include "gamedata/items/item_data.h"
#include "gamedata/pets_shops/mail_box_enums.h"
#include "integration/zozaz_play_manager.h"
#include "runtime/base/format.h"

using namespace Quenmar::GameData;

namespace {

std::string AttendanceCategory(Ref_MailBox sendType) {
  switch (sendType) {
    case Ref_MailBox::Mailbox_DailyReward: return ZozazPlayManager::bonus_category_slug_daily;
    case Ref_MailBox::Mailbox_MonthlyReward: return ZozazPlayManager::bonus_category_slug_monthly;
    case Ref_MailBox::Mailbox_RetentionReward: return ZozazPlayManager::bonus_category_slug_retention;
    default: return "None";
  }
}

std::string DayLabel(int32_t day) { return rt::Format(ZozazPlayManager::bonus_slug_format, {day}); }

// The day count of an attendance mail, when it reads as a whole number.
std::optional<int32_t> WholeDay(const std::string& text) {
  if (text.empty() || text.size() > 9) return std::nullopt;
  size_t start = text[0] == '-' || text[0] == '+' ? 1 : 0;
  if (start == text.size()) return std::nullopt;
  for (size_t i = start; i < text.size(); ++i)
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
  return std::stoi(text);
}

}  // namespace

void ZozazPlayManager::TPStashMail_Received(Ref_MailBox sendType, const std::string& dayCount, int32_t itemId,
                                            int64_t item_quantity) {
  switch (sendType) {
    case Ref_MailBox::Mailbox_Request: TPStashMail_Request_GetItem(itemId, item_quantity); return;
    case Ref_MailBox::Mailbox_DailyReward:
    case Ref_MailBox::Mailbox_MonthlyReward:
    case Ref_MailBox::Mailbox_RetentionReward:
      if (std::optional<int32_t> day = WholeDay(dayCount)) {
        TPStashMail_Promotion_GetBonus(*day, sendType);
        TPStashMail_Promotion_GetItem(itemId, item_quantity, *day, sendType);
      }
      return;
    case Ref_MailBox::Mailbox_AttendanceReward: TPStashMail_GuildAttendance_GetItem(itemId, item_quantity); return;
    default: return;
  }
}

void ZozazPlayManager::TPStashMail_Promotion_GetBonus(int32_t day, Ref_MailBox sendType) {
  TPStash_GetBonus(DayLabel(day), AttendanceCategory(sendType));
  UploadData();
}

void ZozazPlayManager::TPStashMail_Promotion_GetItem(int32_t itemId, int64_t item_quantity, int32_t day,
                                                     Ref_MailBox sendType) {
  if (!DBC_ItemData::GetData(itemId, false)) return;
  TPStash_GetItem(itemId, item_quantity, "GetBonus", AttendanceCategory(sendType), DayLabel(day));
  UploadData();
}

void ZozazPlayManager::TPStashMail_Request_GetItem(int32_t itemId, int64_t item_quantity) {
  const DBC_ItemData* item = DBC_ItemData::GetData(itemId, false);
  if (!item) return;
  TPStash_GetItem(itemId, item_quantity, "PlayQuest", request_category_slug, GetTPGameDataName(item));
  UploadData();
}

void ZozazPlayManager::TPStashMail_GuildAttendance_GetItem(int32_t itemId, int64_t item_quantity) {
  if (!DBC_ItemData::GetData(itemId, false)) return;
  TPStash_GetItem(itemId, item_quantity, "GetBonus", guild_attendance_category_slug, guild_attendance_category_slug);
  UploadData();
}
