/*
 * The switch is read only at the moment of enabling, so turning it on later starts nothing until
 * the next enabling.
 */
#include "core/SoundsOnAwakeZakrpa.h"

#include "core/Konstante.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"

void SoundsOnAwakeZakrpa::OnEnable() {
  auto* izvor = GetComponent<engine::AudioSource>();
  if (izvor && Konstante::MasterSoundSwitch) izvor->Play();
}

ENGINE_CLASS(SoundsOnAwakeZakrpa, engine::Component);
