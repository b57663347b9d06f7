#pragma once
// The article-info file of the timeline windows ("LocalArticleInfo.json" in the documents
// folder): every article id a feed page brought, with the server time it was first seen. The
// guild board's main window and the player timeline's main window share it.

#include <cstdint>
#include <string>
#include <vector>

#include "network/messages/catalogue_pattern.h"

struct AdminArticleInfo {
  QM_RECORD(AdminArticleInfo);
  proto::String articleid;
  int64_t regTime = 0;  // ms since 1970-01-01 UTC, server clock
};

struct AdminArticleReadInfo {
  QM_RECORD(AdminArticleReadInfo);
  proto::List<proto::Obj<AdminArticleInfo>> Admininfolist;
};

class QmAdminArticleInfoFile {
 public:
  static constexpr const char* kFileName = "LocalArticleInfo.json";

  // The full path in the documents folder.
  static std::string Path();
  // The file's records; none for a missing, unreadable or member-less file.
  static std::vector<AdminArticleInfo> Load(const std::string& path);
  static void Save(const std::string& path, const std::vector<AdminArticleInfo>& records);
  // Appends a record (at `nowMs`) for each id not recorded yet; true when one was appended.
  static bool Append(std::vector<AdminArticleInfo>& records, const std::vector<std::string>& ids, int64_t nowMs);
};
