/*
 * Only registers the class; the work is done in xmlParserManikir.
 */
#include "core/xmlParserPranjeZuba.h"

#include "engine/core/ClassRegistry.h"

ENGINE_CLASS(xmlParserPranjeZuba, xmlParserManikir);
