// One QApplication on the offscreen platform for the whole test program; a
// test that needs widgets derives its fixture from QtTest.
#pragma once

#include <gtest/gtest.h>

void EnsureQtApplication();

class QtTest : public ::testing::Test {
protected:
  QtTest() { EnsureQtApplication(); }
};
