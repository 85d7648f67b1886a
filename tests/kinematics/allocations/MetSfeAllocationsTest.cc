// The drivers of the SFE metric allocate nothing per integration point once warm, on a
// curved patch, for each curvature variant, with the element's thickness and with the
// thickness as a nodal dof.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Resolin/Mat_pleine.h"
#include "containers/Tableau.h"
#include "enums/EnuTypeCL.h"
#include "enums/Enum_interpol.h"
#include "enums/Enum_variable_metrique.h"
#include "frame/ParaGlob.h"
#include "geometry/Coordonnee.h"
#include "geometry/Coordonnee3.h"
#include "geometry/Vecteur.h"
#include "kinematics/Met_Sfe1.h"
#include "mesh/Ddl.h"
#include "mesh/DdlElement.h"
#include "mesh/Noeud.h"

// The counter of the replaced operator new of this program (defined, with the
// replacement, in the other file of the program).
namespace kvtest {
// Being inline, the variable is one object shared by the files of the program, so the replaced
// operator new and the test see the same count.
inline long nb_allocations = 0;
}  // namespace kvtest

using kvtest::nb_allocations;

namespace {

// A stretch, a shear and a bending.
Coordonnee Mouvement(const Coordonnee& p, double s)
{
  // At s = 1 the point (1, 0, 0) goes to (1.1, -0.04, 0.12); the quadratic terms in z are what
  // bend the patch.
  return Coordonnee(p(1) + s * (0.1 * p(1) + 0.05 * p(2)), p(2) + s * (-0.04 * p(1) + 0.08 * p(2)),
                    p(3) + s * (0.12 * p(1) * p(1) - 0.07 * p(1) * p(2) + 0.03 * p(2)));
}

TEST(AllocationsSfe, TheMetricDriversOnceWarm)
{
  const std::unique_ptr<ParaGlob> para(ParaGlob::param == nullptr ? std::make_unique<ParaGlob>(3) : nullptr);
  // Nodes 1 to 3 form the triangle that phi and dphi interpolate; nodes 4, 5 and 6 lie across the
  // edges opposite nodes 1, 2 and 3.
  const Coordonnee X[6] = {Coordonnee(0., 0., 0.),     Coordonnee(1., 0.1, 0.05),  Coordonnee(0.2, 0.9, -0.03),
                           Coordonnee(0.95, 0.9, 0.12), Coordonnee(-0.6, 0.45, 0.08), Coordonnee(0.55, -0.7, 0.1)};
  Vecteur phi(3), phiH(2);
  Mat_pleine dphi(2, 3), dphiH(1, 2);
  phi(1) = 0.4; phi(2) = 0.3; phi(3) = 0.3;
  dphi(1, 1) = -1.; dphi(1, 2) = 1.; dphi(2, 1) = -1.; dphi(2, 3) = 1.;
  const Epai epai(0.1, 0.11, 0.12);
  Tableau<EnuTypeCL> cl(3, RIEN_TYPE_CL);
  Tableau<Coordonnee3> vplan(3);
  Tableau<Enum_variable_metrique> liste(25);
  const Enum_variable_metrique q[25] = {iM0, iMt, iMtdt, igiB_0, igiB_t, igiB_tdt, igiH_0, igiH_t, igiH_tdt,
                                        igijBB_0, igijBB_t, igijBB_tdt, igijHH_0, igijHH_t, igijHH_tdt, id_giB_t,
                                        id_giB_tdt, id_giH_t, id_giH_tdt, id_gijBB_t, id_gijBB_tdt, id_gijHH_t,
                                        id_gijHH_tdt, id_jacobien_t, id_jacobien_tdt};
  for (int k = 1; k <= 25; k++) liste(k) = q[k - 1];
  for (Enum_interpol interpol : {SFE1, SFE2, SFE3})
    for (bool nodale : {false, true})
    {
      std::vector<std::unique_ptr<Noeud>> noeuds;
      Tableau<Noeud*> tab(6);
      Tableau<int> m(6, 3);
      // Only the triangle's nodes gain the thickness dof, so the element has 18 dofs without it
      // and 21 with it.
      for (int r = 1; r <= 3; r++) m(r) = nodale ? 4 : 3;
      DdlElement disp(6, m);
      for (int r = 1; r <= 6; r++)
      {
        Tableau<Ddl> ddl(m(r));
        for (int i = 1; i <= 3; i++)
        {
          // The cast relies on the three position enumerators following one another from X1.
          disp.Change_Enum(r, i, static_cast<Enum_ddl>(X1 + i - 1));
          ddl(i) = Ddl(static_cast<Enum_ddl>(X1 + i - 1), X[r - 1](i), LIBRE);
        }
        if (m(r) == 4)
        {
          disp.Change_Enum(r, 4, EPAIS);
          ddl(4) = Ddl(EPAIS, 0.1, LIBRE);
        }
        // noeuds owns the nodes and tab only points at them; holding them by unique_ptr keeps
        // their addresses fixed when the vector grows.
        noeuds.push_back(std::make_unique<Noeud>(r, X[r - 1], Mouvement(X[r - 1], 0.5), Mouvement(X[r - 1], 1.), ddl, 1));
        tab(r) = noeuds.back().get();
        if (m(r) == 4)
        {
          // Same thicknesses as epai at t and tdt, so both variants describe the same shell.
          tab(r)->Change_val_t(EPAIS, 0.11);
          tab(r)->Change_val_tdt(EPAIS, 0.12);
        }
      }
      Met_Sfe1 met(disp, nodale ? 3 : 2, liste, interpol, 3);
      const Epai* pe = nodale ? nullptr : &epai;
      // One pass calls each driver at two heights in the thickness. premier reaches only the full
      // drivers; the simple ones are given false each time.
      auto passe = [&](bool premier) {
        for (double z : {-0.5, 0.5})
        {
          // Linear interpolation through the thickness: z = -0.5 gives the weights 0.75 and 0.25.
          phiH(1) = 0.5 * (1. - z); phiH(2) = 0.5 * (1. + z);
          met.CalSfe1_implicit(tab, false, dphi, 3, phi, premier, dphiH, phiH, pe, cl, vplan);
          met.CalSfe1_implicit_simple(tab, false, dphi, 3, phi, false, dphiH, phiH, pe);
          met.CalSfe1_explicit_tdt(tab, false, dphi, 3, phi, premier, dphiH, phiH, pe, cl, vplan);
          met.CalSfe1_explicit_simple_tdt(tab, false, dphi, 3, phi, false, dphiH, phiH, pe);
          met.CalSfe1_explicit_t(tab, false, dphi, 3, phi, premier, dphiH, phiH, pe, cl, vplan);
          met.CalSfe1_explicit_simple_t(tab, false, dphi, 3, phi, false, dphiH, phiH, pe);
          met.Cal_pourMatMass(tab, dphi, 3, phi);
        }
      };
      // Warm-up pass, not counted: what is allocated on first use must be allocated here, and
      // premier = true takes the first-call path too.
      passe(true);
      for (bool premier : {false, true})
      {
        // Read again before each pass, so that what the test framework allocates between passes is
        // left out of the difference.
        const long avant = nb_allocations;
        passe(premier);
        EXPECT_EQ(nb_allocations - avant, 0) << Nom_interpol(interpol) << (nodale ? " nodal" : "") << " " << premier;
      }
    }
}

}  // namespace
