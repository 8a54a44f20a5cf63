#pragma once
// The bedroom's native-ad button.
// STAND-IN, until the button itself lands: only its position kinds exist;
// the sleep countdown and the shop move the button through
// Konstante::prilagodiPozicijuNativeBtnSpavaca with one of them.
class NativeButtonSpavaca {
 public:
  enum class PozicijaNativeBtnSpavaca { Top = 0, Middle = 1, Bottom = 2 };
};
