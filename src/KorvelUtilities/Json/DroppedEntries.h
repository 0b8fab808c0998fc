#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace KorvelUtilities::Json {

/// The entries that a list or map left out because they did not read, for a reader whose list replaces what it holds:
/// what it held for such an entry is not known to be gone. A record's `JsonMembers` hands one in place of the form:
///
///     member("active_online_games", self.activeOnlineGames, self.droppedGames);
///
/// It is never written.
struct DroppedEntries {
    /// Of the entries whose id could be read: a map's key, or a record's `JsonMember::Id`.
    std::vector<std::string> ids;
    /// Some entry went whose id could not be read, so that any held entry may be among those left out.
    bool hasEntryWithoutId = false;

    bool empty() const { return ids.empty() && !hasEntryWithoutId; }
    bool MayInclude(std::string_view id) const { return hasEntryWithoutId || std::ranges::count(ids, id) > 0; }
};

} // namespace KorvelUtilities::Json
