#pragma once
// Pages of the executable that only the dynamic loader reads, once, before
// main: its table of relocations (0.6 MiB of the game's). They stay
// resident for good unless given back.
namespace engine {

class LoaderPages {
 public:
  // At launch: the whole pages of the program's relocation table leave
  // memory (the file still holds them; nothing reads them again). Answers
  // the bytes given back.
  static long Release();
};

}  // namespace engine
