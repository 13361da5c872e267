// Speed of each game in its largest size and hardest level: a new puzzle, one paint, one press and release, a keystroke;
// and how soon the game window paints again after "Afficher".
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QWidget>
#include <QPainter>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <csignal>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "bench/guarded.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/painter_graphics.h"
#include "platform/screens.h"
#include "play/factory.h"
#include "play/game_decl.h"
#include "play/jeu.h"
#include "play/work_window.h"
#include "shell/app.h"
#include "shell/menus.h"

namespace {

struct BenchGame {
    std::string key;
    int64_t taille;  // option value of its largest size
    int64_t niveau;  // option value of its hardest level
};

// The option value of a menu's last item; 3, the value an unset option is raised to, without a menu.
int64_t largestOption(const Jeux::OptionMenu& m) {
    return m.exists() ? static_cast<int64_t>(m.items.size()) + 2 : 3;
}

// Every declared game, at its largest size and hardest level.
std::vector<BenchGame> benchGames() {
    std::vector<BenchGame> list;
    for (const Jeux::GameDecl* d : Jeux::games()) list.push_back({d->key, largestOption(d->size), largestOption(d->level)});
    return list;
}

constexpr int kWidth = 1440, kHeight = 900;

// Qt's offscreen platform, made once for the whole run.
void ensureQt() {
    static QApplication* qapp = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "ludorix_bench";
        static char* argv[] = {name, nullptr};
        return new QApplication(argc, argv);
    }();
    (void)qapp;
}

// The program as a player leaves it: started on a 1440 x 900 screen, the game window open for the
// game with its menus, options at their largest, a first puzzle on the board.
class Session {
public:
    // Documents are recorded unless `openDocuments`: then they go to the opener in force.
    explicit Session(const BenchGame& g, bool openDocuments = false) : screens_({{0, 0, kWidth, kHeight}}) {
        if (!openDocuments) documents_.emplace();
        ensureQt();
        plat::Window::closeAll();
        resetAppForTests();
        App().Event_Open();
        App().r->Seed(20240601);
        App().NomJeu = g.key;
        App().wnd = plat::Window::create<WorkWindow::WorkWindow>();
        Menus::CreateTaiItem(g.key, 0);
        Menus::CreateNivItem(g.key, 1);
        App().Taille = g.taille;
        App().niveau = g.niveau;
        Jeux::AfficherJeuAlea();
        QCoreApplication::processEvents();
    }
    ~Session() {
        plat::Window::closeAll();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        resetAppForTests();
    }
    WorkWindow::WorkWindow& window() { return *App().wnd; }

private:
    plat::FakeScreens screens_;
    plat::BoxScript boxes_;
    std::optional<plat::DocumentRecorder> documents_;
};

void recordPeakMemory(benchmark::State& state) {
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    state.counters["peak_MB"] = static_cast<double>(ru.ru_maxrss) / 1024.0;
}

// The factory's whole work for "Nouveau"; the window is hidden so that its repaint is left out
// (the paint is measured on its own).
void BM_NewPuzzle(benchmark::State& state, BenchGame g) {
    Session s(g);
    if (App().currentjeu.isNil()) {
        state.SkipWithError("the factory built no puzzle");
        return;
    }
    s.window().hide();
    for (auto _ : state) {
        Jeux::AfficherJeuAlea();
        benchmark::DoNotOptimize(App().currentjeu.get());
    }
    recordPeakMemory(state);
}

// What the game window draws in one paint, into a 1440 x 900 image.
void BM_Paint(benchmark::State& state, BenchGame g) {
    Session s(g);
    QImage img(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    plat::PainterGraphics graphics(p, kWidth, kHeight);
    for (auto _ : state) {
        p.fillRect(0, 0, kWidth, kHeight, QColor::fromRgb(WorkWindow::PlayAreaGreen));
        s.window().paintSurface(graphics);
    }
    p.end();
    recordPeakMemory(state);
}

// One press and its release with the repaints they ask for, at the points where the game takes
// the press (found on a 16-pixel grid); a game that takes none is pressed all over the window.
void BM_PressRelease(benchmark::State& state, BenchGame g) {
    Session s(g);
    std::vector<std::pair<int64_t, int64_t>> taken, all;
    for (int64_t y = 8; y < kHeight; y += 16)
        for (int64_t x = 8; x < kWidth; x += 16) {
            all.emplace_back(x, y);
            if (s.window().mouseDownAt(x, y)) {
                s.window().mouseUpAt(x, y);
                taken.emplace_back(x, y);
            }
        }
    const auto& points = taken.empty() ? all : taken;
    state.counters["points_taken"] = static_cast<double>(taken.size());
    size_t i = 0;
    for (auto _ : state) {
        auto [x, y] = points[i++ % points.size()];
        if (s.window().mouseDownAt(x, y)) s.window().mouseUpAt(x, y);
    }
    recordPeakMemory(state);
}

// One key typed into the first field the game shows, as Qt delivers it to the field: a digit,
// then a backspace that takes it away again, so the field's text stays short.
void BM_Keystroke(benchmark::State& state, BenchGame g) {
    Session s(g);
    plat::Ref<plat::TextField> field;
    for (int64_t i = 0; i <= 15 && field.isNil(); ++i)
        if (auto f = s.window().EditF(i); f->visible() && !f->readOnly()) field = f;
    if (field.isNil()) {
        state.SkipWithError("the game shows no field to type into");
        return;
    }
    QWidget* w = field->widget();
    auto type = [w](int key, const QString& text) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(w, &release);
    };
    const std::string before = field->text();
    type(Qt::Key_7, QStringLiteral("7"));
    if (field->text() == before) {
        state.SkipWithError("the key did not reach the field");
        return;
    }
    type(Qt::Key_Backspace, QString());
    bool digit = true;
    for (auto _ : state) {
        if (digit) type(Qt::Key_7, QStringLiteral("7"));
        else type(Qt::Key_Backspace, QString());
        digit = !digit;
    }
    recordPeakMemory(state);
}

// Stops the viewers once every one has started (the request no longer waits for that), also when
// the benchmark ends in an error part way: they write to the run's output for a minute otherwise.
class ViewerStopper {
public:
    explicit ViewerStopper(QString pidFile) : pidFile_(std::move(pidFile)), before_(plat::openersRunning()) {}
    ViewerStopper(const ViewerStopper&) = delete;
    ViewerStopper& operator=(const ViewerStopper&) = delete;
    void expect(int64_t viewers) { expected_ = viewers; }
    ~ViewerStopper() {
        // Without the count, the openers started here that have not answered: a viewer holds its
        // opener open (openers of an earlier run may answer meanwhile, so this may come short).
        const qsizetype started = expected_ >= 0 ? expected_ : std::max(0, plat::openersRunning() - before_);
        QList<QByteArray> pids;
        for (int tries = 0; tries < 500 && pids.size() < started; ++tries) {
            QThread::msleep(10);
            QFile f(pidFile_);
            if (f.open(QIODevice::ReadOnly)) pids = f.readAll().trimmed().split('\n');
        }
        for (const QByteArray& pid : pids)
            if (!pid.trimmed().isEmpty()) ::kill(pid.trimmed().toInt(), SIGTERM);
    }

private:
    QString pidFile_;
    int before_;
    int64_t expected_ = -1;
};

// From "Afficher" to the game window's next paint, when the desktop's opener hands the rules to a
// viewer that runs in its place and stays open (the opener does not end while it is read).
void BM_AfficherThenPaint(benchmark::State& state) {
    ensureQt();
    QTemporaryDir dir;
    const QString opener = dir.filePath("opener");
    {
        QFile f(opener);
        f.open(QIODevice::WriteOnly);
        f.write(("#!/bin/sh\necho $$ >> '" + dir.filePath("pids").toStdString() + "'\nexec sleep 60\n").c_str());
        f.close();
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    }
    ViewerStopper stopper(dir.filePath("pids"));
    {
        Session s({"JeuHexa", 5, 3}, true);
        plat::DocumentOpener viewer(opener.toStdString());
        auto afficher = s.window().menuBar()->child("Afficher");
        for (auto _ : state) {
            s.window().chooseMenuItem(afficher);
            s.window().refresh();
        }
    }
    stopper.expect(state.iterations());
}

const bool registered = [] {
    benchrun::add("AfficherThenPaint/JeuHexa", BM_AfficherThenPaint)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(10);
    for (const BenchGame& g : benchGames()) {
        const std::string& key = g.key;
        benchrun::add("NewPuzzle/" + key, BM_NewPuzzle, g)->Unit(benchmark::kMicrosecond);
        benchrun::add("Paint1440x900/" + key, BM_Paint, g)->Unit(benchmark::kMicrosecond);
        benchrun::add("PressRelease/" + key, BM_PressRelease, g)
            ->Unit(benchmark::kMicrosecond);
    }
    for (const BenchGame& g : benchGames())
        if (g.key == "JeuMoy")
            benchrun::add("Keystroke/JeuMoy", BM_Keystroke, g)->Unit(benchmark::kMicrosecond);
    return true;
}();

}  // namespace
