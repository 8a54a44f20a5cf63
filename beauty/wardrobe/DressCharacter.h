#pragma once
// The cat's wardrobe: seven categories of looks (eyes, furs, costumes,
// outfits, glasses, hats and wigs, face masks), what she owns, has seen,
// wears and at which level each unlocks, kept in the preferences, and how
// each element is put on her model.
//
// An element is addressed by its category index in `catArray` and its index
// in that category; the stored keys use the same indices. The catalogue
// comes from the resource `katalog` (built under this object at Awake) or
// from whoever fills `catArray` first.
#include <memory>
#include <string>
#include <vector>

#include "core/Konstante.h"
#include "core/LevelElement.h"
#include "core/OtkljucivElement.h"
#include "core/PrefsKljuc.h"
#include "core/TypeOfDressElement.h"
#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/TextMesh.h"

class DressUpLocalization;

class DressCharacter : public engine::Component {
 public:
  struct Element : OtkljucivElement {
    bool switchedToBuyableDiamonds = false;
    std::shared_ptr<engine::Material> mat;
    std::vector<engine::Ref<engine::GameObject>> partsOfCostumes;
    bool hasDiferentStyles = false;
  };

  class Category {
   public:
    enum class Type { Costumes = 0, Clothes = 1, Glasses = 2, Furs = 3, Hats = 4, EyeColor = 5, OutFits = 6, CovidMask = 7 };
    std::string categoryName;
    Type categoryType = Type::Clothes;
    std::vector<Element> elements;
  };

  static constexpr int kNema = 1000;  // no element
  static constexpr int kBrojKategorija = 7;

  std::string pathToResourcesEyes = "Avatar/Eyes/Default/";
  std::string pathToResourcesFursGlava = "Avatar/Skinovi/Head/Default/";
  std::string pathToResourcesFursTelo = "Avatar/Skinovi/Adult/Default/";
  std::string pathToResourcesHair = "Avatar/Kose/Default/";
  std::string pathToResourcesOutFits = "Avatar/Outfiti/Default/";
  std::string pathToResourcesCostumes = "Avatar/Kostimi/Default/";
  std::string pathToResourcesMasks = "Avatar/Maske/Default/";
  std::shared_ptr<engine::Material> eyesMat, avatarMatTelo, avatarMatGlava, avatarMatGlava1, covidMaskMat;
  engine::Ref<engine::GameObject> covidMask;
  int currentCategoryIndex = 0;
  bool costumeSelected = false;
  std::vector<Category> catArray;
  engine::Ref<engine::GameObject> MainDressUpBadge;
  engine::Ref<engine::TextMesh> newElementsCountBadge;
  engine::Ref<DressUpLocalization> dressLocalization;
  // The catalogue resource (JSON, written by tools/wardrobe/katalog.py).
  std::string katalog;

  void Awake() override;
  void OnEnable() override;
  void OnApplicationPause(bool pauza) override;

  // ---- stored state
  void GetNotSeenObj();
  void GetBoughtElements();
  void GetLevelsForElements();
  void SetNotSeenObj();
  void SetBoughtElements();
  void SetLevelsForElements();
  void SetOnEnd();
  void GetActiveData();

  int getActiveElementIndex(int c) const;
  int getCurrentElementIndex(int c) const;
  int getCurrentCategoryIndex() const { return currentCategoryIndex; }
  void SetActiveProp(int c, int e);
  void SetActiveDataForCategory(int c);
  void ResetCategory(int c);

  // ---- showing
  void ViewElement(int c, int e);
  void ResetujNaAktivneMaterijale();
  void ViewElementMaterialObject(int c, int e);
  void ViewElementSimpleObject(int c, int e);
  void ViewElementCostumeObject(int c, int e);
  void ViewElementMask(int e);
  void ResetOtherParts();
  void VratiPrethodneNaocareOutFiteKape();
  void DisableAllEllements();
  void EnableMask();
  void DisableMask();
  static void PodesiBlendShapeWeightNaObjektu(engine::GameObject* objekat, const std::string& rec);
  void PodesiBlendShapeove();
  void PrikaziSamoJedanElement(int c, int e);
  void PodesiOci(int e);
  void PodesiKrzna(int e);
  void PodesiKostime(int e);
  void PodesiOutFite(int e);
  void PodesiNaocare(int e);
  void PodesiKose(int e);

  // ---- rules of the current element
  bool IsCurrentElementSelected() const;
  bool IsCurrentElementSelected_Simple() const;
  bool IsCurrentElementLocked() const;
  bool IsCurrentElementSelect() const;
  bool IsCurrentElementForDialyBonus() const;
  bool IsCurrentElementForStones() const;
  bool IsCurrentElementForInstallGame() const;
  bool IsCurrentElementPremium() const;
  bool IsCurrentElementBuyable() const;
  bool IsCurrentElementBuyableDiamonds() const;
  bool IsCurrentElementWatchVideo() const;
  bool IsCurrentElementSwitchedFromVideoToBuyableDiamonds() const;
  int getCurrentElementPrice() const;
  int getCurrentElementPriceDiamonds() const;
  int getCurrentElementLevel() const;
  int getCurrentElementUnlockLvl() const { return getCurrentElementLevel(); }
  void SetCurrentElementBought();
  void setCurrentElementUnlockedNow();
  void SwitchElementFromWatchVideoToBuyableDiamonds();
  void SwitchElementFromBuyableDiamondsToWatchVideo();

  // ---- browsing
  static const std::vector<int>& DisplayOrder(int c);
  int getDisplayElementIndex(int c, int e, bool napred) const;
  int getNextElementIndex(int c) const;
  int getPreviousElementIndex(int c) const;
  void ViewNextElement(int c);
  void ViewPrevElement(int c);
  bool IsNew(const Element& el) const;
  std::vector<int> getUnseenElements(int c) const;
  void ViewNextUnseenElement(int c);
  void CheckIfExternalGamesInstalled();

  // ---- services
  std::vector<int> GetCategoryIndecesAndElementsNumberForUnseenElements() const;
  int CountNewElements() const;
  void SetNewElementsBadgeMainInterface();
  std::vector<LevelElement> ReturnElementsOnLevel(int level) const;
  static int ReturnGlobalType(int c);
  void SetItemsUnlocked(int izvor);
  int VratiTipKovcega() const;
  std::string GetElementName(int c, int e);
  std::string GetCurrentElementName();
  std::string VratiImeJednogElementa(int index);
  void DisableAllEllementsForShower();
  void EnableMaskIfSelected();
  int getElementPrice(int c, int e) const;
  void UnlockElement(int c, int e);
  void SetElement(int c, int e);
  std::vector<int> getNewElements(int c) const;
  void ViewNextNewElement(int c);
  void PodesiCostumesSelectedBool(bool b) { costumeSelected = b; }
  bool isCurrentElementType(int izvor) const;
  bool IsElementGetNotOnLevel(int c, int e) const;
  void ColorElement(int c, int e, int boja);
  void setCurrentColorIndex(int c, int e, int boja);
  int getCurrentColorIndex(int c, int e) const;
  void ChangeLanguage(const std::vector<std::string>& imena, const std::vector<float>& velicine);

  // The element, or nullptr outside the catalogue.
  Element* Elem(int c, int e);
  const Element* Elem(int c, int e) const;
  // The current element of the current category, or nullptr.
  const Element* Trenutni() const;
  Element* Trenutni();

 private:
  void UcitajKatalog();
  void UcitajZastavice(const PrefsPorodica<std::string>& prefiks, bool Element::*zastavica);
  void SacuvajZastavice(const PrefsPorodica<std::string>& prefiks, bool Element::*zastavica);
  // The first element with the flag, else the category's no-element index.
  int PrviSa(int c, bool Element::*zastavica) const;
  void Prikazi(int c, int e);  // shows the parts of one element
  void Sakrij(int c);          // hides every part of a category
  void Stil(int c, int e);     // the element's style texture
  void KostimKose(const Element& kostim, bool iPrinceze);
  static void UcitajTeksturu(const std::shared_ptr<engine::Material>& mat, const std::string& path);
};
