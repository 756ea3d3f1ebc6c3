#pragma once
// How a video shown by the video-ad service ended.
namespace vexo {

enum class VideoAdResult { Finished, Skipped, Failed };

} // namespace vexo
