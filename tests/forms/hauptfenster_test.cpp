// Tests of the hauptfenster window code (offscreen platform).
#include <gtest/gtest.h>
