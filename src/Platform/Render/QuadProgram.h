#pragma once

#include "Platform/Scene/DrawList.h"

namespace Platform {

/// The shaders for one kind of quad. Each kind has its own, because software rendering pays for every instruction
/// at every pixel.
class QuadProgram {
public:
    enum Attribute : unsigned { Position, Source, Tint };

    enum class Edge {
        Plain,

        /// Pixels that are all but transparent are discarded, as a mask's shape needs.
        Cut,

        /// The outermost pixel of the picture fades out, so that a tilted edge shows no steps.
        Feathered
    };

    /// Throws when the driver refuses the shaders.
    QuadProgram(Quad::Fill fill, Edge edge);
    QuadProgram(const QuadProgram&) = delete;
    QuadProgram& operator=(const QuadProgram&) = delete;
    ~QuadProgram();

    void Use() const;

private:
    unsigned id_;
};

} // namespace Platform
