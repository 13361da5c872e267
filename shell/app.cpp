// The application object's storage, version data, prime cache and exchange.
#include "shell/app.h"

#include "platform/screens.h"

#include <memory>

namespace {
// The object lives in this slot. App fills it on first use and resetAppForTests replaces it.
std::unique_ptr<app>& appSlot() {
    static std::unique_ptr<app> a;
    return a;
}
}  // namespace

plat::VersionInfo appVersion() {
    plat::VersionInfo v;
    v.major = 5;
    v.minor = 0;
    v.revision = 1;
    v.nonRelease = 142;
    v.stage = plat::ReleaseStage::Final;
    v.shortVersion = "5.1";
    return v;
}

namespace {
std::unique_ptr<app> created() {
    auto a = std::make_unique<app>();
    a->Version = appVersion();
    return a;
}
}  // namespace

app& App() {
    auto& a = appSlot();
    if (!a) a = created();
    return *a;
}

void resetAppForTests() {
    appSlot() = created();
    plat::useScreen(-1);
}

// premiers holds the primes found so far, in increasing order, starting from 2. A cached n that is
// not last gets the next cached prime. Any other n gets the next prime after the largest cached
// one, found by trial division and appended. With cache {2, 3} and n = 3, 4 fails on 2 and 5
// passes, so the cache becomes {2, 3, 5}.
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
