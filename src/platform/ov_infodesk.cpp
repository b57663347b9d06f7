/*
 * Reads an info desk record out of its dictionary and decides which notices are due and whether
 * one of them blocks entry. Scalar fields are looked up on each call with a default for absent
 * data, while notices and options are built once in the constructor and can then be replaced
 * separately. Display decisions combine a notice's rule with a date mark in the stored
 * preferences, which SetNoticeDisplay writes and IsValidNoticeDisplay reads. The latest record is
 * shared through a pointer guarded by a mutex.
 */
#include "platform/ov_infodesk.h"

#include <fmt/format.h>

#include <mutex>

#include "platform/ov_common_utilities.h"
#include "runtime/base/clock.h"
#include "runtime/engine/preferences.h"

using Notice = OVInfodesk::OVInfodeskNotice;
using UpdateStatus = OVInfodesk::OVInfodeskAppUpdateStatus;
using ServiceStatus = OVInfodesk::OVInfodeskAppServiceStatus;

// The table is built on the first call and then shared. NameOf returns these strings, which differ
// from the enumerator names: Latest reads as "noNeedToUpdate".
const std::vector<std::pair<UpdateStatus, const char*>>& OVEnumNames<UpdateStatus>::Values() {
  static const std::vector<std::pair<UpdateStatus, const char*>> values = {
      {UpdateStatus::Latest, "noNeedToUpdate"},
      {UpdateStatus::UpdateRecommended, "updateRecommended"},
      {UpdateStatus::UpdateRequired, "updateRequired"}};
  return values;
}
const std::vector<std::pair<ServiceStatus, const char*>>& OVEnumNames<ServiceStatus>::Values() {
  static const std::vector<std::pair<ServiceStatus, const char*>> values = {
      {ServiceStatus::Ready, "ready"}, {ServiceStatus::Open, "open"},
      {ServiceStatus::Close, "close"}};
  return values;
}
const std::vector<std::pair<Notice::OVDisplayRule, const char*>>&
OVEnumNames<Notice::OVDisplayRule>::Values() {
  static const std::vector<std::pair<Notice::OVDisplayRule, const char*>> values = {
      {Notice::OVDisplayRule::Once, "once"},
      {Notice::OVDisplayRule::Daily, "daily"},
      {Notice::OVDisplayRule::Always, "always"}};
  return values;
}
const std::vector<std::pair<Notice::OVActionOnClose, const char*>>&
OVEnumNames<Notice::OVActionOnClose>::Values() {
  static const std::vector<std::pair<Notice::OVActionOnClose, const char*>> values = {
      {Notice::OVActionOnClose::None, "none"},
      {Notice::OVActionOnClose::Terminate, "terminate"}};
  return values;
}

namespace {

// Gives nullopt for an absent key, so callers can tell a missing text from an empty one.
std::optional<std::string> Text(const OVObject& o, const char* key) {
  return SKObjectExt::GetValueOrDefault<std::optional<std::string>>(o, key, std::nullopt);
}

template <typename E>
std::string NameOf(E value) {
  // A linear scan is enough for tables of two or three entries. A value outside the table, such as
  // one cast from an integer, gives an empty string.
  for (const auto& [v, name] : OVEnumNames<E>::Values())
    if (v == value) return name;
  return std::string();
}

template <typename E>
E FromName(const std::string& text, E fallback) {
  // Wraps the text in a one-entry object so that it goes through the same enum lookup as a field
  // of a fetched record, keeping both conversions in step.
  OVObject probe(MakeOVDictionary());
  probe.Set("v", text);
  return SKObjectExt::GetEnumValueOrDefault(probe, "v", fallback);
}

// Supplies the capitalised names for Notice::ToString, unlike the lower-case ones in the
// OVEnumNames table. The default branch also takes values outside the enum.
const char* DisplayRuleValueName(Notice::OVDisplayRule rule) {
  switch (rule) {
    case Notice::OVDisplayRule::Once: return "Once";
    case Notice::OVDisplayRule::Daily: return "Daily";
    default: return "Always";
  }
}

// Guards only the pointer below, not the record it points to.
std::mutex currentLock;
std::shared_ptr<OVInfodesk> current;

}  // namespace

std::optional<std::string> Notice::noticeId() const { return Text(*this, keyNoticeId); }
std::optional<std::string> Notice::message() const { return Text(*this, keyMessage); }
std::optional<std::string> Notice::link() const { return Text(*this, keyLink); }
Notice::OVDisplayRule Notice::displayRule() const {
  // A notice without a display rule is due every time, and below, one without a close action never
  // blocks entry.
  return SKObjectExt::GetEnumValueOrDefault(*this, keyDisplayRule, OVDisplayRule::Always);
}
Notice::OVActionOnClose Notice::actionOnClose() const {
  return SKObjectExt::GetEnumValueOrDefault(*this, keyActionOnClose, OVActionOnClose::None);
}
std::string Notice::ToString() const {
  return fmt::format("{{noticeId:\"{}\",message:\"{}\",link:\"{}\",actionOnClose:\"{}\","
                     "displayRule:\"{}\"}}",
                     noticeId().value_or(""), message().value_or(""), link().value_or(""),
                     actionOnClose() == OVActionOnClose::Terminate ? "Terminate" : "None",
                     DisplayRuleValueName(displayRule()));
}

// After this constructor both appOption_ and notices_ hold a value, even if the dictionary has
// neither key; a default-constructed record leaves both unset.
OVInfodesk::OVInfodesk(OVDictionaryPtr dictionary) : OVObject(std::move(dictionary)) {
  OVDictionaryPtr option =
      SKObjectExt::GetValueOrDefault<OVDictionaryPtr>(*this, keyAppOption, nullptr);
  appOption_ = OVInfodeskAppOption(option ? option : MakeOVDictionary());
  notices_.emplace();
  OVListPtr list = SKObjectExt::GetValueOrDefault<OVListPtr>(*this, keyNotices, nullptr);
  if (!list) return;
  for (const OVValue& element : *list) {
    OVDictionaryPtr entry = element.AsDictionary();
    // A bad element still takes its place in the list: [{...}, 5] gives two notices, the second
    // over an empty dictionary, and builtWhole_ turns false.
    if (!entry) builtWhole_ = false;
    notices_->emplace_back(entry ? entry : MakeOVDictionary());
  }
}

// Returns a shared owner, so a caller's record stays alive even if another thread sets a new one
// meanwhile.
std::shared_ptr<OVInfodesk> OVInfodesk::currentInfodesk() {
  std::lock_guard<std::mutex> guard(currentLock);
  return current;
}
void OVInfodesk::SetCurrentInfodesk(std::shared_ptr<OVInfodesk> infodesk) {
  std::lock_guard<std::mutex> guard(currentLock);
  current = std::move(infodesk);
}

void OVInfodesk::RegisterWhitelist(const std::string&, std::function<void(const OVResult&)>) {}

UpdateStatus OVInfodesk::appUpdateStatus() const {
  // A record without this field asks for no update; likewise a missing service status below reads
  // as Open.
  return SKObjectExt::GetEnumValueOrDefault(*this, keyAppUpdateStatus, UpdateStatus::Latest);
}
ServiceStatus OVInfodesk::appServiceStatus() const {
  return SKObjectExt::GetEnumValueOrDefault(*this, keyAppServiceStatus, ServiceStatus::Open);
}
std::optional<std::string> OVInfodesk::appLatestVersion() const {
  return Text(*this, keyAppLatestVersion);
}
std::optional<std::string> OVInfodesk::marketUrl() const { return Text(*this, keyMarketUrl); }
bool OVInfodesk::isWhitelist() const {
  return SKObjectExt::GetValueOrDefault<bool>(*this, keyIsWhitelist, false);
}
// Replaces only the built list; the dictionary underneath and builtWhole_ keep their state.
// Passing nullopt makes IsNoticeBlockEnter return false.
void OVInfodesk::SetNotices(std::optional<std::vector<OVInfodeskNotice>> notices) {
  notices_ = std::move(notices);
}
void OVInfodesk::SetAppOption(std::optional<OVInfodeskAppOption> appOption) {
  appOption_ = std::move(appOption);
}

// Notices without an id all share the key "NOTICE_", and therefore one mark.
std::string OVInfodesk::NoticeMarkKey(const OVInfodeskNotice& notice) {
  return "NOTICE_" + notice.noticeId().value_or("");
}

std::string OVInfodesk::TodayMark() {
  rt::DateTime now = rt::Clock::Current()->UtcNow();
  // Zero padding gives each day exactly one spelling (month 3 is "03"), which the equality test in
  // IsValidNoticeDisplay relies on.
  return fmt::format("{:04}/{:02}/{:02}", now.Year(), now.Month(), now.Day());
}

// Always ignores the mark. Once is due only while no mark exists, whatever day it was written.
// Daily is due again as soon as the mark differs from today's UTC date, so a notice marked
// yesterday shows today but one marked today does not.
bool OVInfodesk::IsValidNoticeDisplay(const OVInfodeskNotice& notice) const {
  OVInfodeskNotice::OVDisplayRule rule = notice.displayRule();
  if (rule == OVInfodeskNotice::OVDisplayRule::Always) return true;
  std::string mark = rt::PlayerPrefs::GetString(NoticeMarkKey(notice), "");
  if (rule == OVInfodeskNotice::OVDisplayRule::Once) return mark.empty();
  return mark.empty() || mark != TodayMark();
}

void OVInfodesk::SetNoticeDisplay(const OVInfodeskNotice& notice) const {
  // The date is written whatever the rule: Once needs only its presence, Daily compares its text,
  // and Always never reads it.
  rt::PlayerPrefs::SetString(NoticeMarkKey(notice), TodayMark());
}

bool OVInfodesk::IsNoticeBlockEnter() const {
  if (!notices_) return false;
  // Whitelisted users pass before any notice is looked at.
  if (isWhitelist()) return false;
  for (const OVInfodeskNotice& notice : *notices_) {
    // Both conditions must hold for the same notice: a Terminate notice with rule Once stops
    // blocking after SetNoticeDisplay has marked it, while one with rule Always keeps blocking.
    if (notice.actionOnClose() == OVInfodeskNotice::OVActionOnClose::Terminate &&
        IsValidNoticeDisplay(notice))
      return true;
  }
  return false;
}

// Unset notices print as "[]" and an unset option as nothing. Field values are inserted without
// escaping.
std::string OVInfodesk::ToString() const {
  std::string noticesText = "[";
  if (notices_) {
    for (size_t i = 0; i < notices_->size(); ++i)
      noticesText += (i ? "," : "") + (*notices_)[i].ToString();
  }
  noticesText += "]";
  std::string optionText =
      appOption_ ? OVString::GetStringFromDictionary(appOption_->GetDictionary()) : "";
  return fmt::format("{{appLatestVersion:\"{}\",appUpdateStatus:\"{}\",appServiceStatus:\"{}\","
                     "marketUrl:\"{}\",whitelist:\"{}\",notices:{},appOption:{}}}",
                     appLatestVersion().value_or(""),
                     GetAppUpdateStatusString(appUpdateStatus()),
                     GetAppServiceStatusString(appServiceStatus()), marketUrl().value_or(""),
                     isWhitelist() ? "True" : "False", noticesText, optionText);
}

std::string OVInfodesk::GetAppUpdateStatusString(UpdateStatus status) { return NameOf(status); }
// Text that matches no known name falls back to Latest, the same default that appUpdateStatus
// uses; the other FromString methods likewise share their getter's default.
UpdateStatus OVInfodesk::GetAppUpdateStatusFromString(const std::string& text) {
  return FromName(text, UpdateStatus::Latest);
}
std::string OVInfodesk::GetAppServiceStatusString(ServiceStatus status) { return NameOf(status); }
ServiceStatus OVInfodesk::GetAppServiceStatusFromString(const std::string& text) {
  return FromName(text, ServiceStatus::Open);
}
std::string OVInfodesk::GetDisplayRuleString(Notice::OVDisplayRule rule) { return NameOf(rule); }
Notice::OVDisplayRule OVInfodesk::GetDisplayRuleFromString(const std::string& text) {
  return FromName(text, Notice::OVDisplayRule::Always);
}
std::string OVInfodesk::GetActionOnCloseString(Notice::OVActionOnClose action) {
  return NameOf(action);
}
Notice::OVActionOnClose OVInfodesk::GetActionOnCloseFromString(const std::string& text) {
  return FromName(text, Notice::OVActionOnClose::None);
}
