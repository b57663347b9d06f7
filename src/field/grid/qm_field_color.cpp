/*
 * Looks up the picture components once in Awake, then hands one tinted colour to whichever of them
 * exist.
 */
#include "field/grid/qm_field_color.h"

#include "skeletal/skeleton/skeleton_renderer.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/render/particle_system.h"
#include "runtime/engine/render/renderer.h"
#include "runtime/sprites/base_sprite.h"

void QmFieldColor::Awake() {
  sprite_ = GetComponent<rt::sprites::BaseSprite>();
  spriteRenderer_ = GetComponent<rt::SpriteRenderer>();
  skeleton_ = GetComponent<QmSpine::SkeletonAnimation>();
  particles_ = GetComponent<rt::ParticleSystem>();
}

void QmFieldColor::SetSpriteVisibleColor(rt::Color color) {
  // Kept without the tint, so repeated calls never compound it; a later change of TintColor shows
  // only at the next call.
  VisibleColor = color;
  const rt::Color tinted = color * TintColor;
  if (auto* s = sprite_.Get()) s->SetColor(tinted);
  if (auto* r = spriteRenderer_.Get()) r->SetColor(tinted);
  if (auto* k = skeleton_.Get()) k->TintColor = tinted;
  if (auto* p = particles_.Get()) p->SetStartColor(tinted);
}
