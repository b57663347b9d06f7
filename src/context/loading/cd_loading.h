#pragma once
// The single context of the loading screens: progress, tips, version line, two server-given
// addresses and the server's loading images and tip articles.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "context/context_macros.h"
#include "context/property_types.h"
#include "gamedata/tables/ref_kinds.h"
#include "network/messages/protocol_types.h"
#include "runtime/binding/context.h"

struct LoadingImage;
struct LoadingArticle;

class CDLoading : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDLoading);
  using Type_LoadingType = Quenmar::GameData::Type_LoadingType;
  static CDLoading* Get();
  static void ResetForTests();

  QM_BINDABLE(PropertyFloat, float, CurPercent)
  QM_BINDABLE(PropertyFloat, float, MaxPercent)
  QM_BINDABLE(PropertyString, std::optional<std::string>, TipDesc)
  QM_BINDABLE(PropertyString, std::optional<std::string>, NetworkConnectionType)
  QM_BINDABLE(PropertyString, std::optional<std::string>, VersionText)
  QM_BINDABLE(PropertyString, std::optional<std::string>, NGWordURL, std::string())
  QM_BINDABLE(PropertyString, std::optional<std::string>, LuckyBoxGuideUrl)
  proto::List<proto::Obj<LoadingImage>> ImageInfos;
  proto::List<proto::Obj<LoadingArticle>> ArticleInfos;

  using TipMap = std::map<int32_t, std::string>;
  // The tip collections; one that is still none is built from the loading table once the
  // table is readable.
  std::optional<TipMap>& TipStringStartAppDic();
  std::optional<std::vector<std::string>>& TipStringVisitField();
  std::optional<std::vector<std::string>>& TipStringOpening1();
  void SetTipStringStartAppDic(std::optional<TipMap> v) { m_TipStringStartAppDic = std::move(v); }
  void SetTipStringVisitField(std::optional<std::vector<std::string>> v) { m_TipStringVisitField = std::move(v); }
  void SetTipStringOpening1(std::optional<std::vector<std::string>> v) { m_TipStringOpening1 = std::move(v); }

  void SettingTipInfo();
  void SetTipStringByRandom();
  void SetTipStringByPriority(float percentage);
  std::optional<std::vector<proto::Obj<LoadingImage>>> GetRandomImageUrl(Type_LoadingType loadingType) const;
  void UpdateVersoinText();
  // Opens the lucky-box guide page through the open-URL gate; false when refused.
  bool OpenLuckyBoxGuide() const;

 private:
  std::optional<TipMap> m_TipStringStartAppDic;
  std::optional<std::vector<std::string>> m_TipStringVisitField;
  std::optional<std::vector<std::string>> m_TipStringOpening1;
};
