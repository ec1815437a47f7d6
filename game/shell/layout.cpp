/*
 * Two fixed descriptions; the layout in use starts at 640×480.
 */
#include "game/shell/layout.h"

const Layout layout640 = {640, 480, 140, 0, 500, 480, 0, 100, 0};
const Layout layout800 = {800, 600, 220, 0, 580, 600, 80, 180, 60};
const Layout* layout = &layout640;
