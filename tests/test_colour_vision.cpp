// The seven ball colours as players with a colour-vision deficiency see them: every pair stays apart.
#include <QImage>
#include <QString>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// Full dichromacy, applied to linear RGB (Machado, Oliveira and Fernandes, 2009, severity 1.0).
struct Deficiency {
    const char* name;
    Matrix simulate;
};

const Deficiency deficiencies[] = {
    {"protanopia", {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}}},
    {"deuteranopia", {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}}},
    {"tritanopia", {{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}}},
};

const char* const colour_words[] = {"red", "green", "blue", "yellow", "lblue", "black", "purple"};

double linear(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

struct Lab {
    double l, a, b;
};

Lab lab_of(const std::array<double, 3>& rgb)
{
    const double x = (0.4124 * rgb[0] + 0.3576 * rgb[1] + 0.1805 * rgb[2]) / 0.95047;
    const double y = 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2];
    const double z = (0.0193 * rgb[0] + 0.1192 * rgb[1] + 0.9505 * rgb[2]) / 1.08883;
    const auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

// The resting ball of one colour as a player with `deficiency` sees it, pixel by pixel, over
// the disc the ball covers (its rim left out, where the tile shows through).
std::vector<Lab> seen(const char* colour, int scale, const Deficiency& deficiency)
{
    const QString suffix = scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
    const QString file = QStringLiteral(ORBALO_ASSETS_DIR "/%1%2%3.bmp").arg(QLatin1String(colour), QStringLiteral("0005"), suffix);
    const QImage picture = QImage(file).convertToFormat(QImage::Format_RGB32);
    EXPECT_FALSE(picture.isNull()) << file.toStdString();
    std::vector<Lab> pixels;
    const double centre = 20.0 * scale;
    const double radius = 14.0 * scale;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            if (std::hypot(x + 0.5 - centre, y + 0.5 - centre) > radius) continue;
            const QRgb p = picture.pixel(x, y);
            const std::array<double, 3> rgb{linear(qRed(p)), linear(qGreen(p)), linear(qBlue(p))};
            std::array<double, 3> simulated{};
            for (int row = 0; row < 3; ++row) {
                double sum = 0;
                for (int column = 0; column < 3; ++column) sum += deficiency.simulate[row][column] * rgb[column];
                simulated[row] = std::clamp(sum, 0.0, 1.0);
            }
            pixels.push_back(lab_of(simulated));
        }
    return pixels;
}

// A difference anyone sees at a glance (CIE 1976; 2.3 is just noticeable).
constexpr double clear_difference = 16;

// How far apart two balls look: the share of the ball, in per cent, where the pixels at the
// same place differ clearly. Balls that differ only in a hue the player cannot see score near
// 0; a mark of their own keeps them apart however the colours fall together.
double percent_apart(const std::vector<Lab>& one, const std::vector<Lab>& other)
{
    int apart = 0;
    for (std::size_t i = 0; i < one.size(); ++i)
        if (std::hypot(one[i].l - other[i].l, one[i].a - other[i].a, one[i].b - other[i].b) > clear_difference) ++apart;
    return 100.0 * apart / double(one.size());
}

// Without marks the closest pairs differ clearly on 0 % (blue and purple, protanopia) and 6 %
// (red and green, deuteranopia) of the ball; with them on 14 % or more.
constexpr double least_percent_apart = 10;

struct VisionCase {
    Deficiency deficiency;
    int scale;
};

void PrintTo(const VisionCase& c, std::ostream* out) { *out << c.deficiency.name << " at " << c.scale << "x"; }

class ColourVision : public ::testing::TestWithParam<VisionCase> {};

TEST_P(ColourVision, everyPairOfBallColoursStaysApartWithoutColourVision)
{
    const VisionCase& c = GetParam();
    std::vector<std::vector<Lab>> balls;
    for (const char* colour : colour_words) balls.push_back(seen(colour, c.scale, c.deficiency));
    for (std::size_t i = 0; i < balls.size(); ++i)
        for (std::size_t j = i + 1; j < balls.size(); ++j)
            EXPECT_GE(percent_apart(balls[i], balls[j]), least_percent_apart) << colour_words[i] << " and " << colour_words[j];
}

const VisionCase vision_cases[] = {
    {deficiencies[0], 1}, {deficiencies[1], 1}, {deficiencies[2], 1},
    {deficiencies[0], 2}, {deficiencies[1], 2}, {deficiencies[2], 2},
};

INSTANTIATE_TEST_SUITE_P(Balls, ColourVision, ::testing::ValuesIn(vision_cases), [](const ::testing::TestParamInfo<VisionCase>& info) {
    return std::string(info.param.deficiency.name) + "At" + std::to_string(info.param.scale) + "x";
});

}  // namespace
