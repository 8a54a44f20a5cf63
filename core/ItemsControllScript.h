#pragma once
// What a level unlocks and pays: the items of every list that unlock at
// exactly that level, shown on the level-up screen with their icons and
// names, the level's coins and diamonds and one sticker bag; the reward
// once more after the double-reward video; and every item of one unlock
// source at once when a chest is bought or opened.
//
// One in the main scene, on the object "ItemsContoller" (the ads layer
// finds it by that name after the double-reward video).
#include <memory>
#include <string>
#include <vector>

#include "core/LevelElement.h"
#include "core/TypeOfDressElement.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
struct Sprite;
class Text;
}  // namespace engine
class CoinsKontroler;
class DressUpLocalization;
class FrizideriSvi;
class KontrolaProtokaKrozEkrane;
class NoviLevelUp;
class StonesColoringLevelControler;
class xmlParser;

class DecorDnevna;
class DecorKuhinja;
class DecorKupatilo;
class DecorSpavaca;
class DressCharacter;
class ItemsControllScript : public engine::Component {
 public:
  static constexpr const char* kIme = "ItemsContoller";
  static constexpr int kNivoaUTabeli = 29;
  static constexpr int kKoinaPosleTabele = 350;
  static constexpr int kDijamanataPosleTabele = 15;
  static constexpr int kTekstKamencici = 198;  // interface text

  engine::Ref<StonesColoringLevelControler> stonesColoringControll;
  engine::Ref<FrizideriSvi> frizideriControll;  // its food categories unlock by level
  engine::Ref<CoinsKontroler> kontrolaNovcica;
  engine::Ref<KontrolaProtokaKrozEkrane> kotrolaProtoka;
  engine::Ref<DressUpLocalization> dressLocalization;
  // The five catalogues a chest or a gift unlocks into.
  engine::Ref<DecorDnevna> decorDnevna;
  engine::Ref<DecorKuhinja> decorKuhinja;
  engine::Ref<DecorKupatilo> decorKupatilo;
  engine::Ref<DecorSpavaca> decorSpavaca;
  engine::Ref<DressCharacter> dressCharacter;
  engine::Ref<::xmlParser> xmlParser;
  engine::Ref<NoviLevelUp> noviLevelUp;  // the level-up dialog
  // Rewards by level, index = level - 1.
  std::vector<int> brojKoinaPolevelu;
  std::vector<int> brojDijamanataPolevelu;
  engine::Ref<engine::Text> kolicinaNovcicaKojaSeDodajeTextNajnovijiLvlUp;
  engine::Ref<engine::Text> kolicinaDijamanataKojaSeDodajeTextNajnovijiLvlUp;
  // The level-up screen's item slots with each slot's icon and name.
  std::vector<engine::Ref<engine::GameObject>> dugmici;
  std::vector<engine::Ref<engine::Image>> slike;
  std::vector<engine::Ref<engine::Text>> tekstovi;
  std::vector<std::shared_ptr<engine::Sprite>> ikonice;  // by IkonicaZa

  ItemsControllScript();

  void Start() override;

  std::vector<LevelElement> CheckAllElementsOnLevel(int level);
  void SetNewLevelUpDrop();
  void DoubleReward();
  // Every item whose unlock source is `kojiTip` (a Konstante::DayType) is bought.
  void UnlockBoughtItems(int kojiTip);
  int DodajKoine(int level) const;
  int DodajDijamente(int level) const;
  void SetTextElementFont(engine::Text* text);
  void SetLevelUp() {}
  void SetLevelUpRaste() {}
  void SetLevelUpMax() {}

  // The icon set's entry for a kind of item.
  static int IkonicaZa(TypeOfDressElement tip);
  // A long name broken in two at its last blank among the first 18
  // characters (11 in "Japanski").
  static std::string PrelomiIme(const std::string& ime, const std::string& jezik);

 private:
  std::string ImeElementa(const LevelElement& e);
};
