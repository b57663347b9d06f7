#pragma once
// What a tapped placed object asks of the farming windows, as they would hear it: the window
// each ask names, in order ("select", "itemselect", "info", "gather"), and the farms that
// finished (the progress window's close).

#include <string>
#include <vector>

#include "field/placement/qm_placed_object_taps.h"

struct FarmTapRecorder {
  std::vector<std::string> opened;
  int closes = 0;
  std::vector<rt::ScopedConnection> heard;
  FarmTapRecorder() {
    auto record = [this](const char* name) { return [this, name](QmPlacementObject*) { opened.push_back(name); }; };
    heard.emplace_back(QmFarmTaps::FarmSelectListAsk().OnAsked().Connect(record("select")));
    heard.emplace_back(QmFarmTaps::ItemFarmSelectAsk().OnAsked().Connect(record("itemselect")));
    heard.emplace_back(QmFarmTaps::FarmingProgressAsk().OnAsked().Connect(record("info")));
    heard.emplace_back(QmFarmTaps::GatherToolAsk().OnAsked().Connect(record("gather")));
    heard.emplace_back(QmFarmTaps::OnFarmFinished().Connect([this](QmPlacementObject*) { ++closes; }));
  }
};
