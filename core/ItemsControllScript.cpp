/*
 * Works out what a level gives and puts it on the level-up screen. SetNewLevelUpDrop gathers the
 * level's items, fills one slot per item with icon and name, then hands out the sticker bag,
 * diamonds and coins; DoubleReward pays the coins and diamonds again. Both read Konstante::level
 * when called, so the level has to be raised beforehand and stay the same between the two calls.
 * Amounts come from two tables built in the constructor, with fixed amounts past their end.
 * Separately, UnlockBoughtItems passes an unlock source to the decor and wardrobe catalogues, and
 * Start repeats it for chests already bought.
 */
#include "core/ItemsControllScript.h"

#include <algorithm>
#include <map>

#include "beauty/wardrobe/DressCharacter.h"
#include "care/FrizideriSvi.h"
#include "core/CoinsKontroler.h"
#include "core/DressUpLocalization.h"
#include "core/Konstante.h"
#include "core/Lokalizacija.h"
#include "core/PlayerPrefs.h"
#include "core/PrefsKljuc.h"
#include "core/StonesColoringLevelControler.h"
#include "core/xmlParser.h"
#include "decor/DecorDnevna.h"
#include "decor/DecorKuhinja.h"
#include "decor/DecorKupatilo.h"
#include "decor/DecorSpavaca.h"
#include "engine/core/ClassRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/gfx/TextureResources.h"
#include "mainscene/KontrolaProtokaKrozEkrane.h"
#include "progression/NoviLevelUp.h"
#include "progression/RewardDijalogDoubleReward.h"

using T = TypeOfDressElement;

namespace {
// Food categories' names on the level-up screen, from the interface texts.
const std::map<int, int> kImenaHrane = {{0, 188}, {1, 190}, {2, 193}, {3, 191}, {4, 189}, {5, 192}};

// A straight line: level 1 pays 50 and level 29 pays 50 + 10 * 28 = 330. From level 30 IzTabele
// gives kKoinaPosleTabele instead.
std::vector<int> KoiniPoNivou() {
  std::vector<int> v;
  for (int i = 0; i < ItemsControllScript::kNivoaUTabeli; ++i) v.push_back(50 + 10 * i);
  return v;
}

// The runs have to add up to kNivoaUTabeli entries: 4 + 10 + 4 + 11 = 29. Levels 1 to 4 pay 1 to
// 4, levels 5 to 14 pay 5, levels 15 to 18 pay 6 to 9 and levels 19 to 29 pay 10.
std::vector<int> DijamantiPoNivou() {
  std::vector<int> v = {1, 2, 3, 4};
  v.insert(v.end(), 10, 5);
  for (int d : {6, 7, 8, 9}) v.push_back(d);
  v.insert(v.end(), 11, 10);
  return v;
}

// `posle` is the flat amount past the table. A level below 1, or one the table is too short for,
// pays 0, which callers take as no reward.
int IzTabele(const std::vector<int>& tabela, int level, int posle) {
  if (level > ItemsControllScript::kNivoaUTabeli) return posle;
  if (level < 1 || level > static_cast<int>(tabela.size())) return 0;
  return tabela[static_cast<size_t>(level - 1)];
}

// Bytes of the first `jedinica` UTF-16 units of a UTF-8 text (a pair is
// never cut), and whether the text has at least that many.
size_t Prefiks(const std::string& s, int jedinica, bool* ceo) {
  // i counts bytes and n counts UTF-16 units, so the limit is in characters while the result can
  // be used as an offset into the string.
  size_t i = 0;
  int n = 0;
  while (i < s.size()) {
    const auto b = static_cast<unsigned char>(s[i]);
    // The lead byte tells the length of the sequence. Four-byte sequences lie outside the basic
    // plane and take two UTF-16 units; the others take one.
    const size_t duzina = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    const int jedinice = duzina == 4 ? 2 : 1;
    if (n + jedinice > jedinica) break;
    n += jedinice;
    // The cap keeps the offset inside the text when its last sequence is cut short.
    i = std::min(s.size(), i + duzina);
  }
  *ceo = n >= jedinica;
  return i;
}

// The reference set on the component wins, and the shared instance is the fallback. Both can be
// null, so callers test the result.
KontrolaProtokaKrozEkrane* Navigator(const engine::Ref<KontrolaProtokaKrozEkrane>& polje) {
  if (polje) return polje.get();
  return KontrolaProtokaKrozEkrane::instance.get();
}
}  // namespace

// The tables are ready from construction, so DodajKoine and DodajDijamente do not depend on Start.
ItemsControllScript::ItemsControllScript() : brojKoinaPolevelu(KoiniPoNivou()), brojDijamanataPolevelu(DijamantiPoNivou()) {}

void ItemsControllScript::Start() {
  // Chests bought earlier are granted again: the catalogues keep no flags of their own for them.
  if (Kljuc::kovceg(1).Has()) UnlockBoughtItems(7);
  // Chest n maps to unlock source n + 6, the values Chest1 to Chest3 of Konstante::DayType.
  if (Kljuc::kovceg(2).Has()) UnlockBoughtItems(8);
  if (Kljuc::kovceg(3).Has()) UnlockBoughtItems(9);
}

// The order of the lists matters: items fill the screen's slots from the front, so with too few
// slots the fridge's entries are the first to be dropped. A list that is not set adds nothing.
std::vector<LevelElement> ItemsControllScript::CheckAllElementsOnLevel(int level) {
  // STAND-IN, until the room catalogues and the wardrobe land: their walls
  // and wardrobe items unlocking at `level` come first, in that order.
  std::vector<LevelElement> out;
  if (stonesColoringControll) {
    auto s = stonesColoringControll->ReturnElementsOnLevel(level);
    out.insert(out.end(), s.begin(), s.end());
  }
  if (frizideriControll) {
    auto f = frizideriControll->ReturnElementsOnLevel(level);
    out.insert(out.end(), f.begin(), f.end());
  }
  return out;
}

int ItemsControllScript::DodajKoine(int level) const { return IzTabele(brojKoinaPolevelu, level, kKoinaPosleTabele); }

int ItemsControllScript::DodajDijamente(int level) const {
  return IzTabele(brojDijamanataPolevelu, level, kDijamanataPosleTabele);
}

// Kinds with an icon of their own are settled by the switch; the rest are grouped by their numeric
// value, so renumbering TypeOfDressElement would change icons here.
int ItemsControllScript::IkonicaZa(TypeOfDressElement tip) {
  const int n = static_cast<int>(tip);
  switch (tip) {
    case T::Oci: return 0;
    case T::Krzna: return 1;
    case T::Kostimi: return 2;
    case T::Outfits: return 3;
    case T::Naocare: return 4;
    case T::KapeKose: return 5;
    case T::ColoringBooks:
    case T::GameStones: return 10;
    case T::Hrana: return 13;
    default: break;
  }
  // Each block of five neighbouring values shares one icon: 13 gives 7 and 17 gives 8. A value
  // outside the blocks falls back to icon 0, the same as Oci.
  if (n >= 6 && n <= 10) return 6;
  if (n >= 11 && n <= 15) return 7;
  if (n >= 16 && n <= 20) return 8;
  if (n >= 21 && n <= 25) return 9;
  return 0;
}

// A name shorter than the limit comes back unchanged, and so does one without a blank in its first
// part. With limit 18, "Comfortable winter jacket" has its last early blank at offset 11, so it
// becomes "Comfortable " and "winter jacket" on two lines.
std::string ItemsControllScript::PrelomiIme(const std::string& ime, const std::string& jezik) {
  const int granica = jezik == "Japanski" ? 11 : 18;
  bool dovoljno = false;
  const size_t pocetak = Prefiks(ime, granica, &dovoljno);
  if (!dovoljno) return ime;
  // The search runs backwards from the last byte of the prefix. Looking for a plain blank by byte
  // is sound in UTF-8, because bytes of longer sequences are all 0x80 or above.
  const size_t razmak = ime.rfind(' ', pocetak == 0 ? 0 : pocetak - 1);
  if (razmak == std::string::npos) return ime;
  std::string out = ime;
  // The break goes in after the blank, which stays at the end of the first line.
  out.insert(razmak + 1, "\n");
  return out;
}

// Food and stones take their names from the interface texts, as their index is not used as an item
// text number. A food category missing from kImenaHrane falls through to the item lookup at the
// end.
std::string ItemsControllScript::ImeElementa(const LevelElement& e) {
  const auto tip = static_cast<T>(e.typeOfElement);
  if (tip == T::Hrana) {
    auto it = kImenaHrane.find(e.nameOfElementIndex);
    if (it != kImenaHrane.end()) return Lokalizacija::Tekst(Lokalizacija::kFolderInterfejs, it->second, Lokalizacija::kEngleski);
  }
  // All stones share one name, whatever their index.
  if (tip == T::GameStones)
    return Lokalizacija::Tekst(Lokalizacija::kFolderInterfejs, kTekstKamencici, Lokalizacija::kEngleski);
  if (dressLocalization) return dressLocalization->VratiMiTekst(e.nameOfElementIndex);
  return Lokalizacija::Tekst(Lokalizacija::kFolderItems, e.nameOfElementIndex, Lokalizacija::kEngleski);
}

void ItemsControllScript::SetTextElementFont(engine::Text* text) {
  if (!text) return;
  auto* o = engine::GameObject::Find("xmlParser");
  // The leading :: is needed because the member xmlParser hides the class of the same name.
  auto* parser = o ? o->GetComponent<::xmlParser>() : nullptr;
  if (!parser) return;
  // The font follows the script class of the current language; if the parser object is not found,
  // the text keeps the font it has.
  auto klasa = Lokalizacija::ProveriJezikZaFont(Lokalizacija::TrenutniJezik(Lokalizacija::kEngleski));
  text->font = Lokalizacija::PoKlasi(klasa, parser->specijalniFont, parser->StandardFont, parser->thaiFont);
}

// Each call pays the reward and adds a sticker bag, so it must run once per level gained. At level
// 3, for example, it pays 3 diamonds and 70 coins.
void ItemsControllScript::SetNewLevelUpDrop() {
  for (auto& t : tekstovi) SetTextElementFont(t.get());
  const int level = Konstante::level;
  const std::vector<LevelElement> elementi = CheckAllElementsOnLevel(level);
  NoviLevelUp::levelNumberText = std::to_string(level);
  // Slots past the end of the list are switched off, which also clears those left on from an
  // earlier level.
  for (size_t j = 0; j < dugmici.size(); ++j)
    if (dugmici[j]) dugmici[j]->SetActive(j < elementi.size());
  // With 7 items and 5 slots, 5 are shown; the others are left off the screen.
  const size_t prikazano = std::min(dugmici.size(), elementi.size());
  const std::string jezik = Lokalizacija::TrenutniJezik(Lokalizacija::kEngleski);
  for (size_t i = 0; i < prikazano; ++i) {
    const int ikonica = IkonicaZa(static_cast<T>(elementi[i].typeOfElement));
    // The icon and text lists are checked apart from dugmici, since their lengths are set
    // independently and may differ.
    if (i < slike.size() && slike[i] && ikonica < static_cast<int>(ikonice.size()))
      slike[i]->sprite = ikonice[static_cast<size_t>(ikonica)];
    if (i < tekstovi.size() && tekstovi[i]) tekstovi[i]->text = PrelomiIme(ImeElementa(elementi[i]), jezik);
  }
  if (auto* nav = Navigator(kotrolaProtoka)) nav->DodajKesicuStikera();
  const int d = DodajDijamente(level);
  // The amount is written on screen only along with an actual payment, so a zero reward leaves the
  // old text.
  if (d > 0 && kontrolaNovcica) {
    kontrolaNovcica->PovecajBrojDijamanata(d);
    if (kolicinaDijamanataKojaSeDodajeTextNajnovijiLvlUp) kolicinaDijamanataKojaSeDodajeTextNajnovijiLvlUp->text = std::to_string(d);
  }
  const int c = DodajKoine(level);
  if (c > 0 && kontrolaNovcica) {
    kontrolaNovcica->PovecajBrojKoina(c);
    if (kolicinaNovcicaKojaSeDodajeTextNajnovijiLvlUp) kolicinaNovcicaKojaSeDodajeTextNajnovijiLvlUp->text = std::to_string(c);
  }
  // Counts the filled item slots; coins, diamonds and the sticker bag are not included.
  NoviLevelUp::brojNagrada = static_cast<int>(prikazano);
}

// Pays the single amount, because SetNewLevelUpDrop has already paid the first half, while the
// dialog shows the doubled total. At level 3 it adds 70 coins and 3 diamonds and shows 140 and 6.
void ItemsControllScript::DoubleReward() {
  const int c = DodajKoine(Konstante::level);
  const int d = DodajDijamente(Konstante::level);
  if (kontrolaNovcica) {
    if (c > 0) kontrolaNovcica->PovecajBrojKoina(c);
    if (d > 0) kontrolaNovcica->PovecajBrojDijamanata(d);
  }
  // The dialog's numbers are set before it is opened below; negative table entries count as zero.
  RewardDijalogDoubleReward::coins = 2 * std::max(c, 0);
  RewardDijalogDoubleReward::diamonds = 2 * std::max(d, 0);
  if (auto* nav = Navigator(kotrolaProtoka)) nav->UpaliRewardDoubledDijalog();
}

// The stones and the fridge are not told, as their elements are listed by level here. A catalogue
// that is not set is skipped.
void ItemsControllScript::UnlockBoughtItems(int izvor) {
  // Each catalogue marks bought every element of the source and stores its flags.
  if (decorDnevna) decorDnevna->SetItemsUnlocked(izvor);
  if (decorKuhinja) decorKuhinja->SetItemsUnlocked(izvor);
  if (decorKupatilo) decorKupatilo->SetItemsUnlocked(izvor);
  if (decorSpavaca) decorSpavaca->SetItemsUnlocked(izvor);
  if (dressCharacter) dressCharacter->SetItemsUnlocked(izvor);
}

ENGINE_CLASS(ItemsControllScript, engine::Component)
    .Field(ENGINE_FIELD(ItemsControllScript, stonesColoringControll))
    .Field(ENGINE_FIELD(ItemsControllScript, frizideriControll))
    .Field(ENGINE_FIELD(ItemsControllScript, kontrolaNovcica))
    .Field(ENGINE_FIELD(ItemsControllScript, kotrolaProtoka))
    .Field(ENGINE_FIELD(ItemsControllScript, dressLocalization))
    .Field(ENGINE_FIELD(ItemsControllScript, decorDnevna))
    .Field(ENGINE_FIELD(ItemsControllScript, decorKuhinja))
    .Field(ENGINE_FIELD(ItemsControllScript, decorKupatilo))
    .Field(ENGINE_FIELD(ItemsControllScript, decorSpavaca))
    .Field(ENGINE_FIELD(ItemsControllScript, dressCharacter))
    .Field(ENGINE_FIELD(ItemsControllScript, xmlParser))
    .Field(ENGINE_FIELD(ItemsControllScript, noviLevelUp))
    .Field(ENGINE_FIELD(ItemsControllScript, brojKoinaPolevelu))
    .Field(ENGINE_FIELD(ItemsControllScript, brojDijamanataPolevelu))
    .Field(ENGINE_FIELD(ItemsControllScript, kolicinaNovcicaKojaSeDodajeTextNajnovijiLvlUp))
    .Field(ENGINE_FIELD(ItemsControllScript, kolicinaDijamanataKojaSeDodajeTextNajnovijiLvlUp))
    .Field(ENGINE_FIELD(ItemsControllScript, dugmici))
    .Field(ENGINE_FIELD(ItemsControllScript, slike))
    .Field(ENGINE_FIELD(ItemsControllScript, tekstovi))
    .Field(ENGINE_FIELD(ItemsControllScript, ikonice))
    .Method(ENGINE_METHOD(ItemsControllScript, SetNewLevelUpDrop))
    .Method(ENGINE_METHOD(ItemsControllScript, DoubleReward))
    .Method(ENGINE_METHOD(ItemsControllScript, UnlockBoughtItems))
    .Method(ENGINE_METHOD(ItemsControllScript, SetLevelUp))
    .Method(ENGINE_METHOD(ItemsControllScript, SetLevelUpRaste))
    .Method(ENGINE_METHOD(ItemsControllScript, SetLevelUpMax));
