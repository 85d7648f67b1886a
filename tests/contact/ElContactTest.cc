// Contact element: construction and pools, rigid sides, copies and roll-back, contact
// type, penalty factors, residual and tangent against central differences.

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FichierCourbes.h"
#include "HexaEssai.h"
#include "KvTestSupport.h"
#include "boundary/ElFrontiere.h"
#include "boundary/Front.h"
#include "contact/ElContact.h"
#include "enums/Ddl_enum_etendu.h"
#include "nodes/Condilineaire.h"
#include "enums/Enum_GrandeurGlobale.h"
#include "functions/courbes/LesCourbes1D.h"
#include "functions/fonctions_nD/Fonction_expression_litterale_nD.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "laws/friction/CompFrotCoulomb.h"
#include "quantities/Grandeur_scalaire.h"
#include "quantities/TypeQuelconque.h"

namespace {

using namespace hexatest;

Coordonnee Ref_cube(const Coordonnee& p) { return p; }  // side 2, centre 0
Coordonnee Ref_decale(const Coordonnee& p) { return Coordonnee(p(1) + 2., p(2), p(3)); }
// Turned about X1 so that the face xi3 = +1 has the normal (0, 0.6, -0.8).
Coordonnee Ref_tourne(const Coordonnee& p) { return Coordonnee(p(1), -0.8 * p(2) + 0.6 * p(3), -0.6 * p(2) - 0.8 * p(3)); }

// Contact control parameters read from a command file, active for the object's life.
class Controle
{
 public:
  explicit Controle(const std::string& lignes)
  {
    Dimension3();
    FichierCourbes f("controle\npara_contact\n" + lignes + "\nresultats\nfin_du_fichier\n");
    kvtest::CaptureCout([&] { pa.Lecture_paraAlgoControle(*f.lecteur); });
    ancien = ParaGlob::param->ParaAlgoControleActifs();
    ParaGlob::param->ChangeParaAlgoControleActifs(&pa);
  }
  ~Controle() { ParaGlob::param->ChangeParaAlgoControleActifs(ancien); }
  ParaAlgoControle pa;

 private:
  ParaAlgoControle* ancien = nullptr;
};

// The cube with its face z = +1 raised by c (2 - x^2 - y^2): its mid-side nodes at 1 + c,
// its centre at 1 + 2c, above them (a quadratic face holds it exactly).
constexpr double bombe = 0.5;
Coordonnee Ref_bombe(const Coordonnee& p)
{
  return Coordonnee(p(1), p(2), p(3) + bombe * (2. - p(1) * p(1) - p(2) * p(2)) * 0.5 * (p(3) + 1.));
}

// A master hexahedron computed once at rest (volume and bulk modulus known), and its face
// z = +1 (normal +e3) as a master boundary.
struct Maitre
{
  Element1 e;
  std::unique_ptr<Front> face;
  // n: the outward normal of the face wanted, whose nodes lie on n . X = 1.
  // genre: the kind of hexahedron, in Genres().
  explicit Maitre(Coordonnee (*initial)(const Coordonnee&), int num = 1, const Coordonnee& n = Coordonnee(0., 0., 1.),
                  int genre = 0)
    : e(Genres()[genre], initial, DEFORMATION_STANDART, num)
  {
    e.el->Calcul_implicit(e.pa);
    for (int f = 1; f <= 6 && !face; f++)
    {
      ElFrontiere* fr = e.el->Frontiere_surfacique(f, true);
      bool haut = true;
      for (int r = 1; r <= fr->TabNoeud().Taille(); r++)
        haut = haut && fr->TabNoeud()(r)->Coord0() * n > 1. - 1e-12;
      if (haut)
        face = std::make_unique<Front>(*fr, e.el.get(), f);
    }
  }
};

std::unique_ptr<Noeud> Esclave(const Coordonnee& X, int num = 100)
{
  Tableau<Ddl> ddl(3);
  for (int i = 1; i <= 3; i++) ddl(i) = Ddl(Enum_ddl(X1 + i - 1), X(i), LIBRE);
  return std::make_unique<Noeud>(num, X, X, X, ddl, 2);
}

void Fixe(Noeud* n, bool fixe)
{
  for (int i = 1; i <= 3; i++) n->Change_fixe(Enum_ddl(X1 + i - 1), fixe);
}

// Puts the boundary's current point at the normal projection of the slave node and makes it
// the contact point of t+dt, as the search does before the forces are computed.
void Projette(ElContact& el)
{
  Coordonnee P(3);
  ASSERT_TRUE(el.Elfront()->Eleme()->Projection_normale(*el.Esclave()->Coord2(), P));
  el.Mtdt_() = P;
}

// Largest gap between the element's tangent and the central differences of its residual
// over every assembled unknown, relative to the largest tangent term; the boundary's
// current point is held (as during one iteration).
double EcartTangente(ElContact& el)
{
  const ElContact::ResRaid rr = el.SM_K_charge_contact();
  const Mat_pleine K(*rr.raid);
  const int nb = K.Nb_ligne();
  const double h = 1e-6;
  double ecart = 0., maxi = 0.;
  for (int r = 1; r <= el.Const_TabNoeud().Taille(); r++)
    for (int i = 1; i <= 3; i++)
    {
      Noeud* n = el.Const_TabNoeud()(r);
      auto bouge = [&](double dx) {
        Coordonnee x = *n->Coord2();
        x(i) += dx;
        n->Change_coord2(x);
      };
      bouge(h);
      const Vecteur Rp(*el.SM_charge_contact());
      bouge(-2. * h);
      const Vecteur Rm(*el.SM_charge_contact());
      bouge(h);
      const int l = 3 * (r - 1) + i;
      for (int k = 1; k <= nb; k++)
      {
        const double df = -(Rp(k) - Rm(k)) / (2. * h);
        ecart = std::max(ecart, std::abs(df - K(k, l)));
        maxi = std::max(maxi, std::abs(K(k, l)));
      }
    }
  return maxi > 0. ? ecart / maxi : 1.;
}

TEST(ElContact, TableDesNoeudsEtPoolsDeDdl)
{
  Controle c("CONTACT_TYPE 2");
  Maitre m(Ref_cube);
  auto s = Esclave(Coordonnee(0.2, 0.1, 1.05));
  ElContact::Fct_nD_contact fct;
  const int pools_avant = ElContact::Nb_ddl_pool();
  ElContact el(m.face.get(), s.get(), fct);
  const Tableau<Noeud*>& tf = el.Elfront()->Eleme()->TabNoeud();
  ASSERT_EQ(el.Const_TabNoeud().Taille(), tf.Taille() + 1);
  EXPECT_EQ(el.Const_TabNoeud()(1), s.get());
  for (int r = 1; r <= tf.Taille(); r++) EXPECT_EQ(el.Const_TabNoeud()(r + 1), tf(r));
  ASSERT_EQ(el.TabForce_cont().Taille(), tf.Taille());
  for (int r = 1; r <= tf.Taille(); r++) EXPECT_EQ(el.TabForce_cont()(r).Norme(), 0.);
  EXPECT_EQ(el.TableauDdlCont().NbNoeud(), tf.Taille() + 1);
  EXPECT_EQ(el.TableauDdlCont().NbDdl(), 3 * (tf.Taille() + 1));
  EXPECT_EQ(el.TableauDdlCont()(2, 3), X3);
  EXPECT_EQ(el.Cas_solide(), 0);
  // Reaction unknowns present once, even when the table is built again.
  const Tableau<Ddl_enum_etendu>& fn_ft = Ddl_enum_etendu::Tab_FN_FT();
  const int nb_ddl = s->Nombre_ddl();
  el.Construction_TabNoeud();
  EXPECT_EQ(s->Nombre_ddl(), nb_ddl);
  for (int r = 1; r <= el.Const_TabNoeud().Taille(); r++)
  {
    const Noeud* n = el.Const_TabNoeud()(r);
    for (Enum_ddl e : {R_X1, R_X2, R_X3}) EXPECT_TRUE(n->Existe_ici(e));
    EXPECT_TRUE(n->Existe_ici_ddlEtendu(fn_ft(1)));
    EXPECT_TRUE(n->Existe_ici_ddlEtendu(fn_ft(2)));
  }
  // A second element with the same node count shares the layout.
  const int pools_un = ElContact::Nb_ddl_pool();
  EXPECT_LE(pools_un, pools_avant + 1);
  auto s2 = Esclave(Coordonnee(-0.2, 0.1, 1.05), 101);
  ElContact el2(m.face.get(), s2.get(), fct);
  EXPECT_EQ(ElContact::Nb_ddl_pool(), pools_un);
  EXPECT_EQ(&el2.TableauDdlCont(), &el.TableauDdlCont());
}

TEST(ElContact, CotesRigides)
{
  Controle c("CONTACT_TYPE 2");
  struct Cas
  {
    bool esclave_fixe, maitre_fixe;
    int cas_solide, nb_assembles;
    int premier;  // index in the node table of the first assembled node (0: none)
  };
  const Cas cas[] = {{false, false, 0, 5, 1}, {false, true, 1, 1, 1}, {true, false, 2, 4, 2}, {true, true, 3, 0, 0}};
  for (const Cas& k : cas)
  {
    Maitre m(Ref_cube);
    auto s = Esclave(Coordonnee(0.2, 0.1, 1.05));
    ElContact::Fct_nD_contact fct;
    ElContact el(m.face.get(), s.get(), fct);
    Fixe(s.get(), k.esclave_fixe);
    for (int r = 2; r <= el.Const_TabNoeud().Taille(); r++) Fixe(el.Const_TabNoeud()(r), k.maitre_fixe);
    el.Mise_a_jour_ddlelement_cas_solide_assemblage();
    EXPECT_EQ(el.Cas_solide(), k.cas_solide);
    ASSERT_EQ(el.TabNoeud_pour_assemblage().Taille(), k.nb_assembles);
    EXPECT_EQ(el.TableauDdlCont().NbNoeud(), k.nb_assembles);
    for (int r = 1; r <= k.nb_assembles; r++)
      EXPECT_EQ(el.TabNoeud_pour_assemblage()(r), el.Const_TabNoeud()(k.premier + r - 1));
  }
}

TEST(ElContact, FrontiereNulleArrete)
{
  Controle c("CONTACT_TYPE 2");
  auto s = Esclave(Coordonnee(0., 0., 1.));
  ElContact::Fct_nD_contact fct;
  const kvtest::ResultatArret r = kvtest::ExecuteJusquArret([&] { ElContact el(nullptr, s.get(), fct); });
  EXPECT_TRUE(r.arrete);
  EXPECT_NE(r.sortie.find("on cree un element de contact avec une frontiere nulle"), std::string::npos);
}

// A copy made after a change of boundary (as the manager keeps erased elements) comes back,
// once rolled back, on the boundary of t with the node table of t.
TEST(ElContact, CopieEtRetourApresChangementDeFrontiere)
{
  Controle c("CONTACT_TYPE 2");
  Maitre a(Ref_cube, 1), b(Ref_decale, 2);
  auto s = Esclave(Coordonnee(0.9, 0.1, 1.05));
  ElContact::Fct_nD_contact fct;
  ElContact el(a.face.get(), s.get(), fct);
  const Tableau<Noeud*> noeuds_t = el.Const_TabNoeud();
  el.Change_frontiere(*b.face);
  ASSERT_NE(el.Elfront(), el.Elfront_t());
  ASSERT_NE(el.Const_TabNoeud()(2), noeuds_t(2));

  auto verifie_sur_t = [&](const ElContact& x) {
    const Tableau<Noeud*>& tf = x.Elfront()->Eleme()->TabNoeud();
    ASSERT_EQ(x.Const_TabNoeud().Taille(), tf.Taille() + 1);
    for (int r = 1; r <= tf.Taille(); r++)
    {
      EXPECT_EQ(tf(r), noeuds_t(r + 1));
      EXPECT_EQ(x.Const_TabNoeud()(r + 1), noeuds_t(r + 1));
      EXPECT_EQ(x.TabNoeud_pour_assemblage()(r + 1), noeuds_t(r + 1));
    }
    EXPECT_EQ(x.Elfront(), x.Elfront_t());
    EXPECT_TRUE(x.Elfront()->MemeOrigine(*a.face));
  };
  ElContact copie(el);
  EXPECT_NE(copie.Elfront_t(), copie.Elfront());
  EXPECT_NE(copie.Elfront_t(), el.Elfront_t());
  copie.TversTdt();
  verifie_sur_t(copie);

  ElContact affecte;
  affecte = el;
  affecte = affecte;
  affecte.TversTdt();
  verifie_sur_t(affecte);

  // The original commits on the new boundary.
  el.TdtversT();
  EXPECT_EQ(el.Elfront(), el.Elfront_t());
  EXPECT_TRUE(el.Elfront()->MemeOrigine(*b.face));
  EXPECT_EQ(el.TabNoeud_t()(2), el.Const_TabNoeud()(2));
}

// A pass of another calculation given up (under combiner): after the roll back, the element
// takes back the contact point and the master face's projection of the state kept, the point
// it was made with while no commit gave it one at t (an element of the starting geometry),
// then those of the commit. The roll back alone leaves the projection where the try left it.
TEST(ElContact, RetourAuPointEtALaProjectionGardes)
{
  Controle c("CONTACT_TYPE 2");
  Maitre m(Ref_cube);
  auto s = Esclave(Coordonnee(0.2, 0.1, 1.));
  ElContact::Fct_nD_contact fct;
  ElContact el(m.face.get(), s.get(), fct);
  ASSERT_TRUE(el.Contact(true));
  el.Garde_etat_de_creation();
  const Coordonnee M_creation = el.Point_intersection();
  ElFrontiere& B = *el.Elfront()->Eleme();
  const Vecteur phi_creation = B.Phi();
  // the slave moved by a try, the point and the face's shares follow it
  auto essai = [&](const Coordonnee& M, const Vecteur& phi) {
    s->Change_coord2(Coordonnee(-0.4, 0.3, 0.98));
    Projette(el);
    ASSERT_NE(el.Point_intersection(), M);
    ASSERT_NE(B.Phi(), phi);
  };
  essai(M_creation, phi_creation);
  const Vecteur phi_essai = B.Phi();
  s->Change_coord2(Coordonnee(0.2, 0.1, 1.));
  el.TversTdt();
  EXPECT_EQ(el.Elfront()->Eleme()->Phi(), phi_essai);
  el.Retour_etat_garde();
  EXPECT_EQ(el.Point_intersection(), M_creation);
  EXPECT_EQ(el.Elfront()->Eleme()->Phi(), phi_creation);
  // committed elsewhere, then a try given up: back to the commit's
  s->Change_coord2(Coordonnee(0.5, -0.3, 0.99));
  Projette(el);
  el.TdtversT();
  const Coordonnee M_t = el.Point_intersection();
  const Vecteur phi_t = el.Elfront()->Eleme()->Phi();
  essai(M_t, phi_t);
  el.TversTdt();
  el.Retour_etat_garde();
  EXPECT_EQ(el.Point_intersection(), M_t);
  EXPECT_EQ(el.Elfront()->Eleme()->Phi(), phi_t);
  // a copy carries both
  essai(M_t, phi_t);
  ElContact copie(el);
  copie.TversTdt();
  copie.Retour_etat_garde();
  EXPECT_EQ(copie.Point_intersection(), M_t);
  EXPECT_EQ(copie.Elfront()->Eleme()->Phi(), phi_t);
}

TEST(ElContact, TypeDeContact4SelonLeCompteurDIterations)
{
  Controle c("CONTACT_TYPE 4");
  ParaGlob& para = *ParaGlob::param;
  if (para.GrandeurGlobal(compteur_iteration_algo_global) != nullptr)
    para.Suppression_grandeur_consultable(compteur_iteration_algo_global);
  const kvtest::ResultatArret r =
      kvtest::ExecuteJusquArret([] { ElContact::Recup_et_mise_a_jour_type_contact(); });
  EXPECT_TRUE(r.arrete);
  EXPECT_NE(r.sortie.find("n'est pas disponible, on ne peut pas continuer"), std::string::npos);

  TypeQuelconque q(GENERIQUE_UNE_GRANDEUR_GLOBALE, NU_DDL, Grandeur_scalaire_entier(0.));
  para.Ajout_grandeur_consultable(&q, compteur_iteration_algo_global);
  const int attendus[][2] = {{0, 4}, {1, 4}, {2, 41}, {7, 41}};
  for (const auto& k : attendus)
  {
    auto* v = dynamic_cast<Grandeur_scalaire_entier*>(
        para.Mise_a_jour_grandeur_consultable(compteur_iteration_algo_global)->Grandeur_pointee());
    *v->ConteneurEntier() = k[0];
    EXPECT_EQ(ElContact::Recup_et_mise_a_jour_type_contact(), k[1]) << "compteur " << k[0];
  }
  para.Suppression_grandeur_consultable(compteur_iteration_algo_global);
}

// The normal penalty factor of each variant, against its formula written from the master
// element's own measures.
TEST(ElContact, FacteursDePenalisation)
{
  struct Cas
  {
    int variante;
    double gap_t, gap;
    double attendu_sur_plein;  // expected factor / (M G P)
    double M;                  // expected multiplier
  };
  const double b = 0.01;
  const Cas cas[] = {
      {2, 0., -0.005, 1., 1.},                // full factor, G from the element
      {4, -0.3, -0.01, 1., 2.},               // 0.5 (1 + 0.3 / 0.1): M = 2
      {4, -0.3, 0.01, 0., 2.},                // zero at g = b
      {4, -0.3, 0., 0.25, 2.},                // quadratic: a quarter at g = 0
      {5, 0., -0.01, 1., 1.},                 {7, 0., 0.01, 0., 1.},
      {8, 0., 0., 0.25, 1.},                  // quarter factor at g = 0
      {8, 0., 0.01, 1., 1.},                  {8, 0., -0.02, 1., 1.},
  };
  for (const Cas& k : cas)
  {
    Controle c("CONTACT_TYPE 2\nTYPE_PENALISATION_PENETRATION " + std::to_string(k.variante) +
               "\nPENALISATION_PENETRATION 0.1\nPENETRATION_CONTACT_MAXI 0.1\nPENETRATION_BORNE_REGULARISATION " +
               std::to_string(b));
    Maitre m(Ref_cube);
    auto s = Esclave(Coordonnee(0.2, 0.1, 1.));
    ElContact::Fct_nD_contact fct;
    ElContact el(m.face.get(), s.get(), fct);
    const double V = m.e.el->Volume();
    const double S = el.Elfront()->Eleme()->SurfaceApprox();
    const double K = m.e.el->CompressibiliteMoyenne();
    ASSERT_NEAR(V, 8., 1e-12);
    ASSERT_NEAR(S, 4., 1e-12);
    ASSERT_NEAR(K, E_essai / (3. * (1. - 2. * nu_essai)), 1e-9 * K);
    const double G = S * S / V * K;  // 0.1 x 16 / 8 x 1000 = 200 for K = 1000
    el.Gap_t() = k.gap_t;
    double d = 0.;
    const double f = el.CalFactPenal(k.gap, d, 2);
    EXPECT_NEAR(f, k.attendu_sur_plein * k.M * G * 0.1, 1e-12 * G) << "variante " << k.variante << " g " << k.gap;
    EXPECT_DOUBLE_EQ(el.Mult_pene_tdt(), k.M) << "variante " << k.variante;
  }
  // Variants 0 and 1: the base value, nothing of the element read.
  for (int v : {0, 1})
  {
    Controle c("CONTACT_TYPE 2\nTYPE_PENALISATION_PENETRATION " + std::to_string(v) + "\nPENALISATION_PENETRATION 0.3");
    Maitre m(Ref_cube);
    auto s = Esclave(Coordonnee(0.2, 0.1, 1.));
    ElContact::Fct_nD_contact fct;
    ElContact el(m.face.get(), s.get(), fct);
    double d = 0.;
    EXPECT_DOUBLE_EQ(el.CalFactPenal(-0.1, d, 2), 0.3);
  }
}

TEST(ElContact, MoyenneGlissanteDeLaPenalisation)
{
  Controle c("CONTACT_TYPE 2");
  Maitre m(Ref_cube);
  auto s = Esclave(Coordonnee(0.2, 0.1, 1.));
  ElContact::Fct_nD_contact fct;
  ElContact el(m.face.get(), s.get(), fct);
  std::vector<double> entrees;
  double moyenne = 0.;
  for (int i = 1; i <= 25; i++)
  {
    double v = 1. + 0.37 * i * i;
    entrees.push_back(v);
    el.Moyenne_glissante_penalisation(moyenne, v);
    const size_t nb = std::min<size_t>(10, entrees.size());
    double somme = 0.;
    for (size_t k = entrees.size() - nb; k < entrees.size(); k++) somme += entrees[k];
    EXPECT_NEAR(moyenne, somme / nb, 1e-12 * somme) << "appel " << i;
  }
}

TEST(ElContact, PasDeTempsIdeal)
{
  struct Cas
  {
    double borne, gap, rapport;  // expected step / dt
  };
  const Cas cas[] = {{-0.01, -0.02, 0.5}, {0.01, -0.02, 0.}, {-0.01, -0.005, 0.}};
  for (const Cas& k : cas)
  {
    // The command file keeps the bound's absolute value: a negative bound comes from its
    // pilot function.
    Controle c("CONTACT_TYPE 2");
    Maitre m(Ref_cube);
    c.pa.Modif_temps(0., 1e-3);  // after every set of controls is built
    auto s = Esclave(Coordonnee(0.2, 0.1, 1.));
    Fonction_expression_litterale_nD borne("borne", Tableau<std::string>(), Tableau<Enum_GrandeurGlobale>(),
                                           Tableau<std::string>(), std::to_string(k.borne));
    ElContact::Fct_nD_contact fct;
    fct.fct_nD_penetration_borne_regularisation = &borne;
    ElContact el(m.face.get(), s.get(), fct);
    el.Gap_t() = k.gap;
    el.TversTdt();
    EXPECT_NEAR(el.Pas_de_temps_ideal(), k.rapport * 1e-3, 1e-18) << k.borne << " " << k.gap;
  }
}

// g = -0.001 with p = 1e6 and a force limit of 500: the intensity is held at -500 and the
// factor becomes 5e5; a positive gap gives nothing to assemble.
TEST(ElContact, LimiteDeForceEtGapPositif)
{
  struct Cas
  {
    double gap;
    double force_maxi;
    double I_attendu, p_attendu;
    bool limite;
  };
  const Cas cas[] = {{-0.001, 500., -500., 5e5, true}, {0.01, 1e30, 0.01 * 1e6, 1e6, false}};
  for (const Cas& k : cas)
  {
    struct RetourNiveau
    {
      ~RetourNiveau() { ElContact::Mise_a_jour_niveau_commentaire(); }
    } retour;  // after the controls below are gone
    Controle c("CONTACT_TYPE 2\nTYPE_PENALISATION_PENETRATION 1\nPENALISATION_PENETRATION 1e6\n"
               "FORCE_CONTACT_NOEUD_MAXI " +
               std::to_string(k.force_maxi) + "\nNIVEAU_COMMENTAIRE_CONTACT 5");
    ElContact::Mise_a_jour_niveau_commentaire();
    Maitre m(Ref_cube);
    auto s = Esclave(Coordonnee(0.2, 0.1, 1. + k.gap));
    ElContact::Fct_nD_contact fct;
    ElContact el(m.face.get(), s.get(), fct);
    Projette(el);
    Vecteur* R = nullptr;
    const std::string sortie = kvtest::CaptureCout([&] { R = el.SM_charge_contact(); });
    EXPECT_NEAR(el.Gaptdt(), k.gap, 1e-14);
    EXPECT_NEAR(el.F_N_MAX(), k.I_attendu, 1e-9 * std::abs(k.I_attendu));
    EXPECT_NEAR(el.Penalisation(), k.p_attendu, 1e-9 * k.p_attendu);
    EXPECT_EQ(sortie.find(" force normale en limite ") != std::string::npos, k.limite);
    if (k.gap > 0.)
    {
      EXPECT_EQ(R->Max_val_abs(), 0.);
      EXPECT_EQ(s->Valeur_tdt(R_X3), 0.);
      EXPECT_NEAR(el.Force_contact()(3), -k.I_attendu, 1e-9);
    }
    else
    {
      EXPECT_NEAR((*R)(3), 500., 1e-9);
      EXPECT_NEAR(s->Valeur_tdt(R_X3), 500., 1e-9);
    }
  }
}

// The tangent of the normal penalty against central differences.
TEST(ElContact, TangenteEgaleDifferencesCentrees)
{
  Controle c("CONTACT_TYPE 2\nTYPE_PENALISATION_PENETRATION 1\nPENALISATION_PENETRATION 1000");
  Maitre m(Ref_cube);
  // A warped master face, so that the normal varies with the master nodes.
  const double dz[4] = {0.03, -0.02, 0.05, 0.01};
  auto s = Esclave(Coordonnee(0.3, -0.2, 0.98));
  ElContact::Fct_nD_contact fct;
  ElContact el(m.face.get(), s.get(), fct);
  for (int r = 2; r <= 5; r++)
  {
    Noeud* n = el.Const_TabNoeud()(r);
    Coordonnee x = *n->Coord2();
    x(3) += dz[r - 2];
    x(1) += 0.5 * dz[r - 2];
    n->Change_coord2(x);
  }
  Projette(el);
  const ElContact::ResRaid rr = el.SM_K_charge_contact();
  ASSERT_NE(rr.raid, nullptr);
  ASSERT_LT(el.Gaptdt(), 0.);
  ASSERT_EQ(rr.raid->Nb_ligne(), 15);
  EXPECT_LT(EcartTangente(el), 1e-6);
}

// The first tangent of a step, before the contact point is followed: the master nodes
// carry the point of t by their motion since t (a predicted start of the step moves them),
// unless the slave has gone past the margin of the face's box about that point.
TEST(ElContact, TangenteDeDebutDePasSuitLeMaitre)
{
  struct Cas
  {
    double dz_maitre;  // motion of the master face since t, along its normal
    double glissement; // slave motion along the face since t
    double gap;        // gap the tangent takes
  };
  // the face's margin: 0.05 of its diagonal (sqrt 2), some 0.07
  const Cas cas[] = {{-0.002, 0., -0.008}, {0.003, 0., -0.013}, {0.003, 0.02, -0.013}, {0.003, 0.3, -0.01}};
  for (const Cas& k : cas)
  {
    Controle c("CONTACT_TYPE 2\nTYPE_PENALISATION_PENETRATION 1\nPENALISATION_PENETRATION 1000");
    Maitre m(Ref_cube);
    auto s = Esclave(Coordonnee(0.2, 0.1, 0.99));
    ElContact::Fct_nD_contact fct;
    ElContact el(m.face.get(), s.get(), fct);
    Projette(el);
    el.SM_K_charge_contact();
    ASSERT_NEAR(el.Gaptdt(), -0.01, 1e-14);
    el.TdtversT();
    for (int r = 2; r <= 5; r++)
    {
      Noeud* n = el.Const_TabNoeud()(r);
      Coordonnee x = *n->Coord2();
      x(3) += k.dz_maitre;
      n->Change_coord2(x);
    }
    s->Change_coord2(Coordonnee(0.2 + k.glissement, 0.1, 0.99));
    const ElContact::ResRaid rr = el.SM_K_charge_contact();
    ASSERT_NE(rr.raid, nullptr);
    // positions of order 1: the gap to their rounding
    EXPECT_NEAR(el.Gaptdt(), k.gap, 1e-14) << k.dz_maitre << " " << k.glissement;
    EXPECT_NEAR(el.F_N_MAX(), k.gap * el.Penalisation(), 1e-12 * el.Penalisation()) << k.glissement;
  }
}

// Unknowns X1..X3 of every node of the element in assembly case 1, node k of the table at
// global positions 3(k-1)+1..3k.
void Numerote(ElContact& el)
{
  for (int k = 1; k <= el.Const_TabNoeud().Taille(); k++)
  {
    Noeud* n = el.Const_TabNoeud()(k);
    n->InitNouveauCasAssemb(1);
    n->Enreg_ordre_variable_ddl_actives(1);
    n->ChangePosiAssemb(3 * (k - 1), 1);
  }
}

// Normal (0, 0.6, -0.8): X3 is eliminated, slave entries X3, X1, X2; with X3 fixed, X2.
TEST(ElContact, ConditionLineaireDeContactCinematique)
{
  struct Cas
  {
    bool x3_fixe;
    Enum_ddl ordre[3];
  };
  const Cas cas[] = {{false, {X3, X1, X2}}, {true, {X2, X3, X1}}};
  for (const Cas& k : cas)
  {
    Controle c("CONTACT_TYPE 1");
    const Coordonnee n(0., 0.6, -0.8);
    Maitre m(Ref_tourne, 1, n);
    ASSERT_TRUE(m.face);
    auto s = Esclave(n * 1.01 + Coordonnee(0.1, 0., 0.));
    ElContact::Fct_nD_contact fct;
    ElContact el(m.face.get(), s.get(), fct);
    Numerote(el);
    if (k.x3_fixe)
      s->Change_fixe(X3, true);
    Projette(el);
    const Condilineaire cl = el.ConditionLi(1);
    const Vecteur& phi = el.Elfront()->Eleme()->Phi();
    ASSERT_EQ(cl.Tab_Enum().Taille(), 15);
    for (int l = 1; l <= 3; l++)
    {
      const int kk = k.ordre[l - 1] - X1 + 1;
      EXPECT_EQ(cl.Tab_Enum()(l), k.ordre[l - 1]);
      EXPECT_EQ(cl.Pt_t()(l), kk);
      EXPECT_NEAR(cl.Val()(l), n(kk), 1e-12);
    }
    EXPECT_EQ(cl.Iddl(), k.ordre[0] - X1 + 1);
    EXPECT_EQ(cl.Beta(), 0.);
    EXPECT_TRUE(s->Ddl_fixe(k.ordre[0]));  // type 1 eliminates it
    for (int mm = 1; mm <= 4; mm++)
      for (int i = 1; i <= 3; i++)
      {
        const int l = 3 + 3 * (mm - 1) + i;
        EXPECT_EQ(cl.Pt_t()(l), 3 * mm + i);
        EXPECT_NEAR(cl.Val()(l), -n(i) * phi(mm), 1e-12);
      }
  }
}

TEST(ElContact, DecollementEtForceImposee)
{
  struct Cas
  {
    int type_decol;
    double gap;
    std::vector<double> intensites;  // force . N of the successive tests
    std::vector<bool> relache;
  };
  const Cas cas[] = {
      {0, 0., {-1., -1.}, {false, true}},
      {0, 0., {-1., 2., -1., -1.}, {false, false, false, true}},  // a pressing force resets
      {1, 0.005, {-1., -1., -1.}, {false, false, false}},         // gap within |b|
      {1, 0.02, {-1., -1.}, {false, true}},
  };
  for (const Cas& k : cas)
  {
    Controle c("CONTACT_TYPE 2\nNB_DECOLLEMENT_MAXI 2\nTYPE_DE_DECOLLEMENT " + std::to_string(k.type_decol) +
               "\nPENETRATION_BORNE_REGULARISATION 0.01");
    Maitre m(Ref_cube);
    auto s = Esclave(Coordonnee(0.2, 0.1, 1.));
    ElContact::Fct_nD_contact fct;
    ElContact el(m.face.get(), s.get(), fct);
    Projette(el);
    el.Gap_t() = k.gap;
    el.TversTdt();
    for (size_t i = 0; i < k.intensites.size(); i++)
    {
      const Coordonnee F(0.4, -0.3, k.intensites[i]);  // tangential part of norm 0.5
      el.Change_force(F);
      EXPECT_NEAR(el.F_N_MAX(), k.intensites[i], 1e-12);
      EXPECT_NEAR(el.F_T_MAX(), 0.5, 1e-12);
      EXPECT_EQ(el.Decol(), k.relache[i]) << "type " << k.type_decol << " essai " << i;
      EXPECT_NEAR(el.Normale_actuelle()(3), 1., 1e-12);
    }
  }
}

// Linear conditions without glue: the force read from a residual is its part along the
// normal of the face, tilted here, and its tangential part is nothing but roundings of the
// force, from the slightest to the largest force.
TEST(ElContact, ForceDesConditionsSansPartTangentielle)
{
  Controle c("CONTACT_TYPE 1");
  const Coordonnee n(0., 0.6, -0.8);
  Maitre m(Ref_tourne, 1, n);
  ASSERT_TRUE(m.face);
  auto s = Esclave(n * 1.01 + Coordonnee(0.1, 0., 0.));
  ElContact::Fct_nD_contact fct;
  ElContact el(m.face.get(), s.get(), fct);
  Projette(el);
  const bool libre[3] = {true, true, true};
  for (const double f : {1e-6, 0.3, 7.489767158790265, 4.74128, 3.1378, 1e5})
    for (const Coordonnee& t : {Coordonnee(0., 0., 0.), Coordonnee(0.25, 0.8, 0.6)})  // t . n = 0
    {
      SCOPED_TRACE(f);
      Coordonnee R = n * f;
      R += t * f;
      el.Force_par_conditions(R, libre);
      EXPECT_NEAR(el.F_N_MAX(), f, 1e-14 * f);
      EXPECT_LE(el.F_T_MAX(), 1e-14 * f);
    }
}

// Kind of path by what moved: the slave node (1), the master nodes in sum (2), a single
// master node when the sum vanishes (4), nothing (0, the face's normal), glued (5).
TEST(ElContact, TypesDeTrajectoire)
{
  struct Cas
  {
    const char* nom;
    Coordonnee dep_esclave;
    double dep_maitre[4];  // X3 displacement of the face's nodes
    bool collant;
    int type;
    Coordonnee direction;  // expected, up to its norm
  };
  const Cas cas[] = {
      {"esclave", Coordonnee(0., 0.01, -0.02), {0., 0., 0., 0.}, false, 1, Coordonnee(0., 0.01, -0.02)},
      {"somme", Coordonnee(0., 0., 0.), {0.01, 0., 0.02, 0.}, false, 2, Coordonnee(0., 0., 0.03)},
      {"un noeud", Coordonnee(0., 0., 0.), {0.01, -0.01, 0., 0.}, false, 4, Coordonnee(0., 0., 0.01)},
      {"rien", Coordonnee(0., 0., 0.), {0., 0., 0., 0.}, false, 0, Coordonnee(0., 0., 1.)},
      {"colle", Coordonnee(0., 0.01, -0.02), {0., 0., 0., 0.}, true, 5, Coordonnee(0., 0., 1.)},
  };
  for (const Cas& k : cas)
  {
    Controle c("CONTACT_TYPE 2");
    Maitre m(Ref_cube);
    const Coordonnee Xt(0.2, 0.1, 1.05);
    auto s = Esclave(Xt);
    Coordonnee Xtdt = Xt;
    Xtdt += k.dep_esclave;
    s->Change_coord2(Xtdt);
    ElContact::Fct_nD_contact fct;
    ElContact el(m.face.get(), s.get(), fct, nullptr, k.collant ? 1 : 0);
    for (int r = 2; r <= 5; r++)
    {
      Noeud* n = el.Const_TabNoeud()(r);
      Coordonnee x = *n->Coord2();
      x(3) += k.dep_maitre[r - 2];
      n->Change_coord2(x);
    }
    int type = -1;
    Coordonnee V = el.Trajectoire(type);
    EXPECT_EQ(type, k.type) << k.nom;
    ASSERT_EQ(V.Dimension(), 3) << k.nom;
    Coordonnee attendu = k.direction;
    const double nv = V.Norme(), na = attendu.Norme();
    for (int i = 1; i <= 3; i++) EXPECT_NEAR(V(i) / nv, attendu(i) / na, 1e-9) << k.nom << " " << i;
  }
}

// A slave node crossing the face during the increment is in contact at the crossing point;
// one whose crossing point lies beyond the distance allowed, or beside the face, is not.
TEST(ElContact, DetectionDuContact)
{
  struct Cas
  {
    Coordonnee Xt, Xtdt;
    double distance_maxi;
    bool contact;
  };
  const Cas cas[] = {
      {Coordonnee(0.2, 0.1, 1.05), Coordonnee(0.3, 0.1, 0.95), 1e10, true},
      {Coordonnee(0.2, 0.1, 1.05), Coordonnee(0.3, 0.1, 0.95), 0.01, false},
      {Coordonnee(1.5, 0.1, 1.05), Coordonnee(1.6, 0.1, 0.95), 1e10, false},  // beside the face
  };
  for (const Cas& k : cas)
  {
    Controle c("CONTACT_TYPE 2\nDISTANCE_MAXI_AU_PT_PROJETE " + std::to_string(k.distance_maxi));
    Maitre m(Ref_cube);
    auto s = Esclave(k.Xt);
    s->Change_coord2(k.Xtdt);
    ElContact::Fct_nD_contact fct;
    ElContact el(m.face.get(), s.get(), fct, nullptr, 0);
    const Coordonnee avant = el.Point_intersection();
    const bool resu = el.Contact(true);
    EXPECT_EQ(resu, k.contact) << k.Xtdt << " " << k.distance_maxi;
    if (resu)
    {
      // The crossing point of the path with the plane z = 1.
      const double t = (k.Xt(3) - 1.) / (k.Xt(3) - k.Xtdt(3));
      for (int i = 1; i <= 3; i++)
        EXPECT_NEAR(el.Point_intersection()(i), k.Xt(i) + t * (k.Xtdt(i) - k.Xt(i)), 1e-9);
      EXPECT_EQ(el.Phi_theta_0().Taille(), 4);
      EXPECT_NE(el.Elfront_initiale(), nullptr);
    }
    else
      EXPECT_EQ(el.Point_intersection(), avant);
  }
}

// The side tolerance of the search follows the size of the face: a slave node that ends
// its path 1e-4 of the model's size above the face is in contact, one 1e-3 above is not,
// whatever the unit of length; a tolerance given by the user is kept as an absolute one.
Coordonnee Ref_milli(const Coordonnee& p) { return 1e-3 * p; }
Coordonnee Ref_kilo(const Coordonnee& p) { return 1e3 * p; }

TEST(ElContact, ToleranceDeCoteALEchelleDuModele)
{
  struct Cas
  {
    double echelle;
    Coordonnee (*initial)(const Coordonnee&);
    double au_dessus;  // height of the end of the path above the face, over the scale
    const char* precision;
    bool contact;
  };
  const Cas cas[] = {
      {1., Ref_cube, 1e-4, "", true},           {1., Ref_cube, 1e-3, "", false},
      {1e-3, Ref_milli, 1e-4, "", true},        {1e-3, Ref_milli, 1e-3, "", false},
      {1e3, Ref_kilo, 1e-4, "", true},          {1e3, Ref_kilo, 1e-3, "", false},
      {1e-3, Ref_milli, 1e-3, "0.01", true},    {1e3, Ref_kilo, 1e-4, "0.01", false},
  };
  for (const Cas& k : cas)
  {
    std::string lignes = "CONTACT_TYPE 2";
    if (*k.precision != '\0')
      lignes += std::string("\nPRECISION_PT_SUR_FRONTIERE ") + k.precision;
    Controle c(lignes);
    Maitre m(k.initial, 1, Coordonnee(0., 0., 1. / k.echelle));
    ASSERT_TRUE(m.face) << k.echelle;
    auto s = Esclave(k.echelle * Coordonnee(0.2, 0.1, 1.5));
    s->Change_coord2(k.echelle * Coordonnee(0.3, 0.1, 1. + k.au_dessus));
    ElContact::Fct_nD_contact fct;
    ElContact el(m.face.get(), s.get(), fct, nullptr, 0);
    EXPECT_EQ(el.Contact(true), k.contact) << k.echelle << " " << k.au_dessus << " " << k.precision;
  }
}

// The largest penetration and tangential displacement of the multipliers (variants 4 and 8)
// follow the size of the face by default, 0.1 times its largest diagonal: a penetration at
// t of three times that doubles the multiplier whatever the unit of length; values given by
// the user are kept as absolute lengths.
TEST(ElContact, LongueursMaxiALEchelleDuModele)
{
  struct Cas
  {
    double echelle;
    Coordonnee (*initial)(const Coordonnee&);
    const char* lignes;  // the maxima given, none for the defaults
    double p_max, d_max;  // as given, 0 for the default
  };
  const Cas cas[] = {
      {1., Ref_cube, "", 0., 0.},
      {1e-3, Ref_milli, "", 0., 0.},
      {1e3, Ref_kilo, "", 0., 0.},
      {1e3, Ref_kilo, "\nPENETRATION_CONTACT_MAXI 0.1\nTANGENTIELLE_CONTACT_MAXI 0.2", 0.1, 0.2},
      {1e-3, Ref_milli, "\nPENETRATION_CONTACT_MAXI 0.1\nTANGENTIELLE_CONTACT_MAXI 0.2", 0.1, 0.2},
  };
  for (const Cas& k : cas)
  {
    SCOPED_TRACE(std::to_string(k.echelle) + k.lignes);
    Controle c(std::string("CONTACT_TYPE 2\nTYPE_PENALISATION_PENETRATION 4\nTYPE_PENALISATION_TANGENTIELLE 4") +
               k.lignes);
    Maitre m(k.initial, 1, Coordonnee(0., 0., 1. / k.echelle));
    ASSERT_TRUE(m.face);
    auto s = Esclave(k.echelle * Coordonnee(0.2, 0.1, 1.));
    ElContact::Fct_nD_contact fct;
    ElContact el(m.face.get(), s.get(), fct);
    const double D = el.Elfront()->Eleme()->MaxDiagonale_tdt();
    ASSERT_NEAR(D, k.echelle * 2. * std::sqrt(2.), 1e-9 * D);
    const double p_max = k.p_max > 0. ? k.p_max : 0.1 * D;
    const double d_max = k.d_max > 0. ? k.d_max : 0.1 * D;
    // three times the relative default at t
    el.Gap_t() = -0.3 * D;
    el.Dep_T_t() = 0.3 * D;
    double d = 0.;
    el.CalFactPenal(-0.01 * D, d, 2);
    el.CalFactPenalTangentiel(0.01 * D, d);
    EXPECT_NEAR(el.Mult_pene_tdt(), 0.5 * (1. + std::max(1., 0.3 * D / p_max)), 1e-12 * (1. + D / p_max));
    EXPECT_NEAR(el.Mult_tang_tdt(), 0.5 * (1. + std::max(1., 0.3 * D / d_max)), 1e-12 * (1. + D / d_max));
    if (k.p_max == 0.)
    {
      EXPECT_NEAR(el.Mult_pene_tdt(), 2., 1e-12);
      EXPECT_NEAR(el.Mult_tang_tdt(), 2., 1e-12);
    }
  }
}

// A penalty element whose gap is open exerts nothing: its force is kept unapplied, the force
// it exerts is zero, and its release follows its gap (beyond TYPE_DE_DECOLLEMENT times the
// bound when that is set); a pressed element exerts its force and is not released.
TEST(ElContact, UnElementSepareNExerceRien)
{
  struct Cas
  {
    double gap;
    int type_decol;
    bool exerce, relache;
  };
  const Cas cas[] = {
      {-0.01, 0, true, false},
      {0.01, 0, false, true},
      {0.01, 1, false, false},  // within the bound 0.05
      {0.1, 1, false, true},
  };
  for (const Cas& k : cas)
  {
    Controle c("CONTACT_TYPE 2\nTYPE_PENALISATION_PENETRATION 1\nPENALISATION_PENETRATION 1000"
               "\nPENETRATION_BORNE_REGULARISATION 0.05\nTYPE_DE_DECOLLEMENT " +
               std::to_string(k.type_decol));
    Maitre m(Ref_cube);
    auto s = Esclave(Coordonnee(0.2, 0.1, 1. + k.gap));
    ElContact::Fct_nD_contact fct;
    ElContact el(m.face.get(), s.get(), fct);
    Projette(el);
    el.SM_charge_contact();
    EXPECT_NEAR(el.Force_contact()(3), -1000. * k.gap, 1e-9) << k.gap;
    EXPECT_EQ(el.Force_appliquee(), k.exerce) << k.gap;
    EXPECT_NEAR(el.Force_exercee()(3), k.exerce ? -1000. * k.gap : 0., 1e-9) << k.gap;
    EXPECT_EQ(el.Decol(), k.relache) << k.gap << " " << k.type_decol;
  }
}

// A glued element is held whatever the sign of its gap: pulled off the face it is pulled
// back by the penalty force, and moved along the face it is held by the tangential one.
TEST(ElContact, UnElementCollePulleEtCisailleEstRetenu)
{
  struct Cas
  {
    double gap, glissement;
  };
  const Cas cas[] = {{0.01, 0.}, {-0.01, 0.}, {0.01, 0.002}};
  for (const Cas& k : cas)
  {
    SCOPED_TRACE("gap " + std::to_string(k.gap) + " glissement " + std::to_string(k.glissement));
    Controle c("CONTACT_TYPE 2\nTYPE_PENALISATION_PENETRATION 1\nPENALISATION_PENETRATION 1000"
               "\nTYPE_PENALISATION_TANGENTIELLE 1\nPENALISATION_TANGENTIELLE 500");
    Maitre m(Ref_cube);
    auto s = Esclave(Coordonnee(0.2, 0.1, 1.));
    ElContact::Fct_nD_contact fct;
    ElContact el(m.face.get(), s.get(), fct, nullptr, 1);
    ASSERT_TRUE(el.Contact(true));
    s->Change_coord2(Coordonnee(0.2 + k.glissement, 0.1, 1. + k.gap));
    Projette(el);
    el.SM_charge_contact();
    EXPECT_TRUE(el.Force_appliquee());
    EXPECT_NEAR(el.Force_exercee()(3), -1000. * k.gap, 1e-9);
    EXPECT_NEAR(el.Force_exercee()(1), -500. * k.glissement, 1e-9);
    EXPECT_NEAR(el.Force_exercee()(2), 0., 1e-9);
  }
}

// A glued node is tied along each axis: the tie k eliminates the slave's position k
// (coefficient 1) against the master nodes' positions k weighted by -phi.
TEST(ElContact, ConditionsLineairesDUnNoeudColle)
{
  for (int k = 1; k <= 3; k++)
  {
    SCOPED_TRACE(k);
    Controle c("CONTACT_TYPE 1");
    const Coordonnee n(0., 0.6, -0.8);
    Maitre m(Ref_tourne, 1, n);
    ASSERT_TRUE(m.face);
    auto s = Esclave(n * 1.01 + Coordonnee(0.1, 0., 0.));
    ElContact::Fct_nD_contact fct;
    ElContact el(m.face.get(), s.get(), fct, nullptr, 1);
    Numerote(el);
    Projette(el);
    const Condilineaire cl = el.ConditionLi(1, k);
    const Vecteur& phi = el.Elfront()->Eleme()->Phi();
    ASSERT_EQ(cl.Tab_Enum().Taille(), 15);
    EXPECT_EQ(cl.Tab_Enum()(1), static_cast<Enum_ddl>(X1 + k - 1));
    EXPECT_EQ(cl.Iddl(), k);
    EXPECT_TRUE(s->Ddl_fixe(static_cast<Enum_ddl>(X1 + k - 1)));
    for (int l = 1; l <= 3; l++) EXPECT_EQ(cl.Val()(l), l == 1 ? 1. : 0.);
    for (int mm = 1; mm <= 4; mm++)
      for (int i = 1; i <= 3; i++)
        EXPECT_NEAR(cl.Val()(3 + 3 * (mm - 1) + i), i == k ? -phi(mm) : 0., 1e-12);
  }
}

// Regularised variants 4 and 8: with the default unbounded regularisation an open gap exerts
// nothing and the element is released; with a bound, the attracting zone stops at the bound
// (within it the pull is applied, and TYPE_DE_DECOLLEMENT 0 releases a pulling element).
TEST(ElContact, VariantesRegulariseesRelachentUnGapOuvert)
{
  struct Cas
  {
    int variante;
    const char* borne;  // "" for the default
    double gap;
    bool exerce, relache;
  };
  const Cas cas[] = {
      {4, "", 0.01, false, true},      {8, "", 0.01, false, true},     {4, "", -0.01, true, false},
      {8, "", -0.01, true, false},     {8, "0.05", 0.01, true, true},  {8, "0.05", 0.1, false, true},
      {4, "0.05", 0.01, true, true},   {4, "0.05", 0.1, false, true},
  };
  for (const Cas& k : cas)
  {
    SCOPED_TRACE(std::to_string(k.variante) + " borne '" + k.borne + "' gap " + std::to_string(k.gap));
    std::string lignes = "CONTACT_TYPE 2\nTYPE_PENALISATION_PENETRATION " + std::to_string(k.variante) +
                         "\nPENALISATION_PENETRATION 0.1";
    if (*k.borne != '\0')
      lignes += std::string("\nPENETRATION_BORNE_REGULARISATION ") + k.borne;
    Controle c(lignes);
    Maitre m(Ref_cube);
    auto s = Esclave(Coordonnee(0.2, 0.1, 1. + k.gap));
    ElContact::Fct_nD_contact fct;
    ElContact el(m.face.get(), s.get(), fct);
    Projette(el);
    el.SM_charge_contact();
    EXPECT_EQ(el.Force_appliquee(), k.exerce);
    const double f = el.Force_contact()(3);
    // penetration pushes the node out, an applied open gap pulls it in
    EXPECT_EQ(f > 0., k.gap < 0.);
    EXPECT_DOUBLE_EQ(el.Force_exercee()(3), k.exerce ? f : 0.);
    EXPECT_EQ(el.Decol(), k.relache);
  }
}

// Following on the face: the point stays on it (1); kinematic contact moves the free
// coordinates of the slave node onto the contact point, a fixed one keeps its value.
TEST(ElContact, SuiviSurLaFrontiere)
{
  struct Cas
  {
    int type;
    bool x3_fixe;
    double z_attendu;
  };
  const Cas cas[] = {{2, false, 0.97}, {1, false, 1.}, {1, true, 0.97}};
  for (const Cas& k : cas)
  {
    Controle c("CONTACT_TYPE " + std::to_string(k.type));
    Maitre m(Ref_cube);
    auto s = Esclave(Coordonnee(0.2, 0.1, 0.97));
    ElContact::Fct_nD_contact fct;
    ElContact el(m.face.get(), s.get(), fct, m.face.get(), 0);
    Projette(el);
    el.TdtversT();
    if (k.x3_fixe)
      s->Change_fixe(X3, true);
    EXPECT_EQ(el.Actualisation(), 1);
    EXPECT_NEAR(el.Point_intersection()(3), 1., 1e-9);
    EXPECT_NEAR((*s->Coord2())(3), k.z_attendu, 1e-9) << k.type << " " << k.x3_fixe;
    EXPECT_NEAR((*s->Coord2())(1), 0.2, 1e-9);
  }
}

// Coulomb friction on the master element, first increment of a contact (no contact point
// at t: the node is taken as not sliding yet): a tangential trial force below mu N sticks,
// one above it slides with the intensity mu N.
TEST(ElContact, FrottementDeCoulombSansPointAT)
{
  struct Cas
  {
    double glissement;
    bool colle;
  };
  const double mu = 0.3, p = 1000., pT = 1e4, g = -0.01;
  const Cas cas[] = {{1e-4, true}, {1e-3, false}};
  for (const Cas& k : cas)
  {
    Controle c("CONTACT_TYPE 2\nTYPE_PENALISATION_PENETRATION 1\nPENALISATION_PENETRATION " + std::to_string(p) +
               "\nTYPE_PENALISATION_TANGENTIELLE 1\nPENALISATION_TANGENTIELLE " + std::to_string(pT));
    FichierCourbes f("mu_statique= " + std::to_string(mu) + "\n fin_loi_frottement_coulomb_\nsuite\n");
    LesCourbes1D courbes;
    LesFonctions_nD fonctions{&courbes};
    CompFrotCoulomb coulomb;  // outlives the element
    coulomb.LectureDonneesParticulieres(f.lecteur.get(), courbes, fonctions);
    Maitre m(Ref_cube);
    m.e.el->DefLoi(&coulomb);
    auto s = Esclave(Coordonnee(0.2, 0.1, 1.05));
    s->Change_coord2(Coordonnee(0.2, 0.1, 1. + g));
    ElContact::Fct_nD_contact fct;
    ElContact el(m.face.get(), s.get(), fct);
    ASSERT_TRUE(el.Contact(true));
    ASSERT_EQ(el.Mt_().Dimension(), 0);
    s->Change_coord2(Coordonnee(0.2 + k.glissement, 0.1, 1. + g));
    Projette(el);
    el.SM_charge_contact();
    const double FN = -g * p;
    const double essai = pT * k.glissement;
    const double FT = k.colle ? essai : mu * FN;
    EXPECT_NEAR(el.F_N_MAX(), g * p, 1e-9);
    EXPECT_NEAR(el.F_T_MAX(), FT, 1e-9 * FN);
    EXPECT_NEAR(el.Force_contact()(1), -FT, 1e-9 * FN);
    EXPECT_NEAR(el.Force_contact()(2), 0., 1e-9 * FN);
    EXPECT_NEAR(el.Force_contact()(3), FN, 1e-9 * FN);
    EXPECT_NEAR(el.Dep_tangentiel()(1), k.glissement, 1e-12);
  }
}

// Tangent of the contact with Coulomb friction against central differences, the node
// sticking (trial force below mu N) and sliding (velocity from the contact point of t).
TEST(ElContact, TangenteAvecFrottementEgaleDifferencesCentrees)
{
  struct Cas
  {
    double glissement;
    bool colle;
  };
  const Cas cas[] = {{1e-4, true}, {1e-3, false}};
  for (const Cas& k : cas)
  {
    Controle c("CONTACT_TYPE 2\nTYPE_PENALISATION_PENETRATION 1\nPENALISATION_PENETRATION 1000"
               "\nTYPE_PENALISATION_TANGENTIELLE 1\nPENALISATION_TANGENTIELLE 10000"
               "\npara_syteme_lineaire\nSYMETRIE_MATRICE 0");
    FichierCourbes f("mu_statique= 0.3\n fin_loi_frottement_coulomb_\nsuite\n");
    LesCourbes1D courbes;
    LesFonctions_nD fonctions{&courbes};
    CompFrotCoulomb coulomb;  // outlives the element
    coulomb.LectureDonneesParticulieres(f.lecteur.get(), courbes, fonctions);
    Maitre m(Ref_cube);
    m.e.el->DefLoi(&coulomb);
    c.pa.Modif_temps(0., 1.);
    auto s = Esclave(Coordonnee(0.2, 0.1, 1.05));
    s->Change_coord2(Coordonnee(0.2, 0.1, 0.99));
    ElContact::Fct_nD_contact fct;
    ElContact el(m.face.get(), s.get(), fct);
    ASSERT_TRUE(el.Contact(true));
    el.TdtversT();
    const double dz[4] = {0.03, -0.02, 0.05, 0.01};
    for (int r = 2; r <= 5; r++)
    {
      Noeud* n = el.Const_TabNoeud()(r);
      Coordonnee x = *n->Coord2();
      x(3) += dz[r - 2];
      n->Change_coord2(x);
    }
    s->Change_coord2(Coordonnee(0.2 + k.glissement, 0.1 + 0.5 * k.glissement, 0.99));
    Projette(el);
    el.SM_charge_contact();
    const double FN = std::abs(el.F_N_MAX());
    ASSERT_GT(FN, 0.);
    // Sticking keeps the trial force; sliding gives mu N.
    EXPECT_EQ(el.F_T_MAX() < 0.3 * FN * (1. - 1e-9), k.colle) << k.glissement;
    EXPECT_LT(EcartTangente(el), 1e-6) << k.glissement;
  }
}

// Variant 3: each deeper penetration than at t raises the counter; the factor is
// base x 1.2^(2 counter); a shrinking penetration never lowers it below 1.
TEST(ElContact, PenalisationVariante3)
{
  Controle c("CONTACT_TYPE 2\nTYPE_PENALISATION_PENETRATION 3\nPENALISATION_PENETRATION 0.1");
  Maitre m(Ref_cube);
  auto s = Esclave(Coordonnee(0.2, 0.1, 1.));
  ElContact::Fct_nD_contact fct;
  ElContact el(m.face.get(), s.get(), fct);
  struct Pas
  {
    double gap_t, gap;
    int compteur;
  };
  const Pas pas[] = {{0., -0.01, 1}, {0., -0.02, 2}, {0., -0.03, 3}, {-0.05, -0.04, 2}, {-0.05, -0.04, 1}, {-0.05, -0.04, 1}};
  for (const Pas& k : pas)
  {
    el.Gap_t() = k.gap_t;
    double d = 0.;
    const double f = el.CalFactPenal(k.gap, d, 2);
    EXPECT_EQ(el.Nb_pene(), k.compteur);
    EXPECT_NEAR(f, 0.1 * std::pow(1.2, 2. * k.compteur), 1e-14);
  }
}

// Turned about X2 so that the face xi3 = +1 has the normal (0.6, 0, 0.8).
Coordonnee Ref_incline(const Coordonnee& p) { return Coordonnee(0.8 * p(1) + 0.6 * p(3), p(2), -0.6 * p(1) + 0.8 * p(3)); }

// A pilot function of the contact force reads the force the element exerts: a separated
// penalty element keeps its force unapplied and gives zero, a pressed one its force.
TEST(ElContact, FonctionPiloteeLitLaForceExercee)
{
  struct Cas
  {
    const char* variable;
    double gap;
  };
  const Cas cas[] = {{"reaction_normale", -0.01}, {"reaction_normale", 0.01}, {"FORCE_CONTACT", -0.01},
                     {"FORCE_CONTACT", 0.01}};
  const double P = 1000.;
  const Coordonnee n(0.6, 0., 0.8);
  for (const Cas& k : cas)
  {
    Controle c("CONTACT_TYPE 2\nTYPE_PENALISATION_PENETRATION 1\nPENALISATION_PENETRATION 1");
    Maitre m(Ref_incline, 1, n);
    ASSERT_TRUE(m.face);
    Fonction_expression_litterale_nD f("penalisation", Tableau<std::string>(1, k.variable),
                                       Tableau<Enum_GrandeurGlobale>(), Tableau<std::string>(),
                                       std::to_string(P) + " + abs(" + k.variable + ")");
    ElContact::Fct_nD_contact fct;
    fct.fct_nD_penalisationPenetration = &f;
    fct.Init_conteneur_statique();  // as the manager does; f may sit where the last case's was
    auto s = Esclave(Ref_incline(Coordonnee(0.2, 0.1, 1.)) + k.gap * n);
    ElContact el(m.face.get(), s.get(), fct);
    Projette(el);
    el.SM_charge_contact();  // no force yet: the factor is P
    ASSERT_NEAR(el.Penalisation(), P, 1e-9 * P);
    ASSERT_NEAR(el.Force_contact() * n, -k.gap * P, 1e-9 * P) << k.gap;  // stored, applied or not
    const Coordonnee& F = el.Force_exercee();
    const double lu = std::string(k.variable) == "FORCE_CONTACT" ? F(1) : F * el.Normale_actuelle();
    EXPECT_EQ(lu == 0., k.gap > 0.) << k.variable << " " << k.gap;
    double d = 0.;
    EXPECT_NEAR(el.CalFactPenal(k.gap, d, 2), P + std::abs(lu), 1e-9 * P) << k.variable << " " << k.gap;
  }
}

}  // namespace

// Distance from P to the line through A of direction V.
double Hors_du_chemin(const Coordonnee& P, const Coordonnee& A, const Coordonnee& V)
{
  const Coordonnee AP = P - A;
  const Coordonnee H = AP - ((AP * V) / (V * V)) * V;
  return H.Norme();
}

// Height of the face of Ref_bombe above (x, y).
double Cote_bombe(const Coordonnee& P) { return 1. + bombe * (2. - P(1) * P(1) - P(2) * P(2)); }

// The path of a slave node met on its face: the search reports whether it reached the path.
// Reached, the point is on the face (exactly: the quadratic face holds the bulge) and on the
// path within the accuracy of a point on a face, and the node is in contact there; on the
// bulge of a curved face, past the box of its nodes, the search goes on along the face, and
// the face's box, widened by its bulge, holds the point: the node is taken there. Not
// reached (its iterations spent, or gone off the face and its box along a path nearly
// parallel to it), the point is on no face: no contact, the contact point untouched.
TEST(ElContact, IntersectionDitSiElleAtteintLeChemin)
{
  struct Cas
  {
    const char* nom;
    bool courbe;  // the 20-node hexahedron of Ref_bombe, else the 8-node cube
    Coordonnee Xt, Xtdt;
    int nb_boucle;
    bool atteint;
    bool dans_la_boite;  // the point within the face's box, widened by its bulge (checked by the detection)
  };
  const Cas cas[] = {
      {"face plane", false, Coordonnee(0.2, 0.1, 1.05), Coordonnee(0.3, 0.1, 0.95), 10, true, true},
      {"face bombee, dans sa boite", true, Coordonnee(0.8, 0.6, 2.5), Coordonnee(0.9, 0.6, 1.2), 10, true, true},
      {"face bombee, au-dela de ses noeuds", true, Coordonnee(0.5, 0.2, 2.5), Coordonnee(0.7, 0.2, 1.0), 10, true,
       true},
      {"iterations epuisees", true, Coordonnee(0.8, 0.6, 2.5), Coordonnee(0.9, 0.6, 1.2), 1, false, true},
      {"hors de la face et de sa boite", true, Coordonnee(-10., 0.2, 2.5), Coordonnee(0.9, 0.2, 1.4), 10, false,
       false},
  };
  for (const Cas& k : cas)
  {
    Controle c("CONTACT_TYPE 2\nNB_BOUCLE_NEWTON_SUR_POSITION_FRONTIERE " + std::to_string(k.nb_boucle));
    Maitre m(k.courbe ? Ref_bombe : Ref_cube, 1, Coordonnee(0., 0., 1.), k.courbe ? 4 : 0);
    ASSERT_TRUE(m.face) << k.nom;
    auto s = Esclave(k.Xt);
    s->Change_coord2(k.Xtdt);
    const Coordonnee V = k.Xtdt - k.Xt;
    const double eps = c.pa.Precision_pt_sur_front(m.face->Eleme()->MaxDiagonale_tdt());
    ElContact::Fct_nD_contact fct;
    ElContact el(m.face.get(), s.get(), fct, nullptr, 0);
    const Coordonnee M = el.Intersection(V, true);
    ASSERT_EQ(M.Dimension(), 3) << k.nom;
    EXPECT_EQ(el.Intersection_convergee(), k.atteint) << k.nom;
    if (k.atteint)
    {
      EXPECT_LT(Hors_du_chemin(M, k.Xt, V), eps) << k.nom;
      EXPECT_NEAR(M(3), k.courbe ? Cote_bombe(M) : 1., 1e-12 * 3.) << k.nom;
      EXPECT_EQ(el.Elfront()->In_boite_emcombrement_front(M), k.dans_la_boite) << k.nom;
    }
    ElContact det(m.face.get(), s.get(), fct, nullptr, 0);
    const Coordonnee avant = det.Point_intersection();
    const bool touche = det.Contact(true);
    EXPECT_EQ(touche, k.atteint && k.dans_la_boite) << k.nom;
    if (touche)
      EXPECT_LT(Hors_du_chemin(det.Point_intersection(), k.Xt, V), eps) << k.nom;
    else
      EXPECT_EQ(det.Point_intersection(), avant) << k.nom;
  }
}

// The bulge of a face: the distance of its mid-side nodes from the plane of its corners,
// zero on a flat or linear face; the face's box reaches that far past its nodes, so that it
// holds the bulged face's centre (1 + 2 bombe, its nodes reaching 1 + bombe).
TEST(ElContact, BombementDUneFaceEtSaBoite)
{
  struct Cas
  {
    const char* nom;
    Coordonnee (*initial)(const Coordonnee&);
    int genre;
    double bombement;
  };
  const Cas cas[] = {{"cube lineaire", Ref_cube, 0, 0.}, {"cube quadratique plan", Ref_cube, 4, 0.},
                     {"face bombee", Ref_bombe, 4, bombe}};
  for (const Cas& k : cas)
  {
    Controle c("CONTACT_TYPE 2");
    Maitre m(k.initial, 1, Coordonnee(0., 0., 1.), k.genre);
    ASSERT_TRUE(m.face) << k.nom;
    for (Enum_dure t : {TEMPS_0, TEMPS_t, TEMPS_tdt})
      EXPECT_NEAR(m.face->Eleme()->Bombement(t), k.bombement, 1e-12) << k.nom;
    m.face->Boite_encombrement_frontiere(TEMPS_tdt, 0.);
    EXPECT_EQ(m.face->In_boite_emcombrement_front(Coordonnee(0., 0., 1. + 2. * k.bombement)), true) << k.nom;
    // above the centre by more than the box's margins (a twentieth of its height, at most
    // 0.1 here), out of it
    EXPECT_EQ(m.face->In_boite_emcombrement_front(Coordonnee(0., 0., 1.2 + 2. * k.bombement)), false) << k.nom;
  }
}

// Following a slave node onto the bulge of a curved face, past the box of its nodes (within
// the face's box, widened by the bulge): the
// contact point is where the normal of the point of t through the node meets the face, on
// the face and on that line within the accuracy of a point on a face, for the kinematic
// conditions and the penalty; the kinematic conditions put the node there.
TEST(ElContact, SuiviSurLeBombementDUneFace)
{
  for (int type : {1, 2})
    for (double x : {0.3, 0.7})
    {
      Controle c("CONTACT_TYPE " + std::to_string(type));
      Maitre m(Ref_bombe, 1, Coordonnee(0., 0., 1.), 4);
      ASSERT_TRUE(m.face);
      auto s = Esclave(Coordonnee(0.85, 0.6, 2.5));
      s->Change_coord2(Coordonnee(0.9, 0.6, 1.2));
      ElContact::Fct_nD_contact fct;
      ElContact el(m.face.get(), s.get(), fct, nullptr, 0);
      ASSERT_TRUE(el.Contact(true));
      el.Met_actif();
      el.TdtversT();
      Coordonnee N, Mt;
      Vecteur phi;
      el.RecupInfo(N, Mt, phi, false);
      // 0.01 into the bulge, above the face's nodes (their highest at 1 + bombe)
      const Coordonnee X(x, 0.3, Cote_bombe(Coordonnee(x, 0.3, 0.)) - 0.01);
      ASSERT_GT(X(3), 1. + bombe);
      ASSERT_TRUE(el.Elfront()->In_boite_emcombrement_front(X + Coordonnee(0., 0., 0.01)));
      s->Change_coord1(X);
      s->Change_coord2(X);
      const double eps = c.pa.Precision_pt_sur_front(m.face->Eleme()->MaxDiagonale_tdt());
      const std::string ligne = "type " + std::to_string(type) + ", x " + std::to_string(x);
      EXPECT_EQ(el.Actualisation(), 1) << ligne;
      const Coordonnee& M = el.Point_intersection();
      EXPECT_LT(Hors_du_chemin(M, X, N), eps) << ligne;
      EXPECT_NEAR(M(3), Cote_bombe(M), 1e-12 * 3.) << ligne;
      if (type == 1)
        EXPECT_LT((*s->Coord2() - M).Norme(), eps) << ligne;
      else
        EXPECT_EQ(*s->Coord2(), X) << ligne;
    }
}
