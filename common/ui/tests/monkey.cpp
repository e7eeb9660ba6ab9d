/*
 * Drives a desktop program with random but repeatable user input and fails when it shows or writes
 * an infinity or not-a-number, opens a modal dialog it does not own, or hangs. One seeded
 * generator in Monkey feeds the junk files, the choice of window and control, the texts and the
 * answers to message boxes, so the order of draws is part of what a seed means. Each round
 * performs one event, lets Qt settle, restarts the program if its main window has gone, and then
 * reads the visible texts. Files in the scratch folder are searched once, after the program has
 * stopped. A second thread aborts the process when a step overruns its limit.
 */
#include "common/ui/tests/monkey.h"

#include "common/ui/application.h"
#include "common/ui/boxes.h"
#include "common/gbk.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

namespace monkey {

namespace {

// The whole value has to parse as a decimal integer. An unset or empty variable, or one like
// "10s", gives the fallback.
qint64 envNumber(const char* name, qint64 fallback) {
    bool ok = false;
    const qint64 v = qEnvironmentVariable(name).toLongLong(&ok);
    return ok ? v : fallback;
}

// Texts users type: numbers at and beyond every limit, numbers the windows cannot read, Chinese,
// control characters. None holds the letter n (see Monkey::text).
const QStringList& corpus() {
    // Built once on first use. Texts are drawn by index, so adding, removing or moving an entry
    // changes what an existing seed types.
    static const QStringList texts = [] {
        QStringList t = {
            "", "0", "-0", "1", "-1", "0.5", "-3.25", "12", "100", "1e308", "-1e308", "1e-308", "4.9e-324",
            "1e309", "-1e309", "1e+308", "1E10", "2.5e3", "-2.5E-3", "1e-45", "3.4028235e38", "3.5e38", "1e39",
            "-1e39", "1.7976931348623157e308", "&H7FFFFFFF", "&HFFFFFFFF", "&H80000000", "&H", "&O777",
            "2147483647", "2147483648", "-2147483648", "-2147483649", "32767", "32768", "-32768", "-32769",
            "65536", "9223372036854775807", "9223372036854775808", "-9223372036854775808",
            "99999999999999999999", "12345678901234567890.123", "0.0000001", ".", "-", "+", "-.", "e", "E",
            "1e", "1e-", "-e5", "1..2", "1,5", " 12 ", "12abc", "0x1F", "1/2", "--1", "+-1", "- 1", "1 000",
            "FF", "ff", "777", "101010", "7FFFFFFF", "80000000", "FFFFFFFF", "FFFFFFFFFFFFFFFF",
            "-80000000", "-7FFFFFFF", "G", "zz", "1.5e3.2", "%", "$", "'", "\"", ";", "\\", "/", "*",
            "中文", "檩条计算", "宋体", "１２３", "－５", "。", "，", "ＦＦ", "数据1", "1号", "😀", "𠀀",
            "\u200b", "\u202e12", "مرحبا", "\u00e9", "\u00b2",
            "\t", "\r\n", "a\nb", "1\r2", "\x1b", "\x7f", "\x01\x02", "5\t6", "\b",
        };
        // A QString made from a plain literal stops at the first NUL, so the texts holding one are
        // put together from QChar(0).
        t << QString(QChar(0)) << QStringLiteral("1") + QChar(0) + QStringLiteral("2");
        // Lengths chosen to leave the range of a double or strain a field: 1 with 400 zeros is
        // above about 1.8e308, and the 1 after 400 decimal zeros is below 4.9e-324, the smallest
        // positive double.
        t << QString(100000, QLatin1Char('9')) << QStringLiteral("-") + QString(5000, QLatin1Char('9'))
          << QStringLiteral("1") + QString(400, QLatin1Char('0')) << QStringLiteral("0.") + QString(400, QLatin1Char('0')) + "1"
          << QString(20000, QChar(0x4e2d)) << QString(3000, QLatin1Char('-')) << QString(1000, QLatin1Char('\n'))
          << QStringLiteral("1e") + QString(300, QLatin1Char('9')) << QString(70000, QLatin1Char('F'));
        return t;
    }();
    return texts;
}

// The characters random texts are made of: no n, so that no "inf" or "nan" can be typed.
const QString& alphabet() {
    // The ten digits stand here four times so that random texts often look like numbers. The last
    // two characters are the halves of a surrogate pair; they are drawn one at a time, so a text
    // can hold half a pair.
    static const QString a = QStringLiteral("0123456789012345678901234567890123456789.-+eE&HhOxXF ,;/\t中文檩条，。－") +
                             QChar(0) + QChar(0x1f) + QChar(0xd83d) + QChar(0xde00);
    return a;
}

// Keys a user presses; letters leave out N (see Monkey::text).
const std::vector<int>& keys() {
    // Keys are drawn by index with equal chances, so Return, listed twice, comes up twice as often
    // as any other key.
    static const std::vector<int> k = [] {
        std::vector<int> v = {Qt::Key_Return, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Tab, Qt::Key_Backtab,
                              Qt::Key_Escape, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Left, Qt::Key_Right,
                              Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_End, Qt::Key_PageUp,
                              Qt::Key_PageDown, Qt::Key_Space, Qt::Key_Minus, Qt::Key_Period, Qt::Key_Plus,
                              Qt::Key_F1, Qt::Key_F4, Qt::Key_Insert, Qt::Key_0, Qt::Key_1, Qt::Key_9};
        for (int c = Qt::Key_A; c <= Qt::Key_Z; ++c)
            if (c != Qt::Key_N) v.push_back(c);
        return v;
    }();
    return k;
}

// What counts as a finding. The first alternative needs a word with no Latin letter on either
// side, so "=nan" and "-inf" match while "finance" and "Information" do not. Digits and Chinese
// characters do not count as letters here. The second takes the "1.#INF" and "1.#QNAN" style,
// where the # alone is enough of a border. "Infinity" matches whole: "inf" fails because a letter
// follows, and the longer word is tried next.
const QRegularExpression& infNanPattern() {
    static const QRegularExpression re(
        QStringLiteral("(?<![A-Za-z])(nan|inf|infinity)(?![A-Za-z])|#(inf|ind|qnan|snan)"),
        QRegularExpression::CaseInsensitiveOption);
    return re;
}

// The boxes a program shows, answered at random: prompts get a random text or a cancel.
class MonkeyBoxes : public common::ui::Boxes {
public:
    explicit MonkeyBoxes(Monkey& m) : m_(m) {}
    int count = 0;

    // Returns at once, so no modal loop starts. Title and text both go to shown(), because a box
    // is gone by the time look() reads the windows.
    void message(QWidget*, const QString& text, const QString& title, common::ui::BoxIcon) override {
        ++count;
        if (m_.verbose) std::printf("  box %s: %s\n", qPrintable(title), qPrintable(text.left(200)));
        m_.shown(QStringLiteral("box \"") + title + QStringLiteral("\""), title + QLatin1Char('\n') + text);
    }
    // The label is checked before the answer is drawn. One prompt in five is cancelled with
    // nullopt; the others get the same kind of text as a field. Both draws come from the shared
    // generator, so a prompt shifts what the following events draw.
    std::optional<QString> prompt(QWidget*, const QString& text, const QString& title, const QString&) override {
        ++count;
        m_.shown(QStringLiteral("prompt \"") + title + QStringLiteral("\""), title + QLatin1Char('\n') + text);
        if (m_.chance(0.2)) return std::nullopt;
        return m_.text();
    }

private:
    Monkey& m_;
};

// Fails the run when one event takes longer than the limit: a hang, or a modal loop nobody answers.
class Watchdog {
public:
    Watchdog(QString program, quint64 seed, int limitSeconds)
        : program_(std::move(program)), seed_(seed), limit_(limitSeconds), thread_([this] { watch(); }) {}
    // done_ is set under the lock, so the thread sees it on its next check, and the join makes
    // sure that watch() has returned before the members it uses are destroyed.
    ~Watchdog() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            done_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    // Starts the clock afresh even when a step is already being timed. A second call within one
    // event therefore replaces the description and grants the full limit again.
    void begin(int event, const QString& what) {
        std::lock_guard<std::mutex> lock(mutex_);
        event_ = event;
        what_ = what.left(300).toStdString();
        started_ = std::chrono::steady_clock::now();
        busy_ = true;
    }
    void end() {
        std::lock_guard<std::mutex> lock(mutex_);
        busy_ = false;
    }

private:
    void watch() {
        std::unique_lock<std::mutex> lock(mutex_);
        while (!done_) {
            // The timeout is what makes the thread look at the clock while nobody signals. An
            // overrun is noticed up to about 200 ms late. The lock is released during the wait, so
            // begin() and end() are not held up.
            wake_.wait_for(lock, std::chrono::milliseconds(200));
            if (busy_ && std::chrono::steady_clock::now() - started_ > std::chrono::seconds(limit_)) {
                // event_ counts from 0 and MONKEY_EVENTS is a number of events, hence the + 1: a
                // hang in event 41 is replayed with 42 events.
                std::fprintf(stderr,
                             "monkey: %s seed %llu: event %d took more than %d s: %s\n"
                             "replay: MONKEY_SEED=%llu MONKEY_EVENTS=%d\n",
                             program_.toLocal8Bit().constData(), (unsigned long long)seed_, event_, limit_,
                             what_.c_str(), (unsigned long long)seed_, event_ + 1);
                std::fflush(stderr);
                // The main thread is stuck and cannot report a normal test failure, so the process
                // is ended from here. The flush has to come first, since abort need not write out
                // buffered output.
                std::abort();
            }
        }
    }

    QString program_;
    quint64 seed_;
    int limit_;
    // Guards the fields from done_ to started_, which the main thread writes and the watching
    // thread reads.
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    bool busy_ = false;
    int event_ = 0;
    std::string what_;
    std::chrono::steady_clock::time_point started_;
    // Declared last so that the mutex, the condition variable and the flags exist before the
    // thread starts to use them.
    std::thread thread_;
};

// Walks up through the parents and puts each one in front, giving a path such as
// "main/QGroupBox/edit". A widget without an object name appears as its class name.
QString describe(const QWidget* w) {
    if (!w) return QStringLiteral("(none)");
    QStringList path;
    for (const QWidget* p = w; p; p = p->parentWidget())
        path.prepend(p->objectName().isEmpty() ? QString::fromLatin1(p->metaObject()->className()) : p->objectName());
    return path.join(QLatin1Char('/'));
}

// The program's windows in a repeatable order: the top-level widgets that have a name (popups
// and tooltips have none).
QList<QWidget*> windows() {
    QList<QWidget*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            out << w;
    // Qt promises no order for its top-level widgets, while the monkey picks a window by index.
    // Sorting by object name and then class name keeps a seed pointing at the same window.
    std::sort(out.begin(), out.end(), [](QWidget* a, QWidget* b) {
        return std::make_pair(a->objectName(), QString::fromLatin1(a->metaObject()->className())) <
               std::make_pair(b->objectName(), QString::fromLatin1(b->metaObject()->className()));
    });
    return out;
}

// Every visible, enabled control of the windows, each window first.
QList<QWidget*> controls(const QList<QWidget*>& tops) {
    // findChildren goes down through the whole tree and also returns dialogs that have this window
    // as parent. Those are skipped here because windows() lists visible, named ones on their own.
    QList<QWidget*> out;
    for (QWidget* top : tops) {
        out << top;
        for (QWidget* w : top->findChildren<QWidget*>())
            if (w->isVisible() && w->isEnabled() && !w->isWindow()) out << w;
    }
    return out;
}

// The texts a widget shows.
QStringList textsOf(QWidget* w) {
    // Each widget takes the first branch that fits its type. Combo boxes and lists give up their
    // whole contents, so a bad entry is found without opening or scrolling them. A line edit gives
    // its displayed text, as a user would see it.
    QStringList t;
    if (w->isWindow()) t << w->windowTitle();
    if (auto* x = qobject_cast<QLabel*>(w)) t << x->text();
    else if (auto* x = qobject_cast<QLineEdit*>(w)) t << x->displayText();
    else if (auto* x = qobject_cast<QAbstractButton*>(w)) t << x->text();
    else if (auto* x = qobject_cast<QGroupBox*>(w)) t << x->title();
    else if (auto* x = qobject_cast<QComboBox*>(w)) {
        for (int i = 0; i < x->count(); ++i) t << x->itemText(i);
        t << x->currentText();
    } else if (auto* x = qobject_cast<QListWidget*>(w)) {
        for (int i = 0; i < x->count(); ++i) t << x->item(i)->text();
    } else if (auto* x = qobject_cast<QTextEdit*>(w)) t << x->toPlainText();
    else if (auto* x = qobject_cast<QPlainTextEdit*>(w)) t << x->toPlainText();
    t << w->toolTip();
    return t;
}

// Keeps the widgets that are a T or derive from it, in their order. With editableOnly, read-only
// line edits and text edits drop out; the flag has no effect on other types.
template <class T>
QList<QWidget*> only(const QList<QWidget*>& from, bool editableOnly = false) {
    QList<QWidget*> out;
    for (QWidget* w : from) {
        if (!qobject_cast<T*>(w)) continue;
        if (editableOnly) {
            if (auto* e = qobject_cast<QLineEdit*>(w); e && e->isReadOnly()) continue;
            if (auto* e = qobject_cast<QTextEdit*>(w); e && e->isReadOnly()) continue;
        }
        out << w;
    }
    return out;
}

// Delivers the text in one piece, as an input method does, without any key events. This reaches
// fields with characters that no simulated key press stands for.
void commit(QWidget* w, const QString& text) {
    QInputMethodEvent e;
    e.setCommitString(text);
    QApplication::sendEvent(w, &e);
}

// Decides whether a text can go in as single key presses: printable ASCII, at most 60 characters.
// "1e308" passes; "中文", a tab or the 100000 digits do not. The empty text passes and then types
// nothing.
bool typable(const QString& s) {
    if (s.size() > 60) return false;
    for (QChar c : s)
        if (c.unicode() < 0x20 || c.unicode() > 0x7e) return false;
    return true;
}

// Files for the open dialogs: design files as they ship, cut short, and junk.
void seedScratch(Monkey& m) {
    // Runs before the first event and draws from the same generator, so both the file contents and
    // the later events follow from the seed. If the examples folder is not found, the list is
    // empty and just the junk files are made.
    QDir dir(m.scratch);
    const QString examples = qEnvironmentVariable("SUITE_SOURCE_DIR") + QStringLiteral("/examples");
    // Sorted by name, so that each file meets the same random cut length on a replay.
    for (const QString& name : QDir(examples).entryList({QStringLiteral("*.in")}, QDir::Files, QDir::Name)) {
        QFile::copy(examples + QLatin1Char('/') + name, dir.filePath(name));
        QFile in(examples + QLatin1Char('/') + name);
        if (!in.open(QIODevice::ReadOnly)) continue;
        const QByteArray bytes = in.readAll();
        QFile cut(dir.filePath(QStringLiteral("cut-") + name));
        // The + 1 lets the length run from 0 to the full size, so a cut file may be empty or
        // complete.
        if (cut.open(QIODevice::WriteOnly)) cut.write(bytes.left(m.below(int(bytes.size()) + 1)));
    }
    auto write = [&](const char* name, const QByteArray& bytes) {
        QFile f(dir.filePath(QString::fromUtf8(name)));
        if (f.open(QIODevice::WriteOnly)) f.write(bytes);
    };
    QByteArray noise(4096, '\0');
    for (char& c : noise) c = char(m.rng());
    write("empty.in", {});
    write("noise.in", noise);
    write("numbers.in", QByteArray("1e308\r\n-1e309\r\n&H7FFFFFFF\r\n-0\r\n").repeated(40));
    write("lines.in", QByteArray(200000, '\n'));
    write("long-line.in", QByteArray(300000, '7'));
    // A folder named like a design file. Monkey::path() lists folders as well, so an open dialog
    // can be answered with it.
    QDir().mkpath(dir.filePath(QStringLiteral("folder.in")));
}

// The first "inf"/"nan" in a document or design file the program wrote into the scratch folder.
QString infOrNanInFiles(const QString& scratch) {
    // Stops at the first file with a hit, in name order. QDir::Files leaves out the folder named
    // like a design file, and a file that cannot be opened is passed over.
    const QDir dir(scratch);
    for (const QString& name : dir.entryList({QStringLiteral("*.in"), QStringLiteral("*.txt"), QStringLiteral("*.rtf")},
                                             QDir::Files, QDir::Name)) {
        if (name == QLatin1String("noise.in")) continue;  // random bytes the monkey wrote itself
        QFile f(dir.filePath(name));
        if (!f.open(QIODevice::ReadOnly)) continue;
        // Design files and reports are in the Chinese code page; a file that is not is read as it is.
        const QByteArray bytes = f.readAll();
        // A PDF saved under such a name is compressed binary: "inf" turns up in it by chance.
        if (bytes.startsWith("%PDF")) continue;
        // The conversion gives no value for bytes it cannot decode. Latin-1 then maps each byte to
        // one character, so an ASCII "inf" or "nan" is still found.
        const auto utf8 = common::gbkToUtf8(std::string_view(bytes.constData(), std::size_t(bytes.size())));
        const QString hits = infOrNan(utf8 ? QString::fromStdString(*utf8) : QString::fromLatin1(bytes));
        if (!hits.isEmpty()) return QStringLiteral("the file ") + name + QStringLiteral(" holds \"") + hits + QLatin1Char('"');
    }
    return {};
}

}  // namespace

// Returns the matches joined by spaces, so "1.#INF, -nan" gives "#INF nan". An empty result means
// nothing was found, and the callers test just that.
QString infOrNan(const QString& text) {
    QStringList hits;
    auto it = infNanPattern().globalMatch(text);
    while (it.hasNext()) hits << it.next().captured(0);
    return hits.join(QLatin1Char(' '));
}

// MonkeyBoxes merely stores the reference here, so it can be given *this before the constructor
// has finished.
Monkey::Monkey(quint64 seed, QString scratch)
    : rng(seed), scratch(std::move(scratch)), boxes_(std::make_unique<MonkeyBoxes>(*this)) {}

Monkey::~Monkey() = default;

common::ui::Boxes& Monkey::boxes() { return *boxes_; }

// The cast holds because the constructor puts a MonkeyBoxes, and nothing else, into boxes_.
int Monkey::boxesShown() const { return static_cast<const MonkeyBoxes&>(*boxes_).count; }

QString Monkey::text() {
    // Of ten draws, six give a corpus text as it is, two join the first 100 characters of two of
    // them, one makes a short random text of up to 23 characters and one a long one of up to 1999.
    const int kind = below(10);
    QString s;
    if (kind < 6) {
        s = corpus()[below(int(corpus().size()))];
    } else if (kind < 8) {  // two texts run together
        s = corpus()[below(int(corpus().size()))].left(100) + corpus()[below(int(corpus().size()))].left(100);
    } else {
        const int length = below(kind == 9 ? 2000 : 24);
        for (int i = 0; i < length; ++i) s += alphabet()[below(int(alphabet().size()))];
    }
    // A program may echo what was typed. Without the letter n no text can spell "inf" or "nan", so
    // a hit on screen comes from the program's own output. Done last, it also covers joined and
    // random texts.
    return s.remove(QLatin1Char('n'), Qt::CaseInsensitive);
}

// Answers a file dialog. Three draws in eight pick something already in the scratch folder, sorted
// so that a replay picks the same; an empty folder falls through to the plain name. The other
// answers are a small set of reusable names, a path in a folder that nothing here creates, the
// scratch folder itself, an empty path, and a name too long for common file systems.
QString Monkey::path(const QString& suffix) {
    QDir dir(scratch);
    const QStringList existing = dir.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    switch (below(8)) {
        case 0:
        case 1:
        case 2:
            if (!existing.isEmpty()) return dir.filePath(existing[below(int(existing.size()))]);
            [[fallthrough]];
        // Six possible names, few enough that the same file is soon chosen again, to be
        // overwritten or read back.
        case 3: return dir.filePath(QStringLiteral("f%1").arg(below(6)) + suffix);
        case 4: return dir.filePath(QStringLiteral("设计 %1").arg(below(3)) + suffix);
        case 5: return dir.filePath(QStringLiteral("missing/folder/x") + suffix);
        case 6: return below(2) ? scratch : QString();
        default: return dir.filePath(QString(300, QLatin1Char('z')) + suffix);
    }
}

void Monkey::shown(const QString& where, const QString& text) {
    // Keeps the first finding, since later ones may just follow from it.
    if (!finding.isEmpty()) return;
    // The temporary folder has a random name, in which "inf" or "nan" could stand by chance
    // between digits or signs. It is blanked out before the search, as look() does too.
    const QString hits = infOrNan(QString(text).replace(scratch, QStringLiteral("<scratch>")));
    if (!hits.isEmpty()) finding = where + QStringLiteral(" shows \"") + hits + QStringLiteral("\" in: ") + text.left(500);
}

namespace {

// Qt Test runs the private slots in the order they are declared, so the pattern is checked before
// the random run that relies on it. The counters below live as long as the test object. Q_OBJECT
// in a .cpp file is why monkey.moc is included at the end.
class MonkeyTest : public QObject {
    Q_OBJECT
public:
    MonkeyTest(const char* name, int defaultEvents, std::function<std::unique_ptr<Program>()> make)
        : name_(QString::fromUtf8(name)), defaultEvents_(defaultEvents), make_(std::move(make)) {}

private slots:
    // The check itself: what it must catch on screen, and what it must let through.
    void seesInfinityAndNotANumber_data();
    void seesInfinityAndNotANumber();
    void randomUse();

private:
    // One random event; `announce` hears what it is about to do before it does it.
    QString event(Monkey& m, Program& program, const QWidget* main, const std::function<void(const QString&)>& announce);
    // The first "inf"/"nan" the windows show, or empty.
    QString look(const Monkey& m);

    QString name_;
    int defaultEvents_;
    std::function<std::unique_ptr<Program>()> make_;
    std::map<QString, int> perWindow_;   // events aimed at each window
    std::map<QString, int> openDuring_;  // events during which each window was open
};

// Performs one event on one window and returns its description. The roll gives clicks 30 in 100,
// keys 20, texts 30, list picks 14 and closing 6. The description is built, the window counted and
// the event announced before any input is sent, because the input may destroy the widget or never
// return.
QString MonkeyTest::event(Monkey& m, Program& program, const QWidget* main, const std::function<void(const QString&)>& announce) {
    const QList<QWidget*> tops = windows();
    if (tops.isEmpty()) return QStringLiteral("nothing shown");
    // Each open window counts once per event, whichever one is picked. This is the base for the
    // shares that randomUse() checks at the end.
    for (QWidget* t : tops) ++openDuring_[t->objectName()];
    // An empty list gives null without a draw; otherwise one number is drawn.
    auto pick = [&](const QList<QWidget*>& from) { return from.isEmpty() ? nullptr : from[m.below(int(from.size()))]; };
    // One window first, and every kind of event goes to it: each open window gets an equal
    // share, so that a small window opened beside a big one is used as much as the big one.
    QWidget* const top = pick(tops);
    const QList<QWidget*> all = controls({top});
    int roll = m.below(100);
    // A kind of event the window has nothing for becomes a click on it, so that its share holds.
    if (roll >= 50 && roll < 80 && only<QLineEdit>(all).isEmpty() && only<QTextEdit>(all).isEmpty()) roll = 0;
    // The same for windows without a combo box or a list. A roll of 0 lands in the click branch
    // below.
    if (roll >= 80 && roll < 94 && only<QComboBox>(all).isEmpty() && only<QListWidget>(all).isEmpty()) roll = 0;

    // A click: on a favourite, a button, or anything.
    if (roll < 30) {
        QWidget* w = nullptr;
        if (m.chance(0.25)) {
            QList<QWidget*> favourites;
            // Favourites are filtered to the chosen window; otherwise clicks would drift to
            // another one and upset the equal shares. Null, hidden and disabled entries are
            // skipped.
            for (QWidget* f : program.favourites())
                if (f && f->isVisible() && f->isEnabled() && f->window() == top) favourites << f;
            w = pick(favourites);
        }
        if (!w && m.chance(0.5)) w = pick(only<QAbstractButton>(all));
        // The last resort cannot come up empty, because controls() puts the window itself first in
        // the list.
        if (!w) w = pick(all);
        // Seven clicks in ten hit the centre, the rest any point inside. The max with 1 keeps the
        // range valid for a widget of zero width or height.
        const QPoint at = m.chance(0.7) ? w->rect().center()
                                        : QPoint(m.below(std::max(1, w->width())), m.below(std::max(1, w->height())));
        const int how = m.below(20);
        ++perWindow_[w->window()->objectName()];
        const QString what = QString::fromLatin1(how == 0 ? "double click " : how == 1 ? "right click " : "click ") +
                             describe(w) + QStringLiteral(" at %1,%2").arg(at.x()).arg(at.y());
        announce(what);
        if (how == 0) QTest::mouseDClick(w, Qt::LeftButton, {}, at);
        else if (how == 1) QTest::mouseClick(w, Qt::RightButton, {}, at);
        else QTest::mouseClick(w, Qt::LeftButton, {}, at);
        return what;
    }

    // A key, to what has the focus in that window.
    if (roll < 50) {
        QWidget* w = QApplication::focusWidget();
        // The focus may be in another window or nowhere. The key then goes to the widget this
        // window remembers as focused, if visible, and otherwise to the window itself.
        if (!w || !w->isVisible() || w->window() != top) w = top->focusWidget() && top->focusWidget()->isVisible() ? top->focusWidget() : top;
        int key = keys()[std::size_t(m.below(int(keys().size())))];
        Qt::KeyboardModifiers mods;
        const int mod = m.below(10);
        if (mod == 0) mods = Qt::AltModifier;
        else if (mod == 1) {
            mods = Qt::ControlModifier;
            // Ctrl+L: Morvane's section selection.
            const int ctrlKeys[] = {Qt::Key_A, Qt::Key_C, Qt::Key_V, Qt::Key_X, Qt::Key_Z, Qt::Key_Y, Qt::Key_L};
            // Control discards the key drawn above and takes one from this short list of editing
            // shortcuts.
            key = ctrlKeys[m.below(7)];
        } else if (mod == 2) mods = Qt::ShiftModifier;
        ++perWindow_[w->window()->objectName()];
        const QString what = QStringLiteral("key %1 mods %2 to ").arg(key, 0, 16).arg(int(mods), 0, 16) + describe(w);
        announce(what);
        QTest::keyClick(w, Qt::Key(key), mods);
        return what;
    }

    // A text typed, pasted or committed by the input method into a field.
    if (roll < 80) {
        QList<QWidget*> fields = only<QLineEdit>(all, true) + only<QTextEdit>(all, true);
        // Read-only fields are used just when the window has no editable one, to see that they put
        // up with input too.
        if (fields.isEmpty()) fields = only<QLineEdit>(all) + only<QTextEdit>(all);
        if (fields.isEmpty()) return QStringLiteral("no field");
        // The click and the keys below can run code that deletes the field. QPointer then turns
        // null, which is why w is tested again between the steps.
        QPointer<QWidget> w = pick(fields);
        ++perWindow_[w->window()->objectName()];
        const QString text = m.text();
        // These choices are drawn before the first click, so a box that this click brings up
        // cannot change them.
        const bool selectAll = m.chance(0.7);
        const int how = m.below(10);
        const int then = m.below(10);
        QString what = QStringLiteral("text ") + describe(w) + QStringLiteral(" \"") + text.left(40) +
                       (text.size() > 40 ? QStringLiteral("...\" (%1 chars)").arg(text.size()) : QStringLiteral("\""));
        // Mirrors the branches further down; a text sent through commit() gets no word of its own.
        what += how < 3 && typable(text) ? QStringLiteral(" typed") : how < 5 ? QStringLiteral(" pasted") : QString();
        what += then < 3 ? QStringLiteral(" + Return") : then < 4 ? QStringLiteral(" + Tab") : QString();
        announce(what);
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
        if (!w) return what;
        w->setFocus(Qt::MouseFocusReason);
        // In seven cases of ten the text replaces the old contents; otherwise it goes in beside
        // them.
        if (selectAll) QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
        if (!w) return what;
        // With how below 3, a text that cannot be typed falls into the next branch and is pasted,
        // because how is also below 5. The upper half of the range goes through commit().
        if (how < 3 && typable(text)) {
            QTest::keyClicks(w, text);
        } else if (how < 5) {
            QGuiApplication::clipboard()->setText(text);
            QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
        } else {
            commit(w, text);
        }
        if (!w) return what;
        if (then < 3) QTest::keyClick(w, Qt::Key_Return);
        else if (then < 4) QTest::keyClick(w, Qt::Key_Tab);
        return what;
    }

    // A pick from a list.
    if (roll < 94) {
        const QList<QWidget*> lists = only<QComboBox>(all) + only<QListWidget>(all);
        QWidget* w = pick(lists);
        if (!w) return QStringLiteral("no list");
        ++perWindow_[w->window()->objectName()];
        // Three rows in ten, and empty lists and combo boxes too, take the key path below instead
        // of a click on a row.
        if (auto* list = qobject_cast<QListWidget*>(w); list && list->count() > 0 && m.chance(0.7)) {
            const int row = m.below(list->count());
            const bool twice = m.chance(0.2);
            const QString what = QStringLiteral("pick row %1 of ").arg(row) + describe(w) + (twice ? " (double click)" : "");
            announce(what);
            // Scrolling comes first, since the rectangle on the next line depends on the scroll
            // position. It is in viewport coordinates, so the click goes to the viewport and not
            // to the list widget.
            list->scrollToItem(list->item(row));
            const QRect r = list->visualItemRect(list->item(row));
            if (twice) QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, r.center());
            else QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
            return what;
        }
        const int listKeys[] = {Qt::Key_Down, Qt::Key_Up, Qt::Key_Home, Qt::Key_End, Qt::Key_PageDown, Qt::Key_PageUp};
        const int key = listKeys[m.below(6)];
        const QString what = QStringLiteral("list key %1 to ").arg(key, 0, 16) + describe(w);
        announce(what);
        w->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(w, Qt::Key(key));
        return what;
    }

    // A window's close box. The main window's ends the program, so it is closed less often,
    // or the run would be mostly start-ups.
    QWidget* w = top;
    // With 6 rolls in 100 reaching this point and a quarter of those going through, the main
    // window is closed in about 1.5 of 100 events aimed at it.
    if (w == main && !m.chance(0.25)) return QStringLiteral("close box of the main window left alone");
    ++perWindow_[w->objectName()];
    const QString what = QStringLiteral("close ") + describe(w);
    announce(what);
    // The description was made beforehand, because a window may be deleted on closing.
    w->close();
    return what;
}

QString MonkeyTest::look(const Monkey& m) {
    // Texts of boxes come first: shown() recorded them during the event, and the boxes are no
    // longer there to be read.
    if (!m.finding.isEmpty()) return m.finding;
    for (QWidget* top : windows()) {
        QList<QWidget*> all{top};
        // Unlike controls(), this takes disabled widgets as well, since a greyed-out field still
        // shows its value.
        for (QWidget* w : top->findChildren<QWidget*>())
            if (w->isVisible()) all << w;
        for (QWidget* w : all) {
            for (const QString& t : textsOf(w)) {
                const QString hits = infOrNan(QString(t).replace(m.scratch, QStringLiteral("<scratch>")));
                if (!hits.isEmpty())
                    return describe(w) + QStringLiteral(" shows \"") + hits + QStringLiteral("\" in: ") + t.left(500);
            }
        }
    }
    return {};
}

void MonkeyTest::seesInfinityAndNotANumber_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("caught");
    const std::pair<const char*, bool> rows[] = {
        {"inf", true}, {"-inf", true}, {"INF", true}, {"1.#INF", true}, {"Infinity", true}, {"-Infinity", true},
        {"nan", true}, {"-nan", true}, {"NaN", true}, {"-nan(ind)", true}, {"1.#QNAN", true}, {"1.#IND", true},
        {"结果：inf 米", true}, {"=nan", true}, {"x=1e+308", false}, {"Information", false}, {"kN/m2", false},
        {"finance", false}, {"宋体", false}, {"-0", false}, {"&H7FFFFFFF", false},
    };
    // The text itself names the row, so a failing case can be read from the test output.
    for (const auto& [text, caught] : rows) QTest::newRow(text) << QString::fromUtf8(text) << caught;
}

void MonkeyTest::seesInfinityAndNotANumber() {
    QFETCH(QString, text);
    QFETCH(bool, caught);
    QCOMPARE(!infOrNan(text).isEmpty(), caught);
    // and on a window, the way a run looks at them
    QWidget window;
    // The name is needed: windows() leaves out nameless windows, and look() would then find
    // nothing in any row.
    window.setObjectName(QStringLiteral("probe"));
    auto* field = new QLineEdit(text, &window);
    field->setReadOnly(true);
    window.show();
    // The folder name occurs in none of the rows, so blanking it out leaves their texts unchanged.
    Monkey m(1, QStringLiteral("/no/scratch"));
    QCOMPARE(!look(m).isEmpty(), caught);
}

void MonkeyTest::randomUse() {
    const quint64 seed = quint64(envNumber("MONKEY_SEED", 1));
    const qint64 seconds = envNumber("MONKEY_SECONDS", 0);
    const bool eventsGiven = qEnvironmentVariableIsSet("MONKEY_EVENTS");
    // -1 means run by the clock. MONKEY_EVENTS wins over MONKEY_SECONDS, so a replay line gives
    // the same length even with the time still set. With just MONKEY_SECONDS=60, events is -1 and
    // the loop runs for a minute; with neither, the default count applies.
    const qint64 events = eventsGiven ? envNumber("MONKEY_EVENTS", defaultEvents_) : (seconds > 0 ? -1 : defaultEvents_);
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizers make the code several times slower, and a shared machine slower still.
    const int limit = int(envNumber("MONKEY_EVENT_LIMIT", 30));
#else
    const int limit = int(envNumber("MONKEY_EVENT_LIMIT", 10));
#endif
    const bool verbose = qEnvironmentVariable("MONKEY_VERBOSE") == QLatin1String("1");

    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString home = QDir::currentPath();
    QDir::setCurrent(scratch.path());  // a stray relative path lands in the scratch folder too
    Monkey m(seed, scratch.path());
    seedScratch(m);
    m.verbose = verbose;
    std::printf("monkey: %s seed %llu\n", name_.toLocal8Bit().constData(), (unsigned long long)seed);
    // Flushed at once, so that the seed is in the log even if the program crashes later.
    std::fflush(stdout);

    // Every modal path goes through a seam; a real modal dialog would wait for a person.
    QString modalSeen;
    // Null while no program exists, in which case any modal dialog counts as unexpected.
    const Program* running = nullptr;
    QTimer modalCheck;
    modalCheck.setInterval(50);
    // The timer also fires inside the event loop of a modal dialog, where the main loop below
    // cannot run. Closing the dialog lets the blocked event return; the loop then finds modalSeen
    // filled and fails the run.
    connect(&modalCheck, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && !(running && running->ownsModal(modal))) {
            modalSeen = describe(modal) + QStringLiteral(" \"") + modal->windowTitle() + QStringLiteral("\"");
            modal->close();
        }
    });
    modalCheck.start();

    std::deque<QString> recent;
    QString failure;
    int restarts = 0;
    qint64 done = 0;
    qint64 slowest = -1;
    QString slowestWhat;
    QElapsedTimer clock;
    clock.start();
    {
        Watchdog watchdog(name_, seed, limit);
        std::unique_ptr<Program> program = make_();
        running = program.get();
        watchdog.begin(0, QStringLiteral("start"));
        // Turns null if the window is deleted, which the loop takes as the program having ended,
        // the same as when it is hidden.
        QPointer<QWidget> main = program->start(m);
        watchdog.end();
        for (qint64 i = 0; events < 0 ? clock.elapsed() < seconds * 1000 : i < events; ++i) {
            QString what;
            QElapsedTimer took;
            took.start();
            watchdog.begin(int(i), QStringLiteral("event"));
            // The announcement replaces the plain "event", so a hang inside the event is reported
            // with what was being done.
            what = event(m, *program, main, [&](const QString& w) { watchdog.begin(int(i), w); });
            watchdog.begin(int(i), what);
            QCoreApplication::processEvents();
            // Calling processEvents outside a running event loop leaves deleteLater() requests
            // pending, so they are sent by hand. Widgets already given up would otherwise still be
            // around for look(). Popups still open are then closed, because they would catch the
            // next event's input.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
            QCoreApplication::processEvents();
            if (!main || !main->isVisible()) {  // the program ended: start it again
                program->stop();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                main = program->start(m);
                ++restarts;
                what += QStringLiteral(" (program ended, started again)");
            }
            watchdog.end();
            done = i + 1;
            // slowest starts at -1, so the first event is recorded even if it took 0 ms.
            if (took.elapsed() > slowest) {
                slowest = took.elapsed();
                slowestWhat = QStringLiteral("%1: ").arg(i) + what.left(120);
            }
            if (verbose) std::printf("%lld (%lld ms): %s\n", (long long)i, (long long)took.elapsed(), what.toLocal8Bit().constData());
            recent.push_back(what);
            if (recent.size() > 12) recent.pop_front();
            if (!modalSeen.isEmpty()) failure = QStringLiteral("a real modal dialog was shown: ") + modalSeen;
            else failure = look(m);
            // done was set to i + 1 above, so the replay count includes the failing event.
            if (!failure.isEmpty()) {
                failure = QStringLiteral("event %1: %2").arg(i).arg(failure);
                break;
            }
        }
        // The program is stopped and its pending deletions are carried out while its object still
        // exists. After that, running is cleared, because the object is destroyed at the end of
        // this block.
        program->stop();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        running = nullptr;
    }
    modalCheck.stop();
    // Skipped when the run has already failed, so the first cause is kept. The files are read
    // once, so a hit here can name the number of events but not the one that wrote it.
    if (failure.isEmpty()) {
        failure = infOrNanInFiles(m.scratch);
        if (!failure.isEmpty()) failure = QStringLiteral("after %1 events: %2").arg(done).arg(failure);
    }
    // Has to happen before the temporary folder is removed at the end of the function, since some
    // systems refuse to delete a current directory.
    QDir::setCurrent(home);

    const double elapsed = double(clock.elapsed()) / 1000.0;
    std::printf("monkey: %s seed %llu: %lld events in %.1f s, %d boxes, %d restarts; events per window, and their "
                "share of the events while it was open:",
                name_.toLocal8Bit().constData(), (unsigned long long)seed, (long long)done, elapsed, m.boxesShown(),
                restarts);
    for (const auto& [window, open] : openDuring_) {
        const int count = perWindow_.count(window) ? perWindow_.at(window) : 0;
        std::printf(" %s %d of %d (%.1f %%)", window.toLocal8Bit().constData(), count, open,
                    open ? 100.0 * count / open : 0.0);
    }
    std::printf("\nmonkey: %s: slowest event %lld ms (%s)\n", name_.toLocal8Bit().constData(), (long long)slowest,
                slowestWhat.toLocal8Bit().constData());
    // Each open window is aimed at as often as any other: far below that, a window would be
    // left unused beside a big one. (An eighth: far from any chance result over 200 events.)
    for (const auto& [window, open] : openDuring_) {
        // A window that was open but never aimed at has no entry in perWindow_ and counts as 0.
        const int count = perWindow_.count(window) ? perWindow_.at(window) : 0;
        // With 400 events while it was open, 49 fail the run (392 is below 400) and 50 pass.
        // Windows open for fewer than 200 events are not judged, and an earlier failure is kept.
        if (failure.isEmpty() && open >= 200 && count * 8 < open)
            failure = QStringLiteral("the window %1 got %2 of the %3 events while it was open").arg(window).arg(count).arg(open);
    }
    std::fflush(stdout);
    if (!failure.isEmpty()) {
        std::printf("last events:\n");
        for (const QString& r : recent) std::printf("  %s\n", r.toLocal8Bit().constData());
        std::printf("replay: MONKEY_SEED=%llu MONKEY_EVENTS=%lld\n", (unsigned long long)seed, (long long)done);
        std::fflush(stdout);
        // QFAIL returns from the function, so the recent events and the replay line are printed
        // before it.
        QFAIL(qPrintable(QStringLiteral("seed %1 ").arg(seed) + failure));
    }
}

}  // namespace

// The application object has to exist before the test creates any widget. Qt Test gets the same
// arguments, so its own options work, and its result, 0 when nothing failed, serves as the exit
// code.
int run(int argc, char** argv, const char* programName, int defaultEvents,
        std::function<std::unique_ptr<Program>()> make) {
    QApplication app(argc, argv);
    common::ui::setUpApplication(app);
    MonkeyTest test(programName, defaultEvents, std::move(make));
    return QTest::qExec(&test, argc, argv);
}

}  // namespace monkey

#include "monkey.moc"
