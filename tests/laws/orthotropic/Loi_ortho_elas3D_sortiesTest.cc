// 3D orthotropic elastic law: the quantities it offers at the points (carried frame, frame
// strain and stress, moduli used) and moduli given by functions of a global quantity (the
// time), inline or named, against the closed form of the stress and central differences of
// the tangent.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "NombreAllocations.h"
#include "OrthoEssai.h"
#include "containers/List_io.h"
#include "frame/ParaGlob.h"
#include "functions/fonctions_nD/Fonction_nD.h"
#include "quantities/Tab_Grandeur_BaseH.h"
#include "quantities/Tab_Grandeur_proprietaire.h"
#include "quantities/TypeQuelconque.h"
#include "tensors/ordre2/Tenseur3HH.h"

namespace {

const std::string bloc_sorties = std::string(bloc_gabarit) +
                                 " nom_repere_associe_  repere1 avec_parametres_de_reglage_\n"
                                 " sortie_post_ 1 fin_parametres_reglage_\n";

// The table of quantity e in li, or null.
template <class Tab>
Tab* Table_sortie(List_io<TypeQuelconque>& li, EnumTypeQuelconque e)
{
  for (TypeQuelconque& q : li)
    if (q.EnuTypeQuelconque() == TypeQuelconque_enum_etendu(e))
      return dynamic_cast<Tab*>(q.Grandeur_pointee());
  return nullptr;
}

// E2 a named function of the time, G12 an inline one, nu23 a named one; the others values.
const char* const fonctions_temps =
    "les_fonctions_nD\n"
    "f_E2 FONCTION_EXPRESSION_LITTERALE_nD\n  un_argument= temps_courant\n  fct= 50000*(1+temps_courant)\n"
    "fin_parametres_fonction_expression_litterale_\n"
    "f_nu23 FONCTION_EXPRESSION_LITTERALE_nD\n  un_argument= temps_courant\n  fct= 0.1+0.05*temps_courant\n"
    "fin_parametres_fonction_expression_litterale_\n";
const char* const bloc_temps =
    "E1= 100000 E2= E2_fonction_nD: f_E2\n"
    "E3= 20000 nu12= 0.2 nu13= 0.3 nu23= nu23_fonction_nD: f_nu23\n"
    "G12= G12_fonction_nD: FONCTION_EXPRESSION_LITTERALE_nD\n  un_argument= temps_courant\n"
    "  fct= 20000-4000*temps_courant\n  fin_parametres_fonction_expression_litterale_\n"
    "G13= 10000 G23= 2000\n"
    " nom_repere_associe_  repere1 avec_parametres_de_reglage_\n sortie_post_ 1 fin_parametres_reglage_\n";

// The moduli of bloc_temps at time t, in the order of the law's parameters.
void Modules_temps(double t, double* p)
{
  const double v[Loi_ortho_elas3D::nb_para] = {
      100000., 50000. * (1. + t), 20000., 0.2, 0.3, 0.1 + 0.05 * t, 20000. - 4000. * t, 10000., 2000.};
  for (int i = 0; i < Loi_ortho_elas3D::nb_para; ++i) p[i] = v[i];
}

// Normal stiffness: the inverse of the compliance block of the moduli p.
Mat3 Rigidite_temps(const double* p)
{
  const Mat3 S = {{{1. / p[0], -p[3] / p[0], -p[4] / p[0]},
                   {-p[3] / p[0], 1. / p[1], -p[5] / p[1]},
                   {-p[4] / p[0], -p[5] / p[1], 1. / p[2]}}};
  return kvtest::Inverse3(S);
}

// A command file with the functions of the time, then the law's block.
struct DonneesTemps
{
  DonneesTemps()
      : f(std::string(fonctions_temps) + "materiaux\nm ORTHOELA3D\n" + bloc_temps + "suite\n")
  {
    kvtest::CaptureCout([&] { fonctions.Lecture(*f.lecteur); });
    while (f.lecteur->ligne_filtree.find("ORTHOELA3D") == std::string::npos) f.lecteur->NouvelleDonnee();
    f.lecteur->NouvelleDonnee();
    std::unique_ptr<LoiAbstraiteGeneral> l(LesLoisDeComp::Def_loi("ORTHOELA3D"));
    loi.reset(dynamic_cast<Loi_ortho_elas3D*>(l.release()));
    kvtest::CaptureCout([&] { loi->LectureDonneesParticulieres(f.lecteur.get(), courbes, fonctions); });
  }
  void Temps(double t) { ParaGlob::param->Mise_a_jour_grandeur_consultable_Scalaire_double(temps_courant, t); }
  std::unique_ptr<ParaGlob> para{ParaGlob::param == nullptr ? std::make_unique<ParaGlob>(3) : nullptr};
  FichierCourbes f;
  LesCourbes1D courbes;
  LesFonctions_nD fonctions{&courbes};
  std::unique_ptr<Loi_ortho_elas3D> loi;
};

}  // namespace

// REPERE_D_ANISOTROPIE alone without sortie_post, the four with it; a law that lists them
// again adds a slot to each; each point fills its slot with its carried frame, its frame
// strain and stress and its moduli, or zeros when it holds no local records.
TEST(Loi_ortho_elas3D, GrandeursParticulieres)
{
  auto sans = LoiOrtho(std::string(bloc_gabarit) + " nom_repere_associe_  repere1\n");
  auto loi = LoiOrtho(bloc_sorties);
  List_io<TypeQuelconque> li_sans;
  sans->ListeGrandeurs_particulieres(false, li_sans);
  ASSERT_EQ(li_sans.size(), 1u);
  EXPECT_EQ(li_sans.front().EnuTypeQuelconque().EnumTQ(), REPERE_D_ANISOTROPIE);
  EXPECT_EQ(li_sans.front().Enum(), EPS11);

  List_io<TypeQuelconque> li;
  loi->ListeGrandeurs_particulieres(true, li);
  ASSERT_EQ(li.size(), 4u);
  const EnumTypeQuelconque ordre[4] = {REPERE_D_ANISOTROPIE, EPS_TRANSPORTEE_ANISO, SIGMA_DANS_ANISO, PARA_ORTHO};
  const Enum_ddl ddl[4] = {EPS11, EPS11, SIG11, EPS11};
  int k = 0;
  for (const TypeQuelconque& q : li)
  {
    EXPECT_EQ(q.EnuTypeQuelconque().EnumTQ(), ordre[k]) << k;
    EXPECT_EQ(q.Enum(), ddl[k]) << k;
    ++k;
  }
  sans->ListeGrandeurs_particulieres(false, li);  // a second law of the element's list
  ASSERT_EQ(li.size(), 4u);
  auto* rep = Table_sortie<Tab_Grandeur_BaseH>(li, REPERE_D_ANISOTROPIE);
  auto* eps = Table_sortie<Tab_Grandeur_TenseurHH>(li, EPS_TRANSPORTEE_ANISO);
  auto* sig = Table_sortie<Tab_Grandeur_TenseurHH>(li, SIGMA_DANS_ANISO);
  auto* par = Table_sortie<Tab_Grandeur_Vecteur>(li, PARA_ORTHO);
  ASSERT_TRUE(rep && eps && sig && par);
  EXPECT_EQ(rep->Taille(), 2);
  EXPECT_EQ(rep->NbMaxiNumeroOrdre(), 18);
  EXPECT_EQ(eps->Taille(), 1);
  EXPECT_EQ(par->Element(1).ConteneurVecteur().Taille(), 9);

  // a stretch along x of the identity base, the frame (0.6, 0.8, 0), (-0.8, 0.6, 0)
  const double l = 1.01;
  SaveResulLoi_ortho_elas3D s;
  Attache(s, *loi, Coordonnee(0.6, 0.8, 0.), Coordonnee(-0.8, 0.6, 0.));
  Sur(*loi, s);
  PointOrtho p(I3o, {{{l, 0, 0}, {0, 1, 0}, {0, 0, 1}}});
  Tenseur3HH sigma;
  SigmaO(*loi, p, sigma);
  std::list<int> decal(li.size(), 0);
  loi->Grandeur_particuliere(false, li, &s, decal);
  for (int d : decal) EXPECT_EQ(d, 1);
  // Op_H(a) = alpha(a) / |alpha(a)|, alpha carried unchanged, normed with g = diag(l^2, 1, 1)
  const double n1 = std::sqrt(0.36 * l * l + 0.64), n2 = std::sqrt(0.64 * l * l + 0.36);
  const double op[3][3] = {{0.6 / n1, 0.8 / n1, 0.}, {-0.8 / n2, 0.6 / n2, 0.}, {0., 0., 1.}};
  for (int a = 1; a <= 3; ++a)
    for (int j = 1; j <= 3; ++j) EXPECT_NEAR((*rep)(1).RefConteneurBaseH()(a)(j), op[a - 1][j - 1], 1e-15) << a << j;
  const TenseurHH& e1 = eps->Element(1).RefConteneurTenseur();
  const TenseurHH& s1 = sig->Element(1).RefConteneurTenseur();
  const double G[3] = {20000., 10000., 2000.};
  for (int a = 1; a <= 3; ++a)
  {
    double normal = 0.;
    for (int b = 1; b <= 3; ++b)
    {
      EXPECT_EQ(e1(a, b), (*s.eps_loc_HH)(a, b));
      normal += loi->Inv_loi(a - 1, b - 1) * e1(b, b);
    }
    EXPECT_NEAR(s1(a, a), normal, 1e-9) << a;
  }
  EXPECT_NEAR(s1(1, 2), 2. * G[0] * e1(1, 2), 1e-9);
  // eps' = gamma EPS gamma^T, gamma = (beta^T)^-1, EPS = g^-1 eps g^-1
  Mat3 beta_t;
  for (int a = 0; a < 3; ++a)
    for (int j = 0; j < 3; ++j) beta_t[j][a] = op[a][j];
  const Mat3 gamma = kvtest::Inverse3(beta_t);
  const double e11 = (l * l - 1.) / 2. / (l * l * l * l);
  for (int a = 0; a < 3; ++a)
    for (int b = 0; b < 3; ++b)
      EXPECT_NEAR(e1(a + 1, b + 1), gamma[a][0] * e11 * gamma[b][0], 1e-15) << a << b;
  EXPECT_GT(std::fabs(e1(1, 2)), 1e-4);  // the stretch is oblique to the frame
  const double gabarit[9] = {100000., 50000., 20000., 0.2, 0.3, 0.1, 20000., 10000., 2000.};
  for (int i = 1; i <= 9; ++i) EXPECT_EQ(par->Element(1).ConteneurVecteur()(i), gabarit[i - 1]) << i;

  // the second slot: a point of the same frame never computed holds no local records
  SaveResulLoi_ortho_elas3D t;
  Attache(t, *loi, Coordonnee(0., 1., 0.), Coordonnee(-1., 0., 0.));
  eps->Change_taille(2);
  par->Change_taille(2);
  sig->Change_taille(2);
  loi->Grandeur_particuliere(false, li, &t, decal);
  for (int d : decal) EXPECT_EQ(d, 2);
  EXPECT_EQ(eps->Element(2).RefConteneurTenseur().MaxiComposante(), 0.);
  EXPECT_EQ(sig->Element(2).RefConteneurTenseur().MaxiComposante(), 0.);
  EXPECT_EQ(par->Element(2).ConteneurVecteur().Norme(), 0.);
  for (int a = 1; a <= 3; ++a)  // the unit vectors of a new record
    for (int j = 1; j <= 3; ++j) EXPECT_EQ((*rep)(2).RefConteneurBaseH()(a)(j), a == j ? 1. : 0.);
  // the law without sortie_post fills only the frame, even for a point holding local records
  decal.assign(li.size(), 1);
  sans->Grandeur_particuliere(false, li, &s, decal);
  EXPECT_EQ(par->Element(2).ConteneurVecteur().Norme(), 0.);
  EXPECT_NEAR((*rep)(2).RefConteneurBaseH()(1)(1), op[0][0], 1e-15);
  // no record: nothing
  decal.assign(li.size(), 0);
  loi->Grandeur_particuliere(false, li, nullptr, decal);
  for (int d : decal) EXPECT_EQ(d, 0);
}

// Moduli of the time: at each time the stress of a stretch along the axes is the closed
// form of the moduli of that time, the frame stress follows them, the point keeps them
// (PARA_ORTHO), the tangent is the central difference at that time, and nothing is
// allocated once warm.
TEST(Loi_ortho_elas3D, ModulesFonctionsDuTemps)
{
  DonneesTemps d;
  Loi_ortho_elas3D& loi = *d.loi;
  ASSERT_NE(loi.Fct_para(Loi_ortho_elas3D::iE2), nullptr);
  ASSERT_NE(loi.Fct_para(Loi_ortho_elas3D::iG12), nullptr);
  EXPECT_EQ(loi.Fct_para(Loi_ortho_elas3D::iE2), d.fonctions.Trouve("f_E2"));
  EXPECT_EQ(loi.Fct_para(Loi_ortho_elas3D::iG12)->NomFonction(), "_");
  EXPECT_EQ(loi.Fct_para(Loi_ortho_elas3D::iE3), nullptr);
  EXPECT_EQ(loi.Para(Loi_ortho_elas3D::iG23), 2000.);
  EXPECT_EQ(loi.TestComplet(), 1);

  List_io<TypeQuelconque> li;
  loi.ListeGrandeurs_particulieres(false, li);
  auto* par = Table_sortie<Tab_Grandeur_Vecteur>(li, PARA_ORTHO);
  ASSERT_NE(par, nullptr);
  const double l[3] = {1.002, 0.999, 1.001};
  for (double t : {0., 1.5})
  {
    SCOPED_TRACE(t);
    d.Temps(t);
    double p[Loi_ortho_elas3D::nb_para];
    Modules_temps(t, p);
    const Mat3 C = Rigidite_temps(p);
    // g_i = l_i e_i, frame along the axes: eps'^aa = (l_a^2 - 1) / (2 l_a^2) and the
    // Cartesian stress is the frame stress
    SaveResulLoi_ortho_elas3D s;
    Attache(s, loi, Coordonnee(1., 0., 0.), Coordonnee(0., 1., 0.));
    Sur(loi, s);
    PointOrtho pt(I3o, {{{l[0], 0, 0}, {0, l[1], 0}, {0, 0, l[2]}}});
    Tenseur3HH sig;
    const ResOrtho r = SigmaO(loi, pt, sig);
    const Mat3 c = pt.Cartesien(sig);
    for (int i = 0; i < 3; ++i)
    {
      double attendu = 0.;
      for (int b = 0; b < 3; ++b) attendu += C[i][b] * (l[b] * l[b] - 1.) / (2. * l[b] * l[b]);
      EXPECT_NEAR(c[i][i], attendu, 1e-9 * 1e5) << i;
      for (int j = 0; j < 3; ++j)
      {
        if (j != i)
        {
          EXPECT_NEAR(c[i][j], 0., 1e-9) << i << j;
        }
      }
    }
    EXPECT_NEAR(r.G, (p[6] + p[7] + p[8]) * 2. / 3., 1e-9);
    std::list<int> decal(li.size(), 0);
    loi.Grandeur_particuliere(false, li, &s, decal);
    for (int i = 1; i <= 9; ++i) EXPECT_NEAR(par->Element(1).ConteneurVecteur()(i), p[i - 1], 1e-9 * p[i - 1]) << i;

    // a skew base and frame: the frame stress of the frame strain with the moduli of t
    const Mat3 G0 = {{{1.0, 0.1, 0.0}, {0.2, 0.9, 0.1}, {0.0, -0.1, 1.1}}};
    const Mat3 g = {{{1.05, 0.12, 0.03}, {0.17, 0.93, 0.08}, {0.02, -0.14, 1.02}}};
    const double r2 = std::sqrt(0.5);
    SaveResulLoi_ortho_elas3D o;
    Attache(o, loi, Coordonnee(r2, r2, 0.), Coordonnee(-r2, r2, 0.));
    Sur(loi, o);
    PointOrtho q(G0, g);
    DSigmaO(loi, q);
    const Tenseur3HH& ep = *o.eps_loc_HH;
    const Tenseur3HH& sp = *o.sig_loc_HH;
    for (int a = 1; a <= 3; ++a)
    {
      double normal = 0.;
      for (int b = 1; b <= 3; ++b) normal += C[a - 1][b - 1] * ep(b, b);
      EXPECT_NEAR(sp(a, a), normal, 1e-9 * 1e5) << a;
    }
    EXPECT_NEAR(sp(1, 2), 2. * p[6] * ep(1, 2), 1e-9 * 1e5);
    EXPECT_NEAR(sp(1, 3), 2. * p[7] * ep(1, 3), 1e-9 * 1e5);
    EXPECT_NEAR(sp(2, 3), 2. * p[8] * ep(2, 3), 1e-9 * 1e5);
    const double h = 1e-6;
    for (int dof = 1; dof <= 9; ++dof)
    {
      PointOrtho plus(G0, g), moins(G0, g);
      plus.Bouge(dof, h);
      moins.Bouge(dof, -h);
      Tenseur3HH a, b;
      SigmaO(loi, plus, a);
      SigmaO(loi, moins, b);
      for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j)
          EXPECT_NEAR((*q.d_sigHH(dof))(i, j), (a(i, j) - b(i, j)) / (2 * h), 1e-5 * 1e5) << dof << " " << i << j;
    }
    // the functions are evaluated at each call without allocating once warm
    Sur(loi, o);
    Tenseur3HH s3;
    EXPECT_EQ(kvtest::AllocationsAChaud([&] { SigmaO(loi, q, s3); }), 0);
    EXPECT_EQ(kvtest::AllocationsAChaud([&] { DSigmaO(loi, q); }), 0);
  }
}
