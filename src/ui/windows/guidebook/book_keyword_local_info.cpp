/*
 * Keeps one keyword record in memory, read from its local file on first use and written back as
 * JSON on request.
 */
#include "ui/windows/guidebook/book_keyword_local_info.h"

#include <algorithm>
#include <memory>

#include "assets/qm_reset_stage.h"
#include "context/commerce/qm_trade_local_files.h"
#include "platform/ov_json.h"
#include "runtime/base/global_reset.h"

namespace {

std::unique_ptr<BookKeywordLocalInfo>& Slot() {
  static std::unique_ptr<BookKeywordLocalInfo> slot;
  return slot;
}

}  // namespace

RT_GLOBAL_RESET(kQmResetStageUi, "BookKeywordLocalInfo::Reset", &BookKeywordLocalInfo::Reset)

BookKeywordLocalInfo BookKeywordLocalInfo::FromJson(const std::string& json) {
  BookKeywordLocalInfo record;
  record.ReadJson(json);
  return record;
}

// A missing file gives a default record; text that is not a JSON object is reported and treated
// the same way.
BookKeywordLocalInfo& BookKeywordLocalInfo::BookKeywordLocal() {
  std::unique_ptr<BookKeywordLocalInfo>& slot = Slot();
  if (!slot) {
    std::optional<std::string> json = QmTradeLocalFiles::LoadText(FILE_BOOKKEYWORDINFO);
    if (json && !OVJson::JsonToDictionary(*json)) {
      QmTradeLocalFiles::ReportUnreadable(FILE_BOOKKEYWORDINFO, "the keyword record is not a JSON object");
      json.reset();
    }
    slot = std::make_unique<BookKeywordLocalInfo>(json ? FromJson(*json) : BookKeywordLocalInfo());
  }
  return *slot;
}

bool BookKeywordLocalInfo::SaveBookKeywordLocalInfo() {
  return QmTradeLocalFiles::SaveText(FILE_BOOKKEYWORDINFO, BookKeywordLocal().ToJson());
}

// Unsaved changes are lost and references handed out earlier become invalid. The next
// BookKeywordLocal call reads the file again.
void BookKeywordLocalInfo::Reset() { Slot().reset(); }
