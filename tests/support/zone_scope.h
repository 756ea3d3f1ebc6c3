#pragma once
// Sets the TZ environment variable for a scope (tests of local time in another zone) and
// puts the old value back after it.
#include <cstdlib>
#include <ctime>
#include <string>

namespace vexo::test {

class ZoneScope {
public:
    explicit ZoneScope(const char* zone) {
        if (const char* old = std::getenv("TZ")) {
            m_old = old;
            m_hadOld = true;
        }
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ZoneScope() {
        if (m_hadOld)
            setenv("TZ", m_old.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    ZoneScope(const ZoneScope&) = delete;
    ZoneScope& operator=(const ZoneScope&) = delete;

private:
    std::string m_old;
    bool m_hadOld = false;
};

} // namespace vexo::test
