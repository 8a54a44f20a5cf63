#pragma once
// A room's decoration catalogue: categories of elements with their prices,
// levels, unlock sources and timed unlocks, what the player has done with
// each element (owned, seen, unlocking), and the stored form of that state.
// The four rooms share this design; DecorSobe.h holds what differs.
//
// The catalogue itself is a data file (`katalog`, a resource path) read
// when the model is made, unless the scene set `catArray` itself. An
// element is addressed by its category index and its index within the
// category, and the stored keys use the same two indices, so a catalogue's
// order is part of its stored form.
#include <string>
#include <tuple>
#include <vector>

#include "core/Konstante.h"
#include "core/LevelElement.h"
#include "core/OtkljucivElement.h"
#include "core/PrefsKljuc.h"
#include "decor/MaterialProps.h"
#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneRecord.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/TextMesh.h"
#include "engine/values/DateTime.h"
#include "engine/values/TimeSpan.h"

class DressUpLocalization;

template <class Soba>
class DecorKatalog : public engine::Component {
 public:
  // The answer of the index queries when no element qualifies.
  static constexpr int kNema = 1000;

  struct Element : OtkljucivElement, Soba::PoljaElementa {
    // A second object of the element (Object1's partner: a sink's tap...).
    engine::Ref<engine::GameObject> Object2;
    bool materialChange = false;
    MaterialProps materialElements;
    bool simpleObjects = false;
    bool colorable = false;
    int defaultColorIndex = 0;
    bool unlockInProgress = false;
    int unlockNowPrice = 0;
    int hoursUntilUnlock = 0;
    int minutesUntilUnlock = 0;
    int secondsUntilUnlock = 0;
    engine::DateTime timeOfUnlock;

    static constexpr auto kFields = std::tuple_cat(
        std::make_tuple(ENGINE_FIELD(Element, elementName), ENGINE_FIELD(Element, Object1),
                        ENGINE_FIELD(Element, Object2), ENGINE_FIELD(Element, boolNew),
                        ENGINE_FIELD(Element, active), ENGINE_FIELD(Element, current), ENGINE_FIELD(Element, premium),
                        ENGINE_FIELD(Element, tipOtklj), ENGINE_FIELD(Element, unlockAtLvl),
                        ENGINE_FIELD(Element, price), ENGINE_FIELD(Element, materialChange),
                        ENGINE_FIELD(Element, materialID), ENGINE_FIELD(Element, materialElements),
                        ENGINE_FIELD(Element, simpleObjects), ENGINE_FIELD(Element, colorable),
                        ENGINE_FIELD(Element, defaultColorIndex), ENGINE_FIELD(Element, currentColorIndex),
                        ENGINE_FIELD(Element, localizationIndex), ENGINE_FIELD(Element, localizationSize),
                        ENGINE_FIELD(Element, unlockNowPrice), ENGINE_FIELD(Element, hoursUntilUnlock),
                        ENGINE_FIELD(Element, minutesUntilUnlock), ENGINE_FIELD(Element, secondsUntilUnlock)),
        Soba::kPoljaElementa);
  };
  using ElementList = std::vector<Element>;

  struct Category {
    using Type = typename Soba::Type;
    std::string categoryName;
    Type categoryType{};
    ElementList elements;
    bool colorableSimple = false;
    int paletteIndex = 0;
    static constexpr auto kFields =
        std::make_tuple(ENGINE_FIELD(Category, categoryName), ENGINE_FIELD(Category, categoryType),
                        ENGINE_FIELD(Category, elements), ENGINE_FIELD(Category, colorableSimple),
                        ENGINE_FIELD(Category, paletteIndex));
  };

  struct ColoringPalette {
    std::string name;
    std::vector<engine::Color> list;
    static constexpr auto kFields =
        std::make_tuple(ENGINE_FIELD(ColoringPalette, name), ENGINE_FIELD(ColoringPalette, list));
  };

  // One running timed unlock.
  struct structForUnlocking {
    int categoryIndex = 0;
    int elementIndex = 0;
    engine::DateTime timeOfUnlock;
  };

  // Texture folders of the room (walls first), fixed at construction.
  std::vector<std::string> pathToResources{Soba::kFolderi.begin(), Soba::kFolderi.end()};
  // The data file of the catalogue.
  std::string katalog;
  int currentCategoryIndex = 0;
  std::vector<Category> catArray;
  ColoringPalette palette;
  std::vector<structForUnlocking> listForUnlocking;
  // The new-items badge on the room's decorate button and its number.
  engine::Ref<engine::GameObject> MainDressUpBadge;
  engine::Ref<engine::TextMesh> newElementsCountBadge;
  engine::Ref<DressUpLocalization> dressLocalization;
  // When the next timed-unlock check is due, in seconds of game time.
  double t = 0;

  void Awake() override;
  // Loads the stored state each time the model becomes active.
  void OnEnable() override;
  void Update() override;

  // Stored state.
  void GetNotSeenObj();
  void GetBoughtElements();
  void SetNotSeenObj();
  void SetBoughtElements();
  void SetUnlockingElements();
  void SetOnEnd();
  static std::string BoughtKey(int c) { return Soba::kKupljeno(c).Ime(); }
  static std::string SeenKey(int c) { return Soba::kVidjeno(c).Ime(); }
  static std::string UnlockingKey(int c) { return Soba::kOtkljucava(c).Ime(); }
  static std::string UnlockEndKey(int c, int e) {
    return Soba::kKrajOtkljucavanja(c, e).Ime();
  }

  // The element on view in a category; kNema when none is marked.
  int getCurrentElementIndex(int categoryIndex) const;

  // Rules on the element on view in the current category; each answers
  // false (values 0, or now) when there is none.
  bool IsCurrentElementSelected() const;
  bool IsCurrentElementUnlockingAtTheMoment() const;
  bool IsCurrentElementLocked() const;
  bool IsCurrentElementSelect() const;
  bool IsCurrentElementForDialyBonus() const;
  bool IsCurrentElementForStones() const;
  bool IsCurrentElementForInstallGame() const;
  bool IsCurrentElementPremium() const;
  bool IsCurrentElementBuyable() const;
  bool IsElementGetNotOnLevel(int categoryIndex, int elementIndex) const;
  // The plain price, or with 500 per missing level, at most 5000.
  int getCurrentElementPrice() const;
  int getCurrentElementUnlockLvl() const;
  int GetUnlockNowPriceOfCurrentElement() const;
  engine::DateTime GetUnlockTimeOfCurrentElement() const;
  engine::TimeSpan GetTotalUnlockTimeOfCurrentElement() const;

  void SetCurrentElementBought();
  // Ends at local now plus the element's hours, minutes and seconds; the end
  // is stored at once, the running flag at the next SetOnEnd.
  void SetCurrentElementUnlockingInProgress();
  void ImmediateUnlockOfCurrentElement();
  void GetUnlockingElements();
  void CheckIfTimePassed();
  void CheckIfExternalGamesInstalled();

  // New elements: unseen, and either reached by the level (2 and above) or
  // level-free and owned.
  bool IsNew(const Element& e) const;
  std::vector<int> GetCategoryIndecesAndElementsNumberForUnseenElements() const;
  int CountNewElements() const;
  void SetNewElementsBadgeMainInterface();
  std::vector<int> getUnseenElements(int categoryIndex) const;
  std::vector<int> getNewElements(int categoryIndex) const;
  // The chest holding the element on view: 1, 2, or 3 for any other source.
  int VratiTipKovcega() const;
  void SetItemsUnlocked(int kojiDan);
  // The walls elements that unlock at the level.
  std::vector<LevelElement> ReturnElementsOnLevel(int level) const;
  int ReturnGlobalType(int categoryIndex) const;
  std::string GetElementName(int categoryIndex, int elementIndex);
  std::string GetCurrentElementName();
  int getElementPrice(int categoryIndex, int elementIndex) const;
  void UnlockElement(int categoryIndex, int elementIndex);
  void ChangeLanguage(const std::vector<std::string>& names, const std::vector<float>& sizes);
  void SetElementNames() {}
  int BrojAktvnihElemenata(int categoryIndex) const;
  static void PrintBoolArray(const std::vector<bool>& array);

  // Showing in the room. A show switches the kind's objects, loads its
  // textures with their tiling and marks the element as the one on view.
  void ViewElement(int categoryIndex, int elementIndex);
  void SetActiveProp(int categoryIndex, int elementIndex);
  void SetElement(int categoryIndex, int elementIndex);
  void ResetOtherElements(int exceptThisCat);
  void ResetElements();
  // Element colours change nothing in any room; the white reset stays.
  virtual void ColorElement(int categoryIndex, int elementIndex, int palletteColorIndex);
  virtual void ColorElementToWhite(int categoryIndex, int elementIndex) = 0;
  virtual void ChangeMaterialForCategory(int categoryIndex, int elementIndex) = 0;
  // Stores the walls element on view as the room's theme (other categories
  // store nothing).
  void SetActiveDataForCategory(int categoryIndex);
  // Restores the colour indices and shows the stored theme.
  void GetActiveData();
  static std::string ColorKey(int c, int e) { return Soba::kBoja(c, e).Ime(); }

  // Browsing.
  int getActiveElementIndex(int categoryIndex) const;
  int getCurrentCategoryIndex() const { return currentCategoryIndex; }
  int getNextElementIndex(int categoryIndex) const;
  int getPreviousElementIndex(int categoryIndex) const;
  void ViewNextElement(int categoryIndex);
  void ViewPrevElement(int categoryIndex);
  void ViewNextUnseenElement(int categoryIndex);
  void ViewNextNewElement(int categoryIndex);
  std::vector<engine::Color> getColorsForElement(int categoryIndex, int elementIndex) const;
  int getColorPaletteLengthForCurrentElement(int elementIndex) const;
  int getColorPaletteLengthForNextElement(int categoryIndex) const;
  int getColorPaletteLengthForPreviousElement(int categoryIndex) const;
  int getCurrentColorIndex(int categoryIndex, int elementIndex);
  int getDefaultColorIndex(int categoryIndex, int elementIndex);
  void setCurrentColorIndex(int categoryIndex, int elementIndex, int colorIndex);
  bool ReturnIsColorableElement() const { return false; }

 protected:
  // The room's own step for the kind of category c.
  virtual void PrikaziPoVrsti(int c, int e) = 0;
  // The material step, then the colour step.
  void MaterijalIBoja(int c, int e);
  // Hides the field's object on every element of c, then shows e's; unset ones are skipped.
  void Prebaci(int c, int e, engine::Ref<engine::GameObject> Element::*polje);
  static void Tekstura(const std::shared_ptr<engine::Material>& mat, const std::string& path, engine::Vector2 scale);
  static void Bela(const std::shared_ptr<engine::Material>& mat);
  int BrojElemenata(int c) const;
  typename Soba::Type Vrsta(int c) const;
  // The element on view in the current category, or null.
  Element* Current();
  const Element* Current() const;
  Element* At(int c, int e);
  static void Own(Element& e) {
    e.bought = true;
    e.unlockInProgress = false;
  }
};
