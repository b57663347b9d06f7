/*
 * Keeps the installed neighbours as a raw pointer: whoever installs them keeps them alive, and
 * null selects gDefaults.
 */
#include "src/ui/framework/qm_ui_framework_neighbours.h"

namespace {
QmUIWindowNeighbours gDefaults;
QmUIWindowNeighbours* gCurrent = nullptr;
}  // namespace

void QmUIWindowNeighbours::Set(QmUIWindowNeighbours* neighbours) { gCurrent = neighbours; }
QmUIWindowNeighbours& QmUIWindowNeighbours::Get() { return gCurrent ? *gCurrent : gDefaults; }
