/*
 * Turns titles into card ids and finds cards by id, through one id-to-index map per kind of card,
 * built at the first lookup.
 */
#include "GameModel/Domain/Library/Library.h"

#include <algorithm>
#include <unordered_map>

namespace {

template <class Model>
auto IndexesById(std::span<const Model> models) {
    std::unordered_map<CardId<Model>, std::size_t> indexes;
    for (std::size_t index = 0; index < models.size(); ++index) {
        // `emplace` keeps the first entry, so of two models with one id the later could not be
        // found.
        indexes.emplace(models[index].id, index);
    }
    return indexes;
}

} // namespace

namespace Library {

std::string StringId(std::string_view prefix, std::string_view title) {
    std::string words(title);
    // Only the title is changed: "Art_" and "Old Sea" give "Art_Old_Sea".
    std::ranges::replace(words, ' ', '_');
    return std::string(prefix) + words;
}

std::size_t ArtCard::IndexOf(const ArtCardId& id) {
    // `all()` here means `ArtCard::all()`. Building the map just once relies on that table never
    // changing.
    static const auto indexes = IndexesById(all());
    return indexes.at(id);
}

const ArtCardModel& ArtCard::WithId(const ArtCardId& id) {
    return all()[IndexOf(id)];
}

std::size_t ScoringCard::IndexOf(const ScoringCardId& id) {
    static const auto indexes = IndexesById(all());
    return indexes.at(id);
}

const ScoringCardModel& ScoringCard::WithId(const ScoringCardId& id) {
    return all()[IndexOf(id)];
}

} // namespace Library
