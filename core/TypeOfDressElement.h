#pragma once
// The item lists of the level-up screens: what an unlocked item counts as.
enum class TypeOfDressElement {
  KapeKose = 0, Oci = 1, Naocare = 2, Kostimi = 3, Krzna = 4, Outfits = 5,
  KanvasiDnevna = 6, KonzoleDnevna = 7, PodoviDnevna = 8, TepisiDnevna = 9, ZidoviDnevna = 10,
  KuhinjskiElementi = 11, Frizideri = 12, ProzoriKuhinja = 13, Stoljnjaci = 14, ZidoviKuhinja = 15,
  Lavaboi = 16, Kade = 17, PodoviKupatilo = 18, TepisiKupatilo = 19, ZidoviKupatilo = 20,
  Lampe = 21, Kreveti = 22, ZidoviSpavaca = 23, Posteljine = 24, SlikeSpavaca = 25,
  ColoringBooks = 26, GameStones = 27, Hrana = 28, Maske = 29
};
