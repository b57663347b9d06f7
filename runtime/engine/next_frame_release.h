#pragma once
// Objects their owners are done with, released at the start of the next frame: a release that
// must wait until the routine running it reaches its next wait, or one whose cost should not fall
// on the work that follows it within this frame. Main thread only. With no engine the object,
// and whatever still waits, is released at once: no frame will come for them.

#include <memory>

namespace rt {

void ReleaseAtNextFrame(std::shared_ptr<void> object);

}  // namespace rt
