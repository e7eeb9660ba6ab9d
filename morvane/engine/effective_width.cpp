#include "morvane/engine/engine.h"

namespace morvane {

// Placeholder: filled by the effective-width/stress/stability/deflection work.
void DesignEngine::youxiaokuandu_code1(double& /*s1*/, double& /*s2*/, float& /*hb*/, std::int16_t /*choisenum*/) {}

}  // namespace morvane
