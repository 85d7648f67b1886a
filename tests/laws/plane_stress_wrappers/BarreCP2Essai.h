#ifndef BARRECP2ESSAI_H
#define BARRECP2ESSAI_H

// One point of a bar in a 3D space, as a 1D law receives it: the base vector G at 0, gt
// at t and g at t+dt (3 components each; degree of freedom r is component r of g), the
// 1D metrics, the Almansi strain eps_11 = (g.g - G.G)/2, its increment from t and their
// variations, and the three metric records (implicit, explicit, exchange). Also the
// laws read from a command-file block.

#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "AppelsLoiEssai.h"
#include "FichierCourbes.h"
#include "KvTestSupport.h"
#include "Vecteurs3Essai.h"
#include "containers/Tableau.h"
#include "frame/ParaGlob.h"
#include "functions/courbes/LesCourbes1D.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "geometry/BaseB.h"
#include "geometry/BaseH.h"
#include "geometry/Vecteur.h"
#include "kinematics/Met_abstraite.h"
#include "laws/framework/LesLoisDeComp.h"
#include "laws/framework/Loi_comp_abstraite.h"
#include "nodes/DdlElement.h"
#include "tensors/ordre2/Tenseur1BB.h"
#include "tensors/ordre2/Tenseur1HH.h"

namespace kvtest {

class BarreCP2
{
 public:
  BarreCP2(const V3& G_, const V3& g_) : BarreCP2(G_, G_, g_) {}
  BarreCP2(const V3& G_, const V3& gt_, const V3& g_) : ddl(1, 3), G(G_), gt(gt_), g(g_)
  {
    d_giB.Change_taille(3, BaseB(3, 1));
    d_giH.Change_taille(3, BaseH(3, 1));
    for (int r = 1; r <= 3; ++r)
    {
      d_gijBB(r) = &d_gBB[r - 1];
      d_gijHH(r) = &d_gHH[r - 1];
      d_epsBB(r) = &d_eps[r - 1];
      d_sigHH(r) = &d_sig[r - 1];
    }
    ex = Met_abstraite::Impli(&giB_0, &giH_0, &giB_t, &giH_t, &giB, &d_giB, &giH, &d_giH, &gijBB_0, &gijHH_0, &gijBB_t,
                              &gijHH_t, &gijBB, &gijHH, nullptr, nullptr, nullptr, &d_gijBB, nullptr, &d_gijHH,
                              &jacobien, &jacobien_t, &jacobien_0, &d_jacobien, nullptr, nullptr, nullptr, nullptr);
    ex_expli = Met_abstraite::Expli_t_tdt(&giB_0, &giH_0, &giB_t, &giH_t, &giB, &giH, &gijBB_0, &gijHH_0, &gijBB_t,
                                          &gijHH_t, &gijBB, &gijHH, nullptr, nullptr, nullptr, &d_gijBB, &jacobien,
                                          &jacobien_t, &jacobien_0);
    ex_umat = Met_abstraite::Umat_cont(&giB_0, &giH_0, &giB_t, &giH_t, &giB, &giH, &gijBB_0, &gijHH_0, &gijBB_t,
                                       &gijHH_t, &gijBB, &gijHH, nullptr, nullptr, nullptr, &jacobien, &jacobien_t,
                                       &jacobien_0);
    Calcul();
  }
  BarreCP2(const BarreCP2&) = delete;
  BarreCP2& operator=(const BarreCP2&) = delete;

  // Moves degree of freedom r (1 to 3) by h and recomputes.
  void Bouge(int r, double h)
  {
    g[r - 1] += h;
    Calcul();
  }
  void Calcul()
  {
    const double G11 = Scal(G, G), gt11 = Scal(gt, gt), g11 = Scal(g, g);
    gijBB_0.Coor(1, 1) = G11;
    gijHH_0.Coor(1, 1) = 1. / G11;
    gijBB_t.Coor(1, 1) = gt11;
    gijHH_t.Coor(1, 1) = 1. / gt11;
    gijBB.Coor(1, 1) = g11;
    gijHH.Coor(1, 1) = 1. / g11;
    epsBB.Coor(1, 1) = 0.5 * (g11 - G11);
    delta_epsBB.Coor(1, 1) = 0.5 * (g11 - gt11);
    DepsBB.Coor(1, 1) = delta_epsBB(1, 1);
    for (int k = 1; k <= 3; ++k)
    {
      giB_0.CoordoB(1)(k) = G[k - 1];
      giH_0.CoordoH(1)(k) = G[k - 1] / G11;
      giB_t.CoordoB(1)(k) = gt[k - 1];
      giH_t.CoordoH(1)(k) = gt[k - 1] / gt11;
      giB.CoordoB(1)(k) = g[k - 1];
      giH.CoordoH(1)(k) = g[k - 1] / g11;
    }
    jacobien_0 = std::sqrt(G11);
    jacobien_t = std::sqrt(gt11);
    jacobien = std::sqrt(g11);
    for (int r = 1; r <= 3; ++r)
    {
      const double gr = g[r - 1];
      for (int k = 1; k <= 3; ++k)
      {
        d_giB(r).CoordoB(1)(k) = (k == r) ? 1. : 0.;
        d_giH(r).CoordoH(1)(k) = ((k == r) ? 1. : 0.) / g11 - 2. * g[k - 1] * gr / (g11 * g11);
      }
      d_gBB[r - 1].Coor(1, 1) = 2. * gr;
      d_gHH[r - 1].Coor(1, 1) = -2. * gr / (g11 * g11);
      d_eps[r - 1].Coor(1, 1) = gr;
      d_jacobien(r) = gr / jacobien;
    }
  }
  // Stretch of the bar and its Almansi strain along it.
  double Lambda() const { return std::sqrt(Scal(g, g) / Scal(G, G)); }
  double Almansi() const { return 0.5 * (1. - 1. / (Lambda() * Lambda())); }
  // Physical axial stress from the contravariant component: sigma^11 g11.
  double Sigma_axiale(const TenseurHH& s) const { return s(1, 1) * Scal(g, g); }

  DdlElement ddl;
  V3 G, gt, g;
  Tenseur1BB gijBB_0, gijBB_t, gijBB, epsBB, delta_epsBB, DepsBB;
  Tenseur1HH gijHH_0, gijHH_t, gijHH, sigHH, sigHH_t;
  std::array<Tenseur1BB, 3> d_gBB, d_eps;
  std::array<Tenseur1HH, 3> d_gHH, d_sig;
  Tableau<TenseurBB*> d_gijBB{3}, d_epsBB{3};
  Tableau<TenseurHH*> d_gijHH{3}, d_sigHH{3};
  BaseB giB_0{3, 1}, giB_t{3, 1}, giB{3, 1};
  BaseH giH_0{3, 1}, giH_t{3, 1}, giH{3, 1};
  Tableau<BaseB> d_giB;
  Tableau<BaseH> d_giH;
  Vecteur d_jacobien{3};
  double jacobien_0 = 1., jacobien_t = 1., jacobien = 1.;
  Met_abstraite::Impli ex;
  Met_abstraite::Expli_t_tdt ex_expli;
  Met_abstraite::Umat_cont ex_umat;
};

// A space of dimension 3 for the life of the object (when none is set yet).
struct Espace3
{
  std::unique_ptr<ParaGlob> para{ParaGlob::param == nullptr ? new ParaGlob(3) : nullptr};
};

// A command file: the functions "f_tol" (a constant tolerance) and "f_deux" (two values), then the law block after "materiaux" "m <keyword>"; the reader stands on the record
// after the material's.
struct DonneesCP2
{
  DonneesCP2(const std::string& cle, const std::string& bloc)
    : f("les_fonctions_nD\n"
        "f_tol FONCTION_EXPRESSION_LITTERALE_nD\n  fct= 1.e-7\n"
        "fin_parametres_fonction_expression_litterale_\n"
        "f_deux FONCTION_EXPRESSION_LITTERALE_nD\n  fct= 1.e-7, 2\n"
        "fin_parametres_fonction_expression_litterale_\n"
        "materiaux\nm " +
        cle + "\n" + bloc + "suite\n")
  {
    kvtest::CaptureCout([&] { fonctions.Lecture(*f.lecteur); });
    while (f.lecteur->ligne_filtree.find(" " + cle) == std::string::npos) f.lecteur->NouvelleDonnee();
    f.lecteur->NouvelleDonnee();
  }
  void Lit(LoiAbstraiteGeneral& loi)
  {
    kvtest::CaptureCout([&] { loi.LectureDonneesParticulieres(f.lecteur.get(), courbes, fonctions); });
  }
  FichierCourbes f;
  LesCourbes1D courbes;
  LesFonctions_nD fonctions{&courbes};
};

}  // namespace kvtest

#endif
