// Precompiled for the tests: the screens' set and GoogleTest. Not Qt Test: its headers depend on the test target's
// own folder (QT_TESTCASE_BUILDDIR), which would make the header unusable for the other test targets.
#include "telas.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>
