// The Qt application of a window test program: one for the whole program, made before
// the first test and destroyed after the last, so that Qt releases its font database
// (the platform is the offscreen one unless the environment says else). A widget test
// needs a QApplication, a canvas test a QGuiApplication.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>

template <class TAlkalmazas>
class TQtKornyezet : public ::testing::Environment {
 public:
  void SetUp() override {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    App = new TAlkalmazas(argc, argv);
  }
  void TearDown() override {
    delete App;
    App = nullptr;
  }
  static inline TAlkalmazas* App = nullptr;

 private:
  static inline int argc = 1;
  static inline char Nev[] = "fenodar_test";
  static inline char* argv[] = {Nev, nullptr};
};
