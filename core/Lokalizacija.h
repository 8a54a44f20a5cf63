#pragma once
// What every text loader shares: the 27 language names, the stored
// language, the font class of a language, right-to-left shaping of Arabic,
// and reading the localisation documents
// ("Lokalizacija/" + folder + "/" + language: XML whose root's n-th child
// element is text n, its first attribute the text's display scale).
//
// The stored language ends up in a resource path, so only the 27 known
// names are taken from the store; anything else reads as
// Konstante::defaultJezik. A text that a document lacks (no document, or
// an index past its end) is logged as "Text fali: " and taken from the
// English document, and is empty when English lacks it too.
#include <optional>
#include <string>
#include <vector>

class Lokalizacija {
 public:
  enum class FontKlasa { Thai, Standard, Specijalni };

  static constexpr const char* kEngleski = "Engleski";
  static constexpr const char* kArapski = "Arapski";
  static constexpr const char* kTajlandski = "Tajlandski";
  static constexpr const char* kFolderInterfejs = "Lokalizacija/Interfejs/";
  static constexpr const char* kFolderItems = "Lokalizacija/Items/";
  static constexpr const char* kFolderMisije = "Lokalizacija/Misije/";
  static constexpr const char* kFolderMiniIgrice = "Lokalizacija/MiniIgrice/";
  static constexpr const char* kFolderFortune = "Lokalizacija/RiziDadad/";
  static constexpr const char* kFontSpecijalni = "Fonts/Decorative";
  static constexpr const char* kFontStandard = "Fonts/Standard";
  static constexpr const char* kFontThai = "Fonts/Thai";

  // The language list in the game's order (the picker's buttons index it).
  static const std::vector<std::string>& ImenaLok();
  static bool PoznatJezik(const std::string& ime);
  // Kljuc::jezik from the preferences, read anew on every call: `kadNema` when
  // the key is missing, Konstante::defaultJezik when it holds an unknown name.
  static std::string TrenutniJezik(const std::string& kadNema);
  static std::string TrenutniJezik();

  static FontKlasa ProveriJezikZaFont(const std::string& jezik);
  // The font (or material) of a font class.
  template <class T>
  static const T& PoKlasi(FontKlasa klasa, const T& specijalni, const T& standard, const T& thai) {
    return klasa == FontKlasa::Thai ? thai : klasa == FontKlasa::Standard ? standard : specijalni;
  }
  // Display order for "Arapski"; other languages unchanged.
  static std::string Oblikuj(const std::string& tekst, const std::string& jezik);
  // Every line break becomes one blank.
  static std::string BezEntera(std::string tekst);
  // Every placeholder of a text replaced by `vrednost`: `oznaka`, or in the
  // stored language "Arapski" `oznakaArapski` (its texts carry placeholders
  // without brackets).
  static std::string ZameniOznaku(const std::string& tekst, const std::string& oznaka,
                                  const std::string& oznakaArapski, const std::string& vrednost);
  // "1" or "0.85" as a number; 1 for anything that is not one.
  static float ParsirajVelicinu(const std::string& vrednost);

  // One document, parsed.
  class Dokument {
   public:
    // None when the document is missing or is not XML (with a log line).
    static std::optional<Dokument> Ucitaj(const std::string& folder, const std::string& jezik);
    static bool Postoji(const std::string& folder, const std::string& jezik);

    const std::string& putanja() const { return putanja_; }
    const std::string& jezik() const { return jezik_; }
    int broj() const { return static_cast<int>(tekstovi_.size()); }
    bool Ima(int n) const { return n >= 0 && n < broj(); }
    // Valid for 0 <= n < broj().
    const std::string& Tekst(int n) const { return tekstovi_[static_cast<size_t>(n)]; }
    float Velicina(int n) const { return velicine_[static_cast<size_t>(n)]; }

   private:
    std::string putanja_, jezik_;
    std::vector<std::string> tekstovi_;
    std::vector<float> velicine_;
  };

  struct Nadjen {
    std::string tekst;     // as stored, not shaped
    float velicina = 1;
    bool arapski = false;  // came from the Arabic document: shape it for display
    std::string Prikaz() const;
  };

  // Texts of one folder in one language, with the English fallback loaded
  // only when a text is missing.
  class Citac {
   public:
    Citac(std::string folder, std::string jezik);
    bool imaDokument() const { return dokument_.has_value(); }
    const std::string& jezik() const { return jezik_; }
    // The path of the language's document.
    std::string putanja() const { return folder_ + jezik_; }
    Nadjen Nadji(int n);

   private:
    std::string folder_, jezik_;
    std::optional<Dokument> dokument_;
    bool engleskiUcitan_ = false;
    std::optional<Dokument> engleski_;
  };

  // Text n of `folder` in the stored language, shaped for display;
  // `aset`, when given, gets the path of the document read.
  static std::string Tekst(const std::string& folder, int n, const std::string& kadNema,
                           std::string* aset = nullptr);
  static float Velicina(const std::string& folder, int n, const std::string& kadNema, std::string* aset = nullptr);
};
