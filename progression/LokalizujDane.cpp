/*
 * Writes the day labels of the reward strip in the current language. The label list is gathered
 * from the children, one entry per child, and its position gives the day number. A language change
 * reads the shared text once and derives each label from it.
 */
#include "progression/LokalizujDane.h"

#include <algorithm>

#include "core/PlayerPrefs.h"
#include "core/PrefsKljuc.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"

void LokalizujDane::Awake() { SakupiOznake(); }

// Children without a third child still get an empty entry. Skipping them would shift the index and
// give every later label the wrong day.
void LokalizujDane::SakupiOznake() {
  texts.clear();
  engine::Transform& t = transform();
  for (int i = 0; i < t.childCount(); ++i) {
    engine::Transform* dan = t.GetChild(i);
    Texts oznaka;
    if (dan->childCount() > 2) oznaka.textTransform = dan->GetChild(2)->gameObject().GetComponent<engine::TextMesh>();
    texts.push_back(oznaka);
  }
}

// Builds a new string instead of replacing in place, so a 1 inside the inserted number is not
// replaced again: "Day 1" for day 11 becomes "Day 11" and stops there.
std::string LokalizujDane::OznakaDana(const std::string& tekst, int dan) {
  const std::string broj = std::to_string(dan);
  std::string out;
  for (char c : tekst) {
    if (c == '1') out += broj;
    else out += c;
  }
  return out;
}

void LokalizujDane::PromeniJezik() {
  // Covers a language change that arrives before Awake has gathered the labels.
  if (texts.empty()) SakupiOznake();
  const std::string jezik = Jezik();
  Lokalizacija::Citac citac(folder(), jezik);
  aset = citac.putanja();
  const std::string& font =
      Lokalizacija::PoKlasi(Lokalizacija::ProveriJezikZaFont(jezik), ParamecFont, StandardFont, thaiFont);
  const Lokalizacija::Nadjen nadjen = citac.Nadji(kTekstDan);
  for (size_t i = 0; i < texts.size(); ++i) {
    engine::TextMesh* t = texts[i].textTransform.get();
    if (!t) continue;
    t->fontName = font;
    const std::string oznaka = OznakaDana(nadjen.tekst, static_cast<int>(i) + 1);
    // The number goes in before the shaping, because shaping needs the finished text.
    t->text = nadjen.arapski ? Lokalizacija::Oblikuj(oznaka, Lokalizacija::kArapski) : oznaka;
  }
}

void LokalizujDane::Update() {
  const int pomak = engine::Input::GetKeyUp("z") ? 1 : engine::Input::GetKeyUp("x") ? -1 : 0;
  if (!pomak || ImenaLok.empty()) return;
  const int n = static_cast<int>(ImenaLok.size());
  // Adding n keeps the index from going negative: with 5 languages, stepping back from 0 gives (-1
  // % 5 + 5) % 5 = 4.
  brojPom = ((brojPom + pomak) % n + n) % n;
  // PromeniJezik takes no language argument and asks Jezik(), so the key is written first.
  Kljuc::jezik.Set(ImenaLok[static_cast<size_t>(brojPom)]);
  PromeniJezik();
  trenutniJezik = Jezik();
}

ENGINE_CLASS(LokalizujDane, LokalizovanaScena)
    .Field(ENGINE_FIELD(LokalizujDane, StandardFont))
    .Field(ENGINE_FIELD(LokalizujDane, thaiFont))
    .Field(ENGINE_FIELD(LokalizujDane, ParamecFont))
    .Field(ENGINE_FIELD(LokalizujDane, brojPom))
    .Field(ENGINE_FIELD(LokalizujDane, texts));
