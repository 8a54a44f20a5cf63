#pragma once
// The teeth-brushing scene's text (index 68), filled once like
// xmlParserManikir; every slot of its list is meant to be set.
#include "core/xmlParserManikir.h"

class xmlParserPranjeZuba : public xmlParserManikir {
 public:
  xmlParserPranjeZuba() : xmlParserManikir({68}, true) {}
};
