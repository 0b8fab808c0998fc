/*
 * Photographs the intro after 4.5 seconds of app time.
 */
#include "Support/App/Tour.h"

TEST_P(Tour, Intro) {
    app.Launch();
    app.RunFor(4.5);
    Shoot("intro");
}
