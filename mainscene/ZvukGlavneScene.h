#pragma once
// The sounds the navigator, the bubbles and the cat's driver play, all from
// the scene's sound table (KontrolaZvuka::kontrolaZvuka); each call does
// nothing while the scene has no table.
class ZvukGlavneScene {
 public:
  static void Interfejs(int entry);
  static void Pusti(int entry);
  static void SaKasnjenjem(int entry, float delay);
  // Starts a looping entry unless it already plays.
  static void Loop(int entry);
  static void ZaustaviJedan(int entry);
  static void ZaustaviZaAnimacije();
  static void ZaustaviSve();
  // Stops the table's pending delayed sound.
  static void StopirajKorutinu();
};
