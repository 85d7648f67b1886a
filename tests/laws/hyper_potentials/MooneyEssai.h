#ifndef MOONEYESSAI_H
#define MOONEYESSAI_H

// What the tests of MOONEY_RIVLIN_3D share: a command file holding curves and functions
// nD, then "materiaux", "m1 MOONEY_RIVLIN_3D", the law's block and the next material; the
// law read from it; the law with its temperature in force set by hand.

#include <memory>
#include <string>

#include "DeformationVide.h"
#include "FichierCourbes.h"
#include "KvTestSupport.h"
#include "frame/UtilLecture.h"
#include "functions/courbes/LesCourbes1D.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "laws/hyper_potentials/MooneyRivlin3D.h"

namespace {

// kT: 100 (1 + T/100); c10T: 0.145 (1 + T/100); f17: 1.7 and f2: 2 (functions nD of the
// time); f2T: 2 + TEMP/100 (a function of the temperature).
const char* const donnees_mr =
    "les_courbes_1D\n"
    "kT COURBEPOLYNOMIALE\n  debut_coef= 100. 1. fin_coef\n"
    "c10T COURBEPOLYNOMIALE\n  debut_coef= 0.145 0.00145 fin_coef\n"
    "les_fonctions_nD\n"
    "f17 FONCTION_EXPRESSION_LITTERALE_nD\n  un_argument= temps_courant\n  fct= 1.7+0.*temps_courant\n"
    "fin_parametres_fonction_expression_litterale_\n"
    "f2 FONCTION_EXPRESSION_LITTERALE_nD\n  un_argument= temps_courant\n  fct= 2+0.*temps_courant\n"
    "fin_parametres_fonction_expression_litterale_\n"
    "f2T FONCTION_EXPRESSION_LITTERALE_nD\n  un_argument= TEMP\n  fct= 2+TEMP/100\n"
    "fin_parametres_fonction_expression_litterale_\n";

// The law with its temperature in force set by hand.
class MooneyEssai : public MooneyRivlin3D
{
 public:
  MooneyEssai() = default;
  MooneyEssai(const MooneyRivlin3D& a) : MooneyRivlin3D(a) {}
  void Temperature(double T)
  {
    temperature_tdt = T;
    temperature = &temperature_tdt;
  }
  void Met_sortie_post(int s) { sortie_post = s; }
};

// The command file; the reader stands on the block's first record.
struct DonneesMR
{
  explicit DonneesMR(const std::string& bloc, const std::string& suite = "m2 ISOELAS\n E= 1 nu= 0.3\n")
      : f(std::string(donnees_mr) + "materiaux\nm1 MOONEY_RIVLIN_3D\n" + bloc + suite + "fin_du_fichier\n")
  {
    kvtest::CaptureCout([&] {
      courbes.Lecture(*f.lecteur);
      fonctions.Lecture(*f.lecteur);
    });
    while (f.lecteur->ligne_filtree.find("m1 MOONEY_RIVLIN_3D") == std::string::npos) f.lecteur->NouvelleDonnee();
    f.lecteur->NouvelleDonnee();
  }
  // Reads the block into loi; returns what was printed.
  std::string Lit(MooneyRivlin3D& loi)
  {
    return kvtest::CaptureCout([&] { loi.LectureDonneesParticulieres(f.lecteur.get(), courbes, fonctions); });
  }
  // The current record once the law is read.
  const std::string& Record() const { return f.lecteur->ligne_filtree; }
  FichierCourbes f;
  LesCourbes1D courbes;
  LesFonctions_nD fonctions{&courbes};
};

// The law of the block, read.
inline std::unique_ptr<MooneyEssai> LoiMR(const std::string& bloc)
{
  DonneesMR d(bloc);
  auto loi = std::make_unique<MooneyEssai>();
  d.Lit(*loi);
  return loi;
}

}  // namespace

#endif
