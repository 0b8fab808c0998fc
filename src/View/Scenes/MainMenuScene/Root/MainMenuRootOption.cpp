/*
 * Gives the text for a root menu option, with one case for each enumerator.
 */
#include "View/Scenes/MainMenuScene/Root/MainMenuRootOption.h"

#include "KorvelUtilities/Base/Types/CaseShouldNotOccurException.h"
#include "Texts/Texts.h"

std::string Texts::UI::MainMenu::ButtonTitle(MainMenuRootOption option) {
    // There is no default, so a compiler can warn when a new option lacks a case. A value outside
    // the enumeration falls through to the throw.
    switch (option) {
    case MainMenuRootOption::Resume:
        return Value(resume);
    case MainMenuRootOption::Play:
        return Value(play);
    case MainMenuRootOption::Profile:
        return Value(profile);
    case MainMenuRootOption::Options:
        return Value(options);
    case MainMenuRootOption::MoreGames:
        return Value(moreGames);
    case MainMenuRootOption::Quit:
        return Value(quit);
    }
    throw KorvelUtilities::Base::CaseShouldNotOccurException();
}
