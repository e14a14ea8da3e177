#pragma once

// Asks for a review of the app in its store. There is no store on this desktop, so the
// request is only counted (tests and diagnostics read it).
class StoreReview {
public:
    static void requestReview();
    static int requestCount();
    static void resetForTesting();
};
