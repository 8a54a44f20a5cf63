/*
 * Answers questions about a mini-game scene from one constant table indexed by build index. Each
 * query goes through a range-checked lookup, and the text ones add their suffix or prefix only
 * when an entry was found. Nothing is stored between calls.
 */
#include "minigames/arcade/MiniIgreScene.h"

#include <array>

namespace {
struct Igra {
  const char* ime;       // analytics stem
  const char* reklama;   // ad name
  const char* objekat;   // video handler object
  const char* poruka;    // its message
};
// The order is the build index less kPrva: the fifth row, index 4, belongs to scene 8, which is
// kTapTheColor. A game without a video handler has empty texts and not null, because the fields
// are turned into std::string.
constexpr std::array<Igra, 6> kIgre{{
    {"rezir_eruzid", "Rezir_Eruzid", "MenuFailed", "OdgledaoVideoConncet"},
    {"tictactoe", "Tic_Tac_Toe", "", ""},
    {"duruzedaded", "Duruz_ed_Aded", "Kontrola", "OdgledaoVideoWatchOut"},
    {"zeridorivada", "Zerid_ori_Vada", "EkraniMajmuni", "OdgledaoVideoMajmuni"},
    {"roradavivor", "Rorad_Avivor", "HolderTapTheColor", "OdgledaoTapTheColorVideo"},
    {"drawlines", "Draw_Lines", "SelectLevelManualy", "OdgledaoVideoDrawLines"},
}};

const Igra* Nadji(int i) { return MiniIgreScene::JeMiniIgra(i) ? &kIgre[static_cast<size_t>(i - MiniIgreScene::kPrva)] : nullptr; }
// The suffix is added only to a found entry, so scene 3 gives an empty text and not "_ulaz".
std::string Sa(int i, const char* (*polje)(const Igra&), const std::string& posle) {
  const Igra* g = Nadji(i);
  return g ? polje(*g) + posle : "";
}
}  // namespace

std::string MiniIgreScene::UlazniDogadjaj(int i) { return Sa(i, [](const Igra& g) { return g.ime; }, "_ulaz"); }
std::string MiniIgreScene::KrajnjiDogadjaj(int i) { return Sa(i, [](const Igra& g) { return g.ime; }, "_endgame"); }
std::string MiniIgreScene::ImeReklame(int i) { return Sa(i, [](const Igra& g) { return g.reklama; }, ""); }
std::string MiniIgreScene::VideoPocetak(int i) {
  // The range is tested here too, since the prefix would otherwise turn an empty ad name into
  // "rw__start".
  return JeMiniIgra(i) ? "rw_" + ImeReklame(i) + "_start" : "";
}
std::string MiniIgreScene::VideoKraj(int i) { return JeMiniIgra(i) ? "rw_" + ImeReklame(i) + "_done" : ""; }

MiniIgreScene::Primalac MiniIgreScene::PrimalacVidea(int i) {
  const Igra* g = Nadji(i);
  return g ? Primalac{g->objekat, g->poruka} : Primalac{};
}
