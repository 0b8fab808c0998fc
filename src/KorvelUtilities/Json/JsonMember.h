#pragma once

namespace KorvelUtilities::Json {

/// A record takes part in JSON by listing its members once, in written order. That needs no include:
///
///     static void JsonMembers(auto& self, auto& member) {
///         member("game_id", self.gameId, JsonMember::Required);
///         member("score", self.score);
///     }
///
/// On reading, unknown members are ignored and absent ones keep their initial values. A record may also have
/// `void OnJsonRead()`, called once its members are read, to complete it or to refuse it by throwing.
enum class JsonMember {
    Plain,
    /// Reading fails when the member is absent or null.
    Required,
    /// As `Required`, and a text that names the record: when the record is an entry that is left out, this member
    /// still says which one it was, if it reads.
    Id,
    /// Null reads as absent, both as the member and as an entry of its list or map.
    SkipNulls,
    /// As `SkipNulls`, and an entry of the list or map that does not read is left out: for a list of separate records,
    /// of which one bad one should cost no more than itself. What a reading left out is logged once, with no entry's
    /// text. A list that replaces what its reader holds is read with `DroppedEntries` in this form's place, to tell
    /// which entries went.
    DropsBadEntries,
    /// An empty list or map is written as null.
    NullWhenEmpty,
    /// An enumeration is written as its number, not its name.
    AsNumber,
};

} // namespace KorvelUtilities::Json
