#include "morvane/engine/engine.h"

namespace morvane {

// Placeholder: filled by the effective-width/stress/stability/deflection work.
void DesignEngine::stability_code2(float& /*qx*/, float& /*qy*/, float& /*Q*/, std::int16_t& /*latiaonum*/) {}

}  // namespace morvane
