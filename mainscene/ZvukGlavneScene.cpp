/*
 * Forwards each call to the scene's sound table, so callers need neither a reference to it nor a
 * null check. Entries are passed on unchanged, with no range check here.
 */
#include "mainscene/ZvukGlavneScene.h"

#include "core/KontrolaZvuka.h"

namespace {
// Looked up anew for each call rather than kept, so a table that appears or goes away between
// calls is noticed.
KontrolaZvuka* Tabela() { return KontrolaZvuka::kontrolaZvuka.get(); }
}  // namespace

void ZvukGlavneScene::Interfejs(int entry) {
  if (auto* t = Tabela()) t->PustiZvukInterface(entry);
}
void ZvukGlavneScene::Pusti(int entry) {
  if (auto* t = Tabela()) t->PustiZvuk(entry);
}
void ZvukGlavneScene::SaKasnjenjem(int entry, float delay) {
  if (auto* t = Tabela()) t->PustiZvukSaKasnjenjemFunkcija(entry, delay);
}
void ZvukGlavneScene::Loop(int entry) {
  if (auto* t = Tabela()) t->PustiLoop(entry);
}
void ZvukGlavneScene::ZaustaviJedan(int entry) {
  if (auto* t = Tabela()) t->ZaustaviJedanZvuk(entry);
}
void ZvukGlavneScene::ZaustaviZaAnimacije() {
  if (auto* t = Tabela()) t->ZaustaviZvukeZaAnimacije();
}
void ZvukGlavneScene::ZaustaviSve() {
  if (auto* t = Tabela()) t->ZaustaviSveZvuke();
}
void ZvukGlavneScene::StopirajKorutinu() {
  if (auto* t = Tabela()) t->StopirajKorutinu();
}
