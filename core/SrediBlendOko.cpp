/*
 * Start looks the mesh up on its own object, replacing whatever the scene put into skinMesh.
 */
#include "core/SrediBlendOko.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"

void SrediBlendOko::Start() { skinMesh = gameObject().GetComponent<engine::SkinnedMeshRenderer>(); }

ENGINE_CLASS(SrediBlendOko, engine::Component).Field(ENGINE_FIELD(SrediBlendOko, skinMesh));
