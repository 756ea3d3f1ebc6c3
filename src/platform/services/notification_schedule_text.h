#pragma once
// The text the notification stand-in keeps its schedule in, one notification a line:
//   id, due (clock ticks since 1970), repeat seconds, accent RRGGBBAA, sound, vibration,
//   lights (1 or 0), title, text
// separated by tabs, with tabs, line ends and backslashes in the texts escaped.
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/local_notifications.h"

namespace vexo {

std::string notificationScheduleText(const std::vector<LocalNotification>& pending);

// The notifications of `text` ordered by id. A line that does not read whole, or repeats an
// id, is left out with a log line naming `source` and the line's number.
std::vector<LocalNotification> readNotificationSchedule(std::string_view text, std::string_view source);

} // namespace vexo
