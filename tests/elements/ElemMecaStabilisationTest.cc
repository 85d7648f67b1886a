// Transverse stabilisation: the record (restart form, commit, copy), its place in the
// element's restart section, the decision to recompute the intensity from the global
// counters, and the forces on a small surface element (nodal and element normals,
// bounding, a volume element receiving nothing).

#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "ElemMecaEssai.h"
#include "FichierCourbes.h"
#include "KvTestSupport.h"
#include "MetOutilsTest.h"
#include "StabilisationEssai.h"
#include "elements/ElemMeca_StabMembBiel.h"
#include "enums/Enum_GrandeurGlobale.h"
#include "functions/courbes/LesCourbes1D.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "geometry/BaseB.h"
#include "nodes/Noeud.h"
#include "quantities/Grandeur_geometrie.h"
#include "quantities/Grandeur_scalaire.h"

namespace {

using elemtest::HexaEssai;
using Stab = ElemMeca::StabMembBiel;

using elemtest::Cube;

using stabtest::Compteurs;
using stabtest::ElemStab;
using stabtest::Quantite;

struct Montage
{
  std::unique_ptr<ParaGlob> para;
  GeomHexalin ref;
  mettest::Noeuds noeuds;
  Montage()
    : para(ParaGlob::param ? nullptr : std::make_unique<ParaGlob>(3)), ref(8),
      noeuds(mettest::Positions(ref, Cube), mettest::Positions(ref, Cube), mettest::Positions(ref, Cube))
  {
  }
};

// An implicit metric record of a flat element in the plane (X1, X2): g1 = e1, g2 = e2,
// no variation with the ddl.
struct MetriquePlane
{
  BaseB g{3, 2, 0.};
  Tableau<BaseB> dg{24, BaseB(3, 2, 0.)};
  double J = 0.25;
  Vecteur dJ{24};
  Met_abstraite::Impli ex;
  Met_abstraite::Expli_t_tdt exp;
  MetriquePlane()
  {
    g.CoordoB(1)(1) = 1.;
    g.CoordoB(2)(2) = 1.;
    ex.giB_tdt = &g;
    ex.d_giB_tdt = &dg;
    ex.jacobien_tdt = &J;
    ex.d_jacobien_tdt = &dJ;
    exp.giB_tdt = &g;
    exp.jacobien_tdt = &J;
  }
};

}  // namespace

TEST(StabMembBiel, EnregistrementEcritLuALIdentique)
{
  const std::string nom = "f_gamma";
  Stab s(0., &nom, nullptr);
  s.Type_stabMembrane() = STAB_M_B_ITER_INCR_1_VIA_F_EXT;  // kept although not computable
  s.Change_nb_pti(3);
  s.Change_gestion_maxi_mini(true);
  s.Change_beta(0.5);
  s.Change_d_maxi(0.125);
  s.change_activite_en_explicite(false);
  s.FF_StabMembBiel(2) = 1.5;
  s.EE_StabMembBiel(3) = -0.25;
  std::ostringstream e1, e2;
  s.Ecriture_bas_inf(e1, 1);
  s.Ecriture_bas_inf(e2, 2);
  EXPECT_NE(e1.str().find(" STAB_M_B_ITER_INCR_1_VIA_F_EXT par_fonction_nD f_gamma  activite_en_explicite 0 "
                          "pas_de_ponderation_F_t \n affichage_stabilisation= 0 gestion_maxi_mini= 1 beta= 0.5"),
            std::string::npos)
      << e1.str();
  Stab lu;
  std::istringstream l1(e1.str()), l2(e2.str());
  lu.Lecture_bas_inf(l1, 1);
  lu.Lecture_bas_inf(l2, 2, 3);
  ASSERT_FALSE(l2.fail());
  // the function is named, not found yet
  ASSERT_NE(lu.Nom_fct_gamma(), nullptr);
  EXPECT_EQ(lu.Pt_fct_gamma(), nullptr);
  std::ostringstream r1, r2;
  lu.Ecriture_bas_inf(r1, 1);
  lu.Ecriture_bas_inf(r2, 2);
  EXPECT_EQ(r1.str(), e1.str());
  EXPECT_EQ(r2.str(), e2.str());
  // a record of another size than the element's is refused
  std::istringstream l3(e2.str());
  KV_EXPECT_STOP(lu.Lecture_bas_inf(l3, 2, 4), " 3 valeurs lues alors que l'element en a 4");
  std::istringstream faux(" STABMEMBRANE_BIEL_PREMIER_ITER par_hasard 2 ");
  KV_EXPECT_STOP(lu.Lecture_bas_inf(faux, 1), "\n *** erreur en lecture, on attendait par_fonction_nD ou par_valeur et on a lue par_hasard");
  KV_EXPECT_STOP(lu.Lecture_bas_inf(faux, 3), "\nErreur : valeur incorrecte du type de lecture !\n");

  // commit, then roll back: unchanged; the copy keeps the tables and the name
  Stab c(s);
  c.TdtversT();
  c.TversTdt();
  EXPECT_EQ(c.FF_StabMembBiel(2), 1.5);
  EXPECT_EQ(c.EE_StabMembBiel(3), -0.25);
  EXPECT_EQ(c.EE_total_StabMembBiel(), -0.25);
  EXPECT_EQ(c.EE_total_StabMembBiel_t(), -0.25);
  ASSERT_NE(c.Nom_fct_gamma(), nullptr);
  EXPECT_EQ(*c.Nom_fct_gamma(), "f_gamma");
}

TEST(StabMembBiel, SectionDeLElementEtRelectures)
{
  Montage m;
  ElemStab e(m.noeuds.tab, QUADRANGLE);
  Stab* s = new Stab(2.);
  s->Type_stabMembrane() = STABMEMBRANE_BIEL_PREMIER_ITER_NORMALE_AU_NOEUD;
  s->Change_nb_pti(8);  // nodal kind: one entry per node
  s->EE_StabMembBiel(4) = 0.75;
  e.Pose(s);
  std::ostringstream t1, t2;
  e.Ecriture_bas_inf(t1, 1);
  e.Ecriture_bas_inf(t2, 2);
  EXPECT_NE(t1.str().find("\n stabilisation_transversale:  STABMEMBRANE_BIEL_PREMIER_ITER_NORMALE_AU_NOEUD par_valeur 2 "),
            std::string::npos)
      << t1.str();
  EXPECT_NE(t2.str().find("\n StabTrans 1  F_StabMembBiel "), std::string::npos);
  EXPECT_EQ(e.Energie_StabMembBiel(4), 0.75);
  EXPECT_EQ(e.Energie_stab_membBiel(), 0.75);
  EXPECT_EQ(e.Force_StabMembBiel(9), 0.);

  // case 2 into an element without a record: one is created with the tables read
  ElemStab lu(m.noeuds.tab, QUADRANGLE);
  EXPECT_EQ(lu.Force_StabMembBiel(1), 0.);
  std::istringstream l2(t2.str());
  lu.Lecture_bas_inf(l2, &m.noeuds.tab, 2);
  ASSERT_NE(lu.Record(), nullptr);
  EXPECT_EQ(lu.Energie_StabMembBiel(4), 0.75);
  // case 1 then case 2: the same record again
  ElemStab lu2(m.noeuds.tab, QUADRANGLE);
  std::istringstream l1(t1.str()), l2b(t2.str());
  lu2.Lecture_bas_inf(l1, &m.noeuds.tab, 1);
  lu2.Lecture_bas_inf(l2b, &m.noeuds.tab, 2);
  std::ostringstream r1, r2;
  lu2.Ecriture_bas_inf(r1, 1);
  lu2.Ecriture_bas_inf(r2, 2);
  EXPECT_EQ(r1.str(), t1.str());
  EXPECT_EQ(r2.str(), t2.str());
  // a case-1 record without stabilisation removes the reader's record
  ElemStab sans(m.noeuds.tab, QUADRANGLE);
  std::ostringstream ts;
  sans.Ecriture_bas_inf(ts, 1);
  std::istringstream ls(ts.str());
  lu2.Lecture_bas_inf(ls, &m.noeuds.tab, 1);
  EXPECT_EQ(lu2.Record(), nullptr);
  // a nodal record of another size than the node count is refused
  Stab* mal = new Stab(1.);
  mal->Type_stabMembrane() = STABMEMBRANE_BIEL_PREMIER_ITER_NORMALE_AU_NOEUD;
  mal->Change_nb_pti(5);
  sans.Pose(mal);
  std::ostringstream tm;
  sans.Ecriture_bas_inf(tm, 2);
  std::istringstream lm(tm.str());
  KV_EXPECT_STOP(e.Lecture_bas_inf(lm, &m.noeuds.tab, 2), " 5 valeurs lues alors que l'element en a 8");
}

TEST(StabMembBiel, DecisionDeRecalculSelonLesCompteurs)
{
  Montage m;
  ElemStab e(m.noeuds.tab, QUADRANGLE);
  Stab* s = new Stab(1.);
  e.Pose(s);
  struct Cas
  {
    Enum_StabMembraneBiel genre;
    int iteration, increment;
    bool attendu;
  };
  const Cas table[] = {
      {STABMEMBRANE_BIEL_PREMIER_ITER, 1, 5, true},
      {STABMEMBRANE_BIEL_PREMIER_ITER, 2, 1, false},
      {STABMEMBRANE_BIEL_Gerschgorin_PREMIER_ITER_NORMALE_AU_NOEUD, 0, 3, true},
      {STABMEMBRANE_BIEL_PREMIER_ITER_INCR, 4, 1, true},
      {STABMEMBRANE_BIEL_PREMIER_ITER_INCR, 1, 4, true},
      {STABMEMBRANE_BIEL_PREMIER_ITER_INCR_NORMALE_AU_NOEUD, 2, 2, false},
  };
  for (const Cas& c : table)
  {
    s->Type_stabMembrane() = c.genre;
    Compteurs(c.iteration, c.increment);
    e.Decide();
    EXPECT_EQ(s->Aa_calculer(), c.attendu) << c.genre << " " << c.iteration << " " << c.increment;
  }
  s->Type_stabMembrane() = STAB_M_B_ITER_INCR_1_VIA_F_EXT;
  KV_EXPECT_STOP(e.Decide(), "\n *** erreur le type de stabilisation de membrane et/ou biel n'est pas definie ");
  s->Type_stabMembrane() = STABMEMBRANE_BIEL_NON_DEFINIE;
  KV_EXPECT_STOP(e.Decide(), "n'est pas definie ");
}

TEST(StabMembBiel, ForcesAuxNormalesAuxNoeuds)
{
  Montage m;
  Compteurs(1, 1);
  for (auto& n : m.noeuds.n) Quantite(*n, NN_SURF_t, Coordonnee(0., 0., 1.));
  MetriquePlane met;
  struct Cas
  {
    Enum_geom geom;
    bool limitation;
    double fext;     // external normal force at every node
    double attendu;  // residual z of node 2
  };
  // alpha = (largest |K| = 8) / (volume 2) x gamma 0.5 = 2; node 2 moved by 0.1 along z
  const Cas table[] = {
      {QUADRANGLE, false, 0., -0.2},
      {QUADRANGLE, true, 0.05, -0.05},  // bounded by beta fe / |F| = 0.25
      {HEXAEDRE, false, 0., 0.},        // a volume element receives nothing
  };
  for (const Cas& c : table)
  {
    SCOPED_TRACE(c.geom);
    ElemStab e(m.noeuds.tab, c.geom);
    Stab* s = new Stab(0.5);
    s->Type_stabMembrane() = STABMEMBRANE_BIEL_PREMIER_ITER_NORMALE_AU_NOEUD;
    s->Change_nb_pti(8);
    s->Change_gestion_maxi_mini(c.limitation);
    e.Pose(s);
    for (auto& n : m.noeuds.n) Quantite(*n, FORCE_GENE_EXT_t, Coordonnee(0., 0., c.fext));
    m.noeuds.Bouge_tdt(2, 3, 0.1);
    e.R().Zero();
    e.K().Initialise(0.);
    e.K()(1, 1) = -8.;
    e.Volume(2.);
    e.Decide();
    ASSERT_TRUE(s->Aa_calculer());
    e.Implicite(0, met.ex, 8, 2.);
    m.noeuds.Bouge_tdt(2, 3, -0.1);
    EXPECT_NEAR(e.R()(6), c.attendu, 1e-14);
    EXPECT_NEAR(e.R()(3), 0., 1e-14);
    if (c.geom == QUADRANGLE)
    {
      EXPECT_DOUBLE_EQ(s->Stab_ref(), 4.);
      // alpha n n on each node's diagonal block, unbounded
      EXPECT_DOUBLE_EQ(e.K()(6, 6), 2.);
      EXPECT_DOUBLE_EQ(e.K()(3, 3), 2.);
      EXPECT_DOUBLE_EQ(e.K()(4, 4), 0.);
      EXPECT_EQ(s->FF_StabMembBiel(2), 0.);  // no force table for the nodal kinds
      EXPECT_NEAR(s->EE_StabMembBiel(2), c.limitation ? 0.25 * -0.01 : -0.01, 1e-15);
    }
    else
      EXPECT_DOUBLE_EQ(e.K()(6, 6), 0.);
  }
}

TEST(StabMembBiel, ForcesALaNormaleDeLElement)
{
  Montage m;
  Compteurs(1, 1);
  MetriquePlane met;
  ElemStab e(m.noeuds.tab, QUADRANGLE);
  Stab* s = new Stab(0.5);
  s->Type_stabMembrane() = STABMEMBRANE_BIEL_PREMIER_ITER;
  s->Change_nb_pti(8);
  e.Pose(s);
  // node 2 moved by 0.1 along the normal z since the start of the increment (XI_ITER_0)
  for (auto& n : m.noeuds.n) Quantite(*n, XI_ITER_0, n->Coord1());
  m.noeuds.Bouge_tdt(2, 3, 0.1);
  e.R().Zero();
  e.K().Initialise(0.);
  e.K()(1, 1) = 8.;
  e.Volume(2.);
  e.Decide();
  e.Implicite(0, met.ex, 8, 2.);
  // recompute mode: alpha = 2, every node selected (j = 8), values averaged over them
  const double alpha = 2., V = 2., I2 = -alpha * 0.1;
  EXPECT_NEAR(e.R()(6), I2 * V / 8., 1e-14);
  EXPECT_NEAR(e.R()(3), 0., 1e-14);
  EXPECT_NEAR(e.K()(6, 6), alpha * V / 8., 1e-14);
  EXPECT_NEAR(e.K()(1, 1), 8., 1e-14);
  for (int i = 1; i <= 8; i++)
  {
    EXPECT_NEAR(s->FF_StabMembBiel(i), I2 / 8., 1e-14) << i;
    EXPECT_NEAR(s->EE_StabMembBiel(i), (0.5 * I2 * 0.1 + 0.5 * I2 * 0.1 * V) / 8., 1e-14) << i;
  }
  // the next iteration: per-point calls with the stored reference, closed by -1
  Compteurs(2, 1);
  e.R().Zero();
  e.K().Initialise(0.);
  e.Decide();
  ASSERT_FALSE(s->Aa_calculer());
  e.Implicite(1, met.ex, 8, 0.125);
  e.Implicite(-1, met.ex, 8, 2.);
  const GeomHexalin geo(8);
  const Vecteur& phi = geo.TaPhi()(1);
  EXPECT_NEAR(e.R()(6), I2 * met.J * phi(2) * 0.125, 1e-14);
  // the explicit form gives the same residual, without stiffness
  e.R().Zero();
  e.K().Initialise(0.);
  e.Decide();
  e.Explicite(1, met.exp, 8, 0.125);
  e.Explicite(-1, met.exp, 8, 2.);
  EXPECT_NEAR(e.R()(6), I2 * met.J * phi(2) * 0.125, 1e-14);
  EXPECT_EQ(e.K()(6, 6), 0.);
  m.noeuds.Bouge_tdt(2, 3, -0.1);
}

TEST(StabMembBiel, LaFermetureNAjouteRienDUnElementPrecedent)
{
  // Two elements share the stabilisation work storage. The first accumulates at a point; the
  // second makes no per-point call (a null law, say): its closing call adds nothing.
  Montage m;
  Compteurs(2, 1);
  MetriquePlane met;
  ElemStab a(m.noeuds.tab, QUADRANGLE), b(m.noeuds.tab, QUADRANGLE);
  for (ElemStab* e : {&a, &b})
  {
    Stab* s = new Stab(0.5);
    s->Type_stabMembrane() = STABMEMBRANE_BIEL_PREMIER_ITER;
    s->Change_nb_pti(8);
    e->Pose(s);
  }
  m.noeuds.Bouge_tdt(2, 3, 0.1);  // from the position at t (no XI_ITER_0 at the nodes)
  a.R().Zero();
  a.Decide();
  a.Explicite(1, met.exp, 8, 0.125);
  b.R().Zero();
  b.Decide();
  b.Explicite(-1, met.exp, 8, 2.);
  m.noeuds.Bouge_tdt(2, 3, -0.1);
  for (int i = 1; i <= b.R().Taille(); i++) EXPECT_EQ(b.R()(i), 0.) << i;
}

// An explicit scheme holds the nodes' XI_ITER_0 at zero: the explicit form still measures the
// motion since t, for both normals. The cube's top nodes lie at z = 1, so a measure of the
// absolute positions would push them too.
TEST(StabMembBiel, ExpliciteMesureLeMouvementDepuisT)
{
  Montage m;
  Compteurs(2, 1);
  MetriquePlane met;
  for (auto& n : m.noeuds.n)
  {
    Quantite(*n, XI_ITER_0, Coordonnee(0., 0., 0.));
    Quantite(*n, NN_SURF_t, Coordonnee(0., 0., 1.));
  }
  const GeomHexalin geo(8);
  const Vecteur& phi = geo.TaPhi()(1);
  struct Cas
  {
    Enum_StabMembraneBiel genre;
    double dz;        // motion of node 2 along z since t
    double attendu;   // residual z of node 2
  };
  // alpha = reference 4 x gamma 0.5 = 2; the element normal weights by J phi w
  const Cas table[] = {
      {STABMEMBRANE_BIEL_PREMIER_ITER_NORMALE_AU_NOEUD, 0.1, -2. * 0.1},
      {STABMEMBRANE_BIEL_PREMIER_ITER_NORMALE_AU_NOEUD, 0., 0.},
      {STABMEMBRANE_BIEL_PREMIER_ITER, 0.1, -2. * 0.1 * 0.25 * phi(2) * 0.125},
      {STABMEMBRANE_BIEL_PREMIER_ITER, 0., 0.},
  };
  for (const Cas& c : table)
  {
    SCOPED_TRACE(::testing::Message() << c.genre << " dz " << c.dz);
    ElemStab e(m.noeuds.tab, QUADRANGLE);
    Stab* s = new Stab(0.5);
    s->Type_stabMembrane() = c.genre;
    s->Change_nb_pti(8);
    e.Pose(s);
    s->Stab_ref() = 4.;
    m.noeuds.Bouge_tdt(2, 3, c.dz);
    e.R().Zero();
    e.Decide();
    ASSERT_FALSE(s->Aa_calculer());
    e.Explicite(1, met.exp, 8, 0.125);
    e.Explicite(-1, met.exp, 8, 2.);
    m.noeuds.Bouge_tdt(2, 3, -c.dz);
    for (int i = 1; i <= e.R().Taille(); i++)
      EXPECT_NEAR(e.R()(i), i == 6 ? c.attendu : 0., 1e-14) << i;
  }
}

// A factor given by a function of the position (a typed argument): at a per-point call it
// is evaluated at that point of the state just computed, and the intensity is the
// reference times its value.
TEST(StabMembBiel, FacteurFonctionDeLaPosition)
{
  Montage m;
  FichierCourbes fichier("les_fonctions_nD\n"
                         "f_pos FONCTION_EXPRESSION_LITTERALE_nD\n  un_argument= X1\n"
                         "  fct= 1 + 2*X1\nfin_parametres_fonction_expression_litterale_\n"
                         "resultats\n");
  LesCourbes1D courbes;
  LesFonctions_nD fonctions(&courbes);
  kvtest::CaptureCout([&] { fonctions.Lecture(*fichier.lecteur); });
  elemtest::LoiElasEssai loi;
  ElemStab e(m.noeuds.tab, QUADRANGLE, &loi);
  ParaAlgoControle pa;
  e.Calcul_implicit(pa);  // the points' state, without stabilisation
  Stab* s = new Stab(0.);
  s->Type_stabMembrane() = STABMEMBRANE_BIEL_PREMIER_ITER;
  s->Change_nb_pti(8);
  s->Change_pt_fct_gamma(fonctions.Trouve("f_pos"));
  s->Stab_ref() = 3.;
  e.Pose(s);
  Compteurs(2, 2);
  e.Decide();
  ASSERT_FALSE(s->Aa_calculer());
  MetriquePlane met;
  for (int p : {1, 7})
  {
    SCOPED_TRACE(p);
    bool err = false;
    const Coordonnee M = e.CoordPtInteg(TEMPS_tdt, X1, p, err);
    ASSERT_FALSE(err);
    e.Implicite(p, met.ex, 8, 0.125);
    EXPECT_NEAR(s->Valgamma(), 3. * (1. + 2. * M(1)), 1e-14);
  }
}

// The force and energy of the record are the element's particular quantities at each
// point (0 without a record).
TEST(StabMembBiel, ForceEtEnergieGrandeursParticulieres)
{
  Montage m;
  elemtest::LoiElasEssai loi;
  ElemStab e(m.noeuds.tab, QUADRANGLE, &loi);
  ParaAlgoControle pa;
  e.Calcul_implicit(pa);
  List_io<TypeQuelconque> li;
  for (EnumTypeQuelconque q : {ENERGIE_STABMEMB_BIEL, FORCE_STABMEMB_BIEL})
  {
    li.push_back(TypeQuelconque(q, SIG11, Grandeur_scalaire_double(7.)));
    li.back().Active();
  }
  auto valeur = [&](EnumTypeQuelconque q) {
    for (TypeQuelconque& t : li)
      if (t.EnuTypeQuelconque().EnumTQ() == q) return t.GrandeurNumOrdre(1);
    return -1.;
  };
  e.Grandeur_particuliere(true, li, 2);
  EXPECT_EQ(valeur(ENERGIE_STABMEMB_BIEL), 0.);
  EXPECT_EQ(valeur(FORCE_STABMEMB_BIEL), 0.);
  Stab* s = new Stab(1.);
  s->Type_stabMembrane() = STABMEMBRANE_BIEL_PREMIER_ITER;
  s->Change_nb_pti(8);
  for (int i = 1; i <= 8; i++)
  {
    s->FF_StabMembBiel(i) = 10. * i;
    s->EE_StabMembBiel(i) = 0.5 * i;
  }
  e.Pose(s);
  for (int p : {2, 8})
  {
    e.Grandeur_particuliere(true, li, p);
    EXPECT_EQ(valeur(ENERGIE_STABMEMB_BIEL), 0.5 * p);
    EXPECT_EQ(valeur(FORCE_STABMEMB_BIEL), 10. * p);
  }
}
