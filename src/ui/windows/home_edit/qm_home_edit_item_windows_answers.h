#pragma once
// The edit bar's item info and sales go to the item family's windows
// (qm_home_edit_item_windows.h).

#include <memory>

class IQmHomeEditItemWindows;

std::shared_ptr<IQmHomeEditItemWindows> MakeQmHomeEditItemWindows();
