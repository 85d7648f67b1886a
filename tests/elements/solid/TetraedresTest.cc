// The four tetrahedron kinds through one table: the factory's keys and the shared data of
// a kind; with a 3D Hooke law under a homogeneous deformation, on one element (affine and
// curved) and on a distorted patch of twelve elements filling a cube, the stress of every
// integration point against the closed form and the balance of the inner nodes; the
// tangent against central differences of the residual; the numbering of the faces.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "KvTestSupport.h"
#include "TetraEssai.h"

namespace tetratest::tetraedres {

namespace {

std::type_index Classe(const std::string& nom)
{
  if (nom == "Tetra") return typeid(Tetra);
  if (nom == "TetraQ") return typeid(TetraQ);
  if (nom == "TetraQ_cm1pti") return typeid(TetraQ_cm1pti);
  return typeid(TetraQ_15pti);
}

class TetraParGenre : public ::testing::TestWithParam<Genre>
{
};

INSTANTIATE_TEST_SUITE_P(Tetraedres, TetraParGenre, ::testing::ValuesIn(Genres()), NomGenre);

const M3 F_tetra = {{{1.08, 0.05, 0.02}, {-0.03, 0.95, 0.04}, {0.01, 0.06, 1.03}}};

}  // namespace

// ------------------------------------------------------------------------ factory

TEST_P(TetraParGenre, LaFabriqueDonneLaClasseDuGenre)
{
  const Genre& g = GetParam();
  Prototypes();
  std::unique_ptr<Element> e(Element::Choix_element(2, 17, TETRAEDRE, g.interpol, MECA_SOLIDE_DEFORMABLE, g.variante));
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(std::type_index(typeid(*e)), Classe(g.nom));
  EXPECT_EQ(e->Infos_annexe(), g.variante);
  EXPECT_EQ(e->Nombre_noeud(), g.nbne);
  EXPECT_EQ(e->Id_geometrie(), TETRAEDRE);
  const TetraMemb& t = dynamic_cast<const TetraMemb&>(*e);
  ASSERT_EQ(t.Pt_integ_meca().NbPti(), g.nbi);
  for (int i = 1; i <= g.nbi; i++) {
    EXPECT_EQ(t.Pt_integ_meca()(i).Nb_mail(), 2);
    EXPECT_EQ(t.Pt_integ_meca()(i).Nb_ele(), 17);
    EXPECT_EQ(t.Pt_integ_meca()(i).Nb_pti(), i);
  }
}

TEST(FabriqueTetraedres, ClesSansGenre)
{
  Prototypes();
  struct Cle
  {
    Enum_interpol interpol;
    const char* variante;
  };
  // the 15-point kind is named "_cm15pti"; no tetrahedron has the incomplete interpolation
  const Cle cles[] = {{QUADRACOMPL, "_15pti"}, {QUADRATIQUE, ""},        {QUADRATIQUE, "_cm1pti"},
                      {QUADRACOMPL, "_CM1PTI"}, {QUADRACOMPL, "_cm1pti "}, {LINEAIRE, "_cm1pti"}};
  for (const Cle& c : cles)
    EXPECT_EQ(Element::Choix_element(1, 1, TETRAEDRE, c.interpol, MECA_SOLIDE_DEFORMABLE, c.variante), nullptr)
        << "[" << c.variante << "]";
}

TEST(FabriqueTetraedres, OrdreDEnregistrement)
{
  std::vector<std::pair<Enum_interpol, std::string> > vus;
  for (const Element::NouvelleTypeElement& t : Element::listTypeElement())
    if (t.id_geom == TETRAEDRE && t.id_problem == MECA_SOLIDE_DEFORMABLE) vus.emplace_back(t.id_interpol, t.infos_annexes);
  ASSERT_EQ(vus.size(), Genres().size());
  for (size_t i = 0; i < vus.size(); i++) {
    EXPECT_EQ(vus[i].first, Genres()[i].interpol);
    EXPECT_EQ(vus[i].second, Genres()[i].variante);
  }
}

// ------------------------------------------------------------------------ shared data

TEST_P(TetraParGenre, DeuxElementsPartagentLesDonneesDuGenre)
{
  const Genre& g = GetParam();
  Element1 a(g, Affine), b(g, Affine);
  ASSERT_TRUE(a.el && b.el);
  EXPECT_EQ(&a.el->doCoMemb(), &b.el->doCoMemb());
  const TetraMemb::DonnComTetra& d = a.el->doCoMemb();
  EXPECT_EQ(d.elemGeom->Nbi(), g.nbi);
  EXPECT_EQ(d.elemGeomMas->Nbi(), g.nbiMas);
  EXPECT_EQ(d.elemGeomEr->Nbi(), g.nbiMas);
  EXPECT_EQ(d.faceTria.Nbi(), g.nbne == 4 ? 1 : 3);
  EXPECT_EQ(d.faceTria.Nbne(), g.nbne == 4 ? 3 : 6);
  EXPECT_EQ(d.arete.Nbi(), g.nbne == 4 ? 1 : 2);
  EXPECT_EQ(d.arete.Nbne(), g.nbne == 4 ? 2 : 3);
  // only the one-point quadratic kind has a hourglass reference element (4 points)
  if (std::string(g.variante) == "_cm1pti") {
    ASSERT_NE(d.elemGeomHourglass, nullptr);
    EXPECT_EQ(d.elemGeomHourglass->Nbi(), 4);
  }
  else
    EXPECT_EQ(d.elemGeomHourglass, nullptr);
  // four faces and six edges, each with its load storage shared within the table
  ASSERT_EQ(d.residus_externeS.Taille(), 4);
  ASSERT_EQ(d.residus_externeA.Taille(), 6);
  EXPECT_EQ(d.residus_externeS(1), d.residus_externeS(4));
  EXPECT_EQ(d.residus_externeS(1)->Taille(), 3 * (g.nbne == 4 ? 3 : 6));
  EXPECT_EQ(d.residus_externeA(1)->Taille(), 3 * (g.nbne == 4 ? 2 : 3));
  std::unique_ptr<Element> c(a.el->Nevez_copie());
  EXPECT_EQ(&dynamic_cast<TetraMemb&>(*c).doCoMemb(), &a.el->doCoMemb());
  EXPECT_FALSE(a.el->SurfExiste(0));
  EXPECT_TRUE(a.el->SurfExiste(4));
  EXPECT_FALSE(a.el->SurfExiste(5));
  EXPECT_FALSE(a.el->AreteExiste(0));
  EXPECT_TRUE(a.el->AreteExiste(6));
  EXPECT_FALSE(a.el->AreteExiste(7));
}

// ------------------------------------------------------------------------ homogeneous deformation

namespace {

void Expect_contrainte(const M3& s, const M3& attendu, const std::string& ou)
{
  for (int i = 0; i < 3; i++)
    for (int j = 0; j < 3; j++) EXPECT_NEAR(s[i][j], attendu[i][j], 1e-9 * E_essai) << ou << " (" << i << j << ")";
}

}  // namespace

// One element, affine and curved: the stress of every point is the closed form, from the
// explicit loop as from the implicit one, the two residuals agree and the internal forces
// sum to zero in every direction.
TEST_P(TetraParGenre, UnElementContrainteHomogeneExacte)
{
  const Genre& g = GetParam();
  const M3 attendu = Contrainte_Hooke(F_tetra, E_essai, nu_essai);
  for (auto initial : {Affine, Distordu}) {
    SCOPED_TRACE(initial == Affine ? "affine" : "distordu");
    Element1 e(g, initial);
    ASSERT_TRUE(e.el);
    e.Deforme(F_tetra);
    const Vecteur Rexp(*e.el->CalculResidu_tdt(e.pa));
    for (int p = 1; p <= g.nbi; p++) Expect_contrainte(e.Contrainte(p), attendu, "explicit, point " + std::to_string(p));
    const Vecteur& R = *e.el->Calcul_implicit(e.pa).res;
    for (int p = 1; p <= g.nbi; p++) Expect_contrainte(e.Contrainte(p), attendu, "point " + std::to_string(p));
    // the explicit loop gives the implicit residual
    ASSERT_EQ(Rexp.Taille(), R.Taille());
    for (int k = 1; k <= R.Taille(); k++) EXPECT_NEAR(Rexp(k), R(k), 1e-12 * E_essai) << "component " << k;
    for (int k = 1; k <= 3; k++) {
      double somme = 0., norme = 0.;
      for (int r = 1; r <= g.nbne; r++) {
        somme += R(3 * (r - 1) + k);
        norme += std::fabs(R(3 * (r - 1) + k));
      }
      EXPECT_GT(norme, 1.);
      EXPECT_NEAR(somme, 0., 1e-11 * norme) << "direction " << k;
    }
  }
}

// A distorted patch, its inner node off the centre: every point of every element carries
// the closed-form stress, the assembled forces of the inner nodes vanish, and the forces of
// the nodes on the face X1 = 1 sum to the traction of the deformed face. With the other
// inner nodes moved too, the inner edges of the quadratic kinds are curved: the stress is
// still exact, but the nodal forces are exact only with a rule that integrates the cubic
// integrand (15 points); 4 or 1 point leave a consistency error.
TEST_P(TetraParGenre, PatchDistorduContrainteExacteEtNoeudsInterieursEquilibres)
{
  const Genre& g = GetParam();
  const M3 attendu = Contrainte_Hooke(F_tetra, E_essai, nu_essai);
  for (bool courbe : {false, true}) {
    SCOPED_TRACE(courbe ? "curved inner edges" : "straight edges");
    Patch patch(g, Coordonnee(0.42, 0.57, 0.46));
    ASSERT_EQ(patch.elements.size(), 12u);
    if (courbe) patch.Distord_interieur();
    patch.Deforme(F_tetra);
    const std::vector<double> R = patch.Residu();
    for (size_t e = 0; e < patch.elements.size(); e++)
      for (int p = 1; p <= g.nbi; p++)
        Expect_contrainte(patch.Contrainte(static_cast<int>(e), p), attendu,
                          "element " + std::to_string(e + 1) + " point " + std::to_string(p));
    const bool forces_exactes = !courbe || g.nbne == 4 || g.nbi == 15;
    int interieurs = 0;
    double force[3] = {0., 0., 0.}, ecart_interieur = 0.;
    for (size_t k = 0; k < patch.X0.size(); k++) {
      if (patch.Interieur(static_cast<int>(k))) {
        interieurs++;
        for (int i = 0; i < 3; i++) ecart_interieur = std::max(ecart_interieur, std::fabs(R[3 * k + i]));
      }
      if (std::fabs(patch.X0[k](1) - 1.) < 1e-12)
        for (int i = 0; i < 3; i++) force[i] += R[3 * k + i];
    }
    // linear: the centre; quadratic: also the middles of the eight edges to the corners
    EXPECT_EQ(interieurs, g.nbne == 4 ? 1 : 9);
    if (forces_exactes)
      EXPECT_LT(ecart_interieur, 1e-10 * E_essai);
    else
      EXPECT_GT(ecart_interieur, 1e-3);
    // area vector of the deformed face: det(F) F^-T e1; force = sigma . area (residual = minus)
    const M3 Fi = hexatest::Inverse(F_tetra);
    const M3& F = F_tetra;
    const double J = F[0][0] * (F[1][1] * F[2][2] - F[1][2] * F[2][1]) -
                     F[0][1] * (F[1][0] * F[2][2] - F[1][2] * F[2][0]) + F[0][2] * (F[1][0] * F[2][1] - F[1][1] * F[2][0]);
    if (forces_exactes)
      for (int i = 0; i < 3; i++) {
        double t = 0.;
        for (int j = 0; j < 3; j++) t += attendu[i][j] * J * Fi[0][j];
        EXPECT_NEAR(-force[i], t, 1e-10 * E_essai) << "component " << i;
      }
  }
}

// ------------------------------------------------------------------------ tangent

struct CasTangente
{
  int genre;  // index in Genres()
  Enum_type_deformation type;
};

class TetraTangente : public ::testing::TestWithParam<CasTangente>
{
};

TEST_P(TetraTangente, EgaleAuxDifferencesCentreesSurUnElementEtSurLePatch)
{
  const Genre& g = Genres()[GetParam().genre];
  Element1 e(g, Distordu, GetParam().type);
  ASSERT_TRUE(e.el);
  EXPECT_LT(EcartTangente(e, F_tetra), 1e-6) << "one element";
  Patch patch(g, Coordonnee(0.42, 0.57, 0.46), GetParam().type);
  patch.Distord_interieur();
  EXPECT_LT(EcartTangente(patch, F_tetra), 1e-6) << "patch";
}

INSTANTIATE_TEST_SUITE_P(Tetraedres, TetraTangente,
                         ::testing::Values(CasTangente{0, DEFORMATION_STANDART}, CasTangente{1, DEFORMATION_STANDART},
                                           CasTangente{2, DEFORMATION_STANDART}, CasTangente{3, DEFORMATION_STANDART},
                                           CasTangente{0, DEFORMATION_LOGARITHMIQUE},
                                           CasTangente{1, DEFORMATION_LOGARITHMIQUE}),
                         [](const ::testing::TestParamInfo<CasTangente>& i) {
                           return std::string(Genres()[i.param.genre].nom) +
                                  (i.param.type == DEFORMATION_STANDART ? "_standart" : "_logarithmique");
                         });

// ------------------------------------------------------------------------ faces

// Faces 2 and 3 of the 10-node tetrahedron are x2 = 0 and x1 = 0, the reverse of the
// 4-node one; faces 1 (x3 = 0) and 4 (the slanted one) are the same. Seen through the
// element: a pressure p on a face of the reference tetrahedron sums to p times the
// face's area along its inward normal.
TEST_P(TetraParGenre, NumerotationDesFaces)
{
  const Genre& g = GetParam();
  Element1 e(g, [](const Coordonnee& p) { return p; });
  ASSERT_TRUE(e.el);
  const bool lin = g.nbne == 4;
  const Tableau<Tableau<int> >& nonf = e.el->ElementGeometrique_const().Nonf();
  ASSERT_EQ(nonf.Taille(), 4);
  const std::vector<std::vector<int> > attendu =
      lin ? std::vector<std::vector<int> >{{1, 3, 2}, {1, 4, 3}, {1, 2, 4}, {2, 3, 4}}
          : std::vector<std::vector<int> >{
                {1, 3, 2, 7, 6, 5}, {1, 2, 4, 5, 9, 8}, {1, 4, 3, 8, 10, 7}, {2, 3, 4, 6, 10, 9}};
  for (int f = 1; f <= 4; f++) {
    ASSERT_EQ(nonf(f).Taille(), static_cast<int>(attendu[f - 1].size()));
    for (int k = 1; k <= nonf(f).Taille(); k++) EXPECT_EQ(nonf(f)(k), attendu[f - 1][k - 1]) << "face " << f;
  }
  const double p = 2.;
  // inward unit normal times area of faces 1 to 4
  const double dedans[4][3] = {{0., 0., 0.5},
                               {lin ? 0.5 : 0., lin ? 0. : 0.5, 0.},
                               {lin ? 0. : 0.5, lin ? 0.5 : 0., 0.},
                               {-0.5, -0.5, -0.5}};
  for (int f = 1; f <= 4; f++) {
    const Vecteur R = e.el->SM_charge_pression_E_t(p, nullptr, f, e.pa);
    ASSERT_EQ(R.Taille(), 3 * (lin ? 3 : 6)) << "face " << f;
    double somme[3] = {0., 0., 0.};
    for (int r = 1; r <= R.Taille(); r++) somme[(r - 1) % 3] += R(r);
    for (int i = 0; i < 3; i++) EXPECT_NEAR(somme[i], p * dedans[f - 1][i], 1e-12) << "face " << f << " comp " << i;
  }
  for (int a = 1; a <= 6; a++)
    EXPECT_EQ(e.el->SM_charge_lineique_E_t(Coordonnee(1., 0., 0.), nullptr, a, e.pa).Taille(), 3 * (lin ? 2 : 3));
}

}  // namespace tetratest::tetraedres
