/*
 * Gives the three tour fixtures their variants, once for the tests of all tours. A variant's name
 * ends the test's name, so it must be unique within its fixture.
 */
#include "Support/App/Tour.h"

INSTANTIATE_TEST_SUITE_P(Screens, Tour, testing::ValuesIn(Tour::variants()),
                         [](const auto& variant) { return variant.param.name; });

INSTANTIATE_TEST_SUITE_P(Screens, NewShapeTour, testing::ValuesIn(NewShapeTour::variants()),
                         [](const auto& variant) { return variant.param.name; });

INSTANTIATE_TEST_SUITE_P(Screens, NamesTour, testing::ValuesIn(NamesTour::variants()),
                         [](const auto& variant) { return variant.param.name; });
