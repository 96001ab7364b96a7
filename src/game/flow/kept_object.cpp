/*
 * Keeps the object alive across scene changes from the moment it is created.
 */
#include "game/flow/kept_object.h"

#include "engine/scene/scene.h"

REGISTER_COMPONENT(KeptObject);

void KeptObject::OnCreate() { Scene::KeepAcrossScenes(object()); }
