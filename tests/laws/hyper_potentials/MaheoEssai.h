#ifndef MAHEOESSAI_H
#define MAHEOESSAI_H

// The Maheo law read from a command file: registry curve "c1" (2 + 0.01 T), registry
// functions "f2" (two components), "f_deux" (2) and "f_moins" (-1), then "materiaux" /
// "m1 MAHEO_HYPER" / the block / "m2 ISOELAS" / "E= 1 nu= 0.3".

#include <memory>
#include <string>

#include "FichierCourbes.h"
#include "KvTestSupport.h"
#include "functions/courbes/LesCourbes1D.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "laws/hyper_potentials/Maheo_hyper.h"

namespace {

struct LectureMaheo
{
  explicit LectureMaheo(const std::string& bloc)
      : f("les_courbes_1D\nc1 COURBEPOLYNOMIALE\n debut_coef= 2. 0.01 fin_coef\n"
          "les_fonctions_nD\n"
          "f2 FONCTION_EXPRESSION_LITTERALE_nD\n  un_argument= temps_courant\n  fct= 1, 2\n"
          "fin_parametres_fonction_expression_litterale_\n"
          "f_deux FONCTION_EXPRESSION_LITTERALE_nD\n  un_argument= temps_courant\n  fct= 2+temps_courant\n"
          "fin_parametres_fonction_expression_litterale_\n"
          "f_moins FONCTION_EXPRESSION_LITTERALE_nD\n  un_argument= temps_courant\n  fct= -1+temps_courant\n"
          "fin_parametres_fonction_expression_litterale_\n"
          "materiaux\nm1 MAHEO_HYPER\n" +
          bloc + "m2 ISOELAS\n E= 1 nu= 0.3\n")
  {
    kvtest::CaptureCout([&] {
      courbes.Lecture(*f.lecteur);
      fonctions.Lecture(*f.lecteur);
    });
  }
  // Moves to the law's first record and reads the block.
  void Lit(Maheo_hyper& loi)
  {
    while (f.lecteur->ligne_filtree.find("m1 MAHEO_HYPER") == std::string::npos) f.lecteur->NouvelleDonnee();
    f.lecteur->NouvelleDonnee();
    kvtest::CaptureCout([&] { loi.LectureDonneesParticulieres(f.lecteur.get(), courbes, fonctions); });
  }
  std::string Courant() const { return f.lecteur->ligne_filtree; }
  FichierCourbes f;
  LesCourbes1D courbes;
  LesFonctions_nD fonctions{&courbes};
};

// A law read from its block.
inline std::unique_ptr<Maheo_hyper> LoiMaheo(LectureMaheo& l)
{
  auto loi = std::make_unique<Maheo_hyper>();
  l.Lit(*loi);
  return loi;
}

}  // namespace

#endif
