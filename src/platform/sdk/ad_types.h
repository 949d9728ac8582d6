/*
 * Names the ad formats, banner places and banner sizes that the ad services take.
 */
#pragma once

enum class AdFormat { banner, rewarded, interstitial };
enum class BannerPosition { bottomCenter };
enum class BannerSize { standard };
