/*
 * Runs the first fill from Start and the refills from OnEnable, with the actual filling left to
 * the derived class's PromeniJezik.
 */
#include "core/LokalizovanaScena.h"

#include "core/Konstante.h"
#include "engine/core/ClassRegistry.h"

const std::string& LokalizovanaScena::KadNema() const {
  return kadNema_.empty() ? Konstante::defaultJezik : kadNema_;
}

void LokalizovanaScena::Start() {
  std::string jezik = Jezik();
  proveriLokalizaciju = Lokalizacija::Dokument::Postoji(folder_, jezik);
  if (!proveriLokalizaciju) return;
  PromeniJezik();
  trenutniJezik = jezik;
  prviPut = true;
}

void LokalizovanaScena::OnEnable() {
  // Both flags stay false until Start has filled the texts, so an earlier enable does nothing.
  // Document existence is not tested again for a new language.
  if (!proveriLokalizaciju || !prviPut) return;
  std::string jezik = Jezik();
  if (jezik == trenutniJezik) return;
  PromeniJezik();
  trenutniJezik = jezik;
}

std::string LokalizovanaScena::VratiMiTekst(int index) { return Lokalizacija::Tekst(folder_, index, KadNema(), &aset); }

float LokalizovanaScena::VratiVelicinu(int index) {
  return Lokalizacija::Velicina(folder_, index, KadNema(), &aset);
}

ENGINE_CLASS(LokalizovanaScena, engine::Component).Method(ENGINE_METHOD(LokalizovanaScena, PromeniJezik));
