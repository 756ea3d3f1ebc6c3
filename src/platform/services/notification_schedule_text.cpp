/*
 * Converts the notification list to text and back, one notification per line with tabs between the
 * fields. The writer escapes title and text so that a tab or line break in them cannot be taken
 * for a separator, and the reader undoes this after splitting. The parsing helpers return nullopt
 * on malformed input, which makes notificationFrom refuse the whole line; readNotificationSchedule
 * then warns and goes on with the next. Writer and reader must agree on the order and number of
 * fields.
 */
#include "platform/services/notification_schedule_text.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "platform/base/log.h"
#include "platform/base/text_number.h"

namespace vexo {

namespace {

// The leading # makes the reader skip this line as a comment.
constexpr std::string_view kHeader = "# vexo notifications 1";
// In order: id, due, repeat, accent, sound, vibration, lights, title, text.
constexpr size_t kFields = 9;

std::string escaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        // The backslash is escaped too; otherwise a backslash followed by n in a title would come
        // back as a line break.
        case '\\': out += "\\\\"; break;
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        default: out += c;
        }
    }
    return out;
}

std::optional<std::string> unescaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        // A lone backslash at the end has nothing to escape, so the text is refused.
        if (++i == text.size())
            return std::nullopt;
        switch (text[i]) {
        case '\\': out += '\\'; break;
        case 't': out += '\t'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        default: return std::nullopt;
        }
    }
    return out;
}

// Two hex digits a channel, high half first: 255, 128, 0, 255 gives FF8000FF.
std::string colourText(NotificationStyle::Colour c) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    for (const uint8_t channel : {c.r, c.g, c.b, c.a}) {
        out += kDigits[channel >> 4];
        out += kDigits[channel & 0xF];
    }
    return out;
}

std::optional<NotificationStyle::Colour> colourFrom(std::string_view text) {
    if (text.size() != 8)
        return std::nullopt;
    uint8_t channels[4];
    for (size_t i = 0; i < 4; ++i) {
        const char* first = text.data() + 2 * i;
        const auto [end, ec] = std::from_chars(first, first + 2, channels[i], 16);
        // Both characters must be used up: for "8G" from_chars stops after the 8 without an error,
        // and only the end check refuses it.
        if (ec != std::errc() || end != first + 2)
            return std::nullopt;
    }
    return NotificationStyle::Colour{channels[0], channels[1], channels[2], channels[3]};
}

std::optional<bool> flagFrom(std::string_view text) {
    if (text == "1")
        return true;
    if (text == "0")
        return false;
    return std::nullopt;
}

std::optional<LocalNotification> notificationFrom(std::string_view line) {
    std::vector<std::string_view> fields;
    for (size_t start = 0;;) {
        const size_t tab = line.find('\t', start);
        // Empty fields are kept, so a notification with an empty title still has nine.
        fields.push_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
        if (tab == std::string_view::npos)
            break;
        start = tab + 1;
    }
    if (fields.size() != kFields)
        return std::nullopt;
    const auto id = numberFromText<int>(fields[0]);
    const auto due = numberFromText<WallClock::Duration::rep>(fields[1]);
    const auto repeat = numberFromText<std::chrono::seconds::rep>(fields[2]);
    const auto accent = colourFrom(fields[3]);
    const auto sound = flagFrom(fields[4]);
    const auto vibration = flagFrom(fields[5]);
    const auto lights = flagFrom(fields[6]);
    auto title = unescaped(fields[7]);
    auto text = unescaped(fields[8]);
    // A negative repeat is refused because adding it to the due time would never get past now in
    // LocalNotifications::deliverDue.
    if (!id || !due || !repeat || *repeat < 0 || !accent || !sound || !vibration || !lights || !title || !text)
        return std::nullopt;
    return LocalNotification{*id,
                             std::move(*title),
                             std::move(*text),
                             WallClock::TimePoint(WallClock::Duration(*due)),
                             std::chrono::seconds(*repeat),
                             NotificationStyle{*accent, *sound, *vibration, *lights}};
}

} // namespace

std::string notificationScheduleText(const std::vector<LocalNotification>& pending) {
    std::string out(kHeader);
    out += '\n';
    for (const LocalNotification& n : pending) {
        // The due time is written as a raw count of WallClock::Duration ticks, so changing that
        // type changes what stored files mean.
        out += std::to_string(n.id) + '\t' + std::to_string(n.due.time_since_epoch().count()) + '\t' +
               std::to_string(n.repeat.count()) + '\t' + colourText(n.style.accent) + '\t' +
               (n.style.sound ? "1" : "0") + '\t' + (n.style.vibration ? "1" : "0") + '\t' +
               (n.style.lights ? "1" : "0") + '\t' + escaped(n.title) + '\t' + escaped(n.text) + '\n';
    }
    return out;
}

std::vector<LocalNotification> readNotificationSchedule(std::string_view text, std::string_view source) {
    std::vector<LocalNotification> out;
    int number = 0;
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // Skipped lines count too, so the warning gives the line number an editor shows.
        ++number;
        if (line.empty() || line.starts_with('#'))
            continue;
        std::optional<LocalNotification> n = notificationFrom(line);
        // The first line with an id wins; later ones are dropped to keep one notification per id.
        const bool repeated =
            n && std::any_of(out.begin(), out.end(), [&](const LocalNotification& o) { return o.id == n->id; });
        if (!n || repeated) {
            Debug::logWarning("LocalNotifications :: " + std::string(source) + " line " + std::to_string(number) +
                              (repeated ? " repeats an id" : " is not a notification") + "; left out");
            continue;
        }
        out.push_back(std::move(*n));
    }
    // LocalNotifications::schedule finds its insert position by binary search on the id, and the
    // file may hold any order.
    std::sort(out.begin(), out.end(), [](const LocalNotification& a, const LocalNotification& b) { return a.id < b.id; });
    return out;
}

} // namespace vexo
