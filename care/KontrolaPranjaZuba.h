#pragma once
// The teeth-brushing scene's controller. What other scenes read of it: whether
// her teeth are still dirty there (the cat's idles pick their reaction by it).
class KontrolaPranjaZuba {
 public:
  static inline bool prljaviSuMuZubi = false;
};
