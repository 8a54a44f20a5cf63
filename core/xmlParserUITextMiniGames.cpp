/*
 * Registers the mini-game loader under xmlParserUIText, adding no fields of its own.
 */
#include "core/xmlParserUITextMiniGames.h"

#include "engine/core/ClassRegistry.h"

ENGINE_CLASS(xmlParserUITextMiniGames, xmlParserUIText);
