#pragma once

#include <gtest/gtest.h>

#include <string>

// Test names from a case struct's `name` member (blanks become underscores).
struct FallName {
    template <class Fall>
    std::string operator()(const ::testing::TestParamInfo<Fall>& fall) const {
        std::string name = fall.param.name;
        for (char& zeichen : name) {
            if (!std::isalnum(static_cast<unsigned char>(zeichen))) {
                zeichen = '_';
            }
        }
        return name;
    }
};
