#pragma once

#include <gtest/gtest.h>

#include <string>

#include "plndaten/operationen/umverteiler.h"

// Test names for cases run once per engine.
inline std::string maschinenName(const ::testing::TestParamInfo<Maschine>& fall) {
    return fall.param == Maschine::Referenz ? "referenz" : "schnell";
}
