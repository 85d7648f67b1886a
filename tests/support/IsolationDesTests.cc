// Linked into every test executable: gives each test the process-wide state a fresh
// process starts with, so that an executable run whole passes as each of its tests does
// alone. The error exit count, the class-wide parameters of the run (the elements' bulk
// viscosity among them) and the format of std::cout are restored before each test; a test that leaves the working directory
// elsewhere fails. The linear algebra library runs on one thread with its pool stopped, as
// in the program: the pool it starts when it loads would otherwise spin on every core for
// a while in each test process, which on a loaded machine slows each test, and the
// children it starts, unpredictably.

#include <filesystem>
#include <iostream>
#include <string>

#include <gtest/gtest.h>

#include "elements/ElemMeca.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"

// Exported by OpenBLAS (the second one not in its headers); absent from another library.
extern "C" void openblas_set_num_threads(int) __attribute__((weak));
extern "C" int blas_thread_shutdown_(void) __attribute__((weak));

namespace {

class IsolationDesTests : public ::testing::EmptyTestEventListener
{
 public:
  IsolationDesTests() : repertoire_(std::filesystem::current_path()), format_(nullptr) { format_.copyfmt(std::cout); }

  void OnTestStart(const ::testing::TestInfo&) override
  {
    Sortie_remise_a_zero();
    // an instance kept for the whole process (a test file may share one between its
    // tests) owns the dimension: the parameters are then left as they are
    if (ParaGlob::param == nullptr)
      ParaGlob::Reinitialise_parametres_de_classe();
    ElemMeca::ActiveBulkViscosity(0);
    ElemMeca::ChangeCoefsBulkViscosity(DeuxDoubles(0., 0.));
    std::cout.copyfmt(format_);
    std::cout.clear();
    std::cin.clear();
  }

  void OnTestEnd(const ::testing::TestInfo& test) override
  {
    std::error_code ec;
    const std::filesystem::path ici = std::filesystem::current_path(ec);
    if (ici != repertoire_)
    {
      std::filesystem::current_path(repertoire_, ec);
      Signale(test, "left the working directory in " + ici.string());
    }
  }

 private:
  // A failure of the test that has just ended; reported after the test, so that it
  // shows in the summary of the run.
  static void Signale(const ::testing::TestInfo& test, const std::string& quoi)
  {
    ADD_FAILURE() << test.test_suite_name() << "." << test.name() << " " << quoi;
  }

  std::filesystem::path repertoire_;  // working directory at start
  std::ios format_;                   // format of std::cout at start
};

const bool installe = [] {
  if (openblas_set_num_threads != nullptr)
    openblas_set_num_threads(1);
  if (blas_thread_shutdown_ != nullptr)
    blas_thread_shutdown_();
  ::testing::UnitTest::GetInstance()->listeners().Append(new IsolationDesTests);
  return true;
}();

}  // namespace
