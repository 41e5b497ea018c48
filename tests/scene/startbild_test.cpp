// Tests of the startbild picture code on the recording canvas.
#include <gtest/gtest.h>
