#pragma once
// Read-only game resources: the built-in folder, optionally with an overlay folder whose
// files replace the built-in ones of the same path.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vexo {

class Resources {
public:
    explicit Resources(std::filesystem::path builtIn = defaultFolder());

    void setOverlay(std::filesystem::path overlay) { m_overlay = std::move(overlay); }
    const std::filesystem::path& builtInFolder() const { return m_builtIn; }
    const std::filesystem::path& overlayFolder() const { return m_overlay; }

    // A text asset by path without extension ("MissionsMeta/Missions"), as .json, .txt or
    // .xml, or with the extension given. Overlay first. Paths may not leave the folders.
    std::optional<std::string> loadText(std::string_view assetPath) const;
    // The file an asset path names (overlay first), or empty when there is none.
    std::filesystem::path locate(std::string_view assetPath) const;

    // The folder the build was made from; VEXO_RESOURCES in the environment wins.
    static std::filesystem::path defaultFolder();

private:
    std::filesystem::path m_builtIn;
    std::filesystem::path m_overlay;
};

} // namespace vexo
