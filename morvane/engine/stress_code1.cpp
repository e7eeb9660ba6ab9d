#include "morvane/engine/engine.h"

namespace morvane {

// Placeholder: filled by the effective-width/stress/stability/deflection work.
void DesignEngine::neilicheck_code1(double& /*mx*/, double& /*my*/) {}

}  // namespace morvane
