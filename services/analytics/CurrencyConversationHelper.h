#pragma once
// Prices in other currencies to dollars, through the rates document the
// earnings controller keeps fresh (stored under Kljuc::json_currency_prefs_key,
// else the built-in "CurrencyRates/currency_rates"). The table is read once
// per run, at the first conversion.
#include <map>
#include <optional>
#include <string>

class CurrencyConversationHelper {
 public:
  static constexpr const char* kUgradjeni = "CurrencyRates/currency_rates";

  static std::map<std::string, float>& currencyConversationsDictionary();
  // 0 when the code or "USD" is not in the table.
  static float ReturnPriceInUSDollars(const std::string& isoCode, float valueForConverting);
  // The rates of a document: its "rates" object's numeric entries; none
  // when it is no such document or has no numeric "USD".
  static std::optional<std::map<std::string, float>> Kursevi(const std::string& dokument);
};
