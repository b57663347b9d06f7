// Descriptions of the engine's own components, so templates set them by name.
#include "runtime/engine/animation/animator.h"
#include "runtime/engine/audio/audio.h"
#include "runtime/engine/physics/collider.h"
#include "runtime/engine/physics/collider_2d.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/render/material.h"
#include "runtime/engine/render/particle_system.h"
#include "runtime/engine/render/renderer.h"
#include "runtime/engine/render/texture.h"
#include "runtime/engine/pool/spawn_pool.h"
#include "runtime/engine/templates/described.h"

namespace rt {

// Registers the built-in component classes with the description system, so that a template can
// create them and set their members by text name. A pair such as Depth and SetDepth makes a member
// that is read through one and written through the other, while Camera's "Rect" names the field
// rect_ itself. AudioClip lists getters alone and is no component: it enters templates as an asset
// kind, together with Texture2D and Material. MeshFilter, AudioListener and Animation list no
// members of their own. The names given here are the words template files use, so renaming one
// makes templates that still use the old name fail to compile.
RT_ROOT_RECORD(Camera, RT_PROPERTY(Depth, SetDepth), RT_PROPERTY(CullingMask, SetCullingMask),
               RT_PROPERTY(Orthographic, SetOrthographic),
               RT_PROPERTY(OrthographicSize, SetOrthographicSize),
               RT_PROPERTY(FieldOfView, SetFieldOfView),
               RT_PROPERTY(NearClipPlane, SetNearClipPlane),
               RT_PROPERTY(FarClipPlane, SetFarClipPlane), RT_FIELD_AS("Rect", rect_),
               RT_PROPERTY(ClearFlags, SetClearFlags),
               RT_PROPERTY(BackgroundColor, SetBackgroundColor))
RT_COMPONENT(Camera)

RT_ROOT_RECORD(BoxCollider, RT_PROPERTY(IsTrigger, SetIsTrigger), RT_PROPERTY(Center, SetCenter),
               RT_PROPERTY(Size, SetSize))
RT_COMPONENT(BoxCollider)
RT_ROOT_RECORD(SphereCollider, RT_PROPERTY(IsTrigger, SetIsTrigger),
               RT_PROPERTY(Center, SetCenter), RT_PROPERTY(Radius, SetRadius))
RT_COMPONENT(SphereCollider)
RT_ROOT_RECORD(CapsuleCollider, RT_PROPERTY(IsTrigger, SetIsTrigger), RT_PROPERTY(Center, SetCenter),
               RT_PROPERTY(Radius, SetRadius), RT_PROPERTY(Height, SetHeight), RT_PROPERTY(Direction, SetDirection))
RT_COMPONENT(CapsuleCollider)
RT_ROOT_RECORD(MeshCollider, RT_PROPERTY(IsTrigger, SetIsTrigger), RT_PROPERTY(Convex, SetConvex))
RT_COMPONENT(MeshCollider)
RT_ROOT_RECORD(Rigidbody, RT_PROPERTY(UseGravity, SetUseGravity),
               RT_PROPERTY(IsKinematic, SetIsKinematic), RT_PROPERTY(Mass, SetMass),
               RT_PROPERTY(CenterOfMass, SetCenterOfMass))
RT_COMPONENT(Rigidbody)

RT_ROOT_RECORD(BoxCollider2D, RT_PROPERTY(IsTrigger, SetIsTrigger),
               RT_PROPERTY(Offset, SetOffset), RT_PROPERTY(Size, SetSize))
RT_COMPONENT(BoxCollider2D)
RT_ROOT_RECORD(PolygonCollider2D, RT_PROPERTY(IsTrigger, SetIsTrigger),
               RT_PROPERTY(Offset, SetOffset), RT_PROPERTY(Points, SetPoints))
RT_COMPONENT(PolygonCollider2D)
RT_ROOT_RECORD(CircleCollider2D, RT_PROPERTY(IsTrigger, SetIsTrigger),
               RT_PROPERTY(Offset, SetOffset), RT_PROPERTY(Radius, SetRadius))
RT_COMPONENT(CircleCollider2D)
RT_ROOT_RECORD(Rigidbody2D, RT_PROPERTY(IsKinematic, SetIsKinematic),
               RT_PROPERTY(GravityScale, SetGravityScale))
RT_COMPONENT(Rigidbody2D)

RT_ROOT_RECORD(MeshFilter)
RT_COMPONENT(MeshFilter)
RT_ROOT_RECORD(MeshRenderer, RT_PROPERTY(SortingLayerID, SetSortingLayerID),
               RT_PROPERTY(SortingOrder, SetSortingOrder))
RT_COMPONENT(MeshRenderer)
RT_ROOT_RECORD(SpriteRenderer, RT_PROPERTY(SortingLayerID, SetSortingLayerID),
               RT_PROPERTY(SortingOrder, SetSortingOrder), RT_PROPERTY(Color, SetColor),
               RT_PROPERTY(FlipX, SetFlipX), RT_PROPERTY(FlipY, SetFlipY),
               RT_PROPERTY(Size, SetSize))
RT_COMPONENT(SpriteRenderer)
RT_ROOT_RECORD(LineRenderer, RT_PROPERTY(SortingLayerID, SetSortingLayerID),
               RT_PROPERTY(SortingOrder, SetSortingOrder), RT_PROPERTY(UseWorldSpace, SetUseWorldSpace),
               RT_PROPERTY(Loop, SetLoop), RT_PROPERTY(StartWidth, SetStartWidth),
               RT_PROPERTY(EndWidth, SetEndWidth), RT_PROPERTY(StartColor, SetStartColor),
               RT_PROPERTY(EndColor, SetEndColor))
RT_COMPONENT(LineRenderer)
RT_ROOT_RECORD(ParticleSystemRenderer, RT_PROPERTY(SortingLayerID, SetSortingLayerID),
               RT_PROPERTY(SortingOrder, SetSortingOrder))
RT_COMPONENT(ParticleSystemRenderer)

RT_ROOT_RECORD(ParticleSystem, RT_PROPERTY(Duration, SetDuration),
               RT_PROPERTY(StartDelay, SetStartDelay), RT_PROPERTY(Loop, SetLoop),
               RT_PROPERTY(PlayOnAwake, SetPlayOnAwake),
               RT_PROPERTY(EmissionEnabled, SetEmissionEnabled),
               RT_PROPERTY(SimulationSpeed, SetSimulationSpeed),
               RT_PROPERTY(StartLifetime, SetStartLifetime),
               RT_PROPERTY(StartSize, SetStartSize),
               RT_PROPERTY(StartColor, SetStartColor))
RT_COMPONENT(ParticleSystem)
RT_ROOT_RECORD(AudioClip, RT_GETTER(Length), RT_GETTER(Frequency), RT_GETTER(Channels))
RT_ROOT_RECORD(AudioSource, RT_PROPERTY(Clip, SetClip), RT_PROPERTY(Volume, SetVolume), RT_PROPERTY(Pitch, SetPitch),
               RT_PROPERTY(Loop, SetLoop), RT_PROPERTY(Mute, SetMute),
               RT_PROPERTY(PlayOnAwake, SetPlayOnAwake))
RT_COMPONENT(AudioSource)
RT_ROOT_RECORD(AudioListener)
RT_COMPONENT(AudioListener)
RT_ROOT_RECORD(Animator, RT_PROPERTY(Speed, SetSpeed))
RT_COMPONENT(Animator)
RT_ROOT_RECORD(Animation)
RT_COMPONENT(Animation)
RT_ROOT_RECORD(SpawnPool, RT_PROPERTY(PoolName, SetPoolName), RT_PROPERTY(UsePooling, SetUsePooling))
RT_COMPONENT(SpawnPool)

}  // namespace rt

// The engine's asset kinds: fields holding them are written by name in templates.
RT_ASSET_KIND(rt::AudioClip, "AudioClip")
RT_ASSET_KIND(rt::Texture2D, "Texture2D")
RT_ASSET_KIND(rt::Material, "Material")

namespace rt {

// Called by the template loader: linking it brings these registrations into every program that
// loads templates, even when nothing else names the classes.
void RegisterEngineComponents() {}

}  // namespace rt
