// Text to a value beside Qt's own reading of the same kind of text into a QVariant, which is then
// destroyed.

#include <QtCore/QMetaEnum>
#include <QtCore/QVariant>
#include <QtGui/QColor>

#include "frame/Fixtures.h"

using namespace vybench;

namespace {

/// A name of Qt's line styles, looked up in its enumeration's table of names.
Baseline qtLineStyle(const char* key) {
    return {"Qt: QMetaEnum::keyToValue in a QVariant",
            [meta = QMetaEnum::fromType<Qt::PenStyle>(), key] {
                bool found = false;
                const QVariant boxed =
                    QVariant::fromValue(static_cast<Qt::PenStyle>(meta.keyToValue(key, &found)));
                benchmark::DoNotOptimize(boxed);
                return found;
            }};
}

Baseline qtColor(const char* text) {
    return {"Qt: QColor::fromString in a QVariant", [text] {
                const QVariant boxed = QVariant::fromValue(QColor::fromString(text));
                benchmark::DoNotOptimize(boxed);
            }};
}

}  // namespace

VY_BENCHMARKS {
    // Qt names the same style "DashDotLine".
    compare("\"-.\" as text to a LineStyle, then destroyed", textToValue("LineStyle", "-."),
            qtLineStyle("DashDotLine"), {.ratio = 0.8});
    compare("\"#ff8000\" as text to an RGBColor, then destroyed",
            textToValue("RGBColor", "#ff8000"), qtColor("#ff8000"), {.ratio = 0.8});
    compare("\"magenta\" as text to an RGBColor, then destroyed",
            textToValue("RGBColor", "magenta"), qtColor("magenta"), {.ratio = 0.8});
}
