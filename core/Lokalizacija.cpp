/*
 * Turns a folder, a language and an index into a text ready for display, together with its scale.
 * The language name is checked against the known list first, then Citac loads the document at
 * folder + language through Dokument::Ucitaj and looks the index up, turning to the English
 * document when the text is not there. Shaping comes last, in Prikaz, so the documents and the
 * cache hold texts as stored. The one state shared between calls is that cache of parsed
 * documents, keyed by path.
 */
#include "core/Lokalizacija.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <map>

#include "core/Konstante.h"
#include "core/PlayerPrefs.h"
#include "core/PrefsKljuc.h"
#include "engine/base/Commands.h"
#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "engine/core/Json.h"
#include "engine/core/Resources.h"
#include "engine/formats/XmlDocument.h"
#include "engine/text/Shaping.h"
#include "engine/values/Text.h"
#include "platform/Device.h"

using engine::Log;

const std::vector<std::string>& Lokalizacija::ImenaLok() { return platform::LanguageNames(); }

bool Lokalizacija::PoznatJezik(const std::string& ime) {
  const auto& imena = ImenaLok();
  return std::find(imena.begin(), imena.end(), ime) != imena.end();
}

// The check is made on the result of GetIli, so an unknown kadNema is replaced by the default just
// like an unknown stored name.
std::string Lokalizacija::TrenutniJezik(const std::string& kadNema) {
  std::string jezik = Kljuc::jezik.GetIli(kadNema);
  if (PoznatJezik(jezik)) return jezik;
  Log::Warning("Lokalizacija: unknown language \"" + jezik + "\", using " + Konstante::defaultJezik);
  return Konstante::defaultJezik;
}

std::string Lokalizacija::TrenutniJezik() { return TrenutniJezik(Konstante::defaultJezik); }

// A name found in neither test gets the decorative font, so a new language in another script has
// to be added to the list here.
Lokalizacija::FontKlasa Lokalizacija::ProveriJezikZaFont(const std::string& jezik) {
  if (jezik == kTajlandski) return FontKlasa::Thai;
  // Scripts the decorative font cannot show.
  static const std::vector<std::string> standard = {"Arapski", "Japanski", "Kineski",
                                                    "Koreanski", "Ruski", "Vijetnamski"};
  if (std::find(standard.begin(), standard.end(), jezik) != standard.end()) return FontKlasa::Standard;
  return FontKlasa::Specijalni;
}

std::string Lokalizacija::Oblikuj(const std::string& tekst, const std::string& jezik) {
  return jezik == kArapski ? engine::Shaping::RightToLeft(tekst) : tekst;
}

std::string Lokalizacija::BezEntera(std::string tekst) {
  std::replace(tekst.begin(), tekst.end(), '\n', ' ');
  return tekst;
}

// With no language stored this reads as English, not as Konstante::defaultJezik, so `oznaka` is
// then the placeholder looked for.
std::string Lokalizacija::ZameniOznaku(const std::string& tekst, const std::string& oznaka,
                                       const std::string& oznakaArapski, const std::string& vrednost) {
  bool arapski = TrenutniJezik(kEngleski) == kArapski;
  return engine::Text::Replace(tekst, arapski ? oznakaArapski : oznaka, vrednost);
}

// The whole trimmed string must be a number. " +0.85 " gives 0.85; "0,85" stops at the comma and
// "1e2" at the e, so both give 1. Zero and negative numbers are passed through as they are.
float Lokalizacija::ParsirajVelicinu(const std::string& vrednost) {
  auto begin = vrednost.find_first_not_of(" \t\r\n");
  auto end = vrednost.find_last_not_of(" \t\r\n");
  if (begin == std::string::npos) return 1;
  const char* first = vrednost.data() + begin;
  const char* last = vrednost.data() + end + 1;
  // std::from_chars does not accept a leading plus sign.
  if (*first == '+') ++first;
  float v = 1;
  auto [ptr, ec] = std::from_chars(first, last, v, std::chars_format::fixed);
  // The finite test is needed because std::from_chars also reads "inf" and "nan" as valid values.
  if (ec != std::errc() || ptr != last || !std::isfinite(v)) return 1;
  return v;
}

namespace {
// The last document read of each path, with the text it was parsed from:
// every scene's loaders fill from the same few documents (the interface's
// in the stored language), which need no parsing again while their files
// read the same.
struct Procitan {
  std::string tekst;
  Lokalizacija::Dokument dokument;
};
// The map is a local static, built on first use, so it is ready even for a call made while other
// static objects are still being initialised.
std::map<std::string, Procitan>& Procitani() {
  static std::map<std::string, Procitan> p;
  return p;
}
const bool kProcitaniReg = engine::ProcessState::Register([] { Procitani().clear(); });
}  // namespace

std::optional<Lokalizacija::Dokument> Lokalizacija::Dokument::Ucitaj(const std::string& folder,
                                                                     const std::string& jezik) {
  std::string putanja = folder + jezik;
  auto text = engine::Resources::LoadText(putanja);
  if (!text) return std::nullopt;
  // The file's text is read on every call and compared whole; a match saves only the parsing. The
  // caller gets its own copy of the document.
  if (auto it = Procitani().find(putanja); it != Procitani().end() && it->second.tekst == *text)
    return it->second.dokument;
  auto parsed = engine::XmlDocument::Parse(*text);
  if (!parsed) {
    // The text has changed since the entry was made, so the old parse no longer belongs to this
    // path.
    Procitani().erase(putanja);
    Log::Error("Lokalizacija: " + putanja + " is not a text document: " + parsed.error.reason);
    return std::nullopt;
  }
  Dokument d;
  // putanja is moved from here on, which is why the cache line below takes its key from
  // d.putanja_.
  d.putanja_ = std::move(putanja);
  d.jezik_ = jezik;
  engine::XmlNode root = parsed.document->Root();
  std::vector<engine::XmlNode> children = root.Children();
  d.tekstovi_.reserve(children.size());
  d.velicine_.reserve(children.size());
  // Both vectors get one entry per child, even for a child without attributes, so one index check
  // by Ima covers Tekst and Velicina alike.
  for (const engine::XmlNode& child : children) {
    d.tekstovi_.push_back(child.InnerText());
    auto attr = child.FirstAttribute();
    d.velicine_.push_back(attr ? ParsirajVelicinu(attr->value) : 1.0f);
  }
  Procitani()[d.putanja_] = {std::move(*text), d};
  return d;
}

bool Lokalizacija::Dokument::Postoji(const std::string& folder, const std::string& jezik) {
  return engine::Resources::Exists(folder + jezik);
}

// The flag describes the document the text came from, not the chosen language: an English text
// standing in for a missing Arabic one must not be reversed.
std::string Lokalizacija::Nadjen::Prikaz() const {
  return arapski ? engine::Shaping::RightToLeft(tekst) : tekst;
}

// The parameters are moved away first, so dokument_ is loaded from the members. This relies on
// folder_ and jezik_ being declared before dokument_ in the class.
Lokalizacija::Citac::Citac(std::string folder, std::string jezik)
    : folder_(std::move(folder)), jezik_(std::move(jezik)), dokument_(Dokument::Ucitaj(folder_, jezik_)) {}

// In a document of 40 texts the indexes 0 to 39 are found; 40 or -1 is logged and looked up in
// English. For English itself the search ends there, as the fallback would be the same document.
Lokalizacija::Nadjen Lokalizacija::Citac::Nadji(int n) {
  if (dokument_ && dokument_->Ima(n))
    return {dokument_->Tekst(n), dokument_->Velicina(n), jezik_ == kArapski};
  Log::Error("Text fali: " + putanja() + " " + std::to_string(n));
  if (jezik_ == kEngleski) return {};
  if (!engleskiUcitan_) {
    // Set before loading, so a missing English document is tried once per Citac and not again for
    // each missing text.
    engleskiUcitan_ = true;
    engleski_ = Dokument::Ucitaj(folder_, kEngleski);
  }
  if (engleski_ && engleski_->Ima(n)) return {engleski_->Tekst(n), engleski_->Velicina(n), false};
  Log::Error("Text fali: " + folder_ + kEngleski + " " + std::to_string(n));
  return {};
}

namespace {
// `aset` gets the path of the chosen language's document, even when the text then comes from the
// English one. Each call builds a new Citac and so reads the file again; a loop over many indexes
// can keep one Citac instead.
Lokalizacija::Nadjen Nadji(const std::string& folder, int n, const std::string& kadNema, std::string* aset) {
  Lokalizacija::Citac citac(folder, Lokalizacija::TrenutniJezik(kadNema));
  if (aset) *aset = citac.putanja();
  return citac.Nadji(n);
}
}  // namespace

std::string Lokalizacija::Tekst(const std::string& folder, int n, const std::string& kadNema, std::string* aset) {
  return Nadji(folder, n, kadNema, aset).Prikaz();
}

float Lokalizacija::Velicina(const std::string& folder, int n, const std::string& kadNema, std::string* aset) {
  return Nadji(folder, n, kadNema, aset).velicina;
}

namespace {
// Driver: a text by folder and index in the stored language, as the
// loaders would show it.
const bool kCommands = [] {
  engine::Commands::Add(
      "tekst FOLDER N", "text N of a localisation folder (Interfejs, Items, ...) in the stored language, with its font",
      [](const engine::CommandArgs& a) -> engine::Json {
        engine::Commands::NeedArgs(a, 2, "tekst FOLDER N");
        int n = static_cast<int>(engine::Commands::Integer(a[1], INT_MIN, INT_MAX));
        std::string jezik = Lokalizacija::TrenutniJezik();
        std::string folder = "Lokalizacija/" + a[0] + "/";
        // Without this test a missing document would be answered with the English fallback or an
        // empty text instead of an error.
        if (!Lokalizacija::Dokument::Postoji(folder, jezik)) throw engine::CommandError("no document " + folder + jezik);
        auto nadjen = Lokalizacija::Citac(folder, jezik).Nadji(n);
        static const std::string spec = Lokalizacija::kFontSpecijalni, stand = Lokalizacija::kFontStandard,
                                 thai = Lokalizacija::kFontThai;
        // The font follows the stored language, even when the text itself came from the English
        // document.
        return {{"language", jezik},
                {"text", nadjen.Prikaz()},
                {"font", Lokalizacija::PoKlasi(Lokalizacija::ProveriJezikZaFont(jezik), spec, stand, thai)},
                {"scale", nadjen.velicina}};
      });
  return true;
}();
}  // namespace
