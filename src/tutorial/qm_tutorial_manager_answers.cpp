/*
 * Builds the callbacks that pass outside events on to the tutorial manager, or ask it a question.
 * Each looks the manager up when it is called, so none keeps a pointer from an earlier login. The
 * registration test comes before GET, which could otherwise make a manager from the template; with
 * none registered a callback does nothing or answers false.
 */
#include "tutorial/qm_tutorial_manager_answers.h"

#include "context/client_data.h"
#include "context/quest/cd_tutorial.h"
#include "context/user/cd_user.h"
#include "tutorial/qm_tutorial_manager.h"

namespace {

QmTutorialManager* RunningTutorial() {
  return QmTutorialManager::IsInstancing() ? QmTutorialManager::GET() : nullptr;
}

}  // namespace

QmTutorialItemBuy MakeQmTutorialItemBuy() {
  return [](int32_t itemId) {
    if (QmTutorialManager* m = RunningTutorial()) m->CheckTutorialItemBuy(itemId);
  };
}

// The where-to-get navigator's market move names the item the tutorial's market step searches.
std::function<void(const std::string& keyword)> MakeQmTutorialMarketKeyword() {
  return [](const std::string& keyword) {
    if (QmTutorialManager* m = RunningTutorial()) m->Market_SearchKeyword = keyword;
  };
}

// The tutorial: a planting drag picks nothing while a harvest check waits.
std::function<bool()> MakeQmFarmingTutorialHarvestStep() {
  return [] {
    const QmTutorialManager* m = QmTutorialManager::IsInstancing() ? QmTutorialManager::GET() : nullptr;
    return m && (m->CurrentCompleteType == TCompleteType::HARVEST || m->CurrentCompleteType == TCompleteType::HARVEST_NOW);
  };
}

QmRequestTutorialOpenUI MakeQmRequestTutorialOpenUI() {
  return [](const std::string& windowType) {
    if (!QmTutorialManager::IsInstancing()) return;
    const CDUser* me = ClientData::MyUser();
    // Only a known, fully completed tutorial stops the request here; without user or tutorial data
    // it still reaches the manager.
    if (me && me->Tutorial && me->Tutorial->isCompletedAllTutorial) return;
    QmTutorialManager::GET()->CheckTutorial_OpenUI(windowType);
  };
}
