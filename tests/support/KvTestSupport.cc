#include "KvTestSupport.h"

#include <iostream>

#include "frame/Sortie.h"

namespace kvtest {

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
