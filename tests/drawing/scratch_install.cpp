/*
 * Installs the effect correction during static initialization, through the comma expression's side
 * effect.
 */
#include "rig/effect9/effect9.h"
static const bool installed = (effect9::InstallEffectCorrection(), true);
