/*
 * Turns a save record into bytes and back. Encode writes through Pisac, which appends fields to a
 * growing buffer; Decode reads the same fields in the same order through Citac, which holds a
 * position and the first error. After an error the value reads return zero or empty, so Decode can
 * read on and test at a few points. Broj checks the counts and Kljuc the keys. A change of layout
 * has to be made on both sides.
 */
#include "core/PlayerPrefsData.h"

#include <bit>
#include <cstring>
#include <unordered_set>

namespace {
constexpr char kZnak[4] = {'P', 'N', 'S', 'V'};

class Pisac {
 public:
  std::vector<std::uint8_t> b;
  // Lowest byte first: 258 becomes 02 01 00 00.
  void U32(std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  }
  void U16(std::uint16_t v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
  }
  void I32(int v) { U32(static_cast<std::uint32_t>(v)); }
  void F32(float v) { U32(std::bit_cast<std::uint32_t>(v)); }
  // "ab" becomes 02 00 00 00 61 62; the length counts bytes, not characters.
  void Tekst(const std::string& s) {
    U32(static_cast<std::uint32_t>(s.size()));
    b.insert(b.end(), s.begin(), s.end());
  }
};

// Every read checks the bytes left first; the first failure sticks.
class Citac {
 public:
  explicit Citac(std::span<const std::uint8_t> b) : b_(b) {}
  std::string greska;
  bool ok() const { return greska.empty(); }
  std::size_t ostalo() const { return b_.size() - at_; }

  // Only checks that n bytes are left; the caller moves at_ itself. Testing ok() first keeps the
  // earliest message, and since at_ moves only after a passed check, ostalo() cannot wrap below
  // zero.
  bool Uzmi(std::size_t n, const char* sta) {
    if (!ok()) return false;
    if (ostalo() < n) {
      greska = std::string("truncated at ") + sta;
      return false;
    }
    return true;
  }
  std::uint32_t U32(const char* sta) {
    if (!Uzmi(4, sta)) return 0;
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= std::uint32_t(b_[at_ + i]) << (8 * i);
    at_ += 4;
    return v;
  }
  std::uint16_t U16(const char* sta) {
    if (!Uzmi(2, sta)) return 0;
    std::uint16_t v = static_cast<std::uint16_t>(b_[at_] | (b_[at_ + 1] << 8));
    at_ += 2;
    return v;
  }
  int I32(const char* sta) { return static_cast<int>(U32(sta)); }
  float F32(const char* sta) { return std::bit_cast<float>(U32(sta)); }
  std::string Tekst(std::size_t najvise, const char* sta) {
    std::uint32_t n = U32(sta);
    if (!ok()) return {};
    if (n > najvise) {
      greska = std::string(sta) + " longer than its cap";
      return {};
    }
    if (!Uzmi(n, sta)) return {};
    std::string s(reinterpret_cast<const char*>(b_.data() + at_), n);
    at_ += n;
    return s;
  }
  bool Znak() {
    if (!Uzmi(sizeof kZnak, "mark")) return false;
    if (std::memcmp(b_.data() + at_, kZnak, sizeof kZnak) != 0) {
      greska = "not a save record";
      return false;
    }
    at_ += sizeof kZnak;
    return true;
  }

 private:
  std::span<const std::uint8_t> b_;
  std::size_t at_ = 0;
};

// A count that could not fit in the bytes left is refused before anything
// is reserved for it; each entry takes at least `najmanjeBajtova`.
std::size_t Broj(Citac& c, std::size_t najmanjeBajtova, const char* sta) {
  std::uint32_t n = c.U32(sta);
  if (!c.ok()) return 0;
  // With 20 bytes left and 9 per entry, 20 / 9 = 2, so a count of 3 is refused.
  if (n > PlayerPrefsData::kNajviseUnosa || n > c.ostalo() / najmanjeBajtova) {
    c.greska = std::string(sta) + " is more than the record can hold";
    return 0;
  }
  return n;
}

// Reads the next key into kljuc and records it in vidjeni. Decode passes the same set for all
// three lists, so a key may appear once in the whole record, whatever its type.
bool Kljuc(Citac& c, std::unordered_set<std::string>& vidjeni, std::string& kljuc) {
  kljuc = c.Tekst(PlayerPrefsData::kNajduziKljuc, "key");
  if (!c.ok()) return false;
  if (kljuc.empty() || PlayerPrefsData::KljucRegistra(kljuc) || !vidjeni.insert(kljuc).second) {
    // The message quotes at most 64 bytes of a key that may be 1024 long.
    c.greska = "bad key \"" + kljuc.substr(0, 64) + "\"";
    return false;
  }
  return true;
}
}  // namespace

bool PlayerPrefsData::KljucRegistra(const std::string& key) {
  // "LISTA12" belongs to the registry; bare "LISTA" and "LISTA1a" do not.
  if (key.size() <= 5 || key.compare(0, 5, "LISTA") != 0) return false;
  for (size_t i = 5; i < key.size(); ++i)
    if (key[i] < '0' || key[i] > '9') return false;
  return true;
}

std::vector<std::uint8_t> PlayerPrefsData::Encode() const {
  Pisac p;
  p.b.insert(p.b.end(), kZnak, kZnak + sizeof kZnak);
  p.U16(kVerzija);
  p.Tekst(DeviceID);
  p.Tekst(vremeFajla);
  p.I32(lvl_igraca);
  p.I32(brojKoina);
  p.I32(brojDijamanata);
  // The lists are the truth; the counts are only their lengths.
  size_t ns = std::min(kljuceviString.size(), vrednostiString.size());
  // If keys and values differ in number the shorter list decides: 3 keys with 2 values write 2
  // entries.
  p.U32(static_cast<std::uint32_t>(ns));
  for (size_t i = 0; i < ns; ++i) {
    p.Tekst(kljuceviString[i]);
    p.Tekst(vrednostiString[i]);
  }
  size_t ni = std::min(kljuceviInt.size(), vrednostiInt.size());
  p.U32(static_cast<std::uint32_t>(ni));
  for (size_t i = 0; i < ni; ++i) {
    p.Tekst(kljuceviInt[i]);
    p.I32(vrednostiInt[i]);
  }
  size_t nf = std::min(kljuceviFloat.size(), vrednostiFloat.size());
  p.U32(static_cast<std::uint32_t>(nf));
  for (size_t i = 0; i < nf; ++i) {
    p.Tekst(kljuceviFloat[i]);
    p.F32(vrednostiFloat[i]);
  }
  return std::move(p.b);
}

std::optional<PlayerPrefsData> PlayerPrefsData::Decode(std::span<const std::uint8_t> bytes, std::string* greska) {
  auto odbij = [&](const std::string& zasto) -> std::optional<PlayerPrefsData> {
    if (greska) *greska = zasto;
    return std::nullopt;
  };
  if (bytes.size() > kNajveciZapis) return odbij("larger than a save record can be");
  Citac c(bytes);
  if (!c.Znak()) return odbij(c.greska);
  std::uint16_t v = c.U16("version");
  // A version cut short reads as 0; the ok() test leaves that case to the truncation message
  // returned further down.
  if (c.ok() && v != kVerzija) return odbij("version " + std::to_string(v) + " is not one this game reads");

  PlayerPrefsData d;
  d.DeviceID = c.Tekst(kNajduziKljuc, "device name");
  d.vremeFajla = c.Tekst(kNajduziKljuc, "save time");
  d.lvl_igraca = c.I32("level");
  d.brojKoina = c.I32("coins");
  d.brojDijamanata = c.I32("diamonds");

  std::unordered_set<std::string> vidjeni;
  std::string k;
  // A key takes at least 5 bytes (length, one byte); a text value 4, an int or float 4.
  size_t ns = Broj(c, 9, "text count");
  for (size_t i = 0; i < ns && c.ok(); ++i) {
    if (!Kljuc(c, vidjeni, k)) break;
    std::string val = c.Tekst(kNajduziTekst, "text value");
    if (!c.ok()) break;
    // Key and value join their lists only after both were read, so the lists stay equally long.
    // The move leaves k unspecified, but Kljuc assigns it again before its next use.
    d.kljuceviString.push_back(std::move(k));
    d.vrednostiString.push_back(std::move(val));
  }
  size_t ni = Broj(c, 9, "int count");
  for (size_t i = 0; i < ni && c.ok(); ++i) {
    if (!Kljuc(c, vidjeni, k)) break;
    int val = c.I32("int value");
    if (!c.ok()) break;
    d.kljuceviInt.push_back(std::move(k));
    d.vrednostiInt.push_back(val);
  }
  size_t nf = Broj(c, 9, "float count");
  for (size_t i = 0; i < nf && c.ok(); ++i) {
    if (!Kljuc(c, vidjeni, k)) break;
    float val = c.F32("float value");
    if (!c.ok()) break;
    d.kljuceviFloat.push_back(std::move(k));
    d.vrednostiFloat.push_back(val);
  }
  // Errors from the header fields, the counts and the entries all end up here. A failed count came
  // back as 0, so the loops after it did not run.
  if (!c.ok()) return odbij(c.greska);
  if (c.ostalo() != 0) return odbij(std::to_string(c.ostalo()) + " bytes after the record");
  d.brojStringova = static_cast<int>(ns);
  d.brojIntova = static_cast<int>(ni);
  d.brojFloatova = static_cast<int>(nf);
  return d;
}
