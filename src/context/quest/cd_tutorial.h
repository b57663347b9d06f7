#pragma once
// How far the player has come through the scripted tutorials (save points reached, tutorials
// finished, rewards granted, the home-screen and all-done flags), mirrored from the server; a
// separate static instance holds the tutorial balloon's comment line. The guide book's search
// line sits beside it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "context/context_macros.h"
#include "context/property_types.h"
#include "network/messages/protocol_types.h"
#include "runtime/base/enum_names.h"
#include "runtime/base/signal.h"
#include "runtime/binding/context.h"

struct UserInfo;
struct UserTutorial;
struct SaveTutorialRes;
struct QmDBTutorial;
namespace Quenmar::GameData {
class DBC_TutorialData;
class DBC_TutorialSavePoint;
}  // namespace Quenmar::GameData

class CDTutorial : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDTutorial);
  // The comment window's instance, separate from the player's.
  static CDTutorial* Get();

  int32_t CompleteTutorialStatus = 0;
  bool isCompletedAllTutorial = false;
  bool isTutorialComplete_MainRoom = false;
  int32_t Saved_SavePointId = 0;
  std::vector<int32_t> Complete_TutorialBaseList;
  std::vector<int32_t> RewardedDic;
  proto::List<proto::Obj<UserTutorial>> UserTutorialList;
  std::vector<const Quenmar::GameData::DBC_TutorialData*> TutorialDBCDatas;
  std::vector<const Quenmar::GameData::DBC_TutorialSavePoint*> SavePointDBCDatas;
  std::vector<int32_t> Complete_SavePointList;
  QM_BINDABLE(PropertyString, std::optional<std::string>, Comment)

  void SetByOrvik(const UserInfo* userInfo);
  void SetByOrvik(const proto::List<proto::Obj<UserTutorial>>& tutorials);
  void SetByOrvik(const SaveTutorialRes& res);
  // The local mode: the record's flags and lists, copied (the record keeps its own lists).
  void SetByDB(const QmDBTutorial* record);
  void InitTutorialDBCDatas();
  bool AddTutorialBaseComplete(int32_t baseId);
  bool AddRewardComplete(int32_t rewardId);
  bool CheckTutorialBaseComplete(int32_t baseId) const;
  bool CheckRewardComplete(int32_t rewardId) const;
  bool CheckSavePointComplete(int32_t savePointId) const;

 private:
  // Applies an overall status: 2 all done, 1 the home screen's done, 0 none; others change nothing.
  void ApplyStatus(int32_t status);
};

#define QM_ENUM_CDGuidebookMain_eSearchInfoState(X) X(SearchReady, 0) X(SearchSuccess, 1) X(SearchFail, 2)
class CDGuidebookMain : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDGuidebookMain);
  RT_NESTED_ENUM(eSearchInfoState, int32_t, QM_ENUM_CDGuidebookMain_eSearchInfoState);
  static CDGuidebookMain* Get();

  QM_BINDABLE(PropertyBool, bool, IsShowSearchInfo)
  QM_BINDABLE(PropertyBool, bool, IsShowKeywordWidget)
  QM_BINDABLE(PropertyBool, bool, IsSearchResult)
  QM_BINDABLE(PropertyString, std::optional<std::string>, SeachInfoMessage)

  void SetSearchInfo(eSearchInfoState state);
  // Opened by the menu button or a link: the book asks for its data at its next show, whatever
  // the collection's new-item flag says.
  bool OpenByButton = false;

  // The collection reply stored the player's items: the book, once made, looks for new ones and
  // the shown collection page redraws. Heard across the reset.
  static rt::Sink<void()> OnCollectionItems();
  static void CollectionItemsStored();
  // An achievement claim's request ended: the shown reward page redraws that achievement.
  static rt::Sink<void(int32_t)> OnAchieveClaimed();
  static void AchieveClaimed(int32_t achieveId);
};

