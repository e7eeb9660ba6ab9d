// Random use of a program's windows: clicks on enabled controls, keys, typed and pasted texts
// (huge, Chinese, control characters, negative and exponent numbers), list picks, closing
// windows. Boxes are answered by the boxes the windows are given, files live in a scratch folder.
// After every event: no real modal dialog reached, no event that takes too long, and no "inf" or
// "nan" in any text the windows show. A fixed seed and a fixed number of events make a run
// repeatable; the seed and the event number of a finding are printed so that it can be replayed.
//
// Environment: MONKEY_SEED (1), MONKEY_EVENTS (the test's own count), MONKEY_SECONDS (run for
// this long instead, unless MONKEY_EVENTS is set too), MONKEY_EVENT_LIMIT (seconds one event may
// take: 10, or 30 in a sanitizer build), MONKEY_VERBOSE=1 (print every event and its time).
#pragma once

#include "common/ui/boxes.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <random>
#include <type_traits>

namespace monkey {

class Monkey;

// A program as the monkey starts and ends it. Its main window closing ends the program; the
// monkey then stops it and starts it again in the same scratch folder, as a user would.
class Program {
public:
    virtual ~Program() = default;
    // Builds the windows, shows the main window and returns it.
    virtual QWidget* start(Monkey& monkey) = 0;
    // Destroys everything start() built.
    virtual void stop() = 0;
    // Controls that lead deeper into the program (a run, another window), clicked more often
    // than the others so that a run reaches beyond the first window.
    virtual QList<QWidget*> favourites() { return {}; }
    // A modal window of the program's own that does not block (opened with open(), not exec()):
    // the monkey uses it like any other window instead of taking it for a dialog nobody answers.
    virtual bool ownsModal(const QWidget*) const { return false; }
};

// A program that is one window and needs nothing prepared: the window is the whole program,
// given the monkey's boxes when it shows any.
template <class Window>
class WindowProgram : public Program {
public:
    QWidget* start(Monkey& monkey) override;
    void stop() override { window_.reset(); }

private:
    std::unique_ptr<Window> window_;
};

class Monkey {
public:
    Monkey(quint64 seed, QString scratch);
    ~Monkey();

    std::mt19937_64 rng;
    const QString scratch;  // the program's folder for every file it reads or writes

    int below(int n) { return n <= 1 ? 0 : int(rng() % quint64(n)); }
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng) < p; }
    // A text a user might type or paste. It never holds the letter n, so that an "inf" or "nan"
    // on screen always comes from the program.
    QString text();
    // A file path for a dialog's answer: a file already in the scratch folder, a new name, a name
    // in a folder that is not there, the folder itself, an over-long name.
    QString path(const QString& suffix);
    // A text shown outside the widgets (a box): checked like the widgets' texts.
    void shown(const QString& where, const QString& text);

    QString finding;  // the first "inf"/"nan" seen in a box, empty when none

    // The boxes to give the program's windows: answered at random, every text checked as shown.
    common::ui::Boxes& boxes();
    int boxesShown() const;
    bool verbose = false;  // print every box

private:
    std::unique_ptr<common::ui::Boxes> boxes_;
};

template <class Window>
QWidget* WindowProgram<Window>::start(Monkey& monkey) {
    if constexpr (std::is_constructible_v<Window, common::ui::Boxes&>)
        window_ = std::make_unique<Window>(monkey.boxes());
    else
        window_ = std::make_unique<Window>();
    window_->show();
    return window_.get();
}

// The texts of `text` that read as an infinity or a not-a-number, or empty.
QString infOrNan(const QString& text);

// Runs the monkey on the program `make` builds, as a Qt Test; the return value is the exit code.
int run(int argc, char** argv, const char* programName, int defaultEvents,
        std::function<std::unique_ptr<Program>()> make);

}  // namespace monkey
