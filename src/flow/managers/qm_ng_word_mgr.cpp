/*
 * Loads the blocked words and searches texts for them. ListUrl has to be set before init, which
 * picks the cache or a download; both paths feed SetNGWord, which fills NGWordList and MaxLength
 * together for IsContainNGWord to use. A download answers later through a callback, and until then
 * checks run on the cached words.
 */
#include "flow/managers/qm_ng_word_mgr.h"

#include <algorithm>

#include "context/option/cd_game_option.h"
#include "flow/managers/qm_global_local_db_mgr.h"
#include "flow/qm_global_game_status_mgr.h"
#include "foundation/util/qm_util_crash.h"
#include "foundation/util/qm_util_friends.h"
#include "network/qm_network.h"
#include "platform/ov_www.h"
#include "runtime/base/file_io.h"
#include "runtime/base/text.h"
#include "runtime/engine/log.h"
#include "assets/qm_reset_stage.h"

namespace {
std::unique_ptr<QmNGWordMgr>& Instance() {
  static std::unique_ptr<QmNGWordMgr> instance;
  return instance;
}
}  // namespace

QmNGWordMgr& QmNGWordMgr::Get() {
  if (!Instance()) Instance().reset(new QmNGWordMgr());
  return *Instance();
}

void QmNGWordMgr::ResetForTests() {
  Instance().reset();
  ListUrl.clear();
}
RT_GLOBAL_RESET(kQmResetStageFlow, "QmNGWordMgr::ResetForTests", &QmNGWordMgr::ResetForTests)

void QmNGWordMgr::UseCache() {
  // Adds to the words in hand without clearing them; save is false because the text just came from
  // the cache.
  if (auto text = QmGlobalLocalDBMgr::Get().LoadNGWords()) SetNGWord(*text, false);
}

void QmNGWordMgr::init() {
  NGWordList.clear();
  MaxLength = 0;
  if (QmNetwork::Kind != eQmNetworkKind::Orvik) return;
  const std::string current = ListUrl;
  const std::string saved = QmGlobalLocalDBMgr::Get().Option().SavedNGWordURL;
  const bool cached = rt::FileExists(QmGlobalLocalDBMgr::Get().PathOf(QmGlobalLocalDBMgr::FILE_NGWORD));
  // Without a path only the cache is left. A matching path counts only while the cache file
  // exists: saved "a.txt" with current "b.txt" goes to the download.
  if (current.empty() || (current == saved && cached)) {
    UseCache();
    if (!current.empty() && NGWordList.empty()) Download(current);  // the cache did not verify
    return;
  }
  Download(current);
}

void QmNGWordMgr::Download(const std::string& path) {
  // The last good list serves until the new one is in.
  UseCache();
  const std::string url = QmUtil::GateImageUrl(path);
  QmGlobalGameStatusMgr* host = QmGlobalGameStatusMgr::Get();
  if (url.empty() || !host) {
    rt::Debug::LogWarning("QmNGWordMgr: the list address was refused");
    return;
  }
  ++downloads_;
  // The reply can come after ResetForTests destroyed the manager; alive_ dies with it, so the
  // expired pointer stops the callback before it touches a member.
  std::weak_ptr<int> alive = alive_;
  OVWWW::RequestGetMethod(host, url, [this, alive, path](bool ok, const std::string& text) {
    if (alive.expired()) return;
    if (!ok || text.empty()) {
      QmUtil::Fabric_Exception("Fail NGWord file download.", "QmNGWordMgr/InitNGWordList", 2);
      return;
    }
    // Written and read back first; only then does the new list replace the old.
    if (!QmGlobalLocalDBMgr::Get().SaveNGWords(text)) return;
    NGWordList.clear();
    MaxLength = 0;
    SetNGWord(text, false);
    // Recorded only after the save succeeded, so a failed save leaves the old path and init
    // downloads a changed list again.
    QmGlobalLocalDBMgr::Get().Option().SavedNGWordURL = path;
    QmGlobalLocalDBMgr::Get().SaveOption();
  });
}

void QmNGWordMgr::SetNGWord(const std::string& text, bool save) {
  for (std::string line : rt::Split(text, U'\n')) {
    line = rt::ToLowerInvariant(rt::Trim(line));
    if (line.empty()) continue;
    // Counted in bytes after folding, the same unit IsContainNGWord cuts its pieces in.
    MaxLength = std::max(MaxLength, line.size());
    NGWordList.insert(line);
  }
  if (NGWordList.empty()) QmUtil::Fabric_Exception("NGWordList count is 0.", "QmNGWordMgr/SetNGWord", 2);
  if (save) QmGlobalLocalDBMgr::Get().SaveNGWords(text);
}

// Looks up each piece of 1 to MaxLength bytes at every position. With "bad" the longest word,
// "xBADy" folds to "xbady" and matches at length 3, position 1.
bool QmNGWordMgr::IsContainNGWord(const std::string& content) const {
  if (NGWordList.empty()) return false;
  const std::string text = rt::ToLowerInvariant(rt::Trim(content));
  // Byte substrings of the folded text: the words are folded the same way.
  for (size_t length = 1; length <= MaxLength && length <= text.size(); ++length)
    for (size_t at = 0; at + length <= text.size(); ++at)
      if (NGWordList.count(text.substr(at, length))) return true;
  return false;
}
