#pragma once
// The bedroom's native-ad button. Only its position kinds exist so far:
// the sleep countdown and the shop move the button through
// Konstante::prilagodiPozicijuNativeBtnSpavaca with one of them.
class NativeButtonSpavaca {
 public:
  enum class PozicijaNativeBtnSpavaca { Top = 0, Middle = 1, Bottom = 2 };
};
