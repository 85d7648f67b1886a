// End-of-run results of the hexahedra: the point printout, the point stresses in absolute
// axes, and the stress recovery at the nodes with its error estimate.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

#include "FichierCourbes.h"
#include "HexaEssai.h"
#include "RemonteeEssai.h"
#include "KvTestSupport.h"
#include "SolideEssai.h"
#include "frame/EcritureNombres.h"

namespace {

using namespace hexatest;

using solidetest::F_essai;

using solidetest::Green_Lagrange;
using solidetest::Almansi;

// The numbers that follow the first occurrence of titre in s, labels skipped, n of them.
std::vector<double> Nombres_apres(const std::string& s, const std::string& titre, int n)
{
  std::vector<double> v;
  const size_t pos = s.find(titre);
  if (pos == std::string::npos) return v;
  std::istringstream in(s.substr(pos + titre.size()));
  std::string mot;
  while (static_cast<int>(v.size()) < n && in >> mot) {
    char* fin = nullptr;
    const double x = std::strtod(mot.c_str(), &fin);
    if (fin != mot.c_str() && *fin == '\0') v.push_back(x);
  }
  return v;
}

int Occurrences(const std::string& s, const std::string& motif)
{
  int n = 0;
  for (size_t p = s.find(motif); p != std::string::npos; p = s.find(motif, p + 1)) n++;
  return n;
}

// The printout of each point, in order (the text before point 1 dropped).
std::vector<std::string> Points(const std::string& s)
{
  const std::string tete = "\n=================== Point d'integration [[[ ";
  std::vector<std::string> v;
  size_t p = s.find(tete);
  while (p != std::string::npos) {
    const size_t q = s.find(tete, p + 1);
    v.push_back(s.substr(p, q == std::string::npos ? std::string::npos : q - p));
    p = q;
  }
  return v;
}

// An element of the kind g on the unit cube deformed by F at t+dt and computed.
struct Calcule : Element1
{
  Calcule(const Genre& g, const M3& F) : Element1(g, Cube)
  {
    Deforme(F);
    el->Calcul_implicit(pa);
  }
  // The computed state becomes the state at t (nodes and element).
  void Valide()
  {
    for (auto& n : noeuds) n->TdtversT();
    el->TdtversT();
  }
};

const std::string etoiles(66, '*');

TEST(HexaResultats, ImpressionDesPointsDonneLesValeursExactesDUnEtirementHomogene)
{
  const M3 F = F_essai();
  Calcule e(Genres()[0], F);
  Tableau<std::string> tab(4);
  tab(1) = "Green-Lagrange";
  tab(2) = "Almansi";
  tab(3) = "Cauchy_global";
  tab(4) = "Sigma_principale";
  std::ostringstream sort;
  sort << std::setprecision(6);
  e.el->AfficheVarDual(sort, tab);
  EXPECT_EQ(sort.precision(), 6);  // the stream's format is given back
  const std::string s = sort.str();
  const std::string banniere =
      "\n" + etoiles + "\n Element Hexa (hexaedre trilineaire 8 pt d'integration) \n" + etoiles;
  EXPECT_EQ(s.substr(0, banniere.size()), banniere);

  const M3 GL = Green_Lagrange(F), A = Almansi(F), S = Contrainte_Hooke(F, E_essai, nu_essai);
  const std::vector<std::string> pts = Points(s);
  ASSERT_EQ(pts.size(), 8u);
  for (int p = 1; p <= 8; p++) {
    const std::string& t = pts[p - 1];
    EXPECT_NE(t.find("[[[ " + std::to_string(p) + " ]]] =================="), std::string::npos) << p;
    // positions: after = F before, and the variations their difference
    const std::vector<double> x0 = Nombres_apres(t, "\nCoordonnees avant deformation  ", 3);
    const std::vector<double> x = Nombres_apres(t, "\nCoordonnees apres deformation  ", 3);
    const std::vector<double> dx = Nombres_apres(t, " \n    et les variations          ", 3);
    ASSERT_EQ(x0.size(), 3u);
    ASSERT_EQ(x.size(), 3u);
    ASSERT_EQ(dx.size(), 3u);
    for (int i = 0; i < 3; i++) {
      double fx = 0.;
      for (int j = 0; j < 3; j++) fx += F[i][j] * x0[j];
      EXPECT_NEAR(x[i], fx, 1e-14) << p;
      EXPECT_NEAR(dx[i], x[i] - x0[i], 1e-14) << p;
    }
    const std::vector<double> gl = Nombres_apres(t, "\nDeformations Green-Lagrange dans repere global", 9);
    const std::vector<double> al = Nombres_apres(t, "\nDeformations Almansi dans repere global", 9);
    const std::vector<double> sg = Nombres_apres(t, "\nContraintes Cauchy dans repere global", 9);
    ASSERT_EQ(gl.size(), 9u);
    ASSERT_EQ(al.size(), 9u);
    ASSERT_EQ(sg.size(), 9u);
    for (int i = 0; i < 3; i++)
      for (int j = 0; j < 3; j++) {
        EXPECT_NEAR(gl[3 * i + j], GL[i][j], 1e-13) << p << " " << i << j;
        EXPECT_NEAR(al[3 * i + j], A[i][j], 1e-13) << p << " " << i << j;
        EXPECT_NEAR(sg[3 * i + j], S[i][j], 1e-10) << p << " " << i << j;
      }
    // principal stresses: same invariants as the stress, Mises from them
    const std::vector<double> pr = Nombres_apres(t, "\nContraintes principales", 4);
    ASSERT_EQ(pr.size(), 4u);
    double tr = 0., ss = 0.;
    for (int i = 0; i < 3; i++) {
      tr += S[i][i];
      for (int j = 0; j < 3; j++) ss += S[i][j] * S[i][j];
    }
    EXPECT_NEAR(pr[0] + pr[1] + pr[2], tr, 1e-9);
    EXPECT_NEAR(pr[0] * pr[0] + pr[1] * pr[1] + pr[2] * pr[2], ss, 1e-7);
    const double mises = std::sqrt(((pr[0] - pr[1]) * (pr[0] - pr[1]) + (pr[0] - pr[2]) * (pr[0] - pr[2]) +
                                    (pr[2] - pr[1]) * (pr[2] - pr[1])) * 0.5);
    EXPECT_NEAR(pr[3], mises, 1e-9 * mises);
    // the labels of the rows
    EXPECT_NE(t.find("\n        E21     " "        E22     " "        E23     \n"), std::string::npos);
    EXPECT_NE(t.find("\n       Sig31     " "       Sig32     " "       Sig33     \n"), std::string::npos);
    EXPECT_NE(t.find("\n     VonMises   = "), std::string::npos);
    // only the blocks asked for
    EXPECT_EQ(t.find("\nDeformations mixtes"), std::string::npos);
  }
}

TEST(HexaResultats, ChoixDesBlocsImprimes)
{
  Calcule e(Genres()[0], F_essai());
  const struct
  {
    std::vector<std::string> mots;
    const char* titre;
    int fois;  // per point
  } cas[] = {
      {{}, "\nDeformations Green-Lagrange dans repere global", 1},
      {{}, "\nVitesses de Deformations principales", 1},
      {{}, "\nIncrement de Deformations d'Almansi dans repere global", 1},
      {{}, "\nDeformations logarithmique dans repere global", 0},  // not in the default set
      {{"Cauchy_global", "Cauchy_global", "pas_un_bloc"}, "\nContraintes Cauchy dans repere global", 2},
      {{"Cauchy_global", "Cauchy_global", "pas_un_bloc"}, "\nDeformations Almansi", 0},
      {{"logarithmique"}, "\nDeformations logarithmique dans repere global", 1},
  };
  for (const auto& c : cas) {
    Tableau<std::string> tab(static_cast<int>(c.mots.size()));
    for (int k = 1; k <= tab.Taille(); k++) tab(k) = c.mots[k - 1];
    std::ostringstream sort;
    e.el->AfficheVarDual(sort, tab);
    EXPECT_EQ(Occurrences(sort.str(), c.titre), 8 * c.fois) << c.titre;
  }
}

TEST(HexaResultats, FichierDeResultatsEtFluxOrdinaireImprimentLeMemeTexte)
{
  // a result file's stream (numbers by EcritureNombres) and a plain one give the same
  // characters, whatever format the caller leaves on the stream, and get that format back
  Calcule e(Genres()[2], F_essai());  // 27 points
  const struct
  {
    std::ios::fmtflags drapeaux;
    int precision;
    char remplissage;
    int largeur;  // left pending by the caller
  } reglages[] = {
      {std::ios::fmtflags(), 6, ' ', 0},
      {std::ios::scientific, 3, ' ', 0},
      {std::ios::fixed, 2, ' ', 0},
      {std::ios::left, 6, '*', 0},
      {std::ios::internal, 10, '0', 0},
      {std::ios::fmtflags(), 6, ' ', 25},
      {std::ios::showpos, 6, ' ', 0},
      {std::ios::hex | std::ios::showbase, 6, ' ', 0},
      {std::ios::fmtflags(), 150, ' ', 0},
  };
  Tableau<std::string> tous, autres(3);  // blocks 1 to 11; the logarithmic strain and others
  autres(1) = "logarithmique";
  autres(2) = "Resultat_loi";
  autres(3) = "Sigma_principale";
  for (const auto& r : reglages)
    for (Tableau<std::string>* tab : {&tous, &autres})
    {
      std::ostringstream simple, fichier;
      fichier.imbue(EcritureNombres::Locale());
      for (std::ostringstream* os : {&simple, &fichier})
      {
        os->flags(r.drapeaux);
        os->precision(r.precision);
        os->fill(r.remplissage);
        os->width(r.largeur);
        e.el->AfficheVarDual(*os, *tab);
        EXPECT_EQ(os->flags(), r.drapeaux);
        EXPECT_EQ(os->precision(), r.precision);
      }
      EXPECT_GT(simple.str().size(), 27 * 200u);
      EXPECT_EQ(fichier.str(), simple.str()) << "flags " << r.drapeaux << " precision " << r.precision;
    }
}

TEST(HexaResultats, DeformationLogarithmiqueImprimee)
{
  // a pure stretch: the logarithmic strain is ln of the stretches
  M3 F = Identite();
  F[0][0] = 1.2; F[1][1] = 0.9; F[2][2] = 1.05;
  Calcule e(Genres()[0], F);
  Tableau<std::string> tab(1);
  tab(1) = "logarithmique";
  std::ostringstream sort;
  e.el->AfficheVarDual(sort, tab);
  const std::vector<std::string> pts = Points(sort.str());
  ASSERT_EQ(pts.size(), 8u);
  const std::vector<double> l = Nombres_apres(pts[4], "\nDeformations logarithmique dans repere global", 9);
  ASSERT_EQ(l.size(), 9u);
  for (int i = 0; i < 3; i++)
    for (int j = 0; j < 3; j++) EXPECT_NEAR(l[3 * i + j], i == j ? std::log(F[i][i]) : 0., 1e-12) << i << j;
}

TEST(HexaResultats, ContraintesAbsoluesEgalesAuxContraintesDesPoints)
{
  const M3 F = F_essai();
  Calcule e(Genres()[0], F);
  e.Valide();
  const M3 S = Contrainte_Hooke(F, E_essai, nu_essai);
  const int ordre[6][2] = {{0, 0}, {1, 1}, {2, 2}, {0, 1}, {1, 2}, {0, 2}};
  Tableau<Vecteur> tabSig(3, Vecteur(2));  // wrong sizes: resized
  e.el->ContraintesAbsolues(tabSig);
  ASSERT_EQ(tabSig.Taille(), 8);
  for (int p = 1; p <= 8; p++) {
    ASSERT_EQ(tabSig(p).Taille(), 6);
    const M3 Sp = e.Contrainte(p);
    for (int k = 0; k < 6; k++) {
      EXPECT_NEAR(tabSig(p)(k + 1), S[ordre[k][0]][ordre[k][1]], 1e-10) << p << " " << k;
      EXPECT_NEAR(tabSig(p)(k + 1), Sp[ordre[k][0]][ordre[k][1]], 1e-10) << p << " " << k;
    }
  }
}

TEST(HexaResultats, ValeursAuxPointsDonnentLesContraintesDeCauchy)
{
  // The values the output layers ask at a point come from the same state as the printout.
  const M3 F = F_essai();
  Calcule e(Genres()[0], F);
  const M3 S = Contrainte_Hooke(F, E_essai, nu_essai);
  List_io<Ddl_enum_etendu> noms;
  noms.push_back(Ddl_enum_etendu(SIG11));
  noms.push_back(Ddl_enum_etendu(SIG22));
  noms.push_back(Ddl_enum_etendu(SIG12));
  noms.push_back(Ddl_enum_etendu(SIG23));
  const double attendu[4] = {S[0][0], S[1][1], S[0][1], S[1][2]};
  for (int p = 1; p <= 8; p++) {
    const Tableau<double> v = e.el->Valeur_a_diff_temps(true, TEMPS_tdt, noms, p);
    ASSERT_EQ(v.Taille(), 4);
    for (int k = 0; k < 4; k++) EXPECT_NEAR(v(k + 1), attendu[k], 1e-10 * E_essai) << p << " " << k;
  }
}

TEST(HexaResultats, ContraintesLuesPuisRenduesEnAbsolu)
{
  // prescribed absolute stresses read back unchanged (the two frame changes are inverse)
  Element1 e(Genres()[0], Distordu);
  std::ostringstream ligne;
  for (int p = 1; p <= 8; p++)
    for (int k = 1; k <= 6; k++) ligne << 10 * p + k << " ";
  FichierCourbes f(ligne.str() + "\n");
  e.el->LectureContraintes(f.lecteur.get());
  Tableau<Vecteur> tabSig;
  e.el->ContraintesAbsolues(tabSig);
  ASSERT_EQ(tabSig.Taille(), 8);
  for (int p = 1; p <= 8; p++)
    for (int k = 1; k <= 6; k++) EXPECT_NEAR(tabSig(p)(k), 10 * p + k, 1e-11) << p << " " << k;
}


// The recovery of one element alone: solves its system and stores the nodal stresses in the
// nodes' SIG values at t; returns them per component.
std::vector<std::vector<double>> Remonte(Element1& e)
{
  const Element::Er_ResRaid r = e.el->ContrainteAuNoeud_ResRaid();
  EXPECT_EQ(r.resErr->Taille(), 6);
  e.el->Plus_ddl_Sigma();
  std::vector<std::vector<double>> s;
  for (int k = 1; k <= 6; k++) {
    s.push_back(remonteeessai::Resout_dense(*r.raidErr, *(*r.resErr)(k)));
    for (int n = 1; n <= static_cast<int>(e.noeuds.size()); n++)
      e.noeuds[n - 1]->Change_val_t(Enum_ddl(SIG11 + k - 1), s.back()[n - 1]);
  }
  return s;
}

TEST(HexaResultats, ChampHomogeneRemonteExactementEtErreurNulle)
{
  const M3 F = F_essai();
  Calcule e(Genres()[0], F);
  e.Valide();
  const M3 S = Contrainte_Hooke(F, E_essai, nu_essai);
  const int ordre[6][2] = {{0, 0}, {1, 1}, {2, 2}, {0, 1}, {1, 2}, {0, 2}};
  const std::vector<std::vector<double>> s = Remonte(e);
  // the projection matrix integrates N N^T over the volume at t: its entries sum to det F
  const Mat_pleine& K = *e.el->ContrainteAuNoeud_ResRaid().raidErr;
  double somme = 0.;
  for (int i = 1; i <= 8; i++)
    for (int j = 1; j <= 8; j++) somme += K(i, j);
  const M3 Fi = Inverse(F);
  const double det = 1. / (Fi[0][0] * (Fi[1][1] * Fi[2][2] - Fi[1][2] * Fi[2][1]) -
                           Fi[0][1] * (Fi[1][0] * Fi[2][2] - Fi[1][2] * Fi[2][0]) +
                           Fi[0][2] * (Fi[1][0] * Fi[2][1] - Fi[1][1] * Fi[2][0]));
  EXPECT_NEAR(somme, det, 1e-13);
  for (int k = 0; k < 6; k++)
    for (int n = 0; n < 8; n++) EXPECT_NEAR(s[k][n], S[ordre[k][0]][ordre[k][1]], 1e-9) << k << " " << n;

  double relative = -1., erreur = -1., reference = -1.;
  e.el->ErreurElement(1, relative, erreur, reference);
  double ss = 0.;
  for (int i = 0; i < 3; i++)
    for (int j = 0; j < 3; j++) ss += S[i][j] * S[i][j];
  EXPECT_NEAR(reference, std::sqrt(ss), 1e-9 * std::sqrt(ss));
  EXPECT_LT(erreur, 1e-6 * reference);
  EXPECT_EQ(erreur, e.el->Erreur_sigma());
  EXPECT_NEAR(relative, erreur / reference, 1e-15);
}

TEST(HexaResultats, ChampNonHomogeneDonneUneErreurPositive)
{
  // 27 stiffness points and 8 error points: sigma11 = x1^2 cannot be reproduced by the
  // trilinear nodal field
  Element1 e(Genres()[2], Cube);
  ASSERT_TRUE(e.el);
  std::ostringstream ligne;
  ligne << std::setprecision(17);
  for (int p = 1; p <= 27; p++) {
    bool err = false;
    const Coordonnee M = e.el->CoordPtInteg(TEMPS_t, X1, p, err);
    ASSERT_FALSE(err);
    ligne << M(1) * M(1) << " 0 0 0 0 0 ";
  }
  FichierCourbes f(ligne.str() + "\n");
  e.el->LectureContraintes(f.lecteur.get());
  Remonte(e);
  double relative = 0., erreur = 0., reference = 0.;
  e.el->ErreurElement(1, relative, erreur, reference);
  // on the unit cube: reference = sqrt(int x^4) = sqrt(1/5) (27 Gauss points are exact);
  // the least-squares linear fit of x^2 leaves the root-mean-square error 1/sqrt(180)
  // (the 8-point projection integrates x^2 N exactly and N N^T exactly)
  EXPECT_NEAR(reference, std::sqrt(0.2), 1e-12);
  EXPECT_NEAR(erreur, 1. / std::sqrt(180.), 1e-10);
  EXPECT_NEAR(relative, erreur / reference, 1e-14);

  // nodal error: each node takes sqrt(relative / 8) on the cube
  const Element::Er_ResRaid r = e.el->ErreurAuNoeud_ResRaid();
  for (int n = 1; n <= 8; n++) EXPECT_NEAR((*(*r.resErr)(1))(n), std::sqrt(relative / 8.), 1e-13) << n;
}

// A stress field linear in the position is one the quadratic kinds interpolate exactly
// (isoparametric: a linear field is the combination of its nodal values): the projection
// gives the value at every node, with zero error, for the 20- and 27-node kinds at 8 or
// 27 points. Each component its own field. On a curved element the 8 points of HexaQ and
// HexaQComp do not integrate N sigma J exactly while their projection matrix is
// integrated on another rule: their recovery is exact on an affine shape (the cube) only.
TEST(HexaResultats, ChampLineaireSurElementQuadratiqueRemonteExactementEtErreurNulle)
{
  const double a[6][4] = {{1., 2., -3., 0.5}, {-2., 0.3, 1., 4.}, {0.7, -1., 2., -2.5},
                          {3., 1.5, 0., -1.}, {-0.4, 0., -2., 1.2}, {2.2, -0.8, 0.6, 0.9}};
  auto champ = [&](int k, const Coordonnee& M) { return a[k][0] + a[k][1] * M(1) + a[k][2] * M(2) + a[k][3] * M(3); };
  for (const char* nom : {"HexaQ", "HexaQ_cm27pti", "HexaQComp", "HexaQComp_cm27pti"}) {
    for (auto forme : {Cube, Distordu}) {
      SCOPED_TRACE(std::string(nom) + (forme == Cube ? " cube" : " distordu"));
      const Genre* g = nullptr;
      for (const Genre& x : Genres())
        if (std::string(x.nom) == nom) g = &x;
      if (forme == Distordu && g->nbi == 8) continue;
      Element1 e(*g, forme);
      ASSERT_TRUE(e.el);
      // one record of at most 2499 characters for 27 x 6 values: 10 digits, the
      // tolerance follows
      std::ostringstream ligne;
      ligne << std::setprecision(10);
      for (int p = 1; p <= g->nbi; p++) {
        bool err = false;
        const Coordonnee M = e.el->CoordPtInteg(TEMPS_t, X1, p, err);
        ASSERT_FALSE(err);
        for (int k = 0; k < 6; k++) ligne << champ(k, M) << " ";
      }
      FichierCourbes f(ligne.str() + "\n");
      e.el->LectureContraintes(f.lecteur.get());
      const std::vector<std::vector<double>> s = Remonte(e);
      for (int n = 1; n <= g->nbne; n++)
        for (int k = 0; k < 6; k++) EXPECT_NEAR(s[k][n - 1], champ(k, e.X0(n)), 1e-8) << "noeud " << n << " composante " << k;
      double relative = -1., erreur = -1., reference = -1.;
      e.el->ErreurElement(1, relative, erreur, reference);
      EXPECT_GT(reference, 1.);
      EXPECT_LT(erreur, 1e-6 * reference);
    }
  }
}

TEST(HexaResultats, SansContrainteAuxPointsLErreurRelativeEstLErreurAbsolue)
{
  // no stress at the points, a uniform nodal field: the reference is 0 (below 1e-7)
  Element1 e(Genres()[0], Cube);
  e.el->ContrainteAuNoeud_ResRaid();
  e.el->Plus_ddl_Sigma();
  for (auto& n : e.noeuds) n->Change_val_t(SIG12, 3.);
  double relative = 0., erreur = 0., reference = -1.;
  e.el->ErreurElement(1, relative, erreur, reference);
  EXPECT_EQ(reference, 0.);
  // sigma* : sigma* = 2 * 3^2 over the unit volume
  EXPECT_NEAR(erreur, std::sqrt(18.), 1e-12);
  EXPECT_EQ(relative, erreur);
}

TEST(HexaResultats, ErreurNodaleNulleAvecAvertissement)
{
  // a null error gives null nodal components, each through the non-positive branch
  Element1 e(Genres()[0], Cube);
  Remonte(e);
  double relative = -1., erreur = -1., reference = -1.;
  e.el->ErreurElement(1, relative, erreur, reference);
  ASSERT_EQ(relative, 0.);
  const int niveau = ParaGlob::NiveauImpression();
  ParaGlob::param->Change_niveau_impression(4);
  Element::Er_ResRaid r;
  const std::string sortie = kvtest::CaptureCout([&] { r = e.el->ErreurAuNoeud_ResRaid(); });
  ParaGlob::param->Change_niveau_impression(niveau);
  for (int n = 1; n <= 8; n++) EXPECT_EQ((*(*r.resErr)(1))(n), 0.) << n;
  EXPECT_EQ(Occurrences(sortie, " du vecteur erreur  est negative, on retient sa valeur absolue \n"), 8);
  EXPECT_NE(sortie.find("\n *** warning : bizarre la composante 8 du vecteur erreur "), std::string::npos);
  EXPECT_EQ(sortie.find("ElemMeca::Cal_ErrAuxNoeuds"), std::string::npos);  // only above level 5
}

TEST(HexaResultats, ErreursRefusees)
{
  Element1 e(Genres()[0], Cube);
  double a = 0., b = 0., c = 0.;
  KV_EXPECT_STOP(e.el->ErreurElement(2, a, b, c), "\nErreur : valeur incorrecte du type de calcul d'erreur !\n"
                                                  "ElemMeca::ErreurElement(int type  , type = \n2");
  // the nodal error needs the element's error first
  KV_EXPECT_STOP(e.el->ErreurAuNoeud_ResRaid(), " n'a pas encore ete calculee");
}

}  // namespace
