#include "morvane/engine/engine.h"

namespace morvane {

// Placeholder: filled by the effective-width/stress/stability/deflection work.
void DesignEngine::slenderness_deflection() {}

}  // namespace morvane
