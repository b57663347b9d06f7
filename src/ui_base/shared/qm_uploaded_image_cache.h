#pragma once
// The stored pictures of an upload handed to the URL image cache (requests/qm_aws_mgr.h).

#include "requests/qm_aws_mgr.h"

QmUploadedImageCache MakeQmUploadedImageCache();
