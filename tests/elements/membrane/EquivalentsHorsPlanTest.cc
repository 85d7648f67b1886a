// The equivalent strains, strain invariants and rate across the plane that a plane-stress
// point holds after each driver are those taken with the strain its law has just solved,
// whether the driver also took them before the law (a law that reads them) or not (a law
// that does not): to the last bit, for plane elements in a 2D space and membranes in a 3D
// space, triangles and quadrangles, implicit and explicit at t and at t+dt, over several
// iterations of a growing deformation.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "MembEssai.h"
#include "frame/ParaGlob.h"
#include "laws/elastic/Loi_iso_elas2D_C.h"
#include "points/PtIntegMecaInterne.h"
#include "tensors/ordre2/TenseurBB.h"

namespace equivalents_hors_plan {

using namespace membtest;

// The same law, saying that it reads the point's strains: the drivers then take them before
// the law as well.
class Iso2D_C_lisant : public Loi_iso_elas2D_C
{
 public:
  Iso2D_C_lisant() : Loi_iso_elas2D_C(E_essai, nu_essai) {}
  bool Lit_deformations_du_point() const override { return true; }
};

enum class Pilote { implicite, explicite_t, explicite_tdt };

// The stretch of step k with a node-by-node perturbation (out of the plane in a 3D space).
void Deforme(Patch& p, int k)
{
  const double a = 0.04 * k;
  Transfo T;
  if (p.dim == 3)
    T.F = {{{1. + a, 0.3 * a, 0.02}, {-0.2 * a, 1. - 0.6 * a, 0.04}, {0.01, -0.02, 1. + 0.5 * a}}};
  else
    T.F = {{{1. + a, 0.3 * a, 0.}, {-0.2 * a, 1. - 0.6 * a, 0.}, {0., 0., 1.}}};
  p.Deforme(T);
  for (size_t n = 0; n < p.noeuds.size(); n++)
  {
    Coordonnee c = *p.noeuds[n]->Coord2();
    c(1) += 0.01 * k * std::sin(1. + n);
    c(2) += 0.01 * k * std::cos(2. + n);
    if (p.dim == 3) c(3) += 0.01 * k * std::sin(3. + 2. * n);
    p.noeuds[n]->Change_coord2(c);
  }
}

void Calcule(ElemMemb2D& e, const ParaAlgoControle& pa, Pilote p)
{
  switch (p)
  {
    case Pilote::implicite: e.Calcul_implicit(pa); break;
    case Pilote::explicite_t: e.CalculResidu_t(pa); break;
    case Pilote::explicite_tdt: e.CalculResidu_tdt(pa); break;
  }
}

// What the points hold of their strains after a computation.
std::vector<double> Etat(const ElemMemb2D& e)
{
  std::vector<double> v;
  const LesPtIntegMecaInterne& pts = e.Pt_integ_meca();
  for (int i = 1; i <= pts.NbPti(); i++)
  {
    const PtIntegMecaInterne& pt = pts(i);
    for (int j = 1; j <= 4; j++) v.push_back(pt.Deformation_equi_const()(j));
    v.push_back(pt.Deps33_const());
    for (int j = 1; j <= pt.EpsInvar_const().Taille(); j++) v.push_back(pt.EpsInvar_const()(j));
    // the point gives its rate invariants only for writing
    Vecteur& d = const_cast<PtIntegMecaInterne&>(pt).DepsInvar();
    for (int j = 1; j <= d.Taille(); j++) v.push_back(d(j));
  }
  return v;
}

// The points of the element asking for their strain invariants.
void Invariants_demandes(ElemMemb2D& e)
{
  const LesPtIntegMecaInterne& pts = e.Pt_integ_meca();
  for (int i = 1; i <= pts.NbPti(); i++)
  {
    PtIntegMecaInterne& pt = const_cast<PtIntegMecaInterne&>(pts(i));
    pt.Change_statut_Invariants_deformation(true);
    pt.Change_statut_Invariants_vitesseDeformation(true);
  }
}

void Compare(int dim)
{
  Dimension(dim);
  ASSERT_EQ(ParaGlob::Dimension(), dim);
  Prototypes();
  for (const char* nom : {"Quad", "QuadQCom", "TriaMembQ3"})
    for (Pilote pilote : {Pilote::implicite, Pilote::explicite_t, Pilote::explicite_tdt})
    {
      const std::string ligne = std::string(nom) + " pilote " + std::to_string(static_cast<int>(pilote));
      const Genre& g = G(nom);
      Loi_iso_elas2D_C loi(E_essai, nu_essai);
      Iso2D_C_lisant loi_lisant;
      ASSERT_FALSE(loi.Lit_deformations_du_point());
      Patch a(g, Coins_un(g.triangle), 0.3, loi), b(g, Coins_un(g.triangle), 0.3, loi_lisant);
      ElemMemb2D& ea = *a.elements[0];
      ElemMemb2D& eb = *b.elements[0];
      Invariants_demandes(ea);
      Invariants_demandes(eb);
      for (int k = 1; k <= 3; k++)
      {
        for (Patch* p : {&a, &b})
        {
          Deforme(*p, k);
          // explicit at t: the deformation is that of t
          if (pilote == Pilote::explicite_t)
            for (auto& n : p->noeuds) n->Change_coord1(*n->Coord2());
        }
        // twice at each step: the second call starts from the strain across the plane the
        // first one solved
        for (int fois = 0; fois < 2; fois++)
        {
          Calcule(ea, a.pa, pilote);
          Calcule(eb, b.pa, pilote);
          const std::vector<double> va = Etat(ea), vb = Etat(eb);
          ASSERT_EQ(va.size(), vb.size()) << ligne;
          for (size_t i = 0; i < va.size(); i++) EXPECT_EQ(va[i], vb[i]) << ligne << " pas " << k << " valeur " << i;
          // the dual Mises strain of a point, the thickness strain in it, is not null
          EXPECT_GT(va[1], 1e-3) << ligne;
        }
      }
    }
}

// plane elements in a 2D space: a process of their own
TEST(EquivalentsHorsPlan2D, SameAfterTheLawWhetherTakenBeforeItOrNot) { Compare(2); }
TEST(EquivalentsHorsPlan, SameAfterTheLawWhetherTakenBeforeItOrNot_Membrane3D) { Compare(3); }

}  // namespace equivalents_hors_plan
