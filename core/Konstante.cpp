/*
 * Sets the shared fields to their defaults, tracks open dialogs by name and shows the fields to
 * the driver. The field list is expanded once for the assignments and once for the registration,
 * so both cover the same fields.
 */
#include "core/Konstante.h"

#include <algorithm>

#include "engine/base/ProcessState.h"
#include "engine/core/ClassRegistry.h"
#include "engine/values/Text.h"

void Konstante::ActivateDialog(const std::string& dialog) {
  activeDialogs.push_back(dialog);
  dialogActive = true;
}

void Konstante::DeactivateDialog(const std::string& dialog) {
  // Activating a name twice leaves two entries, and one call here removes both.
  std::erase_if(activeDialogs, [&](const std::string& d) { return engine::Text::EqualsIgnoreCase(d, dialog); });
  if (activeDialogs.empty()) dialogActive = false;
}

void Konstante::ResetToDefaults() {
// The variadic part lets a default contain commas, as in a braced list.
#define KONSTANTA(T, name, ...) name = __VA_ARGS__;
#include "core/KonstanteFields.inc"
}

namespace {
// Runs during static initialisation.
const bool kDefaults = [] {
  Konstante::ResetToDefaults();
  return engine::ProcessState::Register(&Konstante::ResetToDefaults);
}();

// The driver reads the fields it has a codec for; events and the shared
// event holders are left out.
template <class T>
void ReadableByTheDriver(engine::ClassBuilder<Konstante>& statics, const char* name, T* field) {
  // Types without a codec are skipped at compile time.
  if constexpr (engine::HasFieldCodec<T>) statics.Static(name, field);
}

const bool kRegistered = [] {
  engine::ClassBuilder<Konstante> statics("Konstante");
#define KONSTANTA(T, name, ...) ReadableByTheDriver(statics, #name, &Konstante::name);
#include "core/KonstanteFields.inc"
  return true;
}();
}  // namespace
