#pragma once
// The info desk: the platform's per-application bulletin (update and service status, latest
// version, store address, whitelist, notices, remote options), and the notice display rules
// whose marks live in the stored preferences ("NOTICE_<id>" = the UTC date "yyyy/MM/dd").

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ov_object.h"
#include "platform/ov_result.h"

class OVInfodesk : public OVObject {
 public:
  enum class OVInfodeskAppUpdateStatus { Latest = 0, UpdateRecommended = 1, UpdateRequired = 2 };
  enum class OVInfodeskAppServiceStatus { Ready = 0, Open = 1, Close = 2 };

  class OVInfodeskNotice : public OVObject {
   public:
    enum class OVDisplayRule { Once = 0, Daily = 1, Always = 2 };
    enum class OVActionOnClose { None = 0, Terminate = 1 };

    static constexpr const char* keyNoticeId = "noticeId";
    static constexpr const char* keyMessage = "msg";
    static constexpr const char* keyLink = "link";
    static constexpr const char* keyDisplayRule = "displayRule";
    static constexpr const char* keyActionOnClose = "actionOnClose";

    OVInfodeskNotice() = default;
    explicit OVInfodeskNotice(OVDictionaryPtr dictionary) : OVObject(std::move(dictionary)) {}

    std::optional<std::string> noticeId() const;
    std::optional<std::string> message() const;
    std::optional<std::string> link() const;
    OVDisplayRule displayRule() const;
    OVActionOnClose actionOnClose() const;
    std::string ToString() const;
  };

  class OVInfodeskAppOption : public OVObject {
   public:
    using OVObject::OVObject;
  };

  static constexpr const char* keyAppUpdateStatus = "appVerStatus";
  static constexpr const char* keyAppLatestVersion = "verRecent";
  static constexpr const char* keyAppServiceStatus = "svcStatus";
  static constexpr const char* keyMarketUrl = "marketUrl";
  static constexpr const char* keyNotices = "notices";
  static constexpr const char* keyAppOption = "appOption";
  static constexpr const char* keyIsWhitelist = "isWhitelist";

  OVInfodesk() = default;
  // Builds appOption and notices. A "notices" element that is not an object becomes a notice
  // over an empty dictionary (IsBuiltWhole then reads false; the core logs it).
  explicit OVInfodesk(OVDictionaryPtr dictionary);

  // The core's last fetched record; none before the first successful fetch.
  static std::shared_ptr<OVInfodesk> currentInfodesk();
  static void SetCurrentInfodesk(std::shared_ptr<OVInfodesk> infodesk);
  // Has no effect and never calls back: the service offers it, nothing here uses it.
  static void RegisterWhitelist(const std::string& deviceNickname,
                                std::function<void(const OVResult&)> callback);

  OVInfodeskAppUpdateStatus appUpdateStatus() const;
  OVInfodeskAppServiceStatus appServiceStatus() const;
  std::optional<std::string> appLatestVersion() const;
  std::optional<std::string> marketUrl() const;
  bool isWhitelist() const;
  const std::optional<std::vector<OVInfodeskNotice>>& notices() const { return notices_; }
  void SetNotices(std::optional<std::vector<OVInfodeskNotice>> notices);
  const std::optional<OVInfodeskAppOption>& appOption() const { return appOption_; }
  void SetAppOption(std::optional<OVInfodeskAppOption> appOption);
  bool IsBuiltWhole() const { return builtWhole_; }

  // Whether the notice is due now (by the UTC date of rt::Clock::Current()).
  bool IsValidNoticeDisplay(const OVInfodeskNotice& notice) const;
  // Marks the notice shown today; the preferences are not saved here.
  void SetNoticeDisplay(const OVInfodeskNotice& notice) const;
  bool IsNoticeBlockEnter() const;

  std::string ToString() const;

  static std::string GetAppUpdateStatusString(OVInfodeskAppUpdateStatus status);
  static OVInfodeskAppUpdateStatus GetAppUpdateStatusFromString(const std::string& text);
  static std::string GetAppServiceStatusString(OVInfodeskAppServiceStatus status);
  static OVInfodeskAppServiceStatus GetAppServiceStatusFromString(const std::string& text);
  static std::string GetDisplayRuleString(OVInfodeskNotice::OVDisplayRule rule);
  static OVInfodeskNotice::OVDisplayRule GetDisplayRuleFromString(const std::string& text);
  static std::string GetActionOnCloseString(OVInfodeskNotice::OVActionOnClose action);
  static OVInfodeskNotice::OVActionOnClose GetActionOnCloseFromString(const std::string& text);

  // The preference key of a notice's display mark and today's mark text.
  static std::string NoticeMarkKey(const OVInfodeskNotice& notice);
  static std::string TodayMark();

 private:
  std::optional<std::vector<OVInfodeskNotice>> notices_;
  std::optional<OVInfodeskAppOption> appOption_;
  bool builtWhole_ = true;
};

template <>
struct OVEnumNames<OVInfodesk::OVInfodeskAppUpdateStatus> {
  static const std::vector<std::pair<OVInfodesk::OVInfodeskAppUpdateStatus, const char*>>&
  Values();
};
template <>
struct OVEnumNames<OVInfodesk::OVInfodeskAppServiceStatus> {
  static const std::vector<std::pair<OVInfodesk::OVInfodeskAppServiceStatus, const char*>>&
  Values();
};
template <>
struct OVEnumNames<OVInfodesk::OVInfodeskNotice::OVDisplayRule> {
  static const std::vector<std::pair<OVInfodesk::OVInfodeskNotice::OVDisplayRule, const char*>>&
  Values();
};
template <>
struct OVEnumNames<OVInfodesk::OVInfodeskNotice::OVActionOnClose> {
  static const std::vector<
      std::pair<OVInfodesk::OVInfodeskNotice::OVActionOnClose, const char*>>&
  Values();
};
