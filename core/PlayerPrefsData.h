#pragma once
// The save record: a slot's header (who saved, when, with what level and
// balances) and every saved key with its value, by type. Slot files and the
// cloud snapshot hold the same bytes.
//
// The bytes: "PNSV", a 16-bit version, the five header fields, then the
// three counts, each followed by its entries (key and value). Integers are
// little-endian, texts a 32-bit length and UTF-8 bytes, floats their IEEE
// bits. Decode takes nothing on trust: a wrong mark or version, a length or
// count beyond its cap or beyond the bytes left, an empty, duplicated or
// registry key, or bytes after the last entry reject the record whole.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

struct PlayerPrefsData {
  static constexpr std::uint16_t kVerzija = 1;
  static constexpr std::size_t kNajviseUnosa = 100000;         // per type
  static constexpr std::size_t kNajduziKljuc = 1024;           // bytes
  static constexpr std::size_t kNajduziTekst = 1 << 20;        // bytes
  static constexpr std::size_t kNajveciZapis = 64u << 20;      // bytes

  std::string DeviceID;
  std::string vremeFajla;
  int lvl_igraca = 0;
  int brojKoina = 0;
  int brojDijamanata = 0;
  int brojStringova = 0;
  int brojIntova = 0;
  int brojFloatova = 0;
  std::vector<std::string> kljuceviString;
  std::vector<std::string> vrednostiString;
  std::vector<std::string> kljuceviInt;
  std::vector<int> vrednostiInt;
  std::vector<std::string> kljuceviFloat;
  std::vector<float> vrednostiFloat;

  std::vector<std::uint8_t> Encode() const;
  // The record, or nothing (and `greska` says why) when the bytes are not
  // one whole record of this game.
  static std::optional<PlayerPrefsData> Decode(std::span<const std::uint8_t> bytes, std::string* greska = nullptr);

  // The registry's own keys ("LISTA" + digits) never travel in a record.
  static bool KljucRegistra(const std::string& key);
};
