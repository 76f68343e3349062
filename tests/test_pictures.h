// The built-in pictures for the window tests: one store for the whole test program, as the
// game has one, so that each test does not decode every window's pictures again.
#pragma once

#include "components/picture_store.h"

inline PictureStore& testPictures() {
    static PictureStore store;
    return store;
}
