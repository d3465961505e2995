#pragma once

// The factor by which pixel sizes grow on high-density screens: 3 when the
// primary screen's logical DPI is above 248, 2 when above 148, else 1 (also
// before the GUI application or a screen exists). QUORVANE_PIXEL_SCALE=1, 2
// or 3 in the environment overrides the screen.
double pixelScaleFactor();

// A size in pixels grown by the pixel scale factor, the fraction dropped.
int scaledPixels(int size);


// "@2x" when the pixel scale factor is not 1, else the empty text: the suffix
// of the double-size images in the resources.
const char *pixelScaleSuffix();
