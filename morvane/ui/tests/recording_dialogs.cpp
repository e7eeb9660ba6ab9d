/*
 * Each call appends what it was asked to one request list, shared by the three kinds in call
 * order, and then takes the front answer of its own kind's queue. A test queues its answers before
 * the control is used and reads the requests afterwards.
 */
#include "morvane/ui/tests/recording_dialogs.h"

#include <QPrinter>

namespace morvane::ui {
namespace {

// A queued nullopt is used up like any other answer, so cancels can be placed between real
// choices.
template <class T>
std::optional<T> nextAnswer(std::deque<std::optional<T>>& answers) {
    std::optional<T> a;
    if (!answers.empty()) {
        a.swap(answers.front());
        answers.pop_front();
    }
    return a;
}

}  // namespace

std::optional<SaveChoice> RecordingDialogs::saveFile(QWidget*, const QString& filter, const QStringList& suffixes,
                                                     const QString& presetName) {
    // value(0) gives an empty string when the list has no suffixes.
    requests.push_back({QStringLiteral("save"), filter, suffixes.value(0), suffixes, presetName, false});
    return nextAnswer(saveAnswers);
}

std::optional<QString> RecordingDialogs::openFile(QWidget*, const QString& filter, const QString& defaultSuffix) {
    requests.push_back({QStringLiteral("open"), filter, defaultSuffix, {}, QString(), false});
    return nextAnswer(openAnswers);
}

bool RecordingDialogs::choosePrinter(QWidget*, QPrinter& printer, bool selection) {
    requests.push_back({QStringLiteral("print"), QString(), QString(), {}, QString(), selection});
    const auto answer = nextAnswer(printAnswers);
    // Returning here leaves the printer's settings untouched.
    if (!answer) return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(*answer);
    return true;
}

}  // namespace morvane::ui
