/*
 * Fills in the request held by the builder, one value per call, and returns the builder so calls
 * can be chained. Values are stored as given, without checks.
 */
#include "platform/services/mobile_ads_request.h"

namespace vexo::mobileads {

AdRequest::Builder& AdRequest::Builder::addTestDevice(std::string deviceId) {
    // Appended even when already present, as keywords are; only extras are matched against earlier
    // entries.
    m_request.m_testDevices.push_back(std::move(deviceId));
    return *this;
}

AdRequest::Builder& AdRequest::Builder::addKeyword(std::string keyword) {
    m_request.m_keywords.push_back(std::move(keyword));
    return *this;
}

AdRequest::Builder& AdRequest::Builder::setGender(Gender gender) {
    // A later call replaces the value, as with the birthday and the child-directed tag.
    m_request.m_gender = gender;
    return *this;
}

AdRequest::Builder& AdRequest::Builder::setBirthday(BirthDate date) {
    m_request.m_birthday = date;
    return *this;
}

AdRequest::Builder& AdRequest::Builder::tagForChildDirectedTreatment(bool childDirected) {
    m_request.m_childDirected = childDirected;
    return *this;
}

AdRequest::Builder& AdRequest::Builder::addExtra(std::string key, std::string value) {
    // A key given twice keeps its latest value, in its first place.
    for (auto& [k, v] : m_request.m_extras)
        if (k == key) {
            // Adding a=1, b=2, a=3 leaves a=3, b=2.
            v = std::move(value);
            return *this;
        }
    m_request.m_extras.emplace_back(std::move(key), std::move(value));
    return *this;
}

} // namespace vexo::mobileads
