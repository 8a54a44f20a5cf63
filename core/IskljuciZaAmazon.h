#pragma once
// Switches kept from the store builds. This build is not the other store's:
// objects meant only for it switch themselves off, and the two that would
// hide objects in that build do nothing here.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class IskljuciAkoNijeAmazon : public engine::Component {
 public:
  void OnEnable() override { gameObject().SetActive(false); }
};

class IskljuciZaAmazon : public engine::Component {};

class IskljuciZaAmazonSaUslovom : public engine::Component {
 public:
  engine::Ref<engine::GameObject> testObjekat;  // kept for the scenes; not read here
};
