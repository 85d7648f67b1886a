// 3D orthotropic hypoelastic law: reading and its settings, isotropic data integrated along
// proportional paths against the isotropic hypoelastic law, the variations and d sigma /
// d eps against central differences, stops, restart of the law and of the point record
// through the registry, output quantities, allocations.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "NombreAllocations.h"
#include "OrthoEssai.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "kinematics/Deformation.h"
#include "Resolin/Mat_pleine.h"
#include "laws/elastic/Hypo_hooke3D.h"
#include "laws/orthotropic/Hypo_ortho3D_entrainee.h"
#include "laws/orthotropic/SaveResulHypo_ortho3D_entrainee.h"
#include "quantities/Grandeur_Tenseur.h"
#include "quantities/Tab_Grandeur_BaseH.h"
#include "quantities/Tab_Grandeur_proprietaire.h"
#include "tensors/ordre2/Tenseur3HH.h"

namespace {

const std::string bloc_h = std::string(bloc_gabarit) + " nom_repere_associe_  repere1\n";

std::string Reglages_h(const std::string& mots)
{
  return std::string(bloc_gabarit) + " nom_repere_associe_  repere1 avec_parametres_de_reglage_\n " + mots +
         "\n fin_parametres_reglage_\n";
}


std::unique_ptr<Hypo_ortho3D_entrainee> LoiH(const std::string& bloc)
{
  DonneesLoi d("HYPO_ORTHO3D", bloc);
  return d.Loi<Hypo_ortho3D_entrainee>();
}

void AttacheH(SaveResulHypo_ortho3D_entrainee& s, const Hypo_ortho3D_entrainee& loi, const Coordonnee& o1,
              const Coordonnee& o2)
{
  AttacheRepere(s, loi, o1, o2);
}

// A point of a step from the base gt (rows, time t) to g (t+dt), both from the initial
// base G: the metric of t, the strain increment eps - eps_t (also as the strain rate, the
// step's time being zero) and a given stress of t.
class PointPas : public PointOrtho
{
 public:
  PointPas(const Mat3& G_, const Mat3& gt, const Mat3& g_) : PointOrtho(G_, g_)
  {
    const Mat3 gBt = kvtest::Gram(gt), GB = kvtest::Gram(G), gHt = kvtest::Inverse3(gBt);
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= i; ++j)
      {
        gijBB_t.Coor(i, j) = gBt[i - 1][j - 1];
        gijHH_t.Coor(i, j) = gHt[i - 1][j - 1];
        eps_t.Coor(i, j) = 0.5 * (gBt[i - 1][j - 1] - GB[i - 1][j - 1]);
      }
    ex_umat.gijBB_t = &gijBB_t;
    ex_umat.gijHH_t = &gijHH_t;
    Increment();
  }
  void Increment()
  {
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= i; ++j) delta_epsBB.Coor(i, j) = DepsBB.Coor(i, j) = epsBB(i, j) - eps_t(i, j);
  }
  void Bouge(int r, double h)
  {
    PointOrtho::Bouge(r, h);
    Increment();
  }
  // eps_kl += h (and eps_lk), the metric following: g_ij = G_ij + 2 eps_ij.
  void Bouge_eps(int k, int l, double h)
  {
    epsBB.Coor(k, l) += h;
    const Mat3 GB = kvtest::Gram(G);
    Mat3 gB;
    for (int a = 0; a < 3; ++a)
      for (int b = 0; b < 3; ++b) gB[a][b] = GB[a][b] + 2. * epsBB(a + 1, b + 1);
    const Mat3 gH = kvtest::Inverse3(gB);
    for (int a = 1; a <= 3; ++a)
      for (int b = 1; b <= a; ++b)
      {
        gijBB.Coor(a, b) = gB[a - 1][b - 1];
        gijHH.Coor(a, b) = gH[a - 1][b - 1];
      }
    Increment();
  }
  Tenseur3BB eps_t;
};

ResOrtho SigmaH(Loi_comp_abstraite& loi, PointPas& p, TenseurHH& sig) { return SigmaL(loi, p, sig); }
ResOrtho DSigmaH(Loi_comp_abstraite& loi, PointPas& p) { return DSigmaL(loi, p); }
ResOrtho DSigmaDepsH(Loi_comp_abstraite& loi, PointPas& p, bool orthonormee, TenseurHH& sig, TenseurHHHH& D)
{
  return DSigmaDepsL(loi, p, sig, D, orthonormee);
}

const Mat3 G_biais = {{{1.0, 0.1, 0.0}, {0.2, 0.9, 0.1}, {0.0, -0.1, 1.1}}};
const Mat3 g_t_biais = {{{1.02, 0.11, 0.01}, {0.19, 0.91, 0.09}, {0.01, -0.12, 1.05}}};
const Mat3 g_biais = {{{1.05, 0.12, 0.03}, {0.17, 0.93, 0.08}, {0.02, -0.14, 1.02}}};

void Contrainte_t(PointPas& p)
{
  const double s[3][3] = {{120., 35., -20.}, {35., -80., 15.}, {-20., 15., 60.}};
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= i; ++j) p.sigHH_t.Coor(i, j) = s[i - 1][j - 1];
}


// The variations of Calcul_DsigmaHH_tdt left in p against central differences of the
// stress of loi over the record s, at the base g_biais from g_t_biais with the stress of t.
void Variations_differences_finies(Hypo_ortho3D_entrainee& loi, SaveResulHypo_ortho3D_entrainee& s, PointPas& p,
                                   const std::string& trace)
{
  const double h = 1e-6;
  for (int r = 1; r <= 9; ++r)
  {
    PointPas plus(G_biais, g_t_biais, g_biais), moins(G_biais, g_t_biais, g_biais);
    Contrainte_t(plus);
    Contrainte_t(moins);
    plus.Bouge(r, h);
    moins.Bouge(r, -h);
    Tenseur3HH sp, sm;
    loi.IndiqueSaveResult(&s);
    SigmaH(loi, plus, sp);
    SigmaH(loi, moins, sm);
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 3; ++j)
        ASSERT_NEAR((*p.d_sigHH(r))(i, j), (sp(i, j) - sm(i, j)) / (2 * h), 1e-5 * 1e5)
            << trace << " ddl " << r << " " << i << j;
  }
}
}  // namespace

// E2 and G12 given by functions of the time: at each time the step's stress and its
// variations are those of the law given the values of that time, and the law's own
// values stay as read (a second time gives its own moduli again); the variations are the
// central differences of that stress.
TEST(Hypo_ortho3D_entrainee, ModulesFonctionsDuTemps)
{
  std::unique_ptr<ParaGlob> para(ParaGlob::param == nullptr ? std::make_unique<ParaGlob>(3) : nullptr);
  const std::string fonctions =
      "f_E2 FONCTION_EXPRESSION_LITTERALE_nD\n  un_argument= temps_courant\n  fct= 50000*(1+temps_courant)\n"
      "fin_parametres_fonction_expression_litterale_\n"
      "f_G12 FONCTION_EXPRESSION_LITTERALE_nD\n  un_argument= temps_courant\n  fct= 20000-4000*temps_courant\n"
      "fin_parametres_fonction_expression_litterale_\n";
  DonneesLoi d("HYPO_ORTHO3D",
             "E1= 100000 E2= E2_fonction_nD: f_E2\n"
             "E3= 20000 nu12= 0.2 nu13= 0.3 nu23= 0.1 G12= G12_fonction_nD: f_G12\n"
             "G13= 10000 G23= 2000\n nom_repere_associe_  repere1\n",
             fonctions);
  auto loi = d.Loi<Hypo_ortho3D_entrainee>();
  ASSERT_NE(loi->Fct_para(Hypo_ortho3D_entrainee::iE2), nullptr);
  ASSERT_NE(loi->Fct_para(Hypo_ortho3D_entrainee::iG12), nullptr);
  const double r2 = std::sqrt(0.5);
  for (double t : {0., 1.5, 0.})
  {
    SCOPED_TRACE(t);
    ParaGlob::param->Mise_a_jour_grandeur_consultable_Scalaire_double(temps_courant, t);
    std::ostringstream bloc;
    bloc << "E1= 100000 E2= " << 50000. * (1. + t) << " E3= 20000 nu12= 0.2 nu13= 0.3 nu23= 0.1 G12= "
         << 20000. - 4000. * t << " G13= 10000 G23= 2000\n nom_repere_associe_  repere1\n";
    auto valeurs = LoiH(bloc.str());
    SaveResulHypo_ortho3D_entrainee sf, sv;
    AttacheH(sf, *loi, Coordonnee(r2, r2, 0.), Coordonnee(-r2, r2, 0.));
    AttacheH(sv, *valeurs, Coordonnee(r2, r2, 0.), Coordonnee(-r2, r2, 0.));
    PointPas pf(G_biais, g_t_biais, g_biais), pv(G_biais, g_t_biais, g_biais);
    Contrainte_t(pf);
    Contrainte_t(pv);
    Tenseur3HH sig_f, sig_v;
    loi->IndiqueSaveResult(&sf);
    const ResOrtho rf = SigmaH(*loi, pf, sig_f);
    valeurs->IndiqueSaveResult(&sv);
    const ResOrtho rv = SigmaH(*valeurs, pv, sig_v);
    EXPECT_NEAR(rf.G, rv.G, 1e-9 * rv.G);
    loi->IndiqueSaveResult(&sf);
    DSigmaH(*loi, pf);
    valeurs->IndiqueSaveResult(&sv);
    DSigmaH(*valeurs, pv);
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 3; ++j)
      {
        EXPECT_NEAR(sig_f(i, j), sig_v(i, j), 1e-9 * 1e3) << i << j;
        EXPECT_NEAR(pf.sigHH(i, j), pv.sigHH(i, j), 1e-9 * 1e3) << i << j;
        for (int k = 1; k <= pf.d_sigHH.Taille(); ++k)
          EXPECT_NEAR((*pf.d_sigHH(k))(i, j), (*pv.d_sigHH(k))(i, j), 1e-9 * 1e5) << i << j << k;
      }
    // the variations of the law given by functions against central differences of its stress
    Variations_differences_finies(*loi, sf, pf, "fonctions du temps");
  }
}

// nu12 given by a function of the time, with E1 = E2 and nu13 = nu23 = 0: at time 1 the
// normal compliance is singular and the step is refused, by ORTHOELA3D and HYPO_ORTHO3D
// alike (the message names the computation); at another time the step goes through.
TEST(Hypo_ortho3D_entrainee, SouplesseSinguliereAuPoint)
{
  std::unique_ptr<ParaGlob> para(ParaGlob::param == nullptr ? std::make_unique<ParaGlob>(3) : nullptr);
  const std::string fonction =
      "f_nu12 FONCTION_EXPRESSION_LITTERALE_nD\n  un_argument= temps_courant\n  fct= temps_courant\n"
      "fin_parametres_fonction_expression_litterale_\n";
  const std::string bloc = "E1= 100000 E2= 100000 E3= 20000 nu12= nu12_fonction_nD: f_nu12\n"
                           " nu13= 0 nu23= 0 G12= 20000 G13= 10000 G23= 2000\n nom_repere_associe_  repere1\n";
  const double r2 = std::sqrt(0.5);
  DonneesLoi d3("ORTHOELA3D", bloc, fonction);
  auto ortho = d3.Loi<Loi_ortho_elas3D>();
  DonneesLoi dh("HYPO_ORTHO3D", bloc, fonction);
  auto hypo = dh.Loi<Hypo_ortho3D_entrainee>();
  SaveResulLoi_ortho_elas3D so;
  Attache(so, *ortho, Coordonnee(r2, r2, 0.), Coordonnee(-r2, r2, 0.));
  SaveResulHypo_ortho3D_entrainee sh;
  AttacheH(sh, *hypo, Coordonnee(r2, r2, 0.), Coordonnee(-r2, r2, 0.));
  for (const double t : {0.2, 1.})
  {
    SCOPED_TRACE(t);
    ParaGlob::param->Mise_a_jour_grandeur_consultable_Scalaire_double(temps_courant, t);
    const bool singuliere = (t == 1.);
    PointPas p(G_biais, g_t_biais, g_biais);
    Contrainte_t(p);
    Tenseur3HH sig;
    const struct
    {
      const char* calcul;
      std::function<void()> appel;
    } cas[] = {{" Loi_ortho_elas3D::Calcul_SigmaHH\n",
                [&] {
                  ortho->IndiqueSaveResult(&so);
                  SigmaH(*ortho, p, sig);
                }},
               {" Hypo_ortho3D_entrainee::Calcul_DsigmaHH_tdt\n", [&] {
                  hypo->IndiqueSaveResult(&sh);
                  DSigmaH(*hypo, p);
                }}};
    for (const auto& c : cas)
    {
      std::string dit;
      EXPECT_EQ(kvtest::Leve<ErrNonConvergence_loiDeComportement>(c.appel, &dit), singuliere) << c.calcul << dit;
      if (!singuliere)
        continue;
      EXPECT_NE(dit.find("\n erreur : la matrice de souplesse des parametres de la loi orthotrope est singuliere "),
                std::string::npos)
          << dit;
      EXPECT_NE(dit.find(c.calcul), std::string::npos) << dit;
    }
  }
}

// A block with the nine values and a frame name: the defaults, the stiffness of ORTHOELA3D
// for the same moduli, the bulk modulus; the settings and their warnings; a recognised
// word left on a record; an incomplete law.
TEST(Hypo_ortho3D_entrainee, Lecture)
{
  auto loi = LoiH(bloc_h);
  EXPECT_EQ(loi->Type_derivee(), -1);
  EXPECT_EQ(loi->Type_transport(), 0);
  EXPECT_EQ(loi->Cas_calcul(), 0);
  EXPECT_EQ(loi->Sortie_post(), 0);
  EXPECT_TRUE(loi->Para_constants());
  EXPECT_EQ(loi->NomRepere(), "repere1");
  EXPECT_EQ(loi->TestComplet(), 1);
  auto ortho = LoiOrtho(bloc_h);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) EXPECT_NEAR(loi->Inv_loi(i, j), ortho->Inv_loi(i, j), 1e-9 * 1e5) << i << j;
  const std::string iso =
      "E1= 200000 E2= 200000 E3= 200000 nu12= 0.3 nu13= 0.3 nu23= 0.3 G12= 1 G13= 1 G23= 1\n nom_repere_associe_ r\n";
  auto li = LoiH(iso);
  DefVide def_vide;
  const Deformation* def = &def_vide;
  EXPECT_NEAR(li->Module_compressibilite_equivalent(TEMPS_tdt, *def, nullptr), 200000. / (3. * 0.4), 1e-6);
  EXPECT_EQ(li->HsurH0(nullptr), ConstMath::tresgrand);

  struct Cas
  {
    std::string mots;
    int type_derivee, type_transport, cas_calcul, sortie_post;
    const char* avertissement;
  };
  const Cas cas[] = {
      {"type_derivee 0 sortie_post_ 1", 0, 0, 0, 1, nullptr},
      {"seule_spherique\n seule_deviatorique type_transport_ 1 type_derivee 1", 1, 1, 0, 0, nullptr},
      {"seule_deviatorique", -1, 0, 1, 0, nullptr},
      {"type_derivee 2", -1, 0, 0, 0, "(uniquement -1 ou 0 ou 1)"},
      {"type_transport_ 3 seule_spherique", -1, 0, 2, 0, "(uniquement 0 ou 1)"},
  };
  for (const Cas& c : cas)
  {
    DonneesLoi d("HYPO_ORTHO3D", Reglages_h(c.mots));
    std::unique_ptr<Hypo_ortho3D_entrainee> l;
    const std::string dit = kvtest::CaptureCout([&] { l = d.Loi<Hypo_ortho3D_entrainee>(false); });
    EXPECT_EQ(l->Type_derivee(), c.type_derivee) << c.mots;
    EXPECT_EQ(l->Type_transport(), c.type_transport) << c.mots;
    EXPECT_EQ(l->Cas_calcul(), c.cas_calcul) << c.mots;
    EXPECT_EQ(l->Sortie_post(), c.sortie_post) << c.mots;
    if (c.avertissement != nullptr)
    {
      EXPECT_NE(dit.find(c.avertissement), std::string::npos) << dit;
    }
  }
  // a function for E1 ends its record
  DonneesLoi df("HYPO_ORTHO3D", "E1= E1_fonction_nD: f_E1\nE2= 50000 E3= 20000 nu12= 0.2 nu13= 0.3 nu23= 0.1 "
                              "G12= 20000 G13= 10000 G23= 2000\n nom_repere_associe_ repere1\n");
  auto f = df.Loi<Hypo_ortho3D_entrainee>();
  ASSERT_NE(f->Fct_para(Hypo_ortho3D_entrainee::iE1), nullptr);
  EXPECT_FALSE(f->Para_constants());
  EXPECT_EQ(f->Para(Hypo_ortho3D_entrainee::iG23), 2000.);
  KV_EXPECT_STOP(f->Module_compressibilite_equivalent(TEMPS_tdt, *def, nullptr),
                 "Hypo_ortho3D_entrainee::Module_compressibilite_equivalent(...");
  // a recognised keyword left on a record, or after the end of the settings, is an error
  for (const std::string& bloc :
       {std::string(bloc_gabarit) + " nom_repere_associe_ repere1 type_derivee 1\n",
        std::string(bloc_gabarit) + " nom_repere_associe_ repere1 avec_parametres_de_reglage_\n"
                                    " fin_parametres_reglage_ sortie_post_ 1\n"})
  {
    DonneesLoi d("HYPO_ORTHO3D", bloc);
    std::unique_ptr<LoiAbstraiteGeneral> l(LesLoisDeComp::Def_loi("HYPO_ORTHO3D"));
    bool leve = false;
    const std::string dit = kvtest::CaptureCout([&] {
      try
      {
        l->LectureDonneesParticulieres(d.f.lecteur.get(), d.courbes, d.fonctions);
      }
      catch (UtilLecture::ErrNouvelleDonnee& e)
      {
        leve = (e.code == -1);
      }
    });
    EXPECT_TRUE(leve) << bloc;
    EXPECT_NE(dit.find("reste non lu"), std::string::npos) << dit;
  }
  Hypo_ortho3D_entrainee vide;
  const std::string manque = kvtest::CaptureCout([&] { EXPECT_EQ(vide.TestComplet(), 0); });
  EXPECT_NE(manque.find("G23= "), std::string::npos);
  EXPECT_NE(manque.find("le nom du repere assoce  n'est pas defini"), std::string::npos);
}

// Isotropic moduli integrated step by step along proportional stretch paths give, at every
// step, the stress of HYPO_ELAS3D with Kc = E/(1-2nu), mu = E/(1+nu), for each objective
// derivative and each part of the stress; the frame is orthonormal all along (identity, or
// turned about z when the stretches in x and y are equal).
TEST(Hypo_ortho3D_entrainee, IsotropeEgaleHypoElas3D)
{
  const double E = 200000., nu = 0.3, Gm = E / (2. * (1. + nu));
  std::ostringstream bloc;
  bloc.precision(17);
  bloc << "E1= " << E << " E2= " << E << " E3= " << E << " nu12= " << nu << " nu13= " << nu << " nu23= " << nu
       << " G12= " << Gm << " G13= " << Gm << " G23= " << Gm << "\n nom_repere_associe_  repere1";
  std::ostringstream hooke;
  hooke.precision(17);
  hooke << "Kc= " << E / (1. - 2. * nu) << " mu= " << E / (1. + nu);
  struct Chemin
  {
    double a[3];
    double angle;
  };
  const Chemin chemins[] = {{{0.02, -0.006, -0.006}, 0.}, {{0.01, 0.01, -0.03}, 0.6}, {{-0.01, -0.01, -0.01}, 0.3},
                            {{0.015, -0.01, 0.004}, 0.}};
  const char* const parties[] = {"", " seule_deviatorique", " seule_spherique"};
  double plus_grande = 0.;
  for (int td = -1; td <= 1; ++td)
    for (int cas = 0; cas < 3; ++cas)
    {
      std::ostringstream regl;
      regl << "type_derivee " << td << parties[cas];
      auto loi = LoiH(bloc.str() + " avec_parametres_de_reglage_\n " + regl.str() + "\n fin_parametres_reglage_\n");
      DonneesLoi dh("HYPO_ELAS3D", hooke.str() + " type_derivee " + std::to_string(td) + parties[cas] +
                                     "\n fin_loi_HYPO_ELAS3D\n");
      auto ref = dh.Loi<Hypo_hooke3D>();
      for (const Chemin& c : chemins)
      {
        SaveResulHypo_ortho3D_entrainee s;
        AttacheH(s, *loi, Coordonnee(std::cos(c.angle), std::sin(c.angle), 0.),
                 Coordonnee(-std::sin(c.angle), std::cos(c.angle), 0.));
        std::unique_ptr<Loi_comp_abstraite::SaveResul> sr(ref->New_et_Initialise());
        Tenseur3HH sig_o, sig_r;  // the stresses of t of the two laws
        const int n = 8;
        for (int k = 1; k <= n; ++k)
        {
          auto base = [&](int m) {
            Mat3 F = I3o;
            for (int i = 0; i < 3; ++i) F[i][i] = 1. + c.a[i] * m / n;
            return F;
          };
          PointPas po(I3o, base(k - 1), base(k)), pr(I3o, base(k - 1), base(k));
          po.sigHH_t = sig_o;
          pr.sigHH_t = sig_r;
          loi->IndiqueSaveResult(&s);
          SigmaH(*loi, po, sig_o);
          ref->IndiqueSaveResult(sr.get());
          SigmaH(*ref, pr, sig_r);
          s.TdtversT();
          sr->TdtversT();
          const Mat3 co = po.Cartesien(sig_o), cr = pr.Cartesien(sig_r);
          double m = 0.;
          for (auto& l : cr)
            for (double x : l) m = std::max(m, std::fabs(x));
          plus_grande = std::max(plus_grande, m);
          m = std::max(m, 1e3);
          for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
              ASSERT_NEAR(co[i][j], cr[i][j], 1e-9 * m) << "type_derivee " << td << " cas " << cas << " pas " << k
                                                        << " " << i << j;
        }
      }
    }
  EXPECT_GT(plus_grande, 1e3);
}

// The variations of Calcul_DsigmaHH_tdt against central differences of the stress for every
// objective derivative and part of the stress, and d sigma / d eps of Calcul_dsigma_deps
// (whole stress) in the natural and the orthonormal forms: skew bases, a stress of t, a
// step of finite strain, a skew frame.
TEST(Hypo_ortho3D_entrainee, TangentesDifferencesFinies)
{
  const double r2 = std::sqrt(0.5);
  const char* const parties[] = {"", " seule_deviatorique", " seule_spherique"};
  for (int td = -1; td <= 1; ++td)
    for (int cas = 0; cas < 3; ++cas)
    {
      auto loi = LoiH(Reglages_h("type_derivee " + std::to_string(td) + parties[cas]));
      SaveResulHypo_ortho3D_entrainee s;
      AttacheH(s, *loi, Coordonnee(r2, r2, 0.), Coordonnee(-r2, r2, 0.));
      loi->IndiqueSaveResult(&s);
      PointPas p(G_biais, g_t_biais, g_biais);
      Contrainte_t(p);
      DSigmaH(*loi, p);
      Variations_differences_finies(*loi, s, p,
                                    "type_derivee " + std::to_string(td) + " cas " + std::to_string(cas));
      if (cas != 0)
        continue;
      for (bool orthonormee : {false, true})
      {
        Tenseur3HH sig;
        Tenseur3HHHH D;
        DSigmaDepsH(*loi, p, orthonormee, sig, D);
        for (int i = 1; i <= 3 && !orthonormee; ++i)
          for (int j = 1; j <= 3; ++j) EXPECT_NEAR(sig(i, j), p.sigHH(i, j), 1e-9);
        const double he = 1e-7;
        for (int k = 1; k <= 3; ++k)
          for (int l = 1; l <= k; ++l)
          {
            Tenseur3HH sk[2];
            for (int sg = 0; sg < 2; ++sg)
            {
              PointPas q(G_biais, g_t_biais, g_biais);
              Contrainte_t(q);
              q.Bouge_eps(k, l, sg == 0 ? he : -he);
              Tenseur3HHHH Dq;
              DSigmaDepsH(*loi, q, orthonormee, sk[sg], Dq);
            }
            const double facteur = (k == l) ? 1. : 2.;
            for (int i = 1; i <= 3; ++i)
              for (int j = 1; j <= 3; ++j)
                ASSERT_NEAR(facteur * D(i, j, k, l), (sk[0](i, j) - sk[1](i, j)) / (2 * he), 1e-5 * 1e5)
                    << "type_derivee " << td << " orthonormee " << orthonormee << " " << i << j << k << l;
          }
      }
    }
}

// A zero increment leaves the carried stress; the frame quantities kept with sortie_post;
// the covariant transport of the implicit path, a point without frame and a degenerate
// frame stop.
TEST(Hypo_ortho3D_entrainee, IncrementNulEtArrets)
{
  // zero increment, Oldroyd: the contravariant components of t are kept
  auto old = LoiH(Reglages_h("type_derivee 1 sortie_post_ 1"));
  SaveResulHypo_ortho3D_entrainee s;
  AttacheH(s, *old, Coordonnee(1., 0., 0.), Coordonnee(0., 1., 0.));
  old->IndiqueSaveResult(&s);
  PointPas p(G_biais, g_biais, g_biais);
  Contrainte_t(p);
  Tenseur3HH sig;
  SigmaH(*old, p, sig);
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) EXPECT_NEAR(sig(i, j), p.sigHH_t(i, j), 1e-12);
  ASSERT_TRUE(s.Avec_locaux());
  EXPECT_EQ(s.delta_sig_loc_HH->MaxiComposante(), 0.);
  EXPECT_EQ((*s.para_loi)(1), 100000.);
  EXPECT_GT(s.sig_loc_HH->MaxiComposante(), 10.);

  auto cov = LoiH(Reglages_h("type_transport_ 1"));
  SaveResulHypo_ortho3D_entrainee c;
  AttacheH(c, *cov, Coordonnee(1., 0., 0.), Coordonnee(0., 1., 0.));
  EXPECT_NE(c.repere.OB(), nullptr);
  cov->IndiqueSaveResult(&c);
  PointPas q(I3o, I3o, g_biais);
  SigmaH(*cov, q, sig);  // the explicit path works with a covariant transport
  KV_EXPECT_STOP(DSigmaH(*cov, q), "\n **** cas en attente ");

  auto loi = LoiH(bloc_h);
  SaveResulHypo_ortho3D_entrainee sans;
  loi->IndiqueSaveResult(&sans);
  KV_EXPECT_STOP(SigmaH(*loi, q, sig), "\n  *** erreur, le repere d'anisotropie n'est pas defini on ne peut pas "
                                       "continuer \n Hypo_ortho3D_entrainee::Calcul_SigmaHH\n");
  // parallel or null vectors: a stop, never a NaN frame
  const Coordonnee mauvais[][2] = {{Coordonnee(1., 0., 0.), Coordonnee(2., 0., 0.)},
                                   {Coordonnee(0., 0., 0.), Coordonnee(0., 1., 0.)}};
  for (const auto& m : mauvais)
  {
    SaveResulHypo_ortho3D_entrainee d;
    AttacheH(d, *loi, m[0], m[1]);
    loi->IndiqueSaveResult(&d);
    KV_EXPECT_STOP(DSigmaH(*loi, q), "le repere d'anisotropie du point est degenere");
  }
}

// The law's record and the point record written, read back through the registry and written
// again are the same; the law's record opens with ORTHOELAS3D; a point record holding O_H
// read into a record without frame does not shift what follows; addi 0 deletes the local
// records.
TEST(Hypo_ortho3D_entrainee, Reprise)
{
  for (const std::string& bloc :
       {bloc_h, Reglages_h("seule_deviatorique type_derivee 0 sortie_post_ 1"),
        std::string("E1= E1_fonction_nD: f_E1\nE2= 50000 E3= 20000 nu12= 0.2 nu13= 0.3 nu23= 0.1 G12= 20000 "
                    "G13= 10000 G23= 2000\n nom_repere_associe_ repere1 avec_parametres_de_reglage_\n"
                    " seule_spherique type_transport_ 1 fin_parametres_reglage_\n")})
  {
    DonneesLoi d("HYPO_ORTHO3D", bloc);
    auto loi = d.Loi<Hypo_ortho3D_entrainee>();
    std::ostringstream e1;
    loi->Ecriture_base_info_loi(e1, 1);
    EXPECT_EQ(e1.str().rfind(" ORTHOELAS3D ", 0), 0u);
    std::unique_ptr<LoiAbstraiteGeneral> lue(LesLoisDeComp::Def_loi("HYPO_ORTHO3D"));
    std::istringstream in(e1.str());
    LesReferences refs;
    lue->Lecture_base_info_loi(in, 1, refs, d.courbes, d.fonctions);
    std::ostringstream e2;
    lue->Ecriture_base_info_loi(e2, 1);
    EXPECT_EQ(e2.str(), e1.str());
    auto* h = dynamic_cast<Hypo_ortho3D_entrainee*>(lue.get());
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->Para_constants(), loi->Para_constants());
    EXPECT_EQ(h->Cas_calcul(), loi->Cas_calcul());
  }
  auto loi = LoiH(Reglages_h("sortie_post_ 1"));
  std::unique_ptr<Loi_comp_abstraite::SaveResul> neuf(loi->New_et_Initialise());
  auto& s = dynamic_cast<SaveResulHypo_ortho3D_entrainee&>(*neuf);
  AttacheH(s, *loi, Coordonnee(0.6, 0.8, 0.), Coordonnee(-0.8, 0.6, 0.));
  loi->IndiqueSaveResult(&s);
  PointPas p(G_biais, g_t_biais, g_biais);
  Contrainte_t(p);
  Tenseur3HH sig;
  SigmaH(*loi, p, sig);
  s.TdtversT();
  for (int cas = 1; cas <= 2; ++cas)
  {
    std::ostringstream e1;
    s.Ecriture_base_info(e1, cas);
    std::unique_ptr<Loi_comp_abstraite::SaveResul> r(loi->New_et_Initialise());
    if (cas == 2)
      *r = s;
    std::istringstream in(e1.str());
    r->Lecture_base_info(in, cas);
    std::ostringstream e2;
    r->Ecriture_base_info(e2, cas);
    EXPECT_EQ(e2.str(), e1.str()) << "cas " << cas;
  }
  // a record with O_H read into a record without frame, then the next word
  std::ostringstream e;
  s.Ecriture_base_info(e, 1);
  e << " suivant ";
  SaveResulHypo_ortho3D_entrainee r;
  std::istringstream in(e.str());
  r.Lecture_base_info(in, 1);
  std::string mot;
  in >> mot;
  EXPECT_EQ(mot, "suivant");
  ASSERT_NE(r.repere.OH(), nullptr);
  ASSERT_TRUE(r.Avec_locaux());
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) EXPECT_EQ((*r.delta_sig_loc_HH)(i, j), (*s.delta_sig_loc_HH)(i, j));
  // addi 0 read into a record holding local records deletes them
  SaveResulHypo_ortho3D_entrainee nu;
  std::ostringstream e0;
  nu.Ecriture_base_info(e0, 1);
  std::istringstream in0(e0.str());
  r.Lecture_base_info(in0, 1);
  EXPECT_FALSE(r.Avec_locaux());
}

// The output quantities: the frame always, the five others with sortie_post; a second
// declaration grows the tables; a point without local records gives zeros.
TEST(Hypo_ortho3D_entrainee, Grandeurs)
{
  auto sans = LoiH(bloc_h);
  List_io<TypeQuelconque> l0;
  sans->ListeGrandeurs_particulieres(true, l0);
  ASSERT_EQ(l0.size(), 1u);
  EXPECT_EQ(l0.front().EnuTypeQuelconque().EnumTQ(), REPERE_D_ANISOTROPIE);

  auto loi = LoiH(Reglages_h("sortie_post_ 1"));
  List_io<TypeQuelconque> l;
  loi->ListeGrandeurs_particulieres(true, l);
  loi->ListeGrandeurs_particulieres(true, l);
  ASSERT_EQ(l.size(), 6u);
  SaveResulHypo_ortho3D_entrainee s, vide;
  AttacheH(s, *loi, Coordonnee(0.6, 0.8, 0.), Coordonnee(-0.8, 0.6, 0.));
  loi->IndiqueSaveResult(&s);
  PointPas p(G_biais, g_t_biais, g_biais);
  Tenseur3HH sig;
  SigmaH(*loi, p, sig);
  std::list<int> decal(l.size(), 0);
  loi->Grandeur_particuliere(true, l, &s, decal);
  loi->Grandeur_particuliere(true, l, &vide, decal);
  for (int d : decal) EXPECT_EQ(d, 2);
  for (TypeQuelconque& q : l)
    switch (q.EnuTypeQuelconque().EnumTQ())
    {
      case REPERE_D_ANISOTROPIE:
      {
        auto& t = dynamic_cast<Tab_Grandeur_BaseH&>(*q.Grandeur_pointee());
        ASSERT_EQ(t.Taille(), 2);
        for (int k = 1; k <= 3; ++k) EXPECT_EQ(t(1).RefConteneurBaseH()(1)(k), s.repere.Op_Htdt()(1)(k));
        break;
      }
      case PARA_ORTHO:
      {
        auto& t = dynamic_cast<Tab_Grandeur_Vecteur&>(*q.Grandeur_pointee());
        EXPECT_EQ(t.Element(1).ConteneurVecteur()(9), 2000.);
        EXPECT_EQ(t.Element(2).ConteneurVecteur()(9), 0.);
        break;
      }
      default:
      {
        auto& t = dynamic_cast<Tab_Grandeur_TenseurHH&>(*q.Grandeur_pointee());
        ASSERT_EQ(t.Taille(), 2);
        const Tenseur3HH* attendu = q.EnuTypeQuelconque().EnumTQ() == SIGMA_DANS_ANISO ? s.sig_loc_HH.get()
                                    : q.EnuTypeQuelconque().EnumTQ() == EPS_TRANSPORTEE_ANISO
                                        ? s.eps_loc_HH.get()
                                    : q.EnuTypeQuelconque().EnumTQ() == DELTA_EPS_TRANSPORTEE_ANISO
                                        ? s.delta_eps_loc_HH.get()
                                        : s.delta_sig_loc_HH.get();
        EXPECT_GT(attendu->MaxiComposante(), 0.);
        EXPECT_EQ(t.Element(1).RefConteneurTenseur()(1, 2), (*attendu)(1, 2));
        EXPECT_EQ(t.Element(2).RefConteneurTenseur().MaxiComposante(), 0.);
      }
    }
}

// Stress and tangents at a warm point allocate nothing.
TEST(Hypo_ortho3D_entrainee, AucuneAllocationAChaud)
{
  auto loi = LoiH(Reglages_h("sortie_post_ 1"));
  SaveResulHypo_ortho3D_entrainee s;
  AttacheH(s, *loi, Coordonnee(0.6, 0.8, 0.), Coordonnee(-0.8, 0.6, 0.));
  loi->IndiqueSaveResult(&s);
  PointPas p(G_biais, g_t_biais, g_biais);
  Contrainte_t(p);
  Tenseur3HH sig;
  Tenseur3HHHH D;
  EXPECT_EQ(kvtest::AllocationsAChaud([&] { SigmaH(*loi, p, sig); }), 0);
  EXPECT_EQ(kvtest::AllocationsAChaud([&] { DSigmaH(*loi, p); }), 0);
  EXPECT_EQ(kvtest::AllocationsAChaud([&] { DSigmaDepsH(*loi, p, false, sig, D); }), 0);
}
