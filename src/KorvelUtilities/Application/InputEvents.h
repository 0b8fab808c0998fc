#pragma once

#include "Platform/Scene/Input.h"
#include "Platform/Streams/Observable.h"

namespace KorvelUtilities::Application {

class InputEvents {
public:
    static Platform::Observable<Platform::Unit> ObserveKeyDown(Platform::Key key);
};

class AndroidInput {
public:
    /// A device's back button arrives as the Escape key.
    static Platform::Observable<Platform::Unit> backButtonTapped() {
        return InputEvents::ObserveKeyDown(Platform::Key::Escape);
    }
};

} // namespace KorvelUtilities::Application
