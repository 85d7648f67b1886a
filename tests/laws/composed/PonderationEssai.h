#ifndef PONDERATIONESSAI_H
#define PONDERATIONESSAI_H

// Fixtures of the weighting tests: a command file holding curves, functions and then the
// records a weighting reads, with the registries read from it; restart records as text.

#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>

#include "FichierCourbes.h"
#include "KvTestSupport.h"
#include "containers/List_io.h"
#include "functions/courbes/LesCourbes1D.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"

namespace pondertest {

// The curves of the tests.
inline const char* const COURBES = "demi COURBEPOLYNOMIALE\n debut_coef= 0.5 fin_coef\n"
                                   "quatre COURBEPOLYNOMIALE\n debut_coef= 4. fin_coef\n"
                                   "lin COURBEPOLYNOMIALE\n debut_coef= 1. 2. fin_coef\n"
                                   "carre COURBEPOLYNOMIALE\n debut_coef= 0. 0. 3. fin_coef\n";
// The functions of the tests: of the time, of two local variables, vectorial.
inline const char* const FONCTIONS =
    "ft FONCTION_EXPRESSION_LITTERALE_nD\n  un_argument= temps_courant\n  fct= 3*temps_courant+1\n"
    "fin_parametres_fonction_expression_litterale_\n"
    "fl FONCTION_EXPRESSION_LITTERALE_nD\n  un_argument= x\n  un_argument= y\n  fct= x*y+2*x\n"
    "fin_parametres_fonction_expression_litterale_\n"
    "fv FONCTION_EXPRESSION_LITTERALE_nD\n  un_argument= temps_courant\n  fct= temps_courant, 2\n"
    "fin_parametres_fonction_expression_litterale_\n";

// The registries read from the sections, the reader standing on the first record of bloc.
struct Donnees
{
  explicit Donnees(const std::string& bloc)
    : f(std::string("les_courbes_1D\n") + COURBES + "les_fonctions_nD\n" + FONCTIONS + "resultats\n" + bloc)
  {
    lecture = kvtest::CaptureCout([&] {
      courbes.Lecture(*f.lecteur);
      fonctions.Lecture(*f.lecteur);
      f.lecteur->NouvelleDonnee();
    });
  }
  UtilLecture* lecteur() { return f.lecteur.get(); }
  const std::string& Courant() const { return f.lecteur->ligne_filtree; }
  FichierCourbes f;
  LesCourbes1D courbes;
  LesFonctions_nD fonctions{&courbes};
  std::string lecture;  // what the reading of the sections printed
};

// A list of quantity names.
inline List_io<std::string> Noms(std::initializer_list<const char*> l)
{
  List_io<std::string> n;
  for (const char* s : l) n.push_back(s);
  return n;
}

// The restart record of a weighting, written by ecrit(stream).
template <class F>
std::string Record(const F& ecrit)
{
  std::ostringstream s;
  ecrit(s);
  return s.str();
}

// The first occurrence of de in texte replaced by par.
inline std::string Remplace(std::string texte, const std::string& de, const std::string& par)
{
  const auto p = texte.find(de);
  if (p != std::string::npos)
    texte.replace(p, de.size(), par);
  return texte;
}

}  // namespace pondertest

#endif
