/*
 * Sounds a click for each tap it receives and, through the base's button check, closes the dialogs
 * with the wired navigator or else the singleton.
 */
#include "mainscene/MIkrofonEkranGlavnaScena.h"

#include "engine/core/ClassRegistry.h"
#include "mainscene/KontrolaProtokaKrozEkrane.h"
#include "mainscene/ZvukGlavneScene.h"

void MIkrofonEkranGlavnaScena::KlikNa2DObjekat(const std::string& ime) {
  ZvukGlavneScene::Interfejs(0);
  // The base calls Akcija only for its two button names; other taps end with the sound.
  MikrofonEkran::KlikNa2DObjekat(ime);
}

void MIkrofonEkranGlavnaScena::Akcija(const std::string&) {
  auto* n = kontrolaProtoka ? kontrolaProtoka.get() : KontrolaProtokaKrozEkrane::instance.get();
  if (n) n->UgasiSveDijaloge();
}

ENGINE_CLASS(MIkrofonEkranGlavnaScena, MikrofonEkran);
