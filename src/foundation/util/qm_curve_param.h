#pragma once
// A curve of keyframes (time, value, in and out tangents) evaluated as cubic Hermite segments,
// and the serialisable curve parameter the effects carry: seconds and a curve that rises in a
// straight line from 0 to 1 over one unit of time unless the data give another.

#include <string>
#include <vector>

#include "runtime/base/members_decl.h"
#include "runtime/engine/component.h"

struct QmCurveKey {
  RT_DESCRIBED(QmCurveKey);
  float time = 0, value = 0, inTangent = 0, outTangent = 0;
};

class QmAnimationCurve {
 public:
  RT_DESCRIBED(QmAnimationCurve);
  std::vector<QmCurveKey> keys;
  // Held at the end values outside the keys; 0 without keys.
  float Evaluate(float time) const;
};

class QmCurveParam {
 public:
  RT_DESCRIBED(QmCurveParam);
  QmCurveParam() : QmCurveParam(0) {}
  explicit QmCurveParam(float seconds);
  float Seconds = 0;
  QmAnimationCurve animationCurve;
};

