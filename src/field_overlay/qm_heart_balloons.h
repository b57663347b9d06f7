#pragma once
// The visited home's heart balloons on the field's balloon panel and the fly-outs of a heart
// taken.

#include "requests/qm_request_heart.h"

class QmHeartBalloons final : public IQmHeartBalloons {
 public:
  bool HasBalloonPanel() const override;
  bool HasFriendHeartBalloon(int64_t clientKey) const override;
  void CloseFriendHeartBalloon(int64_t clientKey) override;
  void CloseAllFriendHeartBalloons() override;
  void PlayDisplayResult(rt::Object* placed, const QmDisplayResultInfo& info) override;
};
