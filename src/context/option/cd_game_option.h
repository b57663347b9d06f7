#pragma once
// The player's local options (kept in "LocalGameOption.json" in the documents folder) and the
// single context of the options and review windows.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "context/context_macros.h"
#include "context/property_types.h"
#include "runtime/base/date_time.h"
#include "runtime/base/enum_names.h"
#include "runtime/binding/context.h"

class CDGameOption : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDGameOption);
#define QM_ENUM_CDGameOption_ALLOW_GIFT(X) X(Allow_All, 0) X(Allow_Friend, 1) X(Deny, 2)
  RT_NESTED_ENUM(ALLOW_GIFT, int32_t, QM_ENUM_CDGameOption_ALLOW_GIFT);
  CDGameOption();

  std::string LastUserID = "GuestUser";
  bool IsLastServerNetwork = false;
  QM_BINDABLE(PropertyBool, bool, Sound_BGM_ON, true)
  QM_BINDABLE(PropertyBool, bool, Sound_FX_ON, true)
  QM_BINDABLE(PropertyBool, bool, Push_Alarm_ON, true)
  QM_BINDABLE(PropertyBool, bool, Push_Night_ON, true)
  QM_BINDABLE(PropertyBool, bool, Title_Show, true)
  QM_BINDABLE(PropertyBool, bool, High_Spec_ON, false)
  QM_BINDABLE(PropertyBool, bool, Set_High_Texture, true)
  QM_BINDABLE(rt::binding::Property<ALLOW_GIFT>, ALLOW_GIFT, Allow_Gift, ALLOW_GIFT::Deny)
  QM_BINDABLE(PropertyBool, bool, DownloadProfileImg_ON, true)
  QM_BINDABLE(PropertyBool, bool, Field_Icon_ON, true)
  rt::DateTime NPC_Visit_Time;
  std::string SavedNGWordURL;
  rt::DateTime CurrentSkipDate;

  std::vector<int32_t>& Skipped_PromotionIDList();
  void SetSkipped_PromotionIDList(std::optional<std::vector<int32_t>> list) { skipped_ = std::move(list); }
  std::vector<int32_t>& Skipped_CashPromotionIDList();
  void SetSkipped_CashPromotionIDList(std::optional<std::vector<int32_t>> list) { skippedCash_ = std::move(list); }

  // A server present-allow type: -1 becomes Deny, 0 and 1 are kept.
  void SetAllowGiftFromServer(int32_t presentAllowType);

  // The options as one JSON object under the member names, and back (members missing from the
  // text keep their values; false when the text is not an options object). `wellTyped` tells
  // whether every member present had its type and range; one that had not is skipped.
  std::string ToJson() const;
  bool FromJson(std::string_view text, bool* wellTyped = nullptr);

 private:
  std::optional<std::vector<int32_t>> skipped_;
  std::optional<std::vector<int32_t>> skippedCash_;
};

// Loads, holds and saves the options record. A save writes a new file beside the old one and
// renames it over it, keeping the last good file as a backup; a load that finds the file
// unreadable falls back to the backup.
class QmLocalOptionStore {
 public:
  static QmLocalOptionStore& Get();
  static void ResetForTests();

  static constexpr const char* FileName = "LocalGameOption.json";
  // The options record (made with its initial values when none was loaded).
  CDGameOption& GameOption();
  bool LoadOption();
  bool SaveOption();
  // Whether a file (or its backup) was found at load; the first-run defaults apply otherwise.
  bool IsOptionLoaded() const { return loaded_; }
  // The first-run defaults of the device's memory class, saved at once; nothing when an options
  // file had been loaded.
  void ApplyFirstRunDefaults(bool highSpec, bool highTexture);
  std::string FilePath() const;

 private:
  std::shared_ptr<CDGameOption> option_;
  bool loaded_ = false;
};

class CDSetting : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDSetting);
  static CDSetting* Get();
  QM_BINDABLE(PropertyBool, bool, ShowCoupon)
  QM_BINDABLE(PropertyBool, bool, IsTolloPlusFriend)
  QM_BINDABLE(PropertyBool, bool, IsShowAddTolloPlusFriend)
  // The options window's set-up: the coupon button follows the server on the iPhone only.
  void SetUpCoupon();
};
