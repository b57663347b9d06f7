/*
 * Serves pictures by address from three places in turn: the live entry in LoadInfoDic, the file
 * cache, then a download. Widgets and plain callbacks take the same path: they are answered at
 * once when the entry is finished, or wait in it until OnSettingTexture hands the result out.
 * Downloads run as coroutines under a shared slot count, and each one that ends starts the next
 * queued entry. RefCount decides when a texture leaves memory, while its cache file stays for
 * later. Changes to the file index only set a dirty flag, which Update turns into one write.
 */
#include "ui_base/shared/qm_url_image_load_manager.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <regex>

#include "foundation/neighbour_services.h"
#include "foundation/util/qm_util_destroy.h"
#include "foundation/util/qm_util_friends.h"
#include "foundation/util/qm_util_resources.h"
#include "platform/ov_www.h"
#include "runtime/base/crypto_random.h"
#include "runtime/base/file_io.h"
#include "runtime/base/format.h"
#include "runtime/base/text.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/log.h"
#include "runtime/engine/render/texture.h"
#include "ui_base/shared/qm_ui_game_status.h"
#include "ui_base/shared/qm_ui_url_image_loader.h"
#include "assets/qm_reset_stage.h"

QmUrlImageLoadManager* QmUrlImageLoadManager::m_instance = nullptr;
bool QmUrlImageLoadManager::m_Instancing = false;
bool QmUrlImageLoadManager::m_Quitting = false;

namespace {

QmUrlImageSettings& Settings() {
  static QmUrlImageSettings settings;
  return settings;
}

// Expiry and last-use dates both take the time from this one source, so they can be compared with
// each other.
rt::DateTime UtcNow() { return QmNeighbourServices::TimeSystemUtcNow(); }

// The last path segment of an address (the file name of a download).
std::string FileNameOf(const std::string& url) {
  // The query and fragment are cut first, so a slash inside them cannot be taken for the last path
  // separator: "a/b.png?x=c/d" gives "b.png". With neither mark, find_first_of returns npos and
  // min keeps the whole string.
  const std::string path = url.substr(0, std::min(url.find_first_of("?#"), url.size()));
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Formats 16 bytes as 32 lowercase hex digits with dashes after bytes 4, 6, 8 and 10, 36
// characters in all. IsGeneratedFileName accepts just this shape and case, so a change here must
// be made there too.
std::string NewGuid() {
  std::vector<uint8_t> bytes = rt::CryptoRandom::Bytes(16).value_or(std::vector<uint8_t>(16, 0));
  // Sets the version 4 and variant bits of a random GUID: a byte 0xAB here becomes 0x4B, and 0xFF
  // in byte 8 becomes 0xBF.
  bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);
  bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);
  std::string out;
  char hex[3];
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) out += '-';
    std::snprintf(hex, sizeof hex, "%02x", bytes[i]);
    out += hex;
  }
  return out;
}

// Asks for a texture collection only when there was a texture to destroy, so releasing an entry
// that never loaded costs nothing.
void DestroyTexture(std::shared_ptr<rt::Texture2D>& tex) {
  if (!tex) return;
  QmUtil::DestroyTexture(tex, true);
  UIGameStatusSeam()->RequestTextureGC();
}

// The outcome of one download, written by the completion callback on the main thread.
struct DownloadResult {
  bool done = false;
  bool ok = false;
  std::string body;
};

}  // namespace

QmUrlImageSettings& QmUrlImageSettings::Get() { return Settings(); }
// Assigns over the same static object, so references handed out by Get stay valid and see the
// defaults again.
void QmUrlImageSettings::Reset() { Settings() = QmUrlImageSettings{}; }
RT_GLOBAL_RESET(kQmResetStageUi, "QmUrlImageSettings::Reset", &QmUrlImageSettings::Reset)

// ---- QmImageUrlLoadInfo ----

void QmImageUrlLoadInfo::AddFunc(_OnLoadFinish func) {
  if (func) OnEvent_LoadFinish.push_back(std::move(func));
}

// Keyed by instance id, so a widget that registers twice while waiting still gets the texture
// once; RefCount counts both registrations.
void QmImageUrlLoadInfo::AddLoader(QmUIUrlImageLoader* loader) {
  if (loader && !UILoaderDic.ContainsKey(loader->GetInstanceID()))
    UILoaderDic.Add(loader->GetInstanceID(), rt::Ref<QmUIUrlImageLoader>(loader));
}

bool QmImageUrlLoadInfo::RemoveLoader(QmUIUrlImageLoader* loader) {
  return loader && UILoaderDic.Remove(loader->GetInstanceID());
}

void QmImageUrlLoadInfo::OnLoadFinished(std::shared_ptr<rt::Texture2D> downloaded) {
  if (downloaded) downloaded->SetName(rt::Format("WWWImage.{0}", {FileNameOf(ProfileImageURL)}));
  OnSettingTexture(std::move(downloaded));
}

// Ends the wait of everyone in the entry. Texture and state are set before anyone is called, so a
// callback that asks for the same address again is answered from the finished entry instead of
// joining a list.
void QmImageUrlLoadInfo::OnSettingTexture(std::shared_ptr<rt::Texture2D> tex) {
  ImageTex = tex;
  m_CurrentState = tex ? eState::Complete : eState::Failed;
  // The list is copied and cleared before the calls, because SetProfileTexture may lead back into
  // the manager and change UILoaderDic during the walk.
  std::vector<rt::Ref<QmUIUrlImageLoader>> loaders = UILoaderDic.Values();
  UILoaderDic.Clear();
  for (const rt::Ref<QmUIUrlImageLoader>& loader : loaders)
    if (loader) loader->SetProfileTexture(tex, true);
  // Moved out for the same reason as the widgets: a function added during the calls goes into the
  // fresh list, not the one being walked. On failure the functions get null instead of the entry.
  std::vector<_OnLoadFinish> funcs = std::move(OnEvent_LoadFinish);
  OnEvent_LoadFinish.clear();
  for (const _OnLoadFinish& f : funcs) f(tex ? this : nullptr);
  if (tex && UseCaching)
    if (QmUrlImageLoadManager* mgr = QmUrlImageLoadManager::Get())
      mgr->AddCashingImage(ProfileImageURL, tex);
}

// ---- the manager ----

QmUrlImageLoadManager* QmUrlImageLoadManager::Get() {
  // After quitting this returns null and creates nothing, so callers must check the result.
  if (m_instance || m_Quitting) return m_instance;
  rt::GameObject* go = rt::GameObject::Create("QmUrlImageLoadManager");
  if (!go) return nullptr;
  m_Instancing = true;
  rt::Object::DontDestroyOnLoad(go);
  m_instance = go->AddComponent<QmUrlImageLoadManager>();
  return m_instance;
}

// Clearing m_Quitting matters as much as dropping the instance: with it set, Get would go on
// returning null.
void QmUrlImageLoadManager::ResetForTests() {
  if (m_instance) rt::Object::DestroyImmediate(m_instance->GetGameObject());
  m_instance = nullptr;
  m_Instancing = false;
  m_Quitting = false;
}
RT_GLOBAL_RESET(kQmResetStageUi, "QmUrlImageLoadManager::ResetForTests", &QmUrlImageLoadManager::ResetForTests)

void QmUrlImageLoadManager::Awake() {
  // The first instance keeps the static pointer. Both paths must be set before the index is
  // loaded, since loading creates the folder and reads the file.
  if (!m_instance) m_instance = this;
  CashingFolderPath = QmUtil::pathForDocumentsFile("CashingImages");
  CashingListXmlFilePath = QmUtil::pathForDocumentsFile("CashingImages/LocalImageCahsingInfo.json");
  LoadCashingImageList();
}

void QmUrlImageLoadManager::Update() {
  if (!IsDirtyCashingImageList) return;
  // However many pictures were added or dropped since the last frame, the index is written once.
  IsDirtyCashingImageList = false;
  SaveCashingImageList(false);
}

void QmUrlImageLoadManager::OnDestroy() {
  // Only the current instance clears the pointer, so destroying another copy does not detach the
  // live one.
  if (m_instance == this) m_instance = nullptr;
}

void QmUrlImageLoadManager::OnApplicationQuit() {
  // Saves directly, because a dirty flag set in the last frame may get no further Update.
  SaveCashingImageList(true);
  m_Quitting = true;
  if (m_instance == this) m_instance = nullptr;
}

std::shared_ptr<QmImageUrlLoadInfo> QmUrlImageLoadManager::Find(const std::string& imageUrl) const {
  const auto* found = LoadInfoDic.Find(imageUrl);
  return found ? *found : nullptr;
}

// Answers a user according to the entry's state. Queued entries are still in None, so they collect
// users just like running downloads. A Failed entry answers null at once and starts no new
// download; the address is tried again only after its entry has been dropped.
void QmUrlImageLoadManager::AddByState(QmImageUrlLoadInfo& info, QmUIUrlImageLoader* loader,
                                       const QmImageUrlLoadInfo::_OnLoadFinish& func) {
  switch (info.CurrentState()) {
    case QmImageUrlLoadInfo::eState::None:
    case QmImageUrlLoadInfo::eState::Downloading:
      if (loader) info.AddLoader(loader);
      if (func) info.AddFunc(func);
      break;
    case QmImageUrlLoadInfo::eState::Complete:
      if (loader) loader->SetProfileTexture(info.ImageTex, true);
      if (func) func(&info);
      break;
    case QmImageUrlLoadInfo::eState::Failed:
      if (loader) loader->SetProfileTexture(nullptr, true);
      if (func) func(nullptr);
      break;
  }
}

// Each accepted call adds one user and needs its own UnRegisterUILoader. A refused address gets no
// entry and no count.
void QmUrlImageLoadManager::RegisterUILoader(const std::string& imageUrl, QmUIUrlImageLoader* loader,
                                             bool useCaching) {
  if (imageUrl.empty() || !loader) return;
  if (!QmUtil::PassesImageGate(imageUrl)) {
    loader->SetProfileTexture(nullptr, true);  // a refused address shows the placeholder
    return;
  }
  std::shared_ptr<QmImageUrlLoadInfo> info = Find(imageUrl);
  if (info) {
    // A known entry keeps the UseCaching of whoever created it; the argument of later callers is
    // not read.
    AddByState(*info, loader, nullptr);
  } else {
    info = std::make_shared<QmImageUrlLoadInfo>(imageUrl);
    // This decides whether a finished download is stored as a file. The lookup in the file cache
    // below happens either way.
    info->UseCaching = useCaching;
    // Stored before the cache lookup and any callback, so a nested request for this address finds
    // this entry and does not start a second download.
    LoadInfoDic.Set(imageUrl, info);
    if (std::shared_ptr<rt::Texture2D> cached = GetCashingImage(imageUrl)) {
      info->ImageTex = cached;
      info->SetCurrentState(QmImageUrlLoadInfo::eState::Complete);
      AddByState(*info, loader, nullptr);
    } else {
      info->AddLoader(loader);
      AddToLoadImageByWWW(info);
    }
  }
  ++info->RefCount;
  // A multiset, so a widget registered twice is listed twice and each release removes one listing.
  info->m_CountedLoaders.insert(loader->GetInstanceID());
}

// The same path for a callback without a widget. Its count is not tied to any id, so the caller
// must balance it with ReleaseImage.
void QmUrlImageLoadManager::LoadImage(const std::string& imageUrl,
                                      QmImageUrlLoadInfo::_OnLoadFinish func) {
  if (!QmUtil::PassesImageGate(imageUrl)) {
    if (func) func(nullptr);
    return;
  }
  std::shared_ptr<QmImageUrlLoadInfo> info = Find(imageUrl);
  if (info) {
    AddByState(*info, nullptr, func);
  } else {
    info = std::make_shared<QmImageUrlLoadInfo>(imageUrl);
    LoadInfoDic.Set(imageUrl, info);
    if (std::shared_ptr<rt::Texture2D> cached = GetCashingImage(imageUrl)) {
      info->ImageTex = cached;
      info->SetCurrentState(QmImageUrlLoadInfo::eState::Complete);
      AddByState(*info, nullptr, func);
    } else {
      info->AddFunc(func);
      AddToLoadImageByWWW(info);
    }
  }
  ++info->RefCount;
}

// Fetches ahead without counting a user. If nobody registers before the download ends, the texture
// leaves memory again, but its cache file remains and a later request can read it without the
// network.
void QmUrlImageLoadManager::ReserveLoadImage(const std::string& imageUrl) {
  if (imageUrl.empty() || LoadInfoDic.ContainsKey(imageUrl)) return;
  if (!QmUtil::PassesImageGate(imageUrl)) return;
  auto info = std::make_shared<QmImageUrlLoadInfo>(imageUrl);
  LoadInfoDic.Set(imageUrl, info);
  AddToLoadImageByWWW(info);
}

void QmUrlImageLoadManager::DropEntry(const std::shared_ptr<QmImageUrlLoadInfo>& info) {
  RemoveLoadedTexture(*info);
  // The address may by now belong to a newer entry, so the key is removed only when it still leads
  // to this one.
  if (Find(info->ProfileImageURL) == info) LoadInfoDic.Remove(info->ProfileImageURL);
}

void QmUrlImageLoadManager::ReleaseEntry(const std::shared_ptr<QmImageUrlLoadInfo>& info) {
  if (info->CurrentState() == QmImageUrlLoadInfo::eState::Downloading) {
    // The running coroutine still writes into this entry, so it stays in the dictionary. A widget
    // that registers before the end joins the same download and raises the count from 0 to 1,
    // which keeps the picture.
    info->RefCount = 0;  // the download drops it when it ends
    return;
  }
  DropEntry(info);  // also a queued entry: its turn then finds no users
}

void QmUrlImageLoadManager::UnRegisterUILoader(const std::string& imageUrl,
                                               QmUIUrlImageLoader* loader, bool IsDeleteKey) {
  if (imageUrl.empty()) return;
  std::shared_ptr<QmImageUrlLoadInfo> info = Find(imageUrl);
  if (!info) return;
  // Only a widget that is registered counts down: a second release of one widget must not take
  // the picture from the widgets still showing it.
  if (loader) info->RemoveLoader(loader);
  auto counted = loader ? info->m_CountedLoaders.find(loader->GetInstanceID())
                        : info->m_CountedLoaders.end();
  const bool wasRegistered = counted != info->m_CountedLoaders.end();
  if (wasRegistered) {
    // Erasing by iterator removes one listing; erasing by value would remove every listing of this
    // widget. With two registrations RefCount goes from 2 to 1 on the first release and the entry
    // stays.
    info->m_CountedLoaders.erase(counted);
    --info->RefCount;
  }
  if (!IsDeleteKey && !wasRegistered) return;
  // IsDeleteKey skips both checks and releases the entry whatever its count.
  if (!IsDeleteKey && info->RefCount >= 1) return;
  ReleaseEntry(info);
}

void QmUrlImageLoadManager::ReleaseImage(const std::string& imageUrl) {
  if (imageUrl.empty()) return;
  std::shared_ptr<QmImageUrlLoadInfo> info = Find(imageUrl);
  if (!info) return;
  // Only the call that brings the count below 1 releases: with two LoadImage calls, the first
  // release leaves 1 and returns.
  if (--info->RefCount >= 1) return;
  ReleaseEntry(info);
}

// With the default of 3 slots, the fourth request waits in the queue. The slot is taken here,
// before the coroutine starts, and given back at the coroutine's end.
void QmUrlImageLoadManager::AddToLoadImageByWWW(std::shared_ptr<QmImageUrlLoadInfo> info) {
  if (m_nLoadingCount < Settings().MaxImageLoadingCount) {
    ++m_nLoadingCount;
    StartRoutine(_LoadImageByWWW(std::move(info)));
  } else {
    m_ReservedLoading.push_back(std::move(info));
  }
}

std::shared_ptr<rt::Texture2D> QmUrlImageLoadManager::DecodeWithinCaps(rt::ByteSpan bytes,
                                                                       std::string* why) {
  // The decoder checks the caps against the header it really reads, before it allocates.
  const QmUrlImageSettings& settings = Settings();
  rt::ImageCaps caps;
  caps.maxBytes = settings.MaxImageBytes;
  // The cap is on the product of the sides, so 4096 by 1024 counts the same as 2048 by 2048.
  caps.maxPixels = settings.MaxImagePixels;
  return rt::Texture2D::FromImage(bytes, caps, why);
}

// Holds the entry by shared pointer, so it outlives its removal from the dictionary. Every way
// through must reach the slot release at the bottom; a return before it would lose the slot for
// good.
rt::Routine QmUrlImageLoadManager::_LoadImageByWWW(std::shared_ptr<QmImageUrlLoadInfo> info) {
  if (info) {
    info->TryCount = 0;
    info->SetCurrentState(QmImageUrlLoadInfo::eState::Downloading);
    const std::string target = QmUtil::GateImageUrl(info->ProfileImageURL);
    std::shared_ptr<rt::Texture2D> tex;
    while (true) {
      ++info->TryCount;
      const bool another = info->TryCount < MAX_TRY_COUNT;
      // A new result for each attempt, shared with the callback, so a previous attempt's flags
      // cannot end this wait.
      auto result = std::make_shared<DownloadResult>();
      OVWWW::RequestGetMethod(this, target, [result](bool ok, const std::string& body) {
        result->done = true;
        result->ok = ok;
        if (ok) result->body = body;
      });
      rt::WaitUntil arrived{[result] { return result->done; }};
      co_await arrived;
      std::string why;
      // Bytes that arrive but do not decode within the caps count as a failed attempt and are
      // retried like a network error.
      if (result->ok) tex = DecodeWithinCaps(rt::AsBytes(result->body), &why);
      if (tex) break;
      if (!result->ok) why = result->body;
      rt::Debug::LogWarning(rt::Format("QmUrlImageLoadManager download failed [ try = {0}, {1} ]",
                                       {info->TryCount, why}));
      // Attempts 1 and 2 are followed by a pause and attempt 3 leaves the loop, so a failing
      // address waits 3 seconds in pauses.
      if (!another) break;
      rt::WaitForSeconds pause{RETRY_WAIT_SECONDS};
      co_await pause;
    }
    info->OnLoadFinished(tex);
    // Checked after the result is handed out, because users may come or go in those calls. The
    // cache file has been written by then, so dropping the entry costs only the texture.
    if (info->RefCount < 1) DropEntry(info);
  }
  // The slot must be freed before the next start: StartNextReserved does not check the limit
  // itself and relies on this decrement, going for example from 3 to 2 and back to 3.
  --m_nLoadingCount;
  StartNextReserved();
}

void QmUrlImageLoadManager::StartNextReserved() {
  while (!m_ReservedLoading.empty()) {
    std::shared_ptr<QmImageUrlLoadInfo> next = std::move(m_ReservedLoading.front());
    m_ReservedLoading.pop_front();
    // Entries whose users have all left are removed without a download, and the loop goes on until
    // one with users starts or the queue is empty.
    if (next->RefCount >= 1) {
      ++m_nLoadingCount;
      StartRoutine(_LoadImageByWWW(std::move(next)));
      return;
    }
    if (Find(next->ProfileImageURL) == next) LoadInfoDic.Remove(next->ProfileImageURL);
  }
}

void QmUrlImageLoadManager::EnsureFolder() const {
  // The error_code form does not throw, and an existing folder is no error.
  std::error_code ec;
  std::filesystem::create_directories(CashingFolderPath, ec);
}

std::string QmUrlImageLoadManager::GetSaveImageFullPath(const std::string& filePath) const {
  return rt::Format("{0}/{1}", {CashingFolderPath, filePath});
}

bool QmUrlImageLoadManager::IsGeneratedFileName(const std::string& name) {
  // regex_match tests the whole name, so path separators or extra text make it fail. Ten digits
  // are enough for the largest 32-bit hash, 4294967295.
  static const std::regex pattern(
      "[0-9]{1,10}-[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\.(png|jpg)");
  return std::regex_match(name, pattern);
}

void QmUrlImageLoadManager::AddCashingImage(const std::string& imageUrl,
                                            const std::shared_ptr<rt::Texture2D>& tex) {
  // An address already in the index is left alone, so each has one file.
  if (imageUrl.empty() || !tex || CashingFileDic.ContainsKey(imageUrl)) return;
  EnsureFolder();
  // The two formats with alpha are stored as PNG, since JPG would lose the transparency; the rest
  // become JPG at quality 80.
  const bool png = tex->Format() == rt::TextureFormat::ARGB32 || tex->Format() == rt::TextureFormat::RGBA32;
  const uint32_t hash = static_cast<uint32_t>(rt::StringHash32(imageUrl));
  const std::string fileName = rt::Format("{0}-{1}.{2}", {static_cast<int64_t>(hash), NewGuid(),
                                                         std::string(png ? "png" : "jpg")});
  CashingTexture2DDic.Set(imageUrl, tex);
  QmImageCashingFileInfo entry{imageUrl, fileName, UtcNow()};
  const std::vector<uint8_t> bytes = png ? tex->EncodeToPNG() : tex->EncodeToJPG(80);
  // A failed write is ignored and the index entry is made anyway; GetCashingImage forgets it when
  // it finds no readable file.
  if (!bytes.empty()) (void)rt::WriteAllBytes(GetSaveImageFullPath(fileName), bytes.data(), bytes.size());
  CashingFileDic.Set(imageUrl, std::move(entry));
  IsDirtyCashingImageList = true;
}

std::shared_ptr<rt::Texture2D> QmUrlImageLoadManager::GetCashingImage(const std::string& imageUrl) {
  if (imageUrl.empty()) return nullptr;
  QmImageCashingFileInfo* entry = CashingFileDic.Find(imageUrl);
  if (!entry) return nullptr;
  // RemoveLoadedTexture empties the held pointer but leaves its key, so both are tested. A picture
  // still in memory is returned without changing LastUseTime; a read from the file renews it.
  if (const auto* held = CashingTexture2DDic.Find(imageUrl); held && *held) return *held;
  const std::string path = GetSaveImageFullPath(entry->FilePath);
  std::optional<std::vector<uint8_t>> bytes = rt::FileExists(path) ? rt::ReadAllBytes(path) : std::nullopt;
  std::shared_ptr<rt::Texture2D> tex = bytes ? DecodeWithinCaps(*bytes, nullptr) : nullptr;
  if (!tex) {
    // Gone or unreadable: forget it, the next use downloads it again.
    CashingFileDic.Remove(imageUrl);
    CashingTexture2DDic.Remove(imageUrl);
    IsDirtyCashingImageList = true;
    return nullptr;
  }
  tex->SetName(rt::Format("CashingImage.{0}", {FileNameOf(imageUrl)}));
  CashingTexture2DDic.Set(imageUrl, tex);
  entry->LastUseTime = UtcNow();
  IsDirtyCashingImageList = true;
  return tex;
}

void QmUrlImageLoadManager::ApplyURlImageLoadInfo(const std::string& imageUrl,
                                                  std::shared_ptr<rt::Texture2D> tex) {
  std::shared_ptr<QmImageUrlLoadInfo> info = Find(imageUrl);
  if (!info) {
    info = std::make_shared<QmImageUrlLoadInfo>(imageUrl);
    LoadInfoDic.Set(imageUrl, info);
  }
  info->SetCurrentState(tex ? QmImageUrlLoadInfo::eState::Complete : QmImageUrlLoadInfo::eState::Failed);
  if (tex) info->OnSettingTexture(std::move(tex));
}

// The cache's own reference goes too, otherwise GetCashingImage would hand out a destroyed
// texture. The file and its index entry stay.
void QmUrlImageLoadManager::RemoveLoadedTexture(QmImageUrlLoadInfo& loadInfo) {
  if (auto* held = CashingTexture2DDic.Find(loadInfo.ProfileImageURL)) held->reset();
  DestroyTexture(loadInfo.ImageTex);
}

// A failed load counts as finished; an unknown address does not. Use GetLoadedImage to tell
// whether there is a picture.
bool QmUrlImageLoadManager::IsLoadingFinished(const std::string& imageUrl) const {
  std::shared_ptr<QmImageUrlLoadInfo> info = Find(imageUrl);
  return info && (info->CurrentState() == QmImageUrlLoadInfo::eState::Complete ||
                  info->CurrentState() == QmImageUrlLoadInfo::eState::Failed);
}

std::shared_ptr<rt::Texture2D> QmUrlImageLoadManager::GetLoadedImage(const std::string& imageUrl) const {
  std::shared_ptr<QmImageUrlLoadInfo> info = Find(imageUrl);
  return info ? info->ImageTex : nullptr;
}

void QmUrlImageLoadManager::TestLoadImageClear() {
  for (auto& [url, info] : LoadInfoDic) RemoveLoadedTexture(*info);
}

void QmUrlImageLoadManager::SaveCashingImageList(bool isApplicationQuit) {
  if (isApplicationQuit && CashingFileDic.Empty()) return;
  EnsureFolder();
  nlohmann::json list = nlohmann::json::array();
  for (const auto& [url, entry] : CashingFileDic) {
    // Ticks are 100 ns, so 10,000 make a millisecond; 25,000 ticks past the epoch are stored as
    // "2".
    const int64_t ms = (entry.LastUseTime.Ticks() - rt::DateTime::UnixEpochTicks) / 10000;
    list.push_back({{"ImageUrl", entry.ImageUrl}, {"FilePath", entry.FilePath},
                    {"LastUseTime", std::to_string(ms)}});
  }
  const nlohmann::json doc = {{"CashingFileInfo", list}};
  (void)rt::WriteAllText(CashingListXmlFilePath,
                         doc.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void QmUrlImageLoadManager::LoadCashingImageList() {
  LoadInfoDic.Clear();
  CashingFileDic.Clear();
  CashingTexture2DDic.Clear();
  EnsureFolder();
  std::optional<std::string> text = rt::ReadAllText(CashingListXmlFilePath);
  if (!text) return;
  // With exceptions turned off, broken text gives a discarded value, which the next check catches.
  nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("CashingFileInfo") ||
      !doc["CashingFileInfo"].is_array()) {
    rt::Debug::LogError("QmUrlImageLoadManager: the image cache index cannot be read; starting empty");
    return;
  }
  const rt::DateTime now = UtcNow();
  bool deleted = false;
  for (const nlohmann::json& item : doc["CashingFileInfo"]) {
    if (!item.is_object()) continue;
    const std::string url = item.value("ImageUrl", std::string());
    const std::string file = item.value("FilePath", std::string());
    const std::string when = item.value("LastUseTime", std::string());
    if (url.empty()) continue;
    // Only names this cache makes: the index never points outside the cache folder.
    if (!IsGeneratedFileName(file)) continue;
    int64_t ms = 0;
    try {
      // Text that is empty, not a number or out of range makes stoll throw, and only that entry is
      // skipped.
      ms = std::stoll(when);
    } catch (...) {
      continue;
    }
    const rt::DateTime last = rt::DateTime::FromUnixTimeMilliseconds(ms);
    // Exactly 30 days is still kept. If the old file cannot be deleted, its entry falls through
    // and stays in the index, so a later load tries again.
    if ((now - last).TotalDays() > CASHING_IMAGE_DELETE_DAYS) {
      const std::string path = GetSaveImageFullPath(file);
      if (!rt::FileExists(path) || rt::DeleteFile(path)) {
        deleted = true;
        CashingFileDic.Remove(url);
        continue;
      }
    }
    CashingFileDic.Set(url, QmImageCashingFileInfo{url, file, last});
  }
  if (deleted) SaveCashingImageList(false);
}
