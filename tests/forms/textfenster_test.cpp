// Tests of the textfenster window code (offscreen platform).
#include <gtest/gtest.h>
