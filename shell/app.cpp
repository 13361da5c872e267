// The application object's storage, prime cache and exchange.
#include "shell/app.h"

#include <memory>

namespace {
std::unique_ptr<app>& appSlot() {
    static std::unique_ptr<app> a;
    return a;
}
}  // namespace

app& App() {
    auto& a = appSlot();
    if (!a) a = std::make_unique<app>();
    return *a;
}

void resetAppForTests() { appSlot() = std::make_unique<app>(); }

int64_t app::nextpremier(int64_t n) {
    if (premiers.empty()) premiers.append(2);
    int64_t i = premiers.indexOf(n);
    if (i >= 0 && i < premiers.ubound()) return premiers(i + 1);
    int64_t cand = premiers(premiers.ubound()) + 1;
    for (;;) {
        bool divided = false;
        for (int64_t p : premiers) {
            if (cand % p == 0) { divided = true; break; }
        }
        if (!divided) break;
        ++cand;
    }
    premiers.append(cand);
    return cand;
}

void app::swap(int64_t& a, int64_t& b) {
    int64_t k = a;
    a = b;
    b = k;
}
