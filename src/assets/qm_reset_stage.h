#pragma once
// The client's stages of the one global reset (runtime/base/global_reset.h), by folder: a
// folder's state resets before the state of the folders below it.

#include "runtime/base/global_reset.h"

inline constexpr int kQmResetStageAssets = 100;
inline constexpr int kQmResetStageFoundation = 110;
inline constexpr int kQmResetStageGameData = 120;
inline constexpr int kQmResetStageGameDataTables = 121;  // table caches, before the databases they read
inline constexpr int kQmResetStagePlatform = 130;
inline constexpr int kQmResetStageNetwork = 140;
inline constexpr int kQmResetStageOffline = 150;
inline constexpr int kQmResetStageContext = 160;
inline constexpr int kQmResetStageIntegration = 170;
inline constexpr int kQmResetStageRequests = 180;
inline constexpr int kQmResetStageUi = 190;
inline constexpr int kQmResetStageFlow = 200;
inline constexpr int kQmResetStageFeatures = 210;
