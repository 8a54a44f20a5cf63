#pragma once
// The day labels of the daily-reward strip: each day button's third child
// shows interface text 153 with every "1" in it made the day's number, in
// the stored language's font (Arabic shaped for right-to-left). With the
// developer keys Z and X step the stored language forward and back.
#include <string>
#include <tuple>
#include <vector>

#include "core/LokalizovanaScena.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneRecord.h"
#include "engine/gfx/TextMesh.h"

class LokalizujDane : public LokalizovanaScena {
 public:
  static constexpr int kTekstDan = 153;

  struct Texts {
    std::string description;
    engine::Ref<engine::TextMesh> textTransform;
    int xmlIndex = 0;  // not used: every label is text 153
    float textScale = 1;
    static constexpr auto kFields = std::make_tuple(ENGINE_FIELD(Texts, description), ENGINE_FIELD(Texts, textTransform),
                                                    ENGINE_FIELD(Texts, xmlIndex), ENGINE_FIELD(Texts, textScale));
  };

  std::string StandardFont = Lokalizacija::kFontStandard;
  std::string thaiFont = Lokalizacija::kFontThai;
  std::string ParamecFont = Lokalizacija::kFontSpecijalni;
  int brojPom = 0;  // where the development keys are in the language list
  std::vector<Texts> texts;

  LokalizujDane() : LokalizovanaScena(Lokalizacija::kFolderInterfejs, "") {}

  void Awake() override;
  void Update() override;
  void PromeniJezik() override;

  // Text 153 for day `dan` (counted from 1): every "1" becomes its number.
  static std::string OznakaDana(const std::string& tekst, int dan);

 private:
  void SakupiOznake();
};
