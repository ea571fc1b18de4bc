// The GUI test program is built from the GUI test folders only; this brings in the
// data-layer fixture, so that dialog tests run on real firm files like the model's.
#include "model/ModelTest.cpp"
