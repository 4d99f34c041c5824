#pragma once

#include "tests/support/biblia_ficticia.h"

#include <gtest/gtest.h>

// A test suite that writes and loads the made-up full-size translation once for all of
// its tests.
class SuiteBibliaFicticia : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ficticia_ = new BibliaFicticia;
        biblia_ = &ficticia_->biblia();
    }
    static void TearDownTestSuite() {
        biblia_ = nullptr;
        delete ficticia_;
        ficticia_ = nullptr;
    }

    static inline BibliaFicticia* ficticia_ = nullptr;
    static inline const Biblia* biblia_ = nullptr;
};
