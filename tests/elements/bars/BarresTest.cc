// The four bar kinds: factory and shared data, element data (section, thickness, refused
// functions), laws, the stretched bar against the closed form of its law (large rotation,
// with and without the section update), the tangent against central differences, mass,
// the axisymmetric volume, a law doing nothing, the safeguards of the section update in
// every kind, restart record, frontiers, results and copies.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "BielEssai.h"
#include "FichierCourbes.h"
#include "boundary/ElFrontiere.h"
#include "enums/Enum_calcul_masse.h"
#include "functions/courbes/LesCourbes1D.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "laws/framework/Loi_rien1D.h"
#include "quantities/Grandeur_scalaire.h"
#include "quantities/TypeQuelconque.h"
#include "tensors/ordre2/Tenseur.h"

namespace {

using namespace bieltest;

class ParGenre : public ::testing::TestWithParam<Genre>
{
};
INSTANTIATE_TEST_SUITE_P(Barres, ParGenre, ::testing::ValuesIn(Genres()), NomGenre);

// The straight bars alone, and the axisymmetric ones alone.
std::vector<Genre> GenresAxi(bool axi)
{
  std::vector<Genre> r;
  for (const Genre& g : Genres())
    if (g.axi == axi) r.push_back(g);
  return r;
}
class ParGenreDroit : public ParGenre
{
};
class ParGenreAxi : public ParGenre
{
};
INSTANTIATE_TEST_SUITE_P(Barres, ParGenreDroit, ::testing::ValuesIn(GenresAxi(false)), NomGenre);
INSTANTIATE_TEST_SUITE_P(Barres, ParGenreAxi, ::testing::ValuesIn(GenresAxi(true)), NomGenre);

const Genre& G(const char* nom)
{
  for (const Genre& g : Genres())
    if (std::string(nom) == g.nom) return g;
  throw std::runtime_error("genre inconnu");
}

// A Hooke law of another dimension.
class Loi1DDim : public Loi_iso_elas1D
{
 public:
  explicit Loi1DDim(int dim) : Loi_iso_elas1D(E_essai, nu_essai) { dimension = dim; }
};

// Hooke laws that store no compressibility modulus at their points, and give no thickness
// ratio of their own: the element updates its section (thickness) by the bulk modulus.
template <class L>
class SansModule : public L
{
 public:
  SansModule() : L(E_essai, nu_essai) {}
  void Calcul_DsigmaHH_tdt(TenseurHH& sigHH_t, TenseurBB& DepsBB, DdlElement& tab_ddl, BaseB& giB_t,
                           TenseurBB& gijBB_t, TenseurHH& gijHH_t, BaseB& giB_tdt, Tableau<BaseB>& d_giB_tdt,
                           BaseH& giH_tdt, Tableau<BaseH>& d_giH_tdt, TenseurBB& epsBB_tdt,
                           Tableau<TenseurBB*>& d_epsBB, TenseurBB& delta_epsBB, TenseurBB& gijBB_tdt,
                           TenseurHH& gijHH_tdt, Tableau<TenseurBB*>& d_gijBB_tdt, Tableau<TenseurHH*>& d_gijHH_tdt,
                           double& jacobien_0, double& jacobien, Vecteur& d_jacobien_tdt, TenseurHH& sigHH_tdt,
                           Tableau<TenseurHH*>& d_sigHH, EnergieMeca& energ, const EnergieMeca& energ_t,
                           double& module_compressibilite, double& module_cisaillement,
                           const Met_abstraite::Impli& ex) override
  {
    L::Calcul_DsigmaHH_tdt(sigHH_t, DepsBB, tab_ddl, giB_t, gijBB_t, gijHH_t, giB_tdt, d_giB_tdt, giH_tdt, d_giH_tdt,
                           epsBB_tdt, d_epsBB, delta_epsBB, gijBB_tdt, gijHH_tdt, d_gijBB_tdt, d_gijHH_tdt,
                           jacobien_0, jacobien, d_jacobien_tdt, sigHH_tdt, d_sigHH, energ, energ_t,
                           module_compressibilite, module_cisaillement, ex);
    module_compressibilite = 0.;
  }
  bool Rapport_epaisseur(Loi_comp_abstraite::SaveResul*, double&, double&) const override { return false; }
};

Coordonnee Unitaire(const Coordonnee& v) { return v * (1. / v.Norme()); }

// A bar of length L0 along e0 from A at 0 and t, moved at t+dt to A' + lambda L0 e1.
struct Etirement
{
  Coordonnee A{0.3, -0.2, 0.5}, e0 = Unitaire(Coordonnee(1., 2., 2.));
  Coordonnee A1{0.1, 0.4, 0.2}, e1 = Unitaire(Coordonnee(-2., 0.5, 1.));  // a rotation of about 110 degrees
  double L0 = 1.5, lambda = 1.3;
  std::vector<Coordonnee> Initial(const Genre& g) const { return Segment(g, A, A + L0 * e0); }
  std::vector<Coordonnee> Final(const Genre& g) const { return Segment(g, A1, A1 + lambda * L0 * e1); }
};

}  // namespace

// ------------------------------------------------------------------------ factory, shared data

TEST(Barres, FabriqueEtDonneesPartagees)
{
  for (const Genre& g : Genres()) {
    std::unique_ptr<BielMemb> a = Nouveau(g, 1), b = Nouveau(g, 2);
    ASSERT_TRUE(a && b) << g.nom;
    EXPECT_EQ(a->Id_geometrie(), g.geom);
    EXPECT_EQ(a->Id_interpolation(), g.interpol);
    EXPECT_EQ(&a->doCoBiel(), &b->doCoBiel()) << g.nom;
    EXPECT_EQ(&a->ElementGeometrique_const(), &b->ElementGeometrique_const());
    EXPECT_EQ(a->Tab_noeud().Taille(), g.nbne);
    EXPECT_EQ(a->Pt_integ_meca().NbPti(), g.nbi);
    EXPECT_EQ(a->Dim_sig_eps(), g.axi ? 2 : 1);
    // positions per node: 3 for the straight bars, 2 for the axisymmetric ones (in 3D)
    EXPECT_EQ(a->TableauDdl().NbDdl(), g.nbne * (g.axi ? 2 : 3)) << g.nom;
    EXPECT_EQ(a->doCoBiel().tabDdlSig.NbDdl(), g.nbne * 6) << g.nom;
    EXPECT_TRUE(a->AreteExiste(1));
    EXPECT_FALSE(a->AreteExiste(2));
    EXPECT_FALSE(a->SurfExiste(1));
  }
}

TEST(Barres, ConstructeurSurTableauDeNoeudsDeMauvaiseTaille)
{
  Prototypes();
  Noeud n1(1, Coordonnee(0., 0., 0.), 1), n2(2, Coordonnee(1., 0., 0.), 1), n3(3, Coordonnee(2., 0., 0.), 1);
  Tableau<Noeud*> trois(3);
  trois(1) = &n1;
  trois(2) = &n2;
  trois(3) = &n3;
  KV_EXPECT_STOP(Biellette b(0.1, 1, 1, trois), " Biellette::Biellette (double sect,int num_id,const Tableau<Noeud *>& tab)\n");
  Tableau<Noeud*> deux(2);
  deux(1) = &n1;
  deux(2) = &n2;
  KV_EXPECT_STOP(BielletteQ b(0.1, 1, 1, deux), "\n erreur de dimensionnement du tableau de noeud, on doit avoir 3 noeuds \n");
  Biellette b(0.1, 1, 1, deux);
  EXPECT_DOUBLE_EQ(b.S(TEMPS_0), 0.1);
  EXPECT_TRUE(n1.Existe_ici(X3));
}

TEST(Barres, CopieDuSeulExemplaireRefusee)
{
  Prototypes();
  ASSERT_EQ(Biellette::unefois.nbInstances, 1);
  KV_EXPECT_STOP(delete Prototypes()[0]->Nevez_copie(),
                 "\n **** erreur pour l'element Biellette, le constructeur de copie ne doit pas etre utilise");
  // with another element alive, a copy joins the shared data
  std::unique_ptr<BielMemb> a = Nouveau(G("Biellette"), 1);
  std::unique_ptr<Element> c(a->Nevez_copie());
  EXPECT_EQ(Biellette::unefois.nbInstances, 3);
  EXPECT_EQ(&static_cast<BielMemb&>(*c).doCoBiel(), &a->doCoBiel());
}

// ------------------------------------------------------------------------ element data, laws

TEST(Barres, SectionsEtEpaisseurs)
{
  std::unique_ptr<BielMemb> b = Nouveau(G("Biellette"), 1);
  const std::string sans = kvtest::CaptureCout([&] { EXPECT_EQ(b->TestComplet(), 0); });
  EXPECT_NE(sans.find("\n la section de la biellette n'est pas defini  \n"), std::string::npos);
  BlocGen s = Bloc("sections", "_", 0.01);
  EXPECT_EQ(b->Complete(s, nullptr), b.get());
  auto& bi = static_cast<Biellette&>(*b);
  EXPECT_EQ(bi.S(TEMPS_0), 0.01);
  EXPECT_EQ(bi.S(TEMPS_t), 0.01);
  EXPECT_EQ(bi.S(TEMPS_tdt), 0.01);
  EXPECT_EQ(bi.Donnees_specif().fctSection, nullptr);
  EXPECT_EQ(bi.SectionMoyenne(TEMPS_tdt), 0.01);
  EXPECT_EQ(bi.EpaisseurMoyenne(TEMPS_tdt), 0.);
  EXPECT_TRUE(bi.Donnees_specif().variation);
  BlocGen v0 = Bloc("variation_section", nullptr, 0.), v2 = Bloc("variation_section", nullptr, 2.);
  b->Complete(v0, nullptr);
  EXPECT_FALSE(bi.Donnees_specif().variation);
  b->Complete(v2, nullptr);
  EXPECT_TRUE(bi.Donnees_specif().variation);
  BlocGen e = Bloc("epaisseurs", "_", 0.2);
  EXPECT_EQ(b->Complete(e, nullptr), nullptr);

  std::unique_ptr<BielMemb> a = Nouveau(G("Biel_axiQ"), 2);
  const std::string sans_e = kvtest::CaptureCout([&] { EXPECT_EQ(a->TestComplet(), 0); });
  EXPECT_NE(sans_e.find("\n l'épaisseur de la biellette n'est pas defini  \n"), std::string::npos);
  EXPECT_EQ(a->Complete(s, nullptr), nullptr);
  EXPECT_EQ(a->Complete(v0, nullptr), nullptr);
  EXPECT_EQ(a->Complete(e, nullptr), a.get());
  EXPECT_EQ(static_cast<Biel_axiQ&>(*a).H(TEMPS_tdt), 0.2);
  EXPECT_EQ(a->EpaisseurMoyenne(TEMPS_0), 0.2);
  EXPECT_EQ(a->Epaisseur_front(TEMPS_0), 0.);  // a line: no margin for its boundaries
  EXPECT_EQ(a->SectionMoyenne(TEMPS_0), 0.);
  EXPECT_EQ(static_cast<Biel_axiQ&>(*a).H(static_cast<Enum_dure>(7)), 0.);
}

// A section or thickness given by a function must be one of the position alone: a
// function of nothing, or an unknown one, is refused.
TEST(Barres, SectionParFonctionHorsPositionRefusee)
{
  FichierCourbes fichier("les_fonctions_nD\n"
                         "fsect FONCTION_EXPRESSION_LITTERALE_nD\n  fct= 0.01\n"
                         "fin_parametres_fonction_expression_litterale_\nresultats\n");
  LesCourbes1D courbes;
  LesFonctions_nD fonctions(&courbes);
  kvtest::CaptureCout([&] { fonctions.Lecture(*fichier.lecteur); });
  ASSERT_TRUE(fonctions.Existe("fsect"));
  std::unique_ptr<BielMemb> b = Nouveau(G("BielletteQ"), 1);
  BlocGen connue = Bloc("sections", "fsect", 0.), inconnue = Bloc("sections", "autre", 0.);
  KV_EXPECT_STOP(b->Complete(connue, &fonctions),
                 "via la fonction nD fsect : cette fonction doit dependre de la position seule");
  KV_EXPECT_STOP(b->Complete(inconnue, &fonctions),
                 "\n *** erreur dans la definition de la section via la fonction nD autre, a priori cette fonction "
                 "n'est pas disponible!! ");
  std::unique_ptr<BielMemb> a = Nouveau(G("Biel_axi"), 2);
  BlocGen ep = Bloc("epaisseurs", "fsect", 0.);
  KV_EXPECT_STOP(a->Complete(ep, &fonctions),
                 "de l'epaisseur de l'element 2 (SEG_AXI BIE1) via la fonction nD fsect : cette fonction doit "
                 "dependre de la position seule");
}

TEST(Barres, LoisAcceptees)
{
  Loi1DDim trois(3), quatre(4), un(1), deux(2);
  std::unique_ptr<BielMemb> b = Nouveau(G("Biellette"), 1);
  KV_EXPECT_STOP(b->DefLoi(&trois), "\n Erreur, la loi de comportement a utiliser avec des biellettes"
                                    " doit etre de type 1D, \n ici est de type = 3 !!! ");
  b->DefLoi(&quatre);
  EXPECT_EQ(b->LoiDeComportement(), &quatre);
  std::unique_ptr<BielMemb> q = Nouveau(G("BielletteQ"), 2);
  KV_EXPECT_STOP(q->DefLoi(&deux), "\n Erreur, la loi de comportement a utiliser avec des BielletteQs");
  std::unique_ptr<BielMemb> a = Nouveau(G("Biel_axiQ"), 3);
  KV_EXPECT_STOP(a->DefLoi(&un), "\n Erreur, la loi de comportement a utiliser avec des biel axi quadratique "
                                 " doit etre de type 2D (contrainte plane ou def plane), \n ici est de type = 1 !!! ");
  a->DefLoi(&quatre);
  a->DefLoi(&deux);
  EXPECT_EQ(a->LoiDeComportement(), &deux);
}

TEST(Barres, LectureDesNoeudsSurDeuxLignesEtDdl)
{
  FichierCourbes f("2 \n 3\n");
  std::vector<std::unique_ptr<Noeud>> noeuds;
  Tableau<Noeud*> maillage(3);
  for (int r = 1; r <= 3; r++) {
    noeuds.push_back(std::make_unique<Noeud>(r, Coordonnee(double(r), 0., 0.), 1));
    maillage(r) = noeuds.back().get();
  }
  std::unique_ptr<BielMemb> a = Nouveau(G("Biel_axi"), 1);
  a->LectureDonneesParticulieres(f.lecteur.get(), &maillage);
  EXPECT_EQ(a->Tab_noeud()(1)->Num_noeud(), 2);
  EXPECT_EQ(a->Tab_noeud()(2)->Num_noeud(), 3);
  // X1, X2 in service, X3 out of service
  EXPECT_TRUE(maillage(2)->En_service(X1));
  EXPECT_TRUE(maillage(2)->En_service(X2));
  ASSERT_TRUE(maillage(2)->Existe_ici(X3));
  EXPECT_FALSE(maillage(2)->En_service(X3));
  const std::string sortie = kvtest::CaptureCout([&] { EXPECT_EQ(a->TestComplet(), 0); });
  EXPECT_EQ(sortie.find("les ddls X1,X2"), std::string::npos);  // only the thickness and the law lack
  EXPECT_NE(sortie.find("l'épaisseur de la biellette"), std::string::npos);
}

TEST(Barres, HourglassToujoursArrete)
{
  std::unique_ptr<BielMemb> b = Nouveau(G("BielletteQ"), 1);
  BlocGen h = Bloc("STABHOURGLASS_PAR_COMPORTEMENT", nullptr, 0.01);
  Loi_iso_elas1D loi(E_essai, nu_essai);
  EXPECT_EQ(b->Complet_Hourglass(&loi, h), b.get());
  EXPECT_EQ(b->Type_stabHourglass(), STABHOURGLASS_NON_DEFINIE);
}

// ------------------------------------------------------------------------ mechanics

// A straight bar stretched by lambda along its axis, turned by a large rotation, with the
// section held: sigma = E (1 - 1/lambda^2) / 2 (Cauchy stress from the Almansi strain),
// residual -N e1 at the far end, +N e1 at the near end, N = sigma S0, nothing at the middle
// node; the element volume is the current one, S0 lambda L0.
TEST_P(ParGenreDroit, EtirementGrandeRotationSectionFixe)
{
  const Genre& g = GetParam();
  Etirement t;
  Element1 e(g, t.Initial(g), 0.01, false);
  const std::vector<Coordonnee> xf = t.Final(g);
  for (size_t k = 0; k < xf.size(); k++) e.Place(static_cast<int>(k), xf[k]);
  const Vecteur& R = *e.el->Calcul_implicit(e.pa).res;
  const double sigma = E_essai * 0.5 * (1. - 1. / (t.lambda * t.lambda));
  const double N = sigma * 0.01;
  const int fin = g.nbne;
  for (int i = 1; i <= 3; i++) {
    EXPECT_NEAR(R(i), N * t.e1(i), 1e-12 * N) << i;
    EXPECT_NEAR(R(3 * (fin - 1) + i), -N * t.e1(i), 1e-12 * N) << i;
    if (g.nbne == 3) {
      EXPECT_NEAR(R(3 + i), 0., 1e-12 * N) << i;
    }
  }
  // sigma^11 g_11 at every point, g_11 = (l / 2)^2 on the reference segment [-1, 1]
  const double g11 = t.lambda * t.lambda * t.L0 * t.L0 / 4.;
  for (int p = 1; p <= g.nbi; p++)
    EXPECT_NEAR(e.el->Pt_integ_meca()(p).SigHH_const()(1, 1) * g11, sigma, 1e-12 * sigma);
  EXPECT_NEAR(e.el->Volume(), 0.01 * t.lambda * t.L0, 1e-13);
  EXPECT_DOUBLE_EQ(e.el->SectionMoyenne(TEMPS_tdt), 0.01);
}

// A small stretch delta of a Biellette of length L and section A: the residual is about
// -+ E A delta / L at the two nodes, and the stiffness is A times that of a unit section.
TEST(Barres, PetitAllongement)
{
  const Genre& g = G("Biellette");
  const Coordonnee A(0., 0., 0.), B(0., 2., 0.);
  const double delta = 1e-7, L = 2.;
  Element1 e(g, Segment(g, A, B), 0.03, false), u(g, Segment(g, A, B), 1., false);
  for (Element1* x : {&e, &u}) x->Place(1, Coordonnee(0., L + delta, 0.));
  const Mat_pleine Ku = *u.el->Calcul_implicit(u.pa).raid;
  const Element::ResRaid r = e.el->Calcul_implicit(e.pa);
  const double N = E_essai * 0.03 * delta / L;
  EXPECT_NEAR((*r.res)(2), N, 1e-6 * N);
  EXPECT_NEAR((*r.res)(5), -N, 1e-6 * N);
  for (int i = 1; i <= 6; i++)
    for (int j = 1; j <= 6; j++) EXPECT_NEAR((*r.raid)(i, j), 0.03 * Ku(i, j), 1e-12 * std::fabs(Ku(2, 2))) << i << " " << j;
  EXPECT_NEAR((*r.raid)(2, 2), E_essai * 0.03 / L, 1e-5 * E_essai * 0.03 / L);
}

// The same with the section update: over one step from rest the volume ratio is
// 3K / (3K - sigma) and the length ratio lambda, so S = S0 / lambda * 3K / (3K - sigma),
// K = E / (3 (1 - 2 nu)); the bar force is sigma S.
TEST_P(ParGenreDroit, EtirementSectionVariable)
{
  const Genre& g = GetParam();
  Etirement t;
  Element1 e(g, t.Initial(g), 0.01, true);
  const std::vector<Coordonnee> xf = t.Final(g);
  for (size_t k = 0; k < xf.size(); k++) e.Place(static_cast<int>(k), xf[k]);
  const Vecteur& R = *e.el->Calcul_implicit(e.pa).res;
  const double sigma = E_essai * 0.5 * (1. - 1. / (t.lambda * t.lambda));
  const double trois_K = E_essai / (1. - 2. * nu_essai);
  const double S = 0.01 / t.lambda * trois_K / (trois_K - sigma);
  EXPECT_NEAR(e.el->SectionMoyenne(TEMPS_tdt), S, 1e-14);
  EXPECT_EQ(e.el->SectionMoyenne(TEMPS_t), 0.01);
  for (int i = 1; i <= 3; i++) EXPECT_NEAR(R(i), sigma * S * t.e1(i), 1e-12 * sigma * S) << i;
  // the point volumes hold the section too (one point volume per point, summing to the volume)
  double v = 0.;
  for (int p = 1; p <= g.nbi; p++) v += e.el->Pt_integ_meca()(p).Volume_pti_const();
  EXPECT_NEAR(v, S * t.lambda * t.L0, 1e-13);
  // commit: S becomes the section at t; a new iteration starts from it
  e.el->TdtversT();
  EXPECT_NEAR(e.el->SectionMoyenne(TEMPS_t), S, 1e-14);
  e.el->TversTdt();
  EXPECT_NEAR(e.el->SectionMoyenne(TEMPS_tdt), S, 1e-14);
}

// Largest gap between the tangent at the positions xf and the central differences of the
// residual (step h on each coordinate that is a degree of freedom), relative to its largest term.
double EcartTangente(Element1& e, const std::vector<Coordonnee>& xf, double h)
{
  for (size_t k = 0; k < xf.size(); k++) e.Place(static_cast<int>(k), xf[k]);
  const Mat_pleine K = *e.el->Calcul_implicit(e.pa).raid;
  const int n = K.Nb_ligne(), par_noeud = n / static_cast<int>(xf.size());
  double kmax = 0., ecart = 0.;
  for (int j = 1; j <= n; j++) {
    const int k = (j - 1) / par_noeud, c = (j - 1) % par_noeud + 1;
    Coordonnee x = xf[k];
    x(c) += h;
    e.Place(k, x);
    const Vecteur Rp = *e.el->Calcul_implicit(e.pa).res;
    x(c) -= 2 * h;
    e.Place(k, x);
    const Vecteur Rm = *e.el->Calcul_implicit(e.pa).res;
    e.Place(k, xf[k]);
    for (int i = 1; i <= n; i++) {
      kmax = std::max(kmax, std::fabs(K(i, j)));
      ecart = std::max(ecart, std::fabs(K(i, j) + (Rp(i) - Rm(i)) / (2 * h)));
    }
  }
  return ecart / kmax;
}

// The tangent is the derivative of the residual (central differences), with the section held
// and with the section following the stress by the bulk modulus (its variation, - R (x) dS,
// is part of the tangent). The differences' error, h^2 plus round-off over h, is near 1e-10
// of the largest term; the variation of the section left out is of the order of the strain.
TEST_P(ParGenreDroit, TangenteDifferencesCentrees)
{
  const Genre& g = GetParam();
  for (const bool variation : {false, true}) {
    SCOPED_TRACE(variation ? "section variable" : "section fixe");
    Etirement t;
    Element1 e(g, t.Initial(g), 0.02, variation);
    std::vector<Coordonnee> xf = t.Final(g);
    if (g.nbne == 3) xf[1] += Coordonnee(0.05, -0.03, 0.02);  // a curved bar
    EXPECT_LT(EcartTangente(e, xf, 1e-6), 1e-6);
  }
}

// The same for the axisymmetric kinds, their thickness updated by the bulk modulus or held:
// a meridian bar from r = 1 to r = 2, stretched and turned in its plane.
TEST_P(ParGenreAxi, TangenteDifferencesCentrees)
{
  const Genre& g = GetParam();
  for (const bool variation : {false, true}) {
    SCOPED_TRACE(variation ? "epaisseur variable" : "epaisseur fixe");
    Element1 e(g, Segment(g, Coordonnee(1., 0.3, 0.), Coordonnee(2., 0.8, 0.)), 0.1, variation);
    std::vector<Coordonnee> xf = Segment(g, Coordonnee(1.1, 0.2, 0.), Coordonnee(2.4, 1.1, 0.));
    if (g.nbne == 3) xf[1] += Coordonnee(0.05, -0.03, 0.);
    EXPECT_LT(EcartTangente(e, xf, 1e-6), 1e-6);
  }
}

// Mass of the straight kinds.
TEST_P(ParGenreDroit, Masse)
{
  Verifie_masse(GetParam());
}

// Mass of the axisymmetric kinds outside the axisymmetric workspace: each node has its two
// positions, whatever the space.
TEST_P(ParGenreAxi, Masse) { Verifie_masse(GetParam()); }

// A ring parallel to the axis, radius r, length L, thickness e, density 2: its mass is
// 2 pi r e L rho, shared out by every lumped kind and summed by the consistent one.
TEST_P(ParGenreAxi, MasseAnneau)
{
  const Genre& g = GetParam();
  const double r = 0.8, L = 1.3, ep = 0.01, rho = 2.;
  const double masse = 2. * M_PI * r * ep * L * rho;
  Element1 e(g, Segment(g, Coordonnee(r, 0.2, 0.), Coordonnee(r, 0.2 + L, 0.)), ep);
  const int nddl = e.el->TableauDdl().NbDdl();
  ASSERT_EQ(nddl, 2 * g.nbne);
  const Mat_pleine egaux = *e.el->CalculMatriceMasse(MASSE_DIAG_COEF_EGAUX);
  for (int j = 1; j <= nddl; j++) EXPECT_NEAR(egaux(1, j), masse / g.nbne, 1e-13) << j;
  const Mat_pleine var = *e.el->CalculMatriceMasse(MASSE_DIAG_COEF_VAR);
  for (int d = 1; d <= 2; d++) {
    double somme = 0.;
    for (int k = 0; k < g.nbne; k++) somme += var(1, 2 * k + d);
    EXPECT_NEAR(somme, masse, 1e-13) << d;
  }
  const Mat_pleine cons = *e.el->CalculMatriceMasse(MASSE_CONSISTANTE);
  ASSERT_EQ(cons.Nb_ligne(), nddl);
  ASSERT_EQ(cons.Nb_colonne(), nddl);
  double total = 0.;
  for (int i = 1; i <= nddl; i++)
    for (int j = 1; j <= nddl; j++) {
      total += cons(i, j);
      if ((i - j) % 2 != 0) {
        EXPECT_EQ(cons(i, j), 0.) << i << " " << j;
      }
    }
  EXPECT_NEAR(total, 2. * masse, 1e-12);
}

// The axisymmetric volume of a radial bar at rest from the axis to r = 1: pi r^2 h (the
// circumference is in the Jacobian).
TEST_P(ParGenreAxi, VolumeAxisymetrique)
{
  const Genre& g = GetParam();
  Element1 e(g, Segment(g, Coordonnee(0., 0.3, 0.), Coordonnee(1., 0.3, 0.)), 0.1);
  const Vecteur& R = *e.el->Calcul_implicit(e.pa).res;
  EXPECT_NEAR(e.el->Volume(), M_PI * 0.1, 1e-12);
  for (int i = 1; i <= R.Taille(); i++) EXPECT_NEAR(R(i), 0., 1e-12);
  EXPECT_NEAR(e.el->EpaisseurMoyenne(TEMPS_tdt), 0.1, 1e-14);
}

// Buckling matrices at a stretched state, the section held: the geometric stiffness of a
// 2-node bar is the classic (N / l) [[I, -I], [-I, I]], N = sigma S the bar force, l its
// current length; both matrices go with the section, and each element gets its own.
TEST_P(ParGenreDroit, MatricesDeFlambage)
{
  const Genre& g = GetParam();
  Etirement t;
  Element1 e(g, t.Initial(g), 0.02, false), f(g, t.Initial(g), 0.01, false);
  const std::vector<Coordonnee> xf = t.Final(g);
  for (size_t k = 0; k < xf.size(); k++) {
    e.Place(static_cast<int>(k), xf[k]);
    f.Place(static_cast<int>(k), xf[k]);
  }
  e.el->Calcul_implicit(e.pa);
  ElemMeca::MatGeomInit m = e.el->MatricesGeometrique_Et_Initiale(e.pa);
  const Mat_pleine init_e = *m.matInit, geom_e = *m.matGeom;
  const int n = 3 * g.nbne;
  const double sigma = E_essai * 0.5 * (1. - 1. / (t.lambda * t.lambda));
  const double N_l = sigma * 0.02 / (t.lambda * t.L0);
  if (g.nbne == 2)
    for (int i = 1; i <= n; i++)
      for (int j = 1; j <= n; j++) {
        const double attendu = ((i - 1) % 3 == (j - 1) % 3) ? ((i - 1) / 3 == (j - 1) / 3 ? N_l : -N_l) : 0.;
        EXPECT_NEAR(geom_e(i, j), attendu, 1e-12 * N_l) << i << " " << j;
      }
  double imax = 0.;
  for (int i = 1; i <= n; i++)
    for (int j = 1; j <= n; j++) imax = std::max(imax, std::fabs(init_e(i, j)));
  EXPECT_GT(imax, 0.);
  f.el->Calcul_implicit(f.pa);
  ElemMeca::MatGeomInit mf = f.el->MatricesGeometrique_Et_Initiale(f.pa);
  for (int i = 1; i <= n; i++)
    for (int j = 1; j <= n; j++) {
      EXPECT_NEAR((*mf.matInit)(i, j), 0.5 * init_e(i, j), 1e-12 * imax) << i << " " << j;
      EXPECT_NEAR((*mf.matGeom)(i, j), 0.5 * geom_e(i, j), 1e-12 * N_l) << i << " " << j;
    }
}

// A law that does nothing mechanically: zero residual, zero volume.
TEST_P(ParGenreDroit, LoiRien)
{
  const Genre& g = GetParam();
  // (a 1D law: straight bars only)
  Loi_rien1D rien;
  Etirement t;
  Element1 e(g, t.Initial(g), 0.01, true, &rien);
  const std::vector<Coordonnee> xf = t.Final(g);
  for (size_t k = 0; k < xf.size(); k++) e.Place(static_cast<int>(k), xf[k]);
  const Vecteur& R = *e.el->CalculResidu_tdt(e.pa);
  for (int i = 1; i <= R.Taille(); i++) EXPECT_EQ(R(i), 0.);
  EXPECT_EQ(e.el->Volume(), 0.);
}

// A law that stores no compressibility modulus, at rest: every kind keeps its section
// (thickness) instead of the 0/0 of the update.
TEST_P(ParGenre, SauvegardesDeLaMiseAJour)
{
  const Genre& g = GetParam();
  SansModule<Loi_iso_elas1D> loi1;
  SansModule<Loi_iso_elas2D_C> loi2;
  Element1 e(g, Segment(g, Coordonnee(0.5, 0.2, 0.), Coordonnee(1.5, 0.4, 0.)), 0.01, true,
             g.axi ? static_cast<LoiAbstraiteGeneral*>(&loi2) : &loi1);
  const Vecteur& R = *e.el->Calcul_implicit(e.pa).res;
  const double s = g.axi ? e.el->EpaisseurMoyenne(TEMPS_tdt) : e.el->SectionMoyenne(TEMPS_tdt);
  EXPECT_EQ(s, 0.01) << g.nom;
  for (int i = 1; i <= R.Taille(); i++) EXPECT_TRUE(std::isfinite(R(i))) << g.nom;
  EXPECT_TRUE(std::isfinite(e.el->Volume()));
  ParaGlob::param->Change_niveau_impression(3);
  const std::string sortie = kvtest::CaptureCout([&] { e.el->Calcul_implicit(e.pa); });
  ParaGlob::param->Change_niveau_impression(2);
  EXPECT_NE(sortie.find(std::string("\n ") + g.nom + "::Cal"), std::string::npos) << sortie;
}

// ------------------------------------------------------------------------ restart, frontiers, results

TEST_P(ParGenre, Redemarrage)
{
  const Genre& g = GetParam();
  Etirement t;
  Element1 e(g, t.Initial(g), 0.01);
  std::ostringstream s1;
  e.el->Ecriture_base_info(s1, 1);
  const std::string texte = s1.str();
  if (g.axi)
    EXPECT_NE(texte.find("\n epaisStockeDansElement  epaisseur0= 0.01 epaisseur_t= 0.01 epaisseur_tdt= 0.01"),
              std::string::npos)
        << texte;
  else
    EXPECT_NE(texte.find("\n epaisStockeDansElement  section0= 0.01 section_t= 0.01 section_tdt= 0.01 variation= 1"),
              std::string::npos)
        << texte;
  Element1 f(g, t.Initial(g), 0.5, false);
  std::istringstream l1(texte);
  Tableau<Noeud*> tab(g.nbne);
  for (int k = 1; k <= g.nbne; k++) tab(k) = f.noeuds[k - 1].get();
  f.el->Lecture_base_info(l1, &tab, 1);
  EXPECT_EQ(f.el->SectionMoyenne(TEMPS_0) + f.el->EpaisseurMoyenne(TEMPS_0), 0.01);
  // case 2: the value at t+dt, which becomes the value at t too
  std::ostringstream s2;
  e.el->Ecriture_base_info(s2, 2);
  std::string t2 = s2.str();
  const std::string mot = g.axi ? "\n epaisseur_tdt= 0.01" : "\n section_tdt= 0.01";
  const size_t p = t2.rfind(mot);
  ASSERT_NE(p, std::string::npos) << t2;
  t2.replace(p, mot.size(), g.axi ? "\n epaisseur_tdt= 0.012" : "\n section_tdt= 0.012");
  std::istringstream l2(t2);
  f.el->Lecture_base_info(l2, &tab, 2);
  const double t_lu = f.el->SectionMoyenne(TEMPS_t) + f.el->EpaisseurMoyenne(TEMPS_t);
  const double tdt_lu = f.el->SectionMoyenne(TEMPS_tdt) + f.el->EpaisseurMoyenne(TEMPS_tdt);
  EXPECT_EQ(t_lu, 0.012);
  EXPECT_EQ(tdt_lu, 0.012);
  EXPECT_EQ(f.el->SectionMoyenne(TEMPS_0) + f.el->EpaisseurMoyenne(TEMPS_0), 0.01);
  std::ostringstream s3;
  KV_EXPECT_STOP(e.el->Ecriture_base_info(s3, 3), std::string(g.nom) + "::Ecriture_base_info(ostream& sort,int cas) cas= 3");
}

TEST(Barres, VariationLueAuRedemarrage)
{
  const Genre& g = G("Biellette");
  Etirement t;
  Element1 e(g, t.Initial(g), 0.01, false);
  std::ostringstream s1;
  e.el->Ecriture_base_info(s1, 1);
  Element1 f(g, t.Initial(g), 0.01, true);
  std::istringstream l1(s1.str());
  Tableau<Noeud*> tab(2);
  for (int k = 1; k <= 2; k++) tab(k) = f.noeuds[k - 1].get();
  f.el->Lecture_base_info(l1, &tab, 1);
  EXPECT_FALSE(static_cast<Biellette&>(*f.el).Donnees_specif().variation);
}

TEST_P(ParGenre, Frontieres)
{
  const Genre& g = GetParam();
  Element1 e(g, Segment(g, Coordonnee(0.5, 0., 0.), Coordonnee(1.5, 0., 0.)), 0.01);
  const Tableau<ElFrontiere*>& f = e.el->Frontiere(false);
  int lignes = 0, points = 0;
  for (int i = 1; i <= f.Taille(); i++) {
    if (f(i) == nullptr) continue;
    if (f(i)->TabNoeud_const().Taille() == 1)
      points++;
    else {
      lignes++;
      EXPECT_EQ(f(i)->TabNoeud_const().Taille(), g.nbne);
    }
  }
  EXPECT_EQ(lignes, 1);
  EXPECT_EQ(points, g.nbne);
}

TEST_P(ParGenre, ResultatsAvantToutCalculEtApres)
{
  const Genre& g = GetParam();
  Element1 e(g, Segment(g, Coordonnee(0.5, 0., 0.), Coordonnee(1.5, 0., 0.)), 4.);
  // the quantities of the kind, before any step of the kind when it is the first test to run
  List_io<TypeQuelconque> li = e.el->Les_types_particuliers_internes(false);
  const EnumTypeQuelconque fin = g.axi ? EPAISSEUR_MOY_FINALE : SECTION_MOY_FINALE;
  const EnumTypeQuelconque ini = g.axi ? EPAISSEUR_MOY_INITIALE : SECTION_MOY_INITIALE;
  int trouves = 0;
  for (const TypeQuelconque& q : li)
    if (q.EnuTypeQuelconque().EnumTQ() == fin || q.EnuTypeQuelconque().EnumTQ() == ini) trouves++;
  EXPECT_EQ(trouves, 2);
  e.el->Calcul_implicit(e.pa);
  List_io<TypeQuelconque> demande;
  demande.push_back(TypeQuelconque(ini, SIG11, Grandeur_scalaire_double(0.)));
  demande.push_back(TypeQuelconque(fin, SIG11, Grandeur_scalaire_double(0.)));
  e.el->Grandeur_particuliere(false, demande, 1);
  for (TypeQuelconque& q : demande) {
    EXPECT_TRUE(q.Activite());
    EXPECT_NEAR(*static_cast<Grandeur_scalaire_double*>(q.Grandeur_pointee())->ConteneurDouble(), 4., 1e-12);
  }
  // the banner and the point printout after a computation
  std::ostringstream sort;
  Tableau<std::string> tab;
  e.el->AfficheVarDual(sort, tab);
  const std::string banniere[] = {"\n Element bielette (2 noeuds 1 point d'integration) ",
                                  "\n Element bieletteQ (3 noeuds 2 point d'integration) ",
                                  "\n Element bielette (2 noeuds2 point(s) d'integration) ",
                                  "\n Element bielette (3 noeuds4 point(s) d'integration) "};
  int k = 0;
  while (std::string(Genres()[k].nom) != g.nom) k++;
  EXPECT_NE(sort.str().find(std::string(66, '*') + banniere[k] + "\n" + std::string(66, '*')), std::string::npos)
      << sort.str();
  EXPECT_NE(sort.str().find("Point d'integration"), std::string::npos);
  // box: the nodes' box widened by 0.5 sqrt(4) x extra + added (straight bars), by
  // 0.5 x 4 x extra + added (thickness)
  ParaAlgoControle pa;
  ParaGlob::param->ChangeParaAlgoControleActifs(&pa);
  const DeuxCoordonnees base = e.el->Element::Boite_encombre_element(TEMPS_0);
  const DeuxCoordonnees b = e.el->Boite_encombre_element(TEMPS_0);
  ParaGlob::param->ChangeParaAlgoControleActifs(nullptr);
  const double marge = 0.5 * (g.axi ? 4. : 2.) * pa.Extra_boite_prelocalisation() + pa.Ajout_extra_boite_prelocalisation();
  for (int i = 1; i <= 3; i++) {
    EXPECT_NEAR(b.Premier()(i), base.Premier()(i) - marge, 1e-12);
    EXPECT_NEAR(b.Second()(i), base.Second()(i) + marge, 1e-12);
  }
}

// Stresses at the nodes: one right-hand side per component scaled by the section at t.
TEST(Barres, ContraintesAuxNoeudsPondereesParLaSection)
{
  const Genre& g = G("Biellette");
  Etirement t;
  Element1 e(g, t.Initial(g), 0.5, false);
  const std::vector<Coordonnee> xf = t.Final(g);
  for (size_t k = 0; k < xf.size(); k++) e.Place(static_cast<int>(k), xf[k]);
  e.el->Calcul_implicit(e.pa);
  e.el->TdtversT();
  for (size_t k = 0; k < xf.size(); k++) e.noeuds[k]->Change_coord1(xf[k]);
  Element::Er_ResRaid r = e.el->ContrainteAuNoeud_ResRaid();
  ASSERT_EQ(r.resErr->Taille(), 6);
  const Mat_pleine m = *r.raidErr;
  // the matrix integrates N N^T over the current length, times the section
  const double l = t.lambda * t.L0;
  EXPECT_NEAR(m(1, 1), 0.5 * l / 3., 1e-12);
  EXPECT_NEAR(m(1, 2), 0.5 * l / 6., 1e-12);
  // the sum of the right-hand sides of component xx: sigma e1x e1x x length x section
  const double sigma = E_essai * 0.5 * (1. - 1. / (t.lambda * t.lambda));
  const Vecteur& sxx = *(*r.resErr)(1);
  EXPECT_NEAR(sxx(1) + sxx(2), sigma * t.e1(1) * t.e1(1) * l * 0.5, 1e-9 * sigma);
}
