import QtQuick
import Brevant.Kit

// A rectangle filled with a linear gradient from startColor to endColor at `angle` degrees
// (counter-clockwise, 0 pointing right; 270, the default, runs from top to bottom), its
// rounded corners smoothed over one pixel.
SoftRoundedRect {
    feather: 1
}
