// Tests of the bedienfeld window code (offscreen platform).
#include <gtest/gtest.h>
