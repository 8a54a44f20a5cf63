/*
 * Plays one interface sound through ZvukGlavneScene each time the component is enabled.
 */
#include "startup/tutorial/pustiZvukZaBubble.h"

#include "engine/core/ClassRegistry.h"
#include "mainscene/ZvukGlavneScene.h"

void pustiZvukZaBubble::OnEnable() { ZvukGlavneScene::Interfejs(6); }

ENGINE_CLASS(pustiZvukZaBubble, engine::Component);
