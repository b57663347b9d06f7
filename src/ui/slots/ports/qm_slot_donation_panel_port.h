#pragma once
// The guild office window's donation panel, which redraws when the item picker chooses the item to
// donate. Until the guild windows reach it from here nothing redraws.

#include "runtime/base/seam.h"

class IQmSlotDonationPanel {
 public:
  virtual ~IQmSlotDonationPanel() = default;
  virtual void UpdateExchangeItem() = 0;
};

class QmSlotNoDonationPanel : public IQmSlotDonationPanel {
 public:
  void UpdateExchangeItem() override {}
};

rt::Seam<IQmSlotDonationPanel>& SlotDonationPanelSeam();
