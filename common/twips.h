// Window geometry and pictures are measured in twips (1/1440 inch). At the 96 pixels per inch of
// device-independent pixels, 15 twips make one pixel. Both the windows and the plain-C++ writers
// (an RTF picture states its size in twips) convert through here.
#pragma once

namespace common {

constexpr int kTwipsPerPixel = 15;

constexpr int pixels(int twips) { return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel; }
constexpr int pixelsToTwips(int px) { return px * kTwipsPerPixel; }

}  // namespace common
