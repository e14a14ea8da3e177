#pragma once

// The developer's addresses the app reaches out to: the one place to change them.
namespace AppLinks {
// Where the feedback mail goes.
inline constexpr const char* feedbackEmail = "feedback@brevant.app";
// The developer's social-media page, opened from the settings.
inline constexpr const char* socialMediaPage = "https://www.instagram.com/brevant.app/";
// The app's page in the desktop's software centre (its AppStream id, as in the metainfo).
inline constexpr const char* softwareCentrePage = "appstream://app.brevant.Brevant";
} // namespace AppLinks
