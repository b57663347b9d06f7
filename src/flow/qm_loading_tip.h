#pragma once
// The loading screen's tip (the text under its bar), below the loading screen
// (flow/qm_flow_loading.h) and the steps that run under it and write it (the patcher's check
// and download).

#include <string>

struct QmLoadingTip {
  static const std::string& Get();
  static void Set(std::string tip);
};
