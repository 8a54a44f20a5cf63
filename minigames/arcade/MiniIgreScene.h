#pragma once
// The mini-game scenes by build index (4 to 9): their analytics names, the
// interstitial place the hub names them by, the rewarded-video events and
// the object and message that the video's payout goes to. An index outside
// 4 to 9 gives empty names.
#include <string>

class MiniIgreScene {
 public:
  static constexpr int kPrva = 4;
  static constexpr int kPoslednja = 9;
  static constexpr int kTapTheColor = 8;

  static bool JeMiniIgra(int buildIndex) { return buildIndex >= kPrva && buildIndex <= kPoslednja; }
  static std::string UlazniDogadjaj(int buildIndex);  // "roradavivor_ulaz"
  static std::string KrajnjiDogadjaj(int buildIndex); // "roradavivor_endgame"
  static std::string ImeReklame(int buildIndex);      // "Rorad_Avivor"
  // "rw_Rorad_Avivor_start" / "_done".
  static std::string VideoPocetak(int buildIndex);
  static std::string VideoKraj(int buildIndex);

  // Who is paid for a watched video: object name and message; empty where
  // the game has no handler (tic-tac-toe).
  struct Primalac {
    std::string objekat, poruka;
  };
  static Primalac PrimalacVidea(int buildIndex);
};
