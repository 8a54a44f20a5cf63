#pragma once
// Pages of the executable that only the dynamic loader reads, once, before
// main: its table of relocations (0.6 MiB of the game's). They stay
// resident for good unless given back. So do the pages of code that only
// start-up and loading ran.
namespace engine {

class LoaderPages {
 public:
  // At launch: the whole pages of the program's relocation table leave
  // memory (the file still holds them; nothing reads them again). Answers
  // the bytes given back.
  static long Release();
  // After loading, the pages of the code and read-only data of the program
  // and its libraries go back too: the files hold them, and what runs next
  // faults in again only what it needs, as it would after the system had
  // reclaimed them. Much of that code (registration, building scenes,
  // parsing their files) ran once. Answers the bytes given back.
  static long ReleaseCode();
  // Something was read on first use (a room's furniture, a picture's
  // pixels), on any thread: the code that ran only for it is worth giving
  // back once that is over, as after a scene's load.
  static void NoteLoad();
  // Whether a load was noted since the last call.
  static bool TakeLoads();
};

}  // namespace engine
