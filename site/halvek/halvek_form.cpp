#include "site/halvek/halvek_form.h"

#include "common/numtext.h"

#include <cmath>
#include <limits>

namespace halvek {
namespace {

// Sum of f at the k midpoints a + (i + 0.5)h, compensated (Neumaier): a long helix sums
// thousands of values of similar size, and the rounding of a plain running sum is larger than
// the tolerance, so the rule would stop as soon as two rounded sums happen to agree.
template <class Count>
double midpointSum(const Helix& f, double a, double h, Count k) {
    double sum = 0, carry = 0;
    for (Count i = 0; i < k; ++i) {
        double v = f(a + (i + 0.5) * h);
        double t = sum + v;
        if (std::fabs(sum) >= std::fabs(v))
            carry += (sum - t) + v;
        else
            carry += (v - t) + sum;
        sum = t;
    }
    return sum + carry;
}

}  // namespace

double Helix::operator()(double x) const { return std::sqrt(A2 * (x * x) - A1 * x + A0); }

Helix helixFor(double H, double p, double R, double r) {
    double n = H / p;
    Helix f;
    f.A2 = std::pow((R - r) / 2 / n / kPi, 2);
    f.A1 = (R - r) / n / kPi * R;
    f.A0 = R * R + f.A2 + std::pow(H / 2 / n / kPi, 2);
    return f;
}

Integration simpson(const Helix& f, double a, double b, double eps) {
    double h = b - a;
    double T1 = h * (f(a) + f(b)) / 2;
    double S1 = T1;
    std::int16_t k = 1;
    for (;;) {
        double T2 = (T1 + h * midpointSum(f, a, h, k)) / 2;
        double S2 = (4 * T2 - T1) / 3;
        if (std::fabs(S2 - S1) < eps) return {S2, k, 0, false};
        if (k > std::numeric_limits<std::int16_t>::max() / 2) return {S2, k, 0, true};
        T1 = T2;
        S1 = S2;
        k = static_cast<std::int16_t>(2 * k);
        h = h / 2;
    }
}

Integration romberg(const Helix& f, double a, double b, double eps) {
    double Y[21] = {};
    double h = b - a;
    Y[1] = (f(a) + f(b)) * h / 2;
    int m = 1;
    long long k = 1;
    for (;;) {
        double T = (Y[1] + h * midpointSum(f, a, h, k)) / 2;
        double s = 1;
        for (int j = 1; j <= m; ++j) {
            s = 4 * s;
            double Q = (s * T - Y[j]) / (s - 1);
            Y[j] = T;
            T = Q;
        }
        bool converged = !(std::fabs(T - Y[m]) >= eps);
        if (!converged && m < 20) {
            m = m + 1;
            Y[m] = T;
            k = 2 * k;
            h = h / 2;
        } else {
            return {T, k, m, !converged};
        }
    }
}

namespace {

// The value a result box holds, read back the way the total reads it; nothing when the box
// shows no number (out of range) or the number overflows.
bool readBack(const std::string& text, double& value) {
    if (text == common::kOutOfRange) return false;
    common::NumberReading r = common::readLeadingNumber(text);
    value = r.value;
    return !r.overflow;
}

}  // namespace

void HalvekForm::onCommand1() {
    const std::string outOfRange = common::kOutOfRange;
    common::NumberReading dh = common::readLeadingNumber(TxtDH);
    common::NumberReading xh = common::readLeadingNumber(TxtXH);
    common::NumberReading dr = common::readLeadingNumber(TxtDR);
    common::NumberReading xr = common::readLeadingNumber(TxtXR);
    if (dh.overflow || xh.overflow || dr.overflow || xr.overflow) {
        TxtOut1 = TxtOut2 = TxtOut4 = outOfRange;
        return;
    }
    double H = dh.value, p = xh.value;
    double R = dr.value / 2, r = xr.value / 2;

    // The exchanged value is held in 32 bits; one beyond that range cannot be held at all.
    auto fitsSingle = [](double v) { return std::fabs(v) <= std::numeric_limits<float>::max(); };
    if ((H < p && !fitsSingle(H)) || (R < r && !fitsSingle(R))) {
        TxtOut1 = TxtOut2 = TxtOut4 = outOfRange;
        return;
    }
    if (H < p) {
        double t = H;
        H = p;
        p = static_cast<float>(t);
        TxtDH = common::toText(H);
        TxtXH = common::toText(p);
    }
    if (R < r) {
        double t = R;
        R = r;
        r = static_cast<float>(t);
        TxtDR = common::toText(2 * R);
        TxtXR = common::toText(2 * r);
    }

    double n = H / p;
    // No turns, infinitely many, or a negative count: there is no helix to measure, and the
    // integration would only produce inf/nan (or never meet its tolerance).
    bool turnsOk = std::isfinite(n) && n > 0;
    if (turnsOk) {
        Helix f = helixFor(H, p, R, r);
        double b = (n + n) * kPi;
        double length = 0;
        if (OptMethod[0])
            length = simpson(f, 0, b, kTolerance).value;
        else if (OptMethod[1])
            length = romberg(f, 0, b, kTolerance).value;
        TxtOut1 = common::toText(length);
    } else {
        TxtOut1 = outOfRange;
    }
    TxtOut2 = common::toText((R + r) * kTwoPi);

    double v1 = 0, v2 = 0, v3 = 0;
    if (readBack(TxtOut1, v1) && readBack(TxtOut2, v2) && readBack(TxtOut3, v3))
        TxtOut4 = common::toText(v1 + v2 + v3);
    else
        TxtOut4 = outOfRange;
}

std::string& HalvekForm::box(int i) {
    static constexpr std::string HalvekForm::*kBoxes[] = {
        &HalvekForm::TxtDH,   &HalvekForm::TxtXH,   &HalvekForm::TxtXR,   &HalvekForm::TxtDR,
        &HalvekForm::TxtOut1, &HalvekForm::TxtOut2, &HalvekForm::TxtOut3, &HalvekForm::TxtOut4};
    return this->*kBoxes[i];
}

}  // namespace halvek
