#pragma once
// The sample home's pictures packed into the sprite collection its templates name, as the build's
// packer makes it, for tests that show the sample home or its markers without the bundles.

#include <memory>

#include "runtime/sprites/collection_asset.h"

namespace field_sample_test {

// Null when the pictures do not pack.
std::shared_ptr<rt::sprites::SpriteCollectionData> SampleHomeSprites();

}  // namespace field_sample_test
