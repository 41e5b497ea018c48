// Tests of the tagesbogen picture code on the recording canvas.
#include <gtest/gtest.h>
