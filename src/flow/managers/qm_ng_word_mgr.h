#pragma once
// QmNGWordMgr: the blocked-word list. The loading-image reply names the list's path on the image
// server; the manager downloads it when the path changed (or nothing good is cached), keeps the
// words, and checks texts against them, letter case folded on both sides. The cache is replaced
// only by a downloaded list that was written and read back intact; until then, and when a
// download fails, the last good cache stays in use.

#include <cstdint>
#include <memory>
#include <set>
#include <string>

class QmNGWordMgr {
 public:
  static QmNGWordMgr& Get();
  static void ResetForTests();

  // The list's path as the loading-image reply gave it ("bannedWordUrl").
  static inline std::string ListUrl;

  // Starts over: the cache when it is current, else the download (live platform only).
  void init();
  void SetNGWord(const std::string& text, bool save);
  bool IsContainNGWord(const std::string& content) const;
  const std::set<std::string>& GetNGWordList() const { return NGWordList; }
  int Downloads() const { return downloads_; }

 private:
  QmNGWordMgr() = default;
  void Download(const std::string& path);
  void UseCache();

  std::set<std::string> NGWordList;
  size_t MaxLength = 0;
  int downloads_ = 0;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
