/*
 * Supplies the loading screens with tips, images and the version line. Tips come from two sources:
 * the getters build each collection from the loading table on first use, and SettingTipInfo
 * replaces all three with the server's articles. Once a collection exists, even an empty one, the
 * getters return it as it is, so the source that filled it stays in force until it is set again.
 * The two SetTipString methods pick one text from these collections and publish it as TipDesc.
 */
#include "context/loading/cd_loading.h"

#include <algorithm>

#include "context/context_neighbours.h"
#include "context/context_singleton.h"
#include "gamedata/tables/loading_data.h"
#include "network/messages/login_messages.h"
#include "network/qm_build_version.h"
#include "network/qm_net_random.h"
#include "runtime/base/format.h"
#include "runtime/base/members.h"
#include "assets/qm_reset_stage.h"

using Quenmar::Network::QmBuildVersion;
using Quenmar::Network::QmNetRandom;

using Quenmar::GameData::DBC_LoadingData;
using Quenmar::GameData::Type_LoadingType;

RT_RECORD(CDLoading, rt::binding::Context, QM_BIND_FIELD(CurPercent), QM_BIND_FIELD(MaxPercent),
          QM_BIND_FIELD(TipDesc), QM_BIND_FIELD(NetworkConnectionType), QM_BIND_FIELD(VersionText),
          QM_BIND_FIELD(NGWordURL), QM_BIND_FIELD(LuckyBoxGuideUrl))

CDLoading* CDLoading::Get() { return QmContextSingleton<CDLoading>::Get(); }
void CDLoading::ResetForTests() { QmContextSingleton<CDLoading>::Reset(); }
RT_GLOBAL_RESET(kQmResetStageContext, "CDLoading::ResetForTests", &CDLoading::ResetForTests)

namespace {
// The table is not read before the version check has passed; until then the getters hand back an
// unset collection and try again on the next call.
bool TableReadable() { return FlowStateSeam()->IsPastVersionCheck(); }

template <class F>
void ForEachRow(F&& take) {
  // A table that gives no rows is treated like one with no matching rows.
  if (const auto* rows = DBC_LoadingData::GetAll())
    for (const DBC_LoadingData* row : *rows) take(*row);
}
}  // namespace

std::optional<CDLoading::TipMap>& CDLoading::TipStringStartAppDic() {
  if (!m_TipStringStartAppDic && TableReadable()) {
    // Set before the rows are read, so a table without matching rows leaves an empty map that is
    // not built again on each call.
    m_TipStringStartAppDic.emplace();
    ForEachRow([this](const DBC_LoadingData& row) {
      // Keyed by the upper bound of the progress range, which the map keeps in ascending order for
      // SetTipStringByPriority. Of two rows with the same bound, the later one wins.
      if (row.LoadingType == Type_LoadingType::STARTAPP) (*m_TipStringStartAppDic)[row.ProcessMax()] = row.Desc();
    });
  }
  return m_TipStringStartAppDic;
}

std::optional<std::vector<std::string>>& CDLoading::TipStringVisitField() {
  if (!m_TipStringVisitField && TableReadable()) {
    m_TipStringVisitField.emplace();
    ForEachRow([this](const DBC_LoadingData& row) {
      if (row.LoadingType == Type_LoadingType::VISITFILED) m_TipStringVisitField->push_back(row.Desc());
    });
  }
  return m_TipStringVisitField;
}

std::optional<std::vector<std::string>>& CDLoading::TipStringOpening1() {
  if (!m_TipStringOpening1 && TableReadable()) {
    m_TipStringOpening1.emplace();
    ForEachRow([this](const DBC_LoadingData& row) {
      if (row.LoadingType == Type_LoadingType::OPENING1) m_TipStringOpening1->push_back(row.Desc());
    });
  }
  return m_TipStringOpening1;
}

// Without articles the present tips stay. With at least one, all three collections are replaced,
// so a kind that has no shown article ends up empty and does not fall back to the table.
void CDLoading::SettingTipInfo() {
  if (!ArticleInfos || ArticleInfos->empty()) return;
  m_TipStringStartAppDic.emplace();
  m_TipStringVisitField.emplace();
  m_TipStringOpening1.emplace();
  std::vector<const LoadingArticle*> opening;
  for (const auto& article : *ArticleInfos) {
    if (!article || !article->isShow) continue;
    const std::string text = article->article.value_or(std::string());
    switch (static_cast<Type_LoadingType>(article->loadingType)) {
      // Opening articles are held back to be sorted; the other kinds can be stored at once.
      case Type_LoadingType::OPENING1: opening.push_back(article.get()); break;
      case Type_LoadingType::VISITFILED: m_TipStringVisitField->push_back(text); break;
      case Type_LoadingType::STARTAPP: (*m_TipStringStartAppDic)[article->progress] = text; break;
      default: break;
    }
  }
  // Opening tips follow the article id and not the order of arrival; equal ids keep their arrival
  // order.
  std::stable_sort(opening.begin(), opening.end(), [](auto* a, auto* b) { return a->id < b->id; });
  for (const LoadingArticle* article : opening) m_TipStringOpening1->push_back(article->article.value_or(std::string()));
}

void CDLoading::SetTipStringByRandom() {
  auto& tips = TipStringVisitField();
  if (!tips || tips->empty()) return;
  // The size is passed as the upper bound and the result is used directly as an index, so the
  // bound must be exclusive.
  SetTipDesc((*tips)[QmNetRandom::CreateRandomNumber(0, static_cast<int32_t>(tips->size()))]);
}

// Takes progress as a fraction and picks the first threshold strictly above it. With thresholds
// 25, 50 and 100, a value of 0.25 becomes 25, which is not below 25, so the text for 50 is shown.
// At 1.0 none matches and the last tip stays.
void CDLoading::SetTipStringByPriority(float percentage) {
  auto& tips = TipStringStartAppDic();
  if (!tips || tips->empty()) return;
  for (const auto& [threshold, text] : *tips) {
    if (percentage * 100.0f < static_cast<float>(threshold)) {
      SetTipDesc(text);
      return;
    }
  }
}

// No value means the server's image list is absent; an empty list means that no shown image fits.
// Types other than STARTAPP and VISITFILED match nothing and give the empty list.
std::optional<std::vector<proto::Obj<LoadingImage>>> CDLoading::GetRandomImageUrl(Type_LoadingType type) const {
  if (!ImageInfos) return std::nullopt;
  std::vector<proto::Obj<LoadingImage>> images;
  for (const auto& image : *ImageInfos) {
    if (!image || !image->isShow) continue;
    if ((type == Type_LoadingType::STARTAPP && image->isApp) ||
        (type == Type_LoadingType::VISITFILED && image->isResource))
      images.push_back(image);
  }
  const int32_t n = static_cast<int32_t>(images.size());
  if (n <= 1) return images;
  // Mixes the order by n random swaps. Both picks may be the same index, which leaves that round
  // without effect; no image is lost or repeated.
  for (int32_t i = 0; i < n; ++i) {
    const int32_t a = QmNetRandom::CreateRandomNumber(0, n);
    const int32_t b = QmNetRandom::CreateRandomNumber(0, n);
    std::swap(images[static_cast<size_t>(a)], images[static_cast<size_t>(b)]);
  }
  return images;
}

void CDLoading::UpdateVersoinText() {
  const std::string patch = FlowStateSeam()->PatchVersionNum();
  const int32_t memory = FlowStateSeam()->DeviceMemoryMB();
  // Written through Get, so the text lands in the shared instance whichever object the call is
  // made on.
  Get()->SetVersionText(rt::Format("Version : {0}.{1}.{2}.{3}",
                                   {QmBuildVersion::BuildVersion(), QmBuildVersion::RevisionNumber(), patch, memory}));
}

bool CDLoading::OpenLuckyBoxGuide() const {
  const auto& url = LuckyBoxGuideUrl();
  // Without an address the result is false and the gate is not asked.
  return url && QmOpenUrlGate::Open(*url);
}
