/*
 * Keeps one process-wide store of typed values behind a mutex and mirrors it to a JSON file. The
 * public calls take an Access, which holds the lock for the call; those that read or change values
 * then run LoadLocked, so the first of them reads the file. Parse and Serialize convert between
 * the file's text and the value map. Changes only raise the dirty flag, and Save writes when it is
 * raised. Log lines are queued under the lock and written as Access is destroyed.
 */
#include "runtime/engine/preferences.h"

#include "runtime/base/bytes.h"
#include "runtime/base/hex.h"

#include <cmath>
#include <filesystem>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>
#include <utility>
#include <variant>
#include <vector>

#include "runtime/base/file_io.h"
#include "runtime/engine/application.h"
#include "runtime/engine/log.h"
#include "runtime/base/global_reset.h"

namespace rt {
namespace {

using Json = nlohmann::json;
using Value = std::variant<int, float, std::string>;

// Written into the file and compared on load: a file with another number fails Parse and is
// treated as corrupt.
constexpr int kFormat = 1;

// The members are used with the mutex held. loadedPath is fixed at load and Save writes there, so
// a later change of filePath does not redirect a store that is already loaded.
struct PrefsState {
  std::mutex mutex;
  std::string filePath;  // empty: the default
  bool loaded = false;
  // Raised by a change to the values, lowered by a load, a reset or a successful write. A failed
  // write leaves it raised, so the next Save tries again.
  bool dirty = false;
  bool saveBlocked = false;  // the file on disk could not be read or moved aside: never overwrite
  std::string loadedPath;
  std::map<std::string, Value, std::less<>> values;
  std::vector<std::pair<LogType, std::string>> logs;  // written once the lock is released
};

// Allocated once and never deleted, so the store still exists for code that runs while static
// objects are destroyed.
PrefsState& State() {
  static PrefsState* state = new PrefsState();
  return *state;
}

// Holds the lock; the lines logged meanwhile go out after it is released, so that a log
// listener may itself use the preferences.
class Access {
 public:
  // s_ is declared before lock_ and so is initialised first, which the lock needs to reach the
  // mutex.
  Access() : s_(State()), lock_(s_.mutex) {}
  ~Access() {
    // The queue is taken while the lock is still held. Writing must wait for the unlock because
    // std::mutex is not recursive: a listener calling GetInt under the lock would deadlock.
    auto logs = std::move(s_.logs);
    s_.logs.clear();
    lock_.unlock();
    for (auto& [type, text] : logs) Debug::Write(type, text);
  }
  PrefsState& operator*() { return s_; }
  PrefsState* operator->() { return &s_; }

 private:
  PrefsState& s_;
  std::unique_lock<std::mutex> lock_;
};

void Warn(PrefsState& s, std::string text) {
  s.logs.emplace_back(LogType::Warning, std::move(text));
}
void Fail(PrefsState& s, std::string text) { s.logs.emplace_back(LogType::Error, std::move(text)); }

// JSON text must be UTF-8; keys and strings that are not (any bytes are allowed) go as hex.
bool IsValidUtf8(std::string_view s) {
  size_t i = 0;
  while (i < s.size()) {
    auto c = static_cast<unsigned char>(s[i]);
    size_t extra;
    uint32_t cp;
    if (c < 0x80) {
      ++i;
      continue;
    }
    // The lead byte gives the length and the top bits of the code point. 0xC0 and 0xC1 could only
    // start overlong forms, and 0xF5 and above would pass 0x10FFFF, so they are refused.
    if (c >= 0xC2 && c <= 0xDF) {
      extra = 1;
      cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
      extra = 2;
      cp = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      extra = 3;
      cp = c & 0x07;
    } else
      return false;
    // The last continuation byte sits at i + extra and must lie inside the text: a three-byte lead
    // at 0 in a text of 2 bytes gives 0 + 2 >= 2 and fails.
    if (i + extra >= s.size()) return false;
    for (size_t k = 1; k <= extra; ++k) {
      auto cc = static_cast<unsigned char>(s[i + k]);
      if ((cc & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (cc & 0x3F);
    }
    // Refuses overlong forms, surrogates and values past the Unicode range. E0 80 80 decodes to 0,
    // below 0x800, and ED A0 80 decodes to 0xD800; both fail although their bytes have the right
    // shape.
    if ((extra == 2 && cp < 0x800) || (extra == 3 && (cp < 0x10000 || cp > 0x10FFFF)) ||
        (cp >= 0xD800 && cp <= 0xDFFF))
      return false;
    i += extra + 1;
  }
  return true;
}

std::string ToHex(std::string_view s) { return ToHexLower(AsBytes(s)); }

std::optional<std::string> TextFromHex(std::string_view hex) {
  std::optional<Bytes> bytes = FromHex(hex);
  if (!bytes) return std::nullopt;
  return BytesToString(*bytes);
}

// The field name tells the reader which form was used: the single byte 0xFF under "value" is
// stored as "valueHex": "ff". Put in as plain text, it would make dump throw.
void PutText(Json& entry, const char* name, const std::string& text) {
  if (IsValidUtf8(text))
    entry[name] = text;
  else
    entry[std::string(name) + "Hex"] = ToHex(text);
}

// The plain field wins: if it is present but not a string the result is nullopt, and the hex field
// is not tried.
std::optional<std::string> GetText(const Json& entry, const char* name) {
  if (auto it = entry.find(name); it != entry.end())
    return it->is_string() ? std::optional<std::string>(it->get<std::string>()) : std::nullopt;
  if (auto it = entry.find(std::string(name) + "Hex"); it != entry.end() && it->is_string())
    return TextFromHex(it->get<std::string>());
  return std::nullopt;
}

// Entries come out in key order because the map is sorted. The type is stored by name, and Parse
// chooses int, float or string from that name, not from the form of the JSON value.
std::string Serialize(const std::map<std::string, Value, std::less<>>& values) {
  Json entries = Json::array();
  for (const auto& [key, value] : values) {
    Json entry = Json::object();
    PutText(entry, "key", key);
    if (const int* i = std::get_if<int>(&value)) {
      entry["type"] = "int";
      entry["value"] = *i;
    } else if (const float* f = std::get_if<float>(&value)) {
      entry["type"] = "float";
      // JSON has no NaN or infinities.
      if (std::isnan(*f))
        entry["value"] = "NaN";
      else if (std::isinf(*f))
        entry["value"] = *f > 0 ? "Infinity" : "-Infinity";
      else
        entry["value"] = static_cast<double>(*f);
    } else {
      entry["type"] = "string";
      PutText(entry, "value", std::get<std::string>(value));
    }
    entries.push_back(std::move(entry));
  }
  Json root = {{"format", kFormat}, {"entries", std::move(entries)}};
  return root.dump(1, '\t');
}

// nullopt when the text is not a preferences file of ours.
std::optional<std::map<std::string, Value, std::less<>>> Parse(const std::string& text) {
  try {
    // The false argument makes a syntax error give a discarded value instead of an exception.
    Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) return std::nullopt;
    auto format = root.find("format");
    auto entries = root.find("entries");
    if (format == root.end() || !format->is_number_integer() || format->get<int>() != kFormat ||
        entries == root.end() || !entries->is_array())
      return std::nullopt;
    // One bad entry rejects the whole file, so a partly read store cannot later be saved over it.
    // If a key occurs twice, the later entry wins.
    std::map<std::string, Value, std::less<>> values;
    for (const Json& entry : *entries) {
      if (!entry.is_object()) return std::nullopt;
      auto key = GetText(entry, "key");
      auto type = entry.find("type");
      if (!key || type == entry.end() || !type->is_string()) return std::nullopt;
      std::string typeName = type->get<std::string>();
      auto value = entry.find("value");
      if (typeName == "int") {
        if (value == entry.end() || !value->is_number_integer()) return std::nullopt;
        // Read as 64 bits so that a number too large for int is refused and not cut down:
        // 3000000000 is above 2147483647, so the file fails.
        int64_t v = value->get<int64_t>();
        if (v < INT32_MIN || v > INT32_MAX) return std::nullopt;
        values[*key] = static_cast<int>(v);
      } else if (typeName == "float") {
        if (value == entry.end()) return std::nullopt;
        // Integer numbers are accepted too, so 2 loads as 2.0f. NaN and the infinities were
        // written as strings and take the next branch.
        if (value->is_number()) {
          values[*key] = static_cast<float>(value->get<double>());
        } else if (value->is_string()) {
          std::string s = value->get<std::string>();
          if (s == "NaN")
            values[*key] = std::nanf("");
          else if (s == "Infinity")
            values[*key] = INFINITY;
          else if (s == "-Infinity")
            values[*key] = -INFINITY;
          else
            return std::nullopt;
        } else {
          return std::nullopt;
        }
      } else if (typeName == "string") {
        auto text = GetText(entry, "value");
        if (!text) return std::nullopt;
        values[*key] = std::move(*text);
      } else {
        return std::nullopt;
      }
    }
    return values;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::string DefaultPath() { return Application::PersistentDataPath() + "/preferences.json"; }

// Moves an unreadable file out of the way under a name no other file has.
bool SetAside(const std::string& path, std::string* newPath) {
  std::optional<std::string> moved = MoveAside(path);
  if (moved) *newPath = std::move(*moved);
  return moved.has_value();
}

// The caller must hold the lock. loaded is set before the file is read, so a failed load is not
// repeated: the store starts empty and works in memory until Reset.
void LoadLocked(PrefsState& s) {
  if (s.loaded) return;
  s.loaded = true;
  s.dirty = false;
  s.saveBlocked = false;
  s.values.clear();
  s.loadedPath = s.filePath.empty() ? DefaultPath() : s.filePath;
  std::error_code ec;
  // exists returns false both for a missing file and for a failed check; ec tells them apart. A
  // missing file leaves saving allowed, while a failed check blocks it, since a file may be there.
  if (!std::filesystem::exists(s.loadedPath, ec)) {
    if (ec) {
      s.saveBlocked = true;
      Fail(s, "PlayerPrefs: cannot look for " + s.loadedPath + ": " + ec.message());
    }
    return;
  }
  FileError error;
  std::optional<std::string> text;
  // A directory or special file under this name is not opened; text stays empty and the block
  // below stops saving.
  if (!std::filesystem::is_regular_file(s.loadedPath, ec)) {
    error.message = "not a regular file";
  } else {
    try {  // the stream library may throw on a read error
      text = ReadAllText(s.loadedPath, &error);
    } catch (const std::exception& e) {
      error.message = e.what();
    }
  }
  if (!text) {
    s.saveBlocked = true;
    Fail(s, "PlayerPrefs: cannot read " + s.loadedPath + " (" + error.message +
                "); preferences will not be saved in this run");
    return;
  }
  if (auto values = Parse(*text)) {
    s.values = std::move(*values);
    return;
  }
  // Once the bad file is renamed, its old name is free and saving stays allowed. Otherwise a save
  // would destroy the only copy, so it is blocked.
  std::string aside;
  if (SetAside(s.loadedPath, &aside)) {
    Warn(s, "PlayerPrefs: " + s.loadedPath + " is corrupt; kept as " + aside +
                ", starting with empty preferences");
  } else {
    s.saveBlocked = true;
    Fail(s, "PlayerPrefs: " + s.loadedPath +
                " is corrupt and cannot be moved aside; starting empty and not saving");
  }
}

// Returns a copy made under the lock, so the caller holds no reference into the map. A missing key
// and a key of another type both give nullopt: after SetInt("a", 1), GetFloat("a", 5) returns 5.
template <class T>
std::optional<T> GetTyped(std::string_view key) {
  Access access;
  PrefsState& s = *access;
  LoadLocked(s);
  auto it = s.values.find(key);
  if (it == s.values.end()) return std::nullopt;
  if (const T* v = std::get_if<T>(&it->second)) return *v;
  return std::nullopt;
}

void SetValue(std::string_view key, Value value) {
  Access access;
  PrefsState& s = *access;
  // Loading must come before the change, because a load clears the map and would drop a value set
  // earlier.
  LoadLocked(s);
  auto it = s.values.find(key);
  if (it == s.values.end())
    s.values.emplace(std::string(key), std::move(value));
  else
    it->second = std::move(value);
  s.dirty = true;
}

}  // namespace

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
  return GetTyped<int>(key).value_or(defaultValue);
}
void PlayerPrefs::SetInt(std::string_view key, int value) { SetValue(key, value); }

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
  return GetTyped<float>(key).value_or(defaultValue);
}
void PlayerPrefs::SetFloat(std::string_view key, float value) { SetValue(key, value); }

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  auto value = GetTyped<std::string>(key);
  return value ? std::move(*value) : std::string(defaultValue);
}
void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
  SetValue(key, std::string(value));
}

bool PlayerPrefs::HasKey(std::string_view key) {
  Access access;
  PrefsState& s = *access;
  LoadLocked(s);
  return s.values.find(key) != s.values.end();
}

void PlayerPrefs::DeleteKey(std::string_view key) {
  Access access;
  PrefsState& s = *access;
  LoadLocked(s);
  auto it = s.values.find(key);
  // Deleting an absent key does not raise dirty, so it causes no write by itself.
  if (it == s.values.end()) return;
  s.values.erase(it);
  s.dirty = true;
}

void PlayerPrefs::DeleteAll() {
  Access access;
  PrefsState& s = *access;
  LoadLocked(s);
  if (s.values.empty()) return;
  s.values.clear();
  s.dirty = true;
}

bool PlayerPrefs::Save() {
  Access access;
  PrefsState& s = *access;
  if (!s.loaded) return true;  // never read, never changed: the file is as it was
  // A blocked store reports failure even when nothing changed, but the warning is queued only when
  // there are changes that will not reach the file.
  if (s.saveBlocked) {
    if (s.dirty) Warn(s, "PlayerPrefs: not saved, " + s.loadedPath + " is kept as found");
    return false;
  }
  if (!s.dirty) return true;
  std::string text;
  try {
    text = Serialize(s.values);
  } catch (const std::exception& e) {
    Fail(s, std::string("PlayerPrefs: cannot encode the preferences: ") + e.what());
    return false;
  }
  if (FileError error = WriteAllText(s.loadedPath, text)) {
    Fail(s, "PlayerPrefs: cannot write " + s.loadedPath + ": " + error.message);
    return false;
  }
  s.dirty = false;
  return true;
}

// Only records the path: once "a.json" is loaded, Save and FilePath keep to it. Reset clears the
// recorded path as well, so a new path has to be set after Reset, not before.
void PlayerPrefs::SetFilePath(const std::string& path) {
  Access access;
  PrefsState& s = *access;
  s.filePath = path;
}

std::string PlayerPrefs::FilePath() {
  Access access;
  PrefsState& s = *access;
  if (s.loaded) return s.loadedPath;
  return s.filePath.empty() ? DefaultPath() : s.filePath;
}

// Clearing saveBlocked along with loaded gives a file that could not be read before a fresh
// attempt at the next load.
void PlayerPrefs::Reset() {
  Access access;
  PrefsState& s = *access;
  s.filePath.clear();
  s.loaded = false;
  s.dirty = false;
  s.saveBlocked = false;
  s.loadedPath.clear();
  s.values.clear();
}
RT_GLOBAL_RESET(rt::kResetStageEngine, "PlayerPrefs::Reset", &PlayerPrefs::Reset)

}  // namespace rt
