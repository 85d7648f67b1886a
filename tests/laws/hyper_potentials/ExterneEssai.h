#ifndef EXTERNEESSAI_H
#define EXTERNEESSAI_H

// What the tests of HYPER_EXTERNE_W share: registry functions of the potential (Mooney-
// Rivlin with its volumetric potential of type 1, a polynomial W(J1, J2) with a volumetric
// potential of type 3, functions of the wrong size, of the temperature, returning NaN),
// a law read from its block by its own reader, and a point for the computations (its
// record, a point and a strain object for the evaluation of the function).

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "DeformationVide.h"
#include "FichierCourbes.h"
#include "KvTestSupport.h"
#include "frame/UtilLecture.h"
#include "functions/courbes/LesCourbes1D.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "laws/hyper_potentials/Hyper_externe_W.h"
#include "laws/hyper_potentials/SaveResulHyper_externe_W.h"
#include "points/PtIntegMecaInterne.h"

namespace {

// Mooney-Rivlin C10 0.145, C01 0.0167, K 100 with W_v = K (1 - (1 + ln V)/V), V = sqrt(J3).
#define KV_HEXT_MR                                                                                        \
  "  un_argument= J1 un_argument= J2 un_argument= J3\n"                                                 \
  "  fct= 0.145*(J1-3)+0.0167*(J2-3), 100*(1-(1+ln(sqrt(J3)))/sqrt(J3)), 0.145, 0.0167, 0, 0, 0,"        \
  " 100*ln(sqrt(J3))/(2*J3*sqrt(J3)), 100*(1-3*ln(sqrt(J3)))/(4*J3*J3*sqrt(J3))\n"                       \
  "  fin_parametres_fonction_expression_litterale_"

// W = c1 x + c2 y + c3 x^2 + c4 x y + c5 y^2 (x = J1 - 3, y = J2 - 3) with c = (0.145,
// 0.0167, 0.03, -0.02, 0.011), and W_v = K/2 (ln V)^2, K = 100; the variables I_B and III_B
// come first and are not used, J2 before J1.
#define KV_HEXT_POLY                                                                                      \
  "  deb_list_var_ I_B III_B J2 J1 J3 fin_list_var_\n"                                                  \
  "  fct= 0.145*(J1-3)+0.0167*(J2-3)+0.03*(J1-3)^2-0.02*(J1-3)*(J2-3)+0.011*(J2-3)^2,"                   \
  " 50*ln(sqrt(J3))^2, 0.145+0.06*(J1-3)-0.02*(J2-3), 0.0167-0.02*(J1-3)+0.022*(J2-3), 0.06, -0.02,"     \
  " 0.022, 100*ln(sqrt(J3))/(2*J3), 100*(1-2*ln(sqrt(J3)))/(4*J3*J3)\n"                                  \
  "  fin_parametres_fonction_expression_litterale_"

const char* const fonctions_hext =
    "les_fonctions_nD\n"
    "f_MR FONCTION_EXPRESSION_LITTERALE_nD\n" KV_HEXT_MR "\n"
    "f_poly FONCTION_EXPRESSION_LITTERALE_nD\n" KV_HEXT_POLY "\n"
    // eight values only
    "f_huit FONCTION_EXPRESSION_LITTERALE_nD\n"
    "  un_argument= J1\n  fct= J1, 0, 0, 0, 0, 0, 0, 0\n"
    "  fin_parametres_fonction_expression_litterale_\n"
    // W_d_J1 = 1 + T/100
    "f_temp FONCTION_EXPRESSION_LITTERALE_nD\n"
    "  un_argument= J1 un_argument= TEMP\n  fct= 0, 0, 1+TEMP/100, 0, 0, 0, 0, 0, 0\n"
    "  fin_parametres_fonction_expression_litterale_\n"
    // NaN as soon as J1 > 3.1
    "f_nan FONCTION_EXPRESSION_LITTERALE_nD\n"
    "  un_argument= J1\n  fct= 0, 0, 0.145+sqrt(3.1-J1), 0, 0, 0, 0, 0, 0\n"
    "  fin_parametres_fonction_expression_litterale_\n";

// A command file holding the functions above, then "materiaux", "m HYPER_EXTERNE_W", the
// block and the records suite; the reader stands on the block's first record.
struct DonneesExt
{
  explicit DonneesExt(const std::string& bloc, const std::string& suite = "suite_du_fichier\n")
      : f(std::string(fonctions_hext) + "materiaux\nm HYPER_EXTERNE_W\n" + bloc + suite + "fin_du_fichier\n")
  {
    kvtest::CaptureCout([&] { fonctions.Lecture(*f.lecteur); });
    while (f.lecteur->ligne_filtree.find("m HYPER_EXTERNE_W") == std::string::npos) f.lecteur->NouvelleDonnee();
    f.lecteur->NouvelleDonnee();
  }
  // Reads the block into loi; returns what was printed.
  std::string Lit(Hyper_externe_W& loi)
  {
    return kvtest::CaptureCout([&] { loi.LectureDonneesParticulieres(f.lecteur.get(), courbes, fonctions); });
  }
  // The same, what is printed left to the caller's capture.
  void Lit_sans_capture(Hyper_externe_W& loi) { loi.LectureDonneesParticulieres(f.lecteur.get(), courbes, fonctions); }
  // A new law read from the block.
  std::unique_ptr<Hyper_externe_W> Loi()
  {
    auto loi = std::make_unique<Hyper_externe_W>();
    Lit(*loi);
    return loi;
  }
  const std::string& Record() const { return f.lecteur->ligne_filtree; }
  FichierCourbes f;
  LesCourbes1D courbes;
  LesFonctions_nD fonctions{&courbes};
};

// The law ready to compute at one point: its record current, a point (element 12, point
// 4 of mesh 1) and a strain object for the evaluation of the function.
struct PointLoiExt
{
  explicit PointLoiExt(Hyper_externe_W& l) : loi(l), rec(dynamic_cast<SaveResulHyper_externe_W*>(l.New_et_Initialise()))
  {
    pt.Change_Nb_mail(1);
    pt.Change_Nb_ele(12);
    pt.Change_Nb_pti(4);
    loi.IndiqueSaveResult(rec.get());
    loi.IndiquePtIntegMecaInterne(&pt);
    loi.IndiqueDef_en_cours(&def);
  }
  ~PointLoiExt()
  {
    loi.IndiqueSaveResult(nullptr);
    loi.IndiquePtIntegMecaInterne(nullptr);
    loi.IndiqueDef_en_cours(nullptr);
  }
  Hyper_externe_W& loi;
  std::unique_ptr<SaveResulHyper_externe_W> rec;
  PtIntegMecaInterne pt{3};
  kvtest::DeformationVide def;  // the evaluation interpolates nothing from it
};

}  // namespace

#endif
