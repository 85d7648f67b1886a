#include "frame/Util_chaines.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <iostream>
#include <limits>
#include <sstream>
#include <vector>

#include "containers/Tableau.h"
#include "frame/Handler_signal.h"
#include "frame/Sortie.h"

int ChangeEntier(const std::string& s)
{
  std::istringstream flot(s);
  int n = 0;
  if (!(flot >> n))
    return 0;
  return n;
}

int ChangeEntier(const char* s) { return ChangeEntier(std::string(s ? s : "")); }

double ChangeReel(const std::string& s)
{
  std::istringstream flot(s);
  double x = 0.;
  if (!(flot >> x))
    return 0.;
  return x;
}

double ChangeReel(const char* s) { return ChangeReel(std::string(s ? s : "")); }

bool isNumeric(const char* s, int base)
{
  if (s == nullptr)
    return false;
  std::istringstream flot(s);
  bool lu = false;
  if (base == 10)
  {
    double x;
    lu = static_cast<bool>(flot >> x);
  }
  else if (base == 8 || base == 16)
  {
    int n;
    flot.setf(base == 8 ? std::ios::oct : std::ios::hex, std::ios::basefield);
    lu = static_cast<bool>(flot >> n);
  }
  else
    return false;
  // nothing at all may remain, not even a blank
  return lu && flot.rdbuf()->sgetc() == std::char_traits<char>::eof();
}

char ChangeEntierChar(int a)
{
  if (a < 0 || a > 9)
  {
    std::cout << "\nErreur : l'entier n'est pas compris entre 0 et 9  !\n"
              << "ChangeEntierChar(int a) \n";
    Sortie(1);
  }
  return static_cast<char>('0' + a);
}

std::string ChangeEntierSTring(int n)
{
  std::string res;
  do
  {
    res.insert(res.begin(), ChangeEntierChar(n % 10));
    n /= 10;
  } while (n != 0);
  return res;
}

std::string ChangeReelSTring(double x)
{
  std::ostringstream flot;
  flot << x;
  return flot.str();
}

std::string Minuscules(const std::string& s)
{
  std::string res(s);
  for (char& c : res)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return res;
}

bool ExisteString(const Tableau<std::string>& tab, const std::string& s)
{
  for (int i = 1; i <= tab.Taille(); ++i)
    if (tab(i) == s)
      return true;
  return false;
}

char Picococar(std::istream& flot)
{
  char c = ' ';
  flot >> c;
  if (!flot.good())
    return ' ';
  while (c == ' ' && flot.good())
    flot >> c;
  if (!flot.good())
    return ' ';
  flot.putback(c);
  return c;
}

bool Signal_pendant_saisie()
{
  if (!Signal_en_attente())
    return false;
  std::clearerr(stdin);
  std::cin.clear();
  Traite_signal_en_attente();
  return true;
}

int Regard_console()
{
  int c = std::char_traits<char>::eof();
  do
  {
    Signal_pendant_saisie();  // one recorded before the question would not cut the wait
    c = std::cin.peek();
  } while (Signal_pendant_saisie());
  return c;
}

namespace {

const char* const kSaisieIncorrecte = "\n Saisie incorrecte, recommencez : ";

enum ResultatLigne { LIGNE_LUE, LIGNE_VIDE, LIGNE_ECHEC };

// One console line: a bare end of line (or the end of input), a failure, or a line.
ResultatLigne LireLigneConsole(std::string& rep)
{
  rep.clear();
  const int c = Regard_console();
  if (c == std::char_traits<char>::eof() || c == '\n')
    return LIGNE_VIDE;
  std::string morceau;
  while (true)
  {
    std::getline(std::cin, morceau);
    rep += morceau;
    // a line cut short by a signal goes on once the menu has returned
    const bool coupee = std::cin.eof();
    if (!Signal_pendant_saisie() || !coupee)
      break;
  }
  // a last line without its end of line is a line like any other
  if (rep.empty() && std::cin.fail())
    return LIGNE_ECHEC;
  return LIGNE_LUE;
}

// Clears the state of standard input and drops the rest of the line.
void Purge()
{
  std::cin.clear();
  std::cin.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
}

}  // namespace

bool FinEntreeConsole() { return std::cin.eof() || std::cin.bad(); }

bool Console_interactive() { return isatty(STDIN_FILENO) != 0; }

std::string lect_chaine()
{
  std::string rep;
  while (true)
  {
    switch (LireLigneConsole(rep))
    {
      case LIGNE_VIDE:
        std::cout << kSaisieIncorrecte;
        Purge();
        return std::string();
      case LIGNE_ECHEC:
        std::cout << kSaisieIncorrecte;
        Purge();
        if (FinEntreeConsole())
          return std::string();
        break;
      case LIGNE_LUE:
        return rep;
    }
  }
}

std::string lect_return_defaut(bool affiche, const std::string& defaut)
{
  std::string rep;
  while (true)
  {
    switch (LireLigneConsole(rep))
    {
      case LIGNE_VIDE:
        if (affiche)
          std::cout << "--> valeur par defaut : " << defaut << std::flush;
        Purge();
        return defaut;
      case LIGNE_ECHEC:
        std::cout << kSaisieIncorrecte;
        Purge();
        if (FinEntreeConsole())
          return defaut;
        break;
      case LIGNE_LUE:
        return rep;
    }
  }
}

double lect_double() { return ChangeReel(lect_chaine()); }

namespace {

// Question with two accepted answers; a bare end of line ends it when fin_si_vide.
std::string LectDeuxReponses(bool affiche, const char* a, const char* b, bool fin_si_vide)
{
  std::string rep;
  bool dernier = false;
  while (true)
  {
    std::string lu;
    const ResultatLigne r = LireLigneConsole(lu);
    if (r == LIGNE_ECHEC)
    {
      std::cout << "\n Saisie incorrecte2, recommencez : ";
      Purge();
      if (dernier || FinEntreeConsole())
        return rep;
      continue;
    }
    if (r == LIGNE_VIDE)
    {
      // at the end of input a question that ends on an empty answer ends quietly
      if (fin_si_vide && FinEntreeConsole())
      {
        Purge();
        return rep;
      }
      std::cout << "\n Saisie incorrecte1, recommencez : ";
      Purge();
      if (fin_si_vide)
        dernier = true;
      else if (FinEntreeConsole())
        Sortie(0);  // nothing more will come: stop rather than ask forever
    }
    else
      rep = Minuscules(lu);
    if (rep == a || rep == b)
    {
      if (affiche)
        std::cout << "--> valeur lue : " << rep << std::flush;
      return rep;
    }
    std::cout << "\n Saisie incorrecte3, recommencez : ";
    std::cin.clear();
    if (dernier)
      return rep;
  }
}

}  // namespace

std::string lect_o_n(bool affiche) { return LectDeuxReponses(affiche, "o", "n", true); }

std::string lect_1_0(bool affiche) { return LectDeuxReponses(affiche, "1", "0", false); }

bool Mot_mal_ecrit(const std::string& lu, const std::string& attendu)
{
  const std::size_t n = lu.size(), m = attendu.size();
  if (lu == attendu || n < 4 || m < 4 || (n > m ? n - m : m - n) > 2)
    return false;
  // optimal string alignment distance on three rows, stopped as soon as it passes 2
  std::vector<std::size_t> avant(m + 1), prec(m + 1), cour(m + 1);
  for (std::size_t j = 0; j <= m; ++j) prec[j] = j;
  for (std::size_t i = 1; i <= n; ++i)
  {
    cour[0] = i;
    std::size_t mini = cour[0];
    for (std::size_t j = 1; j <= m; ++j)
    {
      const std::size_t c = lu[i - 1] == attendu[j - 1] ? 0 : 1;
      std::size_t d = std::min({prec[j] + 1, cour[j - 1] + 1, prec[j - 1] + c});
      if (i > 1 && j > 1 && lu[i - 1] == attendu[j - 2] && lu[i - 2] == attendu[j - 1])
        d = std::min(d, avant[j - 2] + 1);
      cour[j] = d;
      mini = std::min(mini, d);
    }
    if (mini > 2)
      return false;
    std::swap(avant, prec);
    std::swap(prec, cour);
  }
  return prec[m] <= 2;
}
