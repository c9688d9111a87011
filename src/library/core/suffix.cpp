/*
 * Reads numeric suffixes from library file names and finds the highest one for the loop counter.
 * suffixValue reads the number after the last "_", and the browser collects these values into
 * ListHigh. HighestSuffixScan then passes them to scanHighestSuffix, which reports each raised
 * maximum through the callback. counterPieceOfName returns the raw text after the last "_" of the
 * name's stem.
 */
#include "library/core/suffix.h"

#include "core/runtime.h"

namespace library {

namespace {

QStringView trimSpaces(QStringView text) {
    qsizetype b = 0;
    qsizetype e = text.size();
    while (b < e && text[b] == u' ')
        ++b;
    while (e > b && text[e - 1] == u' ')
        --e;
    return text.sliced(b, e - b);
}

} // namespace

std::optional<double> suffixValue(QStringView fileName) {
    const qsizetype underscore = fileName.lastIndexOf(u'_');
    // Without any "_", the number is read from the start of the whole name.
    const forms::LeadingNumber number =
        forms::readLeadingNumber(underscore < 0 ? fileName : fileName.sliced(underscore + 1),
                                 forms::NumberPrefixes::decimalOnly);
    if (number.overflow)
        return std::nullopt;
    return number.value;
}

std::int16_t scanHighestSuffix(std::span<const double> values,
                               const std::function<void(std::int16_t)>& writeCounter) {
    std::int16_t hi = 0;
    for (const double v : values) {
        // The negated test also skips NaN. The comparison uses the unrounded value, so hi 3
        // followed by 3.4 passes, rounds back to 3 and writes 3 again.
        if (!(v > hi))
            continue;
        // A value beyond 16 bits fails only the rounding step: hi keeps its value, and
        // the write of the (unchanged) hi below still happens.
        if (const std::optional<std::int16_t> rounded = forms::toInt16(v))
            hi = *rounded;
        if (hi < counterWriteLimit && writeCounter)
            writeCounter(hi);
    }
    return hi;
}

std::optional<QString> counterPieceOfName(QStringView fileName) {
    if (!fileName.contains(u'_'))
        return std::nullopt;
    const qsizetype dot = fileName.indexOf(u'.');
    // The stem ends at the first ".", so "wall_07.v2.jpg" gives stem "wall_07" and piece "07".
    const QStringView stem = dot < 0 ? fileName : fileName.first(dot);
    const qsizetype underscore = stem.lastIndexOf(u'_');
    return trimSpaces(underscore < 0 ? stem : stem.sliced(underscore + 1)).toString();
}

} // namespace library
