#pragma once
// What the farming lists hand their rows: the farming tooltips, guides and the crop progress.

#include <memory>

struct QmFarmingRowTips;
class QmUIWindowFarmingProgress;

std::shared_ptr<const QmFarmingRowTips> QmFarmingRowTipsOfWindows();
// The crop progress window when it was made and shows.
QmUIWindowFarmingProgress* QmShownFarmingProgress();
