#pragma once
// The guide book as its rows see it: a plain tap guard, and the pages, lock windows and
// achievements the taps opened. Its owner is handed to the rows as the book hands its own.

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "ui/slots/activity/cd_guide_book_data.h"
#include "ui/slots/activity/qm_guide_book_row_owner.h"

namespace slots_test {

struct BookRecorder {
  bool IsClickSlot() const { return clickSlot; }
  void SetIsClickSlot(bool on) { clickSlot = on; }
  // What a reward row's tap opens.
  void OpenAchievement(int32_t id, bool rewarded) { achievements.push_back({id, rewarded}); }
  std::shared_ptr<const QmGuideBookRowOwner> Owner() {
    auto owner = std::make_shared<QmGuideBookRowOwner>();
    owner->isClickSlot = [this] { return clickSlot; };
    owner->setIsClickSlot = [this](bool on) { clickSlot = on; };
    owner->openNpcDetail = [this](int32_t npcId) { details.push_back(npcId); };
    owner->openCollectionDetail = [this](const CDGuideBookData& page) { details.push_back(page.BookId); };
    // Open types 1 and 2 name a way to meet the NPC.
    owner->openLockInfo = [this](const CDGuideBookData& page) {
      locks.push_back(page.NpcId);
      return page.NpcOpentype == 1 || page.NpcOpentype == 2;
    };
    return owner;
  }

  bool clickSlot = false;
  std::vector<int32_t> details, locks;
  std::vector<std::pair<int32_t, bool>> achievements;
};

}  // namespace slots_test
