/*
 * Fetches the store's version number and compares it with the installed one. Starting a check
 * replaces a running one; the routine takes the document from a file or over HTTP, and both ways
 * end in the same parser, which stores the number and then the verdict. A failed read or a
 * document that does not parse returns before that, so the values of the last success stay.
 */
#include "mainscene/ForcedUpdateHelper.h"

#include <chrono>

#include "core/Konstante.h"
#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Resources.h"
#include "engine/formats/Http.h"
#include "engine/formats/JsonFormat.h"
#include "platform/Settings.h"

using engine::Log;

JSON_FIELDS(ForcedUpdateHelper::JsonKlasa, app_version_goole_play, app_version_ios)

namespace {
const bool kReset = engine::ProcessState::Register([] { ForcedUpdateHelper::verzijaIgreIzJsona = -1; });

// The document holds two numbers; anything much bigger is not it.
constexpr size_t kNajvisePodataka = size_t{64} * 1024;
}  // namespace

void ForcedUpdateHelper::Awake() {
  // An address already set on the component wins over the settings.
  if (jsonLink.empty()) jsonLink = platform::Settings::Current().versionDocumentUrl;
}

void ForcedUpdateHelper::InitializeUpdateCheck() {
  StopCoroutine("GetAppVersion");
  // Stopping the routine does not end its download, since this member still owns the request; it
  // has to be cancelled separately.
  if (zahtev_) zahtev_->Cancel();
  provera = StartCoroutine("GetAppVersion", GetAppVersion());
}

bool ForcedUpdateHelper::CheckUpdateRequired() {
  // A negative number on either side means unknown and gives false. Installed 41 with store 42
  // gives true, 42 with 42 false.
  return verzijaIgreIzJsona >= 0 && Konstante::trenutnaVerzijaIgre >= 0 &&
         Konstante::trenutnaVerzijaIgre < verzijaIgreIzJsona;
}

void ForcedUpdateHelper::ParseGooglePlayVersion(const std::string& jsonString) {
  JsonKlasa dokument;
  engine::JsonReadResult procitano = engine::FromJson(std::string_view(jsonString), dokument);
  if (procitano.error) {
    Log::Error("************************************* ERROR: the version document is not a JSON object: " +
               procitano.error->reason);
    return;
  }
  // A key of the wrong type (text, a fraction, a number beyond int) keeps -1.
  for (const auto& kljuc : procitano.wrongTypes) Log::Warning("the version document's " + kljuc + " is not a version");
  // Stored before the check below, which compares this static and not the document.
  verzijaIgreIzJsona = dokument.app_version_goole_play;
  Log::Debug("---> Verzija igre iz Jsona: " + std::to_string(verzijaIgreIzJsona));
  Konstante::imaUpdate = CheckUpdateRequired();
}

engine::Routine ForcedUpdateHelper::GetAppVersion() {
  co_await engine::WaitForSeconds{0.1f};
  // The driver may name a local file in place of the web address.
  const auto& fajl = platform::Settings::Current().versionDocumentFile;
  if (!fajl.empty()) {
    auto bajtovi = engine::Resources::ReadFile(fajl);
    // A local file obeys the same limit of 65536 bytes as the download.
    if (!bajtovi || bajtovi->size() > kNajvisePodataka) {
      Log::Error("************************************* ERROR: cannot read " + fajl.string());
      co_return;
    }
    ParseGooglePlayVersion(std::string(bajtovi->begin(), bajtovi->end()));
    co_return;
  }

  engine::HttpOptions opcije;
  // Seconds to whole milliseconds: 2.5 becomes 2500.
  opcije.timeout = std::chrono::milliseconds(static_cast<long long>(vremeCekanja * 1000));
  opcije.maxBytes = kNajvisePodataka;
  zahtev_ = engine::Http::Get(jsonLink, {}, opcije);
  // The local copy keeps the request alive once the member is reset; the reset leaves a later
  // start no finished request to cancel.
  auto zahtev = zahtev_;
  while (!zahtev->done()) co_await engine::WaitForNextFrame{};
  zahtev_.reset();
  if (!zahtev->ok()) {
    // A request can complete without a failure and still not be ok; then the status is logged,
    // such as HTTP 404.
    std::string greska = zahtev->failure() != engine::HttpFailure::None ? zahtev->error()
                                                                         : "HTTP " + std::to_string(zahtev->status());
    Log::Error("************************************* ERROR: " + greska);
    co_return;
  }
  ParseGooglePlayVersion(zahtev->text());
}

ENGINE_CLASS(ForcedUpdateHelper, engine::Component)
    .Field(ENGINE_FIELD(ForcedUpdateHelper, jsonLink))
    .Field(ENGINE_FIELD(ForcedUpdateHelper, vremeCekanja))
    .Method(ENGINE_METHOD(ForcedUpdateHelper, InitializeUpdateCheck))
    .Static("verzijaIgreIzJsona", &ForcedUpdateHelper::verzijaIgreIzJsona);
