#ifndef KVTESTSUPPORT_H
#define KVTESTSUPPORT_H

// Test support: capture of standard output, and expectations on the error exit.

#include <functional>
#include <iosfwd>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

namespace kvtest {

// Redirects std::cout into a buffer for the life of the object.
class CoutCapture
{
 public:
  CoutCapture();
  ~CoutCapture();
  CoutCapture(const CoutCapture&) = delete;
  CoutCapture& operator=(const CoutCapture&) = delete;
  // What was written to std::cout since construction.
  std::string str() const { return tampon_.str(); }

 private:
  std::ostringstream tampon_;
  std::streambuf* ancien_;  // std::cout's own buffer, restored on destruction
};

// Feeds std::cin from a string for the life of the object (scripted console answers).
class CinScript
{
 public:
  explicit CinScript(const std::string& reponses);
  ~CinScript();
  CinScript(const CinScript&) = delete;
  CinScript& operator=(const CinScript&) = delete;

 private:
  std::istringstream source_;
  std::streambuf* ancien_;  // std::cin's own buffer, restored on destruction
};

// Feeds std::cin with `avant`, then raises `sig` at the next read and makes that read end
// as a console read cut short by a signal does (the input looks ended); once the stream
// is cleared, `apres` follows. For the life of the object.
class CinInterrompu
{
 public:
  CinInterrompu(const std::string& avant, int sig, const std::string& apres);
  ~CinInterrompu();
  CinInterrompu(const CinInterrompu&) = delete;
  CinInterrompu& operator=(const CinInterrompu&) = delete;

 private:
  class Tampon : public std::streambuf
  {
   public:
    Tampon(const std::string& avant, int sig, const std::string& apres);

   protected:
    int_type underflow() override;

   private:
    std::string avant_, apres_;
    int sig_;
    int etape_;  // 0 serving avant_, 1 signal raised, 2 serving apres_
  };
  Tampon tampon_;
  std::streambuf* ancien_;  // std::cin's own buffer, restored on destruction
};

// Standard input (descriptor 0) reads /dev/null for the life of the object: the program
// finds no terminal to answer, however the tests are run.
class EntreeSansTerminal
{
 public:
  EntreeSansTerminal();
  ~EntreeSansTerminal();
  EntreeSansTerminal(const EntreeSansTerminal&) = delete;
  EntreeSansTerminal& operator=(const EntreeSansTerminal&) = delete;

 private:
  int ancien_;  // a copy of the former descriptor 0, restored on destruction
};

// Runs f with std::cout captured; returns what it printed.
std::string CaptureCout(const std::function<void()>& f);

// Outcome of a statement expected to stop the run through Sortie.
struct ResultatArret
{
  bool arrete = false;       // ErrSortie or ErrSortieFinale was thrown
  bool finale = false;       // it was ErrSortieFinale
  std::string sortie;        // what was printed on std::cout meanwhile
};

// Runs f with std::cout captured and catches the error exit.
ResultatArret ExecuteJusquArret(const std::function<void()>& f);

// Runs f with std::cout captured; true when it threw an E (any other exception passes
// through). What was printed goes to *sortie when given.
template <class E>
bool Leve(const std::function<void()>& f, std::string* sortie = nullptr)
{
  bool leve = false;
  const std::string s = CaptureCout([&] {
    try
    {
      f();
    }
    catch (E&)
    {
      leve = true;
    }
  });
  if (sortie)
    *sortie = s;
  return leve;
}

}  // namespace kvtest

// Expects `statement` to stop the run (ErrSortie or ErrSortieFinale) after printing a
// text that contains `texte`.
#define KV_EXPECT_STOP(statement, texte)                                              \
  do {                                                                                \
    const ::kvtest::ResultatArret kv_r_ = ::kvtest::ExecuteJusquArret([&] { statement; }); \
    EXPECT_TRUE(kv_r_.arrete) << "did not stop the run: " #statement                  \
                              << "\nprinted: " << kv_r_.sortie;                       \
    EXPECT_NE(kv_r_.sortie.find(texte), std::string::npos)                            \
        << "expected in the output: [" << (texte) << "]\nprinted: [" << kv_r_.sortie << "]"; \
  } while (0)

// Expects `statement` to throw the exception E after printing a text that contains `texte`.
#define KV_EXPECT_EXCEPTION(statement, E, texte)                                      \
  do {                                                                                \
    std::string kv_s_;                                                                \
    EXPECT_TRUE(::kvtest::Leve<E>([&] { statement; }, &kv_s_))                        \
        << "did not throw " #E ": " #statement "\nprinted: " << kv_s_;               \
    EXPECT_NE(kv_s_.find(texte), std::string::npos)                                   \
        << "expected in the output: [" << (texte) << "]\nprinted: [" << kv_s_ << "]"; \
  } while (0)

#endif
