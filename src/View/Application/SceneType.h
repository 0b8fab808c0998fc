#pragma once

#include "KorvelUtilities/SceneKit/ISceneTransitionAnimator.h"

/// One of the app's three scenes.
class SceneType : public KorvelUtilities::SceneKit::IEngineScene {
public:
    static const SceneType intro;
    static const SceneType mainMenu;
    static const SceneType game;

    /// What the engine announces when the scene has loaded.
    std::string name() const { return name_; }
    std::string path() const override { return "Assets/Scenes/" + name(); }

private:
    explicit SceneType(const char* name) : name_(name) {}

    const char* name_;
};

inline const SceneType SceneType::intro{"intro"};
inline const SceneType SceneType::mainMenu{"mainMenu"};
inline const SceneType SceneType::game{"game"};
