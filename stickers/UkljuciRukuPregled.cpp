/*
 * Shows its hint hand and tells the sticker button, found by name, to hide its own.
 */
#include "stickers/UkljuciRukuPregled.h"

#include "engine/core/ClassRegistry.h"

void UkljuciRukuPregled::AktivirajRukuSobeZaPregled() {
  // A hand already shown sends no second message.
  if (!ruka || ruka->activeSelf()) return;
  ruka->SetActive(true);
  if (auto* stikeri = engine::GameObject::Find("StikeriSobaDugme")) stikeri->SendMessage("DeaktivirajRukuStikeri");
}

ENGINE_CLASS(UkljuciRukuPregled, engine::Component)
    .Field(ENGINE_FIELD(UkljuciRukuPregled, ruka))
    .Method(ENGINE_METHOD(UkljuciRukuPregled, AktivirajRukuSobeZaPregled));
