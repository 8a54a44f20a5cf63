/*
 * Converts prices to dollars from a table of rates filled on first use. Procitaj takes the stored
 * document, or stores and uses the built-in one, and Kursevi checks and extracts its rates.
 */
#include "services/analytics/CurrencyConversationHelper.h"

#include "core/PlayerPrefs.h"
#include "core/PrefsKljuc.h"
#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "engine/core/Json.h"
#include "engine/core/Resources.h"

namespace {
bool gProcitano = false;
const bool kReset = engine::ProcessState::Register([] {
  gProcitano = false;
  CurrencyConversationHelper::currencyConversationsDictionary().clear();
});

void Procitaj() {
  // Set before parsing, so an unreadable document is tried once and conversions then give 0 for
  // the rest of the run.
  gProcitano = true;
  std::string dokument = Kljuc::json_currency_prefs_key.Get();
  if (!Kljuc::json_currency_prefs_key.Has()) {
    dokument = engine::Resources::LoadText(CurrencyConversationHelper::kUgradjeni).value_or("");
    Kljuc::json_currency_prefs_key.Set(dokument);
  }
  auto kursevi = CurrencyConversationHelper::Kursevi(dokument);
  if (!kursevi) engine::Log::Warning("Conversion: the stored currency rates cannot be read");
  CurrencyConversationHelper::currencyConversationsDictionary() = kursevi.value_or(std::map<std::string, float>{});
}
}  // namespace

std::map<std::string, float>& CurrencyConversationHelper::currencyConversationsDictionary() {
  static std::map<std::string, float> tabela;
  return tabela;
}

std::optional<std::map<std::string, float>> CurrencyConversationHelper::Kursevi(const std::string& dokument) {
  // The false turns off exceptions: broken text gives a discarded value, which fails the is_object
  // test.
  nlohmann::json j = nlohmann::json::parse(dokument, nullptr, false);
  if (!j.is_object() || !j.contains("rates") || !j["rates"].is_object()) return std::nullopt;
  std::map<std::string, float> out;
  for (auto& [kod, kurs] : j["rates"].items())
    if (kurs.is_number()) out[kod] = kurs.get<float>();
  if (!out.count("USD")) return std::nullopt;
  return out;
}

float CurrencyConversationHelper::ReturnPriceInUSDollars(const std::string& isoCode, float valueForConverting) {
  if (!gProcitano) Procitaj();
  const auto& t = currencyConversationsDictionary();
  auto kod = t.find(isoCode), usd = t.find("USD");
  // A zero rate is treated like a missing one, which avoids dividing by it.
  if (kod == t.end() || usd == t.end() || kod->second == 0) return 0;
  // Rates are units per common base currency, so the price goes to the base first. With GBP 0.8
  // and USD 1.2, 8 pounds give 8 / 0.8 * 1.2 = 12 dollars.
  return valueForConverting / kod->second * usd->second;
}
