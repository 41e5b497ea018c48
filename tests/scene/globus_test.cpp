// Tests of the globus picture code on the recording canvas.
#include <gtest/gtest.h>
