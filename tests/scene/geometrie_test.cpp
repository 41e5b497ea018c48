// Tests of the geometrie picture code on the recording canvas.
#include <gtest/gtest.h>
