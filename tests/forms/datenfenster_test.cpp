// Tests of the datenfenster window code (offscreen platform).
#include <gtest/gtest.h>
