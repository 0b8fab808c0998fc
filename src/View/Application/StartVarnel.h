#pragma once

/// Registers the app's scenes with the current engine and loads the intro. The app runs from the next frame on, until
/// the engine ends.
void StartVarnel();
