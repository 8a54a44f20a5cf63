#pragma once
// A player who has seen the intro, as scripted launches take one to be (the
// driver's --returning, the roads' default): the keys the intro leaves
// behind, where a launch has not written them itself, and a first scene
// that starts past the maker's logo, so that the main scene comes as soon
// as it did before the first scene had its intro.
class IgracKojiSeVraca {
 public:
  static void Pripremi();
};
