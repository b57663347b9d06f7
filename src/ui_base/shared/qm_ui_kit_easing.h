#pragma once
// The toolkit's tween easing by method code (0 linear, 1 ease in, 2 ease out, 3 ease in-out,
// 4 bounce in, 5 bounce out), for animations of the kit that are not tweens themselves.

namespace QmUIKitEasing {

float Evaluate(int method, float factor);

}  // namespace QmUIKitEasing
