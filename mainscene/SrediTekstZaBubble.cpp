#include "mainscene/SrediTekstZaBubble.h"

#include "core/Lokalizacija.h"
#include "core/WrapText.h"
#include "engine/base/Log.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/gfx/TextMesh.h"
#include "engine/text/Shaping.h"

void SrediTekstZaBubble::Sredi() {
  auto* mesh = gameObject().GetComponent<engine::TextMesh>();
  if (!mesh) return;
  Lokalizacija::Citac citac(Lokalizacija::kFolderInterfejs, Lokalizacija::TrenutniJezik());
  Lokalizacija::Nadjen nadjen = citac.Nadji(brojUXml);
  // Broken into lines in reading order, then each line shaped: Arabic
  // shaped first would put the caption's last word on its first line.
  std::string tekst = nadjen.tekst;
  if (wrap) {
    tekst = wrap->SrediDuzinuTekstaCustom(tekst, kDuzinaReda);
  } else {
    engine::Log::Error(gameObject().Path() + ": SrediTekstZaBubble has no WrapText");
  }
  mesh->text = nadjen.arapski ? engine::Shaping::RightToLeft(tekst) : tekst;
}

ENGINE_CLASS(SrediTekstZaBubble, engine::Component)
    .Field(ENGINE_FIELD(SrediTekstZaBubble, brojUXml))
    .Field(ENGINE_FIELD(SrediTekstZaBubble, wrap))
    .Method(ENGINE_METHOD(SrediTekstZaBubble, Sredi));
