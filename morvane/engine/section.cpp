#include "morvane/engine/engine.h"

namespace morvane {

void DesignEngine::jiemiantx_code1(float&, float&, float&, float&, float&, float&, float&, float&, float&, float&) {}
void DesignEngine::jiemiantx_code2(float&, float&, float&, float&, float&, float&, float&) {}
double DesignEngine::imtx0(double, double, double, double) { return 0; }
double DesignEngine::imty0(double, double, double, double) { return 0; }
double DesignEngine::imtxy0(double, double, double, double) { return 0; }
void DesignEngine::sectionPropertyLines() {}

}  // namespace morvane
