/*
 * Shows one icon and hides the rest when the object is enabled; a later change of ikonica takes
 * effect at the next enabling.
 */
#include "core/PodesiTekstureReward.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/core/ClassRegistry.h"

void PodesiTekstureReward::OnEnable() {
  // Out of range only warns: the loop below then matches no index and hides every icon.
  if (ikonica < 0 || static_cast<size_t>(ikonica) >= ikonice.size())
    engine::Log::Warning("reward icon " + std::to_string(ikonica) + " is not among the " +
                         std::to_string(ikonice.size()) + " icons of " + gameObject().name());
  for (size_t i = 0; i < ikonice.size(); ++i)
    if (ikonice[i]) ikonice[i]->SetActive(static_cast<int>(i) == ikonica);
}

ENGINE_CLASS(PodesiTekstureReward, engine::Component)
    .Field(ENGINE_FIELD(PodesiTekstureReward, mat11))
    .Field(ENGINE_FIELD(PodesiTekstureReward, ikonice))
    .Field(ENGINE_FIELD(PodesiTekstureReward, ikonica));
