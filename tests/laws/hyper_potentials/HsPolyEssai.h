#ifndef HSPOLYESSAI_H
#define HSPOLYESSAI_H

// What the tests of Hart_Smith3D and Poly_hyper3D share: registry curves and functions nD,
// and a reader standing on the first record of a law's block.

#include <string>

#include "DeformationVide.h"
#include "FichierCourbes.h"
#include "KvTestSupport.h"
#include "frame/UtilLecture.h"
#include "functions/courbes/LesCourbes1D.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"

namespace {

// cT: 1 + T/100; cA: 94; f_deux: 2; f_vec: two values; f_T: 1 + TEMP.
const char* const hsp_registres =
    "les_courbes_1D\n"
    "cT COURBEPOLYNOMIALE\n  debut_coef= 1. 0.01 fin_coef\n"
    "cA COURBEPOLYNOMIALE\n  debut_coef= 94. fin_coef\n"
    "les_fonctions_nD\n"
    "f_deux FONCTION_EXPRESSION_LITTERALE_nD\n  fct= 2\nfin_parametres_fonction_expression_litterale_\n"
    "f_vec FONCTION_EXPRESSION_LITTERALE_nD\n  fct= 1, 2\nfin_parametres_fonction_expression_litterale_\n"
    "f_T FONCTION_EXPRESSION_LITTERALE_nD\n  un_argument= TEMP\n  fct= 1+TEMP\n"
    "fin_parametres_fonction_expression_litterale_\n";

// A command file holding the registries above, then "materiaux", "m <cle>", the block
// and the records suite; the reader stands on the block's first record.
struct DonneesHsPoly
{
  DonneesHsPoly(const std::string& cle, const std::string& bloc, const std::string& suite = "suite_du_fichier\n")
      : f(std::string(hsp_registres) + "materiaux\nm " + cle + "\n" + bloc + suite + "fin_du_fichier\n")
  {
    kvtest::CaptureCout([&] {
      courbes.Lecture(*f.lecteur);
      fonctions.Lecture(*f.lecteur);
    });
    while (f.lecteur->ligne_filtree.find("m " + cle) == std::string::npos) f.lecteur->NouvelleDonnee();
    f.lecteur->NouvelleDonnee();
  }
  // Reads the block into loi; returns what was printed.
  template <class L>
  std::string Lit(L& loi)
  {
    return kvtest::CaptureCout([&] { loi.LectureDonneesParticulieres(f.lecteur.get(), courbes, fonctions); });
  }
  // The current record once the law is read.
  const std::string& Record() const { return f.lecteur->ligne_filtree; }
  FichierCourbes f;
  LesCourbes1D courbes;
  LesFonctions_nD fonctions{&courbes};
};

}  // namespace

#endif
