/*
 * Holds the player's local options, converts them to and from JSON, and keeps them on disk with a
 * backup copy. QmLocalOptionStore::Get makes the one store and loads it on first use; the record
 * is then changed through GameOption and written by SaveOption. FromJson reports separately
 * whether the text was usable and whether every member was well typed, and the store relies on
 * that difference when it picks between the file, the backup and the defaults.
 * ApplyFirstRunDefaults acts only if loading found no file, so it belongs after the load.
 * CDSetting is separate and serves the options window.
 */
#include "context/option/cd_game_option.h"

#include <cstdint>

#include <nlohmann/json.hpp>

#include "context/context_neighbours.h"
#include "context/context_singleton.h"
#include "foundation/util/qm_util_resources.h"
#include "network/qm_server_constants.h"
#include "runtime/base/file_io.h"
#include "runtime/base/members.h"
#include "runtime/engine/application.h"
#include "runtime/engine/log.h"
#include "assets/qm_reset_stage.h"

RT_ENUM_NAMES(CDGameOption::ALLOW_GIFT, QM_ENUM_CDGameOption_ALLOW_GIFT)

RT_RECORD(CDGameOption, rt::binding::Context, QM_BIND_FIELD(Sound_BGM_ON), QM_BIND_FIELD(Sound_FX_ON),
          QM_BIND_FIELD(Push_Alarm_ON), QM_BIND_FIELD(Push_Night_ON), QM_BIND_FIELD(Title_Show),
          QM_BIND_FIELD(High_Spec_ON), QM_BIND_FIELD(Set_High_Texture), QM_BIND_FIELD(Allow_Gift),
          QM_BIND_FIELD(DownloadProfileImg_ON), QM_BIND_FIELD(Field_Icon_ON))
RT_RECORD(CDSetting, rt::binding::Context, QM_BIND_FIELD(ShowCoupon), QM_BIND_FIELD(IsTolloPlusFriend),
          QM_BIND_FIELD(IsShowAddTolloPlusFriend))

CDGameOption::CDGameOption()
    : NPC_Visit_Time(rt::DateTime::UtcNow()), CurrentSkipDate(rt::DateTime::Today()) {}

// The optional keeps "never made" apart from "empty": asking for the list makes it, so the next
// save writes [] where it would have written null.
std::vector<int32_t>& CDGameOption::Skipped_PromotionIDList() {
  if (!skipped_) skipped_.emplace();
  return *skipped_;
}

std::vector<int32_t>& CDGameOption::Skipped_CashPromotionIDList() {
  if (!skippedCash_) skippedCash_.emplace();
  return *skippedCash_;
}

void CDGameOption::SetAllowGiftFromServer(int32_t type) {
  SetAllow_Gift(type == -1 ? ALLOW_GIFT::Deny : static_cast<ALLOW_GIFT>(type));
}

namespace {
// Dates as the decimal text of Unix milliseconds, as the game's JSON mapper writes them.
std::string DateText(rt::DateTime date) { return std::to_string(date.ToUnixTimeMilliseconds()); }
// Takes a JSON integer as well as decimal text, so 1000 and "1000" both mean one second after the
// Unix epoch. Text that is no number or overflows 64 bits makes stoll throw, which ends as no
// date; the last call rejects values outside the date range.
std::optional<rt::DateTime> DateFrom(const nlohmann::json& value) {
  int64_t ms = 0;
  if (value.is_number_integer()) {
    ms = value.get<int64_t>();
  } else if (value.is_string()) {
    try {
      ms = std::stoll(value.get<std::string>());
    } catch (...) {
      return std::nullopt;
    }
  } else {
    return std::nullopt;
  }
  return rt::DateTime::TryFromUnixTimeMilliseconds(ms);
}
}  // namespace

std::string CDGameOption::ToJson() const {
  // The ordered kind keeps the members in the order they are added here; the plain json type would
  // sort them by name.
  nlohmann::ordered_json j;
  j["LastUserID"] = LastUserID;
  j["IsLastServerNetwork"] = IsLastServerNetwork;
  j["Sound_BGM_ON"] = Sound_BGM_ON();
  j["Sound_FX_ON"] = Sound_FX_ON();
  j["Push_Alarm_ON"] = Push_Alarm_ON();
  j["Push_Night_ON"] = Push_Night_ON();
  j["Title_Show"] = Title_Show();
  j["High_Spec_ON"] = High_Spec_ON();
  j["Set_High_Texture"] = Set_High_Texture();
  // Written as its number, which FromJson checks against the range 0 to 2.
  j["Allow_Gift"] = static_cast<int32_t>(Allow_Gift());
  j["DownloadProfileImg_ON"] = DownloadProfileImg_ON();
  j["Field_Icon_ON"] = Field_Icon_ON();
  j["NPC_Visit_Time"] = DateText(NPC_Visit_Time);
  j["SavedNGWordURL"] = SavedNGWordURL;
  // A list that was never made is written as null, and FromJson turns null back into that state.
  j["Skipped_PromotionIDList"] = skipped_ ? nlohmann::ordered_json(*skipped_) : nlohmann::ordered_json();
  j["Skipped_CashPromotionIDList"] = skippedCash_ ? nlohmann::ordered_json(*skippedCash_) : nlohmann::ordered_json();
  j["CurrentSkipDate"] = DateText(CurrentSkipDate);
  return j.dump();
}

bool CDGameOption::FromJson(std::string_view text, bool* wellTyped) {
  // Exceptions are turned off for the parse, so broken text comes back as a discarded value and is
  // caught by the test below.
  const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  // Set to false before the early returns, so a caller never sees a good mark for text that was
  // refused.
  if (wellTyped) *wellTyped = false;
  if (j.is_discarded() || !j.is_object()) return false;
  bool typed = true;
  // A member that is there with another type or out of range is skipped and marks the text.
  auto find = [&](const char* name, auto isRight) -> const nlohmann::json* {
    auto it = j.find(name);
    // A missing member does not clear the mark: a text that lacks some options still counts as
    // well typed, and those options keep their values.
    if (it == j.end()) return nullptr;
    if (!isRight(*it)) {
      typed = false;
      return nullptr;
    }
    return &*it;
  };
  auto isBool = [](const nlohmann::json& v) { return v.is_boolean(); };
  auto isText = [](const nlohmann::json& v) { return v.is_string(); };
  auto flag = [&](const char* name, auto setter) {
    if (const nlohmann::json* v = find(name, isBool)) setter(v->template get<bool>());
  };
  if (const nlohmann::json* v = find("LastUserID", isText)) LastUserID = v->get<std::string>();
  flag("IsLastServerNetwork", [this](bool v) { IsLastServerNetwork = v; });
  flag("Sound_BGM_ON", [this](bool v) { SetSound_BGM_ON(v); });
  flag("Sound_FX_ON", [this](bool v) { SetSound_FX_ON(v); });
  flag("Push_Alarm_ON", [this](bool v) { SetPush_Alarm_ON(v); });
  flag("Push_Night_ON", [this](bool v) { SetPush_Night_ON(v); });
  flag("Title_Show", [this](bool v) { SetTitle_Show(v); });
  flag("High_Spec_ON", [this](bool v) { SetHigh_Spec_ON(v); });
  flag("Set_High_Texture", [this](bool v) { SetSet_High_Texture(v); });
  flag("DownloadProfileImg_ON", [this](bool v) { SetDownloadProfileImg_ON(v); });
  flag("Field_Icon_ON", [this](bool v) { SetField_Icon_ON(v); });
  // The type is tested before the number is read, since reading a number from another type would
  // throw. A value of 3 is skipped and marks the text as badly typed.
  auto isGift = [](const nlohmann::json& v) {
    return v.is_number_integer() && v.get<int64_t>() >= 0 && v.get<int64_t>() <= 2;
  };
  if (const nlohmann::json* v = find("Allow_Gift", isGift)) SetAllow_Gift(static_cast<ALLOW_GIFT>(v->get<int32_t>()));
  // The check runs the same conversion as the read, so the optional is known to hold a date when
  // it is dereferenced.
  auto isDate = [](const nlohmann::json& v) { return DateFrom(v).has_value(); };
  if (const nlohmann::json* v = find("NPC_Visit_Time", isDate)) NPC_Visit_Time = *DateFrom(*v);
  if (const nlohmann::json* v = find("SavedNGWordURL", isText)) SavedNGWordURL = v->get<std::string>();
  auto isIdList = [](const nlohmann::json& v) {
    if (v.is_null()) return true;
    if (!v.is_array()) return false;
    // One id that is not an integer or does not fit 32 bits refuses the whole list, so the
    // narrowing read further down loses nothing.
    for (const auto& id : v)
      if (!id.is_number_integer() || id.get<int64_t>() < INT32_MIN || id.get<int64_t>() > INT32_MAX) return false;
    return true;
  };
  auto ids = [&](const char* name, std::optional<std::vector<int32_t>>& list) {
    const nlohmann::json* v = find(name, isIdList);
    if (!v) return;
    if (v->is_null()) {
      list.reset();
      return;
    }
    // Filled aside and then moved in, replacing the old list; ids are not added to those already
    // held.
    std::vector<int32_t> out;
    for (const auto& id : *v) out.push_back(id.get<int32_t>());
    list = std::move(out);
  };
  ids("Skipped_PromotionIDList", skipped_);
  ids("Skipped_CashPromotionIDList", skippedCash_);
  if (const nlohmann::json* v = find("CurrentSkipDate", isDate)) CurrentSkipDate = *DateFrom(*v);
  if (wellTyped) *wellTyped = typed;
  // True even when members were skipped: the text was an options object, and the caller judges the
  // rest by wellTyped.
  return true;
}

// ---- Storage

namespace {
// A static inside a function is made at first use, so the slot does not depend on the order in
// which other statics are set up.
std::unique_ptr<QmLocalOptionStore>& StoreSlot() {
  static std::unique_ptr<QmLocalOptionStore> store;
  return store;
}
std::string BackupPath(const std::string& path) { return path + ".bak"; }

// The options of a file, or none when it is missing or not an options object; `good` tells
// whether every member had its type.
std::shared_ptr<CDGameOption> ReadOptions(const std::string& path, bool* good) {
  *good = false;
  if (!rt::FileExists(path)) return nullptr;
  rt::FileError error;
  const std::optional<std::string> text = rt::ReadAllText(path, &error);
  if (!text) return nullptr;
  // Read into a fresh record, so members that are missing or skipped hold the constructor's
  // defaults and nothing from the options in use.
  auto option = std::make_shared<CDGameOption>();
  if (!option->FromJson(*text, good)) return nullptr;
  return option;
}

// Parses into a throwaway record. Both answers are needed, because FromJson alone also accepts
// text with badly typed members.
bool IsGoodOptionsText(const std::string& text) {
  bool good = false;
  return CDGameOption().FromJson(text, &good) && good;
}

// A folder (or anything but a file) where an options file belongs would fail every read and
// write there: it is named and moved aside as a damaged file is.
void SetAsideUnlessFile(const std::string& path) {
  if (!rt::IsNotAFile(path)) return;
  rt::FileError moveError;
  if (std::optional<std::string> kept = rt::MoveAside(path, &moveError))
    rt::Debug::LogWarning("OPTION : " + path + " is not a file; kept as " + *kept);
  else
    rt::Debug::LogError("OPTION : " + path + " is not a file and could not be moved aside: " + moveError.message);
}
}  // namespace

QmLocalOptionStore& QmLocalOptionStore::Get() {
  // The file is loaded once for each store; after ResetForTests the next call makes a new store
  // and reads the disk again.
  if (!StoreSlot()) {
    StoreSlot() = std::make_unique<QmLocalOptionStore>();
    StoreSlot()->LoadOption();
  }
  return *StoreSlot();
}

void QmLocalOptionStore::ResetForTests() { StoreSlot().reset(); }
RT_GLOBAL_RESET(kQmResetStageContext, "QmLocalOptionStore::ResetForTests", &QmLocalOptionStore::ResetForTests)

// On iOS the documents folder of the other records is the temporary cache: the options live in
// the persistent one, where the prologue reset looks for them.
std::string QmLocalOptionStore::FilePath() const { return QmUtil::pathForDocumentsFileNew(FileName); }

CDGameOption& QmLocalOptionStore::GameOption() {
  // Making the defaults here does not mark the options as loaded, so the first-run defaults can
  // still apply.
  if (!option_) option_ = std::make_shared<CDGameOption>();
  return *option_;
}

bool QmLocalOptionStore::LoadOption() {
  const std::string path = FilePath();
  // Done for both paths before the existence test, so that test and the reads work on what is left
  // after the move.
  SetAsideUnlessFile(path);
  SetAsideUnlessFile(BackupPath(path));
  const bool exists = rt::FileExists(path) || rt::FileExists(BackupPath(path));
  // Records that a file was found, not that it could be read. A damaged file without a backup thus
  // still keeps the first-run defaults from applying.
  loaded_ = exists;
  if (!exists) return false;
  // A file that cannot be read, or holds members of the wrong type, falls back to the last good
  // copy; without one, what the file held of the right types is used, else the defaults.
  bool good = false;
  std::shared_ptr<CDGameOption> option = ReadOptions(path, &good);
  // A partly good file yields to a fully good backup, but is kept when the backup is itself
  // missing or flawed. If the main file gives nothing, a flawed backup is not used either and the
  // defaults stand.
  if (!option || !good) {
    bool backupGood = false;
    std::shared_ptr<CDGameOption> backup = ReadOptions(BackupPath(path), &backupGood);
    const char* fault = option ? " has members of the wrong type" : " cannot be read";
    const char* used = backup && backupGood ? "; using the last good copy"
                       : option             ? "; using its members of the right type"
                                            : "; using the defaults";
    rt::Debug::LogError("LOAD OPTION : " + path + fault + used);
    if (backup && backupGood) option = std::move(backup);
  }
  // The record held so far is left in place; with none, GameOption makes one from the defaults.
  if (!option) return false;
  option_ = std::move(option);
  return true;
}

bool QmLocalOptionStore::SaveOption() {
  const std::string path = FilePath();
  // The current file, when it is a good one, becomes the backup before it is replaced.
  if (auto good = rt::ReadAllText(path); good && IsGoodOptionsText(*good)) {
    SetAsideUnlessFile(BackupPath(path));
    if (const rt::FileError kept = rt::WriteAllText(BackupPath(path), *good))
      rt::Debug::LogError("SAVE OPTION : the last good copy was not kept: " + kept.message);
  }
  SetAsideUnlessFile(path);
  const rt::FileError error = rt::WriteAllText(path, GameOption().ToJson());
  if (error) {
    rt::Debug::LogError("SAVE OPTION : " + std::string(FileName));
    rt::Debug::LogError("SaveJson ERROR : " + error.message);
    return false;
  }
  return true;
}

void QmLocalOptionStore::ApplyFirstRunDefaults(bool highSpec, bool highTexture) {
  // An existing options file means the player's choices stand, whatever the device's class.
  if (loaded_) return;
  GameOption().SetHigh_Spec_ON(highSpec);
  GameOption().SetSet_High_Texture(highTexture);
  SaveOption();
  // Set whether or not the save succeeded, so a second call in the same run changes nothing.
  loaded_ = true;
}

// ---- The options window's context

CDSetting* CDSetting::Get() { return QmContextSingleton<CDSetting>::Get(); }

void CDSetting::SetUpCoupon() {
  // Reads the server's value at the moment of the call; a later change shows only after another
  // call. Other platforms show the button without asking.
  SetShowCoupon(rt::Application::Platform() == rt::RuntimePlatform::IPhonePlayer
                    ? QmServerConstants::Get()->COUPON_BTN_STATUS()
                    : true);
}
