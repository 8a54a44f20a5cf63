/*
 * Registers the label component; its text numbers stand in the header.
 */
#include "minigames/board/XMLMiniTapTheColor.h"

#include "engine/core/ClassRegistry.h"

ENGINE_CLASS(XMLMiniTapTheColor, xmlParserManikir);
