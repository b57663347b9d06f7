#pragma once
// Where the build loads its bundles from; shared by the asset loader and the editor settings.

#include <cstdint>

#include "runtime/base/enum_names.h"

#define QM_ASSET_BUNDLE_LOAD_TYPE_MEMBERS(X)                                             \
  X(Ftp_Bundle, 0) X(Local_Bundle, 1) X(Resources_Prefab, 2) X(StreamingAssets_Bundle, 3) \
      X(Hybrid_Ftp_Streaming, 4)
RT_ENUM(eAssetBuldleLoadType, int32_t, QM_ASSET_BUNDLE_LOAD_TYPE_MEMBERS);
