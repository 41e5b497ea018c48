// Tests of the kreisbild picture code on the recording canvas.
#include <gtest/gtest.h>
