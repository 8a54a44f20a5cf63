#include "decor/DecorDnevna.h"

#include "engine/core/ClassRegistry.h"

void DecorDnevna::GetActiveData() { SetNewElementsBadgeMainInterface(); }

void DecorDnevna::SetNewElementsBadgeMainInterface() {
  if (notifikacija) notifikacija->SetActive(false);
}

ENGINE_CLASS(DecorDnevna, engine::Component)
    .Field(ENGINE_FIELD(DecorDnevna, notifikacija))
    .Method(ENGINE_METHOD(DecorDnevna, GetActiveData))
    .Method(ENGINE_METHOD(DecorDnevna, SetNewElementsBadgeMainInterface));
