#include "Support/App/Tour.h"

TEST_P(Tour, Intro) {
    app.Launch();
    app.RunFor(1.5);
    Shoot("intro");
}
