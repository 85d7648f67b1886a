// The stress and tangent computations of the 1D, plane-stress and plane-strain Hooke laws
// and of the stress-strain curve law allocate nothing once warm. Counted by the global
// operator new that this folder's test program replaces (CompteurAllocations.cc).

#include <gtest/gtest.h>

#include <memory>

#include "FichierCourbes.h"
#include "PointMetriqueEssaiN.h"
#include "points/EnergieMeca.h"
#include "functions/courbes/LesCourbes1D.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "laws/elastic/Iso_elas_SE1D.h"
#include "laws/elastic/Loi_iso_elas1D.h"
#include "laws/elastic/Loi_iso_elas2D_C.h"
#include "laws/elastic/Loi_iso_elas2D_D.h"

#include "NombreAllocations.h"

using kvtest::nb_allocations;

namespace {

// Explicit and implicit computations of the law at the point, then the commit.
template <int N>
void Passe(Loi_comp_abstraite& loi, kvtest::PointMetriqueEssaiN<N>& p, Loi_comp_abstraite::SaveResul* rec,
           TenseurHH& sig)
{
  // Built anew at each pass, hence inside the counted section: constructing the energies must not
  // allocate either.
  EnergieMeca energ, energ_t;
  double K = 0., mu = 0.;
  loi.Calcul_SigmaHH(p.sigHH_t, p.DepsBB, p.ddl, p.gijBB_t, p.gijHH_t, p.giB, p.giH, p.epsBB, p.delta_epsBB,
                     p.gijBB, p.gijHH, p.d_gijBB, p.jacobien_0, p.jacobien, sig, energ, energ_t, K, mu,
                     p.ex_expli);
  loi.Calcul_DsigmaHH_tdt(p.sigHH_t, p.DepsBB, p.ddl, p.giB_t, p.gijBB_t, p.gijHH_t, p.giB, p.d_giB, p.giH,
                          p.d_giH, p.epsBB, p.d_epsBB, p.delta_epsBB, p.gijBB, p.gijHH, p.d_gijBB, p.d_gijHH,
                          p.jacobien_0, p.jacobien, p.d_jacobien, p.sigHH, p.d_sigHH, energ, energ_t, K, mu, p.ex);
  // New_et_Initialise may give no record for a law that stores nothing at the point; there is then
  // nothing to commit.
  if (rec != nullptr)
    rec->TdtversT();
}

// Returns the number of allocations over five passes following a warm one. The tensor type of the
// result follows the dimension N of the point.
template <int N>
long Allocations(Loi_comp_abstraite& loi, kvtest::PointMetriqueEssaiN<N>& p)
{
  std::unique_ptr<Loi_comp_abstraite::SaveResul> rec(loi.New_et_Initialise());
  // Set before the first pass, because the law may write to its record there. A null pointer is
  // passed on when there is no record.
  loi.IndiqueSaveResult(rec.get());
  typename kvtest::PointMetriqueEssaiN<N>::THH sig;
  Passe(loi, p, rec.get(), sig);  // warm
  const long avant = nb_allocations;
  for (int i = 0; i < 5; ++i)
    Passe(loi, p, rec.get(), sig);
  // Rules out a count of zero obtained without computing a stress. It precedes the final reading
  // of the counter, so what this check allocates would be counted as well.
  EXPECT_GT(sig.MaxiComposante(), 0.);
  return nb_allocations - avant;
}

}  // namespace

TEST(AllocationsHooke1D2D, CalculsAuPointSansAllocation)
{
  // The two plane laws share the 2D point, the two bar laws the 1D point. The laws run one after
  // another, each with its own record and its own warm pass.
  kvtest::PointMetriqueEssaiN<2> p2({{{1.0, 0.1}, {0.2, 0.9}}}, {{{1.15, 0.22}, {0.05, 0.83}}});
  kvtest::PointMetriqueEssaiN<1> p1({{{1.}}}, {{{1.1}}});
  Loi_iso_elas2D_C cp(200000., 0.3);
  Loi_iso_elas2D_D dp(200000., 0.3);
  Loi_iso_elas1D bar(200000., 0.3);
  EXPECT_EQ(Allocations(cp, p2), 0);
  EXPECT_EQ(Allocations(dp, p2), 0);
  EXPECT_EQ(Allocations(bar, p1), 0);

  // The stress-strain curve is 1000 x + 50000 x^2, for instance 100 + 500 = 600 at x = 0.1. The
  // law refers to it by its name c, not in place.
  FichierCourbes f("les_courbes_1D\nc COURBEPOLYNOMIALE\n debut_coef= 0. 1000. 50000. fin_coef\n"
                   "materiaux\nbarre ISO_ELAS_SE1D\n f_coefficient c\nsuite\n");
  // Declared before the law and alive until the end of the test, since the law uses a curve that
  // belongs to this registry.
  LesCourbes1D courbes;
  LesFonctions_nD fonctions{&courbes};
  // The curves come first: c must be in the registry when the law's block names it.
  kvtest::CaptureCout([&] { courbes.Lecture(*f.lecteur); });
  // Moves on to the line naming the law, wherever the reading of the curves left the reader; one
  // more step then reaches the law's own data. The name has to occur in the file for the loop to
  // end.
  while (f.lecteur->ligne_filtree.find("ISO_ELAS_SE1D") == std::string::npos)
    f.lecteur->NouvelleDonnee();
  f.lecteur->NouvelleDonnee();
  Iso_elas_SE1D se;
  kvtest::CaptureCout([&] { se.LectureDonneesParticulieres(f.lecteur.get(), courbes, fonctions); });
  EXPECT_EQ(Allocations(se, p1), 0);
}
