// One QApplication for the whole suite, on the offscreen platform unless told otherwise.
#include <QApplication>
#include <gtest/gtest.h>

namespace {

// Creates the QApplication that widget tests need before the first test and deletes it after the
// last, registering itself with Google Test during static initialisation.
class QtApplicationEnvironment : public ::testing::Environment {
  public:
    void SetUp() override {
        // Qt reads the variable while QApplication is constructed, so it must be set before that.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        // QApplication keeps references to argc and argv, so they must outlive SetUp.
        static int argc = 1;
        static char name[] = "marblix-shell-tests";
        static char* argv[] = {name, nullptr};
        app_ = new QApplication(argc, argv);
    }
    void TearDown() override {
        delete app_;
        app_ = nullptr;
    }

  private:
    QApplication* app_ = nullptr;
};

// Google Test owns the registered environment and deletes it.
[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

} // namespace
