#ifndef PLASTICITEESSAI_H
#define PLASTICITEESSAI_H

// What the Prandtl-Reuss tests share: a command file with the linear hardening curve
// "ecr" (800 at 0, 1600 at 0.1) and a law block, the uniaxial closed form of linear
// hardening, the stress entries at a point whose record is the law's current one, and the
// gap between the stress variations and central differences of the stress.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>

#include "AppelsLoiEssai.h"
#include "FichierCourbes.h"
#include "KvTestSupport.h"
#include "PointMetriqueEssai.h"
#include "PointMetriqueEssaiN.h"
#include "functions/courbes/LesCourbes1D.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "laws/framework/Loi_comp_abstraite.h"
#include "nodes/LesReferences.h"

namespace {

const double E_PR = 210000., NU_PR = 0.3, SY0 = 800., H_PR = 8000.;

const char* const courbe_ecr =
    "les_courbes_1D\necr COURBEPOLYLINEAIRE_1_D\n Debut_des_coordonnees_des_points\n"
    " Coordonnee dim= 2 0. 800.\n Coordonnee dim= 2 0.1 1600.\n Coordonnee dim= 2 1. 8800.\n"
    " Fin_des_coordonnees_des_points\n";

// The curve file, then the block of the law named after "materiaux"; the reader stands on
// the block's first record.
struct DonneesPR
{
  DonneesPR(const std::string& loi, const std::string& bloc)
      : f(std::string(courbe_ecr) + "materiaux\nmat " + loi + "\n" + bloc + "suite\n")
  {
    kvtest::CaptureCout([&] { courbes.Lecture(*f.lecteur); });
    while (f.lecteur->ligne_filtree.find("materiaux") == std::string::npos)
      f.lecteur->NouvelleDonnee();
    f.lecteur->NouvelleDonnee();
    f.lecteur->NouvelleDonnee();
  }
  std::string Lit(Loi_comp_abstraite& loi)
  {
    return kvtest::CaptureCout([&] { loi.LectureDonneesParticulieres(f.lecteur.get(), courbes, fonctions); });
  }
  FichierCourbes f;
  LesReferences refs;
  LesCourbes1D courbes;
  LesFonctions_nD fonctions{&courbes};
};

// The block of the tests: E 210000, nu 0.3, the curve "ecr".
const char* const bloc_pr = " E= 210000. nu= 0.3\n loi_ecrouissage ecr\n";

// Uniaxial stress with linear hardening, exact: the plastic strain and epsilon_bar of the
// bar, its stress after a strain eps.
struct Uniaxial
{
  double ep = 0., epsb = 0., sig = 0.;
  bool plastique = false;
  void Pas(double eps)
  {
    const double essai = E_PR * (eps - ep), sy = SY0 + H_PR * epsb;
    plastique = std::fabs(essai) > sy;
    if (!plastique)
    {
      sig = essai;
      return;
    }
    const double signe = essai > 0. ? 1. : -1., d = (std::fabs(essai) - sy) / (E_PR + H_PR);
    ep += signe * d;
    epsb += d;
    sig = essai - signe * E_PR * d;
  }
};

// A law with its point record made current.
template <class L>
struct LoiAuPoint
{
  explicit LoiAuPoint(const std::string& bloc = bloc_pr) : d(Nom(), bloc)
  {
    d.Lit(loi);
    rec.reset(loi.New_et_Initialise());
    loi.IndiqueSaveResult(rec.get());
  }
  static std::string Nom() { return L().Nom_comport(); }
  DonneesPR d;
  L loi;
  std::unique_ptr<Loi_comp_abstraite::SaveResul> rec;
};

// Largest gap between d_sigHH and central differences of the stress of the explicit
// entry over the point's degrees of freedom, relative to the largest variation.
template <class P>
double EcartTangente(Loi_comp_abstraite& loi, P& p, int nddl, double h)
{
  kvtest::DSigmaLoi(loi, p);
  const int dim = p.sigHH.Dimension();
  double ecart = 0., ref = 1.e-12;
  auto sp = p.sigHH, sm = p.sigHH;
  for (int r = 1; r <= nddl; ++r)
  {
    p.Bouge(r, h);
    kvtest::SigmaLoi(loi, p, sp);
    p.Bouge(r, -2. * h);
    kvtest::SigmaLoi(loi, p, sm);
    p.Bouge(r, h);
    for (int i = 1; i <= dim; ++i)
      for (int j = 1; j <= dim; ++j)
      {
        const double dn = (sp(i, j) - sm(i, j)) / (2. * h);
        ecart = std::max(ecart, std::fabs(dn - (*p.d_sigHH(r))(i, j)));
        ref = std::max(ref, std::fabs(dn));
      }
  }
  return ecart / ref;
}

}  // namespace

#endif
