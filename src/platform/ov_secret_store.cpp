/*
 * Holds the identity texts in one process-wide map, filled from a JSON file on first use. Each
 * public operation takes the store's mutex; those that touch values then load if needed, and
 * changes go on to the save step. The helpers ending in Locked take no lock themselves, because
 * the mutex is not recursive and their caller already holds it. An unusable file is set aside
 * before the store carries on empty.
 */
#include "platform/ov_secret_store.h"

#include <filesystem>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>

#include "platform/ov_debug.h"
#include "runtime/base/file_io.h"
#include "runtime/engine/application.h"
#include "assets/qm_reset_stage.h"

namespace {

struct Store {
  std::mutex lock;
  bool loaded = false;
  bool saveBlocked = false;  // a damaged file could not be moved aside: never overwrite it
  std::string pathOverride;
  // The transparent comparator lets find() take a string_view without building a string.
  std::map<std::string, std::string, std::less<>> values;
};

Store& TheStore() {
  // Built on first call, which C++ makes thread-safe.
  static Store store;
  return store;
}

std::string PathLocked(const Store& store) {
  return store.pathOverride.empty()
             ? rt::Application::PersistentDataPath() + "/orvik_identity.json"
             : store.pathOverride;
}

// A file that is there but cannot be used is moved aside before anything new is written, so
// the cached sign-in and keys in it can still be recovered.
void SetDamagedAside(Store& store, const std::string& path, const std::string& why) {
  rt::FileError error;
  if (std::optional<std::string> aside = rt::MoveAside(path, &error)) {
    OVDebug::Warning("OVSecretStore: the identity file is " + why + "; kept as " + *aside);
    return;
  }
  // Stays set until the next real load, which follows SetFilePath or Reset; until then SaveLocked
  // refuses and changes live in memory only.
  store.saveBlocked = true;
  OVDebug::Error("OVSecretStore: the identity file is " + why + " and " + error.message +
                 "; nothing is saved in this run");
}

void LoadLocked(Store& store) {
  if (store.loaded) return;
  // Set before reading, so a missing or damaged file is handled once and not again on each call.
  store.loaded = true;
  store.saveBlocked = false;
  store.values.clear();
  const std::string path = PathLocked(store);
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return;
  rt::FileError readError;
  std::optional<std::string> text = rt::ReadAllText(path, &readError);
  if (!text) {
    SetDamagedAside(store, path, "unreadable (" + readError.message + ")");
    return;
  }
  if (text->empty()) {
    SetDamagedAside(store, path, "empty");
    return;
  }
  // With exceptions turned off, bad syntax yields a discarded value, which the next test catches
  // together with valid JSON of another kind, such as a list.
  nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    SetDamagedAside(store, path, "not a JSON object");
    return;
  }
  for (auto it = json.begin(); it != json.end(); ++it) {
    // Members that are not text are skipped: {"a":"x","b":1} loads only "a".
    if (it.value().is_string()) store.values[it.key()] = it.value().get<std::string>();
  }
}

// Written owner-only from the first byte on, so the secret is never readable by others, not
// even for a moment; then it replaces the file in one rename.
bool SaveLocked(const Store& store) {
  if (store.saveBlocked) return false;
  nlohmann::json json = nlohmann::json::object();
  for (const auto& [key, value] : store.values) json[key] = value;
  if (rt::WriteOwnerOnlyText(PathLocked(store), json.dump())) {
    OVDebug::Error("OVSecretStore: cannot write the identity file");
    return false;
  }
  return true;
}

}  // namespace

std::string OVSecretStore::Get(std::string_view key) {
  Store& store = TheStore();
  std::lock_guard<std::mutex> guard(store.lock);
  LoadLocked(store);
  auto it = store.values.find(key);
  return it == store.values.end() ? std::string() : it->second;
}

bool OVSecretStore::Set(std::string_view key, std::string_view value) {
  Store& store = TheStore();
  std::lock_guard<std::mutex> guard(store.lock);
  LoadLocked(store);
  store.values[std::string(key)] = std::string(value);
  return SaveLocked(store);
}

bool OVSecretStore::Erase(std::string_view key) {
  Store& store = TheStore();
  std::lock_guard<std::mutex> guard(store.lock);
  LoadLocked(store);
  auto it = store.values.find(key);
  // An absent key counts as erased, and the file is not written.
  if (it == store.values.end()) return true;
  store.values.erase(it);
  return SaveLocked(store);
}

bool OVSecretStore::HasKey(std::string_view key) {
  Store& store = TheStore();
  std::lock_guard<std::mutex> guard(store.lock);
  LoadLocked(store);
  return store.values.find(key) != store.values.end();
}

void OVSecretStore::SetFilePath(std::string path) {
  Store& store = TheStore();
  std::lock_guard<std::mutex> guard(store.lock);
  store.pathOverride = std::move(path);
  // Clearing the flag is enough: the next load drops the old values and the save block, then reads
  // the new path. FilePath gives the new path at once.
  store.loaded = false;
}

std::string OVSecretStore::FilePath() {
  Store& store = TheStore();
  std::lock_guard<std::mutex> guard(store.lock);
  return PathLocked(store);
}

void OVSecretStore::Reset() {
  Store& store = TheStore();
  std::lock_guard<std::mutex> guard(store.lock);
  // With the override gone, the next load goes back to the default path.
  store.pathOverride.clear();
  store.loaded = false;
  store.values.clear();
}
RT_GLOBAL_RESET(kQmResetStagePlatform, "OVSecretStore::Reset", &OVSecretStore::Reset)
