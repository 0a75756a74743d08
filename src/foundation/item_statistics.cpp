/*
 * Words the difficulty and discrimination of test items and supplies critical t values. Both
 * verdicts go through `labelOf`, which searches a table of bands; for discrimination, `r` first
 * chooses the table and `p` then the row. `t_distribution` is independent of them: it reads small
 * degrees of freedom from a table and works out larger ones along straight lines.
 */
#include "foundation/item_statistics.h"

#include <span>

namespace quillery {

namespace {

/// A mean that is 0.60 on paper may be a hair above it in doubles, and must not drop into the gap between two bands.
constexpr double kHair = 1e-9;

struct Band {
    double from;
    double to;
    const char* label;
};

QString labelOf(std::span<const Band> bands, double value)
{
    for (const Band& band : bands) {
        // The hair leaves the gaps open: 0.805 lies in neither neighbouring band and gets the
        // dash, as does a value outside 0 to 1.
        if (band.from - kHair <= value && value <= band.to + kHair)
            return band.label;
    }
    return "-";
}

} // namespace

QString DifficultMean(double p)
{
    static constexpr Band bands[] = {
        {0.81, 1.00, "ง่ายมาก"},    {0.61, 0.80, "ค่อนข้างง่าย"}, {0.41, 0.60, "ยากง่ายพอเหมาะ"},
        {0.21, 0.40, "ค่อนข้างยาก"}, {0.00, 0.20, "ยากมาก"},
    };
    return labelOf(bands, p);
}

QString DifficultDiscrimination(double p, double r)
{
    static constexpr Band weak[] = {
        {0.81, 1.00, "อำนาจจำแนกต่ำและเป็นข้อสอบที่ค่อนข้างง่าย"},
        {0.21, 0.80, "อำนาจจำแนกต่ำแต่มีความยากง่ายพอเหมาะ"},
        {0.00, 0.20, "อำนาจจำแนกต่ำและเป็นข้อสอบที่ค่อนข้างยาก"},
    };
    static constexpr Band good[] = {
        {0.81, 1.00, "อำนาจจำแนกดีแต่เป็นข้อสอบที่ค่อนข้างง่าย"},
        {0.21, 0.80, "อำนาจจำแนกดีมีความยากง่ายพอเหมาะ"},
        {0.00, 0.20, "อำนาจจำแนกดีแต่เป็นข้อสอบที่ค่อนข้างยาก"},
    };
    if (r < -kHair)
        return "อำนาจจำแนกติดลบเป็นข้อสอบที่ไม่ดี";
    if (r <= 0.19 + kHair)
        return labelOf(weak, p);
    // An `r` between 0.19 and 0.20, such as 0.195, belongs to neither table.
    return r >= 0.20 - kHair ? labelOf(good, p) : "-";
}

double t_distribution(int df)
{
    static constexpr double tabled[] = {6.314, 2.920, 2.353, 2.132, 2.015, 1.943, 1.895, 1.860, 1.833, 1.812,
                                        1.796, 1.782, 1.771, 1.761, 1.753, 1.746, 1.740, 1.734, 1.729};
    // Beyond those, straight lines between the values that printed tables give.
    static constexpr struct {
        int lastDf;
        int anchorDf;
        double anchor;
        double slope;
    } lines[] = {
        {23, 20, 1.725, 0.0035}, {29, 24, 1.711, 0.014 / 6}, {39, 30, 1.697, 0.0013},
        {49, 40, 1.684, 0.0008}, {69, 50, 1.676, 0.0005},    {79, 60, 1.671, 0.00035},
        {99, 80, 1.664, 0.0002}, {199, 100, 1.660, 0.00007}, {200, 200, 1.653, 0},
    };
    // Serves for more than 200 degrees of freedom, and for fewer than 1.
    constexpr double limit = 1.645;

    if (df < 1)
        return limit;
    if (df <= std::ssize(tabled))
        return tabled[df - 1];
    // The rows must stay in ascending `lastDf`, as the first that reaches `df` is used. For 45
    // that is the row ending at 49: 1.684 - 0.0008 * 5 = 1.680.
    for (const auto& line : lines) {
        if (df <= line.lastDf)
            return line.anchor - line.slope * (df - line.anchorDf);
    }
    return limit;
}

} // namespace quillery
