/*
 * Swaps the buffer of std::cout or std::cin, or descriptor 0, while an object lives, and runs
 * callables under such a capture. Each object puts back what it found at construction, so nested
 * ones must end in reverse order. CaptureCout and ExecuteJusquArret rely on this to restore
 * std::cout even when the callable throws.
 */
#include "KvTestSupport.h"

#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "frame/Sortie.h"

namespace kvtest {

// tampon_ is declared before ancien_, so its buffer exists when std::cout is redirected to it.
CoutCapture::CoutCapture() : ancien_(std::cout.rdbuf(tampon_.rdbuf())) {}

CoutCapture::~CoutCapture() { std::cout.rdbuf(ancien_); }

CinScript::CinScript(const std::string& reponses)
    : source_(reponses), ancien_(std::cin.rdbuf(source_.rdbuf()))
{
  std::cin.clear();
}

CinScript::~CinScript()
{
  std::cin.rdbuf(ancien_);
  std::cin.clear();
}

CinInterrompu::Tampon::Tampon(const std::string& avant, int sig, const std::string& apres)
    : avant_(avant), apres_(apres), sig_(sig), etape_(0)
{
  setg(&avant_[0], &avant_[0], &avant_[0] + avant_.size());
}

CinInterrompu::Tampon::int_type CinInterrompu::Tampon::underflow()
{
  if (gptr() < egptr())
    return traits_type::to_int_type(*gptr());
  if (etape_ == 0)
  {
    // Advanced before the raise, so a later read goes on to apres_ instead of raising again.
    etape_ = 1;
    std::raise(sig_);
    return traits_type::eof();
  }
  if (etape_ == 1)
  {
    etape_ = 2;
    setg(&apres_[0], &apres_[0], &apres_[0] + apres_.size());
    // With an empty apres_ the area holds nothing and the read ends as end of input.
    if (gptr() < egptr())
      return traits_type::to_int_type(*gptr());
  }
  return traits_type::eof();
}

CinInterrompu::CinInterrompu(const std::string& avant, int sig, const std::string& apres)
    : tampon_(avant, sig, apres), ancien_(std::cin.rdbuf(&tampon_))
{
  std::cin.clear();
}

CinInterrompu::~CinInterrompu()
{
  std::cin.rdbuf(ancien_);
  std::cin.clear();
}

EntreeSansTerminal::EntreeSansTerminal() : ancien_(dup(STDIN_FILENO))
{
  const int nul = open("/dev/null", O_RDONLY);
  if (nul < 0 || dup2(nul, STDIN_FILENO) < 0)
    std::abort();
  close(nul);
  // Drops the end-of-file mark C stdio keeps on stdin, which would outlive the descriptor change.
  std::clearerr(stdin);
}

EntreeSansTerminal::~EntreeSansTerminal()
{
  if (ancien_ >= 0)
  {
    dup2(ancien_, STDIN_FILENO);
    close(ancien_);
  }
  std::clearerr(stdin);
}

std::string CaptureCout(const std::function<void()>& f)
{
  CoutCapture capture;
  f();
  return capture.str();
}

ResultatArret ExecuteJusquArret(const std::function<void()>& f)
{
  ResultatArret r;
  CoutCapture capture;
  try
  {
    f();
  }
  catch (ErrSortie&)
  {
    r.arrete = true;
  }
  catch (ErrSortieFinale&)
  {
    r.arrete = true;
    r.finale = true;
  }
  r.sortie = capture.str();
  return r;
}

}  // namespace kvtest
