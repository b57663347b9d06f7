#pragma once
// QmGlobalLocalDBMgr: the small files the client keeps in the documents folder, one record per
// file. A record is loaded on first use and written back whole when a caller saves it; most
// files wrap the record's JSON text in the one member "userInfoDB_json". Every write replaces
// the file atomically. A file that exists but does not read is moved aside as
// "<name>.corrupt-<n>" and reported, so the next save does not overwrite what may be recovered,
// and the record starts empty.
//
// The blocked-word cache "NGwords.txt" is public data: plain text after a first line with its
// SHA-256 digest; a cache whose digest does not match is not used. A cache of the older form
// (encrypted by QmAESUtil, plain on iOS) is read once and written again in the plain form.
// The debug-log option file counts in development builds only.
//
// A plain singleton: the store lives for the whole run (the component teardown of a new login
// does not touch it).

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "flow/managers/qm_debug_log_records.h"
#include "offline/qm_local_user_store.h"

class CDGameOption;

class QmGlobalLocalDBMgr {
 public:
  static QmGlobalLocalDBMgr& Get();
  static void ResetForTests();

  static constexpr const char* FILE_USERDATA = "LocalUserData.json";
  static constexpr const char* FILE_INVITEINFO = "LocalInviteInfo.json";
  static constexpr const char* FILE_NGWORD = "NGwords.txt";
  static constexpr const char* DebugLogOptionFileName = "DebugLogOption.json";

  // ---- Options ("LocalGameOption.json", the player-state model's store) ----
  CDGameOption& Option();
  bool SaveOption();

  // ---- The local user records of the local mode ----
  // The store of local users, read from and written to FILE_USERDATA; an unreadable file is
  // moved aside and the store starts empty. A user record that does not read is kept alone as
  // a store file of its own ("<name>.corrupt-<n>") and the other users load.
  void LoadConfig();
  bool SaveConfig();
  bool IsLoadedConfig() const { return isLoadedConfig_; }
  QmLocalUserStore& LocalUsers() { return localUsers_; }
  // The store as the file holds it.
  std::string UserDBJson() const;

  // ---- Records ----
  // The trade contexts' files (shop marks, NPC-shop state, keywords) are theirs
  // (context/commerce/qm_trade_local_files.h); this installs their hooks over LoadWrapped and
  // SaveWrapped, and their debug lines to the local log (WriteXmlLog).
  static void InstallTradeLocalFiles();
  // Player id -> friend id -> invitation time (ms since 1970 UTC).
  std::map<std::string, std::map<std::string, int64_t>>& InviteInfos();
  bool SaveInviteInfo();

  // ---- The moments the store writes itself ----
  // A pause or a resume: the options; outside live play also the user records (when loaded)
  // and the invitations and search keywords that are present.
  void SaveAtPause();
  // The application's quit and the end of the store's object: the same records, in live play
  // the options only; then the engine's preferences are flushed.
  void SaveAtQuit();
  // The store's object in the running engine, which hears those moments; made once per engine.
  void AttachToEngine();

  // ---- Blocked words ----
  std::optional<std::string> LoadNGWords();
  bool SaveNGWords(const std::string& words);
  void DeleteNGWords();

  // ---- Development builds: the debug-log option file and the local log ----
  // Sets both debug masks from the option file (every name's category or-ed in, a warning per
  // name; a missing file warns, an unreadable one changes nothing). Nothing in a release build.
  static void LoadDebugLogOption();
  // Writes every category wholly set in each mask (in value order) to the option file.
  static bool SaveDebugLogOption();
  // The lines written in this run; every line rewrites "LocalWriteXmlLog.xml" with them all.
  QmWriteXmlLog& LocalXmlLog() { return m_LogList; }
  void SetLocalXmlLog(QmWriteXmlLog log) { m_LogList = std::move(log); }
  void WriteXmlLog(const std::string& log);
  bool SaveXmlLog();
  static constexpr const char* FILE_WriteXmlLog = "LocalWriteXmlLog.xml";
  // Hooks of the network core's response debugging and the crash reports: they write nothing.
  void SavePacketDebugXml(const std::string& debugName, const std::string& request, const std::string& response);
  void SaveExceptionXml(const std::string& logString, const std::string& stackTrace, const std::string& requestType);

  // ---- The file layer ----
  // The wrapped text of a file: none when the file is missing; a file that exists and does not
  // read as a wrapper is moved aside and reported.
  std::optional<std::string> LoadWrapped(const std::string& fileName);
  bool SaveWrapped(const std::string& fileName, const std::string& json);
  std::string PathOf(const std::string& fileName) const;
  // Files moved aside so far (their new paths), and the hook that hears of each one.
  const std::vector<std::string>& CorruptFiles() const { return corrupt_; }
  void SetCorruptReporter(std::function<void(const std::string& path)> reporter) {
    reporter_ = std::move(reporter);
  }
  // Moves a damaged file aside; returns the new path (empty when the move failed).
  std::string KeepAside(const std::string& path, const std::string& why);
  // Moves aside what stands at `path` when it is not a regular file (a folder, a link), named
  // as a damaged file is; true when it did (the path is then free).
  bool SetAside(const std::string& path);

 private:
  QmGlobalLocalDBMgr() = default;
  void KeptAside(const std::string& what, const std::string& why, const std::string& target);

  bool isLoadedConfig_ = false;
  QmLocalUserStore localUsers_;
  std::optional<std::map<std::string, std::map<std::string, int64_t>>> invites_;
  std::vector<std::string> corrupt_;
  std::function<void(const std::string&)> reporter_;
  QmWriteXmlLog m_LogList;
};
