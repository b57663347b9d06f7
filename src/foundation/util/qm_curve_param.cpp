/*
 * Describes the curve types' fields for serialisation and evaluates a curve by finding the two
 * keys around a time and blending their values and tangents.
 */
#include "foundation/util/qm_curve_param.h"

#include "runtime/base/members.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"

RT_ROOT_RECORD(QmCurveKey, RT_FIELD(time), RT_FIELD(value), RT_FIELD(inTangent), RT_FIELD(outTangent))
RT_ROOT_RECORD(QmAnimationCurve, RT_FIELD(keys))
RT_ROOT_RECORD(QmCurveParam, RT_FIELD(Seconds), RT_FIELD(animationCurve))

QmCurveParam::QmCurveParam(float seconds) : Seconds(seconds) {
  // Both inner tangents equal the slope between the keys, which makes the segment straight: at 0.5
  // the terms are 0.125 + 0.5 - 0.125 = 0.5.
  animationCurve.keys = {QmCurveKey{0, 0, 0, 1}, QmCurveKey{1, 1, 1, 0}};
}

float QmAnimationCurve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // Keys must be in ascending time. The last key lies after the time here, so the search ends
  // inside the list.
  size_t i = 1;
  while (keys[i].time < time) ++i;
  const QmCurveKey& a = keys[i - 1];
  const QmCurveKey& b = keys[i];
  const float dt = b.time - a.time;
  if (dt <= 0) return b.value;
  const float t = (time - a.time) / dt;
  const float t2 = t * t, t3 = t2 * t;
  const float h00 = 2 * t3 - 3 * t2 + 1, h10 = t3 - 2 * t2 + t, h01 = -2 * t3 + 3 * t2, h11 = t3 - t2;
  return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}
