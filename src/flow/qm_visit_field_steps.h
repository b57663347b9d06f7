#pragma once
// A visit's field side in the running client: the visited home built behind the loading screen
// (the friend-home mode, the field with the visit's option, the summoned NPCs, the pets) and the
// way back to the own home. The visit's top bar and the guest-book write wait for their windows.

#include <memory>

#include "requests/qm_request_visit.h"

class QmVisitFieldSteps final : public IQmVisitLoading {
 public:
  void LoadVisitedHome(const VisitToOtherHomeRes& res, const std::shared_ptr<CDField>& field, int32_t fieldOption,
                       bool openGuestBook) override;
  void GoHome() override;
};
