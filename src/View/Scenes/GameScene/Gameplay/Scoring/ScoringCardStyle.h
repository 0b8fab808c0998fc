#pragma once

/// Chooses the size of a Scoring Card's condition. Only `Expanded` shows the points.
enum class ScoringCardStyle { Small, Normal, Expanded };
