/*
 * Describes each room as a struct of static members that DecorKatalog takes as its template
 * argument. The structs use the same member names, so shared code can read a room without knowing
 * which one it has; renaming a member in one means renaming it in all. Two numberings live side by
 * side: kZidovi, kTipovi and kBojeKategorije go by category index, while the room classes switch
 * on Type. PoljaElementa is the exception to the static data, as its values belong to a single
 * element.
 */
#pragma once
// What sets the four rooms' decoration catalogues apart: the stored key
// families, the category kinds and item types, the walls category, the
// texture folders and each element's own showing fields.
#include <array>
#include <string>
#include <tuple>

#include "core/PrefsKljuc.h"
#include "core/TypeOfDressElement.h"
#include "decor/MaterialProps.h"
#include "engine/core/GameObject.h"
#include "engine/core/MemberField.h"
#include "engine/core/Ref.h"

using TD = TypeOfDressElement;

// Has four kinds where the other rooms have five, and is the one room with kPiseKupljenUnlock
// false.
struct DecorSobaDnevna {
  // These values are not category indices. By kTipovi, floors are category 1 and walls 2, while
  // Zid is 1 and Pod is 2.
  enum class Type { KonzolaGames = 0, Zid = 1, Pod = 2, Tepih = 3 };
  // An element that sets none of these keeps texture number 0 and a tiling of 1 by 1.
  struct PoljaElementa {
    int Tepih_Mat_ID = 0;
    MaterialProps Tepih_Tiling;
    int Pod_Mat_ID = 0;
    MaterialProps Pod_Tiling;
  };
  // Lists each field of PoljaElementa, so a field added to the struct needs its entry here as
  // well.
  static constexpr auto kPoljaElementa =
      std::make_tuple(ENGINE_FIELD(PoljaElementa, Tepih_Mat_ID), ENGINE_FIELD(PoljaElementa, Tepih_Tiling),
                      ENGINE_FIELD(PoljaElementa, Pod_Mat_ID), ENGINE_FIELD(PoljaElementa, Pod_Tiling));
  // The key members are references bound at compile time: they name the Kljuc objects themselves
  // and copy nothing.
  static constexpr const auto& kKupljeno = Kljuc::boughtDnevna;
  static constexpr const auto& kVidjeno = Kljuc::DnevnaSeen;
  static constexpr const auto& kOtkljucava = Kljuc::unlockingDnevnaBoolArrayByCat;
  static constexpr const auto& kKrajOtkljucavanja = Kljuc::unlockingDnevnaTimeC;
  // In all four rooms the digit ending this key's name equals kZidovi, here 2, so moving the walls
  // to another index affects both.
  static constexpr const auto& kAktivanZid = Kljuc::dnevnaActive2;
  // The categories whose colour indices are restored, and the room for the achievements.
  static constexpr std::array<int, 3> kBojeKategorije = {1, 2, 3};
  // The rooms are numbered 0 to 3 without repeats.
  static constexpr int kSoba = 0;
  static constexpr const auto& kBoja = Kljuc::colorActiveDnevnaC;
  // Must point at the walls entry of kTipovi: kTipovi[2] is ZidoviDnevna.
  static constexpr int kZidovi = 2;
  // Item types of categories 0..3, then of any other index.
  static constexpr std::array<TD, 5> kTipovi = {TD::KonzoleDnevna, TD::PodoviDnevna, TD::ZidoviDnevna,
                                                 TD::TepisiDnevna, TD::TepisiDnevna};
  static constexpr bool kPiseKupljenUnlock = false;
  // An array of std::string is built at run time, so this is inline const where its neighbours are
  // constexpr.
  static inline const std::array<std::string, 3> kFolderi = {"MenjanjeSoba/ZidoviDnevna/Default/",
                                                             "MenjanjeSoba/PaterniPodoviZajednicki/Default/",
                                                             "MenjanjeSoba/PaterniTepisiDnevna/Default/"};
};

struct DecorSobaKuhinja {
  // Casting a category index to Type would pick the wrong kind: index 3 is walls by kTipovi, but
  // the value 3 here is Stoljnak.
  enum class Type { Frizideri = 0, Elementi = 1, Zid = 2, Stoljnak = 3, Prozor = 4 };
  struct PoljaElementa {
    // Dresses the table when a walls element is shown; a tablecloth element uses its own
    // materialID instead.
    int Stolnjak_Mat_ID = 0;
    MaterialProps Stolnjak_Tiling;
    engine::Ref<engine::GameObject> KuhElement;  // the units of a walls theme
    engine::Ref<engine::GameObject> KuhProzor;   // and its window
  };
  static constexpr auto kPoljaElementa =
      std::make_tuple(ENGINE_FIELD(PoljaElementa, Stolnjak_Mat_ID), ENGINE_FIELD(PoljaElementa, Stolnjak_Tiling),
                      ENGINE_FIELD(PoljaElementa, KuhElement), ENGINE_FIELD(PoljaElementa, KuhProzor));
  static constexpr const auto& kKupljeno = Kljuc::boughtKuhinja;
  static constexpr const auto& kVidjeno = Kljuc::KuhinjaSeen;
  static constexpr const auto& kOtkljucava = Kljuc::unlockingKuhinjaBoolArrayByCat;
  static constexpr const auto& kKrajOtkljucavanja = Kljuc::unlockingKuhinjaTimeC;
  static constexpr const auto& kAktivanZid = Kljuc::kuhinjaActive3;
  // The categories whose colour indices are restored, and the room for the achievements.
  static constexpr std::array<int, 4> kBojeKategorije = {0, 2, 3, 4};
  static constexpr int kSoba = 1;
  static constexpr const auto& kBoja = Kljuc::colorActiveKuhinjaC;
  static constexpr int kZidovi = 3;
  // The position is the category index, so this order has to agree with the numbers in
  // DecorKuhinjaInterfejs::Kategorije.
  static constexpr std::array<TD, 5> kTipovi = {TD::KuhinjskiElementi, TD::Frizideri, TD::ProzoriKuhinja,
                                                 TD::ZidoviKuhinja, TD::Stoljnjaci};
  static constexpr bool kPiseKupljenUnlock = true;
  // Entry 0 is for walls and 1 for tablecloths. The number is appended directly, so the closing
  // slash is needed: wall texture 3 becomes MenjanjeSoba/PaterniZidKuhinja/Default/3.
  static inline const std::array<std::string, 2> kFolderi = {"MenjanjeSoba/PaterniZidKuhinja/Default/",
                                                             "MenjanjeSoba/PaterniStoljnaci/Default/"};
};

// The bathroom spells its families three ways: "Bathroom" for owned and
// seen flags, "Kupatilo" for timed unlocks, "Bath"/"bath" for colours and walls.
struct DecorSobaKupatilo {
  // Only sinks and tubs have the same number as their category. Walls are category 4, floors 2 and
  // rugs 3.
  enum class Type { Lavaboi = 0, Kade = 1, Zid = 2, Pod = 3, Tepih = 4 };
  struct PoljaElementa {
    // This number and its tiling go to both PodMat and PodKlonjaMat when a walls element is shown.
    int Pod_Mat_ID = 0;
    MaterialProps Pod_Tiling;
    int Tepih_Mat_ID = 0;
    MaterialProps Tepih_Tiling;
    // The sink, tub and shower tub of a walls theme.
    engine::Ref<engine::GameObject> Lavabo;
    engine::Ref<engine::GameObject> Kada;
    engine::Ref<engine::GameObject> KadaTusiranje;
  };
  static constexpr auto kPoljaElementa =
      std::make_tuple(ENGINE_FIELD(PoljaElementa, Pod_Mat_ID), ENGINE_FIELD(PoljaElementa, Pod_Tiling),
                      ENGINE_FIELD(PoljaElementa, Tepih_Mat_ID), ENGINE_FIELD(PoljaElementa, Tepih_Tiling),
                      ENGINE_FIELD(PoljaElementa, Lavabo), ENGINE_FIELD(PoljaElementa, Kada),
                      ENGINE_FIELD(PoljaElementa, KadaTusiranje));
  static constexpr const auto& kKupljeno = Kljuc::boughtBathroom;
  static constexpr const auto& kVidjeno = Kljuc::BathroomSeen;
  static constexpr const auto& kOtkljucava = Kljuc::unlockingKupatiloBoolArrayByCat;
  static constexpr const auto& kKrajOtkljucavanja = Kljuc::unlockingKupatiloTimeC;
  static constexpr const auto& kAktivanZid = Kljuc::bathActive4;
  // The categories whose colour indices are restored, and the room for the achievements.
  static constexpr std::array<int, 1> kBojeKategorije = {4};
  static constexpr int kSoba = 2;
  static constexpr const auto& kBoja = Kljuc::colorActiveBathC;
  static constexpr int kZidovi = 4;
  static constexpr std::array<TD, 5> kTipovi = {TD::Lavaboi, TD::Kade, TD::PodoviKupatilo, TD::TepisiKupatilo,
                                                 TD::ZidoviKupatilo};
  static constexpr bool kPiseKupljenUnlock = true;
  // DecorKupatilo asks for walls as 0, floor tiles as 1 and rugs as 2; a changed order would load
  // another kind's texture under the same number.
  static inline const std::array<std::string, 3> kFolderi = {"MenjanjeSoba/PaterniZidKupatilo/Default/",
                                                             "MenjanjeSoba/PlociceKupatilo/Default/",
                                                             "MenjanjeSoba/PaterniTepisiKupatilo/Default/"};
};

struct DecorSobaSpavaca {
  // Lamps and beds are swapped against the categories, where lamps are 0 and beds 1. The other
  // three values equal their indices, so mixing the two numberings would show only on lamps and
  // beds.
  enum class Type { Kreveti = 0, Lampe = 1, Zid = 2, Posteljina = 3, Slike = 4 };
  struct PoljaElementa {
    // One number gives the texture for both bedding materials, while the tiling is stored part by
    // part.
    int Posteljina_Mat_ID = 0;
    MaterialProps Posteljina_Jastuk_Tiling;
    MaterialProps Posteljina_Jorgan_Tiling;
    MaterialProps Posteljina_Dusek_Tiling;
    // The lamp, pictures and bed of a walls theme.
    engine::Ref<engine::GameObject> Lampa;
    engine::Ref<engine::GameObject> Slike;
    engine::Ref<engine::GameObject> Kreveti;
  };
  static constexpr auto kPoljaElementa = std::make_tuple(
      ENGINE_FIELD(PoljaElementa, Posteljina_Mat_ID), ENGINE_FIELD(PoljaElementa, Posteljina_Jastuk_Tiling),
      ENGINE_FIELD(PoljaElementa, Posteljina_Jorgan_Tiling), ENGINE_FIELD(PoljaElementa, Posteljina_Dusek_Tiling),
      ENGINE_FIELD(PoljaElementa, Lampa), ENGINE_FIELD(PoljaElementa, Slike), ENGINE_FIELD(PoljaElementa, Kreveti));
  static constexpr const auto& kKupljeno = Kljuc::boughtSpavaca;
  static constexpr const auto& kVidjeno = Kljuc::SpavacaSeen;
  static constexpr const auto& kOtkljucava = Kljuc::unlockingSpavacaBoolArrayByCat;
  static constexpr const auto& kKrajOtkljucavanja = Kljuc::unlockingSpavacaTimeC;
  static constexpr const auto& kAktivanZid = Kljuc::spavacaActive2;
  // The categories whose colour indices are restored, and the room for the achievements.
  static constexpr std::array<int, 1> kBojeKategorije = {2};
  static constexpr int kSoba = 3;
  static constexpr const auto& kBoja = Kljuc::colorActiveSpavacaC;
  static constexpr int kZidovi = 2;
  static constexpr std::array<TD, 5> kTipovi = {TD::Lampe, TD::Kreveti, TD::ZidoviSpavaca, TD::Posteljine,
                                                 TD::SlikeSpavaca};
  static constexpr bool kPiseKupljenUnlock = true;
  // Entry 1 serves bedding elements and also the bedding that a walls element brings.
  static inline const std::array<std::string, 2> kFolderi = {"MenjanjeSoba/PaterniZidSpavaca/Default/",
                                                             "MenjanjeSoba/PaterniPosteljine/Default/"};
};
