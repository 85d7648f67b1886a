// The twelve hexahedron kinds through one table: the factory's keys, the shared data of a
// kind, and, with a 3D Hooke law on a unit cube and on a distorted body under a
// homogeneous deformation, the stress of every integration point against the closed
// form, the balance of the internal forces and the force on a face under a uniaxial
// stretch; the tangent against central differences of the residual.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <typeindex>
#include <typeinfo>

#include "HexaEssai.h"
#include "KvTestSupport.h"
#include "SolideEssai.h"
#include "containers/List_io.h"
#include "enums/Ddl_enum_etendu.h"

namespace {

using namespace hexatest;

std::type_index Classe(const std::string& nom)
{
  if (nom == "Hexa") return typeid(Hexa);
  if (nom == "Hexa_cm1pti") return typeid(Hexa_cm1pti);
  if (nom == "Hexa_cm27pti") return typeid(Hexa_cm27pti);
  if (nom == "Hexa_cm64pti") return typeid(Hexa_cm64pti);
  if (nom == "HexaQ") return typeid(HexaQ);
  if (nom == "HexaQ_cm1pti") return typeid(HexaQ_cm1pti);
  if (nom == "HexaQ_cm27pti") return typeid(HexaQ_cm27pti);
  if (nom == "HexaQ_cm64pti") return typeid(HexaQ_cm64pti);
  if (nom == "HexaQComp") return typeid(HexaQComp);
  if (nom == "HexaQComp_cm1pti") return typeid(HexaQComp_cm1pti);
  if (nom == "HexaQComp_cm27pti") return typeid(HexaQComp_cm27pti);
  return typeid(HexaQComp_cm64pti);
}

class ParGenre : public ::testing::TestWithParam<Genre>
{
};


INSTANTIATE_TEST_SUITE_P(Hexaedres, ParGenre, ::testing::ValuesIn(Genres_constructibles()), NomGenre);

// ------------------------------------------------------------------------ factory

TEST_P(ParGenre, LaFabriqueDonneLaClasseDuGenre)
{
  const Genre& g = GetParam();
  Prototypes();
  std::unique_ptr<Element> e(Element::Choix_element(2, 17, HEXAEDRE, g.interpol, MECA_SOLIDE_DEFORMABLE, g.variante));
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(std::type_index(typeid(*e)), Classe(g.nom));
  EXPECT_EQ(e->Infos_annexe(), g.variante);
  EXPECT_EQ(e->Nombre_noeud(), g.nbne);
  const HexaMemb& h = dynamic_cast<const HexaMemb&>(*e);
  ASSERT_EQ(h.Pt_integ_meca().NbPti(), g.nbi);
  for (int i = 1; i <= g.nbi; i++) {
    EXPECT_EQ(h.Pt_integ_meca()(i).Nb_mail(), 2);
    EXPECT_EQ(h.Pt_integ_meca()(i).Nb_ele(), 17);
    EXPECT_EQ(h.Pt_integ_meca()(i).Nb_pti(), i);
  }
}

TEST(FabriqueHexaedres, ClesSansGenre)
{
  Prototypes();
  struct Cle
  {
    Enum_interpol interpol;
    const char* variante;
  };
  const Cle cles[] = {{LINEAIRE, "_cm8pti"},  {LINEAIRE, "_CM27PTI"}, {LINEAIRE, "_cm27pti "},
                      {QUADRATIQUE, "_CM1PTI"}, {QUADRATIQUE, "_cm1pti "}, {QUADRACOMPL, " "}};
  for (const Cle& c : cles)
    EXPECT_EQ(Element::Choix_element(1, 1, HEXAEDRE, c.interpol, MECA_SOLIDE_DEFORMABLE, c.variante), nullptr)
        << "[" << c.variante << "]";
  std::unique_ptr<Element> e(Element::Choix_element(1, 1, HEXAEDRE, LINEAIRE, MECA_SOLIDE_DEFORMABLE, "_cm27pti"));
  EXPECT_EQ(std::type_index(typeid(*e)), std::type_index(typeid(Hexa_cm27pti)));
}

// The 20-node reference element has no extrapolation for 64 points: the kind is
// registered, its prototype is built without data, its first full element stops.
TEST(FabriqueHexaedres, HexaQ_cm64ptiNePeutEtreConstruit)
{
  Prototypes();
  Element* e = nullptr;
  KV_EXPECT_STOP(e = Element::Choix_element(1, 1, HEXAEDRE, QUADRATIQUE, MECA_SOLIDE_DEFORMABLE, "_cm64pti"),
                 "\n *** methode en developpement !! ");
  EXPECT_EQ(e, nullptr);
  EXPECT_EQ(HexaQ_cm64pti::doCoHexa, nullptr);
}

TEST(FabriqueHexaedres, OrdreDEnregistrement)
{
  std::vector<std::pair<Enum_interpol, std::string> > vus;
  for (const Element::NouvelleTypeElement& t : Element::listTypeElement())
    if (t.id_geom == HEXAEDRE && t.id_problem == MECA_SOLIDE_DEFORMABLE) vus.emplace_back(t.id_interpol, t.infos_annexes);
  ASSERT_EQ(vus.size(), Genres().size());
  for (size_t i = 0; i < vus.size(); i++) {
    EXPECT_EQ(vus[i].first, Genres()[i].interpol);
    EXPECT_EQ(vus[i].second, Genres()[i].variante);
  }
}

// ------------------------------------------------------------------------ shared data

TEST_P(ParGenre, DeuxElementsPartagentLesDonneesDuGenre)
{
  Element1 a(GetParam(), Cube, DEFORMATION_STANDART, 1), b(GetParam(), Cube, DEFORMATION_STANDART, 2);
  ASSERT_TRUE(a.el && b.el);
  EXPECT_EQ(&a.el->doCoMemb(), &b.el->doCoMemb());
  EXPECT_EQ(&a.el->ElementGeometrique_const(), &b.el->ElementGeometrique_const());
  EXPECT_EQ(a.el->ElementGeometrique_const().Nbi(), GetParam().nbi);
  std::unique_ptr<Element> c(a.el->Nevez_copie());
  EXPECT_EQ(&dynamic_cast<HexaMemb&>(*c).doCoMemb(), &a.el->doCoMemb());
  EXPECT_FALSE(a.el->SurfExiste(0));
  EXPECT_TRUE(a.el->SurfExiste(6));
  EXPECT_FALSE(a.el->SurfExiste(7));
  EXPECT_TRUE(a.el->AreteExiste(12));
  EXPECT_FALSE(a.el->AreteExiste(13));
}

// The scalar results a hexahedron offers are those of a 3D volume element with an
// isotropic law: stresses, strains, the Mises stress, no cumulated plastic strain.
TEST_P(ParGenre, OffreLesResultatsDUnElementVolumique)
{
  Element1 e(GetParam(), Cube);
  ASSERT_TRUE(e.el);
  const List_io<Ddl_enum_etendu> li = e.el->Les_type_de_ddl_internes(true);
  auto offre = [&li](const Ddl_enum_etendu& d) {
    for (const Ddl_enum_etendu& x : li)
      if (x == d) return true;
    return false;
  };
  EXPECT_TRUE(offre(Ddl_enum_etendu(SIG33)));
  EXPECT_TRUE(offre(Ddl_enum_etendu(EPS13)));
  EXPECT_TRUE(offre(Ddl_enum_etendu("contrainte_mises")));
  EXPECT_FALSE(offre(Ddl_enum_etendu("def_plastique_cumulee")));
}

// ------------------------------------------------------------------------ homogeneous deformation

struct Forme
{
  const char* nom;
  Coordonnee (*initial)(const Coordonnee&);
  double aire_face;  // initial area of the face X1 = 1
};
const Forme formes[] = {{"cube", Cube, 1.}, {"distordu", Distordu, 0.}, {"prisme", Prisme, aire_section_prisme}};

// Stress of every point against the closed form; internal forces summing to zero.
TEST_P(ParGenre, ContrainteHomogeneEtEquilibre)
{
  const M3 F = {{{1.08, 0.05, 0.02}, {-0.03, 0.95, 0.04}, {0.01, 0.06, 1.03}}};
  const M3 attendu = Contrainte_Hooke(F, E_essai, nu_essai);
  for (const Forme& f : formes) {
    SCOPED_TRACE(f.nom);
    Element1 e(GetParam(), f.initial);
    ASSERT_TRUE(e.el);
    e.Deforme(F);
    const Element::ResRaid rr = e.el->Calcul_implicit(e.pa);
    for (int p = 1; p <= GetParam().nbi; p++) {
      const M3 s = e.Contrainte(p);
      for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++) EXPECT_NEAR(s[i][j], attendu[i][j], 1e-9 * E_essai) << "point " << p;
    }
    const Vecteur& R = *rr.res;
    for (int k = 1; k <= 3; k++) {
      double somme = 0., norme = 0.;
      for (int r = 1; r <= GetParam().nbne; r++) {
        somme += R(3 * (r - 1) + k);
        norme += std::fabs(R(3 * (r - 1) + k));
      }
      EXPECT_GT(norme, 1.);
      EXPECT_NEAR(somme, 0., 1e-11 * norme) << "direction " << k;
    }
  }
}

// A second implicit evaluation within the increment (metric at 0 and t restored from the
// points' records) gives bit for bit what a first evaluation at the same positions gives;
// so does one after a roll back.
TEST_P(ParGenre, SecondeIterationEgaleAUnPremierCalcul)
{
  const M3 F1 = {{{1.02, 0.01, 0.0}, {0.0, 0.99, 0.01}, {0.0, 0.02, 1.01}}};
  const M3 F2 = {{{1.08, 0.05, 0.02}, {-0.03, 0.95, 0.04}, {0.01, 0.06, 1.03}}};
  Element1 e(GetParam(), Distordu), frais(GetParam(), Distordu), apres(GetParam(), Distordu);
  ASSERT_TRUE(e.el && frais.el && apres.el);
  auto Copie = [](const Element::ResRaid& rr) { return std::make_pair(Vecteur(*rr.res), Mat_pleine(*rr.raid)); };
  e.Deforme(F1);
  e.el->Calcul_implicit(e.pa);
  e.Deforme(F2);
  const auto seconde = Copie(e.el->Calcul_implicit(e.pa));
  frais.Deforme(F2);
  const auto premier = Copie(frais.el->Calcul_implicit(frais.pa));
  apres.Deforme(F1);
  apres.el->Calcul_implicit(apres.pa);
  apres.el->TversTdt();
  apres.Deforme(F2);
  const auto relance = Copie(apres.el->Calcul_implicit(apres.pa));
  const int n = premier.first.Taille();
  int differents = 0;
  for (int k = 1; k <= n; k++) {
    differents += (seconde.first(k) != premier.first(k)) + (relance.first(k) != premier.first(k));
    for (int l = 1; l <= n; l++)
      differents += (seconde.second(k, l) != premier.second(k, l)) + (relance.second(k, l) != premier.second(k, l));
  }
  EXPECT_EQ(differents, 0);
  EXPECT_GT(n, 0);
}

// The same for the explicit residual: a second evaluation within the increment, and one
// after a roll back, give bit for bit what a first evaluation at the same positions gives.
TEST_P(ParGenre, SecondResiduExpliciteEgalAUnPremierCalcul)
{
  const M3 F1 = {{{1.02, 0.01, 0.0}, {0.0, 0.99, 0.01}, {0.0, 0.02, 1.01}}};
  const M3 F2 = {{{1.08, 0.05, 0.02}, {-0.03, 0.95, 0.04}, {0.01, 0.06, 1.03}}};
  Element1 e(GetParam(), Distordu), frais(GetParam(), Distordu), apres(GetParam(), Distordu);
  ASSERT_TRUE(e.el && frais.el && apres.el);
  e.Deforme(F1);
  e.el->CalculResidu_tdt(e.pa);
  e.Deforme(F2);
  const Vecteur seconde(*e.el->CalculResidu_tdt(e.pa));
  frais.Deforme(F2);
  const Vecteur premier(*frais.el->CalculResidu_tdt(frais.pa));
  apres.Deforme(F1);
  apres.el->CalculResidu_tdt(apres.pa);
  apres.el->TversTdt();
  apres.Deforme(F2);
  const Vecteur relance(*apres.el->CalculResidu_tdt(apres.pa));
  const int n = premier.Taille();
  int differents = 0;
  for (int k = 1; k <= n; k++)
    differents += (seconde(k) != premier(k)) + (relance(k) != premier(k));
  EXPECT_EQ(differents, 0);
  EXPECT_GT(premier.Norme(), 1.);
}

// With Hooke's law the explicit residual, formed from the shape derivatives without the
// metric's variations, is the implicit one (variations through the general loop) to
// round-off, on every shape.
TEST_P(ParGenre, ResiduExpliciteEgalAuResiduImplicite)
{
  const M3 F = {{{1.08, 0.05, 0.02}, {-0.03, 0.95, 0.04}, {0.01, 0.06, 1.03}}};
  for (const Forme& f : formes) {
    SCOPED_TRACE(f.nom);
    Element1 e(GetParam(), f.initial);
    ASSERT_TRUE(e.el);
    e.Deforme(F);
    const Vecteur implicite(*e.el->Calcul_implicit(e.pa).res);
    const Vecteur explicite(*e.el->CalculResidu_tdt(e.pa));
    ASSERT_EQ(explicite.Taille(), 3 * GetParam().nbne);
    double maxi = 0.;
    for (int k = 1; k <= implicite.Taille(); k++) maxi = std::max(maxi, std::fabs(implicite(k)));
    EXPECT_GT(maxi, 1.);
    for (int k = 1; k <= implicite.Taille(); k++) EXPECT_NEAR(explicite(k), implicite(k), 1e-12 * maxi) << k;
  }
}

// The same Hooke law saying its explicit stress reads the variations: the element then
// forms the forces through the strain variations of the general loop.
class HookeAvecVariations : public Hooke
{
 public:
  HookeAvecVariations() : Hooke(E_essai, nu_essai, DEFORMATION_STANDART) {}
  bool Explicite_sans_variations() const override { return false; }
};

// The explicit residual formed directly from the shape derivatives and the base is the one
// the general loop forms, on every shape, at t+dt and at t: the direct form contracts sigma
// with the base once per point instead of with each strain variation, the same sum in
// another order, so the two agree to a few units of the last bit of the largest force.
TEST_P(ParGenre, ResiduExpliciteDirectEgalALaBoucleGenerale)
{
  const M3 F = {{{1.08, 0.05, 0.02}, {-0.03, 0.95, 0.04}, {0.01, 0.06, 1.03}}};
  for (const Forme& f : formes)
    for (const bool a_tdt : {true, false}) {
      SCOPED_TRACE(std::string(f.nom) + (a_tdt ? " a t+dt" : " a t"));
      HookeAvecVariations loi_generale;
      Element1 direct(GetParam(), f.initial), general(GetParam(), f.initial);
      ASSERT_TRUE(direct.el && general.el);
      ASSERT_TRUE(direct.loi.Explicite_sans_variations());
      general.el->DefLoi(&loi_generale);
      Vecteur r[2];
      Element1* e[2] = {&direct, &general};
      for (int c = 0; c < 2; c++) {
        e[c]->Deforme(F);
        // at t: the nodes at t at the same deformed positions before the first computation
        if (!a_tdt)
          for (auto& n : e[c]->noeuds) n->Change_coord1(*n->Coord2());
        r[c] = a_tdt ? *e[c]->el->CalculResidu_tdt(e[c]->pa) : *e[c]->el->CalculResidu_t(e[c]->pa);
      }
      ASSERT_EQ(r[0].Taille(), r[1].Taille());
      double maxi = 0.;
      for (int k = 1; k <= r[1].Taille(); k++) maxi = std::max(maxi, std::fabs(r[1](k)));
      EXPECT_GT(maxi, 1.);
      for (int k = 1; k <= r[0].Taille(); k++) EXPECT_NEAR(r[0](k), r[1](k), 1e-14 * maxi) << k;
    }
}

// The same Hooke law saying its explicit stress reads the whole metric at 0 and t: the
// element then restores all of it at every point.
class HookeMetriqueComplete : public Hooke
{
 public:
  HookeMetriqueComplete() : Hooke(E_essai, nu_essai, DEFORMATION_STANDART) {}
  bool Explicite_metrique_tdt_seule() const override { return false; }
};

// After a validated increment, an explicit evaluation that restores of the points' metric at 0
// and t only what Hooke's law reads gives bit for bit the residual, the stresses, the strains
// and their rates of one that restores all of it, on every shape.
TEST_P(ParGenre, RestaurationReduiteEgaleALaRestaurationComplete)
{
  const M3 F1 = {{{1.02, 0.01, 0.0}, {0.0, 0.99, 0.01}, {0.0, 0.02, 1.01}}};
  const M3 F2 = {{{1.08, 0.05, 0.02}, {-0.03, 0.95, 0.04}, {0.01, 0.06, 1.03}}};
  for (const Forme& f : formes) {
    SCOPED_TRACE(f.nom);
    HookeMetriqueComplete loi_complete;
    Element1 reduite(GetParam(), f.initial), complete(GetParam(), f.initial);
    ASSERT_TRUE(reduite.el && complete.el);
    ASSERT_TRUE(reduite.loi.Explicite_metrique_tdt_seule());
    complete.el->DefLoi(&loi_complete);
    Vecteur r[2];
    Element1* e[2] = {&reduite, &complete};
    for (int c = 0; c < 2; c++) {
      // a first increment validated, so that the metric at t is not that of 0
      e[c]->Deforme(F1);
      e[c]->el->CalculResidu_tdt(e[c]->pa);
      e[c]->el->TdtversT();
      for (auto& n : e[c]->noeuds) n->Change_coord1(*n->Coord2());
      e[c]->Deforme(F2);
      r[c] = *e[c]->el->CalculResidu_tdt(e[c]->pa);
    }
    ASSERT_EQ(r[0].Taille(), r[1].Taille());
    EXPECT_GT(r[1].Norme(), 1.);
    int differents = 0;
    for (int k = 1; k <= r[0].Taille(); k++) differents += r[0](k) != r[1](k);
    // the stress, the strain and its rate (which reads the metric at t) at every point
    List_io<Ddl_enum_etendu> noms;
    for (const Enum_ddl d : {SIG11, SIG22, SIG33, SIG12, SIG23, SIG13, EPS11, EPS22, EPS33, EPS12, EPS23, EPS13,
                             DEPS11, DEPS22, DEPS33, DEPS12, DEPS23, DEPS13})
      noms.push_back(Ddl_enum_etendu(d));
    const int nbpti = reduite.el->ElementGeometrique_const().Nbi();
    ASSERT_GT(nbpti, 0);
    double maxi_deps = 0.;
    for (int p = 1; p <= nbpti; p++) {
      const Tableau<double> a = reduite.el->Valeur_a_diff_temps(true, TEMPS_tdt, noms, p);
      const Tableau<double> b = complete.el->Valeur_a_diff_temps(true, TEMPS_tdt, noms, p);
      ASSERT_EQ(a.Taille(), 18);
      ASSERT_EQ(b.Taille(), 18);
      for (int k = 1; k <= 18; k++) differents += a(k) != b(k);
      for (int k = 13; k <= 18; k++) maxi_deps = std::max(maxi_deps, std::fabs(b(k)));
    }
    EXPECT_GT(maxi_deps, 0.);
    EXPECT_EQ(differents, 0);
  }
}

// Uniaxial stretch along X1: the forces of the nodes of the face X1 = 1 sum to the stress
// times the face's current area (the residual holds minus the internal forces); on the
// prism the sides contain the stretch direction, so they carry no force along it.
TEST_P(ParGenre, ForceSurUneFaceEnTractionUniaxiale)
{
  const double l1 = 1.1;
  const M3 F = {{{l1, 0., 0.}, {0., 1., 0.}, {0., 0., 1.}}};
  const double s11 = Contrainte_Hooke(F, E_essai, nu_essai)[0][0];
  for (const Forme& f : formes) {
    if (f.aire_face == 0.) continue;  // the faces normal to X1 are not planes
    SCOPED_TRACE(f.nom);
    Element1 e(GetParam(), f.initial);
    ASSERT_TRUE(e.el);
    e.Deforme(F);
    const Vecteur& R = *e.el->Calcul_implicit(e.pa).res;
    const Tableau<Coordonnee>& ref = e.el->ElementGeometrique_const().PtelemRef();
    double force[3] = {0., 0., 0.};
    int noeuds_face = 0;
    for (int r = 1; r <= GetParam().nbne; r++)
      if (ref(r)(1) == 1.) {
        noeuds_face++;
        for (int k = 0; k < 3; k++) force[k] += R(3 * (r - 1) + k + 1);
      }
    EXPECT_EQ(noeuds_face, GetParam().nbne == 8 ? 4 : (GetParam().nbne == 20 ? 8 : 9));
    EXPECT_NEAR(-force[0], s11 * f.aire_face, 1e-10 * s11);
    EXPECT_NEAR(force[1], 0., 1e-10 * s11);
    EXPECT_NEAR(force[2], 0., 1e-10 * s11);
  }
}

// ------------------------------------------------------------------------ tangent

struct CasTangente
{
  int genre;  // index in Genres()
  Enum_type_deformation type;
};

class Tangente : public ::testing::TestWithParam<CasTangente>
{
};

TEST_P(Tangente, EgaleAuxDifferencesCentrees)
{
  const M3 F = {{{1.08, 0.05, 0.02}, {-0.03, 0.95, 0.04}, {0.01, 0.06, 1.03}}};
  Element1 e(Genres()[GetParam().genre], Distordu, GetParam().type);
  ASSERT_TRUE(e.el);
  EXPECT_LT(EcartTangente(e, F), 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Hexaedres, Tangente,
                         ::testing::Values(CasTangente{0, DEFORMATION_STANDART}, CasTangente{0, DEFORMATION_LOGARITHMIQUE},
                                           CasTangente{4, DEFORMATION_STANDART},
                                           CasTangente{4, DEFORMATION_LOGARITHMIQUE}),
                         [](const ::testing::TestParamInfo<CasTangente>& i) {
                           return std::string(Genres()[i.param.genre].nom) +
                                  (i.param.type == DEFORMATION_STANDART ? "_standart" : "_logarithmique");
                         });

}  // namespace
