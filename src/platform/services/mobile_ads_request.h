/*
 * Splits reading a request from filling it in: AdRequest offers only const accessors, and its
 * nested Builder, which as a member may reach the private fields, does the writing.
 */
#pragma once
// The mobile-ads ad request and its builder. The stand-in serves every request alike; the
// request only carries what the game asks for.
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vexo::mobileads {

enum class Gender { Unknown, Male, Female };

// Plain numbers, with no check that they form a real date.
struct BirthDate {
    int year = 0;
    int month = 0;
    int day = 0;
    bool operator==(const BirthDate&) const = default;
};

class AdRequest {
public:
    // The emulator's test device marker.
    static constexpr const char* kTestDeviceSimulator = "SIMULATOR";

    // Only declared here, because it holds an AdRequest by value and so needs the finished class.
    class Builder;

    // The lists come back by reference and must not be used after the request is gone.
    const std::vector<std::string>& testDevices() const { return m_testDevices; }
    const std::vector<std::string>& keywords() const { return m_keywords; }
    Gender gender() const { return m_gender; }
    std::optional<BirthDate> birthday() const { return m_birthday; }
    std::optional<bool> childDirected() const { return m_childDirected; }
    const std::vector<std::pair<std::string, std::string>>& extras() const { return m_extras; }

private:
    std::vector<std::string> m_testDevices;
    std::vector<std::string> m_keywords;
    Gender m_gender = Gender::Unknown;
    std::optional<BirthDate> m_birthday;
    // Empty means the game never said, which is different from false.
    std::optional<bool> m_childDirected;
    // A vector keeps the keys in the order they were first added; addExtra() keeps them unique.
    std::vector<std::pair<std::string, std::string>> m_extras;
};

class AdRequest::Builder {
public:
    Builder& addTestDevice(std::string deviceId);
    Builder& addKeyword(std::string keyword);
    Builder& setGender(Gender gender);
    Builder& setBirthday(BirthDate date);
    Builder& tagForChildDirectedTreatment(bool childDirected);
    Builder& addExtra(std::string key, std::string value);
    // Returns a copy, so the builder can be changed and built again without touching requests
    // already handed out.
    AdRequest build() const { return m_request; }

private:
    AdRequest m_request;
};

} // namespace vexo::mobileads
