/*
 * Keeps the record of seen article ids as a JSON file. A caller loads the records, lets new ids be
 * appended in memory and saves only by a separate call, for which the result of the append tells
 * whether anything changed.
 */
#include "ui/windows/timeline/qm_admin_article_info.h"

#include <algorithm>
#include <memory>

#include "network/json/qm_net_function.h"
#include "network/qm_net_constants.h"
#include "runtime/base/members.h"
#include "foundation/util/qm_util_resources.h"

RT_ROOT_RECORD(AdminArticleInfo, RT_FIELD(articleid), RT_FIELD(regTime))
RT_ROOT_RECORD(AdminArticleReadInfo, RT_FIELD(Admininfolist))

std::string QmAdminArticleInfoFile::Path() { return QmUtil::pathForDocumentsFile(kFileName); }

std::vector<AdminArticleInfo> QmAdminArticleInfoFile::Load(const std::string& path) {
  std::vector<AdminArticleInfo> records;
  if (path.empty()) return records;
  std::optional<AdminArticleReadInfo> file = QmNetConstants::LoadJson<AdminArticleReadInfo>(path);
  if (!file || !file->Admininfolist) return records;
  // Null entries in the file's list are left out, so callers get plain values.
  for (const auto& record : *file->Admininfolist)
    if (record) records.push_back(*record);
  return records;
}

void QmAdminArticleInfoFile::Save(const std::string& path, const std::vector<AdminArticleInfo>& records) {
  if (path.empty()) return;
  AdminArticleReadInfo file;
  // The list is created even for zero records, so the file then holds an empty list and not a
  // missing member.
  file.Admininfolist.emplace();
  for (const AdminArticleInfo& record : records) file.Admininfolist->push_back(std::make_shared<AdminArticleInfo>(record));
  QmNetConstants::SaveJson(path, &file);
}

bool QmAdminArticleInfoFile::Append(std::vector<AdminArticleInfo>& records, const std::vector<std::string>& ids,
                                    int64_t nowMs) {
  bool appended = false;
  for (const std::string& id : ids) {
    // The search covers records added earlier in this same call: the ids 7, 7 give one record.
    // Known ids keep their first time.
    const bool known = std::any_of(records.begin(), records.end(),
                                   [&](const AdminArticleInfo& r) { return r.articleid.value_or("") == id; });
    if (known) continue;
    AdminArticleInfo record;
    record.articleid = id;
    record.regTime = nowMs;
    records.push_back(std::move(record));
    appended = true;
  }
  return appended;
}
