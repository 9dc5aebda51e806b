// Colour is never the only cue: a not-matching situation that a player with normal colour vision tells
// from a matching one of its part stays apart from it under simulated protanopia, deuteranopia and
// tritanopia (Machado, Oliveira and Fernandes 2009, severity 1), rasterised as the game draws it over its
// place in the scene view.
#include "Catalogue.h"
#include "platform/assets/Texture.h"
#include "platform/render/ImageDecoder.h"
#include "support/ReadFile.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

const std::filesystem::path kAssets = BRELVOX_ASSET_ROOT;

// A pixel differs clearly when the colour difference CIEDE2000 between the two pictures is at least this:
// a difference of colours a glance tells on a small object (2.3 is just noticeable side by side). The
// work-zone orange and a warning-sign yellow are 32 apart; under deuteranopia 13, under protanopia 20.
constexpr double kClearDifference = 20.0;
// Two pictures stay apart when at least this many pixels (at the catalogue's 1280 x 720) differ clearly:
// a patch about 12 px across.
constexpr int kApartPixels = 150;

using Matrix = std::array<std::array<double, 3>, 3>;
using testing_support::ReadFile;

struct Vision {
    const char* name;
    Matrix matrix;  // on linear RGB
};

const Vision kVisions[] = {
    {"normal vision", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
    {"protanopia",
     {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}}},
    {"deuteranopia",
     {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}}},
    {"tritanopia",
     {{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}}},
};

struct Lab {
    double L, a, b;
};

double ToLinear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

Lab LabOf(const std::array<double, 3>& linear) {
    const double x = (0.4124 * linear[0] + 0.3576 * linear[1] + 0.1805 * linear[2]) / 0.95047;
    const double y = 0.2126 * linear[0] + 0.7152 * linear[1] + 0.0722 * linear[2];
    const double z = (0.0193 * linear[0] + 0.1192 * linear[1] + 0.9505 * linear[2]) / 1.08883;
    const auto f = [](double t) {
        return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16) / 116;
    };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

// CIEDE2000 (Sharma, Wu and Dalal's formulation), with kL = kC = kH = 1.
double DeltaE2000(const Lab& one, const Lab& two) {
    constexpr double kPi = 3.14159265358979323846;
    const auto degrees = [](double radians) {
        return radians * 180.0 / kPi;
    };
    const auto radians = [](double degrees) {
        return degrees * kPi / 180.0;
    };
    const double c1 = std::hypot(one.a, one.b), c2 = std::hypot(two.a, two.b);
    const double cMean = (c1 + c2) / 2;
    const double g = 0.5 * (1 - std::sqrt(std::pow(cMean, 7) / (std::pow(cMean, 7) + std::pow(25.0, 7))));
    const double a1 = (1 + g) * one.a, a2 = (1 + g) * two.a;
    const double cp1 = std::hypot(a1, one.b), cp2 = std::hypot(a2, two.b);
    const auto hue = [&](double a, double b) {
        if (a == 0 && b == 0) return 0.0;
        const double h = degrees(std::atan2(b, a));
        return h < 0 ? h + 360 : h;
    };
    const double h1 = hue(a1, one.b), h2 = hue(a2, two.b);
    const double dL = two.L - one.L, dC = cp2 - cp1;
    double dh = 0;
    if (cp1 * cp2 != 0) {
        dh = h2 - h1;
        if (dh > 180) dh -= 360;
        if (dh < -180) dh += 360;
    }
    const double dH = 2 * std::sqrt(cp1 * cp2) * std::sin(radians(dh / 2));
    const double lMean = (one.L + two.L) / 2, cpMean = (cp1 + cp2) / 2;
    double hMean = h1 + h2;
    if (cp1 * cp2 != 0) {
        if (std::fabs(h1 - h2) <= 180) {
            hMean = (h1 + h2) / 2;
        } else {
            hMean = (h1 + h2 < 360) ? (h1 + h2 + 360) / 2 : (h1 + h2 - 360) / 2;
        }
    }
    const double t = 1 - 0.17 * std::cos(radians(hMean - 30)) + 0.24 * std::cos(radians(2 * hMean)) +
                     0.32 * std::cos(radians(3 * hMean + 6)) - 0.20 * std::cos(radians(4 * hMean - 63));
    const double dTheta = 30 * std::exp(-std::pow((hMean - 275) / 25, 2));
    const double rc = 2 * std::sqrt(std::pow(cpMean, 7) / (std::pow(cpMean, 7) + std::pow(25.0, 7)));
    const double sl = 1 + 0.015 * std::pow(lMean - 50, 2) / std::sqrt(20 + std::pow(lMean - 50, 2));
    const double sc = 1 + 0.045 * cpMean, sh = 1 + 0.015 * cpMean * t;
    const double rt = -std::sin(radians(2 * dTheta)) * rc;
    return std::sqrt(std::pow(dL / sl, 2) + std::pow(dC / sc, 2) + std::pow(dH / sh, 2) +
                     rt * (dC / sc) * (dH / sh));
}

std::shared_ptr<platform::Texture> Raster(const std::string& sprite) {
    static std::map<std::string, std::shared_ptr<platform::Texture>> drawn;
    auto& texture = drawn[sprite];
    if (!texture) {
        const auto file = content::SpriteFile(kAssets, sprite);
        if (file) texture = platform::ImageDecoder::Decode(sprite, ReadFile(*file)).value_or(nullptr);
    }
    return texture;
}

// The picture at `area` of the scene view as the game shows it: the underlay, the scene view, and the
// situation's sprites over them; linear RGB, row by row.
std::vector<std::array<double, 3>> Shown(const content::Minigame& game, const content::Area& area,
                                         const content::Situation& situation) {
    std::vector<std::array<double, 3>> pixels(static_cast<std::size_t>(area.width * area.height), {0, 0, 0});
    const auto over = [&](const platform::Texture& texture, int dx, int dy) {
        for (int y = 0; y < area.height; ++y) {
            for (int x = 0; x < area.width; ++x) {
                const int sx = x + dx, sy = y + dy;
                if (sx < 0 || sy < 0 || sx >= texture.width() || sy >= texture.height()) continue;
                const std::uint8_t* rgba =
                    &texture.pixels()[static_cast<std::size_t>((sy * texture.width() + sx) * 4)];
                const double alpha = rgba[3] / 255.0;
                auto& pixel = pixels[static_cast<std::size_t>(y * area.width + x)];
                for (int c = 0; c < 3; ++c)
                    pixel[c] = pixel[c] * (1 - alpha) + ToLinear(rgba[c] / 255.0) * alpha;
            }
        }
    };
    for (const std::string& background : {game.sceneView.underlay, game.sceneView.sprite}) {
        if (background.empty()) continue;
        if (const auto texture = Raster(background)) over(*texture, area.x, area.y);
    }
    for (const std::string& sprite : situation.sprites)
        if (const auto texture = Raster(sprite)) over(*texture, 0, 0);
    return pixels;
}

Lab Seen(const std::array<double, 3>& rgb, const Vision& vision) {
    std::array<double, 3> out{};
    for (int r = 0; r < 3; ++r)
        out[r] = std::clamp(
            vision.matrix[r][0] * rgb[0] + vision.matrix[r][1] * rgb[1] + vision.matrix[r][2] * rgb[2], 0.0,
            1.0);
    return LabOf(out);
}

// How many pixels of the two pictures differ clearly when seen with `vision`. Pixels drawn alike stay
// alike under any vision, so only the others are looked at.
int ClearlyDiffering(const std::vector<std::array<double, 3>>& one,
                     const std::vector<std::array<double, 3>>& two, const Vision& vision) {
    int count = 0;
    for (std::size_t i = 0; i < one.size(); ++i) {
        if (one[i] == two[i]) continue;
        if (DeltaE2000(Seen(one[i], vision), Seen(two[i], vision)) >= kClearDifference) ++count;
    }
    return count;
}

TEST(ColourDifference, AgreesWithThePublishedCiede2000Pairs) {
    // Sharma, Wu and Dalal (2005), table 1: pairs 1, 7 and 17.
    EXPECT_NEAR(DeltaE2000({50, 2.6772, -79.7751}, {50, 0, -82.7485}), 2.0425, 1e-4);
    EXPECT_NEAR(DeltaE2000({50, 0, 0}, {50, -1, 2}), 2.3669, 1e-4);
    EXPECT_NEAR(DeltaE2000({50, 2.5, 0}, {73, 25, -18}), 27.1492, 1e-4);
}

TEST(ColourCues, NotMatchingSituationsStayApartFromTheMatchingOnesUnderColourBlindness) {
    std::vector<std::string> faults;
    int pairs = 0;
    for (const auto& file : content::MinigameFiles(kAssets / "content")) {
        const auto loaded = content::LoadMinigame(file);
        ASSERT_TRUE(loaded.value) << file;
        const content::Minigame& game = *loaded.value;
        for (const content::Part& part : game.parts) {
            for (const content::Situation& wrong : part.notMatching) {
                const auto wrongPixels = Shown(game, part.scene, wrong);
                for (const content::Situation& right : part.matching) {
                    const auto rightPixels = Shown(game, part.scene, right);
                    // A situation drawn like a matching one differs on the plan only.
                    if (ClearlyDiffering(wrongPixels, rightPixels, kVisions[0]) < kApartPixels) continue;
                    ++pairs;
                    for (const Vision& vision : kVisions) {
                        const int apart = ClearlyDiffering(wrongPixels, rightPixels, vision);
                        if (apart < kApartPixels)
                            faults.push_back(game.resourcePath + ": " + part.name + ": " + wrong.name +
                                             " and " + right.name + " differ in " + std::to_string(apart) +
                                             " pixels with " + vision.name);
                    }
                }
            }
        }
    }
    EXPECT_GT(pairs, 0) << "no pairs compared";
    std::string listed;
    for (const std::string& fault : faults)
        listed += fault + "\n";
    EXPECT_TRUE(faults.empty()) << listed;
}

}  // namespace
